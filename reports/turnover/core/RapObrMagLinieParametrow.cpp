// The report's parameter lines built from the filter window (the printouts' band "Parametry")
// and the name=value text of a stock-card or ranking report chosen in the window.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/support/ORXRapParam.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/base/KomunikatyRaportu.h"
#include "reports/base/TekstyParametrow.h"
#include "reports/turnover/core/RapObrMagWspolne.h"
#include "reports/utils/KopiaZbioru.h"
#include "reports/filter/FmRapFiltrObrMag.h"
#include "reports/utils/NazwyIMagazyny.h"

namespace {

using rapobrmag::Tekst;
using tekstyparametrow::Okres;
using tekstyparametrow::Opis;
using tekstyparametrow::Tekst;
using Okno = TFmRapFiltrObrMag;


// One line: shown when its panel is visible (and its label enabled where asked); the name is
// the label's caption, the value the row's own text.
struct LiniaParametru {
  // A member pointer into the filter window, read against the window passed to
  // DodajParametryRaportu. A null one marks the table's only row that is not tied to a panel.
  TORXPanel* Okno::*panel;
  // Its caption becomes the line's name. When etykietaWlaczona is set, a missing or disabled label
  // drops the line.
  TLabel* Okno::*etykieta;
  // Passed on as the third argument of DodajParametrRaportu. It is set on the rows whose value is
  // a list choice or a document-kind set, and on the Dostawca and Dostawcy rows.
  bool lista;
  // Only the PanParam1 row sets this, so only that line also depends on its label being enabled.
  bool etykietaWlaczona;
  // Builds the line's value from the window. The report kind is passed in so that a row can vary
  // by kind: the goods row shows the bare edit text for kind 12 and the list description
  // otherwise.
  AnsiString (*wartosc)(Okno& o, int rodzaj);
};

// The table's order is the order of the printed lines. The rows that share PanMain (producers,
// skipped deleted goods) and those that share PanKestrovan appear or vanish together with their
// shared panel.
const LiniaParametru kLinie[] = {
    {&Okno::PanWybor, &Okno::LblWybor, false, false, [](Okno& o, int) { return Tekst(o.CbWybor); }},
    {&Okno::PanTowar, &Okno::LblTowar, true, false,
     [](Okno& o, int rodzaj) { return rodzaj == 12 ? Tekst(o.EdTowar) : Opis(o.ListaWyboruTowaru, o.EdTowar); }},
    {&Okno::PanAsortyment, &Okno::LblAsortyment, true, false,
     [](Okno& o, int) { return Opis(o.ListaAsortymentow, o.EdAsortyment); }},
    {&Okno::PanArtykul, &Okno::LblArtykul, true, false, [](Okno& o, int) { return Opis(o.ListaArtykulow, o.EdArtykul); }},
    {&Okno::PanKategorie, &Okno::LblKategorie, true, false,
     [](Okno& o, int) { return Opis(o.ListaKategorii, o.EdKategoria); }},
    {&Okno::PanTowaryDostawcow, &Okno::LblTowaryDostawcow, true, false,
     [](Okno& o, int) { return Opis(o.ListaTowDostawcow, o.EdTowDostawcow); }},
    {&Okno::PanMain, &Okno::LblProducenci, true, false,
     [](Okno& o, int) { return Opis(o.ListaProducentow, o.EdProducent); }},
    {&Okno::PanMain, &Okno::LblPominUsTow, false, false, [](Okno& o, int) { return Tekst(o.CbPominUsTow); }},
    {&Okno::PanDaty, &Okno::LblOdDaty, false, false,
     [](Okno& o, int) { return Okres(o.DTPDataPocz, o.LblDoDaty, o.DTPDataKon); }},
    {&Okno::PanKontrahent, &Okno::LblDostawca, true, false,
     [](Okno& o, int) { return Opis(o.ListaKontrahentow, o.EdKontrahent); }},
    {&Okno::PanDostawca, &Okno::LblDostawcy, true, false,
     [](Okno& o, int) { return Opis(o.ListaDostawcow, o.EdDostawca); }},
    {&Okno::PanMagazyn, &Okno::LblMagazyn, true, false, [](Okno& o, int) { return Opis(o.ListaMagazynow, o.EdMagazyn); }},
    {&Okno::PanKasy, &Okno::LblKasa, true, false, [](Okno& o, int) { return Opis(o.ListaKas, o.EdKasa); }},
    {&Okno::PanDokument, &Okno::LblDokument, false, false, [](Okno& o, int) { return Tekst(o.EdDokument); }},
    {&Okno::PanUzytkownik, &Okno::LblUzytkownik, true, false,
     [](Okno& o, int) { return Opis(o.ListaUzytkownikow, o.EdUzytkownik); }},
    {&Okno::PanDokZakupu, &Okno::LblDokumenty, true, false,
     [](Okno& o, int) {
       // The line's value is the text that TORXRapParam gives for the purchase-document set
       // together with the edit's text.
       TORXRapParam p(o.DokZakupu, Tekst(o.EdDokZakupu));
       return p.toString();
     }},
    {&Okno::PanDokSprzed, &Okno::LblDokSprzed, true, false,
     [](Okno& o, int) {
       TORXRapParam p(o.DokSprzedazy, Tekst(o.EdDokSprzed));
       return p.toString();
     }},
    {&Okno::PanStany, &Okno::LblStanMin, false, false,
     [](Okno& o, int) {
       // A switched-off limit reads as the translated "brak limitu" text. For example, a minimum
       // on at 5 with the maximum off gives "5", three spaces, the maximum label's caption, then
       // "brak limitu".
       const AnsiString min = o.CzyStanMin ? FloatToStr(o.StanMin) : Tekst("str_00007", "brak limitu");
       const AnsiString max = o.CzyStanMax ? FloatToStr(o.StanMax) : Tekst("str_00008", "brak limitu");
       return min + "   " + Tekst(o.LblStanMax) + " " + max;
     }},
    {&Okno::PanOpuscZerPoz, &Okno::LblOpuscZerPoz, false, false, [](Okno& o, int) { return Tekst(o.CbPominZerowe); }},
    {&Okno::PanCenyZak, &Okno::LblCenyZak, false, false, [](Okno& o, int) { return Tekst(o.CbCenyZak); }},
    {&Okno::PanCenaObrMag, &Okno::LblCenaObrMag, false, false, [](Okno& o, int) { return Tekst(o.CbCenaObrMag); }},
    {&Okno::PanCenaIlWart, &Okno::LblCenaIlWart, false, false, [](Okno& o, int) { return Tekst(o.CbCenaIlWart); }},
    {&Okno::PanMarzaNetBrt, &Okno::LblMarzaNetBrt, false, false,
     [](Okno& o, int) { return Tekst(o.CbMarzaNetBrt) + " " + Tekst(o.CbMarzaWStu); }},
    {&Okno::PanWyliczWartPocz, &Okno::LblWyliczWartPocz, false, false,
     [](Okno& o, int) { return Tekst(o.CbWyliczWartPocz); }},
    {&Okno::PanKestrovan, &Okno::LKVNKodSklepu, false, false, [](Okno& o, int) { return Tekst(o.EdKVNKodSklepu); }},
    {&Okno::PanKestrovan, &Okno::LKVNKatalog, false, false, [](Okno& o, int) { return Tekst(o.EdKVNKatalog); }},
    {&Okno::PanKodNaWydruku, &Okno::LKodNaWydruku, false, false, [](Okno& o, int) { return Tekst(o.CbKodNaWydruku); }},
    {&Okno::PanWylWart, &Okno::LblWylWart, false, false, [](Okno& o, int) { return Tekst(o.CbWylWart); }},
    {&Okno::PanParam1, &Okno::LblParam1, false, true, [](Okno& o, int) { return Tekst(o.CbParam1); }},
    {&Okno::PanParam2, &Okno::LblParam2, false, false, [](Okno& o, int) { return Tekst(o.EdParam2); }},
    {&Okno::PanParam3, &Okno::LblParam3, false, false, [](Okno& o, int) { return Tekst(o.CbParam3); }},
    {&Okno::PanRemZamyka, &Okno::LRemZamyka, false, false, [](Okno& o, int) { return Tekst(o.CbRemZamyka); }},
    {nullptr, nullptr, false, false, nullptr},  // the end of the closed period goes here
    {&Okno::PanTypyTowarow, &Okno::LblTypyTowarow, false, false, [](Okno& o, int) { return Tekst(o.EdTypyTowarow); }},
};

}  // namespace

// Clears the lines first, so calling it again rebuilds them rather than appending a second copy.
void TRapObrMag::DodajParametryRaportu(TFmRapFiltrObrMag* okno) {
  ParametryRaportu.Czysc();
  for (const LiniaParametru& l : kLinie) {
    // The null row must be handled before the member pointers are applied, because applying a null
    // member pointer to the window is not allowed.
    if (!l.panel) {
      // No panel: the end of the closed period for kinds 2 and 9 under FIFO control or lots.
      const int silnik = DmWykazy && DmWykazy->GetBazaDanych() ? DmWykazy->GetBazaDanych()->GetRodzajBazy() : 0;
      // The date line is added for kinds 2 and 9 only, under FIFO control or lots, and only when
      // the database kind is 3 or 37. With no data module or database the kind reads as 0, so the
      // line is left out.
      if ((RodzajRaportu == 2 || RodzajRaportu == 9) && (KontrolaWgFIFO || PracaZPartiami) &&
          (silnik == 3 || silnik == 37))
        DodajParametrRaportu("Data okresu zamkniętego:", DateToStr(GetDateKoncaOkresu(DmWykazy)),
                             false);
      continue;
    }
    // A window field that is still null skips the line, just as a hidden panel does.
    const TORXPanel* panel = okno->*l.panel;
    const TLabel* etykieta = okno->*l.etykieta;
    if (!panel || !panel->GetVisible()) continue;
    if (l.etykietaWlaczona && !(etykieta && etykieta->GetEnabled())) continue;
    // Every line that survives the visibility checks takes the label caption as its name and the
    // row's own text as its value.
    DodajParametrRaportu(Tekst(etykieta), l.wartosc(*okno, RodzajRaportu), l.lista);
  }
}

namespace {

// The keys of a kind's parameter text and the names of their values 0 to 9.
struct KluczParametru {
  // The key as it appears in the name=value text.
  const char* klucz;
  // Names indexed by a one-digit value. For example, RemZamykaOkres=1 becomes "Y" and Strona=1
  // becomes "Sprzedaz". Keys with an empty list keep their value, apart from the date rewrite.
  std::vector<const char*> nazwy;
};

// The keys of kind 12, which is the stock card. Each one is first written as "-1", so every key is
// present even when the window leaves it unset.
const KluczParametru kKluczeKarty[] = {
    {"TowId", {}},        {"DataPocz", {}},     {"DataKon", {}},
    {"MagId", {}},        {"KatId", {}},        {"AsortId", {}},
    {"RemZamykaOkres", {"N", "Y"}},             {"CzyPozycjeRabatowe", {"N", "Y"}},
    {"MinKolumn", {}},    {"Strona", {"Zakup", "Sprzedaz"}},
    {"PoziomCen", {"SprzedazyBrutto", "SprzedazyNetto", "Magazynowe"}},
    {"WyliczWartPocz", {"N", "Y"}},             {"DaneFaktur", {"N", "Y"}},
};

// The keys of kind 14, which is the ranking. The ten names of Towary match window choices 0 to 9,
// so a Wybor of 13 stays as the number.
const KluczParametru kKluczeRankingu[] = {
    {"Towary",
     {"Wybrane", "WszystkieZAsortymentow", "GrupowaneWAsortymenty", "GrupowaneWKategorie", "GrupowaneWgProducentow",
      "WszystkieZDokumentu", "GrupowaneWgUzytkownikow", "ZDokumentuDostawyKomisowo", "GrupowaneWgTygodni",
      "GrupowaneWgMiesiecy"}},
    {"TowId", {}},   {"AsortId", {}}, {"DataPocz", {}}, {"DataKon", {}}, {"DostId", {}}, {"MagId", {}},
    {"DokSprzed", {}}, {"OpuscZerowePozycje", {"N", "Y"}}, {"GrupujWgProducentow", {"N", "Y"}},
};

// Only a value that is exactly one digit and within its key's name list is replaced. The "-1"
// placeholders have two characters and stay as they are, and PoziomCen=5 has no name at index 5
// and stays "5". Every other value goes on to the date check below.
template <size_t N>
AnsiString Przetlumacz(const KluczParametru (&tabela)[N], const AnsiString& klucz, const AnsiString& wartosc) {
  for (const KluczParametru& k : tabela) {
    if (klucz != k.klucz) continue;
    // Trim lets a value such as " 1" count as the single digit 1.
    const int n = wartosc.Trim().ToIntDef(-1);
    if (wartosc.Trim().Length() == 1 && n >= 0 && n < static_cast<int>(k.nazwy.size())) return k.nazwy[n];
    // The keys in each table are unique, so the search stops at the first match even when its
    // value was not translated.
    break;
  }
  // Dates written with "-" between day, month and year are given with ".".
  int d = 0, m = 0, r = 0;
  // The trailing %c lets sscanf return 4 when anything follows the year. Only text that ends right
  // after three dash-separated numbers, in the form dd-mm-yyyy, returns exactly 3 and is
  // rewritten.
  char reszta = 0;
  if (std::sscanf(wartosc.c_str(), "%2d-%2d-%4d%c", &d, &m, &r, &reszta) == 3) {
    std::string t = wartosc.c_str();
    for (char& c : t)
      if (c == '-') c = '.';
    return AnsiString(t.c_str());
  }
  // The date rewrite is tried for every key, including keys that are not in the table.
  return wartosc;
}

// An empty set gives "-1", the same placeholder the keys start with. Otherwise the values are
// joined with commas in the order that Values() yields them, so a set of 4 and 9 becomes "4,9".
AnsiString Idy(const TMacSetOfIntegers& ids) {
  if (ids.IsEmpty()) return "-1";
  AnsiString t;
  for (int v : ids.Values()) t += AnsiString(t.IsEmpty() ? "" : ",") + AnsiString(v);
  return t;
}

}  // namespace

// Shows the window until it is either accepted with usable choices or cancelled. A cancel empties
// Parametry and returns "0". Success returns Parametry.Text(), the translated name=value lines.
AnsiString TRapObrMag::PobierzParametryZFiltru(TFmRapFiltrObrMag* okno, int rodzaj, const AnsiString&) {
  RodzajRaportu = rodzaj;
  UstawRodzaj();
  Parametry.Clear();
  auto klucze = [&](const auto& tabela) {
    for (const KluczParametru& k : tabela) Parametry.Add(AnsiString(k.klucz) + "=-1");
  };
  // Only kinds 12 and 14 get placeholder keys. Any other kind starts with an empty list and adds
  // no keys below.
  if (rodzaj == 12) klucze(kKluczeKarty);
  if (rodzaj == 14) klucze(kKluczeRankingu);
  for (;;) {
    // A set PokazOknoModalnie hook stands in for ShowModal. Any result other than 1 counts as a
    // cancel.
    const int wynik = PokazOknoModalnie ? PokazOknoModalnie(okno) : okno->ShowModal();
    if (wynik != 1) {
      Parametry.Clear();
      return "0";
    }
    // AsortId and MagId are always written, as "-1" when nothing is chosen. DostId is written only
    // when contractors were chosen; otherwise it keeps its placeholder.
    if (rodzaj == 12 || rodzaj == 14) {
      Parametry.SetValue("AsortId", Idy(okno->Asortymenty));
      if (rodzaj == 12) Parametry.SetValue("KatId", Idy(okno->Kategorie));
      if (rodzaj == 14 && !okno->Kontrahenci.IsEmpty()) Parametry.SetValue("DostId", Idy(okno->Kontrahenci));
      Parametry.SetValue("MagId", Idy(okno->Magazyny));
    }
    if (rodzaj == 12) {
      // No goods item, or a new unsaved record, counts as no goods chosen.
      const bool nowy = !okno->Towar || okno->Towar->GetNowy();
      if (nowy) ElementTowaru->OtworzNowy();
      else Parametry.SetValue("TowId", AnsiString(okno->Towar->GetId()));
      Parametry.SetValue("RemZamykaOkres", okno->RemZamykaOkres ? "1" : "0");
      Parametry.SetValue("PoziomCen", AnsiString(okno->CenaIlWart));
      Parametry.SetValue("WyliczWartPocz", okno->WyliczWartPocz ? "1" : "0");
      if (nowy) {
        PokazKomunikat(OnZapisz,
                       Tekst("TxToolsMsgBox_00018", "Nie został wybrany żaden towar, raport nie może być sporządzony"),
                       "", 0, 1, 1);
        // Reopens the window. The keys written in this pass are overwritten on the next one.
        continue;
      }
    }
    if (rodzaj == 14) {
      AnsiString dok;
      // Bits 0 to 41 of the sales-document set become a comma list, so bits 4 and 5 give "4,5".
      // With no bit set the value is empty and replaces the "-1".
      for (int b = 0; b < 42; ++b)
        if (okno->DokSprzedazy.test(b)) dok += AnsiString(dok.IsEmpty() ? "" : ",") + AnsiString(b);
      Parametry.SetValue("DokSprzed", dok);
      Parametry.SetValue("Towary", AnsiString(okno->Wybor));
      Parametry.SetValue("OpuscZerowePozycje", okno->PominZerowe ? "1" : "0");
      // A missing combo box counts as index 0, which gives "0".
      Parametry.SetValue("GrupujWgProducentow", okno->CbParam1 && okno->CbParam1->GetItemIndex() != 0 ? "1" : "0");
      constexpr auto kopiuj = &KopiujZbior;
      kopiuj(Producent, okno->Producenci);
      kopiuj(Kontrahent, okno->Kontrahenci);
      kopiuj(Dostawcy, okno->Dostawcy);
      kopiuj(Asortyment, okno->Asortymenty);
      kopiuj(Kategoria, okno->Kategorie);
      kopiuj(Magazyn, okno->Magazyny);
      kopiuj(Kasa, okno->Kasy);
      // Cleared so that choices other than 0 and 13 give TowId "-1" through Idy.
      TowaryRaportu.Clear();
      if (okno->Wybor == 0 || okno->Wybor == 13) {
        TListaTowarowRaportu lista(DmWykazy);
        lista.FiltrAsortymentow = Asortyment.IsEmpty() ? nullptr : &Asortyment;
        // A hand-picked list (choice 0 or 13) is limited to the chosen assortments. A missing
        // picker or a cancelled pick shows the window again.
        if (!WybierzTowary || !WybierzTowary(lista, TowaryRaportu)) continue;
      }
      Parametry.SetValue("TowId", Idy(TowaryRaportu));
    }
    // The translation runs last, over every key, so the raw numbers written above become names
    // where the tables have them.
    for (int i = 0; i < Parametry.GetCount(); ++i) {
      const AnsiString klucz = Parametry.Names(i), wartosc = Parametry.ValueFromIndex(i);
      const AnsiString nazwa =
          rodzaj == 12 ? Przetlumacz(kKluczeKarty, klucz, wartosc) : Przetlumacz(kKluczeRankingu, klucz, wartosc);
      // Only values that actually change are written back.
      if (nazwa != wartosc) Parametry.SetValue(klucz, nazwa);
    }
    return Parametry.Text();
  }
}
