// The recipient export's rows in a run that only writes the files: one compact record per
// goods item, all in one block and in goods-id order, the texts in one store, the quantities
// in whole thousandths for each period gathered in the same pass over the positions. A goods
// id finds its record through a dense index (a binary search where the ids are too sparse).
//
// The quantities follow the reader's rules (RapObrMagEksportSql.cpp): every quantity rounded
// to 3 places before it is added, so that whole thousandths give the same sums without the
// noise of the adding order.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "reports/turnover/export/StronyDuze.h"

class KontrBuf;
class TMacSetOfIntegers;
class TMField;
class TORXBazaDanych;

// A quantity rounded to 3 places, in whole thousandths.
int64_t Tysieczne(double ilosc);

class TWierszeEksportu {
public:
  static constexpr int kMaxOkresow = 2;

  struct Ilosci {
    int64_t pocz = 0, przych = 0, rozch = 0;  // thousandths
    int32_t kontrId = 0;  // the counterparty of the last counted position that has one
  };
  struct Odcinek {  // a text in the store
    uint32_t od = 0, dl = 0;
  };
  // A goods item's record. Its quantities are kept apart, a set per period (Sumy).
  struct Wiersz {
    int32_t towId = 0, producentId = 0;
    bool bezProducenta = false;  // the goods item names no producer (a null id)
    Odcinek nazwa;      // as the goods table holds it, for the order by name
    Odcinek producent;  // the goods item's own producer as the files write it
    // The parts of its ".dat" line that no position changes, as the files write them: from
    // `czesc` to `podzial` the text before the producer, from `podzial` to `koniec` the text
    // after the quantities.
    uint32_t czesc = 0, podzial = 0, koniec = 0;
  };
  // A period by whole day numbers, both days included.
  struct Okres {
    long pocz = 0, kon = 0;
  };
  // From the first period's first day to the last one's last day.
  static Okres Zakres(const std::vector<Okres>& okresy);

  // The periods gathered in the pass (1 or 2; the first is the report's own).
  explicit TWierszeEksportu(std::vector<Okres> okresy);

  // The goods of `towary` (without a set: the goods that meet `warunek`, a condition on the
  // goods table's own columns) from the goods table with its dictionaries, in id order: the
  // name, the producer and the parts of the lines that no position changes, made here
  // (PlikiEksportu.cpp). `postep` is told every 1000 goods (true stops with EAbort).
  void WczytajTowary(TORXBazaDanych* baza, const TMacSetOfIntegers* towary, const std::string& warunek,
                     const std::function<bool(int)>& postep);

  int Ilosc() const { return static_cast<int>(wiersze_.size()); }
  const Wiersz& operator[](int i) const { return wiersze_[static_cast<std::size_t>(i)]; }
  Wiersz& operator[](int i) { return wiersze_[static_cast<std::size_t>(i)]; }
  // The record of a goods id, or null when the goods item is not in the export.
  Wiersz* Towar(int towId);
  // The quantities of the record in the n-th period.
  Ilosci& Sumy(const Wiersz& w, std::size_t okres) { return ilosci_[Nr(w) * okresy_.size() + okres]; }
  const Ilosci& Sumy(const Wiersz& w, std::size_t okres) const { return ilosci_[Nr(w) * okresy_.size() + okres]; }
  std::string_view Tekst(Odcinek t) const { return std::string_view(teksty_).substr(t.od, t.dl); }
  const std::vector<Okres>& Okresy() const { return okresy_; }

  // One position of a counted document (day number, position type, plus and minus quantity,
  // counterparty 0 when none) added to its goods item in every period it falls into.
  void Dodaj(Wiersz& w, long dzien, int typPoz, double plus, double minus, int kontrId);

  // The server's sums of a goods id for every period (thousandths; counterparty 0: none)
  // added to its record, when the goods item is in the export.
  void DodajSumy(int towId, const Ilosci* sumy);

  // The rows by name (Polish collation; equal names by goods id), as record indexes; made
  // once. It reads only the names and ids, so it may be made in another thread while Dodaj
  // adds positions.
  const std::vector<int>& WgNazwy();

  // The line's fixed parts of a record (Wiersz).
  std::string_view PrzedProducentem(const Wiersz& w) const {
    return std::string_view(czesciLinii_).substr(w.czesc, w.podzial - w.czesc);
  }
  std::string_view PoIlosciach(const Wiersz& w) const {
    return std::string_view(czesciLinii_).substr(w.podzial, w.koniec - w.podzial);
  }

private:
  std::size_t Nr(const Wiersz& w) const { return static_cast<std::size_t>(&w - wiersze_.data()); }
  using Slownik = std::vector<std::pair<int, Odcinek>>;  // id -> name, by id
  // The name order into wgNazwy_ (which holds 0..n-1): by the names' first-level ranks,
  // confirmed pair by pair with the collation; false (wgNazwy_ as it came) when a name is
  // outside the ranks' table or the collation orders a pair otherwise.
  bool WgNazwyZRang();
  // The same order by the names' full collation keys.
  void WgNazwyZKluczy();
  Odcinek Dopisz(std::string_view s);
  // The rows of `sql` (columns Id and Nazwa), names into the store.
  void WczytajSlownik(TORXBazaDanych* baza, const char* sql, Slownik& slownik);
  // The name of the id the field holds; none for a null or unknown id.
  static Odcinek Nazwa(const Slownik& slownik, TMField* id);

  std::vector<Okres> okresy_;
  WektorDuzy<Wiersz> wiersze_;
  TekstDuzy teksty_;
  std::vector<int32_t> indeks_;  // goods id -> record + 1 (0: none); empty when sparse
  std::vector<int> wgNazwy_;
  WektorDuzy<Ilosci> ilosci_;  // per record, a set per period
  TekstDuzy czesciLinii_;
};

// The fields of a goods item that its ".dat" line writes before the producer and after the
// quantities.
struct PolaTowaruWLinii {
  std::string_view kod, nazwa, jm, asort;
  double ileWZgrzewce = 0, cenaDet = 0;
  int asId = 0, stawka = 0;
};

// The files' forms (PlikiEksportu.cpp), appended as the files write them (CP852): the parts
// of a goods item's line that no position changes (the text before the producer, then the text
// after the quantities, which begins at the offset returned), and a producer's name.
// `robocza` is scratch text the caller keeps between calls.
std::size_t DopiszStaleCzesciLinii(std::string& cp852, const PolaTowaruWLinii& pola, std::string& robocza);
void DopiszProducentaLinii(std::string& cp852, std::string_view nazwa, std::string& robocza);
