// The view of one document position that the position reader hands to the reports.
#pragma once

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"
#include "platform/suite/ORXKierunekDokumentu.h"

// A valuation of a position's quantity (the effective one, its plus or its minus part) in the
// direction of that quantity. The values computed from a price carry the quantity's sign while
// the stored ones (Netto, Wartosc, Podatek) are amounts a shop may keep unsigned: each is taken
// as an amount in the direction of its quantity.
inline double WKierunku(double x, double ilosc) { return KwotaWKierunkuIlosci(x, ilosc); }

class IntfPozDok {
public:
  virtual void Czysc() = 0;
  virtual bool CzyKlasa(AnsiString nazwa) = 0;
  virtual void Przygotuj() = 0;
  virtual int GetDokId() = 0;
  virtual int GetTowId() = 0;
  virtual TDateTime GetData() = 0;
  virtual int GetKolejnyWDniu() = 0;
  virtual int GetTypDok() = 0;
  virtual int GetTypPoz() = 0;
  virtual int GetMagId() = 0;
  virtual int GetKontrId() = 0;
  virtual int GetKasaId() = 0;
  virtual int GetSklepId() = 0;
  virtual int GetSklepTowId() = 0;
  virtual int GetOpcja1() = 0;
  virtual int GetOpcja2() = 0;
  virtual int GetOpcja3() = 0;
  virtual int GetOpcja4() = 0;
  virtual int GetOpcja5() = 0;
  virtual int GetOpcja8() = 0;
  virtual bool GetCzyRozliczony() = 0;
  virtual double GetCenaPoRabacie() = 0;
  virtual double GetCenaDet() = 0;
  virtual int GetStawka() = 0;
  virtual double GetIloscEfektywna() = 0;
  virtual double GetIloscPlus() = 0;
  virtual double GetIloscMinus() = 0;
  virtual void NettoIPodatekSprz(long double& netto, long double& podatek) = 0;
  virtual void NettoIPodatekZak(long double& netto, long double& podatek) = 0;
  virtual void NettoIPodatekMag(long double& netto, long double& podatek) = 0;
  virtual void NettoIPodatekPlusSprz(long double& netto, long double& podatek) = 0;
  virtual void NettoIPodatekPlusZak(long double& netto, long double& podatek) = 0;
  virtual void NettoIPodatekPlusMag(long double& netto, long double& podatek) = 0;
  virtual void NettoIPodatekMinusSprz(long double& netto, long double& podatek) = 0;
  virtual void NettoIPodatekMinusZak(long double& netto, long double& podatek) = 0;
  virtual void NettoIPodatekMinusMag(long double& netto, long double& podatek) = 0;
  virtual int GetPoprzTypDok() = 0;
  virtual int GetPoprzOpcja1() = 0;
  virtual int GetPoprzRozliczonyTypDok() = 0;

protected:
  ~IntfPozDok() = default;
};
