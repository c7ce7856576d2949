/*
 * Reads, in one query at construction, every document settled by the given document, one row per
 * settled document. The rows stay fixed afterwards, and a cursor position picks the row the
 * getters read. W() answers the current row, or a static empty row when the position is outside
 * the rows. GetElement builds the row's full document lazily; the row owns it, so its pointer
 * stays valid as long as the list.
 */
#include "platform/suite/ORXListaDokRozliczanych.h"

#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXZapytanie.h"

TDmORXListaDokumentowRozliczanych::TDmORXListaDokumentowRozliczanych(TDmORXWDWykazy* wykazy, int dokId)
    : wykazy_(wykazy) {
  // The left joins keep a settled document that has no counterparty or no RozliczaDane row; their
  // columns then come back null.
  auto q = orxsuite::Otworz(
      wykazy,
      "select D.DokId, D.TypDok, D.Aktywny, D.NrDok, D.Data, D.DataDod, D.Netto, D.Podatek, D.NettoDet, D.PodatekDet, "
      "D.NettoMag, D.PodatekMag, K.KontrId, R.Rozliczenie, R.DodRozliczenie, R.PomRozliczenie, R.Zaplacono, "
      "R.ZaplaconoPodatek, R.DoZaplaty, R.Saldo, R.WalIdPlatnosci, R.ZaCo, R.KomentarzWB "
      "from Rozlicza Z join Dok D on D.DokId = Z.RozliczanyDokId "
      "left join DokKontr K on K.DokId = D.DokId "
      "left join RozliczaDane R on R.DokId = Z.DokId and R.RozliczanyDokId = Z.RozliczanyDokId "
      "where Z.DokId = ? order by D.DokId",
      {dokId});
  auto f = [&](const char* n) { return q->FieldByName(n); };
  for (; !q->Eof(); q->Next()) {
    Wiersz w;
    w.DokId = f("DokId")->GetAsInteger();
    w.TypDok = f("TypDok")->GetAsInteger();
    w.Aktywny = f("Aktywny")->GetAsInteger() != 0;
    w.NrDok = f("NrDok")->GetAsString();
    w.Data = f("Data")->GetAsDateTime();
    w.DataDod = f("DataDod")->GetAsDateTime();
    w.Netto = f("Netto")->GetAsFloat();
    w.Podatek = f("Podatek")->GetAsFloat();
    w.NettoDet = f("NettoDet")->GetAsFloat();
    w.PodatekDet = f("PodatekDet")->GetAsFloat();
    w.NettoMag = f("NettoMag")->GetAsFloat();
    w.PodatekMag = f("PodatekMag")->GetAsFloat();
    // A null counterparty is stored as -1 so callers can tell it apart from a real id.
    w.KontrId = f("KontrId")->GetIsNull() ? -1 : f("KontrId")->GetAsInteger();
    w.Rozliczenie = f("Rozliczenie")->GetAsFloat();
    w.DodRozliczenie = f("DodRozliczenie")->GetAsFloat();
    // The null flag is read separately, because the amount alone cannot tell a null from a stored
    // 0.
    w.PomNull = f("PomRozliczenie")->GetIsNull();
    w.PomRozliczenie = f("PomRozliczenie")->GetAsFloat();
    w.Zaplacono = f("Zaplacono")->GetAsFloat();
    w.ZaplaconoPodatek = f("ZaplaconoPodatek")->GetAsFloat();
    w.DoZaplaty = f("DoZaplaty")->GetAsFloat();
    w.Saldo = f("Saldo")->GetAsFloat();
    // A null payment currency becomes -1.
    w.WalIdPlatnosci = f("WalIdPlatnosci")->GetIsNull() ? -1 : f("WalIdPlatnosci")->GetAsInteger();
    w.ZaCo = f("ZaCo")->GetAsString();
    w.KomentarzWB = f("KomentarzWB")->GetAsString();
    wiersze_.push_back(std::move(w));
  }
}

TDmORXListaDokumentowRozliczanych::~TDmORXListaDokumentowRozliczanych() = default;

const TDmORXListaDokumentowRozliczanych::Wiersz& TDmORXListaDokumentowRozliczanych::W() const {
  // A static empty row lets the reference-returning getters stay valid even for an out-of-range
  // position.
  static const Wiersz kPusty;
  return pozycja_ >= 0 && pozycja_ < GetIlosc() ? wiersze_[static_cast<size_t>(pozycja_)] : kPusty;
}

TDmORXDokument* TDmORXListaDokumentowRozliczanych::GetElement() {
  if (pozycja_ < 0 || pozycja_ >= GetIlosc()) return nullptr;
  Wiersz& w = wiersze_[static_cast<size_t>(pozycja_)];
  // The document is read once, on first access. Later calls return the same object, built with no
  // owner and the list's wykazy_.
  if (!w.Dokument) {
    auto d = std::make_unique<TDmORXDokument>(nullptr, wykazy_);
    d->Czytaj(w.DokId);
    w.Dokument = std::move(d);
  }
  return w.Dokument.get();
}
