/*
 * Defines the rounding, formatting and parsing of TNumberTools for long double and double. Each of
 * the four methods widens the value to long double and leaves the decimal work to rtl helpers,
 * converting back to T only at the end.
 */
#include "platform/brk/NumberTools.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Format.h"

template <class T>
T TNumberTools<T>::Round(T x, int places) {
  return static_cast<T>(rtl::RoundDecimal(static_cast<long double>(x), places));
}

template <class T>
T TNumberTools<T>::RoundUp(T x, int places) {
  return static_cast<T>(rtl::RoundUpDecimal(static_cast<long double>(x), places));
}

template <class T>
AnsiString TNumberTools<T>::ToString(int minDec, int maxDec) const {
  return rtl::FixedText(static_cast<long double>(Value), minDec, maxDec);
}

template <class T>
TNumberTools<T>& TNumberTools<T>::FromString(const AnsiString& text, int decimals, bool zeroOnError) {
  std::string t;
  // Spaces, tabs, CR and LF are dropped anywhere in the text, so grouped digits such as "1 234"
  // reach the converter as "1234".
  for (char c : text.str())
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') t += c;
  // A non-breaking space (U+00A0) may group thousands too.
  for (std::size_t at; (at = t.find("\xC2\xA0")) != std::string::npos;) t.erase(at, 2);
  try {
    long double v = AnsiString(t).ToDouble();
    Value = static_cast<T>(rtl::RoundDecimal(v, decimals));
  } catch (const EConvertError&) {
    // The message quotes the caller's text as given, blanks included, not the cleaned copy.
    if (!zeroOnError) throw EConvertError("'" + text + "' nie jest poprawną liczbą");
    Value = 0;
  }
  return *this;
}

// Explicit instantiations matching the extern declarations in the header, so these member
// definitions are compiled here only.
template class TNumberTools<long double>;
template class TNumberTools<double>;
