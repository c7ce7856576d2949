/*
 * Writes screen sizes into an already opened registry key and reads back a stored column width.
 * The width is scaled by the ratio of the present screen width to the width recorded with it.
 */
#include "platform/suite/KonfigRegEkran.h"

#include <algorithm>

#include "platform/vcl/Screen.h"
#include "platform/win/Registry.h"

int WysokoscEkranu() { return Screen->GetHeight(); }

namespace {

int Liczba(TRegistry* reg, const char* nazwa) {
  // A missing or non-integer value reads as 0, which callers treat as not stored.
  return reg->ValueExists(nazwa) && reg->GetDataType(nazwa) == rdInteger ? reg->ReadInteger(nazwa) : 0;
}

}  // namespace

int SzerokoscEkranu() { return Screen->GetWidth(); }

void KonfigRegZapiszUstawieniaEkranu(TRegistry* reg, bool szerokosc, bool wysokosc) {
  if (szerokosc) reg->WriteInteger("EkranSzer", SzerokoscEkranu());
  if (wysokosc) reg->WriteInteger("EkranWys", WysokoscEkranu());
}

int KonfigRegUstawSzerokoscKolumny(TRegistry* reg, int biezaca) {
  const int rozmiar = Liczba(reg, "Size");
  if (rozmiar < 1) return biezaca;
  const int ekran = Liczba(reg, "EkranSzer");
  const int teraz = SzerokoscEkranu();
  if (ekran < 1 || ekran == teraz) return rozmiar;
  // Example: Size 200 stored on a 1024-wide screen, now 1280 wide: 200*1280/1024 = 250. The
  // product is taken in 64 bits, and the result is at least 1.
  return std::max(1, static_cast<int>(static_cast<long long>(rozmiar) * teraz / ekran));
}
