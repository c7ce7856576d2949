/*
 * Loads a counterparty from Kontrahent together with its numbered addresses (KontrAdres) and its
 * descriptions by meaning (KontrOpis). It also builds address lines from their parts and expands
 * the counterparty macros in a printout's special texts. The address and description getters only
 * read what Wczytaj loaded. SetOpisy changes that copy alone, while AktualizujOpisKontrahenta
 * writes straight to the database.
 */
#include "platform/suite/ORXKontrahent.h"

#include <cctype>
#include <cstring>
#include <string>

#include "platform/suite/ORXWDWykazy.h"
#include "platform/suite/ORXZapytanie.h"
#include "platform/db/ORXBazaDanych.h"

using orxsuite::Otworz;
using orxsuite::Tekst;

namespace {

// Columns of KontrAdres by address field.
struct PoleAdresu {
  int pole;
  const char* kolumna;
};
const PoleAdresu kPolaAdresu[] = {
    {pakNazwa, "Nazwa"}, {pakUlica, "Ulica"}, {pakKod, "Kod"}, {pakMiejscowosc, "Miejscowosc"}, {pakFax, "Fax"},
    {pakTelefon, "Telefon"}, {pakEmail, "Email"}, {pakKomentarz, "Komentarz"}, {pakCzesc4, "Czesc4"},
    {pakNrDomu, "NrDomu"}, {pakNrLokalu, "NrLokalu"},
};

// The tax number with its label: "NIP: ..." for a Polish number (digits, or "PL" before
// them), "Nr VAT: ..." for a number of another country (its country code before it); nothing
// without a number.
AnsiString NIPZOpisem(const AnsiString& nip) {
  const std::string n = nip.Trim().str();
  if (n.empty()) return AnsiString();
  // A number counts as foreign when its first two characters are letters other than PL and more
  // characters follow. DE123 gets "Nr VAT: ", while PL123, 123 and a bare AB get "NIP: ".
  const bool obcy = n.size() > 2 && std::isalpha(static_cast<unsigned char>(n[0])) &&
                    std::isalpha(static_cast<unsigned char>(n[1])) && !(std::toupper(n[0]) == 'P' && std::toupper(n[1]) == 'L');
  return AnsiString((obcy ? "Nr VAT: " : "NIP: ") + n);
}

// Field names of the counterparty macros; a name that begins another stands after it.
using Pobierz = AnsiString (*)(const TDmORXKontrahent&);
struct PoleMakra {
  const char* nazwa;
  Pobierz pobierz;
};
const PoleMakra kPolaMakr[] = {
    {"Nazwa", [](const TDmORXKontrahent& k) { return k.Nazwa; }},
    {"Skrot", [](const TDmORXKontrahent& k) { return k.Skrot; }},
    {"Adres", [](const TDmORXKontrahent& k) { return k.GetAdres(); }},
    {"Ulica", [](const TDmORXKontrahent& k) { return TDmORXKontrahent::GenerujUlicaPoStaremu(k.Ulica, k.NrDomu, k.NrLokalu); }},
    {"NrDomu", [](const TDmORXKontrahent& k) { return k.NrDomu; }},
    {"NrLokalu", [](const TDmORXKontrahent& k) { return k.NrLokalu; }},
    {"KodKontr", [](const TDmORXKontrahent& k) { return k.KodKontr; }},
    {"KodKarty", [](const TDmORXKontrahent& k) { return k.KodKarty; }},
    {"Kod", [](const TDmORXKontrahent& k) { return k.Kod; }},
    {"Miasto", [](const TDmORXKontrahent& k) { return k.Miasto; }},
    {"NIPZOpisem", [](const TDmORXKontrahent& k) { return NIPZOpisem(k.NIP); }},
    {"NIP", [](const TDmORXKontrahent& k) { return k.NIP; }},
    {"Telefon", [](const TDmORXKontrahent& k) { return k.Telefon; }},
    {"Fax", [](const TDmORXKontrahent& k) { return k.Fax; }},
    {"Email", [](const TDmORXKontrahent& k) { return k.Email; }},
    {"Bank", [](const TDmORXKontrahent& k) { return k.Bank; }},
    {"Konto", [](const TDmORXKontrahent& k) { return k.Konto; }},
    {"NrAnal", [](const TDmORXKontrahent& k) { return k.NrAnalityki; }},
    {"Pesel", [](const TDmORXKontrahent& k) { return k.Pesel; }},
    {"NaPrzelewie1", [](const TDmORXKontrahent& k) { return k.NaPrzelewie1; }},
    {"NaPrzelewie2", [](const TDmORXKontrahent& k) { return k.NaPrzelewie2; }},
};

bool Zaczyna(const std::string& s, size_t od, const char* co) {
  size_t n = std::strlen(co);
  return s.size() >= od + n && s.compare(od, n, co) == 0;
}

}  // namespace

const char* TDmORXKontrahent::SqlWiersza() const { return "select * from Kontrahent where KontrId = ?"; }

void TDmORXKontrahent::Wczytaj(const TKMQuery& q) {
  Nazwa = Tekst(q, "Nazwa");
  Skrot = Tekst(q, "Skrot");
  Ulica = Tekst(q, "Ulica");
  NrDomu = Tekst(q, "NrDomu");
  NrLokalu = Tekst(q, "NrLokalu");
  Kod = Tekst(q, "Kod");
  Miasto = Tekst(q, "Miasto");
  NIP = Tekst(q, "NIP");
  KodKontr = Tekst(q, "KodKontr");
  NrAnalityki = Tekst(q, "NrAnalityki");
  KodKarty = Tekst(q, "KodKarty");
  Bank = Tekst(q, "Bank");
  Konto = Tekst(q, "Konto");
  Telefon = Tekst(q, "Telefon");
  Fax = Tekst(q, "Fax");
  Email = Tekst(q, "Email");
  NaPrzelewie1 = Tekst(q, "NaPrzelewie1");
  NaPrzelewie2 = Tekst(q, "NaPrzelewie2");
  Pesel = Tekst(q, "Pesel");
  OsobaFizyczna = q.FieldByName("OsobaFizyczna")->GetAsInteger() != 0;
  Zapomniana = q.FieldByName("Zapomniana")->GetAsInteger() != 0;
  int id = q.FieldByName("KontrId")->GetAsInteger();
  adresy_.clear();
  auto a = Otworz(GetWykazy(), "select * from KontrAdres where KontrId = ? order by NrAdresu", {id});
  for (; !a->Eof(); a->Next()) {
    // Addresses are numbered from 0 without gaps; a gap keeps its number with empty fields.
    size_t nr = static_cast<size_t>(std::max(0, a->FieldByName("NrAdresu")->GetAsInteger()));
    if (adresy_.size() <= nr) adresy_.resize(nr + 1);
    for (const PoleAdresu& p : kPolaAdresu) adresy_[nr].pola[p.pole] = Tekst(*a, p.kolumna);
  }
  // Descriptions keep the query's order and any duplicates; GetOpisy and SetOpisy act on the first
  // entry with a given meaning.
  opisy_.clear();
  auto o = Otworz(GetWykazy(), "select Znaczenie, Tekst from KontrOpis where KontrId = ?", {id});
  for (; !o->Eof(); o->Next())
    opisy_.emplace_back(o->FieldByName("Znaczenie")->GetAsInteger(), o->FieldByName("Tekst")->GetAsString());
}

AnsiString TDmORXKontrahent::GetAdres() const { return GenerujAdres(Ulica, Kod, Miasto, AnsiString(), NrDomu, NrLokalu); }

AnsiString TDmORXKontrahent::GetPoleAdresu(int nr, int pole) const {
  // An address number outside the loaded list, or a field outside 0 .. 15, gives an empty text.
  if (nr < 0 || nr >= GetIloscAdresow() || pole < 0 || pole >= 16) return AnsiString();
  return adresy_[static_cast<size_t>(nr)].pola[pole];
}

AnsiString TDmORXKontrahent::GetOpisy(int znaczenie) const {
  // Meaning 61 is not read from the descriptions: it answers the number of loaded addresses as
  // text, whatever KontrOpis holds for it.
  if (znaczenie == 61) return IntToStr(GetIloscAdresow());
  for (const auto& [z, t] : opisy_)
    if (z == znaczenie) return t;
  return AnsiString();
}

void TDmORXKontrahent::SetOpisy(int znaczenie, const AnsiString& tekst) {
  for (auto& [z, t] : opisy_)
    if (z == znaczenie) {
      t = tekst;
      return;
    }
  // A meaning not yet present is appended; nothing is written to the database.
  opisy_.emplace_back(znaczenie, tekst);
}

void TDmORXKontrahent::AktualizujOpisKontrahenta(TDmORXWDWykazy* wykazy, int kontrId, int znaczenie,
                                                 const AnsiString& tekst) {
  // Static and separate from any loaded copy: it saves the text for this id and meaning in
  // KontrOpis and leaves every TDmORXKontrahent in memory unchanged.
  orxsuite::ZapiszTekst(wykazy, "KontrOpis", "KontrId", kontrId, znaczenie, tekst);
}

AnsiString TDmORXKontrahent::GenerujUlicaPoStaremu(const AnsiString& ulica, const AnsiString& nrDomu,
                                                   const AnsiString& nrLokalu) {
  AnsiString out = ulica.Trim();
  AnsiString dom = nrDomu.Trim(), lokal = nrLokalu.Trim();
  // Street "A", house "5" and flat "2" give "A 5/2"; without a street the result is just "5". A
  // flat without a house number still gets "/2", as in "A/2".
  if (!dom.IsEmpty()) out += (out.IsEmpty() ? "" : " ") + dom;
  if (!lokal.IsEmpty()) out += "/" + lokal;
  return out;
}

AnsiString TDmORXKontrahent::GenerujAdres(const AnsiString& ulica, const AnsiString& kod, const AnsiString& miasto,
                                          const AnsiString& czesc4, const AnsiString& nrDomu,
                                          const AnsiString& nrLokalu) {
  AnsiString out = GenerujUlicaPoStaremu(ulica, nrDomu, nrLokalu);
  AnsiString miejsce = kod.Trim();
  // The postal code and town join with a space. The street part, this place and czesc4 join with
  // ", ", skipping empty parts, so "A 5/2", "K" and "M" give "A 5/2, K M".
  if (!miasto.Trim().IsEmpty()) miejsce += (miejsce.IsEmpty() ? "" : " ") + miasto.Trim();
  for (const AnsiString& czesc : {miejsce, czesc4.Trim()})
    if (!czesc.IsEmpty()) out += (out.IsEmpty() ? "" : ", ") + czesc;
  return out;
}

bool TDmORXKontrahent::ObsluzTekstSpecWydrukuDlaKontrahenta(const TDmORXKontrahent* kontrahent, AnsiString& wynik,
                                                            const AnsiString& tekst, int& pozycja,
                                                            const char* prefiks, const TDmORXDokument*, bool) {
  const std::string& s = tekst.str();
  // pozycja is the character just before the macro, which starts with prefiks. When the text
  // doesn't match, wynik and pozycja are left untouched and the answer is false.
  size_t od = static_cast<size_t>(pozycja) + 1;
  if (!Zaczyna(s, od, prefiks)) return false;
  od += std::strlen(prefiks);
  // "Jest{text}": the text when the counterparty is there, else nothing.
  if (Zaczyna(s, od, "Jest{")) {
    const size_t koniec = s.find('}', od + 5);
    if (koniec == std::string::npos) return false;
    // "@KJest{abc}" at pozycja 0 with prefiks "K" finds "}" at 10 and gives "abc". A missing or
    // empty counterparty still consumes the macro and gives nothing, and without a closing brace
    // the text is left unhandled.
    wynik = kontrahent && !kontrahent->CzyPusty() ? AnsiString(s.substr(od + 5, koniec - od - 5)) : AnsiString();
    pozycja = static_cast<int>(koniec);
    return true;
  }
  // The first name the text begins with wins, which is why KodKontr and KodKarty stand before Kod
  // and NIPZOpisem before NIP. With Kod first, KodKarty would read as Kod followed by the text
  // Karty.
  for (const PoleMakra& p : kPolaMakr) {
    if (!Zaczyna(s, od, p.nazwa)) continue;
    wynik = kontrahent && !kontrahent->CzyPusty() ? p.pobierz(*kontrahent) : AnsiString();
    // pozycja ends on the name's last character, so the caller goes on after it; "@KNazwa" at 0
    // ends at 6.
    pozycja = static_cast<int>(od + std::strlen(p.nazwa)) - 1;
    return true;
  }
  return false;
}
