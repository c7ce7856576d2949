// The gastronomy split of a restaurant's invoice: the positions of each service's VAT code
// folded into one service line per code, in the printed document and, position by position
// in step with it, in the second document. In memory only.
//
// A service line's quantity of 1 goes the way of its value, as the positions it folds keep
// theirs: a sale keeps its quantity in IloscMinus and its value negative, so its service
// line is an issue of 1 and prints as a sale of 1.
#include <cmath>
#include <memory>

#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXKierunekDokumentu.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "platform/suite/ORXRozbicieDok.h"
#include "platform/suite/ORXUslugiGastro.h"
#include "platform/suite/ORXWartosci.h"
#include "print/document/core/CenyDokumentu.h"
#include "print/document/core/DmORXWydrukDok.h"

namespace {

double NettoPozycji(const TDmORXPozycjeDok& p, int typDok) {
  long double n = 0, t = 0;
  p.NettoIPodatek(n, t, CenaDokumentu(typDok, 0), false, 0, false, 0, false, 0);
  return static_cast<double>(n);
}

// Folds the current position's net value `np` into the service line (the last position, or
// a new one when `pierwsza`) and removes position j.
void Zloz(TDmORXPozycjeDok& p, int typDok, int j, double np, bool pierwsza, int16_t stawka, int towId) {
  double ns = 0;
  if (pierwsza) {
    p.Dodaj(towId, "");
    p.SetIndeks(p.GetIloscPozycji() - 1);
    p.SetStawka(stawka);
    p.SetTypTowaru(2);
    p.SetSledzeniePartii(0);
  } else {
    p.SetIndeks(p.GetIloscPozycji() - 1);
    ns = NettoPozycji(p, typDok);
  }
  ns = orx::Zaokraglij(np + ns, 4);
  const double ilosc = std::fabs(ns) < 0.0001 ? 0 : 1;
  const bool wydanie = ns < 0;
  p.UstawJakFakturePrzezWartosc(ilosc != 0 ? std::fabs(ns) : ns, ns, wydanie ? 0 : ilosc, 0, wydanie ? ilosc : 0);
  p.SetIndeks(j);
  p.UsunBiezaca();
}

// The service line (the last position) takes the breakdown's net value of its rate, kept
// in the direction of the line's quantity (the breakdown's is the document's).
void Wyrownaj(TDmORXPozycjeDok& p, int typDok, const TDmORXRozbicieDok& r, int16_t stawka) {
  p.SetIndeks(p.GetIloscPozycji() - 1);
  int i = r.IndeksStawki(stawka);
  if (i < 0) return;
  const double n = r.GetNetto(i), q = p.GetIloscEfektywna();
  const double v = q != 0 ? KwotaWKierunkuIlosci(n, q) : WKierunkuDokumentu(n, typDok);
  p.UstawJakFakturePrzezWartosc(orx::Zaokraglij(q != 0 ? v / q : n, 4), v, p.GetIloscPlus(), 0, p.GetIloscMinus());
}

}  // namespace

void TDmORXWydrukDok::ScalUslugiGastro() {
  const int ustawienie = FDokument->GetUslugiGastro();
  if (ustawienie == 0) return;
  auto uslugi = std::make_unique<TORXUslugiGastro>(wykazy_, ustawienie == 2 ? rugDruga : rugPierwsza);
  uslugi->WczytajUslugiGastro(true);
  TDmORXPozycjeDok& p1 = *FDokument->GetPozycje();
  TDmORXPozycjeDok* p2 = FDokumentBiezacy ? FDokumentBiezacy->GetPozycje() : nullptr;
  bool zgodne = true;
  for (int s = 0; s < uslugi->GetIloscUslug(); ++s) {
    const int16_t stawka = uslugi->GetStawka(s);
    const int towId = uslugi->GetTowId(s);
    bool pierwsza = true;
    for (int j = p1.GetIloscPozycji() - 1; j >= 0; --j) {
      p1.SetIndeks(j);
      if (p2) p2->SetIndeks(j);
      if (p2 && p2->GetStawka() != p1.GetStawka()) {
        zgodne = false;
        continue;
      }
      if (p1.GetStawka() != stawka) continue;
      const double np1 = NettoPozycji(p1, FTypDok);
      const double np2 = p2 ? NettoPozycji(*p2, FTypDok) : 0;
      Zloz(p1, FTypDok, j, np1, pierwsza, stawka, towId);
      if (p2) Zloz(*p2, FTypDok, j, np2, pierwsza, stawka, towId);
      pierwsza = false;
    }
    if (zgodne && !pierwsza) {
      Wyrownaj(p1, FTypDok, *FDokument->GetRozbicie(), stawka);
      if (p2) Wyrownaj(*p2, FDokumentBiezacy->GetTypDok(), *FDokumentBiezacy->GetRozbicie(), stawka);
    }
  }
}
