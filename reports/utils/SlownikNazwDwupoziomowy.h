// TSlownikNazwDwupoziomowy: names under two int keys; an outer key owns its inner table.
#pragma once

#include <map>
#include <memory>

#include "platform/rtl/AnsiString.h"

using TMapaNazw = std::map<int, AnsiString>;

class TSlownikNazwDwupoziomowy {
public:
  TSlownikNazwDwupoziomowy() = default;
  ~TSlownikNazwDwupoziomowy() { Czysc(); }
  TSlownikNazwDwupoziomowy(const TSlownikNazwDwupoziomowy&) = delete;
  TSlownikNazwDwupoziomowy& operator=(const TSlownikNazwDwupoziomowy&) = delete;

  void Czysc() { mapa_.clear(); }
  // Sets (or replaces) the name under klucz1 / klucz2.
  void Dodaj(int klucz1, int klucz2, const AnsiString& nazwa);
  // The stored name, or "" when either key is missing (nothing is added).
  AnsiString GetNazwa(int klucz1, int klucz2) const;
  // The inner table of klucz1, or null.
  TMapaNazw* GetNazwy(int klucz1) const;

private:
  std::map<int, std::unique_ptr<TMapaNazw>> mapa_;
};
