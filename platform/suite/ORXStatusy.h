// Display texts of the statuses of production plans and of customer orders (value -> text; a
// value outside the table gives "").
#pragma once

#include "platform/rtl/AnsiString.h"

AnsiString NazwaStatusuPlanuProdukcji(int v);
AnsiString NazwaStatusuZamOdb(int v);
