// RapTowarRec: the goods attributes a report reads, one record per goods item of the report's
// goods buffer (TRapBuforTowarow). The columns the buffer was not asked for keep their defaults.
// The texts are shared blocks (TTekstWspolny): copying a record copies none of them. The item's
// own texts are one block (TTekstyWlasneTowaru), its dictionary names one block shared by the
// items of the same entries (TTekstySlownikowTowaru); both read through the functions below.
#pragma once

#include <cstdint>
#include <string_view>

#include "reports/utils/TekstWspolny.h"
#include "reports/utils/TekstySlownikowTowaru.h"
#include "reports/utils/TekstyWlasneTowaru.h"

struct RapTowarRec {
  int TowId = -1;
  int JMId = -1;
  int AsId = -1;
  int KatId = -1;
  int Producent = -1;
  int TermWazn = 0;
  int ArtId = -1;
  // Codes and flags in 16 bits: the VAT rate in hundredths of a percent (NazwaStawkiVat takes
  // it so), the goods kind, batch tracking, open price, active, order status, the unit's
  // decimal places.
  int16_t TypTowaru = -1;
  int16_t SledzPartii = -1;
  int16_t Stawka = -1;
  int16_t CenaOtwarta = 0;
  int16_t Aktywny = 0;
  int16_t StatusZam = 0;
  int16_t Precyzja = 0;
  bool Nowosc = false;
  double CenaEw = 0, CenaDet = 0, CenaHurt = 0, CenaNoc = 0, CenaDod = 0;
  double Marza = 0;
  double IleWZgrzewce = 0, IleWCalosci = 0, Ilosc = 0;
  double StanWMagCentr = 0;
  TTekstyWlasneTowaru Wlasne;
  TTekstySlownikowTowaru Slowniki;

  const TTekstWspolny& Nazwa() const { return Wlasne.NazwaWspolna(); }
  std::string_view Skrot() const { return Wlasne.Tekst(TTekstyWlasneTowaru::Skrot); }
  std::string_view Kod() const { return Wlasne.Tekst(TTekstyWlasneTowaru::Kod); }
  std::string_view Indeks1() const { return Wlasne.Tekst(TTekstyWlasneTowaru::Indeks1); }
  std::string_view Indeks2() const { return Wlasne.Tekst(TTekstyWlasneTowaru::Indeks2); }
  std::string_view Opis1() const { return Wlasne.Tekst(TTekstyWlasneTowaru::Opis1); }
  std::string_view Opis2() const { return Wlasne.Tekst(TTekstyWlasneTowaru::Opis2); }
  std::string_view Opis3() const { return Wlasne.Tekst(TTekstyWlasneTowaru::Opis3); }
  std::string_view Opis4() const { return Wlasne.Tekst(TTekstyWlasneTowaru::Opis4); }
  const TTekstWspolny& JM() const { return Slowniki.Nazwa(TTekstySlownikowTowaru::JM); }
  const TTekstWspolny& Asortyment() const { return Slowniki.Nazwa(TTekstySlownikowTowaru::Asortyment); }
  const TTekstWspolny& Kategoria() const { return Slowniki.Nazwa(TTekstySlownikowTowaru::Kategoria); }
  const TTekstWspolny& NazwaProducenta() const { return Slowniki.Nazwa(TTekstySlownikowTowaru::NazwaProducenta); }
  const TTekstWspolny& ProducentSkrot() const { return Slowniki.Nazwa(TTekstySlownikowTowaru::ProducentSkrot); }
  const TTekstWspolny& Artykul() const { return Slowniki.Nazwa(TTekstySlownikowTowaru::Artykul); }
};
