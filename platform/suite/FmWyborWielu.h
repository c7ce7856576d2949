// The multi-choice list window: a search field that narrows the shown rows, the elements with
// check boxes, "Wszystkie" and "Żadne" (tick and clear the shown rows), OK (Enter) and
// "Anuluj" (Esc). Installed as the list modules' multi-choice window for a user at the screen.
#pragma once

#include "platform/vcl/CheckListBox.h"
#include "platform/suite/WyborWielokrotny.h"
#include "platform/vcl/Button.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Form.h"

class TFmWyborWielu : public TForm {
public:
  explicit TFmWyborWielu(TComponent* AOwner);
  // Shows the rows whose text holds the search text, without regard to case.
  void Filtruj();
  // Ticks or clears every shown row.
  void ZaznaczWidoczne(bool zaznacz);
  // One element only: "Wszystkie" and "Żadne" go, a tick clears the others, and Enter or a
  // double click takes the current row when nothing is ticked.
  void UstawJedenWybor();
  bool JedenWybor() const { return jeden_; }
  // The ticked row, else the current one; -1 when none.
  int WybranyWiersz() const;
  TEdit* EdSzukaj;
  TButton* BtnWszystkie;
  TButton* BtnZadne;
  TCheckListBox* Lista;
  TButton* BtnOK;
  TButton* BtnAnuluj;

private:
  bool jeden_ = false;
};

class TWyborWieluOkno : public IWyborWielokrotny {
public:
  bool Wybierz(const AnsiString& tytul, const std::vector<TElementListy>& elementy,
               TMacSetOfIntegers& zaznaczone) override;
  bool WybierzJeden(const AnsiString& tytul, const std::vector<TElementListy>& elementy, int& id) override;
  bool WybierzZFiltrem(const AnsiString& tytul, const std::vector<TElementListy>& elementy,
                       TMacSetOfIntegers& zaznaczone, AnsiString& filtr) override;
};
