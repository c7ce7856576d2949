// The goods-sales report takes the filter window's options: the checks of the chosen sales
// kinds, the option fields and the flags derived from them, the goods the report covers, the
// printout's parameter description, the report goods buffer and the producers' goods.
#include <cmath>
#include <memory>
#include <unordered_set>

#include "platform/brk/MConfig.h"
#include "platform/brk/MLgTools.h"
#include "platform/brk/MacSetOfIntegers.h"
#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXListaTowarow.h"
#include "platform/suite/ORXProgress.h"
#include "platform/suite/ORXTypyTowaru.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/base/KomunikatyRaportu.h"
#include "reports/base/TekstyParametrow.h"
#include "reports/filter/FmRapFiltrObrMag.h"
#include "reports/filter/UstawieniaWykazow.h"
#include "reports/sales/RapSprzedazTowarow.h"
#include "reports/sales/RapSprzedazTowarowWspolne.h"
#include "reports/support/ORXRapParam.h"
#include "reports/support/RapBuforTowarow.h"
#include "reports/utils/KonfiguracjaRap.h"
#include "reports/utils/KopiaZbioru.h"
#include "reports/utils/NazwyIMagazyny.h"

namespace {

// The value every refusal below returns; full acceptance returns 1.
constexpr int kOdrzucone = 4;

using rapsprz::Tekst;

// The time of day of a moment in whole seconds, as a fraction of a day.
double PoraDnia(TDateTime t) {
  // The fractional part of the day number is scaled to seconds and rounded to a whole second. For
  // example, a fraction of 0.7500001 gives 64800.0086 seconds, which rounds to 64800, and the
  // result is 0.75. Because floor is used, a negative day value still yields a fraction in [0, 1).
  const double sekundy = std::round((t.Val - std::floor(t.Val)) * 86400.0);
  return sekundy / 86400.0;
}

// A linear test of whether w equals any value in the list. An empty list gives false.
bool Jest(int w, std::initializer_list<int> lista) {
  for (int x : lista)
    if (w == x) return true;
  return false;
}

// Every call below passes the report's own set first and the window's or computed set second.
constexpr auto Kopiuj = &KopiujZbior;

// The ids are joined with commas and nothing comes before the first one. An empty set gives an
// empty string. The whole set goes into a single list, with no 255-id chunks.
AnsiString ListaId(const TMacSetOfIntegers& ids) {
  AnsiString s;
  for (int v : ids.Values()) s += AnsiString(s.IsEmpty() ? "" : ",") + AnsiString(v);
  return s;
}

// "Kol IN (...)" in chunks of 255 ids.
AnsiString WarunekIn(const char* kolumna, const TMacSetOfIntegers& ids) {
  AnsiString s = "(";
  int i = 0;
  for (int v : ids.Values()) {
    if (i % 255 == 0) s += AnsiString(i ? ") OR " : "") + kolumna + " IN (";
    else s += ",";
    s += AnsiString(v);
    ++i;
  }
  return s + "))";
}

// The goods list of the acceptance: the goods of Towar that pass its settings.
struct ListaTowarowSprzedazy {
  bool TylkoZmieniajaceStan = false;  // services and deposits left out
  bool BezUsunietych = false;
  // An empty set filters nothing either, because the assortment condition is only added when the
  // set has members.
  const TMacSetOfIntegers* Asortymenty = nullptr;    // null: no assortment filter
  const TMacSetOfIntegers* Towary = nullptr;         // null: no goods-id filter
  const TMacSetOfIntegers* Dostawcy = nullptr;       // the goods of these suppliers only (empty: all)
  const TMacSetOfIntegers* Producenci = nullptr;     // of the user's choice only

  // The query starts from "WHERE 1=1" so that each filter can be appended as " AND ...". Filters
  // that are null or empty add nothing. The ids come back ascending, read through a forward-only
  // query.
  std::vector<int> Wczytaj(TDmORXWDWykazy* wykazy) const {
    AnsiString sql = "SELECT TowId FROM Towar WHERE 1=1";
    if (TylkoZmieniajaceStan) sql += " AND TypTowaru NOT IN (" + TypyTowaruNieZmieniajaceStanuSQL() + ")";
    if (BezUsunietych) sql += " AND Aktywny <> 0";
    if (Asortymenty && !Asortymenty->IsEmpty()) sql += " AND " + WarunekIn("AsId", *Asortymenty);
    // Unlike the other sets, a goods set that is given but empty matches no goods at all.
    if (Towary) sql += Towary->IsEmpty() ? AnsiString(" AND 1=0") : " AND " + WarunekIn("TowId", *Towary);
    if (Producenci && !Producenci->IsEmpty()) sql += " AND " + WarunekIn("Producent", *Producenci);
    // The supplier condition reaches the goods through the store's supplier, goods and contractor
    // tables. It matches contractor ids against the whole supplier set in a single IN list.
    if (Dostawcy && !Dostawcy->IsEmpty())
      sql += " AND TowId IN (SELECT ST.TowId FROM SklepDost SD "
             "JOIN SklepTowar ST ON (SD.SklepId=ST.SklepId AND SD.SklepTowId=ST.SklepTowId) "
             "JOIN SklepKontr SK ON (SD.SklepId=SK.SklepId AND SD.SklepKontrId=SK.SklepKontrId) "
             "WHERE SK.KontrId IN (" + ListaId(*Dostawcy) + "))";
    TKMQuery q(nullptr);
    wykazy->GetBazaDanych()->PowiazQuery(&q);
    q.SetForwardOnly(true);
    q.GetSQL()->SetText(sql + " ORDER BY TowId");
    q.Open();
    std::vector<int> ids;
    // The field is looked up once before the loop and then read on each row.
    for (TMField* f = q.FieldByName("TowId"); !q.Eof(); q.Next()) ids.push_back(f->GetAsInteger());
    q.Close();
    return ids;
  }
};

}  // namespace

// The method validates the chosen sales kinds first. It then copies the window's options, derives
// flags, and builds the Towary set from a schedule, the goods list or the user's choice. Next it
// decides WszystkieTowary, then loads the printout description and the goods buffer and applies
// the producer filter. It returns 1 on acceptance and kOdrzucone otherwise. Every validity check
// runs before any option is overwritten, so an early refusal leaves the previous options in place.
int TORXRapSprzedazTowarow::AkceptujParametry(TFmRapFiltrObrMag* okno) {
  // The lambda shows the warning and returns the refusal code, so each check can simply return its
  // result.
  auto odmow = [this](const AnsiString& tekst) {
    PokazKomunikat(OnZapisz, tekst, ORX_RAP_UWAGA(), 48, 1, 1);
    return kOdrzucone;
  };
  // the sales kinds
  const TRodzajeDokSprzedazy& dok = okno->DokSprzedazy;
  if (dok.none())
    return odmow(Tekst("TxToolsMsgBox_00001", "Należy wybrać przynajmniej jeden dokument sprzedaży."));
  // Sales kind 1 cannot be combined with kind 25 or kind 31.
  if (dok.test(1) && (dok.test(25) || dok.test(31)))
    return odmow(Tekst("TxToolsMsgBox_00004",
                       "W dokumentach sprzedaży nie można wybrać jednocześnie:\n\"faktury własne\" i \"WZ wszystkie\" "
                       "lub \"Wszystkie rozbieżności z wydania\".\n\nProszę poprawić wybór."));
  // Sales kind 2 cannot be combined with kind 32.
  if (dok.test(2) && dok.test(32))
    return odmow(Tekst("apSAkceptujTxToolsMsgBox",
                       "W dokumentach sprzedaży nie można wybrać jednocześnie:\n\"faktury korygujące\" i \"Wszystkie "
                       "zwroty odb\".\n\nProszę wybrać tylko jedną z tych pozycji."));
  // The breakdown by promotion time (Wybor 13) cannot be combined with the FIFO price level
  // (CenyZak 1).
  if (okno->Wybor == 13 && okno->CenyZak == 1)
    return odmow(Tekst("TxToolsMsgBox_00003",
                       "Wybrane zostało rozbicie na czas promocji, wtedy nie można wybrać poziomu cen FIFO"));

  // options as they stand
  FiltrTypowTowarow = okno->PanTypyTowarow && okno->PanTypyTowarow->GetVisible() ? &okno->StanTypowTowarow : nullptr;
  DokSprzedazy = okno->DokSprzedazy;
  Wybor = okno->Wybor;
  WybTowGrupowanie = okno->WybTowGrupowanie;
  PominZerowe = okno->PominZerowe;
  TekstKontrahentow = okno->EdKontrahent ? okno->EdKontrahent->GetText() : AnsiString();
  Kopiuj(Kontrahent, okno->Kontrahenci);
  Kopiuj(Uzytkownik, okno->Uzytkownicy);
  Kopiuj(TowaryDostawcow, okno->TowaryDostawcow);
  DataPocz = okno->DataPocz;
  DataKon = okno->DataKon;
  // The date part comes from DataPocz and the time of day from Czas1. For example, a DataPocz
  // value of 45000.0 and a Czas1 of 06:00 (fraction 0.25) give 45000.25.
  DataCzasPocz = TDateTime(DataPocz.Val + PoraDnia(okno->Czas1));
  DataCzasKon = TDateTime(DataKon.Val + PoraDnia(okno->Czas2));
  // This flag is set only in report-parameter mode, with a data module present, when working with
  // batches, and when Param5 is non-zero.
  KorektyPartiiWgDatyDok = CzyTrybRapParam() && DmWykazy && DmWykazy->CzyPracaZPartiami() && okno->Param5 != 0;
  PominUsunieteTow = okno->PominUsunieteTow;
  CenyZak = okno->CenyZak;
  Okres2 = okno->Okres2;
  Data2Pocz = okno->Data2Pocz;
  Data2Kon = okno->Data2Kon;
  Kopiuj(Producent, okno->Producenci);
  Kopiuj(Asortyment, okno->Asortymenty);
  Kopiuj(Kategoria, okno->Kategorie);
  Kopiuj(Artykuly, okno->Artykuly);
  Kopiuj(Magazyn, okno->Magazyny);
  Kopiuj(Dostawcy, okno->Dostawcy);
  TekstMagazynow = okno->EdMagazyn ? okno->EdMagazyn->GetText() : AnsiString();
  TekstAsortymentow = okno->EdAsortyment ? okno->EdAsortyment->GetText() : AnsiString();
  MarzaNetBrt = okno->MarzaNetBrt;
  MarzaWStu = okno->MarzaWStu;
  NaglowekDok = okno->NaglowekDokumentu;
  Kopiuj(Dokument, okno->Dokumenty);

  // the chosen documents' numbers
  TekstDokumentow = AnsiString();
  // Loading each document into NaglowekDok replaces the header copied from the window. After the
  // loop NaglowekDok holds the last document read, and the Wybor 5 branch below reads its goods
  // from that header.
  int numerow = 0;
  for (int dokId : Dokument.Values()) {
    if (numerow > 0) TekstDokumentow += ", ";
    NaglowekDok.Wczytaj(DmWykazy, dokId, -1);
    TekstDokumentow += NaglowekDok.NrDok;
    // At most 27 numbers are listed. With 30 documents the text shows 27 numbers followed by
    // "...".
    if (++numerow == 27) {
      TekstDokumentow += "...";
      break;
    }
  }

  // derived options
  RodzajWykresu = okno->KodNaWydruku == 0 ? 0 : okno->KodNaWydruku == 1 ? 1 : 2;
  // The split by customers applies only when the report is not broken down by warehouse.
  RozbijWgKontrahentow = okno->WylWart && !WgMagazynow;
  PominUslugi = okno->Param3 == 0;
  AktualneCeny = okno->CenaObrMag != 0;
  // When Param1 is set and Wybor is 0 or 1, stock levels are read. Otherwise the flag follows
  // WgMagazynow, and the next check can still clear it. For example, Wybor 17 with WgMagazynow set
  // gives true here, and the check below then sets it back to false.
  WczytajStany = okno->Param1 != 0 && (Wybor == 0 || Wybor == 1) ? true : WgMagazynow;
  WczytajStanyMagazynow = okno->Param1 != 0 && Wybor == 17;
  // Only Wybor values 0, 1, 5, 6, 7 and 13 keep the stock reading.
  if (!Jest(Wybor, {0, 1, 5, 6, 7, 13})) WczytajStany = false;
  const bool aktywny = FiltrTypowTowarow && FiltrTypowTowarow->Aktywny;
  // Wybor 7 and 13 never use receipts. For other choices, receipts can still be switched off below
  // when neither receipt kind is chosen.
  CzyParagony = !(Wybor == 7 || Wybor == 13);

  // Goods come from the user's own pick for Wybor 13 and 0, and whenever goods grouping is on.
  const bool zWyboru = Wybor == 13 || Wybor == 0 || WybTowGrupowanie;
  // This bitset marks which of the goods-type codes 0 to 6 do not change stock. It is built once
  // and passed when services are to be left out.
  const std::bitset<7> nieZmieniajace = [] {
    std::bitset<7> b;
    for (int t = 0; t < 7; ++t) b.set(t, !CzyTypTowaruZmieniaStan(t));
    return b;
  }();
  // The lambda returns true without touching Towary when there is no type filter, the filter is
  // inactive, or a schedule is being edited. Otherwise it narrows Towary to the filter's types and
  // reports whether any goods remain.
  auto filtrujTypy = [&]() {
    if (!FiltrTypowTowarow || !aktywny || EdycjaHarmonogramu) return true;
    FiltrujTowaryWgTypow(*FiltrTypowTowarow, DmWykazy, &Towary, PominUslugi ? &nieZmieniajace : nullptr);
    return !Towary.IsEmpty();
  };
  const AnsiString brakTowarow = "Brak towarów do wykonania raportu.";

  // goods stored with a schedule
  if ((Harmonogram || EdycjaHarmonogramu) && zWyboru) {
    // The set is cleared first so that only the ids stored in the configuration are in it.
    Towary.Clear();
    WczytajZbior(Konfiguracja, "TowIdsyZHarmonogramu", &Towary);
    // A schedule has no one to pick the goods: an empty list would report nothing as "no data".
    if (Harmonogram && Towary.IsEmpty() && (Wybor == 13 || Wybor == 0)) {
      PokazKomunikat(OnZapisz, TekstPustejListyTowarowHarmonogramu(), ORX_RAP_UWAGA(), 16, ksllSevere, 1);
      return kOdrzucone;
    }
    // The stored set is kept in TowaryHarmonogramu. During a run it bounds the query; while a
    // schedule is edited it becomes the preselection for the goods choice below.
    Kopiuj(TowaryHarmonogramu, Towary);
    // The stored goods pass what the window's choice lets through, as the receipts' SQL does:
    // services and deposits, deleted goods and assortments as the options say.
    if (Harmonogram) {
      // The stored ids are filtered through the same query used for the goods list, restricted to
      // exactly those ids.
      ListaTowarowSprzedazy lista;
      lista.TylkoZmieniajaceStan = PominUslugi;
      lista.BezUsunietych = PominUsunieteTow;
      lista.Asortymenty = &Asortyment;
      lista.Towary = &TowaryHarmonogramu;
      Towary.Clear();
      for (int id : lista.Wczytaj(DmWykazy)) Towary.Add(id);
      if (Towary.IsEmpty()) return odmow(brakTowarow);
    }
    if (!filtrujTypy()) return odmow(brakTowarow);
  }

  // goods from the goods list
  bool listaBezAsortymentow = true, listaBezTowarow = true;
  // This section is skipped when the caller supplied the goods set, or when a schedule run has
  // already built it from the stored ids.
  if (!ZbiorTowarowZWywolania && !(Harmonogram && zWyboru)) {
    ListaTowarowSprzedazy lista;
    lista.TylkoZmieniajaceStan = PominUslugi;
    lista.BezUsunietych = PominUsunieteTow;
    lista.Dostawcy = &TowaryDostawcow;
    // Wybor 1, 2, 8, 9 and 10 restrict the goods by assortment. Wybor 5 and 7 take the goods of
    // documents. Wybor 14 passes the assortment set, and an empty set filters nothing. Every other
    // choice keeps only the type, deletion and supplier filters.
    if (Jest(Wybor, {1, 2, 8, 9, 10})) {
      lista.Asortymenty = Asortyment.IsEmpty() ? nullptr : &Asortyment;
    } else if (Wybor == 5) {
      NaglowekDok.WczytajTowary(DmWykazy, &Towary);
      lista.Towary = &Towary;
    } else if (Wybor == 7) {
      // Wybor 7 takes the union of the goods of every chosen document.
      Towary.Clear();
      TMacSetOfIntegers towaryDok(100);
      for (int dokId : Dokument.Values()) {
        NormNaglDokRec naglowek;
        naglowek.Wczytaj(DmWykazy, dokId, -1);
        naglowek.WczytajTowary(DmWykazy, &towaryDok);
        for (int t : towaryDok.Values()) Towary.Add(t);
      }
      lista.Towary = &Towary;
    } else if (Wybor == 14) {
      lista.Asortymenty = &Asortyment;
    }
    if (zWyboru) {
      // the user's choice, starting from and returning into the schedule's goods
      lista.Dostawcy = nullptr;
      lista.Asortymenty = Asortyment.IsEmpty() ? nullptr : &Asortyment;
      lista.Producenci = &Producent;
      const std::vector<int> ids = lista.Wczytaj(DmWykazy);
      const std::unordered_set<int> dozwolone(ids.begin(), ids.end());
      TDmORXListaTowarow wybor(nullptr, GetDmWykazyBiezace());
      wybor.WczytajZBazy();
      // The loop walks backwards so that deleting a position does not shift positions it has yet
      // to visit.
      for (int i = wybor.GetIlosc() - 1; i >= 0; --i) {
        wybor.SetPozycja(i);
        if (!dozwolone.count(wybor.GetId())) wybor.Usun();
      }
      // The search text the user left in the goods choice is kept for the next run.
      wybor.OdczytajFiltry("RapObrMag");
      // If the choice is cancelled, the parameters are refused without a message.
      if (!wybor.ZaznaczWieleWWykazie(&TowaryHarmonogramu, false, nullptr, false)) return kOdrzucone;
      wybor.ZapiszFiltry("RapObrMag");
      Kopiuj(Towary, TowaryHarmonogramu);
      // The choice already reflects producers and assortments, so the final query is restricted by
      // the chosen goods alone.
      lista.Producenci = nullptr;
      lista.Asortymenty = nullptr;
      lista.Towary = &Towary;
    }
    // These two flags record whether the final query was bounded by assortments or goods.
    // WszystkieTowary is decided from them below.
    listaBezAsortymentow = lista.Asortymenty == nullptr;
    listaBezTowarow = lista.Towary == nullptr;
    const std::vector<int> ids = lista.Wczytaj(DmWykazy);
    // Only for choices other than 0, 7 and 13, and without grouping, does the query's result
    // replace Towary. In those three cases and under grouping, Towary stays as it was built above.
    if (!Jest(Wybor, {0, 7, 13}) && !WybTowGrupowanie) {
      Towary.Clear();
      for (int id : ids) Towary.Add(id);
    }
    if (!filtrujTypy()) return odmow(brakTowarow);
    // No goods chosen would read no document position but every receipt (an empty set does not
    // restrict the receipts): the report would show the tills' sales alone.
    if (Towary.IsEmpty() && !EdycjaHarmonogramu) return odmow(brakTowarow);
    // While a schedule is edited, the stored goods are always removed. A new set is stored only
    // when the goods come from the user's choice.
    if (EdycjaHarmonogramu) {
      UsunParametry(Konfiguracja, "TowIdsyZHarmonogramu");
      if (zWyboru) ZapiszZbior(Konfiguracja, "TowIdsyZHarmonogramu", &Towary);
    }
  }

  // receipts
  CzyParagonyWlasne = DokSprzedazy.test(5);
  CzySprzedazNaKasach = DokSprzedazy.test(4);
  if (!CzyParagonyWlasne && !CzySprzedazNaKasach) CzyParagony = false;

  // every goods item covered
  WszystkieTowary = false;
  const bool paragony = CzyParagonyWlasne || CzySprzedazNaKasach;
  // Every one of these must hold before the report can be treated as covering every goods item.
  const bool warunki = !PominUsunieteTow && !RozbijWgKontrahentow && okno->Param3 == 1 && CenyZak != 1 && paragony;
  if (Harmonogram && Wybor == 0) {
    // In a schedule run with Wybor 0, coverage is judged by count alone. For example, 1200 ids in
    // Towary against 1200 rows in Towar gives true.
    WszystkieTowary = warunki && Towary.GetCount() == PoliczTowary();
  } else if (warunki && listaBezAsortymentow && (Wybor == 0 || Wybor == 1)) {
    // A list with no goods bound covers everything unless the type filter is active. A bound list
    // must match the full goods count.
    if (listaBezTowarow) WszystkieTowary = !aktywny;
    else WszystkieTowary = Towary.GetCount() == PoliczTowary();
  }

  // the printout's parameters, the goods buffer and the producers' goods
  TMCfgParam* p759 = DmWykazy ? DmWykazy->Parametr(759, true) : nullptr;
  // The description is loaded unless configuration parameter 759 holds 2.
  if (!(p759 && p759->GetAsIntegerDef(0) == 2)) WczytajParametryWydruku(okno);
  // The buffer is filled before the producer filter below, which reads each item's producer from
  // it.
  PrzygotujBuforTowarow(GetDmWykazyBiezace());
  if (!Producent.IsEmpty()) {
    TRapBuforTowarow* bufor = GetBuforTowarow();
    // The loop walks backwards so that removing the current id does not skip the next one.
    for (int i = Towary.GetCount() - 1; i >= 0; --i) {
      const int towId = Towary.GetValues(i);
      if (!Producent.Contains(PobierzPoleTowaruRapInt(bufor, towId, ktrProducent))) Towary.Remove(towId);
    }
    if (Towary.IsEmpty())
      return odmow(Tekst("msg", "Nie znaleziono żadnego towaru ") +
                   (Producent.GetCount() == 1 ? Tekst("msg_00001", "wskazanego producenta.")
                                              : Tekst("msg_00002", "wskazanych producentów.")) +
                   Tekst("msg_00003", "\nProszę zmienić ustawienia raportu."));
  }
  CzyWierszeTowarowe = Jest(Wybor, {0, 1, 5, 7, 13, 14});
  return 1;
}

// Every row of Towar is counted without any filter. The loop keeps the last value read, and if the
// query returns no row the result stays 0.
int TORXRapSprzedazTowarow::PoliczTowary() {
  TKMQuery q(nullptr);
  DmWykazy->GetBazaDanych()->PowiazQuery(&q);
  q.GetSQL()->SetText("Select COUNT(TowId) As Ilosc FROM Towar");
  q.Open();
  int ilosc = 0;
  for (; !q.Eof(); q.Next()) ilosc = q.FieldByName("Ilosc")->GetAsInteger();
  q.Close();
  return ilosc;
}

// The buffer gets its data source and has its goods filter cleared. The listed columns are
// switched on, and columns switched on earlier are left as they are. The buffer is then filled
// inside a progress window.
void TORXRapSprzedazTowarow::PrzygotujBuforTowarow(TDmORXWDWykazy* wykazy) {
  TRapBuforTowarow* bufor = GetBuforTowarow();
  bufor->Wykazy = wykazy;
  bufor->FiltrTowarow = nullptr;
  for (int k : {kbNazwa, kbKod, kbIndeks1, kbTypTowaru, kbJMId, kbJM, kbAsId, kbAsortyment, kbCenaEw, kbCenaDet,
                kbStawka, kbKatId, kbKategoria, kbIleWZgrzewce, kbIlosc, kbProducent, kbNazwaProducenta, kbAktywny,
                kbArtId, kbArtykul, kbOpis1, kbOpis2, kbOpis3, kbOpis4, kbStanWMagCentr})
    bufor->Kolumny[k] = true;
  TFmORXProgress::Pokaz(DmWykazy, [bufor](TFmORXProgress* o) { bufor->KopiujTowary(o); }, false, -1, false);
}

namespace {

using Okno = TFmRapFiltrObrMag;

using tekstyparametrow::Okres;
using tekstyparametrow::Opis;
using tekstyparametrow::Tekst;

// Fills the text of the contractors chosen in the given list through the window and returns it.
AnsiString Kontrahenci(Okno& o, const std::unique_ptr<TORXBackwardCompatibilityListaKontrahentow>& lista) {
  AnsiString t;
  o.TekstWybranychKontrahentow(t, lista.get());
  return t;
}

// One entry of the description: shown when its panel is visible; the name is the label's caption.
struct WpisParametru {
  // This member pointer is read from the window. A null entry is the marker for the closed-period
  // date.
  TORXPanel* Okno::*panel;
  // The caption of the returned control becomes the parameter's name.
  TControl* (*nazwa)(Okno& o);
  // This flag is passed on to DodajParametrRaportu unchanged.
  bool lista;
  AnsiString (*wartosc)(Okno& o);
};

// The macro makes a capture-free lambda, which converts to the function pointer the entry stores.
#define ETYKIETA(x) [](Okno& o) -> TControl* { return o.x; }

// The description lists the entries in this order. Two entries depend on PanMain, so both show or
// hide together.
const WpisParametru kWpisy[] = {
    {&Okno::PanWybor, ETYKIETA(LblWybor), false, [](Okno& o) { return Tekst(o.CbWybor); }},
    {&Okno::PanTowar, ETYKIETA(LblTowar), true, [](Okno& o) { return Opis(o.ListaWyboruTowaru, o.EdTowar); }},
    {&Okno::PanAsortyment, ETYKIETA(LblAsortyment), true,
     [](Okno& o) { return Opis(o.ListaAsortymentow, o.EdAsortyment); }},
    {&Okno::PanArtykul, ETYKIETA(LblArtykul), true, [](Okno& o) { return Opis(o.ListaArtykulow, o.EdArtykul); }},
    {&Okno::PanKategorie, ETYKIETA(LblKategorie), true, [](Okno& o) { return Opis(o.ListaKategorii, o.EdKategoria); }},
    {&Okno::PanTowaryDostawcow, ETYKIETA(LblTowaryDostawcow), true,
     [](Okno& o) { return Kontrahenci(o, o.ListaTowDostawcow); }},
    {&Okno::PanMain, ETYKIETA(LblProducenci), true, [](Okno& o) { return Kontrahenci(o, o.ListaProducentow); }},
    {&Okno::PanMain, ETYKIETA(LblPominUsTow), false, [](Okno& o) { return Tekst(o.CbPominUsTow); }},
    {&Okno::PanDaty, ETYKIETA(LblOdDaty), false, [](Okno& o) { return Okres(o.DTPDataPocz, o.LblDoDaty, o.DTPDataKon); }},
    {&Okno::PanDaty2, ETYKIETA(CbOkres2), false,
     [](Okno& o) {
       // A switched-off second period has no dates to show.
       if (!o.CbOkres2->GetChecked()) {
         // The dashes and spaces are trimmed from the end of the "off" text. For example,
         // "wyłączone - " becomes "wyłączone".
         std::string t = Tekst("tajPstrFmCbOkres2Checked_00003", "wyłączone - ").str();
         while (!t.empty() && (t.back() == '-' || t.back() == ' ')) t.pop_back();
         return AnsiString(t);
       }
       return Tekst("tajPstrFmCbOkres2Checked_00002", "włączone - ") + Okres(o.DTPDataPocz2, o.LblDoDaty2, o.DTPDataKon2);
     }},
    {&Okno::PanKontrahent, ETYKIETA(LblDostawca), true, [](Okno& o) { return Kontrahenci(o, o.ListaKontrahentow); }},
    {&Okno::PanDostawca, ETYKIETA(LblDostawcy), true, [](Okno& o) { return Kontrahenci(o, o.ListaDostawcow); }},
    {&Okno::PanMagazyn, ETYKIETA(LblMagazyn), true, [](Okno& o) { return Opis(o.ListaMagazynow, o.EdMagazyn); }},
    {&Okno::PanKasy, ETYKIETA(LblKasa), true, [](Okno& o) { return Opis(o.ListaKas, o.EdKasa); }},
    {&Okno::PanDokument, ETYKIETA(LblDokument), false, [](Okno& o) { return Tekst(o.EdDokument); }},
    {&Okno::PanUzytkownik, ETYKIETA(LblUzytkownik), true,
     [](Okno& o) { return Opis(o.ListaUzytkownikow, o.EdUzytkownik); }},
    {&Okno::PanDokZakupu, ETYKIETA(LblDokumenty), true,
     [](Okno& o) {
       TORXRapParam p(o.DokZakupu, Tekst(o.EdDokZakupu));
       return p.toString();
     }},
    {&Okno::PanDokSprzed, ETYKIETA(LblDokSprzed), true,
     [](Okno& o) {
       TORXRapParam p(o.DokSprzedazy, Tekst(o.EdDokSprzed));
       return p.toString();
     }},
    {&Okno::PanStany, ETYKIETA(LblStanMin), false,
     [](Okno& o) {
       // A limit that is not switched on shows as "brak limitu" instead of a number.
       const AnsiString min = o.CzyStanMin ? FloatToStr(o.StanMin) : Tekst("str", "brak limitu");
       const AnsiString max = o.CzyStanMax ? FloatToStr(o.StanMax) : Tekst("str_00001", "brak limitu");
       return min + "   " + Tekst(o.LblStanMax) + " " + max;
     }},
    {&Okno::PanOpuscZerPoz, ETYKIETA(LblOpuscZerPoz), false, [](Okno& o) { return Tekst(o.CbPominZerowe); }},
    {&Okno::PanCenyZak, ETYKIETA(LblCenyZak), false, [](Okno& o) { return Tekst(o.CbCenyZak); }},
    {&Okno::PanCenaObrMag, ETYKIETA(LblCenaObrMag), false, [](Okno& o) { return Tekst(o.CbCenaObrMag); }},
    {&Okno::PanCenaIlWart, ETYKIETA(LblCenaIlWart), false, [](Okno& o) { return Tekst(o.CbCenaIlWart); }},
    {&Okno::PanMarzaNetBrt, ETYKIETA(LblMarzaNetBrt), false,
     [](Okno& o) { return Tekst(o.CbMarzaNetBrt) + " " + Tekst(o.CbMarzaWStu); }},
    {&Okno::PanWyliczWartPocz, ETYKIETA(LblWyliczWartPocz), false, [](Okno& o) { return Tekst(o.CbWyliczWartPocz); }},
    {&Okno::PanKodNaWydruku, ETYKIETA(LKodNaWydruku), false, [](Okno& o) { return Tekst(o.CbKodNaWydruku); }},
    {&Okno::PanWylWart, ETYKIETA(LblWylWart), false, [](Okno& o) { return Tekst(o.CbWylWart); }},
    {&Okno::PanParam1, ETYKIETA(LblParam1), false, [](Okno& o) { return Tekst(o.CbParam1); }},
    {&Okno::PanParam2, ETYKIETA(LblParam2), false, [](Okno& o) { return Tekst(o.EdParam2); }},
    {&Okno::PanParam3, ETYKIETA(LblParam3), false, [](Okno& o) { return Tekst(o.CbParam3); }},
    {&Okno::PanRemZamyka, ETYKIETA(LRemZamyka), false, [](Okno& o) { return Tekst(o.CbRemZamyka); }},
    {nullptr, nullptr, false, nullptr},  // the end of the closed period goes here
    {&Okno::PanTypyTowarow, ETYKIETA(LblTypyTowarow), false, [](Okno& o) { return Tekst(o.EdTypyTowarow); }},
};

#undef ETYKIETA

}  // namespace

// The description is rebuilt from scratch. Each entry adds its label and value only when its panel
// exists and is visible.
void TORXRapSprzedazTowarow::WczytajParametryWydruku(TFmRapFiltrObrMag* okno) {
  ParametryRaportu.Czysc();
  for (const WpisParametru& w : kWpisy) {
    if (!w.panel) {
      // The closed-period date is added only under FIFO control with CenaIlWart set to 5.
      if (CzyKontrolaFIFO && okno->CenaIlWart == 5)
        DodajParametrRaportu("Data okresu zamkniętego:", DateToStr(GetDateKoncaOkresu(DmWykazy)),
                             false);
      continue;
    }
    const TORXPanel* panel = okno->*w.panel;
    if (!panel || !panel->GetVisible()) continue;
    DodajParametrRaportu(Tekst(w.nazwa(*okno)), w.wartosc(*okno), w.lista);
  }
}
