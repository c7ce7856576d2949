/*
 * Wraps Qt's printer support. It lists printers, works out which actions the caller allows, prints
 * a document on the chosen or default printer, and writes a temporary PDF for an e-mail handler.
 * TMSystemPrinter answers resolution and page-size questions from the system's default printer, or
 * else the first installed one, building a fresh QPrinter on each call.
 */
#include "platform/print/MPrinter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/print/MPrintRender.h"
#include "platform/vcl/RunMode.h"

std::vector<AnsiString> TMPrinter::GetPrinterNames() {
  vcl::EnsureQt();
  std::vector<AnsiString> r;
  for (const QString& n : QPrinterInfo::availablePrinterNames()) r.emplace_back(n.toStdString());
  return r;
}

AnsiString TMPrinter::GetDefaultPrinterName() {
  vcl::EnsureQt();
  return AnsiString(QPrinterInfo::defaultPrinterName().toStdString());
}

bool TMPrinter::HasPrinter() const { return !GetPrinterNames().empty(); }

void TMPrinter::Rights(bool& drukowanie, bool& zapisPdf, bool& wysylka, bool& zmianaDrukarki) const {
  // Everything is allowed unless an OnPrintRights handler clears it.
  drukowanie = zapisPdf = wysylka = zmianaDrukarki = true;
  if (OnPrintRights) OnPrintRights(drukowanie, zapisPdf, wysylka, zmianaDrukarki);
}

void TMPrinter::Print(const TMPrintDocument& doc) const {
  vcl::EnsureQt();
  // An empty name means the system default; if there is no default either, the empty name is
  // refused below.
  AnsiString nazwa = printerName_.IsEmpty() ? GetDefaultPrinterName() : printerName_;
  QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromUtf8(nazwa.c_str()));
  if (nazwa.IsEmpty() || info.isNull()) throw EMPrintError("Brak drukarki: nie zainstalowano żadnej drukarki");
  QPrinter p(info, QPrinter::HighResolution);
  kvprint::UstawPapier(doc, p);
  kvprint::Drukuj(doc, p);
}

bool TMPrinter::SendPdf(const TMPrintDocument& doc, const AnsiString& folder) {
  // Without a handler, no file is written and false tells the caller nothing was sent.
  if (!onSendPdf_) return false;
  QString dir = folder.IsEmpty() ? QDir::tempPath() : QString::fromUtf8(folder.c_str());
  QDir().mkpath(dir);
  // A timestamp down to the millisecond in the name keeps the files of separate calls apart.
  QString nazwa = QStringLiteral("Wydruk%1.pdf").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz")));
  AnsiString sciezka(QDir(dir).filePath(nazwa).toStdString());
  kvprint::ZapiszPdf(doc, sciezka);
  // The file serves this one message: it goes when the handler is done, also when it fails.
  struct Usun {
    QString plik;
    ~Usun() { QFile::remove(plik); }
  } usun{QString::fromUtf8(sciezka.c_str())};
  onSendPdf_(this, sciezka);
  return true;
}

// ---- the system printer

namespace {
QPrinterInfo Domyslna() {
  vcl::EnsureQt();
  QPrinterInfo i = QPrinterInfo::defaultPrinter();
  if (i.isNull()) {
    const QList<QPrinterInfo> all = QPrinterInfo::availablePrinters();
    if (!all.isEmpty()) i = all.first();
  }
  if (i.isNull()) throw EMPrintError("Brak drukarki: nie zainstalowano żadnej drukarki");
  return i;
}
}  // namespace

int TMSystemPrinter::GetHandle() const {
  // Only checks that a printer exists, throwing otherwise; the value returned is always 1.
  Domyslna();
  return 1;
}

int TMSystemPrinter::GetDpiX() const {
  QPrinter p(Domyslna(), QPrinter::HighResolution);
  return p.resolution();
}

int TMSystemPrinter::GetPageWidth() const {
  QPrinter p(Domyslna(), QPrinter::HighResolution);
  p.setPageOrientation(landscape_ ? QPageLayout::Landscape : QPageLayout::Portrait);
  // Full paper size in device pixels at the printer's high resolution, ignoring printable margins,
  // in the orientation that landscape_ holds.
  return p.pageLayout().fullRectPixels(p.resolution()).width();
}

int TMSystemPrinter::GetPageHeight() const {
  QPrinter p(Domyslna(), QPrinter::HighResolution);
  p.setPageOrientation(landscape_ ? QPageLayout::Landscape : QPageLayout::Portrait);
  return p.pageLayout().fullRectPixels(p.resolution()).height();
}

TMSystemPrinter* Printer() {
  // One instance for the whole program, created at the first call.
  static TMSystemPrinter p;
  return &p;
}
