// TSlownikFormPlatnosci: the payment forms of the point-of-sale program (table
// FormaPlatnVarnok7) in two groups: 1 holds forms of type 1 and 2, 0 those of type 4.
#pragma once

#include <map>
#include <memory>

#include "platform/rtl/AnsiString.h"
#include "reports/utils/SlownikNazwDwupoziomowy.h"

class TDmORXWDWykazy;

class TSlownikFormPlatnosci {
public:
  TSlownikFormPlatnosci() { Czysc(); }
  ~TSlownikFormPlatnosci() { Czysc(); }
  TSlownikFormPlatnosci(const TSlownikFormPlatnosci&) = delete;
  TSlownikFormPlatnosci& operator=(const TSlownikFormPlatnosci&) = delete;

  void Czysc();
  // Reads the forms (without clearing first: a form read again replaces its entries).
  // Forms of another type and forms with a negative id are left out. Database errors pass on.
  void Wczytaj(TDmORXWDWykazy* wykazy);
  // The forms of a group (id to name), or null.
  TMapaNazw* GetFormyGrupy(int grupa) const;
  // The lowest id whose name equals nazwa exactly, else the lowest whose name differs only in
  // letter case; -1 when none.
  int ZnajdzId(const AnsiString& nazwa) const;
  // The form's name; an unknown id gives "" and is entered with an empty name.
  AnsiString GetNazwa(int formaId);
  // The lowest group holding the form, -1 when none.
  int GetGrupe(int formaId) const;

  static constexpr const char* kSql = "select FormaId, Nazwa, Typ from FormaPlatnVarnok7";

private:
  std::map<int, std::unique_ptr<TMapaNazw>> Grupy;
  TMapaNazw Formy;
};
