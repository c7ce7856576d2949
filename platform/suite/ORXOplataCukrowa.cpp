#include "platform/suite/ORXOplataCukrowa.h"

#include <algorithm>
#include <cmath>

#include "platform/brk/NumberTools.h"
#include "platform/suite/ORXPozycjeDok.h"

namespace {

// The fee rates, in the home currency.
struct TStawkiOplat {
  double Stala;            // fixed fee per litre
  double ZmiennaZaGram;    // variable fee per litre and gram of sugar above the threshold
  double ProgCukru;        // grams of sugar per 100 ml
  double Kofeina;          // caffeine or taurine, per litre
  double LimitNaLitr;      // the sugar fee per litre at most
  double ProgSoku;         // percent of juice from which the variable fee is a juice one
  double ObjetoscMalpki;   // litres in one unit at most for the small-bottle fee
  double StawkaMalpki;     // per litre of pure alcohol
};
constexpr TStawkiOplat kStawkiOplat = {0.50, 0.05, 5.0, 0.10, 1.20, 20.0, 0.3, 25.00};

double R2(long double x) { return static_cast<double>(TxfTools::Round(x, 2)); }

// The value of `klucz` in a "key=value;..." text, 0 when it is missing or no number.
double Wartosc(const AnsiString& tekst, char klucz) {
  const std::string t = tekst.str();
  size_t i = 0;
  while (i < t.size()) {
    size_t koniec = t.find(';', i);
    if (koniec == std::string::npos) koniec = t.size();
    std::string wpis = t.substr(i, koniec - i);
    size_t rowna = wpis.find('=');
    if (rowna != std::string::npos) {
      std::string k = AnsiString(wpis.substr(0, rowna)).Trim().UpperCase().str();
      if (k.size() == 1 && k[0] == klucz)
        return static_cast<double>(TxfTools().FromString(AnsiString(wpis.substr(rowna + 1)), 10, true).Value);
    }
    i = koniec + 1;
  }
  return 0;
}

double Litry(const TDmORXPozycjeDok* p, const AnsiString& tekst) {
  return Wartosc(tekst, 'V') * std::fabs(p->GetIloscEfektywna());
}

}  // namespace

double TORXOplataCukrowa::OdczytajKwotaOplatyZTekstDok(const AnsiString& tekst) {
  if (tekst.Trim().IsEmpty()) return 0;
  return R2(TxfTools().FromString(tekst, 10, true).Value);
}

void TORXOplataCukrowa::ObliczSzczegoloweOplatyDlaPozycji(const TDmORXPozycjeDok* p, double& o1, double& o2,
                                                          double& o3, double& o4, double& o5, double& o6,
                                                          double& o7, double& o8, bool bezLimitu) {
  const TStawkiOplat& s = kStawkiOplat;
  o1 = o2 = o3 = o4 = o5 = o6 = o7 = 0;
  const AnsiString napoj = p->GetTekstyPoz(55);
  if (!napoj.Trim().IsEmpty()) {
    const long double litry = Litry(p, napoj);
    const double cukier = Wartosc(napoj, 'C');
    if (cukier > s.ProgCukru) {
      o2 = R2(s.Stala * litry);
      const double zmienna = R2(s.ZmiennaZaGram * (cukier - s.ProgCukru) * litry);
      (Wartosc(napoj, 'S') >= s.ProgSoku ? o5 : o3) = zmienna;
    } else if (cukier > 0 || Wartosc(napoj, 'E') != 0) {
      o6 = R2(s.Stala * litry);
    }
    if (Wartosc(napoj, 'K') != 0) o4 = R2(s.Kofeina * litry);
    const double suma = o2 + o3 + o4 + o5 + o6;
    if (!bezLimitu) o7 = std::max(0.0, R2(suma - s.LimitNaLitr * litry));
    o1 = R2(suma - o7);
  }
  o8 = ObliczOplateOdMalpekDlaPozycji(p);
}

double TORXOplataCukrowa::ObliczOplateCukrowaDlaPozycji(const TDmORXPozycjeDok* p, bool bezLimitu) {
  double o[8];
  ObliczSzczegoloweOplatyDlaPozycji(p, o[0], o[1], o[2], o[3], o[4], o[5], o[6], o[7], bezLimitu);
  return o[0];
}

double TORXOplataCukrowa::ObliczOplateOdMalpekDlaPozycji(const TDmORXPozycjeDok* p) {
  const AnsiString butelka = p->GetTekstyPoz(56);
  if (butelka.Trim().IsEmpty()) return 0;
  const double objetosc = Wartosc(butelka, 'V');
  if (objetosc <= 0 || objetosc > kStawkiOplat.ObjetoscMalpki) return 0;
  return R2(kStawkiOplat.StawkaMalpki * Litry(p, butelka) * Wartosc(butelka, 'A') / 100.0);
}
