// The direction a document kind moves its goods in. This system keeps an issue position's
// quantity in IloscMinus, so the effective quantity (IloscPlus - IloscMinus) of a sale is
// negative. Times the kind's sign a position reads in its document's own direction, and its
// values follow that quantity: a sale of 2 items reads 2 and its positive value, a sales
// correction that takes 1 item back reads -1 and its negative value.
#pragma once

// -1 for a kind that issues goods (sales and their corrections, receipts, goods, internal
// and gift issues, losses, returns to a supplier, the issue side of a transfer); 1 for
// every other kind, whose positions read as stored.
int ZnakKierunkuDokumentu(int typDok);

// A position's quantity x in the direction of a document of kind typDok (never -0).
template <class T>
T WKierunkuDokumentu(T x, int typDok) {
  if (x == 0) return T(0);
  return ZnakKierunkuDokumentu(typDok) < 0 ? -x : x;
}

// An amount x in the direction of the quantity q: -|x| for a negative q, else |x| (never -0).
template <class T>
T KwotaWKierunkuIlosci(T x, double q) {
  if (x == 0) return T(0);
  const T a = x < 0 ? -x : x;
  return q < 0 ? -a : a;
}

// A value x of a position whose effective quantity is `ilosc`, in the direction of a document
// of kind typDok. Stored values are kept both signed and as plain amounts, so x is taken as
// an amount in the direction of the quantity so read; a value without a quantity (a price
// change) is only turned with the kind.
template <class T>
T WartoscWKierunkuDokumentu(T x, double ilosc, int typDok) {
  const double q = WKierunkuDokumentu(ilosc, typDok);
  return q == 0 ? WKierunkuDokumentu(x, typDok) : KwotaWKierunkuIlosci(x, q);
}
