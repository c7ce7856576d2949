// TORXFakturyZaliczkowe: the advance invoices an invoice accounts for and its payment split.
//
// Advances: the invoice itself when it is an advance invoice (FakturaZaliczkowa 1) and the
// advance invoices it settles, in the order of their dates, each with its number, date and
// the amount it was paid (its amount to pay).
//
// Payment split: the amounts by VAT rate of what an invoice is paid (an advance invoice: the
// advance; a final invoice: what is left after its advances), kept in RozbicieZaplaty. A
// split is computed from a document's VAT breakdown and an amount to pay A (rounded to 2):
//   - the weight of a rate row is its gross (net + tax); each row gets A x weight / total
//     weight, rounded to 2 places;
//   - what the rounding leaves of A goes to the row of the largest absolute weight (the first
//     of equal ones); with a total weight of 0 the whole of A goes there;
//   - a row's net is its gross at its rate, net = gross / (1 + rate) rounded to 2, and its tax
//     the rest (the zero rate and exempt goods: all net); the retail amounts equal these;
//   - a document kept in a foreign currency with a first exchange rate k above 0 gets the same
//     rows in the currency (the additional breakdown rddWWalucie): A / k shared by the same rule.
// A document is named by its identity pair (shop id, document id in that shop; -1 and its own
// id for a local document).
#pragma once

#include <memory>
#include <vector>

#include "platform/suite/ORXDaneDodatkoweDok.h"
#include "platform/suite/ORXRozbicieDok.h"

class TDmORXWDWykazy;
class TDmORXDokument;

class TORXFakturyZaliczkowe {
public:
  explicit TORXFakturyZaliczkowe(TDmORXWDWykazy* wykazy);
  ~TORXFakturyZaliczkowe();

  // ---- advances
  // Replaces the advances by those of an invoice: the stored invoice (s, d), or the given
  // document as it is held in memory (its settled list) when `dokument` is set.
  void WczytajDotychczasoweZaliczki(int sklepId, int dokId, TDmORXDokument* dokument);
  int GetIleZaliczek() const { return static_cast<int>(zaliczki_.size()); }
  // Advance i; an index outside the list gives "", a zero date and 0.
  AnsiString GetNumeryZaliczek(int i) const;
  TDateTime GetDatyZaliczek(int i) const;
  double GetKwotyZaliczek(int i) const;
  // The gross total of the advances.
  double GetSumaZaliczek() const;
  void DodajZaliczke(const TORXFakturaZaliczkowa& z) { zaliczki_.push_back(z); }
  void UsunZaliczki() { zaliczki_.clear(); }

  // ---- payment split
  // Reads the stored split of a document; true when one was read. With `tylkoZgodny` a
  // stored split whose gross total differs from the document's amount to pay (at 2 places)
  // counts as missing. Without a stored split the split is left empty.
  bool OdczytajRozbicieZaplaty(int sklepId, int dokId, bool tylkoZgodny);
  // Computes the split of `doZaplaty` over the document's VAT breakdown (rule above).
  void ObliczRozbicieZaplaty(TDmORXDokument* dokument, long double doZaplaty);
  // The split of the original invoice (s, d) taken for the copy of it that a correction
  // makes: its stored split, else the one computed from its amount to pay.
  void UtworzRozbicieZaplatyDlaKopiiFakturyOryginalnej(int sklepId, int dokId);
  bool CzyJestRozbicieZaplaty() const { return rozbicie_.GetIloscStawek() > 0; }
  TDmORXRozbicieDok* GetRozbicieZaplaty() { return &rozbicie_; }
  void WyczyscRozbicieZaplaty() { rozbicie_.Czysc(); }

  // The rule of the split alone: `kwota` shared over the rows of `wzor` into `wynik`.
  static void PodzielKwote(const TDmORXRozbicieDok& wzor, long double kwota, TDmORXRozbicieDok& wynik);

private:
  const TORXFakturaZaliczkowa* Z(int i) const;
  TDmORXWDWykazy* wykazy_;
  std::vector<TORXFakturaZaliczkowa> zaliczki_;
  TDmORXRozbicieDok rozbicie_;
};
