/*
 * Routes the module's progress calls through TrasaPostepu, together with the sink fetched afresh
 * from the getter on each call. PrzygotujQuery loads the SQL lines gathered by CzyscSQL and
 * DodajSQL into a query, one line per item.
 */
#include "reports/data/DmPomBuf.h"

#include "platform/db/KMQuery.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXProgress.h"

TDmPomBuf::TDmPomBuf(void*, TGetPostepEvent getPostep, TDmORXWDWykazy* wykazy)
    : Wykazy(wykazy), getPostep_(std::move(getPostep)) {}

TDmPomBuf::~TDmPomBuf() = default;

IRapPostep* TDmPomBuf::GetPostep() const { return getPostep_ ? getPostep_() : nullptr; }

void TDmPomBuf::PrzygotujQuery(TObject*, TKMQuery* query) {
  TSQLLines* sql = query->GetSQL();
  sql->Clear();
  // Reads sql_ as it is now, so a pass's lines must be written before this call.
  for (const AnsiString& l : sql_) sql->Add(l);
  query->SetCachedUpdates(false);
  query->SetForwardOnly(true);
}

void TDmPomBuf::UstawTekst1(TFmORXProgress* okno, const AnsiString& tekst) {
  if (IRapPostep* p = TrasaPostepu(GetPostep(), okno)) p->UstawTekst1(tekst);
}

void TDmPomBuf::UstawTekst2(TFmORXProgress* okno, const AnsiString& tekst) {
  if (IRapPostep* p = TrasaPostepu(GetPostep(), okno)) p->UstawTekst2(tekst);
}

void TDmPomBuf::UstawTekst3(TFmORXProgress* okno, const AnsiString& tekst) {
  if (IRapPostep* p = TrasaPostepu(GetPostep(), okno)) p->UstawTekst3(tekst);
}

void TDmPomBuf::UstawPostep(TFmORXProgress* okno, int pozycja) {
  if (IRapPostep* p = TrasaPostepu(GetPostep(), okno)) p->UstawProgress(pozycja);
}

bool TDmPomBuf::CzyPrzerwac(TFmORXProgress* okno) {
  IRapPostep* p = TrasaPostepu(GetPostep(), okno);
  return p && p->CzyPrzerwac();
}

void TDmPomBuf::Odlicz(TFmORXProgress* okno, int& licznik, int coIle) {
  ++licznik;
  // Only every coIle-th record checks for a stop. With coIle 1000 these are records 1000, 2000 and
  // so on.
  if (licznik % coIle != 0) return;
  if (CzyPrzerwac(okno)) Abort();
  UstawTekst2(okno, AnsiString(licznik));
}
