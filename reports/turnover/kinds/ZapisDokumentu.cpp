/*
 * Writes a new document as plain SQL inserts. Zapisz takes max(DokId)+1 as the id, then inserts
 * the Dok header, the DokKontr link when there is a counterparty, one TekstDok row per text and
 * one PozDok row per position. Netto and Podatek are written as they stand, so WysumujPozycje or
 * the caller fills them before Zapisz. OtworzNowy resets everything between documents.
 */
#include "reports/turnover/kinds/ZapisDokumentu.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/dizod/DizodDates.h"
#include "platform/dizod/DizodNumbers.h"

namespace {

// A number as an SQL literal, whatever the locale.
AnsiString Liczba(double v) {
  char b[64];
  // The result is fixed notation with six decimals and a dot, so 12.5 becomes "12.500000".
  const auto r = std::to_chars(b, b + sizeof b, v, std::chars_format::fixed, 6);
  return AnsiString(std::string(b, r.ptr));
}

int NastepnyId(TORXBazaDanych* baza) {
  TKMQuery q(nullptr);
  baza->PowiazQuery(&q);
  // An empty Dok table gives id 1.
  q.GetSQL()->SetText("select coalesce(max(DokId), 0) + 1 from Dok");
  q.Open();
  const int id = q.GetField(0)->GetAsInteger();
  q.Close();
  return id;
}

}  // namespace

void TZapisDokumentu::OtworzNowy() {
  TypDok = MagId = KolejnyWDniu = 0;
  KontrId = -1;
  Opcja1 = Opcja2 = Opcja3 = 0;
  Data = TDateTime();
  Netto = Podatek = 0;
  Teksty.clear();
  pozycje_.clear();
}

// The returned reference lasts only until the next DodajPozycje, since the vector may reallocate.
TZapisDokumentu::Pozycja& TZapisDokumentu::DodajPozycje(int towId) {
  pozycje_.emplace_back();
  pozycje_.back().TowId = towId;
  return pozycje_.back();
}

void TZapisDokumentu::WysumujPozycje() {
  Netto = Podatek = 0;
  for (const Pozycja& p : pozycje_) {
    // A position without a stored net is valued as (IloscPlus - IloscMinus) × the rounded
    // warehouse price. For example, (3 - 1) × 2.50 = 5.00.
    const double n = std::isnan(p.Netto) ? round((p.IloscPlus - p.IloscMinus) * round(p.CenaMag, 2), 2) : p.Netto;
    Netto += n;
    // Stawka is read in hundredths of a percent, so 2300 on 5.00 gives 1.15. A non-positive rate
    // adds no VAT.
    Podatek += round(n * (p.Stawka > 0 ? p.Stawka / 10000.0 : 0), 2);
  }
}

int TZapisDokumentu::Zapisz() {
  const int dokId = NastepnyId(baza_);
  baza_->ExecSQL("insert into Dok (DokId, TypDok, Data, KolejnyWDniu, NrDok, Aktywny, MagId, UzId, Opcja1, Opcja2, "
                 "Opcja3, Netto, Podatek, Zmiana) values (" +
                 AnsiString(dokId) + ", " + AnsiString(TypDok) + ", " + Data2SQLString(Data) + ", " +
                 AnsiString(KolejnyWDniu) + ", '', 1, " + AnsiString(MagId) + ", " + AnsiString(baza_->GetUzId()) +
                 ", " + AnsiString(Opcja1) + ", " + AnsiString(Opcja2) + ", " + AnsiString(Opcja3) + ", " +
                 Liczba(Netto) + ", " + Liczba(Podatek) + ", " +
                 TORXBazaDanych::QuotedStr(FormatDateTime("yyyy-mm-dd hh:nn:ss", Now())) + ")");
  // A KontrId of -1 or 0 writes no counterparty link.
  if (KontrId > 0)
    baza_->ExecSQL("insert into DokKontr (DokId, KontrId) values (" + AnsiString(dokId) + ", " + AnsiString(KontrId) +
                   ")");
  for (const auto& [znaczenie, tekst] : Teksty)
    baza_->ExecSQL("insert into TekstDok (DokId, Znaczenie, Tekst) values (" + AnsiString(dokId) + ", " +
                   AnsiString(znaczenie) + ", " + TORXBazaDanych::QuotedStr(tekst) + ")");
  // Positions are numbered from 1 in the order they were added.
  int kolejnosc = 0;
  for (const Pozycja& p : pozycje_) {
    baza_->ExecSQL(
        "insert into PozDok (DokId, Kolejnosc, TowId, TypPoz, TypTowaru, SledzeniePartii, Stawka, IloscPlus, "
        "IloscMinus, CenaDet, CenaMag, CenaPoRabacie, Netto) values (" +
        AnsiString(dokId) + ", " + AnsiString(++kolejnosc) + ", " + AnsiString(p.TowId) + ", " + AnsiString(p.TypPoz) +
        ", " + AnsiString(p.TypTowaru) + ", " + AnsiString(p.SledzeniePartii) + ", " + AnsiString(p.Stawka) + ", " +
        Liczba(p.IloscPlus) + ", " + Liczba(p.IloscMinus) + ", " + Liczba(p.CenaDet) + ", " + Liczba(p.CenaMag) + ", " +
        Liczba(p.CenaPoRabacie) + ", " + (std::isnan(p.Netto) ? AnsiString("null") : Liczba(p.Netto)) + ")");
  }
  return dokId;
}
