#include "platform/suite/ORXKwotaSlownie.h"

#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <cmath>
#include <memory>
#include <mutex>

#include "platform/brk/NumberTools.h"
#include "platform/rtl/Exceptions.h"

namespace {

enum Rodzaj { Meski, Zenski, Nijaki };

// A currency word: the names it is written as, its gender and its three forms
// (one, two to four, five and more).
struct Slowo {
  const char* nazwy[3];
  Rodzaj rodzaj;
  const char* formy[3];
};
const Slowo kSlowa[] = {
    {{"złoty", "zł", "PLN"}, Meski, {"złoty", "złote", "złotych"}},
    {{"grosz", "gr", nullptr}, Meski, {"grosz", "grosze", "groszy"}},
    {{"euro", "EUR", nullptr}, Nijaki, {"euro", "euro", "euro"}},
    {{"eurocent", "ct", nullptr}, Meski, {"eurocent", "eurocenty", "eurocentów"}},
    {{"cent", nullptr, nullptr}, Meski, {"cent", "centy", "centów"}},
    {{"dolar", "USD", nullptr}, Meski, {"dolar", "dolary", "dolarów"}},
    {{"funt", "GBP", nullptr}, Meski, {"funt", "funty", "funtów"}},
    {{"pens", "p", nullptr}, Meski, {"pens", "pensy", "pensów"}},
    {{"frank", "CHF", nullptr}, Meski, {"frank", "franki", "franków"}},
    {{"rappen", "rp", nullptr}, Meski, {"rappen", "rappeny", "rappenów"}},
    {{"korona", "CZK", nullptr}, Zenski, {"korona", "korony", "koron"}},
    {{"halerz", "hal", nullptr}, Meski, {"halerz", "halerze", "halerzy"}},
    {{"hrywna", "UAH", nullptr}, Zenski, {"hrywna", "hrywny", "hrywien"}},
    {{"kopiejka", "kop", nullptr}, Zenski, {"kopiejka", "kopiejki", "kopiejek"}},
};

const Slowo* Znajdz(const AnsiString& nazwa) {
  AnsiString n = nazwa.Trim();
  for (const Slowo& s : kSlowa)
    for (const char* z : s.nazwy)
      if (z && n.SameText(z)) return &s;
  return nullptr;
}

// Form 0 for exactly one, 1 for 2-4 (not 12-14) in the last digits, 2 otherwise.
int Forma(long long n) {
  if (n == 1) return 0;
  int j = static_cast<int>(n % 10), d = static_cast<int>(n % 100);
  return j >= 2 && j <= 4 && !(d >= 12 && d <= 14) ? 1 : 2;
}

// The words of ICU's Polish cardinal rules below a thousand billions, written as those rules
// write them; Pisz below follows the rules' structure.
const char* const kDoDwudziestu[20] = {
    "zero",       "jeden",       "dwa",         "trzy",          "cztery",        "pięć",         "sześć",
    "siedem",     "osiem",       "dziewięć",    "dziesięć",      "jedenaście",    "dwanaście",    "trzynaście",
    "czternaście", "piętnaście", "szesnaście",  "siedemnaście",  "osiemnaście",   "dziewiętnaście"};
const char* const kDziesiatki[10] = {nullptr,        nullptr,         "dwadzieścia",    "trzydzieści",
                                     "czterdzieści", "pięćdziesiąt",  "sześćdziesiąt",  "siedemdziesiąt",
                                     "osiemdziesiąt", "dziewięćdziesiąt"};
const char* const kSetki[10] = {nullptr,     "sto",     "dwieście",  "trzysta",   "czterysta",
                                "pięćset",   "sześćset", "siedemset", "osiemset", "dziewięćset"};

// A power of a thousand: its value and its forms after one, after 2-4 (not 12-14) and otherwise.
struct Rzad {
  long long wartosc;
  const char* formy[3];
};
const Rzad kRzedy[] = {
    {1000000000000LL, {"bilion", "biliony", "bilionów"}},
    {1000000000LL, {"miliard", "miliardy", "miliardów"}},
    {1000000LL, {"milion", "miliony", "milionów"}},
    {1000LL, {"tysiąc", "tysiące", "tysięcy"}},
};
constexpr long long kPozaSlowami = 1000000000000000LL;  // a thousand billions: left to ICU

// Appends n (0 <= n < kPozaSlowami) in words. A feminine 1 is "jedna" alone or after one
// milliard or one billion, "jeden" after any other word (as ICU's rules have it); a neuter
// number is "jedno" for 1 and masculine otherwise. Powers of a thousand take masculine numerals.
void Pisz(std::string& out, long long n, Rodzaj r) {
  if (r == Nijaki && n != 1) r = Meski;
  if (n < 20) {
    out += n == 1 ? (r == Zenski ? "jedna" : r == Nijaki ? "jedno" : "jeden")
                  : n == 2 && r == Zenski ? "dwie" : kDoDwudziestu[n];
    return;
  }
  long long reszta;
  bool poJedenRzad = false;  // after one milliard or one billion
  if (n < 100) {
    out += kDziesiatki[n / 10];
    reszta = n % 10;
  } else if (n < 1000) {
    out += kSetki[n / 100];
    reszta = n % 100;
  } else {
    const Rzad* z = kRzedy;
    while (n < z->wartosc) ++z;
    const long long ile = n / z->wartosc;
    reszta = n % z->wartosc;
    if (ile == 1) {
      out += z->formy[0];
      poJedenRzad = z->wartosc >= 1000000000LL;
    } else {
      Pisz(out, ile, Meski);
      out += ' ';
      out += z->formy[Forma(ile) == 1 ? 1 : 2];
    }
  }
  if (!reszta) return;
  out += ' ';
  Pisz(out, reszta, r == Zenski && reszta == 1 && !poJedenRzad ? Meski : r);
}

// ICU's Polish spell-out rules, one formatter per gender, made once: building them reads and
// parses every Polish rule set (most of a printout's start), so only numbers past the word
// tables above come here.
class Slownik {
public:
  AnsiString Liczba(long long n, Rodzaj r) {
    std::lock_guard<std::mutex> lock(mutex_);
    icu::RuleBasedNumberFormat& f = Formater(r);
    icu::UnicodeString out;
    f.format(static_cast<int64_t>(n), out);
    std::string s;
    out.toUTF8String(s);
    return AnsiString(s);
  }

private:
  icu::RuleBasedNumberFormat& Formater(Rodzaj r) {
    static const char* const kZestawy[] = {"%spellout-cardinal-masculine", "%spellout-cardinal-feminine",
                                           "%spellout-cardinal-neuter"};
    std::unique_ptr<icu::RuleBasedNumberFormat>& f = formatery_[r];
    if (!f) {
      UErrorCode st = U_ZERO_ERROR;
      f = std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_SPELLOUT, icu::Locale("pl"), st);
      if (U_SUCCESS(st)) f->setDefaultRuleSet(icu::UnicodeString::fromUTF8(kZestawy[r]), st);
      if (U_FAILURE(st)) throw Exception(AnsiString("Brak reguł liczebników polskich (ICU): ") + u_errorName(st));
    }
    return *f;
  }

  std::mutex mutex_;
  std::unique_ptr<icu::RuleBasedNumberFormat> formatery_[3];
};

Slownik& Jedyny() {
  static Slownik s;
  return s;
}

AnsiString Liczebnik(long long n, Rodzaj r) {
  if (n <= -kPozaSlowami || n >= kPozaSlowami) return Jedyny().Liczba(n, r);
  std::string out;
  if (n < 0) out = "minus ";
  Pisz(out, n < 0 ? -n : n, r);
  return AnsiString(out);
}

AnsiString ZSlowem(long long n, const AnsiString& nazwa) {
  const Slowo* s = Znajdz(nazwa);
  AnsiString out = Liczebnik(n, s ? s->rodzaj : Meski);
  AnsiString slowo = s ? AnsiString(s->formy[Forma(n)]) : nazwa.Trim();
  if (!slowo.IsEmpty()) out += " " + slowo;
  return out;
}

}  // namespace

AnsiString LiczbaSlownie(long long n) { return Liczebnik(n, Meski); }

AnsiString TekstKwotySlownie(long double kwota, const AnsiString& jednostka, const AnsiString& setna) {
  long long grosze = std::llround(static_cast<double>(TxfTools::Round(std::fabs(kwota), 2) * 100.0L));
  long long calosc = grosze / 100, reszta = grosze % 100;
  AnsiString out = grosze && kwota < 0 ? "minus " : "";
  out += ZSlowem(calosc, jednostka);
  if (setna.Trim().IsEmpty()) out += AnsiString::Format(" %02lld/100", reszta);
  else out += " " + ZSlowem(reszta, setna);
  return out;
}
