// Fixture documents for the document printout: a sale invoice with a payer, a bank account,
// KSeF data, texts, two exchange rates and two currencies; the goods receipt it settles; a
// natural-person counterparty's document; a stocktaking; a cash-shift settlement with its
// closing and deposit documents in two currencies.
#pragma once

#include "tests/support/TestDatabase.h"

namespace kvtest {

enum : int {
  kFaktura = 100,      // kind 33, settles kFakturaPZ
  kPZ = 101,           // kind 2, settled by kFaktura
  kDokOsoby = 102,     // kind 33, counterparty a natural person, no bank account, no payer
  kRemanent = 103,     // kind 16
  kZmiana = 104,       // kind 56 with 105 (57) and 106 (95)
  kZamkniecie = 105,
  kWplata = 106,
  kFakturaZakupu = 107,  // kind 31, home currency, foreign-currency purchase kind, no internal invoice
};

void WstawDokumentyWydruku(TestDatabase& db);

}  // namespace kvtest
