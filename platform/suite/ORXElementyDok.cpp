/*
 * Reads each document element from its own table: Czytaj resets the element to new, runs the
 * kind's SqlWiersza with the id, lets the kind's Wczytaj copy its columns, then Odczytaj marks it
 * read under that id. These kinds name no Tabela, so Odczytaj runs no second query. Bank account
 * numbers are formatted here too, currency codes are looked up for the head office or a shop, and
 * the default currency is read.
 */
#include "platform/suite/ORXElementyDok.h"

#include "platform/brk/TxTools.h"
#include "platform/suite/ORXZapytanie.h"

using orxsuite::Otworz;
using orxsuite::Tekst;

void TDmORXElementDok::Czytaj(int id) {
  OtworzNowy();
  // Ids below the kind's first id leave the element new without a query: 0 and negatives for most
  // kinds, only negatives for bank accounts and banks.
  if (id < PierwszeId()) return;
  auto q = Otworz(GetWykazy(), SqlWiersza(), {id});
  // OtworzNowy resets only the base fields, so after a missing row the kind's own fields still
  // hold the last row read.
  if (q->Eof()) return;
  Wczytaj(*q);
  Odczytaj(id);
}

const char* TDmORXUzytkownik::SqlWiersza() const { return "select * from Uzytkownik where UzId = ?"; }
void TDmORXUzytkownik::Wczytaj(const TKMQuery& q) {
  nazwisko_ = Tekst(q, "Nazwisko");
  identyfikator_ = Tekst(q, "Identyfikator");
}

const char* TDmORXMagazyn::SqlWiersza() const { return "select * from Magazyn where MagId = ?"; }
void TDmORXMagazyn::Wczytaj(const TKMQuery& q) { nazwa_ = Tekst(q, "Nazwa"); }

const char* TDmORXKasa::SqlWiersza() const { return "select * from Kasa where KasaId = ?"; }
void TDmORXKasa::Wczytaj(const TKMQuery& q) { nazwa_ = Tekst(q, "Nazwa"); }

const char* TDmORXKontoBankowe::SqlWiersza() const { return "select * from KontoBankowe where KBId = ?"; }
void TDmORXKontoBankowe::Wczytaj(const TKMQuery& q) {
  numer_ = Tekst(q, "Numer");
  nazwa_ = Tekst(q, "Nazwa");
  typ_ = q.FieldByName("Typ")->GetAsInteger();
  TMField* bank = q.FindField("BankId");
  // BankId may be absent or null and both give -1; the shop copy's SQL aliases SklepBankId to
  // BankId so that it is read here too.
  bankId_ = !bank || bank->GetIsNull() ? -1 : bank->GetAsInteger();
}

AnsiString TDmORXKontoBankowe::FormatujNrKonta(const AnsiString& numer) {
  // Uppercases the number and keeps only letters and digits, so blanks and dashes from input drop
  // out.
  AnsiString czyste = TxTools(numer.UpperCase()).DelAnyOtherChar("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789").GetText();
  const std::string& s = czyste.str();
  bool kraj = s.size() >= 2 && s[0] >= 'A' && s[0] <= 'Z' && s[1] >= 'A' && s[1] <= 'Z';
  // Worked: "pl12-3456 7890" cleans to "PL1234567890" and prints as "PL12 3456 7890"; digits only,
  // "12345678" prints as "12 3456 78", the last group shorter.
  size_t pierwsza = kraj ? 4 : 2;
  std::string out = s.substr(0, std::min(pierwsza, s.size()));
  for (size_t i = pierwsza; i < s.size(); i += 4) out += " " + s.substr(i, 4);
  return AnsiString(out);
}

const char* TDmORXBank::SqlWiersza() const { return "select * from Bank where BankId = ?"; }
void TDmORXBank::Wczytaj(const TKMQuery& q) {
  nazwa_ = Tekst(q, "Nazwa");
  adres_ = Tekst(q, "Adres");
  swift_ = Tekst(q, "SWIFT");
}

const char* TDmORXOplata::SqlWiersza() const { return "select * from Oplata where OplataId = ?"; }
void TDmORXOplata::Wczytaj(const TKMQuery& q) {
  nazwa_ = Tekst(q, "Nazwa");
  komentarz_ = Tekst(q, "Komentarz");
}

const char* TDmORXWaluta::SqlWiersza() const { return "select * from Waluta where WalId = ?"; }
void TDmORXWaluta::Wczytaj(const TKMQuery& q) {
  kod_ = Tekst(q, "Kod");
  nazwa_ = Tekst(q, "Nazwa");
  skrot1_ = Tekst(q, "Skrot1");
  skrot100_ = Tekst(q, "Skrot100");
}

AnsiString TDmORXWaluta::UstalKodWaluty(TDmORXWDWykazy* wykazy, int walId, int sklepId) {
  // A sklepId below 0 reads the head office's Waluta; any other value reads the shop's own list by
  // its own currency id.
  auto q = sklepId < 0 ? Otworz(wykazy, "select Kod from Waluta where WalId = ?", {walId})
                       : Otworz(wykazy, "select Kod from SklepWaluta where SklepId = ? and SklepWalId = ?",
                                {sklepId, walId});
  return q->Eof() ? AnsiString() : q->FieldByName("Kod")->GetAsString();
}

bool TDmORXWaluta::CzytajDomyslna() {
  // The lowest id wins when several currencies have Znaczenie 1; the answer depends on whether
  // Czytaj found a row for that id.
  auto q = Otworz(GetWykazy(), "select min(WalId) as WalId from Waluta where Znaczenie = 1");
  int id = q->FieldByName("WalId")->GetAsInteger();
  Czytaj(id);
  return !GetNowy();
}
