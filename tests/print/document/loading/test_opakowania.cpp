// The packaging fillers on both engines: a packaging position of a settled document and the
// entries of an automatic packaging turnover, with the sums over a turnover's entries.
#include <gtest/gtest.h>

#include <string>

#include "platform/db/KMQuery.h"
#include "platform/suite/ORXBuforTowarow.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "platform/suite/ORXStawkiVat.h"
#include "platform/suite/ORXWDWykazy.h"
#include "print/document/fillers/ORXWypelniaczePasm.h"
#include "print/document/amounts/ORXWyrazeniaWydrukuDok.h"
#include "tests/print/document/SrodowiskoWydruku.h"
#include "tests/print/document/TowaryTestowe.h"

namespace {

using namespace kvtest;

// SetUp inserts packaging document 400 with two positions: goods 1 with quantity 3 and net 1.5,
// and goods 2 with quantity 2 and net 4. Wiersz then fills one row of a template for one of those
// positions.
class Opakowania : public EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    s_ = std::make_unique<SrodowiskoWydruku>(TDb());
    WstawTowaryWydruku(TDb());
    Exec("insert into Dok (DokId, TypDok, Data, KolejnyWDniu, NrDok, Aktywny, MagId, UzId) values "
         "(400, 1, '2024-05-03', 1, 'OB 1', 1, 1, 1)");
    Exec("insert into PozDok (DokId, Kolejnosc, TowId, IloscPlus, IloscMinus, Netto, Stawka) values "
         "(400, 1, 1, 3, 0, 1.5, 2300), (400, 2, 2, 2, 0, 4, 800)");
    // The goods buffer is loaded only after WstawTowaryWydruku, so it holds the inserted goods.
    s_->Wykazy()->WczytajWszystkieTowaryDoBufora(false, 0);
    dok_ = std::make_unique<TDmORXDokument>(nullptr, s_->Wykazy());
    dok_->Czytaj(400);
  }
  // Puts the positions of the packaging document on `indeks` and fills `szablon` as its row.
  std::string Wiersz(TDmORXWydrukDok& m, TORXWypelniaczePasm& p, int indeks, const char* szablon, bool autoObr,
                     int towId) {
    // FDokumentZastepczy points at dok_ only while the index is set, and is cleared straight
    // after; SettledPackagingPositions checks that it is null again.
    m.FDokumentZastepczy = dok_.get();
    m.GetPozycje()->SetIndeks(indeks);
    m.FDokumentZastepczy = nullptr;
    TORXBuforTowarow* b = s_->Wykazy()->GetBuforTowarow();
    // The buffer stays locked on the row's goods item while the template is filled, then is
    // released.
    b->ZablokujNaTowarze(towId);
    AnsiString t = szablon;
    // Row numbers start at 1, so index 0 prints LP 1 and index 1 prints LP 2.
    if (autoObr) p.WypelnijAutoObrOpak(nullptr, t, indeks + 1);
    else p.WypelnijRozliczenieOpakowan(nullptr, t, indeks + 1);
    b->Odblokuj();
    return t.str();
  }
  std::unique_ptr<SrodowiskoWydruku> s_;
  std::unique_ptr<TDmORXDokument> dok_;
};

TEST_P(Opakowania, AutomaticTurnoverEntries) {
  TDmORXWydrukDok& m = s_->Modul(kFaktura);
  TORXWyrazeniaWydrukuDok w(&m);
  TORXWypelniaczePasm p(&m, &w);
  // The turnover is of kind 1 on dok_. Its first entry has its own code, KAUCJA-1; the second has
  // an empty code, and its row prints " 5901234 " instead.
  TORX_AutoObrOpak_Dokument obrot{1, dok_.get(), {{1, 2300, "KAUCJA-1"}, {2, 800, ""}}};
  w.BiezacyAutoObrOpak = &obrot;
  // s23 holds the printed name of the 2300 rate, which both the turnover entry and the position
  // use.
  const std::string s23 = NazwaStawkiVat(2300, false).str();
  struct C {
    int wiersz;
    const char* szablon;
    std::string wynik;
  };
  // The sums cover both entries: %AutoObrOpSumaKwot(NETTO) is 1.50 + 4.00 = 5.50.
  // %AutoObrOpSumaIlosciFormat(ILOSC*1000) is (3 + 2) * 1000, printed as 5 000.
  const C przypadki[] = {
      {0, "%AutoObrOpLP %AutoObrOpTyp %AutoObrOpNrDok %AutoObrOpData", "1 DRS OB 1 2024-05-03"},
      {0, "%AutoObrOpKod|%AutoObrOpKodZWaga|%AutoObrOpKodBezWagi|%AutoObrOpKody(G)|%AutoObrOpNazwa|%AutoObrOpStawka",
       "KAUCJA-1|2100123?????4|1234|2100123?????4, K1, K2|Mąka|" + s23},
      {0, "%AutoObrOpIlosc(ILOSC)|%AutoObrOpKwota(NETTO)|%AutoObrOpSumaKwot(NETTO)|%AutoObrOpSumaIlosciFormat(ILOSC*1000)",
       "3|1.50|5.50|5 000"},
      {1, "%AutoObrOpKod|%AutoObrOpNotatki|%AutoObrOpKategoria|%AutoObrOpJM", " 5901234 ||-|szt"},
  };
  for (const C& c : przypadki) {
    // The current entry is set for each row before filling, and the check after it shows the sums
    // leave it as it was.
    w.BiezacaPozycjaAutoObrOpak = obrot.KolejnaPozycja(c.wiersz);
    // The entry's TowId is passed so the buffer is locked on that entry's goods item.
    EXPECT_EQ(Wiersz(m, p, c.wiersz, c.szablon, true, obrot.Pozycje[static_cast<size_t>(c.wiersz)].TowId), c.wynik) << c.szablon;
    // The sums leave the row's own entry current.
    EXPECT_EQ(w.BiezacaPozycjaAutoObrOpak, obrot.KolejnaPozycja(c.wiersz));
  }
  // The returnable kind, and a turnover without a document: the goods item's code, no header.
  obrot.Rodzaj = 2;
  obrot.Dokument = nullptr;
  // With no document, the number is empty and the sum of amounts is 0.00.
  w.BiezacaPozycjaAutoObrOpak = obrot.KolejnaPozycja(0);
  EXPECT_EQ(Wiersz(m, p, 0, "%AutoObrOpTyp|%AutoObrOpKod|%AutoObrOpNrDok|%AutoObrOpSumaKwot(NETTO)", true, 1),
            "zwrotnymi|2100123?????4||0.00");
}

TEST_P(Opakowania, SettledPackagingPositions) {
  TDmORXWydrukDok& m = s_->Modul(kFaktura);
  TORXWyrazeniaWydrukuDok w(&m);
  TORXWypelniaczePasm p(&m, &w);
  p.DokumentRozliczany = dok_.get();
  // Index 1 is the second position: Cukier with net 4.00 and quantity 2, printed as 2 000.
  // %RozOpKodSklepu is left in the text unexpanded.
  EXPECT_EQ(Wiersz(m, p, 1,
                   "%RozOpLP|%RozOpNrDok|%RozOpData|%RozOpNazwa|%RozOpKategoria|%RozOpStawka|%RozOpKwota(NETTO)|"
                   "%RozOpIloscFormat(ILOSC*1000)|%RozOpKody()|%RozOpKodSklepu",
                   false, 2),
            "2|OB 1|2024-05-03|Cukier|-|" + NazwaStawkiVat(800, false).str() + "|4.00|2 000|C1|%RozOpKodSklepu");
  EXPECT_EQ(m.FDokumentZastepczy, nullptr);
  p.DokumentRozliczany = nullptr;
  // Without a settled document, the number and date are empty and plain text passes through
  // unchanged.
  EXPECT_EQ(Wiersz(m, p, 0, "%RozOpNrDok|%RozOpData|x", false, 1), "||x");
}

KV_INSTANTIATE_BOTH_ENGINES(Opakowania);

}  // namespace
