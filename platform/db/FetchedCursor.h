// A result held in memory: the rows a cursor gave, read once, then walked both ways, searched
// and reordered without the engine. The cells of all rows share one text buffer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/db/Engine.h"

namespace orxdb {

class FetchedCursor : public Cursor {
public:
  // Takes the source's current row (when `current` is set) and every row after it.
  FetchedCursor(Cursor& source, bool current);

  bool Next() override;
  int ColumnCount() const override { return static_cast<int>(names_.size()); }
  std::string ColumnName(int i) const override { return names_.at(static_cast<size_t>(i)); }
  bool IsNull(int i) const override { return cell(i).kind == ValueKind::Null; }
  ValueKind Kind(int i) const override { return cell(i).kind; }
  long long Int(int i) const override { return cell(i).i; }
  double Float(int i) const override { return cell(i).f; }
  ValueKind Number(int i, long long& n, double& d) const override {
    const Cell& c = cell(i);
    n = c.i, d = c.f;
    return c.kind;
  }
  std::string_view Text(int i) const override;

  int Count() const { return rows_; }
  // The current row, -1 before the first (a fresh cursor: Next stands on row 0).
  int Position() const { return pos_; }
  void SetPosition(int row) { pos_ = row; }
  // Puts the rows in the order of `order` (each row's former number).
  void Reorder(const std::vector<int>& order);

private:
  struct Cell {
    ValueKind kind = ValueKind::Null;
    long long i = 0;
    double f = 0;
    uint32_t off = 0, len = 0;  // text in the buffer
  };
  const Cell& cell(int i) const;
  void Take(Cursor& source);

  std::vector<std::string> names_;
  std::vector<Cell> cells_;  // row after row
  std::string text_;
  int rows_ = 0;
  int pos_ = -1;
};

}  // namespace orxdb
