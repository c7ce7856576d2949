// Tests that drive modal windows: the steps act on the windows in the order they are shown.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <deque>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/suite/ORXProgress.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/StatusButtonBar.h"
#include "reports/windows/FmORXRapDlgBase.h"

namespace kolejkaokien {

// Acts on the modal windows in the order they are shown: each step waits for the next modal
// window (of any class) and is handed it. Steps left over at the end fail the test.
class KolejkaOkien {
public:
  using Krok = std::function<void(TForm*)>;
  explicit KolejkaOkien(std::deque<Krok> kroki) : kroki_(std::move(kroki)) {
    zegar_.setInterval(1);
    QObject::connect(&zegar_, &QTimer::timeout, [this] { Sprawdz(); });
    zegar_.start();
  }
  ~KolejkaOkien() { EXPECT_TRUE(kroki_.empty()) << kroki_.size() << " window(s) never shown"; }
  std::vector<std::string> Klasy;  // the classes of the windows met, in order

private:
  void Sprawdz() {
    QWidget* w = QApplication::activeModalWidget();
    auto* okno = w ? static_cast<TForm*>(w->property("kvForm").value<void*>()) : nullptr;
    if (okno != ostatnie_ || (okno && !okno->IsModal())) ostatnie_ = nullptr;  // a window met may come again
    if (!okno || !okno->IsModal() || okno == ostatnie_ || kroki_.empty()) return;
    if (dynamic_cast<TProgressForm*>(okno)) return;  // the gathering's own window
    ostatnie_ = okno;
    Klasy.push_back(typeid(*okno).name());
    Krok k = std::move(kroki_.front());
    kroki_.pop_front();
    k(okno);
  }
  std::deque<Krok> kroki_;
  TForm* ostatnie_ = nullptr;
  QTimer zegar_;
};

template <class T>
T* Jako(TForm* f) {
  auto* t = dynamic_cast<T*>(f);
  EXPECT_NE(t, nullptr) << typeid(*f).name();
  return t;
}

// With KV_ZRZUTY set to a folder, the window's picture goes there for checking by eye.
inline void Zrzut(TForm* okno, const char* nazwa) {
  const char* kat = std::getenv("KV_ZRZUTY");
  if (!kat) return;
  QApplication::processEvents();
  okno->Peer()->grab().save(QString::fromStdString(std::string(kat) + "/" + nazwa + ".png"));
}

// Closes a window as the user would once it has been shown a moment.
inline void Zamknij(TForm* okno) {
  if (auto* d = dynamic_cast<TFmORXRapDlgBase*>(okno)) d->BlokadaZamkniecia = false;
  okno->SetModalResult(mrOk);
}

inline void Nacisnij(TFmORXRapDlgBase* okno, const char* przycisk) {
  TMStatusButton* b = okno->StatBar->FindButton(przycisk);
  ASSERT_NE(b, nullptr) << przycisk;
  b->DoClick();
}

}  // namespace kolejkaokien
