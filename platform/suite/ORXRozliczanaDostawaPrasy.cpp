/*
 * Finds the press delivery that a settlement position refers to, caching each result in a
 * caller-owned map keyed by shop, document and position order. On a miss, CzytajDostawe runs one
 * query against either the shop copy tables or the local ones. The position's additional-data text
 * is then decoded into an issue number and a supplement, and the entry is stored. A hit copies the
 * cached fields to the outputs without touching the database.
 */
#include "platform/suite/ORXRozliczanaDostawaPrasy.h"

#include "platform/suite/ORXPaliwa.h"
#include "platform/suite/ORXZapytanie.h"

namespace {

std::unique_ptr<TKMQuery> CzytajDostawe(TDmORXWDWykazy* wykazy, int sklepId, int dokId, int kolejnosc) {
  // Any non-negative shop id selects the shop copy tables; the texts still join on S.DokId, the
  // local document that the copy maps to.
  if (sklepId >= 0)
    return orxsuite::Otworz(wykazy,
                            "select S.NrDok, S.Data, T.Tekst from SklepDok S join SklepPozDok P on "
                            "P.SklepId = S.SklepId and P.SklepDokId = S.SklepDokId and P.Kolejnosc = ? "
                            "left join TekstPoz T on T.DokId = S.DokId and T.Kolejnosc = P.Kolejnosc and T.Znaczenie = ? "
                            "where S.SklepId = ? and S.SklepDokId = ?",
                            {kolejnosc, kTekstDodatkowychDanychPoz, sklepId, dokId});
  return orxsuite::Otworz(wykazy,
                          "select D.NrDok, D.Data, T.Tekst from Dok D join PozDok P on P.DokId = D.DokId and "
                          "P.Kolejnosc = ? left join TekstPoz T on T.DokId = D.DokId and T.Kolejnosc = P.Kolejnosc "
                          "and T.Znaczenie = ? where D.DokId = ?",
                          {kolejnosc, kTekstDodatkowychDanychPoz, dokId});
}

}  // namespace

bool TORXRozliczanaDostawaPrasy::ZnajdzLubDodaj(Lista& lista, TDmORXWDWykazy* wykazy, int sklepId, int dokId,
                                                int kolejnosc, AnsiString& nrDostawy, TDateTime& dataDostawy,
                                                int& nrWydania, AnsiString& dodatek) {
  // Every negative shop id becomes -1, so all local lookups of one document and position share a
  // single cache entry.
  const auto klucz = std::make_tuple(sklepId < 0 ? -1 : sklepId, dokId, kolejnosc);
  auto it = lista.find(klucz);
  if (it == lista.end()) {
    auto q = CzytajDostawe(wykazy, std::get<0>(klucz), dokId, kolejnosc);
    // No row means the document or its position is missing; nothing is cached, so a later call
    // queries again.
    if (q->Eof()) return false;
    TORXRozliczanaDostawaPrasy d;
    d.NrDostawy = q->FieldByName("NrDok")->GetAsString();
    d.DataDostawy = q->FieldByName("Data")->GetAsDateTime();
    TORXDodatkoweDanePozycji dane;
    dane.Dekoduj(q->FieldByName("Tekst")->GetAsString());
    // A text that gives no issue ends as issue 0 with an empty supplement, whatever the decode
    // wrote into the fields.
    if (!TORXDodatkoweDanePozycji::DekodujNrWydaniaIDodatek(d.NrWydania, d.Dodatek, dane.Wydanie)) {
      d.NrWydania = 0;
      d.Dodatek = AnsiString();
    }
    it = lista.emplace(klucz, d).first;
  }
  nrDostawy = it->second.NrDostawy;
  dataDostawy = it->second.DataDostawy;
  nrWydania = it->second.NrWydania;
  dodatek = it->second.Dodatek;
  return true;
}
