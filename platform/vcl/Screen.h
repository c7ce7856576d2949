// TScreen: the screen the program's windows stand on (the primary one): its size, the part of
// it that windows may take (without panels of the desktop), its pixels per inch, the active
// form. Screen is the one object of the program. Without a screen (no GUI) the size is
// 1024 x 768 at 96 pixels per inch.
#pragma once

class TForm;

class TScreen {
public:
  int GetWidth() const;
  int GetHeight() const;
  // The work area: what windows may take.
  int GetWorkAreaLeft() const;
  int GetWorkAreaTop() const;
  int GetWorkAreaWidth() const;
  int GetWorkAreaHeight() const;
  int GetPixelsPerInch() const;
  // The form whose window is active, or null.
  TForm* GetActiveForm() const;
};

extern TScreen* Screen;
