// The vouchers and cards of a cash-shift settlement on both engines: the breakdown read from
// the shift's documents and the columns of its macros, with and without the settlement right.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/suite/ORXDokument.h"
#include "print/document/core/DmORXWydrukDok.h"
#include "tests/print/document/SrodowiskoWydruku.h"

namespace {

using namespace kvtest;

// Each test builds a shift module with Zmiana once SetUp has added the shift's documents and their
// payment-form rows, then expands macro text against that module with Rozwin.
class FormyZmiany : public EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    s_ = std::make_unique<SrodowiskoWydruku>(TDb());
    // The shift's settlement (58), collections (94), payouts (96), refunds (97) and bank
    // payouts (98); its closing (57) and payments in (95) are in the fixture.
    Exec("insert into Dok (DokId, TypDok, Data, KolejnyWDniu, NrDok, Aktywny, MagId, UzId) values "
         "(500, 58, '2024-05-02', 4, 'RZ-R', 1, 2, 1), (501, 94, '2024-05-02', 5, 'OD', 1, 2, 1), "
         "(502, 96, '2024-05-02', 6, 'WY', 1, 2, 1), (503, 97, '2024-05-02', 7, 'ZW', 1, 2, 1), "
         "(504, 98, '2024-05-02', 8, 'WB', 1, 2, 1)");
    // The expected output reads the Rodzaj 0 rows back as the voucher lines A and B, and the
    // Rodzaj 1 rows as the card line Visa. B has a row only on closing 105, so %RZKBonyOtw prints
    // 0.00 for it while %RZKBonyZam prints 7.00.
    Exec("insert into DokFormaSzczeg (DokId, Rodzaj, Kolejnosc, Nazwa, Kwota) values "
         "(104, 0, 1, 'A', 100), (105, 0, 1, 'A', 350), (105, 0, 2, 'B', 7), (500, 0, 1, 'A', 240), "
         "(501, 0, 1, 'A', 10), (106, 0, 1, 'A', 50), (502, 0, 1, 'A', 20), (503, 0, 1, 'A', 5), "
         "(504, 0, 1, 'A', 30), (104, 1, 1, 'Visa', 0), (105, 1, 1, 'Visa', 80)");
  }
  // The module of the shift with the linked documents of the given kinds.
  TDmORXWydrukDok& Zmiana(std::initializer_list<std::pair<int, int>> dokumenty) {
    TDmORXWydrukDok& m = s_->Modul(kZmiana);
    // Clearing destroys the documents of an earlier call, so a module linked to them before must
    // not be expanded again.
    dokumenty_.clear();
    for (auto [typ, id] : dokumenty) {
      // The documents live in dokumenty_ because the module is given only a raw pointer through
      // DokNastepny.
      dokumenty_.push_back(std::make_unique<TDmORXDokument>(nullptr, s_->Wykazy()));
      dokumenty_.back()->Czytaj(id);
      // There is one slot per kind, so a kind listed twice keeps only its last document.
      m.DokNastepny(typ) = dokumenty_.back().get();
    }
    // The forms are loaded only after every document is linked, because the expected values come
    // from the linked documents.
    m.ZaladujFormyPlatnosciZmiany(-1);
    return m;
  }
  static std::string Rozwin(TDmORXWydrukDok& m, const char* tekst) {
    AnsiString t = tekst;
    TWynikMakr w;
    // The macros are replaced inside the copy t, and the TWynikMakr result is not checked.
    m.PodstawMakra(t, w);
    return t.str();
  }
  std::unique_ptr<SrodowiskoWydruku> s_;
  std::vector<std::unique_ptr<TDmORXDokument>> dokumenty_;
};

TEST_P(FormyZmiany, VoucherAndCardColumns) {
  TDmORXWydrukDok& m = Zmiana({{57, 105}, {58, 500}, {94, 501}, {95, 106}, {96, 502}, {97, 503}, {98, 504}});
  // The right is switched on before the expansions. The last expansion switches it off to show
  // which columns depend on it.
  m.FPrawo74 = true;
  // Joining macros with | checks several columns in one expansion, and each column gives one line
  // per name ending in \r\n. In the last case no macro named %RZKBonyNazwyFormat exists, so
  // %RZKBonyNazwy expands and Format stays as text. %RZKKartyOtwFormat, by contrast, is a macro of
  // its own and prints 0,00.
  const std::pair<const char*, const char*> przypadki[] = {
      {"%RZKBonyNazwy", "- bony: A\r\n- bony: B\r\n"},
      {"%RZKBonyOtw|%RZKBonyZam", "100.00\r\n0.00\r\n|350.00\r\n7.00\r\n"},
      {"%RZKBonyBil|%RZKBonySpDet|%RZKBonyUtarg", "250.00\r\n7.00\r\n|245.00\r\n7.00\r\n|240.00\r\n7.00\r\n"},
      {"%RZKBonyZap|%RZKBonyR|%RZKBonyT|%RZKBonyStanFakt", "240.00\r\n0.00\r\n|10.00\r\n7.00\r\n|230.00\r\n0.00\r\n|340.00\r\n0.00\r\n"},
      {"%RZKBonyOd|%RZKBonyWpl", "10.00\r\n0.00\r\n|50.00\r\n0.00\r\n"},
      {"%RZKBonyWyp|%RZKBonyWypZwr|%RZKBonyWypBank", "20.00\r\n0.00\r\n|5.00\r\n0.00\r\n|30.00\r\n0.00\r\n"},
      {"%RZKKartyNazwy|%RZKKartyZam|%RZKKartyOtwFormat", "- karty: Visa\r\n|80.00\r\n|0,00\r\n"},
      {"%RZKBonyNazwyFormat", "- bony: A\r\n- bony: B\r\nFormat"},
  };
  for (const auto& [t, wynik] : przypadki) EXPECT_EQ(Rozwin(m, t), wynik) << t;
  m.FPrawo74 = false;
  // Without the right, %RZKKartyZap, %RZKBonyR and %RZKBonyStanFakt expand to nothing, yet
  // %RZKKartyOtw still prints 0.00.
  EXPECT_EQ(Rozwin(m, "[%RZKKartyZap][%RZKBonyR][%RZKBonyStanFakt]%RZKKartyOtw"), "[][][]0.00\r\n");
}

TEST_P(FormyZmiany, WithoutTheSettlementOrOnAnotherDocument) {
  // Only the closing and the payments in are linked, with no settlement of kind 58, and both
  // macros expand to nothing.
  TDmORXWydrukDok& m = Zmiana({{57, 105}, {95, 106}});
  EXPECT_EQ(Rozwin(m, "[%RZKBonyNazwy][%RZKKartyZam]"), "[][]");
  // On an invoice module the shift macros also expand to nothing rather than staying in the text.
  TDmORXWydrukDok& f = s_->Modul(kFaktura);
  EXPECT_EQ(Rozwin(f, "[%RZKBonyOtw][%RZKKartyNazwy]"), "[][]");
}

KV_INSTANTIATE_BOTH_ENGINES(FormyZmiany);

}  // namespace
