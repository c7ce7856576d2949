/*
 * Builds the goods-type filter's items from a TStanFiltruTypowTowarow, names each item from the
 * language file, decides which items pass, and either condenses the state into one line or lets
 * the user edit it in a multi-choice window. Pozycje fixes the order of the items, and Pokaz
 * depends on that order when it reads the ticks back by index. Group 0 is never an item of its
 * own. It stands for ordinary goods and is offered as its seven kinds, and its bit in
 * GrupyWlaczone is derived from whether any kind is ticked.
 */
#include "reports/windows/FmORXFiltrTypyTowarow.h"

#include <vector>

#include "platform/brk/MLgTools.h"
#include "platform/suite/FmWyborWielu.h"

namespace {

const char* const kSekcja = "OrxRap_FiltrTypyTowarow";
constexpr int kDlugoscOpisu = 30;

// Indexed by kind number; the text is the default used when the language file has no "Rodzaj<Nr>"
// entry.
const char* const kRodzaje[7] = {"towary zwykłe", "prasa", "paliwa", "kartony", "winiety", "zestawy", "receptury"};
// Indexed by group number; entry 0 is never used because group 0 is listed as its kinds.
const char* const kGrupy[7] = {"", "opakowania", "usługi", "pre-paidy", "jednostki opakowań", "jednostki opłat",
                               "kaucje DRS"};

}  // namespace

std::vector<TFmORXFiltrTypyTowarow::TPozycja> TFmORXFiltrTypyTowarow::Pozycje(const TStanFiltruTypowTowarow& stan) {
  std::vector<TPozycja> wynik;
  // When group 0 is available, its seven kinds come first. For example, GrupyDostepne with bits 0
  // and 2 set gives eight items: kinds 0-6, then group 2.
  if (stan.GrupyDostepne.test(0))
    for (int k = 0; k < 7; ++k) wynik.push_back({false, k});
  for (int g = 1; g < 7; ++g)
    if (stan.GrupyDostepne.test(static_cast<size_t>(g))) wynik.push_back({true, g});
  return wynik;
}

AnsiString TFmORXFiltrTypyTowarow::Nazwa(const TPozycja& p) {
  // The language identifier is built from the item, so group 3 gives "Grupa3" and kind 5 gives
  // "Rodzaj5".
  const AnsiString id = AnsiString(p.Grupa ? "Grupa" : "Rodzaj") + IntToStr(p.Nr);
  return TMLgTools::GetString(kSekcja, id, 0, p.Grupa ? kGrupy[p.Nr] : kRodzaje[p.Nr]);
}

bool TFmORXFiltrTypyTowarow::Przechodzi(const TStanFiltruTypowTowarow& stan, const TPozycja& p) {
  // An inactive filter lets every item through, whatever its bits say.
  if (!stan.Aktywny) return true;
  // A kind passes only when both group 0 and the kind's own bit are set.
  return p.Grupa ? stan.GrupyWlaczone.test(static_cast<size_t>(p.Nr))
                 : stan.GrupyWlaczone.test(0) && stan.RodzajeZwyklych.test(static_cast<size_t>(p.Nr));
}

AnsiString TFmORXFiltrTypyTowarow::SkroconyOpisUstawien(const TStanFiltruTypowTowarow* stan, bool& pelny) {
  pelny = false;
  if (!stan || !stan->Aktywny) return TMLgTools::GetString(kSekcja, "Wszystkie", 0, "<wszystkie>");
  const std::vector<TPozycja> pozycje = Pozycje(*stan);
  AnsiString nazwy;
  int n = 0;
  for (const TPozycja& p : pozycje)
    if (Przechodzi(*stan, p)) {
      nazwy += (nazwy.IsEmpty() ? "" : ", ") + Nazwa(p);
      ++n;
    }
  if (n == 0) return TMLgTools::GetString(kSekcja, "Zadne", 0, "<żadne>");
  // When every offered item passes, the line reads "<wszystkie>" even though Aktywny is set.
  if (n == static_cast<int>(pozycje.size())) return TMLgTools::GetString(kSekcja, "Wszystkie", 0, "<wszystkie>");
  // Example: "prasa, paliwa" has 13 characters and is returned as it is. A list longer than 30
  // characters becomes a count such as "wybranych typów: 5 / 8".
  if (nazwy.Length() <= kDlugoscOpisu) return nazwy;
  pelny = true;
  return TMLgTools::GetString(kSekcja, "Wybranych", 0, "wybranych typów: ") + IntToStr(n) + " / " +
         IntToStr(static_cast<int>(pozycje.size()));
}

bool TFmORXFiltrTypyTowarow::Pokaz(TStanFiltruTypowTowarow* stan, bool& pokazany, int& wiersz, int& wysokosc, int x,
                                  int y, int szerokosc) {
  if (!stan) return false;
  const std::vector<TPozycja> pozycje = Pozycje(*stan);
  auto* okno = vcl::Create<TFmWyborWielu>(nullptr);
  okno->SetCaption(TMLgTools::GetString(kSekcja, "Caption", 0, "Typy towarów"));
  // The list rows are added in the order of pozycje, so row i matches pozycje[i] when the ticks
  // are read back.
  for (const TPozycja& p : pozycje) okno->Lista->Add(Nazwa(p), Przechodzi(*stan, p));
  okno->SetPosition(poDesigned);
  // Never narrower than the window's own buttons need.
  okno->SetBounds(x, y, szerokosc > okno->GetWidth() ? szerokosc : okno->GetWidth(),
                  pokazany && wysokosc > 0 ? wysokosc : okno->GetHeight());
  const bool ok = okno->ShowModal() == mrOk;
  // These are set whether or not the user accepts, so the next showing reuses the height the user
  // left.
  pokazany = true;
  wysokosc = okno->GetHeight();
  wiersz = 0;
  if (ok) {
    bool wszystko = true;
    bool zwykle = false;
    for (size_t i = 0; i < pozycje.size(); ++i) {
      const bool z = okno->Lista->GetChecked(static_cast<int>(i));
      wszystko = wszystko && z;
      if (pozycje[i].Grupa) {
        stan->GrupyWlaczone.set(static_cast<size_t>(pozycje[i].Nr), z);
      } else {
        stan->RodzajeZwyklych.set(static_cast<size_t>(pozycje[i].Nr), z);
        zwykle = zwykle || z;
      }
    }
    // Group 0 follows its kinds: it is on when at least one kind is ticked. This is touched only
    // when group 0 is offered.
    if (stan->GrupyDostepne.test(0)) stan->GrupyWlaczone.set(0, zwykle);
    // With everything ticked, the filter turns inactive, which Przechodzi treats as pass-all.
    // Unticking a single kind leaves it active.
    stan->Aktywny = !wszystko;
  }
  // The window has no owner, so it is freed here after the ticks have been read.
  okno->Free();
  return ok;
}
