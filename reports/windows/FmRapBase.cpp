/*
 * Builds the report list window: a header whose sections are the report's columns, a text grid
 * bound to it, a save dialog and the status bar buttons. The column layout is kept in the registry
 * under the window's key (KluczOkna), so that key must be set before the window is shown. FormShow
 * loads the window placement and the layout, then labels the first ten clickable shown columns
 * with Ctrl-digit pictures; FormClose writes both back. A section click, from the mouse or from
 * GrListaKeyDown, goes through HListaSectionClick to the virtual SortujWgSekcji; Drukuj and Zapisz
 * go to the virtual Drukuj and ZapiszDoPliku, which do nothing here.
 */
#include "reports/windows/FmRapBase.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "platform/brk/MException.h"
#include "platform/brk/MLgTools.h"
#include "platform/suite/KonfigRegEkran.h"
#include "platform/vcl/FileDialogs.h"
#include "platform/vcl/FormBuilder.h"
#include "platform/vcl/Header.h"
#include "platform/vcl/ImageList.h"
#include "platform/vcl/OrxControls.h"
#include "platform/vcl/StatusButtonBar.h"
#include "platform/vcl/TextGrid.h"
#include "platform/win/ORXKonfigReg.h"
#include "reports/windows/PrzyciskiDialogu.h"

namespace {

// Section looked up in TMLgTools for this window's translated texts.
const char* const kSekcjaOknaRaportu = "OrxRap_fmrapbas";
// Registry branch under HKEY_CURRENT_USER; it ends in a backslash, so KluczOkna is appended to it
// directly.
const char* const kGalaz = "SOFTWARE\\BRELKO\\ORXWin\\";
// Filter text used when the language tools hold no translation for "SDlgFilter".
const char* const kFiltr = "Pliki tekstowe|*.txt";

using OknoRaportu = TFmRapBase;
// Each entry gives the field, the control name, the parent's name, the caption, left, top, width,
// height and options; the header and the grid both name PanGrid as their parent.
constexpr vcl::TControlDesc kKontrolkiOknaRaportu[] = {
    {vcl::Field<&OknoRaportu::PanGrid>(), "PanGrid", "", "", 0, 0, 634, 326, {.Align = alClient}},
    {vcl::Field<&OknoRaportu::HLista>(), "HLista", "PanGrid", nullptr, 0, 0, 634, 20, {.Align = alTop}},
    {vcl::Field<&OknoRaportu::GrLista>(), "GrLista", "PanGrid", nullptr, 0, 20, 634, 306, {.Align = alClient}},
};

constexpr TPrzyciskDialogu kPrzyciskiOknaRaportu[] = {
    {"Anuluj", "Anuluj", VK_ESCAPE}, {"Drukuj", "Drukuj", VK_F4}, {"Zapisz", "Zapisz", VK_F5}};

constexpr TTekstDialogu kTekstyOknaRaportu[] = {
    {"StatBarButtons1Text_00005", "Przycisk", "Anuluj"},   {"StatBarButtons1Text_00006", "Przycisk", "Drukuj"},
    {"StatBarButtons1Text_00007", "Przycisk", "Zapisz"},
};

// The sort-direction markers (down, up) and the pictures reading Ctrl 1 ... Ctrl 9, Ctrl 0.
void RysujObrazki(TImageList* obrazki) {
  // Twelve pictures: index 0 is the down marker, 1 the up marker, and 2 to 11 the shortcut digits.
  // FormShow relies on a shown column's position plus 2 being its picture. Traced through (i - 1)
  // % 10: i = 2 gives "^1", i = 10 gives "^9" and i = 11 gives "^0".
  for (int i = 0; i < 12; ++i) {
    QPixmap p(20, 14);
    p.fill(Qt::transparent);
    QPainter g(&p);
    if (i < 2) {
      g.setBrush(Qt::black);
      const QPolygon dol{{5, 4}, {15, 4}, {10, 10}}, gora{{5, 10}, {15, 10}, {10, 4}};
      g.drawPolygon(i == 0 ? dol : gora);
    } else {
      QFont f = g.font();
      f.setPixelSize(9);
      g.setFont(f);
      g.drawText(p.rect(), Qt::AlignCenter, QStringLiteral("^%1").arg((i - 1) % 10));
    }
    // The painter has to be finished before the pixmap is turned into an icon.
    g.end();
    obrazki->Add(QIcon(p));
  }
}

// Returns a section name's group text. For "Kwota_netto", a true przedrostek gives "Kwota_" and a
// false one gives "_netto". A name with no "_" gives an empty text, which puts it in no group.
AnsiString Grupa(const AnsiString& nazwa, bool przedrostek) {
  const std::string n = nazwa.str();
  const size_t p = n.find('_');
  if (p == std::string::npos) return AnsiString();
  return AnsiString(przedrostek ? n.substr(0, p + 1) : n.substr(p));
}

}  // namespace

TFmRapBase::TFmRapBase(TComponent* owner) : TFmORXRapDlgBase(owner) {
  SetCaption("FmRapBase");
  SetBorderIcons(biSystemMenu | biMaximize);
  // The controls have to exist before the lines below set up the panel, the header and the grid.
  vcl::BuildControls(this, kKontrolkiOknaRaportu);
  PanGrid->SetBevelOuter(bvNone);
  SDlg = new TSaveDialog(this);
  SDlg->DefaultExt = "txt";
  SDlg->Filter = TMLgTools::GetString(kSekcjaOknaRaportu, "SDlgFilter", 0, kFiltr);
  Obrazki = new TImageList(this);
  // The pictures are drawn before the header gets the list, and FormShow refers to them by index.
  RysujObrazki(Obrazki);
  HLista->SetImages(Obrazki);
  HLista->OnSectionClick = [this](TMHeader* h, TMSection* s, TMouseButton b, TShiftState sh) {
    HListaSectionClick(h, s, b, sh);
  };
  GrLista->SetHeader(HLista);
  GrLista->SetRowSelect(true);
  GrLista->OnKeyDown = [this](TObject* s, int& k, int sh) { GrListaKeyDown(s, k, sh); };
  DodajPrzyciski(StatBar, kPrzyciskiOknaRaportu);
  SetClientWidth(634);
  SetClientHeight(346);
  // The navigation texts come first, then this window's own button texts.
  UstawTekstyDialogu(this, StatBar, nullptr, kSekcjaOknaRaportu, kTekstyNawigacji);
  UstawTekstyDialogu(this, StatBar, nullptr, kSekcjaOknaRaportu, kTekstyOknaRaportu);
  OnShow = [this](TObject* s) { FormShow(s); };
  OnClose = [this](TObject* s, TCloseAction&) { FormClose(s); };
}

// The flag is always stored. Until the window has its native widget (Peer is null), only the flag
// changes; otherwise a window that is not "zwykly" is kept above others.
void TFmRapBase::UstawStylOkna(bool zwykly) {
  CzyZwyklyStyl = zwykly;
  if (QWidget* w = Peer()) w->setWindowFlag(Qt::WindowStaysOnTopHint, !zwykly);
}

void TFmRapBase::FormShow(TObject*) {
  WczytajParametryOkna(KluczOkna, nullptr);
  WczytajUstawieniaKolumn(HLista);
  TMSections* s = HLista->GetSections();
  // Every shown section is counted, clickable or not, so a picture's digit is the section's
  // position among the shown ones. Example: the third shown section (aktywne 2) gets picture 4,
  // which reads "^3"; Ctrl+3 gives nr 2 in GrListaKeyDown. Hidden and unclickable sections, and
  // every section past the tenth shown one, get -1 (no picture).
  int aktywne = 0;
  for (int i = 0; i < s->GetCount(); ++i) {
    TMSection* x = s->GetItem(i);
    if (!x->GetActive()) continue;
    x->SetImageIndex(x->GetAllowClick() && aktywne < 10 ? aktywne + 2 : -1);
    ++aktywne;
  }
}

void TFmRapBase::FormClose(TObject*) {
  ZapiszParametryOkna(KluczOkna, nullptr);
  ZapiszUstawieniaKolumn();
}

bool TFmRapBase::ObsluzPrzycisk(TMStatusButton* przycisk, bool moznaA, bool moznaB) {
  if (przycisk->HasName("Anuluj")) {
    // Anuluj is refused (false) when moznaB is false.
    if (!moznaB) return false;
    Close();
    return true;
  }
  if (przycisk->HasName("Drukuj")) {
    Drukuj();
    return true;
  }
  if (przycisk->HasName("Zapisz")) {
    // A cancelled save dialog writes nothing but still counts as handled.
    if (SDlg->Execute()) ZapiszDoPliku(SDlg->FileName);
    return true;
  }
  return TFmORXRapBase::ObsluzPrzycisk(przycisk, moznaA, moznaB);
}

void TFmRapBase::GrListaKeyDown(TObject*, int& key, int shift) {
  // Only Ctrl alone with a main-row digit passes. '1' to '9' become positions 0 to 8, and '0'
  // becomes 9, matching the pictures drawn above.
  if (!(shift & scCtrl) || (shift & (scShift | scAlt)) || key < '0' || key > '9') return;
  const int nr = key == '0' ? 9 : key - '1';
  TMSection* s = HLista->GetActiveSections(nr);
  // A section that does not take clicks ignores its shortcut, just as it gets no picture.
  if (s && s->GetAllowClick()) HListaSectionClick(HLista, s, mbLeft, 0);
}

void TFmRapBase::HListaSectionClick(TMHeader* naglowek, TMSection* sekcja, TMouseButton przycisk, TShiftState shift) {
  SortujWgSekcji(naglowek, sekcja, przycisk, shift);
}

void TFmRapBase::ZapiszUstawieniaKolumn() {
  // KonfigReg's instance is owned and freed here.
  std::unique_ptr<TORXKonfigReg> reg(TORXKonfigReg::KonfigReg(false));
  reg->SetRootKey(HKEY_CURRENT_USER);
  TMSections* s = HLista->GetSections();
  const AnsiString klucz = AnsiString(kGalaz) + KluczOkna;
  if (reg->OpenKey(klucz, true)) {
    for (int i = 0; i < s->GetCount(); ++i) {
      const AnsiString n = s->GetItem(i)->GetName();
      // Any old value is removed before the integer is written; WczytajUstawieniaKolumn ignores
      // values that are not integers.
      if (reg->ValueExists(n)) reg->DeleteValue(n);
      reg->WriteInteger(n, s->GetItem(i)->GetSize());
    }
    reg->CloseKey();
  }
  // Second pass: each section gets a subkey with its position, width and shown state. A subkey
  // that cannot be opened or created just skips that section.
  for (int i = 0; i < s->GetCount(); ++i) {
    TMSection* x = s->GetItem(i);
    if (!reg->OpenKey(klucz + "\\" + x->GetName(), true)) continue;
    const std::pair<const char*, int> wartosci[] = {
        {"Index", x->GetIndex()}, {"Size", x->GetSize()}, {"Active", x->GetActive() ? 1 : 0}};
    for (auto [n, w] : wartosci) {
      if (reg->ValueExists(n)) reg->DeleteValue(n);
      reg->WriteInteger(n, w);
    }
    KonfigRegZapiszUstawieniaEkranu(reg.get(), true, false);
    reg->CloseKey();
  }
}

void TFmRapBase::WczytajUstawieniaKolumn(TMHeader* naglowek) {
  std::unique_ptr<TORXKonfigReg> reg(TORXKonfigReg::KonfigReg(false));
  try {
    reg->SetRootKey(HKEY_CURRENT_USER);
    TMSections* s = naglowek->GetSections();
    const AnsiString klucz = AnsiString(kGalaz) + KluczOkna;
    // A value counts only if it exists and is an integer; otherwise w is left untouched and the
    // caller keeps its own default.
    auto liczba = [&reg](const AnsiString& n, int& w) {
      if (!reg->ValueExists(n) || reg->GetDataType(n) != rdInteger) return false;
      w = reg->ReadInteger(n);
      return true;
    };
    if (reg->OpenKey(klucz, true)) {
      for (int i = 0; i < s->GetCount(); ++i) {
        int w = 0;
        // Widths below 1 are ignored, so a stored 0 cannot collapse a column.
        if (liczba(s->GetItem(i)->GetName(), w) && w >= 1) s->GetItem(i)->SetSize(w);
      }
      reg->CloseKey();
    }
    // Without section loading, only the widths from the main key are applied.
    if (!CzyWczytacSekcje) return;
    const int n = s->GetCount();
    std::vector<std::pair<int, AnsiString>> miejsca;  // place, name
    std::map<std::string, int> grupy;
    for (int j = 0; j < n; ++j) {
      TMSection* x = s->GetItem(j);
      const AnsiString nazwa = x->GetName().Trim();
      // A section without a stored "Index" gets n + j. This places it after the stored ones (when
      // those are below n) and keeps header order among the unstored.
      int miejsce = n + j;
      if (reg->OpenKeyReadOnly(klucz + "\\" + nazwa)) {
        int w = 0;
        if (liczba("Index", w)) miejsce = w;
        x->SetSize(KonfigRegUstawSzerokoscKolumny(reg.get(), x->GetSize()));
        if (liczba("Active", w)) x->SetActive(w != 0);
        reg->CloseKey();
      }
      miejsca.emplace_back(miejsce, nazwa);
      const AnsiString g = Grupa(nazwa, CzyGrupowacWgPrzedrostka());
      if (!g.IsEmpty()) ++grupy[g.str()];
    }
    // The stable sort keeps header order among equal places.
    std::stable_sort(miejsca.begin(), miejsca.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<AnsiString> nazwy;
    for (auto& m : miejsca) nazwy.push_back(m.second);
    // Each group with two or more names is pulled together as one block, placed where its first
    // member stood, with members in their current order. Example: "A_x", "B_y", "A_z" gives group
    // "A_" with 2 names, so the list becomes "A_x", "A_z", "B_y".
    for (const auto& [grupa, ile] : grupy) {  // ascending byte order of the group texts
      if (ile < 2) continue;
      // A name joins a group when the group text appears anywhere in it, not only at its start or
      // end.
      auto zawiera = [&grupa](const AnsiString& x) { return x.str().find(grupa) != std::string::npos; };
      auto pierwszy = std::find_if(nazwy.begin(), nazwy.end(), zawiera);
      if (pierwszy == nazwy.end()) continue;
      const size_t poz = static_cast<size_t>(pierwszy - nazwy.begin());
      std::vector<AnsiString> czlonkowie;
      std::copy_if(nazwy.begin(), nazwy.end(), std::back_inserter(czlonkowie), zawiera);
      std::erase_if(nazwy, zawiera);
      // The block's position is clamped to the shortened list's size.
      nazwy.insert(nazwy.begin() + static_cast<long>(std::min(poz, nazwy.size())), czlonkowie.begin(), czlonkowie.end());
    }
    int nr = 0;
    for (size_t i = 0; i + 1 < nazwy.size(); ++i)
      if (TMSection* x = s->Find(nazwy[i])) x->SetIndex(nr++);
  } catch (const Exception& e) {
    EMException::ShowExceptionNow(&e);
  }
}
