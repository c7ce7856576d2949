// Base of the transfer data modules: a component with an optional owner.
#pragma once

#include "platform/vcl/Component.h"

class TDmBase : public TComponent {
public:
  explicit TDmBase(TComponent* AOwner) : TComponent(AOwner) {}
};
