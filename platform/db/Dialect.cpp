/*
 * Rewrites SQL through a small tokenizer that splits text into blanks, comments, quoted strings
 * and names, words, numbers and single punctuation marks. The rewrites act only on words and
 * punctuation and copy every other token unchanged. AdaptSql first moves each scope's TOP n to a
 * trailing LIMIT. It then applies either the SQLite date-cast rewrite or the PostgreSQL mark and
 * LIKE rewrite.
 */
#include "platform/db/Dialect.h"

#include <vector>

namespace orxdb {
namespace {

enum class Tok { Space, Comment, String, QuotedName, Word, Number, Punct };

struct Token {
  Tok kind;
  std::string text;
};

// Bytes 0x80 and above count as word characters, so UTF-8 letters join words; '@' and '#' also
// start words.
bool IsWordStart(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80 || c == '@' || c == '#'; }
bool IsWordChar(unsigned char c) { return IsWordStart(c) || (c >= '0' && c <= '9') || c == '$'; }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// Every input byte lands in exactly one token, so joining all the token texts restores the input.
std::vector<Token> Tokenize(const std::string& s) {
  std::vector<Token> out;
  size_t i = 0, n = s.size();
  while (i < n) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t j = i + 1;
    Tok kind;
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v') {
      while (j < n && (s[j] == ' ' || s[j] == '\t' || s[j] == '\r' || s[j] == '\n' || s[j] == '\f' || s[j] == '\v')) ++j;
      kind = Tok::Space;
    } else if (c == '/' && i + 1 < n && s[i + 1] == '*') {
      size_t e = s.find("*/", i + 2);
      // An unclosed comment or quote runs to the end of the text.
      j = e == std::string::npos ? n : e + 2;
      kind = Tok::Comment;
    } else if (c == '-' && i + 1 < n && s[i + 1] == '-') {
      size_t e = s.find('\n', i);
      // The line comment stops before the newline, which becomes the next blank token.
      j = e == std::string::npos ? n : e;
      kind = Tok::Comment;
    } else if (c == '\'' || c == '"') {
      // Quotes doubled inside stand for one quote.
      while (j < n) {
        if (s[j] == static_cast<char>(c)) {
          // Two quotes in a row, as in 'it''s', are stepped over as one quoted character.
          if (j + 1 < n && s[j + 1] == static_cast<char>(c)) {
            j += 2;
            continue;
          }
          ++j;
          break;
        }
        ++j;
      }
      kind = c == '\'' ? Tok::String : Tok::QuotedName;
    } else if (IsDigit(c)) {
      while (j < n && (IsDigit(static_cast<unsigned char>(s[j])) || s[j] == '.')) ++j;
      kind = Tok::Number;
    } else if (IsWordStart(c)) {
      while (j < n && IsWordChar(static_cast<unsigned char>(s[j]))) ++j;
      kind = Tok::Word;
    } else {
      kind = Tok::Punct;
    }
    out.push_back({kind, s.substr(i, j - i)});
    i = j;
  }
  return out;
}

// Compares case-insensitively, but only when word is given in lower case.
bool Is(const Token& t, const char* word) {
  if (t.kind != Tok::Word) return false;
  size_t k = 0;
  for (; word[k]; ++k) {
    if (k >= t.text.size()) return false;
    char a = t.text[k];
    if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
    if (a != word[k]) return false;
  }
  return k == t.text.size();
}

bool IsPunct(const Token& t, char c) { return t.kind == Tok::Punct && t.text.size() == 1 && t.text[0] == c; }
bool Insignificant(const Token& t) { return t.kind == Tok::Space || t.kind == Tok::Comment; }

// Index of the next significant token at or after i (size() when none).
size_t NextSig(const std::vector<Token>& t, size_t i) {
  while (i < t.size() && Insignificant(t[i])) ++i;
  return i;
}

size_t PrevSig(const std::vector<Token>& t, size_t i) {  // before i; npos when none
  while (i > 0) {
    --i;
    if (!Insignificant(t[i])) return i;
  }
  return std::string::npos;
}

// The ')' matching the '(' at i (size() when unbalanced).
size_t Matching(const std::vector<Token>& t, size_t i) {
  int depth = 0;
  for (size_t k = i; k < t.size(); ++k) {
    if (IsPunct(t[k], '(')) ++depth;
    else if (IsPunct(t[k], ')') && --depth == 0) return k;
  }
  return t.size();
}

std::string Join(const std::vector<Token>& t, size_t from, size_t to) {
  std::string s;
  for (size_t k = from; k < to && k < t.size(); ++k) s += t[k].text;
  return s;
}

// SQLite: cast(X as date) [+ N]  ->  date(X[, printf('%+d days', N)])
std::string RewriteDateCast(const std::string& sql) {
  std::vector<Token> t = Tokenize(sql);
  std::string out;
  bool changed = false;
  for (size_t i = 0; i < t.size(); ++i) {
    if (Is(t[i], "cast")) {
      size_t open = NextSig(t, i + 1);
      if (open < t.size() && IsPunct(t[open], '(')) {
        size_t close = Matching(t, open);
        size_t dateTok = PrevSig(t, close);
        // The last two significant tokens inside the parentheses must be AS DATE, with AS lying
        // after the '('.
        size_t asTok = dateTok == std::string::npos ? std::string::npos : PrevSig(t, dateTok);
        if (close < t.size() && asTok != std::string::npos && asTok > open && Is(t[dateTok], "date") &&
            Is(t[asTok], "as")) {
          // The inner expression is rewritten recursively, so a cast nested inside X is converted
          // too.
          std::string expr = RewriteDateCast(Join(t, open + 1, asTok));
          while (!expr.empty() && (expr.back() == ' ' || expr.back() == '\t' || expr.back() == '\r' || expr.back() == '\n'))
            expr.pop_back();
          // An added day count: "+ N" or "+ A.B".
          size_t plus = NextSig(t, close + 1);
          if (plus < t.size() && IsPunct(t[plus], '+')) {
            size_t a = NextSig(t, plus + 1);
            if (a < t.size() && (t[a].kind == Tok::Word || t[a].kind == Tok::Number)) {
              size_t end = a + 1;
              while (end + 1 < t.size() && IsPunct(t[end], '.') && t[end + 1].kind == Tok::Word) end += 2;
              out += "date(" + expr + ", printf('%+d days', " + Join(t, a, end) + "))";
              i = end - 1;
              changed = true;
              continue;
            }
          }
          out += "date(" + expr + ")";
          i = close;
          changed = true;
          continue;
        }
      }
    }
    out += t[i].text;
  }
  return changed ? out : sql;
}

std::string PostgresMarks(const std::string& sql) {
  std::vector<Token> t = Tokenize(sql);
  std::string out;
  int n = 0;
  for (const Token& k : t) {
    // Marks are numbered in text order; a '?' inside quotes is part of a String token and stays.
    if (IsPunct(k, '?')) out += "$" + std::to_string(++n);
    else if (Is(k, "like")) out += "ilike";
    else out += k.text;
  }
  return out;
}

}  // namespace

std::string RewriteTop(const std::string& sql) {
  std::vector<Token> t = Tokenize(sql);
  bool any = false;
  for (const Token& k : t)
    if (Is(k, "top")) any = true;
  if (!any) return sql;

  struct Frame {
    std::string limit;
  };
  // There is one frame per open parenthesis plus the outer scope at index 0; each frame holds the
  // LIMIT its scope will receive.
  std::vector<Frame> frames(1);
  std::string out;
  size_t topLevelEnd = 0;  // position in out after the last significant top-level token
  for (size_t i = 0; i < t.size(); ++i) {
    const Token& k = t[i];
    if (IsPunct(k, '(')) {
      frames.push_back({});
      out += k.text;
    } else if (IsPunct(k, ')') && frames.size() > 1) {
      // The limit goes just before the ')', and so after that scope's ORDER BY.
      if (!frames.back().limit.empty()) out += " LIMIT " + frames.back().limit;
      frames.pop_back();
      out += k.text;
    } else if (Is(k, "select")) {
      out += k.text;
      size_t j = NextSig(t, i + 1);
      if (j < t.size() && (Is(t[j], "distinct") || Is(t[j], "all"))) j = NextSig(t, j + 1);
      if (j < t.size() && Is(t[j], "top")) {
        size_t num = NextSig(t, j + 1);
        if (num < t.size() && t[num].kind == Tok::Number) {
          // Copy what lies between SELECT and TOP (blanks, DISTINCT), drop "TOP n".
          out += Join(t, i + 1, j);
          // Only the first TOP in a scope sets that scope's limit.
          if (frames.back().limit.empty()) frames.back().limit = t[num].text;
          i = num;
        }
      }
    } else {
      out += k.text;
    }
    // Remembering where the last significant top-level token ended puts the outer LIMIT before any
    // trailing blanks, comments or ';'. So SELECT TOP 5 a FROM t; ends in t LIMIT 5;.
    if (frames.size() == 1 && !Insignificant(k) && !IsPunct(k, ';')) topLevelEnd = out.size();
  }
  if (!frames.empty() && !frames.front().limit.empty())
    out.insert(topLevelEnd, " LIMIT " + frames.front().limit);
  return out;
}

std::string AdaptSql(const std::string& sql, DialectEngine engine) {
  std::string s = RewriteTop(sql);
  // TOP is rewritten first for both engines. SQLite then gets the date rewrite, and any other
  // engine gets the PostgreSQL one.
  if (engine == DialectEngine::SQLite) return RewriteDateCast(s);
  return PostgresMarks(s);
}

std::string FirstKeyword(const std::string& sql) {
  for (const Token& k : Tokenize(sql)) {
    // Leading '(' are skipped, so (select ...) still reports select.
    if (Insignificant(k) || IsPunct(k, '(')) continue;
    std::string w = k.text;
    for (auto& c : w)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return w;
  }
  return std::string();
}

}  // namespace orxdb
