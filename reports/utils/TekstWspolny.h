// TTekstWspolny: an unchangeable UTF-8 text in one heap block with its length and a count of
// its holders; a copy shares the block, the empty text has none. Eight bytes where an
// AnsiString takes 32 and, past 15 bytes, a block of its own: a goods record keeps its texts
// so, and the name of a dictionary entry joined to many goods items is one block for them all.
// A block may carry bytes after its text (ZOgonem): its holder keeps more data in the same
// block, behind the one handle; the text reads as any other.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/rtl/AnsiString.h"

class TTekstWspolny {
public:
  TTekstWspolny() = default;
  TTekstWspolny(std::string_view s) : b_(Nowy(s)) {}
  TTekstWspolny(const std::string& s) : b_(Nowy(s)) {}
  TTekstWspolny(const AnsiString& s) : b_(Nowy(s)) {}
  TTekstWspolny(const char* s) : b_(Nowy(s ? std::string_view(s) : std::string_view())) {}
  TTekstWspolny(const TTekstWspolny& o) noexcept : b_(o.b_) {
    if (b_) b_->licznik.fetch_add(1, std::memory_order_relaxed);
  }
  TTekstWspolny(TTekstWspolny&& o) noexcept : b_(std::exchange(o.b_, nullptr)) {}
  TTekstWspolny& operator=(const TTekstWspolny& o) noexcept {
    TTekstWspolny kopia(o);
    std::swap(b_, kopia.b_);
    return *this;
  }
  TTekstWspolny& operator=(TTekstWspolny&& o) noexcept {
    std::swap(b_, o.b_);
    return *this;
  }
  ~TTekstWspolny() { Zwolnij(b_); }

  // The text `s` with the bytes `ogon` after it in its block (a plain text when ogon is empty).
  static TTekstWspolny ZOgonem(std::string_view s, std::string_view ogon);

  std::string_view Widok() const { return b_ ? std::string_view(Znaki(b_), Dlugosc(b_)) : std::string_view(); }
  // The bytes carried after the text; empty for a plain text.
  std::string_view Ogon() const;
  operator AnsiString() const { return AnsiString(Widok()); }
  const char* c_str() const { return b_ ? Znaki(b_) : ""; }
  std::size_t Bytes() const { return b_ ? Dlugosc(b_) : 0; }
  bool IsEmpty() const { return Bytes() == 0; }
  int Length() const { return rtl::Utf8Length(Widok()); }

  friend bool operator==(const TTekstWspolny& a, const TTekstWspolny& b) {
    return a.b_ == b.b_ || a.Widok() == b.Widok();
  }
  friend bool operator==(const TTekstWspolny& a, const char* b) { return a.Widok() == std::string_view(b); }
  friend bool operator==(const TTekstWspolny& a, const AnsiString& b) { return a.Widok() == std::string_view(b); }

private:
  // The block's head; the text and its closing NUL follow it, then, when dlugosc has
  // kZOgonem, the tail's length (4 bytes) and the tail.
  struct Blok {
    std::atomic<uint32_t> licznik;
    uint32_t dlugosc;
  };
  static constexpr uint32_t kZOgonem = 0x80000000u;
  static const char* Znaki(const Blok* b) { return reinterpret_cast<const char*>(b + 1); }
  static uint32_t Dlugosc(const Blok* b) { return b->dlugosc & ~kZOgonem; }
  static Blok* Nowy(std::string_view s, std::string_view ogon = {});
  static void Zwolnij(Blok* b) noexcept;

  Blok* b_ = nullptr;
};
