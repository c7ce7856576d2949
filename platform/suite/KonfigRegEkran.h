// Column widths kept in the registry together with the screen they were set on: the writer
// records the screen's width in the open key; the reader gives the stored width ("Size"),
// scaled when the screen is now of another width, or the current width when none is stored.
#pragma once

class TRegistry;

void KonfigRegZapiszUstawieniaEkranu(TRegistry* reg, bool szerokosc, bool wysokosc);
int KonfigRegUstawSzerokoscKolumny(TRegistry* reg, int biezaca);
// The width of the primary screen (1024 without one).
int SzerokoscEkranu();
// The height of the primary screen (768 without one).
int WysokoscEkranu();
