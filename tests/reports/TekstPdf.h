// Reading a printout's PDF back as a reader would: the text of its pages (pdftotext -layout),
// its words, and the faults of a layout that shows in them: numbers run together because their
// fields overlap or touch, a long code merged with its neighbour, decimal commas among dots.
#pragma once

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TestFiles.h"

namespace kvtest {

inline std::string TekstPdf(const std::string& plik) {
  return CommandOutput("pdftotext -layout '" + plik + "' -");
}

// The words of a text (runs of characters without blanks), trailing ",;:" dropped.
inline std::vector<std::string> Slowa(const std::string& tekst) {
  std::vector<std::string> w;
  std::istringstream we(tekst);
  for (std::string s; we >> s;) {
    while (s.size() > 1 && (s.back() == ',' || s.back() == ';' || s.back() == ':')) s.pop_back();
    w.push_back(s);
  }
  return w;
}

inline bool JestSlowo(const std::vector<std::string>& slowa, const std::string& s) {
  for (const std::string& w : slowa)
    if (w == s) return true;
  return false;
}

// Words made of digits and number signs only that are no single number, date, percent,
// version or post code: two numbers run together ("403718.2356860.933"), a code merged with
// its neighbour (more than 13 digits), or an amount with a decimal comma ("-13,54").
inline std::vector<std::string> ZlaczoneLiczby(const std::string& tekst) {
  static const std::regex liczbowe("[-+0-9.,%]+");
  static const std::regex poprawne(
      "-|[-+]?[0-9]{1,13}|[-+]?[0-9]+\\.[0-9]{1,4}|[-+]?[0-9]+(\\.[0-9]+)?%|[0-9]{4}-[0-9]{2}-[0-9]{2}|"
      // a version, a post code, a size in a goods name ("0,5 l")
      "[0-9]+(\\.[0-9]+){3}|[0-9]{2}-[0-9]{3}|[0-9]+,[0-9]");
  std::vector<std::string> zle;
  for (const std::string& w : Slowa(tekst))
    if (std::regex_match(w, liczbowe) && w.find_first_of("0123456789") != std::string::npos &&
        !std::regex_match(w, poprawne))
      zle.push_back(w);
  return zle;
}

}  // namespace kvtest
