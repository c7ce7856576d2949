// TxTools: text tools over one text (positions 0-based, counted in characters). The editing
// operations change the held text and return the object, so calls chain:
//   TxTools(name).NoPl().DelAnyOtherChar("ABC...").GetText()
#pragma once

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/StringList.h"

class TxTools {
public:
  TxTools() = default;
  TxTools(const AnsiString& text) : Text(text) {}

  const AnsiString& GetText() const { return Text; }
  void SetText(const AnsiString& t) { Text = t; }
  operator const AnsiString&() const { return Text; }

  // A message box through the dialog service; answers IDOK, IDYES ... (dlg::).
  static int MsgBox(const AnsiString& text, const AnsiString& caption, int flags);

  bool ContainsStr(const AnsiString& sub, bool ignoreCase) const;
  // -1, 0 or 1 by character codes (ignoreCase: Polish-aware upper case of both first).
  int Compare(const AnsiString& other, bool ignoreCase) const;
  // Compare of the first n characters of both texts.
  int NCompare(const AnsiString& other, int n, bool ignoreCase) const;

  TxTools& DelCharsFrom(int from, int count);
  // Pads on the left with c up to minWidth characters; when maxWidth > 0 and the text is
  // longer, keeps its last maxWidth characters.
  TxTools& PadLeft(char c, int minWidth, int maxWidth);
  TxTools& DelAnyChar(const AnsiString& set);       // removes every character of set
  TxTools& DelAnyOtherChar(const AnsiString& set);  // keeps only characters of set
  bool ContainsAnyOtherChar(const AnsiString& set) const;
  TxTools& AnyChar2Char(const AnsiString& set, char replacement);
  static AnsiString AnyChar2Char(const AnsiString& text, const AnsiString& set, char replacement);
  int FindAnyChar(const AnsiString& set, int from = 0) const;  // -1 when none
  TxTools& NoPl();            // Polish letters to their Latin base letters
  TxTools& DelControlCodes(); // removes characters below 32 and DEL
  TxTools& Trim();
  TxTools& UpperCase();

  // Splits the text at sep into list (list emptied first; empty fields kept); returns the count.
  int ParseLineFields(TStringList& list, char sep) const;
  // Field n (0-based) of the text split at sep; false when the text has fewer fields.
  bool GetField(int n, char sep, AnsiString& out) const;
  // Word n (0-based); words are separated by blanks, tabs, CR and LF; "" when missing.
  AnsiString SelectWord(int n = 0) const;
  // The file-name extension with its dot ("" when none).
  AnsiString FileExtension() const;
  // The text as an SQL string constant: in single quotes, quotes doubled, NUL removed;
  // maxLength > 0 cuts the text to that many characters first.
  AnsiString ToDBField(int maxLength = -1) const;

  AnsiString Text;
};
