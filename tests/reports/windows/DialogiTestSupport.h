// Shared set-up of the report dialog tests: a private registry folder, the Qt application on
// the offscreen platform, the scripted responder for message boxes, and a way to act on a
// modal dialog once its runner has shown it.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <QPixmap>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <typeinfo>
#include <memory>

#include "platform/vcl/Application.h"
#include "platform/vcl/ScriptedDialogs.h"
#include "platform/vcl/StatusButtonBar.h"
#include "platform/win/ORXKonfigReg.h"
#include "reports/windows/FmORXRapDlgBase.h"

class DialogiTest : public ::testing::Test {
protected:
  void SetUp() override {
    alarm(60);  // a dialog left open ends the run instead of hanging it
    std::string t = (std::filesystem::temp_directory_path() / "kv-dialogi-XXXXXX").string();
    kat = mkdtemp(t.data());
    setenv("KV_REG_HKCU_DIR", kat.c_str(), 1);
    Application->Initialize();
    odpowiedzi.Install();
  }
  void TearDown() override {
    unsetenv("KV_REG_HKCU_DIR");
    std::filesystem::remove_all(kat);
    alarm(0);
  }

  // Runs akcja on the first modal dialog of class T once it is shown (the close guard of the
  // first moments is lifted, as if the user had waited).
  template <class T>
  static void PrzyPokazaniu(std::function<void(T*)> akcja) {
    auto* zegar = new QTimer;
    QObject::connect(zegar, &QTimer::timeout, [zegar, akcja] {
      QWidget* w = QApplication::activeModalWidget();
      auto* forma = w ? static_cast<TForm*>(w->property("kvForm").value<void*>()) : nullptr;
      auto* okno = dynamic_cast<T*>(forma);
      if (!okno || !okno->IsModal()) return;
      zegar->stop();
      zegar->deleteLater();
      okno->BlokadaZamkniecia = false;
      Zrzut(okno);
      akcja(okno);
    });
    zegar->start(1);
  }

  // With KV_ZRZUTY set to a folder, the dialog's picture as first shown goes there (once a
  // class) for checking by eye.
  static void Zrzut(TForm* okno) {
    const char* kat = std::getenv("KV_ZRZUTY");
    if (!kat) return;
    QApplication::processEvents();
    std::string nazwa = typeid(*okno).name();
    nazwa.erase(0, nazwa.find_first_not_of("0123456789"));
    const std::string plik = std::string(kat) + "/" + nazwa + ".png";
    if (!std::filesystem::exists(plik)) okno->Peer()->grab().save(QString::fromStdString(plik));
  }

  // Clicks a status-bar button as its shortcut or the mouse would; answers Handled.
  static bool Kliknij(TFmORXRapDlgBase* okno, const char* nazwa) {
    TMStatusButton* b = okno->StatBar->FindButton(nazwa);
    EXPECT_NE(b, nullptr) << nazwa;
    return b && b->DoClick();
  }

  // Whether the registry holds the window's placement under the key.
  static bool JestPolozenie(const AnsiString& klucz) {
    std::unique_ptr<TORXKonfigReg> reg(TORXKonfigReg::KonfigReg(false));
    reg->SetRootKey(HKEY_CURRENT_USER);
    return reg->OpenKey(AnsiString("SOFTWARE\\BRELKO\\ORXWin\\") + klucz, false) && reg->ValueExists("Left");
  }

  std::string kat;
  vcl::ScriptedDialogs odpowiedzi;
};
