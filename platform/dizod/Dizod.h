// The utility package: date and text conversions, the name order, rounding, VAT codes,
// the file of lines and the string list.
#pragma once

#include "platform/dizod/DizodDates.h"
#include "platform/dizod/DizodNumbers.h"
#include "platform/dizod/DizodText.h"
#include "platform/dizod/LkStringList.h"
#include "platform/dizod/Plik.h"
