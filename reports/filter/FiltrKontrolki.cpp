// Adapting one control of the filter window to the options (OdswiezKontrolke): the summary
// texts of the choice edits, the labels that follow the counterparty kind, the controls that
// depend on a choice, and the lock of every chooser when the options may not be changed.
#include <initializer_list>

#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Label.h"
#include "reports/filter/FiltrTeksty.h"
#include "reports/filter/FmRapFiltrObrMag.h"
#include "reports/support/RapTekstyDok.h"
#include "reports/utils/Okresy.h"
#include "reports/utils/KonfiguracjaRap.h"
#include "reports/utils/MarzaIKomunikaty.h"
#include "reports/base/KomunikatyRaportu.h"
#include "reports/windows/FmORXFiltrTypyTowarow.h"
#include "platform/suite/ORXTekstyWartosci.h"

namespace {

// Sets one enabled state on every listed control in turn. blokuj in OdswiezKontrolke only ever
// passes false through it.
void Wlacz(std::initializer_list<TControl*> c, bool wl) {
  for (TControl* x : c) x->SetEnabled(wl);
}

// The one element's description, the prefix and the count, or "<wszystkie>" for all.
AnsiString TekstListy(const TDmORXListaElementow& lista, const char* prefiks) {
  if (lista.GetIlosc() == 1) return lista.Elementy()[0].Opis;
  if (lista.GetIlosc() > 1) return AnsiString(prefiks) + AnsiString(lista.GetIlosc());
  return AnsiString("<wszystkie>");
}

// Counts only the kinds that are both chosen and allowed, so a chosen kind the report does not
// offer is not counted. Example: chosen bits {1,3} and allowed bits {1,2} give "wybranych: 1 / 2".
template <size_t N>
AnsiString TekstRodzajow(const std::bitset<N>& wybrane, const std::bitset<N>& dozwolone, const AnsiString& prefiks) {
  return prefiks + AnsiString(static_cast<int>((wybrane & dozwolone).count())) + " / " +
         AnsiString(static_cast<int>(dozwolone.count()));
}

// Keeps only the first counterparty of a list.
void TylkoPierwszy(TDmORXListaElementow& lista) {
  // Removes from the end, so the first entry is the one that stays. A list with zero or one entry
  // is left unchanged.
  while (lista.GetIlosc() > 1) {
    lista.SetPozycja(lista.GetIlosc() - 1);
    lista.Usun();
  }
}

}  // namespace

// The control table and the option list are tried first, then the else-if chain. Whichever branch
// matches, the base class handler and ZdarzenieOdswiezenia always run at the end for c.
void TFmRapFiltrObrMag::OdswiezKontrolke(TWinControl* c) {
  // TylkoOdczyt is read once. blokuj can only disable, so a control a branch has just enabled
  // through Wlacz is disabled again when the window is read-only.
  const bool zablokowany = TylkoOdczyt;
  auto blokuj = [zablokowany](std::initializer_list<TControl*> k) {
    if (zablokowany) Wlacz(k, false);
  };
  // Each list edit is paired with its list module, count prefix and chooser button. A match writes
  // the summary text and locks the button.
  const struct {
    TORXEdit* edycja;
    TDmORXListaElementow* lista;
    const char* prefiks;
    TControl* przycisk;
  } listy[] = {
      {EdAsortyment, ListaAsortymentow.get(), "wybranych asortymentów: ", SbAsortyment},
      {EdArtykul, ListaArtykulow.get(), "wybranych artykulów: ", SBArtykul},
      {EdKasa, ListaKas.get(), "wybranych kas: ", SbKasa},
      {EdKategoria, ListaKategorii.get(), "wybranych kategorii: ", SbKategorie},
      {EdMagazyn, ListaMagazynow.get(), "wybranych magazynów: ", SbMagazyn},
  };
  // Set by either loop, so that a control already handled skips the whole else-if chain below.
  bool obsluzona = false;
  for (const auto& l : listy)
    if (c == l.edycja) {
      l.edycja->SetText(TekstListy(*l.lista, l.prefiks));
      blokuj({l.przycisk});
      obsluzona = true;
    }
  // The option controls need no summary text. They are only locked when read-only, and those that
  // are editors also refresh their text.
  for (TControl* k : std::initializer_list<TControl*>{CbWybor, CbPominZerowe, CbPominUsTow, CbCenyZak, CbCenaObrMag,
                                                      CbMarzaNetBrt, CbMarzaWStu, CbWyliczWartPocz, CbKodNaWydruku,
                                                      CbWylWart, CbNazwaSklepu, CbParam1, EdParam2, EdParam4, CbParam5,
                                                      EdKVNKodSklepu, EdKVNKatalog, CbKVN, MEdStanMin, MEdStanMax,
                                                      MEdNumer})
    if (c == k) {
      // The list mixes combos, edits and editors, and only a TMEditor has Odswiez. The cast is
      // null for the others.
      if (auto* e = dynamic_cast<TMEditor*>(c)) e->Odswiez();
      blokuj({k});
      obsluzona = true;
    }
  if (obsluzona) {
  } else if (c == EdKontrahent) {
    bool jeden = false;
    // The call reports through jeden whether only one counterparty may be chosen. In that case the
    // list is cut to its first entry before the text is built.
    const int rodzaj = GetRodzajKontrahentow(nullptr, &jeden);
    if (jeden) TylkoPierwszy(*ListaKontrahentow);
    static const char* const kEtykiety[][2] = {
        {"Kontrahent:", "Kontrahenci:"}, {"Producent:", "Producenci:"}, {"Dostawca:", "Dostawcy:"},
        {"Odbiorca:", "Odbiorcy:"}};
    // Any kind outside 1..3 uses row 0. Example: kind 2 with jeden false selects "Dostawcy:"; kind
    // 7 with jeden true selects "Kontrahent:".
    const int w = rodzaj >= 1 && rodzaj <= 3 ? rodzaj : 0;
    LblDostawca->SetCaption(AnsiString(kEtykiety[w][jeden ? 0 : 1]));
    AnsiString t;
    TekstWybranychKontrahentow(t, ListaKontrahentow.get());
    EdKontrahent->SetText(t);
    blokuj({SbKontrahent, SbUsKontrahent});
  } else if (c == EdDostawca) {
    LblDostawcy->SetCaption(AnsiString("Dostawca:"));
    TylkoPierwszy(*ListaDostawcow);
    // Only goods-choice mode 14 uses the supplier. In any other mode the supplier controls are
    // disabled and show "<nie wybrany>".
    const bool wg = GetWybor() == 14;
    Wlacz({LblDostawcy, EdDostawca, SbDostawcy, SbUsDostawcow}, wg);
    if (wg) {
      AnsiString t;
      TekstWybranychKontrahentow(t, ListaDostawcow.get());
      EdDostawca->SetText(t);
      // An empty supplier list disables the initial-value option unless the report kind is 1.
      // Nothing here enables it again.
      if (ListaDostawcow->GetIlosc() == 0 && RodzajRaportu != 1) Wlacz({LblWyliczWartPocz, CbWyliczWartPocz}, false);
    } else {
      EdDostawca->SetText(AnsiString("<nie wybrany>"));
    }
    blokuj({SbDostawcy, SbUsDostawcow});
  } else if (c == EdTowDostawcow || c == EdProducent) {
    AnsiString t;
    TekstWybranychKontrahentow(t, c == EdProducent ? ListaProducentow.get() : ListaTowDostawcow.get());
    // c is one of the two counterparty edits, so the cast matches its type.
    static_cast<TORXEdit*>(c)->SetText(t);
    if (c == EdProducent)
      blokuj({SbProducent});
    else
      blokuj({SbTowDostawcow, SbUsTowDostawcow});
  } else if (c == EdDokZakupu) {
    EdDokZakupu->SetText(TekstRodzajow(DokZakupu, DozwoloneDokZakupu, AnsiString("wybranych: ")));
    blokuj({SbDokZakupu});
  } else if (c == EdDokSprzed) {
    EdDokSprzed->SetText(TekstRodzajow(DokSprzedazy, DozwoloneDokSprzedazy, AnsiString("wybranych: ")));
    blokuj({SbDokSprzed});
  } else if (c == EdDokWewn) {
    EdDokWewn->SetText(TekstRodzajow(DokWewn, DozwoloneDokWewn, "wybranych: "));
    blokuj({SbDokWewn});
  } else if (c == EdDokument) {
    // In single-document mode the number is shown only when a document is loaded (DokId > 0).
    // Otherwise the number is shown for exactly one document and a count for more. Example: three
    // ids give "wybrano 3 dokumentów".
    if (CzyWyborJednegoDokumentu())
      EdDokument->SetText(NaglowekDokumentu.DokId > 0 ? NaglowekDokumentu.NrDok
                                                      : AnsiString("<nie wybrany>"));
    else
      EdDokument->SetText(Dokumenty.GetCount() == 1
                              ? NaglowekDokumentu.NrDok
                              : AnsiString("wybrano ") + AnsiString(Dokumenty.GetCount()) +
                                    AnsiString(" dokumentów"));
    // Only for these report kinds does the document choice follow the goods-choice mode: it is
    // enabled in modes 5 and 7 and disabled in the others. For other kinds its enabled state is
    // left as it is.
    static const int kRodzajeZDokumentem[] = {0, 1, 2, 4, 5, 8, 9, 18, 19, 20, 23};
    for (int r : kRodzajeZDokumentem)
      if (r == RodzajRaportu) {
        const int w = GetWybor();
        Wlacz({EdDokument, LblDokument, SbDokument, SbUsDokument}, w == 5 || w == 7);
      }
    blokuj({SbDokument, SbUsDokument});
  } else if (c == EdUzytkownik) {
    AnsiString t;
    // An empty id set shows "<nie wybrany>", or "<wszyscy kasjerzy>" for kind 58.
    // WszyscyUzytkownicy is set by OdczytajParametry when no user was dropped from the list.
    if (!Uzytkownicy.IsEmpty()) {
      if (WszyscyUzytkownicy)
        t = TekstFiltra("str_00021", "<wszyscy>");
      else if (ListaUzytkownikow->GetIlosc() == 1)
        t = ListaUzytkownikow->Elementy()[0].Opis;
      else
        t = AnsiString("Wybranych użytkowników: ") + AnsiString(ListaUzytkownikow->GetIlosc());
    } else {
      t = RodzajRaportu == 58 ? AnsiString("<wszyscy kasjerzy>") : AnsiString("<nie wybrany>");
    }
    EdUzytkownik->SetText(t);
    blokuj({SbUzytkownik, SbUsUzytkownik});
  } else if (c == DTPDataPocz && DatyUstalone) {
    Wlacz({DTPDataPocz, DTPDataKon, LblOdDaty, LblDoDaty}, false);
  } else if (c == DTPDataPocz2 && DatyUstalone) {
    Wlacz({DTPDataPocz2, DTPDataKon2, LblOdDaty2, LblDoDaty2}, false);
  } else if (c == DTPDataPocz) {
    // With a single date the begin picker is passed as both ends.
    UstawDostepnoscDat(CbDaty->GetItemIndex(), LblOdDaty, LblDoDaty, DTPDataPocz,
                       CzyJednaData() ? DTPDataPocz : DTPDataKon);
  } else if (c == DTPDataPocz2) {
    UstawDostepnoscDat(CbDaty2->GetItemIndex(), LblOdDaty2, LblDoDaty2, DTPDataPocz2, DTPDataKon2);
    // Entry 0 of the second period lets CbOkres2 decide the pickers. This overrides the state
    // UstawDostepnoscDat has just set.
    if (CbDaty2->GetItemIndex() == 0)
      Wlacz({LblOdDaty2, LblDoDaty2, DTPDataPocz2, DTPDataKon2}, CbOkres2->GetChecked());
  } else if (c == CbRemZamyka || c == CbPoziom) {
    auto* cb = static_cast<TORXComboBox*>(c);
    // A combo with entries but no selection gets its first entry.
    if (cb->GetItemIndex() < 0 && cb->Items()->Count() > 0) cb->SetItemIndex(0);
    blokuj({cb});
  } else if (c == CbCenaIlWart) {
    // Only kind 9 ties controls to the price level. The code comes from KodyCenaIlWart at the
    // selected index; an index outside the list, or a text that is not a number, gives 0. Codes 4
    // and 8 enable Param1, and code 5 enables WylWart.
    if (RodzajRaportu == 9) {
      const int i = CbCenaIlWart->GetItemIndex();
      const int kod = i >= 0 && i < static_cast<int>(KodyCenaIlWart.size())
                          ? KodyCenaIlWart[static_cast<size_t>(i)].ToIntDef(0)
                          : 0;
      Wlacz({LblParam1, CbParam1}, kod == 4 || kod == 8);
      Wlacz({LblWylWart, CbWylWart}, kod == 5);
    }
    blokuj({CbCenaIlWart});
  } else if (c == CbParam3) {
    // Calls the change handler directly, so the controls that follow CbParam3 are adjusted as if
    // the user had changed it.
    CbParam3Change(CbParam3);
    blokuj({CbParam3});
  } else if (c == CbWyborTowarowGrupowanie) {
    const int w = GetWybor();
    // Does not go through blokuj: the read-only state is folded into the enabled state. Grouping
    // is refused in modes 0, 1 and 13, matching OdczytajKontrolke and OdczytajParametry.
    CbWyborTowarowGrupowanie->SetEnabled(!zablokowany && w != 0 && w != 1 && w != 13);
    CbWyborTowarowGrupowanie->SetItemIndex(WybTowGrupowanie ? 1 : 0);
  } else if (c == EdSkladniki || c == EdSkladniki2) {
    TLkSkladniki& s = c == EdSkladniki ? Skladniki : Skladniki2;
    static_cast<TORXEdit*>(c)->SetText(s.getOpis());
    (c == EdSkladniki ? LblSkladniki : LblSkladniki2)->SetCaption(s.getCaption());
    blokuj({c == EdSkladniki ? SbSkladniki : SbSkladniki2});
  } else if (c == EdOkresyDat) {
    // A null OkresyDat counts as zero periods.
    EdOkresyDat->SetText(AnsiString("Wybrane okresy: ") +
                         AnsiString(OkresyDat ? static_cast<int>(OkresyDat->size()) : 0));
    blokuj({SbOkresyDat});
  } else if (c == EdTowar || c == EdParametryKontrahentow) {
    // Towar is cast to the base type so that both arms of the conditional share one type. An
    // element still new (never read) shows empty text.
    const TDmORXElement& el = c == EdTowar ? static_cast<const TDmORXElement&>(*Towar) : *KthParam;
    static_cast<TORXEdit*>(c)->SetText(el.GetNowy() ? AnsiString() : el.GetNazwa());
    if (c == EdTowar)
      blokuj({SbTowar, SbUsTowar});
    else
      blokuj({SbParametryKontrahentow});
  } else if (c == EdTypyTowarow) {
    bool podpowiedz = false;
    // The call sets podpowiedz. The same text goes to the hint, which is shown only when the flag
    // is set.
    const AnsiString t = TFmORXFiltrTypyTowarow::SkroconyOpisUstawien(&StanTypowTowarow, podpowiedz);
    EdTypyTowarow->SetText(t);
    EdTypyTowarow->SetHint(t);
    EdTypyTowarow->SetShowHint(podpowiedz);
    blokuj({SbTypyTowarow});
  } else if (c == EdTekstDok) {
    // With no TekstyDok the edit keeps its text, but its button is still locked.
    if (TekstyDok) EdTekstDok->SetText(TekstyDok->GetOpis());
    blokuj({SbTekstDok});
  }
  // The base class runs for every control, including those handled above, so its own handling
  // always comes after this one.
  TFmORXRapDlgBase::OdswiezKontrolke(c);
  if (ZdarzenieOdswiezenia) ZdarzenieOdswiezenia(c);
}

// The three editors below are formatted here, and every other control goes to the base class.
void TFmRapFiltrObrMag::PobiezTekst(AnsiString& tekst, TWinControl* c, bool doWyswietlenia) {
  const struct {
    TMEditor* edytor;
    bool dany;
    double wartosc;
    int miejsc;
  } edytory[] = {
      {MEdStanMin, CzyStanMin, StanMin, 3},
      {MEdStanMax, CzyStanMax, StanMax, 3},
      {MEdNumer, CzyNumer || RodzajRaportu == 49, Numer, 0},
  };
  for (const auto& e : edytory)
    if (c == e.edytor) {
      // An unset limit reads "bez limitu" on display and empty text for editing, so an empty edit
      // reads back as unset in OdczytajKontrolke.
      if (e.dany)
        tekst = TekstIlosci(e.wartosc, e.miejsc, doWyswietlenia, false);
      else
        tekst = doWyswietlenia ? TekstFiltra("str_bezlimitu", "bez limitu") : AnsiString();
      // Returns so that the base class does not overwrite the text.
      return;
    }
  TFmORXRapDlgBase::PobiezTekst(tekst, c, doWyswietlenia);
}

void TFmRapFiltrObrMag::OdczytajKontrolke(TWinControl* c) {
  if (c == MEdStanMin || c == MEdStanMax) {
    const AnsiString t = static_cast<TMEditor*>(c)->GetText().Trim();
    const bool min = c == MEdStanMin;
    // Empty text turns the limit off and leaves the stored value as it was.
    if (t.IsEmpty()) {
      (min ? CzyStanMin : CzyStanMax) = false;
    } else {
      double v = 0;
      try {
        // The conversion error is caught and rethrown as an Exception that names the field and the
        // text typed.
        v = AkceptujTekstIlosci(t, 3, true);
      } catch (const EConvertError&) {
        // The user is told which field holds what is no number.
        throw Exception(AnsiString(min ? "Stan minimalny" : "Stan maksymalny") + ": \"" + t +
                        "\" nie jest liczbą. Wpisz ilość, np. 10 albo 2,5.");
      }
      if (min) {
        StanMin = v;
        CzyStanMin = true;
        // A new value is clamped against the other limit when that limit is set. Example: with
        // StanMax 5, typing 8 as the minimum stores StanMin 5.
        if (CzyStanMax && StanMin > StanMax) StanMin = StanMax;
      } else {
        StanMax = v;
        CzyStanMax = true;
        if (CzyStanMin && StanMax < StanMin) StanMax = StanMin;
      }
    }
  } else if (c == MEdNumer) {
    const AnsiString t = MEdNumer->GetText().Trim();
    // Kind 49 reads the number with the third argument false and does not touch CzyNumer;
    // PobiezTekst treats Numer as set for this kind anyway.
    if (RodzajRaportu == 49) {
      Numer = AkceptujTekstIlosci(t, 0, false);
    } else if (t.IsEmpty()) {
      CzyNumer = false;
    } else {
      Numer = AkceptujTekstIlosci(t, 0, true);
      CzyNumer = true;
    }
  } else if (c == CbWybor) {
    const int w = GetWybor();
    // Modes 0, 1 and 13 allow no grouping, so the flag is cleared and the grouping combo is
    // refreshed to show entry 0 and to disable itself.
    if (w == 0 || w == 1 || w == 13) {
      WybTowGrupowanie = false;
      OdswiezKontrolke(CbWyborTowarowGrupowanie);
    }
  } else if (c == CbWyborTowarowGrupowanie) {
    WybTowGrupowanie = CbWyborTowarowGrupowanie->GetItemIndex() == 1;
  }
  // The base class reads every control, including those handled above.
  TFmORXRapDlgBase::OdczytajKontrolke(c);
}

void TFmRapFiltrObrMag::WywolajWybor(TWinControl* c, bool& przejdzDalej, bool zCtrl) {
  // Pairs each edit with the button that opens its chooser. An edit not in this table reaches only
  // the base class.
  const std::pair<TWinControl*, TSpeedButton*> pary[] = {
      {EdTowar, SbTowar},           {EdParametryKontrahentow, SbParametryKontrahentow},
      {EdProducent, SbProducent},   {EdKontrahent, SbKontrahent},
      {EdKasa, SbKasa},             {EdKategoria, SbKategorie},
      {EdAsortyment, SbAsortyment}, {EdArtykul, SBArtykul},
      {EdMagazyn, SbMagazyn},       {EdTypyTowarow, SbTypyTowarow},
      {EdDokZakupu, SbDokZakupu},   {EdDokSprzed, SbDokSprzed},
      {EdDokument, SbDokument},     {EdUzytkownik, SbUzytkownik},
      {EdDostawca, SbDostawcy},     {EdSkladniki, SbSkladniki},
      {EdSkladniki2, SbSkladniki2}, {EdTowDostawcow, SbTowDostawcow},
      {EdOkresyDat, SbOkresyDat},
  };
  for (const auto& [edycja, przycisk] : pary)
    if (c == edycja) {
      const bool wybrano = KliknijPrzycisk(przycisk);
      // With Ctrl pressed, focus never moves on. Otherwise it moves on only when KliknijPrzycisk
      // reports that a choice was made.
      przejdzDalej = zCtrl ? false : wybrano;
      break;
    }
  // EdTypyTowarow is kept from the base class; every other control, matched or not, goes on to it.
  if (c != EdTypyTowarow) TFmORXRapDlgBase::WywolajWybor(c, przejdzDalej, zCtrl);
}

void TFmRapFiltrObrMag::ModyfikujPrzyciski(TMStatusButtonBar* pasek) {
  // The base class sets the bar up first, and the checks below only hide or disable on top of
  // that.
  TFmORXRapDlgBase::ModyfikujPrzyciski(pasek);
  // A non-negative KonfUzNS marks configuration mode. In that mode Zapisz and the export buttons
  // are hidden and every chooser button is disabled.
  const bool konfiguracja = KonfUzNS >= 0;
  if (TMStatusButton* b = pasek->FindButton("Zapisz"))
    if (DatyUstalone || TylkoOdczyt || konfiguracja || RodzajRaportu == 46 || ZHarmonogramu ||
        CzyUruchomionyRapZHarmonogramu(ListaParametrow)) {
      b->SetVisible(false);
      b->SetEnabled(false);
    }
  if (TMStatusButton* b = pasek->FindButton("OK")) {
    if (konfiguracja) {
      b->SetText("OK");
      for (TControl* p : std::initializer_list<TControl*>{
               SbTowar, SbUsTowar, SbAsortyment, SBArtykul, SbKategorie, SbProducent, SbKontrahent, SbUsKontrahent,
               SbDostawcy, SbUsDostawcow, SbMagazyn, SbKasa, SbDokument, SbUsDokument, SbUzytkownik, SbUsUzytkownik,
               SbTowDostawcow, SbUsTowDostawcow, SbParametryKontrahentow, SbTypyTowarow})
        p->SetEnabled(false);
    } else if (ZHarmonogramu) {
      b->SetText("OK");
    }
  }
  // Export and import of parameters are hidden in read-only or configuration mode, without the
  // export right, or for kind 46.
  const bool bezEksportu = TylkoOdczyt || konfiguracja || !CzyPrawoEksportuParametrow(Wykazy) || RodzajRaportu == 46;
  for (const char* nazwa : {"ExpParam", "ImpParam"})
    if (TMStatusButton* b = pasek->FindButton(nazwa))
      if (bezEksportu) {
        b->SetEnabled(false);
        b->SetVisible(false);
      }
}
