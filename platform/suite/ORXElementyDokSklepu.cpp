// Elements read from a shop's copies (SklepUzytkownik, SklepMagazyn, SklepKasa, SklepOplata), by the
// shop's id and the element's id in that shop.
#include "platform/suite/ORXElementyDok.h"
#include "platform/suite/ORXZapytanie.h"

void TDmORXElementDok::OdczytajKopieZeSklepu(int sklepId, int id, bool) {
  OtworzNowy();
  // The flag is cleared first, so a failed read never keeps an earlier copy's mark, and CzyPusty
  // then reports the element empty.
  SetKopiaZeSklepu(false);
  const char* sql = SqlKopii();
  // Kinds without SqlKopii, such as currencies, and negative ids return at once; unlike Czytaj, id
  // 0 is queried for every kind.
  if (!sql || id < 0) return;
  auto q = orxsuite::Otworz(GetWykazy(), sql, {sklepId, id});
  if (q->Eof()) return;
  Wczytaj(*q);
  Odczytaj(id);
  // Set only after Wczytaj and Odczytaj have succeeded, so an exception from either leaves the
  // flag false.
  SetKopiaZeSklepu(true);
}

const char* TDmORXUzytkownik::SqlKopii() const {
  return "select * from SklepUzytkownik where SklepId = ? and SklepUzId = ?";
}
const char* TDmORXMagazyn::SqlKopii() const { return "select * from SklepMagazyn where SklepId = ? and SklepMagId = ?"; }
const char* TDmORXKontoBankowe::SqlKopii() const {
  // The alias lets the shared Wczytaj read the shop's bank id through its BankId column.
  return "select K.*, K.SklepBankId as BankId from SklepKontoBankowe K where K.SklepId = ? and K.SklepKBId = ?";
}
const char* TDmORXBank::SqlKopii() const { return "select * from SklepBank where SklepId = ? and SklepBankId = ?"; }
bool TDmORXKontoBankowe::CzySklepKontoBankoweIstnieje(TDmORXWDWykazy* wykazy, int sklepId, int sklepKBId) {
  auto q = orxsuite::Otworz(wykazy, "select count(*) as Ile from SklepKontoBankowe where SklepId = ? and SklepKBId = ?",
                            {sklepId, sklepKBId});
  // The count query always yields one row, so no Eof check is needed.
  return q->FieldByName("Ile")->GetAsInteger() > 0;
}
const char* TDmORXKasa::SqlKopii() const { return "select * from SklepKasa where SklepId = ? and SklepKasaId = ?"; }
const char* TDmORXOplata::SqlKopii() const { return "select * from SklepOplata where SklepId = ? and SklepOplataId = ?"; }
