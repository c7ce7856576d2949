// TDataModule: a non-visual container of components with creation and destruction events.
#pragma once

#include "platform/vcl/Component.h"

class TDataModule : public TComponent {
public:
  explicit TDataModule(TComponent* AOwner) : TComponent(AOwner) {}
  void AfterConstruction() override { if (OnCreate) OnCreate(this); }
  void BeforeDestruction() override { if (OnDestroy) OnDestroy(this); }
  TNotifyEvent OnCreate, OnDestroy;
};
