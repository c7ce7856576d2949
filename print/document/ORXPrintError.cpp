/*
 * Finds a printout error code's message by a linear search of a fixed table of code and message
 * pairs. The exception's message is built from the code's message and, when an extra text is
 * given, that text on its own line.
 */
#include "print/document/ORXPrintError.h"

#include <utility>

namespace {

const std::pair<int, const char*> kKomunikaty[] = {
    {4003, "Nie można wydrukować tego dokumentu"},
    {4006, "Błąd wyrażenia liczbowego w projekcie wydruku"},
    {4007, "Nie znaleziono nawiasu kończącego tekst warunku w projekcie wydruku"},
    {4008, "Źle sformułowany tekst warunku w projekcie wydruku"},
    {4009, "Nieobsługiwana nazwa zmiennej w wyrażeniu liczbowym w projekcie wydruku"},
    {4011, "Błąd odczytu pliku definicji wydruków dokumentów"},
    {4012, "Brak wydruków dla tego dokumentu"},
    {4013, "Brak pozycji dokumentu"},
    {4014, "Nie znaleziono nawiasu kończącego dwa wyrażenia liczbowe w projekcie wydruku"},
    {4015, "Źle sformułowany tekst dwóch wyrażeń liczbowych w projekcie wydruku"},
};

}  // namespace

AnsiString EORXPrintError::Komunikat(int kod) {
  for (const auto& [k, t] : kKomunikaty)
    if (k == kod) return t;
  return AnsiString();
}

// An empty extra text adds nothing, so code 4013 with "" gives only the code's message. With the
// text "X" the message is followed by a newline, "Tekst: " and X. A code missing from the table
// leaves only the text part.
EORXPrintError::EORXPrintError(int kod, const AnsiString& tekst)
    : EORXExceptionBase(kod, Komunikat(kod) + (tekst.IsEmpty() ? AnsiString() : AnsiString("\nTekst: ") + tekst)),
      TekstDodatkowy(tekst) {}
