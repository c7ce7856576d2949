/*
 * Keeps the special installation codes behind a mutex and matches a connection's installation code
 * against them. KodySpecjalne returns a copy, so CzyKodSpecjalny loops over a snapshot that a
 * concurrent UstawKodySpecjalne cannot change mid-loop.
 */
#include "reports/filter/KodInstalacji.h"

#include <mutex>

#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXWDWykazy.h"

namespace {
std::mutex gMutex;
TKodySpecjalne gKody;
}  // namespace

void UstawKodySpecjalne(const TKodySpecjalne& kody) {
  std::lock_guard<std::mutex> l(gMutex);
  gKody = kody;
}

TKodySpecjalne KodySpecjalne() {
  std::lock_guard<std::mutex> l(gMutex);
  return gKody;
}

bool CzyKodSpecjalny(TDmORXWDWykazy* wykazy) {
  TORXBazaDanych* baza = wykazy ? wykazy->GetBazaDanych() : nullptr;
  // With no list or no database connection, the installation counts as ordinary.
  if (!baza) return false;
  for (const AnsiString& kod : KodySpecjalne()) {
    // A code not configured matches nothing, an empty installation code included.
    if (kod.IsEmpty()) continue;
    if (baza->GetKodInstalacji() == kod) return true;
  }
  return false;
}
