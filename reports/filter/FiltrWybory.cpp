// The choosers of the filter window (the "..." buttons beside its edits) and its small
// handlers: each chooser opens a list window of the suite, stores what the user accepts into
// the options and adapts its edit; the clear buttons and the Delete key empty a choice; the
// date presets, margin, recipient and goods-choice handlers; the two information boxes.
#include <QWidget>

#include <memory>

#include "platform/brk/TxTools.h"
#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXTypyTowaru.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/suite/ORXWykazDokumentow.h"
#include "platform/vcl/ShortCut.h"
#include "reports/filter/FiltrTeksty.h"
#include "reports/filter/FmRapFiltrObrMag.h"
#include "reports/support/RapTekstyDok.h"
#include "reports/utils/Okresy.h"
#include "reports/windows/FmORXFiltrTypyTowarow.h"
#include "reports/windows/FmORXRapTekstyDok.h"
#include "reports/windows/FmORXRapWykazOkresyDat.h"
#include "reports/windows/FmOrxRapFiltrTypowDok.h"
#include "reports/windows/FmRapSkladniki.h"

namespace {

// Removes the elements that are new or not marked; answers whether any went.
bool ZostawZaznaczone(TDmORXListaElementow& lista, const TMacSetOfIntegers& zaznaczone, bool takzeNowe) {
  bool usunieto = false;
  // The index advances only when an element stays, so after Usun the same position is read again.
  // This visits every element once even though the count shrinks during the loop.
  for (int i = 0; i < lista.GetIlosc();) {
    lista.SetPozycja(i);
    if ((takzeNowe && lista.GetNowy()) || !zaznaczone.Contains(lista.GetId())) {
      lista.Usun();
      usunieto = true;
    } else {
      ++i;
    }
  }
  return usunieto;
}

// The target is emptied first, so do_ ends up holding exactly the values of z and nothing left
// over from before.
void Skopiuj(const TMacSetOfIntegers& z, TMacSetOfIntegers& do_) {
  do_.Clear();
  for (int v : z.Values()) do_.Add(v);
}

}  // namespace

// The buttons, edits and combo boxes are wired in code through member-function pointers wrapped in
// lambdas that capture this. Each handler therefore runs on this window object.
void TFmRapFiltrObrMag::PodlaczWybory() {
  const struct {
    TORXSpeedButton* przycisk;
    void (TFmRapFiltrObrMag::*obsluga)(TObject*);
  } przyciski[] = {
      {SbAsortyment, &TFmRapFiltrObrMag::SbAsortymentClick},
      {SbKategorie, &TFmRapFiltrObrMag::SbKategorieClick},
      {SBArtykul, &TFmRapFiltrObrMag::SBArtykulClick},
      {SbMagazyn, &TFmRapFiltrObrMag::SbMagazynClick},
      {SbKasa, &TFmRapFiltrObrMag::SbKasaClick},
      {SbUzytkownik, &TFmRapFiltrObrMag::SbUzytkownikClick},
      {SbKontrahent, &TFmRapFiltrObrMag::SbKontrahentClick},
      {SbProducent, &TFmRapFiltrObrMag::SbProducentClick},
      {SbDostawcy, &TFmRapFiltrObrMag::SbDostawcyClick},
      {SbTowDostawcow, &TFmRapFiltrObrMag::SbTowDostawcowClick},
      {SbUsKontrahent, &TFmRapFiltrObrMag::SbUsKontrahentClick},
      {SbUsProducent, &TFmRapFiltrObrMag::SbUsProducentClick},
      {SbUsDostawcow, &TFmRapFiltrObrMag::SbUsDostawcowClick},
      {SbUsTowDostawcow, &TFmRapFiltrObrMag::SbUsTowDostawcowClick},
      {SbUsUzytkownik, &TFmRapFiltrObrMag::SbUsUzytkownikClick},
      {SbUsTowar, &TFmRapFiltrObrMag::SbUsTowarClick},
      {SbUsDokument, &TFmRapFiltrObrMag::SbUsDokumentClick},
      {SbTowar, &TFmRapFiltrObrMag::SbTowarClick},
      {SbParametryKontrahentow, &TFmRapFiltrObrMag::SbParametryKontrahentowClick},
      {SbDokument, &TFmRapFiltrObrMag::SbDokumentClick},
      {SbSkladniki, &TFmRapFiltrObrMag::SbSkladnikiClick},
      {SbSkladniki2, &TFmRapFiltrObrMag::SbSkladniki2Click},
      {SbOkresyDat, &TFmRapFiltrObrMag::SbOkresyDatClick},
      {SbTypyTowarow, &TFmRapFiltrObrMag::SbTypyTowarowClick},
      {SbTekstDok, &TFmRapFiltrObrMag::SbTekstDokClick},
      {SbDokZakupu, &TFmRapFiltrObrMag::SbDokZakupuClick},
      {SbDokSprzed, &TFmRapFiltrObrMag::SbDokSprzedClick},
      {SbDokWewn, &TFmRapFiltrObrMag::SbDokWewnClick},
      {Info, &TFmRapFiltrObrMag::InfoClick},
      {SBWylWartInfo, &TFmRapFiltrObrMag::SBWylWartInfoClick},
  };
  // Each lambda captures its own member pointer by value, so every button calls the handler paired
  // with it in the table.
  for (const auto& p : przyciski) p.przycisk->OnClick = [this, f = p.obsluga](TObject* s) { (this->*f)(s); };
  const struct {
    TORXEdit* edycja;
    void (TFmRapFiltrObrMag::*obsluga)(TObject*, int&, int);
  } edycje[] = {
      {EdKontrahent, &TFmRapFiltrObrMag::EdKontrahentKeyUp}, {EdDostawca, &TFmRapFiltrObrMag::EdDostawcaKeyUp},
      {EdTowDostawcow, &TFmRapFiltrObrMag::EdTowDostawcowKeyUp}, {EdUzytkownik, &TFmRapFiltrObrMag::EdUzytkownikKeyUp},
      {EdTowar, &TFmRapFiltrObrMag::EdTowarKeyUp}, {EdDokument, &TFmRapFiltrObrMag::EdDokumentKeyUp},
  };
  for (const auto& e : edycje)
    e.edycja->OnKeyUp = [this, f = e.obsluga](TObject* s, int& k, int sh) { (this->*f)(s, k, sh); };
  CbDaty->OnChange = [this](TObject* s) { CbDatyChange(s); };
  CbDaty2->OnChange = [this](TObject* s) { CbDaty2Change(s); };
  CbOkres2->OnClick = [this](TObject* s) { CbOkres2Click(s); };
  CbWybor->OnChange = [this](TObject* s) { CbWyborChange(s); };
  CbMarzaNetBrt->OnChange = [this](TObject* s) { CbMarzaNetBrtChange(s); };
  CbKVN->OnClick = [this](TObject* s) { CbKVNClick(s); };
}

// ---------------------------------------------------------------- element lists

void TFmRapFiltrObrMag::SbAsortymentClick(TObject*) {
  // The tag drops to 0 at the start and is set to 1 only after an accepted choice, so after the
  // click it shows whether the user confirmed.
  SbAsortyment->SetTag(0);
  TDmORXListaAsortymentow wybor(nullptr, Wykazy, false);
  TMacSetOfIntegers znaczniki(100);
  try {
    // An empty stored list stands for "all": the chooser is then loaded from the database and
    // every element is pre-marked. Otherwise only the stored ids are marked.
    if (ListaAsortymentow->GetIlosc() == 0) {
      wybor.WczytajZBazy();
      for (const TElementListy& e : wybor.Elementy()) znaczniki.Add(e.Id);
    } else {
      for (const TElementListy& e : ListaAsortymentow->Elementy()) znaczniki.Add(e.Id);
    }
    // The chooser edits znaczniki in place. When it is cancelled, the stored list and Asortymenty
    // keep their old content.
    if (wybor.ZaznaczWieleWWykazie(&znaczniki, false, nullptr, false)) {
      SbAsortyment->SetTag(1);
      // The stored list is reloaded in full, sorted by name, and then cut down to the marked ids.
      ListaAsortymentow->UstawPoleSortowania("Nazwa");
      ListaAsortymentow->UstawWszystkie(true);
      ListaAsortymentow->WczytajZBazy();
      // Marking everything removes nothing, and the choice then falls back to the empty "all"
      // form. Example: 5 assortments with all 5 marked gives an empty list and an empty set. With
      // 2 marked, 3 are removed and Asortymenty holds the 2 ids.
      const bool usunieto = ZostawZaznaczone(*ListaAsortymentow, znaczniki, true);
      Asortymenty.Clear();
      if (!usunieto) ListaAsortymentow->UsunWszystko();
      else Skopiuj(znaczniki, Asortymenty);
    }
  } catch (...) {
    OdswiezKontrolke(EdAsortyment);
    throw;
  }
  OdswiezKontrolke(EdAsortyment);
}

void TFmRapFiltrObrMag::SbKategorieClick(TObject*) {
  SbKategorie->SetTag(0);
  TDmORXListaKategorii wybor(nullptr, Wykazy, false);
  TMacSetOfIntegers znaczniki(100);
  try {
    // Unlike the assortment chooser, the category chooser is always loaded from the database,
    // whether or not a choice is already stored.
    wybor.WczytajZBazy();
    if (ListaKategorii->GetIlosc() == 0)
      for (const TElementListy& e : wybor.Elementy()) znaczniki.Add(e.Id);
    else
      for (const TElementListy& e : ListaKategorii->Elementy()) znaczniki.Add(e.Id);
    if (wybor.ZaznaczWieleWWykazie(&znaczniki, false, nullptr, false)) {
      SbKategorie->SetTag(1);
      ListaKategorii->UstawPoleSortowania("Nazwa");
      ListaKategorii->UstawWszystkie(true);
      ListaKategorii->WczytajZBazy();
      const bool usunieto = ZostawZaznaczone(*ListaKategorii, znaczniki, true);
      Kategorie.Clear();
      if (!usunieto) ListaKategorii->UsunWszystko();
      else Skopiuj(znaczniki, Kategorie);
    }
  } catch (...) {
    OdswiezKontrolke(EdKategoria);
    throw;
  }
  OdswiezKontrolke(EdKategoria);
}

void TFmRapFiltrObrMag::SBArtykulClick(TObject*) {
  SBArtykul->SetTag(0);
  TDmORXListaArtykulow wybor(nullptr, Wykazy, false);
  TMacSetOfIntegers znaczniki(100);
  try {
    if (ListaArtykulow->GetIlosc() == 0) {
      wybor.WczytajZBazy();
      for (const TElementListy& e : wybor.Elementy()) znaczniki.Add(e.Id);
    } else {
      for (const TElementListy& e : ListaArtykulow->Elementy()) znaczniki.Add(e.Id);
    }
    if (wybor.ZaznaczWieleWWykazie(&znaczniki, false, nullptr, false)) {
      SBArtykul->SetTag(1);
      ListaArtykulow->UstawPoleSortowania("Nazwa");
      ListaArtykulow->UstawWszystkie(true);
      ListaArtykulow->WczytajZBazy();
      const bool usunieto = ZostawZaznaczone(*ListaArtykulow, znaczniki, true);
      Artykuly.Clear();
      if (!usunieto) ListaArtykulow->UsunWszystko();
      else Skopiuj(znaczniki, Artykuly);
    }
  } catch (...) {
    OdswiezKontrolke(EdArtykul);
    throw;
  }
  OdswiezKontrolke(EdArtykul);
}

void TFmRapFiltrObrMag::SbMagazynClick(TObject*) {
  SbMagazyn->SetTag(0);
  TDmORXListaMagazynow wybor(nullptr, Wykazy, false);
  // The chooser is switched to public mode, while the stored list is reloaded with it turned off
  // before pruning.
  wybor.Publiczne = true;
  TMacSetOfIntegers znaczniki(100);
  try {
    if (ListaMagazynow->GetIlosc() == 0) {
      wybor.WczytajZBazy();
      for (const TElementListy& e : wybor.Elementy()) znaczniki.Add(e.Id);
    } else {
      for (const TElementListy& e : ListaMagazynow->Elementy()) znaczniki.Add(e.Id);
    }
    if (wybor.ZaznaczWieleWWykazie(&znaczniki, false, nullptr, false)) {
      SbMagazyn->SetTag(1);
      ListaMagazynow->Publiczne = false;
      ListaMagazynow->WczytajZBazy();
      // New elements are not dropped here (takzeNowe is false); only unmarked warehouses leave the
      // list.
      const bool usunieto = ZostawZaznaczone(*ListaMagazynow, znaczniki, false);
      Magazyny.Clear();
      if (!usunieto) ListaMagazynow->UsunWszystko();
      else Skopiuj(znaczniki, Magazyny);
    }
  } catch (...) {
    OdswiezKontrolke(EdMagazyn);
    throw;
  }
  OdswiezKontrolke(EdMagazyn);
}

void TFmRapFiltrObrMag::SbKasaClick(TObject*) {
  SbKasa->SetTag(0);
  const int r = RodzajRaportu;
  // The context passed to the cash-register list depends on the report kind: kinds 37, 44, 48 and
  // 59 use 3, and all others use 4.
  const int kontekst = r == 37 || r == 44 || r == 48 || r == 59 ? 3 : 4;
  TDmORXListaKas wybor(nullptr, Wykazy, kontekst, false, nullptr, nullptr);
  wybor.TrybListy = 2;
  wybor.Flaga = true;
  if (r == 44 || r == 48) wybor.OpcjeListy.set(0);
  TMacSetOfIntegers zablokowane(100);
  TMacSetOfIntegers znaczniki(100);
  try {
    // Devices blocked for the user are gathered first. They are kept out of the pre-marked ids and
    // handed to the chooser as a separate set.
    TDmORXListaKas::SpiszZablokowaneUrzadzeniaUzytkownika(Wykazy, kontekst, &zablokowane, nullptr, false);
    if (ListaKas->GetIlosc() == 0) {
      wybor.WczytajZBazy();
      for (const TElementListy& e : wybor.Elementy())
        if (!zablokowane.Contains(e.Id)) znaczniki.Add(e.Id);
    } else {
      for (const TElementListy& e : ListaKas->Elementy())
        if (!zablokowane.Contains(e.Id)) znaczniki.Add(e.Id);
    }
    if (wybor.ZaznaczWieleWWykazie(&znaczniki, false, &zablokowane, false)) {
      SbKasa->SetTag(1);
      ListaKas->TrybListy = 2;
      ListaKas->Flaga = true;
      ListaKas->WczytajZBazy();
      const bool usunieto = ZostawZaznaczone(*ListaKas, znaczniki, false);
      Kasy.Clear();
      if (!usunieto) ListaKas->UsunWszystko();
      else Skopiuj(znaczniki, Kasy);
    }
  } catch (...) {
    OdswiezKontrolke(EdKasa);
    throw;
  }
  OdswiezKontrolke(EdKasa);
}

void TFmRapFiltrObrMag::SbUzytkownikClick(TObject*) {
  SbUzytkownik->SetTag(0);
  TDmORXListaUzytkownikow wybor(nullptr, Wykazy, false);
  // The chooser starts in the user-list mode saved from the last accepted choice, and that mode is
  // stored again on acceptance.
  wybor.TrybListy = TrybUzytkownikow;
  if (RodzajRaportu == 58) {
    wybor.FiltrLiczbowy = 3;
    wybor.FiltrLogiczny = false;
  }
  TMacSetOfIntegers znaczniki(100);
  try {
    if (ListaUzytkownikow->GetIlosc() == 0) {
      wybor.WczytajZBazy();
      for (const TElementListy& e : wybor.Elementy()) znaczniki.Add(e.Id);
    } else {
      for (const TElementListy& e : ListaUzytkownikow->Elementy()) znaczniki.Add(e.Id);
    }
    if (wybor.ZaznaczWieleWWykazie(&znaczniki, false, nullptr, false)) {
      SbUzytkownik->SetTag(1);
      TrybUzytkownikow = wybor.TrybListy;
      ListaUzytkownikow->UstawPoleSortowania("Nazwa");
      ListaUzytkownikow->UstawWszystkie(true);
      ListaUzytkownikow->WczytajZBazy();
      // Here the "all" case becomes a flag instead of an emptied list. WszyscyUzytkownicy is true
      // when the pruning removed nothing. The marked ids are copied either way.
      WszyscyUzytkownicy = !ZostawZaznaczone(*ListaUzytkownikow, znaczniki, true);
      Skopiuj(znaczniki, Uzytkownicy);
    }
  } catch (...) {
    OdswiezKontrolke(EdUzytkownik);
    throw;
  }
  OdswiezKontrolke(EdUzytkownik);
}

// ---------------------------------------------------------------- counterparties

void TFmRapFiltrObrMag::SbKontrahentClick(TObject*) {
  SbKontrahent->SetTag(0);
  bool flaga = false, jeden = false;
  // The kind of counterparty decides the flag of the list and whether one or many may be chosen.
  GetRodzajKontrahentow(&flaga, &jeden);
  ListaKontrahentow->Flaga = flaga;
  // The first stored id becomes the starting position of the list window.
  if (!Kontrahenci.IsEmpty()) ListaKontrahentow->IdStartowe = Kontrahenci.GetValues(0);
  bool ok;
  if (jeden) {
    // With nothing stored, -1 is passed, meaning no preselected counterparty. The set is replaced
    // only when the user confirms.
    int id = Kontrahenci.IsEmpty() ? -1 : Kontrahenci.GetValues(0);
    ok = ListaKontrahentow->WybierzJedenZWykazu(nullptr, id);
    if (ok) {
      Kontrahenci.Clear();
      Kontrahenci.Add(id);
    }
  } else {
    // The chooser works on a copy, so a cancelled window leaves Kontrahenci as it was.
    TMacSetOfIntegers kopia(100);
    Skopiuj(Kontrahenci, kopia);
    ok = ListaKontrahentow->ZaznaczWieleWWykazie(&kopia, false, nullptr, false);
    if (ok) Skopiuj(kopia, Kontrahenci);
  }
  if (!ok) return;
  SbKontrahent->SetTag(1);
  // After a confirmed choice, the details of the chosen counterparties are loaded into the list
  // for the edit to show.
  WczytajWybranychKontrahentow(ListaKontrahentow.get(), Kontrahenci, true);
  OdswiezKontrolke(EdKontrahent);
}

void TFmRapFiltrObrMag::SbProducentClick(TObject*) {
  SbProducent->SetTag(0);
  // Producers are always chosen many at a time, on a copy, in the same way as counterparties.
  TMacSetOfIntegers kopia(100);
  Skopiuj(Producenci, kopia);
  if (!ListaProducentow->ZaznaczWieleWWykazie(&kopia, false, nullptr, false)) return;
  Skopiuj(kopia, Producenci);
  SbProducent->SetTag(1);
  WczytajWybranychKontrahentow(ListaProducentow.get(), Producenci, false);
  OdswiezKontrolke(EdProducent);
}

void TFmRapFiltrObrMag::SbDostawcyClick(TObject*) {
  SbDostawcy->SetTag(0);
  // Suppliers are chosen one at a time. A confirmed pick replaces the whole set with that single
  // id.
  if (!Dostawcy.IsEmpty()) ListaDostawcow->IdStartowe = Dostawcy.GetValues(0);
  int id = Dostawcy.IsEmpty() ? -1 : Dostawcy.GetValues(0);
  if (!ListaDostawcow->WybierzJedenZWykazu(nullptr, id)) return;
  Dostawcy.Clear();
  Dostawcy.Add(id);
  SbDostawcy->SetTag(1);
  WczytajWybranychKontrahentow(ListaDostawcow.get(), Dostawcy, true);
  OdswiezKontrolke(EdDostawca);
}

void TFmRapFiltrObrMag::SbTowDostawcowClick(TObject*) {
  SbTowDostawcow->SetTag(0);
  // Suppliers' goods use the many-choice path on a copy. Only a confirmed result overwrites
  // TowaryDostawcow.
  TMacSetOfIntegers kopia(100);
  Skopiuj(TowaryDostawcow, kopia);
  if (!ListaTowDostawcow->ZaznaczWieleWWykazie(&kopia, false, nullptr, false)) return;
  Skopiuj(kopia, TowaryDostawcow);
  SbTowDostawcow->SetTag(1);
  WczytajWybranychKontrahentow(ListaTowDostawcow.get(), TowaryDostawcow, true);
  OdswiezKontrolke(EdTowDostawcow);
}

// ---------------------------------------------------------------- clearing

void TFmRapFiltrObrMag::SbUsKontrahentClick(TObject*) {
  // Clearing empties both the id set and the details held by the list, so the edit shows nothing
  // after the refresh.
  Kontrahenci.Clear();
  ListaKontrahentow->WyczyscSzczegolyKontrahentow();
  OdswiezKontrolke(EdKontrahent);
}

void TFmRapFiltrObrMag::SbUsProducentClick(TObject*) {
  Producenci.Clear();
  ListaProducentow->WyczyscSzczegolyKontrahentow();
  OdswiezKontrolke(EdProducent);
}

void TFmRapFiltrObrMag::SbUsDostawcowClick(TObject*) {
  Dostawcy.Clear();
  ListaDostawcow->WyczyscSzczegolyKontrahentow();
  OdswiezKontrolke(EdDostawca);
}

void TFmRapFiltrObrMag::SbUsTowDostawcowClick(TObject*) {
  TowaryDostawcow.Clear();
  ListaTowDostawcow->WyczyscSzczegolyKontrahentow();
  OdswiezKontrolke(EdTowDostawcow);
}

void TFmRapFiltrObrMag::SbUsUzytkownikClick(TObject*) {
  Uzytkownicy.Clear();
  // The user list is emptied along with the ids.
  ListaUzytkownikow->UsunWszystko();
  OdswiezKontrolke(EdUzytkownik);
}

void TFmRapFiltrObrMag::SbUsTowarClick(TObject*) {
  // The starting id is reset only when the goods chooser has already been made; it is made lazily
  // by SbTowarClick.
  if (ListaWyboruTowaru) ListaWyboruTowaru->IdStartowe = -1;
  // Reopening Towar as a new record is how "no goods chosen" is kept, as the new-record checks in
  // SbTowarClick and ZapiszFiltr show.
  Towar->OtworzNowy();
  OdswiezKontrolke(EdTowar);
}

void TFmRapFiltrObrMag::SbUsDokumentClick(TObject*) {
  NaglowekDokumentu.Czysc();
  Dokumenty.Clear();
  OdswiezKontrolke(EdDokument);
}

void TFmRapFiltrObrMag::EdKontrahentKeyUp(TObject*, int& key, int) {
  // Delete clears the counterparty only while its clear button is visible. The other edits below
  // clear on Delete unconditionally.
  if (key == VK_DELETE && SbUsKontrahent->GetVisible()) KliknijPrzycisk(SbUsKontrahent);
}
void TFmRapFiltrObrMag::EdDostawcaKeyUp(TObject*, int& key, int) {
  if (key == VK_DELETE) KliknijPrzycisk(SbUsDostawcow);
}
void TFmRapFiltrObrMag::EdTowDostawcowKeyUp(TObject*, int& key, int) {
  if (key == VK_DELETE) KliknijPrzycisk(SbUsTowDostawcow);
}
void TFmRapFiltrObrMag::EdUzytkownikKeyUp(TObject*, int& key, int) {
  if (key == VK_DELETE) KliknijPrzycisk(SbUsUzytkownik);
}
void TFmRapFiltrObrMag::EdTowarKeyUp(TObject*, int& key, int) {
  if (key == VK_DELETE) KliknijPrzycisk(SbUsTowar);
}
void TFmRapFiltrObrMag::EdDokumentKeyUp(TObject*, int& key, int) {
  if (key == VK_DELETE) KliknijPrzycisk(SbUsDokument);
}

// ---------------------------------------------------------------- one element

void TFmRapFiltrObrMag::SbTowarClick(TObject*) {
  SbTowar->SetTag(0);
  // The goods types offered start from all types. Report kind 21 keeps only the types that change
  // stock, and kind 57 keeps type 0 alone.
  TTypyTowaru typy = WszystkieTypyTowaru();
  if (RodzajRaportu == 21) {
    for (size_t t = 0; t < typy.size(); ++t)
      if (!CzyTypTowaruZmieniaStan(static_cast<int>(t))) typy.reset(t);
  } else if (RodzajRaportu == 57) {
    typy.reset();
    typy.set(0);
  }
  // The chooser is made once and then kept. Its type filter and detailed-filter flag are set only
  // at that first creation.
  if (!ListaWyboruTowaru) {
    ListaWyboruTowaru = std::make_unique<TDmORXListaTowarow>(nullptr, Wykazy, false);
    ListaWyboruTowaru->SetTypyTowaru(typy, typy);
    ListaWyboruTowaru->SetFiltrTypTowarSzczegolowo(RodzajRaportu == 57);
  }
  // The current goods item is the starting position. If no item is chosen (a new record), -1 is
  // used.
  ListaWyboruTowaru->IdStartowe = Towar->GetNowy() ? -1 : Towar->GetId();
  int id = ListaWyboruTowaru->IdStartowe;
  // A cancelled window turns id into -1, so Towar is read only for a confirmed pick with a valid
  // id.
  if (!ListaWyboruTowaru->WybierzJedenZWykazu(nullptr, id)) id = -1;
  if (id >= 0) {
    SbTowar->SetTag(1);
    Towar->Odczytaj(id);
  }
  OdswiezKontrolke(EdTowar);
  OdswiezPasekStatusu();
}

void TFmRapFiltrObrMag::SbParametryKontrahentowClick(TObject*) {
  TDmORXListaKthParam lista(nullptr, Wykazy, 0, false);
  int id = -1;
  // The parameter list lives only for this call. Cancelling leaves KthParam as it was.
  if (!lista.WybierzJedenZWykazu(nullptr, id)) id = -1;
  if (id >= 0) KthParam->Odczytaj(id);
  OdswiezKontrolke(EdParametryKontrahentow);
}

// ---------------------------------------------------------------- documents

void TFmRapFiltrObrMag::SbDokumentClick(TObject*) { WybierzDokumenty(); }

void TFmRapFiltrObrMag::WybierzDokumenty() {
  std::vector<int> typy;
  // The document types offered depend on the report kind. Kinds 51 and 52 use 131 and 132, kind 55
  // uses 71, and any other kind uses 2 and 3, plus 91 at a fuel station.
  if (RodzajRaportu == 51 || RodzajRaportu == 52) {
    typy = {131, 132};
  } else if (RodzajRaportu == 55) {
    typy = {71};
  } else {
    typy = {2, 3};
    if (StacjaPaliw) typy.push_back(91);
  }
  TORXWykLadWTle_DokFiltryStale filtry;
  filtry.UstawWyborDlaRapObrMag(0, Wykazy, typy);
  auto okno = std::make_unique<TORXWykLadWTle_Dokumenty>(Wykazy, &filtry, false);
  bool ok;
  if (CzyWyborJednegoDokumentu()) {
    okno->UstawWTrybieWybierzJeden(false, "", "", "");
    ok = okno->PokazOkno();
    if (ok) {
      Dokumenty.Clear();
      Dokumenty.Add(okno->GetIdWybranego());
    }
  } else {
    // In many-choice mode the window writes the marked documents straight into Dokumenty through
    // ZbiorZaznaczonych.
    okno->UstawWTrybieZaznaczWiele(true, true, true, "", "", true, false, "");
    okno->ZbiorZaznaczonych = &Dokumenty;
    ok = okno->PokazOkno();
  }
  // The window is destroyed before Dokumenty is read. This ends its use of the pointer to that
  // set.
  okno.reset();
  if (ok) {
    // A header is loaded only when exactly one document is chosen; with zero or several, it is
    // cleared.
    if (Dokumenty.GetCount() == 1) NaglowekDokumentu.Wczytaj(Wykazy, Dokumenty.GetValues(0), -1);
    else NaglowekDokumentu.Czysc();
  }
  OdswiezKontrolke(EdDokument);
}

// ---------------------------------------------------------------- dialogs

void TFmRapFiltrObrMag::SbSkladnikiClick(TObject*) {
  // Selection kind 0 opens the report-components dialog and kind 1 the component chooser. Any
  // other kind only refreshes the edit.
  if (Skladniki.RodzajWyboru == 0) UstawSkladnikiRaportu(&Skladniki);
  else if (Skladniki.RodzajWyboru == 1) WybierzSkladniki(&Skladniki, false);
  OdswiezKontrolke(EdSkladniki);
}

void TFmRapFiltrObrMag::SbSkladniki2Click(TObject*) {
  if (Skladniki2.RodzajWyboru == 0) UstawSkladnikiRaportu(&Skladniki2);
  else if (Skladniki2.RodzajWyboru == 1) WybierzSkladniki(&Skladniki2, false);
  OdswiezKontrolke(EdSkladniki2);
}

void TFmRapFiltrObrMag::SbOkresyDatClick(TObject*) {
  // Aging periods can be edited only for report kind 47, and only when the period list exists.
  if (RodzajRaportu == 47 && OkresyDat) WybierzOkresyWiekowania(OkresyDat.get());
  OdswiezKontrolke(EdOkresyDat);
}

void TFmRapFiltrObrMag::SbTypyTowarowClick(TObject*) {
  QWidget* e = EdTypyTowarow->Peer();
  // The popup opens just below the edit's lower-left corner, in screen coordinates. Without a
  // native widget it falls back to (0,0).
  const QPoint p = e ? e->mapToGlobal(QPoint(0, e->height())) : QPoint(0, 0);
  // The width runs from the edit's left edge to the button's right edge. Its absolute value is
  // used, so the order of the two controls on the panel does not matter.
  const int szerokosc = SbTypyTowarow->GetLeft() + SbTypyTowarow->GetWidth() - EdTypyTowarow->GetLeft();
  if (TFmORXFiltrTypyTowarow::Pokaz(&StanTypowTowarow, FiltrTypowFlaga, FiltrTypowWartosc1, FiltrTypowWartosc2, p.x(),
                                    p.y(), szerokosc < 0 ? -szerokosc : szerokosc))
    OdswiezKontrolke(EdTypyTowarow);
}

void TFmRapFiltrObrMag::SbTekstDokClick(TObject*) {
  // The text dialog opens only when the document-texts object exists. The edit is refreshed either
  // way.
  if (TekstyDok) PokazOknoTekstow(TekstyDok);
  OdswiezKontrolke(EdTekstDok);
}

// ---------------------------------------------------------------- dates

void TFmRapFiltrObrMag::CbDatyChange(TObject*) {
  const int okres = CbDaty->GetItemIndex();
  const bool jedna = CzyJednaData();
  // In single-date mode, the start picker serves as both ends, and DataPocz receives the whole
  // range.
  if (jedna) {
    UstawDostepnoscDat(okres, LblOdDaty, LblDoDaty, DTPDataPocz, DTPDataPocz);
    UstalDatyOkresu(okres, DataPocz, DataPocz, TDateTime(0.0));
  } else {
    UstawDostepnoscDat(okres, LblOdDaty, LblDoDaty, DTPDataPocz, DTPDataKon);
    UstalDatyOkresu(okres, DataPocz, DataKon, TDateTime(0.0));
  }
  // Both pickers are always written back. In single-date mode the end picker still shows DataKon
  // unchanged.
  DTPDataPocz->SetDate(DataPocz);
  DTPDataKon->SetDate(DataKon);
}

void TFmRapFiltrObrMag::CbDaty2Change(TObject*) {
  const int okres = CbDaty2->GetItemIndex();
  UstawDostepnoscDat(okres, LblOdDaty2, LblDoDaty2, DTPDataPocz2, DTPDataKon2);
  UstalDatyOkresu(okres, Data2Pocz, Data2Kon, TDateTime(0.0));
  DTPDataPocz2->SetDate(Data2Pocz);
  DTPDataKon2->SetDate(Data2Kon);
}

void TFmRapFiltrObrMag::CbOkres2Click(TObject*) { UstawOkres2(); }

// ---------------------------------------------------------------- small handlers

void TFmRapFiltrObrMag::CbWyborChange(TObject*) {
  UstawPanelPoziomu();
  OdswiezKontrolki();
}

// Choice index 2 disables the percentage option.
void TFmRapFiltrObrMag::CbMarzaNetBrtChange(TObject*) { CbMarzaWStu->SetEnabled(CbMarzaNetBrt->GetItemIndex() != 2); }

void TFmRapFiltrObrMag::CbKVNClick(TObject*) {
  const bool wl = CbKVN->GetChecked();
  // The store-code and directory edits and their labels follow the checkbox together.
  for (TControl* c : std::initializer_list<TControl*>{EdKVNKodSklepu, EdKVNKatalog, LKVNKodSklepu, LKVNKatalog})
    c->SetEnabled(wl);
}

void TFmRapFiltrObrMag::InfoClick(TObject*) {
  TxTools::MsgBox(InfoORaporcie, TekstFiltra("TxToolsMsgBox_00008", "O raporcie"), 64);
}

void TFmRapFiltrObrMag::SBWylWartInfoClick(TObject*) {
  // The explanation exists only for report kind 9; for other kinds the button does nothing.
  if (RodzajRaportu != 9) return;
  static const struct {
    const char* id;
    const char* tekst;
  } kTekst[] = {
      {"SBWylWartInfo", "Zaznaczenie tego parametru spowoduje wyliczanie stanu i wartosci magazynu(ów) "},
      {"SBWylWartInfo_00001", "od dokumentu kolejkififo. Raport odnajdzie dokument kolejkififo z datą mniejszą "},
      {"SBWylWartInfo_00002", "lub równą dacie raportu i do tego stanu i wartości wynikającego z tego dokumentu "},
      {"SBWylWartInfo_00003", "kolejkififo doliczy dokumenty wystawiowe po tym dokumencie do dnia daty raportuwłącznie. "},
      {"SBWylWartInfo_00004", "Ta opcja znacznie przyśpieszenie wykonania tego raportu. Wg nas jest to domyślny "},
      {"SBWylWartInfo_00005", "i najdokładzniejszy stan magazynu rozliczany przez program kalkorn.exe."},
  };
  AnsiString tekst;
  // Each piece is looked up by its id through TekstFiltra, with the given text as the fallback.
  // The pieces are then joined in table order.
  for (const auto& t : kTekst) tekst += TekstFiltra(t.id, t.tekst);
  TxTools::MsgBox(tekst, LblWylWart->GetCaption(), 64);
}

void TFmRapFiltrObrMag::DodajPozycjeBezArtykulu(TDmORXListaElementow* lista, bool) {
  if (!lista) return;
  // The inserted entry has id -1, so it never collides with a real element id, and it goes at the
  // front of the list.
  lista->WstawNaPoczatek({-1, TekstFiltra("str_bezartykulu", "<towar z nie wybranym artykułem>"), true});
}

void TFmRapFiltrObrMag::PobierzNazweKontrahenta(AnsiString& nazwa, int kontrId) {
  // The name is emptied first, so a counterparty with no row leaves it empty.
  nazwa = AnsiString();
  auto q = std::make_unique<TKMQuery>(nullptr);
  Wykazy->GetBazaDanych()->PowiazQuery(q.get());
  q->GetSQL()->Add("Select Top 1 Nazwa from Kontrahent where KontrId = " + IntToStr(kontrId));
  q->Open();
  // Only the first row is read, and only when the query returned one.
  if (!q->Eof()) nazwa = q->FieldByName("Nazwa")->GetAsString();
  q->Close();
}
