// Amounts in words in Polish, the numerals as ICU's rule-based number format spells them:
//   TekstKwotySlownie(1234.56, "zł", "gr")
//     "tysiąc dwieście trzydzieści cztery złote pięćdziesiąt sześć groszy"
// The amount is rounded to hundredths. A unit or hundredth name that the table of currency
// words knows (by its full name or its usual short form, "zł", "gr", "ct" ...) is declined
// with the number: 1 złoty, 2-4 złote (but 12-14 złotych), 5 and more złotych; the numeral
// takes the noun's gender (jedna korona, dwie korony). Any other name (a code such as "USD",
// a sign such as "€") is written as given after the number. Without a hundredth name the
// hundredths are written as digits: "... złote 56/100". Negative amounts begin with "minus".
#pragma once

#include "platform/rtl/AnsiString.h"

AnsiString TekstKwotySlownie(long double kwota, const AnsiString& jednostka, const AnsiString& setna);

// The whole number n in Polish words (masculine numerals).
AnsiString LiczbaSlownie(long long n);
