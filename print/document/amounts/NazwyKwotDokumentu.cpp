// The named amounts of the whole document (context kinds 6, 7 and 8): its advances, totals,
// payments, free amounts, parameters and options, the totals of its original ("ORYG"), of the
// document of amounts ("WAL") and of the original's currency document ("ORYGWAL").
#include "platform/brk/NumberTools.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXDokumentWalutowy.h"
#include "platform/suite/ORXFakturyZaliczkowe.h"
#include "platform/suite/ORXModyfikatory.h"
#include "platform/suite/ORXOplataCukrowa.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "print/document/amounts/ORXNazwyKwot.h"
#include "print/document/amounts/ORXWyrazeniaWydrukuDok.h"

namespace {

using TW = TORXWyrazeniaWydrukuDok;

TDmORXDokument* Dok(TW& w) { return w.GetModul()->FDokument; }
double Kurs(TW& w) { return w.GetModul()->FKurs; }
bool PlatnoscWWalucie(TW& w) { return Dok(w)->GetWalIdPlatnosci() >= 0; }

// Negated for a packaging sale (kind 1) of turnover kind 1.
double ZnakOpakowan(TW& w, double v) {
  TDmORXDokument* d = Dok(w);
  return d->GetTypDok() == 1 && d->GetRodzajObrotuOpakowaniami() == 1 ? -v : v;
}
// Negated for a cash document (kind 15) of payment kind 1 and, when `bank`, a bank document
// (kind 122) of bank payment kind 1.
double ZnakKasy(TW& w, double v, bool bank) {
  TDmORXDokument* d = Dok(w);
  bool minus = (d->GetTypDok() == 15 && d->GetRodzajPlatnosci() == 1) ||
               (bank && d->GetTypDok() == 122 && d->GetRodzajPlatnosciBank() == 1);
  return minus ? -v : v;
}

// A payment amount in the home currency: the currency value converted when the document is
// paid in a currency, else its own value after the amounts check.
template <double (*Wlasna)(TW&)>
double WDomowej(TW& w, int kontekst, bool wWalucie, const char* nazwa) {
  if (!wWalucie && PlatnoscWWalucie(w)) return KwotaWgKursu(Kurs(w), w.GetWartoscZmiennej(nazwa, kontekst, true));
  if (!w.CzyPokazacKwoty(false)) w.KwotyDozwolone = false;
  return Wlasna(w);
}
// A payment amount in the payment currency.
double WWalucie(TW& w, int kontekst, const char* nazwa) {
  if (!PlatnoscWWalucie(w)) return KwotaWgKursuOdwrotnego(Kurs(w), w.GetWartoscZmiennej(nazwa, kontekst, false));
  return w.GetWartoscZmiennej(nazwa, kontekst, true);
}

double DoZaplaty(TW& w) { return ZnakKasy(w, Dok(w)->GetDoZaplaty(), false); }
// What has been paid: as of the issue date when the printout asks for it (a duplicate),
// else so far, with the cash sign.
bool NaDzienWystawienia(TW& w) { return w.GetModul()->FDuplikat; }
double Zaplacono(TW& w) {
  if (NaDzienWystawienia(w)) return static_cast<double>(w.GetModul()->FZaplaconoNaDzien);
  return ZnakKasy(w, Dok(w)->PoliczIleDotychczasZaplacono(false), true);
}
// The tax in what has been paid: on the issue date the paid amount's share of the tax, else
// the document's own count, with the cash sign; never converted.
double ZaplaconoPodatek(TW& w, int, bool) {
  TDmORXDokument* d = Dok(w);
  if (NaDzienWystawienia(w)) {
    const double razem = d->GetNetto() + d->GetPodatek();
    return razem == 0 ? 0.0 : static_cast<double>(TxfTools::Round(w.GetModul()->FZaplaconoNaDzien * d->GetPodatek() / razem, 2));
  }
  return ZnakKasy(w, d->PoliczIleDotychczasZaplaconoVat(false), true);
}

// The packaging takings of the automatic turnover: returnable (ZWR) or DRS, net, tax or
// both, in the home currency or the document's, with the sign the turnover is shown with.
template <bool Wal, bool Zwr, bool Netto, bool Podatek>
double Opakowania(TW& w, int, bool) {
  TDmORXDokument* d = Dok(w);
  double v = Wal ? d->WalPrzychodAutoObrOpak(Zwr, !Zwr, Netto, Podatek, false)
                 : d->PrzychodAutoObrOpak(Zwr, !Zwr, Netto, Podatek, false);
  if (v != 0 && d->CzyZmienicZnakDlaWyswietlanychKwotAutoObrOpak()) v = -v;
  return v;
}

// A fee amount a document keeps in its text (256 sugar, 258 alcohol).
template <int Znaczenie>
double OplataD(TW&, TDmORXDokument* d) { return TORXOplataCukrowa::OdczytajKwotaOplatyZTekstDok(d->GetTekst(Znaczenie)); }
// A fee of the document's in its currency: the home amount converted back at the rate.
double WalOplata(TW& w, int k, const char* nazwa) {
  return KwotaWgKursuOdwrotnego(Kurs(w), w.GetWartoscZmiennej(nazwa, k, false));
}

// A fuel sum over the printed document's positions (which stand on the last one after it).
enum TPaliwo { ilosc, ilosc15, wKomorze };
template <TPaliwo P>
double Paliwo(TW& w, int, bool) {
  TDmORXWydrukDok* m = w.GetModul();
  TDmORXPozycjeDok* poz = Dok(w)->GetPozycje();
  int32_t suma = 0;
  for (int i = 0; i < poz->GetIloscPozycji(); ++i) {
    poz->SetIndeks(i);
    if (P == wKomorze) {
      suma += m->GetDostawaPaliwa()->PozostaloWKomorze;
    } else if (m->FTypDok == 91) {
      const TORXDostawaPaliwa* d = m->GetDostawaPaliwa();
      suma += P == ilosc ? d->Ilosc : d->Ilosc15;
    } else if (m->FTypDok == 92) {
      const TORXStanZbiornikaLubWeza* s = m->GetStanZbiornika();
      suma += P == ilosc ? s->IloscPaliwa : s->IloscPaliwa15;
    }
  }
  return suma;
}

// The free amounts come from the second document when the printout has one.
template <int N>
double KwotaN(TW& w, int, bool) {
  TDmORXDokument* drugi = w.GetModul()->FDokumentZbiorczy;
  return w.GetKwoty(drugi ? drugi : Dok(w)).Kwoty[N - 1];
}
template <int N>
double OpcjaN(TW& w, int, bool) { return w.GetKwoty(Dok(w)).Opcje[N - 1]; }
template <int N>
double ParamN(TW& w, int, bool) { return w.GetKwoty(Dok(w)).Parametry[N - 1]; }

// The percentage discount as the customer-discount modifier gives it, times 100.
double RabatProcentowy(const TDmORXDokument* d) {
  TORXRabatKontrahenta r(true, false);
  r.SetWartosc(d->GetRabatProcentowy());
  return static_cast<double>(TxfTools::Round(r.GetWartosc() * 100.0L, 2));
}

// The original document (null: every "ORYG" name is 0).
TDmORXDokument* Oryg(TW& w) { return w.DokumentOryginalny; }
template <double (*F)(TW&, TDmORXDokument*)>
double ZOryg(TW& w, int, bool) { return Oryg(w) ? F(w, Oryg(w)) : 0.0; }
// The document of amounts: the second document, else the printed one, in its currency view
// when it has one.
template <double (*F)(TW&, TDmORXDokument*)>
double ZDokKwot(TW& w, int, bool) {
  TDmORXDokument* a = w.GetModul()->GetDokumentKwot();
  return a ? F(w, a) : 0.0;
}
// The original in its currency view when it has one, else the original itself (null: 0).
template <double (*F)(TW&, TDmORXDokument*)>
double ZOrygWal(TW& w, int, bool) {
  TDmORXDokument* o = Oryg(w);
  if (!o) return 0.0;
  return F(w, o->CzyZainicjowanoDokumentWalutowy() ? o->GetDokumentWalutowy()->GetDokument() : o);
}

double Netto(TW&, TDmORXDokument* d) { return d->GetNetto(); }
double Podatek(TW&, TDmORXDokument* d) { return d->GetPodatek(); }
double Brutto(TW&, TDmORXDokument* d) { return d->GetNetto() + d->GetPodatek(); }
double Razem(TW& w, TDmORXDokument* d) { return w.GetKwoty(d).Razem; }
double NettoDet(TW& w, TDmORXDokument* d) { return w.GetKwoty(d).NettoDet; }
double PodatekDet(TW& w, TDmORXDokument* d) { return w.GetKwoty(d).PodatekDet; }
double BruttoDet(TW& w, TDmORXDokument* d) { return w.GetKwoty(d).NettoDet + w.GetKwoty(d).PodatekDet; }
double NettoMag(TW& w, TDmORXDokument* d) { return w.GetKwoty(d).NettoMag; }
double PodatekMag(TW& w, TDmORXDokument* d) { return w.GetKwoty(d).PodatekMag; }
double BruttoMag(TW& w, TDmORXDokument* d) { return w.GetKwoty(d).NettoMag + w.GetKwoty(d).PodatekMag; }
double DoZaplatyD(TW&, TDmORXDokument* d) { return d->GetDoZaplaty(); }
double ZaplaconoD(TW&, TDmORXDokument* d) { return d->GetZaplacono(); }
double ZaplaconoWKasieD(TW&, TDmORXDokument* d) { return d->GetZaplaconoWKasie(); }
double ZaplaconoPodatekD(TW&, TDmORXDokument* d) { return d->GetZaplaconoPodatek(); }
double RbProc(TW&, TDmORXDokument* d) { return RabatProcentowy(d); }
template <int N>
double KwotaD(TW& w, TDmORXDokument* d) { return w.GetKwoty(d).Kwoty[N - 1]; }
template <int N>
double ParamD(TW& w, TDmORXDokument* d) { return w.GetKwoty(d).Parametry[N - 1]; }
template <double (*F)(TW&, TDmORXDokument*)>
double ZeZnakiemOpakowan(TW& w, TDmORXDokument* d) { return ZnakOpakowan(w, F(w, d)); }

// Whether the printout has a second document (the total discounts are then 0).
bool Drugi(TW& w) { return w.GetModul()->FDokumentZbiorczy != nullptr; }

// The advances the printed document accounts for, in the home currency.
double Zaliczki(TW& w, int kontekst, bool wWalucie) {
  if (!wWalucie && PlatnoscWWalucie(w)) return KwotaWgKursu(Kurs(w), w.GetWartoscZmiennej("ZALICZKI", kontekst, true));
  return w.GetModul()->FFakturyZaliczkowe->GetSumaZaliczek();
}

const TNazwaKwoty kNazwy[] = {
    {"ZALICZKI", bezPraw, Zaliczki},
    {"WALZALICZKI", bezPraw, [](TW& w, int k, bool) { return WWalucie(w, k, "ZALICZKI"); }},
    {"NETTO", prawaKwot, [](TW& w, int, bool) { return ZnakOpakowan(w, Dok(w)->GetNetto()); }},
    {"PODATEK", prawaKwot, [](TW& w, int, bool) { return ZnakOpakowan(w, Dok(w)->GetPodatek()); }},
    {"BRUTTO", prawaKwot, [](TW& w, int, bool) { return ZnakOpakowan(w, Brutto(w, Dok(w))); }},
    {"RAZEM", prawaKwot, [](TW& w, int, bool) { return Razem(w, Dok(w)); }},
    {"AKCYZA", bezPraw, [](TW& w, int, bool) { return w.GetModul()->FAkcyza; }},
    {"NETTODET", bezPraw, [](TW& w, int, bool) { return NettoDet(w, Dok(w)); }},
    {"PODATEKDET", bezPraw, [](TW& w, int, bool) { return PodatekDet(w, Dok(w)); }},
    {"BRUTTODET", bezPraw, [](TW& w, int, bool) { return BruttoDet(w, Dok(w)); }},
    {"NETTOMAG", prawaMagazynowe, [](TW& w, int, bool) { return NettoMag(w, Dok(w)); }},
    {"PODATEKMAG", prawaKwot, [](TW& w, int, bool) { return PodatekMag(w, Dok(w)); }},
    {"BRUTTOMAG", prawaKwot, [](TW& w, int, bool) { return BruttoMag(w, Dok(w)); }},
    {"DOZAPLATY", bezPraw, [](TW& w, int k, bool wal) { return WDomowej<DoZaplaty>(w, k, wal, "DOZAPLATY"); }},
    {"WALDOZAPLATY", bezPraw, [](TW& w, int k, bool) { return WWalucie(w, k, "DOZAPLATY"); }},
    {"ZAPLACONOWKASIE", prawaKwot, [](TW& w, int, bool) { return ZnakKasy(w, Dok(w)->GetZaplaconoWKasie(), false); }},
    {"ZAPLACONO", bezPraw, [](TW& w, int k, bool wal) { return WDomowej<Zaplacono>(w, k, wal, "ZAPLACONO"); }},
    {"WALZAPLACONO", bezPraw, [](TW& w, int k, bool) { return WWalucie(w, k, "ZAPLACONO"); }},
    {"ZAPLACONOPODATEK", prawaKwot, ZaplaconoPodatek},
    {"ZAPLATAOBROPAK", bezPraw, [](TW& w, int, bool) { return w.GetModul()->FZaplataObrOpak; }},
    {"WALZAPLATAOBROPAK", bezPraw,
     [](TW& w, int k, bool) { return KwotaWgKursuOdwrotnego(Kurs(w), w.GetWartoscZmiennej("ZAPLATAOBROPAK", k, false)); }},
    {"NETTOOPDRS", bezPraw, Opakowania<false, false, true, false>},
    {"PODATEKOPDRS", bezPraw, Opakowania<false, false, false, true>},
    {"BRUTTOOPDRS", bezPraw, Opakowania<false, false, true, true>},
    {"WALNETTOOPDRS", bezPraw, Opakowania<true, false, true, false>},
    {"WALPODATEKOPDRS", bezPraw, Opakowania<true, false, false, true>},
    {"WALBRUTTOOPDRS", bezPraw, Opakowania<true, false, true, true>},
    {"NETTOOPZWR", bezPraw, Opakowania<false, true, true, false>},
    {"PODATEKOPZWR", bezPraw, Opakowania<false, true, false, true>},
    {"BRUTTOOPZWR", bezPraw, Opakowania<false, true, true, true>},
    {"WALNETTOOPZWR", bezPraw, Opakowania<true, true, true, false>},
    {"WALPODATEKOPZWR", bezPraw, Opakowania<true, true, false, true>},
    {"WALBRUTTOOPZWR", bezPraw, Opakowania<true, true, true, true>},
    {"KWOTA1", bezPraw, KwotaN<1>},   {"KWOTA2", bezPraw, KwotaN<2>},   {"KWOTA3", bezPraw, KwotaN<3>},
    {"KWOTA4", bezPraw, KwotaN<4>},   {"KWOTA5", bezPraw, KwotaN<5>},   {"KWOTA6", bezPraw, KwotaN<6>},
    {"KWOTA7", bezPraw, KwotaN<7>},   {"KWOTA8", bezPraw, KwotaN<8>},   {"KWOTA9", bezPraw, KwotaN<9>},
    {"KWOTA10", bezPraw, KwotaN<10>}, {"KWOTA11", bezPraw, KwotaN<11>}, {"KWOTA12", bezPraw, KwotaN<12>},
    {"KWOTA13", bezPraw, KwotaN<13>}, {"KWOTA14", bezPraw, KwotaN<14>}, {"KWOTA15", bezPraw, KwotaN<15>},
    {"KWOTA16", bezPraw, KwotaN<16>},
    {"WALKWOTA1", bezPraw, [](TW& w, int k, bool) { return WWalucie(w, k, "KWOTA1"); }},
    {"WALKWOTA2", bezPraw, [](TW& w, int k, bool) { return WWalucie(w, k, "KWOTA2"); }},
    {"KURS", bezPraw, [](TW& w, int, bool) { return Kurs(w); }},
    {"WART_EU", bezPraw,
     [](TW& w, int, bool) { return Drugi(w) ? w.GetModul()->FDokumentZbiorczy->GetNetto() : 0.0; }},
    {"RBPROC", bezPraw, [](TW& w, int, bool) { return RabatProcentowy(Dok(w)); }},
    {"MARZASPNETTO", bezPraw, [](TW& w, int, bool) { return w.GetModul()->FMarzaSpNetto; }},
    {"PARAM1", bezPraw, ParamN<1>},   {"PARAM2", bezPraw, ParamN<2>},   {"PARAM3", bezPraw, ParamN<3>},
    {"PARAM4", bezPraw, ParamN<4>},
    {"OPCJA01", bezPraw, OpcjaN<1>},  {"OPCJA02", bezPraw, OpcjaN<2>},  {"OPCJA03", bezPraw, OpcjaN<3>},
    {"OPCJA04", bezPraw, OpcjaN<4>},  {"OPCJA05", bezPraw, OpcjaN<5>},  {"OPCJA06", bezPraw, OpcjaN<6>},
    {"OPCJA07", bezPraw, OpcjaN<7>},  {"OPCJA08", bezPraw, OpcjaN<8>},  {"OPCJA09", bezPraw, OpcjaN<9>},
    {"OPCJA10", bezPraw, OpcjaN<10>}, {"OPCJA11", bezPraw, OpcjaN<11>}, {"OPCJA12", bezPraw, OpcjaN<12>},
    {"OPLATACUKROWA", bezPraw, [](TW& w, int, bool) { return OplataD<256>(w, Dok(w)); }},
    {"WALOPLATACUKROWA", bezPraw, [](TW& w, int k, bool) { return WalOplata(w, k, "OPLATACUKROWA"); }},
    {"OPLATAALKOHOLOWA", bezPraw, [](TW& w, int, bool) { return OplataD<258>(w, Dok(w)); }},
    {"WALOPLATAALKOHOLOWA", bezPraw, [](TW& w, int k, bool) { return WalOplata(w, k, "OPLATAALKOHOLOWA"); }},
    {"STATUSREKLAMACJI", bezPraw,
     [](TW& w, int, bool) { return static_cast<double>(static_cast<unsigned>(Dok(w)->GetStatusReklamacji())); }},
    // the original document
    {"ORYGNETTO", prawaKwot, ZOryg<Netto>},
    {"ORYGPODATEK", prawaKwot, ZOryg<Podatek>},
    {"ORYGBRUTTO", prawaKwot, ZOryg<Brutto>},
    {"ORYGRAZEM", prawaKwot, ZOryg<Razem>},
    {"ORYGNETTODET", bezPraw, ZOryg<NettoDet>},
    {"ORYGPODATEKDET", bezPraw, ZOryg<PodatekDet>},
    {"ORYGBRUTTODET", bezPraw, ZOryg<BruttoDet>},
    {"ORYGNETTOMAG", prawaMagazynowe, ZOryg<NettoMag>},
    {"ORYGPODATEKMAG", prawaMagazynowe, ZOryg<PodatekMag>},
    {"ORYGBRUTTOMAG", prawaMagazynowe, ZOryg<BruttoMag>},
    {"ORYGDOZAPLATY", prawaKwot, ZOryg<DoZaplatyD>},
    {"ORYGZAPLACONOWKASIE", prawaKwot, ZOryg<ZaplaconoWKasieD>},
    {"ORYGZAPLACONO", prawaKwot, ZOryg<ZaplaconoD>},
    {"ORYGZAPLACONOPODATEK", prawaKwot, ZOryg<ZaplaconoPodatekD>},
    {"ORYGKWOTA1", bezPraw, ZOryg<KwotaD<1>>},   {"ORYGKWOTA2", bezPraw, ZOryg<KwotaD<2>>},
    {"ORYGKWOTA3", bezPraw, ZOryg<KwotaD<3>>},   {"ORYGKWOTA4", bezPraw, ZOryg<KwotaD<4>>},
    {"ORYGKWOTA5", bezPraw, ZOryg<KwotaD<5>>},   {"ORYGKWOTA6", bezPraw, ZOryg<KwotaD<6>>},
    {"ORYGKWOTA7", bezPraw, ZOryg<KwotaD<7>>},   {"ORYGKWOTA8", bezPraw, ZOryg<KwotaD<8>>},
    {"ORYGKWOTA9", bezPraw, ZOryg<KwotaD<9>>},   {"ORYGKWOTA10", bezPraw, ZOryg<KwotaD<10>>},
    {"ORYGKWOTA11", bezPraw, ZOryg<KwotaD<11>>}, {"ORYGKWOTA12", bezPraw, ZOryg<KwotaD<12>>},
    {"ORYGKWOTA13", bezPraw, ZOryg<KwotaD<13>>}, {"ORYGKWOTA14", bezPraw, ZOryg<KwotaD<14>>},
    {"ORYGKWOTA15", bezPraw, ZOryg<KwotaD<15>>}, {"ORYGKWOTA16", bezPraw, ZOryg<KwotaD<16>>},
    {"ORYGRBPROC", bezPraw, ZOryg<RbProc>},
    {"ORYGPARAM1", bezPraw, ZOryg<ParamD<1>>},   {"ORYGPARAM2", bezPraw, ZOryg<ParamD<2>>},
    {"ORYGPARAM3", bezPraw, ZOryg<ParamD<3>>},   {"ORYGPARAM4", bezPraw, ZOryg<ParamD<4>>},
    {"ORYGOPLATACUKROWA", bezPraw, ZOryg<OplataD<256>>},
    {"ORYGWALOPLATACUKROWA", bezPraw, [](TW& w, int k, bool) { return WalOplata(w, k, "ORYGOPLATACUKROWA"); }},
    {"ORYGOPLATAALKOHOLOWA", bezPraw, ZOryg<OplataD<258>>},
    {"ORYGWALOPLATAALKOHOLOWA", bezPraw, [](TW& w, int k, bool) { return WalOplata(w, k, "ORYGOPLATAALKOHOLOWA"); }},
    // the document of amounts
    {"WALNETTO", prawaKwot, ZDokKwot<ZeZnakiemOpakowan<Netto>>},
    {"WALPODATEK", prawaKwot, ZDokKwot<ZeZnakiemOpakowan<Podatek>>},
    {"WALBRUTTO", prawaKwot, ZDokKwot<ZeZnakiemOpakowan<Brutto>>},
    {"WALRAZEM", prawaKwot, ZDokKwot<Razem>},
    {"WALNETTODET", bezPraw, ZDokKwot<NettoDet>},
    {"WALPODATEKDET", bezPraw, ZDokKwot<PodatekDet>},
    {"WALBRUTTODET", bezPraw, ZDokKwot<BruttoDet>},
    // the original's currency document
    {"ORYGWALNETTO", prawaKwot, ZOrygWal<Netto>},
    {"ORYGWALPODATEK", prawaKwot, ZOrygWal<Podatek>},
    {"ORYGWALBRUTTO", prawaKwot, ZOrygWal<Brutto>},
    {"ORYGWALRAZEM", prawaKwot, ZOrygWal<Razem>},
    {"ORYGWALNETTODET", bezPraw, ZOrygWal<NettoDet>},
    {"ORYGWALPODATEKDET", bezPraw, ZOrygWal<PodatekDet>},
    {"ORYGWALBRUTTODET", bezPraw, ZOrygWal<BruttoDet>},
    // the quantity sums of the positions to print (issued, received)
    {"ILOSC1", bezPraw, [](TW& w, int, bool) { return w.GetModul()->FIlosc1; }},
    {"ILOSC2", bezPraw, [](TW& w, int, bool) { return w.GetModul()->FIlosc2; }},
    // the positions with and without the deposit (SWW) the band preparation summed
    {"BRUTTODETZSWW", bezPraw, [](TW& w, int, bool) { return w.GetModul()->FBruttoDetZSWW; }},
    {"BRUTTODETBEZSWW", bezPraw, [](TW& w, int, bool) { return w.GetModul()->FBruttoDetBezSWW; }},
    {"NETTOZSWW", prawaKwot, [](TW& w, int, bool) { return w.GetModul()->FNettoZSWW; }},
    {"NETTOBEZSWW", prawaKwot, [](TW& w, int, bool) { return w.GetModul()->FNettoBezSWW; }},
    {"ILOSCZSWW", bezPraw, [](TW& w, int, bool) { return w.GetModul()->FIloscZSWW; }},
    {"ILOSCBEZSWW", bezPraw, [](TW& w, int, bool) { return w.GetModul()->FIloscBezSWW; }},
    // the discounts over the whole document
    {"RBCALKOWITYN", bezPraw,
     [](TW& w, int, bool) { return Drugi(w) ? 0.0 : NettoDet(w, Dok(w)) - Dok(w)->GetNetto(); }},
    {"RBCALKOWITYB", bezPraw,
     [](TW& w, int, bool) { return Drugi(w) ? 0.0 : BruttoDet(w, Dok(w)) - Brutto(w, Dok(w)); }},
    {"KOMPENSATAPOZOSTALO", bezPraw, [](TW& w, int, bool) { return w.KompensataPozostalo; }},
    // the fuel of a delivery (91) or a tank state (92), summed over the positions
    {"ILOSCPALIWA15", bezPraw, Paliwo<ilosc15>},
    {"ILOSCPALIWA", bezPraw, Paliwo<ilosc>},
    {"POZOSTALOWKOMORZE", bezPraw, Paliwo<wKomorze>},
};

}  // namespace

TGrupaNazwKwot NazwyKwotDokumentu() { return {kNazwy, std::size(kNazwy), "RZK", GetKwotaDokumentuNastepnego}; }
