// What the dictionary loaders share: a query bound to the lists module's connection and the
// row counter that shows progress and asks for an abort every 100 rows.
#pragma once

#include <memory>

#include "platform/rtl/AnsiString.h"

class TDmORXWDWykazy;
class TFmORXProgress;
class TKMQuery;

namespace kvslownik {

// A new query without owner, bound to the connection of the lists module.
std::unique_ptr<TKMQuery> NoweZapytanie(TDmORXWDWykazy* wykazy);

class Licznik {
public:
  explicit Licznik(TFmORXProgress* okno) : okno_(okno) {}
  // First progress line: the language text of section "OrxRap_dpombuf".
  void Naglowek(const char* id, const char* domyslny);
  // Counts one row; at every 100th, with a window: abort when asked, else show the count.
  void Wiersz();
  int Ile() const { return licznik_; }

private:
  TFmORXProgress* okno_;
  int licznik_ = 0;
};

}  // namespace kvslownik
