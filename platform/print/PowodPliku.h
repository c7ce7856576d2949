// The reason of a Qt file's failure in the words of the other writers (Polish for the common
// system errors).
#pragma once

#include <QFileDevice>

#include "platform/rtl/AnsiString.h"

namespace kvprint {

// Qt names a file's failure by the system's text of its errno (translated for a few codes);
// the errno it came from gives the reason as OpisBleduSystemu words it. A text of Qt's own
// stays as it is.
AnsiString PowodPliku(const QFileDevice& plik);

}  // namespace kvprint
