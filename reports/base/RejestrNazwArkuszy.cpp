/*
 * Builds worksheet names from free names. Dodaj strips the characters ' / ? * : [ ] from each
 * name, cuts it to 31 characters and counts how often each cleaned name occurs. UstalNazwy then
 * suffixes "_" and the id to every name counted more than once. The lookups go through the id map,
 * which points into records owned by the order list; a repeated id keeps both records in that
 * list, and the lookups find the later one.
 */
#include "reports/base/RejestrNazwArkuszy.h"

#include "platform/brk/TxTools.h"

AnsiString NazwaZNumerem(const AnsiString& nazwa, int id, const AnsiString& przedrostek) {
  AnsiString tekst = przedrostek.IsEmpty() ? nazwa : przedrostek + "_" + nazwa;
  AnsiString ogon = "_" + AnsiString(id);
  // Example: a 30-character name with id 123 gives the suffix "_123" (4 characters); 34 exceeds
  // 31, so the name is cut to 27 and the result is exactly 31.
  if (tekst.Length() + ogon.Length() > RejestrNazwArkuszy::kMaxDlugosc)
    tekst = tekst.SubString(1, RejestrNazwArkuszy::kMaxDlugosc - ogon.Length());
  return tekst + ogon;
}

void RejestrNazwArkuszy::Dodaj(int id, const AnsiString& nazwa) {
  auto rec = std::make_unique<ArkuszRec>();
  rec->Id = id;
  rec->Nazwa = nazwa;
  AnsiString czysta = TxTools(nazwa).DelAnyChar("'/?*:[]").GetText();
  if (czysta.Length() > kMaxDlugosc) czysta = czysta.SubString(1, kMaxDlugosc);
  rec->NazwaArkusza = czysta;
  ++LicznikNazw[nazwa];
  ++LicznikNazwArkuszy[czysta];
  WgId[id] = rec.get();
  Kolejnosc.push_back(std::move(rec));
}

void RejestrNazwArkuszy::UstalNazwy() {
  for (auto& rec : Kolejnosc) {
    auto it = LicznikNazwArkuszy.find(rec->NazwaArkusza);
    if (it != LicznikNazwArkuszy.end() && it->second > 1)
      rec->NazwaArkusza = NazwaZNumerem(rec->NazwaArkusza, rec->Id, AnsiString());
  }
}

const ArkuszRec* RejestrNazwArkuszy::Znajdz(int id) const {
  auto it = WgId.find(id);
  return it == WgId.end() ? nullptr : it->second;
}

AnsiString RejestrNazwArkuszy::GetNazwa(int id) const {
  const ArkuszRec* r = Znajdz(id);
  return r ? r->Nazwa : AnsiString();
}

AnsiString RejestrNazwArkuszy::GetNazwaArkusza(int id) const {
  const ArkuszRec* r = Znajdz(id);
  return r ? r->NazwaArkusza : AnsiString();
}
