// The packaging fillers: a packaging position of a document the printed one settles, and an
// entry of one of the printed document's automatic packaging turnovers; a row header, the
// goods-item macro set under their prefix and amounts the evaluator computes for the row.
#include "platform/brk/DateTools.h"
#include "platform/suite/ORXBuforTowarow.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "platform/suite/ORXStawkiVat.h"
#include "platform/suite/ORXTekstyWartosci.h"
#include "platform/suite/ORXWDWykazy.h"
#include "print/document/core/DmORXWydrukDok.h"
#include "print/document/fillers/ORXWypelniaczePasm.h"
#include "print/document/amounts/ORXWyrazeniaWydrukuDok.h"
#include "print/document/fillers/WypelniaczeTowarow.h"

namespace {
namespace pasmaopakowan {

using M = TMakroWPasmie;

void Dodaj(M& m, const AnsiString& t) { m.wynik += t.str(); }
// kontekst tells WyliczWyrazenie which row the expression is evaluated for. Quantities print with
// no decimals, and a failed evaluation appends nothing.
void Wyrazenie(M& m, int kontekst, bool ilosc) {
  double v = 0;
  if (m.w.GetModul()->WyliczWyrazenie(v, m.zrodlo, m.pozycja, kontekst))
    Dodaj(m, ilosc ? TekstIlosci(v, 0, false, m.format) : TekstKwoty(v, m.format));
}
// A null document prints nothing; otherwise it prints the document's date or number.
void NaglowekDokumentu(M& m, const TDmORXDokument* d, bool data) {
  if (d) Dodaj(m, data ? TdtTools(d->GetData()).ToString(1) : d->GetNrDok());
}

const std::vector<TMakroPasma>& MakraRozliczeniaOpakowan() {
  // This lambda builds the table once, on the first call, and all later fills share it.
  static const std::vector<TMakroPasma> t = [] {
    std::vector<TMakroPasma> t = {
        {"RozOpLP", false, [](M& m) { Dodaj(m, IntToStr(m.w.Lp)); }},
        {"RozOpNrDok", false, [](M& m) { NaglowekDokumentu(m, m.w.DokumentRozliczany, false); }},
        {"RozOpData", false, [](M& m) { NaglowekDokumentu(m, m.w.DokumentRozliczany, true); }},
    };
    // The goods-item macros come under the RozOp prefix in this order: names, codes, notes, units.
    DodajMakraTowaru(t, "RozOp", TCzescMakrTowaru::nazwy);
    DodajMakraTowaru(t, "RozOp", TCzescMakrTowaru::kody);
    DodajMakraTowaru(t, "RozOp", TCzescMakrTowaru::notatki);
    DodajMakraTowaru(t, "RozOp", TCzescMakrTowaru::jm);
    // The rate is that of the module's current position. During a fill, TDokumentPozycji makes
    // that position belong to the settled document.
    t.push_back({"RozOpStawka", false, [](M& m) { Dodaj(m, NazwaStawkiVat(m.w.GetModul()->GetPozycje()->GetStawka(), false)); }});
    t.push_back({"RozOpIlosc(", true, [](M& m) { Wyrazenie(m, 22, true); }});
    t.push_back({"RozOpKwota(", true, [](M& m) { Wyrazenie(m, 21, false); }});
    return t;
  }();
  return t;
}

const TORX_AutoObrOpak_Dokument* Obrot(M& m) { return m.w.GetWyrazenia()->BiezacyAutoObrOpak; }
const TORX_AutoObrOpak_Pozycja* Wpis(M& m) { return m.w.GetWyrazenia()->BiezacaPozycjaAutoObrOpak; }

const std::vector<TMakroPasma>& MakraAutoObrOpak() {
  static const std::vector<TMakroPasma> t = [] {
    std::vector<TMakroPasma> t = {
        {"AutoObrOpLP", false, [](M& m) { Dodaj(m, IntToStr(m.w.Lp)); }},
        {"AutoObrOpTyp", false,
         [](M& m) {
           // Rodzaj 1 prints DRS; every other kind prints zwrotnymi.
           if (Obrot(m)) Dodaj(m, Obrot(m)->Rodzaj == 1 ? "DRS" : "zwrotnymi");
         }},
        {"AutoObrOpNrDok", false, [](M& m) { NaglowekDokumentu(m, Obrot(m) ? Obrot(m)->Dokument : nullptr, false); }},
        {"AutoObrOpData", false, [](M& m) { NaglowekDokumentu(m, Obrot(m) ? Obrot(m)->Dokument : nullptr, true); }},
    };
    // Built like the settlement table, but with AutoObrOpKod placed between the goods codes and
    // notes.
    DodajMakraTowaru(t, "AutoObrOp", TCzescMakrTowaru::nazwy);
    DodajMakraTowaru(t, "AutoObrOp", TCzescMakrTowaru::kody);
    // The entry's own code when the turnover has a document and the entry a code, else the
    // goods item's; tried after the longer code names it begins.
    t.push_back({"AutoObrOpKod", false, [](M& m) {
                   const TORX_AutoObrOpak_Pozycja* p = Wpis(m);
                   if (Obrot(m) && Obrot(m)->Dokument && p && !p->Kod.IsEmpty()) Dodaj(m, p->Kod);
                   else Dodaj(m, m.w.GetModul()->GetWykazy()->GetBuforTowarow()->FieldByName("Kod")->GetAsString());
                 }});
    DodajMakraTowaru(t, "AutoObrOp", TCzescMakrTowaru::notatki);
    DodajMakraTowaru(t, "AutoObrOp", TCzescMakrTowaru::jm);
    // The rate comes from the entry, not from a position of the module.
    t.push_back({"AutoObrOpStawka", false, [](M& m) { if (Wpis(m)) Dodaj(m, NazwaStawkiVat(Wpis(m)->Stawka, false)); }});
    // Each quantity and amount macro passes its own context to the evaluator, so the four macros
    // differ only in that context and in how the result is printed.
    t.push_back({"AutoObrOpIlosc(", true, [](M& m) { Wyrazenie(m, 28, true); }});
    t.push_back({"AutoObrOpKwota(", true, [](M& m) { Wyrazenie(m, 27, false); }});
    t.push_back({"AutoObrOpSumaKwot(", true, [](M& m) { Wyrazenie(m, 29, false); }});
    t.push_back({"AutoObrOpSumaIlosci(", true, [](M& m) { Wyrazenie(m, 30, true); }});
    return t;
  }();
  return t;
}

// Makes a document the one whose positions GetPozycje gives for the duration of a fill.
struct TDokumentPozycji {
  TDmORXWydrukDok* modul;
  TDmORXDokument* zapis;
  // The previous substitute is saved even when d is null, and only a non-null d replaces it. A
  // fill without a document therefore keeps the substitute already in place.
  TDokumentPozycji(TDmORXWydrukDok* m, TDmORXDokument* d) : modul(m), zapis(m->FDokumentZastepczy) {
    if (d) modul->FDokumentZastepczy = d;
  }
  // Restores the substitute on scope exit, also when an exception passes, so nested or failed
  // fills leave it as they found it.
  ~TDokumentPozycji() { modul->FDokumentZastepczy = zapis; }
};

}  // namespace pasmaopakowan
}  // namespace

void TORXWypelniaczePasm::WypelnijRozliczenieOpakowan(TMPrintField* pole, AnsiString& tekst, int lp) {
  Pole = pole;
  Lp = lp;
  // The guard lives to the end of the method, so Wypelnij and the TowId read below see the settled
  // document's positions.
  pasmaopakowan::TDokumentPozycji d(modul_, DokumentRozliczany);
  // Without a settled document, TowId is 0 and the module's positions are left as they were.
  TowId = DokumentRozliczany ? modul_->GetPozycje()->GetTowId() : 0;
  Wypelnij(tekst, pasmaopakowan::MakraRozliczeniaOpakowan());
}

void TORXWypelniaczePasm::WypelnijAutoObrOpak(TMPrintField* pole, AnsiString& tekst, int lp) {
  Pole = pole;
  Lp = lp;
  const TORX_AutoObrOpak_Dokument* obrot = wyrazenia_->BiezacyAutoObrOpak;
  // A turnover without a document leaves the substitute unchanged. TowId comes from the current
  // entry, or is 0 when there is none.
  pasmaopakowan::TDokumentPozycji d(modul_, obrot ? obrot->Dokument : nullptr);
  TowId = wyrazenia_->BiezacaPozycjaAutoObrOpak ? wyrazenia_->BiezacaPozycjaAutoObrOpak->TowId : 0;
  Wypelnij(tekst, pasmaopakowan::MakraAutoObrOpak());
}
