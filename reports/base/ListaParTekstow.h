// ListaParTekstow: an ordered list of text pairs that every report keeps.
#pragma once

#include <utility>
#include <vector>

#include "platform/rtl/AnsiString.h"

class ListaParTekstow {
public:
  void Dodaj(const AnsiString& pierwszy, const AnsiString& drugi) { pary_.emplace_back(pierwszy, drugi); }
  int GetIlosc() const { return static_cast<int>(pary_.size()); }
  // i must be below the count.
  const AnsiString& GetPierwszy(int i) const { return pary_.at(i).first; }
  const AnsiString& GetDrugi(int i) const { return pary_.at(i).second; }
  void Czysc() { pary_.clear(); }

private:
  std::vector<std::pair<AnsiString, AnsiString>> pary_;
};
