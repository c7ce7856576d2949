// The suite's document list window as the report filters use it: the fixed filter names the
// document kinds offered (active documents of those kinds), the window picks one document or
// marks many straight into the caller's set. It shows through the multi-choice seam.
#pragma once

#include <vector>

#include "platform/suite/ORXListaElementow.h"

class TORXWykLadWTle_DokFiltryStale {
public:
  // (which documents: 0 the head office's, lists object, document kinds offered)
  void UstawWyborDlaRapObrMag(int ktore, TDmORXWDWykazy* wykazy, const std::vector<int>& typy);
  int Ktore = 0;
  std::vector<int> Typy;
};

// Active documents of the filter's kinds, by number.
class TDmORXListaDokumentow : public TDmORXListaElementow {
public:
  TDmORXListaDokumentow(TDmORXWDWykazy* wykazy, const TORXWykLadWTle_DokFiltryStale* filtry)
      : TDmORXListaElementow(nullptr, wykazy), filtry_(filtry) {}

protected:
  const char* Tabela() const override { return "Dok"; }
  const char* KolumnaId() const override { return "DokId"; }
  const char* KolumnaNazwy() const override { return "NrDok"; }
  AnsiString Warunek() const override;
  AnsiString TytulWyboru() const override { return "Dokumenty"; }

private:
  const TORXWykLadWTle_DokFiltryStale* filtry_;
};

class TORXWykLadWTle_Dokumenty {
public:
  TORXWykLadWTle_Dokumenty(TDmORXWDWykazy* wykazy, TORXWykLadWTle_DokFiltryStale* filtry, bool opcja);
  // The window's action: pick one document, or mark many into ZbiorZaznaczonych.
  void UstawWTrybieWybierzJeden(bool, const AnsiString&, const AnsiString&, const AnsiString&);
  void UstawWTrybieZaznaczWiele(bool, bool, bool, const AnsiString&, const AnsiString&, bool, bool, const AnsiString&);
  TMacSetOfIntegers* ZbiorZaznaczonych = nullptr;  // not owned
  // True when the user accepted.
  bool PokazOkno();
  // The one document picked (-1 before a choice).
  int GetIdWybranego() const { return wybrany_; }

private:
  TDmORXListaDokumentow lista_;
  bool wiele_ = false;
  int wybrany_ = -1;
};
