// TDmORXListaElementow: base of the suite's list modules. A list of elements (id,
// description, new flag) loaded from one dictionary table in Polish name order, walked by
// position, offered in the multi-choice window. The concrete modules name their table and
// add the settings their choosers keep.
#pragma once

#include <vector>

#include "platform/brk/MacSetOfIntegers.h"
#include "platform/rtl/AnsiString.h"
#include "platform/suite/WyborWielokrotny.h"

class TDmORXWDWykazy;

class TDmORXListaElementow {
public:
  // (owner, lists object, switch); the owner and switch are not used.
  TDmORXListaElementow(void* owner, TDmORXWDWykazy* wykazy, bool opcja = false);
  virtual ~TDmORXListaElementow();
  TDmORXListaElementow(const TDmORXListaElementow&) = delete;
  TDmORXListaElementow& operator=(const TDmORXListaElementow&) = delete;

  TDmORXWDWykazy* GetWykazy() const { return wykazy_; }
  // Name of the object's class ("TDmORXListaUzytkownikow"); ClassNameIs ignores case.
  AnsiString ClassName() const;
  bool ClassNameIs(const AnsiString& nazwa) const;

  int TrybListy = 0;  // the chooser's mode (2: several with details)
  int IdStartowe = -1;  // the element a one-element choice starts at

  // The two set-ups made before loading: the ordering field and loading every element.
  virtual void UstawPoleSortowania(const AnsiString& pole) { poleSortowania_ = pole; }
  virtual void UstawWszystkie(bool wszystkie) { wszystkie_ = wszystkie; }

  // Replaces the elements with the rows of the module's table, in Polish name order (ties by
  // id); the position goes back to 0. Database errors pass on.
  virtual void WczytajZBazy();

  int GetIlosc() const { return static_cast<int>(elementy_.size()); }
  void SetPozycja(int pozycja);  // raises EListError out of range
  int GetPozycja() const { return pozycja_; }
  // Of the current element; raise EListError when there is none.
  int GetId() const;
  AnsiString GetOpis() const;
  bool GetNowy() const;
  // Deletes the current element; the position then names the next one.
  void Usun();
  void UsunWszystko();
  void Dodaj(const TElementListy& element);
  // Puts an element at the head of the list (the position stays 0).
  void WstawNaPoczatek(const TElementListy& element);
  const std::vector<TElementListy>& Elementy() const { return elementy_; }

  // Shows the multi-choice window over the list (loaded first when empty) with the ids of
  // `zaznaczone` marked; on confirmation `zaznaczone` holds the chosen ids in list order.
  // The ids of `zablokowane` (may be null) are not offered and never marked.
  bool ZaznaczWieleWWykazie(TMacSetOfIntegers* zaznaczone, bool opcja, TMacSetOfIntegers* zablokowane, bool opcja2);
  // The search text the multi-choice window starts with; the window leaves the user's there.
  AnsiString Filtr;
  // The search text kept for the current user under a key shared by the choosers that use
  // it (registry: the suite's branch + "\" + klucz + "\FiltryListy", one value per table);
  // reading leaves the text as it is when nothing is kept.
  void OdczytajFiltry(const AnsiString& klucz);
  void ZapiszFiltry(const AnsiString& klucz);
  // Shows the one-choice window starting at `id` (-1: none); on confirmation `id` is the
  // chosen element's.
  bool WybierzJedenZWykazu(void* brak, int& id);

  // Number of list modules alive (leak checks).
  static int IleIstnieje();

protected:
  // Table, id column, name column and an optional row condition of the loading query; the
  // multi-choice window's title.
  virtual const char* Tabela() const = 0;
  virtual const char* KolumnaId() const = 0;
  virtual const char* KolumnaNazwy() const { return "Nazwa"; }
  virtual AnsiString Warunek() const { return AnsiString(); }
  virtual AnsiString TytulWyboru() const = 0;

  // The loading query's text.
  AnsiString ZapytanieWczytania() const;
  // The rows of the loading query in Polish name order (ties by id).
  std::vector<TElementListy> CzytajZBazy() const;
  // What the choice windows offer: the list itself, loaded first when empty.
  virtual std::vector<TElementListy> ElementyWyboru();
  void ZastapElementy(std::vector<TElementListy> elementy);
  const TElementListy& Biezacy() const;
  const AnsiString& PoleSortowania() const { return poleSortowania_; }
  bool Wszystkie() const { return wszystkie_; }

private:
  TDmORXWDWykazy* wykazy_;
  std::vector<TElementListy> elementy_;
  int pozycja_ = 0;
  AnsiString poleSortowania_ = "Nazwa";
  bool wszystkie_ = true;
};
