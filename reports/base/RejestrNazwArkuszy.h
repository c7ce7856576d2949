// RejestrNazwArkuszy: the report's registry of worksheet names. Free names (list item names and
// the like) registered under numeric ids become sheet names of at most 31 characters without
// the characters the spreadsheet program refuses; UstalNazwy then gives every name produced
// more than once the id as a suffix. Calling order: Dodaj for every sheet, UstalNazwy once,
// then the lookups.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/rtl/AnsiString.h"

struct ArkuszRec {
  int Id = -1;
  AnsiString Nazwa;
  AnsiString NazwaArkusza;
};

// nazwa (or przedrostek + "_" + nazwa) followed by "_" and the id, cut in front of the suffix so
// that the whole stays within 31 characters.
AnsiString NazwaZNumerem(const AnsiString& nazwa, int id, const AnsiString& przedrostek);

class RejestrNazwArkuszy {
public:
  static constexpr int kMaxDlugosc = 31;

  void Dodaj(int id, const AnsiString& nazwa);
  void UstalNazwy();
  const ArkuszRec* Znajdz(int id) const;
  AnsiString GetNazwa(int id) const;
  AnsiString GetNazwaArkusza(int id) const;

  void Czysc() {
    LicznikNazw.clear();
    LicznikNazwArkuszy.clear();
    WgId.clear();
    Kolejnosc.clear();
  }
  int GetIlosc() const { return static_cast<int>(Kolejnosc.size()); }

private:
  std::map<AnsiString, int> LicznikNazw;
  std::map<AnsiString, int> LicznikNazwArkuszy;
  std::vector<std::unique_ptr<ArkuszRec>> Kolejnosc;
  std::map<int, ArkuszRec*> WgId;
};
