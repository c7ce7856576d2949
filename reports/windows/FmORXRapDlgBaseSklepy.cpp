// The report dialog base's shop services: the shop list, the sets of all, allowed and
// numbered shops, checking and describing a choice of shops, and the shop chooser.
#include "platform/brk/MLgTools.h"
#include "platform/suite/ORXFastInfoKontrahenci.h"
#include "platform/suite/ORXListaKontrahentow.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/windows/FmORXRapDlgBase.h"

// Rebuilds the shop list and its three sets from nothing, so ids of shops no longer listed can't
// linger. A shop goes into SklepyWszystkie when Znacznik is set, into SklepyDozwolone when it is
// also in the user's set, and into SklepyZNumerem when Numer is above zero.
void TFmORXRapDlgBase::WczytajListeSklepow(TDmORXWDWykazy* wykazy) {
  ListaSklepow.reset();
  SklepyWszystkie.Clear();
  SklepyDozwolone.Clear();
  SklepyZNumerem.Clear();
  ListaSklepow = TORX_FastInfo_Kontrahenci::UtworzListeSklepow(wykazy, false, "NrSklepu", true, false);
  TMacSetOfIntegers sklepyUzytkownika(100);
  // When the user is reported as not restricted to shops, the user's set is filled from the shop
  // list itself by SpiszKontrahentow instead.
  if (!wykazy->CzyUzytkownikOgraniczonyDoSklepow(&sklepyUzytkownika)) ListaSklepow->SpiszKontrahentow(&sklepyUzytkownika);
  for (int i = 0; i < ListaSklepow->GetIle(); ++i) {
    const int id = ListaSklepow->GetId(i);
    const TORX_FastInfo_DaneKontrahenta* dane = ListaSklepow->GetDane(i);
    if (dane->Znacznik) SklepyWszystkie.Add(id);
    if (sklepyUzytkownika.Contains(id)) SklepyDozwolone.Add(id);
    if (dane->Numer > 0) SklepyZNumerem.Add(id);
  }
}

// True only when the choice equals the whole all-shops set. A choice of just the allowed shops
// doesn't count as all unless the two sets are equal.
bool TFmORXRapDlgBase::CzyWszystkieSklepy(TMacSetOfIntegers* sklepy) const {
  return sklepy->Values() == SklepyWszystkie.Values();
}

// Overwrites sklepy. With tylkoDozwolone, shops missing from SklepyDozwolone are left out. Returns
// how many were put in.
int TFmORXRapDlgBase::PobierzWszystkieSklepy(TMacSetOfIntegers* sklepy, bool tylkoDozwolone) const {
  sklepy->Clear();
  for (int id : SklepyWszystkie.Values())
    if (!tylkoDozwolone || SklepyDozwolone.Contains(id)) sklepy->Add(id);
  return sklepy->GetCount();
}

// Loads the list on first use or when odswiez is set. An empty choice becomes every shop when
// wszystkieGdyPusty is set, and the filters below then apply to it. For example, with {3,5,9}
// where 5 isn't listed, 5 is dropped and 2 is returned.
int TFmORXRapDlgBase::SprawdzWybraneSklepy(TDmORXWDWykazy* wykazy, TMacSetOfIntegers* sklepy, bool odswiez,
                                           bool tylkoDozwolone, bool wszystkieGdyPusty, bool tylkoZNumerem) {
  if (!ListaSklepow || odswiez) WczytajListeSklepow(wykazy);
  if (sklepy->IsEmpty() && wszystkieGdyPusty) PobierzWszystkieSklepy(sklepy, false);
  // Walking backwards keeps the indices not yet read valid after Remove.
  for (int i = sklepy->GetCount() - 1; i >= 0; --i) {
    const int id = sklepy->GetValues(i);
    const bool zostaje = ListaSklepow->ZnajdzDaneKontrahenta(id) && (!tylkoDozwolone || SklepyDozwolone.Contains(id)) &&
                         (!tylkoZNumerem || SklepyZNumerem.Contains(id));
    if (!zostaje) sklepy->Remove(id);
  }
  return sklepy->GetCount();
}

// Gives only the count when no list is loaded, the "all" text for a full choice, and the count
// otherwise. With szczegoly 1, a single shop is described by its name. With szczegoly 2 and shops
// A and B, the result is the count followed by " (A, B)", or just "A, B" when bezLiczby is set.
AnsiString TFmORXRapDlgBase::OpisWybranychSklepow(TMacSetOfIntegers* sklepy, int szczegoly, bool bezLiczby) const {
  const int ile = sklepy->GetCount();
  if (!ListaSklepow)
    return TMLgTools::GetString(kSekcjaDialogu, "TFmORXRaOpisWybrstr", 0, "wybranych sklepów: ") + AnsiString(ile);
  if (CzyWszystkieSklepy(sklepy)) return TMLgTools::GetString(kSekcjaDialogu, "TFmORXRaOpisWybrstr_00001", 0, "<wszystkie>");
  AnsiString opis = TMLgTools::GetString(kSekcjaDialogu, "TFmORXRaOpisWybrstr_00002", 0, "wybranych sklepów: ") + AnsiString(ile);
  if (ile == 1 && szczegoly > 0 && !bezLiczby) {
    if (const TORX_FastInfo_DaneKontrahenta* d = ListaSklepow->ZnajdzDaneKontrahenta(sklepy->GetValues(0)))
      opis = d->Nazwa;
  }
  // With bezLiczby the threshold drops to zero, so a single shop is also named.
  if (szczegoly > 1 && ile > (bezLiczby ? 0 : 1)) {
    int nazwane = 0;
    for (int id : sklepy->Values()) {
      const TORX_FastInfo_DaneKontrahenta* d = ListaSklepow->ZnajdzDaneKontrahenta(id);
      // Unlisted ids are skipped and not counted, which is what makes nazwane fall short of ile
      // and add ", ...".
      if (!d) continue;
      if (nazwane == 0) {
        if (bezLiczby)
          opis = AnsiString();
        else
          opis += " (";
      } else {
        opis += ", ";
      }
      opis += d->Nazwa;
      ++nazwane;
    }
    if (nazwane > 0) {
      if (nazwane < ile) opis += ", ...";
      if (!bezLiczby) opis += ")";
    }
  }
  return opis;
}

// The button's tag is 0 before the pick and becomes 1 only when the pick is confirmed. A confirmed
// pick reloads the list and then filters the choice. The control is refreshed either way, after
// the inner block has destroyed the list window.
bool TFmORXRapDlgBase::WybierzSklepy(TDmORXWDWykazy* wykazy, TMacSetOfIntegers* sklepy, TComponent* przycisk,
                                     TWinControl* kontrolka, bool tylkoDozwolone, bool wszystkieGdyPusty,
                                     bool tylkoZNumerem) {
  if (przycisk) przycisk->SetTag(0);
  bool wybrano = false;
  {
    TORXBackwardCompatibilityListaKontrahentow lista(nullptr, wykazy);
    lista.UstawKontekstIFiltry(0, -1, nullptr);
    if (lista.ZaznaczWieleWWykazie(sklepy, false, nullptr, false)) {
      WczytajListeSklepow(wykazy);
      SprawdzWybraneSklepy(wykazy, sklepy, true, tylkoDozwolone, wszystkieGdyPusty, tylkoZNumerem);
      wybrano = true;
      if (przycisk) przycisk->SetTag(1);
    }
  }
  if (kontrolka) OdswiezKontrolke(kontrolka);
  return wybrano;
}
