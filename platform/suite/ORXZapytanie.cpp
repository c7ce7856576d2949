#include "platform/suite/ORXZapytanie.h"

#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXWDWykazy.h"

namespace orxsuite {

std::unique_ptr<TKMQuery> Otworz(TDmORXWDWykazy* wykazy, const char* sql, std::initializer_list<Param> params) {
  auto q = std::make_unique<TKMQuery>(nullptr);
  wykazy->GetBazaDanych()->PowiazQuery(q.get());
  q->GetSQL()->Add(sql);
  for (const Param& p : params) {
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

}  // namespace orxsuite
