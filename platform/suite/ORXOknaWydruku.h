// The two windows a document printout may open: the loose-text window (a text asked for the
// printout, with a label and an offered text) and the choice of one of a counterparty's
// additional addresses. A service in the manner of the dialog service: interactive runs use
// Qt dialogs, tests install a scripted one, and a run without a display answers with the
// offered text and the first address, so it never waits for a user.
#pragma once

#include "platform/rtl/AnsiString.h"

class TDmORXKontrahent;

class IOknaWydrukuDok {
public:
  virtual ~IOknaWydrukuDok() = default;
  // Shows the text for editing; false when the user cancels.
  virtual bool LuznyTekst(AnsiString& tekst, const AnsiString& etykieta, const AnsiString& tytul) = 0;
  // Lets the user pick one of the counterparty's addresses (0 .. count-1); false on cancel.
  virtual bool WyborAdresu(const TDmORXKontrahent& kontrahent, int& numerAdresu) = 0;
};

IOknaWydrukuDok& OknaWydrukuDok();
// Installs a service; returns the previous one (null: the built-in one). Not owned.
IOknaWydrukuDok* UstawOknaWydrukuDok(IOknaWydrukuDok* okna);

// The windows as the suite calls them.
struct TFmORXLuznyTekst {
  static bool Pokaz(AnsiString& tekst, const AnsiString& etykieta, const AnsiString& tytul, bool) {
    return OknaWydrukuDok().LuznyTekst(tekst, etykieta, tytul);
  }
};
struct TFmORXWyborAdresuKontrahenta {
  static bool Pokaz(const TDmORXKontrahent* kontrahent, int& numerAdresu) {
    return OknaWydrukuDok().WyborAdresu(*kontrahent, numerAdresu);
  }
};
