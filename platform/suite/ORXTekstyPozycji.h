// TORXTekstyPozycji: the texts of one document position held in memory, by meaning. Most
// positions have none, and a document may hold a hundred thousand positions: an empty set is
// one null pointer. Copies are deep.
#pragma once

#include <map>
#include <memory>

#include "platform/rtl/AnsiString.h"

class TORXTekstyPozycji {
public:
  TORXTekstyPozycji() = default;
  TORXTekstyPozycji(const TORXTekstyPozycji& o) : teksty_(o.teksty_ ? std::make_unique<Mapa>(*o.teksty_) : nullptr) {}
  TORXTekstyPozycji(TORXTekstyPozycji&&) noexcept = default;
  TORXTekstyPozycji& operator=(const TORXTekstyPozycji& o) {
    if (this != &o) teksty_ = o.teksty_ ? std::make_unique<Mapa>(*o.teksty_) : nullptr;
    return *this;
  }
  TORXTekstyPozycji& operator=(TORXTekstyPozycji&&) noexcept = default;

  // The text of the meaning, made empty when there is none.
  AnsiString& operator[](int znaczenie) {
    if (!teksty_) teksty_ = std::make_unique<Mapa>();
    return (*teksty_)[znaczenie];
  }
  // The text of the meaning, null when there is none.
  const AnsiString* Znajdz(int znaczenie) const {
    if (!teksty_) return nullptr;
    auto it = teksty_->find(znaczenie);
    return it == teksty_->end() ? nullptr : &it->second;
  }
  bool empty() const { return !teksty_ || teksty_->empty(); }

private:
  using Mapa = std::map<int, AnsiString>;
  std::unique_ptr<Mapa> teksty_;
};
