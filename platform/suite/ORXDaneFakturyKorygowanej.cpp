/*
 * Fills a list with the invoices a correction document corrects, each read from the database by a
 * document's local id. OdczytajZBazy appends the invoices of kinds 33 and 36 that the correction
 * settles in Rozlicza. NaprawiajDlaFakturyKorygujacej empties the list and puts into it the single
 * Dok row of that id. Both turn each row into an entry through the same helper.
 */
#include "platform/suite/ORXDaneFakturyKorygowanej.h"

#include "platform/suite/ORXZapytanie.h"

namespace {

void Dodaj(TORXDaneFakturyKorygowanej::Lista* lista, const TKMQuery& q) {
  TORXDaneFakturyKorygowanej f;
  f.CzyJestInfo = true;
  f.DokId = q.FieldByName("DokId")->GetAsInteger();
  f.TypDok = q.FieldByName("TypDok")->GetAsInteger();
  f.NrDok = q.FieldByName("NrDok")->GetAsString();
  f.Data = q.FieldByName("Data")->GetAsDateTime();
  TMField* dod = q.FieldByName("DataDod");
  // A missing additional date falls back to the invoice's own date, so DataRealizacji always holds
  // a date.
  f.DataRealizacji = dod->GetIsNull() ? f.Data : dod->GetAsDateTime();
  lista->push_back(std::move(f));
}

}  // namespace

void TORXDaneFakturyKorygowanej::OdczytajZBazy(TDmORXWDWykazy* wykazy, Lista* lista, int sklepId, int dokId) {
  int id = orxsuite::IdDokumentuLokalnego(wykazy, sklepId, dokId);
  // A negative id means the document has no local copy. The list is then left as it was, because
  // this method does not clear it first.
  if (id < 0) return;
  auto q = orxsuite::Otworz(wykazy,
                            "select D.DokId, D.TypDok, D.NrDok, D.Data, D.DataDod from Rozlicza R join Dok D on D.DokId = "
                            "R.RozliczanyDokId where R.DokId = ? and D.TypDok in (33, 36) order by D.Data, D.DokId",
                            {id});
  for (; !q->Eof(); q->Next()) Dodaj(lista, *q);
}

void TORXDaneFakturyKorygowanej::NaprawiajDlaFakturyKorygujacej(TDmORXWDWykazy* wykazy, Lista* lista, int sklepId,
                                                                int dokId, TDateTime) {
  // The list is cleared before the lookup, so an unknown id returns an empty list.
  lista->clear();
  int id = orxsuite::IdDokumentuLokalnego(wykazy, sklepId, dokId);
  if (id < 0) return;
  auto q = orxsuite::Otworz(wykazy, "select DokId, TypDok, NrDok, Data, DataDod from Dok where DokId = ?", {id});
  if (!q->Eof()) Dodaj(lista, *q);
}
