#include "platform/suite/ORXKierunekDokumentu.h"

#include <algorithm>
#include <iterator>

namespace {

// The kinds that issue goods, ascending.
const int kWydania[] = {
    4,   // return to a supplier
    5,   // goods issue
    6,   // internal issue
    10,  // internal issue RW
    11,  // transfer, issue side
    20,  // sales on tills
    21,  // own receipts
    23,  // losses
    28,  // receipt issue notes
    33,  // sales invoice
    34,  // sales invoice correction
    35,  // its reversed second document
    36,  // invoice to receipts
    37,  // its correction
    38,  // that correction's reversed second document
    55,  // gift issue
    64,  // central internal issue
    75,  // vignette sale
    80,  // discrepancy of an issue
    120, // packaging on an invoice to receipts
};

}  // namespace

int ZnakKierunkuDokumentu(int typDok) {
  return std::binary_search(std::begin(kWydania), std::end(kWydania), typDok) ? -1 : 1;
}
