#include "reports/data/DmPomBuf.h"

#include "platform/db/KMQuery.h"
#include "platform/rtl/Exceptions.h"
#include "reports/data/PostepOkna.h"
#include "reports/data/RapPostep.h"

TDmPomBuf::TDmPomBuf(void*, TGetPostepEvent getPostep, TDmORXWDWykazy* wykazy)
    : Wykazy(wykazy), getPostep_(std::move(getPostep)) {}

TDmPomBuf::~TDmPomBuf() = default;

IRapPostep* TDmPomBuf::GetPostep() const { return getPostep_ ? getPostep_() : nullptr; }

void TDmPomBuf::PrzygotujQuery(TObject*, TKMQuery* query) {
  TSQLLines* sql = query->GetSQL();
  sql->Clear();
  for (const AnsiString& l : sql_) sql->Add(l);
  query->SetCachedUpdates(false);
  query->SetForwardOnly(true);
}

void TDmPomBuf::UstawTekst1(TFmORXProgress* okno, const AnsiString& tekst) {
  if (IRapPostep* p = GetPostep()) p->UstawTekst1(tekst);
  else if (okno) kvokno::UstawTekst(okno, 1, tekst);
}

void TDmPomBuf::UstawTekst2(TFmORXProgress* okno, const AnsiString& tekst) {
  if (IRapPostep* p = GetPostep()) p->UstawTekst2(tekst);
  else if (okno) kvokno::UstawTekst(okno, 2, tekst);
}

void TDmPomBuf::UstawTekst3(TFmORXProgress* okno, const AnsiString& tekst) {
  if (IRapPostep* p = GetPostep()) p->UstawTekst3(tekst);
  else if (okno) kvokno::UstawTekst(okno, 3, tekst);
}

void TDmPomBuf::UstawPostep(TFmORXProgress* okno, int pozycja) {
  if (IRapPostep* p = GetPostep()) p->UstawProgress(pozycja);
  else if (okno) kvokno::UstawProgress(okno, pozycja);
}

bool TDmPomBuf::CzyPrzerwac(TFmORXProgress* okno) {
  if (IRapPostep* p = GetPostep()) return p->CzyPrzerwac();
  if (okno) return kvokno::CzyPrzerwac(okno);
  return false;
}

void TDmPomBuf::Odlicz(TFmORXProgress* okno, int& licznik, int coIle) {
  ++licznik;
  if (licznik % coIle != 0) return;
  if (CzyPrzerwac(okno)) Abort();
  UstawTekst2(okno, AnsiString(licznik));
}
