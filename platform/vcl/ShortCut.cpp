/*
 * Converts between shortcut codes, their display text and Qt key events. Letters and digits use
 * their own character codes, keypad plus and minus (and asterisk from Qt) are handled apart, and
 * every other key goes through the kKeys table, which links each virtual key to a Qt key and a
 * label.
 */
#include "platform/vcl/ShortCut.h"

#include <Qt>

namespace {
// One named key: its virtual key, Qt key and label. A virtual key may appear in more than one row
// (Return and Enter), and text lookup takes the first such row.
struct KeyRow {
  int vk;
  int qt;
  const char* text;
};
// Named keys; letters and digits map by their code.
const KeyRow kKeys[] = {
    {VK_BACK, Qt::Key_Backspace, "BkSp"}, {VK_TAB, Qt::Key_Tab, "Tab"},
    {VK_RETURN, Qt::Key_Return, "Enter"}, {VK_RETURN, Qt::Key_Enter, "Enter"},
    {VK_ESCAPE, Qt::Key_Escape, "Esc"}, {VK_SPACE, Qt::Key_Space, "Space"},
    {VK_PRIOR, Qt::Key_PageUp, "PgUp"}, {VK_NEXT, Qt::Key_PageDown, "PgDn"},
    {VK_END, Qt::Key_End, "End"}, {VK_HOME, Qt::Key_Home, "Home"},
    {VK_LEFT, Qt::Key_Left, "Left"}, {VK_UP, Qt::Key_Up, "Up"},
    {VK_RIGHT, Qt::Key_Right, "Right"}, {VK_DOWN, Qt::Key_Down, "Down"},
    {VK_INSERT, Qt::Key_Insert, "Ins"}, {VK_DELETE, Qt::Key_Delete, "Del"},
    {VK_OEM_2, Qt::Key_Slash, "/"}, {VK_OEM_2, Qt::Key_Question, "/"},
    {VK_F1, Qt::Key_F1, "F1"}, {VK_F1 + 1, Qt::Key_F2, "F2"}, {VK_F1 + 2, Qt::Key_F3, "F3"},
    {VK_F1 + 3, Qt::Key_F4, "F4"}, {VK_F1 + 4, Qt::Key_F5, "F5"}, {VK_F1 + 5, Qt::Key_F6, "F6"},
    {VK_F1 + 6, Qt::Key_F7, "F7"}, {VK_F1 + 7, Qt::Key_F8, "F8"}, {VK_F1 + 8, Qt::Key_F9, "F9"},
    {VK_F1 + 9, Qt::Key_F10, "F10"}, {VK_F1 + 10, Qt::Key_F11, "F11"},
    {VK_F1 + 11, Qt::Key_F12, "F12"},
};
}  // namespace

// Keeps the low byte of the key and only the Shift, Ctrl and Alt bits: ShortCut(VK_F2, scAlt) is
// 0x71 | 0x8000 = 32881.
TShortCut ShortCut(int key, int shift) { return (key & 0xFF) | (shift & (scShift | scCtrl | scAlt)); }

AnsiString ShortCutToText(TShortCut sc) {
  int vk = sc & 0xFF;
  if (vk == 0) return AnsiString();
  AnsiString name;
  // For example 16453 is 0x4045: key 0x45 is 'E' and the Ctrl bit is set, so the text is "Ctrl+E".
  if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z')) {
    name = AnsiString(static_cast<char>(vk));
  } else if (vk == VK_ADD) {
    name = "Num +";
  } else if (vk == VK_SUBTRACT) {
    name = "Num -";
  } else {
    for (const KeyRow& r : kKeys)
      if (r.vk == vk) { name = r.text; break; }
    // A key that is not a letter, digit, keypad plus or minus, and has no table row, gives empty
    // text whatever its shifts.
    if (name.IsEmpty()) return AnsiString();
  }
  AnsiString out;
  // Prefixes always come in the order Shift, Ctrl, Alt.
  if (sc & scShift) out += "Shift+";
  if (sc & scCtrl) out += "Ctrl+";
  if (sc & scAlt) out += "Alt+";
  return out + name;
}

namespace vcl {
TShortCut ShortCutFromQt(int qtKey, int qtModifiers) {
  int vk = 0;
  if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)) {
    vk = qtKey;  // same codes as the virtual keys
  } else if (qtKey == Qt::Key_Plus && (qtModifiers & Qt::KeypadModifier)) {
    vk = VK_ADD;
  } else if (qtKey == Qt::Key_Minus && (qtModifiers & Qt::KeypadModifier)) {
    vk = VK_SUBTRACT;
  } else if (qtKey == Qt::Key_Asterisk && (qtModifiers & Qt::KeypadModifier)) {
    vk = VK_MULTIPLY;
  } else {
    for (const KeyRow& r : kKeys)
      if (r.qt == qtKey) { vk = r.vk; break; }
  }
  if (vk == 0) return 0;
  int shift = 0;
  if (qtModifiers & Qt::ShiftModifier) shift |= scShift;
  if (qtModifiers & Qt::ControlModifier) shift |= scCtrl;
  // The keypad modifier itself is not kept in the code.
  if (qtModifiers & Qt::AltModifier) shift |= scAlt;
  return ShortCut(vk, shift);
}
}  // namespace vcl
