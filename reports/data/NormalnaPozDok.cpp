/*
 * Answers report questions about the current position row. Scalar columns are read through TMField
 * pointers that the reader binds, and quantities, prices and values come from the bound
 * TDmORXPozycjeDok. Czysc sets every column pointer to null, so each getter returns its default
 * until its column is bound. The value methods throw EAbort with TekstBledu when Pozycje is
 * unbound, while the quantity and price getters require it to be bound. NettoIPodatekRaportu and
 * NettoRaportu share one rule for valuing price kinds 0, 3 and 6 as charged.
 */
#include "reports/data/NormalnaPozDok.h"

#include "platform/db/KMQuery.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXWartosci.h"
#include "reports/data/Narzedzia.h"

NormalnaPozDok::NormalnaPozDok() {
  // Czysc must run here because the column pointers have no initializers, so until then they are
  // indeterminate rather than null.
  Czysc();
  TekstBledu = KvTekstJezyka("OrxRap_dpombuf", "EAbort", "Brak obiektu: Pozycje Dokumentu");
}

void NormalnaPozDok::Czysc() {
  Pozycje = nullptr;
  fTowId = fTypDok = fTypPoz = fData = fDataDod = fDataPom = fKontrId = fCzyRozliczony = fTypTowaru = nullptr;
  fOpcja1 = fOpcja2 = fOpcja3 = fOpcja4 = fOpcja5 = fOpcja6 = fOpcja7 = fOpcja8 = fParam6 = nullptr;
  fKolejnyWDniu = fKasaId = fMagId = fSklepId = fSklepTowId = fUzId = fDokId = fPoprzedniDokId = nullptr;
  fKolejnosc = fNrDok = fPoziomCen = fWartoscZaliczki = fWartoscBrt = fCzyLuznaFKor = fDataDodFKor = nullptr;
  fKontrNazwa = fKontrNIP = fKontrUlica = fKontrMiasto = fKontrKod = fPoprzTypDok = fPoprzOpcja1 = nullptr;
  fPoprzKasaId = fPoprzRozliczonyTypDok = fPoprzRozliczonyOpcja2 = nullptr;
}

int NormalnaPozDok::Int(const TMField* f, int brak) { return f ? f->GetAsInteger() : brak; }
TDateTime NormalnaPozDok::Data(const TMField* f) { return f ? f->GetAsDateTime() : TDateTime(); }
AnsiString NormalnaPozDok::Tekst(const TMField* f) { return f ? f->GetAsString() : AnsiString(); }

// A missing column counts as settled; when the column exists, only a non-null value means settled.
bool NormalnaPozDok::GetCzyRozliczony() { return fCzyRozliczony ? !fCzyRozliczony->GetIsNull() : true; }

// Quantities are rounded to three decimal places, so 1.23456 is reported as 1.235.
double NormalnaPozDok::GetIloscEfektywna() { return KvRound(Pozycje->GetIloscEfektywna(), 3); }
double NormalnaPozDok::GetIloscPlus() { return KvRound(Pozycje->GetIloscPlus(), 3); }
double NormalnaPozDok::GetIloscMinus() { return KvRound(Pozycje->GetIloscMinus(), 3); }

int NormalnaPozDok::GetPoprzKasaId() {
  // -1 marks "no previous till", whether the column is absent or holds null.
  if (!fPoprzKasaId || fPoprzKasaId->GetIsNull()) return -1;
  return fPoprzKasaId->GetAsInteger();
}

bool NormalnaPozDok::CzyPoprzRozliczony() {
  // The document-type column takes precedence; the Opcja2 column is consulted only when the first
  // is absent, and with neither column the answer is "not settled".
  if (fPoprzRozliczonyTypDok) return !fPoprzRozliczonyTypDok->GetIsNull();
  if (fPoprzRozliczonyOpcja2) return !fPoprzRozliczonyOpcja2->GetIsNull();
  return false;
}

bool NormalnaPozDok::CzyZaliczka() {
  return fWartoscZaliczki && fWartoscBrt && !fWartoscZaliczki->GetIsNull();
}

double NormalnaPozDok::UdzialZaliczki() {
  if (!fWartoscZaliczki || !fWartoscBrt) return 1.0;
  try {
    if (fWartoscZaliczki->GetIsNull()) return 1.0;
    double brt = fWartoscBrt->GetAsFloat();
    if (brt == 0) return 0.0;
    return fWartoscZaliczki->GetAsFloat() / brt;
  } catch (...) {
    return 1.0;
  }
}

void NettoIPodatekRaportu(TDmORXPozycjeDok* poz, int rodzaj, bool jakZaplacono, long double& netto,
                          long double& podatek) {
  // Only kinds 0, 3 and 6 without a stored net take this path; kind / 3 picks the quantity: 0 is
  // plus minus minus, 1 is plus and 2 is minus.
  if (jakZaplacono && rodzaj >= 0 && rodzaj <= 8 && rodzaj % 3 == 0 && !poz->CzyNettoZapisane()) {
    const int wariant = rodzaj / 3;
    const double q = wariant == 0 ? poz->GetIloscPlus() - poz->GetIloscMinus()
                                  : (wariant == 1 ? poz->GetIloscPlus() : poz->GetIloscMinus());
    // The net is rounded to 2 places before the tax is taken from it, so the tax fits the shown
    // net: e.g. 3 units at 3.333 give 9.999, rounded to 10.00.
    const double n = orx::Zaokraglij(q * poz->GetCenaPoRabacie(), 2);
    netto = n;
    podatek = orx::Zaokraglij(n * orx::StawkaJakoUlamek(poz->GetStawka()), 2);
    return;
  }
  // Every other case goes to the positions object, with the price kind cast to its enum and the
  // remaining options passed as false or zero.
  poz->NettoIPodatek(netto, podatek, static_cast<TDmORXPozycjeDok::TORXWKtorejCenie>(rodzaj), false, 0.0, false, 0.0,
                     false, 0);
}

long double NettoRaportu(TDmORXPozycjeDok* poz, int rodzaj, bool jakZaplacono) {
  // Uses the same test and quantity choice as NettoIPodatekRaportu, so both functions give the
  // same net for a row.
  if (jakZaplacono && rodzaj >= 0 && rodzaj <= 8 && rodzaj % 3 == 0 && !poz->CzyNettoZapisane()) {
    const int wariant = rodzaj / 3;
    const double q = wariant == 0 ? poz->GetIloscPlus() - poz->GetIloscMinus()
                                  : (wariant == 1 ? poz->GetIloscPlus() : poz->GetIloscMinus());
    return orx::Zaokraglij(q * poz->GetCenaPoRabacie(), 2);
  }
  return poz->Netto(static_cast<TDmORXPozycjeDok::TORXWKtorejCenie>(rodzaj));
}

long double NormalnaPozDok::Netto(int rodzaj) {
  if (!Pozycje) throw EAbort(TekstBledu);
  // The as-charged switch comes from ZakJakZaplacono, which the reader sets.
  return NettoRaportu(Pozycje, rodzaj, ZakJakZaplacono);
}

void NormalnaPozDok::Wartosc(long double& n, long double& p, int rodzaj) {
  if (!Pozycje) throw EAbort(TekstBledu);
  NettoIPodatekRaportu(Pozycje, rodzaj, ZakJakZaplacono, n, p);
}

void NormalnaPozDok::WartoscMag(int wariant, double& netto, double& podatek) {
  if (!Pozycje) throw EAbort(TekstBledu);
  // Variant 0 uses the effective quantity, 1 the plus quantity and 2 the minus quantity, each
  // already rounded to 3 places.
  double ilosc = wariant == 0 ? GetIloscEfektywna() : (wariant == 1 ? GetIloscPlus() : GetIloscMinus());
  // Warehouse-price values round to 4 places, unlike the 2 places of the as-charged path; the tax
  // is the KvVatNaL value scaled by 0.01 and applied to the rounded net.
  double n = KvRound(ilosc * Pozycje->GetCenaMag(), 4);
  netto = n;
  podatek = KvRound(KvVatNaL(GetStawka()) * 0.01 * n, 4);
}
