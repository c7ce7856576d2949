/*
 * Builds the display name of a goods type from a fixed table, using localised text where
 * available.
 */
#include "platform/suite/ORXOpisTypuTowaru.h"

#include "platform/brk/MLgTools.h"

namespace {

struct TOpisTypu {
  int Typ;
  const char* Id;
  const char* Opis;
};
// The goods types of Towar.TypTowaru.
const TOpisTypu kTypy[] = {
    {0, "TypTowaruTowar", "towar"},          {1, "TypTowaruOpakowanie", "opakowanie zwrotne"},
    {2, "TypTowaruUsluga", "usługa"},        {3, "TypTowaruPrzedplata", "przedpłata"},
    {4, "TypTowaruJednOpak", "opakowanie jednostkowe"}, {5, "TypTowaruJednOplata", "opłata jednostkowa"},
    {6, "TypTowaruKaucjaDrs", "kaucja DRS"},
};

}  // namespace

AnsiString OpisTypuTowaru(int typTowaru, bool wielka, bool zTowarem, bool zNumerem) {
  AnsiString opis;
  for (const TOpisTypu& t : kTypy)
    if (t.Typ == typTowaru && (t.Typ != 0 || zTowarem)) opis = TMLgTools::GetString("ORXTypyTowaru", t.Id, 0, t.Opis);
  // When there is no name, the number alone is returned, without brackets, even with zNumerem: for
  // example "0".
  if (opis.IsEmpty()) return AnsiString(typTowaru);
  // Only the first character is raised: "usługa" becomes "Usługa", and "Usługa (2)" with zNumerem.
  if (wielka) opis = opis.SubString(1, 1).UpperCase() + opis.SubString(2, opis.Length());
  if (zNumerem) opis += " (" + AnsiString(typTowaru) + ")";
  return opis;
}
