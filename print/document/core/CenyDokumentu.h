// Price groups of the document kinds: which price is the document's own and which quantity
// the price list sums. The positions' price kinds of the printout count from the document's
// own price (basis 0), so a sale document's basis 0 is the sale value.
#pragma once

#include "platform/suite/ORXPozycjeDok.h"

// 1: sale documents (the document price is the price after discount); 2: internal issues
// (the same when not made for a purchase, GetRodzajMW 0); 3: stock-taking documents (the
// price level chosen on the document; quantity received); 0: the others.
int GrupaCenDokumentu(int typDok);
// The model's price kind for the printout's price kind k (0 to 8) of a document kind.
TDmORXPozycjeDok::TORXWKtorejCenie CenaDokumentu(int typDok, int k);
