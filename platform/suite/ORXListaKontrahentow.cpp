#include "platform/suite/ORXListaKontrahentow.h"

void TORXBackwardCompatibilityListaKontrahentow::UstawKontekstIFiltry(int kontekst, int wartosc, const AnsiString*) {
  kontekst_ = kontekst;
  wartosc_ = wartosc;
}

AnsiString TORXBackwardCompatibilityListaKontrahentow::Warunek() const {
  switch (kontekst_) {
    case 1: return "Producent <> 0";
    case 2: return "Dostawca <> 0";
    case 3: return "Odbiorca <> 0";
    default: return AnsiString();
  }
}
