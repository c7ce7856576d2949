#include "platform/vcl/DateTimePicker.h"

#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QSignalBlocker>
#include <cmath>

#include "platform/vcl/Application.h"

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

TDateTimePicker::TDateTimePicker(TComponent* AOwner) : TWinControl(AOwner) {
  auto* w = new QDateTimeEdit;
  SetPeer(w);
  SetTabStop(true);
  SetBounds(0, 0, 186, 21);
  value_ = Date();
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
  // Qt refuses Qt::UniqueConnection for a lambda: the calendar remembers its connection.
  QCalendarWidget* kalendarz = k == dtkDate ? w->calendarWidget() : nullptr;
  if (kalendarz && !kalendarz->property("kvCloseUp").toBool()) {
    QObject::connect(kalendarz, &QCalendarWidget::clicked, w, [this] {
      if (OnCloseUp) vcl::Guarded([this] { OnCloseUp(this); });
    });
    kalendarz->setProperty("kvCloseUp", true);
  }
  Push();
}

void TDateTimePicker::Push() {
  auto* w = static_cast<QDateTimeEdit*>(Peer());
  if (!w) return;
  QSignalBlocker block(w);
  w->setDateTime(vcl::DateTimeConv::ToQt(value_));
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
  auto* w = static_cast<QDateTimeEdit*>(Peer());
  return w && w->calendarPopup() && w->calendarWidget() && w->calendarWidget()->isVisible();
}
