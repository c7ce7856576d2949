// kvraport's windows entry, driven on the offscreen platform through the code the program runs
// for --window: the session of the program (connection, configuration, shared goods buffer), then
// the filter window, the output window, its chart window, the print dialog and the print preview,
// back to the filter window, cancelled. The turnover report of kind 2 and the goods-sales
// report; and the real program under Xvfb showing its filter window. With KV_ZRZUTY set to a
// folder every window's picture goes there.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include "platform/print/MPrintPageView.h"
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <typeinfo>

#include "db/DemoShop.h"
#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXProgress.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Header.h"
#include "platform/vcl/HeaderSections.h"
#include "platform/vcl/ScriptedDialogs.h"
#include "platform/vcl/StatusButtonBar.h"
#include "platform/vcl/TextGrid.h"
#include "reports/filter/FmRapFiltrObrMag.h"
#include "reports/windows/FmOrxRapChart.h"
#include "reports/windows/FmRapOutput.h"
#include "tests/reports/TekstPdf.h"
#include "tests/reports/turnover/NaglowekKarty.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestFiles.h"
#include "tests/support/Xvfb.h"
#include "tools/kvraport/KatalogKvraport.h"
#include "tools/kvraport/UruchomienieKvraport.h"

namespace {

TForm* Forma(QWidget* w) { return w ? static_cast<TForm*>(w->property("kvForm").value<void*>()) : nullptr; }

// Acts on the modal windows in the order they are shown, each step handed the window's widget;
// a step that answers false leaves the window to the next step.
class Skrypt {
public:
  using Krok = std::function<bool(QWidget*)>;
  explicit Skrypt(std::deque<Krok> kroki) : kroki_(std::move(kroki)) {
    zegar_.setInterval(1);
    QObject::connect(&zegar_, &QTimer::timeout, [this] { Sprawdz(); });
    zegar_.start();
  }
  ~Skrypt() { EXPECT_TRUE(kroki_.empty()) << kroki_.size() << " window(s) never shown"; }
  std::vector<std::string> Okna;

private:
  void Sprawdz() {
    QWidget* w = QApplication::activeModalWidget();
    if (w != ostatni_) ostatni_ = nullptr;
    if (!w || !w->isVisible() || w == ostatni_ || kroki_.empty()) return;
    TForm* f = Forma(w);
    if (f && (!f->IsModal() || dynamic_cast<TProgressForm*>(f))) return;
    ostatni_ = w;
    Okna.push_back(f ? typeid(*f).name() : w->metaObject()->className());
    while (!kroki_.empty()) {
      Krok k = std::move(kroki_.front());
      kroki_.pop_front();
      if (k(w)) break;
    }
  }
  std::deque<Krok> kroki_;
  QWidget* ostatni_ = nullptr;
  QTimer zegar_;
};

void Zrzut(QWidget* w, const std::string& nazwa) {
  QApplication::processEvents();
  const QPixmap obraz = w->grab();
  EXPECT_FALSE(obraz.isNull()) << nazwa;
  if (const char* kat = std::getenv("KV_ZRZUTY"))
    obraz.save(QString::fromStdString(std::string(kat) + "/kvraport_" + nazwa + ".png"));
}

template <class T>
T* Jako(QWidget* w) {
  auto* t = dynamic_cast<T*>(Forma(w));
  EXPECT_NE(t, nullptr) << (Forma(w) ? typeid(*Forma(w)).name() : w->metaObject()->className());
  return t;
}

// Presses a status-bar button once the step has returned (the window it opens is modal).
void NacisnijPozniej(TFmORXRapDlgBase* okno, const char* przycisk) {
  TMStatusButton* b = okno->StatBar->FindButton(przycisk);
  ASSERT_NE(b, nullptr) << przycisk;
  QTimer::singleShot(0, [b] { b->DoClick(); });
}

class OknaKvraport : public ::testing::Test {
protected:
  void SetUp() override {
    alarm(240);  // a window left open ends the run instead of hanging it
    setenv("KV_REG_HKCU_DIR", (kat.Path() + "/hkcu").c_str(), 1);
    setenv("KV_REG_HKLM_DIR", (kat.Path() + "/hklm").c_str(), 1);
    unsetenv("KV_BIN_DIR");
    std::filesystem::create_directories(kat.Path() + "/hkcu");
    std::filesystem::create_directories(kat.Path() + "/hklm");
    Application->Initialize();
    dialogs.Install();
    kvschema::TParametryDemo p;
    p.Towary = 25;
    p.Dokumenty = 150;
    kvschema::GenerujSklepDemo(db.Db(), p);
    db.WriteConnectionsFile("Sklep1");
  }
  void TearDown() override {
    unsetenv("KV_REG_HKCU_DIR");
    unsetenv("KV_REG_HKLM_DIR");
    alarm(0);
  }

  // The filter window over the demo shop's first quarter, every goods item of the assortments.
  static Skrypt::Krok Filtr(const std::string& nazwa) {
    return [nazwa](QWidget* w) {
      auto* o = Jako<TFmRapFiltrObrMag>(w);
      o->BlokadaZamkniecia = false;
      o->DTPDataPocz->SetDate(TDateTime(2024, 1, 1));
      o->DTPDataKon->SetDate(TDateTime(2024, 3, 31));
      for (int i = 0; i < o->CbWybor->Items()->Count() && o->GetWybor() != 1; ++i) o->CbWybor->SetItemIndex(i);
      Zrzut(w, nazwa + "_filtr");
      NacisnijPozniej(o, "OK");
      return true;
    };
  }
  // The output window: its rows, then the chart (first time) or the printout (second time).
  Skrypt::Krok Wynik(const std::string& nazwa, const char* przycisk) {
    return [this, nazwa, przycisk](QWidget* w) {
      auto* o = Jako<TFmRapOutput>(w);
      o->BlokadaZamkniecia = false;
      wiersze = std::max(wiersze, o->GrLista->GetRowCount());
      Zrzut(w, nazwa + "_wynik");
      NacisnijPozniej(o, przycisk);
      return true;
    };
  }
  Skrypt::Krok Wykres(const std::string& nazwa) {
    return [this, nazwa](QWidget* w) {
      auto* o = Jako<TFmOrxRapChart>(w);
      wykres = o != nullptr;
      Zrzut(w, nazwa + "_wykres");
      if (o) {
        o->BlokadaZamkniecia = false;
        o->SetModalResult(mrOk);
      }
      return true;
    };
  }
  // The print dialog of the report's print definitions, when the report has some.
  static Skrypt::Krok DialogWydruku(const std::string& nazwa) {
    return [nazwa](QWidget* w) {
      TForm* f = Forma(w);
      if (!f || dynamic_cast<TFmRapOutput*>(f)) return false;
      Zrzut(w, nazwa + "_dialog_wydruku");
      if (auto* d = dynamic_cast<TFmORXRapDlgBase*>(f)) d->BlokadaZamkniecia = false;
      f->SetModalResult(mrOk);
      return true;
    };
  }
  Skrypt::Krok Podglad(const std::string& nazwa) {
    return [this, nazwa](QWidget* w) {
      EXPECT_EQ(Forma(w), nullptr) << "a window instead of the preview: " << typeid(*Forma(w)).name();
      auto* podglad = w->findChild<TMPrintPageView*>();
      EXPECT_NE(podglad, nullptr) << w->metaObject()->className();
      if (podglad) strony = podglad->GetPageCount();
      Zrzut(w, nazwa + "_podglad");
      QTimer::singleShot(0, [w] { w->close(); });
      return true;
    };
  }
  static Skrypt::Krok ZamknijWynik() {
    return [](QWidget* w) {
      if (auto* o = Jako<TFmRapOutput>(w)) {
        o->BlokadaZamkniecia = false;
        o->SetModalResult(mrOk);
      }
      return true;
    };
  }
  static Skrypt::Krok Anuluj() {
    return [](QWidget* w) {
      auto* o = Jako<TFmRapFiltrObrMag>(w);
      o->BlokadaZamkniecia = false;
      NacisnijPozniej(o, "Anuluj");
      return true;
    };
  }

  void Uruchom(const TRaportKvraport& raport, const std::string& nazwa) {
    TSesjaKvraport sesja("Sklep1", "demo");
    {
      Skrypt skrypt({Filtr(nazwa), Wynik(nazwa, "Wykres"), Wykres(nazwa), Wynik(nazwa, "Drukuj"),
                     DialogWydruku(nazwa), Podglad(nazwa), ZamknijWynik(), Anuluj()});
      EXPECT_TRUE(PokazOknaRaportu(sesja.Wykazy(), raport, nullptr));
    }
    EXPECT_GT(wiersze, 1);
    EXPECT_TRUE(wykres);
    EXPECT_GE(strony, 1);
    for (const auto& b : dialogs.Boxes) ADD_FAILURE() << b.Text.str();
  }

  kvtest::TempDir kat;
  vcl::ScriptedDialogs dialogs;
  kvtest::TestDatabase db{kvtest::Engine::SQLite};
  int wiersze = 0, strony = 0;
  bool wykres = false;
};

// The real program under Xvfb: `kvraport --window --kind 2` shows the turnover report's filter
// window (found by its caption and photographed), and ends when it is stopped. Each test starts
// its own server from a display number of its own, so that two such tests do not take one.
TEST_F(OknaKvraport, RealProgramShowsTheFilterWindowUnderXvfb) {
  const std::string kat = this->kat.Path();
  const int st = kvtest::UruchomWXvfb(
      kat, "okno.sh",
      "'" KVRAPORT_EXE "' --connection Sklep1 --window --kind 2 >'" + kat + "/program.log' 2>&1 & p=$!\n"
      "ok=1; for i in $(seq 300); do\n"
      "  timeout 5 import -window 'Obroty magazynowe' '" + kat + "/okno.png' 2>/dev/null && { ok=0; break; }\n"
      "  kill -0 $p 2>/dev/null || break; sleep 0.1\n"
      "done\n"
      "kill $p; wait $p; exit $ok\n");
  EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0)
      << kvtest::ReadAll(kat + "/xvfb.log") << kvtest::ReadAll(kat + "/program.log");
  QImage obraz(QString::fromStdString(kat + "/okno.png"));
  ASSERT_FALSE(obraz.isNull());
  EXPECT_GT(obraz.width(), 200);
  EXPECT_GT(obraz.height(), 400);
  if (const char* z = std::getenv("KV_ZRZUTY"))
    obraz.save(QString::fromStdString(std::string(z) + "/kvraport_xvfb_filtr.png"));
}

// The real program under Xvfb with a window manager, worked from the keyboard: its boxes, its
// list window and its file dialog appear to the user. Each case starts `kvraport --window` on a
// parameter file and presses keys in the windows named in turn, each key until its effect shows
// (a window that comes or goes, a file written); a step that fails leaves the screen in blad.png.
TEST_F(OknaKvraport, RealProgramShowsBoxesListsAndFileDialogs) {
  const std::string kat = this->kat.Path();
  auto plik = [&](const std::string& nazwa, const char* od, const char* do_, int wybor) {
    std::ofstream(kat + "/" + nazwa) << "RapName:ObrotyMagazynowe\nParamName:Wybor\nParamValue:" << wybor
                                     << "\nParamName:TypDaty\nParamValue:0\nParamName:DataPocz\nParamValue:" << od
                                     << "\nParamName:DataKon\nParamValue:" << do_ << "\n";
    return kat + "/" + nazwa;
  };
  // The box of the screen: its title to box.txt, then closed with Enter.
  const std::string box =
      "b=$(jest '^Informacja$') && xdotool getwindowname $b >box.txt && nacisnij $b Return zniklo $b";
  struct {
    const char* nazwa;
    std::string parametry;
    std::string kroki;  // the shell steps once the filter window $f is shown
    std::string tytul;  // the box's title, written to box.txt
    std::string tekst;  // the box's text, which must not go to standard error instead
  } przypadki[] = {
      // the start after the end: refused in a box titled by its kind
      {"daty", plik("daty.txt", "2024-03-31", "2024-01-01", 1), "nacisnij $f F2 jest '^Informacja$' && " + box,
       "Informacja", "Data początkowa nie może być późniejsza niż data końcowa"},
      // "Wybór: wybiorę z listy": F2 offers the goods list, Escape goes back to the filter
      {"lista", plik("lista.txt", "2024-01-01", "2024-03-31", 0),
       "nacisnij $f F2 jest '^Towary$' && l=$(jest '^Towary$') && xdotool getwindowname $l >lista.txt && "
       "nacisnij $l Escape zniklo $l",
       "", ""},
      // Ctrl+E: the parameters go to the file chosen in the file dialog
      {"eksport", plik("eksport.txt", "2024-01-01", "2024-03-31", 1),
       "nacisnij $f ctrl+e jest '^Zachowaj jako$' && d=$(jest '^Zachowaj jako$') && xdotool getwindowname $d >dialog.txt && "
       "pisz $d \"$PWD/zapisane.txt\" && nacisnij $d Return test -s zapisane.txt",
       "", ""},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    const std::string dir = kat + "/" + p.nazwa;
    std::filesystem::create_directories(dir);
    const int st = kvtest::UruchomWXvfb(
        dir, "okno.sh",
        std::string(kvtest::kFunkcjeOkien) + "cd '" + dir + "'\nmenedzer || exit 3\n'" KVRAPORT_EXE
            "' --connection Sklep1 --window --file '" + p.parametry + "' >'" + dir + "/program.log' 2>&1 & p=$!\n"
            "f=$(okno '^Obroty magazynowe$') || exit 4\n" + p.kroki +
            " || { import -window root blad.png; exit 5; }\n"
            "nacisnij $f Escape koniec || { import -window root blad.png; kill $p; exit 6; }\n"
            "wait $p\n");
    EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0)
        << WEXITSTATUS(st) << kvtest::ReadAll(dir + "/xvfb.log") << kvtest::ReadAll(dir + "/program.log");
    if (!p.tytul.empty()) {
      EXPECT_EQ(kvtest::ReadAll(dir + "/box.txt"), p.tytul + "\n");
      // shown, not written to standard error
      EXPECT_EQ(kvtest::ReadAll(dir + "/program.log").find(p.tekst), std::string::npos)
          << kvtest::ReadAll(dir + "/program.log");
    }
  }
  EXPECT_EQ(kvtest::ReadAll(kat + "/lista/lista.txt"), "Towary\n");
  // the save dialog, titled in Polish, wrote the parameters of the window
  EXPECT_EQ(kvtest::ReadAll(kat + "/eksport/dialog.txt"), "Zachowaj jako\n");
  EXPECT_EQ(kvtest::ReadAll(kat + "/eksport/zapisane.txt").rfind("RapName:", 0), 0u)
      << kvtest::ReadAll(kat + "/eksport/zapisane.txt");
}

// With a window manager's frame, on a 1366x768 and on a 1024x768 screen, the filter windows
// stand whole on the screen, title bar and bottom edge: the goods-sales filter (the tallest), on
// the goods of the assortments and on goods chosen from the list, its "Wybierz typy dokumentów"
// (opened with the mouse on the "..." of "Dokumenty sprzed."), and the turnover filter.
TEST_F(OknaKvraport, RealProgramFiltersFitTheScreenWithTheirFrames) {
  const std::string kat = this->kat.Path();
  auto plik = [&](const std::string& nazwa, int wybor) {
    std::ofstream(kat + "/" + nazwa) << "RapName:Sprzedaż towarów\nParamName:Wybor\nParamValue:" << wybor << "\n";
    return kat + "/" + nazwa;
  };
  // The window's place and its frame, once the window manager has framed it and the program has
  // put it on the screen (or ten seconds on): "Y HEIGHT LEFT RIGHT TOP BOTTOM" to the file.
  const std::string miejsce =
      "miejsce() {\n"
      "  for i in $(seq 100); do\n"
      "    r=$(xprop -id $1 _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)\n"
      "    Y=$(xwininfo -id $1 | sed -n 's/.*Absolute upper-left Y: *//p')\n"
      "    HEIGHT=$(xwininfo -id $1 | sed -n 's/.*Height: *//p')\n"
      "    read rl rp rg rd <<<\"$r\"\n"
      "    [ -n \"$rd\" ] && [ $((Y - rg)) -ge 0 ] && [ $((Y + HEIGHT + rd)) -le 768 ] && break\n"
      "    sleep 0.1\n"
      "  done\n"
      "  echo \"$Y $HEIGHT $r\" >$2\n"
      "}\n";
  struct {
    const char* nazwa;
    std::string argumenty;
    const char* okno;
    bool typyDokumentow;
  } przypadki[] = {
      {"sprzedaz", "--report sprzedaz --file '" + plik("sprzedaz.txt", 1) + "'", "^Sprzeda", true},
      {"sprzedaz_lista", "--report sprzedaz --file '" + plik("sprzedaz_lista.txt", 0) + "'", "^Sprzeda", false},
      {"obroty", "--kind 2", "^Obroty magazynowe$", false},
  };
  for (const char* ekran : {"1366x768", "1024x768"}) {
    for (const auto& p : przypadki) {
      SCOPED_TRACE(std::string(p.nazwa) + " " + ekran);
      const std::string dir = kat + "/" + p.nazwa + "_" + ekran;
      std::filesystem::create_directories(dir);
      std::string kroki = "f=$(okno '" + std::string(p.okno) + "') || exit 4\nmiejsce $f filtr.txt\n"
                          "import -window root ekran.png\n";
      if (p.typyDokumentow)
        // the "..." of "Dokumenty sprzed.", the 19th row of the filter's client area
        kroki +=
            "X=$(xwininfo -id $f | sed -n 's/.*Absolute upper-left X: *//p')\n"
            "Y=$(xwininfo -id $f | sed -n 's/.*Absolute upper-left Y: *//p')\n"
            "aktywne $f; xdotool mousemove $((X + 180)) $((Y + 443)) click 1\n"
            "d=$(okno '^Wybierz typy dokumentów$') || { import -window root blad.png; exit 7; }\n"
            "miejsce $d typy.txt\n"
            "import -window root typy.png\n"
            "nacisnij $d Escape zniklo $d || exit 8\n";
      const int st = kvtest::UruchomWXvfb(
          dir, "okno.sh",
          std::string(kvtest::kFunkcjeOkien) + miejsce + "cd '" + dir + "'\nmenedzer || exit 3\n'" +
              KVRAPORT_EXE + "' --connection Sklep1 --window " + p.argumenty + " >'" + dir +
              "/program.log' 2>&1 & p=$!\n" + kroki +
              "nacisnij $f Escape koniec || { kill $p; exit 6; }\n"
              "wait $p\n",
          ekran);
      EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0)
          << WEXITSTATUS(st) << kvtest::ReadAll(dir + "/xvfb.log") << kvtest::ReadAll(dir + "/program.log");
      for (const char* okno : {"filtr", "typy"}) {
        if (std::string(okno) == "typy" && !p.typyDokumentow) continue;
        const std::string m = kvtest::ReadAll(dir + "/" + okno + ".txt");
        int y = -1, h = -1, lewa = 0, prawa = 0, gora = 0, dol = 0;
        ASSERT_EQ(std::sscanf(m.c_str(), "%d %d %d %d %d %d", &y, &h, &lewa, &prawa, &gora, &dol), 6) << okno << ": " << m;
        EXPECT_GT(gora, 0) << okno << ": " << m;  // a title bar
        EXPECT_GE(y - gora, 0) << okno << ": " << m;
        EXPECT_LE(y + h + dol, 768) << okno << ": " << m;
      }
      if (const char* z = std::getenv("KV_ZRZUTY"))
        for (const char* obraz : {"ekran", "typy"})
          if (std::filesystem::exists(dir + "/" + obraz + ".png"))
            std::filesystem::copy_file(dir + "/" + obraz + ".png",
                                       std::string(z) + "/kvraport_ramka_" + p.nazwa + "_" + ekran + "_" + obraz + ".png",
                                       std::filesystem::copy_options::overwrite_existing);
    }
  }
}

// The real program under Xvfb with a window manager, from the keyboard: the stock card of one
// goods item with a long name (the only one of its assortment, chosen by the parameter file)
// goes from the filter window (F2) to its output window, is printed (F4) and saved from the
// preview as a PDF (F3); the card's header read back: each label beside its own value.
TEST_F(OknaKvraport, RealProgramPrintsOneStockCardWithEachLabelBesideItsValue) {
  const std::string kat = this->kat.Path();
  TKMQuery q(nullptr);
  db.Db()->PowiazQuery(&q);
  q.GetSQL()->Add(AnsiString("select T.TowId, T.Kod from Towar T where T.TypTowaru = 0 and T.TowId = (select "
                             "min(P.TowId) from PozDok P join Dok D on D.DokId = P.DokId join Towar W on W.TowId = "
                             "P.TowId where W.TypTowaru = 0 and D.Aktywny <> 0)"));
  q.Open();
  ASSERT_FALSE(q.Eof());
  const std::string towar = q.FieldByName("TowId")->GetAsString().str(), kod = q.FieldByName("Kod")->GetAsString().str();
  q.Close();
  const std::string dluga =
      "Płyn do mycia naczyń koncentrat cytrynowy z aloesem i witaminą E butelka z pompką wielorazowego użytku "
      "1,5 l opakowanie zbiorcze sześć sztuk w folii termokurczliwej do sprzedaży hurtowej i detalicznej";
  db.Exec("insert into Asort (AsId, Nazwa) values (900, 'Chemia w opakowaniach zbiorczych')");
  db.Exec("update Towar set Nazwa = '" + dluga + "', AsId = 900 where TowId = " + towar);
  std::ofstream(kat + "/karta.txt") << "RapName:KartaMagazynowa\nParamName:Wybor\nParamValue:1\nParamName:Asortyment\n"
                                       "ParamValue:900\nParamName:TypDaty\nParamValue:0\nParamName:DataPocz\n"
                                       "ParamValue:2024-01-01\nParamName:DataKon\nParamValue:2024-12-31\n";
  const std::string pdf = kat + "/karta.pdf";
  const int st = kvtest::UruchomWXvfb(
      kat, "karta.sh",
      std::string(kvtest::kFunkcjeOkien) +
          // a shown window of that name other than the one given
          "inne() { for i in $(seq 300); do\n"
          "    for x in $(xdotool search --onlyvisible --name \"$1\" 2>/dev/null); do [ \"$x\" != \"$2\" ] && "
          "{ echo $x; return 0; }; done\n"
          "    kill -0 $p 2>/dev/null || return 1; sleep 0.1\n"
          "  done; return 1; }\n"
          // the same, looked at once (the effect a key press waits for)
          "inne_jest() { for x in $(xdotool search --onlyvisible --name \"$1\" 2>/dev/null); do\n"
          "    [ \"$x\" != \"$2\" ] && { echo $x; return 0; }; done; return 1; }\n"
          "menedzer || exit 3\n"
          "'" KVRAPORT_EXE "' --connection Sklep1 --window --file '" + kat + "/karta.txt' >'" + kat +
          "/program.log' 2>&1 & p=$!\n"
          "f=$(okno '^Karta magazynowa$') || exit 4\n"
          "nacisnij $f F2 inne_jest '^Karta magazynowa$' $f || exit 5\n"
          "w=$(inne '^Karta magazynowa$' $f) || exit 5\n"
          "import -window root '" + kat + "/wynik.png' 2>/dev/null\n"
          "nacisnij $w F4 inne_jest '^Karta magazynowa$' $w || exit 6\n"
          "v=$(inne '^Karta magazynowa$' $w) || exit 6\n"
          "nacisnij $v F3 jest '^Zapisz wydruk jako PDF$' || exit 7\n"
          "d=$(okno '^Zapisz wydruk jako PDF$') || exit 7\n"
          "pisz $d '" + pdf + "' && klawisze $d Return\n"
          "for i in $(seq 100); do [ -s '" + pdf + "' ] && break; sleep 0.1; done\n"
          "import -window root '" + kat + "/ekran.png' 2>/dev/null\n"
          "kill $p; wait $p; [ -s '" + pdf + "' ]\n");
  EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0)
      << WEXITSTATUS(st) << kvtest::ReadAll(kat + "/xvfb.log") << kvtest::ReadAll(kat + "/program.log");
  const std::string tekst = kvtest::TekstPdf(pdf);
  EXPECT_EQ(kvtest::BledyNaglowkaKarty(tekst, dluga, kod), std::vector<std::string>{}) << tekst;
  EXPECT_EQ(kvtest::NakladajaceSieSlowa(pdf), std::vector<std::string>{});
  if (const char* z = std::getenv("KV_ZRZUTY")) {
    kvtest::CommandOutput("pdftoppm -png -r 80 -f 1 -l 1 '" + pdf + "' '" + std::string(z) + "/kvraport_karta'");
    for (const char* obraz : {"wynik", "ekran"})
      if (std::filesystem::exists(kat + "/" + obraz + ".png"))
        std::filesystem::copy_file(kat + "/" + obraz + ".png", std::string(z) + "/kvraport_karta_" + obraz + ".png",
                                   std::filesystem::copy_options::overwrite_existing);
  }
}

TEST_F(OknaKvraport, TurnoverFilterOutputChartPreview) { Uruchom(*RaportRodzaju(2), "obroty"); }

TEST_F(OknaKvraport, GoodsSalesFilterOutputChartPreview) {
  const auto raporty = RaportyONazwie("sprzedaz");
  ASSERT_EQ(raporty.size(), 1u);
  Uruchom(*raporty.front(), "sprzedaz");
}

// Rows are warehouses with "Wczytaj stany towarów: tak": each warehouse row's "Stan na mag." is
// that warehouse's stock, summed here in SQL over the stock table.
TEST_F(OknaKvraport, GoodsSalesByWarehouseRowsShowTheirStock) {
  const auto raporty = RaportyONazwie("sprzedaz");
  ASSERT_EQ(raporty.size(), 1u);
  std::map<std::string, std::string> stany;  // the warehouse row's name -> its stock cell
  TSesjaKvraport sesja("Sklep1", "demo");
  {
    auto filtr = [](QWidget* w) {
      auto* o = Jako<TFmRapFiltrObrMag>(w);
      o->BlokadaZamkniecia = false;
      o->DTPDataPocz->SetDate(TDateTime(2024, 1, 1));
      o->DTPDataKon->SetDate(TDateTime(2024, 3, 31));
      for (int i = 0; i < o->CbWybor->Items()->Count() && o->GetWybor() != 17; ++i) o->CbWybor->SetItemIndex(i);
      EXPECT_EQ(o->GetWybor(), 17);
      EXPECT_EQ(o->LblParam1->GetCaption().str(), "Wczytaj stany towarów:");
      o->CbParam1->SetItemIndex(o->CbParam1->Items()->IndexOf("tak"));
      NacisnijPozniej(o, "OK");
      return true;
    };
    auto wynik = [&stany](QWidget* w) {
      auto* o = Jako<TFmRapOutput>(w);
      if (!o) return true;
      o->BlokadaZamkniecia = false;
      const TMSections* s = o->HLista->GetSections();
      int kolumna = -1;
      for (int i = 0; i < s->GetCount(); ++i)
        if (s->GetItem(i)->GetTitle() == "Stan na mag.") kolumna = i;
      EXPECT_GE(kolumna, 0) << "no \"Stan na mag.\" column";
      for (int r = 0; kolumna >= 0 && r < o->GrLista->GetRowCount(); ++r)
        stany[o->GrLista->GetCellText(0, r).str()] = o->GrLista->GetCellText(kolumna, r).str();
      Zrzut(w, "sprzedaz_magazyny_wynik");
      o->SetModalResult(mrOk);
      return true;
    };
    Skrypt skrypt({filtr, wynik, Anuluj()});
    EXPECT_TRUE(PokazOknaRaportu(sesja.Wykazy(), *raporty.front(), nullptr));
  }
  for (const auto& b : dialogs.Boxes) ADD_FAILURE() << b.Text.str();
  TKMQuery q(nullptr);
  db.Db()->PowiazQuery(&q);
  q.GetSQL()->Add("select M.Nazwa, (select sum(I.StanMag) from Istw I where I.MagId = M.MagId) as S from Magazyn M");
  q.Open();
  int magazyny = 0;
  for (; !q.Eof(); q.Next()) {
    const std::string nazwa = q.FieldByName("Nazwa")->GetAsString().str();
    if (!stany.count(nazwa)) continue;
    ++magazyny;
    char oczekiwany[64];
    std::snprintf(oczekiwany, sizeof oczekiwany, "%.3f", q.FieldByName("S")->GetAsFloat());
    EXPECT_NEAR(std::atof(stany[nazwa].c_str()), q.FieldByName("S")->GetAsFloat(), 0.0005)
        << nazwa << ": " << stany[nazwa] << " instead of " << oczekiwany;
  }
  q.Close();
  EXPECT_GE(magazyny, 2) << stany.size() << " rows";
}

}  // namespace
