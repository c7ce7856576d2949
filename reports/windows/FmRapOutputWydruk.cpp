// The output window's printing: the print menu or the direct printout by the print mode,
// the comment handed to the report, and the chart's settings and picture for a printout
// with chart. The printout itself is the report's.
#include <algorithm>

#include "platform/brk/MLgTools.h"
#include "platform/chart/ChartPainter.h"
#include "platform/print/MPrintBand.h"
#include "platform/print/MPrintField.h"
#include "platform/vcl/CheckBox.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Memo.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/RunMode.h"
#include "platform/vcl/ScrollBar.h"
#include "platform/vcl/StatusButtonBar.h"
#include "platform/vcl/TextGrid.h"
#include "reports/base/OrxRapOutput.h"
#include "reports/data/ParamRapBuf.h"
#include "reports/windows/FmRapOutput.h"

namespace {

// The items of the print menu: when shown, and the print mode of each.
struct PozycjaDruku {
  const char* nazwa;
  const char* tekst;
  bool zWykresem;     // shown only with the chart beside the table
  bool dynamiczna;    // shown only with print mode 2; always the dynamic printout
  int tryb;           // 0 table, 1 table and chart, 2 chart
};
constexpr PozycjaDruku kPozycjeDruku[] = {
    {"PMIGrid", "Wydruk standardowy", false, false, 0},
    {"PMIGridDynamiczny", "Wydruk dynamiczny", false, true, 0},
    {"PMIWykres", "Wykres", true, false, 2},
    {"PMIWykresDynamiczny", "Wykres dynamiczny", true, true, 2},
    {"PMIGridWykres", "Wydruk standardowy z wykresem", true, false, 1},
    {"PMIGridWykresDynamiczny", "Wydruk dynamiczny z wykresem", true, true, 1},
};

// The chart settings printed beside the chart: a control's caption and state, two a row.
struct UstawienieWydruku {
  const char* etykieta;
  const char* kontrolka;
};
constexpr UstawienieWydruku kUstawieniaWydruku[8][2] = {
    {{"LZoom", "SbZoom"}, {"LNachylenie", "SbNachylenie"}},
    {{"LRotation", "SbRotation"}, {"CBLegenda", "CBLegenda"}},
    {{"LRodzWykresu", "CbRodzWykresu"}, {"CBSzarosc", "CBSzarosc"}},
    {{"LPokaz1", "CbPokaz"}, {"LPomZer", "CbPomZer"}},
    {{"LZbijPozostale", "CbZbijPozostale"}, {"CBAnimacja", "CBAnimacja"}},
    {{"CbLiniePion", "CbLiniePion"}, {"CbLiniePoziom", "CbLiniePoziom"}},
    {{"CbJednoliteKolory", "CbJednoliteKolory"}, {"CbObramowanie", "CbObramowanie"}},
    {{"LEtykieta", "CbEtykieta"}, {"CbObramowanieDanych", "CbObramowanieDanych"}},
};

}  // namespace

std::vector<AnsiString> TFmRapOutput::PozycjeMenuDruku() const {
  std::vector<AnsiString> wynik;
  for (const PozycjaDruku& p : kPozycjeDruku)
    if ((!p.zWykresem || PokazWykresObok) && (!p.dynamiczna || TrybDrukowania == 2)) wynik.push_back(p.nazwa);
  return wynik;
}

void TFmRapOutput::UtworzMenuDruku() {
  PopMenDruk = new TPopupMenu(this);
  PopMenDruk->SetName("PopMenDruk");
  for (const PozycjaDruku& p : kPozycjeDruku) {
    const AnsiString n = p.nazwa;
    PopMenDruk->Add(n, Tekst((n + "_Caption").c_str(), p.tekst), [this, n](TObject*) { DrukujPozycje(n); });
  }
}

void TFmRapOutput::Drukuj() {
  if (PokazWykresObok || TrybDrukowania == 2) {
    const std::vector<AnsiString> widoczne = PozycjeMenuDruku();
    for (int i = 0; i < PopMenDruk->Items()->Count(); ++i) {
      TMenuItem* p = PopMenDruk->Items()->Items(i);
      p->SetVisible(std::find(widoczne.begin(), widoczne.end(), p->GetName()) != widoczne.end());
    }
    PokazMenu("Drukuj", PopMenDruk);
    return;
  }
  if (!Raport) return;
  WykonajZajety([this] {
    PrzekazKomentarz();
    if (TrybDrukowania != 1) {
      Raport->Drukuj(0);
      return;
    }
    ZachowajSortowanie = true;
    try {
      ReformatujOkno(false);
      Raport->DrukujZWykresem(KluczOkna, 0);
    } catch (...) {
      ZachowajSortowanie = false;
      throw;
    }
    ZachowajSortowanie = false;
  });
}

void TFmRapOutput::DrukujPozycje(const AnsiString& pozycja) {
  if (!Raport) return;
  const PozycjaDruku* p = nullptr;
  for (const PozycjaDruku& x : kPozycjeDruku)
    if (pozycja == x.nazwa) p = &x;
  if (!p) return;
  WykonajZajety([this, p] {
    PrzekazKomentarz();
    if (p->dynamiczna || TrybDrukowania == 1) Raport->DrukujZWykresem(KluczOkna, p->tryb);
    else Raport->Drukuj(p->tryb);
  });
}

void TFmRapOutput::PrzekazKomentarz() {
  if (!Raport) return;
  PrzejdzDoKontrolki(true);
  const AnsiString tekst = MEdKomentarz->GetText();
  PrzejdzDoKontrolki(false);
  Raport->UstawKomentarz(tekst);
}

namespace {

// The width and height of a print field: the widths of its band's columns and the heights of
// its rows, from its first to its last.
QSize RozmiarPola(const TMPrintField& pole) {
  int szer = 0, wys = 0, od = 0, doo = 0;
  TMPrintBand* b = pole.GetColBegin() ? pole.GetColBegin()->GetBand() : nullptr;
  if (b && kvprint::Zakres(pole.GetColBegin(), pole.GetColEnd(), od, doo))
    for (int i = od; i <= doo; ++i) szer += b->GetColumns()->GetItem(i)->GetWidth();
  b = pole.GetRowBegin() ? pole.GetRowBegin()->GetBand() : nullptr;
  if (b && kvprint::Zakres(pole.GetRowBegin(), pole.GetRowEnd(), od, doo))
    for (int i = od; i <= doo; ++i) wys += b->GetRows()->GetItem(i)->GetHeight();
  return QSize(szer, wys);
}

}  // namespace

void TFmRapOutput::DodajParametryWykresu(ParamRapBuf* parametry, TMPrintField* pole) {
  if (parametry) {
    parametry->Czysc();
    const AnsiString tak = Tekst("TxtTak", "Tak"), nie = Tekst("TxtNie", "Nie");
    auto nazwa = [this](const char* n) {
      TComponent* c = FindComponent(n);
      auto* k = dynamic_cast<TControl*>(c);
      return k ? k->GetCaption() : AnsiString();
    };
    auto wartosc = [this, &tak, &nie](const char* n) {
      TComponent* c = FindComponent(n);
      if (auto* s = dynamic_cast<TScrollBar*>(c)) return IntToStr(s->GetPosition());
      if (auto* l = dynamic_cast<TComboBox*>(c)) return l->GetText();
      if (auto* p = dynamic_cast<TCheckBox*>(c)) return p->GetChecked() ? tak : nie;
      return AnsiString();
    };
    ParamRapRec rek;
    for (const auto& wiersz : kUstawieniaWydruku) {
      rek.Czysc();
      rek.NazwaParam = nazwa(wiersz[0].etykieta);
      rek.WartoscParam = wartosc(wiersz[0].kontrolka);
      rek.NazwaParam2 = nazwa(wiersz[1].etykieta);
      rek.WartoscParam2 = wartosc(wiersz[1].kontrolka);
      parametry->DodajParam(rek);
    }
  }
  // The picture of the chart for the print field's rectangle: its right and bottom edge (the
  // field's width and height in tenths of a millimetre, from its top left corner) times 0.6.
  if (!pole) return;
  const QSize prostokat = RozmiarPola(*pole);
  MetaplikWykresu = chart::DrawToImage(*Chart, QSize(static_cast<int>(prostokat.width() * 0.6),
                                                     static_cast<int>(prostokat.height() * 0.6)));
  *pole->GetPicture() = MetaplikWykresu;
}
