/*
 * Builds a fixed login dialog in code: three label-and-control rows 30 pixels apart, and OK and
 * Anuluj buttons that close the modal loop with mrOk or mrCancel. Load fills the controls from a
 * request, and Store copies the choice back. RunLoginWindow creates the form, shows it modally,
 * and stores only on OK, then frees the form in either case.
 */
#include "platform/vcl/LoginDialog.h"

TFmLogin::TFmLogin(TComponent* AOwner) : TForm(AOwner) {
  SetCaption("Logowanie");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  Font()->SetName("Arial");
  Font()->SetHeight(-13);
  SetBounds(0, 0, 320, 150);
  // Each label sits at x 12, 3 pixels below its row's top.
  auto label = [this](const char* text, int top) {
    auto* l = new TLabel(this);
    l->SetParent(this);
    l->SetCaption(text);
    l->SetLeft(12);
    l->SetTop(top + 3);
  };
  label("Połączenie:", 12);
  CbPolaczenie = new TComboBox(this);
  CbPolaczenie->SetParent(this);
  CbPolaczenie->SetStyle(csDropDownList);
  CbPolaczenie->SetBounds(110, 12, 196, 22);
  label("Użytkownik:", 42);
  EdUzytkownik = new TEdit(this);
  EdUzytkownik->SetParent(this);
  EdUzytkownik->SetBounds(110, 42, 196, 22);
  label("Hasło:", 72);
  EdHaslo = new TEdit(this);
  EdHaslo->SetParent(this);
  EdHaslo->SetPasswordChar('*');
  EdHaslo->SetBounds(110, 72, 196, 22);
  BtnOK = new TButton(this);
  BtnOK->SetParent(this);
  BtnOK->SetCaption("OK");
  BtnOK->SetModalResult(mrOk);
  // Enter presses OK, and Escape presses Anuluj through SetCancel below.
  BtnOK->SetDefault(true);
  // The buttons end at 231+75 = 306, the same right edge as the controls at 110+196.
  BtnOK->SetBounds(150, 110, 75, 25);
  BtnAnuluj = new TButton(this);
  BtnAnuluj->SetParent(this);
  BtnAnuluj->SetCaption("Anuluj");
  BtnAnuluj->SetModalResult(mrCancel);
  BtnAnuluj->SetCancel(true);
  BtnAnuluj->SetBounds(231, 110, 75, 25);
}

void TFmLogin::Load(const vcl::LoginRequest& r) {
  // An empty request caption keeps "Logowanie".
  if (!r.Caption.IsEmpty()) SetCaption(r.Caption);
  CbPolaczenie->Items()->BeginUpdate();
  CbPolaczenie->Items()->Clear();
  for (const AnsiString& c : r.Connections) CbPolaczenie->Items()->Add(c);
  CbPolaczenie->Items()->EndUpdate();
  int i = CbPolaczenie->Items()->IndexOf(r.Connection);
  // A connection not in the list selects the first name.
  CbPolaczenie->SetItemIndex(i >= 0 ? i : 0);
  EdUzytkownik->SetText(r.User);
  // The password field always starts empty, whatever the request holds.
  EdHaslo->SetText(AnsiString());
}

void TFmLogin::Store(vcl::LoginRequest& r) const {
  r.Connection = CbPolaczenie->GetText();
  r.User = EdUzytkownik->GetText();
  r.Password = EdHaslo->GetText();
}

namespace vcl {
bool RunLoginWindow(LoginRequest& r) {
  auto* f = vcl::Create<TFmLogin>(nullptr);
  f->Load(r);
  // Store runs only on mrOk, so a cancelled dialog leaves the request as given.
  bool ok = f->ShowModal() == mrOk;
  if (ok) f->Store(r);
  f->Free();
  return ok;
}
}  // namespace vcl
