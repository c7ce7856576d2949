// The advance-invoice filler (an advance invoice of the module's advances, its amount in the
// home and in the payment currency) and the corrected-invoice filler.
#include "platform/brk/DateTools.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXFakturyZaliczkowe.h"
#include "platform/suite/ORXTekstyWartosci.h"
#include "print/document/core/DmORXWydrukDok.h"
#include "print/document/amounts/ORXNazwyKwot.h"
#include "print/document/core/ORXOpcjeWydrukuDok.h"
#include "print/document/fillers/ORXWypelniaczePasm.h"

namespace {
namespace pasmafaktur {

using M = TMakroWPasmie;

void Dodaj(M& m, const AnsiString& t) { m.wynik += t.str(); }
AnsiString Data1(TDateTime d) { return TdtTools(d).ToString(1); }
// The module's advances and the row's index in them, false outside them.
bool Z(M& m, const TORXFakturyZaliczkowe*& z, int& i) {
  z = m.w.GetModul()->FFakturyZaliczkowe.get();
  i = m.w.Lp - 1;
  return z && i >= 0 && i < z->GetIleZaliczek();
}
// A corrected invoice whose data are known.
const TORXDaneFakturyKorygowanej* F(M& m) {
  // Lp is checked to be at least 1 before i is used, so the wrapped i from an Lp of 0 never
  // indexes the vector. A row whose CzyJestInfo is false also gives null.
  size_t i = static_cast<size_t>(m.w.Lp - 1);
  const auto& f = m.w.FakturyKorygowane;
  return m.w.Lp >= 1 && i < f.size() && f[i].CzyJestInfo ? &f[i] : nullptr;
}
// An advance's amount: in the home currency (`wDomowej`) or in the payment currency.
void KwotaZaliczki(M& m, bool wDomowej) {
  const TORXFakturyZaliczkowe* z;
  int i;
  if (!Z(m, z, i)) return;
  TDmORXWydrukDok* modul = m.w.GetModul();
  // The payment currency counts as foreign when its id is non-negative.
  bool obca = modul->FDokument->GetWalIdPlatnosci() >= 0;
  double v = z->GetKwotyZaliczek(i);
  // Only two of the four cases convert. A home amount with a foreign payment currency goes by the
  // rate; a payment amount without one goes by the reverse rate. The other two cases print the
  // stored amount as it is.
  if (wDomowej && obca) v = KwotaWgKursu(modul->FKurs, v);
  if (!wDomowej && !obca) v = KwotaWgKursuOdwrotnego(modul->FKurs, v);
  Dodaj(m, TekstKwoty(v, m.format));
}

// A Czesc below 0 prints the whole date with ToString(1). Values 0 to 3 pass through TekstDaty as
// the part the Dzien, Miesiac, Rok2 and Rok4 macros ask for.
template <int Czesc>
void DataZal(M& m) {
  const TORXFakturyZaliczkowe* z;
  int i;
  if (Z(m, z, i)) Dodaj(m, Czesc < 0 ? Data1(z->GetDatyZaliczek(i)) : TekstDaty(z->GetDatyZaliczek(i), Czesc));
}
// Same date choice as DataZal, for the invoice date or its realization date, whichever Pole picks.
template <int Czesc, TDateTime TORXDaneFakturyKorygowanej::*Pole>
void DataFakt(M& m) {
  if (const TORXDaneFakturyKorygowanej* f = F(m)) Dodaj(m, Czesc < 0 ? Data1(f->*Pole) : TekstDaty(f->*Pole, Czesc));
}

const std::vector<TMakroPasma> kZaliczki = {
    {"ZalLP", false, [](M& m) { Dodaj(m, IntToStr(m.w.Lp)); }},
    {"ZalNrDok", false,
     [](M& m) {
       const TORXFakturyZaliczkowe* z;
       int i;
       if (Z(m, z, i)) Dodaj(m, z->GetNumeryZaliczek(i));
     }},
    {"ZalDataDok", false, DataZal<-1>},
    {"ZalDzienDok", false, DataZal<0>},
    {"ZalMiesiacDok", false, DataZal<1>},
    {"ZalRok2Dok", false, DataZal<2>},
    {"ZalRok4Dok", false, DataZal<3>},
    {"ZalKwota", true, [](M& m) { KwotaZaliczki(m, true); }},
    {"WalZalKwota", true, [](M& m) { KwotaZaliczki(m, false); }},
};

using K = TORXDaneFakturyKorygowanej;
const std::vector<TMakroPasma> kFaktury = {
    {"FaktLP", false, [](M& m) { Dodaj(m, IntToStr(m.w.Lp)); }},
    {"FaktNrDok", false, [](M& m) { if (F(m)) Dodaj(m, F(m)->NrDok); }},
    {"FaktDataDok", false, DataFakt<-1, &K::Data>},
    {"FaktDzienDok", false, DataFakt<0, &K::Data>},
    {"FaktMiesiacDok", false, DataFakt<1, &K::Data>},
    {"FaktRok2Dok", false, DataFakt<2, &K::Data>},
    {"FaktRok4Dok", false, DataFakt<3, &K::Data>},
    {"FaktDataReal", false, DataFakt<-1, &K::DataRealizacji>},
    {"FaktDzienReal", false, DataFakt<0, &K::DataRealizacji>},
    {"FaktMiesiacReal", false, DataFakt<1, &K::DataRealizacji>},
    {"FaktRok2Real", false, DataFakt<2, &K::DataRealizacji>},
    {"FaktRok4Real", false, DataFakt<3, &K::DataRealizacji>},
};

}  // namespace pasmafaktur
}  // namespace

// The module loads the corrected invoices first. The filler then keeps its own copy, which F reads
// for each row.
void TORXWypelniaczePasm::WczytajFakturyKorygowane() {
  modul_->WczytajFakturyKorygowane();
  FakturyKorygowane = modul_->FFakturyKorygowane;
}

void TORXWypelniaczePasm::WypelnijZaliczki(AnsiString& tekst, int lp) {
  Lp = lp;
  Wypelnij(tekst, pasmafaktur::kZaliczki);
}

void TORXWypelniaczePasm::WypelnijFaktury(AnsiString& tekst, int lp) {
  Lp = lp;
  Wypelnij(tekst, pasmafaktur::kFaktury);
}
