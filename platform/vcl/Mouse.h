// Mouse buttons and the shift state of a mouse or key event, as event handlers receive them.
#pragma once

enum TMouseButton { mbLeft, mbRight, mbMiddle };

// A set of ss* bits.
using TShiftState = unsigned;
enum : unsigned { ssShift = 0x01, ssAlt = 0x02, ssCtrl = 0x04, ssLeft = 0x08, ssRight = 0x10, ssMiddle = 0x20 };
