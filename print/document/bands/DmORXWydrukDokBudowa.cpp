// TDmORXWydrukDok::ZbudujDokument: the printout laid out on pages, band after band in a
// fixed order (or the bank-transfer form alone), with the page header and footer stamped on
// every page; the module's form (its bands bound to the band events) and its fillers.
#include <string>

#include "platform/brk/MConfig.h"
#include "platform/print/MPrintBand.h"
#include "platform/print/MPrintDocument.h"
#include "platform/print/MPrintField.h"
#include "platform/print/ORXBarcode.h"
#include "platform/suite/ORXDaneDodatkoweDok.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXFakturyZaliczkowe.h"
#include "platform/suite/ORXPartieDokumentu.h"
#include "platform/suite/ORXKontrahent.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "platform/suite/ORXWDWykazy.h"
#include "print/document/core/DmORXWydrukDok.h"
#include "print/document/fillers/PodlaczenieWypelniaczy.h"
#include "print/document/fillers/ORXWypelniaczePasm.h"
#include "print/document/amounts/ORXWyrazeniaWydrukuDok.h"
#include "print/document/bands/PasmaWydrukuDok.h"

namespace {

using Z = TDmORXWydrukDok::TZdarzeniePasma;

// The events a role's bands are bound to: placement, modification, restore; the text band
// of the summary has no placement handler.
struct TWiazanie {
  TRolaPasma rola;
  Z placement, modification, restore;
  bool placementT = true;
};

const TWiazanie kWiazania[] = {
    {rpNaglowek, &TDmORXWydrukDok::BNaglowekStopkaPlacement, &TDmORXWydrukDok::BNaglowekStopkaModification,
     &TDmORXWydrukDok::BPasmaRestore},
    {rpStopka, &TDmORXWydrukDok::BNaglowekStopkaPlacement, &TDmORXWydrukDok::BNaglowekStopkaModification,
     &TDmORXWydrukDok::BPasmaRestore},
    {rpOpis1, nullptr, nullptr, &TDmORXWydrukDok::BPasmaRestore},
    {rpOpis2, nullptr, nullptr, &TDmORXWydrukDok::BPasmaRestore},
    {rpOpis3, nullptr, nullptr, &TDmORXWydrukDok::BPasmaRestore},
    {rpLinie, &TDmORXWydrukDok::BLiniePlacement, nullptr, &TDmORXWydrukDok::BPasmaRestore},
    {rpLinie2, &TDmORXWydrukDok::BLinie2Placement, nullptr, &TDmORXWydrukDok::BPasmaRestore},
    {rpPodsumowanie, &TDmORXWydrukDok::GPodsumowaniePlacement, nullptr, &TDmORXWydrukDok::BPasmaRestore, false},
    {rpPodpisy, nullptr, nullptr, &TDmORXWydrukDok::BPasmaRestore},
    {rpRozbicie, &TDmORXWydrukDok::BRozbiciePlacement, nullptr, &TDmORXWydrukDok::BPasmaRestore},
    {rpRozliczenie, &TDmORXWydrukDok::BRozliczeniePlacement, nullptr, &TDmORXWydrukDok::BPasmaRestore},
    {rpRozliczenie2, &TDmORXWydrukDok::BRozliczeniePlacement, nullptr, &TDmORXWydrukDok::BPasmaRestore},
    {rpFormularz, nullptr, nullptr, &TDmORXWydrukDok::BPasmaRestore},
    {rpGTUTypDokV7, &TDmORXWydrukDok::BGTUTypDokV7Placement, nullptr, &TDmORXWydrukDok::BPasmaRestore},
    {rpRozliczenieSejf, nullptr, nullptr, &TDmORXWydrukDok::BPasmaRestore},
    {rpPowodKorekty, &TDmORXWydrukDok::BPowodKorektyPlacement, nullptr, &TDmORXWydrukDok::BPasmaRestore},
    {rpKodyQRKSeF, &TDmORXWydrukDok::BKodyQRKSeFPlacement, nullptr, &TDmORXWydrukDok::BPasmaRestore},
    {rpZaliczki, &TDmORXWydrukDok::BZaliczkiPlacement, nullptr, &TDmORXWydrukDok::BPasmaRestore},
    {rpFaktury, &TDmORXWydrukDok::BFakturyPlacement, nullptr, &TDmORXWydrukDok::BPasmaRestore},
    {rpRozlOpak, &TDmORXWydrukDok::BRozlOpakPlacement, nullptr, &TDmORXWydrukDok::BPasmaRestore},
    {rpAutoObrOpak, &TDmORXWydrukDok::BAutoObrOpakPlacement, nullptr, &TDmORXWydrukDok::BPasmaRestore},
    {rpAutoObrOpakPodsumowanie, &TDmORXWydrukDok::BAutoObrOpakPodsumowaniePlacement, nullptr,
     &TDmORXWydrukDok::BPasmaRestore},
    {rpPlatNaDzien, &TDmORXWydrukDok::BPlatNaDzienPlacement, nullptr, &TDmORXWydrukDok::BPasmaRestore},
    {rpUPOzKSeFOpis, &TDmORXWydrukDok::BUPOzKSeFPlacement, nullptr, &TDmORXWydrukDok::BPasmaRestore},
    {rpUPOzKSeFLinie, &TDmORXWydrukDok::BUPOzKSeFPlacement, nullptr, &TDmORXWydrukDok::BPasmaRestore},
    {rpOdsetki, &TDmORXWydrukDok::BOdsetkiPlacement, nullptr, &TDmORXWydrukDok::BPasmaRestore},
    {rpAkcyza, &TDmORXWydrukDok::BAkcyzaPlacement, nullptr, &TDmORXWydrukDok::BPasmaRestore},
};

// The graphic bands whose columns are fitted to the page width, in order.
const TRolaPasma kDopasowane[] = {
    rpNaglowek, rpOpis1, rpOpis2, rpOpis3, rpRozliczenie, rpRozliczenie2, rpLinie, rpLinie2, rpAkcyza,
    rpZaliczki, rpFaktury, rpRozbicie, rpPodsumowanie, rpKorKontrahent, rpTekstyDodatkowe, rpPodpisy,
    rpStopka, rpRozlOpak, rpAutoObrOpak, rpAutoObrOpakPodsumowanie, rpPlatNaDzien, rpUPOzKSeFOpis,
    rpUPOzKSeFLinie, rpGTUTypDokV7, rpRozliczenieSejf, rpOdsetki, rpPowodKorekty};

// The bands a document kind cannot print without: the page header on every printout; the VAT
// breakdown and the summary with the amount to pay on invoices and their corrections; the
// summary of cash documents and of the cash-shift settlement.
struct TPasmoWymagane {
  TRolaPasma rola;
  const char* opis;
  bool naKazdym;  // every document kind, else only the kinds listed
  int typy[12];
};
const TPasmoWymagane kPasmaWymagane[] = {
    {rpNaglowek, "nagłówka", true, {}},
    {rpRozbicie, "rozliczenia podatku VAT", false, {31, 32, 33, 34, 36, 37}},
    {rpPodsumowanie, "podsumowania", false, {31, 32, 33, 34, 36, 37, 51, 54, 56}},
};

bool WymaganeDlaTypu(const TPasmoWymagane& w, int typ) {
  if (w.naKazdym) return true;
  for (int t : w.typy)
    if (t != 0 && t == typ) return true;
  return false;
}

// The correction reasons the printout lists, with the payer flag, in their order.
const std::pair<int, bool> kPowodyKorekty[] = {{5, false}, {5, true}, {10, false}, {11, false},
                                               {13, false}, {14, false}, {9, false}};

}  // namespace

TPasmaWydrukuDok& TDmORXWydrukDok::Pasma() {
  if (!pasma_) {
    pasma_ = std::make_shared<TPasmaWydrukuDok>();
    BrcdQR = std::make_shared<TORXBarcode>();
    BrcdQR->Scale = 4;
    BrcdQR->Option1 = 4;
    BrcdQR->BgColour = clWhite;
    BrcdQR->WhitespaceWidth = BrcdQR->WhitespaceHeight = 1;
    BrcdQR->ImageScale = true;
    BrcdQR->ImageScaleWidth = BrcdQR->ImageScaleHeight = 300;
    auto wiaz = [this](TMPlacementEvent& e, Z z) {
      if (z) e = [this, z](TMPrintBand* b, TMPrintDocument* d, TMPrintRecordDescription* r) { (this->*z)(b, d, r); };
    };
    for (const TWiazanie& w : kWiazania) {
      for (bool t : {false, true}) {
        TMPrintBand* b = pasma_->Pasmo(w.rola, t);
        if (!t || w.placementT) wiaz(b->OnPlacement, w.placement);
        wiaz(b->OnModification, w.modification);
      }
    }
  }
  return *pasma_;
}

TMPrintBand* TDmORXWydrukDok::Pasmo(const AnsiString& nazwa) { return Pasma().PoNazwie(nazwa); }

TORXWypelniaczePasm* TDmORXWydrukDok::GetWypelniacze() {
  if (!wypelniacze_) {
    auto* w = dynamic_cast<TORXWyrazeniaWydrukuDok*>(wyrazenia_);
    if (!w) {
      auto wlasne = std::make_shared<TORXWyrazeniaWydrukuDok>(this);
      w = wlasne.get();
      wlasneWyrazenia_ = wlasne;
    }
    wypelniacze_ = std::make_shared<TORXWypelniaczePasm>(this, w);
    // The fillers by template kind: 2 VAT breakdown, 3 position lines, 4 settlement, 5
    // advances, 6 corrected invoices, 7 excise, 8 packaging settlement, 9 packaging turnover,
    // 10 payments per day and GTU, 11 KSeF acknowledgment, 12 interest, 13 correction reason
    // (page numbers and copy labels are filled by their handlers directly).
    FWypelniacze[2] = [this](TMPrintField*, AnsiString& t, int lp, int) { wypelniacze_->WypelnijRozbicieVat(t, lp); };
    PodlaczWypelniacze(*this, *wypelniacze_, *w);
  }
  return wypelniacze_.get();
}

TDmORXPartieDokumentu* TDmORXWydrukDok::GetPartie() {
  if (!FPartie) FPartie = std::make_unique<TDmORXPartieDokumentu>(wykazy_);
  return FPartie.get();
}

const TORX_AutoObrOpak_Dokument* TDmORXWydrukDok::GetAutoObrOpakObrot(bool drs) {
  auto& o = FAutoObrOpakObroty[drs ? 0 : 1];
  if (!o) {
    o = std::make_shared<TORX_AutoObrOpak_Dokument>();
    o->Rodzaj = drs ? 1 : 0;
    o->Dokument = FDokument->GetAutoObrOpak(drs);
    if (o->Dokument) {
      TDmORXPozycjeDok* p = o->Dokument->GetPozycje();
      for (int i = 0; i < p->GetIloscPozycji(); ++i) {
        p->SetIndeks(i);
        o->Pozycje.push_back({p->GetTowId(), static_cast<int16_t>(p->GetStawka()), AnsiString()});
      }
    }
  }
  return o.get();
}

TDmORXDokument* TDmORXWydrukDok::DokumentRozliczanyOpakowan(int wiersz) {
  if (TDmORXDokument* d = GetDokumentOpakowan(wiersz)) return d;  // kept with its currency view
  const auto& l = FDokument->GetDokumentyRozliczane();
  if (wiersz < 0 || wiersz >= static_cast<int>(l.size())) return nullptr;
  auto& d = FDokumentyOpakowan[wiersz];
  d = std::make_unique<TDmORXDokument>(nullptr, wykazy_);
  d->Czytaj(l[static_cast<size_t>(wiersz)].DokId);
  return d.get();
}

bool TDmORXWydrukDok::UstawListeDokDoZaplaty(int indeksWaluty, int& ilosc) {
  if (!FDokument->CzyJestListaDokDoZaplaty()) return false;
  TORXListaDokDoZaplaty* l = FDokument->GetListaDokDoZaplatyWgWalut();
  if (!l->UstawListe(indeksWaluty)) return false;
  ilosc = l->GetIloscWszystkichWWalucie();
  UdostepnijListeDokDoZaplaty();
  return true;
}

void TDmORXWydrukDok::UdostepnijListeDokDoZaplaty() {
  auto* w = dynamic_cast<TORXWyrazeniaWydrukuDok*>(wyrazenia_);
  if (!w || !FDokument->CzyJestListaDokDoZaplaty()) return;
  const TORXListaDokDoZaplaty* l = FDokument->GetListaDokDoZaplatyWgWalut();
  if (w->DokDoZaplaty.Ustawiona != l->Ustawiona || w->DokDoZaplaty.GetIloscList() != l->GetIloscList())
    w->DokDoZaplaty = *l;
  w->JestListaDokDoZaplaty = true;
}

bool TDmORXWydrukDok::CzyDrukowacKodyQRKSeF() const {
  return CzyDokumentWKSeF() && FWydrukUproszczony && !FDokument->GetTekst(311).IsEmpty() &&
         !FDokument->GetTekst(382).IsEmpty();
}

void TDmORXWydrukDok::PrintDocNewPage(TMPrintDocument*, TMPrintPage* strona, int tag, const AnsiString& tekst,
                                      int& pierwsza, int& druga) {
  strona->AddHeaderBandImage(FPasmoNaglowkaStrony, pierwsza, druga, 2, tag, tekst, true);
  strona->AddFooterBandImage(FPasmoStopkiStrony, pierwsza, druga, 2, tag, tekst, true);
}

void TDmORXWydrukDok::ZbudujDokument(TMPrintDocument* doc, TFmORXProgress*) {
  TPasmaWydrukuDok& pasma = Pasma();
  const bool t = doc->GetTextMode();
  auto P = [&](TRolaPasma r) { return pasma.Pasmo(r, t); };
  FPasmoNaglowkaStrony = P(rpNaglowek);
  FPasmoStopkiStrony = P(rpStopka);
  // The engine raises no restore event: the copy labels are those of the first copy.
  for (int r = 0; r < rpIloscRol; ++r) {
    TMPrintRecordDescription opis;
    BPasmaRestore(P(static_cast<TRolaPasma>(r)), doc, &opis);
  }

  TMPrintBand* formularz = P(rpFormularz);
  if (formularz->Fields().GetCount() > 0) {
    // One page with the form's image alone, moved by the form's offsets in graphic mode.
    int pierwsza = 0, druga = 0;
    TMPageBeginEvent bez;
    doc->AddRecordsInOneColumnEx(1, formularz, 0, bez, 0, AnsiString(), pierwsza, druga, true, 0);
    if (!t && doc->GetSheetCount() > 0)
      for (TMPrintBandImage& img : doc->GetSheet(0)->Images()) {
        img.x += FFormularzX;
        img.y += FFormularzY;
      }
    return;
  }

  if (!t)
    for (TRolaPasma r : kDopasowane) {
      pasma.G(r)->RestoreDefaultColumnWidths();
      pasma.G(r)->AdjustColumnsToNewWidth(doc->GetPageWidth());
    }
  int pierwsza = 0, druga = 0;
  TMPageBeginEvent nowa = [this](TMPrintDocument* d, TMPrintPage* p, int tag, const AnsiString& tx, int& a, int& b) {
    PrintDocNewPage(d, p, tag, tx, a, b);
  };
  auto dodaj = [&](TRolaPasma r, int ile, int rezerwa = 0) {
    doc->AddRecordsInOneColumnEx(ile, P(r), 2, nowa, 0, AnsiString(), pierwsza, druga, true, rezerwa);
  };
  auto wysokosc = [&](TRolaPasma r, int ile) { return doc->ComputeRecordsHeight(P(r), ile, 0, AnsiString()); };
  // Positions to print need the band that prints them: without it the printout would leave
  // them out and look complete. A KSeF acknowledgment and a printout without a band of the
  // positions by design print none.
  auto wymagane = [&](TRolaPasma r, int ile) {
    if (ile > 0 && FLiniePrzewidziane && !FDokument->FWydrukUPO && P(r)->Fields().GetCount() == 0)
      throw EMPrintError("Projekt wydruku " + FSciezkaProjektu + " nie ma pasma pozycji dokumentu (\"" +
                         NazwaRoliPasma(r) + "\"" + (t ? " wydruku tekstowego" : "") + ")");
  };
  // The bands the kind needs: a project without one is an error, not a printout without it. A
  // price list prints no VAT breakdown or summary of the document; a simplified KSeF printout
  // only the bands it keeps (no page header, no VAT breakdown).
  for (const TPasmoWymagane& w : kPasmaWymagane) {
    if (!WymaganeDlaTypu(w, FTypDok) || FDokument->FWydrukUPO || (FCennik && w.rola != rpNaglowek)) continue;
    if (!CzyPasmoDozwolone(P(w.rola))) continue;
    if (w.rola == rpRozbicie && FStawkiRozbicia.GetCount() == 0) continue;
    if (P(w.rola)->Fields().GetCount() == 0)
      throw EMPrintError("Projekt wydruku " + FSciezkaProjektu + " nie ma pasma " + w.opis + " (\"" +
                         NazwaRoliPasma(w.rola) + "\"" + (t ? " wydruku tekstowego" : "") + ")");
  }
  auto razem = [&](int h, int rezerwa) {
    if (druga - pierwsza < h + rezerwa) pierwsza = druga;
  };
  TDmORXDokument* d = FDokument;
  const int typ = d->GetTypDok();
  TORXWypelniaczePasm* wyp = GetWypelniacze();

  dodaj(rpOpis1, 1);
  if (wyp->CzyDokumentTypu34Lub37()) dodaj(rpFaktury, 1);
  if (!(typ == 54 && d->GetTypPlatnosciTesmaro() != 19 && d->GetTypPlatnosciTesmaro() != 20)) dodaj(rpOpis2, 1);

  // The counterparty block.
  {
    const int kontr = d->GetKontrId(), platnik = d->GetPlatnikId();
    const bool innyPlatnik = kontr != platnik && platnik > 0;
    bool chciany;
    if (innyPlatnik || typ == 23) chciany = true;
    else if (typ == 49) chciany = FKontrahent && FKontrahent->GetOpisy(61).Trim().ToIntDef(-1) > 0;
    else chciany = wykazy_->Parametr(816)->GetAsIntegerDef(0) != 0;
    TMPrintBand* opis3 = P(rpOpis3);
    if (chciany && typ != 49) dodaj(rpOpis3, 1);
    else if (chciany) {
      const bool pola = opis3->Fields().GetCount() > 0;
      if (!innyPlatnik && pola) {
        for (int bok = 0; bok < 4; ++bok) opis3->FieldByName("KthRamka")->SetFrame(bok, 0);
        for (const char* n : {"KthTytul", "KthNazwa", "KthOpis"}) opis3->FieldByName(n)->GetLines()->Clear();
      }
      if (pola && (CzyAdresDodatkowy() || innyPlatnik)) dodaj(rpOpis3, 1);
    }
  }

  const bool podsumowanieOpak = !FCennik && d->CzySaPozycjeAutoObrOpak(true, true);
  int ogon = wysokosc(rpPodsumowanie, 1) + wysokosc(rpPodpisy, 1);
  if (podsumowanieOpak) ogon += wysokosc(rpAutoObrOpakPodsumowanie, 1);
  if (FCennik) {
    wymagane(rpLinie, DSCennik.GetCount());
    dodaj(rpLinie, std::max(DSCennik.GetCount(), 1), ogon);
  } else {
    const int rodzajSprz = d->GetRodzajSprzedazy();
    const bool rozlPo = FTypDok == 33 && (rodzajSprz == 0 || rodzajSprz == 6);
    const int rozliczane = FRozliczaneDoDruku.GetCount();
    if (!rozlPo) {
      int ile = FKompensata ? std::max(FIndeksRozliczen.GetCount(), FIndeksRozliczen2.GetCount())
                            : std::max(rozliczane, 1);
      dodaj(rpRozliczenie, ile);
      dodaj(rpRozliczenie2, std::max(rozliczane, 1));
    }
    const int grupyAkcyzowe = FGrupyAkcyzowe ? static_cast<int>(FGrupyAkcyzowe->size()) : 0;
    const int hAkcyza = grupyAkcyzowe > 0 ? wysokosc(rpAkcyza, grupyAkcyzowe) : 0;
    const int hRozbicie = wysokosc(rpRozbicie, std::max(FStawkiRozbicia.GetCount(), 1));
    const int hRozlOpak = wyp->CzyRozliczaDokumentTypu1Lub120() && FWspolrzedne.GetCount() > 0
                              ? wysokosc(rpRozlOpak, FWspolrzedne.GetCount())
                              : 0;
    int hRozlPo = 0;
    if (rozlPo) {
      int n = std::max(FRozliczaneDoDruku.GetCount(), 1);
      hRozlPo = wysokosc(rpRozliczenie, n) + wysokosc(rpRozliczenie2, n);
    }
    // Advances: of a sale invoice that settles some or is an advance or final invoice itself;
    // of a correction listing more than one or whose second document is a final invoice.
    const int ileZaliczek = FFakturyZaliczkowe->GetIleZaliczek();
    const bool zaliczki =
        (FTypDok == 33 && (ileZaliczek > 0 || d->GetFakturaZaliczkowa() != 0)) ||
        (FTypDok == 34 && (ileZaliczek > 1 || (FDokumentBiezacy && FDokumentBiezacy->GetFakturaZaliczkowa() == 2)));
    const int hZaliczki = zaliczki ? wysokosc(rpZaliczki, std::max(ileZaliczek, 1)) : 0;
    // The automatic packaging turnovers, the DRS kind first: the records of the kind being
    // measured or added read FAutoObrOpakDane.
    auto obrot = [&](bool drs, bool dodac) {
      FAutoObrOpakDane = GetAutoObrOpakObrot(drs);
      int ile = std::max(FAutoObrOpakDane->IlePozycji(), 1), h = 0;
      try {
        if (dodac) dodaj(rpAutoObrOpak, ile);
        else h = wysokosc(rpAutoObrOpak, ile);
      } catch (...) {
        FAutoObrOpakDane = nullptr;
        throw;
      }
      FAutoObrOpakDane = nullptr;
      return h;
    };
    const int hAuto1 = wyp->CzyAutoObrOpakDRS() ? obrot(true, false) : 0;
    const int hAuto2 = wyp->CzyAutoObrOpakZWR() ? obrot(false, false) : 0;

    // The print lines: each printed position, followed by its batches where the band shows them.
    const bool drugie = wyp->CzyDrukowacLinie2();
    const bool opak = hRozlOpak > 0 || hAuto1 > 0 || hAuto2 > 0;
    const bool poLiniach = hAkcyza > 0 || hZaliczki > 0 || hRozbicie > 0 || opak;
    TDmORXPartieDokumentu* partie = GetPartie();
    int linie = partie->UtworzIndeksPozycjiWydruku(GetPozycje(), FPozycjeLinii, t ? FPartieLiniiT : FPartieLinii, true,
                                                   FTypDok == 16, FTypDok == 16);
    wymagane(rpLinie, linie);
    dodaj(rpLinie, std::max(linie, 1), !poLiniach && hRozlPo == 0 && !drugie ? ogon : 0);
    if (drugie) {
      linie = partie->UtworzIndeksPozycjiWydruku(GetPozycje(), FPozycjeLinii2, t ? FPartieLinii2T : FPartieLinii2,
                                                 true, FTypDok == 16, FTypDok == 16);
      dodaj(rpLinie2, std::max(linie, 1), !poLiniach ? ogon : 0);
    }
    if (hAkcyza > 0) {
      int rez = hZaliczki > 0 || hRozbicie > 0 || opak ? 0 : ogon;
      razem(hAkcyza, rez);
      dodaj(rpAkcyza, grupyAkcyzowe, rez);
    }
    if (hZaliczki > 0) {
      int rez = hRozbicie > 0 || opak ? 0 : ogon;
      razem(hZaliczki, rez);
      dodaj(rpZaliczki, std::max(ileZaliczek, 1), rez);
    }
    if (hRozbicie > 0) {
      int rez = opak ? 0 : ogon;
      razem(hRozbicie, rez);
      dodaj(rpRozbicie, std::max(FStawkiRozbicia.GetCount(), 1), rez);
    }
    // The packaging blocks keep no tail reserve and are not kept together.
    if (hRozlOpak > 0) dodaj(rpRozlOpak, std::max(FWspolrzedne.GetCount(), 1));
    if (hAuto1 > 0) obrot(true, true);
    if (hAuto2 > 0) obrot(false, true);
    if (hRozlPo > 0) {
      dodaj(rpRozliczenie, std::max(FRozliczaneDoDruku.GetCount(), 1));
      dodaj(rpRozliczenie2, std::max(FRozliczaneDoDruku.GetCount(), 1));
    }
    if ((typ == 141 || typ == 142) && d->GetDodatkoweDane()->GetIleWyliczonychOdsetek() > 0)
      dodaj(rpOdsetki, d->GetDodatkoweDane()->GetIleWyliczonychOdsetek());
  }
  // The lists of documents to pay, one per currency: before the summary, or after the
  // signatures for invoices, goods issues and orders.
  auto doZaplaty = [&] {
    if (!d->CzyJestListaDokDoZaplaty()) return;
    for (int i = 0; i < d->GetListaDokDoZaplatyWgWalut()->GetIloscList(); ++i) {
      int ile = 0;
      if (UstawListeDokDoZaplaty(i, ile)) dodaj(rpPlatNaDzien, ile);
    }
  };
  const bool doZaplatyNaKoncu = typ == 33 || typ == 5 || typ == 49;
  if (!doZaplatyNaKoncu) doZaplaty();
  if (d->FWydrukUPO && d->GetDodatkoweDane()->GetDaneUPOZKsef()->Jest) {
    dodaj(rpUPOzKSeFOpis, 1);
    dodaj(rpUPOzKSeFLinie, std::max(d->GetDodatkoweDane()->GetDaneUPOZKsef()->GetIleDokumentow(), 1));
  }
  if (podsumowanieOpak) dodaj(rpAutoObrOpakPodsumowanie, 1);
  dodaj(rpPodsumowanie, 1);
  if (CzyDrukowacKodyQRKSeF()) dodaj(rpKodyQRKSeF, 1);
  dodaj(rpGTUTypDokV7, 1);
  dodaj(rpRozliczenieSejf, 1);
  if ((FTypDok == 34 || FTypDok == 37) && FDokumentBiezacy) {
    for (const auto& p : kPowodyKorekty) {
      PrzygotujLinieKorekty(p.first, p.second);
      if (!FListaKorekt.empty()) dodaj(rpPowodKorekty, static_cast<int>(FListaKorekt.size()));
    }
  }
  if (typ == 49 && d->GetKopiaZeSklepu())
    for (int z = 71; z <= 75; ++z)
      if (!d->GetTekst(z).Trim().IsEmpty()) {
        dodaj(rpTekstyDodatkowe, 1);
        break;
      }
  dodaj(rpPodpisy, 1);
  if (doZaplatyNaKoncu) doZaplaty();
  doc->CountAndModifyRecords(FPasmoNaglowkaStrony);
  doc->CountAndModifyRecords(FPasmoStopkiStrony);
  // The file's title is the printout's own: its header's title with the number, else the number.
  AnsiString tytul;
  if (const TMPrintField* f = FPasmoNaglowkaStrony->FindField("Tytul"))
    for (int i = 0; i < f->Lines().Count(); ++i) {
      const AnsiString l = f->Lines()[i].Trim();
      if (l.IsEmpty()) continue;
      tytul = tytul.IsEmpty() ? l : tytul + " " + l;
    }
  if (tytul.IsEmpty()) tytul = d->GetNrDok();
  if (!tytul.IsEmpty()) doc->SetTitle(tytul);
}
