// TMPrintPreview: the preview window of a laid-out document around its page view: pages, zoom,
// printer choice, print, save as PDF and send as PDF by e-mail, as the printer's rights allow.
#pragma once

#include <functional>
#include <memory>

#include "platform/print/MPrinter.h"

class QDialog;
class TMPrintPageView;
class QAction;
class QComboBox;
class QLabel;

class TMPrintPreview {
public:
  TMPrintPreview(TMPrintDocument* doc, TMPrinter* printer, const AnsiString& caption);
  ~TMPrintPreview();
  TMPrintPreview(const TMPrintPreview&) = delete;
  TMPrintPreview& operator=(const TMPrintPreview&) = delete;

  // Shows the window modally until it is closed. Unattended (no user) it is not shown.
  void ShowModal();
  void Close();

  QDialog* Window() const { return okno_; }
  TMPrintPageView* Widget() const { return podglad_; }
  int GetCurrentPage() const;
  int GetPageCount() const;
  void ShowPage(int page);  // from 1
  void ZoomIn();
  void ZoomOut();
  void FitToPage();
  double GetZoom() const;
  // The actions as the window offers them (tests press them).
  QAction* PrintAction() const { return drukuj_; }
  QAction* PdfAction() const { return pdf_; }
  QAction* MailAction() const { return mail_; }
  QComboBox* PrinterBox() const { return drukarki_; }
  // Saves the PDF to the path (the action asks for it first).
  void SavePdf(const AnsiString& path);

  // Called once the window is on screen (tests grab and close it from here).
  static std::function<void(TMPrintPreview*)> OnShown;

private:
  void Odswiez();
  TMPrintDocument* doc_;
  TMPrinter* printer_;
  QDialog* okno_;
  TMPrintPageView* podglad_;
  QAction *drukuj_, *pdf_, *mail_;
  QComboBox* drukarki_;
  QLabel* strona_;
};
