// The rows of the filter window's panels as the widgets' font draws them: the designed places
// assume a narrower font, so a label's text may reach the field beside it, and lists were
// moved or narrowed for labels that fit their column here.
#include <QFontInfo>
#include <algorithm>
#include <vector>

#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Panel.h"
#include "reports/filter/FmRapFiltrObrMag.h"

namespace {

bool WJednymRzedzie(const TControl* a, const TControl* b) {
  return a->GetTop() < b->GetTop() + b->GetHeight() && b->GetTop() < a->GetTop() + a->GetHeight();
}

}  // namespace

void TFmRapFiltrObrMag::UlozEtykietyIPola() {
  const int kolumna = S(170), prawa = S(360), odstep = S(4);
  for (int i = 0; i < ScrollBox->ControlCount(); ++i) {
    auto* panel = dynamic_cast<TPanel*>(ScrollBox->Controls(i));
    if (!panel || !panel->GetVisible()) continue;
    std::vector<TControl*> kontrolki;
    for (int k = 0; k < panel->ControlCount(); ++k)
      if (panel->Controls(k)->GetVisible()) kontrolki.push_back(panel->Controls(k));
    for (TControl* c : kontrolki) {
      auto* etykieta = dynamic_cast<TLabel*>(c);
      if (!etykieta) continue;
      // The field to the right of the label on its row, and how many fields the row has.
      TControl* pole = nullptr;
      int pola = 0;
      for (TControl* x : kontrolki) {
        if (x == c || dynamic_cast<TLabel*>(x) || !WJednymRzedzie(x, c)) continue;
        ++pola;
        if (x->GetLeft() > c->GetLeft() && (!pole || x->GetLeft() < pole->GetLeft())) pole = x;
      }
      if (!pole) continue;
      const int koniec = c->GetLeft() + etykieta->TextWidth() + odstep;
      const int prawyPola = pole->GetLeft() + pole->GetWidth();
      const bool lista = dynamic_cast<TComboBox*>(pole) != nullptr;
      const bool szerokie = (lista || dynamic_cast<TEdit*>(pole)) && pole->GetLeft() >= kolumna - S(10) &&
                            prawyPola >= prawa - S(30);
      if (koniec > pole->GetLeft()) {
        if (szerokie) {
          // A wide field gives way to the whole text and keeps its right edge.
          pole->SetBounds(koniec, pole->GetTop(), std::max(S(40), prawyPola - koniec), pole->GetHeight());
        } else {
          // A narrow field (a date) keeps its place: the text is set smaller until it fits.
          QFont f = etykieta->TextFont();
          int piksele = QFontInfo(f).pixelSize();
          while (piksele > 8 && c->GetLeft() + etykieta->TextWidth() + odstep > pole->GetLeft()) {
            f.setPixelSize(--piksele);
            etykieta->SetTextFont(f);
          }
        }
      } else if (lista && pola == 1 && (pole->GetLeft() > kolumna || prawyPola < prawa) && koniec <= kolumna) {
        // A lone list moved or narrowed for nothing: back in the column.
        pole->SetBounds(kolumna, pole->GetTop(), prawa - kolumna, pole->GetHeight());
      } else if (lista && pola == 1 && prawyPola < prawa && pole->GetLeft() >= kolumna) {
        pole->SetBounds(pole->GetLeft(), pole->GetTop(), prawa - pole->GetLeft(), pole->GetHeight());
      }
    }
  }
}
