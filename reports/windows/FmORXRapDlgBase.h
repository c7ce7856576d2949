// TFmORXRapDlgBase: the report dialog base: the status-button bar with its navigation
// buttons, modal showing with the close guard of the first 300 ms, the shop sets, the
// right check of a report, panel order and height fit.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/brk/MacSetOfIntegers.h"
#include "reports/windows/FmORXRapBase.h"

class TDmORXWDWykazy;
class TMConfig;
class TORX_FastInfo_Kontrahenci;
class TMStatusButtonBar;
class TMStatusButton;

// A status-bar button as a dialog declares it: its name, Polish text, shortcut and the
// identifier of its language text.
struct OpisPrzyciskuPaska {
  const char* nazwa;
  const char* tekst;
  TShortCut skrot;
  const char* identyfikator;
};

class TFmORXRapDlgBase : public TFmORXRapBase {
public:
  explicit TFmORXRapDlgBase(TComponent* owner);
  ~TFmORXRapDlgBase() override;

  // The dialog's section of the language file.
  static constexpr const char* kSekcjaDialogu = "OrxRap_FORXRPDG";

  virtual bool CzyObslugaWylogowania() { return true; }
  virtual bool CzyMoznaZamknacPrzyWylogowaniu() { return true; }
  virtual bool ZamknijPrzyWylogowaniu();
  virtual bool CzyMoznaPokazac();

  void OdswiezPasekStatusu() override;
  void StatBarButtonClick(TObject* Sender, TMStatusButton* przycisk, bool& obsluzono);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  int ShowModal();
  bool CloseQuery();
  // With TrzymajNaEkranie, a shown dialog framed by the window manager and standing partly off
  // the screen is put whole on it (UmiescZRamaNaEkranie with the frame measured), a few times a
  // showing (when it moves, is resized or becomes active): the window system may place it only
  // after the frame is known.
  bool PeerEvent(QEvent* e) override;

  // Gives the visible panels of the dialog (else of its scroll boxes) the tab orders 0, 1, ...
  // by their Top; the panels in that order are kept in KolejnoscPaneli.
  void UporzadkujPanele();
  void DopasujWysokoscDialogu();
  void WlaczZapisUstawien() { ZapisUstawien = true; }

  // The shops: the list (ListaSklepow) and the three sets built from it; dialogs that offer
  // a choice of shops use these.
  void WczytajListeSklepow(TDmORXWDWykazy* wykazy);
  bool CzyWszystkieSklepy(TMacSetOfIntegers* sklepy) const;
  int PobierzWszystkieSklepy(TMacSetOfIntegers* sklepy, bool tylkoDozwolone) const;
  // Drops every id that is not a listed shop (or not allowed, or without a number, as asked);
  // an empty set becomes every shop first with wszystkieGdyPusty. Answers the ids left.
  int SprawdzWybraneSklepy(TDmORXWDWykazy* wykazy, TMacSetOfIntegers* sklepy, bool odswiez, bool tylkoDozwolone,
                           bool wszystkieGdyPusty, bool tylkoZNumerem);
  // "wybranych sklepów: 3 (Alfa, Beta, Gamma)", "<wszystkie>", or the names alone with bezLiczby.
  AnsiString OpisWybranychSklepow(TMacSetOfIntegers* sklepy, int szczegoly, bool bezLiczby) const;
  // The counterparty chooser over the shops; true (and the button's Tag 1) when confirmed.
  bool WybierzSklepy(TDmORXWDWykazy* wykazy, TMacSetOfIntegers* sklepy, TComponent* przycisk, TWinControl* kontrolka,
                     bool tylkoDozwolone, bool wszystkieGdyPusty, bool tylkoZNumerem);

  TMStatusButtonBar* StatBar = nullptr;  // owned by the form
  uint32_t CzasPokazania = 0;
  bool BlokadaZamkniecia = true;
  TMacSetOfIntegers SklepyWszystkie{100};
  TMacSetOfIntegers SklepyDozwolone{100};
  TMacSetOfIntegers SklepyZNumerem{100};
  bool ZapisUstawien = false;
  // The dialog sizes itself to its content: its frame is kept on the screen when it is shown.
  bool TrzymajNaEkranie = false;
  int PoprawkiPolozenia = 0;  // since the last showing
  std::vector<TWinControl*> KolejnoscPaneli;
  std::unique_ptr<TORX_FastInfo_Kontrahenci> ListaSklepow;  // null until WczytajListeSklepow
};

// True when the user lacks the right that opens the report (right 191 never blocks; a
// configuration with "RaportZZakladki" asks right 202 with "PrzyciskZSekcji", else 205).
bool BrakUprawnieniaDoRaportu(TDmORXWDWykazy* wykazy, int prawo, TMConfig* konfig);
bool CzyRaportZZakladki(TMConfig* konfig);
bool CzyPrzyciskZSekcji(TMConfig* konfig);
