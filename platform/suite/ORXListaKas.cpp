/*
 * Lists cash registers from table Kasa and collects the tills blocked for the logged-in user. The
 * blocked set comes from a replaceable source function held in one process-wide static. When no
 * source is installed, it comes from the UzytkownikKasa rows of the connection's user id.
 */
#include "platform/suite/ORXListaKas.h"

#include <utility>

#include "platform/brk/MacSetOfIntegers.h"
#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/suite/ORXZapytanie.h"

namespace {
TDmORXListaKas::TZrodloBlokad& ZrodloBlokad() {
  // Function-local static shared by all instances; it stays empty until UstawZrodloBlokad installs
  // a source.
  static TDmORXListaKas::TZrodloBlokad zrodlo;
  return zrodlo;
}
}  // namespace

TDmORXListaKas::TDmORXListaKas(void* owner, TDmORXWDWykazy* wykazy, int kontekst, bool, void*, TMacSetOfIntegers*)
    : TDmORXListaElementow(owner, wykazy, false), kontekst_(kontekst) {}

void TDmORXListaKas::UstawKontekstIFiltry(int kontekst, TMacSetOfIntegers*) { kontekst_ = kontekst; }

void TDmORXListaKas::SpiszZablokowaneUrzadzeniaUzytkownika(TDmORXWDWykazy* wykazy, int kontekst,
                                                          TMacSetOfIntegers* zbior, void*, bool) {
  // Ids are only added; the set is not cleared first.
  if (!zbior) return;
  if (ZrodloBlokad()) {
    ZrodloBlokad()(wykazy, kontekst, zbior);
    return;
  }
  // The tills blocked for the connection's user are the rows of UzytkownikKasa.
  TORXBazaDanych* baza = wykazy ? wykazy->GetBazaDanych() : nullptr;
  // Without a database, or with a user id of 0 or less, nothing is added.
  if (!baza || baza->GetUzId() <= 0) return;
  auto q = orxsuite::Otworz(wykazy, "select KasaId from UzytkownikKasa where UzId = ? order by KasaId",
                            {baza->GetUzId()});
  for (; !q->Eof(); q->Next()) zbior->Add(q->FieldByName("KasaId")->GetAsInteger());
}

TDmORXListaKas::TZrodloBlokad TDmORXListaKas::UstawZrodloBlokad(TZrodloBlokad zrodlo) {
  // Swaps in the new source and returns the old one; passing an empty function brings back the
  // table lookup.
  return std::exchange(ZrodloBlokad(), std::move(zrodlo));
}
