/*
 * Lists a folder's ancestors from the root down, then its readable sub-folders sorted in Polish
 * collation order. pozycje_ holds each row's full path in row order, so a row index from a double
 * click or OtworzPozycje maps straight to a folder. SetDirectory normalizes the path and calls
 * Update, which rebuilds the paths and the rows together. Without a widget, only pozycje_ is
 * built.
 */
#include "platform/vcl/DirectoryListBox.h"

#include <QApplication>
#include <QCollator>
#include <QDir>
#include <QListWidget>
#include <QLocale>
#include <QStyle>
#include <algorithm>

#include "platform/rtl/Files.h"
#include "platform/vcl/Application.h"

namespace {
// The folder without trailing "/" (the root stays "/").
AnsiString BezKoncowegoUkosnika(const AnsiString& katalog) {
  std::string s = katalog.str();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return AnsiString(s);
}
}  // namespace

TDirectoryListBox::TDirectoryListBox(TComponent* AOwner) : TWinControl(AOwner) {
  // A windowless run has no widget, yet it still lists the current folder, so Pozycje() is filled.
  if (Windowless()) {
    SetBounds(0, 0, 145, 97);
    SetDirectory(GetCurrentDir());
    return;
  }
  auto* w = new QListWidget;
  w->setUniformItemSizes(true);
  SetPeer(w);
  SetBounds(0, 0, 145, 97);
  // The row is read before the guarded call, and OtworzPozycje ignores any row outside pozycje_.
  QObject::connect(w, &QListWidget::itemDoubleClicked, w, [this, w](QListWidgetItem* item) {
    int wiersz = w->row(item);
    vcl::Guarded([this, wiersz] { OtworzPozycje(wiersz); });
  });
  SetDirectory(GetCurrentDir());
}

QListWidget* TDirectoryListBox::Lista() const { return static_cast<QListWidget*>(Peer()); }

void TDirectoryListBox::SetDirectory(const AnsiString& katalog) {
  AnsiString nowy = BezKoncowegoUkosnika(katalog);
  // An empty path means the root.
  if (nowy.IsEmpty()) nowy = "/";
  // The paths are compared after normalizing, so "/tmp/" set after "/tmp" lists the folder again
  // but fires no OnChange. OnChange comes after Update, so handlers see the new list.
  bool zmiana = nowy != katalog_;
  katalog_ = nowy;
  Update();
  if (zmiana && OnChange) OnChange(this);
}

void TDirectoryListBox::OtworzPozycje(int wiersz) {
  if (wiersz >= 0 && wiersz < static_cast<int>(pozycje_.size())) SetDirectory(pozycje_[static_cast<size_t>(wiersz)]);
}

void TDirectoryListBox::Update() {
  pozycje_.clear();
  // The ancestors from the root down to the current folder.
  std::vector<AnsiString> przodkowie{"/"};
  std::string s = katalog_.str();
  // For "/home/a" this adds "/home" at the slash at index 5 and "/home/a" at the end, giving {"/",
  // "/home", "/home/a"}.
  for (size_t p = 1; p <= s.size(); ++p)
    if (p == s.size() || s[p] == '/') przodkowie.push_back(AnsiString(s.substr(0, p)));
  // For "/" the loop adds "/" a second time, and this drops it.
  if (katalog_ == "/") przodkowie.resize(1);
  // The sub-folders in Polish order.
  QStringList podfoldery = QDir(QString::fromStdString(s))
                               .entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable, QDir::NoSort);
  QCollator kolator{QLocale(QLocale::Polish, QLocale::Poland)};
  std::sort(podfoldery.begin(), podfoldery.end(), [&](const QString& a, const QString& b) { return kolator.compare(a, b) < 0; });

  QListWidget* w = Lista();
  if (w) w->clear();
  QStyle* styl = w ? w->style() : nullptr;
  // Each ancestor is indented two spaces deeper than the one above it, and the sub-folders all
  // share the next level below the current folder.
  int poziom = 0;
  for (const AnsiString& p : przodkowie) {
    pozycje_.push_back(p);
    if (w) {
      AnsiString nazwa = p == "/" ? AnsiString("/") : ExtractFileName(p);
      auto* item = new QListWidgetItem(styl->standardIcon(QStyle::SP_DirOpenIcon),
                                       QString(poziom * 2, ' ') + QString::fromStdString(nazwa.str()));
      w->addItem(item);
      // The current folder is the last ancestor, so its row is the one selected.
      if (p == katalog_) w->setCurrentItem(item);
    }
    ++poziom;
  }
  // This is empty for the root, so its sub-folders become "/name" rather than "//name".
  std::string baza = katalog_ == "/" ? std::string() : s;
  for (const QString& nazwa : podfoldery) {
    pozycje_.push_back(AnsiString(baza + "/" + nazwa.toStdString()));
    if (w) w->addItem(new QListWidgetItem(styl->standardIcon(QStyle::SP_DirClosedIcon), QString(poziom * 2, ' ') + nazwa));
  }
}
