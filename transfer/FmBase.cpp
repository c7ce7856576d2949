/*
 * Routes the transfer forms' shared operations through nested forms. Form-level calls (button
 * lock, status bar, bulk commit and refresh) climb to the outermost enclosing TFmBase.
 * Control-level calls go down to the embedded form holding the control, and bar calls go to every
 * embedded form. ZmianaWToku marks a bulk commit or refresh and keeps ZatwierdzKontrolke out of
 * it. A Qt focus-change connection, removed in the destructor, refreshes the status bar whenever
 * focus enters this form.
 */
#include "transfer/FmBase.h"

#include <QApplication>
#include <QWidget>

#include "platform/vcl/DateTimePicker.h"
#include "platform/vcl/TextGrid.h"
#include "platform/vcl/FormFamily.h"
#include "platform/vcl/RunMode.h"

namespace {

// Sets a flag for the life of a scope and restores it after, also on an exception.
struct Flaga {
  bool& f;
  // The value from before the scope; the destructor writes it back, so nested uses restore the
  // outer state.
  bool bylo;
  explicit Flaga(bool& flaga, bool wartosc) : f(flaga), bylo(flaga) { f = wartosc; }
  ~Flaga() { f = bylo; }
};

// A date still being typed into a picker becomes its value when the picker loses the focus.
void ZatwierdzDate(TFmBase* forma, TWinControl* c) {
  auto* dtp = dynamic_cast<TDateTimePicker*>(c);
  if (!dtp || c != forma->AktywnaKontrolka() || !dtp->Peer()) return;
  // The focus ends on the picker again, so where the user is typing does not change.
  dtp->Peer()->clearFocus();
  dtp->Peer()->setFocus();
}

}  // namespace

TFmBase::TFmBase(TComponent* owner) : TForm(owner) {
  SetCaption("FBase");
  Font()->SetName("Arial");
  Font()->SetHeight(13);
  vcl::EnsureQt();
  // The header keeps the connection only as a void*. The destructor disconnects it because the
  // lambda captures this and would otherwise run on a destroyed form.
  auto* c = new QMetaObject::Connection(QObject::connect(
      qApp, &QApplication::focusChanged, qApp, [this](QWidget*, QWidget* nowy) {
        if (nowy && Peer() && Peer()->isAncestorOf(nowy)) OdswiezPasekStatusu();
      }));
  polaczenie_ = c;
}

TFmBase::~TFmBase() {
  auto* c = static_cast<QMetaObject::Connection*>(polaczenie_);
  QObject::disconnect(*c);
  delete c;
}

TFmBase* TFmBase::FormaNadrzedna() const { return vcl::EnclosingForm<TFmBase>(this); }

std::vector<TFmBase*> TFmBase::FormyOsadzone() const {
  std::vector<TFmBase*> wynik;
  std::vector<const TWinControl*> doPrzejrzenia{this};
  // Depth-first walk over the child controls that stops at each embedded TFmBase, so forms nested
  // inside those are left to them.
  while (!doPrzejrzenia.empty()) {
    const TWinControl* w = doPrzejrzenia.back();
    doPrzejrzenia.pop_back();
    for (int i = w->ControlCount() - 1; i >= 0; --i) {
      auto* dziecko = dynamic_cast<TWinControl*>(w->Controls(i));
      if (!dziecko) continue;
      if (auto* f = dynamic_cast<TFmBase*>(dziecko))
        wynik.push_back(f);
      else
        doPrzejrzenia.push_back(dziecko);
    }
  }
  return wynik;
}

TFmBase* TFmBase::ZnajdzFormeKontrolki(TWinControl* kontrolka) {
  return vcl::EmbeddingForm<TFmBase>(kontrolka, this);
}

void TFmBase::ZablokujPrzyciski() {
  if (TFmBase* n = FormaNadrzedna()) n->ZablokujPrzyciski();
}

void TFmBase::OdblokujPrzyciski() {
  if (TFmBase* n = FormaNadrzedna()) n->OdblokujPrzyciski();
}

bool TFmBase::CzyPrzyciskiZablokowane() {
  TFmBase* n = FormaNadrzedna();
  return n ? n->CzyPrzyciskiZablokowane() : false;
}

void TFmBase::OdswiezPasekStatusu() {
  if (TFmBase* n = FormaNadrzedna()) n->OdswiezPasekStatusu();
}

void TFmBase::CzyWyjscZSiatki(bool& mozna, TMCustomGrid* siatka, bool naprzod) {
  // When no embedded form holds the grid, mozna keeps the value the caller gave it.
  if (TFmBase* f = ZnajdzFormeKontrolki(siatka)) f->CzyWyjscZSiatki(mozna, siatka, naprzod);
}

void TFmBase::ZatwierdzEdycje() {
  if (TFmBase* n = FormaNadrzedna()) {
    n->ZatwierdzEdycje();
    return;
  }
  // ZatwierdzKontrolke returns at once until this loop ends, and the flag is restored even when a
  // read throws.
  Flaga zmiana(ZmianaWToku, true);
  std::vector<TWinControl*> lista;
  GetTabOrderList(lista);
  for (TWinControl* c : lista) {
    try {
      if (auto* g = dynamic_cast<TMCustomGrid*>(c)) {
        // A grid closes its cell editor in place, without moving the current cell, before it is
        // read.
        g->HideEditorNoMove();
      } else {
        ZatwierdzDate(this, c);
      }
      OdczytajKontrolke(c);
    } catch (...) {
      PokazKontrolke(c);
      throw;
    }
  }
}

void TFmBase::OdswiezKontrolki() {
  if (TFmBase* n = FormaNadrzedna()) {
    n->OdswiezKontrolki();
    return;
  }
  {
    Flaga zmiana(ZmianaWToku, true);
    std::vector<TWinControl*> lista;
    GetTabOrderList(lista);
    for (TWinControl* c : lista) OdswiezKontrolke(c);
  }
  OdswiezPasekStatusu();
}

void TFmBase::PobiezTekst(AnsiString& tekst, TWinControl* kontrolka, bool doWyswietlenia) {
  if (TFmBase* f = ZnajdzFormeKontrolki(kontrolka)) f->PobiezTekst(tekst, kontrolka, doWyswietlenia);
}

void TFmBase::OdczytajKontrolke(TWinControl* kontrolka) {
  if (TFmBase* f = ZnajdzFormeKontrolki(kontrolka)) f->OdczytajKontrolke(kontrolka);
}

void TFmBase::WywolajWybor(TWinControl* kontrolka, bool& przejdzDalej, bool zCtrl) {
  if (TFmBase* f = ZnajdzFormeKontrolki(kontrolka)) f->WywolajWybor(kontrolka, przejdzDalej, zCtrl);
}

void TFmBase::OdswiezKontrolke(TWinControl* kontrolka) {
  if (TFmBase* f = ZnajdzFormeKontrolki(kontrolka)) f->OdswiezKontrolke(kontrolka);
}

void TFmBase::ModyfikujPrzyciski(TMStatusButtonBar* pasek) {
  // Every embedded form gets the bar in turn, so later ones can change what earlier ones set.
  for (TFmBase* f : FormyOsadzone()) f->ModyfikujPrzyciski(pasek);
}

bool TFmBase::ObsluzPrzycisk(TMStatusButton* przycisk, bool moznaA, bool moznaB) {
  for (TFmBase* f : FormyOsadzone())
    if (f->ObsluzPrzycisk(przycisk, moznaA, moznaB)) return true;
  return false;
}

void TFmBase::ZatwierdzKontrolke() {
  TWinControl* c = AktywnaKontrolka();
  // Grids are skipped, and nothing runs while ZmianaWToku is set, which also stops this call from
  // nesting in itself.
  if (!c || dynamic_cast<TMCustomGrid*>(c) || ZmianaWToku) return;
  Flaga zmiana(ZmianaWToku, true);
  ZatwierdzDate(this, c);
  OdczytajKontrolke(c);
  OdswiezKontrolke(c);
}

TWinControl* TFmBase::AktywnaKontrolka() {
  TFmBase* n = FormaNadrzedna();
  TForm* f = n ? static_cast<TForm*>(n) : this;
  return f->GetActiveControl();
}

void TFmBase::PokazKontrolke(TWinControl* kontrolka) { vcl::ShowControl(kontrolka); }

bool TFmBase::DialogKey(TShortCut sc) {
  // Swallow eats the key. Controls lets the controls handle it but reports it handled anyway.
  // ControlsThenFocused reports what the controls did, and anything else gets the normal form
  // handling.
  switch (vcl::RouteDialogKey(sc)) {
    case vcl::KeyRoute::Swallow: return true;
    case vcl::KeyRoute::Controls: TWinControl::DialogKey(sc); return true;
    case vcl::KeyRoute::ControlsThenFocused: return TWinControl::DialogKey(sc);
    default: return TForm::DialogKey(sc);
  }
}
