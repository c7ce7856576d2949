// TImageList: a list of images (icons) kept for other components, e.g. the tray icon.
#pragma once

#include <QIcon>
#include <functional>
#include <vector>

#include "platform/vcl/Component.h"

class TImageList : public TComponent {
public:
  explicit TImageList(TComponent* AOwner) : TComponent(AOwner) {}
  int Count() const { return static_cast<int>(images_.size()); }
  int Add(const QIcon& icon) { images_.push_back({icon, {}}); return Count() - 1; }
  // An image drawn when it is first asked for (a window that is never shown draws none).
  int Add(std::function<QIcon()> draw) { images_.push_back({QIcon(), std::move(draw)}); return Count() - 1; }
  // The image i, or an empty icon outside the list.
  QIcon GetIcon(int i) const {
    if (i < 0 || i >= Count()) return QIcon();
    Image& im = images_[static_cast<size_t>(i)];
    if (im.draw) {
      im.icon = im.draw();
      im.draw = nullptr;
    }
    return im.icon;
  }
  void Clear() { images_.clear(); }

private:
  struct Image {
    QIcon icon;
    std::function<QIcon()> draw;
  };
  mutable std::vector<Image> images_;
};
