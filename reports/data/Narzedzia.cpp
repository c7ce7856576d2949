/*
 * Thin wrappers that pass rounding, the VAT rate of a code and language-text lookup on to the
 * platform tools.
 */
#include "reports/data/Narzedzia.h"

#include "platform/brk/MLgTools.h"
#include "platform/brk/NumberTools.h"
#include "platform/dizod/DizodNumbers.h"

double KvRound(double v, int miejsca) { return static_cast<double>(TxfTools::Round(v, miejsca)); }

double KvVatNaL(int stawka) { return LkVatNaL(stawka); }

AnsiString KvTekstJezyka(const char* sekcja, const char* id, const char* domyslny) {
  return TMLgTools::GetString(sekcja, id, 0, domyslny);
}
