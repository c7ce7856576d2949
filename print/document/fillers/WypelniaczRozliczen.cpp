// The settlement filler: a row of the documents the printed document settles, with its own
// document, that document's positions and the row's counterparty. In compensation mode every
// macro carries "Zobow" or "Nalez", which chooses the row's liability or receivable.
#include <cmath>

#include "platform/brk/DateTools.h"
#include "platform/brk/MLgTools.h"
#include "platform/brk/NumberTools.h"
#include "platform/db/KMQuery.h"
#include "platform/suite/ORXBuforTowarow.h"
#include "platform/suite/ORXDodatkiDoWynagrodzenia.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXKierunekDokumentu.h"
#include "platform/suite/ORXKontrahent.h"
#include "platform/suite/ORXPlatnosciKasowe.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "platform/suite/ORXSkrotyTypowDok.h"
#include "platform/suite/ORXTekstyWartosci.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/suite/ORXWartosci.h"
#include "platform/suite/ORXZapytanie.h"
#include "print/document/core/DmORXWydrukDok.h"
#include "print/document/core/ORXOpcjeWydrukuDok.h"
#include "print/document/fillers/ORXWypelniaczePasm.h"
#include "print/document/amounts/ORXWyrazeniaWydrukuDok.h"

namespace {
namespace pasmarozliczen {

using M = TMakroWPasmie;

TDmORXListaDokumentowRozliczanych* L(M& m) { return m.w.GetWyrazenia()->GetListaRozliczanych(); }
// The list's current element may be null. Most helpers below check for that and then append
// nothing; DodatkiDoWynagrodzenia passes the pointer on as it is.
TDmORXDokument* Dok(M& m) { return L(m)->GetElement(); }
// L gives the evaluator's settled-documents list. Each Roz handler reads the list's current
// position, so what a macro prints depends on where Kompensata or the caller has put that list.
void Dodaj(M& m, const AnsiString& t) { m.wynik += t.str(); }
AnsiString Data1(TDateTime d) { return TdtTools(d).ToString(1); }
// Rounding happens on the long double, before the cast, so the double handed to TekstKwoty already
// holds the two-decimal value.
double R2(long double x) { return static_cast<double>(TxfTools::Round(x, 2)); }
// Returns an empty text when the row has no document, so the TekstDok macros print nothing for
// such a row.
AnsiString TekstDok(M& m, int znaczenie) {
  TDmORXDokument* d = Dok(m);
  return d ? d->GetTekst(znaczenie) : AnsiString();
}
// The refuelling time of the row's document, kept in seconds in its Param6.
AnsiString CzasTankowania(M& m) {
  TDmORXDokument* d = Dok(m);
  if (!d) return AnsiString();
  // Parametry[5] is the sixth parameter, the Param6 named above. Dividing by the 86400 seconds of
  // a day turns it into a TDateTime day fraction: 5400 seconds gives 0.0625, an hour and a half,
  // which ToString(3) then formats.
  int sekundy = m.w.GetWyrazenia()->GetKwoty(d).Parametry[5];
  return TdtTools(TDateTime(sekundy / 86400.0)).ToString(3);
}

// One text per position of the row's document, joined by line feeds; each with the goods
// buffer held on the position's goods item when `zTowarem`.
// A quantity, or a value of a line with the quantity `ilosc`, of a position of the settled
// document in the printed document's direction, so an invoice lists its goods issue's lines
// positive and a return's negative.
int TypDokumentu(M& m) { return m.w.GetModul()->FDokument ? m.w.GetModul()->FDokument->GetTypDok() : 0; }
// TypDokumentu falls back to 0 when the module has no printed document, and that 0 is what the
// direction functions then get. The value overload also hands the line's effective quantity to
// WartoscWKierunkuDokumentu.
double WKierunku(M& m, double x) { return WKierunkuDokumentu(x, TypDokumentu(m)); }
long double WKierunku(M& m, long double x, double ilosc) { return WartoscWKierunkuDokumentu(x, ilosc, TypDokumentu(m)); }
template <class F>
void PoPozycjach(M& m, bool zTowarem, F tekst) {
  // A row without a document gives no text and no line feeds at all.
  TDmORXDokument* d = Dok(m);
  if (!d) return;
  TDmORXWDWykazy* wykazy = m.w.GetModul()->GetWykazy();
  TDmORXPozycjeDok& p = *d->GetPozycje();
  bool pierwsza = true;
  for (int i = 0; i < p.GetIloscPozycji(); ++i) {
    // The callbacks read the position through p's current index, so SetIndeks must come before
    // each call. The cursor stays on the last position afterwards.
    p.SetIndeks(i);
    // Line feeds go only between texts. Three positions give a\nb\nc with none at the end; one
    // position gives a bare text.
    if (!pierwsza) m.wynik += '\n';
    pierwsza = false;
    if (!zTowarem) {
      Dodaj(m, tekst(p));
      continue;
    }
    // With zTowarem the goods buffer is locked on the position's goods item so the callback can
    // read its fields, as RozTowary reads Nazwa.
    TORXBuforTowarow* b = wykazy->GetBuforTowarow();
    b->ZablokujNaTowarze(p.GetTowId());
    // The guard releases the lock when the iteration ends, so an exception from the callback does
    // not leave the buffer locked on that goods item.
    struct Zwolnij {
      TORXBuforTowarow* b;
      ~Zwolnij() { b->Odblokuj(); }
    } zwolnij{b};
    Dodaj(m, tekst(p));
  }
}

// An expression of the current settled row, negated on a compensation's liability.
void Kwota(M& m, bool ilosc) {
  double v = 0;
  // When the expression cannot be evaluated nothing is appended, not even a zero.
  if (!m.w.GetModul()->WyliczWyrazenie(v, m.zrodlo, m.pozycja, 20)) return;
  // Kompensata sets NegacjaRozliczenia on a Zobow prefix, and WypelnijRozliczenie clears it for
  // each row. So a liability evaluating to 150 prints as -150, while a receivable prints as
  // evaluated.
  if (m.w.NegacjaRozliczenia) v = -v;
  // Quantities print with three decimals through TekstIlosci, amounts through TekstKwoty, both in
  // the macro's format.
  Dodaj(m, ilosc ? TekstIlosci(v, 3, false, m.format) : TekstKwoty(v, m.format));
}

// The pay supplements the row's document grants: their names, or their amounts.
AnsiString DodatkiDoWynagrodzenia(M& m, bool kwoty) {
  // Passes the row's document, which may be null, together with the printed document; kwoty picks
  // amounts over names.
  return TORXDodatkiDoWynagrodzenia::TekstDodatkowDoWydruku(Dok(m), m.w.GetModul()->FDokument, kwoty);
}

// A field of the row's counterparty (nothing without one).
template <AnsiString TDmORXKontrahent::*Pole>
void Kth(M& m) {
  // A negative counterparty id gives no counterparty and so no text. GetKontrahent reads and
  // caches one counterparty per id, so many Kth macros on one row cost one read.
  if (TDmORXKontrahent* k = m.w.GetKontrahent(L(m)->GetKontrId())) Dodaj(m, k->*Pole);
}
// KTH(pole) names the Kth instance for a string member of the counterparty. It is undefined right
// after the table.
#define KTH(pole) Kth<&TDmORXKontrahent::pole>

// The Roz macro table. Each handler appends its text to m.wynik, taken from the row the settled
// list is positioned on.
const std::vector<TMakroPasma> kRozliczenia = {
    {"RozLP", false, [](M& m) { Dodaj(m, IntToStr(m.w.Lp)); }},
    {"RozNrDok", false, [](M& m) { Dodaj(m, L(m)->GetNrDok()); }},
    {"RozTypDok", false, [](M& m) { Dodaj(m, TORXWypelniaczePasm::SkrotTypuDokRozliczanego(L(m)->GetTypDok())); }},
    {"RozDataDok", false, [](M& m) { Dodaj(m, Data1(L(m)->GetData())); }},
    {"RozDataKsiegowania", false, [](M& m) { Dodaj(m, Data1(L(m)->GetDataDod())); }},
    {"RozZaCo", false, [](M& m) { Dodaj(m, L(m)->GetZaCo()); }},
    {"RozKomentarz", false, [](M& m) { Dodaj(m, L(m)->GetKomentarzWB()); }},
    {"RozDzienDok", false, [](M& m) { Dodaj(m, TekstDaty(L(m)->GetData(), 0)); }},
    {"RozMiesiacDok", false, [](M& m) { Dodaj(m, TekstDaty(L(m)->GetData(), 1)); }},
    {"RozRok2Dok", false, [](M& m) { Dodaj(m, TekstDaty(L(m)->GetData(), 2)); }},
    {"RozRok4Dok", false, [](M& m) { Dodaj(m, TekstDaty(L(m)->GetData(), 3)); }},
    {"RozDataTerminuPlatnosci", false,
     [](M& m) {
       // The due date is not read as stored. UstalDatePlatnosci computes it from the document's
       // type, date, DataDod and payment term.
       if (TDmORXDokument* d = Dok(m))
         Dodaj(m, Data1(TDmORXDokument::UstalDatePlatnosci(d->GetTypDok(), d->GetData(), d->GetDataDod(),
                                                          d->GetTerminPlatnosci())));
     }},
    {"RozKwota(", true, [](M& m) { Kwota(m, false); }},
    {"RozIlosc(", true, [](M& m) { Kwota(m, true); }},
    {"RozFormaPlatnosci", false,
     [](M& m) {
       TDmORXWydrukDok* modul = m.w.GetModul();
       // The payment-forms object is built and read from the database on the module's first
       // RozFormaPlatnosci. It is then kept on the module for later rows and fills.
       if (!modul->FObiektFormPlatnosci) {
         modul->FObiektFormPlatnosci = std::make_unique<TORXFormyPlatnosci>(modul->GetWykazy());
         modul->FObiektFormPlatnosci->OdczytajZBazy();
       }
       // GetSkroty turns the document's payment form into its abbreviation text.
       if (TDmORXDokument* d = Dok(m)) Dodaj(m, modul->FObiektFormPlatnosci->GetSkroty(d->GetFormaPlatnosci()));
     }},
    {"RozNrRejestr", false, [](M& m) { Dodaj(m, TekstDok(m, 11)); }},
    {"RozKierowca", false, [](M& m) { Dodaj(m, TekstDok(m, 12)); }},
    {"RozRodzSam", false, [](M& m) { Dodaj(m, TekstDok(m, 10)); }},
    {"RozStanLicznika", false, [](M& m) { Dodaj(m, TekstDok(m, 9)); }},
    {"RozUwagi", false, [](M& m) { Dodaj(m, TekstDok(m, 8)); }},
    {"RozCzasTank", false, [](M& m) { Dodaj(m, CzasTankowania(m)); }},
    {"RozDataCzasTank", false,
     [](M& m) {
       // The date comes from the list row but the time from the document's Param6, and both only
       // when the row has a document.
       if (Dok(m)) Dodaj(m, Data1(L(m)->GetData()) + " " + CzasTankowania(m));
     }},
    {"RozTowary", false,
     [](M& m) {
       // Runs with the goods buffer locked on each position's goods item, so Nazwa is that item's
       // name; the position itself is not read here.
       PoPozycjach(m, true, [&](TDmORXPozycjeDok&) {
         return m.w.GetModul()->GetWykazy()->GetBuforTowarow()->FieldByName("Nazwa")->GetAsString();
       });
     }},
    {"RozIlosci", true,
     [](M& m) { PoPozycjach(m, false, [&](TDmORXPozycjeDok& p) { return TekstIlosci(WKierunku(m, p.GetIloscEfektywna()), 3, false, m.format); }); }},
    {"RozCeny", true,
     [](M& m) {
       PoPozycjach(m, false, [&](TDmORXPozycjeDok& p) {
         // The net price after discount is made gross at the position's rate and rounded to two
         // decimals. Unlike quantities and values, prices get no direction.
         return TekstKwoty(R2(NettoDoBrutto(p.GetStawka(), p.GetCenaPoRabacie())), m.format);
       });
     }},
    {"RozNCeny", true,
     [](M& m) { PoPozycjach(m, false, [&](TDmORXPozycjeDok& p) { return TekstKwoty(R2(p.GetCenaPoRabacie()), m.format); }); }},
    {"RozWartosci", true,
     [](M& m) {
       PoPozycjach(m, false, [&](TDmORXPozycjeDok& p) {
         long double n = 0, v = 0;
         // NettoIPodatek fills the net n and the tax v in the wkcZak mode. The gross value n + v
         // then gets the document's direction with the effective quantity and is rounded.
         p.NettoIPodatek(n, v, TDmORXPozycjeDok::wkcZak);
         return TekstKwoty(R2(WKierunku(m, n + v, p.GetIloscEfektywna())), m.format);
       });
     }},
    {"RozNWartosci", true,
     [](M& m) {
       PoPozycjach(m, false, [&](TDmORXPozycjeDok& p) {
         long double n = 0, v = 0;
         // As in RozWartosci, but only the net part n goes through direction and rounding.
         p.NettoIPodatek(n, v, TDmORXPozycjeDok::wkcZak);
         return TekstKwoty(R2(WKierunku(m, n, p.GetIloscEfektywna())), m.format);
       });
     }},
    {"RozOpisWartosci", false, [](M& m) { Dodaj(m, DodatkiDoWynagrodzenia(m, false)); }},
    {"RozKwotyWynagrodzenia", false, [](M& m) { Dodaj(m, DodatkiDoWynagrodzenia(m, true)); }},
    {"RozLiPlKomentarz", false, [](M& m) { Dodaj(m, TekstDok(m, 197)); }},
    {"RozNrPlomby", false, [](M& m) { Dodaj(m, TekstDok(m, 358)); }},
    {"RozNrWorka", false, [](M& m) { Dodaj(m, TekstDok(m, 379)); }},
    {"RozKthNazwa", false, KTH(Nazwa)},
    {"RozKthNaPrzelewie1", false, KTH(NaPrzelewie1)},
    {"RozKthNaPrzelewie2", false, KTH(NaPrzelewie2)},
    {"RozKthUlica", false, KTH(Ulica)},
    {"RozKthKod", false, KTH(Kod)},
    {"RozKthMiasto", false, KTH(Miasto)},
    {"RozKthAdres", false,
     [](M& m) {
       if (TDmORXKontrahent* k = m.w.GetKontrahent(L(m)->GetKontrId())) Dodaj(m, k->GetAdres());
     }},
    {"RozKthNIP", false, KTH(NIP)},
    {"RozKthTelefon", false, KTH(Telefon)},
    {"RozKthFax", false, KTH(Fax)},
    {"RozKthBank", false, KTH(Bank)},
    {"RozKthKonto", false, KTH(Konto)},
    {"RozKthEMail", false, KTH(Email)},
    {"RozKthNrAnal", false, KTH(NrAnalityki)},
    {"RozKthKartaKod", false, KTH(KodKarty)},
    {"RozKthKontrKod", false, KTH(KodKontr)},
    {"RozKthPesel", false, KTH(Pesel)},
};
#undef KTH

// The compensation step at a '%': the totals, else a side prefix that moves the list to the
// row's liability or receivable; without either (or without that side for the row) the
// fill ends.
TKrokPrzedNazwami Kompensata(M& m) {
  // Every step below works on the shared filler w. Its NegacjaRozliczenia and the list position
  // outlast this call and are seen by the row's other macros.
  TORXWypelniaczePasm& w = m.w;
  bool format = false;
  const struct {
    const char* nazwa;
    double wartosc;
  } sumy[] = {{"ZobowSumaKwot", w.SumaZobowiazan},
              {"NalezSumaKwot", w.SumaNaleznosci},
              {"KompensataPozostalo", w.GetWyrazenia()->KompensataPozostalo}};
  // The totals are checked first and the first matching name wins. SprawdzMakro also reports
  // through format how the amount is to be formatted, and the macro then ends as done.
  for (const auto& s : sumy)
    if (TDmORXWydrukDok::SprawdzMakro(m.zrodlo, m.pozycja, s.nazwa, true, &format)) {
      Dodaj(m, TekstKwoty(s.wartosc, format));
      return TKrokPrzedNazwami::gotowe;
    }
  // Without a Zobow or Nalez prefix, indeks stays null and the fill ends.
  const std::vector<int>* indeks = nullptr;
  if (TDmORXWydrukDok::SprawdzMakro(m.zrodlo, m.pozycja, "Zobow", false, nullptr)) {
    // Only Zobow turns on negation. Nalez leaves the flag as WypelnijRozliczenie reset it.
    w.NegacjaRozliczenia = true;
    indeks = &w.IndeksZobowiazan;
  } else if (TDmORXWydrukDok::SprawdzMakro(m.zrodlo, m.pozycja, "Nalez", false, nullptr)) {
    indeks = &w.IndeksNaleznosci;
  }
  // Lp is 1-based and counts the rows of one side. With IndeksZobowiazan {0, 4, 7}, a Zobow macro
  // at Lp 2 moves the list to position 4, while Lp 4 is past the end and stops the fill.
  int n = w.Lp - 1;
  if (!indeks || n < 0 || n >= static_cast<int>(indeks->size())) return TKrokPrzedNazwami::koniec;
  // The list is moved and not restored, so the macro name after the prefix reads the chosen side's
  // row.
  L(m)->SetPozycja((*indeks)[static_cast<size_t>(n)]);
  return TKrokPrzedNazwami::nazwyLubKoniec;
}

}  // namespace pasmarozliczen
}  // namespace

void TORXWypelniaczePasm::WypelnijRozliczenie(AnsiString& tekst, int lp) {
  // Lp and the cleared negation are set before the fill, so each row starts as a receivable
  // whatever the previous row was. Kompensata is passed only in compensation mode, and it reads
  // the indexes PrzygotujKompensate builds.
  Lp = lp;
  NegacjaRozliczenia = false;
  Wypelnij(tekst, pasmarozliczen::kRozliczenia, modul_->FKompensata ? &pasmarozliczen::Kompensata : nullptr);
}

void TORXWypelniaczePasm::PrzygotujKompensate() {
  // The indexes are rebuilt from scratch, so calling this again does not duplicate entries.
  IndeksZobowiazan.clear();
  IndeksNaleznosci.clear();
  long double zobowiazania = 0, naleznosci = 0;
  TDmORXListaDokumentowRozliczanych* l = wyrazenia_->GetListaRozliczanych();
  // The list's position is saved here and put back after the scan, so the caller's current row is
  // unchanged.
  int p0 = l->GetPozycja();
  for (int i = 0; i < l->GetIlosc(); ++i) {
    l->SetPozycja(i);
    if (!l->GetAktywny()) continue;
    // Negative settlements are liabilities, summed by absolute value; zero and positive ones are
    // receivables. For example, -100, 40, -30 give liabilities at {0, 2} totalling 130 and
    // receivables at {1} totalling 40. Inactive rows enter neither index.
    if (l->GetRozliczenie() < 0) {
      IndeksZobowiazan.push_back(i);
      zobowiazania -= l->GetRozliczenie();
    } else {
      IndeksNaleznosci.push_back(i);
      naleznosci += l->GetRozliczenie();
    }
  }
  l->SetPozycja(p0);
  // The sums are accumulated in long double and narrowed once, at the end.
  SumaZobowiazan = static_cast<double>(zobowiazania);
  SumaNaleznosci = static_cast<double>(naleznosci);
  // The remainder is stored on the evaluator, where the KompensataPozostalo total reads it.
  wyrazenia_->KompensataPozostalo = PoliczPozostaloscKompensaty();
}

double TORXWypelniaczePasm::PoliczPozostaloscKompensaty() {
  TDmORXWDWykazy* wykazy = modul_->GetWykazy();
  TDmORXDokument* drukowany = modul_->FDokument;
  auto k = orxsuite::Otworz(wykazy, "select KolejnyWDniu from Dok where DokId = ?", {drukowany->GetId()});
  // The printed document's order within its day, or 0 when the query finds no row.
  const int kolejny = k->Eof() ? 0 : k->FieldByName("KolejnyWDniu")->GetAsInteger();
  // trunc drops the time of day, so the comparisons below go by calendar day.
  const double dzien = std::trunc(drukowany->GetData().Val);
  long double pozostalo = 0;
  // Each active settled document adds its DoZaplaty, then loses what the qualifying settlements
  // took.
  for (const TDmORXDokument::Powiazany& d : drukowany->GetDokumentyRozliczane()) {
    if (!d.Aktywny) continue;
    auto dok = orxsuite::Otworz(wykazy, "select DoZaplaty from Dok where DokId = ?", {d.DokId});
    if (!dok->Eof()) pozostalo += dok->FieldByName("DoZaplaty")->GetAsFloat();
    // What the active documents settling it took, up to the printed one (by day, and within
    // the day by number; a kind-65 document by day only).
    auto s = orxsuite::Otworz(wykazy,
                              "select S.Data, S.KolejnyWDniu, R.Rozliczenie from Rozlicza Z "
                              "join Dok S on S.DokId = Z.DokId "
                              "left join RozliczaDane R on R.DokId = Z.DokId and R.RozliczanyDokId = Z.RozliczanyDokId "
                              "where Z.RozliczanyDokId = ? and S.Aktywny <> 0 order by S.DokId",
                              {d.DokId});
    for (; !s->Eof(); s->Next()) {
      double dzienS = std::trunc(s->FieldByName("Data")->GetAsDateTime().Val);
      int kolejnyS = s->FieldByName("KolejnyWDniu")->GetAsInteger();
      // Take the printed document as number 5 on day D. A settlement on an earlier day counts; one
      // on D numbered 3 or 5 counts; one on D numbered 6 does not. For type 65, every settlement
      // on D or before counts, whatever its number.
      bool wczesniej = d.TypDok == 65 ? dzienS <= dzien : dzienS < dzien || (dzienS == dzien && kolejnyS <= kolejny);
      if (wczesniej) pozostalo -= s->FieldByName("Rozliczenie")->GetAsFloat();
    }
  }
  return static_cast<double>(pozostalo);
}

TDmORXKontrahent* TORXWypelniaczePasm::GetKontrahent(int kontrId) {
  // Negative ids mean no counterparty and are never looked up or cached.
  if (kontrId < 0) return nullptr;
  // operator[] inserts an empty slot for a new id. A failed read erases that slot again and
  // rethrows, so the map keeps only counterparties that were read.
  std::unique_ptr<TDmORXKontrahent>& k = kontrahenci_[kontrId];
  if (!k) {
    auto nowy = std::make_unique<TDmORXKontrahent>(nullptr, modul_->GetWykazy());
    try {
      nowy->Czytaj(kontrId);
    } catch (...) {
      kontrahenci_.erase(kontrId);
      throw;
    }
    // Stored only after Czytaj succeeds. The returned pointer stays owned by the map.
    k = std::move(nowy);
  }
  return k.get();
}

AnsiString TORXWypelniaczePasm::SkrotTypuDokRozliczanego(int typDok) {
  // Three types get texts of their own from TMLgTools, with the given fallbacks; every other type
  // uses the general abbreviation.
  switch (typDok) {
    case 6: return TMLgTools::GetString("OrxPrint_DOrxPrnD", "return_00006", 0, "MW");
    case 21: return TMLgTools::GetString("OrxPrint_DOrxPrnD", "return_00008", 0, "paragon");
    case 33: return TMLgTools::GetString("OrxPrint_DOrxPrnD", "return_00007", 0, "faktura");
    default: return SkrotTypuDokumentu(typDok);
  }
}
