#include "platform/suite/ORXListaKas.h"

TDmORXListaKas::TDmORXListaKas(void* owner, TDmORXWDWykazy* wykazy, int kontekst, bool, void*, TMacSetOfIntegers*)
    : TDmORXListaElementow(owner, wykazy, false), kontekst_(kontekst) {}

void TDmORXListaKas::UstawKontekstIFiltry(int kontekst, TMacSetOfIntegers*) { kontekst_ = kontekst; }
