// Personal-data consents of the suite: a consent (its name, comment and current version, the
// text of each version in ZgodaWersja) and a list of consents read by id; the decision-time
// text of a person's consent event.
#pragma once

#include <memory>
#include <vector>

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"

class TDmORXWDWykazy;

class TDmORXZgoda {
public:
  int GetId() const { return id_; }
  const AnsiString& GetNazwa() const { return nazwa_; }
  const AnsiString& GetKomentarz() const { return komentarz_; }
  const AnsiString& GetWersja() const { return wersja_; }
  // The text of a version of the consent; "" when that version has none. The last argument
  // is the suite's (a shop id), unused here.
  static AnsiString OdczytajTekstWersji(TDmORXWDWykazy* wykazy, const AnsiString& wersja, int zgodaId, int);

  // What a printout of the consent prints: the version, its text, the decision time.
  AnsiString WersjaWydruku, TekstWersjiWydruku, KiedyDecyzja;

private:
  friend class TDmORXListaZgod;
  int id_ = 0;
  AnsiString nazwa_, komentarz_, wersja_;
};

class TDmORXListaZgod {
public:
  TDmORXListaZgod(void* owner, TDmORXWDWykazy* wykazy, bool) : wykazy_(wykazy) {}
  void UsunWszystko() {
    elementy_.clear();
    pozycja_ = -1;
  }
  // Reads the stored consent of that id, appends it and makes it current; a missing id adds
  // nothing and leaves no current element.
  void DodajStary(int id);
  int GetIlosc() const { return static_cast<int>(elementy_.size()); }
  void SetPozycja(int i) { pozycja_ = i; }
  // The current element; null when the position is outside the list.
  TDmORXZgoda* GetElement() const {
    return pozycja_ >= 0 && pozycja_ < GetIlosc() ? elementy_[static_cast<size_t>(pozycja_)].get() : nullptr;
  }

private:
  TDmORXWDWykazy* wykazy_;
  std::vector<std::unique_ptr<TDmORXZgoda>> elementy_;
  int pozycja_ = -1;
};

// A person's consent events. The decision time is kept as "yyyy-mm-dd hh:nn:ss" and, after a
// ";", the kind of the decision.
struct TORXZdarzOs {
  // Reads the decision time and kind; a text that is none leaves both as they were.
  static void DekodujKiedy(const AnsiString& tekst, TDateTime& kiedy, int& rodzaj);
};
