# Files compiled on their own in a unity build: each repeats a file-local name (an anonymous
# namespace's constant, helper or test fixture) of a file batched before it.
set(KV_UNITY_ALONE
  platform/suite/ORXBuforTowarow.cpp
  reports/turnover/kinds/RapObrMagObrotySumy.cpp
  reports/turnover/printout/RapObrMagWydrukLinie.cpp
  reports/turnover/printout/RapObrMagWydrukNaglowek.cpp
  reports/turnover/table/RapObrMagTabelaKarta.cpp
  reports/turnover/table/RapObrMagTabelaNaDzien.cpp
  reports/turnover/table/RapObrMagTabelaObroty.cpp
  reports/turnover/table/RapObrMagTabelaSprzedaz.cpp
  reports/turnover/table/RapObrMagTabelaStany.cpp
  reports/turnover/table/RapObrMagTabelaZaleg.cpp
  reports/utils/MarzaIKomunikaty.cpp
  reports/utils/NazwyIMagazyny.cpp
  tests/platform/brk/test_tools.cpp
  tests/print/document/amounts/test_rodziny_kwot.cpp
  tests/print/document/fillers/test_wypelniacz_pozycji.cpp
  tests/print/document/fillers/test_wypelniacze_list.cpp
  tests/print/document/loading/test_rozliczenia.cpp
  tests/print/document/macros/test_walker.cpp
  tests/reports/base/test_listy_raportu.cpp
  tests/reports/data/test_powiazania_dostawcow.cpp
  tests/reports/turnover/kinds/test_sql_obrotow_kas.cpp
  tests/reports/turnover/table/test_wykres_obrotow.cpp
  tests/reports/windows/test_okno_wykresu.cpp
  tests/tools/kvraport/test_wyniki_kvraport.cpp
)
