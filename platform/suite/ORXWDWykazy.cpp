#include "platform/suite/ORXWDWykazy.h"
#include "platform/suite/ORXZapytanie.h"

#include "platform/brk/MacSetOfIntegers.h"
#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXBuforTowarow.h"

namespace {
const char* const kZestawParametrow = "Parametry";
}

TDmORXWDWykazy::TDmORXWDWykazy(void*, TORXBiblioteki* biblioteki, TORXBazaDanych* baza, TORXBuforTowarow* bufor)
    : baza_(baza), biblioteki_(biblioteki), bufor_(bufor) {}

TDmORXWDWykazy::~TDmORXWDWykazy() = default;

TORXBuforTowarow* TDmORXWDWykazy::GetBuforTowarow() {
  if (!bufor_) {
    wlasnyBufor_ = std::make_unique<TORXBuforTowarow>();
    bufor_ = wlasnyBufor_.get();
  }
  return bufor_;
}

bool TDmORXWDWykazy::CzySklepWSieci(int& sklepId, int& centralaId, bool) {
  auto q = orxsuite::Otworz(this, "select coalesce(min(SklepId), -1) as SklepId from Sklep");
  sklepId = q->FieldByName("SklepId")->GetAsInteger();
  centralaId = -1;
  return sklepId >= 0;
}

void TDmORXWDWykazy::WczytajKonfiguracje() {
  TDateTime kiedy = Now();
  TMConfig nowe;
  baza_->WczytajKonfiguracje(&nowe, kZestawParametrow, true);
  parametry_ = nowe;
  parametryZKiedy_ = kiedy;
}

TMCfgParam* TDmORXWDWykazy::Parametr(int n, bool utworz) {
  AnsiString nazwa(n);
  TMCfgParam* p = parametry_.FindParam(nazwa);
  if (!p && utworz) p = parametry_.SetValue(nazwa, "0");
  return p;
}

bool TDmORXWDWykazy::SprawdzWBazieCzyZmienionoKonfiguracje(TORXBazaDanych* baza, TDateTime odKiedy) {
  TKMQuery q(nullptr);
  baza->PowiazQuery(&q);
  q.GetSQL()->Add("select count(*) as Ile from Konfig where ParGrupa = ? and Zmiana > ?");
  q.AddParam(kZestawParametrow);
  q.AddParam(FormatDateTime("yyyy-mm-dd hh:nn:ss", odKiedy));
  q.Open();
  bool zmiana = !q.Eof() && q.FieldByName("Ile")->GetAsInteger() > 0;
  q.Close();
  return zmiana;
}

void TDmORXWDWykazy::WczytajWszystkieTowaryDoBufora(bool, int) { GetBuforTowarow()->Wczytaj(baza_); }

AnsiString TDmORXWDWykazy::SpiszIdsyDoSQL(TMacSetOfIntegers* ids, int, int, bool, int, int) {
  AnsiString wynik;
  if (!ids) return wynik;
  for (int i = 0; i < ids->GetCount(); ++i) {
    if (i > 0) wynik += ",";
    wynik += AnsiString(ids->GetValues(i));
  }
  return wynik;
}
