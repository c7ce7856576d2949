// Base objects of the class library: TObject, TComponent (owner deletes what it owns) and
// the event closure types.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/rtl/AnsiString.h"

class TObject {
public:
  virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

class TComponent : public TObject {
public:
  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* GetOwner() const { return owner_; }
  const AnsiString& GetName() const { return name_; }
  void SetName(const AnsiString& name) { name_ = name; }
  int GetTag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }

  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int i) const { return components_.at(static_cast<size_t>(i)); }
  // Owned component of that name (case-insensitive), or null.
  TComponent* FindComponent(const AnsiString& name) const;

  // Hooks around construction and destruction: vcl::Create calls AfterConstruction once the
  // most derived constructor is done; Free calls BeforeDestruction before deleting.
  virtual void AfterConstruction() {}
  virtual void BeforeDestruction() {}
  // Runs BeforeDestruction, then deletes the object (owned components go with it).
  void Free();

protected:
  // Frees every owned component now (the last one first).
  void DestroyComponents();

private:
  void Insert(TComponent* c) { components_.push_back(c); }
  void Remove(TComponent* c);

  TComponent* owner_ = nullptr;
  std::vector<TComponent*> components_;
  AnsiString name_;
  int tag_ = 0;
  bool destroying_ = false;
};

namespace vcl {
// Constructs a component and runs its AfterConstruction (as the class library does after the
// most derived constructor).
template <class T, class... A>
T* Create(A&&... args) {
  T* obj = new T(std::forward<A>(args)...);
  obj->AfterConstruction();
  return obj;
}
}  // namespace vcl
