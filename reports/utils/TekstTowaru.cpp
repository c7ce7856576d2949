/*
 * Returns one text of a goods record as a string_view without copying. Rate names come from a
 * per-thread cache keyed by rate code.
 */
#include "reports/utils/TekstTowaru.h"

#include <cstdint>
#include <map>

#include "platform/suite/ORXStawkiVat.h"

namespace {

// A rate's name, made once per code: the rows of a report share a few rates.
const AnsiString& NazwaStawki(int stawka) {
  // Each thread has its own map, so no lock is needed. std::map nodes never move, so returned
  // references stay valid while the thread lives.
  static thread_local std::map<int16_t, AnsiString> nazwy;
  // The rate is narrowed to int16_t before both the lookup and the naming.
  const auto kod = static_cast<int16_t>(stawka);
  auto it = nazwy.find(kod);
  if (it == nazwy.end()) it = nazwy.emplace(kod, NazwaStawkiVat(kod, false)).first;
  return it->second;
}

}  // namespace

std::string_view TekstTowaru(const RapTowarRec& t, TTekstTowaru co) {
  switch (co) {
    case TTekstTowaru::Nazwa: return t.Nazwa().Widok();
    case TTekstTowaru::Kod: return t.Kod();
    case TTekstTowaru::JM: return t.JM().Widok();
    case TTekstTowaru::Stawka: return NazwaStawki(t.Stawka);
    case TTekstTowaru::Asortyment: return t.Asortyment().Widok();
    // A category id of 0 or below yields an empty view.
    case TTekstTowaru::Kategoria: return t.KatId > 0 ? t.Kategoria().Widok() : std::string_view();
    case TTekstTowaru::Opis1: return t.Opis1();
    case TTekstTowaru::Opis2: return t.Opis2();
    case TTekstTowaru::Opis3: return t.Opis3();
    case TTekstTowaru::Opis4: return t.Opis4();
    case TTekstTowaru::Indeks1: return t.Indeks1();
    case TTekstTowaru::Indeks2: return t.Indeks2();
  }
  // Reached only for a value outside the enum's named ones; the result is an empty view.
  return {};
}
