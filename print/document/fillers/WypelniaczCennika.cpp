// The price-list filler: a row of the price list taken from a document, with the goods
// item's data (the goods-item macro set the packaging fillers share under their prefixes),
// the row's own VAT rate and amounts the evaluator computes for the row.
#include <deque>
#include <string>

#include "platform/print/MPrintField.h"
#include "platform/suite/ORXBuforTowarow.h"
#include "platform/suite/ORXStawkiVat.h"
#include "platform/suite/ORXTekstyWartosci.h"
#include "platform/suite/ORXWDWykazy.h"
#include "print/document/core/DmORXWydrukDok.h"
#include "print/document/fillers/ORXDaneTowarowWydruku.h"
#include "print/document/core/ORXOpcjeWydrukuDok.h"
#include "print/document/fillers/ORXWypelniaczePasm.h"
#include "print/document/amounts/ORXWyrazeniaWydrukuDok.h"
#include "print/document/fillers/WypelniaczeTowarow.h"

namespace {

using M = TMakroWPasmie;

// Appends rather than assigns, so text added earlier to the same result stays in front.
void Dodaj(M& m, const AnsiString& t) { m.wynik += t.str(); }
// Looks the column up on every call; a column the goods buffer does not keep gives empty text, so
// its macro prints nothing.
AnsiString Towar(M& m, const char* pole) {
  TORXPoleBufora* f = m.w.GetModul()->GetWykazy()->GetBuforTowarow()->FindField(pole);
  return f ? f->GetAsString() : AnsiString();
}
// The column name is a template argument, so each column yields its own capture-free handler. That
// is why the names below are constexpr arrays with static storage: a string literal cannot be a
// template argument.
template <const char* Pole>
void PoleTowaru(M& m) { Dodaj(m, Towar(m, Pole)); }

constexpr char kNazwa[] = "Nazwa", kArtykul[] = "Artykul", kAsortyment[] = "Asortyment", kSkrot[] = "Skrot",
               kKod[] = "Kod", kIndeks1[] = "Indeks1", kIndeks2[] = "Indeks2", kOpis1[] = "Opis1", kOpis2[] = "Opis2",
               kOpis3[] = "Opis3", kOpis4[] = "Opis4", kCKU[] = "CKU", kKodCN[] = "KodCN", kJM[] = "JM",
               kKodSklepu[] = "KodSklepu";

// Strips the weight marks from the goods code. Only with auto_ and a current field does it set the
// field's alignment: 1 for a code that had weight marks, 0 otherwise.
void KodBezWagiPola(M& m, bool auto_) {
  bool zWaga = false;
  Dodaj(m, KodBezWagi(Towar(m, "Kod"), &zWaga));
  if (auto_ && m.w.Pole) m.w.Pole->SetAlignmentH(zWaga ? 1 : 0);
}

// Names of the generated tables live as long as the program.
const char* Nazwa(const char* przedrostek, const char* reszta) {
  // A deque keeps earlier elements in place on push_back, so pointers handed out by previous calls
  // stay valid. Each call appends a new string, even for a name made before.
  static std::deque<std::string> nazwy;
  nazwy.push_back(std::string(przedrostek) + reszta);
  return nazwy.back().c_str();
}

}  // namespace

// Appends one group of goods macros whose names start with p: p "Cen" with nazwy gives "CenNazwa",
// "CenArtNazwa" and so on. Any value not named in the first four branches adds the unit macro.
void DodajMakraTowaru(std::vector<TMakroPasma>& t, const char* p, TCzescMakrTowaru czesc) {
  if (czesc == TCzescMakrTowaru::nazwy) {
    t.push_back({Nazwa(p, "Nazwa"), false, PoleTowaru<kNazwa>});
    t.push_back({Nazwa(p, "ArtNazwa"), false, PoleTowaru<kArtykul>});
    t.push_back({Nazwa(p, "Asortyment"), false, PoleTowaru<kAsortyment>});
    // Prints "-" when the buffer has no KatId column or its KatId is null, so an uncategorised
    // item never shows a stale category name.
    t.push_back({Nazwa(p, "Kategoria"), false, [](M& m) {
                   TORXPoleBufora* f = m.w.GetModul()->GetWykazy()->GetBuforTowarow()->FindField("KatId");
                   Dodaj(m, !f || f->GetIsNull() ? AnsiString("-") : Towar(m, "Kategoria"));
                 }});
    t.push_back({Nazwa(p, "Skrot"), false, PoleTowaru<kSkrot>});
    t.push_back({Nazwa(p, "KodZWaga"), false, PoleTowaru<kKod>});
    t.push_back({Nazwa(p, "KodBezWagi"), false, [](M& m) { KodBezWagiPola(m, false); }});
    t.push_back({Nazwa(p, "KodAuto"), false, [](M& m) { KodBezWagiPola(m, true); }});
    // Reads the field's format arguments at the current source position first, so parsing
    // continues after them, then prints the extra codes of m.w.TowId.
    t.push_back({Nazwa(p, "Kody("), false, [](M& m) {
                   bool g = false, v = false;
                   int n = 0;
                   TDmORXWydrukDok::CzytajFormatPola(m.zrodlo, m.pozycja, g, v, n);
                   Dodaj(m, m.w.GetDaneTowarow().GetKodyDodatkowe(m.w.TowId, g, v, n));
                 }});
    t.push_back({Nazwa(p, "Indeks1"), false, PoleTowaru<kIndeks1>});
    t.push_back({Nazwa(p, "Indeks2"), false, PoleTowaru<kIndeks2>});
    t.push_back({Nazwa(p, "Opis1"), false, PoleTowaru<kOpis1>});
    t.push_back({Nazwa(p, "Opis2"), false, PoleTowaru<kOpis2>});
    t.push_back({Nazwa(p, "Opis3"), false, PoleTowaru<kOpis3>});
    t.push_back({Nazwa(p, "Opis4"), false, PoleTowaru<kOpis4>});
  } else if (czesc == TCzescMakrTowaru::kodSklepu) {
    t.push_back({Nazwa(p, "KodSklepu"), false, PoleTowaru<kKodSklepu>});
  } else if (czesc == TCzescMakrTowaru::kody) {
    t.push_back({Nazwa(p, "CKU"), false, PoleTowaru<kCKU>});
    t.push_back({Nazwa(p, "KodCN"), false, PoleTowaru<kKodCN>});
  } else if (czesc == TCzescMakrTowaru::notatki) {
    t.push_back({Nazwa(p, "Notatki"), false, [](M& m) { Dodaj(m, m.w.GetDaneTowarow().GetNotatkaTowaru(m.w.TowId)); }});
  } else {
    t.push_back({Nazwa(p, "JM"), false, PoleTowaru<kJM>});
  }
}

namespace {

// Built once, on the first call, and shared by every later price-list row.
const std::vector<TMakroPasma>& MakraCennika() {
  static const std::vector<TMakroPasma> t = [] {
    std::vector<TMakroPasma> t = {{"CenLP", false, [](M& m) { Dodaj(m, IntToStr(m.w.Lp)); }}};

    // the order of the shared set, its shop code before the CKU and CN codes.
    std::vector<TMakroPasma> nazwy;
    // The name group follows CenLP directly, so the table runs CenLP, names, shop code, CKU and
    // CN, notes, unit, then the row's own macros.
    DodajMakraTowaru(nazwy, "Cen", TCzescMakrTowaru::nazwy);
    t.insert(t.end(), nazwy.begin(), nazwy.end());
    DodajMakraTowaru(t, "Cen", TCzescMakrTowaru::kodSklepu);
    DodajMakraTowaru(t, "Cen", TCzescMakrTowaru::kody);
    DodajMakraTowaru(t, "Cen", TCzescMakrTowaru::notatki);
    DodajMakraTowaru(t, "Cen", TCzescMakrTowaru::jm);
    t.push_back({"CenStawka", false, [](M& m) {
                   const TORXWyrazeniaWydrukuDok::TWierszCennika* r = m.w.GetWyrazenia()->GetWierszCennika();
                   // Without a current price-list row, the name of rate 0 is printed.
                   Dodaj(m, NazwaStawkiVat(r ? r->Stawka : 0, true));
                 }});
    t.push_back({"CenIlosc(", true, [](M& m) {
                   double v = 0;
                   // When the expression cannot be evaluated, nothing is printed, and CenKwota(
                   // below does the same.
                   if (m.w.GetModul()->WyliczWyrazenie(v, m.zrodlo, m.pozycja, 3)) Dodaj(m, TekstIlosci(v, 0, false, m.format));
                 }});
    t.push_back({"CenKwota(", true, [](M& m) {
                   double v = 0;
                   if (m.w.GetModul()->WyliczWyrazenie(v, m.zrodlo, m.pozycja, 2)) Dodaj(m, TekstKwoty(v, m.format));
                 }});
    return t;
  }();
  return t;
}

}  // namespace

// The field, number and goods id are stored on the object before Wypelnij, because the macro
// handlers read them back through m.w.
void TORXWypelniaczePasm::WypelnijCennik(TMPrintField* pole, AnsiString& tekst, int lp, int towId) {
  Pole = pole;
  Lp = lp;
  TowId = towId;
  Wypelnij(tekst, MakraCennika());
}
