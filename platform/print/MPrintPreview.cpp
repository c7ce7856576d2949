/*
 * Builds a modal Qt dialog around a TMPrintPageView and a toolbar, and keeps a page label in step
 * with the view. The toolbar's actions call the preview's own page and zoom methods, the printer's
 * Print and SendPdf, and kvprint::ZapiszPdf through SavePdf. The printer's Rights decide which of
 * these actions are enabled. The dialog owns every widget through Qt parenting, so deleting it in
 * the destructor frees them all.
 */
#include "platform/print/MPrintPreview.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QKeySequence>
#include <QLabel>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/print/MPrintPageView.h"
#include "platform/print/MPrintRender.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/FileDialogs.h"
#include "platform/vcl/RunMode.h"

// Callers set this before ShowModal. ShowModal calls it once the dialog's event loop runs, passing
// the preview being shown.
std::function<void(TMPrintPreview*)> TMPrintPreview::OnShown;

TMPrintPreview::TMPrintPreview(TMPrintDocument* doc, TMPrinter* printer, const AnsiString& caption)
    : doc_(doc), printer_(printer) {
  vcl::EnsureQt();
  okno_ = new QDialog();
  okno_->setWindowTitle(QString::fromUtf8(caption.c_str()));
  okno_->resize(900, 700);
  podglad_ = new TMPrintPageView(doc_, okno_);

  bool mozeDrukowac, mozePdf, mozeWyslac, mozeZmienic;
  // Each right starts true and is cleared only by the printer's OnPrintRights handler.
  printer_->Rights(mozeDrukowac, mozePdf, mozeWyslac, mozeZmienic);

  auto* pasek = new QToolBar(okno_);
  // Adds a toolbar button whose trigger runs f inside vcl::Guarded. The returned action lets the
  // caller set shortcuts, enabling and visibility.
  auto dodaj = [&](const char* tekst, auto f) {
    QAction* a = pasek->addAction(QString::fromUtf8(tekst));
    // A failure of a command (printing, saving, mailing) is shown; it never leaves the event loop.
    QObject::connect(a, &QAction::triggered, okno_, [f] { vcl::Guarded(f); });
    return a;
  };
  dodaj("Poprzednia", [this] { ShowPage(GetCurrentPage() - 1); });
  dodaj("Następna", [this] { ShowPage(GetCurrentPage() + 1); });
  dodaj("Ostatnia", [this] { ShowPage(GetPageCount()); })->setShortcut(QKeySequence(Qt::Key_End));
  strona_ = new QLabel(okno_);
  pasek->addWidget(strona_);
  pasek->addSeparator();
  dodaj("Powiększ", [this] { ZoomIn(); });
  dodaj("Pomniejsz", [this] { ZoomOut(); });
  dodaj("Cała strona", [this] { FitToPage(); });
  pasek->addSeparator();
  drukarki_ = new QComboBox(okno_);
  for (const AnsiString& n : TMPrinter::GetPrinterNames()) drukarki_->addItem(QString::fromUtf8(n.c_str()));
  // Preselects the printer's own name, or the system default when it has none; a name not in the
  // list leaves the box at its first entry.
  int biezaca = drukarki_->findText(QString::fromUtf8(
      (printer_->GetPrinterName().IsEmpty() ? TMPrinter::GetDefaultPrinterName() : printer_->GetPrinterName()).c_str()));
  if (biezaca >= 0) drukarki_->setCurrentIndex(biezaca);
  drukarki_->setEnabled(mozeZmienic && drukarki_->count() > 1);
  // Connected only after the box is filled and preselected, so filling it does not write a name
  // back to the printer; later picks set the printer that Print uses.
  QObject::connect(drukarki_, &QComboBox::currentTextChanged, okno_,
                   [this](const QString& t) { printer_->SetPrinterName(AnsiString(t.toStdString())); });
  QAction* wyborDrukarki = pasek->addWidget(drukarki_);
  drukuj_ = dodaj("Drukuj", [this] { printer_->Print(*doc_); });
  drukuj_->setEnabled(mozeDrukowac && drukarki_->count() > 0);
  // With no printers installed, the print button and the printer box are hidden, not just
  // disabled.
  drukuj_->setVisible(drukarki_->count() > 0);
  wyborDrukarki->setVisible(drukarki_->count() > 0);
  pdf_ = dodaj("Zapisz PDF", [this] {
    TSaveDialog d(nullptr);
    d.Filter = "Plik PDF|*.pdf";
    d.DefaultExt = "pdf";
    d.Title = "Zapisz wydruk jako PDF";
    if (d.Execute()) SavePdf(d.FileName);
  });
  pdf_->setShortcut(QKeySequence(Qt::Key_F3));  // as "PDF" of the report windows
  pdf_->setEnabled(mozePdf);
  mail_ = dodaj("Wyślij e-mail", [this] { printer_->SendPdf(*doc_, AnsiString()); });
  // Shown only when the printer has an e-mail handler; without one, SendPdf returns without
  // sending.
  mail_->setVisible(static_cast<bool>(printer_->GetOnSendPdfInEmail()));
  mail_->setEnabled(mozeWyslac);
  pasek->addSeparator();
  dodaj("Zamknij", [this] { Close(); });

  auto* uklad = new QVBoxLayout(okno_);
  uklad->setContentsMargins(0, 0, 0, 0);
  uklad->addWidget(pasek);
  uklad->addWidget(podglad_);
  // The view calls OnChange on its own changes, so the label follows them as well as the
  // toolbar's.
  podglad_->OnChange = [this] { Odswiez(); };
  podglad_->setFocus();
  Odswiez();
}

TMPrintPreview::~TMPrintPreview() { delete okno_; }

void TMPrintPreview::Odswiez() {
  strona_->setText(QStringLiteral(" Strona %1 / %2 ").arg(GetCurrentPage()).arg(GetPageCount()));
}

void TMPrintPreview::ShowModal() {
  if (!vcl::UserPresent()) {
    vcl::LogUnattended(AnsiString("Podgląd wydruku nie został pokazany: ") +
                       AnsiString(okno_->windowTitle().toStdString()));
    return;
  }
  // A zero-delay singleShot fires only after exec has started the dialog's loop, so the handler
  // sees the window on screen and may close it.
  if (OnShown) QTimer::singleShot(0, okno_, [this] { OnShown(this); });
  okno_->exec();
}

void TMPrintPreview::Close() { okno_->done(0); }
int TMPrintPreview::GetCurrentPage() const { return podglad_->GetCurrentPage(); }
int TMPrintPreview::GetPageCount() const { return podglad_->GetPageCount(); }
// The label is read back from the view afterwards, so it shows whichever page the view ended on.
void TMPrintPreview::ShowPage(int page) {
  podglad_->ShowPage(page);
  Odswiez();
}
void TMPrintPreview::ZoomIn() { podglad_->ZoomIn(); }
void TMPrintPreview::ZoomOut() { podglad_->ZoomOut(); }
void TMPrintPreview::FitToPage() { podglad_->FitToPage(); }
double TMPrintPreview::GetZoom() const { return podglad_->GetZoom(); }
void TMPrintPreview::SavePdf(const AnsiString& path) { kvprint::ZapiszPdf(*doc_, path); }
