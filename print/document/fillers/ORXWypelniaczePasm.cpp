/*
 * Runs the shared macro walk over band texts and holds the small fillers for header and footer,
 * copies and the VAT breakdown. Each filler sets the public fields its macros read, then walks the
 * text. The walk reads from a copy of the text and builds a new string. Each macro action appends
 * its value and moves the shared position past what it consumed. The same object answers the band
 * questions about the document's kind, its settled documents and its automatic packaging turnover,
 * using the module's fields, and creates the goods-data helper on first use.
 */
#include "print/document/fillers/ORXWypelniaczePasm.h"

#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXRozbicieDok.h"
#include "platform/suite/ORXKontrahent.h"
#include "platform/suite/ORXStawkiVat.h"
#include "platform/suite/ORXTekstyWartosci.h"
#include "print/document/core/DmORXWydrukDok.h"
#include "print/document/fillers/ORXDaneTowarowWydruku.h"
#include "print/document/amounts/ORXWyrazeniaWydrukuDok.h"

TORXWypelniaczePasm::TORXWypelniaczePasm(TDmORXWydrukDok* modul, TORXWyrazeniaWydrukuDok* wyrazenia)
    : modul_(modul), wyrazenia_(wyrazenia) {}

TORXWypelniaczePasm::~TORXWypelniaczePasm() = default;

// The goods-data helper shares the expression evaluator's logistics object.
TORXDaneTowarowWydruku& TORXWypelniaczePasm::GetDaneTowarow() {
  if (!daneTowarow_)
    daneTowarow_ = std::make_unique<TORXDaneTowarowWydruku>(modul_->GetWykazy(), &wyrazenia_->GetLogistyka());
  return *daneTowarow_;
}

void TORXWypelniaczePasm::Wypelnij(AnsiString& tekst, const std::vector<TMakroPasma>& makra) {
  Wypelnij(tekst, makra, nullptr);
}

void TORXWypelniaczePasm::Wypelnij(AnsiString& tekst, const std::vector<TMakroPasma>& makra,
                                   TKrokPrzedNazwami (*przed)(TMakroWPasmie& m)) {
  // Macros read this copy, and positions point into it; tekst is replaced only at the end.
  const AnsiString zrodlo = tekst;
  const std::string& s = zrodlo.str();
  std::string wynik;
  // i is shared with actions through m.pozycja; an action leaves it on the last character it used,
  // and ++i steps past it.
  for (int i = 0; i < static_cast<int>(s.size()); ++i) {
    char c = s[static_cast<size_t>(i)];
    if (c != '%') {
      wynik += c;
      continue;
    }
    TKrokPrzedNazwami krok = TKrokPrzedNazwami::nazwy;
    if (przed) {
      TMakroWPasmie m{*this, zrodlo, i, wynik, false};
      krok = przed(m);
      // gotowe means the pre-step has handled this '%' itself; koniec drops the rest of the text.
      if (krok == TKrokPrzedNazwami::gotowe) continue;
      if (krok == TKrokPrzedNazwami::koniec) break;
    }
    const TMakroPasma* trafiony = nullptr;
    bool format = false;
    // The first name in vector order that matches wins, so a name that is a prefix of another must
    // come after it.
    for (const TMakroPasma& m : makra)
      if (TDmORXWydrukDok::SprawdzMakro(zrodlo, i, m.nazwa, m.zFormatem, &format)) {
        trafiony = &m;
        break;
      }
    if (!trafiony) {
      // With nazwyLubKoniec, an unknown macro ends the walk and drops the rest. Otherwise the '%'
      // is copied and the walk goes on.
      if (krok == TKrokPrzedNazwami::nazwyLubKoniec) break;
      wynik += c;
      continue;
    }
    TMakroWPasmie m{*this, zrodlo, i, wynik, format};
    trafiony->akcja(m);
  }
  tekst = AnsiString(std::move(wynik));
}

namespace {

// The text of a copy macro, kept on its copy only.
template <int N>
void Kopia(TMakroWPasmie& m) {
  AnsiString t = m.w.GetModul()->CzytajTekstWKlamrach(m.zrodlo, m.pozycja, nullptr, nullptr, nullptr);
  // The braced text is read either way, so copies other than Kopia drop theirs. With Kopia 2,
  // "%Kopia1{a}%Kopia2{b}" becomes "b".
  if (m.w.Kopia == N) m.wynik += t.str();
}

const std::vector<TMakroPasma> kStrony = {
    {"Strona", false, [](TMakroWPasmie& m) { m.wynik += m.w.Strona.str(); }},
    {"IleStron", false, [](TMakroWPasmie& m) { m.wynik += m.w.IleStron.str(); }},
};

const std::vector<TMakroPasma> kKopie = {
    {"Kopia0{", false, Kopia<0>}, {"Kopia1{", false, Kopia<1>}, {"Kopia2{", false, Kopia<2>},
    {"Kopia3{", false, Kopia<3>}, {"Kopia4{", false, Kopia<4>}, {"Kopia5{", false, Kopia<5>},
    {"Kopia6{", false, Kopia<6>}, {"Kopia7{", false, Kopia<7>}, {"Kopia8{", false, Kopia<8>},
    {"Kopia9{", false, Kopia<9>}, {"Kopia10{", false, Kopia<10>},
};

const std::vector<TMakroPasma> kRozbicieVat = {
    {"VatLP", false, [](TMakroWPasmie& m) { m.wynik += IntToStr(m.w.Lp).str(); }},
    {"VatStawka", false,
     [](TMakroWPasmie& m) {
       TORXWyrazeniaWydrukuDok* w = m.w.GetWyrazenia();
       // A missing breakdown row counts as rate code 0.
       const TDmORXRozbicieDok::Wiersz* s = m.w.GetModul()->FDokument->GetRozbicie()->GetWiersz(w->IndeksStawkiVat);
       int kod = s ? s->Stawka : 0;
       // Rate code 0 prints the correction's rate text when one is set, and the rate name
       // otherwise.
       if (kod == 0 && !m.w.TekstStawkiKorekty.IsEmpty()) m.wynik += m.w.TekstStawkiKorekty.str();
       else m.wynik += NazwaStawkiVat(static_cast<int16_t>(kod), false).str();
     }},
    {"VatKwota(", true,
     [](TMakroWPasmie& m) {
       double v = 0;
       // Nothing is appended when the expression cannot be worked out.
       if (m.w.GetModul()->WyliczWyrazenie(v, m.zrodlo, m.pozycja, 9)) m.wynik += TekstKwoty(v, m.format).str();
     }},
};

}  // namespace

void TORXWypelniaczePasm::WypelnijNaglowekStopke(AnsiString& tekst, const AnsiString& strona,
                                                 const AnsiString& ileStron) {
  // Set before the walk, because the macros read these fields instead of taking arguments.
  Strona = strona;
  IleStron = ileStron;
  Wypelnij(tekst, kStrony);
}

void TORXWypelniaczePasm::WypelnijKopie(AnsiString& tekst, int kopia) {
  Kopia = kopia;
  Wypelnij(tekst, kKopie);
}

void TORXWypelniaczePasm::WypelnijRozbicieVat(AnsiString& tekst, int lp) {
  Lp = lp;
  Wypelnij(tekst, kRozbicieVat);
}

bool TORXWypelniaczePasm::CzyRozliczaDokumentTypu1Lub120() const {
  int typ = modul_->FTypDok;
  // Only kinds 33 and 36 are checked; the answer is true when any of their settled documents is of
  // kind 1 or 120.
  if (typ != 33 && typ != 36) return false;
  for (const TDmORXDokument::Powiazany& r : modul_->FDokument->GetDokumentyRozliczane())
    if (r.TypDok == 1 || r.TypDok == 120) return true;
  return false;
}

namespace {

bool AutoObrOpakSzczegolowo(TDmORXWydrukDok* m, bool drs) {
  // A price list, or a document without such positions, never qualifies.
  if (m->FCennik || !m->FDokument->CzySaPozycjeAutoObrOpak(!drs, drs)) return false;
  const TDmORXDokument* obrot = m->FDokument->GetAutoObrOpak(drs);
  const int opcje[3] = {m->FParametr233, m->FParametr302, m->FParametr703};
  // With no turnover document, p is -1 and fails the range test. For example, procedure 1 needs
  // FParametr302 to be 2.
  const int p = obrot ? obrot->GetPostepowanieObrOpak() : -1;
  return p >= 0 && p <= 2 && opcje[p] == 2;
}

}  // namespace

bool TORXWypelniaczePasm::CzyAutoObrOpakDRS() const { return AutoObrOpakSzczegolowo(modul_, true); }
bool TORXWypelniaczePasm::CzyAutoObrOpakZWR() const { return AutoObrOpakSzczegolowo(modul_, false); }

bool TORXWypelniaczePasm::CzyDokumentTypu34Lub37() const {
  return !modul_->FCennik && (modul_->FTypDok == 34 || modul_->FTypDok == 37);
}
