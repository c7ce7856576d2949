// The sales loading: receipts and the position passes of the reader, or the FIFO road, and the
// own-row closure that turns each position into sales or returns of its row.
#include <cmath>
#include <memory>

#include "platform/brk/MLgTools.h"
#include "platform/brk/NumberTools.h"
#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/dizod/DizodNumbers.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "reports/data/IntfPozDok.h"
#include "reports/data/DmPomBuf.h"
#include "reports/data/NormalnaPozDok.h"
#include "reports/data/ObrMagTowBuf.h"
#include "reports/sales/RapSprzedazTowarow.h"
#include "reports/sales/RapSprzedazTowarowWspolne.h"
#include "reports/support/RapBuforTowarow.h"

namespace {

using rapsprz::Tekst;
// Quantities are rounded to three decimals and amounts to two, as the callers below use them.
double R3(double x) { return TfTools::Round(x, 3); }
double R2(double x) { return TfTools::Round(x, 2); }

// The purchase valuations of a position.
enum TWycenaZakupu { wzZak, wzMag, wzCenaMag, wzMinusMag };

// This system keeps an issue's quantity in IloscMinus, so a sale's effective quantity is
// negative while a customer return's is positive. The report counts a position in its own
// direction: the sold quantity of a sale is the opposite of its effective quantity, the
// returned quantity of a return its effective quantity in its document's direction; a
// valuation follows that quantity (WKierunku).

// The sales value of a position (its sales valuation, or its purchase-side one) in the
// direction of the quantity q, added to the row with the sign, and the discount against the
// sales valuation; (n, v) is the value added.
void DodajWartoscIRabat(SprzWartosciRec& V, NormalnaPozDok* poz, bool wgSprzedazy, double znak, double q, double& n,
                        double& v, double& sn, double& sv) {
  long double ln, lv, lc, ld;
  // The value added to the row comes from the sales valuation, or from the purchase-side one when
  // wgSprzedazy is false.
  if (wgSprzedazy) poz->NettoIPodatekSprz(ln, lv);
  else poz->NettoIPodatekZak(ln, lv);
  n = WKierunku(static_cast<double>(ln), q);
  v = WKierunku(static_cast<double>(lv), q);
  V.WartSprzNet += znak * n;
  V.WartSprzBrt += znak * (n + v);
  sn = znak * n;
  sv = znak * v;
  // The sales valuation is read again so that the discount is the gap between it and the value
  // just added. With the purchase-side value 80 and the sales value 100, both net, and znak 1,
  // WartSprzNet grows by 80 and RabatNetto by 20. With wgSprzedazy both reads come from the same
  // call, so the discount adds nothing.
  poz->NettoIPodatekSprz(lc, ld);
  const double c = WKierunku(static_cast<double>(lc), q), d = WKierunku(static_cast<double>(ld), q);
  // znak is -1 for returns, so a return takes its discount back off the row as well.
  V.RabatNetto += znak * (c - n);
  V.RabatBrutto += znak * ((c - n) + (d - v));
  V.RabatVat += znak * (d - v);
}

}  // namespace

// Over 1000 chosen goods, the TowId list is left out of the SQL and the data is read in one pass.
// Otherwise the goods go into the SQL in chunks of getMaxIdWZapytaniu ids, one pass per chunk,
// rounded up: 250 goods at 100 per query give (250+99)/100 = 3 passes.
int TORXRapSprzedazTowarow::LiczbaPrzebiegowPozycji() {
  const int n = Towary.GetCount(), m = getMaxIdWZapytaniu();
  if (n > 1000) {
    TowaryWSql = false;
    return 1;
  }
  // UstawSqlPozycji reads this flag when it builds each pass's query. przebieg calls this method
  // as an argument of WczytajObroty, so the flag is set before the reading starts.
  TowaryWSql = true;
  return (n + m - 1) / m;
}

void TORXRapSprzedazTowarow::SprzWczytajDane(TFmORXProgress* okno, const AnsiString& tekst) {
  SumujWgKlucza = true;
  // The helper buffer is created on the first load and reused by later ones.
  if (!DmPomBuf) DmPomBuf = std::make_unique<TDmPomBuf>(nullptr, [this] { return GetOdbiorcaPostepu(); }, DmWykazy);
  DmPomBuf->ZakJakZaplacono = true;
  // With CenyZak 1 or the deliveries view, loading goes only through the FIFO road, with no
  // receipts and no position passes.
  if (CenyZak == 1 || Wybor == wtDostawy) {
    WczytajSprzedazFifo(okno);
    return;
  }
  // GetSqlParagonow picks its period from NrOkresu, so the receipts are read once per period with
  // NrOkresu set first.
  if (CzyParagony) {
    NrOkresu = 0;
    WczytajParagony(okno, tekst);
    if (Okres2) {
      NrOkresu = 1;
      WczytajParagony(okno, tekst);
    }
  }
  // One goods buffer is shared by both passes.
  ObrMagTowBuf towary;
  TPomBufSQLEvent sql = [this](TDmPomBuf* m) { UstawSqlPozycji(m); };
  TPomBufPozEvent brak;
  TPomBufWierszEvent poWierszu;
  // Every position the reader delivers goes to DodajPozycjeSprzedazy, which classifies it again
  // from the document type sets.
  TPomBufPozEvent wlasny = [this](TDmPomBuf* m, NormalnaPozDok* p, int* i, int* w) {
    return DodajPozycjeSprzedazy(m, p, i, w);
  };
  // RodzajDaty is read by UstawSqlPozycji. 0 builds the query dated by document date and 1 builds
  // it dated by DataDod, so it must be set before the pass reads.
  auto przebieg = [&](int rodzajDaty, TPomBufPozEvent klas, const AnsiString& postep) {
    RodzajDaty = rodzajDaty;
    DmPomBuf->WczytajObroty(sql, DataPocz, DataKon, &towary, brak, klas, wlasny, poWierszu, okno, postep + tekst,
                            LiczbaPrzebiegowPozycji(), false, 1000);
  };
  if (!TypyDokSprzedazy.IsEmpty())
    przebieg(0, [this](TDmPomBuf* m, NormalnaPozDok* p, int* i, int* w) { return KlasyfikujPozycje(m, p, i, w); },
             Tekst("DmPomWczytajOAnsiStri_00001", "Wczytanie danych o sprzedaży."));
  if (!TypyDokFaktur.IsEmpty())
    przebieg(1,
             [this](TDmPomBuf* m, NormalnaPozDok* p, int* i, int* w) { return KlasyfikujPozycjeFaktury(m, p, i, w); },
             Tekst("DmPomWczytajOAnsiStri_00002", "Wczytanie danych o sprzedaży na faktury."));
}

// Returns the code that DodajPozycjeSprzedazy acts on: 1 is a sale, 3 a return, and 0 leaves the
// position out. Other codes add no values.
int TORXRapSprzedazTowarow::KlasyfikujPozycje(TDmPomBuf*, NormalnaPozDok* poz, int*, int* wariant) {
  if (wariant) *wariant = 0;
  const TDateTime data = poz->GetData();
  // Positions before the last opening balance are skipped. So are positions on its day whose
  // in-day order comes before KolejnyWDniuBO; the day is compared as whole days.
  if (data < DataOstatniegoBO ||
      (static_cast<long>(data.Val) == static_cast<long>(DataOstatniegoBO.Val) &&
       poz->GetKolejnyWDniu() < KolejnyWDniuBO))
    return 0;
  const int typ = poz->GetTypDok();
  // With batch work and no purchase-price option, a type-73 position is classified by its previous
  // document.
  if (typ == 73 && CenyZak == 0 && CzyPracaZPartiami) {
    const bool rozliczony = poz->CzyPoprzRozliczony();
    auto rozliczajacy = [&] {
      return KlasyfikujDokumentSprzedazy(DokSprzedazy, poz->GetPoprzRozliczonyTypDok(), rozliczony, 0, 0, 0,
                                         poz->GetPoprzRozliczonyOpcja2(), 0, CenyZak, false, 0, 0);
    };
    int kod;
    switch (poz->GetPoprzTypDok()) {
      // A flag of DokSprzedazy gives the code outright. Otherwise an unsettled previous document
      // falls back to a second flag, and a settled one is classified by the type and Opcja2 of the
      // invoice that settles it.
      case 5: kod = DokSprzedazy[25] ? 1 : (!rozliczony ? (DokSprzedazy[9] ? 1 : 0) : rozliczajacy()); break;
      case 80: kod = DokSprzedazy[31] ? 1 : (!rozliczony ? (DokSprzedazy[23] ? 1 : 0) : rozliczajacy()); break;
      case 7: kod = DokSprzedazy[32] ? 3 : (!rozliczony ? (DokSprzedazy[3] ? 3 : 0) : rozliczajacy()); break;
      default:
        kod = KlasyfikujDokumentSprzedazy(DokSprzedazy, poz->GetPoprzTypDok(), rozliczony, poz->GetPoprzOpcja1(), 0,
                                          0, 0, 0, CenyZak, false, 0, 0);
    }
    // A correction reverses its previous document's direction: 1 and 3 swap, and 2 and 4 swap, so
    // a corrected sale (1) counts as a return (3). Codes outside 0..4 pass through unchanged.
    static constexpr int kOdwrotny[] = {0, 3, 4, 1, 2};
    return (kod >= 0 && kod <= 4) ? kOdwrotny[kod] : kod;
  }
  return KlasyfikujDokumentSprzedazy(DokSprzedazy, typ, poz->GetCzyRozliczony(), poz->GetOpcja1(),
                                     poz->GetIloscPlus(), poz->GetIloscMinus(), poz->GetOpcja2(), poz->GetOpcja4(),
                                     CenyZak, false, poz->GetOpcja5(), poz->GetOpcja8());
}

int TORXRapSprzedazTowarow::KlasyfikujPozycjeFaktury(TDmPomBuf*, NormalnaPozDok* poz, int*, int* wariant) {
  if (wariant) *wariant = 0;
  const int typ = poz->GetTypDok();
  // Type 35 is exempt from the opening-balance cut.
  if (typ != 35) {
    const TDateTime data = poz->GetData();
    if (data < DataOstatniegoBO ||
        (static_cast<long>(data.Val) == static_cast<long>(DataOstatniegoBO.Val) &&
         poz->GetKolejnyWDniu() < KolejnyWDniuBO))
      return 0;
  }
  // Gives tak when the DokSprzedazy flag at index rodzaj is set, else nie.
  auto wybrany = [this](int rodzaj, int tak, int nie) { return DokSprzedazy[static_cast<std::size_t>(rodzaj)] ? tak : nie; };
  switch (typ) {
    case 33:
      if (poz->GetOpcja4() != 0) return 0;
      return poz->GetOpcja2() == 1 ? wybrany(0, 1, 2) : wybrany(1, 1, 2);
    case 34: {
      // PoprzedniOpcja4 is only in the query when type 34 is selected. A missing or null field
      // leaves the position counted.
      TMField* f = poz->Pozycje ? poz->Pozycje->GetQuery()->FindField("PoprzedniOpcja4") : nullptr;
      if (f && !f->IsNull() && f->GetAsInteger() != 0) return 0;
      return wybrany(2, 1, 2);
    }
    case 35: return poz->GetOpcja4() != 0 ? 0 : wybrany(2, 3, 4);
    case 36: return wybrany(18, 1, 0);
    case 37: return wybrany(2, 1, 2);
    case 38: return wybrany(2, 3, 4);
    case 120: return wybrany(35, 1, 0);
    default: return 0;
  }
}

int TORXRapSprzedazTowarow::PoleTowaru(int towId, int kolumna) {
  return PobierzPoleTowaruRapInt(GetBuforTowarow(), towId, kolumna);
}

bool TORXRapSprzedazTowarow::TowarWZbiorach(int towId) {
  // Each non-empty set must contain the goods' field. An empty set filters nothing.
  if (!Producent.IsEmpty() && !Producent.Contains(PoleTowaru(towId, ktrProducent))) return false;
  if (!Kategoria.IsEmpty() && !Kategoria.Contains(PoleTowaru(towId, ktrKatId))) return false;
  if (!Artykuly.IsEmpty() && !Artykuly.Contains(PoleTowaru(towId, ktrArtId))) return false;
  if (!Asortyment.IsEmpty() && !Asortyment.Contains(PoleTowaru(towId, ktrAsId))) return false;
  return true;
}

void TORXRapSprzedazTowarow::WartoscZakupu(NormalnaPozDok* poz, int wariant, bool minus, double& n, double& v) {
  n = v = 0;
  // CenyZak 2 reports no purchase value.
  if (CenyZak == 2) return;
  if (CenyZak == 3) {
    const int towId = poz->GetTowId();
    // The quantity is the effective one, negative for an issue, unless minus asks for IloscMinus.
    // Callers then turn the amount to their own direction.
    const double ilosc = minus ? poz->GetIloscMinus() : poz->GetIloscEfektywna();
    // With quantity 2 and a CenaEw of 10.005, n = R2(20.01) = 20.01.
    n = R2(ilosc * PobierzPoleTowaruRapDouble(GetBuforTowarow(), towId, ktrCenaEw));
    v = R2(LkVatNaL(PoleTowaru(towId, ktrStawka)) * 0.01 * n);
    return;
  }
  long double ln = 0, lv = 0;
  switch (wariant) {
    case wzZak: poz->NettoIPodatekZak(ln, lv); break;
    // This valuation writes straight into n and v, with no long-double conversion.
    case wzCenaMag: poz->WartoscWCenieMag(n, v); return;
    case wzMinusMag: poz->NettoIPodatekMinusMag(ln, lv); break;
    default: poz->NettoIPodatekMag(ln, lv); break;
  }
  n = static_cast<double>(ln);
  v = static_cast<double>(lv);
}

void TORXRapSprzedazTowarow::DodajSprzedaz(SprzWartosciRec& V, NormalnaPozDok* poz, int typ, double& zn, double& zv,
                                           double& sn, double& sv) {
  // Under FIFO control or batch work, the purchase side uses warehouse valuations rather than
  // purchase prices.
  const bool kontrola = CzyKontrolaFIFO || CzyPracaZPartiami;
  double n, v;
  long double ln, lv, lc, ld;
  // The sold quantity: an issue counts positive.
  double q = -R3(poz->GetIloscEfektywna());
  auto sprzedaz = [&] {
    poz->NettoIPodatekSprz(ln, lv);
    n = WKierunku(static_cast<double>(ln), q);
    v = WKierunku(static_cast<double>(lv), q);
    V.WartSprzNet += n;
    V.WartSprzBrt += n + v;
    sn = n;
    sv = v;
  };
  auto zakup = [&](int wariant) {
    WartoscZakupu(poz, wariant, false, n, v);
    n = WKierunku(n, q);
    v = WKierunku(v, q);
    V.WartZakNet += n;
    V.WartZakBrt += n + v;
    zn = n;
    zv = v;
  };
  // For these types, only positions in the sale direction count; type 100 instead skips TypPoz 1
  // and keeps its effective quantity's sign. An effective quantity of -5 with s = -1 gives q = 5.
  if (typ == 25 || typ == 78 || typ == 88 || typ == 100) {
    double s = -1;
    if (typ == 100) {
      if (poz->GetTypPoz() == 1) return;
      s = 1;
    } else if (poz->GetIloscEfektywna() > 0) {
      return;
    }
    q = s * R3(poz->GetIloscEfektywna());
    V.Ilosc += q;
    zakup(!kontrola && poz->GetPoziomCen() == 6 ? wzZak : (CzyKontrolaFIFO ? wzCenaMag : wzMag));
    sprzedaz();
    return;
  }
  if (typ == 55) {
    V.Ilosc += q;
    zakup(wzMag);
    sprzedaz();
    return;
  }
  if (typ == 69) {
    // Type 69 adds only a purchase value, taken from the entered value and the goods' VAT rate,
    // with no quantity and no sales value.
    if (!kontrola || CenyZak == 2) return;
    // The position's value as entered.
    TMField* f = poz->Pozycje ? poz->Pozycje->GetQuery()->FindField("WartoscJakWpisano") : nullptr;
    n = f ? f->GetAsFloat() : 0;
    v = LkVatNaL(PoleTowaru(poz->GetTowId(), ktrStawka)) * 0.01 * n;
    V.WartZakNet += n;
    V.WartZakBrt += n + v;
    zn = n;
    zv = v;
    return;
  }
  // Type 18 adds only a sales-value difference, purchase-side minus sales-side, with no quantity
  // or purchase value.
  if (typ == 18) {
    poz->NettoIPodatekZak(ln, lv);
    poz->NettoIPodatekSprz(lc, ld);
    const double a = static_cast<double>(ln), b = static_cast<double>(lv), c = static_cast<double>(lc),
                 d = static_cast<double>(ld);
    V.WartSprzNet += a - c;
    V.WartSprzBrt += (a + b) - (c + d);
    sn = a - c;
    sv = b - d;
    return;
  }
  // Any other type adds its quantity and its purchase valuation. Its sales value comes from the
  // sales valuation for the listed types, else from the purchase-side one.
  V.Ilosc += q;
  int wariant = wzMag;
  if (typ == 6 && !kontrola && poz->GetOpcja1() != 0 && poz->GetPoziomCen() == 6) wariant = wzZak;
  else if (typ == 1 || (typ == 23 && poz->GetPoziomCen() == 6)) wariant = kontrola ? wzMag : wzZak;
  zakup(wariant);
  DodajWartoscIRabat(V, poz,
                     typ == 73 || typ == 23 || typ == 11 || typ == 10 ||
                         ((typ == 6 || typ == 80) && poz->GetOpcja1() != 0),
                     1, q, n, v, sn, sv);
  // Receipt types 20 and 21 also build the row's receipt totals.
  if (typ == 20 || typ == 21) {
    V.NettoParagonow += n;
    V.VatParagonow += v;
  }
}

void TORXRapSprzedazTowarow::DodajZwrot(SprzWartosciRec& V, NormalnaPozDok* poz, int typ, double& zn, double& zv,
                                        double& sn, double& sv) {
  double n, v;
  long double ln, lv;
  // Type 1 with Opcja1 2 adds IloscMinus to the quantity and takes both values from the minus-side
  // valuations, without direction handling.
  if (typ == 1 && poz->GetOpcja1() == 2) {
    V.Ilosc += R3(poz->GetIloscMinus());
    WartoscZakupu(poz, wzMinusMag, true, n, v);
    V.WartZakNet += n;
    V.WartZakBrt += n + v;
    zn = n;
    zv = v;
    poz->NettoIPodatekMinusZak(ln, lv);
    n = static_cast<double>(ln);
    v = static_cast<double>(lv);
    V.WartSprzNet += n;
    V.WartSprzBrt += n + v;
    sn = n;
    sv = v;
    return;
  }
  // The returned quantity, positive, read in the document's direction: a customer return
  // comes back into stock (IloscPlus), while a sales correction's reversed document (35, 38)
  // keeps what it takes back in the issue column.
  const double q = WKierunkuDokumentu(R3(poz->GetIloscEfektywna()), typ);
  // A return lowers the row's quantity and purchase values. zn and zv are negated so that the rate
  // totals shrink too.
  V.Ilosc -= q;
  WartoscZakupu(poz, typ == 8 && CzyKontrolaFIFO ? wzCenaMag : wzMag, false, n, v);
  n = WKierunku(n, q);
  v = WKierunku(v, q);
  V.WartZakNet -= n;
  V.WartZakBrt -= n + v;
  zn = -n;
  zv = -v;
  DodajWartoscIRabat(V, poz, typ == 23 || typ == 73 || (typ == 7 && poz->GetOpcja1() != 0), -1, q, n, v, sn, sv);
}

// Always returns 0. Its work is done by adding the position into its row and period, after its own
// classification and filters.
int TORXRapSprzedazTowarow::DodajPozycjeSprzedazy(TDmPomBuf* dm, NormalnaPozDok* poz, int* indeks, int* wariant) {
  const int typ = poz->GetTypDok();
  int kod;
  if (TypyDokSprzedazy.Contains(typ)) kod = KlasyfikujPozycje(dm, poz, indeks, wariant);
  else if (TypyDokFaktur.Contains(typ)) kod = KlasyfikujPozycjeFaktury(dm, poz, indeks, wariant);
  else return 0;
  // User and counterparty filters run here as well, since the query leaves out large counterparty
  // lists.
  if (!Uzytkownik.IsEmpty() && !Uzytkownik.Contains(poz->GetUzId())) return 0;
  if (!Kontrahent.IsEmpty() && !Kontrahent.Contains(poz->GetKontrId())) return 0;
  if (kod == 0) return 0;
  const int towId = poz->GetTowId();
  if (!Towary.IsEmpty() && !Towary.Contains(towId)) return 0;
  if (!TowarWZbiorach(towId)) return 0;

  // Key 0 means no split by warehouse or by counterparty.
  int klucz = 0;
  AnsiString nazwa;
  if (WgMagazynow) {
    klucz = poz->GetMagId();
    nazwa = NazwyMagazynow[klucz];
  } else if (RozbijWgKontrahentow) {
    klucz = poz->GetKontrId();
    nazwa = klucz != 0 ? poz->GetKontrNazwa() : Tekst("kontrNaz_00004", "<brak>");
  }
  int id = towId;
  // A promotion row whose schedule applies takes the negated goods id, so it stays apart from the
  // same goods' ordinary row.
  if (Wybor == wtPromocje) {
    TMField* f = poz->Pozycje ? poz->Pozycje->GetQuery()->FindField("HarmOpcje") : nullptr;
    if (f && !f->IsNull() && CzyUwzglednicHarmonogram(f->GetAsString())) id = -towId;
  } else if (Wybor == wtUzytkownicy) {
    id = poz->GetUzId();
  } else if (Wybor == wtMagazyny) {
    id = poz->GetMagId();
  }
  const TDateTime data = poz->GetData();
  SprzWierszRec* w = PobierzWiersz(id, data, klucz, nazwa);
  // Whole days: an invoice dated by its entry time still belongs to its period's last day.
  const long dzien = static_cast<long>(data.Val);
  // A position falls in period 1 only when period 2 is on and its day lies within that period;
  // otherwise it falls in period 0.
  const int okres =
      (Okres2 && static_cast<long>(Data2Pocz.Val) <= dzien && dzien <= static_cast<long>(Data2Kon.Val)) ? 1 : 0;
  SprzWartosciRec& V = w->Wartosci[static_cast<std::size_t>(okres)];
  double zn = 0, zv = 0, sn = 0, sv = 0;
  // Codes other than 1 and 3 add no values but still record the rate and add zeros to the rate
  // totals.
  if (kod == 1) DodajSprzedaz(V, poz, typ, zn, zv, sn, sv);
  else if (kod == 3) DodajZwrot(V, poz, typ, zn, zv, sn, sv);
  const int stawka = poz->GetStawka();
  if (CzyWierszeTowarowe) w->Stawki.Add(stawka);
  BiezaceSumy->Dodaj(stawka, okres, zn, zv, sn, sv);
  return 0;
}
