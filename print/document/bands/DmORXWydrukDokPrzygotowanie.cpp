// The first half of the band preparation: the printout state reset, the printing switches,
// the country name, the VAT rows, the positions and settled documents to print, the sums
// below the positions and the amounts paid on the issue date.
#include <cmath>

#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXBuforTowarow.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXFakturyZaliczkowe.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "platform/suite/ORXRozbicieDok.h"
#include "platform/suite/ORXRozliczenieFaktury.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/suite/ORXWartosci.h"
#include "platform/suite/ORXZapytanie.h"
#include "print/document/core/CenyDokumentu.h"
#include "print/document/core/DmORXWydrukDok.h"

namespace {

using C = TDmORXPozycjeDok;

// Amounts compared at 2 decimals, quantities at 3: 0 equal, below 0 when a is smaller.
int Porownaj(long double a, long double b, int miejsca) {
  // Both values pass through orx::Zaokraglij with the same number of places before the comparison,
  // and only the sign of the difference is returned.
  double x = orx::Zaokraglij(static_cast<double>(a), miejsca), y = orx::Zaokraglij(static_cast<double>(b), miejsca);
  return x < y ? -1 : (x > y ? 1 : 0);
}

// Calls NettoIPodatek with every optional switch off and returns only the net part. The tax part
// is dropped.
long double Netto(const C& p, C::TORXWKtorejCenie k) {
  long double n = 0, t = 0;
  p.NettoIPodatek(n, t, k, false, 0, false, 0, false, 0);
  return n;
}

// Makes the same call as Netto and returns net plus tax.
long double Brutto(const C& p, C::TORXWKtorejCenie k) {
  long double n = 0, t = 0;
  p.NettoIPodatek(n, t, k, false, 0, false, 0, false, 0);
  return n + t;
}

// A corrected position counts as unchanged against the second document's one.
bool BezZmian(const C& p, const C& d, int tylkoZmiany) {
  // Any mode other than 1 or 2 never treats a position as unchanged, so the caller keeps every
  // position.
  if (tylkoZmiany != 1 && tylkoZmiany != 2) return false;
  // The effective quantities must be exactly equal, with no rounding.
  if (p.GetIloscEfektywna() != d.GetIloscEfektywna()) return false;
  // Mode 2 also needs the same rate, the same method and the same position texts 37, 81, 54, 79
  // and 80.
  if (tylkoZmiany == 2) {
    if (p.GetStawka() != d.GetStawka() || p.GetMetoda() != d.GetMetoda()) return false;
    for (int z : {37, 81, 54, 79, 80})
      if (p.GetTekstyPoz(z) != d.GetTekstyPoz(z)) return false;
  }
  // Only quantities, rates, methods and texts are checked here. The caller still compares the net
  // and tax amounts before it skips a position.
  return true;
}

}  // namespace

void TDmORXWydrukDok::WczytajParametryWydruku() {
  // Reads parameter n as an integer through wykazy_->Parametr(n, true).
  auto p = [this](int n) { return wykazy_->Parametr(n, true)->GetAsInteger(); };
  // Parameters 157 and 816 become switches only when they are exactly 1. The others are kept as
  // raw values.
  FPomijajZeroweIlosci = p(157) == 1;
  FParametr816 = p(816) == 1;
  FParametr433 = p(433);
  FParametr434 = p(434);
  FParametr862 = p(862);
  FParametr108 = p(108);
  // Reset on every load and later passed into ObliczOplateCukrowaDlaPozycji.
  FFlagaOplatyCukrowej = false;
  FParametr233 = p(233);
  FParametr302 = p(302);
  FParametr703 = p(703);
}

TDmORXWydrukDok::TFlagiPasm TDmORXWydrukDok::PrzygotujDanePasm() {
  TFlagiPasm flagi;
  FTekstRozbicia = "";
  // These sums and FMarzaSpNetto are only added to in PrzygotujPozycjeDoDruku. Without this reset,
  // a second preparation would add onto the totals of the first.
  FNettoZSWW = FBruttoDetZSWW = FNettoBezSWW = FBruttoDetBezSWW = FIloscBezSWW = FIloscZSWW = 0;
  FMarzaSpNetto = 0;
  FZaplataObrOpak = 0;
  FIndeksRozliczen.Clear();
  FIndeksRozliczen2.Clear();
  FWspolrzedne.Clear();
  FIlosciZZamowien.clear();
  FDatyZZamowien.clear();
  FSaDaneZZamowien = false;
  // BRozlOpakPlacement sets the substitute document only for the time of one record, so it starts
  // out cleared.
  FDokumentZastepczy = nullptr;
  WczytajParametryWydruku();
  // A price list printout returns right after the price list is filled. It prepares no VAT rows,
  // positions or settled documents, and every flag keeps its default.
  if (FCennik) {
    WypelnijCennikZDokumentu();
    UdostepnijCennik();
    return flagi;
  }

  TDmORXDokument& d = *FDokument;
  // Corrected invoices and advance data are cleared or reloaded before the type-specific steps
  // below. Only types 34 and 37 refill the corrected invoice list.
  WczytajFakturyKorygowane();
  FFakturyZaliczkowe->UsunZaliczki();
  FFakturyZaliczkowe->WyczyscRozbicieZaplaty();
  if (FTypDok == 33 || FTypDok == 34) PrzygotujZaliczki();
  if (FTypDok == 56) WczytajDokumentyZmiany();
  if (FTypDok == 33 || FTypDok == 36) PrzygotujRozliczenieOpakowan();
  if (FTypDok == 51 || FTypDok == 121) PrzygotujKompensate();
  // Order quantities and dates are read only for types 6 and 33, and only when document text 137
  // is not empty.
  if ((FTypDok == 6 || FTypDok == 33) && !d.GetTekst(137).IsEmpty())
    TDmORXDokument::OdczytajDatyIIlosciZZamowienDlaDokRealizujacego(&d, FSaDaneZZamowien, &FIlosciZZamowien,
                                                                   &FDatyZZamowien);
  // The country of the document's code.
  AnsiString kodKraju = d.GetTekst(111).Trim();
  // An empty code, or a code with no row in Kraj, leaves FNazwaKraju as it was. It is not cleared
  // here.
  if (!kodKraju.IsEmpty()) {
    auto q = orxsuite::Otworz(wykazy_, "select Nazwa from Kraj where Kod = ?", {kodKraju});
    if (!q->Eof()) FNazwaKraju = q->FieldByName("Nazwa")->GetAsString();
  }
  // VAT rows: a purchase invoice leaves out rows of nothing but zeros.
  FStawkiRozbicia.Clear();
  TDmORXRozbicieDok* r = d.GetRozbicie();
  // FStawkiRozbicia holds indices into the VAT breakdown. BRozbiciePlacement maps each record
  // number to one of them. For example, record 0 on a purchase invoice whose first rate is all
  // zeros maps to rate 1.
  for (int i = 0; i < r->GetIloscStawek(); ++i) {
    if ((FTypDok == 31 || FTypDok == 32) && r->GetNetto(i) == 0 && r->GetPodatek(i) == 0 && r->GetNettoDet(i) == 0 &&
        r->GetPodatekDet(i) == 0)
      continue;
    FStawkiRozbicia.Add(i);
  }
  // Positions are prepared after the VAT rows and before the settled documents.
  PrzygotujPozycjeDoDruku(flagi);
  // Settled documents: an invoice leaves out packaging documents, pro formas and advance
  // invoices of the first type (their texts 200 hold the type).
  FRozliczaneDoDruku.Clear();
  const auto& rozliczane = d.GetDokumentyRozliczane();
  // The stored values are indices into GetDokumentyRozliczane. BRozliczeniePlacement reads them
  // back into FPozycjaRozliczanych.
  for (size_t i = 0; i < rozliczane.size(); ++i) {
    const TDmORXDokument::Powiazany& p = rozliczane[i];
    if (FTypDok == 33) {
      if (p.TypDok == 1 || p.TypDok == 40) continue;
      if (p.TypDok == 33) {
        // Every settled document of type 33 is read in full just to check its advance flag, so
        // there is one read per such document.
        TDmORXDokument z(nullptr, wykazy_);
        z.Czytaj(p.DokId);
        if (z.GetFakturaZaliczkowa() == 1) continue;
      }
    }
    FRozliczaneDoDruku.Add(static_cast<int>(i));
  }
  // A type 18 document with nothing to print in either line list stops the printout through Abort.
  if (FTypDok == 18 && FPozycjeLinii.IsEmpty() && FPozycjeLinii2.IsEmpty()) Abort();
  flagi.DaneSamochodu = wykazy_->Parametr(753, true)->GetAsInteger() != 0;
  // The amounts paid on the issue date are filled only when a duplicate is printed.
  if (FDuplikat) GetRozliczenieFaktury()->ZaplaconoDokumentuNaDzienWystawienia(FZaplaconoNaDzien, FZaplaconoNaDzien2);
  return flagi;
}

void TDmORXWydrukDok::PrzygotujPozycjeDoDruku(TFlagiPasm& flagi) {
  // Both line lists are rebuilt from scratch. Most types add each kept position to both lists.
  FPozycjeLinii.Clear();
  FPozycjeLinii2.Clear();
  TDmORXDokument& d = *FDokument;
  const int pc = d.GetPoziomCen();
  // Price levels 1 to 4 take the gross-sales switch, and the others take the gross-purchase
  // switch. The chosen switch decides whether stock differences are compared gross or net.
  const bool brutto = pc >= 1 && pc <= 4 ? d.GetCenySprzedazyBrutto() : d.GetCenyZakupuBrutto();
  // The positions the line bands print and fill.
  TDmORXPozycjeDok* poz = GetPozycje();
  // The second document's positions are walked in step with these ones by index.
  TDmORXPozycjeDok* drugie = FDokumentBiezacy ? FDokumentBiezacy->GetPozycje() : nullptr;
  // The same positions in the foreign currency, held in step with them (null without a view).
  TDmORXPozycjeDok* walutowe = GetPozycjeWalutowe();
  TORXBuforTowarow* bufor = nullptr;
  for (int i = 0; i < poz->GetIloscPozycji(); ++i) {
    poz->SetIndeks(i);
    // The currency positions are moved only while they have a position at that index.
    if (walutowe && i < walutowe->GetIloscPozycji()) walutowe->SetIndeks(i);
    if (drugie) {
      // The walk stops at the shorter document, so positions past the second document's count are
      // never printed.
      if (i >= drugie->GetIloscPozycji()) break;
      drugie->SetIndeks(i);
      // A position is skipped only when BezZmian holds and both the net and the tax amounts
      // compare equal at 2 places.
      if (BezZmian(*poz, *drugie, FTylkoZmiany)) {
        long double n1 = 0, t1 = 0, n2 = 0, t2 = 0;
        poz->NettoIPodatek(n1, t1, CenaDokumentu(FTypDok, 0), false, 0, false, 0, false, 0);
        drugie->NettoIPodatek(n2, t2, CenaDokumentu(FTypDok, 0), false, 0, false, 0, false, 0);
        if (Porownaj(n1, n2, 2) == 0 && Porownaj(t1, t2, 2) == 0) continue;
      }
    } else if (FTypDok == 14 || FTypDok == 16 || FTypDok == 17) {
      const double plus = poz->GetIloscPlus(), minus = poz->GetIloscMinus();
      // FRodzajRoznic chooses which differences are kept: 0 keeps minus above plus, 1 keeps plus
      // above minus, 2 keeps any difference and 3 keeps everything. For example, plus 5 and minus
      // 3 give c = 1, which mode 0 skips and mode 1 keeps.
      const int c = Porownaj(plus, minus, 3);
      if ((FRodzajRoznic == 0 && c >= 0) || (FRodzajRoznic == 1 && c <= 0) || (FRodzajRoznic == 2 && c == 0)) continue;
      // The value threshold is ignored in mode 3 or when it is 0. Otherwise the position stays
      // only when the gap between the price 3 and price 6 amounts is strictly above the threshold;
      // a gap exactly equal to it is skipped.
      if (FRodzajRoznic != 3 && FProgWartosci != 0) {
        long double roznica = brutto ? Brutto(*poz, CenaDokumentu(FTypDok, 3)) - Brutto(*poz, CenaDokumentu(FTypDok, 6))
                                     : Netto(*poz, CenaDokumentu(FTypDok, 3)) - Netto(*poz, CenaDokumentu(FTypDok, 6));
        if (!(std::fabs(static_cast<double>(roznica)) > FProgWartosci)) continue;
      }
      // Mode 1 skips positions with no plus quantity. Mode 2 skips them only when the minus
      // quantity is zero too.
      if (FTylkoNiezerowe == 1 && plus == 0) continue;
      if (FTylkoNiezerowe == 2 && plus == 0 && minus == 0) continue;
      // The goods buffer is fetched once per call, on the first position that needs it.
      if (!bufor) bufor = wykazy_->GetBuforTowarowWczytany();
      bufor->ZablokujNaTowarze(poz->GetTowId());
      AnsiString sww;
      // The buffer is unlocked on both paths, so a failing field read does not leave it locked on
      // this item.
      try {
        sww = bufor->FieldByName("Indeks1")->GetAsString();
      } catch (...) {
        bufor->Odblokuj();
        throw;
      }
      bufor->Odblokuj();
      // Positions with a non-empty Indeks1 go into the ZSWW totals and the rest into the BezSWW
      // totals. Each adds its plus quantity, its net amount at price 3 and its gross amount at
      // price 4.
      const bool zSWW = !sww.IsEmpty();
      (zSWW ? FIloscZSWW : FIloscBezSWW) += plus;
      (zSWW ? FNettoZSWW : FNettoBezSWW) += static_cast<double>(Netto(*poz, CenaDokumentu(FTypDok, 3)));
      (zSWW ? FBruttoDetZSWW : FBruttoDetBezSWW) += static_cast<double>(Brutto(*poz, CenaDokumentu(FTypDok, 4)));
    } else if (FTypDok == 26 || FTypDok == 48) {
      // For types 26 and 48, mode 1 skips positions whose effective quantity is zero.
      if (FTylkoZmiany == 1 && poz->GetIloscEfektywna() == 0) continue;
    } else if (FTypDok == 2) {
      // For type 2, mode 1 skips positions that have an entered real quantity equal to their plus
      // quantity.
      if (FTylkoZmiany == 1 && poz->GetWpisanoIloscRzeczywista() &&
          poz->GetIloscRzeczywista() - poz->GetIloscPlus() == 0)
        continue;
    } else if (FTypDok == 18) {
      // For type 18, positions with a zero effective quantity are skipped when parameter 157 is 1.
      if (FPomijajZeroweIlosci && poz->GetIloscEfektywna() == 0) continue;
    }
    // FPozycjeLinii feeds the first line band and FPozycjeLinii2 feeds the second one, as chosen
    // through BLinie2Placement.
    switch (FTypDok) {
      case 92:  // a state holding a fuel quantity in the second bands
        (GetStanZbiornika()->IloscPaliwa != 0 ? FPozycjeLinii2 : FPozycjeLinii).Add(i);
        break;
      case 88:
        (poz->GetIloscEfektywna() < 0 ? FPozycjeLinii : FPozycjeLinii2).Add(i);
        break;
      case 115:
        (i == 0 ? FPozycjeLinii : FPozycjeLinii2).Add(i);
        break;
      default:
        FPozycjeLinii.Add(i);
        FPozycjeLinii2.Add(i);
    }
    // With a second document, either document's percentage discount sets the flag. Without one,
    // the current or the currency position's discount sets it, and entered real quantities are
    // flagged as well.
    if (drugie) {
      if (poz->GetRabatProcentowy() != 0 || drugie->GetRabatProcentowy() != 0) flagi.Rabat = true;
    } else {
      if (poz->GetRabatProcentowy() != 0 || (walutowe && walutowe->GetRabatProcentowy() != 0)) flagi.Rabat = true;
      if (poz->GetWpisanoIloscRzeczywista()) flagi.IloscRzeczywista = true;
    }
    // Adds net at price 0 minus net at price 2 for every kept position.
    FMarzaSpNetto += static_cast<double>(Netto(*poz, CenaDokumentu(FTypDok, 0)) - Netto(*poz, CenaDokumentu(FTypDok, 2)));
  }
}

void TDmORXWydrukDok::WczytajFakturyKorygowane() {
  using F = TORXDaneFakturyKorygowanej;
  // The list is emptied for every type, and only types 34 and 37 refill it.
  F::WyczyscListe(&FFakturyKorygowane);
  if (FTypDok != 34 && FTypDok != 37) return;
  TDmORXDokument& d = *FDokument;
  // A copy from a shop is read by its shop ids. If that finds no invoice, the list is rebuilt from
  // the previous shop ids and the document date.
  if (d.GetKopiaZeSklepu()) {
    F::OdczytajZBazy(wykazy_, &FFakturyKorygowane, d.GetSklepId(), d.GetSklepDokId());
    if (F::IleFaktur(&FFakturyKorygowane) == 0)
      F::NaprawiajDlaFakturyKorygujacej(wykazy_, &FFakturyKorygowane, d.GetPoprzedniSklepId(),
                                        d.GetPoprzedniSklepDokId(), d.GetData());
  } else {
    // A new document has nothing stored yet, so it goes straight to the rebuild from the previous
    // document id.
    if (!d.GetNowy()) F::OdczytajZBazy(wykazy_, &FFakturyKorygowane, -1, d.GetId());
    if (F::IleFaktur(&FFakturyKorygowane) == 0)
      F::NaprawiajDlaFakturyKorygujacej(wykazy_, &FFakturyKorygowane, -1, d.GetPoprzedniDokId(), d.GetData());
  }
}
