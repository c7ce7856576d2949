/*
 * Turns one report filter setting into the text printed for it, choosing the form by the kind each
 * constructor records. Sets of document kinds share one formatter, while element lists, components
 * and date-shop maps each have their own builder. The texts for "all" come from the language
 * tables of one section, with built-in defaults.
 */
#include "reports/support/ORXRapParam.h"

#include "platform/brk/DateTools.h"
#include "platform/brk/MLgTools.h"
#include "platform/suite/ORXListaElementow.h"
#include "reports/filter/names/NazwyRapFiltra.h"

namespace {

const char* const kSekcja = "OrxRap_rapparam";
const char* const kWszystkie = "<wszystkie>";

AnsiString TekstJezyka(const char* id, const char* domyslny) { return TMLgTools::GetString(kSekcja, id, 0, domyslny); }

// A document-kind set: all chosen -> `wszystkie`; one chosen with `jedenBezNawiasu` -> the
// display text alone; otherwise the text, " (", the chosen kinds' names and ")".
template <size_t N>
AnsiString OpisRodzajow(const std::bitset<N>& rodzaje, const AnsiString& tekst, AnsiString (*nazwa)(int),
                        const AnsiString& wszystkie, bool jedenBezNawiasu) {
  // For example, a full set gives `wszystkie`, kinds 0 and 2 give the text followed by (name0,
  // name2), and an empty set gives the text followed by empty parentheses.
  if (rodzaje.all()) return wszystkie;
  if (jedenBezNawiasu && rodzaje.count() == 1) return tekst;
  AnsiString wynik = tekst + " (";
  bool pierwszy = true;
  for (size_t i = 0; i < N; ++i) {
    if (!rodzaje.test(i)) continue;
    if (!pierwszy) wynik += ", ";
    wynik += nazwa(static_cast<int>(i));
    pierwszy = false;
  }
  return wynik + ")";
}

}  // namespace

TORXRapParam::TORXRapParam(TDmORXListaElementow* lista, const AnsiString& tekst)
    : Lista(lista), Tekst(tekst), Rodzaj(rpLista) {}
TORXRapParam::TORXRapParam(const TLkSkladniki& skladniki, const AnsiString& tekst)
    : Tekst(tekst), Skladniki(skladniki), Rodzaj(rpSkladniki) {}
TORXRapParam::TORXRapParam(const TDokZakupu& rodzaje, const AnsiString& tekst)
    : Tekst(tekst), DokZakupu(rodzaje), Rodzaj(rpDokZakupu) {}
TORXRapParam::TORXRapParam(const TDokSprzedazy& rodzaje, const AnsiString& tekst)
    : Tekst(tekst), DokSprzedazy(rodzaje), Rodzaj(rpDokSprzedazy) {}
TORXRapParam::TORXRapParam(const TDniSklepow& dni) : Rodzaj(rpDatySklepow), Dni(dni) {}
TORXRapParam::TORXRapParam(const TDokWewn& rodzaje, const AnsiString& tekst)
    : Tekst(tekst), DokWewn(rodzaje), Rodzaj(rpDokWewn) {}

AnsiString TORXRapParam::toString() {
  switch (Rodzaj) {
    case rpLista: return OpisListy();
    case rpSkladniki: return OpisSkladnikow();
    case rpDokZakupu:
      return OpisRodzajow(DokZakupu, Tekst, NazwaRapDokZakupu, TekstJezyka("ret_00001", kWszystkie), true);
    case rpDokSprzedazy:
      // Sales kinds pass false, so even a single chosen kind is still named in parentheses.
      return OpisRodzajow(DokSprzedazy, Tekst, NazwaRapDokSprzedazy, TekstJezyka("ret_00002", kWszystkie), false);
    case rpDatySklepow: return OpisDni();
    // Internal kinds use the built-in all-text without a language lookup.
    case rpDokWewn: return OpisRodzajow(DokWewn, Tekst, NazwaRapDokWewn, kWszystkie, true);
    default: return AnsiString();
  }
}

AnsiString TORXRapParam::OpisListy() {
  if (!Lista) return AnsiString();
  const int ile = Lista->GetIlosc();
  // An empty list means no restriction. A user list gets its own all-text, and any other list gets
  // the general one.
  if (ile == 0)
    return Lista->ClassNameIs("TDmORXListaUzytkownikow") ? TekstJezyka("return", "<wszyscy>")
                                                          : TekstJezyka("return_00001", kWszystkie);
  if (ile == 1) return Tekst;
  try {
    AnsiString wynik;
    // With an empty Tekst the names stand alone, without a prefix or parentheses.
    if (!Tekst.IsEmpty()) wynik = Tekst + " (";
    for (int i = 0; i < ile; ++i) {
      Lista->SetPozycja(i);
      // At most ten names are listed, and an eleventh element turns into ", ..." and ends the
      // loop. For example, 12 elements give names 0 to 9 and then ", ...".
      if (i == 10) {
        wynik += ", ...";
        break;
      }
      if (i > 0) wynik += ", ";
      wynik += Lista->GetOpis();
    }
    if (!Tekst.IsEmpty()) wynik += ")";
    return wynik;
  } catch (...) {
    // Any failure while moving through or describing the list falls back to the plain display
    // text.
    return Tekst;
  }
}

AnsiString TORXRapParam::OpisSkladnikow() const {
  AnsiString wynik = Tekst + " (";
  bool pominieto = false;
  bool pierwszy = true;
  for (int i = 0; i < Skladniki.getIloscSkladnikow(); ++i) {
    const int numer = Skladniki.getSkladnikByIndeks(i);
    const int rola = Skladniki.getRolaSkladnika(numer);
    // Components whose role equals the null value are left out, and their absence is remembered.
    if (rola == Skladniki.getNullWart()) {
      pominieto = true;
      continue;
    }
    if (!pierwszy) wynik += ", ";
    wynik += Skladniki.getTytulSkladnika(numer);
    // With choice kind 0, each title is followed by the name of its chosen role.
    if (Skladniki.RodzajWyboru == 0) wynik += " " + Skladniki.getNazwaPozycji(rola);
    pierwszy = false;
  }
  wynik += ")";
  // For any other choice kind, if nothing was left out then every component counts as chosen, and
  // the all-text replaces the list.
  if (!pominieto && Skladniki.RodzajWyboru != 0) return TekstJezyka("ret", kWszystkie);
  return wynik;
}

AnsiString TORXRapParam::OpisDni() const {
  AnsiString wynik;
  bool pierwszy = true;
  // The map keeps its entries ordered by day, so the -1 entry (no date) comes first. Entries are
  // joined by a semicolon and a tab, and an empty map gives an empty text.
  for (const auto& [dzien, sklepy] : Dni) {
    if (!pierwszy) wynik += ";\t";
    pierwszy = false;
    // The day key is read as a whole-day date serial and turned into a TDateTime for formatting.
    wynik += dzien == -1 ? AnsiString(" - ") : TdtTools(TDateTime(static_cast<double>(dzien))).ToString(1);
    // A single shop takes the singular label; any other count takes the plural one.
    wynik += sklepy.size() == 1 ? TekstJezyka("TORXRapPtoStringret", " sklep nr: ")
                                : TekstJezyka("TORXRapPtoStringret_00001", " sklepy nr: ");
    for (size_t i = 0; i < sklepy.size(); ++i) {
      if (i > 0) wynik += ", ";
      wynik += IntToStr(sklepy[i]);
    }
  }
  return wynik;
}
