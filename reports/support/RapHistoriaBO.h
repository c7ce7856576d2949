// RapBOWpisRec: one opening balance (BO) entry: the state of one warehouse in a register
// (BO in force, boundary, latest stocktaking) or one item of the BO history.
// TORXRapHistoriaBO: every BO found, per warehouse, newest first.
#pragma once

#include <deque>
#include <map>
#include <cmath>
#include <memory>

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"

struct RapBOWpisRec {
  TDateTime DataBO;
  int KolejnyWDniu = 0;
  TDateTime DataGranicy;
  int KolejnyWDniuGranicy = 0;
  TDateTime DataRemanentu;
  int KolejnyWDniuRemanentu = 0;
  AnsiString NrDok;
};

// Whole day of a date-time.
inline long DzienBO(TDateTime d) { return static_cast<long>(d.Val < 0 ? -std::floor(-d.Val) : std::floor(d.Val)); }

class TORXRapHistoriaBO {
public:
  using Lista = std::deque<std::unique_ptr<RapBOWpisRec>>;

  void Czysc() { mapa_.clear(); }
  Lista& GetLista(int magId) { return mapa_[magId]; }
  void Dodaj(int magId, TDateTime data, int kolejny, const AnsiString& nrDok);
  // The first BO (warehouses in ascending id order, newest first) dated strictly between the
  // two days.
  bool CzyBOMiedzyDatami(TDateTime od, TDateTime do_, TDateTime& wynik) const;
  // wczesniej: the latest BO on or before data; otherwise the earliest on or after it. Over
  // every warehouse, or magId alone when it is 1 or more.
  bool ZnajdzBO(bool wczesniej, TDateTime data, TDateTime& wynik, int& kolejny, int magId) const;

private:
  std::map<int, Lista> mapa_;
};
