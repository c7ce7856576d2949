// The cause an exception names, for a message the user sees.
#pragma once

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/Exceptions.h"

// The exception's text, or for one without a text its class ("wyjątek bez opisu (EORXDBError)").
AnsiString PrzyczynaWyjatku(const Exception& e);
