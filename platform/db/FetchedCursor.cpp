/*
 * Copies a source cursor's rows into memory once, so they can be read, repositioned and reordered
 * without the engine. The constructor records the column names, then Take appends one Cell per
 * column for each row. Cells lie row after row, and their text bytes go into one shared buffer,
 * addressed by offset and length. Next and SetPosition move pos_, and cell maps pos_ and a column
 * index to a slot.
 */
#include "platform/db/FetchedCursor.h"

#include "platform/db/ORXException.h"

namespace orxdb {

FetchedCursor::FetchedCursor(Cursor& source, bool current) {
  const int n = source.ColumnCount();
  names_.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) names_.push_back(source.ColumnName(i));
  if (current) Take(source);
  while (source.Next()) Take(source);
}

void FetchedCursor::Take(Cursor& source) {
  const int n = ColumnCount();
  for (int i = 0; i < n; ++i) {
    Cell c;
    c.kind = source.Kind(i);
    switch (c.kind) {
      case ValueKind::Null: break;
      case ValueKind::Int: c.i = source.Int(i); break;
      // A Float cell keeps the engine's text as well as the number, so Text can give the exact
      // digits the engine sent.
      case ValueKind::Float: c.f = source.Float(i); [[fallthrough]];
      case ValueKind::Text: {
        const std::string_view t = source.Text(i);
        c.off = static_cast<uint32_t>(text_.size());
        c.len = static_cast<uint32_t>(t.size());
        text_.append(t);
        break;
      }
    }
    cells_.push_back(c);
  }
  ++rows_;
}

bool FetchedCursor::Next() {
  // pos_ stops at rows_, one past the last row, so any further call keeps returning false.
  if (pos_ < rows_) ++pos_;
  return pos_ < rows_;
}

const FetchedCursor::Cell& FetchedCursor::cell(int i) const {
  if (pos_ < 0 || pos_ >= rows_ || i < 0 || i >= ColumnCount())
    throw EORXExceptionBase(orxBladZapytania, "Brak bieżącego wiersza");
  // Slots are row-major: with 3 columns, row 2 column 1 is cell 2*3+1 = 7.
  return cells_[static_cast<size_t>(pos_) * names_.size() + static_cast<size_t>(i)];
}

std::string_view FetchedCursor::Text(int i) const {
  const Cell& c = cell(i);
  if (c.kind == ValueKind::Int) {
    // An Int cell has no stored text. Its digits are formatted into a per-thread string, which
    // stays valid only until the next such call on that thread.
    static thread_local std::string t;
    t = std::to_string(c.i);
    return t;
  }
  return std::string_view(text_).substr(c.off, c.len);
}

void FetchedCursor::Reorder(const std::vector<int>& order) {
  const size_t n = names_.size();
  std::vector<Cell> cells;
  cells.reserve(cells_.size());
  for (int r : order)
    cells.insert(cells.end(), cells_.begin() + static_cast<long>(r * n), cells_.begin() + static_cast<long>((r + 1) * n));
  cells_.swap(cells);
}

}  // namespace orxdb
