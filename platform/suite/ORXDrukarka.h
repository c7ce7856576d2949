// TDmORXDrukarka: the suite's printer module. It builds a printout through the caller's build
// closure into a TMPrintDocument and shows it in the preview, prints it on the chosen printer
// or writes it as a PDF file.
#pragma once

#include <functional>
#include <memory>

#include "platform/print/MPrintDocument.h"
#include "platform/print/MPrinter.h"
#include "platform/vcl/Component.h"

class TDmORXWDWykazy;
class TFmORXProgress;

// Print options: bit 1 the engine's text output, bit 2 graphic output (the reports pass 2).
using TMPrintOptions = int;
constexpr TMPrintOptions mpoTekst = 1;
constexpr TMPrintOptions mpoGrafika = 2;

using TBudujWydrukEvent = std::function<void(TMPrintDocument* doc, TFmORXProgress* postep)>;

class TDmORXDrukarka {
public:
  explicit TDmORXDrukarka(TDmORXWDWykazy* wykazy);
  ~TDmORXDrukarka();
  TDmORXDrukarka(const TDmORXDrukarka&) = delete;
  TDmORXDrukarka& operator=(const TDmORXDrukarka&) = delete;

  TMPrinter* GetPrinter() { return &printer_; }

  // Builds the printout and shows it in the preview until the user closes it.
  void PokazIDrukuj(TMPrintOptions opcje, const TBudujWydrukEvent& buduj, const AnsiString& tytulOkna,
                    const AnsiString& tytulWydruku, int kopie, const TNotifyEvent& przed, const TNotifyEvent& po);
  // Builds the printout and prints it on the chosen printer.
  void DrukujBezPodgladu(TMPrintOptions opcje, const TBudujWydrukEvent& buduj, const AnsiString& tytulOkna,
                         const AnsiString& tytulWydruku, int kopie, const TNotifyEvent& przed, const TNotifyEvent& po);
  // Builds the printout and writes it as "<name>.pdf" in KatalogPdf; answers the file's path.
  // bezKomunikatu: no message tells where the file went; nadpisz: an existing file is replaced
  // (otherwise a free numbered name is taken).
  AnsiString EksportujDoPDF(TMPrintOptions opcje, const TBudujWydrukEvent& buduj, const AnsiString& tytulOkna,
                            const AnsiString& nazwaPliku, int kopie, const TNotifyEvent& przed, const TNotifyEvent& po,
                            bool bezKomunikatu, bool nadpisz);
  // As above into the given folder (KatalogPdf when empty), replacing an existing file, silently.
  AnsiString EksportujDoPDFORX(TMPrintOptions opcje, const TBudujWydrukEvent& buduj, const AnsiString& tytulOkna,
                               const AnsiString& nazwaPliku, int kopie, const TNotifyEvent& przed,
                               const TNotifyEvent& po, const AnsiString& katalog);

  // Builds the printout in text mode and writes its pages (form feeds between them) to the file.
  void EksportujDoPlikuTekstowego(const TBudujWydrukEvent& buduj, const AnsiString& plik, const TNotifyEvent& przed,
                                  const TNotifyEvent& po);

  // Builds a printout into a new document: the printer-setup event first (it sets the
  // orientation of Printer()), then the build closure.
  std::unique_ptr<TMPrintDocument> Zbuduj(TMPrintOptions opcje, const TBudujWydrukEvent& buduj,
                                          const AnsiString& tytul);

  // The printer-setup event, called before every printout is built.
  TNotifyEvent OnUstawDrukarke;
  // Set by the exports while they run.
  bool Eksport = false;
  // Where PDF files go when no folder is given: the binaries folder's "PDF" folder by default.
  AnsiString KatalogPdf;
  // Text output: characters per line and lines per page.
  int SzerokoscTekstu = 136;
  int WysokoscTekstu = 64;
  // The last document built (tests and the callers' checks read it).
  const TMPrintDocument* GetOstatniDokument() const { return ostatni_.get(); }

private:
  AnsiString ZapiszPdf(TMPrintOptions opcje, const TBudujWydrukEvent& buduj, const AnsiString& tytul,
                       const AnsiString& katalog, const AnsiString& nazwa, const TNotifyEvent& przed,
                       const TNotifyEvent& po, bool nadpisz);
  TDmORXWDWykazy* wykazy_;
  TMPrinter printer_;
  std::unique_ptr<TMPrintDocument> ostatni_;
};
