/*
 * Derives what a series draws from its points: the absolute total that percent marks divide by,
 * the pie slices with small ones merged into one trailing slice, and each mark's text in the
 * marks' style.
 */
#include "platform/chart/ChartSeries.h"

#include <cmath>
#include <cstdio>

namespace {

// Two decimals, then trailing zeros and a bare point are dropped: 12.50 gives 12.5 and 3.00 gives
// 3.
AnsiString Number(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return AnsiString(s);
}

}  // namespace

double TChartSeries::Total() const {
  double total = 0;
  for (const TChartValue& v : values_) total += std::fabs(v.Y);
  return total;
}

std::vector<TChartValue> TChartSeries::PieSlices() const {
  if (OtherSlice.Style != 1) return values_;
  // A total of 200 with Value 5 gives a limit of 10.
  const double limit = Total() * OtherSlice.Value / 100.0;
  std::vector<TChartValue> slices;
  slices.reserve(values_.size() + 1);
  double other = 0;
  bool grouped = false;
  for (const TChartValue& v : values_) {
    if (std::fabs(v.Y) < limit) {
      other += v.Y;
      grouped = true;
    } else {
      slices.push_back(v);
    }
  }
  // X is the count of kept slices, which places the merged slice last.
  if (grouped) slices.push_back({static_cast<double>(slices.size()), other, OtherSlice.Text, clTeeColor});
  return slices;
}

AnsiString TChartSeries::MarkText(const TChartValue& v) const {
  const double total = Total();
  const AnsiString percent = Number(total > 0 ? std::fabs(v.Y) * 100.0 / total : 0) + "%";
  switch (Marks.Style) {
    case smsPercent: return percent;
    case smsLabel: return v.Label.IsEmpty() ? Number(v.Y) : v.Label;
    case smsLabelPercent: return v.Label.IsEmpty() ? percent : v.Label + " " + percent;
    default: return Number(v.Y);
  }
}
