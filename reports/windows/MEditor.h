// The one-cell editor of the report windows is the component package's (platform/vcl).
#pragma once

#include "platform/vcl/MEditor.h"
