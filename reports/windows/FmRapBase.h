// TFmRapBase: the base of the window that shows a finished report as a list: a text grid under
// a header whose sections are the report's columns. The column layout (order, width, shown) is
// kept per window in the registry, read on show and written on close; "Drukuj" and "Zapisz"
// hand over to the derived window; a section is clicked by the mouse or with Ctrl and a digit.
#pragma once

#include "platform/vcl/Mouse.h"
#include "reports/windows/FmORXRapDlgBase.h"

class TImageList;
class TMHeader;
class TMSection;
class TMTextGrid;
class TORXPanel;
class TSaveDialog;

class TFmRapBase : public TFmORXRapDlgBase {
public:
  explicit TFmRapBase(TComponent* owner);

  void UstawStylOkna(bool zwykly);
  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender);
  bool ObsluzPrzycisk(TMStatusButton* przycisk, bool moznaA, bool moznaB) override;
  void GrListaKeyDown(TObject* Sender, int& key, int shift);
  void HListaSectionClick(TMHeader* naglowek, TMSection* sekcja, TMouseButton przycisk, TShiftState shift);

  virtual void ZapiszDoPliku(AnsiString plik) {}
  virtual void Drukuj() {}
  virtual void SortujWgSekcji(TMHeader* naglowek, TMSection* sekcja, TMouseButton przycisk, TShiftState shift) {}
  virtual void WczytajUstawieniaKolumn(TMHeader* naglowek);
  virtual void ZapiszUstawieniaKolumn();
  // True: a section name's group is the part up to its first "_"; false: from it on.
  virtual bool CzyGrupowacWgPrzedrostka() { return true; }

  AnsiString KluczOkna;
  bool CzyZwyklyStyl = true;
  bool CzyWczytacSekcje = true;

  TORXPanel* PanGrid = nullptr;
  TMHeader* HLista = nullptr;
  TMTextGrid* GrLista = nullptr;
  TSaveDialog* SDlg = nullptr;
  TImageList* Obrazki = nullptr;
};
