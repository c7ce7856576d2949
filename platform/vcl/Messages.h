// ShowMessage: a plain information box captioned with the application's title.
#pragma once

#include "platform/rtl/AnsiString.h"

void ShowMessage(const AnsiString& text);
