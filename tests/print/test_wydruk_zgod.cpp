// The consents printout of a person: each of the four kinds through its entry to the printer
// module to the preview, saved from there as PDF and read
// back with pdftotext from the preview; the macros of the consents printout as a table of cases.
#include <gtest/gtest.h>

#include <string>

#include "db/DemoDokumentyWydrukow.h"
#include "platform/brk/MacSetOfIntegers.h"
#include "platform/print/MPrintDocument.h"
#include "platform/print/MPrintPreview.h"
#include <QDialog>
#include <QPixmap>
#include <filesystem>
#include "platform/rtl/StringList.h"
#include "platform/suite/ORXDrukarka.h"
#include "platform/suite/ORXKontrahent.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/suite/ORXZapytanie.h"
#include "platform/suite/ORXZgody.h"
#include "print/DmORXWydrukRODO.h"
#include "print/document/core/ORXPrintError.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestFiles.h"

namespace {

class WydrukZgodTest : public kvtest::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    kvschema::TParametryDemo p;
    p.Towary = 10;
    p.Dokumenty = 2;
    kvschema::GenerujSklepDemo(Db(), p);
    kvschema::GenerujDokumentyWydrukow(Db(), p);
    Exec("insert into Zgoda (ZgodaId, Nazwa, Komentarz, Wersja) values (1, 'Marketing', 'oferty', '2'), "
         "(2, 'Newsletter', '', '1'), (3, 'Profilowanie', 'analiza zakupów', '1')");
    Exec("insert into ZgodaWersja (ZgodaId, Wersja, Tekst) values (1, '1', 'Zgoda na oferty (wersja pierwsza)'), "
         "(1, '2', 'Zgoda na oferty handlowe'), (2, '1', 'Zgoda na list e-mail'), "
         "(3, '1', 'Zgoda na analizę zakupów')");
    Db()->UstawSciezkeDoBinariow(AnsiString(std::string(KV_SOURCE_DIR) + "/resources/"));
    wykazy_ = std::make_unique<TDmORXWDWykazy>(nullptr, 0, Db(), 0);
    auto q = orxsuite::Otworz(wykazy_.get(), "select min(KontrId) as Id from Kontrahent where Odbiorca <> 0");
    osoba_ = std::make_unique<TDmORXKontrahent>(nullptr, wykazy_.get());
    osoba_->Czytaj(q->FieldByName("Id")->GetAsInteger());
    // The preview of the printout: saved as PDF and closed.
    TMPrintPreview::OnShown = [this](TMPrintPreview* p) {
      p->SavePdf(AnsiString(Pdf()));
      if (std::getenv("KV_ZRZUT_PODGLADU")) p->Window()->grab().save(std::getenv("KV_ZRZUT_PODGLADU"));
      p->Close();
    };
  }
  void TearDown() override {
    TMPrintPreview::OnShown = nullptr;
    EngineTest::TearDown();
  }
  std::string Pdf() const { return dir_.Path() + "/zgody.pdf"; }
  // The last printout previewed, as the text pdftotext reads from its PDF.
  std::string Wydruk() {
    std::string t = kvtest::CommandOutput("pdftotext -layout '" + Pdf() + "' -");
    std::filesystem::remove(Pdf());
    return t;
  }
  std::unique_ptr<TDmORXWDWykazy> wykazy_;
  std::unique_ptr<TDmORXKontrahent> osoba_;
  kvtest::TempDir dir_;
};

TEST_P(WydrukZgodTest, EveryKindPrintsThePersonAndItsConsents) {
  TMacListOfIntegers id;
  for (int i : {-5, 3, -1, 1}) id.Add(i);
  TMacSetOfIntegers w, z;
  z.Add(3);
  // By index in the id list: the second id (consent 3) is given version 1 and its decision.
  TStringList wersje, kiedy;
  wersje.Add("9");
  wersje.Add("1");
  kiedy.Add("");
  kiedy.Add("2024-03-05 10:15:00;1");
  struct C {
    int rodzaj;
    std::vector<const char*> jest, brak;
  };
  const C przypadki[] = {
      {0, {"Osoba:", "Zgód: 2", "Profilowanie (wersja 1)", "Marketing (wersja 2)", "Zgoda na oferty handlowe",
           "[ ] tak", "Strona 1 z 1"},
       {"wyrażona", "Dziennik"}},
      {1, {"Zgód: 2", "Marketing (wersja 2)"}, {"wyrażona"}},
      // Kind 2: the first consent takes its given version, the second its current one; the
      // consent in the Z set prints its decision, the other one the empty boxes.
      {2, {"Profilowanie (wersja 1)", "Marketing (wersja 2)", "wyrażona 2024-03-05T10:15:00", "[ ] tak"},
       {"Dziennik"}},
      // Kind 3 reads the events band but adds none of its records.
      {3, {"Zgód: 0", "Podpis osoby"}, {"Marketing", "Dziennik"}},
  };
  for (const C& c : przypadki) {
    SCOPED_TRACE(c.rodzaj);
    TDmORXWydrukRODO::Wydrukuj(wykazy_.get(), c.rodzaj, &id, &w, &wersje, &kiedy, &z, osoba_.get(), nullptr);
    std::string t = Wydruk();
    EXPECT_NE(t.find(osoba_->GetNazwa().str()), std::string::npos) << t;
    EXPECT_NE(t.find("Sklep Demonstracyjny Sp. z o.o."), std::string::npos);
    for (const char* s : c.jest) EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
    for (const char* s : c.brak) EXPECT_EQ(t.find(s), std::string::npos) << s << "\n" << t;
  }
  // Kind 2 with the given version: the first consent in the list is consent 3 at version 1.
  TDmORXWydrukRODO::Wydrukuj(wykazy_.get(), 2, &id, &w, &wersje, &kiedy, &z, osoba_.get(), nullptr);
  EXPECT_NE(Wydruk().find("Zgoda na analizę zakupów"), std::string::npos);
}

TEST_P(WydrukZgodTest, LayoutBandsAndTheAvailablePrintouts) {
  // A binaries folder of its own with one layout of each kind.
  const std::string bin = dir_.Path() + "/bin/";
  std::filesystem::create_directories(bin + "Dokumenty");
  kvtest::WriteAll(bin + "Dokumenty/DokDruki.def",
                   "FORMZGOD;Uklad;Uklad\r\nLOGZDAOS;Uklad;Uklad\r\n");
  Db()->UstawSciezkeDoBinariow(AnsiString(bin));
  auto pasmo = [](const char* n) {
    return std::string("{\"name\": \"") + n +
           "\", \"columns\": [{\"name\": \"C\"}], \"rows\": [{\"name\": \"R\"}], \"fields\": "
           "[{\"name\": \"F\", \"columns\": \"C\", \"rows\": \"R\", \"text\": \"x\"}]}";
  };
  struct C {
    int rodzaj;
    std::vector<const char*> pasma;
    int opcje;  // -1: error 4010
    bool zgody, zdarzenia;
  };
  const C przypadki[] = {
      {0, {"TNaglowek", "TZgody"}, 1, false, false},
      {0, {"GNaglowek", "GZgody"}, 0, true, false},
      {0, {"BNaglowek", "BZgody"}, 2, true, false},
      {0, {"TNaglowek", "BStopka"}, 2, false, false},
      {3, {"BZgody"}, -1, false, false},
      {3, {"BZdarzenia", "BZgody"}, 2, false, true},
      {0, {"Inne"}, -1, false, false},
  };
  for (const C& c : przypadki) {
    std::string json = "{\"format\": \"m5p\", \"version\": 1, \"bands\": [";
    for (size_t i = 0; i < c.pasma.size(); ++i) json += (i ? ", " : "") + pasmo(c.pasma[i]);
    kvtest::WriteAll(bin + "Dokumenty/Uklad.m5p", json + "]}");
    TDmORXListaZgod lista(nullptr, wykazy_.get(), false);
    TMacSetOfIntegers w, z;
    TDmORXWydrukRODO m(nullptr, wykazy_.get(), c.rodzaj, &lista, &w, &z, osoba_.get(), nullptr);
    SCOPED_TRACE(json);
    if (c.opcje < 0) {
      try {
        m.WczytajProjekt();
        FAIL();
      } catch (const EORXPrintError& e) {
        EXPECT_EQ(e.GetCode(), 4010);
      }
      continue;
    }
    m.WczytajProjekt();
    EXPECT_EQ(m.OpcjeDruku, c.opcje);
    EXPECT_EQ(m.GZgody.Fields().GetCount() > 0, c.zgody);
    EXPECT_EQ(m.GZdarzenia.Fields().GetCount() > 0, c.zdarzenia);
    EXPECT_EQ(m.GZgody.GetName().str(), "GZgody");
  }
}

TEST_P(WydrukZgodTest, MacrosOfTheConsentsPrintout) {
  TDmORXListaZgod lista(nullptr, wykazy_.get(), false);
  lista.DodajStary(1);
  lista.DodajStary(2);
  TMacSetOfIntegers w, z;
  TDmORXWydrukRODO m(nullptr, wykazy_.get(), 2, &lista, &w, &z, osoba_.get(), nullptr);
  m.DataWydruku = EncodeDate(2024, 3, 7);
  struct C {
    const char *tekst, *wynik;
    int rodzaj;
    bool zamieniono;
  };
  const C przypadki[] = {
      {"100%", "100%", 0, false},
      {"%", "%", 0, false},
      {"%strona", "%strona", 0, false},
      {"%DzienWydr.%MiesiacWydr.%Rok4Wydr", "07.03.2024", 0, true},
      {"%Rok2Wydr", "24", 0, true},
      {"Strona %Strona z %IleStron", "Strona %Strona z %IleStron", 1, true},
      {"%ZgNazwa (%Strona)", "%ZgNazwa (%Strona)", 1, true},
      {"%Strona %ZgNazwa", "%Strona %ZgNazwa", 2, true},
      {"%IleZgod", "2", 0, true},
      {"%KthAdresyMiejscowosc(1)", "Kraków", 0, true},
      {"%KthAdresyMiejscowosc(5)", "", 0, true},
      {"%KthAdresyKod((1))", "", 0, true},
      {"%FirmaNazwa", "Sklep Demonstracyjny Sp. z o.o.", 0, true},
  };
  for (const C& c : przypadki) {
    AnsiString t = c.tekst;
    int rodzaj = -1;
    EXPECT_EQ(m.PodstawMakra(t, rodzaj), c.zamieniono) << c.tekst;
    EXPECT_EQ(t.str(), c.wynik) << c.tekst;
    EXPECT_EQ(rodzaj, c.rodzaj) << c.tekst;
  }
  AnsiString bez = "%KthAdresyKod(0";
  int r = 0;
  try {
    m.PodstawMakra(bez, r);
    FAIL();
  } catch (const EORXPrintError& e) {
    EXPECT_EQ(e.GetCode(), 4007);
  }
  // The consent macros of the third consent, and the page numbers.
  lista.SetPozycja(0);
  AnsiString t = "%ZgLP. %ZgNazwa";
  TDmORXWydrukRODO::PodstawMakraZgody(t, 3, lista.GetElement());
  EXPECT_EQ(t.str(), "3. Marketing");
  t = "Strona %Strona z %IleStron";
  TDmORXWydrukRODO::PodstawNumeryStron(t, "2", "3");
  EXPECT_EQ(t.str(), "Strona 2 z 3");
}

KV_INSTANTIATE_BOTH_ENGINES(WydrukZgodTest);

}  // namespace
