#include "platform/net/FtpClient.h"
#include "reports/base/OrxRapBase.h"
#include "export/UstawieniaKVN.h"
