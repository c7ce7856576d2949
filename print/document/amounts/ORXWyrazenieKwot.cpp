/*
 * Parses an amount expression into a fixed table of records and reduces that table to one number.
 * Czytnik walks the text once, alternating Operand and Operator, and fills each record with a
 * value or name plus the operator after it and that operator's priority. Name records get their
 * values from the caller before Redukuj runs. Redukuj then folds neighbouring records by priority
 * until only the first record is left, rounding each arithmetic step to 6 places.
 */
#include "print/document/amounts/ORXWyrazenieKwot.h"

#include <cmath>
#include <exception>
#include <string>

#include "platform/brk/MacSetOfIntegers.h"
#include "platform/brk/NumberTools.h"
#include "platform/rtl/Exceptions.h"
#include "print/document/core/ORXPrintError.h"

namespace {

bool Bialy(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool Cyfra(char c) { return c >= '0' && c <= '9'; }
bool Litera(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
// Both "," and "." count as number characters here; whether the run is a valid number is left to
// the conversion.
bool ZnakLiczby(char c) { return Cyfra(c) || c == '.' || c == ','; }

// The reading state over one text: the position, the level base and the levels that MIN, MAX
// and RND opened.
class Czytnik {
public:
  Czytnik(const AnsiString& tekst, int pozycja, TORXWyrazenieKwot::Tablica& t)
      : tekst_(tekst), s_(tekst.str()), p_(pozycja), t_(t) {}

  int Czytaj() {
    // Records are cleared first, so a table reused from an earlier read keeps no operators that
    // would prolong the new expression.
    for (ElementWyrazenia& e : t_) e = ElementWyrazenia();
    int n = 0;
    for (;;) {
      Operand(n);
      if (Operator(n)) return p_;
    }
  }

private:
  [[noreturn]] void Blad() { throw EORXPrintError(4006, tekst_); }
  // Moves on one character; false at the end of the text.
  bool Dalej(char& c) {
    if (p_ + 1 >= static_cast<int>(s_.size())) {
      // At the end p_ is parked on the text's size, so Podglad and any further Dalej also see the
      // end.
      p_ = static_cast<int>(s_.size());
      return false;
    }
    c = s_[static_cast<size_t>(++p_)];
    return true;
  }
  bool DalejBezBialych(char& c) {
    while (Dalej(c))
      if (!Bialy(c)) return true;
    return false;
  }
  // The next character that is not blank, without moving; 0 at the end.
  char Podglad() const {
    for (size_t i = static_cast<size_t>(p_ + 1); i < s_.size(); ++i)
      if (!Bialy(s_[i])) return s_[i];
    return 0;
  }
  void ZamknijPoziom() {
    // Only the set that the function's "(" marked holds L_ - 1, so removing it from all three is
    // enough; e.g. "MIN(" at L_ 0 raises L_ to 3 and marks 2, and its ")" drops 2 and returns L_
    // to 0.
    for (TMacSetOfIntegers* z : {&min_, &max_, &rnd_}) z->Remove(L_ - 1);
    L_ -= 3;
  }

  // Reads operands, parentheses, unary minuses and function names up to record n's operand.
  void Operand(int& n) {
    for (;;) {
      char c = 0;
      // Running out of the 200 records, or of text, while an operand is still due is a fault of
      // the text.
      if (n >= TORXWyrazenieKwot::kRekordy || !DalejBezBialych(c)) Blad();
      ElementWyrazenia& e = t_[static_cast<size_t>(n)];
      // The operand after RND's ";" must be one digit 0-6, and RND's ")" is read here, so the
      // level is closed before Operator reads on.
      if (n > 0 && t_[static_cast<size_t>(n - 1)].Operator == ElementWyrazenia::opRnd) {
        if (c < '0' || c > '6') Blad();
        e.Wartosc = c - '0';
        if (!DalejBezBialych(c) || c != ')') Blad();
        ZamknijPoziom();
        return;
      }
      if (c == '(') {
        L_ += 3;
      } else if (c == '-') {
        char z = Podglad();
        if (z == 0 || z == ')' || z == '+' || z == '-' || z == '*' || z == '/') Blad();
        e.Wartosc = 0;
        e.Operator = ElementWyrazenia::opMinus;
        e.Priorytet = L_;
        // The zero takes a record of its own, so the operand read next goes into the following
        // record.
        ++n;
      } else if (ZnakLiczby(c)) {
        size_t od = static_cast<size_t>(p_);
        while (static_cast<size_t>(p_ + 1) < s_.size() && ZnakLiczby(s_[static_cast<size_t>(p_ + 1)])) ++p_;
        try {
          e.Wartosc = static_cast<double>(
              TxfTools().FromString(AnsiString(s_.substr(od, static_cast<size_t>(p_) + 1 - od)), 10, false).Value);
        } catch (const Exception&) {
          EORXPrintError blad(4006, tekst_);
          blad.Wewnetrzny = std::current_exception();
          throw blad;
        }
        if (!std::isfinite(e.Wartosc)) Blad();
        return;
      } else if (Litera(c)) {
        size_t od = static_cast<size_t>(p_);
        while (static_cast<size_t>(p_ + 1) < s_.size() &&
               (Litera(s_[static_cast<size_t>(p_ + 1)]) || Cyfra(s_[static_cast<size_t>(p_ + 1)])))
          ++p_;
        std::string nazwa = s_.substr(od, static_cast<size_t>(p_) + 1 - od);
        TMacSetOfIntegers* funkcja = Funkcja(nazwa);
        if (!funkcja) {
          e.Nazwa = AnsiString(nazwa);
          return;
        }
        if (!DalejBezBialych(c) || c != '(') Blad();
        L_ += 3;
        // The function is marked at the new level's L_ - 1, the priority its ";" will get.
        funkcja->Add(L_ - 1);
      } else {
        Blad();
      }
    }
  }

  TMacSetOfIntegers* Funkcja(const std::string& nazwa) {
    static const char* const kNazwy[] = {"MIN", "MAX", "RND"};
    TMacSetOfIntegers* const zbiory[] = {&min_, &max_, &rnd_};
    for (int i = 0; i < 3; ++i)
      if (AnsiString(nazwa).UpperCase() == kNazwy[i]) return zbiory[i];
    return nullptr;
  }

  // Reads the operator after record n; true when the closing ")" of the whole text was read.
  bool Operator(int& n) {
    ElementWyrazenia& e = t_[static_cast<size_t>(n)];
    for (;;) {
      char c = 0;
      if (!DalejBezBialych(c)) Blad();
      switch (c) {
        case '+': e.Operator = ElementWyrazenia::opPlus, e.Priorytet = L_; break;
        case '-': e.Operator = ElementWyrazenia::opMinus, e.Priorytet = L_; break;
        case '*': e.Operator = ElementWyrazenia::opRazy, e.Priorytet = L_ + 1; break;
        case '/': e.Operator = ElementWyrazenia::opDziel, e.Priorytet = L_ + 1; break;
        case ';':
          // The set is checked only at the innermost level, so a ";" inside plain parentheses that
          // are inside MIN finds no function and fails.
          if (min_.Contains(L_ - 1)) e.Operator = ElementWyrazenia::opMin;
          else if (max_.Contains(L_ - 1)) e.Operator = ElementWyrazenia::opMax;
          else if (rnd_.Contains(L_ - 1)) e.Operator = ElementWyrazenia::opRnd;
          else Blad();
          e.Priorytet = L_ - 1;
          break;
        case ')':
          ZamknijPoziom();
          // L_ goes negative only on the ")" matching the opening that was never read, which lies
          // at or before the start position.
          if (L_ < 0) return true;
          // Several ")" may follow one operand; the operator after them still goes into the same
          // record.
          continue;
        default:
          Blad();
      }
      ++n;
      return false;
    }
  }

  const AnsiString& tekst_;
  const std::string& s_;
  int p_;
  TORXWyrazenieKwot::Tablica& t_;
  int L_ = 0;
  TMacSetOfIntegers min_, max_, rnd_;
};

}  // namespace

void TORXWyrazenieKwot::Czytaj(const AnsiString& tekst, int& pozycja) {
  pozycja = Czytnik(tekst, pozycja, tablica_).Czytaj();
}

double TORXWyrazenieKwot::Redukuj(Tablica& t, const AnsiString& tekst) {
  while (t[0].Operator != ElementWyrazenia::opBrak) {
    size_t i = 0;
    // The scan stops at the first record whose priority is not below the next one's. For example,
    // with {2,+,0},{3,*,1},{4} it stops at i = 1, which gives 12 and then 14. Equal priorities
    // fold from the left.
    while (i + 1 < t.size() && t[i + 1].Operator != ElementWyrazenia::opBrak && t[i].Priorytet < t[i + 1].Priorytet)
      ++i;
    if (i + 1 >= t.size()) throw EORXPrintError(4006, tekst);  // a table without its last operand
    long double a = t[i].Wartosc, b = t[i + 1].Wartosc, w = b;
    switch (t[i].Operator) {
      case ElementWyrazenia::opPlus: w = TxfTools::Round(a + b, 6); break;
      case ElementWyrazenia::opMinus: w = TxfTools::Round(a - b, 6); break;
      case ElementWyrazenia::opRazy: w = TxfTools::Round(a * b, 6); break;
      case ElementWyrazenia::opDziel:
        if (b == 0) throw EORXPrintError(4006, tekst);
        w = TxfTools::Round(a / b, 6);
        break;
      case ElementWyrazenia::opMin: if (a < b) w = a; break;
      case ElementWyrazenia::opMax: if (a > b) w = a; break;
      case ElementWyrazenia::opRnd: {
        // Adding 0.1 before the floor keeps a rounded digit such as 2 from dropping to 1; the
        // places are then clamped to 0-6.
        long double d = std::floor(TxfTools::Round(b, 0) + 0.1L);
        int miejsca = d < 0 ? 0 : d > 6 ? 6 : static_cast<int>(d);
        w = TxfTools::Round(a, miejsca);
        break;
      }
      default: break;
    }
    if (!std::isfinite(static_cast<double>(w))) throw EORXPrintError(4006, tekst);
    t[i + 1].Wartosc = static_cast<double>(w);
    // The folded value sits in record i + 1 with its own operator, and shifting left drops record
    // i. The shift stops after the record without an operator.
    for (size_t j = i; j + 1 < t.size(); ++j) {
      bool ostatni = t[j + 1].Operator == ElementWyrazenia::opBrak;
      t[j] = std::move(t[j + 1]);
      if (ostatni) break;
    }
  }
  return t[0].Wartosc;
}
