// What an invoice prints of the packaging documents it settles (kept with the currency view
// of a foreign-currency sale), and what a cash or bank document prints of the documents it
// settles: the purchase flag and, for a compensation, the liabilities, the receivables and
// what is left to pay.
#include <cmath>

#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "platform/suite/ORXWartosci.h"
#include "print/document/core/DmORXWydrukDok.h"

void TDmORXWydrukDok::PrzygotujRozliczenieOpakowan() {
  const auto& l = FDokument->GetDokumentyRozliczane();
  const int typ = FTypDok == 33 ? 1 : 120;
  FDokumentyOpakowan.clear();
  const bool wWalucie = FTypDok == 33 && CzyDokumentSprzedazyWWalucieObcej(FDokument);
  for (size_t i = 0; i < l.size(); ++i) {
    if (l[i].TypDok != typ) continue;
    auto& wlasny = FDokumentyOpakowan[static_cast<int>(i)];
    wlasny = std::make_unique<TDmORXDokument>(nullptr, wykazy_);
    TDmORXDokument& d = *wlasny;
    d.Czytaj(l[i].DokId);
    // A sale in a foreign currency prints the packaging it settles in its own currency.
    if (wWalucie && !d.GetObrOpakAutomatyczny()) d.InicjujDokumentWalutowy(FDokument, false, false);
    if (FTypDok == 36 || !d.GetObrOpakAutomatyczny())
      for (int j = 0; j < d.GetPozycje()->GetIloscPozycji(); ++j) FWspolrzedne.Add(static_cast<int>(i), j);
    if (FTypDok == 36) FZaplataObrOpak = orx::Zaokraglij(FZaplataObrOpak + d.GetRazem(), 2);
    else if (d.GetJakRozliczacOpakowania() == 0) FZaplataObrOpak = orx::Zaokraglij(FZaplataObrOpak - d.GetRazem(), 2);
  }
}

void TDmORXWydrukDok::PrzygotujKompensate() {
  TDmORXDokument& p = *FDokument;
  const auto& l = p.GetDokumentyRozliczane();
  if (!p.GetNowy() || p.GetKopiaZeSklepu())
    for (const TDmORXDokument::Powiazany& r : l)
      if (r.TypDok == 1 || r.TypDok == 31 || r.TypDok == 32) {
        FFlagaZakupu = true;
        break;
      }
  if (!FKompensata) return;
  FRozlKwota1 = FRozlKwota2 = FRozlKwota3 = 0;
  int zobowiazania = 0, naleznosci = 0;
  const double dzien = std::floor(p.GetData().Val);
  for (size_t i = 0; i < l.size(); ++i) {
    TDmORXDokument d(nullptr, wykazy_);
    d.Czytaj(l[i].DokId);
    if (!d.GetAktywny()) continue;
    FRozlKwota3 += d.GetDoZaplaty();
    for (const TDmORXDokument::Powiazany& s : d.GetDokumentyRozliczajace()) {
      if (!s.Aktywny) continue;
      const double dzienS = std::floor(s.Data.Val);
      bool doDruku;
      if (d.GetTypDok() == 65) {
        doDruku = dzienS <= dzien;
      } else {
        TDmORXDokument sd(nullptr, wykazy_);
        sd.Czytaj(s.DokId);
        doDruku = dzienS < dzien || (dzienS == dzien && sd.GetKolejnyWDniu() <= p.GetKolejnyWDniu());
      }
      if (!doDruku) continue;
      TDmORXDokument sd(nullptr, wykazy_);
      sd.Czytaj(s.DokId);
      for (const TDmORXDokument::Powiazany& e : sd.GetDokumentyRozliczane())
        if (e.DokId == d.GetId()) {
          FRozlKwota3 -= e.Rozliczenie;
          break;
        }
    }
    const double r = l[i].Rozliczenie;
    if (r < 0) {
      FIndeksRozliczen.Add(zobowiazania++, static_cast<int>(i));
      FRozlKwota1 += -r;
    } else {
      FIndeksRozliczen2.Add(naleznosci++, static_cast<int>(i));
      FRozlKwota2 += r;
    }
  }
}

TDmORXDokument* TDmORXWydrukDok::GetDokumentOpakowan(int indeks) const {
  auto it = FDokumentyOpakowan.find(indeks);
  return it == FDokumentyOpakowan.end() ? nullptr : it->second.get();
}
