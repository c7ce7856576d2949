// The position-line filler over the fixture invoice on both engines: goods data, position
// texts, codes, units, logistics data, discounts, margins, quantities, amounts, the
// conditional text, receipt, GTU, CN/PKWiU and expiry data, order data, batch numbers and
// the batch line; and the goods data queries it reads.
#include <gtest/gtest.h>

#include <string>

#include "platform/db/KMQuery.h"
#include "platform/print/MPrintField.h"
#include "platform/suite/ORXBuforTowarow.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "platform/suite/ORXStawkiVat.h"
#include "platform/suite/ORXWDWykazy.h"
#include "print/document/fillers/ORXDaneTowarowWydruku.h"
#include "print/document/core/ORXPrintError.h"
#include "print/document/fillers/ORXWypelniaczePasm.h"
#include "print/document/amounts/ORXWyrazeniaWydrukuDok.h"
#include "tests/print/document/SrodowiskoWydruku.h"
#include "tests/print/document/TowaryTestowe.h"

namespace {

using namespace kvtest;

// Fixture for the position-line tests; each test builds its own module, expressions and filler
// over the print environment made here, and reads position 0 (the fully described line) or
// position 1 (the bare line).
class WypelniaczPozycji : public EngineTest {
protected:
  // The order matters: the environment must exist before the goods and texts are written, and the
  // goods buffer is loaded last so that it holds the goods rows inserted above.
  void SetUp() override {
    EngineTest::SetUp();
    s_ = std::make_unique<SrodowiskoWydruku>(TDb());
    WstawTowaryWydruku(TDb());
    // Line 1: 24 of goods item 1 sold at 23 % with 7.5 % discount and every text; line 2:
    // goods item 2 with an expiry text that is no date.
    Exec("update PozDok set IloscPlus = 0, IloscMinus = 24, Stawka = 2300, RabatProcentowy = 7.5 "
         "where DokId = 100 and Kolejnosc = 1");
    // Position texts keyed by meaning; the tests read them back through macros: 37 is the own name
    // printed by PozNazwa, 12 the expiry text (padded with blanks on position 0, not a date on
    // position 1), 11 the semicolon-separated receipt fields (P-77, S-1, F-2 and the receipt
    // date), 15 the subsystem "EDI", 16 the order data whose last field prints as 12.500, and
    // 79/80 the CN and PKWiU texts.
    Exec("insert into TekstPoz (DokId, Kolejnosc, Znaczenie, Tekst) values "
         "(100, 1, 37, 'Własna nazwa'), (100, 1, 81, 'opak'), (100, 1, 54, 'GTU_06'), "
         "(100, 1, 12, ' 2025-06-30_00-00-00 '), (100, 2, 12, 'nie data'), (100, 1, 0, 'kom1'), (100, 1, 13, 'kom2'), "
         "(100, 1, 11, '100;1;P-77;2024-03-05;S-1;F-2'), (100, 1, 15, 'EDI;x;1;2'), "
         "(100, 1, 16, '10;2;0;0;0;0;0;12.5'), (100, 1, 79, 'CN1'), (100, 1, 80, 'PKWIU1'), (100, 1, 1, 'KOD-WLASNY')");
    // Three batches of goods item 1: RozPrtMag ties A-1 and A-2 to position 1 with meaning 0 and
    // B-9 with meaning 1, which the batch tests print as the current and the original numbers;
    // "A-1 " is printed without its trailing blank.
    Exec("insert into PrtMag (PMId, TowId, NrPartii) values (1, 1, 'A-1 '), (2, 1, 'A-2'), (3, 1, 'B-9')");
    Exec("insert into RozPrtMag (PMId, TowId, DokId, Kolejnosc, Znaczenie) values "
         "(1, 1, 100, 1, 0), (2, 1, 100, 1, 0), (3, 1, 100, 1, 1)");
    s_->Wykazy()->WczytajWszystkieTowaryDoBufora(false, 0);
  }
  // Fills `szablon` as the line of position `indeks` of the printed document.
  std::string Linia(TORXWypelniaczePasm& p, int indeks, const char* szablon, TMPrintField* pole = nullptr) {
    // The module's position cursor decides which row every position macro reads, so it is moved
    // before the fill.
    TDmORXPozycjeDok* poz = p.GetModul()->GetPozycje();
    poz->SetIndeks(indeks);
    TORXBuforTowarow* b = s_->Wykazy()->GetBuforTowarow();
    // Goods macros read the locked buffer item, so the position's goods item is locked for the
    // fill and released after it, leaving the buffer free for the next call or test.
    b->ZablokujNaTowarze(poz->GetTowId());
    AnsiString t = szablon;
    // The filler gets the one-based line number, which is what PozLP prints: index 0 prints "1".
    p.WypelnijPozycje(pole, t, indeks + 1, poz->GetTowId());
    b->Odblokuj();
    return t.str();
  }
  std::unique_ptr<SrodowiskoWydruku> s_;
};

// One table row: position index, template and the exact text expected after the fill.
struct PrzypadekLinii {
  int indeks;
  const char* szablon;
  std::string wynik;
};

// Position 0 has its own name text, so PozNazwa prints it while PozNazwaWSI and PozOrygNazwa print
// the goods name; position 1 has no texts, so its category prints "-" and its second index prints
// empty.
TEST_P(WypelniaczPozycji, GoodsDataTextsCodesAndUnits) {
  TDmORXWydrukDok& m = s_->Modul(kFaktura);
  TORXWyrazeniaWydrukuDok w(&m);
  TORXWypelniaczePasm p(&m, &w);
  // The last three rows show the matching rules: "%PozNazwax" prints the name followed by "x", the
  // lowercase "%pozNazwa" stays as written, "%%PozLP" keeps one "%" before the number, an empty
  // template stays empty and a macro that needs a parenthesis is left untouched without one.
  const PrzypadekLinii przypadki[] = {
      {0, "%PozLP.%PozNazwa|%PozNazwaWSI|%PozOrygNazwa|%PozArtNazwa|%PozAsortyment|%PozSkrot|%PozId",
       "1.Własna nazwa|Mąka|Mąka|Mąka pszenna|Spożywcze|MK|1"},
      {1, "%PozNazwa|%PozArtNazwa|%PozKategoria|%PozIndeks2", "Cukier|Cukier|-|"},
      {0, "%PozKodTow|%PozKodZWaga|%PozKodBezWagi|%PozKodDlaZamowien", "KOD-WLASNY|2100123?????4|1234|2100123?????4"},
      {1, "%PozKodTow|%PozKodBezWagi|%PozKody(G)|%PozKody(V)", " 5901234 |5901234|5901234, C1|C1"},
      {0, "%PozKody(V)|%PozKody(1)|%PozNotatki|%PozNrKatalogowyDost", "K1\r\nK2|K1|notatka mąki|KAT-9"},
      {0, "%PozIndeks2|%PozKodCN|%PozKategoria|%PozJM|%PozOrygJM", "PKWIU1|CN1|Sypkie|kg|opak"},
      {0, "%PozSkladowanie|%PozIleNaPalecie|%PozIleNaWarstwie", "na paletach|40|8"},
      {1, "%PozSkladowanie|%PozIleNaPalecie", "brak|0"},
      {0, "%PozNazwax %pozNazwa %%PozLP end%", "Własna nazwax %pozNazwa %1 end%"},
      {0, "", ""},
      {0, "%PozIlosc bez nawiasu", "%PozIlosc bez nawiasu"},
  };
  // The template is streamed with a failure so the broken row is visible.
  for (const PrzypadekLinii& c : przypadki) EXPECT_EQ(Linia(p, c.indeks, c.szablon), c.wynik) << c.szablon;
  // The code macro ending in "Auto" aligns the field by the kind of code.
  TMPrintField pole;
  // The alignment is reset to 2 before each fill, so the check sees only what this fill set:
  // position 0's code sets 1, position 1's sets 0.
  for (auto [indeks, wyrownanie] : {std::pair{0, 1}, std::pair{1, 0}}) {
    pole.SetAlignmentH(2);
    Linia(p, indeks, "%PozKodAuto", &pole);
    EXPECT_EQ(pole.GetAlignmentH(), wyrownanie) << indeks;
  }
}

// Position 0 sells 24 units with a 7.5 % discount (see SetUp). PozMarza(8:10) gives (10 - 8) / 8 =
// 25.00 %, and PozRb(0:9) prints "--" in place of a percentage. PozZawszeZgrzewki splits 24 into
// "4 x 6", while position 1 prints its own quantity as "2". The Format macros group thousands with
// a space and use a decimal comma.
TEST_P(WypelniaczPozycji, DiscountsMarginsQuantitiesAmountsAndConditions) {
  TDmORXWydrukDok& m = s_->Modul(kFaktura);
  TORXWyrazeniaWydrukuDok w(&m);
  TORXWypelniaczePasm p(&m, &w);
  const PrzypadekLinii przypadki[] = {
      {0, "%PozRbProc|%PozWalRbProc|%PozOrygRbProc|%PozWalOrygRbProc", "7.50%|7.50%||"},
      {0, "%PozRb(10:9)|%PozRb(0:9)|%PozMarza(8:10)|%PozMarzaNB(8:12.3)", "10.00%|--|25.00%|20.00%"},
      {0, "%PozIlosc(ILOSC)|%PozIloscFormat(ILOSC*100)|%PozPrec(1/3)", "24|2 400|0.3333"},
      {0, "%PozZgrzewki(ILOSC)|%PozZawszeZgrzewki(ILOSC)|%PozTylkoZgrzewki(ILOSC)|", "24|4 x 6||"},
      {1, "%PozZawszeZgrzewki(ILOSC)", "2"},
      {0, "%PozKwota(2.5)|%PozKwotaFormat(1000)", "2.50|1 000,00"},
      {0, "%PozGdy(ILOSC>10){duża %PozNazwa}!", "duża Własna nazwa!"},
      {0, "%PozGdy(ILOSC<10){mała %PozNazwa}!", "!"},
      {0, "pre %PozGdy(1){%PozLP}", "pre 1"},
      {0, "%PozStawka", NazwaStawkiVat(2300, false).str()},
  };
  // Each row is filled on the same filler, so rows must not depend on one another's state.
  for (const PrzypadekLinii& c : przypadki) EXPECT_EQ(Linia(p, c.indeks, c.szablon), c.wynik) << c.szablon;
  // Malformed expressions end with the printout's error.
  EXPECT_THROW(Linia(p, 0, "%PozKwota(1+"), EORXPrintError);
  EXPECT_THROW(Linia(p, 0, "%PozRb(1)"), EORXPrintError);
}

// IlosciZZamowien key 1 is matched to position 0, which prints 5; position 1 has no entry and
// prints "-".
TEST_P(WypelniaczPozycji, ReceiptGtuExpiryAndOrderData) {
  TDmORXWydrukDok& m = s_->Modul(kFaktura);
  TORXWyrazeniaWydrukuDok w(&m);
  TORXWypelniaczePasm p(&m, &w);
  p.IlosciZZamowien[1] = 5;
  const PrzypadekLinii przypadki[] = {
      {0, "%PozSubsys|%PozNrParagonu|%PozNrSysParagonu|%PozNrFiskParagonu|%PozDataParagonu", "EDI|P-77|S-1|F-2|2024-03-05"},
      {1, "%PozSubsys|%PozNrParagonu|%PozDataParagonu", "||"},
      {0, "%PozKomentarz1|%PozKomentarz2|%PozNKGrupaGTU|%PozGrupaGTU|%PozOrygNKGrupaGTU|%PozOrygGrupaGTU",
       "kom1|kom2|[GTU_06]|GTU_06||"},
      {1, "<%PozNKGrupaGTU>", "<>"},
      {0, "%PozCNPKWiU|%PozOrygCNPKWiU", "CN1|"},
      {0, "%PozTerminWaznosci", "2025-06-30"},
      {1, "x%PozTerminWaznosci|", "x|"},
      {0, "etykieta %PozDniZapasuPoZam dni", "17 dni"},
      {1, "etykieta %PozDniZapasuPoZam dni", "- dni"},
      {0, "a %PozIloscProponowana b", "12.500 b"},
      {0, "%PozIloscZZamowienia|%PozDataZamowienia|", "5||"},
      {1, "%PozIloscZZamowienia", "-"},
  };
  // Some macros drop the text before them: "etykieta %PozDniZapasuPoZam" prints only the number
  // and "a %PozIloscProponowana" only the quantity. PozNKGrupaGTU brackets the GTU group and
  // prints nothing, brackets included, when there is none. The padded expiry text prints only its
  // date part, and the text that is no date prints nothing.
  for (const PrzypadekLinii& c : przypadki) EXPECT_EQ(Linia(p, c.indeks, c.szablon), c.wynik) << c.szablon;
  // Keyed by the position's order number, with its date.
  p.ZamowieniaWgPozycji = true;
  p.IlosciZZamowien = {{2, 3.5}};
  p.DatyZamowien = {{2, TDateTime(2024, 2, 20)}};
  EXPECT_EQ(Linia(p, 1, "x %PozIloscZZamowienia %PozDataZamowienia y"), "2024-02-20 y");
  EXPECT_EQ(Linia(p, 0, "x %PozIloscZZamowienia %PozDataZamowienia y"), "x -  y");
}

// The batch-line macros print empty until LiniaPartii is set, even with PartiaLinii pointing at a
// batch. After that " P1 " prints trimmed, the day, month and two-digit year form "01.02.24", the
// empty expiry date prints nothing, and DodOpis[3] is printed by %PrtDodOpis4.
TEST_P(WypelniaczPozycji, BatchNumbersAndBatchLines) {
  TDmORXWydrukDok& m = s_->Modul(kFaktura);
  TORXWyrazeniaWydrukuDok w(&m);
  TORXWypelniaczePasm p(&m, &w);
  TORXPartiaLinii partia;
  partia.DataDostawy = TDateTime(2024, 2, 1);
  partia.NrPartii = " P1 ";
  partia.Dostawca = "Alfa";
  partia.DodOpis[3] = "opis4";
  w.PartiaLinii = &partia;
  const char* szablon = "%PrtNrPartii|%PrtDataDostawy|%PrtDzienDostawy.%PrtMiesiacDostawy.%PrtRok2Dostawy|"
                        "%PrtRok4Dostawy|%PrtDataWaznosci%PrtRok4Waznosci|%PrtDostawca|%PrtDodOpis4";
  EXPECT_EQ(Linia(p, 0, szablon), "||..||||");
  w.LiniaPartii = true;
  EXPECT_EQ(Linia(p, 0, szablon), "P1|2024-02-01|01.02.24|2024||Alfa|opis4");
  // PozPowNumeryPartii replaces the text before it with "Numery partii: " and joins the meaning-0
  // batches with ", "; the Oryg form uses meaning 1. Position 1 has no batches, so the macro
  // prints nothing and "przed" is kept.
  const PrzypadekLinii przypadki[] = {
      {0, "przed %PozPowNumeryPartii po", "Numery partii: A-1, A-2 po"},
      {0, "przed %PozOrygPowNumeryPartii po", "Numery partii: B-9 po"},
      {1, "przed %PozPowNumeryPartii po", "przed  po"},
  };
  for (const PrzypadekLinii& c : przypadki) EXPECT_EQ(Linia(p, c.indeks, c.szablon), c.wynik) << c.szablon;
  // An invoice to receipts takes the numbers it keeps per position, in their order.
  m.FTypDok = 36;
  m.FNumeryPartii[2] = {"Z-2", "Z-1"};
  EXPECT_EQ(Linia(p, 1, "x %PozPowNumeryPartii"), "Numery partii: Z-2, Z-1");
}

// Goods data queries read through the environment's lists and the expressions' logistics object,
// outside any filler.
TEST_P(WypelniaczPozycji, GoodsDataQueries) {
  TDmORXWydrukDok& m = s_->Modul(kFaktura);
  TORXWyrazeniaWydrukuDok w(&m);
  TORXDaneTowarowWydruku d(s_->Wykazy(), &w.GetLogistyka());
  // The code for orders is read once per goods item.
  EXPECT_EQ(d.GetKodDlaZamowien(2).str(), " 5901234 ");
  Exec("update Towar set Kod = 'NOWY' where TowId = 2");
  // The update is not seen: the first answer for goods item 2 is kept. An unknown goods id gives
  // an empty code.
  EXPECT_EQ(d.GetKodDlaZamowien(2).str(), " 5901234 ");
  EXPECT_EQ(d.GetKodDlaZamowien(99).str(), "");
  // With the main code and a limit of 1 the additional codes are not read.
  TORXBuforTowarow* b = s_->Wykazy()->GetBuforTowarow();
  b->ZablokujNaTowarze(1);
  Exec("delete from KodDod where TowId = 1 and Kolejnosc = 2");
  EXPECT_EQ(d.GetKodyDodatkowe(1, true, false, 1).str(), "2100123?????4");
  // This call runs after the delete and returns only "K1", so the additional codes are read at
  // call time, while the earlier fill printed K1 and K2.
  EXPECT_EQ(d.GetKodyDodatkowe(1, false, false, 0).str(), "K1");
  b->Odblokuj();
  // Goods item 3 has no additional codes, and item 2 has no note; the numbered note of item 1 at 0
  // is empty while item 2's at 153 is "KAT-2".
  EXPECT_EQ(d.GetKodyDodatkowe(3, false, true, 0).str(), "");
  EXPECT_EQ(d.GetNotatkaTowaru(2).str(), "");
  EXPECT_EQ(d.GetNotatkaTowaruNr(1, 0).str(), "");
  EXPECT_EQ(d.GetNotatkaTowaruNr(2, 153).str(), "KAT-2");
  // For an unknown goods item this logistics value prints "0", while an empty value of a known
  // item prints "".
  EXPECT_EQ(d.GetDanaLogistycznaTekst(99, 6).str(), "0");
  EXPECT_EQ(d.GetDanaLogistycznaTekst(1, 5).str(), "");
}

// The buffer is reloaded after the updates so the fill sees them. A WSI name made only of blanks
// counts as missing and falls back to the goods name, "Mąka", while item 2's padded WSI name
// prints with its blanks.
TEST_P(WypelniaczPozycji, GoodsBufferFieldsOfTheLockedItem) {
  // Goods item 2 has every field (the WSI name with blanks, printed untrimmed); item 1 none:
  // its WSI name falls back to the name, the other fields print empty.
  Exec("update Towar set NazwaWSI = ' Cukier biały WSI ', CKU = '00012345', KodCN = '1701 99', KodSklepu = 'S-02', "
       "KrajPochodzenia = 'Polska', Lokalizacja = 'R03-P1' where TowId = 2");
  Exec("update Towar set NazwaWSI = '   ' where TowId = 1");
  s_->Wykazy()->WczytajWszystkieTowaryDoBufora(false, 0);
  TDmORXWydrukDok& m = s_->Modul(kFaktura);
  TORXWyrazeniaWydrukuDok w(&m);
  TORXWypelniaczePasm p(&m, &w);
  const char* szablon = "%PozNazwaWSI|%PozCKU|%PozKodCN|%PozKodSklepu|%PozKrajPochodzenia|%PozLokalizacja";
  const PrzypadekLinii przypadki[] = {
      {1, szablon, " Cukier biały WSI |00012345|1701 99|S-02|Polska|R03-P1"},
      // The position's own CN text goes before the goods item's.
      {0, szablon, "Mąka||CN1|||"},
  };
  for (const PrzypadekLinii& c : przypadki) EXPECT_EQ(Linia(p, c.indeks, c.szablon), c.wynik) << c.indeks;
}

// Each test runs once per database engine.
KV_INSTANTIATE_BOTH_ENGINES(WypelniaczPozycji);

}  // namespace
