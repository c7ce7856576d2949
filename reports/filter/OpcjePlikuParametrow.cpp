/*
 * Describes the options of a hand-written parameter file from a filter window already built for a
 * report kind. The table kOpcje links each option name to pointers to members of the window: a
 * panel, a label or check box, and a list. OpiszOpcjePliku keeps the entries allowed for the
 * window's RodzajRaportu whose field is visible. It reads each label, list entry and allowed goods
 * choice from that window, and TabelaOpcjiPliku renders the result as Markdown.
 * ZnanaNazwaParametru uses no window. It checks a name against kOpcje, the long keys of
 * ParametryFiltra, the packed names and the name_N and DataOkresN patterns.
 */
#include "reports/filter/OpcjePlikuParametrow.h"

#include <string>

#include "reports/base/OrxRapBase.h"
#include "reports/filter/FmRapFiltrObrMag.h"
#include "reports/filter/ParametryFiltra.h"
#include "reports/filter/names/NazwyRapFiltra.h"

namespace {

using F = TFmRapFiltrObrMag;

// How a value is written when the field is not a list.
constexpr const char* kIdy = "identyfikatory, po przecinku (1,2); brak: wszystkie";
// DzienZDaty in ParametryFiltra turns the YYYY-MM-DD form into the window's day number when the
// file is read, so both forms described here are accepted.
constexpr const char* kData = "RRRR-MM-DD (albo numer dnia okna: dni od 1899-12-30); przy TypDaty 0";
constexpr const char* kData2 = "RRRR-MM-DD (albo numer dnia okna: dni od 1899-12-30); przy Typ2Daty 0";
// The value is a position in the window's own list of document kinds, not an identifier.
constexpr const char* kRodzajeDok = "pozycje listy okna liczone od 0, po przecinku";
constexpr const char* kTak = "0 nie; 1 tak";

// These predicates fill TOpcja::Dla, so one name can carry different descriptions or fields per
// kind: UwzglRabaty differs for kinds 9 and 12, and Param2 differs for kind 11 and all other
// kinds.
bool Rodzaj9(int r) { return r == 9; }
bool Rodzaj12(int r) { return r == 12; }
bool Nie9(int r) { return r != 9; }
bool Nie12(int r) { return r != 12; }
bool Rodzaj11(int r) { return r == 11; }
bool Nie11(int r) { return r != 11; }

// One option: its field's panel (none: the field itself), the label, the list it picks an entry
// of (else the description of its values) and the kinds that write it under this name. The
// window writes some options whatever the kind shows; where the kind hides the field the value
// is the window's default, which the report does not read, so the option is left out.
struct TOpcja {
  // Names may repeat in kOpcje. The Dla predicates of repeated names must exclude each other, or
  // the option would be described twice.
  const char* Nazwa;
  // When null, OpiszOpcjePliku takes visibility from Lista, so such an entry must have a list (as
  // PominUsunieteTow does).
  TORXPanel* F::*Panel;
  // Null only where Przelacznik is set (Okres2, Typ2Daty); otherwise OpiszOpcjePliku dereferences
  // it.
  TLabel* F::*Etykieta;
  // When set, the values are the list's entries. CbWybor is the exception: its values are the
  // kind's allowed goods choices.
  TORXComboBox* F::*Lista;
  // Read only when Lista is null.
  const char* Wartosci;
  // Null means the option applies to every kind.
  bool (*Dla)(int rodzaj);
  TORXCheckBox* F::*Przelacznik = nullptr;  // a check box names the field instead of a label
};

// Table order is the order of OpiszOpcjePliku's output. TowIdsyZHarmonogramu uses Wybor's panel
// and label, so it appears exactly when the goods choice does. CenaObrMag and UwzglRabaty share
// one field but are split by kind 9.
const TOpcja kOpcje[] = {
    {"Wybor", &F::PanWybor, &F::LblWybor, &F::CbWybor, nullptr, nullptr},
    {"TowIdsyZHarmonogramu", &F::PanWybor, &F::LblWybor, nullptr,
     "identyfikatory towarów (TowId), po przecinku: towary raportu przy Wybor 0 albo 13 (wymagane)", nullptr},
    {"WybTowGrupowanie", &F::PanWyborTowarowGrupowanie, &F::LblWyborTowarowGrupowanie, nullptr, kTak, nullptr},
    {"Towar", &F::PanTowar, &F::LblTowar, nullptr, "identyfikator towaru (TowId)", nullptr},
    {"Asortyment", &F::PanAsortyment, &F::LblAsortyment, nullptr, kIdy, nullptr},
    {"Artykuly", &F::PanArtykul, &F::LblArtykul, nullptr, kIdy, nullptr},
    {"Kategoria", &F::PanKategorie, &F::LblKategorie, nullptr, kIdy, nullptr},
    {"TowaryDostawcow", &F::PanTowaryDostawcow, &F::LblTowaryDostawcow, nullptr, kIdy, Nie12},
    {"Producent", &F::PanMain, &F::LblProducenci, nullptr, kIdy, nullptr},
    {"PominUsunieteTow", nullptr, &F::LblPominUsTow, &F::CbPominUsTow, nullptr, nullptr},
    {"TypDaty", &F::PanDaty, &F::LblSposobDat, &F::CbDaty, nullptr, nullptr},
    {"DataPocz", &F::PanDaty, &F::LblOdDaty, nullptr, kData, nullptr},
    {"DataKon", &F::PanDaty, &F::LblDoDaty, nullptr, kData, nullptr},
    {"Okres2", &F::PanDaty2, nullptr, nullptr, kTak, nullptr, &F::CbOkres2},
    {"Typ2Daty", &F::PanDaty2, nullptr, &F::CbDaty2, nullptr, nullptr, &F::CbOkres2},
    {"Data2Pocz", &F::PanDaty2, &F::LblOdDaty2, nullptr, kData2, nullptr},
    {"Data2Kon", &F::PanDaty2, &F::LblDoDaty2, nullptr, kData2, nullptr},
    {"DataOkres0", &F::PanOkresyDat, &F::LblOkresyDat, nullptr,
     "okresy DataOkres0, DataOkres1 ...: każdy \"od_do\" w numerach dni okna", nullptr},
    {"Czas1", &F::PanCzas, &F::LblCzas1, nullptr, "GG:MM", nullptr},
    {"Czas2", &F::PanCzas, &F::LblCzas2, nullptr, "GG:MM", nullptr},
    {"Kontrahent", &F::PanKontrahent, &F::LblDostawca, nullptr, kIdy, nullptr},
    {"Dostawcy", &F::PanDostawca, &F::LblDostawcy, nullptr, kIdy, nullptr},
    {"Magazyn", &F::PanMagazyn, &F::LblMagazyn, nullptr, "identyfikatory, po przecinku (1,2); brak: magazyny użytkownika",
     nullptr},
    {"Kasa", &F::PanKasy, &F::LblKasa, nullptr, kIdy, nullptr},
    {"Dokument", &F::PanDokument, &F::LblDokument, nullptr, "identyfikatory dokumentów (DokId), po przecinku", nullptr},
    {"Uzytkownik", &F::PanUzytkownik, &F::LblUzytkownik, nullptr, kIdy, nullptr},
    {"DokZakupu", &F::PanDokZakupu, &F::LblDokumenty, nullptr, kRodzajeDok, nullptr},
    {"DokSprzedazy", &F::PanDokSprzed, &F::LblDokSprzed, nullptr, kRodzajeDok, nullptr},
    {"DokWewn", &F::PanDokWewn, &F::LblDokWewn, nullptr, kRodzajeDok, nullptr},
    {"Skladniki", &F::PanSkladniki, &F::LblSkladniki, nullptr, "jak zapisuje okno (\"Eksport parametrów\")", nullptr},
    {"Skladniki2", &F::PanSkladniki2, &F::LblSkladniki2, nullptr, "jak zapisuje okno (\"Eksport parametrów\")",
     nullptr},
    {"StanMin", &F::PanStany, &F::LblStanMin, nullptr, "ilość (do 3 miejsc po przecinku)", nullptr},
    {"StanMax", &F::PanStany, &F::LblStanMax, nullptr, "ilość (do 3 miejsc po przecinku)", nullptr},
    {"PominZerowe", &F::PanOpuscZerPoz, &F::LblOpuscZerPoz, &F::CbPominZerowe, nullptr, nullptr},
    {"CenyZak", &F::PanCenyZak, &F::LblCenyZak, &F::CbCenyZak, nullptr, nullptr},
    {"CenaObrMag", &F::PanCenaObrMag, &F::LblCenaObrMag, &F::CbCenaObrMag, nullptr, Nie9},
    {"UwzglRabaty", &F::PanCenaObrMag, &F::LblCenaObrMag, &F::CbCenaObrMag, nullptr, Rodzaj9},
    {"CenaIlWart", &F::PanCenaIlWart, &F::LblCenaIlWart, &F::CbCenaIlWart, nullptr, nullptr},
    {"MarzaNetBrt", &F::PanMarzaNetBrt, &F::LblMarzaNetBrt, &F::CbMarzaNetBrt, nullptr, nullptr},
    {"MarzaWStu", &F::PanMarzaNetBrt, &F::LblMarzaNetBrt, &F::CbMarzaWStu, nullptr, nullptr},
    {"WyliczWartPocz", &F::PanWyliczWartPocz, &F::LblWyliczWartPocz, &F::CbWyliczWartPocz, nullptr, nullptr},
    {"KVNKodSklepu", &F::PanKestrovan, &F::LKVNKodSklepu, nullptr, "kod sklepu u odbiorcy", nullptr},
    {"KVNKatalog", &F::PanKestrovan, &F::LKVNKatalog, nullptr, "katalog plików eksportu (musi istnieć)", nullptr},
    {"KodNaWydruku", &F::PanKodNaWydruku, &F::LKodNaWydruku, &F::CbKodNaWydruku, nullptr, nullptr},
    {"OdKolejkiFifo", &F::PanWylWart, &F::LblWylWart, &F::CbWylWart, nullptr, Rodzaj9},
    {"UwzglRabaty", &F::PanWylWart, &F::LblWylWart, &F::CbWylWart, nullptr, Rodzaj12},
    {"WylWart", &F::PanWylWart, &F::LblWylWart, &F::CbWylWart, nullptr, nullptr},
    {"Param1", &F::PanParam1, &F::LblParam1, &F::CbParam1, nullptr, nullptr},
    {"Param2", &F::PanParam2, &F::LblParam2, nullptr, "liczba dni (wymagana)", Rodzaj11},
    {"Param2", &F::PanParam2, &F::LblParam2, nullptr, "tekst (do 255 znaków)", Nie11},
    {"Param3", &F::PanParam3, &F::LblParam3, &F::CbParam3, nullptr, nullptr},
    {"Param4", &F::PanParam4, &F::LblParam4, nullptr, "tekst (do 255 znaków)", nullptr},
    {"Param5", &F::PanParam5, &F::LblParam5, &F::CbParam5, nullptr, nullptr},
    {"RemZamykaOkres", &F::PanRemZamyka, &F::LRemZamyka, &F::CbRemZamyka, nullptr, nullptr},
    {"Numer", &F::PanNumer, &F::LblNumer, nullptr, "liczba całkowita", nullptr},
    {"NazwaSklepu", &F::PanNazwaSklepu, &F::LblNazwaSklepu, &F::CbNazwaSklepu, nullptr, nullptr},
    {"KthParam", &F::PanParametryKontrahentow, &F::LblParametryKontrahentow, nullptr,
     "identyfikator parametru kontrahentów", nullptr},
};

// Names the window packs its options into, and what the file may carry besides the options.
const char* const kInneNazwy[] = {"P1",        "P2",         "P3",          "P4",           "P5",
                                  "ProdNazwa", "DostNazwa",  "KontrNazwa",  "KVNKodSkl",    "KVNKat",
                                  "PKonfUzNS", "PNarzZCentr", "RaportZZakladki", "PrzyciskZSekcji"};

// A label's text as the window shows it, without the accelerator mark and the closing colon.
AnsiString TekstEtykiety(const AnsiString& tekst) {
  // Example: "&Od daty: " loses every '&' and the trailing colon and blanks, giving "Od daty".
  std::string t;
  for (char c : tekst.str())
    if (c != '&') t += c;
  while (!t.empty() && (t.back() == ':' || t.back() == ' ')) t.pop_back();
  return AnsiString(t);
}

// Each entry's index is the value the file takes. Example: entries "netto", "brutto" give "0
// netto; 1 brutto".
AnsiString WpisyListy(TORXComboBox& lista) {
  AnsiString w;
  for (int i = 0; i < lista.Items()->Count(); ++i)
    w += (w.IsEmpty() ? AnsiString() : AnsiString("; ")) + AnsiString(i) + " " + lista.Items()->Strings(i);
  return w;
}

// The goods choice is written as its mode: the modes the kind offers, by their names.
AnsiString TrybyWyboru(const TWyboryTowarow& tryby) {
  // Each set bit index t is a mode number the file may give, named by NazwaRapWyboru. Example:
  // bits 0 and 13 set give "0 <name of 0>; 13 <name of 13>".
  AnsiString w;
  for (int t = 0; t < static_cast<int>(tryby.size()); ++t)
    if (tryby.test(static_cast<size_t>(t)))
      w += (w.IsEmpty() ? AnsiString() : AnsiString("; ")) + AnsiString(t) + " " + NazwaRapWyboru(t);
  return w;
}

// A number and nothing else after the prefix (name_N, DataOkresN).
bool LiczbaPo(const std::string& nazwa, const std::string& przedrostek) {
  // At least one digit must follow the prefix. Example with prefix "Towar_": "Towar_12" passes,
  // while "Towar_" and "Towar_1a" fail.
  if (nazwa.size() <= przedrostek.size() || nazwa.compare(0, przedrostek.size(), przedrostek) != 0) return false;
  for (size_t i = przedrostek.size(); i < nazwa.size(); ++i)
    if (nazwa[i] < '0' || nazwa[i] > '9') return false;
  return true;
}

}  // namespace

// Must be called on a window whose RodzajRaportu, DozwoloneWybory, captions and visibility are
// already set up for the kind, since all of them are read here.
std::vector<TOpisOpcjiPliku> OpiszOpcjePliku(TFmRapFiltrObrMag& okno) {
  std::vector<TOpisOpcjiPliku> w;
  for (const TOpcja& o : kOpcje) {
    if (o.Dla && !o.Dla(okno.RodzajRaportu)) continue;
    // Only the panel's visibility (or the list's, when there is no panel) decides. A hidden panel
    // means the kind does not use the field, and its stored value would be the window's default.
    if (o.Panel ? !(okno.*o.Panel)->GetVisible() : !(okno.*o.Lista)->GetVisible()) continue;
    TOpisOpcjiPliku opis;
    opis.Nazwa = o.Nazwa;
    // Captions come from the live window, so the label matches what the user sees for this kind.
    opis.Etykieta = TekstEtykiety(o.Przelacznik ? (okno.*o.Przelacznik)->GetCaption() : (okno.*o.Etykieta)->GetCaption());
    // There are three sources in this order: the allowed goods modes for Wybor, a list's entries,
    // and otherwise the fixed description.
    opis.Wartosci = o.Lista == &F::CbWybor ? TrybyWyboru(okno.DozwoloneWybory)
                    : o.Lista                ? WpisyListy(*(okno.*o.Lista))
                                             : AnsiString(o.Wartosci);
    w.push_back(std::move(opis));
  }
  return w;
}

// Leading and trailing blanks are ignored. An empty name counts as known, as does any name the
// report base treats as special.
bool ZnanaNazwaParametru(const AnsiString& nazwa) {
  const std::string n = nazwa.Trim().str();
  if (n.empty() || TOrxRapBase::CzyParametrSpecjalny(AnsiString(n))) return true;
  for (const AnsiString& k : KluczeFiltra())
    if (n == k.str()) return true;
  // Matches DataOkres followed by digits only, for example "DataOkres0" or "DataOkres12".
  if (LiczbaPo(n, "DataOkres")) return true;
  for (const char* inna : kInneNazwy)
    if (n == inna) return true;
  for (const TOpcja& o : kOpcje)
    if (n == o.Nazwa || LiczbaPo(n, std::string(o.Nazwa) + "_")) return true;
  // A schedule's goods list may be long: its parts are name_N as well.
  return LiczbaPo(n, "TowIdsyZHarmonogramu_") || LiczbaPo(n, "KontrIdsyZHarmonogramu_");
}

AnsiString TabelaOpcjiPliku(const std::vector<TOpisOpcjiPliku>& opcje) {
  // A '|' gets a backslash so it does not split the cell, and a newline becomes a blank so the row
  // stays on one line. Example: "a|b" becomes "a\|b".
  auto komorka = [](const AnsiString& t) {
    std::string s;
    for (char c : t.str()) {
      if (c == '|') s += '\\';
      s += c == '\n' ? ' ' : c;
    }
    return s;
  };
  std::string w = "| Opcja | W oknie | Wartości |\n|---|---|---|\n";
  for (const TOpisOpcjiPliku& o : opcje)
    w += "| `" + o.Nazwa.str() + "` | " + komorka(o.Etykieta) + " | " + komorka(o.Wartosci) + " |\n";
  return AnsiString(w);
}
