// The KSeF acknowledgment filler: the acknowledgment's header data and the current
// acknowledged document.
#include "platform/brk/DateTools.h"
#include "print/document/fillers/ORXWypelniaczePasm.h"

namespace {
namespace pasmaupo {

using M = TMakroWPasmie;

void Dodaj(M& m, const AnsiString& t) { m.wynik += t.str(); }
// Without UPO data the macros read a default-constructed, function-local static instead of
// dereferencing null, and print whatever it holds.
const TORXDaneUPOZKSeF& U(M& m) {
  static const TORXDaneUPOZKSeF kBrak;
  return m.w.DaneUPO ? *m.w.DaneUPO : kBrak;
}
// May be null. Each macro of the acknowledged document checks it and then prints nothing.
const TORXDokumentUPO* E(M& m) { return m.w.BiezacyDokumentUPO; }

// UKFSkrotDokUwierz prints the current document's abbreviation only when the acknowledgment covers
// exactly one document and one is current; otherwise it prints a dash. The date macros use
// ToString formats 1 and 7.
const std::vector<TMakroPasma> kUPO = {
    {"UKFNazwaPodmiotuPrzyjmujacego", false, [](M& m) { Dodaj(m, U(m).NazwaPodmiotu); }},
    {"UKFNumerReferencyjnySesji", false, [](M& m) { Dodaj(m, U(m).NumerReferencyjnySesji); }},
    {"UKFLiczbaDokumentow", false, [](M& m) { Dodaj(m, IntToStr(U(m).GetIleDokumentow())); }},
    {"UKFTypKontekstu", false, [](M& m) { Dodaj(m, U(m).TypKontekstu); }},
    {"UKFIdentyfikatorKontekstu", false, [](M& m) { Dodaj(m, U(m).IdentyfikatorKontekstu); }},
    {"UKFSkrotDokUwierz", false,
     [](M& m) { Dodaj(m, U(m).GetIleDokumentow() == 1 && E(m) ? E(m)->SkrotDokumentu : AnsiString("-")); }},
    {"UKFNazwaStrukturyLogicznej", false, [](M& m) { Dodaj(m, U(m).NazwaStrukturyLogicznej); }},
    {"UKFKodFormularza", false, [](M& m) { Dodaj(m, U(m).KodFormularza); }},
    {"UKFLP", false, [](M& m) { Dodaj(m, IntToStr(m.w.Lp)); }},
    {"UKFNumerKSeFDokumentu", false, [](M& m) { if (E(m)) Dodaj(m, E(m)->NumerKSeF); }},
    {"UKFNIPSprzedawcy", false, [](M& m) { if (E(m)) Dodaj(m, E(m)->NIPSprzedawcy); }},
    {"UKFNumerFaktury", false, [](M& m) { if (E(m)) Dodaj(m, E(m)->NumerFaktury); }},
    {"UKFDataWystawieniaFaktury", false, [](M& m) { if (E(m)) Dodaj(m, TdtTools(E(m)->DataWystawienia).ToString(1)); }},
    {"UKFDataPrzeslaniaDokumentu", false, [](M& m) { if (E(m)) Dodaj(m, TdtTools(E(m)->DataPrzeslania).ToString(7)); }},
    {"UKFDataNadaniaNumeruKSeF", false, [](M& m) { if (E(m)) Dodaj(m, TdtTools(E(m)->DataNadaniaNumeru).ToString(7)); }},
    {"UKFSkrotDokumentu", false, [](M& m) { if (E(m)) Dodaj(m, E(m)->SkrotDokumentu); }},
};

}  // namespace pasmaupo
}  // namespace

// Lp is set before the fill so UKFLP prints this row's number.
void TORXWypelniaczePasm::WypelnijUPOzKSeF(AnsiString& tekst, int lp) {
  Lp = lp;
  Wypelnij(tekst, pasmaupo::kUPO);
}
