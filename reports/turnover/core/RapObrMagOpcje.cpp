// Taking over the filter window's options: the checks per kind, the goods of the report, the
// copy into the report's fields and the per-kind settings.
#include <cmath>

#include "platform/brk/DialogService.h"
#include "platform/brk/MLgTools.h"
#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/base/KomunikatyRaportu.h"
#include "reports/filter/FmRapFiltrObrMag.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/turnover/core/RapObrMagWspolne.h"
#include "reports/utils/KopiaZbioru.h"
#include "reports/utils/FiltrTypowTowarow.h"
#include "reports/utils/KonfiguracjaRap.h"

namespace {

using rapobrmag::Tekst;

// The first argument is the target set and the second the source, as every call below uses it.
constexpr auto Kopiuj = &KopiujZbior;

bool Jest(int v, std::initializer_list<int> lista) {
  for (int x : lista)
    if (x == v) return true;
  return false;
}

// Leading and trailing spaces are trimmed first. Any text that ToInt rejects by throwing an
// Exception counts as not a number.
bool CzyLiczba(const AnsiString& t) {
  try {
    t.Trim().ToInt();
    return true;
  } catch (const Exception&) {
    return false;
  }
}

// The goods ids of the positions of one document, added to the set.
void DodajTowaryDokumentu(TDmORXWDWykazy* wykazy, int dokId, TMacSetOfIntegers& towary) {
  // A query of its own per call, read once forward. Goods are added in position order. A document
  // with no positions adds nothing, and the set is not cleared here.
  TKMQuery q(nullptr);
  wykazy->GetBazaDanych()->PowiazQuery(&q);
  q.SetForwardOnly(true);
  q.GetSQL()->Add("SELECT TowId FROM PozDok WHERE DokId = ? ORDER BY Kolejnosc");
  q.AddParam(dokId);
  q.Open();
  for (; !q.Eof(); q.Next()) towary.Add(q.FieldByName("TowId")->GetAsInteger());
  q.Close();
}

// An unknown document id gives an empty number.
AnsiString NumerDokumentu(TDmORXWDWykazy* wykazy, int dokId) {
  TKMQuery q(nullptr);
  wykazy->GetBazaDanych()->PowiazQuery(&q);
  q.SetForwardOnly(true);
  q.GetSQL()->Add("SELECT NrDok FROM Dok WHERE DokId = ?");
  q.AddParam(dokId);
  q.Open();
  AnsiString nr = q.Eof() ? AnsiString() : q.FieldByName("NrDok")->GetAsString();
  q.Close();
  return nr;
}

}  // namespace

// Always returns kOpcjeOdrzucone, so a check can refuse with a single "return Odmow(...)".
int TRapObrMag::Odmow(const AnsiString& tekst, const AnsiString& tytul, int flagi) {
  PokazKomunikat(OnZapisz, tekst, tytul, flagi, 1, dlg::IDOK);
  return kOpcjeOdrzucone;
}

// True only for a "yes" answer; any other result counts as "no".
bool TRapObrMag::Pytaj(const AnsiString& tekst, const AnsiString& tytul, int flagi) {
  return PokazKomunikat(OnZapisz, tekst, tytul, flagi, 1, dlg::IDYES) == dlg::IDYES;
}

// Sets up the shared goods list's filters: goods types, then an assortment filter or a goods
// filter chosen by Wybor. It returns false only when a hand-picked list is cancelled or no picker
// is set.
bool TRapObrMag::WybierzTowaryListy(TFiltrObrMagOpcje* o, bool caly) {
  TListaTowarowRaportu& lista = *ListaTowarow;
  lista.TypyTowaru.set();
  // Kinds 11 and 13 limit the list to goods types 1 and 6; every other kind allows all types.
  if (RodzajRaportu == 11 || RodzajRaportu == 13) {
    lista.TypyTowaru.reset();
    lista.TypyTowaru.set(1);
    lista.TypyTowaru.set(6);
  }
  lista.FiltrTypTowarSzczegolowo = true;
  lista.FiltrTowarow = nullptr;
  // With caly, the whole list is taken: the type filter is kept and both other filters are
  // dropped.
  if (caly) {
    lista.FiltrAsortymentow = nullptr;
    return true;
  }
  Kopiuj(AsortymentyListy, o->Asortymenty);
  const int w = o->Wybor;
  // Choices 1, 2, 8, 9, 10 and 16 filter by the chosen assortments, or by none when no assortment
  // is chosen. Choices 3, 4, 11 and 12 take all assortments. Choice 5 takes the goods of the
  // header's document, and choice 7 the goods of all chosen documents.
  if (Jest(w, {1, 2, 8, 9, 10, 16})) {
    lista.FiltrAsortymentow = AsortymentyListy.IsEmpty() ? nullptr : &AsortymentyListy;
  } else if (Jest(w, {3, 4, 11, 12})) {
    lista.FiltrAsortymentow = nullptr;
  } else if (w == 5) {
    TowaryWybrane.Clear();
    DodajTowaryDokumentu(DmWykazy, o->NaglowekDokumentu.DokId, TowaryWybrane);
    lista.FiltrAsortymentow = nullptr;
    lista.FiltrTowarow = &TowaryWybrane;
  } else if (w == 7) {
    TowaryWybrane.Clear();
    for (int id : o->Dokumenty.Values()) DodajTowaryDokumentu(DmWykazy, id, TowaryWybrane);
    lista.FiltrAsortymentow = nullptr;
    lista.FiltrTowarow = &TowaryWybrane;
  }
  // Choices 0 and 13, and any grouping choice, open the picker limited to the chosen assortments.
  // The picked goods then become the list's only filter.
  if (w == 0 || w == 13 || o->WybTowGrupowanie) {
    lista.FiltrAsortymentow = AsortymentyListy.IsEmpty() ? nullptr : &AsortymentyListy;
    if (!WybierzTowary || !WybierzTowary(lista, TowaryZListy)) return false;  // cancelled: no message
    // The picked goods are copied into TowaryWybrane before the filter points at them. The
    // assortment filter is dropped because the picked goods have already passed it.
    Kopiuj(TowaryWybrane, TowaryZListy);
    lista.FiltrAsortymentow = nullptr;
    lista.FiltrTowarow = &TowaryWybrane;
  }
  return true;
}

// Runs the checks for the report kind; any refusal returns kOpcjeOdrzucone. It then settles the
// report's goods and copies the options into the fields, applies the per-kind settings, and
// finishes through ZakonczAkceptacje. A null widok stands for no window: an empty view with no
// parameter lines.
int TRapObrMag::AkceptujParametry(TFiltrObrMagOpcje* o, const TWidokFiltruObrMag* widok) {
  const TWidokFiltruObrMag pusty;
  const TWidokFiltruObrMag& okno = widok ? *widok : pusty;
  const int rodzaj = RodzajRaportu;
  // Reset on every call; only the compact export sets it again further down.
  TowaryListyPrzyOdczycie = false;

  // goods-type list
  bool ograniczone = false;
  // With the type panel hidden, ograniczone stays false, so neither type filter below runs.
  if (okno.PanTypyTowarowWidoczny) {
    ListaTypowTowarow = okno.ListaTypowTowarow;
    ograniczone = ListaTypowTowarow && ListaTypowTowarow->Aktywny;
  }
  // goods of a schedule
  const bool zListy = o->Wybor == 13 || o->Wybor == 0;
  // A schedule of the recipient export or a packaging kind without goods of its own takes the
  // whole list of the kind's goods (every goods item, or the packaging).
  bool calaLista = false;
  // The saved goods are read from the configuration key "TowIdsyZHarmonogramu". A run without a
  // stocktake writes that key again at the end.
  if ((Harmonogram || BezRemanentu) && (zListy || o->WybTowGrupowanie)) {
    TowaryWybrane.Clear();
    WczytajZbior(Konfiguracja, "TowIdsyZHarmonogramu", &TowaryWybrane);
    // A schedule has no one to pick the goods from a list: an empty one would report nothing as
    // "no data". The recipient export and the packaging kinds take every goods item whatever the
    // choice; a grouping takes its goods from its groups.
    const bool wszystkieTowary = rodzaj == 3 || rodzaj == 11 || rodzaj == 13;
    // For example, a schedule of kind 3 with choice 0 and no saved goods takes the whole list.
    // Kind 5 in the same case gets the error message and is refused.
    calaLista = Harmonogram && zListy && TowaryWybrane.IsEmpty() && wszystkieTowary;
    if (Harmonogram && zListy && TowaryWybrane.IsEmpty() && !wszystkieTowary) {
      PokazKomunikat(OnZapisz, TekstPustejListyTowarowHarmonogramu(), ORX_RAP_UWAGA(), dlg::MB_ICONERROR, ksllSevere,
                     dlg::IDOK);
      return kOpcjeOdrzucone;
    }
    // TowaryZListy keeps the saved goods as read, before any type filter is applied.
    Kopiuj(TowaryZListy, TowaryWybrane);
    if (ListaTypowTowarow && ograniczone && !BezRemanentu) {
      FiltrujTowaryWgTypow(*ListaTypowTowarow, DmWykazy, &TowaryWybrane, nullptr);
      if (TowaryWybrane.IsEmpty())
        return Odmow(Tekst("TxToolsMsgBox_00020", "Brak towarów do wykonania raportu."), ORX_RAP_UWAGA(), dlg::MB_ICONWARNING);
    }
    Kopiuj(TowaryRaportu, TowaryWybrane);
  }
  // Goods of a schedule stand instead of the goods list.
  const bool bezListy = Harmonogram && (zListy || o->WybTowGrupowanie) && !calaLista;
  // purchase prices at FIFO with 'Faktura do Paragonu'
  if (o->CenyZak == 1 && o->DokSprzedazy.test(18))
    return Odmow(Tekst("TxToolsMsgBox_00001",
                       "Nie można wybrać dokumentów 'Faktura do Paragonu' jeśli poziom cen zakupu ustawiono na FIFO"),
                 Tekst("ifTxToolsMsgBoxmsgc_Decyzja", "Decyzja"), dlg::MB_OK);
  // kind 12: receipt issue notes
  if (rodzaj == 12 && o->KodNaWydruku != 0)
    PokazKomunikat(OnZapisz,
                   Tekst("TxToolsMsgBox_00002",
                         "Uwzględnianie WZ paragonowych może powodować zmianę wartości raportów wstecz ze względu na "
                         "potencjalną zamianę WZ paragonowej na paragon."),
                   Tekst("ifTxToolsMsgBoxmsgc_Uwaga", "Uwaga"), dlg::MB_ICONINFORMATION, 1, dlg::IDOK);
  // kind 5
  if (rodzaj == 5) {
    // Under FIFO control or lots with price level 5, the user must confirm, and "no" refuses.
    if ((KontrolaWgFIFO || PracaZPartiami) && o->CenaIlWart == 5 &&
        !Pytaj(Tekst("TxToolsMsgBox_00003",
                     "Wartość magazynu liczona jest wg aktualnych cen magazynowych. By uzyskać wartość w cenach FIFO "
                     "należy wykonać raport stany na dzień wybierając datę bieżącą.\n\nKontynuować?"),
               ORX_RAP_UWAGA(), dlg::MB_YESNO | dlg::MB_ICONWARNING))
      return kOpcjeOdrzucone;
    // In kind 5, RemZamykaOkres is the delivery split (it becomes StanyRozbicieNaDostawy below).
    // The split refuses groupings 2, 3, 4 and 15, refuses the warehouse split (Param1 1), and
    // requires price level 6.
    if (o->RemZamykaOkres) {
      if (Jest(o->Wybor, {2, 3, 4, 15}))
        return Odmow(
            Tekst("TxToolsMsgBox_00004", "Wybrane zostało rozbicie na dostawy, wtedy dane nie mogą być grupowane"), "",
            dlg::MB_OK);
      if (o->Param1 == 1)
        return Odmow(Tekst("TxToolsMsgBox_00005", "Należy wybrać albo rozbicie na dostawy albo na magazyny"), "",
                     dlg::MB_OK);
      if (o->CenaIlWart != 6)
        return Odmow(Tekst("TxToolsMsgBox_00006", "Należy ustawić poziom cen na FIFO"), "", dlg::MB_OK);
    }
  }
  // kind 9 (the unsettled-period question needs configuration parameter 1006)
  if (rodzaj == 9) {
    // Choice 12 needs price level 6.
    if (o->Wybor == 12 && o->CenaIlWart != 6)
      return Odmow(
          Tekst("TxToolsMsgBox_00007", "Wybrane zostało rozbicie na dostawy, wtedy należy ustawić poziom cen na FIFO"),
          "", dlg::MB_OK);
    if (o->WylWart && KontrolaWgFIFO && o->MarzaNetBrt != 2)
      return Odmow(Tekst("TxToolsMsgBox_00008",
                         "Nie można jednocześnie wybrać opcji:\r\n- Startuj od dok. kolejki FIFO\r\n- Marża\r\n"
                         "Aby wykonać raport należy wyłączyć startowanie od dok kolejki\r\n"
                         "lub ustawić parametr Marża na brak"),
                   "UWAGA", dlg::MB_ICONWARNING);
    // The question is asked only when parameter 1006 exists and the start day falls after its
    // date. Floor compares whole days and ignores the time of day.
    if ((KontrolaWgFIFO || PracaZPartiami) && o->CenaIlWart == 5 && DmWykazy) {
      TMCfgParam* p = DmWykazy->Parametr(1006, true);
      if (p && std::floor(o->DataPocz.Val) > std::floor(p->GetAsDateTime().Val)) {
        AnsiString t = Tekst("TxToolsMsgBox_00009", "UWAGA: Wybrana data raportu przypada na okres nierozliczony ");
        // The program name is added only when lots are off.
        if (!PracaZPartiami) t += Tekst("TxToolsMsgBox_00010", "programem kalkorn.exe! ");
        t += Tekst("TxToolsMsgBox_00011",
                   "\nUzyskana wartość magazynu będzie wartością zbliżoną do wartości uzyskanej po przeliczeniu "
                   "bieżącego okresu.\n\nKontynuować?");
        if (!Pytaj(t, ORX_RAP_UWAGA(), dlg::MB_YESNO | dlg::MB_ICONWARNING)) return kOpcjeOdrzucone;
      }
    }
    // Kind 9 has goods rows only for choices 0, 1, 5 and 12 combined with price levels 0, 5 and 7.
    WierszeTowarowe = Jest(o->Wybor, {0, 1, 5, 12}) && Jest(o->CenaIlWart, {0, 5, 7});
  }
  // kind 2
  if (rodzaj == 2) WierszeTowarowe = Jest(o->Wybor, {0, 1, 5});
  // kind 11
  if (rodzaj == 11 && !CzyLiczba(o->Param2))
    return Odmow(Tekst("TxToolsMsgBox_00012", "Błędnie wpisana ilość dni zalegania"), "", dlg::MB_ICONERROR);
  // kind 8
  if (rodzaj == 8 && o->Param1 == 1 && Jest(o->Wybor, {2, 3, 4, 15}))
    return Odmow(Tekst("TxToolsMsgBox_00004", "Wybrane zostało rozbicie na dostawy, wtedy dane nie mogą być grupowane"),
                 "", dlg::MB_OK);
  // kind 10
  if (rodzaj == 10) {
    // The span is in whole days, with any fraction truncated. For example, 250 days is refused
    // when Param1 is 0. For Param1 1, 1687 days gives 241 weeks and is refused. Other Param1
    // values have no limit.
    long d = static_cast<long>(o->DataKon.Val - o->DataPocz.Val);
    if (o->Param1 == 0 && d > 240)
      return Odmow(Tekst("TxToolsMsgBox_00013",
                         "Przekroczono dopuszczalną ilość dni: maksymalna ilość dni to 240.\rZmień dane raportu"),
                   "", dlg::MB_OK);
    if (o->Param1 == 1 && d / 7 > 240)
      return Odmow(Tekst("TxToolsMsgBox_00014",
                         "Przekroczono dopuszczalną ilość tygodni: maksymalna ilość tygodni to 240.\r\nZmień dane "
                         "raportu"),
                   "", dlg::MB_OK);
  }
  // goods of the stock card
  if (rodzaj == 12) {
    // The single-goods card adds the window's goods item when it has an id. A schedule with a
    // hand-picked choice already holds its saved goods.
    if (okno.JedenTowar) {
      if (okno.ElementTowaruId >= 0) TowaryWybrane.Add(okno.ElementTowaruId);
    } else if (!(Harmonogram && zListy)) {
      if (!WybierzTowaryListy(o)) return kOpcjeOdrzucone;
      // Choice 0 was filled by the picker in WybierzTowaryListy. Every other choice reads the
      // filtered list from the database.
      if (o->Wybor != 0) {
        ListaTowarow->WczytajZBazy();
        TowaryWybrane.Clear();
        for (int i = 0; i < ListaTowarow->GetIlosc(); ++i) TowaryWybrane.Add(ListaTowarow->GetId(i));
      }
    }
    // An empty set refuses the card, whichever way it was filled.
    if (TowaryWybrane.IsEmpty())
      return Odmow(Tekst("TxToolsMsgBox_00018", "Nie został wybrany żaden towar, raport nie może być sporządzony"), "",
                   dlg::MB_OK);
  } else if (!bezListy && !WybierzTowaryListy(o, calaLista)) {
    // goods of every other kind: a cancelled list window refuses without a message
    return kOpcjeOdrzucone;
  }

  // copy of the options
  WszystkieTowary = StanyRozbicieNaDostawy = NaDzienMarzaWgWersji = false;
  // These fields are cleared before the copy so that no value carries over from an earlier call;
  // the per-kind cases below set them again.
  RozbijNaMagazyny = RozbijWgDostaw = TowZalegRozbicieNaDostawy = false;
  OdchyleniaStanow = 0;
  KodSklepu = o->KVNKodSklepu;
  KatalogEksportu = o->KVNKatalog;
  PominZerowe = o->PominZerowe;
  CenaObrMag = o->CenaObrMag;
  WyliczWartPocz = o->WyliczWartPocz;
  PominUsunieteTow = o->PominUsunieteTow;
  CenyZak = o->CenyZak;
  // Floor drops the time of day, so both dates are whole days.
  DataPocz = TDateTime(std::floor(o->DataPocz.Val));
  DataKon = TDateTime(std::floor(o->DataKon.Val));
  Param1 = o->Param1;
  Param2 = o->Param2;
  Param3 = o->Param3;
  DokSprzedazy = o->DokSprzedazy;
  DokZakupu = o->DokZakupu;
  CenaIlWart = o->CenaIlWart;
  KodNaWydruku = o->KodNaWydruku;
  WylWart = o->WylWart;
  MarzaNetBrt = o->MarzaNetBrt;
  MarzaWStu = o->MarzaWStu;
  MarzaWgStarejWersji = o->MarzaWgStarejWersji;
  Wybor = o->Wybor;
  WybTowGrupowanie = o->WybTowGrupowanie;
  RemZamykaOkres = o->RemZamykaOkres;
  RemZamykaOkresPelny = o->RemZamykaOkres2;
  CzyStanMin = CzyStanMax = false;
  // With no saved goods item, the report's goods element becomes a new record.
  if (okno.ElementTowaruId < 0) ElementTowaru->OtworzNowy();
  else ElementTowaru->Odczytaj(okno.ElementTowaruId);
  Kopiuj(Producent, o->Producenci);
  Kopiuj(Kontrahent, o->Kontrahenci);
  Kopiuj(Artykuly, o->Artykuly);
  Kopiuj(Asortyment, o->Asortymenty);
  Kopiuj(Kategoria, o->Kategorie);
  Kopiuj(Magazyn, o->Magazyny);
  Kopiuj(Kasa, o->Kasy);
  Kopiuj(Uzytkownik, o->Uzytkownicy);
  // Kinds 0 and 17 take the chosen contractors as their suppliers.
  Kopiuj(Dostawcy, (rodzaj == 0 || rodzaj == 17) ? o->Kontrahenci : o->Dostawcy);
  Kopiuj(TowaryDostawcow, o->TowaryDostawcow);
  Kopiuj(Dokument, o->Dokumenty);
  OpisKontrahenta = okno.EdKontrahent;
  OpisMagazynu = okno.EdMagazyn;
  OpisAsortymentu = okno.EdAsortyment;
  // With exactly one contractor, the contractor edit text serves as that contractor's description.
  if (okno.LiczbaKontrahentow == 1) OpisJednegoKontrahenta = okno.OpisJedynegoKontrahenta;
  NaglowekDok = o->NaglowekDokumentu;
  // The numbers of the chosen documents are joined with ", ". Kind 2 leaves them empty, and an
  // unknown document adds an empty number.
  NumeryDokumentow = AnsiString();
  if (rodzaj != 2) {
    for (int id : Dokument.Values()) {
      if (!NumeryDokumentow.IsEmpty()) NumeryDokumentow += ", ";
      NumeryDokumentow += NumerDokumentu(DmWykazy, id);
    }
  }

  // per-kind settings
  switch (rodzaj) {
    case 2:
      ObrotyWylWart = WylWart;
      ObrotyKodNaWydruku = okno.CbKodNaWydruku != 0;
      // "rozchodowe na przychód" of "Remanenty" and of "Obrót opakowaniami".
      RemanentyNaPrzychod = ObrotyWylWart;
      OpakowaniaNaPrzychod = ObrotyKodNaWydruku;
      // Starting from the FIFO queue needs WyliczWartPocz, FIFO control and a price level other
      // than 0.
      StartOdKolejkiFifo = WyliczWartPocz && KontrolaWgFIFO && o->CenaIlWart != 0;
      break;
    // Kinds 3, 11 and 13 override the window: every goods item (Wybor 1) with the goods filters
    // cleared. Kind 3 also clears the warehouses, producers and contractors.
    case 3:
    case 11:
    case 13:
      Wybor = 1;
      Asortyment.Clear();
      Artykuly.Clear();
      Kategoria.Clear();
      TowaryDostawcow.Clear();
      if (rodzaj == 3) {
        Magazyn.Clear();
        Producent.Clear();
        Kontrahent.Clear();
      }
      WyliczWartPocz = true;
      CenaObrMag = 0;
      PominUsunieteTow = false;
      // A non-numeric Param2 reads as 0 here, though kind 11 already refused one above.
      if (rodzaj == 11) DniZalegania = Param2.Trim().ToIntDef(0);
      break;
    case 4:
      Magazyn.Clear();
      // KodNaWydruku 0 maps to 0, 1 maps to 1, and any other value maps to 2.
      PodzialCzasu = KodNaWydruku == 0 ? 0 : (KodNaWydruku == 1 ? 1 : 2);
      CenaObrMag = 0;
      // The sales documents are fixed to bits 4, 5 and 34, plus bit 29 with purchase level 0 under
      // lots. No purchase documents are used.
      DokSprzedazy.reset();
      DokSprzedazy.set(4);
      DokSprzedazy.set(5);
      DokSprzedazy.set(34);
      if (CenyZak == 0 && PracaZPartiami) DokSprzedazy.set(29);
      DokZakupu.reset();
      SprzKasParam1 = Param1 > 0;
      SprzKasRemZamyka = o->RemZamykaOkres;
      WierszeTowarowe = Jest(Wybor, {0, 1, 5});
      break;
    case 5:
      StanyCenaObrMag = CenaObrMag;
      // this kind's price list holds the deviation choice: none, minimum, maximum, both
      OdchyleniaStanow = CenaObrMag >= 0 && CenaObrMag <= 3 ? CenaObrMag : 0;
      StanyParam1 = Param1 == 1;
      StanyRozbicieNaDostawy = RemZamykaOkres;
      // the table's columns per warehouse or per delivery
      RozbijNaMagazyny = StanyParam1;
      RozbijWgDostaw = StanyRozbicieNaDostawy;
      // Purchase level 0 gives 0 whatever KodNaWydruku is. Otherwise KodNaWydruku 1 gives 1 and
      // any other value gives 2.
      StanyRodzajKodu = CenyZak == 0 ? 0 : (KodNaWydruku == 1 ? 1 : 2);
      CzyStanMin = o->CzyStanMin;
      StanMin = o->StanMin;
      CzyStanMax = o->CzyStanMax;
      StanMax = o->StanMax;
      break;
    case 8:
      ZalegParam1 = Param1 == 1;
      TowZalegRozbicieNaDostawy = ZalegParam1;  // the table's delivery columns
      // True unless Param3 is 1.
      ZalegParam3 = Param3 != 1;
      PominZerowe = true;
      ZalegKodNaWydruku = okno.CbKodNaWydruku != 0;
      ZalegWylWart = okno.CbWylWart != 0;
      break;
    case 9:
      NaDzienParam1 = Param1 != 1;
      NaDzienRodzajKodu = CenyZak == 0 ? 0 : (KodNaWydruku == 1 ? 1 : 2);
      NaDzienCenaObrMag = CenaObrMag != 0;
      CzyStanMin = o->CzyStanMin;
      StanMin = o->StanMin;
      CzyStanMax = o->CzyStanMax;
      StanMax = o->StanMax;
      // Kind 9 starts from the FIFO queue when WylWart is set under FIFO control.
      StartOdKolejkiFifo = WylWart && KontrolaWgFIFO;
      NaDzienMarzaWgWersji = MarzaWgStarejWersji && (CenaIlWart == 7 || CenaIlWart == 0 ||
                                                      (CenaIlWart == 5 && !KontrolaWgFIFO && !PracaZPartiami));
      // The older margin calculation turns NaDzienParam1 off.
      if (NaDzienMarzaWgWersji) NaDzienParam1 = false;
      break;
    case 12:
      KartaParam3 = Param3 != 0;
      KartaWylWart = WylWart;
      KartaWZParagonowe = KodNaWydruku != 0;
      // Set only when the price panel is visible and price level 1 is chosen.
      KartaCenaIlWart = okno.PanCenaIlWartWidoczny && o->CenaIlWart == 1;
      // The card's goods are the ones that were settled above.
      Kopiuj(TowaryRaportu, TowaryWybrane);
      KartaCenyZak = okno.CbCenyZak == 1;
      if (!okno.JedenTowar) {
        Wybor = o->Wybor;
        Kopiuj(Asortyment, o->Asortymenty);
      }
      break;
    case 14:
    case 16:
      // Kinds 14 and 16; kind 14 also forces purchase level 1. Without a number limit,
      // RankingLimit is 0; a fractional Numer is truncated.
      RankingAktywny = 1;
      if (rodzaj == 14) CenyZak = 1;
      RankingLimit = o->CzyNumer ? static_cast<int>(o->Numer) : 0;
      RankingLimitOpcja = o->CzyNumer && okno.WyborLimituRankingu != 0;
      break;
    default:
      break;
  }

  // the stock card ends here
  if (rodzaj == 12) {
    // The card finishes here because its goods are already set and the goods list is never read
    // for it.
    ZakonczAkceptacje(okno);
    if (BezRemanentu) {
      UsunParametry(Konfiguracja, "TowIdsyZHarmonogramu");
      // The key is removed first and written again only for a hand-picked choice, so a later run
      // with a different choice finds no saved goods.
      if (zListy) ZapiszZbior(Konfiguracja, "TowIdsyZHarmonogramu", &TowaryRaportu);
    }
    return kOpcjePrzyjete;
  }

  // goods of the report
  if (!bezListy) {
    // Kind 4 counts as covering every goods item only when no assortment filter is set and any
    // goods filter holds as many ids as LiczbaTowarow(), with choice 0 or 1.
    if (rodzaj == 4 && !PominUsunieteTow && Param3 >= 1 && !ListaTowarow->FiltrAsortymentow &&
        (!ListaTowarow->FiltrTowarow || ListaTowarow->FiltrTowarow->GetCount() == LiczbaTowarow()) &&
        (Wybor == 1 || Wybor == 0))
      WszystkieTowary = true;
    TowaryRaportu.Clear();
    // The compact export reads the goods with the list's condition: the list is not read apart.
    if (EksportZwarty() && !BezRemanentu && !(ListaTypowTowarow && ograniczone)) TowaryListyPrzyOdczycie = true;
    else WczytajListeTowarow();
    // The type filter runs after the list is read. If no goods remain, the report is refused.
    if (ListaTypowTowarow && ograniczone && !BezRemanentu) {
      FiltrujTowaryWgTypow(*ListaTypowTowarow, DmWykazy, &TowaryRaportu, nullptr);
      if (TowaryRaportu.IsEmpty())
        return Odmow(Tekst("TxToolsMsgBox_00020", "Brak towarów do wykonania raportu."), ORX_RAP_UWAGA(), dlg::MB_ICONWARNING);
    }
    if (BezRemanentu) {
      UsunParametry(Konfiguracja, "TowIdsyZHarmonogramu");
      // The saved goods are kept only for the hand-picked and grouping choices.
      if (zListy || o->WybTowGrupowanie) ZapiszZbior(Konfiguracja, "TowIdsyZHarmonogramu", &TowaryRaportu);
    }
  }
  ZakonczAkceptacje(okno);
  return kOpcjePrzyjete;
}

// The view-less call has no window, so it adds no parameter lines. Parameter 759 is read only when
// there is both a window and a data module.
void TRapObrMag::ZakonczAkceptacje(const TWidokFiltruObrMag& okno) {
  // parameter lines, unless configuration parameter 759 switches them off
  if (okno.Okno && DmWykazy && DmWykazy->Parametr(759, true)->GetAsIntegerDef(0) != 2) DodajParametryRaportu(okno.Okno);
  // the report goods buffer (the compact export reads its goods itself)
  if (!EksportZwarty()) PrzygotujBuforTowarow(GetDmWykazyBiezace());
}

// Copies the window's state into a view. A missing control reads as hidden, as empty text, or as
// index 0. The window itself serves as the options object.
int TRapObrMag::AkceptujParametry(TFmRapFiltrObrMag* okno) {
  TWidokFiltruObrMag w;
  auto widoczny = [](const TControl* c) { return c && c->GetVisible(); };
  auto tekst = [](const TControl* c) { return c ? c->GetText() : AnsiString(); };
  auto indeks = [](const TComboBox* c) { return c ? c->GetItemIndex() : 0; };
  w.PanTypyTowarowWidoczny = widoczny(okno->PanTypyTowarow);
  w.ListaTypowTowarow = &okno->StanTypowTowarow;
  w.EdKontrahent = tekst(okno->EdKontrahent);
  w.EdMagazyn = tekst(okno->EdMagazyn);
  w.EdAsortyment = tekst(okno->EdAsortyment);
  w.CbKodNaWydruku = indeks(okno->CbKodNaWydruku);
  w.CbWylWart = indeks(okno->CbWylWart);
  w.CbCenyZak = indeks(okno->CbCenyZak);
  w.PanCenaIlWartWidoczny = widoczny(okno->PanCenaIlWart);
  w.JedenTowar = okno->JedenTowar;
  // -1 stands for no goods item or a new unsaved record; AkceptujParametry then opens a new goods
  // element.
  w.ElementTowaruId = (okno->Towar && !okno->Towar->GetNowy()) ? okno->Towar->GetId() : -1;
  w.LiczbaKontrahentow = okno->Kontrahenci.GetCount();
  w.OpisJedynegoKontrahenta = w.EdKontrahent;
  // Kept so that ZakonczAkceptacje can build the parameter lines from this window.
  w.Okno = okno;
  return AkceptujParametry(static_cast<TFiltrObrMagOpcje*>(okno), &w);
}
