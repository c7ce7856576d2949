#include "export/FrmMain.h"
#include "reports/turnover/RapObrMag.h"
#include "transfer/DmFtpBK.h"
