// TMPrinter: the printer object of the printer module: the chosen printer (CUPS queues through
// QPrinterInfo, the system default when none is chosen), its orientation, and the events the
// preview offers: sending the printout as a PDF by e-mail and the user's print rights.
#pragma once

#include <functional>
#include <vector>

#include "platform/print/MPrintDocument.h"

class TMPrinter;

using TMSendPdfEvent = std::function<void(TMPrinter* printer, const AnsiString& pdfPath)>;
// (print, save as PDF, send by e-mail, change the printer): what the user may do in the preview.
using TMPrintRightsEvent = std::function<void(bool& drukowanie, bool& zapisPdf, bool& wysylka, bool& zmianaDrukarki)>;

class TMPrinter {
public:
  void SetOnSendPdfInEmail(TMSendPdfEvent e) { onSendPdf_ = std::move(e); }
  const TMSendPdfEvent& GetOnSendPdfInEmail() const { return onSendPdf_; }
  TMPrintRightsEvent OnPrintRights;

  // The installed printers; the chosen one (empty: the system default).
  static std::vector<AnsiString> GetPrinterNames();
  static AnsiString GetDefaultPrinterName();
  const AnsiString& GetPrinterName() const { return printerName_; }
  void SetPrinterName(const AnsiString& n) { printerName_ = n; }
  bool HasPrinter() const;

  // The user's rights: all true without a rights event.
  void Rights(bool& drukowanie, bool& zapisPdf, bool& wysylka, bool& zmianaDrukarki) const;

  // Prints every sheet on the chosen printer; raises EMPrintError without one.
  void Print(const TMPrintDocument& doc) const;
  // Writes the PDF and hands it to the send event; false without an event.
  bool SendPdf(const TMPrintDocument& doc, const AnsiString& folder);
  // The dead margin of a side 0 to 3 (left, top, right, bottom) in tenths of a millimetre;
  // -1: the printer's own.
  void SetDeadMargins(int side, int value) {
    if (side >= 0 && side < 4) deadMargins_[side] = value;
  }
  int GetDeadMargin(int side) const { return side >= 0 && side < 4 ? deadMargins_[side] : -1; }

private:
  TMSendPdfEvent onSendPdf_;
  AnsiString printerName_;
  int deadMargins_[4] = {-1, -1, -1, -1};
};

// The system printer the class library's Printer() gives: resolution, page in pixels and
// orientation of the default printer. Raises EMPrintError when no printer is installed.
class TMSystemPrinter {
public:
  int GetHandle() const;
  bool GetLandscape() const { return landscape_; }
  void SetLandscape(bool l) { landscape_ = l; }
  int GetPageWidth() const;   // pixels, as the orientation gives them
  int GetPageHeight() const;  // pixels
  int GetDpiX() const;

private:
  bool landscape_ = false;
};
TMSystemPrinter* Printer();
