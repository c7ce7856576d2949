// TFmORXRapKonfiguracjaKolumn: the dialog that chooses which columns of a report list are
// shown and in which order. It edits a copy of the list's header sections (the sections of the
// hidden HdKopia), one grid row per section; on OK visibility, width and order go back.
#pragma once

#include "reports/windows/FmORXRapDlgBase.h"

class TMHeader;
class TMSections;
class TMSection;
class TMTextGrid;
class TORXPanel;
class TStrings;

class TFmORXRapKonfiguracjaKolumn : public TFmORXRapDlgBase {
public:
  explicit TFmORXRapKonfiguracjaKolumn(TComponent* owner);

  void OdczytajKontrolke(TWinControl* kontrolka) override;
  void OdswiezKontrolke(TWinControl* kontrolka) override;
  void ModyfikujPrzyciski(TMStatusButtonBar* pasek) override;
  bool ObsluzPrzycisk(TMStatusButton* przycisk, bool moznaA, bool moznaB) override;

  // Moves the section named SekcjaPierwsza to the front and shows it.
  void UstawPierwszaSekcje(TMSections* sekcje);
  TMSections* GetSekcje();
  // The copy has a shown section.
  bool JestAktywna();
  void GrKolumnyKeyDown(TObject* Sender, int& key, int shift);
  // The click rule of a row's box.
  void GrKolumnyButtonClick(int wiersz, bool nowyStan);
  void GrKolumnyGetCheckState(int wiersz, bool& zaznaczony, bool& aktywny);

  AnsiString SekcjaPierwsza;
  TStrings* Wykluczone = nullptr;  // not owned
  TMSections* Domyslne = nullptr;  // not owned

  TORXPanel* PanKolumny = nullptr;
  TMHeader* HdKolumny = nullptr;
  TMTextGrid* GrKolumny = nullptr;
  TMHeader* HdKopia = nullptr;

private:
  bool Pasuje(const TMSection* s, const AnsiString& nazwa) const;
  bool Wykluczona(const TMSection* s) const;
  bool Pierwsza(const TMSection* s) const { return Pasuje(s, SekcjaPierwsza); }
  bool Siatka();
  // Every row whose box is enabled gets the state (given its current one) by the click rule.
  void ZaznaczWszystkie(bool (*stan)(bool zaznaczony));
  bool Przesun(int krok);
};

// Copies, for every section of zrodlo in its order, its Active, Size and Index to the section of
// cel with the same name; sections without a namesake are left as they are.
void KopiujUkladSekcji(TMSections* cel, TMSections* zrodlo);
// Runs the dialog on the sections; true when confirmed with a section shown.
bool KonfigurujKolumnyRaportu(TMSections* sekcje, TMSections* domyslne, AnsiString pierwsza, TStrings* wykluczone);
