/*
 * Builds the shop list from one SQL query over Sklep joined to Kontrahent and keeps its rows in
 * memory. The accessors then read entries by index or by id without going back to the database.
 */
#include "platform/suite/ORXFastInfoKontrahenci.h"

#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXZapytanie.h"

namespace {

// The integer columns of Sklep a caller may number the shops by (the name goes into the SQL).
const char* const kKolumnyNumeru[] = {"NrSklepu", "KolejnyWDniuBO", "Rola", "SklepId"};

// Compares the caller's name with the allowed columns without regard to case and answers the
// list's own spelling, so only these four names can reach the SQL text; any other name raises
// Exception.
const char* KolumnaNumeru(const AnsiString& nazwa) {
  for (const char* k : kKolumnyNumeru)
    if (nazwa.SameText(k)) return k;
  throw Exception("Nieznana kolumna numeru sklepu: " + nazwa);
}

}  // namespace

std::unique_ptr<TORX_FastInfo_Kontrahenci> TORX_FastInfo_Kontrahenci::UtworzListeSklepow(
    TDmORXWDWykazy* wykazy, bool tylkoZaznaczone, const AnsiString& kolumnaNumeru, bool wgNumeru,
    bool zZapomnianymi) {
  const std::string numer = std::string("S.") + KolumnaNumeru(kolumnaNumeru);
  // A null number reads as 0. Znacznik is 0 only for Rola 2, and a null Rola counts as 0, so such
  // a shop is marked.
  std::string sql = "select S.SklepId, K.Nazwa, K.Skrot, coalesce(" + numer +
                    ", 0) as Numer, case when coalesce(S.Rola, 0) = 2 then 0 else 1 end as Znacznik"
                    " from Sklep S join Kontrahent K on K.KontrId = S.SklepId where 1 = 1";
  if (!zZapomnianymi) sql += " and K.Zapomniana = 0";
  if (tylkoZaznaczone) sql += " and coalesce(S.Rola, 0) <> 2";
  // SklepId breaks ties, so shops with the same number or name come in a fixed order.
  sql += wgNumeru ? " order by Numer, S.SklepId" : " order by K.Nazwa, S.SklepId";

  auto lista = std::unique_ptr<TORX_FastInfo_Kontrahenci>(new TORX_FastInfo_Kontrahenci);
  auto q = orxsuite::Otworz(wykazy, sql.c_str());
  for (; !q->Eof(); q->Next()) {
    Wpis w;
    w.Id = q->FieldByName("SklepId")->GetAsInteger();
    w.Dane.Nazwa = q->FieldByName("Nazwa")->GetAsString();
    w.Dane.Skrot = q->FieldByName("Skrot")->GetAsString();
    w.Dane.Numer = q->FieldByName("Numer")->GetAsInteger();
    w.Dane.Znacznik = q->FieldByName("Znacznik")->GetAsInteger() != 0;
    lista->wpisy_.push_back(std::move(w));
  }
  return lista;
}

const TORX_FastInfo_Kontrahenci::Wpis& TORX_FastInfo_Kontrahenci::Element(int i) const {
  // GetId and GetDane both go through here, so an index outside 0 .. GetIle()-1 raises EListError
  // naming that index.
  if (i < 0 || i >= GetIle()) throw EListError("Indeks listy poza zakresem (" + AnsiString(i) + ")");
  return wpisy_[i];
}

int TORX_FastInfo_Kontrahenci::GetId(int i) const { return Element(i).Id; }

const TORX_FastInfo_DaneKontrahenta* TORX_FastInfo_Kontrahenci::GetDane(int i) const { return &Element(i).Dane; }

int TORX_FastInfo_Kontrahenci::SpiszKontrahentow(TMacSetOfIntegers* zbior) const {
  for (const Wpis& w : wpisy_) zbior->Add(w.Id);
  // Answers the list's size even when some ids were already in the set.
  return GetIle();
}

const TORX_FastInfo_DaneKontrahenta* TORX_FastInfo_Kontrahenci::ZnajdzDaneKontrahenta(int id) const {
  for (const Wpis& w : wpisy_)
    if (w.Id == id) return &w.Dane;
  return nullptr;
}
