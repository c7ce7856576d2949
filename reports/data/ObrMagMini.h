// Compact turnover rows of the kind "Obroty magazynowe": a pointer to the record of the goods
// item in the report's goods (null for a group row), its key, name and ten amounts; sortable by
// 22 keys. A goods row's name is its goods record's, shared (TTekstWspolny), not copied.
#pragma once

#include <vector>

#include "platform/rtl/AnsiString.h"
#include "reports/data/DataBufBase.h"
#include "reports/utils/MalyZbiorInt.h"
#include "reports/utils/TekstWspolny.h"

struct RapTowarRec;

struct ObrMagMiniPola {
  const RapTowarRec* Towar = nullptr;  // not owned: a goods block the rows' holder keeps
  int32_t Klucz = -1;
  int32_t Kolejnosc = 0;
  TTekstWspolny Nazwa;
  double IloscPocz = 0;
  double WartPocz = 0;
  double MarzaPocz = 0;
  double IloscPrzych = 0;
  double WartPrzych = 0;
  double MarzaPrzych = 0;
  double WartKorekt = 0;
  double IloscRozch = 0;
  double WartRozch = 0;
  double MarzaRozch = 0;
  // The row's place among its buffer's rows by name then Klucz, ascending and with the names
  // descending (equal names keep Klucz ascending), as ranked by UszeregujNazwy; valid while
  // Szereg is the buffer's SzeregNazw.
  int32_t RangaNazwy = 0;
  int32_t RangaNazwyMalejaco = 0;
  uint32_t Szereg = 0;
};

class ObrMagMiniRec : public DataRecBase, public ObrMagMiniPola {
public:
  ObrMagMiniRec() = default;
  ObrMagMiniRec(const ObrMagMiniRec& o) : ObrMagMiniRec() { *this = o; }
  // Copies everything but Zbior and Tekst, which stay the target's own.
  ObrMagMiniRec& operator=(const ObrMagMiniRec& o) {
    static_cast<ObrMagMiniPola&>(*this) = o;
    return *this;
  }
  void Czysc() {
    static_cast<ObrMagMiniPola&>(*this) = ObrMagMiniPola();
    Zbior.Clear();
    Tekst = TTekstWspolny();
  }
  // Opening + received - issued, to 3 places.
  double IloscKoncowa() const;
  // Opening + received - issued value, to 4 places.
  double WartoscKoncowa() const;

  TMalyZbiorInt Zbior;  // the row's VAT rates (one as a rule), kept by the row's owner
  TTekstWspolny Tekst;      // kept by the row's owner
};

// Keys 1..22 (see ObrMagMini.cpp), a negative key in the reverse direction; 0 and keys
// beyond 22 compare equal.
class ObrMagMiniBuf : public DataBufBase {
public:
  ObrMagMiniBuf() { Przyrost = 256; }
  ObrMagMiniBuf(const ObrMagMiniBuf& o) : ObrMagMiniBuf() {
    Kopiuj(o);
    SzeregNazw = o.SzeregNazw;
  }
  ObrMagMiniBuf& operator=(const ObrMagMiniBuf& o) {
    DataBufBase::operator=(o);
    SzeregNazw = o.SzeregNazw;
    return *this;
  }

  int Porownaj(int klucz, const DataRecBase* a, const DataRecBase* b) const override;
  // A row made or set through the buffer ends the kept keys' use (see Zapamietane).
  void KopiujRek(DataRecBase* c, const DataRecBase* z) const override {
    zapamietane_.aktualne = false;
    *static_cast<ObrMagMiniRec*>(c) = *static_cast<const ObrMagMiniRec*>(z);
  }
  DataRecBase* UtworzRek() const override {
    zapamietane_.aktualne = false;
    return new ObrMagMiniRec;
  }
  ObrMagMiniRec* Rek(int i) const { return static_cast<ObrMagMiniRec*>(Elementy[i]); }

  // Adds the ten amounts into the first held row of the same Klucz, else appends a copy.
  void DodajSumujac(const ObrMagMiniRec& wiersz);

  // Ranks the rows' names once (a loading's end), so that sorts compare integers where they
  // would compare the names' collation keys. A sort uses the ranks while every row carries
  // this ranking (rows added, or renamed, afterwards need a new ranking; until then a sort
  // builds the keys itself). Without a collator nothing is ranked. With the ranks a sort is
  // stable: rows the comparison finds equal (keys without the name tie-break, or equal
  // name and Klucz) keep their order.
  void UszeregujNazwy();
  uint32_t SzeregNazw = 0;  // the current ranking, 0 none

protected:
  // Porownaj's order over keys taken once per row: the texts' collation sort keys and the
  // amounts.
  void SortujElementy(int klucz) override;

private:
  bool SortujWgRang(int klucz);
  bool SortujWgZapamietanych(int klucz);
  // The rows' numbers in the ranking's order, in their present order; false where the buffer
  // no longer holds exactly the ranked rows.
  bool NumeryWierszy(std::vector<uint32_t>& nr) const;
  // Notes the order a sort left: the rows by their old numbers nr, in the order porzadek.
  void ZapamietajPorzadek(const std::vector<uint32_t>& nr, const std::vector<uint32_t>& porzadek);
  // Number key k's words of the ranked rows, made at the first sort by it; false where a row's
  // amount has no such word.
  bool KluczeLiczby(int k) const;
  // Makes the rows' numbers and places by name of Zapamietane at the first sort by a number
  // key; false where the buffer no longer holds the ranked rows.
  bool Zapamietaj();

  // For the sorts by number keys, which then read no row, made at the first of them after a
  // ranking (UszeregujNazwy notes only the count and whether no two rows share a place): the
  // rows numbered in their order then, per row (by number) its places by name, per key sorted
  // by its words of the same order, and the rows' order left by the last sort. Used while the
  // buffer holds exactly the ranked rows and has made or set none since (amounts changed
  // afterwards need a new ranking, as renamed rows do). A run that never sorts by a number
  // keeps none of it.
  struct Zapamietane {
    mutable bool aktualne = false;
    int ile = 0;
    bool rozneMiejsca = false;
    std::vector<DataRecBase*> rekordy;
    std::vector<uint32_t> rangi[2];
    std::vector<uint32_t> poNazwie[2];  // the rows by name, when no two share their place
    mutable std::vector<uint64_t> liczby[23];  // empty for the keys not made (yet)
    mutable bool bezLiczb[23] = {};            // keys whose words could not be made
    std::vector<DataRecBase*> ostatnie;
    std::vector<uint32_t> porzadek;
  } zapamietane_;
};
