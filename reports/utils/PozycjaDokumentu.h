// What the valuation functions read of one document position. The suite's positions
// module is wrapped in this interface by whoever calls them.
#pragma once

class IPozycjaDokumentu {
public:
  virtual ~IPozycjaDokumentu() = default;
  virtual double GetIloscEfektywna() const = 0;
  virtual double GetIloscPlus() const = 0;
  virtual double GetIloscMinus() const = 0;
  virtual double GetCenaPoRabacie() const = 0;
  virtual double GetCenaDet() const = 0;
  virtual double GetCenaMag() const = 0;
  virtual int GetPoziomCen() const = 0;
  virtual int GetStawka() const = 0;  // VAT-rate code, hundredths of a percent
  virtual double GetWartoscJakWpisano() const = 0;
  // Net value and tax of the position in a price kind (0 after discount, 1 retail,
  // 2 warehouse, 6 and 8 for press settlements).
  virtual void NettoIPodatek(int rodzajCeny, double& netto, double& podatek) const = 0;
};

// Price kinds of NettoIPodatek.
enum TRodzajCenyPozycji : int {
  cpPoRabacie = 0,
  cpDetaliczna = 1,
  cpMagazynowa = 2,
  cpPrasaPoRabacie = 6,
  cpPrasaMagazynowa = 8,
};
