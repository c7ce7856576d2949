#include "platform/suite/FmWyborWielu.h"

TFmWyborWielu::TFmWyborWielu(TComponent* AOwner) : TForm(AOwner) {
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  Font()->SetName("Arial");
  Font()->SetHeight(-13);
  SetClientWidth(320);
  SetClientHeight(380);
  Lista = new TCheckListBox(this);
  Lista->SetParent(this);
  Lista->SetBounds(8, 8, 304, 324);
  BtnOK = new TButton(this);
  BtnOK->SetParent(this);
  BtnOK->SetBounds(156, 342, 75, 28);
  BtnOK->SetCaption("OK");
  BtnOK->SetModalResult(mrOk);
  BtnOK->SetDefault(true);
  BtnAnuluj = new TButton(this);
  BtnAnuluj->SetParent(this);
  BtnAnuluj->SetBounds(237, 342, 75, 28);
  BtnAnuluj->SetCaption("Anuluj");
  BtnAnuluj->SetModalResult(mrCancel);
  BtnAnuluj->SetCancel(true);
}

bool TWyborWieluOkno::Wybierz(const AnsiString& tytul, const std::vector<TElementListy>& elementy,
                              TMacSetOfIntegers& zaznaczone) {
  auto* okno = vcl::Create<TFmWyborWielu>(nullptr);
  okno->SetCaption(tytul);
  for (const TElementListy& e : elementy) okno->Lista->Add(e.Opis, zaznaczone.Contains(e.Id));
  bool ok = okno->ShowModal() == mrOk;
  if (ok) {
    zaznaczone.Clear();
    for (size_t i = 0; i < elementy.size(); ++i)
      if (okno->Lista->GetChecked(static_cast<int>(i))) zaznaczone.Add(elementy[i].Id);
  }
  okno->Free();
  return ok;
}
