/*
 * Edits which document texts are chosen and their pattern values, laid out as a tree of
 * TORXDaneRapTD nodes, each with a name, a value and a chosen flag. UstawDane copies the caller's
 * tree into Kopia and flattens it into the Wiersze rows shown by GrTeksty. Expanding or collapsing
 * changes node flags, after which OdswiezWiersze rebuilds the rows. Column 0 is drawn as a tree by
 * the DrzewoTekstow delegate, and column 1 is edited through an EdytorWzorca line edit laid over
 * the cell. OK copies Kopia back into the caller's tree; Anuluj leaves it as it was.
 */
#include "reports/windows/FmORXRapTekstyDok.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPolygon>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>

#include "platform/brk/MConfig.h"
#include "platform/vcl/FormBuilder.h"
#include "platform/vcl/Header.h"
#include "platform/vcl/OrxControls.h"
#include "platform/vcl/StatusButtonBar.h"
#include "platform/vcl/TextGrid.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/windows/OknoDialogu.h"
#include "reports/windows/PrzyciskiDialogu.h"

namespace {

const char* const kSekcjaTekstowDok = "OrxRap_FOrxRTD";
const char* const kKluczTekstowDok = "Okna\\FiltrTekstyDok";
// Pixel width of one tree level; a row's content starts at its level times this width.
constexpr int kSzerokoscPoziomu = 16;

using OknoTekstowDok = TFmORXRapTekstyDok;
constexpr vcl::TControlDesc kKontrolkiTekstowDok[] = {
    {vcl::Field<&OknoTekstowDok::PanTop>(), "PanTop", "", "", 0, 0, 716, 17, {.Align = alTop}},
    {vcl::Field<&OknoTekstowDok::PanGrid>(), "PanGrid", "", "", 0, 17, 716, 401, {.Align = alClient}},
    {vcl::Field<&OknoTekstowDok::HTeksty>(), "HTeksty", "PanGrid", nullptr, 0, 0, 716, 20, {.Align = alTop}},
    {vcl::Field<&OknoTekstowDok::GrTeksty>(), "GrTeksty", "PanGrid", nullptr, 0, 20, 716, 381, {.Align = alClient}},
};

constexpr TPrzyciskDialogu kPrzyciskiTekstowDok[] = {
    {"OK", "OK", VK_F2},
    {"Anuluj", "Anuluj", VK_ESCAPE},
};

constexpr TTekstDialogu kTekstyTekstowDok[] = {
    {"StatBarButtonsPrevCtrlText", "Przycisk", "PrevCtrl"},
    {"StatBarButtonsNextCtrlText", "Przycisk", "NextCtrl"},
    {"StatBarButtonsEnterText", "Przycisk", "Enter"},
    {"StatBarButtonsCtrlEnteText", "Przycisk", "CtrlEnter"},
    {"StatBarButtonsOKText", "Przycisk", "OK"},
    {"StatBarButtonsAnulujText", "Przycisk", "Anuluj"},
    {"HTekstySectionsNazwaTitle", "Sekcja", "Nazwa"},
    {"HTekstySectionsTekstTitle", "Sekcja", "Tekst"},
};

// Takes red from the lowest byte, green from the next and blue from the third, so 0x0000FF gives
// red 255.
QColor Kolor(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// The grid of texts as a tree: the first column draws the tree lines and branch markers of
// each row in front of its picture, check box and text, and shows the partial state.
class DrzewoTekstow : public QStyledItemDelegate {
public:
  // okno_ is not owned. The delegate's parent is the view, which deletes it.
  DrzewoTekstow(TFmORXRapTekstyDok* okno, QObject* rodzic) : QStyledItemDelegate(rodzic), okno_(okno) {}

  // Level, children and expansion come from GrTekstyGetTreeNodeState, so the drawn indent already
  // includes the PelneWciecia reduction.
  void paint(QPainter* p, const QStyleOptionViewItem& opcje, const QModelIndex& i) const override {
    int poziom = 0;
    bool maPotomkow = false, rozwiniety = false;
    okno_->GrTekstyGetTreeNodeState(i.row(), poziom, maPotomkow, rozwiniety);
    const TDaneRapTreeRow* w = i.row() < static_cast<int>(okno_->Wiersze.size()) ? okno_->Wiersze[i.row()].get() : nullptr;
    QStyleOptionViewItem o(opcje);
    initStyleOption(&o, i);
    // The cell's background first, then one level of lines per code.
    QApplication::style()->drawPrimitive(QStyle::PE_PanelItemViewItem, &o, p, o.widget);
    // The codes of the row's depth, right-aligned so the last stands in the node's own column.
    std::string linie = w ? w->LinieDrzewa.str() : std::string();
    // The trailing '_' is dropped, then a trailing '4' or '5', and one code remains per drawn
    // level. Codes 1, 2 and 3 draw the line up, 1 and 3 draw it down, and 1 or 2 in the node's own
    // column draw its branch.
    if (!linie.empty() && linie.back() == '_') linie.pop_back();
    if (!linie.empty() && (linie.back() == '4' || linie.back() == '5')) linie.pop_back();
    const int d = static_cast<int>(linie.size());
    for (int j = 0; j < d; ++j) {
      // Aligns the codes to the right. For example, poziom 2 with three codes gives k = -1, 0, 1,
      // so the first code is skipped.
      const int k = poziom - d + j;
      if (k < 0) continue;
      const char kod = linie[static_cast<size_t>(j)];
      const bool wlasny = j == d - 1;
      QRect r(o.rect.left() + k * kSzerokoscPoziomu, o.rect.top(), kSzerokoscPoziomu, o.rect.height());
      RysujPoziom(p, r, kod == '1' || kod == '2' || kod == '3', kod == '1' || kod == '3',
                  wlasny && (kod == '1' || kod == '2'), wlasny && maPotomkow, rozwiniety);
    }
    // The check box, icon and text start after poziom levels, to the right of the tree lines.
    QStyleOptionViewItem reszta(o);
    reszta.rect.setLeft(o.rect.left() + poziom * kSzerokoscPoziomu);
    bool z = false, a = false, czesciowy = false;
    okno_->GrTekstyGetCheckStateEx(i.column(), i.row(), z, a, czesciowy);
    // The partial state is only shown when the style draws a check indicator at all.
    if (czesciowy && (reszta.features & QStyleOptionViewItem::HasCheckIndicator)) reszta.checkState = Qt::PartiallyChecked;
    const AnsiString obrazek = okno_->GrTekstyGetGraphicNames(i.column(), i.row());
    if (!obrazek.IsEmpty()) {
      reszta.features |= QStyleOptionViewItem::HasDecoration;
      // The open-folder icon is used only for the "AsortymentOtwarty" name; any other non-empty
      // name gets the closed one.
      reszta.icon = QApplication::style()->standardIcon(obrazek == "AsortymentOtwarty" ? QStyle::SP_DirOpenIcon
                                                                                       : QStyle::SP_DirClosedIcon);
      reszta.decorationSize = QSize(16, 16);
    }
    // The background was already painted above, and painting it again would cover the tree lines.
    reszta.backgroundBrush = Qt::NoBrush;
    QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &reszta, p, reszta.widget);
  }

  // A press in the marker's column, at level minus one, toggles the branch and is consumed. Other
  // events pass on with the rect shifted by the indent, so check-box hits line up with where paint
  // drew the box. For example, with poziom 2, x from 16 to 31 toggles.
  bool editorEvent(QEvent* e, QAbstractItemModel* m, const QStyleOptionViewItem& opcje, const QModelIndex& i) override {
    int poziom = 0;
    bool maPotomkow = false, rozwiniety = false;
    okno_->GrTekstyGetTreeNodeState(i.row(), poziom, maPotomkow, rozwiniety);
    if (e->type() == QEvent::MouseButtonPress && maPotomkow && poziom > 0) {
      auto* me = static_cast<QMouseEvent*>(e);
      const int x = me->position().toPoint().x() - opcje.rect.left();
      if (x >= (poziom - 1) * kSzerokoscPoziomu && x < poziom * kSzerokoscPoziomu) {
        okno_->GrTekstyExpandOrCollapseTreeBranch(i.row(), !rozwiniety);
        return true;
      }
    }
    QStyleOptionViewItem o(opcje);
    o.rect.setLeft(opcje.rect.left() + poziom * kSzerokoscPoziomu);
    return QStyledItemDelegate::editorEvent(e, m, o, i);
  }

private:
  // One level of the tree lines in a cell: the vertical line to the top and bottom edges,
  // the branch to the node, and the node's marker (a triangle, down when expanded).
  void RysujPoziom(QPainter* p, const QRect& r, bool gora, bool dol, bool galaz, bool marker, bool rozwiniety) const {
    auto s = [](int n) { return n; };
    const int W = s(kSzerokoscPoziomu), L = r.left(), T = r.top(), H = r.height();
    const int cx = L + W / 2, cy = T + H / 2;
    p->save();
    p->setPen(QPen(Kolor(0x8F8FFF), 1, Qt::SolidLine));
    if (gora && dol) p->drawLine(cx, T, cx, T + H);
    else if (gora) p->drawLine(cx, T, cx, cy);
    else if (dol) p->drawLine(cx, cy, cx, T + H);
    // The branch runs from near the right edge to the marker when there is one, otherwise to the
    // centre line.
    if (galaz) p->drawLine(L + W - s(2), cy, marker ? L + W - s(3) : cx, cy);
    if (marker) {
      QPolygon t;
      if (rozwiniety) {
        // Expanded nodes get a right-angled triangle; collapsed ones get a triangle pointing
        // right.
        t << QPoint(cx - s(4), cy + s(4)) << QPoint(cx + s(4), cy + s(4)) << QPoint(cx + s(4), cy - s(4));
        p->setPen(Kolor(0x2F8F8F));
        p->setBrush(Kolor(0x2F8F8F));
      } else {
        t << QPoint(cx - s(2), cy + s(6)) << QPoint(cx + s(4), cy) << QPoint(cx - s(2), cy - s(6));
        p->setPen(Kolor(0x237F7F));
        p->setBrush(Kolor(0x9FEFEF));
      }
      p->drawPolygon(t);
    }
    p->restore();
  }

  TFmORXRapTekstyDok* okno_;
};

// The pattern editor: Enter takes the text over and moves down, Esc drops it.
class EdytorWzorca : public QLineEdit {
public:
  EdytorWzorca(TFmORXRapTekstyDok* okno, QWidget* rodzic) : QLineEdit(rodzic), okno_(okno) {}

protected:
  // Enter and Esc are consumed here and not passed to QLineEdit.
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
      okno_->UkryjEdytor(true);
      return;
    }
    if (e->key() == Qt::Key_Escape) {
      okno_->UkryjEdytor(false);
      return;
    }
    QLineEdit::keyPressEvent(e);
  }
  void focusOutEvent(QFocusEvent* e) override {
    QLineEdit::focusOutEvent(e);
    // A visible editor that loses focus commits its text. UkryjEdytor returns early once the
    // editor is hidden, so a second commit from here does nothing.
    if (isVisible()) okno_->UkryjEdytor(true);
  }

private:
  TFmORXRapTekstyDok* okno_;
};

}  // namespace

// Sets the flag on the whole subtree. Only TORXDaneRapTD nodes are descended into.
void UstawZwiniecieGalezi(IDaneRapTreeObject* wezel, bool zwiniety) {
  if (!wezel) return;
  wezel->Zwiniety = zwiniety;
  if (auto* w = dynamic_cast<TORXDaneRapTD*>(wezel))
    for (int i = 0; i < w->GetLiczbaPotomkow(); ++i) UstawZwiniecieGalezi(w->GetPotomek(i), zwiniety);
}

TFmORXRapTekstyDok::TFmORXRapTekstyDok(TComponent* owner, TORXRapTekstyDok* wybor) : TFmORXRapDlgBase(owner) {
  SetCaption("Teksty");
  vcl::BuildControls(this, kKontrolkiTekstowDok);
  PanTop->SetBevelOuter(bvNone);
  static constexpr TSekcjaDialogu kSekcje[] = {{"Nazwa", "Nazwa", 300, maCenter}, {"Tekst", "Tekst", 200, maCenter}};
  DodajSekcje(HTeksty, kSekcje);
  GrTeksty->SetHeader(HTeksty);
  GrTeksty->OnGetText = [this](TObject*, int k, int w, AnsiString& t) { GrTekstyGetText(k, w, t); };
  GrTeksty->OnGetEditStyle = [this](TObject*, int k, int w, TMEditStyle& st, bool& f) {
    int s = 0;
    GrTekstyGetEditStyle(k, w, s, f);
    // Only style 6 becomes a grid check box. Column 1 text is never edited by the grid itself but
    // by edytor_.
    st = s == 6 ? esCheckBox : esNone;
  };
  GrTeksty->OnGetCheckState = [this](TObject*, int k, int w, bool& z, bool& a) {
    bool cz = false;
    GrTekstyGetCheckStateEx(k, w, z, a, cz);
  };
  GrTeksty->OnButtonClick = [this](TObject*, int k, int w, bool n) { GrTekstyButtonClick(k, w, n); };
  GrTeksty->OnGetColors = [this](TObject*, int k, int w, int& tlo, int& cz) { GrTekstyGetColors(k, w, tlo, cz, false); };
  // A letter or digit typed in column 0 opens the column 1 editor starting with that character.
  // The key is cleared only when the editor actually opened, so other keys keep their normal
  // handling.
  GrTeksty->OnKeyDown = [this](TObject*, int& key, int shift) {
    if (shift & (scCtrl | scAlt)) return;
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) {
      // Letters are lowered unless Shift is held; for example, 'A' without Shift becomes 'a'.
      const char z = key >= 'A' && !(shift & scShift) ? static_cast<char>(key - 'A' + 'a') : static_cast<char>(key);
      if (GrTeksty->GetCol() == 0) {
        GrTekstyKeyPress(z);
        if (EdytorOtwarty()) key = 0;
      }
    } else if (key == VK_F2 || key == VK_RETURN) {
      // F2 and Enter reach the status bar.
    }
  };
  // A double click on column 1 opens the editor on that row. PokazEdytor itself refuses rows whose
  // style isn't 1.
  GrTeksty->OnCellClick = [this](TObject*, int k, int w, bool dwa) {
    if (dwa && k == 1) {
      GrTeksty->SetRow(w);
      PokazEdytor();
    }
  };
  auto* widok = GrTeksty->View();
  widok->setItemDelegateForColumn(0, new DrzewoTekstow(this, widok));
  // The editor is a child of the viewport, so visualRect coordinates place it straight over the
  // cell. Accepted text is still cut to 255 characters later.
  edytor_ = new EdytorWzorca(this, widok->viewport());
  edytor_->setMaxLength(32767);
  edytor_->hide();
  DodajPrzyciski(StatBar, kPrzyciskiTekstowDok);
  SetClientWidth(716);
  SetClientHeight(438);
  UstawTekstyDialogu(this, StatBar, HTeksty, kSekcjaTekstowDok, kTekstyTekstowDok);
  // Kopia is created in UstawDane, which must run before the dialog is shown.
  Wybor = wybor;
}

// The editor is hidden before the rows and the copy are cleared.
TFmORXRapTekstyDok::~TFmORXRapTekstyDok() {
  if (edytor_) edytor_->hide();  // a hidden editor takes nothing over when it loses the focus
  if (Kopia) Kopia->Korzen->Czysc();
  CzyscListeElementow(&Wiersze);
}

// Returns nullptr outside the rows. Each row's Obiekt is treated as a TORXDaneRapTD.
TORXDaneRapTD* TFmORXRapTekstyDok::Wezel(int wiersz) const {
  if (wiersz < 0 || wiersz >= static_cast<int>(Wiersze.size())) return nullptr;
  return static_cast<TORXDaneRapTD*>(Wiersze[static_cast<size_t>(wiersz)]->Obiekt);
}

// -1 for a missing row, which the level checks below treat as not editable.
int TFmORXRapTekstyDok::Poziom(int wiersz) const {
  return wiersz >= 0 && wiersz < static_cast<int>(Wiersze.size()) ? Wiersze[static_cast<size_t>(wiersz)]->Poziom : -1;
}

// Builds a fresh Kopia on each call. The configuration parameter, when found, sets PelneWciecia,
// falling back to 0 when it has no integer value.
void TFmORXRapTekstyDok::UstawDane() {
  Kopia = std::make_unique<TORXRapTekstyDok>(Wybor->GetWykazy());
  if (TDmORXWDWykazy* wykazy = Wybor->GetWykazy())
    if (TMCfgParam* p = wykazy->Parametr(775, true)) PelneWciecia = p->GetAsIntegerDef(0);
  KopiujDrzewoTekstow(Wybor->Korzen, Kopia->Korzen);
  OdswiezWiersze();
}

void TFmORXRapTekstyDok::OdswiezWiersze() {
  Kopia->WypelnijListe(&Wiersze);
  GrTeksty->SetRowCount(static_cast<int>(Wiersze.size()));
  GrTeksty->Invalidate();
}

// The open editor is committed before the copy back, so text still being typed reaches the
// caller's tree.
bool TFmORXRapTekstyDok::ObsluzPrzycisk(TMStatusButton* przycisk, bool moznaA, bool moznaB) {
  if (przycisk->HasName("OK")) {
    if (!moznaB) return false;
    UkryjEdytor(true);
    ZatwierdzEdycje();
    KopiujDrzewoTekstow(Kopia->Korzen, Wybor->Korzen);
    SetModalResult(mrOk);
    return true;
  }
  if (przycisk->HasName("Anuluj")) {
    if (!moznaB) return false;
    UkryjEdytor(false);
    SetModalResult(mrCancel);
    return true;
  }
  return TFmORXRapDlgBase::ObsluzPrzycisk(przycisk, moznaA, moznaB);
}

// In column 0, Enter toggles collapse of a row that isn't at level 3. In column 1, it opens the
// editor on rows at levels 1 and 2. An open editor is committed first. Clearing przejdzDalej keeps
// the focus on the grid.
void TFmORXRapTekstyDok::WywolajWybor(TWinControl* kontrolka, bool& przejdzDalej, bool zCtrl) {
  if (kontrolka != GrTeksty) {
    TFmORXRapDlgBase::WywolajWybor(kontrolka, przejdzDalej, zCtrl);
    return;
  }
  const int r = GrTeksty->GetRow();
  if (EdytorOtwarty()) {
    przejdzDalej = false;
    UkryjEdytor(true);
    return;
  }
  if (GrTeksty->GetCol() == 0) {
    if (r >= 0 && Poziom(r) != 3) {
      Wiersze[static_cast<size_t>(r)]->UstawZwiniety(!Wiersze[static_cast<size_t>(r)]->CzyZwiniety());
      OdswiezWiersze();
      przejdzDalej = false;
    }
  } else {
    przejdzDalej = false;
    const int p = Poziom(r);
    if (p != 3 && p != 0 && p >= 0) {
      CzyPrzejscieDoTekstu = true;
      PokazEdytor();
      CzyPrzejscieDoTekstu = false;
    }
  }
}

// Enter and Esc close an open editor, committing or dropping its text, before the base class can
// treat them as OK or Anuluj.
bool TFmORXRapTekstyDok::DialogKey(TShortCut sc) {
  if (EdytorOtwarty() && (sc == VK_RETURN || sc == VK_ESCAPE)) {
    UkryjEdytor(sc == VK_RETURN);
    return true;
  }
  return TFmORXRapDlgBase::DialogKey(sc);
}

void TFmORXRapTekstyDok::GrTekstyGetText(int kolumna, int wiersz, AnsiString& tekst) {
  TORXDaneRapTD* w = Wezel(wiersz);
  if (!w) return;
  if (kolumna == 0) tekst = w->Tekst;
  else if (kolumna == 1) tekst = w->Wartosc;
}

// Level 0 rows get style 1 in column 1 too, so a double click can edit them, while typing and
// Enter skip them.
void TFmORXRapTekstyDok::GrTekstyGetEditStyle(int kolumna, int wiersz, int& styl, bool& flaga) {
  const int p = Poziom(wiersz);
  flaga = false;
  if (kolumna == 0) {
    styl = p >= 1 && p <= 3 ? 6 : 0;
  } else {
    styl = p == 3 || p < 0 ? 0 : 1;
    flaga = p == 1 || p == 2;
  }
}

// A level 2 box is disabled under a chosen parent, and a level 3 box under a chosen grandparent.
// An unchosen level 1 row is partial when any child or grandchild is chosen. For example, a chosen
// grandchild makes it partial.
void TFmORXRapTekstyDok::GrTekstyGetCheckStateEx(int kolumna, int wiersz, bool& zaznaczony, bool& aktywny,
                                                 bool& czesciowy) {
  TORXDaneRapTD* w = Wezel(wiersz);
  zaznaczony = aktywny = czesciowy = false;
  if (!w || kolumna != 0) return;
  const int p = Poziom(wiersz);
  aktywny = true;
  if (p == 3 && w->Rodzic && w->Rodzic->Rodzic) aktywny = !w->Rodzic->Rodzic->Wybrany;
  else if (p == 2 && w->Rodzic) aktywny = !w->Rodzic->Wybrany;
  if (p == 1 && !w->Wybrany)
    for (int i = 0; i < w->GetLiczbaPotomkow() && !czesciowy; ++i) {
      TORXDaneRapTD* d = w->GetPotomek(i);
      czesciowy = d->Wybrany;
      for (int j = 0; j < d->GetLiczbaPotomkow() && !czesciowy; ++j) czesciowy = d->GetPotomek(j)->Wybrany;
    }
  zaznaczony = w->Wybrany;
}

// Only this node's flag changes. The whole grid is repainted because the boxes of its descendants
// depend on it.
void TFmORXRapTekstyDok::GrTekstyButtonClick(int, int wiersz, bool stan) {
  if (TORXDaneRapTD* w = Wezel(wiersz)) w->Wybrany = stan;
  GrTeksty->Invalidate();
}

// Only column 1 values on rows not at level 3 are stored, trimmed and cut to 255 characters.
void TFmORXRapTekstyDok::GrTekstyAcceptText(int kolumna, int wiersz, const AnsiString& tekst) {
  TORXDaneRapTD* w = Wezel(wiersz);
  if (!w || kolumna != 1 || Poziom(wiersz) == 3) return;
  AnsiString t = tekst.Trim();
  if (t.Length() > 255) t = t.SubString(1, 255);
  w->Wartosc = t;
}

// Only level 3 rows get their own font colour, with a different one when highlighted; the
// background is untouched.
void TFmORXRapTekstyDok::GrTekstyGetColors(int, int wiersz, int&, int& czcionka, bool podswietlona) {
  if (Poziom(wiersz) != 3) return;
  czcionka = podswietlona ? 0xFFFF00 : 0xFF0000;
}

// Unless PelneWciecia is set, levels above 0 drop by one, so the top level has no indent column;
// level 2 is then drawn at 1. Level 3 rows report no children and no expansion, so they get no
// marker.
void TFmORXRapTekstyDok::GrTekstyGetTreeNodeState(int wiersz, int& poziom, bool& maPotomkow, bool& rozwiniety) {
  poziom = 0;
  maPotomkow = rozwiniety = false;
  if (wiersz < 0 || wiersz >= static_cast<int>(Wiersze.size())) return;
  const TDaneRapTreeRow& w = *Wiersze[static_cast<size_t>(wiersz)];
  poziom = w.Poziom;
  if (PelneWciecia == 0 && poziom > 0) --poziom;
  if (w.Poziom == 3) return;
  maPotomkow = w.CzyMaPodrzedne();
  rozwiniety = !w.CzyZwiniety();
}

void TFmORXRapTekstyDok::GrTekstyExpandOrCollapseTreeBranch(int wiersz, bool rozwin) {
  if (Wiersze.empty()) return;
  // A negative row applies to the whole tree, starting from the first row's object.
  if (wiersz < 0) UstawZwiniecieGalezi(Wiersze[0]->Obiekt, !rozwin);
  else if (wiersz < static_cast<int>(Wiersze.size())) Wiersze[static_cast<size_t>(wiersz)]->UstawZwiniety(!rozwin);
  OdswiezWiersze();
}

AnsiString TFmORXRapTekstyDok::GrTekstyGetGraphicNames(int kolumna, int wiersz) {
  if (kolumna != 0 || wiersz < 0 || wiersz >= static_cast<int>(Wiersze.size())) return AnsiString();
  const TDaneRapTreeRow& w = *Wiersze[static_cast<size_t>(wiersz)];
  // A collapsed or childless row gets "Asortyment", and an expanded parent gets
  // "AsortymentOtwarty".
  return w.CzyZwiniety() || !w.CzyMaPodrzedne() ? "Asortyment" : "AsortymentOtwarty";
}

void TFmORXRapTekstyDok::GrTekstyKeyPress(char znak) {
  if (GrTeksty->GetCol() != 0) return;
  const bool litera = (znak >= 'a' && znak <= 'z') || (znak >= 'A' && znak <= 'Z') || (znak >= '0' && znak <= '9');
  const int p = Poziom(GrTeksty->GetRow());
  // Only rows at levels 1 and 2 start editing from a typed character.
  if (!litera || p == 3 || p <= 0) return;
  GrTeksty->SetCol(1);
  CzyPrzejscieDoTekstu = true;
  PokazEdytor(znak);
  CzyPrzejscieDoTekstu = false;
}

bool TFmORXRapTekstyDok::EdytorOtwarty() const { return edytor_ && !edytor_->isHidden(); }

// With pierwszy 0 the editor starts from the stored value; otherwise the typed character replaces
// it. The row is kept in wierszEdytora_ because the grid's current row can change before the
// commit.
void TFmORXRapTekstyDok::PokazEdytor(char pierwszy) {
  const int r = GrTeksty->GetRow();
  int styl = 0;
  bool flaga = false;
  GrTekstyGetEditStyle(1, r, styl, flaga);
  if (styl != 1 || !edytor_) return;
  GrTeksty->SetCol(1);
  QTableView* widok = GrTeksty->View();
  edytor_->setGeometry(widok->visualRect(widok->model()->index(r, 1)));
  TORXDaneRapTD* w = Wezel(r);
  edytor_->setText(pierwszy ? QString(QChar(pierwszy)) : QString::fromStdString(w->Wartosc.str()));
  wierszEdytora_ = r;
  edytor_->show();
  edytor_->setFocus();
}

// The editor is hidden and its row reset before the text is accepted. A focus-out during hiding
// then finds it closed and doesn't commit again.
void TFmORXRapTekstyDok::UkryjEdytor(bool zatwierdz) {
  if (!EdytorOtwarty()) return;
  const int r = wierszEdytora_;
  edytor_->hide();
  wierszEdytora_ = -1;
  if (zatwierdz) GrTekstyAcceptText(1, r, AnsiString(edytor_->text().toStdString()));
  GrTeksty->InvalidateRowEx(r);
  // Focus goes back to the grid's view only when the grid has its peer.
  if (GrTeksty->Peer()) GrTeksty->View()->setFocus();
}

// Window parameters are loaded before the data is set up and saved after the modal run, whatever
// the result.
bool WybierzTekstyDokumentow(TORXRapTekstyDok* wybor) {
  auto okno = UtworzDialog<TFmORXRapTekstyDok>(nullptr, wybor);
  okno->WczytajParametryOkna(kKluczTekstowDok, nullptr);
  okno->UstawDane();
  const bool ok = okno->ShowModal() == mrOk;
  okno->ZapiszParametryOkna(kKluczTekstowDok, nullptr);
  return ok;
}

// A null selection returns false without opening the dialog.
bool PokazOknoTekstow(TORXRapTekstyDok* teksty) { return teksty && WybierzTekstyDokumentow(teksty); }
