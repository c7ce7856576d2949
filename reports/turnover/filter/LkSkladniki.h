// TLkSkladniki: a report's component list: components (number, role, order, code, title),
// the roles a component may take (code and title), the role meaning "left out", a name
// prefix for stored values, a caption and the kind of choice (0 ordered, 1 check list).
#pragma once

#include <vector>

#include "platform/rtl/AnsiString.h"

class TLkSkladniki {
public:
  struct Skladnik {
    int Numer = 0;
    int Rola = 0;
    int RolaDomyslna = 0;
    int Kolejnosc = 0;
    AnsiString Nazwa;  // code of the component (stored format)
    AnsiString Tytul;  // text shown
  };
  struct Pozycja {
    int Kod = 0;
    AnsiString Tytul;
    AnsiString Opis;
  };

  int RodzajWyboru = 0;  // 0 ordered components with roles, 1 check list

  void Czysc();
  void setCaption(const AnsiString& c) { caption_ = c; }
  const AnsiString& getCaption() const { return caption_; }
  void setPrefixNazwy(const AnsiString& p) { prefix_ = p; }
  const AnsiString& getPrefixNazwy() const { return prefix_; }
  void setNullWart(int rola) { nullWart_ = rola; }
  int getNullWart() const { return nullWart_; }

  void DodajPozycje(int kod, const AnsiString& tytul, const AnsiString& opis);
  int getIloscPozycji() const { return static_cast<int>(pozycje_.size()); }
  const Pozycja& getPozycja(int i) const { return pozycje_.at(static_cast<size_t>(i)); }
  AnsiString getTytulPozycji(int kod) const;  // title of the role with that code, empty when none

  // (number, role, default role, code, title); the order follows the adding.
  void DodajSkladnik(int numer, int rola, int rolaDomyslna, const AnsiString& nazwa, const AnsiString& tytul);
  int getIloscSkladnikow() const { return static_cast<int>(skladniki_.size()); }
  const Skladnik& getSkladnikByIndeks(int i) const { return skladniki_.at(static_cast<size_t>(i)); }
  AnsiString getNazwaSkladnika(int i) const { return getSkladnikByIndeks(i).Nazwa; }
  AnsiString getTytulSkladnika(int i) const { return getSkladnikByIndeks(i).Tytul; }
  int getRolaSkladnika(int i) const { return getSkladnikByIndeks(i).Rola; }
  void setRolaSkladnika(int i, int rola) { skladniki_.at(static_cast<size_t>(i)).Rola = rola; }
  void setKolejnoscSkladnika(int i, int k) { skladniki_.at(static_cast<size_t>(i)).Kolejnosc = k; }
  void SortujSkladnikiWgKolejnosci();
  void PrzywrocDomyslneRole();

  // Titles of the components that are not left out, joined by ", "; empty when none.
  AnsiString getOpis() const;

private:
  AnsiString caption_;
  AnsiString prefix_;
  int nullWart_ = 0;
  std::vector<Pozycja> pozycje_;
  std::vector<Skladnik> skladniki_;
};
