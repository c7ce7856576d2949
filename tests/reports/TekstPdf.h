// Reading a printout's PDF back as a reader would: the text of its pages (pdftotext -layout),
// its words, and the faults of a layout that shows in them: words drawn over each other,
// numbers run together because their fields overlap or touch, a long code merged with its
// neighbour, decimal commas among dots.
#pragma once

#include <algorithm>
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

// Numbers cut with an ellipsis ("40.00…", "1 2…"): a number a field did not hold.
inline std::vector<std::string> LiczbyZWielokropkiem(const std::string& tekst) {
  static const std::regex uciete("[-+]?[0-9][0-9 .,]*\xE2\x80\xA6");
  std::vector<std::string> zle;
  for (auto it = std::sregex_iterator(tekst.begin(), tekst.end(), uciete); it != std::sregex_iterator(); ++it)
    zle.push_back(it->str());
  return zle;
}

// Words of the PDF drawn over each other: pairs of words of one page whose boxes
// (pdftotext -bbox) share more than a trace of both their lines and their widths, each pair
// as "first | second".
inline std::vector<std::string> NakladajaceSieSlowa(const std::string& plik) {
  struct Slowo {
    double x0, y0, x1, y1;
    std::string tekst;
  };
  static const std::regex wzor(
      "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
  std::vector<std::string> pary;
  const std::string html = CommandOutput("pdftotext -bbox '" + plik + "' -");
  size_t od = 0;
  for (;;) {
    const size_t strona = html.find("<page", od);
    if (strona == std::string::npos) break;
    const size_t koniec = html.find("</page>", strona);
    const std::string tekst = html.substr(strona, koniec - strona);
    od = koniec == std::string::npos ? html.size() : koniec;
    std::vector<Slowo> slowa;
    for (std::sregex_iterator it(tekst.begin(), tekst.end(), wzor), end; it != end; ++it)
      slowa.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4]), (*it)[5]});
    for (size_t i = 0; i < slowa.size(); ++i)
      for (size_t j = i + 1; j < slowa.size(); ++j) {
        const Slowo &a = slowa[i], &b = slowa[j];
        const double wspolnaWys = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
        const double wspolnaSzer = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
        if (wspolnaWys > 0.3 * std::min(a.y1 - a.y0, b.y1 - b.y0) && wspolnaSzer > 0.5)
          pary.push_back(a.tekst + " | " + b.tekst);
      }
  }
  return pary;
}

}  // namespace kvtest
