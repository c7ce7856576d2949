// One warehouse's last opening balance (BO) and last stocktaking, as the report base's
// lookups find them; a date of 0 means nothing was found. The lookups return a list that the
// caller owns.
#pragma once

#include <memory>
#include <vector>

#include "platform/rtl/DateTime.h"

struct RapBOMagazynuRec {
  int MagId = 0;
  TDateTime DataBO;
  int KolejnyWDniuBO = 0;
  TDateTime DataRemanentu;
  int KolejnyWDniuRemanentu = 0;
};

using TListaBOMagazynow = std::vector<std::unique_ptr<RapBOMagazynuRec>>;
