/*
 * Drives every printout through one path: Zbuduj fires the printer-setup event, makes a
 * TMPrintDocument with the title, orientation, text mode and text size, then runs the caller's
 * build closure on it. Each output keeps the result in ostatni_, replacing the one before, and
 * sends it to the preview, the printer, a text file or a PDF. The przed and po events wrap each
 * output, and po is reached only when nothing before it threw. Both PDF exports go through
 * ZapiszPdf and differ only in folder, overwriting and the closing message.
 */
#include "platform/suite/ORXDrukarka.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/brk/TxTools.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/print/MPrintPreview.h"
#include "platform/print/MPrintRender.h"
#include "platform/print/PowodPliku.h"
#include "platform/suite/ORXWDWykazy.h"

// Without lists or a database the PDF folder falls back to the process's current directory with
// "/" added; the database's binaries path is joined as it comes, with no separator added before
// "PDF/".
TDmORXDrukarka::TDmORXDrukarka(TDmORXWDWykazy* wykazy) : wykazy_(wykazy) {
  TORXBazaDanych* baza = wykazy_ ? wykazy_->GetBazaDanych() : nullptr;
  KatalogPdf = (baza ? baza->WczytajSciezkeDoBinariow() : AnsiString(QDir::currentPath().toStdString() + "/")) + "PDF/";
}

TDmORXDrukarka::~TDmORXDrukarka() = default;

std::unique_ptr<TMPrintDocument> TDmORXDrukarka::Zbuduj(TMPrintOptions opcje, const TBudujWydrukEvent& buduj,
                                                        const AnsiString& tytul) {
  // The setup event runs before the orientation is read on the next lines, so a change it makes to
  // Printer() lands in this document.
  if (OnUstawDrukarke) OnUstawDrukarke(nullptr);
  auto doc = std::make_unique<TMPrintDocument>();
  doc->SetTitle(tytul);
  doc->SetLandscape(Printer()->GetLandscape());
  // Text mode needs the text bit without the graphic bit: opcje 1 gives text, 2 or 3 give
  // graphics, which is why ZapiszPdf only has to add mpoGrafika.
  doc->SetTextMode((opcje & mpoTekst) != 0 && (opcje & mpoGrafika) == 0);
  doc->SetTextWidth(SzerokoscTekstu);
  doc->SetTextHeight(WysokoscTekstu);
  // The closure gets no progress window here; a null closure leaves a document with only its
  // settings.
  if (buduj) buduj(doc.get(), nullptr);
  return doc;
}

void TDmORXDrukarka::PokazIDrukuj(TMPrintOptions opcje, const TBudujWydrukEvent& buduj, const AnsiString& tytulOkna,
                                  const AnsiString& tytulWydruku, int, const TNotifyEvent& przed,
                                  const TNotifyEvent& po) {
  if (przed) przed(nullptr);
  ostatni_ = Zbuduj(opcje, buduj, tytulWydruku);
  TMPrintPreview podglad(ostatni_.get(), &printer_, tytulOkna);
  // ShowModal blocks until the preview is closed, so po runs after the user is done, and the
  // document stays readable through GetOstatniDokument afterwards.
  podglad.ShowModal();
  if (po) po(nullptr);
}

void TDmORXDrukarka::DrukujBezPodgladu(TMPrintOptions opcje, const TBudujWydrukEvent& buduj, const AnsiString&,
                                       const AnsiString& tytulWydruku, int, const TNotifyEvent& przed,
                                       const TNotifyEvent& po) {
  if (przed) przed(nullptr);
  ostatni_ = Zbuduj(opcje, buduj, tytulWydruku);
  printer_.Print(*ostatni_);
  if (po) po(nullptr);
}

void TDmORXDrukarka::EksportujDoPlikuTekstowego(const TBudujWydrukEvent& buduj, const AnsiString& plik,
                                                const TNotifyEvent& przed, const TNotifyEvent& po) {
  if (przed) przed(nullptr);
  // Always text mode and no title, whatever options the caller uses for its other outputs.
  ostatni_ = Zbuduj(mpoTekst, buduj, AnsiString());
  const QString nazwa = QString::fromUtf8(plik.c_str());
  // The whole text is rendered before any file is opened, so a failure while building touches no
  // file.
  const std::string t = kvprint::Tekst(*ostatni_).str();
  // The error names the file and the reason PowodPliku reads from the device; it is thrown before
  // po runs.
  auto blad = [&](const QFileDevice& f) {
    return Exception("Nie można zapisać pliku " + plik + ": " + kvprint::PowodPliku(f));
  };
  const QFileInfo cel(nazwa);
  // A path that does not exist yet counts as a file and takes the save-file branch.
  if (cel.exists() && !cel.isFile()) {
    // A device (a printer port) is written as it is: it cannot be replaced by a file.
    QFile f(nazwa);
    // A short write or a failed flush counts as an error even when open succeeded.
    if (!f.open(QIODevice::WriteOnly) || f.write(t.data(), static_cast<qint64>(t.size())) != qint64(t.size()) ||
        !f.flush())
      throw blad(f);
  } else {
    // Under a temporary name until every byte is on the disk: a failed write leaves no part file.
    QSaveFile f(nazwa);
    if (!f.open(QIODevice::WriteOnly)) throw blad(f);
    // The count written is not checked here; an error the write leaves in error() is caught on the
    // next line before commit.
    f.write(t.data(), static_cast<qint64>(t.size()));
    if (!f.flush() || f.error() != QFileDevice::NoError || !f.commit()) throw blad(f);
  }
  if (po) po(nullptr);
}

AnsiString TDmORXDrukarka::ZapiszPdf(TMPrintOptions opcje, const TBudujWydrukEvent& buduj, const AnsiString& tytul,
                                     const AnsiString& katalog, const AnsiString& nazwa, const TNotifyEvent& przed,
                                     const TNotifyEvent& po, bool nadpisz) {
  if (przed) przed(nullptr);
  // The PDF is always graphic: text output has no PDF form.
  ostatni_ = Zbuduj(opcje | mpoGrafika, buduj, tytul);
  // An empty katalog means KatalogPdf; mkpath creates every missing folder of the chain, and its
  // result is not checked here.
  QString dir = QString::fromUtf8((katalog.IsEmpty() ? KatalogPdf : katalog).c_str());
  QDir().mkpath(dir);
  // Only the file name part of nazwa is kept, so a folder in it is dropped; "raport" becomes
  // "raport.pdf", while "Raport.PDF" keeps its own extension.
  QString plik = QFileInfo(QString::fromUtf8(nazwa.c_str())).fileName();
  if (!plik.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) plik += QLatin1String(".pdf");
  QString sciezka = QDir(dir).filePath(plik);
  // With nadpisz false and "a.pdf" taken, the loop tries "a_1.pdf", "a_2.pdf" and so on until one
  // is free; chopped(4) drops the four-character extension whatever its case.
  for (int n = 1; !nadpisz && QFileInfo::exists(sciezka); ++n)
    sciezka = QDir(dir).filePath(QStringLiteral("%1_%2.pdf").arg(plik.chopped(4)).arg(n));
  AnsiString wynik(sciezka.toStdString());
  kvprint::ZapiszPdf(*ostatni_, wynik);
  if (po) po(nullptr);
  return wynik;
}

AnsiString TDmORXDrukarka::EksportujDoPDF(TMPrintOptions opcje, const TBudujWydrukEvent& buduj,
                                          const AnsiString& tytulOkna, const AnsiString& nazwaPliku, int,
                                          const TNotifyEvent& przed, const TNotifyEvent& po, bool bezKomunikatu,
                                          bool nadpisz) {
  AnsiString sciezka = ZapiszPdf(opcje, buduj, tytulOkna, AnsiString(), nazwaPliku, przed, po, nadpisz);
  // The message shows the final path, which may carry a numbered suffix.
  if (!bezKomunikatu) TxTools::MsgBox("Zapisano plik PDF: " + sciezka, tytulOkna, 0x40);
  return sciezka;
}

AnsiString TDmORXDrukarka::EksportujDoPDFORX(TMPrintOptions opcje, const TBudujWydrukEvent& buduj,
                                             const AnsiString& tytulOkna, const AnsiString& nazwaPliku, int,
                                             const TNotifyEvent& przed, const TNotifyEvent& po,
                                             const AnsiString& katalog) {
  // Always overwrites and shows no message; an empty katalog falls back to KatalogPdf.
  return ZapiszPdf(opcje, buduj, tytulOkna, katalog, nazwaPliku, przed, po, true);
}
