/*
 * Rows are vectors of doubles holding one entry per field, and one current-row index is shared by
 * all fields. Each field reads and writes its own column of the current row through Cell. Fields
 * should be added before rows are appended, because each row is sized to the field count at
 * Append.
 */
#include "platform/print/MDataSet.h"

#include "platform/rtl/Exceptions.h"

double TMDataField::GetAsFloat() const { return ds_->Cell(index_); }
void TMDataField::SetAsFloat(double v) { ds_->Cell(index_) = v; }

void TMDataSet::AddField(const AnsiString& name) {
  fields_.push_back(std::unique_ptr<TMDataField>(new TMDataField(this, static_cast<int>(fields_.size()), name)));
}

void TMDataSet::Open() {
  rows_.clear();
  row_ = 0;
  active_ = true;
}

void TMDataSet::Close() {
  rows_.clear();
  row_ = 0;
  active_ = false;
}

void TMDataSet::Append() {
  if (!active_) throw Exception("Zbiór danych nie jest otwarty");
  // The new row holds one zero per field and becomes the current row.
  rows_.emplace_back(fields_.size(), 0.0);
  row_ = GetRecordCount() - 1;
}

void TMDataSet::SetRecNo(int n) {
  // For example, with three rows SetRecNo(3) sets row_ to 2, while SetRecNo(0) or SetRecNo(4)
  // raises.
  if (n < 1 || n > GetRecordCount()) throw Exception(AnsiString("Brak wiersza ") + IntToStr(n));
  row_ = n - 1;
}

TMDataField* TMDataSet::FieldByName(const AnsiString& name) const {
  // Names are compared without regard to case, and the first match wins.
  for (const auto& f : fields_)
    if (f->GetFieldName().SameText(name)) return f.get();
  throw Exception(AnsiString("Brak pola ") + name);
}

double& TMDataSet::Cell(int index) {
  // A field read or written past the last row raises instead of indexing out of range.
  if (Eof()) throw Exception("Brak bieżącego wiersza");
  return rows_[static_cast<size_t>(row_)][static_cast<size_t>(index)];
}
