// The login window: a list of connection names, the user and the password (shown as '*').
#pragma once

#include "platform/vcl/Button.h"
#include "platform/vcl/Choosers.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Label.h"

class TFmLogin : public TForm {
public:
  explicit TFmLogin(TComponent* AOwner);
  // Fills the window from the request.
  void Load(const vcl::LoginRequest& r);
  // Copies the window's choice into the request.
  void Store(vcl::LoginRequest& r) const;

  TComboBox* CbPolaczenie;
  TEdit* EdUzytkownik;
  TEdit* EdHaslo;
  TButton* BtnOK;
  TButton* BtnAnuluj;
};

namespace vcl {
// Shows the login window modally; true when the user confirmed.
bool RunLoginWindow(LoginRequest& r);
}  // namespace vcl
