// The list modules of dictionary elements, as the export page's assortment and
// category choice uses them: a list of (id, description, new flag) loaded from the database
// in name order, walked by position, and the multi-choice list window over it.
#pragma once

#include <vector>

#include "platform/brk/MacSetOfIntegers.h"
#include "platform/rtl/AnsiString.h"

class TDmORXWDWykazy;

struct TElementListy {
  int Id = 0;
  AnsiString Opis;
  bool Nowy = false;  // added in the list, not yet stored
};

// The multi-choice list window: shows the elements with those in `zaznaczone` marked and,
// on confirmation, leaves the marked ids in `zaznaczone` and answers true.
class IWyborWielokrotny {
public:
  virtual ~IWyborWielokrotny() = default;
  virtual bool Wybierz(const AnsiString& tytul, const std::vector<TElementListy>& elementy,
                       TMacSetOfIntegers& zaznaczone) = 0;
};

namespace kvn {
// The window in force (tests install a scripted one); returns the previous one. With none
// installed the choice is cancelled.
IWyborWielokrotny* UstawWyborWielokrotny(IWyborWielokrotny* wybor);
IWyborWielokrotny* WyborWielokrotny();
}  // namespace kvn

// In the module's namespace: the report filter's list modules of the same names are other
// classes of the same program.
namespace kvn {

class TDmORXListaElementow {
public:
  TDmORXListaElementow(void* owner, TDmORXWDWykazy* wykazy, bool opcja);
  virtual ~TDmORXListaElementow() = default;
  TDmORXListaElementow(const TDmORXListaElementow&) = delete;
  TDmORXListaElementow& operator=(const TDmORXListaElementow&) = delete;

  // The two set-ups made before loading: the ordering field and loading every element.
  virtual void UstawPoleSortowania(const AnsiString& pole) { poleSortowania_ = pole; }
  virtual void UstawWszystkie(bool wszystkie) { wszystkie_ = wszystkie; }

  // Replaces the elements with every row of the dictionary table, in Polish name order.
  void WczytajZBazy();

  int GetIlosc() const { return static_cast<int>(elementy_.size()); }
  void SetPozycja(int pozycja);  // raises EListError out of range
  int GetPozycja() const { return pozycja_; }
  int GetId() const;
  AnsiString GetOpis() const;
  bool GetNowy() const;
  // Deletes the current element; the position then names the next one.
  void Usun();
  void UsunWszystko();
  void Dodaj(const TElementListy& element);
  const std::vector<TElementListy>& Elementy() const { return elementy_; }

  // Shows the multi-choice window over the list (loaded first when empty) with the ids of
  // `zaznaczone` marked; on confirmation `zaznaczone` holds the chosen ids in list order.
  bool ZaznaczWieleWWykazie(TMacSetOfIntegers* zaznaczone, bool opcja, TMacSetOfIntegers* drugi, bool opcja2);

protected:
  // Table, id column and name column of the dictionary; the window's title.
  virtual const char* Tabela() const = 0;
  virtual const char* KolumnaId() const = 0;
  virtual const char* TytulWyboru() const = 0;

private:
  const TElementListy& Biezacy() const;

  TDmORXWDWykazy* wykazy_;
  std::vector<TElementListy> elementy_;
  int pozycja_ = 0;
  AnsiString poleSortowania_ = "Nazwa";
  bool wszystkie_ = true;
};

class TDmORXListaAsortymentow : public TDmORXListaElementow {
public:
  using TDmORXListaElementow::TDmORXListaElementow;

protected:
  const char* Tabela() const override { return "Asort"; }
  const char* KolumnaId() const override { return "AsId"; }
  const char* TytulWyboru() const override { return "Asortymenty"; }
};

class TDmORXListaKategorii : public TDmORXListaElementow {
public:
  using TDmORXListaElementow::TDmORXListaElementow;

protected:
  const char* Tabela() const override { return "Kategoria"; }
  const char* KolumnaId() const override { return "KatId"; }
  const char* TytulWyboru() const override { return "Kategorie"; }
};

}  // namespace kvn
