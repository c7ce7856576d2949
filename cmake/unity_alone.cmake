# Files compiled on their own in a unity build: each repeats a file-local name (an anonymous
# namespace's constant, helper or test fixture) of a file batched before it, or is a unit a
# program links without the rest of its batch (the shop-code check, the ICU collation: the
# settings tool loads neither the report code nor ICU).
set(KV_UNITY_ALONE
  reports/turnover/printout/RapObrMagWydrukLinie.cpp
  reports/turnover/printout/RapObrMagWydrukNaglowek.cpp
  reports/turnover/export/KodSklepu.cpp
  platform/rtl/Collate.cpp
)
