// The macro expander of TDmORXWydrukDok: the walk over a field text, the matcher, the brace
// reader and the argument readers. The vocabulary is data (MakraWydrukuDok.cpp).
#include <algorithm>
#include <cstring>

#include "platform/rtl/Exceptions.h"
#include "print/document/core/DmORXWydrukDok.h"
#include "print/document/macros/MakraWydrukuDok.h"
#include "print/document/core/ORXPrintError.h"

using makra::TKrok;
using makra::TMakro;
using makra::DoNawiasu;
using makra::Dalej;

namespace {

// Parses an optional leading minus and then decimal digits only, with no spaces or plus sign. It
// returns false on an empty text, a lone "-", any other character, or a magnitude above
// 2147483647, so "-2147483648" is refused too. `v` is written only on success: "-42" gives -42,
// while "12a" gives false and leaves `v` untouched.
bool CzyLiczbaCalkowita(const std::string& s, int& v) {
  if (s.empty()) return false;
  size_t i = s[0] == '-' ? 1 : 0;
  if (i == s.size()) return false;
  long long x = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    x = x * 10 + (s[i] - '0');
    // Checked after each digit, so `x` stays below about 2.2e10 and the long long cannot overflow
    // however long the run of digits is.
    if (x > 2147483647LL) return false;
  }
  v = static_cast<int>(s[0] == '-' ? -x : x);
  return true;
}

// Drops spaces, tabs, CR and LF everywhere in the text, not only at its ends: " a <= 5 " becomes
// "a<=5".
std::string BezBialych(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') out += c;
  return out;
}

}  // namespace

// Tests whether the macro name starts right after the "%" at `pozycja`. On a match it moves
// `pozycja` by the matched length, so `pozycja` ends on the name's last character (the bracket,
// for names ending in "(" or "{") and the caller's loop steps past it. No match leaves `pozycja`
// as it was.
bool TDmORXWydrukDok::SprawdzMakro(const AnsiString& tekst, int& pozycja, const AnsiString& nazwa, bool zFormatem,
                                   bool* czyFormat) {
  const std::string& s = tekst.str();
  const std::string& n = nazwa.str();
  size_t od = static_cast<size_t>(pozycja) + 1;
  // Checks the length first, so a name running past the end of the text counts as no match instead
  // of being compared out of range.
  auto zgodne = [&](size_t at, const char* co, size_t ile) { return s.size() >= at + ile && s.compare(at, ile, co, ile) == 0; };
  size_t znaleziona = 0;
  bool format = false;
  // The Format form is tried before the plain name. For a name without "(", such as
  // "KosztTransportu", the plain name is also a prefix of "KosztTransportuFormat", and matching it
  // first would leave "Format" in the printout as text.
  if (zFormatem) {
    // The Format form without building it: the name up to its "(", "Format", the rest.
    size_t nawias = n.find('(');
    size_t przed = nawias == std::string::npos ? n.size() : nawias;
    // For "PozKwota(" the text must read "PozKwota", then "Format", then "(", so 9 + 6 = 15
    // characters are taken.
    if (zgodne(od, n.data(), przed) && zgodne(od + przed, "Format", 6) &&
        zgodne(od + przed + 6, n.data() + przed, n.size() - przed)) {
      format = true;
      znaleziona = n.size() + 6;
    }
  }
  // Written whether or not anything matched, so a plain match reports false.
  if (czyFormat) *czyFormat = format;
  if (!format && zgodne(od, n.data(), n.size())) znaleziona = n.size();
  // Zero here means nothing matched; an empty name would also land here and never match.
  if (!znaleziona) return false;
  pozycja += static_cast<int>(znaleziona);
  return true;
}

// Adapter for callers that keep each flag in its own variable. Every pointer is written without a
// check, so none may be null. The flags are copied out even when expansion throws, and the
// exception then goes on to the caller.
bool TDmORXWydrukDok::PodstawMakra(AnsiString& tekst, bool* czyStrona, int* nrKopii, bool* czyVat, bool* czyPozycje,
                                   bool* czyRozliczenie, bool* czyZaliczki, bool* czyFaktury, bool* czyAkcyza,
                                   bool* czyRozOpak, bool* czyAutoObrOpak, bool* czyPlatnosciNaDzien,
                                   bool* czyOdsetki, bool zagniezdzony, bool* czyDuplikat, bool* czyUsuniety,
                                   bool* czyUPO, bool* czyPowodKorekty) {
  TWynikMakr w;
  auto oddaj = [&] {
    *czyStrona = w.czyStrona;
    *nrKopii = w.nrKopii;
    *czyVat = w.czyVat;
    *czyPozycje = w.czyPozycje;
    *czyRozliczenie = w.czyRozliczenie;
    *czyZaliczki = w.czyZaliczki;
    *czyFaktury = w.czyFaktury;
    *czyAkcyza = w.czyAkcyza;
    *czyRozOpak = w.czyRozOpak;
    *czyAutoObrOpak = w.czyAutoObrOpak;
    *czyPlatnosciNaDzien = w.czyPlatnosciNaDzien;
    *czyOdsetki = w.czyOdsetki;
    *czyDuplikat = w.czyDuplikat;
    *czyUsuniety = w.czyUsuniety;
    *czyUPO = w.czyUPO;
    *czyPowodKorekty = w.czyPowodKorekty;
  };
  try {
    bool r = PodstawMakra(tekst, w, zagniezdzony);
    oddaj();
    return r;
  } catch (...) {
    oddaj();
    throw;
  }
}

// Expands one text in a single left-to-right pass. Plain characters are copied; at each "%" the
// rows whose name begins with the next character are tried in table order until a handler returns
// true, and a "%" that no row takes stays in the output. Returns whether any macro was expanded.
// `tekst` receives the output even when a handler throws, so the caller sees the part built so
// far.
bool TDmORXWydrukDok::PodstawMakra(AnsiString& tekst, TWynikMakr& out, bool zagniezdzony) {
  // The flags start cleared on each call, so a reused result carries nothing over from an earlier
  // text.
  out = TWynikMakr();
  // Handlers read names and arguments by position from this fixed copy, while the output is built
  // separately in `wynik` and put into `tekst` only at the end.
  const AnsiString zrodlo = tekst;
  const std::string& s = zrodlo.str();
  const int n = static_cast<int>(s.size());
  AnsiString wynik;
  wynik.str().reserve(s.size());
  bool cokolwiek = false;
  try {
    for (int i = 0; i < n; ++i) {
      if (s[static_cast<size_t>(i)] != '%') {
        // The run of plain characters up to the next "%" in one piece.
        const char* dalej = static_cast<const char*>(std::memchr(s.data() + i, '%', static_cast<size_t>(n - i)));
        int koniec = dalej ? static_cast<int>(dalej - s.data()) : n;
        wynik.str().append(s, static_cast<size_t>(i), static_cast<size_t>(koniec - i));
        i = koniec - 1;
        continue;
      }
      bool obsluzone = false;
      // A "%" as the last character has no name after it and is copied as it is.
      if (i + 1 < n) {
        for (const TMakro* r : makra::Wiersze(static_cast<unsigned char>(s[static_cast<size_t>(i) + 1]))) {
          // Rows after the stop are marked PoStopie and sit at the table's end, and each bucket
          // keeps table order. Inside a brace argument, the first such row therefore ends the
          // search for this character.
          if (zagniezdzony && (r->opcje & makra::PoStopie)) break;
          // Each row is tried from the "%" again, so a failed match or a declining handler leaves
          // no trace of how far it advanced.
          int p = i;
          TKrok k{*this, zrodlo, p, wynik, out, zagniezdzony};
          // BezDopasowania rows skip the name check here; their handler gets `p` still on the "%"
          // and does its own matching.
          if (!(r->opcje & makra::BezDopasowania) &&
              !SprawdzMakro(zrodlo, p, r->nazwa, (r->opcje & makra::F) != 0, &k.czyFormat))
            continue;
          // A handler returning false passes the name on to the next row with the same first
          // character, as with the second "ZobowNaleznNaWydruku" row.
          if (r->obsluga(k, *r)) {
            // `p` is on the last character the handler consumed, and the loop's ++i moves past it.
            i = p;
            obsluzone = true;
            break;
          }
        }
      }
      if (obsluzone) cokolwiek = true;
      else wynik += '%';
    }
  } catch (...) {
    tekst = wynik;
    throw;
  }
  tekst = wynik;
  return cokolwiek;
}

// Reads the text after the opening brace up to its matching "}", counting nested pairs: for
// "{a{b}c}x" the inner text is "a{b}c". The inner text is expanded as nested, so rows after the
// stop are not tried. Only the VAT, position and settlement flags reach the caller, and they are
// only ever set to true, never cleared.
AnsiString TDmORXWydrukDok::CzytajTekstWKlamrach(const AnsiString& tekst, int& pozycja, bool* czyVat,
                                                 bool* czyPozycje, bool* czyRozliczenie) {
  std::string wnetrze;
  int glebokosc = 0;
  for (char c; Dalej(tekst.str(), pozycja, c);) {
    if (c == '{') ++glebokosc;
    else if (c == '}' && glebokosc-- == 0) break;
    wnetrze += c;
  }
  AnsiString wynik(wnetrze);
  TWynikMakr w;
  PodstawMakra(wynik, w, true);
  if (czyVat && w.czyVat) *czyVat = true;
  if (czyPozycje && w.czyPozycje) *czyPozycje = true;
  if (czyRozliczenie && w.czyRozliczenie) *czyRozliczenie = true;
  return wynik;
}

// DoNawiasu returns the text up to the matching ")" without that ")". The ")" is put back so that
// Pasmo can rebuild the macro as "%Name(" followed by this text: for "(2)" the result is "2)". An
// unmatched "(" throws code 4006.
AnsiString TDmORXWydrukDok::CzytajArgumentWNawiasie(const AnsiString& tekst, int& pozycja) {
  return AnsiString(DoNawiasu(tekst, pozycja, 4006) + ")");
}

// Works like CzytajArgumentWNawiasie but with error code 4014; the two expressions inside are not
// split here.
AnsiString TDmORXWydrukDok::CzytajArgumentDwochWyrazen(const AnsiString& tekst, int& pozycja) {
  return AnsiString(DoNawiasu(tekst, pozycja, 4014) + ")");
}

// Reads a field format up to and including ")". It keeps only a first number of at most nine
// digits (with a leading "-" only right before a digit), the letters G and V in either case, and
// the ")"; everything else is dropped. For "(12g, x)" it returns "12g)" with `zG` set and a width
// of 12, while a width of "-5" or none gives 0.
AnsiString TDmORXWydrukDok::CzytajFormatPola(const AnsiString& tekst, int& pozycja, bool& zG, bool& zV,
                                             int& szerokosc) {
  const std::string& s = tekst.str();
  const int n = static_cast<int>(s.size());
  zG = zV = false;
  szerokosc = 0;
  std::string wynik, cyfry;
  bool przyjmujeCyfry = true;
  for (char c; Dalej(s, pozycja, c);) {
    bool cyfra = c >= '0' && c <= '9';
    if (c == ')') {
      wynik += c;
      break;
    } else if (c == '-' && cyfry.empty() && przyjmujeCyfry && pozycja + 1 < n && s[static_cast<size_t>(pozycja) + 1] >= '0' &&
               s[static_cast<size_t>(pozycja) + 1] <= '9') {
      cyfry += c;
      wynik += c;
    } else if (cyfra && przyjmujeCyfry) {
      cyfry += c;
      wynik += c;
      // Digits after the ninth are dropped, which keeps the width within int: "1234567890" yields
      // a width of 123456789.
      if (std::count_if(cyfry.begin(), cyfry.end(), [](char d) { return d != '-'; }) >= 9) przyjmujeCyfry = false;
    } else if (c == 'G' || c == 'g' || c == 'V' || c == 'v') {
      (c == 'G' || c == 'g' ? zG : zV) = true;
      wynik += c;
      // A letter after digits ends the number: in "12g3" the "3" is dropped.
      if (!cyfry.empty()) przyjmujeCyfry = false;
    } else if (!cyfry.empty()) {
      // Any other character after digits also ends the number; before any digit it is simply
      // skipped.
      przyjmujeCyfry = false;
    }
  }
  int v = 0;
  // Zero and negative widths are stored as 0.
  szerokosc = CzyLiczbaCalkowita(cyfry, v) && v > 0 ? v : 0;
  return AnsiString(wynik);
}

// Reads a non-negative whole number from the parentheses after `pozycja`, with spaces around it
// allowed: "( 12 )" gives 12. The first ")" closes it, without counting nesting. A missing ")", an
// empty or non-numeric argument, or a negative number throws code 4006.
int TDmORXWydrukDok::CzytajLiczbeWNawiasie(const AnsiString& tekst, int& pozycja) {
  const std::string& s = tekst.str();
  size_t zamkniecie = s.find(')', static_cast<size_t>(pozycja));
  if (zamkniecie == std::string::npos) throw EORXPrintError(4006, tekst);
  std::string arg = AnsiString(s.substr(static_cast<size_t>(pozycja) + 1, zamkniecie - static_cast<size_t>(pozycja) - 1)).Trim().str();
  int v = -1;
  if (!CzyLiczbaCalkowita(arg, v) || v < 0) throw EORXPrintError(4006, tekst);
  // Left on the ")": the character after it is walked on and printed.
  pozycja = static_cast<int>(zamkniecie);
  return v;
}

// Reads "(condition){" from `pozycja`, evaluates the condition and leaves `pozycja` on the "{", so
// the caller reads or skips the braced text next. The condition has at most one sign among <, <=,
// =, ==, >=, >; without one it holds when its value is non-zero. A missing "{" throws 4007, two
// signs or an empty left side throw 4008, and a side that fails to evaluate makes the condition
// false.
bool TDmORXWydrukDok::SprawdzWarunek(const AnsiString& tekst, int& pozycja, int kontekst) {
  std::string warunek = DoNawiasu(tekst, pozycja, 4007);
  const std::string& s = tekst.str();
  if (static_cast<size_t>(pozycja) + 1 >= s.size() || s[static_cast<size_t>(pozycja) + 1] != '{')
    throw EORXPrintError(4007, tekst);
  ++pozycja;
  warunek = BezBialych(warunek);
  // Split at the comparison sign; a second sign or an empty left side is a fault.
  size_t znak = std::string::npos, dlugosc = 0;
  int porownanie = 0;  // 1 <, 2 <=, 3 =, 4 >=, 5 >
  for (size_t i = 0; i < warunek.size(); ++i) {
    char c = warunek[i];
    if (c != '<' && c != '=' && c != '>') continue;
    if (znak != std::string::npos || i == 0) throw EORXPrintError(4008, tekst);
    znak = i;
    // A following "=" joins the sign: "a<=b" gives comparison 2 with length 2, so the loop skips
    // the "=". In "a=<b" the "<" is met as a second sign and throws.
    bool rowne = i + 1 < warunek.size() && warunek[i + 1] == '=';
    porownanie = c == '<' ? (rowne ? 2 : 1) : c == '>' ? (rowne ? 4 : 5) : 3;
    dlugosc = rowne ? 2 : 1;
    i += dlugosc - 1;
  }
  // In price-list mode both sides are evaluated in context 0, whatever the caller passed.
  if (FCennik) kontekst = 0;
  auto wylicz = [&](const std::string& wyrazenie, double& v) {
    // With `p` at -1 the expression is read from its first character, as a macro argument is read
    // after its "(", and the appended ")" closes it.
    int p = -1;
    return WyliczWyrazenie(v, AnsiString(wyrazenie + ")"), p, kontekst);
  };
  double lewa = 0, prawa = 0;
  if (!wylicz(warunek.substr(0, znak), lewa)) return false;
  // With no sign, `substr(0, npos)` above took the whole condition, which is tested against zero.
  if (znak == std::string::npos) return lewa != 0;
  if (!wylicz(warunek.substr(znak + dlugosc), prawa)) return false;
  switch (porownanie) {
    case 1: return lewa < prawa;
    case 2: return lewa <= prawa;
    case 3: return lewa == prawa;
    case 4: return lewa >= prawa;
    default: return lewa > prawa;
  }
}

// Evaluates "a:b" from the parentheses after `pozycja`, with whitespace removed. Exactly one ":"
// with a non-empty left side is required, else code 4015. Returns false when either side fails;
// when the left side fails, `kwota2` is not touched.
bool TDmORXWydrukDok::WyliczDwieKwoty(const AnsiString& tekst, int& pozycja, double& kwota1, double& kwota2,
                                      int kontekst) {
  std::string arg = BezBialych(DoNawiasu(tekst, pozycja, 4014));
  size_t dwukropek = arg.find(':');
  if (dwukropek == std::string::npos || dwukropek == 0 || arg.find(':', dwukropek + 1) != std::string::npos)
    throw EORXPrintError(4015, tekst);
  int p = -1;
  if (!WyliczWyrazenie(kwota1, AnsiString(arg.substr(0, dwukropek) + ")"), p, kontekst)) return false;
  p = -1;
  return WyliczWyrazenie(kwota2, AnsiString(arg.substr(dwukropek + 1) + ")"), p, kontekst);
}

namespace makra {

// Returns the text between `pozycja` + 1 and the ")" that closes it, counting nested pairs, and
// moves `pozycja` onto that ")". With `pozycja` on the "(" of "(a(b)c)x" the result is "a(b)c".
// The character at `pozycja` itself is not counted. A missing closing ")" throws with `kod`.
std::string DoNawiasu(const AnsiString& tekst, int& pozycja, int kod) {
  const std::string& s = tekst.str();
  int glebokosc = 0;
  for (size_t i = static_cast<size_t>(pozycja) + 1; i < s.size(); ++i) {
    if (s[i] == '(') ++glebokosc;
    else if (s[i] == ')' && --glebokosc < 0) {
      std::string arg = s.substr(static_cast<size_t>(pozycja) + 1, i - static_cast<size_t>(pozycja) - 1);
      pozycja = static_cast<int>(i);
      return arg;
    }
  }
  throw EORXPrintError(kod, tekst);
}

// Appends the row's value. A Zastepuje row instead replaces everything output so far for this
// text, including any plain text before the macro.
bool Dopisz(TKrok& k, const TMakro& w) {
  AnsiString v = w.wartosc(k.m, k.czyFormat);
  if (w.opcje & Zastepuje) k.wynik = v;
  else k.wynik += v;
  return true;
}

// Handles a band macro, whose per-line value is filled in elsewhere. The macro is written back as
// "%Name[Format](argument" and its band's flag is set. The argument is consumed even when the row
// is dropped, so it never reaches the printout as text.
bool Pasmo(TKrok& k, const TMakro& w) {
  // A row passes when it is marked Zawsze, or when its WCenniku mark equals the price-list mode:
  // Cen rows pass only for a price list, the others only for a document.
  bool przepuszczany = (w.opcje & Zawsze) || ((w.opcje & WCenniku) != 0) == k.m.FCennik;
  const std::string nazwa = w.nazwa;
  bool zArgumentem = !nazwa.empty() && nazwa.back() == '(';
  AnsiString arg;
  if (zArgumentem) {
    if (w.opcje & CzytFormat) {
      bool g, v;
      int sz;
      arg = TDmORXWydrukDok::CzytajFormatPola(k.zrodlo, k.poz, g, v, sz);
    } else if (w.opcje & CzytDwa) {
      arg = TDmORXWydrukDok::CzytajArgumentDwochWyrazen(k.zrodlo, k.poz);
    } else {
      arg = TDmORXWydrukDok::CzytajArgumentWNawiasie(k.zrodlo, k.poz);
    }
  }
  // A dropped row prints nothing and sets no flag, yet still counts as handled.
  if (!przepuszczany) return true;
  // An Osobowe row is written only when counterparty data may be shown, but its flag is set either
  // way.
  if (!(w.opcje & Osobowe) || k.m.FPokazKontr) {
    k.wynik += "%";
    // For "PozKwota(" read as "%PozKwotaFormat(2)", this writes "%PozKwota", then "Format", then
    // "(" and the kept "2)".
    k.wynik += AnsiString(zArgumentem ? nazwa.substr(0, nazwa.size() - 1) : nazwa);
    if (k.czyFormat) k.wynik += "Format";
    if (zArgumentem) k.wynik += "(" + arg;
  }
  // A pointer to member: it sets the flag this row names in the result.
  k.out.*(w.flaga) = true;
  return true;
}

}  // namespace makra
