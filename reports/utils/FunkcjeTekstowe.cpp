/*
 * Small text and file helpers built on the platform's file, text and date tools.
 */
#include "reports/utils/FunkcjeTekstowe.h"

#include <cmath>
#include <memory>

#include "platform/brk/DateTools.h"
#include "platform/brk/MFile.h"
#include "platform/brk/MLgTools.h"
#include "platform/brk/TxTools.h"

namespace {

constexpr const char* kSekcja = "OrxRap_RapUtils";

// A duration in seconds as a date-time value (whole days and the time of day).
TDateTime SekundyDoCzasu(double sekundy) { return TDateTime(sekundy / 86400.0); }

}  // namespace

void DopiszLinie(AnsiString tekst, AnsiString sciezka) {
  auto plik = std::make_unique<TMFile>(nullptr);
  plik->SetPath(sciezka);
  plik->SetReadOnly(false);
  plik->Open();
  // Moving the pointer to the current size makes the write append instead of overwriting the start
  // of the file.
  plik->SetPointer(plik->GetSize());
  plik->WriteLine(tekst, "\r\n");
  plik->Close();
}

bool SprawdzPrefiks(AnsiString& tekst, AnsiString prefiks, bool usun) {
  const int n = prefiks.Length();
  if (tekst.Length() < n) return false;
  if (TxTools(tekst.SubString(1, n)).Compare(prefiks, false) != 0) return false;
  if (usun) tekst = TxTools(tekst).DelCharsFrom(0, n).GetText();
  return true;
}

AnsiString UstalOpisCzasu(const uint32_t* start, const uint32_t* koniec) {
  // The counts are subtracted as doubles and only whole seconds are kept. For example, 0 to
  // 90,061,000 ms gives 90,061 s, which is 1 day and 3,661 s.
  const double sekundy = std::trunc((static_cast<double>(*koniec) - static_cast<double>(*start)) / 1000.0);
  const TDateTime czas = SekundyDoCzasu(sekundy);
  // This is the whole-day part of the date value: 1 picks the singular day text, more picks the
  // plural, and 0 or a negative span adds no prefix.
  const int dni = static_cast<int>(czas.Val);
  AnsiString opis;
  if (dni > 0) {
    opis = IntToStr(dni);
    opis += dni == 1 ? TMLgTools::GetString(kSekcja, "UstalOpiret", 0, " dzień ")
                     : TMLgTools::GetString(kSekcja, "UstalOpiret_00001", 0, " dni ");
  }
  return opis + TdtTools(czas).ToString(4);
}

TDateTime DataProgu1() { return EncodeDate(2012, 5, 5); }
TDateTime DataProgu2() { return EncodeDate(2012, 8, 4); }
