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

// One formatter per gender, made once: ICU's formatters are not cheap to build.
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

AnsiString ZSlowem(long long n, const AnsiString& nazwa) {
  const Slowo* s = Znajdz(nazwa);
  AnsiString out = Jedyny().Liczba(n, s ? s->rodzaj : Meski);
  AnsiString slowo = s ? AnsiString(s->formy[Forma(n)]) : nazwa.Trim();
  if (!slowo.IsEmpty()) out += " " + slowo;
  return out;
}

}  // namespace

AnsiString LiczbaSlownie(long long n) { return Jedyny().Liczba(n, Meski); }

AnsiString TekstKwotySlownie(long double kwota, const AnsiString& jednostka, const AnsiString& setna) {
  long long grosze = std::llround(static_cast<double>(TxfTools::Round(std::fabs(kwota), 2) * 100.0L));
  long long calosc = grosze / 100, reszta = grosze % 100;
  AnsiString out = grosze && kwota < 0 ? "minus " : "";
  out += ZSlowem(calosc, jednostka);
  if (setna.Trim().IsEmpty()) out += AnsiString::Format(" %02lld/100", reszta);
  else out += " " + ZSlowem(reszta, setna);
  return out;
}
