// The demo shop's printout documents expand through the printout module on both engines.
#include <gtest/gtest.h>

#include "db/DemoDokumentyWydrukow.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/suite/ORXZapytanie.h"
#include "print/document/core/DmORXWydrukDok.h"
#include "tests/support/TestDatabase.h"

namespace {

// No members of its own: the engine parameter comes from EngineTest, and the test builds its own
// data.
class DemoWydrukTest : public kvtest::EngineTest {};

TEST_P(DemoWydrukTest, DocumentsOfTheDemoShopPrint) {
  kvschema::TParametryDemo p;
  p.Towary = 40;
  p.Dokumenty = 30;
  // A demo shop with 40 goods and 30 documents, then the printout documents; the numbers in the
  // cases below are looked up among them.
  kvschema::GenerujSklepDemo(Db(), p);
  kvschema::GenerujDokumentyWydrukow(Db(), p);
  TDmORXWDWykazy wykazy(nullptr, 0, Db(), 0);
  // Maps a document number to its id; min(DokId) yields one row even when several documents share
  // the number.
  auto id = [&](const char* nr) {
    auto q = orxsuite::Otworz(&wykazy, "select min(DokId) as Id from Dok where NrDok = ?", {AnsiString(nr)});
    return q->FieldByName("Id")->GetAsInteger();
  };
  struct C {
    const char* nr;
    const char* tekst;
    const char* wynik;
  };
  const C przypadki[] = {
      {"FV 1/DEMO", "%FirmaNazwa|%NrDok|%NrKontaBankowego|%NazwaBanku|%FormaPlatnosci",
       "Sklep Demonstracyjny Sp. z o.o.|FV 1/DEMO|PL61 1090 1014 0000 0712 1981 2874|Bank Demonstracyjny S.A.|P"},
      {"FV 1/DEMO", "%ZamOdb|%KthAdresyNazwa(1)|%RozLicznikDok(1)", "ZAM/2024/117|Magazyn|1"},
      {"FV 1/DEMO", "%KwotaSlownie(212)", "dwieście dwanaście złotych zero groszy"},
      {"FV 2/DEMO", "%RozLicznikDok(33)", "1"},
      {"FZ 1/DEMO", "%KursyKurs(1) %KursyKodWaluty(1) %NumerTabeliWal|%WalutaKurs|%FaktWewnNr", "4.3125 EUR 063/A/NBP/2024|4.3125|FW 1/DEMO"},
      {"FZ 1/DEMO", "%PlatnoscKwotaSlownie(171.59)", "sto siedemdziesiąt jeden euro pięćdziesiąt dziewięć eurocentów"},
      {"PZ 1/DEMO", "%Faktura", "FZ 1/DEMO"},
      {"MM 1/DEMO", "%Magazyn > %MagazynKoncowy", "Magazyn główny > Magazyn sklepowy"},
      {"PAR 1/DEMO", "Kasa %NrKasy", "Kasa 1"},
  };
  for (const C& c : przypadki) {
    // A fresh document and module for each case; the ASSERT stops the test when a number found no
    // stored document.
    TDmORXDokument d(nullptr, &wykazy);
    d.Czytaj(id(c.nr));
    ASSERT_FALSE(d.GetNowy()) << c.nr;
    // The module is built over the read document and the shared lists, and substitution runs
    // without band preparation.
    TDmORXWydrukDok m(&wykazy, &d);
    AnsiString t = c.tekst;
    TWynikMakr w;
    m.PodstawMakra(t, w);
    EXPECT_EQ(t.str(), c.wynik) << c.nr << ": " << c.tekst;
  }
}

KV_INSTANTIATE_BOTH_ENGINES(DemoWydrukTest);

}  // namespace
