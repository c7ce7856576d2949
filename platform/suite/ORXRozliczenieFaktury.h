// TORXRozliczenieFaktury: how a document has been paid: the active documents that settle it
// (Rozlicza), each with its date, payment form (DokDane.FormaPlat, FormaPlatnosci) and amount
// (Razem). Payments taken at a till (the settling document has a till, DokKasa) are the point
// of sale's; the others are the suite's own. The per-day texts list, for each day and form,
// "date form amount", joined by ", ".
#pragma once

#include <vector>

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"

class TDmORXDokument;

class TORXRozliczenieFaktury {
public:
  explicit TORXRozliczenieFaktury(TDmORXDokument* dokument) : dokument_(dokument) {}
  void OdswiezRozliczenia();
  void PrzygotujFormyPlatnORXWWgDni() { orx_ = WgDni(false); }
  void PrzygotujFormyPlatnVarnokWWgDni() { varnok_ = WgDni(true); }
  // The date of the latest payment, 0 when nothing has been paid.
  TDateTime DataOstatniejPlatnosci() const;
  // The suite's own payments per day (true) or the point of sale's (false).
  AnsiString FormyPlatnosciWgDniDlaWydruku(bool orx) const { return orx ? orx_ : varnok_; }
  // Paid up to the end of the document's date: through the suite's own forms and at a till.
  void ZaplaconoDokumentuNaDzienWystawienia(long double& wlasne, long double& naKasie) const;

private:
  struct Platnosc {
    TDateTime data;
    AnsiString forma;
    double kwota;
    bool naKasie;
  };
  AnsiString WgDni(bool naKasie) const;
  TDmORXDokument* dokument_;
  std::vector<Platnosc> platnosci_;
  AnsiString orx_, varnok_;
};
