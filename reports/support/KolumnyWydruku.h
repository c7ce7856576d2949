// Value columns of printouts cloned from a band's template column and fields: the two copiers
// and the column builder that sizes the columns by width or by text width.
#pragma once

#include "reports/support/DfPrintRec.h"

class TMPrintBand;
class TMPrintColumn;
class TMPrintField;

// Active flag, text width, default text width, width and default width.
void KopiujUstawieniaKolumny(TMPrintColumn* cel, TMPrintColumn* wzor);
// Everything of the field but its name: lines, frames, alignments, rotation, span, colours,
// background, style, resolution, automatic line break and the details switch.
void KopiujUstawieniaPola(TMPrintField* cel, TMPrintField* wzor);
// One value column per definition, cloned from the band's templates; wgTekstu sizes them by
// text width and keeps the columns in the definitions' text-width slots.
void UtworzKolumnyWartosci(DfPrintBuf* definicje, TMPrintBand* pasmo, bool wgTekstu);
