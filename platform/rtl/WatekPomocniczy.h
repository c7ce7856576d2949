// A thread that is joined however its owner's scope ends, and the exception it ended with.
#pragma once

#include <exception>
#include <thread>
#include <utility>

struct WatekPomocniczy {
  std::thread t;
  std::exception_ptr blad;
  template <class F>
  void Uruchom(F&& f) {
    t = std::thread([this, f = std::forward<F>(f)]() mutable {
      try {
        f();
      } catch (...) {
        blad = std::current_exception();
      }
    });
  }
  // Waits for the thread; its exception passes on.
  void Dolacz() {
    if (t.joinable()) t.join();
    if (blad) std::rethrow_exception(std::exchange(blad, nullptr));
  }
  ~WatekPomocniczy() {
    if (t.joinable()) t.join();
  }
};
