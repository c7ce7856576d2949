// TDmORXWydrukDok: the documents a printed document names: the delivery notes, returns and
// discrepancy reports an invoice settles, the issue of a discrepancy report, the invoice of a
// delivery note or of a correction, the delivery of a return, the documents of a complaint and
// the count of settled documents per kind.
#include <functional>

#include "platform/brk/DateTools.h"
#include "platform/brk/MLgTools.h"
#include "platform/suite/ORXDokument.h"
#include "print/document/core/DmORXWydrukDok.h"

namespace {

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
  // A shop's copy names its previous document by the shop's ids, read as that shop's copy.
  if (d.GetKopiaZeSklepu()) {
    if (d.GetPoprzedniSklepId() < 0 || d.GetPoprzedniSklepDokId() < 0) return false;
    poprzedni.OdczytajKopieZeSklepu(d.GetPoprzedniSklepId(), d.GetPoprzedniSklepDokId(), false);
    return true;
  }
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
      if (p.TypDok == l.typ) DopiszDokument(*l.pole, p, TMLgTools::GetString(kSekcjaJezykowa, l.id, 0, " z "), true);
}

void TDmORXWydrukDok::WczytajNumerWydania() {
  if (FTypDok != 80) return;
  TDmORXDokument poprzedni(nullptr, wykazy_);
  CzytajPoprzedni(*FDokument, poprzedni);
  FNumerDokPoprzedniego2 = poprzedni.GetNrDok();
}

void TDmORXWydrukDok::WczytajDokumentRozliczajacy() {
  // A failed read leaves the document out; the printout goes on without it.
  // `czytaj` reads into a new document; it answers whether there was one to read.
  auto wczytaj = [this](std::unique_ptr<TDmORXDokument>& cel, const std::function<bool(TDmORXDokument&)>& czytaj) {
    cel = std::make_unique<TDmORXDokument>(nullptr, wykazy_);
    try {
      if (!czytaj(*cel)) cel.reset();
    } catch (const std::exception&) {
      cel.reset();
    }
  };
  const TDmORXDokument& d = *FDokument;
  auto poprzedni = [this, &d](TDmORXDokument& p) { return CzytajPoprzedni(d, p); };
  if (Jeden(FTypDok, {34, 37, 76})) {
    wczytaj(FDokumentRozliczajacy, poprzedni);
  } else if (Jeden(FTypDok, {1, 2, 4, 5, 7, 26, 40, 80, 82})) {
    for (const TDmORXDokument::Powiazany& p : d.GetDokumentyRozliczajace()) {
      if (p.TypDok == 51 || p.TypDok == 121 || p.DokId < 0) continue;
      // A shop's copy is kept as a document of its own: its id reads the copy.
      wczytaj(FDokumentRozliczajacy, [&p](TDmORXDokument& r) {
        r.Czytaj(p.DokId);
        return true;
      });
      if (FDokumentRozliczajacy) break;
    }
  }
  if (FTypDok == 1 && d.GetObrOpakAutomatyczny()) wczytaj(FDokumentPoprzedniSklepu, poprzedni);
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
  AnsiString z = TMLgTools::GetString(kSekcjaJezykowa, "TDmORXWyFDokumen", 0, " z ");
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
