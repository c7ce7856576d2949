#include "reports/windows/FmORXRapBase.h"

#include <QGuiApplication>
#include <QScreen>
#include <memory>

#include "platform/rtl/DateTime.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/FormFamily.h"
#include "platform/vcl/SpeedButton.h"
#include "platform/win/ORXKonfigReg.h"
#include "reports/windows/MEditor.h"

namespace {

// Read and write in the 32-bit view of the registry.
constexpr unsigned kDostepRejestru = 0x2021F;

template <class F>
struct Sprzatanie {
  F f;
  ~Sprzatanie() { f(); }
};
template <class F>
Sprzatanie(F) -> Sprzatanie<F>;

void RozmiarEkranu(int& szer, int& wys) {
  szer = 1024;
  wys = 768;
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    if (QScreen* s = app->primaryScreen()) {
      szer = s->geometry().width();
      wys = s->geometry().height();
    }
  }
}

}  // namespace

TFmORXRapBase::TFmORXRapBase(TComponent* owner) : TForm(owner) {
  SetCaption("FmORXRapBase");
  Font()->SetName("Arial");
  Font()->SetHeight(12);
  SkalowanieWToku = false;
  ZmianaWToku = false;
}

TFmORXRapBase::~TFmORXRapBase() = default;

void TFmORXRapBase::AfterConstruction() { TForm::AfterConstruction(); }

TFmORXRapBase* TFmORXRapBase::FormaNadrzedna() const { return vcl::EnclosingForm<TFmORXRapBase>(this); }

std::vector<TFmORXRapBase*> TFmORXRapBase::FormyOsadzone() const {
  std::vector<TWinControl*> lista;
  GetTabOrderList(lista);
  std::vector<TFmORXRapBase*> wynik;
  for (TWinControl* w : lista) {
    auto* f = dynamic_cast<TFmORXRapBase*>(w);
    if (!f || f == this || !f->GetVisible()) continue;
    TControl* p = f->GetParent();
    while (p && !dynamic_cast<TFmORXRapBase*>(p)) p = p->GetParent();
    if (p == this) wynik.push_back(f);
  }
  return wynik;
}

TFmORXRapBase* TFmORXRapBase::ZnajdzFormeKontrolki(TWinControl* kontrolka) {
  return vcl::EmbeddingForm<TFmORXRapBase>(kontrolka, this);
}

void TFmORXRapBase::OdswiezPasekStatusu() {
  if (TFmORXRapBase* n = FormaNadrzedna()) n->OdswiezPasekStatusu();
}

void TFmORXRapBase::ZatwierdzEdycje() {
  if (TFmORXRapBase* n = FormaNadrzedna()) {
    n->ZatwierdzEdycje();
    return;
  }
  const bool bylo = ZmianaWToku;
  ZmianaWToku = true;
  Sprzatanie przywroc{[&] { ZmianaWToku = bylo; }};
  std::vector<TWinControl*> lista;
  GetTabOrderList(lista);
  for (TWinControl* c : lista) {
    try {
      if (auto* ed = dynamic_cast<TMEditor*>(c)) {
        ZmianaWToku = false;
        {
          Sprzatanie znowu{[&] { ZmianaWToku = true; }};
          ed->HideEditorNoMove();
        }
        if (ed->GetEnabled()) {
          AnsiString tekst;
          PobiezTekst(tekst, ed, false);
          ed->SetText(tekst);
          OdczytajKontrolke(ed);
        }
      } else {
        OdczytajKontrolke(c);
      }
    } catch (...) {
      PokazKontrolke(c);
      throw;
    }
  }
}

void TFmORXRapBase::OdswiezKontrolki() {
  if (TFmORXRapBase* n = FormaNadrzedna()) {
    n->OdswiezKontrolki();
    return;
  }
  const bool bylo = ZmianaWToku;
  ZmianaWToku = true;
  Sprzatanie przywroc{[&] { ZmianaWToku = bylo; }};
  std::vector<TWinControl*> lista;
  GetTabOrderList(lista);
  for (TWinControl* c : lista) OdswiezKontrolke(c);
  OdswiezPasekStatusu();
}

void TFmORXRapBase::PobiezTekst(AnsiString& tekst, TWinControl* kontrolka, bool doWyswietlenia) {
  if (TFmORXRapBase* f = ZnajdzFormeKontrolki(kontrolka)) f->PobiezTekst(tekst, kontrolka, doWyswietlenia);
}

void TFmORXRapBase::OdczytajKontrolke(TWinControl* kontrolka) {
  if (TFmORXRapBase* f = ZnajdzFormeKontrolki(kontrolka)) f->OdczytajKontrolke(kontrolka);
}

void TFmORXRapBase::WywolajWybor(TWinControl* kontrolka, bool& przejdzDalej, bool zCtrl) {
  if (TFmORXRapBase* f = ZnajdzFormeKontrolki(kontrolka)) f->WywolajWybor(kontrolka, przejdzDalej, zCtrl);
}

void TFmORXRapBase::OdswiezKontrolke(TWinControl* kontrolka) {
  if (TFmORXRapBase* f = ZnajdzFormeKontrolki(kontrolka)) f->OdswiezKontrolke(kontrolka);
}

void TFmORXRapBase::ModyfikujPrzyciski(TMStatusButtonBar* pasek) {
  for (TFmORXRapBase* f : FormyOsadzone()) f->ModyfikujPrzyciski(pasek);
}

bool TFmORXRapBase::ObsluzPrzycisk(TMStatusButton* przycisk, bool moznaA, bool moznaB) {
  for (TFmORXRapBase* f : FormyOsadzone())
    if (f->ObsluzPrzycisk(przycisk, moznaA, moznaB)) return true;
  return false;
}

void TFmORXRapBase::MEditorAcceptText(TObject* Sender, int, int, const AnsiString& tekst) {
  auto* ed = dynamic_cast<TMEditor*>(Sender);
  if (ZmianaWToku || !ed) return;
  ZmianaWToku = true;
  Sprzatanie koniec{[&] { ZmianaWToku = false; }};
  ed->SetText(tekst);
  try {
    OdczytajKontrolke(ed);
  } catch (...) {
    OdswiezKontrolke(ed);
    OdswiezPasekStatusu();
    PokazKontrolke(ed);
    throw;
  }
  OdswiezKontrolke(ed);
  OdswiezPasekStatusu();
}

void TFmORXRapBase::MEditorGetEditText(TObject* Sender, int, int, AnsiString& tekst) {
  if (auto* ed = dynamic_cast<TMEditor*>(Sender)) PobiezTekst(tekst, ed, false);
}

void TFmORXRapBase::MEditorGetText(TObject* Sender, int, int, AnsiString& tekst) {
  if (auto* ed = dynamic_cast<TMEditor*>(Sender)) PobiezTekst(tekst, ed, true);
}

void TFmORXRapBase::ZmianaKontrolki(TObject* Sender) {
  auto* c = dynamic_cast<TWinControl*>(Sender);
  if (ZmianaWToku || !c) return;
  ZmianaWToku = true;
  Sprzatanie koniec{[&] { ZmianaWToku = false; }};
  if (!dynamic_cast<TMEditor*>(c)) {
    try {
      OdczytajKontrolke(c);
    } catch (...) {
      OdswiezKontrolke(c);
      OdswiezPasekStatusu();
      PokazKontrolke(c);
      throw;
    }
  }
  OdswiezKontrolke(c);
  OdswiezPasekStatusu();
}

TWinControl* TFmORXRapBase::AktywnaKontrolka() {
  TFmORXRapBase* n = FormaNadrzedna();
  TForm* f = n ? static_cast<TForm*>(n) : this;
  return f->GetActiveControl();
}

void TFmORXRapBase::PrzejdzDoKontrolki(bool naprzod) {
  TFmORXRapBase* n = FormaNadrzedna();
  TFmORXRapBase* f = n ? n : this;
  f->SelectNext(f->GetActiveControl(), naprzod, true);
}

bool TFmORXRapBase::KliknijPrzycisk(TSpeedButton* przycisk) {
  if (!przycisk || !przycisk->GetEnabled() || !przycisk->OnClick) return false;
  try {
    przycisk->SetAllowAllUp(true);
    przycisk->SetGroupIndex(1001);
    przycisk->SetDown(true);
    rtl::Sleep(100);
    przycisk->SetDown(false);
  } catch (...) {
    przycisk->SetDown(false);
    przycisk->SetGroupIndex(0);
    throw;
  }
  przycisk->SetDown(false);
  przycisk->SetGroupIndex(0);
  przycisk->OnClick(przycisk);
  return przycisk->GetTag() != 0;
}

void TFmORXRapBase::PokazKontrolke(TWinControl* kontrolka) { vcl::ShowControl(kontrolka); }

bool TFmORXRapBase::DialogKey(TShortCut sc) {
  switch (vcl::RouteDialogKey(sc)) {
    case vcl::KeyRoute::Swallow: return true;
    case vcl::KeyRoute::Controls: TWinControl::DialogKey(sc); return true;
    default: return TForm::DialogKey(sc);
  }
}

void TFmORXRapBase::WczytajParametryOkna(const AnsiString& klucz, TMacListOfIntegers* parametry) {
  std::unique_ptr<TORXKonfigReg> reg(TORXKonfigReg::KonfigReg(false));
  reg->SetRootKey(HKEY_CURRENT_USER);
  int ekranSzer, ekranWys;
  RozmiarEkranu(ekranSzer, ekranWys);
  int szer = GetWidth(), wys = GetHeight();
  const bool zmienny = GetBorderStyle() == bsSizeable;
  if (zmienny) {
    if (szer < 0) szer = 0;
    if (szer > ekranSzer) szer = ekranSzer;
    if (wys < 0) wys = 0;
    if (wys > ekranWys) wys = ekranWys;
  }
  int lewo = (ekranSzer - szer) / 2, gora = (ekranWys - wys) / 2;
  bool maks = false;
  reg->SetAccess(kDostepRejestru);
  if (reg->OpenKey(AnsiString(kGalazORXWin) + "\\" + klucz, false)) {
    if (parametry) {
      parametry->Clear();
      for (int i = 1;; ++i) {
        AnsiString nazwa = AnsiString("Param") + AnsiString(i);
        if (!reg->ValueExists(nazwa) || reg->GetDataType(nazwa) != rdInteger) break;
        parametry->Add(reg->ReadInteger(nazwa));
      }
    }
    if (reg->ValueExists("Maximized") && reg->GetDataType("Maximized") == rdInteger)
      maks = reg->ReadInteger("Maximized") != 0;
    // The stored placement, kept on the screen.
    auto czytaj = [&](const char* n, int& v) {
      if (reg->ValueExists(n) && reg->GetDataType(n) == rdInteger) v = reg->ReadInteger(n);
    };
    czytaj("Left", lewo);
    czytaj("Top", gora);
    if (zmienny) {
      czytaj("Width", szer);
      czytaj("Height", wys);
    }
    if (szer > ekranSzer) szer = ekranSzer;
    if (wys > ekranWys) wys = ekranWys;
    if (lewo + szer > ekranSzer) lewo = ekranSzer - szer;
    if (gora + wys > ekranWys) gora = ekranWys - wys;
    if (lewo < 0) lewo = 0;
    if (gora < 0) gora = 0;
    reg->CloseKey();
  }
  if (!zmienny) {
    SetBounds(lewo, gora, GetWidth(), GetHeight());
  } else {
    SetBounds(lewo, gora, szer, wys);
    SetWindowState(maks ? wsMaximized : wsNormal);
  }
}

void TFmORXRapBase::ZapiszParametryOkna(const AnsiString& klucz, TMacListOfIntegers* parametry) {
  std::unique_ptr<TORXKonfigReg> reg(TORXKonfigReg::KonfigReg(false));
  reg->SetRootKey(HKEY_CURRENT_USER);
  reg->SetAccess(kDostepRejestru);
  reg->OpenKey(AnsiString(kGalazORXWin) + "\\" + klucz, true);
  Sprzatanie zamknij{[&] { reg->CloseKey(); }};
  if (parametry) {
    for (int i = 1;; ++i) {
      AnsiString nazwa = AnsiString("Param") + AnsiString(i);
      if (reg->ValueExists(nazwa)) reg->DeleteValue(nazwa);
      if (i > parametry->GetCount()) break;
      reg->WriteInteger(nazwa, parametry->GetValues(i - 1));
    }
  }
  const bool zmienny = GetBorderStyle() == bsSizeable;
  reg->DeleteValue("Maximized");
  if (zmienny) reg->WriteInteger("Maximized", GetWindowState() == wsMaximized ? 1 : 0);
  if (GetWindowState() == wsNormal) {
    reg->DeleteValue("Left");
    reg->WriteInteger("Left", GetLeft());
    reg->DeleteValue("Top");
    reg->WriteInteger("Top", GetTop());
    reg->DeleteValue("Width");
    reg->DeleteValue("Height");
    if (zmienny) {
      reg->WriteInteger("Width", GetWidth());
      reg->WriteInteger("Height", GetHeight());
    }
  }
}
