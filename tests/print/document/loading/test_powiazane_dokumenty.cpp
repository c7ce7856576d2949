// The related documents the printout module loads for the demo documents and for small
// fixtures: settled lists of an invoice, the invoice of a note or a correction, the delivery
// and return numbers, the issue of a discrepancy report, a complaint's documents and the count
// of settled documents per kind.
#include <gtest/gtest.h>

#include "platform/brk/DateTools.h"
#include "tests/print/document/DemoWydruku.h"

namespace {

class PowiazaneDokumentyTest : public kvtest::DemoWydrukuTest {
protected:
  std::string Data(const char* nr) {
    TDmORXDokument d(nullptr, wykazy_.get());
    d.Czytaj(Id(nr));
    return TdtTools(d.GetData()).ToString(1).str();
  }
  // A bare document of a kind, with an optional previous document.
  int Dokument(int id, int typ, const char* nr, int poprzedni = -1) {
    Db()->ExecSQL(AnsiString("insert into Dok (DokId, TypDok, Data, DataDod, KolejnyWDniu, NrDok, Aktywny, MagId, UzId) "
                             "values (") +
                  IntToStr(id) + ", " + IntToStr(typ) + ", '2024-05-06', '2024-05-06', " + IntToStr(id) + ", '" + nr +
                  "', 1, 1, 1)");
    if (poprzedni >= 0)
      Db()->ExecSQL(AnsiString("insert into Zaleznosc (DokId, PoprzedniDokId) values (") + IntToStr(id) + ", " +
                    IntToStr(poprzedni) + ")");
    return id;
  }
  void Rozlicza(int dok, int rozliczany) {
    Db()->ExecSQL(AnsiString("insert into Rozlicza (DokId, RozliczanyDokId) values (") + IntToStr(dok) + ", " +
                  IntToStr(rozliczany) + ")");
  }
  static int Licznik(TDmORXWydrukDok& m, int typ) {
    int v = 0;
    return m.FLicznikiRozliczanych.IndexOf(typ, v) < 0 ? 0 : v;
  }
};

TEST_P(PowiazaneDokumentyTest, DemoDocumentsNameTheirRelatedDocuments) {
  TDmORXWydrukDok& fv = Modul("FV 1/DEMO");
  EXPECT_EQ(fv.FListaWZ.str(), "WZ 1/DEMO z " + Data("WZ 1/DEMO"));
  EXPECT_EQ(fv.FListaZwrotow.str(), "ZW 1/DEMO z " + Data("ZW 1/DEMO"));
  EXPECT_EQ(fv.FListaRozbieznosci.str(), "");
  EXPECT_EQ(Licznik(fv, 1), 1);
  EXPECT_EQ(Licznik(fv, 5), 1);
  EXPECT_EQ(Licznik(fv, 7), 1);
  EXPECT_FALSE(fv.FDokumentRozliczajacy);

  // The correction follows the invoice (as the demo has it).
  struct Przypadek {
    const char* nr;
    const char* faktura;  // the invoice the printout names, "" none
  };
  const Przypadek faktury[] = {
      {"PZ 1/DEMO", "FZ 1/DEMO"},  // settled by the purchase invoice
      {"WZ 1/DEMO", "FV 1/DEMO"},
      {"ZW 1/DEMO", "FV 1/DEMO"},
      {"FK 1/DEMO", "FV 1/DEMO"},  // a correction: its previous document
      {"OP 1/DEMO", "FV 1/DEMO"},
      {"PAR 1/DEMO", ""},          // a receipt names none
  };
  for (const Przypadek& c : faktury) {
    TDmORXWydrukDok& m = Modul(c.nr);
    EXPECT_EQ(m.FDokumentRozliczajacy ? m.FDokumentRozliczajacy->GetNrDok().str() : "", c.faktura) << c.nr;
  }
  TDmORXWydrukDok& zd = Modul("ZD 1/DEMO");
  EXPECT_EQ(zd.FNumerDokPoprzedniego.str(), "PZ 1/DEMO");
  EXPECT_EQ(zd.FNumeryDokNastepnych.str(), "");
  TDmORXWydrukDok& rd = Modul("RD 1/DEMO");
  EXPECT_EQ(rd.FNumeryDokNastepnych.str(), "PZ 1/DEMO");
  EXPECT_EQ(rd.FNumeryDokRozliczajacych.str(), "FZ 1/DEMO");
}

TEST_P(PowiazaneDokumentyTest, ListsCountsAndComplaints) {
  // An invoice settling two issues, a discrepancy report and a document of another kind; the
  // invoice's previous document holds no settling document.
  Dokument(9001, 5, "WZ A");
  Dokument(9002, 5, "WZ B");
  Dokument(9003, 80, "ROZ A", 9001);
  Dokument(9004, 2, "PZ X");
  Dokument(9010, 33, "FV X");
  for (int r : {9001, 9002, 9003, 9004}) Rozlicza(9010, r);
  TDmORXWydrukDok& fv = Modul(9010);
  const std::string z = " z " + TdtTools(EncodeDate(2024, 5, 6)).ToString(1).str();
  EXPECT_EQ(fv.FListaWZ.str(), "WZ A" + z + ", WZ B" + z);
  EXPECT_EQ(fv.FListaRozbieznosci.str(), "ROZ A" + z);
  EXPECT_EQ(Licznik(fv, 5), 2);
  EXPECT_EQ(Licznik(fv, 80), 1);
  EXPECT_EQ(Licznik(fv, 2), 1);

  // The discrepancy report names its issue; without a previous document the empty number.
  EXPECT_EQ(Modul(9003).FNumerDokPoprzedniego2.str(), "WZ A");
  Dokument(9005, 80, "ROZ B");
  EXPECT_EQ(Modul(9005).FNumerDokPoprzedniego2.str(), "");

  // A complaint: its text 29 (blanks too) then the settled documents but receipts returns.
  Dokument(9006, 8, "ZWP A");
  Dokument(9020, 24, "REK 1");
  for (int r : {9001, 9006, 9002}) Rozlicza(9020, r);
  Db()->ExecSQL("insert into TekstDok (DokId, Znaczenie, Tekst) values (9020, 29, '  ')");
  EXPECT_EQ(Modul(9020).FDokumentyRozliczane.str(), "  , WZ A" + z + ", WZ B" + z);

  // A delivery breakdown whose receipt is settled by nothing; settling documents of kinds 51
  // and 121 are passed over.
  Dokument(9030, 2, "PZ Y");
  Dokument(9031, 4, "RD Y", 9030);
  Dokument(9032, 51, "KP Y");
  Rozlicza(9032, 9030);
  TDmORXWydrukDok& rd = Modul(9031);
  EXPECT_EQ(rd.FNumeryDokNastepnych.str(), "PZ Y");
  EXPECT_EQ(rd.FNumeryDokRozliczajacych.str(), "KP Y");
  EXPECT_FALSE(Modul(9030).FDokumentRozliczajacy);
}

KV_INSTANTIATE_BOTH_ENGINES(PowiazaneDokumentyTest);

}  // namespace
