// TDmORXWydrukDok: the counterparty's other invoices that are unpaid and due, or due within
// the configured number of days, as one line for the invoice printouts.
#include <cmath>

#include "platform/brk/DateTools.h"
#include "platform/brk/NumberTools.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/rtl/DateTime.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/suite/ORXZapytanie.h"
#include "print/document/core/DmORXWydrukDok.h"

namespace {

// At most 21 invoices are listed. When the 21st is added, ", ..." is appended and reading stops,
// even if more rows remain.
const int kNajwiecejFaktur = 21;

}  // namespace

void TDmORXWydrukDok::WczytajNiezaplacone() {
  const TDmORXDokument& d = *FDokument;
  if (FTypDok != 33 && FTypDok != 34) return;
  if (d.GetKopiaZeSklepu()) return;
  // Parameter 384 holds the number of days. Zero, a negative value or a missing value (which
  // defaults to 0) turns the line off.
  int dni = wykazy_->Parametr(384, true)->GetAsIntegerDef(0);
  if (dni <= 0) return;
  // The cutoff is today's date without its time, plus the days. With 7 days, invoices already
  // overdue and those due within the next week both pass, since the due date only has to be at or
  // before the cutoff.
  TDateTime graniczna(std::floor(Date().Val) + dni);
  int sklep = 0, centrala = 0;
  // Only wSieci is used here. In a network, "+ coalesce(D.Kwota12, 0.0)" is appended to the last
  // condition, so the test becomes DoZaplaty <> Zaplacono + Kwota12.
  bool wSieci = wykazy_->CzySklepWSieci(sklep, centrala, false);
  // Kinds 3 and 5 take the cast form of the due date; every other kind the dateadd form.
  int rodzaj = wykazy_->GetBazaDanych()->GetRodzajBazy();
  AnsiString sql =
      AnsiString("select D.Data, D.TerminPlat, D.NrDok, (D.DoZaplaty - D.Zaplacono - coalesce(D.Kwota12, 0.0)) as Pozostalo \r\n"
                 "from Dok D, DokKontr DK where D.Aktywny <> 0 \r\n"
                 " and D.DokId = DK.DokId and DK.KontrId = ? \r\n"
                 " and D.TypDok in (33, 37) \r\n"
                 " and D.DokId <> ? \r\n") +
      (rodzaj == 3 || rodzaj == 5 ? " and cast(D.Data as date) + D.TerminPlat <= "
                                  : " and dateadd(day, D.TerminPlat, D.Data) <= ") +
      TdtTools(graniczna).ToDBField(9) + "\r\nand D.DoZaplaty <> D.Zaplacono" +
      (wSieci ? "\r\n + coalesce(D.Kwota12, 0.0)" : "");
  // The values fill the two "?" in order: the counterparty's id, then the printed document's id,
  // which is left out of the list.
  auto q = orxsuite::Otworz(wykazy_, sql.c_str(), {d.GetKontrId(), d.GetId()});
  TMField* nr = q->FieldByName("NrDok");
  TMField* data = q->FieldByName("Data");
  TMField* termin = q->FieldByName("TerminPlat");
  TMField* pozostalo = q->FieldByName("Pozostalo");
  // Each row adds "number (due date remaining)", after ", " when the text is not empty. The due
  // date is the document date plus TerminPlat days, so a date of the 10th with 14 days gives the
  // 24th.
  for (int ile = 0; !q->Eof(); q->Next()) {
    if (!FNiezaplacone.IsEmpty()) FNiezaplacone += ", ";
    FNiezaplacone += nr->GetAsString() + " (";
    FNiezaplacone += DateToStr(TDateTime(std::floor(data->GetAsDateTime().Val) + termin->GetAsInteger())) + " ";
    FNiezaplacone += TxfTools(pozostalo->GetAsFloat()).ToString(2, 2) + ")";
    if (++ile >= kNajwiecejFaktur) {
      FNiezaplacone += ", ...";
      break;
    }
  }
}
