#pragma once
#include "platform/rtl/AnsiString.h"
#include "reports/base/OrxRapBase.h"
  #  include "export/FrmMain.h"
// #include "transfer/DmFtpBK.h" is a comment, not an include
