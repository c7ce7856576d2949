// The goods header of a stock card read back from its PDF text (pdftotext -layout) as a reader
// reads it: the name on the "[JM]:" label's line, whole (its further lines without a label),
// then the codes beside "KOD / SWW / PKWiU:" and the rate beside "STAWKA VAT:".
#pragma once

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/reports/TekstPdf.h"

namespace kvtest {

// What is wrong with the first goods header in `tekst` of the goods item `nazwa` with the
// barcode `kod`: an empty list when every label stands beside its own value.
inline std::vector<std::string> BledyNaglowkaKarty(const std::string& tekst, const std::string& nazwa,
                                                   const std::string& kod) {
  std::vector<std::string> linie;
  std::istringstream we(tekst);
  for (std::string l; std::getline(we, l);) linie.push_back(l);
  static const std::regex etykietaTowaru("^ *\\S.*\\[JM\\]: +(\\S.*)$");
  size_t i = 0;
  std::smatch m;
  while (i < linie.size() && !std::regex_match(linie[i], m, etykietaTowaru)) ++i;
  if (i == linie.size()) return {"no line with the goods label \"[JM]:\""};
  std::vector<std::string> bledy;
  const size_t kolumna = linie[i].size() - m[1].str().size();  // where the value starts
  std::string wartosc = m[1].str();
  // the name's further lines: blank up to the value's column
  for (++i; i < linie.size() && linie[i].size() > kolumna && linie[i].find_first_not_of(' ') == kolumna; ++i)
    wartosc += " " + linie[i].substr(kolumna);
  const size_t jm = wartosc.rfind(" [");  // the unit after the name
  if (jm == std::string::npos || Slowa(wartosc.substr(0, jm)) != Slowa(nazwa)) bledy.push_back("name: " + wartosc);
  if (wartosc.find("\xE2\x80\xA6") != std::string::npos) bledy.push_back("name cut: " + wartosc);
  const std::regex kody("^ *KOD / SWW / PKWiU: +" + kod + " /.*$");
  if (i >= linie.size() || !std::regex_match(linie[i], kody))
    bledy.push_back("codes: " + (i < linie.size() ? linie[i] : std::string()));
  else
    ++i;
  if (i >= linie.size() || !std::regex_match(linie[i], std::regex("^ *STAWKA VAT: +[0-9]+ ?%.*$")))
    bledy.push_back("rate: " + (i < linie.size() ? linie[i] : std::string()));
  return bledy;
}

}  // namespace kvtest
