// The services behind a program's windows: message boxes, file, folder and login windows and
// the list modules' choice window. Every program that can open windows creates one object at
// its start, which installs them all for as long as it lives, so that no window of the program
// finds its box, list or file dialog missing.
#pragma once

#include "platform/suite/FmWyborWielu.h"
#include "platform/suite/ORXLogowanie.h"
#include "platform/vcl/QtDialogs.h"
#include "platform/vcl/UnattendedDialogs.h"

class TUslugiOkien {
public:
  // With a user the Qt windows answer; without one each box and chooser goes to `log` with its
  // default answer (cancelled for a chooser) and no list window is offered.
  TUslugiOkien(bool zUzytkownikiem, vcl::LogFn log);
  ~TUslugiOkien();
  TUslugiOkien(const TUslugiOkien&) = delete;
  TUslugiOkien& operator=(const TUslugiOkien&) = delete;

  bool ZUzytkownikiem() const { return zUzytkownikiem_; }

private:
  bool zUzytkownikiem_;
  vcl::QtDialogs okna_;
  vcl::UnattendedDialogs bezUzytkownika_;
  TORXLogowanie logowanie_;
  TWyborWieluOkno wybor_;
  IWyborWielokrotny* poprzedniWybor_ = nullptr;
};
