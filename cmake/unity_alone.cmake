# Files compiled on their own in a unity build: each repeats a file-local name (an anonymous
# namespace's constant, helper or test fixture) of a file batched before it.
set(KV_UNITY_ALONE
  reports/turnover/printout/RapObrMagWydrukLinie.cpp
  reports/turnover/printout/RapObrMagWydrukNaglowek.cpp
)
