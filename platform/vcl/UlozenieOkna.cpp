/*
 * Stores and restores a form's placement under the current user's registry branch for a given key,
 * and presses a speed button visibly before running its click handler. Loading first computes a
 * centred placement, fitted to the work area for sizeable forms, and then replaces it with the
 * stored values only when the stored rectangle lies wholly inside the work area. Saving writes the
 * same value names back. Integer parameters are kept as consecutive "Param1", "Param2" ... values,
 * read up to the first gap.
 */
#include "platform/vcl/UlozenieOkna.h"

#include <algorithm>
#include <memory>

#include "platform/brk/MacSetOfIntegers.h"
#include "platform/rtl/DateTime.h"
#include "platform/vcl/PageControl.h"
#include "platform/vcl/Screen.h"
#include "platform/vcl/SpeedButton.h"
#include "platform/win/ORXKonfigReg.h"

namespace {

// Read and write in the 32-bit view of the registry.
constexpr unsigned kDostepRejestru = 0x2021F;

// Runs the stored callable when it goes out of scope, so the save closes its key on every way out,
// an exception included.
template <class F>
struct Sprzatanie {
  F f;
  ~Sprzatanie() { f(); }
};
// Deduction guide, so `Sprzatanie zamknij{lambda}` can be written without naming the lambda's
// type.
template <class F>
Sprzatanie(F) -> Sprzatanie<F>;

// The screen's area windows may take (without the panels of the desktop).
void ObszarEkranu(int& lewo, int& gora, int& szer, int& wys) {
  lewo = Screen->GetWorkAreaLeft();
  gora = Screen->GetWorkAreaTop();
  szer = Screen->GetWorkAreaWidth();
  wys = Screen->GetWorkAreaHeight();
}

}  // namespace

namespace vcl {

bool WczytajUlozenieOkna(TForm* okno, const AnsiString& klucz, TMacListOfIntegers* parametry) {
  std::unique_ptr<TORXKonfigReg> reg(TORXKonfigReg::KonfigReg(false));
  reg->SetRootKey(HKEY_CURRENT_USER);
  int ekranX, ekranY, ekranSzer, ekranWys;
  ObszarEkranu(ekranX, ekranY, ekranSzer, ekranWys);
  int szer = okno->GetWidth(), wys = okno->GetHeight();
  // Only sizeable forms take a stored width, height and maximised state; other forms keep the size
  // they were designed with.
  const bool zmienny = okno->GetBorderStyle() == bsSizeable;
  if (zmienny) {
    szer = std::clamp(szer, 0, ekranSzer);
    wys = std::clamp(wys, 0, ekranWys);
  }
  // Centred default, e.g. work area left 0 and width 1920 with an 800-wide form gives lewo = 560;
  // a non-sizeable form wider than the screen gets a negative offset.
  int lewo = ekranX + (ekranSzer - szer) / 2, gora = ekranY + (ekranWys - wys) / 2;
  bool maks = false;
  reg->SetAccess(kDostepRejestru);
  const bool otwarty = reg->OpenKey(AnsiString(kGalazORXWin) + "\\" + klucz, false);
  if (otwarty) {
    if (parametry) {
      parametry->Clear();
      // Stops at the first missing or non-integer value, so with Param1, Param2 and Param4 stored
      // the list gets two items.
      for (int i = 1;; ++i) {
        AnsiString nazwa = AnsiString("Param") + AnsiString(i);
        if (!reg->ValueExists(nazwa) || reg->GetDataType(nazwa) != rdInteger) break;
        parametry->Add(reg->ReadInteger(nazwa));
      }
    }
    if (reg->ValueExists("Maximized") && reg->GetDataType("Maximized") == rdInteger)
      maks = reg->ReadInteger("Maximized") != 0;
    // The stored placement, taken only when the window fits on the screen there.
    int l = lewo, g = gora, s = szer, w = wys;
    // Leaves v at its default when the value is absent or not an integer.
    auto czytaj = [&](const char* n, int& v) {
      if (reg->ValueExists(n) && reg->GetDataType(n) == rdInteger) v = reg->ReadInteger(n);
    };
    czytaj("Left", l);
    czytaj("Top", g);
    if (zmienny) {
      czytaj("Width", s);
      czytaj("Height", w);
    }
    // The stored position and size are taken together or not at all, e.g. a Left saved on a
    // display that is no longer attached fails the test and the centred default stays.
    if (s > 0 && w > 0 && l >= ekranX && g >= ekranY && l + s <= ekranX + ekranSzer && g + w <= ekranY + ekranWys) {
      lewo = l, gora = g, szer = s, wys = w;
    }
    reg->CloseKey();
  }
  // A non-sizeable form is never given a window state here, only a position.
  if (!zmienny) {
    okno->SetBounds(lewo, gora, okno->GetWidth(), okno->GetHeight());
  } else {
    okno->SetBounds(lewo, gora, szer, wys);
    okno->SetWindowState(maks ? wsMaximized : wsNormal);
  }
  // True whenever the key opened, even if it held no usable values.
  return otwarty;
}

void ZapiszUlozenieOkna(TForm* okno, const AnsiString& klucz, TMacListOfIntegers* parametry) {
  std::unique_ptr<TORXKonfigReg> reg(TORXKonfigReg::KonfigReg(false));
  reg->SetRootKey(HKEY_CURRENT_USER);
  reg->SetAccess(kDostepRejestru);
  reg->OpenKey(AnsiString(kGalazORXWin) + "\\" + klucz, true);
  // Closes the key however the function ends.
  Sprzatanie zamknij{[&] { reg->CloseKey(); }};
  if (parametry) {
    // Each ParamN is deleted before it is rewritten, and the loop also deletes the one just past
    // the count: with two items, Param1 and Param2 are rewritten and Param3 is deleted, so a later
    // read stops there even if an older Param4 remains.
    for (int i = 1;; ++i) {
      AnsiString nazwa = AnsiString("Param") + AnsiString(i);
      if (reg->ValueExists(nazwa)) reg->DeleteValue(nazwa);
      if (i > parametry->GetCount()) break;
      reg->WriteInteger(nazwa, parametry->GetValues(i - 1));
    }
  }
  const bool zmienny = okno->GetBorderStyle() == bsSizeable;
  // Deleted for every form but rewritten only for sizeable ones, so a non-sizeable form leaves no
  // Maximized value.
  reg->DeleteValue("Maximized");
  if (zmienny) reg->WriteInteger("Maximized", okno->GetWindowState() == wsMaximized ? 1 : 0);
  // Position is saved only in the normal state, so a maximised window keeps the placement last
  // saved while it was normal.
  if (okno->GetWindowState() == wsNormal) {
    reg->DeleteValue("Left");
    reg->WriteInteger("Left", okno->GetLeft());
    reg->DeleteValue("Top");
    reg->WriteInteger("Top", okno->GetTop());
    // Size values are cleared for every form and rewritten only for sizeable ones, matching what
    // the load reads.
    reg->DeleteValue("Width");
    reg->DeleteValue("Height");
    if (zmienny) {
      reg->WriteInteger("Width", okno->GetWidth());
      reg->WriteInteger("Height", okno->GetHeight());
    }
  }
}

bool KliknijPrzycisk(TSpeedButton* przycisk) {
  // Does nothing and returns false for a null or disabled button, or for one without a handler.
  if (!przycisk || !przycisk->GetEnabled() || !przycisk->OnClick) return false;
  try {
    // These settings let SetDown show the pressed look, which stays for 100 ms before the button
    // is raised again.
    przycisk->SetAllowAllUp(true);
    przycisk->SetGroupIndex(1001);
    przycisk->SetDown(true);
    rtl::Sleep(100);
    przycisk->SetDown(false);
  } catch (...) {
    przycisk->SetDown(false);
    przycisk->SetGroupIndex(0);
    throw;
  }
  przycisk->SetDown(false);
  przycisk->SetGroupIndex(0);
  // The handler runs only after the button is back up and its group index reset; its answer comes
  // back through the button's Tag.
  przycisk->OnClick(przycisk);
  return przycisk->GetTag() != 0;
}

}  // namespace vcl
