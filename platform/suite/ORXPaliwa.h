// What the document model keeps of a position beyond its row, in the position's texts:
//   additional data (text 97):       "state;issue;distributor;hose code;settled batches", the
//                                     issue written "number/supplement" (a press delivery's
//                                     issue), the settled batches of a press settlement's
//                                     position as "delivery document id/order number" each,
//                                     ","-separated
//   fuel delivery (text 98):          the members of TORXDostawaPaliwa in their order, then the
//                                     tank code and the moments before and after the delivery
//                                     ("YYYY-MM-DD hh:mm:ss")
//   tank or hose state (text 99):     the members of TORXStanZbiornikaLubWeza in their order, then
//                                     the tank code, the distributor and the hose code
// Fields are ";"-separated; a missing or malformed number reads as 0.
#pragma once

#include <vector>

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"

enum : int { kTekstDodatkowychDanychPoz = 97, kTekstDostawyPaliwa = 98, kTekstStanuZbiornika = 99 };

// The additional data of a position; Jest: the position has them.
struct TORXDodatkoweDanePozycji {
  bool Jest = false;
  int Stan = 0;
  AnsiString Wydanie, Dystrybutor, KodWeza;
  // The press deliveries a press settlement's position settles: the delivery document and
  // its position (malformed entries are left out).
  struct TRozliczeniePartii {
    int PrtDokId = 0, Kolejnosc = 0;
  };
  std::vector<TRozliczeniePartii> RozliczeniaPartii;
  int GetIleRozliczenPartii() const { return static_cast<int>(RozliczeniaPartii.size()); }
  int GetPrtDokId(int i) const { return RozliczeniaPartii.at(static_cast<size_t>(i)).PrtDokId; }
  int GetKolejnosc(int i) const { return RozliczeniaPartii.at(static_cast<size_t>(i)).Kolejnosc; }
  void Dekoduj(const AnsiString& tekst);
  // The issue number and the supplement of an encoded issue ("12/dodatek"); false when the
  // text holds no number.
  static bool DekodujNrWydaniaIDodatek(int& nr, AnsiString& dodatek, const AnsiString& wydanie);
};

// A fuel delivery into a tank chamber.
struct TORXDostawaPaliwa {
  int TypWprowadzania = 0, SprzedanoWTrakcie = 0, NrKomory = 0;
  bool StanKomory = false;
  int Ilosc = 0, Ilosc15 = 0, Ciezar = 0, Gestosc15 = 0;
  double Temperatura = 0;
  int PozostaloWKomorze = 0;
  double TemperaturaPrzed = 0;
  int IloscPrzed = 0, Ilosc15Przed = 0;
  double TemperaturaPo = 0;
  int IloscPo = 0, Ilosc15Po = 0, DoNapelnienia = 0;
  AnsiString KodZbiornika;
  TDateTime MomentPrzed, MomentPo;
  void Dekoduj(const AnsiString& tekst);
};

// The state of a tank or a hose.
struct TORXStanZbiornikaLubWeza {
  int IloscPaliwa = 0, IloscWody = 0, PoziomPaliwa = 0, PoziomWody = 0;
  double Temperatura = 0;
  int IloscPaliwa15 = 0, DoNapelnienia = 0, PaliwoTotal = 0, KorektaPaliwaTotal = 0;
  AnsiString KodZbiornika, Dystrybutor, KodWeza;
  void Dekoduj(const AnsiString& tekst);
};
