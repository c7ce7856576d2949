// TRapListaIndeksowana: an owning list of row descriptions that keeps the order of adding and
// finds a row by its id through an id -> position index.
#pragma once

#include <map>
#include <vector>

#include "platform/rtl/AnsiString.h"
#include "reports/utils/TowarOpisRec.h"

class TRapListaIndeksowana {
public:
  TRapListaIndeksowana() = default;
  ~TRapListaIndeksowana() { Czysc(); }
  TRapListaIndeksowana(const TRapListaIndeksowana&) = delete;
  TRapListaIndeksowana& operator=(const TRapListaIndeksowana&) = delete;

  // Frees every row and empties the list.
  void Czysc();
  // Takes the row over unless it is null or its id is already listed (the caller keeps it then).
  void Dodaj(TowarOpisRec* rek);
  TowarOpisRec* Znajdz(int id) const;
  TowarOpisRec* GetPozycja(int i) const;
  int GetIlosc() const { return static_cast<int>(Pozycje.size()); }
  // Adds a new row (id, name) unless the id is already listed.
  void DodajNazwe(int id, const AnsiString& nazwa);
  // Rebuilds the id index from the rows (a later row with the same id wins).
  void OdbudujIndeks();

private:
  std::vector<TowarOpisRec*> Pozycje;
  std::map<int, int> Indeks;
};
