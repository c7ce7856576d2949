#include "platform/vcl/Component.h"

#include <algorithm>

TComponent::TComponent(TComponent* AOwner) : owner_(AOwner) {
  if (owner_) owner_->Insert(this);
}

TComponent::~TComponent() {
  DestroyComponents();
  if (owner_) owner_->Remove(this);
}

namespace {

// SameText of two names. ASCII names (every form's) are compared byte by byte: SameText folds
// no other character to an ASCII one. A name with other characters is left to SameText.
bool SameName(const AnsiString& a, const AnsiString& b) {
  const std::string& x = a.str();
  const std::string& y = b.str();
  const size_t n = std::min(x.size(), y.size());
  for (size_t i = 0; i < n; ++i) {
    const unsigned char p = static_cast<unsigned char>(x[i]), q = static_cast<unsigned char>(y[i]);
    if ((p | q) & 0x80) return SameText(a, b);
    if (p != q && ((p | 0x20) != (q | 0x20) || (p | 0x20) < 'a' || (p | 0x20) > 'z')) return false;
  }
  return x.size() == y.size();
}

}  // namespace

TComponent* TComponent::FindComponent(const AnsiString& name) const {
  for (TComponent* c : components_)
    if (SameName(c->GetName(), name)) return c;
  return nullptr;
}

void TComponent::Free() {
  if (destroying_) return;
  destroying_ = true;
  BeforeDestruction();
  delete this;
}

void TComponent::DestroyComponents() {
  while (!components_.empty()) {
    TComponent* c = components_.back();
    components_.pop_back();
    c->owner_ = nullptr;
    c->Free();
  }
}

void TComponent::Remove(TComponent* c) {
  auto it = std::find(components_.begin(), components_.end(), c);
  if (it != components_.end()) components_.erase(it);
}
