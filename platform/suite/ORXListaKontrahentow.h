// TORXBackwardCompatibilityListaKontrahentow: the counterparty list module (table
// Kontrahent). Contexts: 0 as the goods choice asks and 4 every counterparty, 1 producers,
// 2 suppliers, 3 customers.
#pragma once

#include "platform/suite/ORXListaElementow.h"

class TORXBackwardCompatibilityListaKontrahentow : public TDmORXListaElementow {
public:
  using TDmORXListaElementow::TDmORXListaElementow;
  // (context, value, extra conditions); the extra conditions are not kept.
  void UstawKontekstIFiltry(int kontekst, int wartosc, const AnsiString* warunki);
  int GetKontekst() const { return kontekst_; }
  int GetWartosc() const { return wartosc_; }
  bool Flaga = false;  // the chooser's flag setting, as the caller's context gives it

  // The details of the chosen counterparties are the list's elements; the choice windows offer
  // every counterparty of the context instead.
  void WyczyscSzczegolyKontrahentow() { UsunWszystko(); }
  // Adds the counterparties of those ids that exist, whatever the context; name order.
  void DoczytajSzczegolyKontrahentow(TDmORXWDWykazy* wykazy, TMacSetOfIntegers* ids);
  void DoczytajSzczegolyKontrahenta(TDmORXWDWykazy* wykazy, int id);
  void SpiszIdWczytanychKontrahentow(TMacSetOfIntegers* ids) const;
  int GetIleSzczegolowKontrahentow() const { return GetIlosc(); }
  void UsunKolejneSzczegolyKontrahenta(int i);

protected:
  const char* Tabela() const override { return "Kontrahent"; }
  const char* KolumnaId() const override { return "KontrId"; }
  AnsiString Warunek() const override;
  AnsiString TytulWyboru() const override;
  std::vector<TElementListy> ElementyWyboru() override { return CzytajZBazy(); }

private:
  int kontekst_ = 0;
  int wartosc_ = -1;
};
