// Code-page conversion between the program's UTF-8 text and the 8-bit code pages of the
// recipient's files: CP1250 (Windows, Central European) and CP852 (OEM, DOS Latin 2).
// A character the target cannot hold, or a malformed input sequence, becomes one "?".
#pragma once

#include <string>
#include <string_view>

namespace win {

std::string Utf8ToCp1250(std::string_view utf8);
std::string Utf8ToCp852(std::string_view utf8);
std::string Cp1250ToUtf8(std::string_view bytes);
std::string Cp852ToUtf8(std::string_view bytes);
// Utf8ToCp852's bytes appended to `out`, without a string of their own.
void AppendUtf8AsCp852(std::string& out, std::string_view utf8);

// CharToOemA of the class library: the program's text to the OEM code page (CP852).
inline std::string CharToOem(std::string_view text) { return Utf8ToCp852(text); }
// OemToCharA: OEM bytes (CP852) back to the program's text.
inline std::string OemToChar(std::string_view bytes) { return Cp852ToUtf8(bytes); }

// Any pair of iconv code-page names, always through iconv; unconvertible input as above.
// The conversions above give the same bytes from built-in tables and send malformed UTF-8
// through here.
std::string ConvertCodePage(std::string_view in, const char* from, const char* to);

}  // namespace win
