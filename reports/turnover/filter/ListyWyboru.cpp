/*
 * Builds the list modules and keeps a process-wide count of those alive. Every module's
 * constructor raises the count and its destructor lowers it.
 */
#include "reports/turnover/filter/ListyWyboru.h"

#include <atomic>

namespace {
std::atomic<int> gIstnieje{0};
}

// set() switches on all seven type bits.
TTypyTowaru WszystkieTypyTowaru() { return TTypyTowaru().set(); }

TDmORXLista::TDmORXLista(void*, TDmORXWDWykazy* wykazy) : wykazy_(wykazy) { ++gIstnieje; }

TDmORXLista::~TDmORXLista() { --gIstnieje; }

int TDmORXLista::IleIstnieje() { return gIstnieje.load(); }

// Only the context is kept; the schedule flag, document and id set are ignored.
TDmORXListaKas::TDmORXListaKas(void* owner, TDmORXWDWykazy* wykazy, int kontekst, bool, void*, TMacSetOfIntegers*)
    : TDmORXLista(owner, wykazy), kontekst_(kontekst) {}

void TDmORXListaKas::UstawKontekstIFiltry(int kontekst, TMacSetOfIntegers*) { kontekst_ = kontekst; }

void TORXBackwardCompatibilityListaKontrahentow::UstawKontekstIFiltry(int kontekst, int wartosc, const AnsiString*) {
  kontekst_ = kontekst;
  wartosc_ = wartosc;
}
