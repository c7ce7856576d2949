// The document printout's band loading (names per document, graphic and text availability,
// the shared band file), its field templates and the band events that switch rows and
// refill fields, over small print projects and the demo shop's invoice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/DemoDokumentyWydrukow.h"
#include "platform/brk/MConfig.h"
#include "platform/print/MPrintBand.h"
#include "platform/print/MPrintDocument.h"
#include "platform/print/MPrintField.h"
#include "platform/print/MPrintRender.h"
#include "platform/suite/ORXDaneDodatkoweDok.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXPartieDokumentu.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/suite/ORXZapytanie.h"
#include "print/document/core/DmORXWydrukDok.h"
#include "print/document/core/ORXPrintError.h"
#include "print/document/fillers/ORXDaneTowarowWydruku.h"
#include "print/document/fillers/ORXLogistykaTowarow.h"
#include "print/document/fillers/ORXWypelniaczePasm.h"
#include "print/document/bands/PasmaWydrukuDok.h"
#include "tests/print/document/DemoWydruku.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestFiles.h"

namespace {

// A band of one field whose text is given, and any rows.
struct Pasmo {
  // `nazwa` is the band name, whose first letter G, T or B marks a graphic, text or shared band.
  // `tekst` is the text of its single field. `wiersze` are rows added after the row "R" that every
  // band gets.
  std::string nazwa{}, tekst{};
  std::vector<std::string> wiersze{};
};

// Builds an m5p project as JSON. Each band gets one column C (width 500, text width 40), row R
// plus the given rows, and one field F over C and R holding the given text. For example
// {"BStopka", "B"} gives a band BStopka whose field reads B. Names and texts are pasted in as they
// are, so they must contain no quotes or backslashes.
std::string Json(const std::vector<Pasmo>& pasma) {
  std::string s = "{\"format\": \"m5p\", \"version\": 1, \"bands\": [";
  for (size_t i = 0; i < pasma.size(); ++i) {
    const Pasmo& p = pasma[i];
    std::string rows = "{\"name\": \"R\"}";
    for (const std::string& w : p.wiersze) rows += ", {\"name\": \"" + w + "\"}";
    // A separating comma goes before every band but the first.
    s += std::string(i ? ", " : "") + "{\"name\": \"" + p.nazwa +
         "\", \"columns\": [{\"name\": \"C\", \"width\": 500, \"textWidth\": 40}], \"rows\": [" + rows +
         "], \"fields\": [{\"name\": \"F\", \"columns\": \"C\", \"rows\": \"R\", \"text\": \"" + p.tekst + "\"}]}";
  }
  return s + "]}";
}

class PasmaDokumentuTest : public kvtest::DemoWydrukuTest {
protected:
  // Writes into the fixture's temporary directory; calls with the default name overwrite the
  // previous project.
  std::string Projekt(const std::vector<Pasmo>& pasma, const char* nazwa = "projekt.m5p") {
    std::string plik = dir_.Path() + "/" + nazwa;
    kvtest::WriteAll(plik, Json(pasma));
    return plik;
  }
  // The text a band was loaded with ("" for an empty band).
  std::string Wczytane(TDmORXWydrukDok& m, const char* pasmo) {
    // Only the first field is read, trimmed; every band built by `Json` has exactly one.
    TMPrintBand* b = m.Pasmo(pasmo);
    return b->Fields().GetCount() ? b->Fields()[0]->Lines().Text().Trim().str() : "";
  }
  kvtest::TempDir dir_;
};

// Each case gives the project's bands, the expected print mode, and what GStopka and TStopka get.
// A G or T band fills its own side; a B band fills whichever side has no band of its own. Per the
// cases, G alone gives mode 0, T alone mode 1, and any case filling both sides mode 2. For example
// G plus B gives graphic "G", text "B", mode 2.
TEST_P(PasmaDokumentuTest, GraphicAndTextBandsComeFromTheirOwnOrTheSharedNames) {
  struct C {
    std::vector<Pasmo> pasma;
    int tryb;
    const char *g, *t;
  };
  const C przypadki[] = {
      {{{"BStopka", "B"}, {"BNaglowek", "BN"}}, 2, "B", "B"},
      {{{"GStopka", "G"}}, 0, "G", ""},
      {{{"TStopka", "T"}}, 1, "", "T"},
      {{{"GStopka", "G"}, {"BStopka", "B"}}, 2, "G", "B"},
      {{{"GStopka", "G"}, {"BStopka", "B"}, {"TStopka", "T"}}, 2, "G", "T"},
  };
  for (const C& c : przypadki) {
    TDmORXWydrukDok& m = Modul("FV 1/DEMO");
    m.PrzygotujPasma(AnsiString(Projekt(c.pasma)));
    EXPECT_EQ(m.FTrybWydruku, c.tryb) << c.g << c.t;
    EXPECT_EQ(Wczytane(m, "GStopka"), c.g);
    EXPECT_EQ(Wczytane(m, "TStopka"), c.t);
    // The graphic band keeps its G name even when it was filled from a B band.
    EXPECT_EQ(m.Pasmo("GStopka")->GetName().str(), "GStopka");
    // The bank-transfer form without a definition in the project is empty.
    EXPECT_EQ(m.Pasmo("GFormularz")->Fields().GetCount(), 0);
  }
}

// A project with no band the document uses raises 4010, and its description contains the file
// path. `FTrybWydruku` still reads 2 after the failure.
TEST_P(PasmaDokumentuTest, ProjectWithoutAnyBandRaises4010NamingTheFile) {
  TDmORXWydrukDok& m = Modul("FV 1/DEMO");
  std::string plik = Projekt({{"Inne", "x"}});
  try {
    m.PrzygotujPasma(AnsiString(plik));
    FAIL();
  } catch (const EORXPrintError& e) {
    EXPECT_EQ(e.GetCode(), 4010);
    AnsiString kom, opis;
    e.MacTexts(kom, opis);
    EXPECT_EQ(kom.str(), "Brak kompletnego projektu wydruku");
    EXPECT_NE(opis.str().find(plik), std::string::npos);
  }
  EXPECT_EQ(m.FTrybWydruku, 2);
}

// One project holds both the plain and the conditional variants, so each expectation shows which
// name the module asked for under the current parameters and document kind.
TEST_P(PasmaDokumentuTest, ConditionsChooseTheNamesAskedFor) {
  const std::vector<Pasmo> pasma = {{"GOpis1", "zwykly"}, {"GOpis1DanePojazdu", "pojazd"},
                                    {"GOpis1_KSeF", "ksef"},  {"GGTUTypDokV7", "gtu"},
                                    {"GFaktury", "faktury"}, {"GRozliczenie", "r"},
                                    {"GRozliczenieWal", "rwal"}, {"GKodyQR_KSeF", "qr"}};
  TDmORXWydrukDok& m = Modul("FV 1/DEMO");
  m.PrzygotujPasma(AnsiString(Projekt(pasma)));
  EXPECT_EQ(Wczytane(m, "GOpis1"), "zwykly");      // not in KSeF: no "_KSeF" name is asked
  EXPECT_EQ(Wczytane(m, "GGTUTypDokV7"), "");     // parameter 862 is 0
  EXPECT_EQ(Wczytane(m, "GFaktury"), "");         // not a correction
  EXPECT_EQ(Wczytane(m, "GRozliczenie"), "r");    // no exchange-rate list
  // The module's QR band is named GKodyQRKSeF, without the underscore of the project's
  // GKodyQR_KSeF.
  EXPECT_EQ(Wczytane(m, "GKodyQRKSeF"), "");      // only for a simplified KSeF printout

  // The parameters are changed on the shared `wykazy_` and a new module is loaded afterwards, so
  // the load sees them. With 753 set, GOpis1 is taken from GOpis1DanePojazdu.
  wykazy_->Parametr(753)->SetAsInteger(1);
  wykazy_->Parametr(862)->SetAsInteger(1);
  TDmORXWydrukDok& m2 = Modul("FV 1/DEMO");
  m2.PrzygotujPasma(AnsiString(Projekt(pasma)));
  EXPECT_EQ(Wczytane(m2, "GOpis1"), "pojazd");
  EXPECT_EQ(Wczytane(m2, "GGTUTypDokV7"), "gtu");

  // A correction loads its corrected-invoice band.
  TDmORXWydrukDok& k = Modul("FK 1/DEMO");
  k.PrzygotujPasma(AnsiString(Projekt(pasma)));
  EXPECT_EQ(Wczytane(k, "GFaktury"), "faktury");
}

// With no discount and no actual quantity, the plain GLinie is loaded; TLinie stays empty because
// the project has no plain TLinie.
TEST_P(PasmaDokumentuTest, LineBandsByActualQuantityAndDiscount) {
  const std::vector<Pasmo> pasma = {{"TLinieSpr", "spr"}, {"GLinie", "zwykle"}, {"GLinieRab", "rabat"}};
  TDmORXWydrukDok& m = Modul("FV 1/DEMO");
  m.PrzygotujPasma(AnsiString(Projekt(pasma)));
  EXPECT_EQ(Wczytane(m, "GLinie"), "zwykle");
  EXPECT_EQ(Wczytane(m, "TLinie"), "");

  // A 5 percent discount on position 2 is enough to make the graphic line band come from
  // GLinieRab.
  Exec("update PozDok set RabatProcentowy = 5 where DokId = " + std::to_string(dok_->GetId()) + " and Kolejnosc = 2");
  TDmORXWydrukDok& r = Modul("FV 1/DEMO");
  r.PrzygotujPasma(AnsiString(Projekt(pasma)));
  EXPECT_EQ(Wczytane(r, "GLinie"), "rabat");

  // An actual quantity entered: the text band gets its own lines, the graphic band none, and
  // the ordinary lines are not asked for.
  Exec("update PozDok set WpisanoIloscRzeczywista = 1 where DokId = " + std::to_string(dok_->GetId()) +
       " and Kolejnosc = 1");
  TDmORXWydrukDok& s = Modul("FV 1/DEMO");
  s.PrzygotujPasma(AnsiString(Projekt(pasma)));
  EXPECT_EQ(Wczytane(s, "TLinie"), "spr");
  EXPECT_EQ(Wczytane(s, "GLinie"), "");
}

// Macro fields become templates tagged with a kind. The header's %NrDok is filled at load and
// leaves no template. The others get kind 1 for the copy macro (which also sets two copies), 0 for
// TOpis2, 3 for lines, 2 for the VAT breakdown and 4 for the settlement.
TEST_P(PasmaDokumentuTest, FieldsBecomeTemplatesOfTheirFillersKind) {
  TDmORXWydrukDok& m = Modul("FV 1/DEMO");
  m.PrzygotujPasma(AnsiString(Projekt({{"BNaglowek", "Nr %NrDok"},
                                       {"BOpis1", "%Kopia2{KOPIA}"},
                                       {"BOpis2", "%Strona %PozNazwa"},
                                       {"BLinie", "%PozNazwa"},
                                       {"BRozbicie", "%VatStawka"},
                                       {"BRozliczenie", "%RozLP"}})));
  EXPECT_EQ(Wczytane(m, "GNaglowek"), "Nr FV 1/DEMO");
  EXPECT_EQ(m.FLiczbaKopii, 2);
  std::map<std::string, int> rodzaje;
  // Keyed by band name, so the G and T copies of one shared band are separate entries.
  for (const auto& r : m.FPolaZMakrami) rodzaje[r->Pole->GetBand()->GetName().str()] = r->Rodzaj;
  EXPECT_EQ(rodzaje.count("GNaglowek"), 0u);
  EXPECT_EQ(rodzaje["GOpis1"], 1);
  EXPECT_EQ(rodzaje["TOpis2"], 0);
  EXPECT_EQ(rodzaje["GLinie"], 3);
  EXPECT_EQ(rodzaje["TRozbicie"], 2);
  EXPECT_EQ(rodzaje["GRozliczenie"], 4);
  // Five shared bands with macros, each loaded into both sides, give 10 templates; the six shared
  // bands give 12 band entries.
  EXPECT_EQ(m.FPolaZMakrami.size(), 10u);
  EXPECT_EQ(m.FListaPasm.size(), 12u);
}

// `BNaglowekStopkaPlacement` switches page-coded rows by `PageIndex`. Traced from the
// expectations: _P_ rows are active on the first page only and _n_ rows on the following ones. _1_
// is active on indices 0 and 2, _2_ on 1 and 3, and _3_ on index 2 alone. A leading blank, as in "
// _n_b", is accepted.
TEST_P(PasmaDokumentuTest, PageBandRowsFollowThePage) {
  TDmORXWydrukDok& m = Modul("FV 1/DEMO");
  m.PrzygotujPasma(AnsiString(Projekt({{"BNaglowek", "x", {"_P_a", " _n_b", "_1_", "_2_", "_3_", "_X_", "_P"}}})));
  TMPrintBand* b = m.Pasmo("GNaglowek");
  // Uncoded rows ("R", "_X_", "_P") keep their state.
  const char* oczekiwane[] = {"R|_P_a|_1_|_X_|_P", "R| _n_b|_2_|_X_|_P", "R| _n_b|_1_|_3_|_X_|_P",
                              "R| _n_b|_2_|_X_|_P"};
  // Indices 0 to 3 are the first four pages.
  for (int strona = 0; strona < 4; ++strona) {
    TMPrintRecordDescription r;
    r.PageIndex = strona;
    m.BNaglowekStopkaPlacement(b, nullptr, &r);
    std::string aktywne;
    for (const auto& w : b->Rows())
      if (w->GetActive()) aktywne += (aktywne.empty() ? "" : "|") + w->GetName().str();
    EXPECT_EQ(aktywne, oczekiwane[strona]) << strona;
  }
}

// `RodzajWierszaLinii` reads the code between a leading underscore pair, skipping a leading blank
// and ignoring case (_w_ is 5, _2p_ is 11); text after the closing underscore is allowed. Unknown
// codes such as _1Q_ and _X_, names without a closing underscore such as _1P and _P, and names not
// starting with an underscore give 0.
TEST_P(PasmaDokumentuTest, LineRowKinds) {
  const std::pair<const char*, int> przypadki[] = {
      {"_P_", 1}, {"_N_x", 2}, {" _1_a", 3}, {"_2_", 4}, {"_w_", 5}, {"_B_", 6}, {"_K_", 7}, {"_S_", 8},
      {"_R_", 9}, {"_1P_", 10}, {"_2p_", 11}, {"_WP_x", 12}, {"_1C_", 13}, {"_2C_", 14}, {"_1A_", 15},
      {"_2A_", 16}, {"_1Q_", 0}, {"_1P", 0}, {"_X_", 0}, {"RLinia", 0}, {"_P", 0}};
  for (const auto& p : przypadki) EXPECT_EQ(TDmORXWydrukDok::RodzajWierszaLinii(p.first), p.second) << p.first;
}

// Four records cover three print lines. The expected rows are: record 0 gets _1_, _W_ and _P_;
// record 1 gets _2_ and _W_; record 2 gets _1_ and _W_. Record 3, past the lines, gets _B_ and _S_
// and calls no filler.
TEST_P(PasmaDokumentuTest, PositionLinesSwitchRowsAndGuardTheCurrentPosition) {
  TDmORXWydrukDok& m = Modul("FV 1/DEMO");
  m.PrzygotujPasma(AnsiString(Projekt({{"BLinie", "%PozLP", {"_1_", "_2_", "_W_", "_B_", "_S_", "_P_"}}})));
  // `FPozycjeLinii` holds three entries when the print-line index is built from it.
  for (int i = 0; i < 3; ++i) m.FPozycjeLinii.Add(i);
  // The print lines as the page build makes them: the band shows no batches.
  ASSERT_EQ(m.GetPartie()->UtworzIndeksPozycjiWydruku(m.GetPozycje(), m.FPozycjeLinii, 0, true, false, false), 3);
  TMPrintBand* b = m.Pasmo("GLinie");
  std::vector<int> lp;
  // Filler slot 3 serves the line band; this one records the line number each call gets and writes
  // it into the field.
  m.FWypelniacze[3] = [&](TMPrintField*, AnsiString& t, int n, int) {
    lp.push_back(n);
    t = "poz " + IntToStr(n);
  };
  const char* oczekiwane[] = {"1WP", "2W", "1W", "BS"};
  for (int i = 0; i < 4; ++i) {
    TMPrintRecordDescription r;
    r.RecordIndex = i;
    r.RecordCount = 4;
    r.PagePosition = 1;
    m.BLiniePlacement(b, nullptr, &r);
    std::string aktywne;
    for (const auto& w : b->Rows())
      if (w->GetActive() && w->GetName() != "R") aktywne += w->GetName().str()[1];
    EXPECT_EQ(aktywne, oczekiwane[i]) << i;
  }
  EXPECT_EQ(lp, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(b->Fields()[0]->Lines().Text().Trim().str(), "poz 3");  // the invalid record fills nothing

  // A filler that moves the positions stops the printout.
  m.FWypelniacze[3] = [&](TMPrintField*, AnsiString&, int, int) { m.GetPozycje()->SetIndeks(2); };
  // Moving the positions to index 2 while record 0 is filled raises 4022, whose description reads
  // "2 zamiast 0": the index found, then the one expected.
  TMPrintRecordDescription r;
  r.RecordIndex = 0;
  r.RecordCount = 3;
  try {
    m.BLiniePlacement(b, nullptr, &r);
    FAIL();
  } catch (const EORXPrintError& e) {
    EXPECT_EQ(e.GetCode(), 4022);
    AnsiString kom, opis;
    e.MacTexts(kom, opis);
    EXPECT_NE(opis.str().find("2 zamiast 0"), std::string::npos) << opis.str();
  }
  // `FLiniaPartii` is false afterwards even though the placement threw.
  EXPECT_FALSE(m.FLiniaPartii);
}

// `PrzygotujLinieKorekty` gives lines only for a correction whose text 17 names the change. An
// invoice gives none, and so does a correction whose text names no change of the sale kind. The
// match ignores case, since both "Zmiana" and "zmiana" work. With "Zmiana rodzaju sprzedaży" only
// reason 13 yields a line.
TEST_P(PasmaDokumentuTest, CorrectionLinesNeedTheCorrectedDocumentAndTheReason) {
  TDmORXWydrukDok& f = Modul("FV 1/DEMO");
  f.PrzygotujLinieKorekty(13, false);
  EXPECT_TRUE(f.FListaKorekt.empty());
  TDmORXWydrukDok& k = Modul("FK 1/DEMO");
  k.PrzygotujLinieKorekty(13, false);
  EXPECT_TRUE(k.FListaKorekt.empty());  // the reason text names no change of the sale kind
  dok_->SetTekst(17, "Zmiana rodzaju sprzedaży");
  for (int powod : {13, 14, 10, 11}) {
    k.PrzygotujLinieKorekty(powod, false);
    EXPECT_EQ(k.FListaKorekt.size(), powod == 13 ? 1u : 0u) << powod;
  }
  dok_->SetTekst(17, "zmiana rodzaju sprzedaży, zmiana formy płatności");
  // With two changes listed, reason 10 yields one line described by its own phrase alone.
  k.PrzygotujLinieKorekty(10, false);
  ASSERT_EQ(k.FListaKorekt.size(), 1u);
  EXPECT_EQ(k.FListaKorekt[0].Opis.str(), "zmiana formy płatności");
  EXPECT_FALSE(k.FListaKorekt[0].Rozne);  // not compared
}

// The module carries a built-in GFormularz band of 66 columns, 37 rows and 31 fields before any
// project is loaded. The first 65 column widths add up to 1574 and all row heights to 1067.
TEST_P(PasmaDokumentuTest, TransferFormOfTheDesignAndTheFormPrintout) {
  TDmORXWydrukDok& m = Modul("FV 1/DEMO");
  TMPrintBand* f = m.Pasmo("GFormularz");
  ASSERT_EQ(f->Columns().GetCount(), 66);
  EXPECT_EQ(f->Rows().GetCount(), 37);
  EXPECT_EQ(f->Fields().GetCount(), 31);
  int w = 0, h = 0;
  for (int i = 0; i < 65; ++i) w += f->Columns()[i]->GetWidth();
  for (const auto& r : f->Rows()) h += r->GetHeight();
  EXPECT_EQ(w, 1574);
  EXPECT_EQ(h, 1067);
  // The amount's template starts at column C16 and is padded with dashes.
  EXPECT_EQ(f->FieldByName("Kwota")->Lines().Text().Trim().str(), "%Kwota(Zaplacono)-----------------");
  EXPECT_EQ(f->FieldByName("Kwota")->GetColBegin()->GetName().str(), "C16");
  EXPECT_TRUE(f->FieldByName("TloCalosc")->GetFinallyHidden());
  EXPECT_FALSE(f->FieldByName("Skreslic")->Picture().isNull());

  // A project that defines the form prints the form alone, on one page.
  m.PrzygotujPasma(AnsiString(Projekt({{"BFormularz", "Przelew %NrDok"}, {"BStopka", "stopka"}, {"BOpis1", "opis"}})));
  // The built document has one sheet holding only the form band's image, with %NrDok filled in;
  // the project's footer and description do not appear.
  TMPrintDocument doc;
  m.ZbudujDokument(&doc, nullptr);
  ASSERT_EQ(doc.GetSheetCount(), 1);
  ASSERT_EQ(doc.GetSheet(0)->Images().size(), 1u);
  EXPECT_EQ(doc.GetSheet(0)->Images()[0].band, m.Pasmo("GFormularz"));
  EXPECT_EQ(doc.GetSheet(0)->Images()[0].cells[0].lines[0].toStdString(), "Przelew FV 1/DEMO");
}

TEST_P(PasmaDokumentuTest, SimplifiedKsefPrintoutKeepsItsBandsAndDrawsTheQrCode) {
  TDmORXWydrukDok& m = Modul("FV 1/DEMO");
  m.FCzyKSeF = true;
  m.FWydrukUproszczony = true;
  // The address stored in text 382 is what the decoded QR code must start with.
  const std::string adres = "https://ksef.example/web/verify/5250001009-20240331-0A1B2C";
  dok_->SetTekst(382, AnsiString(adres));
  // The project of an ordinary invoice with the simplified description: the simplified
  // printout keeps its description, summary, QR codes and footer, and needs no page header,
  // positions or VAT breakdown.
  std::string json = Json({{"BNaglowek", "naglowek"}, {"GOpis1", "zwykly"}, {"BOpis1_KSeF_Upr", "uproszczony"},
                           {"BLinie", "%PozNazwa"}, {"BRozbicie", "%VatStawka"}, {"BPodsumowanie", "podsumowanie"},
                           {"BStopka", "stopka"}});
  // Written by hand rather than through `Projekt` so the shared band file can be copied in beside
  // it under its own name.
  std::string plik = dir_.Path() + "/ksef.m5p";
  kvtest::WriteAll(plik, json);
  // The QR band comes from the shared band file beside the project.
  kvtest::WriteAll(dir_.Path() + "/PasmaWspolne.m5p",
                   kvtest::ReadAll(std::string(KV_SOURCE_DIR) + "/resources/Dokumenty/PasmaWspolne.m5p"));
  m.PrzygotujPasma(AnsiString(plik));
  EXPECT_EQ(Wczytane(m, "GOpis1"), "uproszczony");
  // not bands of the simplified printout
  for (const char* p : {"GNaglowek", "GLinie", "GRozbicie", "TNaglowek", "TLinie", "TRozbicie"})
    EXPECT_EQ(m.Pasmo(p)->Fields().GetCount(), 0) << p;
  EXPECT_EQ(Wczytane(m, "GPodsumowanie"), "podsumowanie");
  EXPECT_EQ(Wczytane(m, "GStopka"), "stopka");
  ASSERT_TRUE(m.CzyDrukowacKodyQRKSeF());
  ASSERT_NE(m.Pasmo("GKodyQRKSeF")->FindField("FakturaQR"), nullptr);
  TMPrintDocument doc;
  m.ZbudujDokument(&doc, nullptr);
  std::string pdf = dir_.Path() + "/ksef.pdf";
  // The first page is rendered to PNG with pdftoppm and read back with zbarimg, so both tools must
  // be on the path. Only the leading part of zbarimg's output, as long as the address, is
  // compared.
  kvprint::ZapiszPdf(doc, AnsiString(pdf));
  std::string png = dir_.Path() + "/ksef";
  kvtest::CommandOutput("pdftoppm -r 150 -png -f 1 -l 1 '" + pdf + "' '" + png + "'");
  std::string kod = kvtest::CommandOutput("zbarimg -q --raw '" + png + "-1.png'");
  EXPECT_EQ(kod.substr(0, adres.size()), adres);
}

TEST_P(PasmaDokumentuTest, GoodsLookupsFindByGoodsIdThenOrderNumber) {
  TDmORXWydrukDok& m = Modul("FV 1/DEMO");
  // Codes stored out of their order come back in order-number order; a goods id no row has,
  // and a negative one, find nothing.
  Exec("delete from KodDod where TowId in (-3, 5)");
  Exec("insert into KodDod (TowId, Kolejnosc, Kod) values (5, 2, 'DRUGI'), (5, 1, 'PIERWSZY'), (-3, 0, 'UJEMNY')");
  TORXLogistykaTowarow logistyka(m.GetWykazy());
  TORXDaneTowarowWydruku d(m.GetWykazy(), &logistyka);
  // A last argument of 0 lists every code joined by ", "; with 1 only PIERWSZY comes back.
  EXPECT_EQ(d.GetKodyDodatkowe(5, false, false, 0).str(), "PIERWSZY, DRUGI");
  EXPECT_EQ(d.GetKodyDodatkowe(5, false, false, 1).str(), "PIERWSZY");
  EXPECT_EQ(d.GetKodyDodatkowe(-3, false, true, 0).str(), "UJEMNY");
  EXPECT_EQ(d.GetKodyDodatkowe(4711, false, false, 0).str(), "");
}

// The names of a band's active rows, joined by blanks.
std::string Aktywne(TMPrintBand* b) {
  std::string a;
  for (const auto& w : b->Rows())
    if (w->GetActive() && w->GetName() != "R") a += (a.empty() ? "" : " ") + w->GetName().str();
  return a;
}

TEST_P(PasmaDokumentuTest, PriceListLinesWalkTheDataSetAndGuardIt) {
  TDmORXWydrukDok& m = Modul(Id("FV 1/DEMO"), true);
  m.PrzygotujPasma(AnsiString(Projekt({{"BLinie", "%CenLP", {"_1_", "_2_", "_WP_", "_B_"}}})));
  ASSERT_EQ(m.DSCennik.GetCount(), 3);
  TMPrintBand* b = m.Pasmo("GLinie");
  std::vector<int> lp;
  m.FWypelniacze[3] = [&](TMPrintField*, AnsiString&, int n, int) { lp.push_back(n); };
  const char* oczekiwane[] = {"_1_", "_2_", "_1_", "_B_"};
  for (int i = 0; i < 4; ++i) {
    TMPrintRecordDescription r;
    r.RecordIndex = i;
    r.RecordCount = 4;
    m.BLiniePlacement(b, nullptr, &r);
    EXPECT_EQ(Aktywne(b), oczekiwane[i]) << i;
  }
  EXPECT_EQ(lp, (std::vector<int>{1, 2, 3}));
  // A filler that moves the price list from row 2 to row 3 while line 2 is filled.
  m.FWypelniacze[3] = [&](TMPrintField*, AnsiString&, int, int) { m.DSCennik.SetPosition(2); };
  TMPrintRecordDescription r;
  r.RecordIndex = 1;
  r.RecordCount = 3;
  try {
    m.BLiniePlacement(b, nullptr, &r);
    FAIL();
  } catch (const EORXPrintError& e) {
    // A moved price list raises 4021, not the positions' 4022. The description "2 zamiast 1" gives
    // the row found, then the one expected.
    EXPECT_EQ(e.GetCode(), 4021);
    AnsiString kom, opis;
    e.MacTexts(kom, opis);
    EXPECT_NE(opis.str().find("2 zamiast 1"), std::string::npos) << opis.str();
  }
}

// A move of only the printed positions gives 4022, and a move of only the second document's
// positions gives 4023. When both move, 4022 is raised, so the printed positions are checked
// first.
TEST_P(PasmaDokumentuTest, LineGuardsTellWhichPositionsMoved) {
  // The second document runs in step with the printed one (here a copy of the same invoice).
  struct C {
    bool drukowane, drugie;
    int kod;  // 0: no error
    const char* tekst;
  };
  const C przypadki[] = {
      {false, false, 0, ""},
      {true, false, 4022, "2 zamiast 1"},
      {false, true, 4023, "2 zamiast 1"},
      {true, true, 4022, "2 zamiast 1"},
  };
  for (const C& c : przypadki) {
    TDmORXWydrukDok& m = Modul("FV 1/DEMO");
    m.PrzygotujPasma(AnsiString(Projekt({{"BLinie", "%PozLP"}})));
    // `FDokumentBiezacy` is a fresh read of the same invoice, so both position lists start in
    // step.
    m.FDokumentBiezacy = std::make_unique<TDmORXDokument>(nullptr, wykazy_.get());
    m.FDokumentBiezacy->Czytaj(Id("FV 1/DEMO"));
    ASSERT_EQ(m.GetPartie()->UtworzIndeksPozycjiWydruku(m.GetPozycje(), m.FPozycjeLinii, 0, true, false, false), 3);
    m.FWypelniacze[3] = [&](TMPrintField*, AnsiString&, int, int) {
      if (c.drukowane) m.GetPozycje()->SetIndeks(2);
      if (c.drugie) m.FDokumentBiezacy->GetPozycje()->SetIndeks(2);
    };
    TMPrintRecordDescription r;
    r.RecordIndex = 1;
    r.RecordCount = 3;
    int kod = 0;
    std::string opis;
    try {
      m.BLiniePlacement(m.Pasmo("GLinie"), nullptr, &r);
    } catch (const EORXPrintError& e) {
      kod = e.GetCode();
      AnsiString k, o;
      e.MacTexts(k, o);
      opis = o.str();
    }
    EXPECT_EQ(kod, c.kod) << c.drukowane << c.drugie;
    // With code 0 the expected text is "", which `find` locates at 0, so the check passes.
    EXPECT_NE(opis.find(c.tekst), std::string::npos) << opis;
    EXPECT_FALSE(m.FLiniaPartii);
  }
}

// FV 4 has position 1 with two batches and position 2, and `FPartieLinii` is 1. The placement
// alternates _1_/_2_ (or _1P_/_2P_ on batch lines) by record parity across all print lines, with
// _W_ on position lines and _WP_ on batch lines; _1C_ stays off.
TEST_P(PasmaDokumentuTest, BatchLinesFollowTheirPosition) {
  for (bool bezCen : {false, true}) {
    TDmORXWydrukDok& m = Modul("FV 4/DEMO");
    m.PrzygotujPasma(AnsiString(Projekt({{"BLinie", "%PozLP", {"_1_", "_2_", "_W_", "_1P_", "_2P_", "_WP_", "_1C_"}}})));
    ASSERT_EQ(m.FPartieLinii, 1);
    m.FBezCen = bezCen;
    const int linie = m.GetPartie()->UtworzIndeksPozycjiWydruku(m.GetPozycje(), m.FPozycjeLinii, m.FPartieLinii, true,
                                                                 false, false);
    ASSERT_EQ(linie, 4);  // position 1 with its two batches, position 2
    TMPrintBand* b = m.Pasmo("GLinie");
    std::vector<std::string> przebieg;
    m.FWypelniacze[3] = [&](TMPrintField*, AnsiString&, int n, int) {
      przebieg.push_back(std::to_string(n) + (m.FLiniaPartii ? "P" : ""));
    };
    const char* oczekiwane[] = {"_1_ _W_", "_2P_ _WP_", "_1P_ _WP_", "_2_ _W_"};
    for (int i = 0; i < linie; ++i) {
      TMPrintRecordDescription r;
      r.RecordIndex = i;
      r.RecordCount = linie;
      m.BLiniePlacement(b, nullptr, &r);
      EXPECT_EQ(Aktywne(b), oczekiwane[i]) << i;
    }
    // With prices, a batch line gets its position's number (1, 1P, 1P, 2). With `FBezCen`, every
    // print line gets its own running number (1, 2P, 3P, 4).
    EXPECT_EQ(przebieg, bezCen ? (std::vector<std::string>{"1", "2P", "3P", "4"})
                               : (std::vector<std::string>{"1", "1P", "1P", "2"}));
    EXPECT_FALSE(m.FLiniaPartii);
  }
}

// Text 366 lists the seller components by number, separated by ';' or ','. From the cases, 0 is
// the name, 1 the address, 2 the tax number and 4 the account; 9 and "x" are skipped, and an empty
// text gives all five. With `FTylkoZmiany` 2 the name line is left out.
TEST_P(PasmaDokumentuTest, IssuerCorrectionListsTheDecodedComponents) {
  struct C {
    int tylkoZmiany;
    const char* skladniki;  // text 366
    std::vector<std::string> linie;
  };
  const C przypadki[] = {
      {1, "0;1;4", {"Nazwa", "Adres: Stara 5, 00-002 Warszawa", "Konto: PL10105000997603123456789123"}},
      {2, "0;1;4", {"Adres: Stara 5, 00-002 Warszawa", "Konto: PL10105000997603123456789123"}},
      {1, "", {"Nazwa", "Adres", "NIP", "Bank", "Konto"}},
      {1, "2, 9, x", {"NIP: 5250001009"}},
  };
  for (const C& c : przypadki) {
    TDmORXWydrukDok& m = Modul("FK 3/DEMO");
    m.FTylkoZmiany = c.tylkoZmiany;
    dok_->SetTekst(366, c.skladniki);
    m.PrzygotujLinieKorekty(9, false);
    ASSERT_EQ(m.FListaKorekt.size(), c.linie.size()) << c.skladniki;
    for (size_t i = 0; i < c.linie.size(); ++i) {
      const auto& l = m.FListaKorekt[i];
      EXPECT_EQ(l.Opis.str(), "korekta danych sprzedawcy");
      // `rfind` at position 0 is a prefix test on `Przed`. `Rozne` must equal whether `Przed` and
      // `Po` differ.
      EXPECT_EQ(l.Przed.str().rfind(c.linie[i], 0), 0u) << l.Przed.str();
      EXPECT_EQ(l.Rozne, l.Przed != l.Po);
    }
  }
  // Not the reason of the correction, or no corrected document: no line.
  TDmORXWydrukDok& k = Modul("FK 3/DEMO");
  dok_->SetTekst(17, "zwrot towaru");
  k.PrzygotujLinieKorekty(9, false);
  EXPECT_TRUE(k.FListaKorekt.empty());
  TDmORXWydrukDok& f = Modul("FV 1/DEMO");
  dok_->SetTekst(17, "korekta danych sprzedawcy");
  f.PrzygotujLinieKorekty(9, false);
  EXPECT_TRUE(f.FListaKorekt.empty());
  // The order number before falls back to the corrected invoice's number.
  TDmORXWydrukDok& z = Modul("FK 1/DEMO");
  dok_->SetTekst(17, "korekta numeru zamówienia");
  dok_->SetTekst(322, "ZAM/7");
  // `WczytajFakturyKorygowane` runs before reason 11, and the line's "before" value is the
  // corrected invoice's number.
  z.WczytajFakturyKorygowane();
  z.PrzygotujLinieKorekty(11, false);
  ASSERT_EQ(z.FListaKorekt.size(), 1u);
  EXPECT_EQ(z.FListaKorekt[0].Przed.str(), "FV 1/DEMO");
  EXPECT_EQ(z.FListaKorekt[0].Po.str(), "ZAM/7");
}

// From the cases, parameter value "2" prints that packaging kind in detail, while "0" and "1" do
// not. A summary row is active only for a kind not printed in detail. Row names match exactly, so
// the lower-case row stays off.
TEST_P(PasmaDokumentuTest, PackagingTurnoverPrintsInDetailOrAsItsSummaryRow) {
  struct C {
    const char *p233, *p302;  // options of the DRS turnover's procedure 0 and the returnable one's 1
    bool drsSzczegolowo, zwrSzczegolowo;
    const char* aktywne;
  };
  const C przypadki[] = {
      {"2", "0", true, false, "RPodsumowanieZWR"},
      {"0", "0", false, false, "RPodsumowanieDRS RPodsumowanieZWR"},
      {"2", "2", true, true, ""},
      {"1", "2", false, true, "RPodsumowanieDRS"},
  };
  for (const C& c : przypadki) {
    wykazy_->Parametr(233)->SetValue(c.p233);
    wykazy_->Parametr(302)->SetValue(c.p302);
    TDmORXWydrukDok& m = Modul("FV 4/DEMO");
    m.WczytajParametryWydruku();
    EXPECT_EQ(m.GetWypelniacze()->CzyAutoObrOpakDRS(), c.drsSzczegolowo) << c.p233 << c.p302;
    EXPECT_EQ(m.GetWypelniacze()->CzyAutoObrOpakZWR(), c.zwrSzczegolowo) << c.p233 << c.p302;
    // A bare band with just the three rows is enough, since the placement only switches rows.
    TMPrintBand b;
    for (const char* w : {"RPodsumowanieDRS", "RPodsumowanieZWR", "rpodsumowaniedrs"}) {
      auto* wiersz = b.GetRows()->Add();
      wiersz->SetName(w);
      wiersz->SetActive(false);
    }
    TMPrintRecordDescription r;
    m.BAutoObrOpakPodsumowaniePlacement(&b, nullptr, &r);
    EXPECT_EQ(Aktywne(&b), c.aktywne) << c.p233 << c.p302;
  }
  // No detail in a price list.
  TDmORXWydrukDok& cen = Modul(Id("FV 4/DEMO"), true);
  cen.WczytajParametryWydruku();
  EXPECT_FALSE(cen.GetWypelniacze()->CzyAutoObrOpakDRS());
}

// `UstawListeDokDoZaplaty(n, ile)` selects the n-th currency list and writes its document count.
// With only one list, index 1 fails and leaves `ile` at -1.
TEST_P(PasmaDokumentuTest, DocumentsToPayByCurrencyAndInterestRows) {
  TDmORXWydrukDok& w = Modul("WEZ 1/DEMO");
  int ile = -1;
  EXPECT_TRUE(w.UstawListeDokDoZaplaty(0, ile));
  EXPECT_EQ(ile, 13);  // the customer's documents with something to pay (the seller-data correction has nothing)
  ile = -1;
  EXPECT_FALSE(w.UstawListeDokDoZaplaty(1, ile));
  EXPECT_EQ(ile, -1);
  // Rows of the interest band: the row current during its fill only; past the list nothing.
  w.PrzygotujPasma(AnsiString(Projekt({{"BOdsetki", "%ODNrDok %ODOdsetki", {"_W_", "_B_"}}, {"BStopka", "s"}})));
  TMPrintBand* b = w.Pasmo("GOdsetki");
  // With `RecordCount` 2, records 0 and 1 show _W_ and record 2 gets _B_. `FOdsetkiPozycja` is
  // null after every placement, and record 1's field shows the second document with its interest.
  for (int i : {0, 1, 2}) {
    TMPrintRecordDescription r;
    r.RecordIndex = i;
    r.RecordCount = 2;
    w.BOdsetkiPlacement(b, nullptr, &r);
    EXPECT_EQ(Aktywne(b), i < 2 ? "_W_" : "_B_") << i;
    EXPECT_EQ(w.FOdsetkiPozycja, nullptr);
    if (i == 1) { EXPECT_EQ(b->Fields()[0]->Lines().Text().Trim().str(), "FV 2/DEMO 7.05"); }
  }
  // The NO document has no list to select.
  TDmORXWydrukDok& n = Modul("NO 1/DEMO");
  EXPECT_FALSE(n.UstawListeDokDoZaplaty(0, ile));
  // An invoice paid in euro makes a list of its own, after the home currency's.
  Db()->ExecSQL(AnsiString("update DokDane set WalIdPlatnosci = 2 where DokId = ") + IntToStr(Id("FV 2/DEMO")));
  TDmORXWydrukDok& e = Modul("WEZ 1/DEMO");
  const TORXListaDokDoZaplaty* l = dok_->GetListaDokDoZaplatyWgWalut();
  ASSERT_EQ(l->GetIloscList(), 2);
  EXPECT_TRUE(e.UstawListeDokDoZaplaty(1, ile));
  EXPECT_EQ(ile, 1);
  EXPECT_EQ(l->GetUstawionaLista()->KodWaluty.str(), "EUR");
  EXPECT_EQ(l->GetDokDoZaplatyWWalucie(0)->NrDok.str(), "FV 2/DEMO");
  EXPECT_TRUE(e.UstawListeDokDoZaplaty(0, ile));
  EXPECT_EQ(ile, 12);
}

TEST_P(PasmaDokumentuTest, KsefSupportComesFromTheInstallation) {
  EXPECT_FALSE(Modul("FV 1/DEMO").FCzyKSeF);
  Db()->ExecSQL("insert into Konfig (ParGrupa, ParNazwa, ParWartosc, Kolejnosc) values ('Instalacja', 'ObslugaKSeF', '1', 0)");
  // `wykazy_` is rebuilt so the installation setting inserted above is read; only then does a
  // loaded module report KSeF support.
  wykazy_ = std::make_unique<TDmORXWDWykazy>(nullptr, 0, Db(), 0);
  TDmORXWydrukDok& m = Modul("FV 1/DEMO");
  EXPECT_TRUE(m.FCzyKSeF);
  EXPECT_TRUE(m.CzyDokumentWKSeF());
}

KV_INSTANTIATE_BOTH_ENGINES(PasmaDokumentuTest);

}  // namespace
