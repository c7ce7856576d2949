/*
 * Computes a field's lines, fits row heights to fields and handles column widths. A field measures
 * its span of active columns and breaks its lines to that width when asked. A row grows to the
 * largest need among the fields covering it, after subtracting the heights of the span's other
 * active rows. The band finds its items by name and rescales or restores column widths. Text mode
 * counts characters and lines, while graphic mode uses tenths of a millimetre and style measures.
 */
#include "platform/print/MPrintBand.h"

#include <algorithm>
#include <cmath>

#include "platform/print/MPrintMetrics.h"

namespace {


// Width of the field's active columns: characters in text mode, else tenths of a millimetre.
// Broken text of the text output keeps a blank before a column that follows.
double SzerokoscPola(const TMPrintField& f, bool textMode) {
  int od, doo;
  // A field without a band, or without a usable column range, has width 0.
  if (!f.GetBand() || !kvprint::Zakres(f.GetColBegin(), f.GetColEnd(), od, doo)) return 0;
  const auto& cols = f.GetBand()->Columns();
  double w = 0;
  // The loop stops at the last column, so a range running past the end counts only the columns
  // that exist.
  for (int i = od; i <= doo && i < cols.GetCount(); ++i) {
    const TMPrintColumn* c = cols.GetItem(i);
    if (c->GetActive()) w += textMode ? c->GetTextWidth() : c->GetWidth();
  }
  // Example: active columns 0 and 1 with text widths 10 and 5, followed by an active column 2 of
  // width 8, give w 15 and an answer of 14.
  if (textMode && w > 1)
    for (int i = doo + 1; i < cols.GetCount(); ++i)
      if (cols.GetItem(i)->GetActive() && cols.GetItem(i)->GetTextWidth() > 0) return w - 1;
  return w;
}

}  // namespace

// ---- TMPrintField

void TMPrintField::SetStyle(TMPrintStyle* s) {
  // The field takes the band's own stored pointer that matches s; a style not found among its
  // band's styles leaves the field with no style.
  style_.reset();
  if (!s) return;
  for (const auto& p : s->GetBand()->Styles())
    if (p.get() == s) style_ = p;
}

void TMPrintField::Assign(const TMPrintField& o) {
  lines_.Assign(o.lines_);
  colBegin_ = o.colBegin_;
  colEnd_ = o.colEnd_;
  rowBegin_ = o.rowBegin_;
  rowEnd_ = o.rowEnd_;
  alignH_ = o.alignH_;
  alignV_ = o.alignV_;
  rotation_ = o.rotation_;
  // Both frame arrays hold four entries, copied one by one.
  std::copy(o.frames_, o.frames_ + 4, frames_);
  std::copy(o.textFrames_, o.textFrames_ + 4, textFrames_);
  frameColor_ = o.frameColor_;
  background_ = o.background_;
  backgroundColor_ = o.backgroundColor_;
  style_ = o.style_;
  autoBreak_ = o.autoBreak_;
  adjustRows_ = o.adjustRows_;
  storeDetails_ = o.storeDetails_;
  ppi_ = o.ppi_;
  ownerDraw_ = o.ownerDraw_;
  picture_ = o.picture_;
}

std::vector<AnsiString> TMPrintField::ComputeTrueLines(bool textMode) const {
  std::vector<QString> split, lines;
  kvprint::SplitLines(lines_, split);
  // Lines are broken when autoBreak is on, or in graphic mode when rows adjust to fields; in text
  // mode adjustRows alone keeps the lines as written.
  if (autoBreak_ || (!textMode && adjustRows_)) {
    double w = SzerokoscPola(*this, textMode);
    if (!textMode && style_) {
      kvprint::StyleMeasures m = kvprint::Measure(style_.get());
      // The style's margins 0 and 2 are counted in character widths; for example, charWidth 20
      // with margins 1 and 1 takes 40 off the width.
      w -= m.charWidth * (style_->GetMargin(0) + style_->GetMargin(2));
    }
    kvprint::BreakLines(split, style_.get(), w, textMode, lines);
  } else {
    // Without breaking, the split lines are used as they are.
    lines.swap(split);
  }
  std::vector<AnsiString> r;
  r.reserve(lines.size());
  for (const QString& q : lines) r.emplace_back(q.toStdString());
  return r;
}

// ---- TMPrintRow

void TMPrintRow::AdjustToFields(TMPrintField* const* fields, int count, bool textMode, bool) {
  // The need starts at the default height for the mode, so adjusting never makes a row lower than
  // that default.
  int potrzeba = textMode ? defaultTextHeight_ : defaultHeight_;
  const TMPrintBand* band = GetBand();
  for (int k = 0; k < count; ++k) {
    const TMPrintField* f = fields[k];
    int od, doo;
    if (!f || !band || !kvprint::Zakres(f->GetRowBegin(), f->GetRowEnd(), od, doo)) continue;
    // Only fields whose row span includes this row take part.
    if (GetIndex() < od || GetIndex() > doo) continue;
    size_t linie = f->ComputeTrueLines(textMode).size();
    double wys;
    if (textMode) {
      // In text mode each line is one unit of height.
      wys = double(linie);
    } else {
      kvprint::StyleMeasures m = kvprint::Measure(f->GetStyle());
      double margines = f->GetStyle() ? m.lineHeight * (f->GetStyle()->GetMargin(1) + f->GetStyle()->GetMargin(3)) : 0;
      // Example: 3 lines with lineHeight 40, lineStep 45 and margins 1 and 1 give 40 + 90 + 80 =
      // 210; a field with no lines needs 0.
      wys = linie ? m.lineHeight + m.lineStep * double(linie - 1) + margines : 0;
    }
    // The other active rows of the field's span carry part of it.
    for (int i = od; i <= doo; ++i) {
      const TMPrintRow* r = band->Rows().GetItem(i);
      // Example: a need of 210 over a span with one other active row of height 100 leaves 110 for
      // this row; inactive rows carry nothing.
      if (r != this && r->GetActive()) wys -= textMode ? r->textHeight_ : r->height_;
    }
    // A fractional need is rounded up to whole units.
    potrzeba = std::max(potrzeba, static_cast<int>(std::ceil(wys)));
  }
  // Only the height of the current mode changes; the other mode's height stays.
  if (textMode) textHeight_ = potrzeba;
  else height_ = potrzeba;
}

// ---- TMPrintBand

TMPrintBand::TMPrintBand(void*) {}

void TMPrintBand::Clear() {
  fields_.Clear();
  styles_.Clear();
  rows_.Clear();
  columns_.Clear();
}

void TMPrintBand::TakeItems(TMPrintBand& from) {
  fields_.TakeFrom(from.fields_);
  styles_.TakeFrom(from.styles_);
  rows_.TakeFrom(from.rows_);
  columns_.TakeFrom(from.columns_);
}

namespace {
// The item of that name, or EMPrintError naming the band, the kind of item and the name.
template <class T>
T* Wymagany(const TMPrintBand* b, const TMPrintCollection<T>& items, const char* rodzaj, const AnsiString& nazwa) {
  // Find answers null when no item has that name, which leads to the exception below.
  if (T* t = items.Find(nazwa)) return t;
  // The kind is the word each caller passes, so the message names what was looked for.
  throw EMPrintError(AnsiString::Format("Pasmo \"%s\" nie ma %s \"%s\"", b->GetName().c_str(), rodzaj, nazwa.c_str()));
}
}  // namespace

TMPrintField* TMPrintBand::FieldByName(const AnsiString& name) const { return Wymagany(this, fields_, "pola", name); }
TMPrintRow* TMPrintBand::RowByName(const AnsiString& name) const { return Wymagany(this, rows_, "wiersza", name); }
TMPrintColumn* TMPrintBand::ColumnByName(const AnsiString& name) const { return Wymagany(this, columns_, "kolumny", name); }
TMPrintStyle* TMPrintBand::StyleByName(const AnsiString& name) const { return Wymagany(this, styles_, "stylu", name); }

// Both the graphic and text widths are restored, for inactive columns as well.
void TMPrintBand::RestoreDefaultColumnWidths() {
  for (const auto& c : columns_) {
    c->SetWidth(c->GetDefaultWidth());
    c->SetTextWidth(c->GetDefaultTextWidth());
  }
}

void TMPrintBand::AdjustColumnsToNewWidth(int width) {
  int suma = GetTotalWidth();
  // With no active width or a non-positive target, all widths stay unchanged, which also avoids
  // dividing by zero.
  if (suma <= 0 || width <= 0) return;
  // Each column keeps its share; the rounding rest goes to the last active column.
  double skala = double(width) / suma;
  int razem = 0;
  TMPrintColumn* ostatnia = nullptr;
  for (const auto& c : columns_) {
    // Inactive columns keep their widths and count neither in the sum nor in the total.
    if (!c->GetActive()) continue;
    c->SetWidth(static_cast<int>(std::lround(c->GetWidth() * skala)));
    razem += c->GetWidth();
    ostatnia = c.get();
  }
  // The correction cannot take the last column below 0.
  if (ostatnia) ostatnia->SetWidth(std::max(0, ostatnia->GetWidth() + width - razem));
}

int TMPrintBand::GetTotalWidth() const {
  int w = 0;
  for (const auto& c : columns_)
    if (c->GetActive()) w += c->GetWidth();
  return w;
}

int TMPrintBand::GetTextTotalWidth() const {
  int w = 0;
  for (const auto& c : columns_)
    if (c->GetActive()) w += c->GetTextWidth();
  return w;
}
