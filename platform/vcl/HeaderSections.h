// TMSection and TMSections: the sections of a column header. A section holds a column's key
// (its name), title, width (Size), cell and title alignments, whether it is shown (Active),
// whether it may be clicked, its first image index and a tag. The collection order is the
// display order; a section's Index is its position and setting it moves the section.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/rtl/AnsiString.h"

// 0 left, 1 right, 2 centred.
enum TMAlignment : int { maLeft = 0, maRight = 1, maCenter = 2 };

class TMSections;

class TMSection {
public:
  TMSection(const TMSection&) = delete;
  TMSection& operator=(const TMSection&) = delete;

  TMSections* GetCollection() const { return owner_; }

  const AnsiString& GetName() const { return name_; }
  void SetName(const AnsiString& v);
  // The name equals the given one, ignoring letter case.
  bool HasName(const AnsiString& name) const;
  const AnsiString& GetTitle() const { return title_; }
  void SetTitle(const AnsiString& v);
  int GetSize() const { return size_; }
  void SetSize(int v);
  TMAlignment GetAlignment() const { return alignment_; }
  void SetAlignment(TMAlignment v);
  TMAlignment GetTitleAlignment() const { return titleAlignment_; }
  void SetTitleAlignment(TMAlignment v);
  bool GetActive() const { return active_; }
  void SetActive(bool v);
  bool GetAllowClick() const { return allowClick_; }
  void SetAllowClick(bool v);
  int GetImageIndex() const { return imageIndex_; }
  void SetImageIndex(int v);
  // The second image: the sort mark, 0 ascending, 1 descending, -1 none; the header draws
  // the mark of the first active section that has one.
  int GetImageIndex2() const { return imageIndex2_; }
  void SetImageIndex2(int v);
  int GetTag() const { return tag_; }
  void SetTag(int v) { tag_ = v; }

  // Position in the collection; setting it moves the section there (clamped to the ends).
  int GetIndex() const;
  void SetIndex(int i);

  // Takes every property of the source (name included).
  void Assign(const TMSection& src);

private:
  friend class TMSections;
  explicit TMSection(TMSections* owner) : owner_(owner) {}
  void Changed();

  TMSections* owner_;
  AnsiString name_;
  AnsiString title_;
  int size_ = 50;
  TMAlignment alignment_ = maLeft;
  TMAlignment titleAlignment_ = maLeft;
  bool active_ = true;
  bool allowClick_ = true;
  int imageIndex_ = -1;
  int imageIndex2_ = -1;
  int tag_ = 0;
};

class TMSections {
public:
  TMSections() = default;
  ~TMSections();
  TMSections(const TMSections&) = delete;
  TMSections& operator=(const TMSections&) = delete;

  // A new section at the end.
  TMSection* Add();
  int GetCount() const { return static_cast<int>(items_.size()); }
  // Section i; null outside the collection.
  TMSection* GetItem(int i) const;
  // The first section of that name (letter case ignored), or null.
  TMSection* Find(const AnsiString& name) const;
  int IndexOf(const TMSection* s) const;
  void Delete(int i);
  void Clear();
  // Becomes a copy of the source's sections, in its order.
  void Assign(const TMSections& src);
  // Moves the section at from to position to.
  void Move(int from, int to);

  // Changes inside BeginUpdate/EndUpdate are announced once, at the last EndUpdate.
  void BeginUpdate() { ++updating_; }
  void EndUpdate();
  // Called after any change of the collection or of a section (the header shows it).
  std::function<void()> OnChange;

private:
  friend class TMSection;
  void Changed();

  std::vector<std::unique_ptr<TMSection>> items_;
  int updating_ = 0;
  bool pending_ = false;
};
