/*
 * Decodes the payment and loyalty-card texts of till documents into fixed arrays and fields. It
 * also keeps the payment forms' abbreviations read from FormaPlatnosci.
 */
#include "platform/suite/ORXPlatnosciKasowe.h"

#include <string>

#include "platform/db/KMQuery.h"
#include "platform/suite/ORXTekstyWartosci.h"
#include "platform/suite/ORXZapytanie.h"

bool DekodujLicznikiPlatnosciDetNaFakturzeDoPar(int (&liczniki)[10], const AnsiString& tekst) {
  std::vector<AnsiString> p = PolaTekstu(tekst);
  // All ten entries are set: missing ones become 0, and fields past the tenth are ignored.
  for (size_t i = 0; i < 10; ++i) liczniki[i] = i < p.size() ? p[i].ToIntDef(0) : 0;
  return !p.empty();
}

bool DekodujPlatnosciZwParKas(const AnsiString& tekst, const TDmORXDokument*, double (&kwoty)[10]) {
  std::vector<AnsiString> p = PolaTekstu(tekst);
  for (size_t i = 0; i < 10; ++i) kwoty[i] = i < p.size() ? LiczbaPola(p[i]) : 0;
  return !p.empty();
}

bool TDmORXRabatyKasowe::Dekoduj(AnsiString& rabat, AnsiString& nrKarty, int& poziom, TDateTime& data,
                                 const AnsiString& tekst) {
  std::vector<AnsiString> p = PolaTekstu(tekst);
  // Padding to four fields makes missing ones empty, so the reads below stay in range.
  p.resize(4);
  rabat = p[0];
  nrKarty = p[1];
  poziom = p[2].ToIntDef(0);
  data = TDateTime();
  TDateTime d;
  unsigned short r = 0, m = 0, dz = 0;
  // The date is kept only when it has exactly ten characters and is a valid date.
  if (p[3].Length() == 10 && sscanf(p[3].c_str(), "%hu-%hu-%hu", &r, &m, &dz) == 3 && TryEncodeDate(r, m, dz, d)) data = d;
  // True for any non-blank text, even when no field could be read.
  return !tekst.Trim().IsEmpty();
}

void TORXFormyPlatnosci::OdczytajZBazy() {
  formy_.clear();
  auto q = orxsuite::Otworz(wykazy_, "select FormaId, Skrot from FormaPlatnosci order by FormaId");
  for (; !q->Eof(); q->Next())
    formy_.emplace_back(q->FieldByName("FormaId")->GetAsInteger(), orxsuite::Tekst(*q, "Skrot"));
}

AnsiString TORXFormyPlatnosci::GetSkroty(int formaId) const {
  for (const auto& [id, skrot] : formy_)
    if (id == formaId) return skrot;
  return AnsiString();
}
