// The controls' state and events driven from code, with widgets (the windowless run answers the
// same lines: tests/platform/vcl_windowless).
#include "tests/platform/vcl/ControlStateCases.h"
#include "tests/platform/vcl/VclTestSupport.h"

TEST_F(VclTest, ControlsKeepTheirStateAndRaiseTheirEvents) {
  for (const control_state::Case& c : control_state::Cases()) {
    TForm* form = vcl::Create<TForm>(nullptr);
    EXPECT_EQ(c.run(form), c.expected) << c.kind;
    form->Free();
  }
}
