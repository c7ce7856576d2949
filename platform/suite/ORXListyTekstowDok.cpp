/*
 * Reads the document-text configuration from Konfig: the names of up to ten text lists and their
 * texts for one key, plus an index of document types and groups. KluczZestawu picks the key prefix
 * from the counterparty, the fixed flag and the organisation mode. Odczytaj then fills nazwy_ and
 * teksty_ from the rows under that prefix. The type and group indexes are read once, on first use
 * by either getter.
 */
#include "platform/suite/ORXListyTekstowDok.h"

#include <algorithm>

#include "platform/suite/ORXZapytanie.h"

TORXListyTekstowDok::TORXListyTekstowDok(TDmORXWDWykazy* wykazy, int typDok, int kontrId)
    : wykazy_(wykazy), typDok_(typDok), organizacja_(2), staly_(true), kontrId_(kontrId) {}

int TORXListyTekstowDok::UstalCzyTekstyDokDlaKontrahentaLubPlatnika(TDmORXWDWykazy* wykazy, int, int kontrId,
                                                                   int platnikId) {
  // Checks the counterparty first and then the payer, skipping ids below 1. It returns the first
  // id that has any TekstyDok row whose name starts with "K<id>.". For example, a counterparty 7
  // with none and a payer 9 with some gives 9; if neither has any, it gives 0.
  for (int id : {kontrId, platnikId}) {
    if (id < 1) continue;
    const AnsiString wzor = "K" + IntToStr(id) + ".%";
    auto q = orxsuite::Otworz(wykazy, "select count(*) as Ile from Konfig where ParGrupa = 'TekstyDok' and ParNazwa like ?",
                              {wzor});
    if (q->FieldByName("Ile")->GetAsInteger() > 0) return id;
  }
  return 0;
}

TORXListyTekstowDok::TORXListyTekstowDok(TDmORXWDWykazy* wykazy, int, int, int, int)
    : wykazy_(wykazy), typDok_(-1) {}

TORXListyTekstowDok::~TORXListyTekstowDok() = default;

int TORXListyTekstowDok::GetOrganizacja() {
  // Read only while the cached value is negative; a missing row or a non-numeric value yields 2.
  if (organizacja_ < 0) {
    auto q = orxsuite::Otworz(wykazy_,
                              "select ParWartosc from Konfig where ParGrupa = 'TekstyDok' and ParNazwa = 'Organizacja'");
    organizacja_ = q->Eof() ? 2 : q->FieldByName("ParWartosc")->GetAsString().Trim().ToIntDef(2);
  }
  return organizacja_;
}

AnsiString TORXListyTekstowDok::KluczZestawu() const {
  // A counterparty id above 0 wins: 15 gives "K15". Otherwise a fixed set uses the type number,
  // mode 0 the shared "W", mode 1 "G" plus the type, and any other mode the type number.
  if (kontrId_ > 0) return "K" + IntToStr(kontrId_);
  if (staly_) return IntToStr(typDok_);
  switch (organizacja_) {
    case 0: return "W";
    case 1: return "G" + IntToStr(typDok_);
    default: return IntToStr(typDok_);
  }
}

void TORXListyTekstowDok::Odczytaj() {
  for (AnsiString& n : nazwy_) n = AnsiString();
  for (auto& t : teksty_) t.reset();
  // Loads the organisation mode when the set is not fixed, so KluczZestawu sees the configured
  // value.
  if (!staly_) GetOrganizacja();
  const AnsiString prefiks = KluczZestawu() + ".";
  {
    auto q = orxsuite::Otworz(wykazy_, "select ParNazwa, ParWartosc from Konfig where ParGrupa = 'TekstyDok'");
    for (; !q->Eof(); q->Next()) {
      AnsiString nazwa = q->FieldByName("ParNazwa")->GetAsString();
      // Only names beginning with the prefix count: with prefix "K15." the row "K15.3" sets the
      // name of list 3, and numbers outside 1..10 are ignored.
      if (nazwa.Pos(prefiks) != 1) continue;
      int n = nazwa.SubString(prefiks.Length() + 1, nazwa.Length()).ToIntDef(0);
      if (n >= 1 && n <= 10) nazwy_[n - 1] = q->FieldByName("ParWartosc")->GetAsString();
    }
  }
  // Texts by list, in the order of their numbers.
  std::vector<std::pair<int, AnsiString>> wpisy[10];
  auto q = orxsuite::Otworz(wykazy_, "select ParNazwa, ParWartosc from Konfig where ParGrupa = 'TekstyDokListy'");
  for (; !q->Eof(); q->Next()) {
    AnsiString nazwa = q->FieldByName("ParNazwa")->GetAsString();
    if (nazwa.Pos(prefiks) != 1) continue;
    AnsiString reszta = nazwa.SubString(prefiks.Length() + 1, nazwa.Length());
    const int kropka = reszta.Pos(".");
    // Rows are "<prefix><list>.<position>"; a dot at position 1 means the list number is empty, so
    // the row is skipped.
    if (kropka < 2) continue;
    const int n = reszta.SubString(1, kropka - 1).ToIntDef(0);
    const int j = reszta.SubString(kropka + 1, reszta.Length()).ToIntDef(0);
    if (n < 1 || n > 10 || j < 1) continue;
    wpisy[n - 1].emplace_back(j, q->FieldByName("ParWartosc")->GetAsString());
  }
  for (int i = 0; i < 10; ++i) {
    if (wpisy[i].empty()) continue;
    // Sorted by position number; the sort is stable, so equal numbers keep query order. Only lists
    // with at least one entry get a TStringList, so GetTeksty returns null for the rest.
    std::stable_sort(wpisy[i].begin(), wpisy[i].end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    teksty_[i] = std::make_unique<TStringList>();
    for (const auto& w : wpisy[i]) teksty_[i]->Add(w.second);
  }
}

const TStringList* TORXListyTekstowDok::GetTeksty(int i) const {
  return i >= 0 && i < 10 ? teksty_[i].get() : nullptr;
}

void TORXListyTekstowDok::WczytajIndeksy() {
  // The indexes are read once; later calls return at once.
  if (indeksy_) return;
  typy_.clear();
  grupy_.clear();
  {
    auto q = orxsuite::Otworz(wykazy_,
                              "select ParNazwa, ParWartosc from Konfig where ParGrupa = 'TekstyDokGrupy' "
                              "order by Kolejnosc");
    for (; !q->Eof(); q->Next()) {
      const AnsiString id = q->FieldByName("ParNazwa")->GetAsString().Trim();
      // Only group names made entirely of digits after trimming are kept, in Kolejnosc order.
      const bool ok =
          !id.IsEmpty() && std::all_of(id.str().begin(), id.str().end(), [](char c) { return c >= '0' && c <= '9'; });
      if (ok) grupy_.push_back({id.ToIntDef(0), q->FieldByName("ParWartosc")->GetAsString(), {}});
    }
  }
  auto q = orxsuite::Otworz(wykazy_, "select ParNazwa, ParWartosc from Konfig where ParGrupa = 'TekstyDokTypy'");
  for (; !q->Eof(); q->Next()) {
    const int typ = q->FieldByName("ParNazwa")->GetAsString().Trim().ToIntDef(-1);
    const int grupa = q->FieldByName("ParWartosc")->GetAsString().Trim().ToIntDef(-1);
    if (typ < 0 || grupa < 0) continue;
    // typy_ is a map, so a type listed twice keeps the group of the later row.
    typy_[typ] = grupa;
  }
  // Each group collects its types in ascending type order; a type pointing to an unknown group
  // stays in typy_ but belongs to no group.
  for (const auto& [typ, grupa] : typy_)
    for (TGrupa& g : grupy_)
      if (g.Id == grupa) g.Typy.push_back(typ);
  indeksy_ = true;
}

const std::map<int, int>& TORXListyTekstowDok::GetIndeksTypow() {
  WczytajIndeksy();
  return typy_;
}

const std::vector<TORXListyTekstowDok::TGrupa>& TORXListyTekstowDok::GetIndeksGrup() {
  WczytajIndeksy();
  return grupy_;
}

void TORXListyTekstowDok::ZapiszIZmien(int klucz, bool) {
  // Switches the document type to klucz and rereads the names and texts under the new key.
  typDok_ = klucz;
  Odczytaj();
}
