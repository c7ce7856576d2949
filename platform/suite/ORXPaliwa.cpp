/*
 * Decodes position texts of fuel and press data into the structs of the header. TPola hands out a
 * text's fields one by one. Each Dekoduj first resets its struct, then reads the fields in a fixed
 * order, so a short text leaves the later members at their defaults. DekodujNrWydaniaIDodatek
 * works alone on the issue field that Dekoduj has already read.
 */
#include "platform/suite/ORXPaliwa.h"

#include <cstdio>
#include <string>
#include <vector>

#include "platform/suite/ORXTekstyWartosci.h"

namespace {

// Cursor over the fields. Reading past the end still advances and gives an empty text, which Int
// and Liczba read as 0.
struct TPola {
  std::vector<AnsiString> p;
  size_t i = 0;
  explicit TPola(const AnsiString& t) : p(PolaTekstu(t)) {}
  AnsiString Tekst() { return i < p.size() ? p[i++] : (++i, AnsiString()); }
  int Int() { return Tekst().ToIntDef(0); }
  double Liczba() { return LiczbaPola(Tekst()); }
  TDateTime Moment() {
    AnsiString t = Tekst();
    unsigned short r = 0, m = 0, d = 0, g = 0, n = 0, s = 0;
    TDateTime dzien;
    int ile = sscanf(t.c_str(), "%hu-%hu-%hu %hu:%hu:%hu", &r, &m, &d, &g, &n, &s);
    // Fewer than three fields, or a date that cannot exist, give an empty moment; a missing time
    // reads as 00:00:00.
    if (ile < 3 || !TryEncodeDate(r, m, d, dzien)) return TDateTime();
    // The time becomes a fraction of a day: 12:00:00 adds 43200 / 86400 = 0.5.
    return TDateTime(dzien.Val + (g * 3600 + n * 60 + s) / 86400.0);
  }
};

}  // namespace

void TORXDodatkoweDanePozycji::Dekoduj(const AnsiString& tekst) {
  *this = TORXDodatkoweDanePozycji();
  TPola p(tekst);
  Jest = !p.p.empty();
  Stan = p.Int();
  Wydanie = p.Tekst();
  Dystrybutor = p.Tekst();
  KodWeza = p.Tekst();
  const std::string partie = p.Tekst().str();
  // Entries are split on ','. An entry without '/' or with a non-positive number is dropped, so
  // "15/2,x,7/0" yields only 15/2.
  for (size_t od = 0; od < partie.size();) {
    size_t koniec = partie.find(',', od);
    if (koniec == std::string::npos) koniec = partie.size();
    const std::string wpis = partie.substr(od, koniec - od);
    od = koniec + 1;
    const size_t ukosnik = wpis.find('/');
    if (ukosnik == std::string::npos) continue;
    const int dokId = AnsiString(wpis.substr(0, ukosnik)).Trim().ToIntDef(0);
    const int kolejnosc = AnsiString(wpis.substr(ukosnik + 1)).Trim().ToIntDef(0);
    if (dokId > 0 && kolejnosc > 0) RozliczeniaPartii.push_back({dokId, kolejnosc});
  }
}

bool TORXDodatkoweDanePozycji::DekodujNrWydaniaIDodatek(int& nr, AnsiString& dodatek, const AnsiString& wydanie) {
  const std::string& s = wydanie.str();
  size_t ukosnik = s.find('/');
  AnsiString numer = AnsiString(s.substr(0, ukosnik)).Trim();
  // ToIntDef(-1) rejects both a non-number and a negative number, and on false nr and dodatek keep
  // their values. "12/ A " gives 12 and "A".
  if (numer.IsEmpty() || numer.ToIntDef(-1) < 0) return false;
  nr = numer.ToIntDef(0);
  dodatek = ukosnik == std::string::npos ? AnsiString() : AnsiString(s.substr(ukosnik + 1)).Trim();
  return true;
}

void TORXDostawaPaliwa::Dekoduj(const AnsiString& tekst) {
  *this = TORXDostawaPaliwa();
  TPola p(tekst);
  TypWprowadzania = p.Int();
  SprzedanoWTrakcie = p.Int();
  NrKomory = p.Int();
  StanKomory = p.Int() != 0;
  Ilosc = p.Int();
  Ilosc15 = p.Int();
  Ciezar = p.Int();
  Gestosc15 = p.Int();
  Temperatura = p.Liczba();
  PozostaloWKomorze = p.Int();
  TemperaturaPrzed = p.Liczba();
  IloscPrzed = p.Int();
  Ilosc15Przed = p.Int();
  TemperaturaPo = p.Liczba();
  IloscPo = p.Int();
  Ilosc15Po = p.Int();
  DoNapelnienia = p.Int();
  KodZbiornika = p.Tekst();
  MomentPrzed = p.Moment();
  MomentPo = p.Moment();
}

void TORXStanZbiornikaLubWeza::Dekoduj(const AnsiString& tekst) {
  *this = TORXStanZbiornikaLubWeza();
  TPola p(tekst);
  IloscPaliwa = p.Int();
  IloscWody = p.Int();
  PoziomPaliwa = p.Int();
  PoziomWody = p.Int();
  Temperatura = p.Liczba();
  IloscPaliwa15 = p.Int();
  DoNapelnienia = p.Int();
  PaliwoTotal = p.Int();
  KorektaPaliwaTotal = p.Int();
  KodZbiornika = p.Tekst();
  Dystrybutor = p.Tekst();
  KodWeza = p.Tekst();
}
