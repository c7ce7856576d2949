// TLkSkladniki: a report's component selection. Components (number, code name, title, role,
// default role, order) in the selection's own order; the roles a component may take (code,
// title); the role that means "left out"; a name prefix for stored values; the kind of choice
// (0 ordered with roles, 1 check list) and the switches of the editing dialog.
// Components are addressed by their number (getSkladnikByIndeks gives the number at a place)
// or by their name.
#pragma once

#include <vector>

#include "platform/rtl/AnsiString.h"

class TLkSkladniki {
public:
  struct Pozycja {
    int Kod = 0;
    AnsiString Tytul;
    AnsiString Opis;
  };

  int RodzajWyboru = 0;          // 0 ordered components with roles, 1 check list
  bool ZmianaKolejnosci = false; // the order may change; stored order is applied on load
  bool UstawianieWszystkich = false;
  int RolaWszystkich = 0;

  // Removes every component and role; keeps the switches, prefix and caption.
  void Czysc();
  void setCaption(const AnsiString& c) { caption_ = c; }
  const AnsiString& getCaption() const { return caption_; }
  void setPrefixNazwy(const AnsiString& p) { prefix_ = p; }
  const AnsiString& getPrefixNazwy() const { return prefix_; }
  void setNullWart(int rola) { nullWart_ = rola; }
  int getNullWart() const { return nullWart_; }

  // Roles.
  void DodajPozycje(int kod, const AnsiString& tytul, const AnsiString& opis = AnsiString());
  int getIloscPozycji() const { return static_cast<int>(pozycje_.size()); }
  const Pozycja& getPozycja(int i) const;  // raises EListError out of range
  AnsiString getTytulPozycji(int kod) const;  // "" when no role has that code
  AnsiString getNazwaPozycji(int kod) const { return getTytulPozycji(kod); }

  // Components; the order of adding is the selection's order until sorted.
  void DodajSkladnik(int numer, int rola, int rolaDomyslna, const AnsiString& nazwa, const AnsiString& tytul);
  int getIloscSkladnikow() const { return static_cast<int>(skladniki_.size()); }
  // Number of the component at a place; -1 outside the list.
  int getSkladnikByIndeks(int i) const;
  // By number ("" / -1 for an unknown number).
  AnsiString getNazwaSkladnika(int numer) const;
  AnsiString getTytulSkladnika(int numer) const;
  int getRolaSkladnika(int numer) const;
  int getDomyslnaRolaSkladnika(int numer) const;
  int getKolejnoscSkladnika(int numer) const;
  void setRolaSkladnika(int numer, int rola);
  void setKolejnoscSkladnika(int numer, int kolejnosc);
  // By name (exact; unknown names change nothing, -1).
  int getRolaSkladnika(const AnsiString& nazwa) const;
  void setRolaSkladnika(const AnsiString& nazwa, int rola);
  void setKolejnoscSkladnika(const AnsiString& nazwa, int kolejnosc);

  // Stable sort by order number; components with a negative order keep their places after
  // the ordered ones.
  void SortujSkladnikiWgKolejnosci();
  void PrzywrocDomyslneRole();
  // A check list over the components in their order: the component at place indeks exists,
  // is ticked (its role is not the left-out role) and has that title; marking sets the first
  // role that is not the left-out one, clearing sets the left-out role.
  void getSkladn(bool& jest, bool& zaznaczony, AnsiString& tekst, int indeks) const;
  void markSkladn(bool zaznaczony, int indeks);
  // Titles of the components not left out, joined by ", "; for the ordered kind each title is
  // followed by " " and its role's title.
  AnsiString getOpis() const;

private:
  struct Skladnik {
    int Numer = 0;
    int Rola = 0;
    int RolaDomyslna = 0;
    int Kolejnosc = -1;
    AnsiString Nazwa;
    AnsiString Tytul;
  };
  Skladnik* Znajdz(int numer);
  const Skladnik* Znajdz(int numer) const;
  Skladnik* Znajdz(const AnsiString& nazwa);
  const Skladnik* Znajdz(const AnsiString& nazwa) const;

  AnsiString caption_;
  AnsiString prefix_;
  int nullWart_ = 0;
  std::vector<Pozycja> pozycje_;
  std::vector<Skladnik> skladniki_;
};
