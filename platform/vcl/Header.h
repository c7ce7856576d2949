// TMMaster and TMHeader: a grid's column header. The master owns the sections and answers the
// active (shown) ones in display order; the header shows them in a QHeaderView peer (titles,
// title alignments, widths, images of its image list), takes the widths the user drags and
// reports clicks on clickable sections. A header created with no parent is never shown and
// serves as a plain column list with no widget (printouts and exports build their columns in
// one, also without a Qt application).
#pragma once

#include <functional>
#include <vector>

#include "platform/vcl/Control.h"
#include "platform/vcl/HeaderSections.h"
#include "platform/vcl/Mouse.h"

class QHeaderView;
class TImageList;
class TMHeader;

class TMMaster : public TWinControl {
public:
  ~TMMaster() override;

  TMSections* GetSections() { return &sections_; }
  const TMSections* GetSections() const { return &sections_; }
  int GetActiveSectionCount() const;
  // The i-th active section in display order, or null.
  TMSection* GetActiveSections(int i) const;
  // The section of that name (letter case ignored), or null.
  TMSection* FindSection(const AnsiString& name) const { return sections_.Find(name); }

  void BeginUpdate() { sections_.BeginUpdate(); }
  void EndUpdate() { sections_.EndUpdate(); }

protected:
  explicit TMMaster(TComponent* AOwner);
  // The sections changed.
  virtual void SectionsChanged() {}

private:
  TMSections sections_;
};

using TMSectionClickEvent =
    std::function<void(TMHeader* header, TMSection* section, TMouseButton button, TShiftState shift)>;

class TMHeader : public TMMaster {
public:
  explicit TMHeader(TComponent* AOwner);
  ~TMHeader() override;

  // Pictures for the sections' image indexes (not owned).
  TImageList* GetImages() const { return images_; }
  void SetImages(TImageList* images);

  // A click on an active section that may be clicked.
  TMSectionClickEvent OnSectionClick;
  // After any change of the sections (a grid under the header follows its columns).
  std::function<void()> OnSectionsChanged;
  // Runs OnSectionClick as a click on that section would (nothing for a hidden or
  // unclickable section).
  void ClickSection(TMSection* section, TMouseButton button = mbLeft, TShiftState shift = 0);

  // Widens each section too narrow for its title (with the room of the sort mark) to show the
  // title whole.
  void FitTitles();
  // Without a widget: the margin on each side of a title and the room of the sort mark, as Qt's
  // style on a platform without a theme (its Windows style) gives them.
  static constexpr int kMarginesTytulu = 4;
  static constexpr int kZnacznikSortowania = 16;

  // The header's widget, made on first use (needs the Qt application). A header gets it when
  // it is given a parent; one without a parent never needs Qt.
  QHeaderView* HeaderPeer();
  void SetParent(TWinControl* parent) override;

  // The grids under the header scroll sideways together: the one the user scrolled tells its
  // position, the header's titles and the other grids follow it.
  void SetScrollOffset(int x, const void* from = nullptr);
  int GetScrollOffset() const { return offset_; }
  // A grid under the header: how it is scrolled, and how it forgets a header that goes first.
  void DolaczSiatke(const void* siatka, std::function<void(int)> przewin, std::function<void()> zapomnij);
  void OdlaczSiatke(const void* siatka);

protected:
  void SectionsChanged() override;

private:
  class Model;
  void CreatePeer();
  void PeerResized(int column, int size);
  void PeerClicked(int column);

  Model* model_ = nullptr;  // owned by the peer
  TImageList* images_ = nullptr;
  bool pushing_ = false;
  bool fromPeer_ = false;
  int offset_ = 0;
  bool scrolling_ = false;
  struct Siatka {
    const void* siatka;
    std::function<void(int)> przewin;
    std::function<void()> zapomnij;
  };
  std::vector<Siatka> siatki_;
};
