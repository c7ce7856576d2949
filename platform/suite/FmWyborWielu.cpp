/*
 * Builds a fixed-layout modal dialog with a search box, a check list and four buttons, and uses it
 * through TWyborWieluOkno to pick many elements or one. Typing hides the rows whose text lacks the
 * search text, and the two tick buttons act only on shown rows. Each caller fills the list from
 * elementy in order, so a row index is an index into elementy. It then shows the form modally,
 * reads the result and frees the form.
 */
#include "platform/suite/FmWyborWielu.h"

#include <QString>

TFmWyborWielu::TFmWyborWielu(TComponent* AOwner) : TForm(AOwner) {
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  Font()->SetName("Arial");
  Font()->SetHeight(-13);
  SetClientWidth(320);
  SetClientHeight(380);
  EdSzukaj = new TEdit(this);
  EdSzukaj->SetParent(this);
  EdSzukaj->SetBounds(8, 8, 304, 24);
  // Every edit filters again at once, and rows hidden by the filter keep their ticks.
  EdSzukaj->OnChange = [this](TObject*) { Filtruj(); };
  Lista = new TCheckListBox(this);
  Lista->SetParent(this);
  Lista->SetBounds(8, 38, 304, 294);
  BtnWszystkie = new TButton(this);
  BtnWszystkie->SetParent(this);
  BtnWszystkie->SetBounds(8, 342, 70, 28);
  BtnWszystkie->SetCaption("Wszystkie");
  BtnWszystkie->OnClick = [this](TObject*) { ZaznaczWidoczne(true); };
  BtnZadne = new TButton(this);
  BtnZadne->SetParent(this);
  BtnZadne->SetBounds(80, 342, 70, 28);
  BtnZadne->SetCaption("Żadne");
  BtnZadne->OnClick = [this](TObject*) { ZaznaczWidoczne(false); };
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

void TFmWyborWielu::Filtruj() {
  // The search text is trimmed; an empty one is contained in every text, so all rows show.
  const QString szukany = QString::fromStdString(EdSzukaj->GetText().str()).trimmed();
  for (int i = 0; i < Lista->Count(); ++i)
    Lista->SetRowHidden(i, !QString::fromStdString(Lista->GetText(i).str()).contains(szukany, Qt::CaseInsensitive));
}

void TFmWyborWielu::ZaznaczWidoczne(bool zaznacz) {
  for (int i = 0; i < Lista->Count(); ++i)
    if (!Lista->GetRowHidden(i)) Lista->SetChecked(i, zaznacz);
}

bool TWyborWieluOkno::Wybierz(const AnsiString& tytul, const std::vector<TElementListy>& elementy,
                              TMacSetOfIntegers& zaznaczone) {
  AnsiString filtr;
  return WybierzZFiltrem(tytul, elementy, zaznaczone, filtr);
}

bool TWyborWieluOkno::WybierzZFiltrem(const AnsiString& tytul, const std::vector<TElementListy>& elementy,
                                      TMacSetOfIntegers& zaznaczone, AnsiString& filtr) {
  auto* okno = vcl::Create<TFmWyborWielu>(nullptr);
  okno->SetCaption(tytul);
  for (const TElementListy& e : elementy) okno->Lista->Add(e.Opis, zaznaczone.Contains(e.Id));
  // The passed filter is put back and applied before showing, so the dialog opens narrowed as the
  // user left it.
  okno->EdSzukaj->SetText(filtr);
  okno->Filtruj();
  bool ok = okno->ShowModal() == mrOk;
  if (ok) {
    // Only on OK is the set rebuilt, from every row including hidden ones; on cancel zaznaczone
    // and filtr stay as passed.
    zaznaczone.Clear();
    for (size_t i = 0; i < elementy.size(); ++i)
      if (okno->Lista->GetChecked(static_cast<int>(i))) zaznaczone.Add(elementy[i].Id);
    filtr = okno->EdSzukaj->GetText();
  }
  okno->Free();
  return ok;
}

void TFmWyborWielu::UstawJedenWybor() {
  jeden_ = true;
  BtnWszystkie->SetVisible(false);
  BtnZadne->SetVisible(false);
  Lista->SetOneMark(true);
  // A double click closes with OK, so that WybranyWiersz can take the current row.
  Lista->OnDblClick = [this](TObject*) { SetModalResult(mrOk); };
}

int TFmWyborWielu::WybranyWiersz() const {
  // A ticked row wins over the current row, and a current row hidden by the filter does not count.
  for (int i = 0; i < Lista->Count(); ++i)
    if (Lista->GetChecked(i)) return i;
  const int r = Lista->GetItemIndex();
  return r >= 0 && !Lista->GetRowHidden(r) ? r : -1;
}

bool TWyborWieluOkno::WybierzJeden(const AnsiString& tytul, const std::vector<TElementListy>& elementy, int& id) {
  auto* okno = vcl::Create<TFmWyborWielu>(nullptr);
  okno->SetCaption(tytul);
  okno->UstawJedenWybor();
  for (const TElementListy& e : elementy) okno->Lista->Add(e.Opis, e.Id == id);
  // Makes the row of the passed id current; when ids repeat, the last such row wins.
  for (size_t i = 0; i < elementy.size(); ++i)
    if (elementy[i].Id == id) okno->Lista->SetItemIndex(static_cast<int>(i));
  const bool ok = okno->ShowModal() == mrOk;
  // The row is read before Free, because the list goes with the form.
  const int w = okno->WybranyWiersz();
  okno->Free();
  if (!ok || w < 0) return false;
  // Row w indexes elementy because the rows were added in its order.
  id = elementy[static_cast<size_t>(w)].Id;
  return true;
}
