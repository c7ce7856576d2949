// Key-and-shift codes of the class library: a virtual-key code plus 0x2000 Shift,
// 0x4000 Ctrl, 0x8000 Alt (113 = F2, 32881 = Alt+F2, 16453 = Ctrl+E).
#pragma once

#include "platform/rtl/AnsiString.h"

using TShortCut = int;

// One enumeration, so that a key and its shifts combine without mixing two enum types.
enum : int {
  scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000,
  VK_BACK = 0x08, VK_TAB = 0x09, VK_RETURN = 0x0D, VK_ESCAPE = 0x1B, VK_SPACE = 0x20,
  VK_PRIOR = 0x21, VK_NEXT = 0x22, VK_END = 0x23, VK_HOME = 0x24, VK_LEFT = 0x25, VK_UP = 0x26,
  VK_RIGHT = 0x27, VK_DOWN = 0x28, VK_INSERT = 0x2D, VK_DELETE = 0x2E, VK_MULTIPLY = 0x6A, VK_ADD = 0x6B,
  VK_SUBTRACT = 0x6D, VK_F1 = 0x70, VK_F2 = 0x71, VK_F3 = 0x72, VK_F4 = 0x73, VK_F5 = 0x74, VK_F6 = 0x75, VK_F7 = 0x76,
  VK_F12 = 0x7B, VK_OEM_2 = 0xBF,
};

TShortCut ShortCut(int key, int shift);  // shift: scShift | scCtrl | scAlt
// "F2", "Alt+F2", "Ctrl+E", "Esc", "Shift+Up"; empty for 0.
AnsiString ShortCutToText(TShortCut sc);

namespace vcl {
// The key-and-shift code of a Qt key with its modifiers (0 when the key has no code).
TShortCut ShortCutFromQt(int qtKey, int qtModifiers);
}  // namespace vcl
