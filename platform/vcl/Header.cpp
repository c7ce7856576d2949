/*
 * Keeps a grid header's sections and shows the active ones as columns of a QHeaderView, made only
 * when the header gets a parent and the run is not windowless. Each change to the sections reaches
 * SectionsChanged. That runs OnSectionsChanged, then resets the column-only model and pushes
 * widths, scroll offset and sort mark into the view. Widths the user drags come back through
 * PeerResized, and clicks come back through PeerClicked. The pushing_ and fromPeer_ flags keep
 * these two directions from feeding each other. SetScrollOffset passes one horizontal position to
 * the view and to each attached callback, and scrolling_ stops re-entry.
 */
#include "platform/vcl/Header.h"

#include <QAbstractTableModel>
#include <algorithm>
#include <QGuiApplication>
#include <QHeaderView>
#include <QStyle>
#include <QFontMetrics>
#include <optional>

#include "platform/vcl/ImageList.h"
#include "platform/vcl/TextBoxes.h"

TMMaster::TMMaster(TComponent* AOwner) : TWinControl(AOwner) {
  // Every announced change of the collection, whether from a section setter, Add, Delete, Move or
  // the last EndUpdate, ends in the virtual SectionsChanged.
  sections_.OnChange = [this] { SectionsChanged(); };
}

TMMaster::~TMMaster() { sections_.OnChange = nullptr; }

int TMMaster::GetActiveSectionCount() const {
  int n = 0;
  for (int i = 0; i < sections_.GetCount(); ++i)
    if (sections_.GetItem(i)->GetActive()) ++n;
  return n;
}

TMSection* TMMaster::GetActiveSections(int i) const {
  if (i < 0) return nullptr;
  for (int k = 0; k < sections_.GetCount(); ++k) {
    TMSection* s = sections_.GetItem(k);
    // The count drops only on active sections, because && short-circuits. With A active, B hidden,
    // C active and i=1, A takes i to 0, B is skipped, and C matches.
    if (s->GetActive() && i-- == 0) return s;
  }
  return nullptr;
}

namespace {

Qt::Alignment QtAlignment(TMAlignment a) {
  switch (a) {
    case maRight: return Qt::AlignRight | Qt::AlignVCenter;
    case maCenter: return Qt::AlignCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

}  // namespace

// The header's columns for the peer: one per active section, no rows.
class TMHeader::Model : public QAbstractTableModel {
public:
  explicit Model(TMHeader* header) : header_(header) {}
  // The view reads only columnCount and headerData, so the model has no rows or cells.
  int rowCount(const QModelIndex&) const override { return 0; }
  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : header_->GetActiveSectionCount();
  }
  QVariant data(const QModelIndex&, int) const override { return {}; }
  QVariant headerData(int column, Qt::Orientation o, int role) const override {
    // A vertical orientation, or a column past the active count, gives an empty variant.
    TMSection* s = o == Qt::Horizontal ? header_->GetActiveSections(column) : nullptr;
    if (!s) return {};
    switch (role) {
      case Qt::DisplayRole: return QString::fromStdString(s->GetTitle().str());
      case Qt::TextAlignmentRole: return QVariant::fromValue(QtAlignment(s->GetTitleAlignment()));
      case Qt::DecorationRole:
        // The index is checked against the list before GetIcon, so a stale or -1 index shows no
        // picture.
        if (header_->images_ && s->GetImageIndex() >= 0 && s->GetImageIndex() < header_->images_->Count())
          return header_->images_->GetIcon(s->GetImageIndex());
        return {};
      default: return {};
    }
  }
  // An empty reset makes the view ask again for the column count and every title after sections
  // are added, removed, moved, hidden or shown.
  void Reset() {
    beginResetModel();
    endResetModel();
  }

private:
  TMHeader* header_;
};

TMHeader::TMHeader(TComponent* AOwner) : TMMaster(AOwner) { SetBounds(0, 0, 200, 19); }

TMHeader::~TMHeader() {
  // The peer goes with the control; it must not call back into a half-destroyed header.
  if (QWidget* view = Peer()) QObject::disconnect(view, nullptr, view, nullptr);
  // The view owns the model and deletes it. Nulling the pointer makes SectionsChanged skip the
  // model from now on.
  model_ = nullptr;
  // The grids still under the header forget it.
  std::vector<Siatka> siatki;
  // Swapping first means a zapomnij that calls OdlaczSiatke edits the now-empty member, not the
  // vector being walked.
  siatki.swap(siatki_);
  for (const Siatka& s : siatki)
    if (s.zapomnij) s.zapomnij();
}

void TMHeader::SetParent(TWinControl* parent) {
  // The widget exists before the base SetParent runs, and a header with no parent never makes one.
  if (parent) CreatePeer();
  TMMaster::SetParent(parent);
}

QHeaderView* TMHeader::HeaderPeer() {
  CreatePeer();
  // This is null in a windowless run, where CreatePeer returns without a widget.
  return static_cast<QHeaderView*>(Peer());
}

void TMHeader::CreatePeer() {
  // Repeated calls reuse the first widget.
  if (Peer() || Windowless()) return;
  auto* view = new QHeaderView(Qt::Horizontal);
  model_ = new Model(this);
  model_->setParent(view);
  view->setModel(model_);
  view->setSectionsClickable(true);
  view->setSectionsMovable(false);
  view->setStretchLastSection(false);
  view->setSectionResizeMode(QHeaderView::Interactive);
  // The view is the context object, so these lambdas, which capture this, are dropped when the
  // view is destroyed.
  QObject::connect(view, &QHeaderView::sectionResized, view,
                   [this](int column, int, int size) { PeerResized(column, size); });
  QObject::connect(view, &QHeaderView::sectionClicked, view, [this](int column) { PeerClicked(column); });
  SetPeer(view);
  // The new view takes the current sections' widths, the stored offset and the sort mark at once.
  SectionsChanged();
}

void TMHeader::SetImages(TImageList* images) {
  images_ = images;
  SectionsChanged();
}

void TMHeader::SectionsChanged() {
  // This runs even without a widget and during a drag, so a grid under the header follows each
  // width.
  if (OnSectionsChanged) OnSectionsChanged();
  auto* view = static_cast<QHeaderView*>(Peer());
  if (!view || !model_ || fromPeer_) return;
  // resizeSection emits sectionResized. While pushing_ is set, PeerResized ignores those signals
  // instead of writing each pushed width back through SetSize.
  pushing_ = true;
  model_->Reset();
  // znak is the first active column with a sort mark. With marks -1, 1 and 0, znak is 1 and the
  // order is descending.
  int znak = -1;
  for (int i = 0; i < GetActiveSectionCount(); ++i) {
    view->resizeSection(i, GetActiveSections(i)->GetSize());
    if (znak < 0 && GetActiveSections(i)->GetImageIndex2() >= 0) znak = i;
  }
  view->setOffset(offset_);
  // The sort mark (second image) of a section.
  view->setSortIndicatorShown(znak >= 0);
  if (znak >= 0)
    view->setSortIndicator(znak, GetActiveSections(znak)->GetImageIndex2() == 1 ? Qt::DescendingOrder : Qt::AscendingOrder);
  pushing_ = false;
}

void TMHeader::FitTitles() {
  QHeaderView* view = HeaderPeer();
  // What a title needs beside its text: the margins on both sides and the sort mark, and a
  // little air. Without a widget (a windowless run, which has no style) the margins are those
  // of Qt's style on a platform without a theme, and the text is measured as boxes.
  int zapas = 2 * kMarginesTytulu + kZnacznikSortowania + 8;
  std::optional<QFontMetrics> fm;
  int boki = 0;
  if (view) {
    QStyle* st = view->style();
    zapas = 2 * st->pixelMetric(QStyle::PM_HeaderMargin, nullptr, view) +
            st->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, view) + 8;
    fm.emplace(view->font());
  } else {
    boki = vcl::BoxPixels(DrawnFont());
  }
  // The SetSize calls below are announced once, at EndUpdate, so the view is reset a single time.
  BeginUpdate();
  for (int i = 0; i < GetSections()->GetCount(); ++i) {
    TMSection* s = GetSections()->GetItem(i);
    int potrzeba = 0;
    // Hidden sections are fitted too. A title split by '\n' needs the width of its widest line
    // plus zapas.
    for (const QString& linia : QString::fromStdString(s->GetTitle().str()).split(QLatin1Char('\n')))
      potrzeba = std::max(potrzeba, (fm ? fm->horizontalAdvance(linia) : vcl::BoxLineWidth(linia, boki)) + zapas);
    // Sections only grow here; a wider section keeps its width.
    if (s->GetSize() < potrzeba) s->SetSize(potrzeba);
  }
  EndUpdate();
}

void TMHeader::SetScrollOffset(int x, const void* from) {
  // A przewin callback that calls back into SetScrollOffset returns here, so the grids do not
  // bounce the position between them.
  if (scrolling_) return;
  // The offset is kept even without a widget, and CreatePeer applies it later.
  offset_ = x;
  scrolling_ = true;
  if (auto* view = static_cast<QHeaderView*>(Peer())) view->setOffset(x);
  for (const Siatka& s : siatki_)
    if (s.siatka != from && s.przewin) s.przewin(x);
  scrolling_ = false;
}

void TMHeader::DolaczSiatke(const void* siatka, std::function<void(int)> przewin, std::function<void()> zapomnij) {
  // Removing first keeps one entry per pointer, so a second call replaces the callbacks.
  OdlaczSiatke(siatka);
  siatki_.push_back({siatka, std::move(przewin), std::move(zapomnij)});
}

void TMHeader::OdlaczSiatke(const void* siatka) {
  std::erase_if(siatki_, [siatka](const Siatka& s) { return s.siatka == siatka; });
}

void TMHeader::PeerResized(int column, int size) {
  if (pushing_) return;
  TMSection* s = GetActiveSections(column);
  // This skips a column past the active sections, and a width that already matches, which would
  // announce nothing new.
  if (!s || s->GetSize() == size) return;
  // The peer shows this width already: no refresh while the user drags.
  fromPeer_ = true;
  // SetSize announces the change. SectionsChanged still runs OnSectionsChanged but returns before
  // the model reset while fromPeer_ is set.
  s->SetSize(size);
  fromPeer_ = false;
}

void TMHeader::PeerClicked(int column) {
  // The keyboard modifiers are read when the click arrives. A click from the view is always
  // reported as a left button.
  TShiftState shift = 0;
  const Qt::KeyboardModifiers m = QGuiApplication::keyboardModifiers();
  if (m & Qt::ShiftModifier) shift |= ssShift;
  if (m & Qt::ControlModifier) shift |= ssCtrl;
  if (m & Qt::AltModifier) shift |= ssAlt;
  ClickSection(GetActiveSections(column), mbLeft, shift);
}

void TMHeader::ClickSection(TMSection* section, TMouseButton button, TShiftState shift) {
  // This stops a null section, one from another collection, a hidden one, and one with AllowClick
  // off.
  if (!section || section->GetCollection() != GetSections() || !section->GetActive() || !section->GetAllowClick())
    return;
  if (OnSectionClick) OnSectionClick(this, section, button, shift);
}
