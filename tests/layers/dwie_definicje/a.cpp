// One of two libraries that define the same function: the one-definition check must find it.
int PolowaKwoty(int kwota) { return kwota / 2; }
