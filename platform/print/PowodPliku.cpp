/*
 * Finds the errno whose Qt text equals the file's error string and words it through
 * OpisBleduSystemu, else keeps Qt's text.
 */
#include "platform/print/PowodPliku.h"

#include "platform/rtl/BladSystemu.h"

namespace kvprint {

AnsiString PowodPliku(const QFileDevice& plik) {
  const QString opis = plik.errorString();
  for (int kod = 1; kod < 256; ++kod)
    if (qt_error_string(kod) == opis) return OpisBleduSystemu(kod);
  return AnsiString(opis.toStdString());
}

}  // namespace kvprint
