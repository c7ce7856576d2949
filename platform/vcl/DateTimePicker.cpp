#include "platform/vcl/DateTimePicker.h"

#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QValidator>
#include <cmath>
#include <functional>

#include "platform/vcl/Application.h"
#include "platform/vcl/Messages.h"

namespace vcl {
namespace {
const QDate kEpoch(1899, 12, 30);
}
double DateTimeConv::FromQt(const QDateTime& dt) {
  double days = static_cast<double>(kEpoch.daysTo(dt.date()));
  double frac = dt.time().msecsSinceStartOfDay() / 86400000.0;
  return days + frac;
}
QDateTime DateTimeConv::ToQt(double v) {
  double day = std::floor(v);
  long long ms = std::llround((v - day) * 86400000.0);
  if (ms >= 86400000) { day += 1; ms -= 86400000; }
  return QDateTime(kEpoch.addDays(static_cast<qint64>(day)), QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}
}  // namespace vcl

namespace {

const char* const kMiesiace[] = {"styczeń", "luty",     "marzec",   "kwiecień", "maj",       "czerwiec",
                                 "lipiec",  "sierpień", "wrzesień", "październik", "listopad", "grudzień"};

// The date edit: a day that its month does not have is refused with a word, not silently, and
// the month's last day is taken instead.
class PoleDaty : public QDateTimeEdit {
public:
  // The popup calendar, made when the user first clicks or types in the edit (making it costs
  // more than the rest of the edit, and most windows never open it) and handed once to
  // PrzylaczKalendarz. Null while the edit has no popup.
  QCalendarWidget* Kalendarz() {
    if (!calendarPopup()) return nullptr;
    QCalendarWidget* k = calendarWidget();
    if (!przylaczony_ && k) {
      przylaczony_ = true;
      if (PrzylaczKalendarz) PrzylaczKalendarz(k);
    }
    return k;
  }
  bool MaKalendarz() const { return przylaczony_; }
  std::function<void(QCalendarWidget*)> PrzylaczKalendarz;

  QValidator::State validate(QString& input, int& pos) const override {
    const QValidator::State s = QDateTimeEdit::validate(input, pos);
    if (s == QValidator::Acceptable || displayFormat() != QLatin1String("yyyy-MM-dd")) return s;
    const QStringList czesci = input.split(QLatin1Char('-'));
    if (czesci.size() != 3) return s;
    bool okR = false, okM = false, okD = false;
    const int rok = czesci[0].trimmed().toInt(&okR), miesiac = czesci[1].trimmed().toInt(&okM),
              dzien = czesci[2].trimmed().toInt(&okD);
    if (!okR || !okM || !okD || miesiac < 1 || miesiac > 12 || dzien < 1) return s;
    const int dni = QDate(rok, miesiac, 1).daysInMonth();
    if (dzien > dni && dzien <= 31) Powiedz(dzien, miesiac, rok, dni);
    return s;
  }

protected:
  // Digits write the section under the cursor afresh, as a date picker does, instead of being
  // put into its old digits (which the date would refuse); the following digits go on.
  void keyPressEvent(QKeyEvent* e) override {
    Kalendarz();
    const bool cyfra = e->text().size() == 1 && e->text()[0].isDigit();
    const QDateTimeEdit::Section teraz = currentSection();
    const QString tekst = lineEdit()->text();
    const int kursor = lineEdit()->cursorPosition();
    const bool naPoczatku = kursor == 0 || !tekst.at(kursor - 1).isDigit();
    if (cyfra && (!wpisuje_ || teraz != sekcja_ || naPoczatku)) setSelectedSection(teraz);
    QDateTimeEdit::keyPressEvent(e);
    // The section the digit went into: a section the edit moved on to starts afresh.
    wpisuje_ = cyfra;
    sekcja_ = teraz;
  }
  void focusInEvent(QFocusEvent* e) override {
    QDateTimeEdit::focusInEvent(e);
    wpisuje_ = false;
  }
  void mousePressEvent(QMouseEvent* e) override {
    Kalendarz();
    QDateTimeEdit::mousePressEvent(e);
    wpisuje_ = false;
  }

private:
  bool przylaczony_ = false;
  bool wpisuje_ = false;
  QDateTimeEdit::Section sekcja_ = QDateTimeEdit::NoSection;
  // Told once the key's handling is over (the validator runs inside it, maybe more than once).
  void Powiedz(int dzien, int miesiac, int rok, int dni) const {
    if (mowi_) return;
    mowi_ = true;
    const QString tekst = QStringLiteral("Niepoprawna data: %1 %2 ma %3 dni, nie ma dnia %4.")
                              .arg(QString::fromUtf8(kMiesiace[miesiac - 1]))
                              .arg(rok)
                              .arg(dni)
                              .arg(dzien);
    auto* pole = const_cast<PoleDaty*>(this);
    const QDate ostatni(rok, miesiac, dni);
    QMetaObject::invokeMethod(
        pole,
        [pole, tekst, ostatni] {
          // The month's last day stands for the day it does not have.
          pole->setDate(ostatni);
          vcl::Guarded([&] { ShowMessage(AnsiString(tekst.toStdString())); });
          pole->mowi_ = false;
        },
        Qt::QueuedConnection);
  }
  mutable bool mowi_ = false;
};

}  // namespace

TDateTimePicker::TDateTimePicker(TComponent* AOwner) : TWinControl(AOwner) {
  if (Windowless()) {
    SetTabStop(true);
    SetBounds(0, 0, 186, 21);
    value_ = Date();
    return;
  }
  auto* w = new PoleDaty;
  SetPeer(w);
  SetTabStop(true);
  SetBounds(0, 0, 186, 21);
  value_ = Date();
  w->PrzylaczKalendarz = [this, w](QCalendarWidget* k) {
    QObject::connect(k, &QCalendarWidget::clicked, w, [this] {
      if (OnCloseUp) vcl::Guarded([this] { OnCloseUp(this); });
    });
  };
  SetKind(dtkDate);
  QObject::connect(w, &QDateTimeEdit::dateTimeChanged, w, [this](const QDateTime& dt) {
    value_ = vcl::DateTimeConv::FromQt(dt);
    if (OnChange) vcl::Guarded([this] { OnChange(this); });
  });
}

void TDateTimePicker::SetKind(TDateTimeKind k) {
  kind_ = k;
  auto* w = static_cast<QDateTimeEdit*>(Peer());
  if (!w) return;
  w->setCalendarPopup(k == dtkDate);
  w->setDisplayFormat(k == dtkDate ? "yyyy-MM-dd" : "HH:mm:ss");
  Push();
}

void TDateTimePicker::Push() {
  auto* w = static_cast<QDateTimeEdit*>(Peer());
  if (!w) return;
  // The value the edit shows already is not set again: that would move the cursor out of the
  // section the user is typing in.
  const QDateTime nowa = vcl::DateTimeConv::ToQt(value_);
  if (w->dateTime() == nowa) return;
  QSignalBlocker block(w);
  w->setDateTime(nowa);
}

void TDateTimePicker::SetDateTime(TDateTime v) {
  value_ = v;
  Push();
}

TDateTime TDateTimePicker::GetDate() const { return std::floor(value_.Val); }

void TDateTimePicker::SetDate(TDateTime v) {
  SetDateTime(std::floor(v.Val) + (value_.Val - std::floor(value_.Val)));
}

TDateTime TDateTimePicker::GetTime() const { return value_.Val - std::floor(value_.Val); }

void TDateTimePicker::SetTime(TDateTime v) {
  SetDateTime(std::floor(value_.Val) + (v.Val - std::floor(v.Val)));
}

bool TDateTimePicker::GetDroppedDown() const {
  auto* w = static_cast<PoleDaty*>(Peer());
  return w && w->calendarPopup() && w->MaKalendarz() && w->calendarWidget()->isVisible();
}
