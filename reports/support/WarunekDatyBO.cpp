/*
 * Builds an SQL condition that bounds a date column at a report date, or at a BO's position when
 * that is the tighter bound. A BO's position is its date plus its order within the day
 * (KolejnyWDniu). The two wrappers fix the direction.
 */
#include "reports/support/WarunekDatyBO.h"

#include "platform/brk/DateTools.h"
#include "reports/support/RapHistoriaBO.h"

AnsiString WarunekDatyBO(const AnsiString& alias, const AnsiString& kolumna, bool po, TDateTime dataRaportu,
                         TDateTime dataBO, int kolejnyBO) {
  AnsiString prefiks = alias.IsEmpty() ? AnsiString() : alias + ".";
  AnsiString op = po ? " > " : " < ";
  long dR = DzienBO(dataRaportu), dB = DzienBO(dataBO);
  // For "after", a BO on or after the report day sets the bound; for "before", a BO on or before
  // it does, unless its day is 0. Example: after, report day 10, BO day 12 gives the BO bound.
  bool przyBO = dR == dB || (po && dR < dB) || (!po && dR > dB && dB != 0);
  if (przyBO) {
    AnsiString lb = TdtTools(dataBO).ToDBField(9);
    return " ((" + prefiks + kolumna + op + lb + ") " + "      or (" + prefiks + kolumna + " = " + lb + " and " +
           prefiks + "KolejnyWDniu " + op + AnsiString(kolejnyBO) + ")) \r\n";
  }
  // Otherwise the report date moves one day outward, e.g. after day 10 gives column > day 9.
  TDateTime granica(dataRaportu.Val + (po ? -1 : 1));
  return prefiks + kolumna + op + TdtTools(granica).ToDBField(9) + "\r\n";
}

AnsiString WarunekDatyPoBO(const AnsiString& alias, const AnsiString& kolumna, TDateTime dataRaportu, TDateTime dataBO,
                           int kolejnyBO) {
  return WarunekDatyBO(alias, kolumna, true, dataRaportu, dataBO, kolejnyBO);
}

AnsiString WarunekDatyPrzedBO(const AnsiString& alias, const AnsiString& kolumna, TDateTime dataRaportu,
                              TDateTime dataBO, int kolejnyBO) {
  return WarunekDatyBO(alias, kolumna, false, dataRaportu, dataBO, kolejnyBO);
}
