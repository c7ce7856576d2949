// The document texts a report filter may look for. TORXDaneRapTD is one node of the tree:
// the root (kind 0), a document kind or group of kinds (1), one text list (2), one predefined
// text of a list (3). TORXRapTekstyDok builds the tree from the suite's text lists for the
// document kinds of a report, keeps the user's ticks and typed values in the registry or in a
// report parameter list, describes the choice in one line and turns it into an SQL condition
// on TekstDok.
//
// Stored form: one named value per node with a value (a text node only when ticked), named
// by the node, with "_wybrany" appended when ticked; the value is the node's text. Node
// names: prefix ("txtwsl_", "txtgrp_", "txttdk_") + group id or document kind; + "_zntx" +
// list number; + "_lista" + text position.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/brk/MacSetOfIntegers.h"
#include "platform/rtl/AnsiString.h"
#include "reports/windows/DaneRapTreeRow.h"

class TDmORXWDWykazy;
class TMConfig;
class TORXKonfigReg;
class TORXListyTekstowDok;

class TORXDaneRapTD : public IDaneRapTreeObject {
public:
  TORXDaneRapTD(const AnsiString& nazwa, int rodzaj);
  ~TORXDaneRapTD() override;
  TORXDaneRapTD(const TORXDaneRapTD&) = delete;
  TORXDaneRapTD& operator=(const TORXDaneRapTD&) = delete;

  void GetTekst(AnsiString& tekst, int, int) override { tekst = Tekst; }
  bool MaPotomkow() override { return !potomkowie_.empty(); }

  // Empties the ids, parent, tick, texts and meaning and frees every child; name and kind stay.
  void Czysc();
  // Appends a child (owned); the caller sets its Rodzic.
  void DodajPotomka(TORXDaneRapTD* potomek);
  TORXDaneRapTD* ZnajdzPotomka(const AnsiString& nazwa);
  TORXDaneRapTD* GetPotomek(int i) const { return potomkowie_[static_cast<size_t>(i)].get(); }
  int GetLiczbaPotomkow() const { return static_cast<int>(potomkowie_.size()); }

  AnsiString NazwaWezla;
  int Rodzaj;
  TORXDaneRapTD* Rodzic = nullptr;
  AnsiString Tekst;
  TMacSetOfIntegers Idsy{100};
  AnsiString Wartosc;
  bool Wybrany = false;
  int Znaczenie = -1;

private:
  std::map<AnsiString, TORXDaneRapTD*> indeks_;
  std::vector<std::unique_ptr<TORXDaneRapTD>> potomkowie_;
};

class TORXRapTekstyDok {
public:
  explicit TORXRapTekstyDok(TDmORXWDWykazy* wykazy);
  ~TORXRapTekstyDok();
  TORXRapTekstyDok(const TORXRapTekstyDok&) = delete;
  TORXRapTekstyDok& operator=(const TORXRapTekstyDok&) = delete;

  TDmORXWDWykazy* GetWykazy() const { return wykazy_; }
  TORXListyTekstowDok* GetListy();
  // The document kinds of the report; then WczytajPozycje builds the tree anew.
  void UstawWybrane(TMacSetOfIntegers* wybrane);
  void WczytajPozycje();
  AnsiString GetPrefiksListy();
  void WrzucTeksty(TORXDaneRapTD* wezel, const AnsiString& nazwa);
  // The visible rows of the tree (collapsed nodes hide their children).
  void WypelnijListe(TListaWierszyDrzewa* wiersze);
  // To the parameter list when one is given, else to the key open in the registry object.
  void ZapiszDoRejestru(TORXKonfigReg* rejestr, TMConfig* lista);
  void WczytajZRejestru(TORXKonfigReg* rejestr, TMConfig* lista);
  AnsiString UtworzWarunekSQL(const AnsiString& aliasDok, const AnsiString& aliasTekst);
  int IloscWybranych(bool zWartoscia);
  AnsiString GetOpis();

  TORXDaneRapTD* Korzen;
  TMacSetOfIntegers Wybrane{100};

private:
  void WierszePotomkow(TListaWierszyDrzewa* wiersze, TORXDaneRapTD* wezel, const AnsiString& prefiks);

  std::unique_ptr<TORXListyTekstowDok> listy_;
  TDmORXWDWykazy* wykazy_;
  std::unique_ptr<TORXDaneRapTD> korzen_;
};

// Makes `cel` show the tree of `zrodlo` (its own name and kind stay); copies start expanded.
void KopiujDrzewoTekstow(TORXDaneRapTD* zrodlo, TORXDaneRapTD* cel);
// Frees the rows of a list and empties it; nothing for a null list.
void CzyscListeElementow(TListaWierszyDrzewa* lista);
