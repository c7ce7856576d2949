// The second definition of the function of a.cpp, with another body.
int PolowaKwoty(int kwota) { return (kwota + 1) / 2; }
