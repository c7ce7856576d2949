/*
 * Converts between a command-line string and its argument list by the Windows runtime's quoting
 * rules. JoinCommandLine quotes each argument so that SplitCommandLine gives the same list back.
 */
#include "platform/win/CommandLine.h"

namespace win {

std::vector<std::string> SplitCommandLine(std::string_view s) {
  std::vector<std::string> out;
  std::size_t i = 0;
  const std::size_t n = s.size();
  while (true) {
    while (i < n && (s[i] == ' ' || s[i] == '\t')) ++i;
    // Trailing blanks add no argument, and an empty or all-blank string gives an empty list.
    if (i >= n) break;
    std::string arg;
    bool quoted = false;
    while (i < n && (quoted || (s[i] != ' ' && s[i] != '\t'))) {
      if (s[i] == '\\') {
        std::size_t count = 0;
        while (i < n && s[i] == '\\') {
          ++count;
          ++i;
        }
        // E.g. three backslashes and a quote give one backslash and a literal quote; two
        // backslashes and a quote give one backslash, and the quote toggles grouping.
        if (i < n && s[i] == '"') {
          arg.append(count / 2, '\\');
          if (count % 2 == 1) {
            arg += '"';
            ++i;
          }
        } else {
          // Backslashes not followed by a quote are kept as they are.
          arg.append(count, '\\');
        }
      } else if (s[i] == '"') {
        // A doubled quote inside quotes stands for one quote.
        if (quoted && i + 1 < n && s[i + 1] == '"') {
          arg += '"';
          i += 2;
        } else {
          quoted = !quoted;
          ++i;
        }
      } else {
        arg += s[i++];
      }
    }
    // A pair of quotes with nothing inside still yields one empty argument.
    out.push_back(std::move(arg));
  }
  return out;
}

std::string JoinCommandLine(const std::vector<std::string>& argv) {
  std::string out;
  for (const std::string& a : argv) {
    if (!out.empty()) out += ' ';
    if (!a.empty() && a.find_first_of(" \t\"") == std::string::npos) {
      out += a;
      continue;
    }
    out += '"';
    std::size_t slashes = 0;
    for (char c : a) {
      if (c == '\\') {
        ++slashes;
      } else if (c == '"') {
        // Backslashes before a quote are doubled and one more escapes the quote: a\"b is written
        // as "a\\\"b".
        out.append(slashes + 1, '\\');
        slashes = 0;
      } else {
        slashes = 0;
      }
      out += c;
    }
    // Trailing backslashes are doubled so the closing quote stays a quote: "my dir\" is written as
    // "my dir\\".
    out.append(slashes, '\\');
    out += '"';
  }
  return out;
}

}  // namespace win
