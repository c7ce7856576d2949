/*
 * Builds a "select top 2" probe for documents of one type and runs it. Two rows are enough to tell
 * exactly one match from several, and CzyJedenDokument only counts the rows it gets back.
 */
#include "reports/utils/JedenDokument.h"

#include <memory>

#include "platform/brk/DateTools.h"
#include "platform/brk/MacSetOfIntegers.h"
#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXWDWykazy.h"

namespace {

constexpr const char* kCrLf = "\r\n";

bool MaIdy(TMacSetOfIntegers* z) { return z && !z->IsEmpty(); }

AnsiString Lista(TMacSetOfIntegers* z) { return TDmORXWDWykazy::SpiszIdsyDoSQL(z, 1, 16, true, 0, 0); }

}  // namespace

AnsiString SqlJednegoDokumentu(int zrodlo, int typDok, TDateTime od, TDateTime doDaty, TMacSetOfIntegers* opcje1,
                               TMacSetOfIntegers* opcje2, TMacSetOfIntegers* opcje3, TMacSetOfIntegers* kasy) {
  const bool centrala = zrodlo == 0 || zrodlo == 2;
  AnsiString sql = "select top 2 ";
  if (zrodlo == 1) {
    // The shop table's id is aliased as DokId, so the runner reads the same column name for both
    // sources.
    sql += AnsiString(" D.SklepDokId as DokId from SklepDok D ") + kCrLf;
  } else if (centrala) {
    sql += " D.DokId from Dok D ";
    // With tills, the central query joins DokKasa; the join condition is added together with the
    // till list further down.
    if (MaIdy(kasy)) sql += ", DokKasa DK ";
    sql += kCrLf;
  }
  sql += AnsiString(" where D.Aktywny <> 0 ") + kCrLf;
  sql += " and D.TypDok = " + IntToStr(typDok) + kCrLf;
  if (static_cast<int>(od.Val) > 0) sql += " and D.Data >= " + TdtTools(od).ToDBField(9) + " " + kCrLf;
  if (static_cast<int>(doDaty.Val) > 0) sql += " and D.Data <= " + TdtTools(doDaty).ToDBField(9) + " " + kCrLf;
  TMacSetOfIntegers* opcje[3] = {opcje1, opcje2, opcje3};
  // Set i of the array filters column Opcja<i+1>; for example, opcje2 becomes " and D.Opcja2 in
  // (...)".
  for (int i = 0; i < 3; ++i)
    if (MaIdy(opcje[i])) sql += " and D.Opcja" + IntToStr(i + 1) + " in (" + Lista(opcje[i]) + ") " + kCrLf;
  if (MaIdy(kasy)) {
    if (centrala)
      sql += " and D.DokId = DK.DokId and DK.KasaId in (" + Lista(kasy) + ") " + kCrLf;
    else if (zrodlo == 1)
      sql += " and D.SklepKasaId in (" + Lista(kasy) + ") " + kCrLf;
  }
  return sql;
}

bool CzyJedenDokument(TDmORXWDWykazy* wykazy, int zrodlo, int typDok, TDateTime od, TDateTime doDaty,
                      TMacSetOfIntegers* opcje1, TMacSetOfIntegers* opcje2, TMacSetOfIntegers* opcje3,
                      TMacSetOfIntegers* kasy, int& dokId, int& sklepId) {
  dokId = -1;
  sklepId = -1;
  auto q = std::make_unique<TKMQuery>(nullptr);
  q->GetSQL()->SetText(SqlJednegoDokumentu(zrodlo, typDok, od, doDaty, opcje1, opcje2, opcje3, kasy));
  wykazy->GetBazaDanych()->PowiazQuery(q.get());
  q->SetForwardOnly(true);
  q->Open();
  TMField* id = q->FieldByName("DokId");
  TMField* sklep = q->FindField("SklepId");
  int wiersze = 0;
  // Only the first row's id is kept and later rows are just counted, so with top 2 the count is 0,
  // 1 or 2.
  for (; !q->Eof(); q->Next()) {
    if (wiersze == 0) {
      dokId = id->GetAsInteger();
      if (sklep && sklep->GetAsInteger() > 0) sklepId = sklep->GetAsInteger();
    }
    ++wiersze;
  }
  q->Close();
  return wiersze == 1;
}
