#include "reports/data/Narzedzia.h"

#include "platform/suite/ORXWartosci.h"

double KvRound(double v, int miejsca) { return orx::Zaokraglij(v, miejsca); }

double KvVatNaL(int stawka) { return orx::StawkaJakoUlamek(stawka) * 100.0; }

AnsiString KvTekstJezyka(const char*, const char*, const char* domyslny) { return AnsiString(domyslny); }
