// TImageList: a list of images (icons) kept for other components, e.g. the tray icon.
#pragma once

#include <QIcon>
#include <vector>

#include "platform/vcl/Component.h"

class TImageList : public TComponent {
public:
  explicit TImageList(TComponent* AOwner) : TComponent(AOwner) {}
  int Count() const { return static_cast<int>(images_.size()); }
  int Add(const QIcon& icon) { images_.push_back(icon); return Count() - 1; }
  // The image i, or an empty icon outside the list.
  QIcon GetIcon(int i) const { return i >= 0 && i < Count() ? images_[static_cast<size_t>(i)] : QIcon(); }
  void Clear() { images_.clear(); }

private:
  std::vector<QIcon> images_;
};
