// TORXDokumentWalutowy: the currency view of a document held in a foreign currency. It owns an
// inner document built in memory from the source document: the same header, texts and rates,
// and its positions, totals and VAT breakdown in the foreign currency.
//
// How the foreign amounts are obtained: the database keeps a document's amounts in the home
// currency only, so every amount is converted by one rate, the rate of the currency view:
//   rate   rate 0 of the rate list of the pattern document (the source itself unless another
//          document lends its currency), else the pattern's DokWaluta rate of its own
//          currency; a view with no rate above 0 is not initialised
//   lines  each position's prices (4 places) and its stored value, net and tax (2 places):
//          round(home / rate); a value the position does not store stays missing
//   VAT    each row of the breakdown sums the converted lines of its rate in the document's
//          direction (net and tax as the lines value them, their retail forms likewise), so
//          the printed currency lines add up to the printed currency breakdown; the rows stand
//          in the order of the source's breakdown (a rate without lines keeps a row of zeros)
//   totals net and tax are the sums of the breakdown, the total their sum; what is to pay and
//          what was paid are kept as stored when the document is paid in the view's currency
//          (those columns then hold the currency's amounts), else converted
// A view built without positions converts the rows of the source's breakdown instead.
#pragma once

#include <memory>

#include "platform/rtl/DateTime.h"

class TDmORXDokument;

class TORXDokumentWalutowy {
public:
  // The view of `zrodlo` in the currency of `wzor` (null: of `zrodlo` itself); `bezPozycji`:
  // totals and breakdown only, converted from the source's breakdown.
  TORXDokumentWalutowy(TDmORXDokument* zrodlo, TDmORXDokument* wzor, bool bezPozycji);
  ~TORXDokumentWalutowy();
  TORXDokumentWalutowy(const TORXDokumentWalutowy&) = delete;
  TORXDokumentWalutowy& operator=(const TORXDokumentWalutowy&) = delete;

  // Whether a rate above 0 was found and the inner document built.
  bool CzyZainicjowany() const { return dokument_ != nullptr; }
  // The inner document (null when not initialised); owned by the view.
  TDmORXDokument* GetDokument() const { return dokument_.get(); }
  int GetWalId() const { return walId_; }
  double GetKurs() const { return kurs_; }
  // A home-currency amount in the view's currency, rounded to `miejsca` places.
  double NaWalute(double kwota, int miejsca = 2) const;
  // Stores the currency data in text 52 of every position of the source document (held in
  // memory): "code;rate;price;value", the warehouse price (4 places) and purchase value (2 places)
  // of the line in the view's currency, numbers with a point. Nothing without the view.
  void ZapamietajDaneWalutoweWTekstPozDokOryginalnego();

  // The date whose rate applies to a document: the date of rate 0 of its rate list when it
  // has one, else the day before the document's date.
  static TDateTime UstalDateKursuDlaDokumentu(const TDmORXDokument* dokument);
  // The rate a view of the document converts by: rate 0 of its rate list, else the DokWaluta
  // rate of its own currency; 0 when neither is above 0.
  static double KursDokumentu(TDmORXDokument* dokument);

private:
  std::unique_ptr<TDmORXDokument> dokument_;
  TDmORXDokument* zrodlo_;
  int walId_ = -1;
  double kurs_ = 0;
};
