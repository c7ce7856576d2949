// A document position whose fields and valuations the test sets.
#pragma once

#include <cmath>

#include "reports/data/IntfPozDok.h"

namespace kvtest {

// A fixed IntfPozDok for tests: document 1, warehouse 1 and every unused option are constants, and
// the public fields at the end let a test vary the goods, date, order in the day, types,
// counterparty, two options and quantities.
class PozTestowa : public IntfPozDok {
public:
  void Czysc() override {}
  bool CzyKlasa(AnsiString) override { return false; }
  void Przygotuj() override {}
  int GetDokId() override { return 1; }
  int GetTowId() override { return towId; }
  TDateTime GetData() override { return data; }
  int GetKolejnyWDniu() override { return kolejny; }
  int GetTypDok() override { return typDok; }
  int GetTypPoz() override { return typPoz; }
  int GetMagId() override { return 1; }
  int GetKontrId() override { return kontrId; }
  int GetKasaId() override { return 0; }
  int GetSklepId() override { return 0; }
  int GetSklepTowId() override { return 0; }
  int GetOpcja1() override { return opcja1; }
  int GetOpcja2() override { return 0; }
  int GetOpcja3() override { return 0; }
  int GetOpcja4() override { return opcja4; }
  int GetOpcja5() override { return 0; }
  int GetOpcja8() override { return 0; }
  bool GetCzyRozliczony() override { return false; }
  double GetCenaPoRabacie() override { return 0; }
  double GetCenaDet() override { return 0; }
  int GetStawka() override { return 0; }
  // With the defaults plus 2 and minus 0 the effective quantity is 2; plus 1 and minus 3 would
  // give -2.
  double GetIloscEfektywna() override { return plus - minus; }
  double GetIloscPlus() override { return plus; }
  double GetIloscMinus() override { return minus; }
  // Net and tax per unit of the effective quantity (or of `baza` when set): purchase 10 + 1,
  // sale 20 + 2, warehouse 30 + 3; the plus and minus parts: purchase 4 + 0.4 and 5 + 0.5,
  // warehouse 6 + 0.6 and 7 + 0.7.
  double Baza() const { return std::isnan(baza) ? plus - minus : baza; }
  // With the defaults Baza() is 2, so the sale valuation is net 40 and tax 4; setting baza to 1
  // gives 20 and 2.
  void NettoIPodatekSprz(long double& n, long double& p) override { n = Baza() * 20, p = Baza() * 2; }
  void NettoIPodatekZak(long double& n, long double& p) override { n = Baza() * 10, p = Baza() * 1; }
  void NettoIPodatekMag(long double& n, long double& p) override { n = Baza() * 30, p = Baza() * 3; }
  // The plus and minus parts of the sale valuation are always zero, while the purchase and
  // warehouse parts are constants that do not scale with any quantity.
  void NettoIPodatekPlusSprz(long double& n, long double& p) override { n = p = 0; }
  void NettoIPodatekPlusZak(long double& n, long double& p) override { n = 4, p = 0.4L; }
  void NettoIPodatekPlusMag(long double& n, long double& p) override { n = 6, p = 0.6L; }
  void NettoIPodatekMinusSprz(long double& n, long double& p) override { n = p = 0; }
  void NettoIPodatekMinusZak(long double& n, long double& p) override { n = 5, p = 0.5L; }
  void NettoIPodatekMinusMag(long double& n, long double& p) override { n = 7, p = 0.7L; }
  int GetPoprzTypDok() override { return 999; }
  int GetPoprzOpcja1() override { return 0; }
  int GetPoprzRozliczonyTypDok() override { return 999; }

  // Default position: goods 7, fifth in its day, document type 2, position type 1, counterparty 0,
  // options 1 and 4 both 0.
  int towId = 7, kolejny = 5, typDok = 2, typPoz = 1, kontrId = 0, opcja1 = 0, opcja4 = 0;
  TDateTime data = EncodeDate(2024, 3, 10);
  // baza starts as NaN, so Baza() falls back to plus minus minus; any other value, 0 included,
  // replaces the quantity in every scaled valuation.
  double plus = 2, minus = 0, baza = std::nan("");
};

}  // namespace kvtest
