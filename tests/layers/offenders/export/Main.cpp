#include "export/FrmMain.h"
#include "reports/turnover/core/RapObrMag.h"
#include "transfer/DmFtpBK.h"
