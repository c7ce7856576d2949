// TFmORXRapWykazOkresyDat: the dialog that edits a list of date periods on a working copy;
// each period is entered in the period dialog. Subclasses give the settings key, the largest
// number of periods, the caption and whether periods may overlap. TFmORXRapWykOkrDatWiekowTow
// is the one for the goods-ageing periods (at most five, no overlap).
#pragma once

#include "platform/rtl/DateTime.h"
#include "reports/windows/FmORXRapDlgBase.h"
#include "reports/windows/OkresDat.h"

class TMHeader;
class TMTextGrid;

class TFmORXRapWykazOkresyDat : public TFmORXRapDlgBase {
public:
  TFmORXRapWykazOkresyDat(TComponent* owner, TListaOkresowDat* lista);

  virtual AnsiString SciezkaUstawien();
  virtual int MaksLiczbaOkresow() { return -1; }
  virtual AnsiString NazwaOkna();
  virtual bool CzySprawdzacZazebianie() { return false; }

  void OdswiezKontrolke(TWinControl* kontrolka) override;
  void ModyfikujPrzyciski(TMStatusButtonBar* pasek) override;
  bool ObsluzPrzycisk(TMStatusButton* przycisk, bool moznaA, bool moznaB) override;

  // The text of a cell: the column counts the header's active sections.
  void PobierzTekstKomorki(int kolumna, int wiersz, AnsiString& tekst);
  const TListaOkresowDat& Robocza() const { return robocza_; }

  TMHeader* HdKolumny = nullptr;
  TMTextGrid* GrKolumny = nullptr;

private:
  bool BiezacyOkres() const;
  void OdswiezListe();

  TListaOkresowDat* lista_;
  TListaOkresowDat robocza_;
};

class TFmORXRapWykOkrDatWiekowTow : public TFmORXRapWykazOkresyDat {
public:
  using TFmORXRapWykazOkresyDat::TFmORXRapWykazOkresyDat;
  AnsiString SciezkaUstawien() override;
  int MaksLiczbaOkresow() override { return 5; }
  AnsiString NazwaOkna() override;
  bool CzySprawdzacZazebianie() override { return true; }
};

// Runs the goods-ageing period dialog; true when confirmed, and only then is the list replaced.
bool WybierzOkresyWiekowania(TListaOkresowDat* lista);
// No two periods share a day (bounds inclusive); 0 or 1 periods: true.
bool CzyOkresyRozlaczne(const TListaOkresowDat& lista);
// Every period starts on or after the whole day of the value; an empty list: true.
bool CzyOkresyOdDnia(const TListaOkresowDat& lista, TDateTime dzien);
