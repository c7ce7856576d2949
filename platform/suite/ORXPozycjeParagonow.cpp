/*
 * Finds the receipts a return was made from and builds from them the numbers the printouts show.
 * ParagonyZrodlowe loads every settled document of kind 21 as its own document object. It falls
 * back to the previous document only when none of them loads as a receipt. The public functions
 * walk that list in order, splitting texts with PolaTekstu.
 */
#include "platform/suite/ORXPozycjeParagonow.h"

#include <memory>

#include "platform/brk/DateTools.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXTekstyWartosci.h"

namespace {

std::vector<std::unique_ptr<TDmORXDokument>> ParagonyZrodlowe(TDmORXDokument* zwrot) {
  std::vector<std::unique_ptr<TDmORXDokument>> w;
  auto czytaj = [&](int id) {
    auto d = std::make_unique<TDmORXDokument>(nullptr, zwrot->GetWykazy());
    d->Czytaj(id);
    // A document is kept only when it reads as existing and is a receipt; any other is discarded.
    if (!d->GetNowy() && d->GetTypDok() == 21) w.push_back(std::move(d));
  };
  for (const TDmORXDokument::Powiazany& p : zwrot->GetDokumentyRozliczane())
    if (p.TypDok == 21) czytaj(p.DokId);
  // A negative previous id means there is none.
  if (w.empty() && zwrot->GetPoprzedniDokId() >= 0) czytaj(zwrot->GetPoprzedniDokId());
  return w;
}

// The separator goes only between items, so one receipt gives a bare number.
void Dopisz(AnsiString& lista, const AnsiString& s) {
  if (!lista.IsEmpty()) lista += ", ";
  lista += s;
}

}  // namespace

AnsiString GetNumerSystemowyParagonu(const AnsiString& tekstParagonu) {
  std::vector<AnsiString> p = PolaTekstu(tekstParagonu);
  return p.empty() ? AnsiString() : p.front();
}

AnsiString TORXPozycjeParagonow::UstalNrUnikatoweDlaZwrotuDoParagonu(TDmORXDokument* zwrot) {
  for (const auto& p : ParagonyZrodlowe(zwrot))
    if (!p->GetTekst(253).Trim().IsEmpty()) return p->GetTekst(253).Trim();
  return AnsiString();
}

void TORXPozycjeParagonow::UstalNrPargonowIInneDaneDoWyruku(TDmORXDokument* zwrot, AnsiString& nrSystemowe,
                                                            AnsiString& nrFiskalne, AnsiString& nrZDatami) {
  nrSystemowe = nrFiskalne = nrZDatami = AnsiString();
  for (const auto& p : ParagonyZrodlowe(zwrot)) {
    AnsiString tekst = p->GetTekst(16);
    // A receipt with a blank text 16 is listed by its document id instead.
    Dopisz(nrSystemowe, tekst.Trim().IsEmpty() ? IntToStr(p->GetId()) : GetNumerSystemowyParagonu(tekst));
    Dopisz(nrFiskalne, IntToStr(p->GetParam1()));
    Dopisz(nrZDatami, IntToStr(p->GetParam1()) + " z " + TdtTools(p->GetData()).ToString(1));
  }
}

bool DekodujDaneLotu(const AnsiString& tekst, AnsiString& p1, AnsiString& p2, AnsiString& p3, AnsiString& p4,
                     AnsiString& p5, AnsiString& p6) {
  std::vector<AnsiString> p = PolaTekstu(tekst);
  // A text with five or seven fields is rejected and leaves the outputs untouched.
  if (p.size() != 6) return false;
  p1 = p[0], p2 = p[1], p3 = p[2], p4 = p[3], p5 = p[4], p6 = p[5];
  return true;
}
