// TDmPomBuf::WczytajObroty: the position reader. Each pass runs the caller's SQL through a
// TDmORXPozycjeDok, binds the columns once into a NormalnaPozDok and walks the rows: an
// own-row closure gets the position, or else the position's goods row is found and a
// receipt-side and a sale-side movement are appended as the classifiers decide.
// The loop allocates nothing per row: field pointers are bound per pass, the three working
// records are reused, and only movements that go into a buffer are copied.
#include <cmath>
#include <memory>

#include "platform/db/KMQuery.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "reports/data/IntfPozDok.h"
#include "reports/data/DmPomBuf.h"
#include "reports/data/Narzedzia.h"
#include "reports/data/NormalnaPozDok.h"
#include "reports/data/ObrMagTowBuf.h"

namespace {

using Kind = TDmORXPozycjeDok::TORXWKtorejCenie;

// A net and a gross value of one valuation.
struct Para {
  double netto = 0, brutto = 0;
};

// rodzaj runs from 0 to 8. rodzaj / 3 picks the quantity (0 effective, 1 plus, 2 minus), and the
// callers use offsets 0, 1 and 2 in each group for purchase, sale and warehouse values. For
// example, rodzaj 5 is the warehouse valuation of the plus quantity.
Para Wycen(TDmORXPozycjeDok* poz, int rodzaj) {
  long double n = 0, p = 0;
  poz->NettoIPodatek(n, p, static_cast<Kind>(rodzaj));
  const int wariant = rodzaj / 3;
  const double q = wariant == 0 ? poz->GetIloscEfektywna() : wariant == 1 ? poz->GetIloscPlus() : poz->GetIloscMinus();
  const double netto = WKierunku(static_cast<double>(n), q), podatek = WKierunku(static_cast<double>(p), q);
  return {netto, netto + podatek};
}

// Document types treated as quantity corrections on both sides.
bool TypKorektyIlosci(int typ) { return typ == 25 || typ == 78 || typ == 88 || typ == 73; }

// FieldByName is used for columns every position query carries, and FindField for columns a query
// may lack, which leaves their pointers null.
void Powiaz(NormalnaPozDok& p, TDmORXPozycjeDok* poz) {
  TKMQuery* q = poz->GetQuery();
  p.Pozycje = poz;
  p.fTowId = q->FieldByName("TowId");
  p.fTypDok = q->FieldByName("TypDok");
  p.fTypPoz = q->FieldByName("TypPoz");
  p.fTypTowaru = q->FieldByName("TypTowaru");
  p.fOpcja1 = q->FieldByName("Opcja1");
  p.fOpcja2 = q->FieldByName("Opcja2");
  p.fData = q->FieldByName("Data");
  p.fKolejnyWDniu = q->FieldByName("KolejnyWDniu");
  p.fOpcja3 = q->FindField("Opcja3");
  p.fOpcja4 = q->FindField("Opcja4");
  p.fOpcja5 = q->FindField("Opcja5");
  p.fOpcja6 = q->FindField("Opcja6");
  p.fOpcja7 = q->FindField("Opcja7");
  p.fOpcja8 = q->FindField("Opcja8");
  p.fParam6 = q->FindField("Param6");
  p.fNrDok = q->FindField("NrDok");
  p.fDokId = q->FindField("DokId");
  p.fKolejnosc = q->FindField("Kolejnosc");
  p.fPoprzedniDokId = q->FindField("PoprzedniDokId");
  p.fDataDod = q->FindField("DataDod");
  p.fDataPom = q->FindField("DataPom");
  p.fMagId = q->FindField("MagId");
  p.fKontrId = q->FindField("KontrId");
  p.fKasaId = q->FindField("KasaId");
  p.fCzyRozliczony = q->FindField("CzyRozliczony");
  p.fSklepId = q->FindField("SklepId");
  p.fSklepTowId = q->FindField("SklepTowId");
  p.fUzId = q->FindField("UzId");
  p.fPoziomCen = q->FindField("PoziomCen");
  p.fCzyLuznaFKor = q->FindField("CzyLuznaFKor");
  p.fDataDodFKor = q->FindField("DataDodFKor");
  p.fKontrNazwa = q->FindField("KontrNazwa");
  p.fKontrNIP = q->FindField("KontrNIP");
  p.fKontrUlica = q->FindField("KontrUlica");
  p.fKontrMiasto = q->FindField("KontrMiasto");
  p.fKontrKod = q->FindField("KontrKod");
  p.fPoprzOpcja1 = q->FindField("PoprzOpcja1");
  p.fPoprzTypDok = q->FindField("PoprzTypDok");
  p.fPoprzKasaId = q->FindField("PoprzKasaId");
  p.fPoprzRozliczonyTypDok = q->FindField("PoprzRozliczonyTypDok");
  p.fPoprzRozliczonyOpcja2 = q->FindField("PoprzRozliczonyOpcja2");
  p.fWartoscZaliczki = q->FindField("WartoscZaliczki");
  p.fWartoscBrt = q->FindField("WartoscBrt");
  // The advance value and the gross value are kept only as a pair. If either is missing, both
  // pointers are null.
  if (!p.fWartoscZaliczki || !p.fWartoscBrt) p.fWartoscZaliczki = p.fWartoscBrt = nullptr;
}

// Receipt side. Returns whether the movement goes into the row.
bool WypelnijZakup(ZakupRec& z, NormalnaPozDok& p, TDmORXPozycjeDok* poz, int indeks, int wariant, int rodzaj) {
  // The record is reused for every row, so each call starts from a cleared one.
  z.Czysc();
  z.DokId = p.GetDokId();
  z.PoprzedniDokId = p.GetPoprzedniDokId();
  z.UzId = p.GetUzId();
  z.Kolejnosc = p.GetKolejnosc();
  z.Indeks = indeks;
  z.TypDok = p.GetTypDok();
  z.Data = p.GetData();
  z.KolejnyWDniu = p.GetKolejnyWDniu();
  z.CenaPoRabacie = p.GetCenaPoRabacie();
  z.CenaDet = p.GetCenaDet();
  z.Stawka = p.GetStawka();
  z.KontrId = p.GetKontrId();
  z.KontrNazwa = p.GetKontrNazwa();
  z.MagId = p.GetMagId();

  // Unit prices from the purchase valuation of the effective quantity.
  const double qe = poz->GetIloscEfektywna();
  {
    Para zak = Wycen(poz, 0);
    // Unit prices are value over effective quantity, or 0 when that is zero. Type 1 then falls
    // back to the price after discount.
    z.CenaNetto = qe != 0 ? zak.netto / qe : 0.0;
    z.CenaBrutto = qe != 0 ? zak.brutto / qe : 0.0;
    if (z.TypDok == 1 && qe == 0) z.CenaNetto = z.CenaBrutto = z.CenaPoRabacie;
  }

  // rodzaj 1 and 2 keep the sign and 3 and 4 negate it, while 2 and 4 mark a helper batch. For
  // example, wariant 1 with rodzaj 3 gives Ilosc = -plus while IloscPozostala stays +plus. Outside
  // these ranges the quantities stay cleared.
  if (wariant >= 0 && wariant <= 2 && rodzaj >= 1 && rodzaj <= 4) {
    const double ilosc = wariant == 0 ? qe : (wariant == 1 ? poz->GetIloscPlus() : poz->GetIloscMinus());
    const double q = KvRound(ilosc, 3);
    Para zak = Wycen(poz, 3 * wariant + 0);
    Para mag = Wycen(poz, 3 * wariant + 2);
    Para sprz = Wycen(poz, 3 * wariant + 1);
    const double s = rodzaj <= 2 ? 1.0 : -1.0;
    z.Pomocniczy = (rodzaj == 2 || rodzaj == 4);
    z.Ilosc = s * q;
    z.IloscPozostala = q;
    if (wariant == 0 && !z.Pomocniczy) z.IloscDok = s * q;
    z.WartoscZakNetto = s * zak.netto;
    z.WartoscZakBrutto = s * zak.brutto;
    z.WartoscMagNetto = s * mag.netto;
    z.WartoscMagBrutto = s * mag.brutto;
    z.WartoscSprzNetto = s * sprz.netto;
    z.WartoscSprzBrutto = s * sprz.brutto;
  }

  bool dodaj = true;
  // A quantity correction with negative effective quantity is rejected on the receipt side. The
  // sale side takes it instead.
  if (TypKorektyIlosci(z.TypDok) && qe < 0) dodaj = false;
  // Type 1 with option 2 enters the receipt side with the plus quantity and its valuations,
  // overriding the block above. It is rejected when there is no plus quantity or the position type
  // is 0.
  if (z.TypDok == 1 && p.GetOpcja1() == 2) {
    const double plus = poz->GetIloscPlus();
    if (plus == 0 || poz->GetTypPozycji() == 0) dodaj = false;
    z.Ilosc = plus;
    Para zak = Wycen(poz, 3), mag = Wycen(poz, 5), sprz = Wycen(poz, 4);
    z.WartoscZakNetto = zak.netto;
    z.WartoscZakBrutto = zak.brutto;
    z.WartoscMagNetto = mag.netto;
    z.WartoscMagBrutto = mag.brutto;
    z.WartoscSprzNetto = sprz.netto;
    z.WartoscSprzBrutto = -sprz.brutto;
  }
  if (z.TypDok == 100 && poz->GetTypPozycji() == 4) dodaj = false;

  // The value at which the batch enters FIFO.
  switch (z.TypDok) {
    case 14:
    case 16: {
      int poziom = p.GetPoziomCen();
      if (poziom == 6 || poziom == 7) {
        z.WartoscNetto = z.WartoscZakNetto;
        z.WartoscBrutto = z.WartoscZakBrutto;
        z.CenaNetto = p.GetCenaPoRabacie();
      } else {
        z.WartoscNetto = z.WartoscMagNetto;
        z.WartoscBrutto = z.WartoscMagBrutto;
        z.CenaNetto = p.GetCenaMag();
      }
      break;
    }
    case 7:
    case 8:
    case 76:
      z.WartoscNetto = z.WartoscMagNetto;
      z.WartoscBrutto = z.WartoscMagBrutto;
      break;
    // Kind 18 enters FIFO at zero value, and its sale values become purchase minus sale.
    case 18:
      z.WartoscNetto = z.WartoscBrutto = 0;
      z.WartoscSprzNetto = z.WartoscZakNetto - z.WartoscSprzNetto;
      z.WartoscSprzBrutto = z.WartoscZakBrutto - z.WartoscSprzBrutto;
      break;
    case 100:
      z.WartoscNetto = z.WartoscZakNetto;
      z.WartoscBrutto = z.WartoscZakBrutto;
      z.CenaNetto = p.GetCenaPoRabacie();
      break;
    default:
      z.WartoscNetto = z.WartoscZakNetto;
      z.WartoscBrutto = z.WartoscZakBrutto;
      break;
  }
  return dodaj;
}

// Sale side. Returns whether the movement goes into the row.
bool WypelnijSprzedaz(SprzedRec& s, NormalnaPozDok& p, TDmORXPozycjeDok* poz, int indeks, int rodzaj) {
  s.Czysc();
  s.DokId = p.GetDokId();
  s.Indeks = indeks;
  s.UzId = p.GetUzId();
  s.Kolejnosc = p.GetKolejnosc();
  s.TypDok = p.GetTypDok();
  s.Data = p.GetData();
  s.KolejnyWDniu = p.GetKolejnyWDniu();
  s.KasaId = p.GetKasaId();
  s.KontrId = p.GetKontrId();
  s.KontrNazwa = p.GetKontrNazwa();
  s.MagId = p.GetMagId();
  s.Opcja1 = p.GetOpcja1();
  s.CzyRozliczony = p.GetCzyRozliczony();

  // Corrections are dated by their entry date (a loose correction by its own date).
  const int typ = s.TypDok;
  // Fields found missing at bind time leave the document date in place.
  if ((typ == 33 || typ == 34 || typ == 35 || typ == 37 || typ == 38) && p.fDataDod) s.Data = p.GetDataDod();
  if (typ == 35 && p.fCzyLuznaFKor && p.fDataDodFKor && p.fCzyLuznaFKor->GetAsInteger() == 1)
    s.Data = p.fDataDodFKor->GetAsDateTime();

  const double qe = poz->GetIloscEfektywna();
  const double q = KvRound(qe, 3);
  // The sale valuation is kept in long double so that types 20 and 21 can reuse it below.
  long double sprzN = 0, sprzP = 0;
  bool wyceniona = false;
  if (rodzaj >= 1 && rodzaj <= 4) {
    Para zak = Wycen(poz, 0), mag = Wycen(poz, 2);
    poz->NettoIPodatek(sprzN, sprzP, static_cast<Kind>(1));
    sprzN = WKierunku(static_cast<double>(sprzN), qe);
    sprzP = WKierunku(static_cast<double>(sprzP), qe);
    wyceniona = true;
    const double z = rodzaj <= 2 ? 1.0 : -1.0;
    s.Pomocniczy = (rodzaj == 2 || rodzaj == 4);
    s.Ilosc = z * q;
    s.WartoscZakNetto = z * zak.netto;
    s.WartoscZakBrutto = z * zak.brutto;
    s.WartoscMagNetto = z * mag.netto;
    s.WartoscMagBrutto = z * mag.brutto;
    s.WartoscSprzNetto = z * static_cast<double>(sprzN);
    s.WartoscSprzBrutto = z * static_cast<double>(sprzN + sprzP);
  }
  s.CenaPoRabacie = poz->GetCenaPoRabacie();
  s.Stawka = poz->GetStawka();
  s.CenaDet = poz->GetCenaDet();

  bool dodaj = true;
  // A quantity correction is always negated from its unsigned valuations, overriding the rodzaj
  // block. It is rejected when the effective quantity is positive.
  if (TypKorektyIlosci(typ)) {
    if (qe > 0) dodaj = false;
    Para zak = Wycen(poz, 0), mag = Wycen(poz, 2), sprz = Wycen(poz, 1);
    s.Ilosc = -q;
    s.WartoscZakNetto = -zak.netto;
    s.WartoscZakBrutto = -zak.brutto;
    s.WartoscMagNetto = -mag.netto;
    s.WartoscMagBrutto = -mag.brutto;
    s.WartoscSprzNetto = -sprz.netto;
    s.WartoscSprzBrutto = -sprz.brutto;
  }
  // Type 1 with option 2 enters the sale side with the minus quantity. It is rejected when that
  // quantity is 0 or the position type is 0.
  if (typ == 1 && s.Opcja1 == 2) {
    const double minus = poz->GetIloscMinus();
    if (minus == 0 || poz->GetTypPozycji() == 0) dodaj = false;
    s.Ilosc = minus;
    Para zak = Wycen(poz, 6), mag = Wycen(poz, 8), sprz = Wycen(poz, 7);
    s.WartoscZakNetto = zak.netto;
    s.WartoscZakBrutto = zak.brutto;
    s.WartoscMagNetto = mag.netto;
    s.WartoscMagBrutto = mag.brutto;
    s.WartoscSprzNetto = sprz.netto;
    s.WartoscSprzBrutto = -sprz.brutto;
  }
  if (typ == 100 && poz->GetTypPozycji() == 1) dodaj = false;
  // Net and tax are filled only when the rodzaj block priced the position, and stay 0 otherwise.
  if (typ == 20 || typ == 21) {
    s.Netto = wyceniona ? static_cast<double>(sprzN) : 0.0;
    s.Podatek = wyceniona ? static_cast<double>(sprzP) : 0.0;
  }
  // The FIFO value of kind 100 is fixed here, since RozliczRozchodFIFO returns at once for that
  // kind.
  if (typ == 100) {
    s.WartoscFIFONetto = s.WartoscZakNetto;
    s.WartoscFIFOBrutto = s.WartoscZakBrutto;
  }
  return dodaj;
}

}  // namespace

// Runs przebiegi passes of the caller's query. Each row goes either to the own-row closure or to
// the matching goods row. A row whose goods row is not found adds nothing but is still counted and
// passed to poWierszu with a null row.
bool TDmPomBuf::WczytajObroty(TPomBufSQLEvent& sqlEvent, TDateTime, TDateTime, ObrMagTowBuf* towary,
                              TPomBufPozEvent& klasyfikatorZak, TPomBufPozEvent& klasyfikatorSprz,
                              TPomBufPozEvent& wlasnyWiersz, TPomBufWierszEvent& poWierszu, TFmORXProgress* okno,
                              AnsiString tekst, int przebiegi, bool linia3, int coIle) {
  if (linia3) {
    UstawTekst3(okno, tekst + " 0");
  } else {
    UstawTekst1(okno, tekst);
    UstawTekst2(okno, "");
  }
  auto poz = std::make_unique<TDmORXPozycjeDok>(nullptr, Wykazy, nullptr);
  NormalnaPozDok pozycja;
  ObrMagTowRec klucz;
  ZakupRec zakup;
  SprzedRec sprzedaz;
  int licznik = 0;
  // A non-positive step would make the modulo below divide by zero, so it becomes 1.
  if (coIle <= 0) coIle = 1;
  // Search key 2 also matches MagId when the buffer is split by warehouse. Key 1 uses TowId only.
  const int kluczSzukania = (towary && towary->WgMagazynow) ? 2 : 1;

  for (int p = 0; p < przebiegi; ++p) {
    // The pass number is stored before sqlEvent and loading run, so they can build a different
    // query for each pass.
    nrPrzebiegu_ = p;
    sqlEvent(this);
    pozycja.Czysc();
    poz->SetOnPrzygotujQuery([this](TObject* s, TKMQuery* q) { PrzygotujQuery(s, q); });
    poz->WczytajZBazy();
    if (!linia3) UstawTekst2(okno, "0");
    // Binding follows WczytajZBazy because the field pointers belong to the query that call
    // opened.
    Powiaz(pozycja, poz.get());
    pozycja.ZakJakZaplacono = ZakJakZaplacono;
    TKMQuery* q = poz->GetQuery();
    for (q->First(); !q->Eof(); q->Next()) {
      int indeks = -1;
      int wariant = 0;
      ObrMagTowRec* wiersz = nullptr;
      klucz.TowId = pozycja.GetTowId();
      if (wlasnyWiersz) {
        wlasnyWiersz(this, &pozycja, &indeks, &wariant);
      } else {
        klucz.MagId = pozycja.GetMagId();
        int idx;
        if (towary && towary->ZnajdzIdx(kluczSzukania, klucz, idx)) {
          towary->PobierzWsk(idx, wiersz);
          // wariant is reset before each classifier so that one classifier's choice does not leak
          // into the other.
          wariant = 0;
          int rodzaj = klasyfikatorZak ? klasyfikatorZak(this, &pozycja, &indeks, &wariant) : 0;
          if (rodzaj != 0 && WypelnijZakup(zakup, pozycja, poz.get(), indeks, wariant, rodzaj))
            wiersz->Zakupy.Dodaj(zakup);
          wariant = 0;
          rodzaj = klasyfikatorSprz ? klasyfikatorSprz(this, &pozycja, &indeks, &wariant) : 0;
          if (rodzaj != 0 && WypelnijSprzedaz(sprzedaz, pozycja, poz.get(), indeks, rodzaj))
            wiersz->Sprzedaze.Dodaj(sprzedaz);
        }
      }
      // The counter runs across all passes and is never reset.
      ++licznik;
      if (licznik % coIle == 0) {
        if (CzyPrzerwac(okno)) Abort();
        if (linia3) UstawTekst3(okno, tekst + " " + IntToStr(licznik));
        else UstawTekst2(okno, IntToStr(licznik));
      }
      if (poWierszu) poWierszu(this, licznik, wiersz);
    }
    q->Close();
  }
  return true;
}
