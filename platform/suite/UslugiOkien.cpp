/*
 * Installs either the Qt dialogs with the multi-choice window or the unattended dialogs, and on
 * destruction puts back the chooser that was there before.
 */
#include "platform/suite/UslugiOkien.h"

TUslugiOkien::TUslugiOkien(bool zUzytkownikiem, vcl::LogFn log)
    : zUzytkownikiem_(zUzytkownikiem), bezUzytkownika_(std::move(log)) {
  if (zUzytkownikiem_) {
    okna_.Install();
    poprzedniWybor_ = UstawWyborWielokrotny(&wybor_);
  } else {
    bezUzytkownika_.Install();
  }
}

TUslugiOkien::~TUslugiOkien() {
  if (zUzytkownikiem_) UstawWyborWielokrotny(poprzedniWybor_);
}
