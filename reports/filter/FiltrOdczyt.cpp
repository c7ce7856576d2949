// Restoring the filter window from its parameter list, else from the saved filter in the
// registry, else from the defaults (OdczytajParametry), and the default document kinds.
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "platform/brk/DateTools.h"
#include "platform/brk/MException.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/win/ORXKonfigReg.h"
#include "reports/filter/FmRapFiltrObrMag.h"
#include "reports/support/RapTekstyDok.h"
#include "reports/utils/KonfiguracjaRap.h"
#include "reports/utils/Okresy.h"
#include "reports/utils/SkladnikiKonfiguracji.h"
#include "reports/utils/UstawieniaRap.h"

namespace {

// A quantity typed as text with at most `miejsc` decimal places (comma or dot); false when
// the text is not such a number.
bool AkceptujTekstIlosci(const AnsiString& tekst, int miejsc, double& wynik) {
  // Commas become dots first, so "2,5" and "2.5" are read alike. Empty or blank text is rejected.
  std::string t = tekst.Trim().str();
  for (char& c : t)
    if (c == ',') c = '.';
  if (t.empty()) return false;
  const size_t kropka = t.find('.');
  // Counts the digits after the first dot. With miejsc 3, "2,555" passes and "2.5555" fails; with
  // miejsc 0, "10." passes and "10.5" fails.
  if (kropka != std::string::npos && static_cast<int>(t.size() - kropka - 1) > miejsc) return false;
  char* koniec = nullptr;
  const double v = std::strtod(t.c_str(), &koniec);
  // strtod must consume the whole text, so "12abc" fails. Infinite or NaN results are rejected as
  // well.
  if (!koniec || *koniec != '\0' || !std::isfinite(v)) return false;
  wynik = v;
  return true;
}

// Where each option is looked up: the parameter list, else the open saved-filter key.
class ZrodloOpcji {
public:
  // reg may be null. The source then answers only from the window's parameter list.
  ZrodloOpcji(TFmRapFiltrObrMag* okno, TORXKonfigReg* reg) : okno_(okno), reg_(reg) {}

  // A number: the list's text through StrToIntDef(domyslna), else an integer registry value.
  bool Liczba(const AnsiString& klucz, int domyslna, int& wynik) const {
    AnsiString t;
    if (okno_->OdczytajParametr(klucz, t)) {
      // A list entry that is not a number still counts as found and yields domyslna, so the
      // registry is not consulted. Example: "abc" with domyslna -1 gives -1 and true.
      wynik = t.ToIntDef(domyslna);
      return true;
    }
    return LiczbaZRejestru(klucz, wynik);
  }
  bool LiczbaZRejestru(const AnsiString& klucz, int& wynik) const {
    // The registry value must exist and be stored as an integer; a string value under the same
    // name is ignored.
    if (!reg_ || !reg_->ValueExists(klucz) || reg_->GetDataType(klucz) != rdInteger) return false;
    wynik = reg_->ReadInteger(klucz);
    return true;
  }
  bool Tekst(const AnsiString& klucz, AnsiString& wynik) const {
    if (okno_->OdczytajParametr(klucz, wynik)) return true;
    // Only a string-typed registry value is accepted.
    if (!reg_ || !reg_->ValueExists(klucz) || reg_->GetDataType(klucz) != rdString) return false;
    wynik = reg_->ReadString(klucz);
    return true;
  }
  // An id set from the list, else from the registry run klucz1, klucz2 ...
  void Zbior(const AnsiString& klucz, TMacSetOfIntegers& zbior, const AnsiString& kluczRejestru = AnsiString()) const {
    // A set in the list wins. Otherwise the set is cleared and read from the registry under
    // kluczRejestru, or under klucz when kluczRejestru is empty.
    if (WczytajZbior(okno_->ListaParametrow, klucz, &zbior)) return;
    zbior.Clear();
    WczytajZbiorZRejestru(&zbior, reg_, kluczRejestru.IsEmpty() ? klucz : kluczRejestru);
  }
  // A combo's entry: the value read (or the default) when it is an entry, else the fallback.
  void Lista(TComboBox* cb, const AnsiString& klucz, int domyslna, int zastepcza) const {
    int v = domyslna;
    // The found flag is ignored: with nothing stored v keeps domyslna. A default of -1 is never a
    // valid entry, so zastepcza becomes the effective default. Example: stored 5 in a three-entry
    // combo also gives zastepcza.
    Liczba(klucz, domyslna, v);
    cb->SetItemIndex(v >= 0 && v < cb->Items()->Count() ? v : zastepcza);
  }
  TORXKonfigReg* Rejestr() const { return reg_; }

private:
  TFmRapFiltrObrMag* okno_;
  TORXKonfigReg* reg_;
};

// Leaves in a list module only the entries whose ids the set holds; a module that lost
// nothing is emptied, since an empty module stands for all.
void OgraniczListe(TDmORXListaElementow& lista, const TMacSetOfIntegers& zbior) {
  // Loads every entry sorted by name. Entries are removed from the end so the remaining indices
  // stay valid, and new entries or ids outside the set go.
  lista.UstawPoleSortowania("Nazwa");
  lista.UstawWszystkie(true);
  lista.WczytajZBazy();
  bool usunieto = false;
  for (int i = lista.GetIlosc() - 1; i >= 0; --i) {
    lista.SetPozycja(i);
    if (lista.GetNowy() || !zbior.Contains(lista.GetId())) {
      lista.Usun();
      usunieto = true;
    }
  }
  // Nothing removed means the set covered every entry, so the module is emptied to mean all. An
  // empty set removes every entry and so also leaves the module empty.
  if (!usunieto) lista.UsunWszystko();
}

template <size_t N>
void WczytajRodzajeDok(const ZrodloOpcji& zrodlo, TMConfig* lista, const char* klucz, std::bitset<N>& wybrane,
                       const std::bitset<N>& dozwolone, const std::bitset<N>& domyslne, bool pustyDozwolony) {
  wybrane.reset();
  TMacSetOfIntegers ids(100);
  // A set present in the list is final, even when empty, and the defaults are not applied. Ids
  // outside 0..N-1, or kinds the report does not allow, are ignored.
  if (WczytajZbior(lista, klucz, &ids)) {
    for (int id : ids.Values())
      if (id >= 0 && id < static_cast<int>(N) && dozwolone.test(static_cast<size_t>(id))) wybrane.set(static_cast<size_t>(id));
    return;
  }
  TORXKonfigReg* reg = zrodlo.Rejestr();
  // In the registry a kind is chosen when a value named after it exists, numbered from 1. Example:
  // "DokZakupu1" marks kind 0.
  for (size_t i = 0; i < N; ++i)
    if (reg && dozwolone.test(i) && reg->ValueExists(AnsiString(klucz) + AnsiString(static_cast<int>(i + 1))))
      wybrane.set(i);
  // The defaults replace an empty choice only for the registry path and only when an empty choice
  // is not allowed.
  if (wybrane.none() && !pustyDozwolony) wybrane = domyslne;
}

template <size_t N>
std::bitset<N> Rodzaje(std::initializer_list<int> bity, const std::bitset<N>& dozwolone) {
  std::bitset<N> w;
  // Kinds the report does not allow are dropped, so a default set is always a subset of the
  // allowed kinds.
  for (int b : bity)
    if (dozwolone.test(static_cast<size_t>(b))) w.set(static_cast<size_t>(b));
  return w;
}

}  // namespace

TRodzajeDokSprzedazy TFmRapFiltrObrMag::DomyslneDokSprzedazy() const {
  switch (RodzajRaportu) {
    // Report kinds 27 and 60 have their own default sales kinds; the order of the numbers is
    // irrelevant.
    case 27: return Rodzaje({4, 5, 30, 25, 11}, DozwoloneDokSprzedazy);
    case 60: return Rodzaje({5, 4, 9, 23, 30, 3, 16, 1, 2, 40, 41, 6}, DozwoloneDokSprzedazy);
    default: return Rodzaje({1, 2, 3, 4, 5, 6, 7, 29}, DozwoloneDokSprzedazy);
  }
}

TRodzajeDokZakupu TFmRapFiltrObrMag::DomyslneDokZakupu() const {
  switch (RodzajRaportu) {
    case 27: return Rodzaje({0, 8, 19, 17, 15, 4}, DozwoloneDokZakupu);
    case 60: return Rodzaje({0, 3, 17, 15, 11, 1, 19, 6}, DozwoloneDokZakupu);
    // Kind 47 defaults to every purchase kind from 0 to 18 that is allowed.
    case 47: return Rodzaje({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, DozwoloneDokZakupu);
    default: return Rodzaje({0, 3, 14, 1}, DozwoloneDokZakupu);
  }
}

TRodzajeDokWewn TFmRapFiltrObrMag::DomyslneDokWewn() const {
  return Rodzaje({0, 1, 2, 3, 4, 5, 6, 7, 8}, DozwoloneDokWewn);
}

void TFmRapFiltrObrMag::UstawPanelPoziomu() {
  // Outside kinds 14, 16 and 30 the level panel is hidden, and Poziom becomes -1 unless the goods
  // choice is mode 2. The height is adjusted in every case.
  if (RodzajRaportu != 14 && RodzajRaportu != 16 && RodzajRaportu != 30) {
    PanPoziom->SetVisible(false);
    if (GetWybor() != 2) Poziom = -1;
  }
  DopasujWysokosc(false);
}

void TFmRapFiltrObrMag::WczytajDokument(TORXKonfigReg*) {
  // The registry key is not used. The header is loaded only for exactly one document, so
  // OdswiezKontrolke can show its number.
  if (Dokumenty.GetCount() == 1) NaglowekDokumentu.Wczytaj(Wykazy, Dokumenty.GetValues(0), -1);
}

void TFmRapFiltrObrMag::OdczytajParametry(TORXKonfigReg* reg) {
  // Every option is looked up first in the parameter list and then in reg. With reg null only the
  // list counts, and the code defaults apply.
  const ZrodloOpcji z(this, reg);
  const int rodzaj = RodzajRaportu;
  auto pokazDaty = [this] {
    DTPDataKon->SetDateTime(DataKon);
    DTPDataPocz->SetDateTime(DataPocz);
  };
  // Kind 46 restores no options. The period is set to its first entry and the pickers show the
  // current DataPocz and DataKon.
  if (rodzaj == 46) {
    CbDaty->SetItemIndex(0);
    pokazDaty();
    UstawDostepnoscDat(CbDaty->GetItemIndex(), LblOdDaty, LblDoDaty, DTPDataPocz, DTPDataKon);
    return;
  }
  if (rodzaj == 49) {
    int v = 0;
    // Kind 49 with no stored Param1 shows the values it already holds and reads nothing more.
    if (!z.Liczba("Param1", 0, v)) {
      CbParam1->SetItemIndex(Param1);
      MEdNumer->SetText(FloatToStr(Numer));
      EdParam2->SetText(Param2);
      return;
    }
  }
  // An exception inside is shown and ends the reading there, but the two calls after the catch
  // still run.
  try {
    // The goods item and the counterparty parameter.
    auto element = [&](TDmORXElement& el, TORXPanel* panel, const char* klucz) {
      // The element is reset first, so a hidden panel, a missing or negative id, or a failed read
      // all leave it new, which shows as empty text.
      el.OtworzNowy();
      if (!panel->GetVisible()) return;
      int id = -1;
      if (!z.Liczba(klucz, -1, id) || id < 0) return;
      try {
        el.Odczytaj(id);
      } catch (...) {
        el.OtworzNowy();
      }
    };
    // A goods item given by the context is left as it is.
    if (!TowarKontekstowy) element(*Towar, PanTowar, "Towar");
    element(*KthParam, PanParametryKontrahentow, "KthParam");
    // The general-purpose parameters.
    z.Lista(CbParam1, "Param1", rodzaj == 56 ? 1 : 0, 0);
    for (auto [ed, klucz] : {std::pair{EdParam2, "Param2"}, std::pair{EdParam4, "Param4"}}) {
      AnsiString t;
      ed->SetText(z.Tekst(klucz, t) ? t : AnsiString());
    }
    // With a default of -1, the fallback applies whenever nothing valid is stored: entry 1 for
    // kind 23, else entry 0.
    z.Lista(CbParam3, "Param3", -1, rodzaj == 23 ? 1 : 0);
    z.Lista(CbParam5, "Param5", -1, rodzaj == 23 ? 1 : 0);
    // The goods choice: from the list a mode, from the registry the entry itself.
    CbWybor->SetItemIndex(0);
    {
      AnsiString t;
      int v = 0;
      // The list stores a mode number and the registry stores the combo index. The mode becomes an
      // index by counting the allowed modes below it. Example: allowed {0,2,5} with mode 5 gives
      // entry 2. A mode that is not allowed leaves entry 0.
      if (OdczytajParametr("Wybor", t)) {
        const int tryb = t.ToIntDef(0);
        if (tryb >= 0 && tryb <= 17 && DozwoloneWybory.test(static_cast<size_t>(tryb))) {
          int pozycja = 0;
          for (int w = 0; w < tryb; ++w)
            if (DozwoloneWybory.test(static_cast<size_t>(w))) ++pozycja;
          if (pozycja < CbWybor->Items()->Count()) CbWybor->SetItemIndex(pozycja);
        }
      } else {
        // With no registry value, kind 23 starts at entry 1 and the others at entry 0. An index
        // outside the combo falls back to entry 0.
        if (!z.LiczbaZRejestru("Wybor", v)) v = rodzaj == 23 ? 1 : 0;
        CbWybor->SetItemIndex(v >= 0 && v < CbWybor->Items()->Count() ? v : 0);
      }
    }
    {
      int v = 0;
      z.Liczba("WybTowGrupowanie", 0, v);
      // Reads the mode after CbWybor is set. Grouping holds only when stored as 1 and the mode is
      // not 0, 1 or 13.
      const int w = GetWybor();
      WybTowGrupowanie = v == 1 && w != 0 && w != 1 && w != 13;
    }
    // The combos of the options.
    const bool k9 = rodzaj == 9, k12 = rodzaj == 12;
    // Kinds 17 to 19 and 23 default to entry 1 when nothing is stored.
    z.Lista(CbPominZerowe, "PominZerowe", -1, (rodzaj >= 17 && rodzaj <= 19) || rodzaj == 23 ? 1 : 0);
    z.Lista(CbWyliczWartPocz, "WyliczWartPocz", rodzaj == 19 ? 1 : 0, 0);
    z.Lista(CbPominUsTow, "PominUsunieteTow", 0, 0);
    z.Lista(CbCenyZak, "CenyZak", 0, 0);
    // Kind 9 fills this combo from the "UwzglRabaty" value, with default entry 1.
    z.Lista(CbCenaObrMag, k9 ? "UwzglRabaty" : "CenaObrMag", k9 ? 1 : 0, 0);
    z.Lista(CbKodNaWydruku, "KodNaWydruku", 0, 0);
    if (k12 && KartaMagZKontekstu) {
      // For kind 12 opened from the context, the stored print code is overridden by parameter 803
      // of Wykazy; with no parameter the code is 0.
      TMCfgParam* p = Wykazy ? Wykazy->Parametr(803, true) : nullptr;
      CbKodNaWydruku->SetItemIndex(p ? p->GetAsIntegerDef(0) : 0);
    }
    // The key follows the kind: "OdKolejkiFifo" for 9, "UwzglRabaty" for 12, otherwise "WylWart".
    // Kinds 9 and 12 default to entry 1.
    z.Lista(CbWylWart, k9 ? "OdKolejkiFifo" : k12 ? "UwzglRabaty" : "WylWart", k9 || k12 ? 1 : 0, 0);
    z.Lista(CbCenaIlWart, "CenaIlWart", 0, 0);
    // Kinds 9 and 18 fall back to entry 2 when nothing valid is stored; the others fall back to
    // entry 0.
    z.Lista(CbMarzaNetBrt, "MarzaNetBrt", -1, k9 || rodzaj == 18 ? 2 : 0);
    z.Lista(CbMarzaWStu, "MarzaWStu", 0, 0);
    // Documents.
    Dokumenty.Clear();
    // Ids in the list win. Otherwise single-document mode reads one registry integer, and when
    // that value is absent id stays 0 and 0 is added.
    if (!WczytajZbior(ListaParametrow, "Dokument", &Dokumenty)) {
      Dokumenty.Clear();
      if (CzyWyborJednegoDokumentu()) {
        int id = 0;
        z.LiczbaZRejestru("Dokument", id);
        if (id >= 0) Dokumenty.Add(id);
      } else {
        WczytajZbiorZRejestru(&Dokumenty, reg, "Dokument");
      }
    }
    // The header is cleared so that no earlier document survives when the choice is not exactly
    // one document.
    NaglowekDokumentu.Czysc();
    WczytajDokument(reg);
    // Users.
    ListaUzytkownikow->UsunWszystko();
    Uzytkownicy.Clear();
    // The list key is "Uzytkownik" and the registry key is "Uzytkownicy".
    z.Zbior("Uzytkownik", Uzytkownicy, "Uzytkownicy");
    {
      // Trims the user list like OgraniczListe but keeps the list even when nothing was removed.
      // WszyscyUzytkownicy records that case for the summary text.
      ListaUzytkownikow->UstawPoleSortowania("Nazwa");
      ListaUzytkownikow->UstawWszystkie(true);
      ListaUzytkownikow->WczytajZBazy();
      bool usunieto = false;
      for (int i = ListaUzytkownikow->GetIlosc() - 1; i >= 0; --i) {
        ListaUzytkownikow->SetPozycja(i);
        if (ListaUzytkownikow->GetNowy() || !Uzytkownicy.Contains(ListaUzytkownikow->GetId())) {
          ListaUzytkownikow->Usun();
          usunieto = true;
        }
      }
      WszyscyUzytkownicy = !usunieto;
    }
    // The periods.
    auto okres = [&](const char* kTyp, const char* kPocz, const char* kKon, TComboBox* cb, TLabel* lOd, TLabel* lDo,
                     TDateTimePicker* dtpPocz, TDateTimePicker* dtpKon, TDateTime& pocz, TDateTime& kon) {
      // The period type defaults to 2 in a scheduled run and to 0 otherwise. Only type 0 reads
      // stored day numbers; a missing or negative value keeps the current date.
      int typ = ZHarmonogramu ? 2 : 0;
      z.Liczba(kTyp, 0, typ);
      cb->SetItemIndex(typ);
      // Reads back the combo rather than typ, so the check follows the entry the combo actually
      // took.
      if (cb->GetItemIndex() == 0) {
        int d = -1;
        if (z.Liczba(kPocz, -1, d) && d >= 0) pocz = d;
        d = -1;
        if (z.Liczba(kKon, -1, d) && d >= 0) kon = d;
      }
      const int indeks = cb->GetItemIndex();
      const bool jedna = CzyJednaData();
      UstawDostepnoscDat(indeks, lOd, lDo, dtpPocz, jedna ? dtpPocz : dtpKon);
      // UstalDatyOkresu derives the dates for the chosen type. With a single date, the begin date
      // is passed as both ends.
      UstalDatyOkresu(indeks, pocz, jedna ? pocz : kon, DataZleceniaHarmonogramu);
      dtpKon->SetDateTime(kon);
      dtpPocz->SetDateTime(pocz);
    };
    okres("TypDaty", "DataPocz", "DataKon", CbDaty, LblOdDaty, LblDoDaty, DTPDataPocz, DTPDataKon, DataPocz, DataKon);
    {
      int v = 0;
      // The second period is checked only when a value is found and is not zero.
      CbOkres2->SetChecked(z.Liczba("Okres2", 0, v) && v != 0);
    }
    okres("Typ2Daty", "Data2Pocz", "Data2Kon", CbDaty2, LblOdDaty2, LblDoDaty2, DTPDataPocz2, DTPDataKon2, Data2Pocz,
          Data2Kon);
    // Times.
    for (auto [dtp, klucz] : {std::pair{DtpTime1, "Czas1"}, std::pair{DtpTime2, "Czas2"}}) {
      AnsiString t;
      if (z.Tekst(klucz, t)) dtp->SetDateTime(TdtTools().FromString(t, 13).Value);
    }
    // Document kinds.
    WczytajRodzajeDok(z, ListaParametrow, "DokSprzedazy", DokSprzedazy, DozwoloneDokSprzedazy, DomyslneDokSprzedazy(),
                      PustyWyborDok);
    WczytajRodzajeDok(z, ListaParametrow, "DokZakupu", DokZakupu, DozwoloneDokZakupu, DomyslneDokZakupu(),
                      PustyWyborDok);
    WczytajRodzajeDok(z, ListaParametrow, "DokWewn", DokWewn, DozwoloneDokWewn, DomyslneDokWewn(), PustyWyborDok);
    // Quantity limits and the number.
    CzyStanMin = CzyStanMax = false;
    {
      AnsiString t;
      double v = 0;
      if (z.Tekst("StanMin", t) && AkceptujTekstIlosci(t, 3, v)) {
        StanMin = v;
        CzyStanMin = true;
      }
      if (z.Tekst("StanMax", t) && AkceptujTekstIlosci(t, 3, v)) {
        StanMax = v;
        CzyStanMax = true;
      }
      // Unlike OdczytajKontrolke, which clamps, a stored pair with minimum above maximum drops
      // both. Example: 10 and 5 leave no limit.
      if (CzyStanMin && CzyStanMax && StanMin > StanMax) CzyStanMin = CzyStanMax = false;
      if (z.Tekst("Numer", t) && AkceptujTekstIlosci(t, 0, v)) {
        Numer = v;
        CzyNumer = true;
      }
    }
    // Assortments and articles.
    for (auto [lista, zbior, klucz] : {std::tuple{static_cast<TDmORXListaElementow*>(ListaAsortymentow.get()),
                                                  &Asortymenty, "Asortyment"},
                                       std::tuple{static_cast<TDmORXListaElementow*>(ListaArtykulow.get()), &Artykuly,
                                                  "Artykuly"}}) {
      // Each list is cleared and restored from the set stored under the same key in both the list
      // and the registry.
      lista->UsunWszystko();
      zbior->Clear();
      z.Zbior(klucz, *zbior);
      OgraniczListe(*lista, *zbior);
    }
    // Tills: the devices blocked for the user are never chosen.
    {
      // Blocked tills are removed from the choice. When nothing is chosen but some tills are
      // blocked, the list keeps every unblocked till and Kasy takes their ids. Example: tills 1, 2
      // and 3 with 2 blocked give list {1,3}.
      ListaKas->UsunWszystko();
      Kasy.Clear();
      TMacSetOfIntegers zablokowane(100);
      TDmORXListaKas::SpiszZablokowaneUrzadzeniaUzytkownika(Wykazy, ListaKas->GetKontekst(), &zablokowane, nullptr,
                                                            false);
      z.Zbior("Kasa", Kasy);
      for (int id : zablokowane.Values()) Kasy.Remove(id);
      ListaKas->UstawPoleSortowania("Nazwa");
      ListaKas->UstawWszystkie(true);
      ListaKas->WczytajZBazy();
      TMacSetOfIntegers dozwolone(100);
      for (const TElementListy& e : ListaKas->Elementy())
        if (!zablokowane.Contains(e.Id)) dozwolone.Add(e.Id);
      const bool wszystkieBezZablokowanych = Kasy.IsEmpty() && !zablokowane.IsEmpty();
      bool usunieto = false;
      for (int i = ListaKas->GetIlosc() - 1; i >= 0; --i) {
        ListaKas->SetPozycja(i);
        const int id = ListaKas->GetId();
        if (ListaKas->GetNowy() || (wszystkieBezZablokowanych ? zablokowane.Contains(id) : !Kasy.Contains(id))) {
          ListaKas->Usun();
          usunieto = true;
        }
      }
      // When nothing was removed the list is emptied to mean all, as in OgraniczListe.
      if (!usunieto) ListaKas->UsunWszystko();
      if (wszystkieBezZablokowanych) Kasy = dozwolone;
    }
    // Counterparty choices: the lists hold the chosen counterparties that still exist.
    {
      struct Wybor {
        const char* klucz;
        TMacSetOfIntegers* zbior;
        TORXBackwardCompatibilityListaKontrahentow* lista;
        TORXEdit* edycja;
        bool wszyscyToNikt;
      };
      const Wybor wybory[] = {
          {"Producent", &Producenci, ListaProducentow.get(), EdProducent, false},
          {"Kontrahent", &Kontrahenci, ListaKontrahentow.get(), EdKontrahent, true},
          {"Dostawcy", &Dostawcy, ListaDostawcow.get(), EdDostawca, true},
          {"TowaryDostawcow", &TowaryDostawcow, ListaTowDostawcow.get(), EdTowDostawcow, true},
      };
      for (const Wybor& w : wybory) {
        w.zbior->Clear();
        // Kind 12 reads no counterparty choice, so all four stay empty.
        if (rodzaj != 12) z.Zbior(w.klucz, *w.zbior);
        w.lista->UsunWszystko();
        // The set is rebuilt from the entries still in the database, so ids of deleted
        // counterparties drop out.
        if (!w.zbior->IsEmpty()) {
          w.lista->WczytajZBazy();
          for (int i = w.lista->GetIlosc() - 1; i >= 0; --i) {
            w.lista->SetPozycja(i);
            if (!w.zbior->Contains(w.lista->GetId())) w.lista->Usun();
          }
          w.zbior->Clear();
          for (const TElementListy& e : w.lista->Elementy()) w.zbior->Add(e.Id);
        }
        // Except for producers, a choice that covers every counterparty is cleared to mean all.
        if (w.wszyscyToNikt && CzyWszyscyKontrahenci(w.lista, *w.zbior)) {
          w.zbior->Clear();
          w.lista->UsunWszystko();
        }
        OdswiezKontrolke(w.edycja);
      }
    }
    // Categories.
    ListaKategorii->UsunWszystko();
    Kategorie.Clear();
    z.Zbior("Kategoria", Kategorie);
    OgraniczListe(*ListaKategorii, Kategorie);
    // Warehouses: a fixed one replaces the stored choice; ids gone from the database drop out.
    {
      ListaMagazynow->UsunWszystko();
      Magazyny.Clear();
      // A fixed warehouse (MagazynZadany not negative) replaces any stored choice.
      if (MagazynZadany < 0)
        z.Zbior("Magazyn", Magazyny);
      else
        Magazyny.Add(MagazynZadany);
      // A copy is needed because ids missing from the database are removed from Magazyny while the
      // loop reads the copy.
      const TMacSetOfIntegers wybrane = Magazyny;
      ListaMagazynow->UstawPoleSortowania("Nazwa");
      ListaMagazynow->UstawWszystkie(true);
      ListaMagazynow->WczytajZBazy();
      TMacSetOfIntegers wczytane(100);
      for (const TElementListy& e : ListaMagazynow->Elementy()) wczytane.Add(e.Id);
      bool usunieto = false;
      for (int i = ListaMagazynow->GetIlosc() - 1; i >= 0; --i) {
        ListaMagazynow->SetPozycja(i);
        if (ListaMagazynow->GetNowy() || !wybrane.Contains(ListaMagazynow->GetId())) {
          ListaMagazynow->Usun();
          usunieto = true;
        }
      }
      for (int id : wybrane.Values())
        if (!wczytane.Contains(id)) Magazyny.Remove(id);
      if (!usunieto) ListaMagazynow->UsunWszystko();
    }
    // With a default of -1, entry 0 applies when nothing valid is stored.
    z.Lista(CbRemZamyka, "RemZamykaOkres", -1, 0);
    // Components and their roles.
    for (auto [klucz, skl] : {std::pair{"Skladniki", &Skladniki}, std::pair{"Skladniki2", &Skladniki2}}) {
      // Roles in the list win. Otherwise each component's role is read from a registry value named
      // by the prefix and its name. A role outside 0..getIloscPozycji takes the default role, and
      // zapisana marks whether any role was stored.
      if (WczytajSkladniki(ListaParametrow, klucz, skl)) continue;
      bool zapisana = false;
      for (int i = 0; i < skl->getIloscSkladnikow(); ++i) {
        const int numer = skl->getSkladnikByIndeks(i);
        const AnsiString nazwa = skl->getNazwaSkladnika(numer);
        int rola = -1;
        z.LiczbaZRejestru(skl->getPrefixNazwy() + nazwa, rola);
        if (rola < 0 || rola > skl->getIloscPozycji())
          rola = skl->getDomyslnaRolaSkladnika(numer);
        else
          zapisana = true;
        skl->setRolaSkladnika(nazwa, rola);
      }
      // For kind 1002 with no stored role, component 2 of Skladniki2 takes CbPominZerowe's entry.
      // This relies on CbPominZerowe having been read above.
      if (skl == &Skladniki2 && rodzaj == 1002 && !zapisana) skl->setRolaSkladnika(2, CbPominZerowe->GetItemIndex());
    }
    {
      // The level is read only from the registry and defaults to the last entry. A value outside
      // the combo gives entry 0, and the panel is set up only after that.
      int v = CbPoziom->Items()->Count() - 1;
      z.LiczbaZRejestru("Poziom", v);
      CbPoziom->SetItemIndex(v >= 0 && v < CbPoziom->Items()->Count() ? v : 0);
      UstawPanelPoziomu();
    }
    z.Lista(CbNazwaSklepu, "NazwaSklepu", 0, 0);
    // Date periods: "od_do" in the list, "od;do" in the registry.
    if (OkresyDat) {
      OkresyDat->clear();
      AnsiString t;
      auto dodaj = [this](const AnsiString& tekst, char znak) {
        const std::string s = tekst.str();
        const size_t p = s.find(znak);
        const AnsiString od(s.substr(0, p).c_str());
        const AnsiString do_(p == std::string::npos ? "" : s.substr(p + 1).c_str());
        OkresyDat->push_back(std::make_unique<TOkresDat>(od.ToIntDef(0), do_.ToIntDef(0)));
      };
      if (OdczytajParametr("DataOkres0", t)) {
        // Reading stops at the first index missing from the list.
        for (int i = 0; OdczytajParametr(AnsiString("DataOkres") + AnsiString(i), t); ++i) dodaj(t, '_');
      } else if (reg) {
        // Reading stops at the first registry value that is missing or not a string.
        for (int i = 0;; ++i) {
          const AnsiString nazwa = AnsiString("DataOkres") + AnsiString(i);
          if (!reg->ValueExists(nazwa) || reg->GetDataType(nazwa) != rdString) break;
          dodaj(reg->ReadString(nazwa), ';');
        }
      }
    }
    WczytajFiltrTypowTowarow(StanTypowTowarow, ListaParametrow, reg);
    // The filter limits the goods when something it offers is switched off.
    {
      const TStanFiltruTypowTowarow& s = StanTypowTowarow;
      // The filter is active when group 0 is offered but off or has an ordinary kind off, or when
      // any of groups 1..6 is offered but off.
      bool ogranicza = s.GrupyDostepne.test(0) && (!s.GrupyWlaczone.test(0) || !s.RodzajeZwyklych.all());
      for (size_t g = 1; g < 7; ++g) ogranicza = ogranicza || (s.GrupyDostepne.test(g) && !s.GrupyWlaczone.test(g));
      StanTypowTowarow.Aktywny = ogranicza;
    }
    // Only a scheduled run with the panel visible takes the recipient fields from the list; a
    // missing entry empties its field.
    if (PanKestrovan->GetVisible() && ZHarmonogramu) {
      AnsiString t;
      EdKVNKodSklepu->SetText(OdczytajParametr("KVNKodSklepu", t) ? t : AnsiString());
      EdKVNKatalog->SetText(OdczytajParametr("KVNKatalog", t) ? t : AnsiString());
    }
    if (TekstyDok) TekstyDok->WczytajZRejestru(reg, ListaParametrow);
  } catch (...) {
    EMException::ShowCurrentException();
  }
  // These run even after an exception above: the price-level refresh adjusts the dependent
  // controls of kind 9, and UstawOkres2 follows.
  OdswiezKontrolke(CbCenaIlWart);
  UstawOkres2();
}
