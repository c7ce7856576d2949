// Shared set-up of the GUI layer tests: a Qt application on the offscreen platform and a
// clean TApplication for each test.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <functional>

#include "platform/vcl/Application.h"
#include "platform/vcl/RunMode.h"

// Runs f on the next modal window that opens (as the user answering it).
inline void OnNextModal(std::function<void(QWidget*)> f) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, f] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      poll->stop();
      poll->deleteLater();
      f(w);
    }
  });
  poll->start(1);
}

class VclTest : public ::testing::Test {
protected:
  void SetUp() override {
    alarm(60);  // a test stuck in a modal loop ends the run instead of hanging it
    Application->Initialize();
    Application->Reset();
    vcl::SetUserPresent(true);
  }
  void TearDown() override {
    Application->Reset();
    Application->ProcessMessages();
    vcl::SetUserPresent(true);
    vcl::SetUnattendedLog(nullptr);
    alarm(0);
  }
  // Runs the event loop until done() holds (at most limitMs, a guard against a hang).
  static bool RunUntil(const std::function<bool()>& done, int limitMs = 5000) {
    QEventLoop loop;
    QTimer poll, guard;
    QObject::connect(&poll, &QTimer::timeout, [&] { if (done()) loop.quit(); });
    QObject::connect(&guard, &QTimer::timeout, [&] { loop.quit(); });
    poll.start(1);
    guard.setSingleShot(true);
    guard.start(limitMs);
    if (!done()) loop.exec();
    return done();
  }
};
