// NormalnaPozDok: a thin view over the current row of the positions query of a
// TDmORXPozycjeDok. Column getters read their column now; an absent column gives its default.
#pragma once

#include "platform/suite/ORXPozycjeDok.h"
#include "reports/data/IntfPozDok.h"

class TMField;

// A position's net and tax in a price kind of TDmORXPozycjeDok::NettoIPodatek. With
// `jakZaplacono` price kind 0 (and its plus and minus forms) is the value actually charged:
// the stored net value, or without one the quantity at the price after discount, never at the
// warehouse price (a sale valued so would show its margin as a discount never given). Every
// other case is the positions object's valuation.
void NettoIPodatekRaportu(TDmORXPozycjeDok* poz, int rodzaj, bool jakZaplacono, long double& netto,
                          long double& podatek);
// The net of NettoIPodatekRaportu alone.
long double NettoRaportu(TDmORXPozycjeDok* poz, int rodzaj, bool jakZaplacono);

class NormalnaPozDok : public IntfPozDok {
public:
  NormalnaPozDok();
  virtual ~NormalnaPozDok() = default;

  void Czysc() override;
  bool CzyKlasa(AnsiString nazwa) override { return nazwa == "NormalnaPozDok"; }
  void Przygotuj() override {}

  int GetDokId() override { return Int(fDokId, 0); }
  int GetTowId() override { return Int(fTowId, 0); }
  TDateTime GetData() override { return Data(fData); }
  int GetKolejnyWDniu() override { return Int(fKolejnyWDniu, 0); }
  int GetTypDok() override { return Int(fTypDok, 0); }
  int GetTypPoz() override { return Int(fTypPoz, 0); }
  int GetMagId() override { return Int(fMagId, 0); }
  int GetKontrId() override { return Int(fKontrId, 0); }
  int GetKasaId() override { return Int(fKasaId, 0); }
  int GetSklepId() override { return Int(fSklepId, 0); }
  int GetSklepTowId() override { return Int(fSklepTowId, 0); }
  int GetOpcja1() override { return Int(fOpcja1, 0); }
  int GetOpcja2() override { return Int(fOpcja2, 0); }
  int GetOpcja3() override { return Int(fOpcja3, 0); }
  int GetOpcja4() override { return Int(fOpcja4, 0); }
  int GetOpcja5() override { return Int(fOpcja5, 0); }
  int GetOpcja8() override { return Int(fOpcja8, 0); }
  bool GetCzyRozliczony() override;
  double GetCenaPoRabacie() override { return Pozycje->GetCenaPoRabacie(); }
  double GetCenaDet() override { return Pozycje->GetCenaDet(); }
  int GetStawka() override { return Pozycje->GetStawka(); }
  double GetIloscEfektywna() override;
  double GetIloscPlus() override;
  double GetIloscMinus() override;
  void NettoIPodatekSprz(long double& n, long double& p) override { Wartosc(n, p, 1); }
  void NettoIPodatekZak(long double& n, long double& p) override { Wartosc(n, p, 0); }
  void NettoIPodatekMag(long double& n, long double& p) override { Wartosc(n, p, 2); }
  void NettoIPodatekPlusSprz(long double& n, long double& p) override { Wartosc(n, p, 4); }
  void NettoIPodatekPlusZak(long double& n, long double& p) override { Wartosc(n, p, 3); }
  void NettoIPodatekPlusMag(long double& n, long double& p) override { Wartosc(n, p, 5); }
  void NettoIPodatekMinusSprz(long double& n, long double& p) override { Wartosc(n, p, 7); }
  void NettoIPodatekMinusZak(long double& n, long double& p) override { Wartosc(n, p, 6); }
  void NettoIPodatekMinusMag(long double& n, long double& p) override { Wartosc(n, p, 8); }
  // The net of price kind `rodzaj` (as the NettoIPodatek members number them) without its tax.
  long double Netto(int rodzaj);
  int GetPoprzTypDok() override { return Int(fPoprzTypDok, 999); }
  int GetPoprzOpcja1() override { return Int(fPoprzOpcja1, 0); }
  int GetPoprzRozliczonyTypDok() override { return Int(fPoprzRozliczonyTypDok, 999); }

  // Members beyond the interface.
  int GetPoprzedniDokId() { return Int(fPoprzedniDokId, 0); }
  int GetUzId() { return Int(fUzId, 0); }
  int GetKolejnosc() { return Int(fKolejnosc, 0); }
  TDateTime GetDataDod() { return Data(fDataDod); }
  TDateTime GetDataPom() { return Data(fDataPom); }
  AnsiString GetNrDok() { return Tekst(fNrDok); }
  int GetTypTowaru() { return Int(fTypTowaru, 0); }
  int GetOpcja6() { return Int(fOpcja6, 0); }
  int GetOpcja7() { return Int(fOpcja7, 0); }
  int GetParam6() { return Int(fParam6, 0); }
  int GetPoziomCen() { return Int(fPoziomCen, 1); }
  AnsiString GetKontrNazwa() { return Tekst(fKontrNazwa); }
  AnsiString GetKontrNIP() { return Tekst(fKontrNIP); }
  AnsiString GetKontrUlica() { return Tekst(fKontrUlica); }
  AnsiString GetKontrMiasto() { return Tekst(fKontrMiasto); }
  AnsiString GetKontrKod() { return Tekst(fKontrKod); }
  int GetPoprzRozliczonyOpcja2() { return Int(fPoprzRozliczonyOpcja2, 0); }
  int GetPoprzKasaId();
  bool CzyPoprzRozliczony();
  bool CzyZaliczka();
  double UdzialZaliczki();
  double GetCenaMag() { return Pozycje->GetCenaMag(); }
  void WartoscWCenieMag(double& netto, double& podatek) { WartoscMag(0, netto, podatek); }
  void WartoscPlusWCenieMag(double& netto, double& podatek) { WartoscMag(1, netto, podatek); }
  void WartoscMinusWCenieMag(double& netto, double& podatek) { WartoscMag(2, netto, podatek); }

  // Bound by the reader before each pass; not owned.
  TDmORXPozycjeDok* Pozycje = nullptr;
  // Price kind 0 as charged (see NettoIPodatekRaportu); the reader sets it from its own switch.
  bool ZakJakZaplacono = false;
  AnsiString TekstBledu;
  TMField *fTowId, *fTypDok, *fTypPoz, *fData, *fDataDod, *fDataPom, *fKontrId, *fCzyRozliczony, *fTypTowaru;
  TMField *fOpcja1, *fOpcja2, *fOpcja3, *fOpcja4, *fOpcja5, *fOpcja6, *fOpcja7, *fOpcja8, *fParam6;
  TMField *fKolejnyWDniu, *fKasaId, *fMagId, *fSklepId, *fSklepTowId, *fUzId, *fDokId, *fPoprzedniDokId;
  TMField *fKolejnosc, *fNrDok, *fPoziomCen, *fWartoscZaliczki, *fWartoscBrt, *fCzyLuznaFKor, *fDataDodFKor;
  TMField *fKontrNazwa, *fKontrNIP, *fKontrUlica, *fKontrMiasto, *fKontrKod, *fPoprzTypDok, *fPoprzOpcja1;
  TMField *fPoprzKasaId, *fPoprzRozliczonyTypDok, *fPoprzRozliczonyOpcja2;

private:
  static int Int(const TMField* f, int brak);
  static TDateTime Data(const TMField* f);
  static AnsiString Tekst(const TMField* f);
  void Wartosc(long double& n, long double& p, int rodzaj);
  void WartoscMag(int wariant, double& netto, double& podatek);
};
