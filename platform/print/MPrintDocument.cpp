#include "platform/print/MPrintDocument.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/print/MPrintMetrics.h"

namespace {

// Positions of the items of a collection by collection index (an inactive item takes no room)
// and the total, in tenths of a millimetre and in characters or lines.
struct Siatka {
  std::vector<int> pos, tpos, size, tsize;
  int total = 0, ttotal = 0;
};

template <class T, class F, class G>
void Rozmiesc(const TMPrintCollection<T>& items, Siatka& s, F rozmiar, G tekst) {
  int n = items.GetCount();
  s.pos.assign(n, -1);
  s.tpos.assign(n, -1);
  s.size.assign(n, 0);
  s.tsize.assign(n, 0);
  for (int i = 0; i < n; ++i) {
    const T* it = items.GetItem(i);
    if (!it->GetActive()) continue;
    s.size[i] = std::max(0, rozmiar(it));
    s.tsize[i] = std::max(0, tekst(it));
  }
}

void Przelicz(Siatka& s) {
  s.total = s.ttotal = 0;
  for (size_t i = 0; i < s.pos.size(); ++i) {
    s.pos[i] = s.total;
    s.tpos[i] = s.ttotal;
    s.total += s.size[i];
    s.ttotal += s.tsize[i];
  }
}


// First and last active index of a span; false when none is active.
bool Aktywne(const std::vector<bool>& aktywny, int od, int doo, int& pierwszy, int& ostatni) {
  pierwszy = ostatni = -1;
  for (int i = od; i <= doo && i < static_cast<int>(aktywny.size()); ++i) {
    if (!aktywny[i]) continue;
    if (pierwszy < 0) pierwszy = i;
    ostatni = i;
  }
  return pierwszy >= 0;
}

}  // namespace

// ---- TMPrintPage

TMPrintPage::TMPrintPage(TMPrintDocument* doc, int pageIndex, int subpageIndex)
    : doc_(doc), pageIndex_(pageIndex), subpageIndex_(subpageIndex) {}

std::vector<TMPrintBandImage>& TMPrintPage::Images() {
  doc_->Bring(this);
  changed_ = true;
  return images_;
}

const std::vector<TMPrintBandImage>& TMPrintPage::Images() const {
  doc_->Bring(this);
  return images_;
}

TMPrintBandImage TMPrintPage::ObrazPasma(TMPrintBand* band, int align, bool placement) {
  TMPrintRecordDescription d;
  d.RecordCount = 1;
  d.PageIndex = pageIndex_;
  d.SubpageIndex = subpageIndex_;
  if (placement) band->Placement(doc_, &d);
  TMPrintBandImage img = doc_->MakeImage(band, d);
  doc_->PlaceX(img, align);
  return img;
}

void TMPrintPage::AddHeaderBandImage(TMPrintBand* band, int& first, int& second, int align, int, const AnsiString&,
                                     bool placement) {
  TMPrintBandImage img = ObrazPasma(band, align, placement);
  (doc_->GetTextMode() ? img.ty : img.y) = first;
  first += doc_->ImageHeight(img);
  Images().push_back(std::move(img));
}

void TMPrintPage::AddFooterBandImage(TMPrintBand* band, int& first, int& second, int align, int, const AnsiString&,
                                     bool placement) {
  TMPrintBandImage img = ObrazPasma(band, align, placement);
  second -= doc_->ImageHeight(img);
  (doc_->GetTextMode() ? img.ty : img.y) = second;
  Images().push_back(std::move(img));
}

// ---- TMPrintDocument

// Enough for the pages a build or an output goes back to (a page group, the previous page).
constexpr size_t kStronWPamieci = 6;

TMPrintDocument::TMPrintDocument() : pagesInMemory_(kStronWPamieci) {}
TMPrintDocument::~TMPrintDocument() = default;

void TMPrintDocument::Bring(const TMPrintPage* page) const {
  if (!page->inMemory_) {
    store_->Get(page->place_, page->kept_, page->images_);
    page->inMemory_ = true;
  }
  auto it = std::find(used_.begin(), used_.end(), page);
  if (it == used_.begin() && it != used_.end()) return;
  if (it != used_.end()) used_.erase(it);
  used_.push_front(page);
  // The page brought and the pages being filled stay; so does a page the store cannot take.
  size_t zostaje = pagesInMemory_ + group_.size();
  for (size_t i = used_.size(); i > 0 && used_.size() > zostaje; --i) {
    const TMPrintPage* p = used_[i - 1];
    if (p == page || std::find(group_.begin(), group_.end(), p) != group_.end()) continue;
    PutAway(p);
    if (!p->inMemory_) used_.erase(used_.begin() + static_cast<std::ptrdiff_t>(i - 1));
    else ++zostaje;
  }
}

void TMPrintDocument::PutAway(const TMPrintPage* page) const {
  auto* p = const_cast<TMPrintPage*>(page);
  if (p->changed_) {
    if (!store_) store_ = std::make_unique<TMPrintPageStore>();
    if (!store_->Put(p->images_, p->place_, p->kept_)) return;
    p->changed_ = false;
  }
  std::vector<TMPrintBandImage>().swap(p->images_);
  p->inMemory_ = false;
}

void TMPrintDocument::SetMargins(int left, int top, int right, int bottom) {
  margins_[0] = left;
  margins_[1] = top;
  margins_[2] = right;
  margins_[3] = bottom;
}

int TMPrintDocument::GetPageWidth() const {
  return textMode_ ? textWidth_ : GetPaperWidth() - margins_[0] - margins_[2];
}

void TMPrintDocument::PlaceX(TMPrintBandImage& img, int align) const {
  int wolne = std::max(0, GetPageWidth() - ImageWidth(img));
  int przes = align == maCenter ? wolne / 2 : align == maRight ? wolne : 0;
  if (textMode_) img.tx = przes;
  else img.x = margins_[0] + przes;
}

TMPrintBandImage TMPrintDocument::MakeImage(TMPrintBand* band, const TMPrintRecordDescription& desc) {
  TMPrintBandImage img;
  img.band = band;
  img.desc = desc;
  Siatka kol, wie;
  Rozmiesc(band->Columns(), kol, [](const TMPrintColumn* c) { return c->GetWidth(); },
           [](const TMPrintColumn* c) { return c->GetTextWidth(); });
  Rozmiesc(band->Rows(), wie, [](const TMPrintRow* r) { return r->GetHeight(); },
           [](const TMPrintRow* r) { return r->GetTextHeight(); });
  std::vector<bool> kolAkt(kol.pos.size()), wieAkt(wie.pos.size());
  for (int i = 0; i < band->Columns().GetCount(); ++i) kolAkt[i] = band->Columns().GetItem(i)->GetActive();
  for (int i = 0; i < band->Rows().GetCount(); ++i) wieAkt[i] = band->Rows().GetItem(i)->GetActive();
  Przelicz(kol);

  // Lines of every field that prints, broken to its width; rows grow for adjust-rows fields.
  struct Pole {
    const TMPrintField* f;
    int k0, k1, w0, w1;
    std::vector<QString> lines;
    int brzegi[4];  // the bounding column or row of each frame side, -1 when inactive
  };
  std::vector<Pole> pola;
  pola.reserve(static_cast<size_t>(band->Fields().GetCount()));
  std::vector<QString> split;
  for (const auto& fp : band->Fields()) {
    const TMPrintField* f = fp.get();
    if (f->GetSkip() || f->GetFinallyHidden()) continue;
    int kod, kdo, wod, wdo, k0, k1, w0, w1;
    if (!kvprint::Zakres(f->GetColBegin(), f->GetColEnd(), kod, kdo) || !Aktywne(kolAkt, kod, kdo, k0, k1)) continue;
    if (!kvprint::Zakres(f->GetRowBegin(), f->GetRowEnd(), wod, wdo) || !Aktywne(wieAkt, wod, wdo, w0, w1)) continue;
    // A frame side is drawn in the span's own first or last column (row) while it is active.
    Pole p{f, k0, k1, w0, w1, {}, {k0 == kod ? k0 : -1, w0 == wod ? w0 : -1, k1 == kdo ? k1 : -1, w1 == wdo ? w1 : -1}};
    kvprint::SplitLines(f->Lines(), split);
    // A field whose rows grow takes long lines as more lines; in the text output a line is cut
    // at the field's edge, and broken text keeps a blank before the column that follows.
    if (f->GetAutoBreak() || (!textMode_ && f->GetAdjustRows())) {
      double w = textMode_ ? kol.tpos[k1] + kol.tsize[k1] - kol.tpos[k0] : kol.pos[k1] + kol.size[k1] - kol.pos[k0];
      if (textMode_ && w > 1 && kol.tpos[k1] + kol.tsize[k1] < kol.ttotal) w -= 1;
      if (!textMode_ && f->GetStyle()) {
        kvprint::StyleMeasures m = kvprint::Measure(f->GetStyle());
        w -= m.charWidth * (f->GetStyle()->GetMargin(0) + f->GetStyle()->GetMargin(2));
      }
      kvprint::BreakLines(split, f->GetStyle(), w, textMode_, p.lines);
    } else {
      p.lines.swap(split);
    }
    // Every line the text holds prints: a field of more than one line (a column of values, a
    // name with a line break) grows its span's last row as a field that adjusts its rows does.
    size_t ile = p.lines.size();
    while (ile > 1 && p.lines[ile - 1].isEmpty()) --ile;
    if (ile > 0 && (f->GetAdjustRows() || ile > 1)) {
      double potrzeba;
      if (textMode_) {
        potrzeba = double(ile);
      } else {
        kvprint::StyleMeasures m = kvprint::Measure(f->GetStyle());
        const TMPrintStyle* s = f->GetStyle();
        potrzeba = m.lineHeight + m.lineStep * double(ile - 1) +
                   (s ? m.lineHeight * (s->GetMargin(1) + s->GetMargin(3)) : 0);
      }
      std::vector<int>& rozm = textMode_ ? wie.tsize : wie.size;
      int ma = 0;
      for (int i = w0; i <= w1; ++i)
        if (wieAkt[i]) ma += rozm[i];
      int brak = static_cast<int>(std::ceil(potrzeba)) - ma;
      if (brak > 0) rozm[w1] += brak;
    }
    pola.push_back(std::move(p));
  }
  Przelicz(wie);
  img.width = kol.total;
  img.textWidth = kol.ttotal;
  img.height = wie.total;
  img.textHeight = wie.ttotal;

  img.cells.reserve(pola.size());
  for (Pole& p : pola) {
    const TMPrintField* f = p.f;
    TMPrintCell c;
    c.x = kol.pos[p.k0];
    c.w = kol.pos[p.k1] + kol.size[p.k1] - c.x;
    c.tx = kol.tpos[p.k0];
    c.tw = kol.tpos[p.k1] + kol.tsize[p.k1] - c.tx;
    c.y = wie.pos[p.w0];
    c.h = wie.pos[p.w1] + wie.size[p.w1] - c.y;
    c.ty = wie.tpos[p.w0];
    c.th = wie.tpos[p.w1] + wie.tsize[p.w1] - c.ty;
    if (textMode_ ? (c.tw <= 0 || c.th <= 0) : (c.w <= 0 || c.h <= 0)) continue;
    for (int s = 0; s < 4; ++s) {
      bool pion = s == 0 || s == 2;
      const int* graniczne = p.brzegi;
      if (graniczne[s] < 0) continue;
      if (f->GetFrame(s) > 0) c.frameW[s] = pion ? kol.size[graniczne[s]] : wie.size[graniczne[s]];
      if (f->GetFrame(s) > 0 || f->GetTextFrame(s) > 0)
        c.textFrame[s] = pion ? kol.tsize[graniczne[s]] : wie.tsize[graniczne[s]];
    }
    c.lines = std::move(p.lines);
    if (!textMode_ && !c.lines.empty()) {
      // Text stays inside its field: what the field cannot hold is cut with an ellipsis.
      const TMPrintStyle* st = f->GetStyle();
      double w = c.w, h = c.h;
      if (st) {
        kvprint::StyleMeasures m = kvprint::Measure(st);
        w -= m.charWidth * (st->GetMargin(0) + st->GetMargin(2));
        h -= m.lineHeight * (st->GetMargin(1) + st->GetMargin(3));
      }
      c.clip = !kvprint::FitLines(c.lines, st, w, h);
    }
    c.style = f->SharedStyle();
    c.alignH = f->GetAlignmentH();
    c.alignV = f->GetAlignmentV();
    c.frameColor = f->GetFrameColor();
    c.background = f->GetBackground();
    c.backgroundColor = f->GetBackgroundColor();
    if (!f->Picture().isNull()) {
      c.picture = f->Picture();
      c.ppi = f->GetPPI();
    }
    if (f->GetOwnerDraw() && band->OnOwnerDrawField) {
      auto kopia = std::make_shared<TMPrintField>();
      kopia->SetName(f->GetName());
      kopia->Assign(*f);
      c.ownerDrawn = std::move(kopia);
      img.ownerDraw = band->OnOwnerDrawField;
    }
    img.cells.push_back(std::move(c));
  }
  return img;
}

void TMPrintDocument::OpenPages(int extra, const TMPageBeginEvent& pageBegin, int tag, const AnsiString& text) {
  int indeks = pageCount_++;
  group_.clear();
  for (int s = 0; s <= extra; ++s) {
    pages_.push_back(std::make_unique<TMPrintPage>(this, indeks, s == 0 ? -1 : s - 1));
    TMPrintPage* p = pages_.back().get();
    p->first_ = TopOfPage();
    p->second_ = BottomOfPage();
    if (pageBegin) pageBegin(this, p, tag, text, p->first_, p->second_);
    p->top_ = p->first_;
    group_.push_back(p);
  }
  for (TMPrintPage* p : group_) Bring(p);
}

void TMPrintDocument::AddSubpages(int extra, const TMPageBeginEvent& pageBegin, int tag, const AnsiString& text) {
  TMPrintPage* glowna = group_.front();
  for (int s = 0; s < extra; ++s) {
    pages_.push_back(std::make_unique<TMPrintPage>(this, glowna->pageIndex_, s));
    TMPrintPage* p = pages_.back().get();
    p->first_ = TopOfPage();
    p->second_ = BottomOfPage();
    if (pageBegin) pageBegin(this, p, tag, text, p->first_, p->second_);
    // The table starts level with the page's own part.
    p->first_ = std::max(p->first_, glowna->first_);
    p->top_ = p->first_;
    group_.push_back(p);
  }
  for (TMPrintPage* p : group_) Bring(p);
}

void TMPrintDocument::AddRecordsInOneColumnEx(int count, TMPrintBand* band, int align,
                                              const TMPageBeginEvent& pageBegin, int tag, const AnsiString& text,
                                              int& first, int& second, bool placement, int) {
  AddRecords(0, count, band, align, pageBegin, tag, text, first, second, placement);
}

void TMPrintDocument::AddMultipageRecords(int extra, int count, TMPrintBand* band, int align,
                                          const TMPageBeginEvent& pageBegin, int tag, const AnsiString& text,
                                          int& first, int& second, bool placement, int) {
  AddRecords(std::max(0, extra), count, band, align, pageBegin, tag, text, first, second, placement);
}

void TMPrintDocument::AddRecords(int extra, int count, TMPrintBand* band, int align, const TMPageBeginEvent& pageBegin,
                                 int tag, const AnsiString& text, int& first, int& second, bool placement) {
  if (!band || count <= 0) return;
  std::vector<TMPrintPage*> cel;
  auto wybierz = [&] {
    if (extra == 0) cel.assign(1, group_.back());
    else cel = group_;
  };
  // A caller that moved the position to the bottom limit asks for a new page.
  if (!group_.empty() && second > 0 && first >= second && group_.back()->first_ < second) {
    OpenPages(extra, pageBegin, tag, text);
  } else if (group_.empty()) OpenPages(extra, pageBegin, tag, text);
  else if (extra > 0 && group_.size() == 1) AddSubpages(extra, pageBegin, tag, text);
  else if (extra > 0 && static_cast<int>(group_.size()) != extra + 1) OpenPages(extra, pageBegin, tag, text);
  wybierz();
  int naStronie = 0, poprzednia = 0;
  std::vector<TMPrintBandImage> obrazy(cel.size());
  for (int r = 0; r < count; ++r) {
    for (int proba = 0; proba < 2; ++proba) {
      bool miesci = true;
      for (size_t s = 0; s < cel.size(); ++s) {
        TMPrintPage* p = cel[s];
        TMPrintRecordDescription d;
        d.RecordIndex = r;
        d.RecordCount = count;
        d.PageIndex = p->pageIndex_;
        d.SubpageIndex = p->subpageIndex_;
        d.PagePosition = naStronie;
        d.SkipHeader = naStronie > 0;
        d.PageEnd = poprzednia > 0 && p->second_ - p->first_ - poprzednia < poprzednia;
        if (placement) band->Placement(this, &d);
        obrazy[s] = MakeImage(band, d);
        for (const auto& f : band->Fields()) f->SetSkip(false);
        if (ImageHeight(obrazy[s]) > p->second_ - p->first_) miesci = false;
      }
      // Only a record that does not fit an empty page is placed where it is (and cut).
      bool pusta = true;
      for (size_t s = 0; s < cel.size(); ++s) pusta = pusta && cel[s]->first_ == cel[s]->top_;
      if (miesci || pusta || proba == 1) break;
      OpenPages(extra, pageBegin, tag, text);
      wybierz();
      naStronie = 0;
    }
    for (size_t s = 0; s < cel.size(); ++s) {
      TMPrintPage* p = cel[s];
      TMPrintBandImage& img = obrazy[s];
      PlaceX(img, align);
      (textMode_ ? img.ty : img.y) = p->first_;
      p->first_ += ImageHeight(img);
      poprzednia = ImageHeight(img);
      // A band without fields draws nothing, now or after a modification; at no height it
      // takes no room either (a project without the band: one per record, all on one page).
      if (img.cells.empty() && poprzednia == 0 && band->Fields().GetCount() == 0) continue;
      p->images_.push_back(std::move(img));
    }
    ++naStronie;
  }
  first = cel.back()->first_;
  second = cel.back()->second_;
}

int TMPrintDocument::ComputeRecordsHeight(TMPrintBand* band, int count, int, const AnsiString&) {
  int h = 0;
  for (int r = 0; band && r < count; ++r) {
    TMPrintRecordDescription d;
    d.RecordIndex = r;
    d.RecordCount = count;
    d.PageIndex = std::max(0, pageCount_ - 1);
    d.PagePosition = r;
    d.SkipHeader = r > 0;  // as the records are placed: the header rows on the first only
    band->Placement(this, &d);
    h += ImageHeight(MakeImage(band, d));
  }
  return h;
}

void TMPrintDocument::CountAndModifyRecords(TMPrintBand* band) {
  for (const auto& p : pages_) {
    // Only a page that shows the band is read for change (and written again).
    const std::vector<TMPrintBandImage>& obrazy = std::as_const(*p).Images();
    if (std::none_of(obrazy.begin(), obrazy.end(), [band](const TMPrintBandImage& i) { return i.band == band; }))
      continue;
    for (TMPrintBandImage& img : p->Images()) {
      if (img.band != band) continue;
      TMPrintRecordDescription d = img.desc;
      d.PageIndex = p->pageIndex_;
      d.SubpageIndex = p->subpageIndex_;
      if (band->OnModification) band->OnModification(band, this, &d);
      TMPrintBandImage nowy = MakeImage(band, d);
      img.cells = std::move(nowy.cells);
      img.ownerDraw = std::move(nowy.ownerDraw);
      img.desc = d;
    }
  }
}
