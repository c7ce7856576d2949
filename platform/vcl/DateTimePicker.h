// TDateTimePicker: a date (dtkDate) or a time of day (dtkTime) as a TDateTime.
#pragma once

#include "platform/rtl/DateTime.h"
#include "platform/vcl/Control.h"

class QDateTime;

enum TDateTimeKind { dtkDate, dtkTime };

class TDateTimePicker : public TWinControl {
public:
  explicit TDateTimePicker(TComponent* AOwner);

  TDateTimeKind GetKind() const { return kind_; }
  void SetKind(TDateTimeKind k);
  TDateTime GetDateTime() const { return value_; }
  void SetDateTime(TDateTime v);  // from code: no OnChange
  TDateTime GetDate() const;      // the day (whole number)
  void SetDate(TDateTime v);      // keeps the time of day
  TDateTime GetTime() const;      // the fraction
  void SetTime(TDateTime v);      // keeps the day
  bool GetDroppedDown() const;

  TNotifyEvent OnChange, OnCloseUp;

private:
  void Push();
  TDateTimeKind kind_ = dtkDate;
  TDateTime value_;
};

namespace vcl {
// Conversions between TDateTime and Qt's date-time (local, millisecond precision).
class DateTimeConv {
public:
  static double FromQt(const QDateTime& dt);
  static QDateTime ToQt(double v);
};
}  // namespace vcl
