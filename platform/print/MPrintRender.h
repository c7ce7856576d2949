// The outputs of a laid-out document: pages drawn with QPainter (preview, printer, PDF) and the
// engine's text output.
#pragma once

#include "platform/print/MPrintDocument.h"

class QPainter;
class QPrinter;

namespace kvprint {

// Draws one sheet (page or subpage) with the paper's top left corner at the painter's origin,
// in device pixels of the given resolutions. kind: TMPrintOutput.
void RysujArkusz(QPainter& p, const TMPrintDocument& doc, const TMPrintPage& sheet, double dpiX, double dpiY, int kind);
// Draws every sheet on a printer (QPrinter with the paper set from the document).
void Drukuj(const TMPrintDocument& doc, QPrinter& printer, int kind = poPrinter);
// Sets a printer's paper, orientation and zero margins from the document.
void UstawPapier(const TMPrintDocument& doc, QPrinter& printer);
// Writes the document as a PDF file; raises EMPrintError when the file cannot be written.
void ZapiszPdf(const TMPrintDocument& doc, const AnsiString& path);
// The document as text: one line per text line of a page (trailing blanks cut), each page's
// trailing empty lines left out, pages separated by a line holding a form feed.
AnsiString Tekst(const TMPrintDocument& doc);
AnsiString TekstArkusza(const TMPrintDocument& doc, const TMPrintPage& sheet);

}  // namespace kvprint
