// TDmORXWydrukDok: the documents a printed document names: the delivery notes, returns and
// discrepancy reports an invoice settles, the issue of a discrepancy report, the invoice of a
// delivery note or of a correction, the delivery of a return, the documents of a complaint and
// the count of settled documents per kind.
#include "platform/brk/DateTools.h"
#include "platform/brk/MLgTools.h"
#include "platform/suite/ORXDokument.h"
#include "print/document/core/DmORXWydrukDok.h"

namespace {

const char kSekcja[] = "OrxPrint_DOrxPrnD";

bool Jeden(int typ, std::initializer_list<int> typy) {
  for (int t : typy)
    if (t == typ) return true;
  return false;
}

// Appends "number<text>date" to a list, after ", " when the list holds more than blanks
// (`przytnij`) or anything at all.
void DopiszDokument(AnsiString& lista, const TDmORXDokument::Powiazany& p, const AnsiString& tekst, bool przytnij) {
  if (!(przytnij ? lista.Trim() : lista).IsEmpty()) lista += ", ";
  lista += p.NrDok + tekst + TdtTools(p.Data).ToString(1);
}

}  // namespace

bool TDmORXWydrukDok::CzytajPoprzedni(const TDmORXDokument& d, TDmORXDokument& poprzedni) const {
  // Shop copies are not kept apart in this model: the previous document is read by its id.
  if (d.GetPoprzedniDokId() < 0) return false;
  poprzedni.Czytaj(d.GetPoprzedniDokId());
  return true;
}

void TDmORXWydrukDok::WczytajListyRozliczanych() {
  if (!Jeden(FTypDok, {33, 34, 37})) return;
  struct Lista {
    int typ;
    AnsiString* pole;
    const char* id;
  };
  const Lista listy[] = {{5, &FListaWZ, "FListaWZ"}, {7, &FListaZwrotow, "FListaZw"}, {80, &FListaRozbieznosci, "FListaRo"}};
  for (const TDmORXDokument::Powiazany& p : FDokument->GetDokumentyRozliczane())
    for (const Lista& l : listy)
      if (p.TypDok == l.typ) DopiszDokument(*l.pole, p, TMLgTools::GetString(kSekcja, l.id, 0, " z "), true);
}

void TDmORXWydrukDok::WczytajNumerWydania() {
  if (FTypDok != 80) return;
  TDmORXDokument poprzedni(nullptr, wykazy_);
  CzytajPoprzedni(*FDokument, poprzedni);
  FNumerDokPoprzedniego2 = poprzedni.GetNrDok();
}

void TDmORXWydrukDok::WczytajDokumentRozliczajacy() {
  // A failed read leaves the document out; the printout goes on without it.
  auto czytaj = [this](std::unique_ptr<TDmORXDokument>& cel, int id) {
    cel = std::make_unique<TDmORXDokument>(nullptr, wykazy_);
    try {
      cel->Czytaj(id);
    } catch (const std::exception&) {
      cel.reset();
    }
  };
  const TDmORXDokument& d = *FDokument;
  if (Jeden(FTypDok, {34, 37, 76})) {
    if (d.GetPoprzedniDokId() >= 0) czytaj(FDokumentRozliczajacy, d.GetPoprzedniDokId());
  } else if (Jeden(FTypDok, {1, 2, 4, 5, 7, 26, 40, 80, 82})) {
    for (const TDmORXDokument::Powiazany& p : d.GetDokumentyRozliczajace()) {
      if (p.TypDok == 51 || p.TypDok == 121 || p.DokId < 0) continue;
      czytaj(FDokumentRozliczajacy, p.DokId);
      if (FDokumentRozliczajacy) break;
    }
  }
  if (FTypDok == 1 && d.GetObrOpakAutomatyczny() && d.GetPoprzedniDokId() >= 0)
    czytaj(FDokumentPoprzedniSklepu, d.GetPoprzedniDokId());
}

void TDmORXWydrukDok::WczytajDostaweIZwrot() {
  if (!Jeden(FTypDok, {3, 4, 26, 82})) return;
  TDmORXDokument poprzedni(nullptr, wykazy_);
  if (!CzytajPoprzedni(*FDokument, poprzedni)) return;
  if (FTypDok == 3) {
    FNumerDokPoprzedniego = poprzedni.GetNrDok();
    return;
  }
  FNumeryDokNastepnych = poprzedni.GetNrDok();
  if (!poprzedni.GetDokumentyRozliczajace().empty())
    FNumeryDokRozliczajacych = poprzedni.GetDokumentyRozliczajace().front().NrDok;
}

void TDmORXWydrukDok::WczytajDokumentyReklamacji() {
  if (FTypDok != 24) return;
  FDokumentyRozliczane = FDokument->GetTekst(29);
  AnsiString z = TMLgTools::GetString(kSekcja, "TDmORXWyFDokumen", 0, " z ");
  for (const TDmORXDokument::Powiazany& p : FDokument->GetDokumentyRozliczane())
    if (p.TypDok != 8) DopiszDokument(FDokumentyRozliczane, p, z, false);
}

void TDmORXWydrukDok::PoliczRozliczane() {
  FLicznikiRozliczanych.Clear();
  for (const TDmORXDokument::Powiazany& p : FDokument->GetDokumentyRozliczane()) {
    int ile = 0;
    int i = FLicznikiRozliczanych.IndexOf(p.TypDok, ile);
    if (i < 0) FLicznikiRozliczanych.Add(p.TypDok, 1);
    else FLicznikiRozliczanych.SetPointers(i, (ile < 1 ? 1 : ile) + 1);
  }
}
