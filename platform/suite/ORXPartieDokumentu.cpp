/*
 * Loads the batch allocations of one or two documents into maps keyed by position order number. It
 * then builds a flat list of print lines over a position band and moves the positions' cursor to
 * one of those lines. UtworzIndeksPozycjiWydruku fills linie_, which UstawSieNaPozycjiWydruku
 * reads. biezaca_ points into partie_, so Wczytaj drops both before reloading.
 */
#include "platform/suite/ORXPartieDokumentu.h"

#include <string>

#include "platform/brk/MacSetOfIntegers.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "platform/suite/ORXZapytanie.h"

// Only rows of meaning 0 are read. The order by Kolejnosc, PMId gives each position's vector its
// batch order, and a null date becomes an empty TDateTime.
void TDmORXPartieDokumentu::WczytajDokument(int dokId, std::map<int, std::vector<TORXPartiaLinii>>& do_) {
  do_.clear();
  auto q = orxsuite::Otworz(
      wykazy_,
      "select R.Kolejnosc, R.Ilosc, R.StanPocz, R.StanKonc, P.NrPartii, P.DataDostawy, P.NrDostawy, P.DataWaznosci, "
      "P.DodOpis1, P.DodOpis2, P.DodOpis3, P.DodOpis4, P.CenaZak, P.Dostarczono, P.Pozostalo, K.Nazwa, K.NIP "
      "from RozPrtMag R join PrtMag P on P.PMId = R.PMId and P.TowId = R.TowId "
      "left join Kontrahent K on K.KontrId = P.DostawcaId "
      "where R.DokId = ? and R.Znaczenie = 0 order by R.Kolejnosc, R.PMId",
      {dokId});
  for (; !q->Eof(); q->Next()) {
    TORXPartiaLinii p;
    auto tekst = [&](const char* n) { return q->FieldByName(n)->GetAsString().Trim(); };
    auto data = [&](const char* n) { return q->FieldByName(n)->GetIsNull() ? TDateTime() : q->FieldByName(n)->GetAsDateTime(); };
    p.NrPartii = tekst("NrPartii");
    p.NrDostawy = tekst("NrDostawy");
    p.DataDostawy = data("DataDostawy");
    p.DataWaznosci = data("DataWaznosci");
    p.Dostawca = tekst("Nazwa");
    p.NIPDostawcy = tekst("NIP");
    for (int i = 0; i < 4; ++i) p.DodOpis[i] = tekst(("DodOpis" + std::to_string(i + 1)).c_str());
    p.Ilosc = q->FieldByName("Ilosc")->GetAsFloat();
    p.StanPocz = q->FieldByName("StanPocz")->GetAsFloat();
    p.StanKonc = q->FieldByName("StanKonc")->GetAsFloat();
    p.CenaZak = q->FieldByName("CenaZak")->GetAsFloat();
    p.Dostarczono = q->FieldByName("Dostarczono")->GetAsFloat();
    p.Pozostalo = q->FieldByName("Pozostalo")->GetAsFloat();
    do_[q->FieldByName("Kolejnosc")->GetAsInteger()].push_back(p);
  }
}

void TDmORXPartieDokumentu::Wczytaj(int dokId, int drugiId) {
  // Both are cleared first because the lines and biezaca_ refer to the batches about to be
  // replaced.
  biezaca_ = nullptr;
  linie_.clear();
  WczytajDokument(dokId, partie_);
  if (drugiId != -1) WczytajDokument(drugiId, partieDrugiego_);
  else partieDrugiego_.clear();
  wczytane_ = true;
}

const std::vector<TORXPartiaLinii>* TDmORXPartieDokumentu::PartiePozycji(int kolejnosc, bool drugi) const {
  const auto& p = drugi ? partieDrugiego_ : partie_;
  auto it = p.find(kolejnosc);
  // A position whose batch list is empty also answers null.
  return it == p.end() || it->second.empty() ? nullptr : &it->second;
}

int TDmORXPartieDokumentu::UtworzIndeksPozycjiWydruku(TDmORXPozycjeDok* pozycje, const TMacSetOfIntegers& indeksy,
                                                       int jak, bool, bool, bool) {
  linie_.clear();
  biezaca_ = nullptr;
  const int przed = pozycje->GetIndeks();
  for (int i : indeksy.Values()) {
    int kolejnosc = -1;
    // With ppBezPartii, or an index outside the positions, the order number stays -1 and the line
    // gets no batches.
    if (jak != ppBezPartii && i >= 0 && i < pozycje->GetIloscPozycji()) {
      pozycje->SetIndeks(i);
      kolejnosc = pozycje->GetKolejnosc();
    }
    linie_.push_back({i, kolejnosc, -1});
    // Example: indexes 0 and 1, position 0 with two batches and position 1 with none, give the
    // lines (0,-1), (0,0), (0,1), (1,-1) and the answer 4.
    if (const std::vector<TORXPartiaLinii>* p = kolejnosc >= 0 ? PartiePozycji(kolejnosc) : nullptr)
      for (int b = 0; b < static_cast<int>(p->size()); ++b) linie_.push_back({i, kolejnosc, b});
  }
  // The cursor is restored only when it stood on a valid position.
  if (przed >= 0 && przed < pozycje->GetIloscPozycji()) pozycje->SetIndeks(przed);
  return GetIloscLinii();
}

bool TDmORXPartieDokumentu::UstawSieNaPozycjiWydruku(int rekord, TDmORXPozycjeDok* pozycje, int& linia, int& partia) {
  biezaca_ = nullptr;
  if (rekord < 0 || rekord >= GetIloscLinii()) return false;
  const Linia& l = linie_[static_cast<size_t>(rekord)];
  if (l.indeks < 0 || l.indeks >= pozycje->GetIloscPozycji()) return false;
  pozycje->SetIndeks(l.indeks);
  // The query-based SetIndeks stops at the end instead of throwing, so the position actually
  // reached is checked.
  if (pozycje->GetIndeks() != l.indeks) return false;
  linia = rekord;
  partia = l.partia;
  // Batch lines always come from the first document's batches.
  if (l.partia >= 0) biezaca_ = &partie_.at(l.kolejnosc)[static_cast<size_t>(l.partia)];
  return true;
}
