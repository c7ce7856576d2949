// The rebuild of a report's chart from its chart interface.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "platform/brk/TxTools.h"
#include "platform/vcl/CheckBox.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/ScrollBar.h"
#include "reports/base/OrxRapBase.h"
#include "reports/windows/PanelWykresu.h"

namespace {

// This colour is given to every point while CbJednoliteKolory is checked.
constexpr TColor kJednolityKolor = 0x82BE40;
// Kinds 0 to 4 have their own branches in WykonajWykres; any other value takes the default branch
// and keeps its own mark background.
constexpr int kRodzajeWykresu = 5;
// The lumping share, per cent, by the index of CbZbijPozostale.
constexpr double kUdzialy[] = {0, 0.1, 0.5, 1, 2, 5};
// The label style by the index of CbEtykieta: brak, nazwa, procent, wartość, nazwa - procent.
constexpr unsigned char kStyleEtykiet[] = {smsValue, smsLabel, smsPercent, smsValue, smsLabelPercent};

// Values under 0.0001 in magnitude count as zero when zero points are skipped.
bool Zero(double y) { return std::fabs(y) < 0.0001; }

}  // namespace

TChartSeries* TPanelWykresu::WybierzSerieWykresu(int rodzaj, TChart* wykres) {
  // An index outside 0 to 6 falls back to series 2. Only the chosen series is activated; the
  // others stay as CzyscSerieWykresu left them.
  TChartSeries* s = wykres->Series(rodzaj >= 0 && rodzaj <= 6 ? rodzaj : 2);
  s->Active = true;
  return s;
}

void TPanelWykresu::CzyscSerieWykresu(TChart* wykres) {
  for (int i = 0; i < wykres->SeriesCount(); ++i) {
    wykres->Series(i)->Clear();
    wykres->Series(i)->Active = false;
  }
}

TColor TPanelWykresu::KolorPunktu(int indeks) const {
  // Kolory is indexed without a range check, and the callers pass an index reduced modulo
  // LiczbaKolorow.
  return CbJednoliteKolory->GetChecked() ? kJednolityKolor : Kolory[static_cast<size_t>(indeks)];
}

// Tells whether the X values, truncated to whole numbers, rise by 1 from the first point, as in 5,
// 6, 7; fewer than two points count as consecutive. Lumping and zero skipping renumber X from 0,
// so the callers use this check to decide whether they may apply them.
bool TPanelWykresu::CzyKolejneX(int punkty) {
  if (punkty < 2) return true;
  const int s = CbPokaz->GetItemIndex(), s2 = CbPokaz2->GetItemIndex();
  auto x = [&](int i) {
    double v = 0;
    AnsiString etykieta;
    Raport->getChartX(s, i, v, etykieta);
    // The X2 call runs after getChartX on the same variables, so whatever it writes wins.
    Raport->getChartX2(s, s2, i, v, etykieta);
    return static_cast<long long>(std::trunc(v));
  };
  const long long x0 = x(0);
  for (int j = 1; j < punkty; ++j)
    if (x(j) != x0 + j) return false;
  return true;
}

int TPanelWykresu::WymuszoneZbijanie(int punkty, AnsiString* prog) {
  // Up to 200 points force nothing (-1). From 201 to 400 points, index 1 (0.1 %) is forced, and
  // above 400 index 2 (0.5 %), with the threshold text for the message. For example, 350 points
  // give 1 and "200".
  if (punkty <= 200) return -1;
  if (prog) *prog = punkty > 400 ? "400" : "200";
  return punkty > 400 ? 2 : 1;
}

AnsiString TPanelWykresu::TekstPozostale() const { return Tekst("TxtPozostale", "< pozostałe >"); }

void TPanelWykresu::PunktXY(int s, int s2, int i, double& x, double& y, AnsiString& etykietaX, AnsiString& etykietaY) {
  Raport->getChartX(s, i, x, etykietaX);
  Raport->getChartY(s, i, y, etykietaY);
  Raport->getChartX2(s, s2, i, x, etykietaX);
  Raport->getChartY2(s, s2, i, y, etykietaY);
}

void TPanelWykresu::WykonajWykres() {
  // Nothing is rebuilt without a report, or when the options ask for the report's chart check and
  // the report declines.
  if (!Raport || (Opcje.BudowaGdyCzyWykres && !Raport->CzyWykres())) return;
  const int s = CbPokaz->GetItemIndex();
  int n = 0;
  AnsiString tytul;
  Raport->getChartCaption(s, n, tytul);
  const int s2 = CbPokaz2->GetItemIndex();
  // The second caption call works on the same n and title, so it can change the point count used
  // below.
  Raport->getChartCaption2(s, s2, n, tytul);

  AnsiString prog;
  const int wymuszone = WymuszoneZbijanie(n, &prog);
  // Lumping is forced only when the user chose none; a level the user picked is kept even for many
  // points.
  if (CbZbijPozostale->GetItemIndex() == 0 && wymuszone >= 0) {
    CbZbijPozostale->SetItemIndex(wymuszone);
    TxTools::MsgBox(Tekst("TxtZaDuzo1", "Ponieważ ilość elementów jest zbyt duża (ponad ") + prog +
                        Tekst("TxtZaDuzo2", "),\nZostanie włączone zbijanie elementów o najmniejszej wartości."),
                    ORX_RAP_UWAGA(), 0);
  }
  const int etykieta = CbEtykieta->GetItemIndex();
  // An out-of-range label index keeps the previous StylEtykiet.
  if (etykieta >= 0 && etykieta < 5) StylEtykiet = kStyleEtykiet[etykieta];
  Chart->Legend.SymbolContinuous = true;
  Chart->Legend.SymbolGradient = RodzajWykresu != 2;
  CzyscSerieWykresu(Chart);
  const bool pomijajZera = CbPomZer->GetItemIndex() != 0;
  const int zbij = CbZbijPozostale->GetItemIndex();
  // For example, index 3 lumps the points whose magnitude is below 1 % of the sum of all
  // magnitudes.
  const double udzial = zbij >= 0 && zbij < 6 ? kUdzialy[zbij] : 0;
  const bool dwaOkresy = Raport->CzyDwaOkresy(s);
  // Two-period data is drawn only as bars (1) or lines (4); for any other kind the chart stays
  // cleared.
  if (dwaOkresy && RodzajWykresu != 1 && RodzajWykresu != 4) return;

  const TColor tloEtykiet = Chart->Monochrome ? 0xFFFFFF : 0x00FFFF;
  // The pie series is passed to Ubierz in every case, so its marks follow the frame setting even
  // when it is not drawn.
  TChartSeries* kolo = Chart->Series(0);
  TChartSeries* glowna = nullptr;
  TChartSeries* druga = nullptr;
  switch (RodzajWykresu) {
    case 0:
      WypelnijKolo(s, s2, n, udzial, pomijajZera, tytul);
      glowna = kolo;
      break;
    case 1:
      if (dwaOkresy) {
        WypelnijSlupkiDwochOkresow(s, n, udzial, pomijajZera, tytul);
        glowna = Chart->Series(1), druga = Chart->Series(5);
      } else {
        glowna = WybierzSerieWykresu(1, Chart);
        // Lumping and zero skipping are used only when the X values are consecutive. When neither
        // is asked for, the consecutive check is skipped.
        const bool kolejne = !(pomijajZera || udzial >= 0.001) || CzyKolejneX(n);
        UstawSerie(glowna, true, true);
        glowna->Title = tytul;
        WypelnijKolejne(glowna, s, s2, n, kolejne ? udzial : 0, pomijajZera && kolejne);
      }
      break;
    case 2:
      glowna = WybierzSerieWykresu(2, Chart);
      UstawSerie(glowna, true, true);
      glowna->Title = tytul;
      // Zeros are skipped here even when X is not consecutive, and the remaining points are then
      // renumbered from 0.
      WypelnijKolejne(glowna, s, s2, n, udzial >= 0.001 && CzyKolejneX(n) ? udzial : 0, pomijajZera);
      break;
    case 3:
      glowna = WybierzSerieWykresu(3, Chart);
      glowna->LinePen().Visible = CbObramowanieDanych->GetChecked();
      glowna->LinePen().Width = 2;
      glowna->Title = tytul;
      WypelnijLinie(glowna, s, s2, n);
      break;
    case 4:
      if (dwaOkresy) {
        WypelnijLinieDwochOkresow(s, n, pomijajZera, tytul);
        glowna = Chart->Series(4), druga = Chart->Series(6);
      } else {
        glowna = WybierzSerieWykresu(4, Chart);
        glowna->Title = tytul;
        WypelnijLinie(glowna, s, s2, n);
      }
      break;
    default:
      glowna = WybierzSerieWykresu(RodzajWykresu, Chart);
      glowna->Pen.Visible = CbObramowanieDanych->GetChecked();
      glowna->Pen.Width = 2;
      glowna->Marks.Visible = false;
      break;
  }
  // The two-period lines and the default branch keep the mark backgrounds they set; every other
  // kind gets the common label background.
  const bool tloWlasne = (RodzajWykresu == 4 && dwaOkresy) || RodzajWykresu < 0 || RodzajWykresu >= kRodzajeWykresu;
  if (!tloWlasne)
    for (TChartSeries* seria : {glowna, druga})
      if (seria) seria->Marks.BackColor = tloEtykiet;
  Ubierz(tytul, {glowna, druga, kolo});
}

void TPanelWykresu::UstawSerie(TChartSeries* seria, bool etykiety, bool legenda) {
  seria->Pen.Visible = CbObramowanieDanych->GetChecked();
  seria->Pen.Width = 2;
  seria->Marks.Visible = etykiety && CbEtykieta->GetItemIndex() != 0;
  seria->Marks.Style = StylEtykiet;
  seria->ShowInLegend = legenda && PokazLegende;
}

void TPanelWykresu::WypelnijKolo(int s, int s2, int n, double udzial, bool pomijajZera, const AnsiString& tytul) {
  TChartSeries* kolo = WybierzSerieWykresu(0, Chart);
  kolo->PiePen().Visible = CbObramowanieDanych->GetChecked();
  kolo->PiePen().Width = 2;
  // A negative n gives an empty value list.
  std::vector<double> wartosci(static_cast<size_t>(std::max(0, n)));
  AnsiString etykieta;
  for (int i = 0; i < n; ++i) {
    Raport->getChartY(s, i, wartosci[static_cast<size_t>(i)], etykieta);
    Raport->getChartY2(s, s2, i, wartosci[static_cast<size_t>(i)], etykieta);
  }
  std::vector<int> kolejnosc(wartosci.size());
  std::iota(kolejnosc.begin(), kolejnosc.end(), 0);
  // Ranks the points by value, ties in index order, so colour follows value and the smallest point
  // gets colour 0. For example, values 5, 1, 3 get ranks 2, 0, 1.
  std::stable_sort(kolejnosc.begin(), kolejnosc.end(),
                   [&](int a, int b) { return wartosci[static_cast<size_t>(a)] < wartosci[static_cast<size_t>(b)]; });
  std::vector<int> ranga(wartosci.size());
  for (size_t k = 0; k < kolejnosc.size(); ++k) ranga[static_cast<size_t>(kolejnosc[k])] = static_cast<int>(k);
  if (CbZbijPozostale->GetItemIndex() != 0) {
    kolo->OtherSlice.Style = 1;
    kolo->OtherSlice.Text = TekstPozostale();
    // Instead of lumping here, the pie receives the share as its other-slice value.
    kolo->OtherSlice.Value = udzial;
  } else {
    kolo->OtherSlice.Value = 0;
  }
  kolo->Title = tytul;
  // The values are read again rather than taken from wartosci, because each point's label is
  // needed too.
  for (int i = 0; i < n; ++i) {
    double y = 0;
    Raport->getChartY(s, i, y, etykieta);
    Raport->getChartY2(s, s2, i, y, etykieta);
    if (pomijajZera && Zero(y)) continue;
    kolo->AddPie(y, etykieta, KolorPunktu(ranga[static_cast<size_t>(i)] % LiczbaKolorow));
  }
}

void TPanelWykresu::WypelnijKolejne(TChartSeries* seria, int s, int s2, int n, double udzial, bool pomijajZera) {
  const bool zbijanie = udzial >= 0.001;
  double x = 0, y = 0, prog = 0, suma = 0;
  AnsiString etykietaX, etykietaY;
  if (zbijanie) {
    double razem = 0;
    for (int i = 0; i < n; ++i) {
      Raport->getChartY(s, i, y, etykietaY);
      Raport->getChartY2(s, s2, i, y, etykietaY);
      razem += std::fabs(y);
    }
    // For example, values 50, -30, 20 with a 1 % share give a threshold of 1.
    prog = std::fabs(razem * udzial / 100);
  }
  int F = 0;
  for (int i = 0; i < n; ++i) {
    PunktXY(s, s2, i, x, y, etykietaX, etykietaY);
    if (pomijajZera && Zero(y)) continue;
    // Points smaller in magnitude than the threshold are added, with their signs, into one rest
    // point instead of being drawn.
    if (zbijanie && prog > std::fabs(y)) {
      suma += y;
      continue;
    }
    // When points may be dropped, X becomes the running count so that the drawn points stay
    // contiguous.
    if (pomijajZera || zbijanie) x = F;
    seria->AddXY(x, y, etykietaX.IsEmpty() ? etykietaY : etykietaX, KolorPunktu(F % LiczbaKolorow));
    ++F;
  }
  // The rest point is added after all the others, and only when its sum is not near zero.
  if (std::fabs(suma) >= 0.001) {
    const int pozycja = F++;
    seria->AddXY(pozycja, suma, TekstPozostale(), KolorPunktu(F % LiczbaKolorow));
    ++F;
  }
}

void TPanelWykresu::WypelnijSlupkiDwochOkresow(int s, int n, double udzial, bool pomijajZera, const AnsiString& tytul) {
  // Lumping is dropped when the X values are not consecutive.
  if (udzial >= 0.001 && !CzyKolejneX(n)) udzial = 0;
  const bool zbijanie = udzial >= 0.001;
  TChartSeries* okres1 = WybierzSerieWykresu(1, Chart);
  TChartSeries* okres2 = WybierzSerieWykresu(5, Chart);
  UstawSerie(okres1, true, false);
  UstawSerie(okres2, true, false);
  double x = 0, y1 = 0, y2 = 0, prog = 0, suma1 = 0, suma2 = 0;
  AnsiString etykietaX, etykietaY;
  if (zbijanie) {
    double razem = 0;
    for (int i = 0; i < n; ++i) {
      Raport->getChartOkresy(s, i, y1, y2, etykietaY);
      // The threshold is based on the mean of the two periods' values at each point.
      razem += std::fabs((y1 + y2) / 2);
    }
    prog = std::fabs(razem * udzial / 100);
  }
  okres1->Title = tytul;
  const AnsiString okr2 = Tekst("TxtOkr2", "Okr2: ");
  int F = 0;
  for (int i = 0; i < n; ++i) {
    Raport->getChartX(s, i, x, etykietaX);
    Raport->getChartOkresy(s, i, y1, y2, etykietaY);
    // A point is skipped or lumped only when both of its periods qualify.
    if (pomijajZera && Zero(y1) && Zero(y2)) continue;
    if (zbijanie && prog > std::fabs(y1) && prog > std::fabs(y2)) {
      suma1 += y1;
      suma2 += y2;
      continue;
    }
    if (pomijajZera || zbijanie) x = F;
    const AnsiString etykieta = etykietaX.IsEmpty() ? etykietaY : etykietaX;
    // Both periods are drawn at the same x.
    okres1->AddXY(x, y1, etykieta, KolorPunktu(F % LiczbaKolorow));
    ++F;
    okres2->AddXY(x, y2, okr2 + etykieta, KolorPunktu((F % LiczbaKolorow) % 2));
    ++F;
  }
  // The rest points are added only when both sums are not near zero.
  if (std::fabs(suma1) >= 0.001 && std::fabs(suma2) >= 0.001) {
    ++F;
    okres1->AddXY(F, suma1, TekstPozostale(), KolorPunktu(F % LiczbaKolorow));
    ++F;
    okres2->AddXY(F, suma2, Tekst("TxtOkr2Pozostale", "Okr2: < pozostałe >"), KolorPunktu((F % LiczbaKolorow) % 2));
    ++F;
  }
}

void TPanelWykresu::WypelnijLinie(TChartSeries* seria, int s, int s2, int n) {
  double x = 0, y = 0;
  AnsiString etykietaX, etykietaY;
  for (int i = 0; i < n; ++i) {
    PunktXY(s, s2, i, x, y, etykietaX, etykietaY);
    // Lines draw every point at its own X in the series colour, with no zero skipping and no
    // lumping.
    seria->AddXY(x, y, etykietaX, seria->SeriesColor);
  }
}

void TPanelWykresu::WypelnijLinieDwochOkresow(int s, int n, bool pomijajZera, AnsiString& tytul) {
  // tytul is a reference, so the caller's title becomes the first period's name, and Ubierz shows
  // that name as the chart title.
  tytul = Tekst("TxtOkres1", "okres 1");
  TChartSeries* okres1 = WybierzSerieWykresu(4, Chart);
  TChartSeries* okres2 = WybierzSerieWykresu(6, Chart);
  okres2->Title = Tekst("TxtOkres2", "okres 2");
  if (Chart->Monochrome) {
    okres1->SeriesColor = okres2->SeriesColor = 0x000000;
    okres1->Marks.BackColor = okres2->Marks.BackColor = 0xFFFFFF;
  } else {
    okres1->SeriesColor = okres1->Marks.BackColor = 0x00FFFF;
    okres2->SeriesColor = okres2->Marks.BackColor = 0xFF0000;
  }
  okres1->Title = tytul;
  const AnsiString okr2 = Tekst("TxtOkr2", "Okr2: ");
  double x = 0, y1 = 0, y2 = 0;
  AnsiString etykietaX, etykietaY;
  for (int i = 0; i < n; ++i) {
    Raport->getChartX(s, i, x, etykietaX);
    Raport->getChartOkresy(s, i, y1, y2, etykietaY);
    // A point is skipped only when both periods are near zero.
    if (pomijajZera && Zero(y1) && Zero(y2)) continue;
    okres1->AddXY(x, y1, etykietaX, okres1->SeriesColor);
    okres2->AddXY(x, y2, okr2 + etykietaX, okres1->SeriesColor);
  }
}

void TPanelWykresu::Ubierz(const AnsiString& tytul, std::initializer_list<TChartSeries*> uzyte) {
  // Applied after the series are filled: the title, the axes, the 3D view taken from the scroll
  // bars, the grid lines and the frame checkbox.
  Chart->Title.Text = tytul;
  Chart->Title.Visible = true;
  Chart->LeftAxis.TitleCaption = AnsiString();
  Chart->LeftAxis.TitleSize = 3;
  Chart->BottomAxis.TitleCaption = AnsiString();
  Chart->BottomAxis.TitleSize = 2;
  Chart->Margins = {2, 2, 2, 2};
  // 3D is only switched on here, so an unchecked Cb3D leaves View3D as it was.
  if (Cb3D->GetChecked()) Chart->View3D = true;
  Chart->Chart3DPercent = 20;
  Chart->View3DWalls = false;
  Chart->View3DOptions.Perspective = 0;
  Chart->View3DOptions.Orthogonal = false;
  Chart->View3DOptions.Rotation = SbRotation->GetPosition();
  Chart->View3DOptions.Elevation = SbNachylenie->GetPosition();
  Chart->View3DOptions.Zoom = SbZoom->GetPosition();
  Chart->BottomAxis.GridVisible = CbLiniePion->GetChecked();
  Chart->LeftAxis.GridVisible = CbLiniePoziom->GetChecked();
  const bool ramka = CbObramowanie->GetChecked();
  Chart->WallsVisible = ramka;
  Chart->LeftAxis.AxisVisible = ramka;
  Chart->LeftAxis.LabelsVisible = ramka;
  Chart->BottomAxis.AxisVisible = ramka;
  for (TChartSeries* seria : uzyte) {
    if (!seria) continue;
    seria->Marks.SymbolVisible = ramka;
    // Transparency is only set here, never cleared, when the frame is turned off.
    if (!ramka) seria->Marks.Transparent = true;
  }
  Chart->Repaint();
}
