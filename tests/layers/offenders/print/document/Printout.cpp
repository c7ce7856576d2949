#include "platform/print/Band.h"
#include "print/Dialog.h"
#include "reports/data/DokBuf.h"
