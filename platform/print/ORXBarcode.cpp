/*
 * Encodes Data as a QR code with libqrencode and paints its modules, scaled and framed by a quiet
 * zone, into the caller's picture, which may then be resized.
 */
#include "platform/print/ORXBarcode.h"

#include <qrencode.h>

#include <memory>

#include "platform/print/MPrintBand.h"

void TORXBarcode::GenerateBarcode() {
  if (!Picture) throw EMPrintError("Brak obrazu dla kodu kreskowego");
  static const QRecLevel kPoziomy[] = {QR_ECLEVEL_L, QR_ECLEVEL_M, QR_ECLEVEL_Q, QR_ECLEVEL_H};
  // Option1 outside 1..4 falls back to level L; e.g. 3 picks index 2, Q.
  QRecLevel poziom = kPoziomy[Option1 >= 1 && Option1 <= 4 ? Option1 - 1 : 0];
  std::unique_ptr<QRcode, void (*)(QRcode*)> kod(QRcode_encodeString8bit(Data.c_str(), 0, poziom), QRcode_free);
  if (!kod) throw EMPrintError("Nie można zakodować danych kodu QR: " + Data);
  const int s = Scale > 0 ? Scale : 1, n = kod->width;
  // E.g. a 21-module code with a quiet zone of 4 and Scale 3 gives (21 + 8) * 3 = 87 pixels a
  // side.
  const int w = (n + 2 * WhitespaceWidth) * s, h = (n + 2 * WhitespaceHeight) * s;
  QImage img(w, h, QImage::Format_RGB32);
  // Red is taken from the low byte of BgColour, so its bytes go into qRgb in reverse order.
  img.fill(qRgb(BgColour & 0xFF, (BgColour >> 8) & 0xFF, (BgColour >> 16) & 0xFF));
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x)
      if (kod->data[y * n + x] & 1)
        for (int dy = 0; dy < s; ++dy)
          for (int dx = 0; dx < s; ++dx)
            img.setPixel((x + WhitespaceWidth) * s + dx, (y + WhitespaceHeight) * s + dy, qRgb(0, 0, 0));
  if (ImageScale && ImageScaleWidth > 0 && ImageScaleHeight > 0)
    img = img.scaled(ImageScaleWidth, ImageScaleHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  *Picture = img;
}
