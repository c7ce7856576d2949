/*
 * Builds and drives a chart view made of a chart filling its parent and a bottom panel of labels,
 * checkboxes, lists and scroll bars created from a table. The form then finds those controls by
 * name. Every checkbox, list and scroll bar reports to ReagujNaKontrolke, which updates the
 * chart's options and redraws it. UstawWykres attaches a report interface, fills the shown-value
 * lists from it and loads the saved settings from a registry key. ZapiszUstawieniaWykresu writes
 * them back in the order one of two option sets gives. UlozPanel moves whole columns of controls
 * into new rows when the panel is too narrow. The mouse handlers and a timer tilt, rotate and zoom
 * the chart in 3D mode.
 */
#include "reports/windows/PanelWykresu.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/brk/MException.h"
#include "platform/brk/MLgTools.h"
#include "platform/vcl/CheckBox.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/ScrollBar.h"
#include "platform/vcl/Timer.h"
#include "platform/win/ORXKonfigReg.h"
#include "reports/base/OrxRapChart.h"
#include "reports/windows/FmORXRapBase.h"

namespace {

const TColor kPaletaPaneluWykresu[] = {0x998200, 0xEC7226, 0x2647D2, 0x0000FF, 0xDEB887, 0xFF0000, 0x008A00, 0xFFFF00, 0x008000,
                          0x800080, 0x808080, 0xC0DCC0, 0xFF00FF, 0x95008C, 0xF0CAA6, 0x00FF00, 0x808080, 0x2E57DC,
                          0x000080, 0xC45B0A, 0x3CD1AD, 0x800000, 0x008080, 0x808000, 0x00FFFF, 0x00B977, 0xF0FBFF};

// The controls of the panel, in tab order. Lists hold their items separated by "|".
enum class Rodzaj { Etykieta, Pole, Lista, Suwak };
// lewo and gora are the designed position, which UlozPanel shifts by the column's offset. kolumna
// must be below kKolumny. For lists, tekst holds the items; for labels and checkboxes it is the
// caption.
struct OpisKontrolki {
  Rodzaj rodzaj;
  const char* nazwa;
  const char* tekst;
  int lewo, gora, szerokosc;
  int kolumna;  // the panel's column of controls, which moves as a whole
};
const OpisKontrolki kKontrolkiPaneluWykresu[] = {
    {Rodzaj::Etykieta, "LPokaz1", "Pokazywana wielkość:", 8, 8, 150, 0},
    {Rodzaj::Lista, "CbPokaz", "", 160, 4, 210, 0},
    {Rodzaj::Etykieta, "LblPokaz2", "Pokazywana wielkość 2:", 8, 32, 150, 0},
    {Rodzaj::Lista, "CbPokaz2", "", 160, 28, 210, 0},
    {Rodzaj::Etykieta, "LRodzWykresu", "Typ wykresu:", 8, 56, 150, 0},
    {Rodzaj::Lista, "CbRodzWykresu", "tortowy|słupkowy|obszarowy|wstęga|linie", 160, 52, 210, 0},
    {Rodzaj::Etykieta, "LEtykieta", "Etykieta:", 8, 80, 150, 0},
    {Rodzaj::Lista, "CbEtykieta", "brak|nazwa|procent|wartość|nazwa - procent", 160, 76, 210, 0},
    {Rodzaj::Etykieta, "LPomZer", "Pomiń zerowe:", 385, 8, 215, 1},
    {Rodzaj::Lista, "CbPomZer", "nie|tak", 600, 4, 80, 1},
    {Rodzaj::Etykieta, "LZbijPozostale", "Zbij pozostałe o wartości poniżej:", 385, 32, 215, 1},
    {Rodzaj::Lista, "CbZbijPozostale", "nie|0,1%|0,5%|1%|2%|5%", 600, 28, 80, 1},
    {Rodzaj::Etykieta, "LZoom", "Powiększenie:", 385, 56, 100, 1},
    {Rodzaj::Suwak, "SbZoom", "", 490, 56, 190, 1},
    {Rodzaj::Etykieta, "LNachylenie", "Nachylenie:", 385, 80, 100, 1},
    {Rodzaj::Suwak, "SbNachylenie", "", 490, 80, 190, 1},
    {Rodzaj::Etykieta, "LRotation", "Obrót:", 385, 104, 100, 1},
    {Rodzaj::Suwak, "SbRotation", "", 490, 104, 190, 1},
    {Rodzaj::Pole, "CbJednoliteKolory", "Jednolite kolory wykresu:", 695, 6, 200, 2},
    {Rodzaj::Pole, "CbObramowanie", "Obramowanie:", 695, 30, 200, 2},
    {Rodzaj::Pole, "CbObramowanieDanych", "Obramowanie danych:", 695, 54, 200, 2},
    {Rodzaj::Pole, "CBAnimacja", "Animacja:", 695, 78, 200, 2},
    {Rodzaj::Pole, "Cb3D", "3D:", 695, 102, 200, 2},
    {Rodzaj::Pole, "CBLegenda", "Legenda", 905, 6, 110, 3},
    {Rodzaj::Pole, "CBSzarosc", "Szarość", 905, 30, 110, 3},
    {Rodzaj::Pole, "CbLiniePion", "Linie pion", 905, 54, 110, 3},
    {Rodzaj::Pole, "CbLiniePoziom", "poziom", 905, 78, 110, 3},
};
// The panel never gets lower than kWysokoscPanelu. kKolumny sizes the column arrays in UlozPanel
// and must cover every kolumna in the table.
constexpr int kWysokoscPanelu = 130;
constexpr int kKolumny = 4;

// Null-terminated setting orders for the two option sets. Every name must appear in kUstawienia,
// since the read and write loops use the found entry directly. The window order uses JednKolory
// and stores no chart width, while the beside-table order uses JednoliteKolory and
// SzerokoscWykresu.
const char* const kUstawieniaOkna[] = {"Legenda", "Nachylenie", "Zoom", "Rotation", "PokazWart", "Szarosc",
                                       "PominZerowe", "ZbijPozostale", "RodzWykresu", "Etykieta", "Animacja", "3D",
                                       "LiniePion", "LiniePoziom", "JednKolory", "Obramowanie", "ObramowanieDanych",
                                       nullptr};
const char* const kUstawieniaObokTabeli[] = {
    "Legenda",  "Nachylenie", "Zoom",      "Rotation",    "PokazWart",       "Szarosc",     "PominZerowe",
    "ZbijPozostale", "RodzWykresu", "SzerokoscWykresu", "Animacja", "3D", "LiniePion", "LiniePoziom",
    "JednoliteKolory", "Obramowanie", "ObramowanieDanych", "Etykieta", nullptr};

// How a stored value maps to the panel.
enum class Zapis { Pole, Suwak, ListaWZakresie, Lista, RodzajWykresu, Szerokosc };
struct OpisUstawienia {
  const char* nazwa;
  Zapis zapis;
  const char* kontrolka;
};
// JednKolory and JednoliteKolory map to the same checkbox, so either stored name drives it.
const OpisUstawienia kUstawienia[] = {
    {"Legenda", Zapis::Pole, "CBLegenda"},
    {"Nachylenie", Zapis::Suwak, "SbNachylenie"},
    {"Zoom", Zapis::Suwak, "SbZoom"},
    {"Rotation", Zapis::Suwak, "SbRotation"},
    {"PokazWart", Zapis::ListaWZakresie, "CbPokaz"},
    {"Szarosc", Zapis::Pole, "CBSzarosc"},
    {"PominZerowe", Zapis::Lista, "CbPomZer"},
    {"ZbijPozostale", Zapis::Lista, "CbZbijPozostale"},
    {"RodzWykresu", Zapis::RodzajWykresu, "CbRodzWykresu"},
    {"SzerokoscWykresu", Zapis::Szerokosc, nullptr},
    {"Animacja", Zapis::Pole, "CBAnimacja"},
    {"3D", Zapis::Pole, "Cb3D"},
    {"LiniePion", Zapis::Pole, "CbLiniePion"},
    {"LiniePoziom", Zapis::Pole, "CbLiniePoziom"},
    {"JednoliteKolory", Zapis::Pole, "CbJednoliteKolory"},
    {"JednKolory", Zapis::Pole, "CbJednoliteKolory"},
    {"Obramowanie", Zapis::Pole, "CbObramowanie"},
    {"ObramowanieDanych", Zapis::Pole, "CbObramowanieDanych"},
    {"Etykieta", Zapis::Lista, "CbEtykieta"},
};

// Splits at '|', so "nie|tak" gives {"nie", "tak"}. Empty text gives no items. A trailing '|' adds
// no empty item, because the loop stops once od reaches the end, but "a||b" keeps an empty middle
// item.
std::vector<std::string> Pozycje(const char* tekst) {
  std::vector<std::string> wynik;
  std::string t = tekst;
  for (size_t od = 0; od < t.size();) {
    size_t do_ = t.find('|', od);
    if (do_ == std::string::npos) do_ = t.size();
    wynik.push_back(t.substr(od, do_ - od));
    od = do_ + 1;
  }
  return wynik;
}

// Returns the first entry with that name, or null.
const OpisUstawienia* ZnajdzUstawienie(const char* nazwa) {
  for (const OpisUstawienia& u : kUstawienia)
    if (AnsiString(u.nazwa) == AnsiString(nazwa)) return &u;
  return nullptr;
}

// Opens the chart key for reading and writing, created when missing.
std::unique_ptr<TORXKonfigReg> OtworzKlucz(const AnsiString& klucz) {
  // The key is opened with creation allowed, so a missing key is made.
  std::unique_ptr<TORXKonfigReg> reg(TORXKonfigReg::KonfigReg(false));
  reg->SetRootKey(HKEY_CURRENT_USER);
  reg->SetAccess(0x2021F);
  reg->OpenKey(AnsiString(kGalazORXWin) + "\\" + klucz, true);
  return reg;
}

}  // namespace

// Built once on first call and then shared by every panel that uses it.
const TOpcjeWykresu& OpcjeOknaWykresu() {
  static const TOpcjeWykresu o{"OrxRap_orxchart",
                               false,
                               {"Series2", "Series1", "Series3", "Series4", "Series5", "Series7", "Series8"},
                               {270, 360, 290},
                               {50, 160, 100},
                               {270, 360, 360},
                               kUstawieniaOkna};
  return o;
}

const TOpcjeWykresu& OpcjeWykresuObokTabeli() {
  static const TOpcjeWykresu o{"OrxRap_frapout",
                               true,
                               {"Series2", "Series1", "Series3", "Series4", "Series5", "Series6", "Series7"},
                               {270, 360, 350},
                               {40, 120, 100},
                               {270, 360, 320},
                               kUstawieniaObokTabeli};
  return o;
}

// The controls are built in the constructor. forma_ is the form that later name lookups search.
TPanelWykresu::TPanelWykresu(TForm* forma, TWinControl* rodzic, const TOpcjeWykresu& opcje)
    : Opcje(opcje), forma_(forma) {
  Zbuduj(forma, rodzic);
}

// Looks the id up in the options' language section, falling back to the given Polish text.
AnsiString TPanelWykresu::Tekst(const AnsiString& id, const AnsiString& polski) const {
  return TMLgTools::GetString(Opcje.SekcjaJezyka, id, 0, polski);
}

void TPanelWykresu::Zbuduj(TForm* forma, TWinControl* rodzic) {
  // The panel is aligned to the bottom and the chart takes the rest of the parent.
  Panel1 = new TPanel(forma);
  Panel1->SetName("Panel1");
  Panel1->SetParent(rodzic);
  Panel1->SetBevelOuter(bvNone);
  Panel1->SetHeight(kWysokoscPanelu);
  Panel1->SetAlign(alBottom);
  Chart = new TChart(forma);
  Chart->SetName("Chart");
  Chart->SetParent(rodzic);
  Chart->SetAlign(alClient);
  const TChartSeriesKind rodzaje[] = {TChartSeriesKind::Pie,  TChartSeriesKind::Bar,      TChartSeriesKind::Area,
                                      TChartSeriesKind::Line, TChartSeriesKind::FastLine, TChartSeriesKind::Bar,
                                      TChartSeriesKind::FastLine};
  const char* tytuly[] = {"PIE", "BAR", "AREA", "LINE", "FASTLINE", "BAR2", "FASTLINE2"};
  // The seven series take their names from the options. Only the two FastLine series (indexes 4
  // and 6) do not colour each point, and only the bar series get slanted cubes. Series 0, the pie,
  // explodes its biggest slice and marks slices with label and percent.
  for (int i = 0; i < 7; ++i) {
    TChartSeries* s = Chart->AddSeries(rodzaje[i], Opcje.NazwySerii[i], tytuly[i]);
    s->ColorEachPoint = i != 4 && i != 6;
    s->SlantedCube = rodzaje[i] == TChartSeriesKind::Bar;
  }
  Chart->Series(0)->ExplodeBiggest = 30;
  Chart->Series(0)->OtherSliceInLegend = false;
  Chart->Series(0)->Marks.Visible = true;
  Chart->Series(0)->Marks.Style = smsLabelPercent;
  // The timer is created disabled and ticks every 200 ms once CBAnimacja turns it on.
  Timer = new TTimer(forma);
  Timer->SetName("Timer");
  Timer->SetEnabled(false);
  Timer->SetInterval(200);
  Timer->SetOnTimer([this](TObject* s) { TimerTimer(s); });

  const TNotifyEvent reakcja = [this](TObject* s) { ReagujNaKontrolke(s); };
  for (const OpisKontrolki& o : kKontrolkiPaneluWykresu) {
    TControl* c = nullptr;
    const AnsiString tekst = Tekst(AnsiString(o.nazwa) + "_Caption", o.tekst);
    switch (o.rodzaj) {
      case Rodzaj::Etykieta: c = new TLabel(forma); break;
      case Rodzaj::Pole: {
        auto* p = new TCheckBox(forma);
        p->OnClick = reakcja;
        c = p;
        break;
      }
      case Rodzaj::Lista: {
        auto* l = new TComboBox(forma);
        l->SetStyle(csDropDownList);
        int nr = 0;
        for (const std::string& pozycja : Pozycje(o.tekst))
          l->Items()->Add(Tekst(AnsiString(o.nazwa) + "_Items" + IntToStr(nr++), AnsiString(pozycja)));
        l->OnChange = reakcja;
        c = l;
        break;
      }
      case Rodzaj::Suwak: {
        auto* s = new TScrollBar(forma);
        s->SetPageSize(1);
        s->OnChange = reakcja;
        c = s;
        break;
      }
    }
    c->SetName(o.nazwa);
    c->SetParent(Panel1);
    // Each control keeps its own default height, and only position and width come from the table.
    c->SetBounds(o.lewo, o.gora, o.szerokosc, c->GetHeight());
    if (o.rodzaj == Rodzaj::Etykieta || o.rodzaj == Rodzaj::Pole) c->SetCaption(tekst);
  }
  // The typed fields are taken back from the form by name. A name whose component has another type
  // yields null.
  auto znajdz = [forma](const char* nazwa) { return forma->FindComponent(nazwa); };
  auto pole = [&](const char* n) { return dynamic_cast<TCheckBox*>(znajdz(n)); };
  auto lista = [&](const char* n) { return dynamic_cast<TComboBox*>(znajdz(n)); };
  auto suwak = [&](const char* n) { return dynamic_cast<TScrollBar*>(znajdz(n)); };
  SbZoom = suwak("SbZoom"), SbNachylenie = suwak("SbNachylenie"), SbRotation = suwak("SbRotation");
  CBLegenda = pole("CBLegenda"), CBSzarosc = pole("CBSzarosc"), CbJednoliteKolory = pole("CbJednoliteKolory");
  CbObramowanie = pole("CbObramowanie"), CbObramowanieDanych = pole("CbObramowanieDanych");
  CBAnimacja = pole("CBAnimacja"), Cb3D = pole("Cb3D"), CbLiniePion = pole("CbLiniePion");
  CbLiniePoziom = pole("CbLiniePoziom");
  CbEtykieta = lista("CbEtykieta"), CbRodzWykresu = lista("CbRodzWykresu"), CbPokaz = lista("CbPokaz");
  CbPokaz2 = lista("CbPokaz2"), CbPomZer = lista("CbPomZer"), CbZbijPozostale = lista("CbZbijPozostale");
  LPokaz1 = dynamic_cast<TLabel*>(znajdz("LPokaz1"));
  LblPokaz2 = dynamic_cast<TLabel*>(znajdz("LblPokaz2"));

  // The form's own states, then the constructor's values (which run the reactions).
  CbObramowanie->SetChecked(true);
  CbLiniePion->SetChecked(true);
  CbLiniePoziom->SetChecked(true);
  CbRodzWykresu->SetItemIndex(0);
  // Item 4 of CbEtykieta is "nazwa - procent" and item 3 of CbZbijPozostale is "1%".
  CbEtykieta->SetItemIndex(4);
  CbEtykieta->SetText(Tekst("CbEtykieta_Text", "nazwa - procent"));
  CbPomZer->SetItemIndex(0);
  CbZbijPozostale->SetItemIndex(3);
  CBAnimacja->SetChecked(false);
  Cb3D->SetChecked(true);
  Chart->View3DOptions.Perspective = 40;
  Chart->View3DOptions.Rotation = ObrotBazowy;
  Chart->View3DOptions.Elevation = NachylenieBazowe;
  SbNachylenie->SetParams(Opcje.Nachylenie.Pozycja, Opcje.Nachylenie.Min, Opcje.Nachylenie.Max);
  SbZoom->SetParams(Opcje.Zoom.Pozycja, Opcje.Zoom.Min, Opcje.Zoom.Max);
  SbRotation->SetParams(Opcje.Obrot.Pozycja, Opcje.Obrot.Min, Opcje.Obrot.Max);
  // Kolory takes the palette in order, and LiczbaKolorow counts up from its starting value, so
  // Kolory must have room for all of them.
  for (TColor k : kPaletaPaneluWykresu) Kolory[static_cast<size_t>(LiczbaKolorow++)] = k;
  // ukladanie_ stops UlozPanel from re-entering when its own SetHeight fires OnResize again.
  Panel1->OnResize = [this](TObject*) { UlozPanel(); };
  UlozPanel();
}

// Each column's box comes from the table: the smallest left, largest right, and lowest bottom
// including the real control height. Columns are then laid out left to right from the first
// column's left margin with a 12 px gap, and a column starts a new row when it would pass the
// width minus the margin. With margin 8 and width 700, column 0 (8..370) stays, and column 1
// (385..680) moves to 382, since 382+295 ≤ 692. Column 2 (width 200) at 689 would end at 889, so
// it wraps to 8 one row lower.
void TPanelWykresu::UlozPanel() {
  if (ukladanie_ || !forma_) return;
  ukladanie_ = true;
  struct Kolumna {
    int lewo = std::numeric_limits<int>::max(), prawo = 0, dol = 0;
  };
  std::array<Kolumna, kKolumny> k;
  for (const OpisKontrolki& o : kKontrolkiPaneluWykresu) {
    auto* c = dynamic_cast<TControl*>(forma_->FindComponent(o.nazwa));
    Kolumna& x = k[static_cast<size_t>(o.kolumna)];
    x.lewo = std::min(x.lewo, o.lewo);
    x.prawo = std::max(x.prawo, o.lewo + o.szerokosc);
    x.dol = std::max(x.dol, o.gora + (c ? c->GetHeight() : 0));
  }
  const int margines = k[0].lewo, odstep = 12, szerokosc = Panel1->GetWidth();
  std::array<int, kKolumny> dx{}, dy{};
  int lewo = margines, gora = 0, wiersz = 0;
  for (size_t i = 0; i < k.size(); ++i) {
    const int w = k[i].prawo - k[i].lewo;
    // The first column of a row never wraps, so a column wider than the panel stays alone on its
    // row.
    if (lewo > margines && lewo + w > szerokosc - margines) {
      lewo = margines;
      gora += wiersz;
      wiersz = 0;
    }
    dx[i] = lewo - k[i].lewo;
    dy[i] = gora;
    lewo += w + odstep;
    // Row height is the tallest column bottom in the row plus 4.
    wiersz = std::max(wiersz, k[i].dol + 4);
  }
  for (const OpisKontrolki& o : kKontrolkiPaneluWykresu)
    if (auto* c = dynamic_cast<TControl*>(forma_->FindComponent(o.nazwa)))
      c->SetBounds(o.lewo + dx[static_cast<size_t>(o.kolumna)], o.gora + dy[static_cast<size_t>(o.kolumna)], o.szerokosc,
                   c->GetHeight());
  // Without wrapping, the panel keeps its base height. With wrapping, it grows to fit all rows but
  // never drops below the base.
  const int wysokosc = gora == 0 ? kWysokoscPanelu : std::max(kWysokoscPanelu, gora + wiersz);
  if (Panel1->GetHeight() != wysokosc) Panel1->SetHeight(wysokosc);
  ukladanie_ = false;
}

// Keeps the report pointer even when it has no chart, in which case it returns false and nothing
// is filled. Otherwise it fills the lists, loads the saved settings and lets a base form refresh
// its controls.
bool TPanelWykresu::UstawWykres(IOrxRapChart* raport) {
  Raport = raport;
  if (!raport || !raport->CzyWykres()) return false;
  PolaczZRaportem(raport);
  WczytajUstawieniaWykresu();
  if (auto* f = dynamic_cast<TFmORXRapBase*>(forma_)) f->OdswiezKontrolki();
  return true;
}

void TPanelWykresu::PolaczZRaportem(IOrxRapChart* raport) {
  Raport = raport;
  RodzajWykresu = raport->getChartType();
  CbRodzWykresu->SetItemIndex(RodzajWykresu);
  // From "name=value" lines only the part before '=' is shown, so "Suma=3" gives "Suma". A line
  // without '=', or one starting with '=', stays whole.
  auto wypelnij = [](TComboBox* lista, const TStringList& linie) {
    lista->Items()->Clear();
    for (int i = 0; i < linie.Count(); ++i) {
      const AnsiString& linia = linie[i];
      const int rownosc = linia.Pos("=");
      const AnsiString przed = rownosc > 0 ? linia.SubString(1, rownosc - 1) : AnsiString();
      lista->Items()->Add(przed.IsEmpty() ? linia : przed);
    }
    if (lista->Items()->Count() > 0) lista->SetItemIndex(0);
  };
  TStringList serie, serie2;
  Raport->getChartParams(&serie);
  wypelnij(CbPokaz, serie);
  // With more than one series, the first series with data is preselected, and the second list is
  // filled for whichever series ends up chosen.
  if (CbPokaz->Items()->Count() > 1) CbPokaz->SetItemIndex(PierwszaSeriaZDanymi());
  Raport->getChartParams2(CbPokaz->GetItemIndex(), &serie2);
  wypelnij(CbPokaz2, serie2);
}

// Returns the first series that covers two periods or has a point with a nonzero y. It returns 0
// when there is none or the list is empty.
int TPanelWykresu::PierwszaSeriaZDanymi() {
  for (int s = 0; s < CbPokaz->Items()->Count(); ++s) {
    if (Raport->CzyDwaOkresy(s)) return s;
    int punkty = 0;
    AnsiString tytul;
    Raport->getChartCaption(s, punkty, tytul);
    for (int i = 0; i < punkty; ++i) {
      double x = 0, y = 0;
      AnsiString ex, ey;
      Raport->getChartX(s, i, x, ex);
      Raport->getChartY(s, i, y, ey);
      if (y != 0) return s;
    }
  }
  return 0;
}

// ---- settings

void TPanelWykresu::WczytajUstawieniaWykresu() {
  // Values that are missing or not integers are skipped and keep the control's current state.
  // Errors are shown, not thrown, and the key is closed either way.
  std::unique_ptr<TORXKonfigReg> reg = OtworzKlucz(KluczWykresu);
  try {
    for (const char* const* n = Opcje.KolejnoscUstawien; *n; ++n) {
      const OpisUstawienia* u = ZnajdzUstawienie(*n);
      if (!reg->ValueExists(u->nazwa) || reg->GetDataType(u->nazwa) != rdInteger) continue;
      const int v = reg->ReadInteger(u->nazwa);
      TComponent* c = u->kontrolka ? forma_->FindComponent(u->kontrolka) : nullptr;
      switch (u->zapis) {
        // Only 1 checks the box; any other number clears it.
        case Zapis::Pole: static_cast<TCheckBox*>(c)->SetChecked(v == 1); break;
        case Zapis::Suwak: {
          auto* s = static_cast<TScrollBar*>(c);
          // A position outside the scroll bar's range is ignored, while an out-of-range list index
          // falls back to item 0 for Lista and RodzajWykresu.
          if (v >= s->GetMin() && v <= s->GetMax()) s->SetPosition(v);
          break;
        }
        case Zapis::ListaWZakresie: {
          auto* l = static_cast<TComboBox*>(c);
          if (v >= 0 && v < l->Items()->Count()) l->SetItemIndex(v);
          break;
        }
        case Zapis::Lista: {
          auto* l = static_cast<TComboBox*>(c);
          l->SetItemIndex(v < 0 || v >= l->Items()->Count() ? 0 : v);
          break;
        }
        case Zapis::RodzajWykresu:
          // A report with a fixed chart type keeps its own type over the stored one.
          if (Raport && Raport->CzyStalyTypWykresu()) break;
          CbRodzWykresu->SetItemIndex(v < 0 || v >= CbRodzWykresu->Items()->Count() ? 0 : v);
          RodzajWykresu = CbRodzWykresu->GetItemIndex();
          break;
        // The width is kept within 300..1000, so a stored 1200 becomes 1000.
        case Zapis::Szerokosc: SzerokoscWykresuPola = std::clamp(v, 300, 1000); break;
      }
    }
  } catch (const Exception& e) {
    EMException::ShowExceptionNow(&e);
  } catch (...) {
    EMException::ShowExceptionNow(nullptr);
  }
  reg->CloseKey();
}

// Writes every setting of the order as an integer. An existing value is deleted first, so one of
// another type is replaced. Lists store their item index.
void TPanelWykresu::ZapiszUstawieniaWykresu() {
  std::unique_ptr<TORXKonfigReg> reg = OtworzKlucz(KluczWykresu);
  for (const char* const* n = Opcje.KolejnoscUstawien; *n; ++n) {
    const OpisUstawienia* u = ZnajdzUstawienie(*n);
    TComponent* c = u->kontrolka ? forma_->FindComponent(u->kontrolka) : nullptr;
    int v = 0;
    switch (u->zapis) {
      case Zapis::Pole: v = static_cast<TCheckBox*>(c)->GetChecked() ? 1 : 0; break;
      case Zapis::Suwak: v = static_cast<TScrollBar*>(c)->GetPosition(); break;
      case Zapis::ListaWZakresie:
      case Zapis::Lista:
      case Zapis::RodzajWykresu: v = static_cast<TComboBox*>(c)->GetItemIndex(); break;
      case Zapis::Szerokosc: v = SzerokoscWykresuPola; break;
    }
    if (reg->ValueExists(u->nazwa)) reg->DeleteValue(u->nazwa);
    reg->WriteInteger(u->nazwa, v);
  }
  reg->CloseKey();
}

// ---- controls

bool TPanelWykresu::ReagujNaKontrolke(TObject* kontrolka) {
  // The table is rebuilt on each call, and the first entry matching the sender runs. Senders not
  // listed, or null fields, give false.
  const std::pair<TObject*, std::function<void()>> reakcje[] = {
      {CBLegenda, [this] { PokazLegende = CBLegenda->GetChecked(); WykonajWykres(); }},
      {CBSzarosc, [this] {
         Chart->Monochrome = CBSzarosc->GetChecked();
         WykonajWykres();
         // The title is black in greyscale mode and otherwise uses the fixed colour.
         Chart->Title.FontColor = CBSzarosc->GetChecked() ? 0x000000 : 0xFF0000;
         Chart->Repaint();
       }},
      {CbPokaz, [this] {
         // A base form's refresh is preferred so the form can act on the change. Otherwise the
         // panel refills the second list itself.
         if (auto* f = dynamic_cast<TFmORXRapBase*>(forma_)) f->OdswiezKontrolke(CbPokaz);
         else OdswiezKontrolke(CbPokaz);
         WykonajWykres();
       }},
      {CbPokaz2, [this] { WykonajWykres(); }},
      {CbPomZer, [this] { WykonajWykres(); }},
      {CbZbijPozostale, [this] { WykonajWykres(); }},
      {CbEtykieta, [this] { WykonajWykres(); }},
      {CbLiniePion, [this] { WykonajWykres(); }},
      {CbLiniePoziom, [this] { WykonajWykres(); }},
      {CbJednoliteKolory, [this] { WykonajWykres(); }},
      {CbObramowanie, [this] { WykonajWykres(); }},
      {CbObramowanieDanych, [this] { WykonajWykres(); }},
      {CbRodzWykresu, [this] { RodzajWykresu = CbRodzWykresu->GetItemIndex(); WykonajWykres(); }},
      {SbNachylenie, [this] { Chart->View3DOptions.Elevation = SbNachylenie->GetPosition(); Chart->Repaint(); }},
      {SbZoom, [this] { Chart->View3DOptions.Zoom = SbZoom->GetPosition(); Chart->Repaint(); }},
      {SbRotation, [this] { Chart->View3DOptions.Rotation = SbRotation->GetPosition(); Chart->Repaint(); }},
      {CBAnimacja, [this] {
         Timer->SetEnabled(CBAnimacja->GetChecked());
         // Turning animation off resets rotation and elevation to their base values.
         if (CBAnimacja->GetChecked()) return;
         Chart->View3DOptions.Rotation = ObrotBazowy;
         Chart->View3DOptions.Elevation = NachylenieBazowe;
         Chart->Repaint();
       }},
      {Cb3D, [this] {
         const bool on = Cb3D->GetChecked();
         // Without 3D, the zoom, tilt, rotation and animation controls are disabled.
         for (TWinControl* c : std::initializer_list<TWinControl*>{SbZoom, SbNachylenie, SbRotation, CBAnimacja})
           if (c) c->SetEnabled(on);
         Chart->View3D = on;
         WykonajWykres();
       }},
  };
  for (const auto& [c, akcja] : reakcje)
    if (c && c == kontrolka) {
      akcja();
      return true;
    }
  return false;
}

void TPanelWykresu::OdswiezKontrolke(TWinControl* kontrolka) {
  // Reacts only to CbPokaz. It refills the second list with the report's raw lines for the chosen
  // series and hides that list and its label when there are none.
  if (kontrolka != CbPokaz || !Raport) return;
  TStringList linie;
  Raport->getChartParams2(CbPokaz->GetItemIndex(), &linie);
  CbPokaz2->Items()->Clear();
  for (int i = 0; i < linie.Count(); ++i) CbPokaz2->Items()->Add(linie[i]);
  const bool sa = CbPokaz2->Items()->Count() > 0;
  if (sa) CbPokaz2->SetItemIndex(0);
  CbPokaz2->SetVisible(sa);
  LblPokaz2->SetVisible(sa);
}

void TPanelWykresu::ChartMouseWheel(TObject*, TShiftState, int WheelDelta, int, int, bool& Handled) {
  if (!Cb3D->GetChecked()) return;
  // Each wheel notch changes zoom by 5, capped at the maximum, and only in 3D mode.
  int zoom = SbZoom->GetPosition() + (WheelDelta > 0 ? 5 : -5);
  if (zoom < SbZoom->GetMin()) SbZoom->SetMin(0);
  if (zoom > SbZoom->GetMax()) zoom = SbZoom->GetMax();
  SbZoom->SetPosition(zoom);
  Handled = true;
}

void TPanelWykresu::ChartMouseDown(TObject*, TMouseButton, TShiftState Shift, int X, int Y) {
  // Dragging starts only with the middle button held.
  if (!(Shift & ssMiddle)) return;
  MyszX = X, MyszY = Y;
  Przeciaganie = true;
}

void TPanelWykresu::ChartMouseUp(TObject*, TMouseButton, TShiftState, int, int) {
  MyszX = MyszY = 0;
  Przeciaganie = false;
}

void TPanelWykresu::ChartMouseMove(TObject*, TShiftState Shift, int X, int Y) {
  // A move of more than 5 px on an axis changes that scroll bar by half the distance and resets
  // that axis's anchor. For example, moving up 12 px gives dy = 12 and raises elevation by 6,
  // while smaller moves accumulate.
  if (!(Shift & ssMiddle) || !Przeciaganie || !Cb3D->GetChecked()) return;
  bool ruch = false;
  const int dy = MyszY - Y;
  if (std::abs(dy) > 5) {
    SbNachylenie->SetPosition(SbNachylenie->GetPosition() + dy / 2);
    MyszY = Y;
    ruch = true;
  }
  const int dx = MyszX - X;
  if (std::abs(dx) > 5) {
    SbRotation->SetPosition(SbRotation->GetPosition() + dx / 2);
    MyszX = X;
    ruch = true;
  }
  if (ruch) WykonajWykres();
}

void TPanelWykresu::TimerTimer(TObject*) {
  // The timer stays off during a step so ticks cannot overlap. Rotation moves 1 degree per tick
  // and reverses once it passes ZakresObrotu on either side of ObrotBazowy.
  Timer->SetEnabled(false);
  const int r = Chart->View3DOptions.Rotation;
  if (r > ObrotBazowy + ZakresObrotu) KrokObrotu = -1;
  else if (r < ObrotBazowy - ZakresObrotu) KrokObrotu = 1;
  Chart->View3DOptions.Rotation = r + KrokObrotu;
  Chart->Repaint();
  Timer->SetEnabled(true);
}
