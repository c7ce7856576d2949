/*
 * Reads consents and their version texts straight from the Zgoda and ZgodaWersja tables, and
 * parses the stored decision time of a consent event.
 */
#include "platform/suite/ORXZgody.h"

#include "platform/brk/DateTools.h"
#include "platform/db/KMQuery.h"
#include "platform/suite/ORXZapytanie.h"

AnsiString TDmORXZgoda::OdczytajTekstWersji(TDmORXWDWykazy* wykazy, const AnsiString& wersja, int zgodaId, int) {
  auto q = orxsuite::Otworz(wykazy, "select Tekst from ZgodaWersja where ZgodaId = ? and Wersja = ?",
                            {zgodaId, wersja});
  return q->Eof() ? AnsiString() : q->FieldByName("Tekst")->GetAsString();
}

void TDmORXListaZgod::DodajStary(int id) {
  auto q = orxsuite::Otworz(wykazy_, "select Nazwa, Komentarz, Wersja from Zgoda where ZgodaId = ?", {id});
  if (q->Eof()) {
    // With the position cleared, GetElement returns null after a failed read, so an earlier
    // consent cannot be taken for this one.
    pozycja_ = -1;
    return;
  }
  auto z = std::make_unique<TDmORXZgoda>();
  z->id_ = id;
  z->nazwa_ = q->FieldByName("Nazwa")->GetAsString();
  z->komentarz_ = q->FieldByName("Komentarz")->GetAsString();
  z->wersja_ = q->FieldByName("Wersja")->GetAsString();
  elementy_.push_back(std::move(z));
  pozycja_ = GetIlosc() - 1;
}

void TORXZdarzOs::DekodujKiedy(const AnsiString& tekst, TDateTime& kiedy, int& rodzaj) {
  const std::string& s = tekst.str();
  size_t sr = s.find(';');
  try {
    TdtTools t;
    // Only the part before the first ';' is the time; with no ';', substr takes the whole text.
    t.FromString(AnsiString(s.substr(0, sr)), 6);
    kiedy = t.Value;
  } catch (...) {
    return;
  }
  // Text after the ';' that is not a number keeps the caller's kind, because ToIntDef falls back
  // to it.
  if (sr != std::string::npos) rodzaj = AnsiString(s.substr(sr + 1)).ToIntDef(rodzaj);
}
