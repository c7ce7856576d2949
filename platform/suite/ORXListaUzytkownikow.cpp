#include "platform/suite/ORXListaUzytkownikow.h"

#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXWDWykazy.h"

TDmORXListaUzytkownikow::TDmORXListaUzytkownikow(void*, TDmORXWDWykazy* wykazy, bool) : wykazy_(wykazy) {}

void TDmORXListaUzytkownikow::WczytajZBazy() {
  wiersze_.clear();
  pozycja_ = -1;
  TKMQuery q(nullptr);
  wykazy_->GetBazaDanych()->PowiazQuery(&q);
  q.GetSQL()->Add("select UzId, Identyfikator, Nazwisko, NrKasjera from Uzytkownik order by UzId");
  q.Open();
  TMField* id = q.FieldByName("UzId");
  TMField* ident = q.FieldByName("Identyfikator");
  TMField* nazwisko = q.FieldByName("Nazwisko");
  TMField* nr = q.FieldByName("NrKasjera");
  for (; !q.Eof(); q.Next())
    wiersze_.push_back(Wiersz{id->GetAsInteger(), ident->GetAsString(), nazwisko->GetAsString(), nr->GetAsInteger()});
  q.Close();
}

const TDmORXListaUzytkownikow::Wiersz* TDmORXListaUzytkownikow::Biezacy() const {
  if (pozycja_ < 0 || pozycja_ >= GetIlosc()) return nullptr;
  return &wiersze_[static_cast<size_t>(pozycja_)];
}

int TDmORXListaUzytkownikow::GetId() const { return Biezacy() ? Biezacy()->UzId : 0; }
AnsiString TDmORXListaUzytkownikow::GetIdentyfikator() const {
  return Biezacy() ? Biezacy()->Identyfikator : AnsiString();
}
AnsiString TDmORXListaUzytkownikow::GetNazwisko() const { return Biezacy() ? Biezacy()->Nazwisko : AnsiString(); }
int TDmORXListaUzytkownikow::GetNrKasjera() const { return Biezacy() ? Biezacy()->NrKasjera : 0; }
