// TDmORXWydrukDok: the numbers under which the till knows a document (its unique number, the
// receipt's system and fiscal numbers, the receipts with their dates) and the flight data of
// the source receipt of a return or of an invoice made from receipts.
#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXPozycjeParagonow.h"
#include "platform/suite/ORXWDWykazy.h"
#include "print/document/core/DmORXWydrukDok.h"

void TDmORXWydrukDok::WczytajNumeryParagonow() {
  TDmORXDokument& d = *FDokument;
  if (FTypDok == 8) {
    FNrUnikatowyKasy = d.GetTekst(253);
    if (FNrUnikatowyKasy.IsEmpty()) FNrUnikatowyKasy = TORXPozycjeParagonow::UstalNrUnikatoweDlaZwrotuDoParagonu(&d);
    TORXPozycjeParagonow::UstalNrPargonowIInneDaneDoWyruku(&d, FNrSystemowyParagonu, FNrFiskParagonu,
                                                           FNrParagonowZDatami);
  } else if (FTypDok == 36) {
    FNrSystemowyParagonu = d.GetDodatkoweDane(0);
    FNrFiskParagonu = d.GetDodatkoweDane(1);
    FNrParagonowZDatami = d.GetDodatkoweDane(2);
  } else {
    AnsiString tekst = d.GetTekst(16);
    FNrSystemowyParagonu = tekst.Trim().IsEmpty() ? IntToStr(d.GetId()) : GetNumerSystemowyParagonu(tekst);
    if (FTypDok == 21) FNrFiskParagonu = IntToStr(d.GetParam1());
  }
}

void TDmORXWydrukDok::WczytajDaneLotu() {
  if (!wykazy_->Przelaczniki().DaneLotu || (FTypDok != 8 && FTypDok != 36)) return;
  AnsiString nr = FDokument->GetTekst(29).Trim();
  if (nr.IsEmpty()) return;
  // The receipt number is bound, not spliced into the statement: it is matched as a pattern.
  TKMQuery q(nullptr);
  wykazy_->GetBazaDanych()->PowiazQuery(&q);
  q.GetSQL()->Add("select TD.Tekst from TekstDok TD where TD.DokId in (select DokId from Dok where NrDok like ?) "
                  "and Znaczenie = 87");
  q.AddParam(nr);
  q.Open();
  AnsiString lot = q.Eof() ? AnsiString() : q.FieldByName("Tekst")->GetAsString().Trim();
  q.Close();
  AnsiString p1, p2, p3, p4, p5, p6;
  if (lot.IsEmpty() || !DekodujDaneLotu(lot, p1, p2, p3, p4, p5, p6)) return;
  FLotnisko = p3;
  FNrLotu = p1 + " " + p2;
  FNrKartyPokladowej = p6;
  q.GetSQL()->Clear();
  q.ClearParams();
  q.GetSQL()->Add("select Nazwa from Lotnisko where Kod = ?");
  q.AddParam(p3);
  q.Open();
  if (!q.Eof()) FLotnisko += " " + q.FieldByName("Nazwa")->GetAsString();
  q.Close();
}
