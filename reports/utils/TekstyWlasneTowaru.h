// TTekstyWlasneTowaru: a goods item's own texts (name, short name, code, the two indexes and
// the four descriptions) in one heap block behind one handle: the name is the block's text
// (TTekstWspolny, which a report row shares), the others follow it in the block's tail, each
// as its length (LEB128) and its bytes; the empty texts at the end are left out. It replaces
// nine handles and a heap block per text.
#pragma once

#include <string_view>

#include "reports/utils/TekstWspolny.h"

class TTekstyWlasneTowaru {
public:
  enum Pole { Nazwa, Skrot, Kod, Indeks1, Indeks2, Opis1, Opis2, Opis3, Opis4, kIlePol };

  TTekstyWlasneTowaru() = default;
  // The texts in the order of Pole.
  explicit TTekstyWlasneTowaru(const std::string_view (&teksty)[kIlePol]);

  // The name, as a handle to share.
  const TTekstWspolny& NazwaWspolna() const { return blok_; }
  // A text; it lives as long as the block.
  std::string_view Tekst(Pole p) const;
  // Sets one text (the block is made again).
  void Ustaw(Pole p, std::string_view s);

private:
  TTekstWspolny blok_;
};
