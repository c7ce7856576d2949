// Pieces the report base's exports share: the language texts of the report framework, the
// highlight-filter test, part titles of the split walk and the conversion of cell texts by
// column kind.
#pragma once

#include <functional>
#include <map>

#include "platform/rtl/AnsiString.h"

struct FiltrWyroznienRec;
class TOrxRapBase;

namespace eksport {

// Column kinds of IOrxRapOutput::getColumnKind.
enum { kKolumnaCalkowita = 3, kKolumnaLiczba = 5, kKolumnaData = 7, kKolumnaTekst = 256 };
// The colour value meaning "none" (TColor 0x80000000).
inline constexpr int kBrakKoloru = static_cast<int>(0x80000000u);

AnsiString Tekst(const char* id, const char* domyslny);  // section "OrxRap_rapbase"

// True when the filter shows only its highlighted rows and one of its conditions is complete.
bool FiltrWMocy(const FiltrWyroznienRec* filtr);

// The rows of a part: with the filter in force the highlighted rows (wyroznione: position ->
// row), else every row. Answers the number of rows and whether the filter is in force.
int WybierzWiersze(TOrxRapBase& raport, FiltrWyroznienRec* filtr, std::map<int, int>& wyroznione, bool& wMocy);

// t0, then " - " and t1 when the title so far is not empty and t1 trimmed is not, then t2 alike.
AnsiString TytulCzesci(const AnsiString& t0, const AnsiString& t1, const AnsiString& t2);

// Walks the three split levels of the current set: with podzial every level's items are
// selected (and their texts read when teksty), else each level runs once. czesc is called for
// every innermost pass with the part's title; it answers false to stop the walk.
void PrzejdzCzesci(TOrxRapBase& raport, bool podzial, bool teksty,
                   const std::function<bool(const AnsiString& tytul)>& czesc);

// A date column's text: digits, points and commas only are read as a day number and written as
// a date (yyyy-mm-dd); any other text, or one that reads as no number, stays as it is.
AnsiString TekstDaty(const AnsiString& tekst);

// The kind an export gives a column: the VAT rate and the goods id are whole numbers and the
// weight and the pack size decimal numbers in every report (a rate that is no number, "ZW",
// stays text); any other column as the report's getColumnKind has it.
int RodzajKolumnyEksportu(TOrxRapBase& raport, const AnsiString& klucz);

// The current date and time as the exports stamp file names: date "_" time, digits and "_" only.
AnsiString StempelCzasu();

// Mails a report file from a report window: the default account, the printout title as the
// subject, `tresc` (else the report's comment) as the text, the file attached.
void WyslijPlikEmailem(TOrxRapBase& raport, const AnsiString& plik);
void WyslijPlikEmailem(TOrxRapBase& raport, const AnsiString& plik, const AnsiString& tresc);

}  // namespace eksport
