// The excise filler (a group of the positions' excise), the GTU filler (the document's GTU
// groups and its marks for the tax register) and the correction-reason filler.
#include "platform/brk/MLgTools.h"
#include "platform/brk/NumberTools.h"
#include "platform/suite/ORXDokument.h"
#include "print/document/core/DmORXWydrukDok.h"
#include "print/document/fillers/ORXWypelniaczePasm.h"

namespace {
namespace pasmaakcyzy {

using M = TMakroWPasmie;

void Dodaj(M& m, const AnsiString& t) { m.wynik += t.str(); }
const TORXWartoscWGrupieAkcyzowej& G(M& m) { return (*m.w.GrupyAkcyzowe)[static_cast<size_t>(m.w.Lp - 1)]; }

const std::vector<TMakroPasma> kAkcyza = {
    {"AkcLP", false, [](M& m) { Dodaj(m, IntToStr(m.w.Lp)); }},
    {"AkcKod", false, [](M& m) { if (G(m).Id >= 0) Dodaj(m, G(m).Kod); }},
    {"AkcNazwa", false,
     [](M& m) {
       Dodaj(m, G(m).Id >= 0 ? G(m).Nazwa : TMLgTools::GetString("OrxPrint_DOrxPrnD", "ATekst_00003", 0, "zestawy"));
     }},
    {"AkcIlePoz", false, [](M& m) { Dodaj(m, IntToStr(G(m).IlePozycji)); }},
    {"AkcWartosc", false, [](M& m) { Dodaj(m, TxfTools(G(m).Wartosc).ToString(4, 4)); }},
};

const std::vector<TMakroPasma> kGTU = {
    {"GrupyGTU", false, [](M& m) { Dodaj(m, m.w.GetModul()->FDokument->GetTekst(235)); }},
    {"OznaczenieDowoduSprzedazy", false, [](M& m) { Dodaj(m, m.w.GetModul()->FOznaczenieDowoduSprzedazy); }},
    {"OznaczenieDowoduZakupu", false, [](M& m) { Dodaj(m, m.w.GetModul()->FOznaczenieDowoduZakupu); }},
};

const TORXPowodKorekty* P(M& m) { return m.w.BiezacyPowodKorekty; }
const std::vector<TMakroPasma> kPowodyKorekty = {
    {"PowKorOpis", false, [](M& m) { if (P(m)) Dodaj(m, P(m)->Opis); }},
    {"PowKorPrzed", false, [](M& m) { if (P(m)) Dodaj(m, P(m)->Przed); }},
    {"PowKorPo", false, [](M& m) { if (P(m)) Dodaj(m, P(m)->Po); }},
};

}  // namespace pasmaakcyzy
}  // namespace

void TORXWypelniaczePasm::WypelnijAkcyze(AnsiString& tekst, int lp) {
  Lp = lp;
  // A row whose group cannot be had prints nothing, not even the template's own text.
  if (!GrupyAkcyzowe || lp < 1 || lp > static_cast<int>(GrupyAkcyzowe->size())) {
    tekst = AnsiString();
    return;
  }
  Wypelnij(tekst, pasmaakcyzy::kAkcyza);
}

void TORXWypelniaczePasm::WypelnijGTU(AnsiString& tekst, int lp) {
  Lp = lp;
  Wypelnij(tekst, pasmaakcyzy::kGTU);
}

void TORXWypelniaczePasm::WypelnijPowodKorekty(AnsiString& tekst, int lp) {
  Lp = lp;
  Wypelnij(tekst, pasmaakcyzy::kPowodyKorekty);
}
