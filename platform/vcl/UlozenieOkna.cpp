#include "platform/vcl/UlozenieOkna.h"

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

template <class F>
struct Sprzatanie {
  F f;
  ~Sprzatanie() { f(); }
};
template <class F>
Sprzatanie(F) -> Sprzatanie<F>;

void RozmiarEkranu(int& szer, int& wys) {
  szer = Screen->GetWidth();
  wys = Screen->GetHeight();
}

}  // namespace

namespace vcl {

bool WczytajUlozenieOkna(TForm* okno, const AnsiString& klucz, TMacListOfIntegers* parametry) {
  std::unique_ptr<TORXKonfigReg> reg(TORXKonfigReg::KonfigReg(false));
  reg->SetRootKey(HKEY_CURRENT_USER);
  int ekranSzer, ekranWys;
  RozmiarEkranu(ekranSzer, ekranWys);
  int szer = okno->GetWidth(), wys = okno->GetHeight();
  const bool zmienny = okno->GetBorderStyle() == bsSizeable;
  if (zmienny) {
    if (szer < 0) szer = 0;
    if (szer > ekranSzer) szer = ekranSzer;
    if (wys < 0) wys = 0;
    if (wys > ekranWys) wys = ekranWys;
  }
  int lewo = (ekranSzer - szer) / 2, gora = (ekranWys - wys) / 2;
  bool maks = false;
  reg->SetAccess(kDostepRejestru);
  const bool otwarty = reg->OpenKey(AnsiString(kGalazORXWin) + "\\" + klucz, false);
  if (otwarty) {
    if (parametry) {
      parametry->Clear();
      for (int i = 1;; ++i) {
        AnsiString nazwa = AnsiString("Param") + AnsiString(i);
        if (!reg->ValueExists(nazwa) || reg->GetDataType(nazwa) != rdInteger) break;
        parametry->Add(reg->ReadInteger(nazwa));
      }
    }
    if (reg->ValueExists("Maximized") && reg->GetDataType("Maximized") == rdInteger)
      maks = reg->ReadInteger("Maximized") != 0;
    // The stored placement, kept on the screen.
    auto czytaj = [&](const char* n, int& v) {
      if (reg->ValueExists(n) && reg->GetDataType(n) == rdInteger) v = reg->ReadInteger(n);
    };
    czytaj("Left", lewo);
    czytaj("Top", gora);
    if (zmienny) {
      czytaj("Width", szer);
      czytaj("Height", wys);
    }
    if (szer > ekranSzer) szer = ekranSzer;
    if (wys > ekranWys) wys = ekranWys;
    if (lewo + szer > ekranSzer) lewo = ekranSzer - szer;
    if (gora + wys > ekranWys) gora = ekranWys - wys;
    if (lewo < 0) lewo = 0;
    if (gora < 0) gora = 0;
    reg->CloseKey();
  }
  if (!zmienny) {
    okno->SetBounds(lewo, gora, okno->GetWidth(), okno->GetHeight());
  } else {
    okno->SetBounds(lewo, gora, szer, wys);
    okno->SetWindowState(maks ? wsMaximized : wsNormal);
  }
  return otwarty;
}

void ZapiszUlozenieOkna(TForm* okno, const AnsiString& klucz, TMacListOfIntegers* parametry) {
  std::unique_ptr<TORXKonfigReg> reg(TORXKonfigReg::KonfigReg(false));
  reg->SetRootKey(HKEY_CURRENT_USER);
  reg->SetAccess(kDostepRejestru);
  reg->OpenKey(AnsiString(kGalazORXWin) + "\\" + klucz, true);
  Sprzatanie zamknij{[&] { reg->CloseKey(); }};
  if (parametry) {
    for (int i = 1;; ++i) {
      AnsiString nazwa = AnsiString("Param") + AnsiString(i);
      if (reg->ValueExists(nazwa)) reg->DeleteValue(nazwa);
      if (i > parametry->GetCount()) break;
      reg->WriteInteger(nazwa, parametry->GetValues(i - 1));
    }
  }
  const bool zmienny = okno->GetBorderStyle() == bsSizeable;
  reg->DeleteValue("Maximized");
  if (zmienny) reg->WriteInteger("Maximized", okno->GetWindowState() == wsMaximized ? 1 : 0);
  if (okno->GetWindowState() == wsNormal) {
    reg->DeleteValue("Left");
    reg->WriteInteger("Left", okno->GetLeft());
    reg->DeleteValue("Top");
    reg->WriteInteger("Top", okno->GetTop());
    reg->DeleteValue("Width");
    reg->DeleteValue("Height");
    if (zmienny) {
      reg->WriteInteger("Width", okno->GetWidth());
      reg->WriteInteger("Height", okno->GetHeight());
    }
  }
}

bool KliknijPrzycisk(TSpeedButton* przycisk) {
  if (!przycisk || !przycisk->GetEnabled() || !przycisk->OnClick) return false;
  try {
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
  przycisk->OnClick(przycisk);
  return przycisk->GetTag() != 0;
}

}  // namespace vcl
