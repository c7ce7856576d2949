// TORXBarcode: the QR code generator of the printouts (libqrencode). GenerateBarcode draws the
// code of Data into the target picture: Scale pixels per module, a quiet zone of
// WhitespaceWidth/WhitespaceHeight modules on each side, on BgColour; with ImageScale the
// picture is then scaled to ImageScaleWidth x ImageScaleHeight. Option1 is the error
// correction level (1 L, 2 M, 3 Q, 4 H).
#pragma once

#include <QImage>

#include "platform/print/MPrintItems.h"
#include "platform/rtl/AnsiString.h"

class TORXBarcode {
public:
  AnsiString Data;
  QImage* Picture = nullptr;
  int Scale = 1, Option1 = 1, WhitespaceWidth = 0, WhitespaceHeight = 0;
  TMColor BgColour = clWhite;
  bool ImageScale = false;
  int ImageScaleWidth = 0, ImageScaleHeight = 0;

  // Raises EMPrintError when the data cannot be encoded or there is no target picture.
  void GenerateBarcode();
};
