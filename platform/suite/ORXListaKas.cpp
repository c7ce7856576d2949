#include "platform/suite/ORXListaKas.h"

#include <utility>

namespace {
TDmORXListaKas::TZrodloBlokad& ZrodloBlokad() {
  static TDmORXListaKas::TZrodloBlokad zrodlo;
  return zrodlo;
}
}  // namespace

TDmORXListaKas::TDmORXListaKas(void* owner, TDmORXWDWykazy* wykazy, int kontekst, bool, void*, TMacSetOfIntegers*)
    : TDmORXListaElementow(owner, wykazy, false), kontekst_(kontekst) {}

void TDmORXListaKas::UstawKontekstIFiltry(int kontekst, TMacSetOfIntegers*) { kontekst_ = kontekst; }

void TDmORXListaKas::SpiszZablokowaneUrzadzeniaUzytkownika(TDmORXWDWykazy* wykazy, int kontekst,
                                                          TMacSetOfIntegers* zbior, void*, bool) {
  if (zbior && ZrodloBlokad()) ZrodloBlokad()(wykazy, kontekst, zbior);
}

TDmORXListaKas::TZrodloBlokad TDmORXListaKas::UstawZrodloBlokad(TZrodloBlokad zrodlo) {
  return std::exchange(ZrodloBlokad(), std::move(zrodlo));
}
