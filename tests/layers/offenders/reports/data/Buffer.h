#pragma once
#include "platform/db/KMQuery.h"
#include "print/document/Printout.h"
#include "reports/utils/Okresy.h"
#include "transfer/DmSFtp.h"
