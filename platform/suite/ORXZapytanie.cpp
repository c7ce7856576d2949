/*
 * Each helper makes a TKMQuery, binds it to the lists object's connection and fills its positional
 * parameters in list order; reads open the query and writes execute it.
 */
#include "platform/suite/ORXZapytanie.h"

#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXWDWykazy.h"

namespace orxsuite {

std::unique_ptr<TKMQuery> Otworz(TDmORXWDWykazy* wykazy, const char* sql, std::initializer_list<Param> params) {
  auto q = std::make_unique<TKMQuery>(nullptr);
  wykazy->GetBazaDanych()->PowiazQuery(q.get());
  q->GetSQL()->Add(sql);
  for (const Param& p : params) {
    // An int binds as an integer and a text binds as text, each taking the next ? mark from left
    // to right.
    if (const int* i = std::get_if<int>(&p)) q->AddParam(*i);
    else q->AddParam(std::get<AnsiString>(p));
  }
  q->Open();
  return q;
}

AnsiString Tekst(const TKMQuery& q, const char* kolumna) {
  TMField* f = q.FindField(kolumna);
  return f ? f->GetAsString() : AnsiString();
}

void ZapiszTekst(TDmORXWDWykazy* wykazy, const char* tabela, const char* kolumnaId, int id, int znaczenie,
                 const AnsiString& tekst) {
  TORXBazaDanych* db = wykazy->GetBazaDanych();
  const std::string t = tabela, k = kolumnaId;
  // Deleting first and then inserting keeps one text per element and meaning; an empty text is
  // still inserted as a row.
  for (const std::string& sql : {"delete from " + t + " where " + k + " = ? and Znaczenie = ?",
                                 "insert into " + t + " (" + k + ", Znaczenie, Tekst) values (?, ?, ?)"}) {
    TKMQuery q(nullptr);
    db->PowiazQuery(&q);
    q.GetSQL()->Add(AnsiString(sql));
    q.AddParam(id);
    q.AddParam(znaczenie);
    // Only the insert has a third ? for the text; the delete binds just the id and the meaning.
    if (sql[0] == 'i') q.AddParam(tekst);
    q.ExecSQL();
  }
}

int IdDokumentuLokalnego(TDmORXWDWykazy* wykazy, int sklepId, int dokId) {
  if (sklepId < 0) return dokId;
  // min over no rows is null, and coalesce turns it into -1, so the query always gives one row to
  // read.
  auto q = Otworz(wykazy, "select coalesce(min(DokId), -1) as DokId from SklepDok where SklepId = ? and SklepDokId = ?",
                  {sklepId, dokId});
  return q->FieldByName("DokId")->GetAsInteger();
}

}  // namespace orxsuite
