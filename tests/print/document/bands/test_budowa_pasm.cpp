// The band-building operations of the document printout: the KSeF test and the bands of a
// simplified printout, the shared band file, batch rows and batch numbers, the extra-address
// block and the BDO line.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/print/MPrintBand.h"
#include "platform/print/MPrintField.h"
#include "platform/print/MPrintProject.h"
#include "tests/print/document/DemoWydruku.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestFiles.h"

namespace {

// Fixture over the demo printout data. It adds a helper that inserts a bare document with chosen
// KSeF-related values, so that each case owns its own rows.
class BudowaPasmTest : public kvtest::DemoWydrukuTest {
protected:
  // A document of a kind with its KSeF status, sale kind and purchase type.
  int Dokument(int id, int typ, int status, int rodzajSprzedazy, int typZakupu) {
    // The id doubles as KolejnyWDniu, so documents inserted with different ids never share a
    // sequence number for the same day.
    Db()->ExecSQL(AnsiString("insert into Dok (DokId, TypDok, Data, DataDod, KolejnyWDniu, NrDok, Aktywny, MagId, UzId) "
                             "values (") +
                  IntToStr(id) + ", " + IntToStr(typ) + ", '2024-05-06', '2024-05-06', " + IntToStr(id) +
                  ", 'KSEF', 1, 1, 1)");
    // These are the three values the KSeF cases below vary. The other DokDane columns keep their
    // defaults.
    Db()->ExecSQL(AnsiString("insert into DokDane (DokId, StatusWysylkiKSeF, RodzajSprzedazy, TypZakupu) values (") +
                  IntToStr(id) + ", " + IntToStr(status) + ", " + IntToStr(rodzajSprzedazy) + ", " + IntToStr(typZakupu) +
                  ")");
    if (typ == 34) {  // a correction prints with its following document of kind 35
      // The follower's id is offset by 1000 so it cannot collide with the case ids 9201 to 9208.
      Db()->ExecSQL(AnsiString("insert into Dok (DokId, TypDok, Data, DataDod, KolejnyWDniu, NrDok, Aktywny, MagId, UzId) "
                               "values (") + IntToStr(id + 1000) + ", 35, '2024-05-06', '2024-05-06', 1, 'K2', 1, 1, 1)");
      // The Zaleznosc row makes the correction the previous document of its follower.
      Db()->ExecSQL(AnsiString("insert into Zaleznosc (DokId, PoprzedniDokId) values (") + IntToStr(id + 1000) + ", " +
                    IntToStr(id) + ")");
    }
    // Returning the id lets a call be passed straight to Modul.
    return id;
  }
};

// CzyDokumentWKSeF is checked with KSeF support on and off. CzyPasmoDozwolone is then checked for
// the simplified printout.
TEST_P(BudowaPasmTest, DocumentInKSeFAndTheBandsOfASimplifiedPrintout) {
  // The document's kind, KSeF status, sale kind and purchase type, with the answer expected while
  // KSeF support is on.
  struct Przypadek {
    int typ, status, rodzajSprzedazy, typZakupu;
    bool wKSeF;
  };
  // Neighbouring cases differ in one value. Kind 31 with status 5 and purchase type 3 is in KSeF,
  // but not with status 3 or with purchase type 1. Kind 33 with status 4 is in KSeF only with sale
  // kind 0, not 7. Kind 36 never is. The kind-34 case also gets its follower.
  const Przypadek przypadki[] = {
      {31, 5, 0, 3, true},  {31, 3, 0, 3, false}, {32, 4, 0, 3, true}, {31, 5, 0, 1, false},
      {33, 4, 0, 0, true},  {34, 5, 2, 0, true},  {33, 4, 7, 0, false}, {36, 4, 0, 0, false},
  };
  // The id is pre-incremented, so the cases use 9201 to 9208 and each one gets a fresh document.
  int id = 9200;
  for (const Przypadek& c : przypadki) {
    TDmORXWydrukDok& m = Modul(Dokument(++id, c.typ, c.status, c.rodzajSprzedazy, c.typZakupu));
    m.FCzyKSeF = true;
    EXPECT_EQ(m.CzyDokumentWKSeF(), c.wKSeF) << c.typ << " " << c.status;
    // With support off every case must answer false, whatever the document's own values.
    m.FCzyKSeF = false;
    EXPECT_FALSE(m.CzyDokumentWKSeF());
  }
  TDmORXWydrukDok& fv = Modul("FV 1/DEMO");
  // The two bands carry only a name. So the different answers below depend on the name and on the
  // two switches alone.
  TMPrintBand opis, pozycje;
  opis.SetName("TOpis2");
  pozycje.SetName("GPozycje");
  fv.FWydrukUproszczony = true;
  // Support is still off here: the simplified printout keeps the positions band.
  EXPECT_TRUE(fv.CzyPasmoDozwolone(&pozycje));  // KSeF support off: not in KSeF
  fv.FCzyKSeF = true;
  EXPECT_TRUE(fv.CzyPasmoDozwolone(&opis));
  // Support on plus the simplified printout drops GPozycje but keeps TOpis2. Turning the
  // simplified printout off brings GPozycje back.
  EXPECT_FALSE(fv.CzyPasmoDozwolone(&pozycje));
  fv.FWydrukUproszczony = false;
  EXPECT_TRUE(fv.CzyPasmoDozwolone(&pozycje));
}

// The shared band file is looked up in the folder of the project's path.
TEST_P(BudowaPasmTest, SharedBandsComeFromTheProjectsFolder) {
  kvtest::TempDir dir;
  std::filesystem::create_directories(dir / "a");
  // The shared file sits in folder a. It holds one band, GStopka, with one field, Stopka.
  kvtest::WriteAll(dir / "a/PasmaWspolne.m5p",
                   R"({"format": "m5p", "version": 1, "bands": [{"name": "GStopka",
                       "columns": [{"name": "C1"}], "rows": [{"name": "W1"}],
                       "fields": [{"name": "Stopka", "columns": "C1", "rows": "W1", "text": "wspólna"}]}]})");
  // b.m5p lies one folder up, where no shared file exists yet.
  kvtest::WriteAll(dir / "b.m5p", R"({"format": "m5p", "version": 1, "bands": []})");
  TDmORXWydrukDok& m = Modul("FV 1/DEMO");
  TMPrintProject projekt(nullptr);
  // Only the folder of this path matters to the lookup; FOdb.m5p itself is never written.
  projekt.SetPath(AnsiString(dir.Path() + "/a/FOdb.m5p"));
  TMPrintBand pasmo;
  EXPECT_TRUE(m.WczytajPasmoWspolne(&projekt, &pasmo, "GStopka"));
  EXPECT_EQ(pasmo.FieldByName("Stopka")->Lines().Text().Trim(), "wspólna");
  // An unknown band name, and then a null project, each give false instead of an error.
  EXPECT_FALSE(m.WczytajPasmoWspolne(&projekt, &pasmo, "GBrak"));
  EXPECT_FALSE(m.WczytajPasmoWspolne(nullptr, &pasmo, "GStopka"));
  projekt.SetPath(AnsiString(dir.Path() + "/b.m5p"));  // no shared file beside it
  EXPECT_FALSE(m.WczytajPasmoWspolne(&projekt, &pasmo, "GStopka"));
  // An unparsable shared file beside b.m5p must also end in false, with no exception leaving the
  // call.
  kvtest::WriteAll(dir / "PasmaWspolne.m5p", "{ zepsuty");
  EXPECT_FALSE(m.WczytajPasmoWspolne(&projekt, &pasmo, "GStopka"));
}

// Which row names mark a batch row, the SQL for a position's batch numbers, and the batch numbers
// read for an invoice's positions.
TEST_P(BudowaPasmTest, BatchRowsAndBatchNumbers) {
  TDmORXWydrukDok& m = Modul("FV 1/DEMO");
  struct Przypadek {
    const char* wiersz;
    int wynik;
  };
  // The expected results show the rule: leading spaces are ignored and the letter may be lower
  // case ("  _2p_partia"). "_WP_" counts, but "_P_Nr" does not, and neither does "X_1P_", where
  // text precedes the marker.
  const Przypadek wiersze[] = {{"_1P_Nr", 1}, {"  _2p_partia", 1}, {"_WP_", 1}, {"_P_Nr", 0}, {"X_1P_", 0}};
  for (const Przypadek& c : wiersze) {
    TMPrintBand pasmo;
    // A non-batch row goes first, so a match does not depend on the batch row being the band's
    // first.
    pasmo.GetRows()->Add()->SetName("_P_Nazwa");
    pasmo.GetRows()->Add()->SetName(c.wiersz);
    EXPECT_EQ(m.CzyPasmoMaWierszePartii(&pasmo), c.wynik) << c.wiersz;
  }
  // Kolejnosc 3 and DokId 12 are pasted into the text. Only rows of Znaczenie 0 are selected, and
  // the lines are joined with CR LF.
  EXPECT_EQ(TDmORXWydrukDok::SqlNumerowPartii(12, 3).str(),
            "select P.NrPartii from PrtMag P, RozPrtMag R\r\nwhere P.PMId = R.PMId and P.TowId = R.TowId and R.DokId = 12 "
            "and Kolejnosc = 3\r\n and R.Znaczenie = 0");

  // The first position of the invoice was taken from the goods receipt's second position:
  // its two batches (the second with no number) and a batch of another meaning.
  int fv = Id("FV 1/DEMO"), pz = Id("PZ 1/DEMO");
  auto exec = [&](const std::string& s) { Db()->ExecSQL(AnsiString(s)); };
  auto I = [](int v) { return std::to_string(v); };
  // The smallest Kolejnosc is the invoice's first position.
  auto q = orxsuite::Otworz(wykazy_.get(), "select min(Kolejnosc) as K from PozDok where DokId = ?", {fv});
  int k = q->FieldByName("K")->GetAsInteger();
  // A meaning-11 text holding "receipt id;2;x" ties the invoice's first position to the receipt's
  // position 2.
  exec("insert into TekstPoz (DokId, Kolejnosc, Znaczenie, Tekst) values (" + I(fv) + ", " + I(k) + ", 11, '" + I(pz) +
       ";2;x')");
  // A text that cannot be split this way, on the next position, must add no entry.
  exec("insert into TekstPoz (DokId, Kolejnosc, Znaczenie, Tekst) values (" + I(fv) + ", " + I(k + 1) + ", 11, 'zły')");
  // Goods 7 gets four batches: two numbered ones, one with an empty number, and P-X.
  exec("insert into PrtMag (PMId, TowId, NrPartii) values (1, 7, 'P-002'), (2, 7, ''), (3, 7, 'P-001'), (4, 7, 'P-X')");
  // All four are bound to receipt position 2, but P-X only with Znaczenie 1, which the batch query
  // leaves out.
  exec("insert into RozPrtMag (PMId, TowId, DokId, Kolejnosc, Znaczenie) values (1, 7, " + I(pz) + ", 2, 0), (2, 7, " +
       I(pz) + ", 2, 0), (3, 7, " + I(pz) + ", 2, 0), (4, 7, " + I(pz) + ", 2, 1)");
  // The module is taken again after the inserts before the numbers are read.
  TDmORXWydrukDok& m2 = Modul("FV 1/DEMO");
  m2.WczytajNumeryPartii();
  // One entry only: the malformed text on the second position contributed nothing.
  ASSERT_EQ(m2.FNumeryPartii.size(), 1u);
  std::vector<AnsiString> nr = m2.FNumeryPartii[k];
  // The order of the numbers is not part of the check, so the list is sorted first. The empty
  // number and P-X are absent.
  std::sort(nr.begin(), nr.end());
  EXPECT_EQ(nr, (std::vector<AnsiString>{"P-001", "P-002"}));
}

// Clearing the extra-address fields, and inserting the BDO number as its own row and field.
TEST_P(BudowaPasmTest, ExtraAddressAndTheBDOLine) {
  TDmORXWydrukDok& m = Modul("FV 1/DEMO");
  TMPrintBand pasmo;
  auto* k1 = pasmo.GetColumns()->Add();
  k1->SetName("C1");
  auto* k2 = pasmo.GetColumns()->Add();
  k2->SetName("C2");
  const char* wiersze[] = {"W1", "W2", "W3"};
  for (const char* w : wiersze) pasmo.GetRows()->Add()->SetName(w);
  // Row W2, the row of the "Sklep" field, gets height 55. The BDO row is later expected to have
  // this same height.
  pasmo.GetRows()->GetItem(1)->SetHeight(55);
  // Each field spans both columns. A null row name leaves the field without a starting row.
  auto pole = [&](const char* nazwa, const char* wiersz, const char* tekst) {
    TMPrintField* f = pasmo.GetFields()->Add();
    f->SetName(nazwa);
    f->SetColBegin(k1);
    f->SetColEnd(k2);
    if (wiersz) f->SetRowBegin(pasmo.RowByName(wiersz));
    f->GetLines()->Add(tekst);
    return f;
  };
  pole("Puste", "W1", "  ");
  pole("Nazwa", "W2", "Sklep");
  pole("Linia", nullptr, "");
  pole("Ramka", "W3", "");
  pole("AdresDodNazwa", "W3", "Odbiorca");
  TMPrintField* ramka = pole("AdresDodRamka", "W3", "");
  // All four frame sides of AdresDodRamka are set to width 3, so the clearing below has something
  // to undo.
  for (int b = 0; b < 4; ++b) ramka->SetFrame(b, 3);

  // The extra-address name loses its text and its frame loses all four sides.
  m.CzyscAdresDodatkowy(&pasmo);
  EXPECT_EQ(pasmo.FieldByName("AdresDodNazwa")->Lines().Text(), "");
  for (int b = 0; b < 4; ++b) EXPECT_EQ(ramka->GetFrame(b), 0);

  wykazy_->Parametr(555, true)->SetValue("000012345");
  // DodajNumerBDO is called twice with different numbers. The checks below expect a single new row
  // and a single field holding the later number.
  TDmORXWydrukDok::DodajNumerBDO(&pasmo, wykazy_.get());
  wykazy_->Parametr(555, true)->SetValue("000099999");
  TDmORXWydrukDok::DodajNumerBDO(&pasmo, wykazy_.get());
  // "Linia" has no row: the line goes before the row of "Ramka".
  ASSERT_EQ(pasmo.Rows().GetCount(), 4);
  TMPrintRow* bdo = pasmo.GetRows()->GetItem(2);
  EXPECT_EQ(bdo->GetName(), "_P_NrRejBDO");
  EXPECT_EQ(bdo->GetHeight(), 55);
  EXPECT_EQ(pasmo.GetRows()->GetItem(3)->GetName(), "W3");
  TMPrintField* f = pasmo.FieldByName("FirmaNrRejBDO");
  EXPECT_EQ(f->Lines().Text().Trim(), "Numer rejestrowy BDO: 000099999");
  // The BDO field spans the same two columns as the other fields and starts in the new row.
  EXPECT_EQ(f->GetColBegin(), k1);
  EXPECT_EQ(f->GetColEnd(), k2);
  EXPECT_EQ(f->GetRowBegin(), bdo);
  EXPECT_EQ(f->GetStyle()->GetName(), "Arial_NrRejBDO");
  EXPECT_EQ(f->GetStyle()->Font().GetSize(), 9);
  int ile = 0;
  // Counting by name proves the second call did not add a duplicate field.
  for (const auto& p : pasmo.Fields()) ile += p->GetName() == "FirmaNrRejBDO";
  EXPECT_EQ(ile, 1);

  // A band without a printing field gets nothing.
  TMPrintBand puste;
  // This band has a column but no fields or rows. No row is added to it.
  puste.GetColumns()->Add()->SetName("C");
  TDmORXWydrukDok::DodajNumerBDO(&puste, wykazy_.get());
  EXPECT_EQ(puste.Rows().GetCount(), 0);
}

// Every TEST_P above runs once on each database engine.
KV_INSTANTIATE_BOTH_ENGINES(BudowaPasmTest);

}  // namespace
