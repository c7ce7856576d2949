// TORXWyrazeniaWydrukuDok: the amount expressions of a document printout over its module.
// WyliczWyrazenie reads an expression (TORXWyrazenieKwot), resolves its names in a context
// kind through GetWartoscZmiennej and rounds the value to the kind's places; the aggregate
// kinds walk a collection of the printout (the positions of the lines band, the positions
// the lines band leaves out, the VAT-breakdown rows), evaluate the expression once per
// element in the element's kind and add the rounded values.
//
// A name the context's group does not know raises EORXPrintError 4009; the evaluator turns
// every fault into 4006 with the fault as its inner exception. A name of an amount the user
// may not see clears KwotyDozwolone: the value is computed all the same and the evaluator
// answers false.
#pragma once

#include <map>
#include <memory>

#include "platform/brk/MacSetOfIntegers.h"
#include "print/document/DmORXWydrukDok.h"
#include "print/document/ORXKwotyDokumentu.h"
#include "print/document/ORXLogistykaTowarow.h"
#include "print/document/ORXWyrazenieKwot.h"

struct TPrzejscieWyrazenia;
class TDmORXPozycjeDok;

class TORXWyrazeniaWydrukuDok : public IWyrazeniaWydrukuDok {
public:
  // Installs itself as the module's evaluator; the module must outlive it.
  explicit TORXWyrazeniaWydrukuDok(TDmORXWydrukDok* modul);
  ~TORXWyrazeniaWydrukuDok() override;

  bool WyliczWyrazenie(double& wynik, const AnsiString& tekst, int& pozycja, int kontekst) override;
  double GetWartoscZmiennej(const AnsiString& nazwa, int kontekst, bool wWalucie);
  // Whether the current user may see the amounts of the printed document.
  bool CzyPokazacKwoty(bool magazynowa);

  // Places of the value of an expression evaluated once in a context kind.
  static int MiejscaKontekstu(int kontekst);

  TDmORXWydrukDok* GetModul() const { return modul_; }
  // The positions of DokumentOryginalny (null without it), read on first use for each
  // original; the walks over the positions keep them on the printed position's index.
  TDmORXPozycjeDok* GetPozycjeOryginalu();
  TORXLogistykaTowarow& GetLogistyka() { return logistyka_; }
  // The stored amounts of a document, read on first use.
  const TORXKwotyDokumentu& GetKwoty(TDmORXDokument* dokument);

  bool KwotyDozwolone = true;
  TMacSetOfIntegers WierszeStawekVat;  // the VAT-breakdown rows to print
  int IndeksStawkiVat = -1;            // the current VAT-breakdown row
  bool LiniaPartii = false;            // a batch line is printing
  TDmORXDokument* DokumentOryginalny = nullptr;  // the original of a correction, not owned
  bool RozliczaDokumentTowarowy = false;  // the printed document settles a goods document

private:
  double Wylicz(TORXWyrazenieKwot::Tablica& t, const AnsiString& tekst, int kontekst);
  void PrzejdzPozycje(const TPrzejscieWyrazenia& p, const std::function<void()>& naElement);

  TDmORXWydrukDok* modul_;
  std::map<int, std::unique_ptr<TORXKwotyDokumentu>> kwoty_;
  std::unique_ptr<TDmORXPozycjeDok> pozycjeOryginalu_;
  TORXLogistykaTowarow logistyka_;
  TDmORXDokument* oryginalPozycji_ = nullptr;
};
