// The multi-choice list window: the elements with check boxes, OK and "Anuluj". Installed as
// the list modules' multi-choice window for a user at the screen.
#pragma once

#include "platform/vcl/CheckListBox.h"
#include "platform/suite/WyborWielokrotny.h"
#include "platform/vcl/Button.h"
#include "platform/vcl/Form.h"

class TFmWyborWielu : public TForm {
public:
  explicit TFmWyborWielu(TComponent* AOwner);
  TCheckListBox* Lista;
  TButton* BtnOK;
  TButton* BtnAnuluj;
};

class TWyborWieluOkno : public IWyborWielokrotny {
public:
  bool Wybierz(const AnsiString& tytul, const std::vector<TElementListy>& elementy,
               TMacSetOfIntegers& zaznaczone) override;
};
