// The print engine: project files and their errors, layout into pages and subpages, the
// page-begin closure and the page-number pass, text output, PDF read back with pdftotext, and
// the preview window offscreen.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <QDialog>
#include <QImage>
#include <QPainter>

#include "platform/print/MPrintDocument.h"
#include "platform/print/MPrintMetrics.h"
#include "platform/print/MPrintPageView.h"
#include "platform/print/MPrintPreview.h"
#include "platform/print/MPrintProject.h"
#include "platform/print/MPrintRender.h"
#include "platform/vcl/RunMode.h"
#include "tests/support/EnvGuard.h"
#include "tests/support/MalyDysk.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestFiles.h"

namespace {

void Zapisz(const std::string& plik, const std::string& tekst) { std::ofstream(plik) << tekst; }


// A project with one table band: a framed title row and a record row of two columns.
const char kProjekt[] = R"({"format": "m5p", "version": 1, "bands": [
 {"name": "Tabela",
  "styles": [{"name": "S", "font": "Arial", "size": 10}, {"name": "B", "font": "Arial", "size": 10, "bold": true}],
  "columns": [{"name": "_L", "width": 3, "textWidth": 1}, {"name": "CNazwa", "width": 600, "textWidth": 20},
              {"name": "_S", "width": 3, "textWidth": 1}, {"name": "CKwota", "width": 300, "textWidth": 10},
              {"name": "_P", "width": 3, "textWidth": 1}],
  "rows": [{"name": "_G", "height": 3, "textHeight": 1}, {"name": "RNagl", "height": 50, "textHeight": 1},
           {"name": "_D", "height": 3, "textHeight": 1}, {"name": "RRek", "height": 50, "textHeight": 1}],
  "fields": [
   {"name": "Ramka", "columns": ["_L", "_P"], "rows": ["_G", "_D"], "frames": [1, 1, 1, 1]},
   {"name": "TNazwa", "columns": "CNazwa", "rows": "RNagl", "style": "B", "text": "Nazwa"},
   {"name": "TKwota", "columns": "CKwota", "rows": "RNagl", "style": "B", "alignH": "right", "text": "Kwota"},
   {"name": "Nazwa", "columns": "CNazwa", "rows": "RRek", "style": "S"},
   {"name": "Kwota", "columns": "CKwota", "rows": "RRek", "style": "S", "alignH": "right"}]},
 {"name": "Stopka",
  "columns": [{"name": "C", "width": 1900, "textWidth": 40}],
  "rows": [{"name": "R", "height": 40, "textHeight": 1}],
  "fields": [{"name": "NrStrony", "columns": "C", "rows": "R", "alignH": "right"}]}
]})";

class SilnikWydruku : public ::testing::Test {
protected:
  void SetUp() override {
    vcl::EnsureQt();
    plik = dir / "test.m5p";
    Zapisz(plik, kProjekt);
    TMPrintProject p;
    p.SetPath(plik.c_str());
    p.ReadBand(&tabela, "Tabela", true);
    p.ReadBand(&stopka, "Stopka", true);
    stopka.OnModification = [](TMPrintBand* b, TMPrintDocument* d, TMPrintRecordDescription* o) {
      AnsiString t(o->PageIndex + 1);
      if (o->SubpageIndex >= 0) t += AnsiString(static_cast<char>('a' + o->SubpageIndex));
      b->FieldByName("NrStrony")->GetLines()->SetText(t + " / " + AnsiString(d->GetPageCount()));
    };
  }
  // Page closure: the footer on every page; counts the pages it saw.
  TMPageBeginEvent Poczatek() {
    return [this](TMPrintDocument*, TMPrintPage* s, int t, const AnsiString& x, int& a, int& b) {
      strony.push_back({s->GetPageIndex(), s->GetSubpageIndex()});
      s->AddFooterBandImage(&stopka, a, b, 2, t, x, true);
    };
  }
  // n records named "Towar i" with the amount i * 1.5; the title row on the first of a page.
  void Dodaj(TMPrintDocument& doc, int n, int extra = 0) {
    tabela.OnPlacement = [this](TMPrintBand* b, TMPrintDocument*, TMPrintRecordDescription* o) {
      opisy.push_back(*o);
      b->RowByName("_G")->SetActive(!o->SkipHeader);
      b->RowByName("RNagl")->SetActive(!o->SkipHeader);
      b->RowByName("_D")->SetActive(!o->SkipHeader);
      b->FieldByName("Nazwa")->GetLines()->SetText("Towar " + AnsiString(o->RecordIndex + 1));
      b->FieldByName("Kwota")->GetLines()->SetText(AnsiString::Format("%.2f", (o->RecordIndex + 1) * 1.5));
      // Horizontal subpages show the amount column alone.
      b->ColumnByName("CNazwa")->SetActive(o->SubpageIndex < 0);
    };
    int a = 0, b = 0;
    if (extra) doc.AddMultipageRecords(extra, n, &tabela, 0, Poczatek(), 0, "", a, b, true, 0);
    else doc.AddRecordsInOneColumnEx(n, &tabela, 0, Poczatek(), 0, "", a, b, true, 0);
    doc.CountAndModifyRecords(&stopka);
  }

  kvtest::TempDir dir;
  std::string plik;
  TMPrintBand tabela, stopka;
  std::vector<std::pair<int, int>> strony;
  std::vector<TMPrintRecordDescription> opisy;
};

TEST_F(SilnikWydruku, ProjectErrorsNameFileBandAndItem) {
  struct Przypadek {
    const char* tekst;
    const char* pasmo;
    const char* blad;
  };
  const Przypadek przypadki[] = {
      {"{", "Tabela", "niepoprawny JSON w bajcie"},
      {R"({"format": "inny", "version": 1})", "Tabela", "\"format\" musi mieć wartość \"m5p\""},
      {R"({"format": "m5p", "version": 1, "bands": []})", "Tabela", "brak pasma \"Tabela\""},
      {R"({"format": "m5p", "version": 1, "bands": [{"name": "Tabela", "columns": [{"name": "C", "width": 1.5}]}]})",
       "Tabela", "pasmo \"Tabela\": kolumna \"C\": \"width\" musi być liczbą całkowitą"},
      {R"({"format": "m5p", "version": 1, "bands": [{"name": "Tabela", "columns": [{"name": "C"}], "rows": [{"name": "R"}],
          "fields": [{"name": "F", "columns": "X", "rows": "R"}]}]})",
       "Tabela", "pasmo \"Tabela\": pole \"F\": nieznana kolumna \"X\""},
      {R"({"format": "m5p", "version": 1, "bands": [{"name": "Tabela", "columns": [{"name": "C"}], "rows": [{"name": "R"}],
          "fields": [{"name": "F", "columns": "C", "rows": "R", "style": "Brak"}]}]})",
       "Tabela", "pole \"F\": nieznany styl \"Brak\""},
      {R"({"format": "m5p", "version": 1, "bands": [{"name": "Tabela", "rows": [{"name": "R", "active": "tak"}]}]})",
       "Tabela", "wiersz \"R\": \"active\" musi mieć wartość true lub false"},
  };
  for (const Przypadek& p : przypadki) {
    std::string zly = dir / "zly.m5p";
    Zapisz(zly, p.tekst);
    TMPrintProject projekt;
    projekt.SetPath(zly.c_str());
    try {
      projekt.ReadBand(&tabela, p.pasmo, true);
      ADD_FAILURE() << "no error for " << p.tekst;
    } catch (const EMPrintError& e) {
      std::string m = e.Message.str();
      EXPECT_EQ(m.rfind(zly + ": ", 0), 0u) << m;
      EXPECT_NE(m.find(p.blad), std::string::npos) << m;
    }
    // The band read before stays as it was, its items its own.
    EXPECT_EQ(tabela.GetName(), "Tabela");
    ASSERT_NE(tabela.FindField("Kwota"), nullptr);
    EXPECT_EQ(tabela.FindField("Kwota")->GetBand(), &tabela);
    EXPECT_EQ(tabela.Styles().GetItem(0)->GetBand(), &tabela);
  }
  TMPrintProject brak;
  brak.SetPath((dir / "brak.m5p").c_str());
  EXPECT_THROW(brak.ReadBand(&tabela, "Tabela", true), EMPrintError);
  EXPECT_THROW(tabela.FieldByName("Brak"), EMPrintError);
  EXPECT_THROW(tabela.RowByName("Brak"), EMPrintError);
  EXPECT_THROW(tabela.ColumnByName("Brak"), EMPrintError);
  EXPECT_EQ(tabela.FindField("Brak"), nullptr);
}

TEST_F(SilnikWydruku, RecordsOpenPagesAndPageNumbersAreFinal) {
  TMPrintDocument doc;
  Dodaj(doc, 120);
  ASSERT_GT(doc.GetPageCount(), 1);
  EXPECT_EQ(doc.GetSheetCount(), doc.GetPageCount());
  ASSERT_EQ(static_cast<int>(strony.size()), doc.GetPageCount());
  // Every record once, in order, the title row on the first of each page; a record that did
  // not fit is placed again at the top of the next page.
  std::vector<int> indeksy;
  for (const auto& o : opisy)
    if (indeksy.empty() || indeksy.back() != o.RecordIndex) indeksy.push_back(o.RecordIndex);
  ASSERT_EQ(indeksy.size(), 120u);
  for (int i = 0; i < 120; ++i) EXPECT_EQ(indeksy[i], i);
  int naglowki = 0;
  for (const auto& o : opisy) naglowki += o.PagePosition == 0 && o.RecordIndex > 0 ? 1 : 0;
  EXPECT_EQ(naglowki, doc.GetPageCount() - 1);
  // Images stay inside the page between the margins, the footer at the bottom.
  for (int i = 0; i < doc.GetSheetCount(); ++i)
    for (const TMPrintBandImage& img : doc.GetSheet(i)->Images()) {
      EXPECT_GE(img.y, doc.GetMargin(1));
      EXPECT_LE(img.y + img.height, doc.GetPaperHeight() - doc.GetMargin(3));
    }
  std::string tekst = kvprint::TekstArkusza(doc, *doc.GetSheet(1)).str();
  EXPECT_NE(tekst.find("2 / " + std::to_string(doc.GetPageCount())), std::string::npos) << tekst;
}

// A band without fields draws nothing: at no height its records are placed (their handler
// runs) but leave no image, where a project without the band would put one per record on one
// page; with a height they keep their room.
TEST_F(SilnikWydruku, FieldlessBandLeavesNoImageUnlessItTakesRoom) {
  const std::string puste = dir / "puste.m5p";
  Zapisz(puste, R"({"format": "m5p", "version": 1, "bands": [{"name": "Pusty"},
    {"name": "Odstep", "columns": [{"name": "C", "width": 100}], "rows": [{"name": "R", "height": 40}]}]})");
  TMPrintProject projekt;
  projekt.SetPath(puste.c_str());
  TMPrintBand pusty, odstep;
  projekt.ReadBand(&pusty, "Pusty", true);
  projekt.ReadBand(&odstep, "Odstep", true);
  int umieszczone = 0;
  pusty.OnPlacement = [&](TMPrintBand*, TMPrintDocument*, TMPrintRecordDescription*) { ++umieszczone; };
  TMPrintDocument doc;
  Dodaj(doc, 60);
  const int strony = doc.GetPageCount();
  auto obrazy = [&doc](const TMPrintBand* pasmo) {
    int n = 0;
    for (int i = 0; i < doc.GetSheetCount(); ++i)
      for (const TMPrintBandImage& img : doc.GetSheet(i)->Images()) n += img.band == pasmo;
    return n;
  };
  int a = 0, b = 0;
  doc.AddRecordsInOneColumnEx(5000, &pusty, 0, Poczatek(), 0, "", a, b, true, 0);
  EXPECT_EQ(umieszczone, 5000);
  EXPECT_EQ(obrazy(&pusty), 0);
  EXPECT_EQ(doc.GetPageCount(), strony);
  doc.AddRecordsInOneColumnEx(3, &odstep, 0, Poczatek(), 0, "", a, b, true, 0);
  EXPECT_EQ(obrazy(&odstep), 3);
}

TEST_F(SilnikWydruku, SubpagesFollowTheirPageWithTheirIndexes) {
  TMPrintDocument doc;
  Dodaj(doc, 60, 2);
  int n = doc.GetPageCount();
  ASSERT_GE(n, 2);
  ASSERT_EQ(doc.GetSheetCount(), 3 * n);
  for (int i = 0; i < doc.GetSheetCount(); ++i) {
    EXPECT_EQ(doc.GetSheet(i)->GetPageIndex(), i / 3);
    EXPECT_EQ(doc.GetSheet(i)->GetSubpageIndex(), i % 3 - 1);
  }
  // Each record is placed on the page and on both subpages.
  std::vector<int> podstrony;
  for (const auto& o : opisy)
    if (o.RecordIndex == 5) podstrony.push_back(o.SubpageIndex);
  EXPECT_EQ(podstrony, (std::vector<int>{-1, 0, 1}));
  std::string druga = kvprint::TekstArkusza(doc, *doc.GetSheet(2)).str();
  EXPECT_NE(druga.find("1b / " + std::to_string(n)), std::string::npos) << druga;
  EXPECT_EQ(druga.find("Towar"), std::string::npos);  // the name column is off on subpages
}

TEST_F(SilnikWydruku, TextOutputDrawsFramesAndAlignsInCharacters) {
  TMPrintDocument doc;
  doc.SetTextMode(true);
  doc.SetTextWidth(40);
  doc.SetTextHeight(8);
  Dodaj(doc, 5);
  std::string t = kvprint::Tekst(doc).str();
  std::string p1 = t.substr(0, t.find('\f'));
  EXPECT_EQ(p1,
            "+-------------------------------+\n"
            "|Nazwa                     Kwota|\n"
            "+-------------------------------+\n"
            " Towar 1                    1.50\n"
            " Towar 2                    3.00\n"
            " Towar 3                    4.50\n"
            " Towar 4                    6.00\n"
            "                                   1 / 2\n");
  EXPECT_EQ(doc.GetPageCount(), 2);
}

TEST_F(SilnikWydruku, AutomaticLineBreaksGrowTheRow) {
  TMPrintBand b;
  TMPrintColumn* c = b.GetColumns()->Add();
  c->SetWidth(300);
  c->SetTextWidth(10);
  TMPrintRow* r = b.GetRows()->Add();
  r->SetHeight(60);
  r->SetTextHeight(1);
  TMPrintStyle* s = b.GetStyles()->Add();
  TMPrintField* f = b.GetFields()->Add();
  f->SetName("Opis");
  f->SetColBegin(c);
  f->SetColEnd(c);
  f->SetRowBegin(r);
  f->SetRowEnd(r);
  f->SetStyle(s);
  f->SetAutoBreak(true);
  f->GetLines()->Add("Zażółć gęślą jaźń pod sklepem w Łodzi");
  EXPECT_EQ(f->ComputeTrueLines(true).size(), 5u);  // "Zażółć", "gęślą", "jaźń pod", "sklepem w", "Łodzi"
  for (const AnsiString& l : f->ComputeTrueLines(true)) EXPECT_LE(l.Length(), 10);
  TMPrintField* pola[] = {f};
  r->AdjustToFields(pola, 1, true, true);
  EXPECT_EQ(r->GetTextHeight(), 5);
  r->AdjustToFields(pola, 1, false, true);
  EXPECT_GT(r->GetHeight(), 60);
  f->GetLines()->SetText("krótko");
  r->AdjustToFields(pola, 1, false, true);
  EXPECT_EQ(r->GetHeight(), 60);  // back to the designed height
  // Widths fitted to the page and restored.
  TMPrintColumn* d = b.GetColumns()->Add();
  d->SetWidth(100);
  d->SetDefaultWidth(100);
  c->SetDefaultWidth(300);
  b.AdjustColumnsToNewWidth(1000);
  EXPECT_EQ(b.GetTotalWidth(), 1000);
  EXPECT_EQ(c->GetWidth(), 750);
  d->SetActive(false);
  EXPECT_EQ(b.GetTotalWidth(), 750);
  b.RestoreDefaultColumnWidths();
  d->SetActive(true);
  EXPECT_EQ(b.GetTotalWidth(), 400);
}

TEST_F(SilnikWydruku, PdfHoldsThePolishTextsInOrder) {
  TMPrintDocument doc;
  tabela.FieldByName("TNazwa")->GetLines()->SetText("Nazwa towaru: Żółć ąęśćńłó");
  Dodaj(doc, 80);
  std::string pdf = dir / "wydruk.pdf";
  kvprint::ZapiszPdf(doc, pdf.c_str());
  std::string tekst = kvtest::CommandOutput("pdftotext -layout '" + pdf + "' -");
  EXPECT_NE(tekst.find("Nazwa towaru: Żółć ąęśćńłó"), std::string::npos) << tekst.substr(0, 500);
  size_t t1 = tekst.find("Towar 1 "), t2 = tekst.find("Towar 2 "), t80 = tekst.find("Towar 80");
  ASSERT_NE(t1, std::string::npos);
  EXPECT_LT(t1, t2);
  EXPECT_LT(t2, t80);
  std::string n = std::to_string(doc.GetPageCount());
  // pdftotext joins the narrow blanks of the page number: compare without blanks.
  std::string bez;
  for (char c : tekst)
    if (c != ' ') bez += c;
  EXPECT_NE(bez.find(n + "/" + n), std::string::npos);
  std::string info = kvtest::CommandOutput("pdfinfo '" + pdf + "'");
  size_t strony = info.find("Pages:");
  ASSERT_NE(strony, std::string::npos);
  EXPECT_EQ(std::stoi(info.substr(strony + 6)), doc.GetPageCount());
  EXPECT_THROW(kvprint::ZapiszPdf(doc, (dir / "brak/folder/x.pdf").c_str()), EMPrintError);
}

// Text stays inside its field: cut with an ellipsis where the field keeps its rows, wrapped
// where its rows grow; a text of several lines grows its row, every line printed. A number is
// never cut: narrowed to the field in the PDF, whole in the text output. The text output cuts
// other text at the field's edge.
TEST_F(SilnikWydruku, TextIsCutOrWrappedToItsField) {
  const QString dluga = QString("Czekolada gorzka z orzechami laskowymi i skórką pomarańczy, ").repeated(4);
  TMPrintField* nazwa = tabela.FieldByName("Nazwa");
  TMPrintRecordDescription d;
  TMPrintDocument doc;
  // The name's cell: the one whose text starts as the name does.
  auto komorka = [&](TMPrintBandImage& img, const char* poczatek) -> TMPrintCell& {
    for (TMPrintCell& c : img.cells)
      if (!c.lines.empty() && c.lines.front().startsWith(QString::fromUtf8(poczatek))) return c;
    ADD_FAILURE() << "no cell of " << poczatek;
    return img.cells.front();
  };
  const kvprint::StyleMeasures m = kvprint::Measure(nazwa->GetStyle());
  const QChar wielokropek(0x2026);

  nazwa->GetLines()->SetText(AnsiString(dluga.toStdString()));
  TMPrintBandImage img = doc.MakeImage(&tabela, d);
  const int wysokosc = img.height;
  TMPrintCell* c = &komorka(img, "Czek");
  ASSERT_EQ(c->lines.size(), 1u);
  EXPECT_TRUE(c->lines[0].endsWith(wielokropek)) << c->lines[0].toStdString();
  EXPECT_LE(kvprint::TextWidth(nazwa->GetStyle(), c->lines[0]), c->w);
  EXPECT_GT(kvprint::TextWidth(nazwa->GetStyle(), c->lines[0] + "xx"), c->w - 2 * m.charWidth);  // cut, not emptied
  EXPECT_FALSE(c->clip);

  nazwa->GetLines()->SetText("Kawa ziarnista\nAROMATYCZNA 1 kg\ntrzecia linia\n");
  img = doc.MakeImage(&tabela, d);
  c = &komorka(img, "Kawa");
  // a row of 5 mm holds one line: it grows to three, the empty line at the end takes no room
  ASSERT_EQ(c->lines.size(), 3u);
  EXPECT_EQ(c->lines[2], QString("trzecia linia"));
  EXPECT_GE(c->h + 1, m.lineHeight + 2 * m.lineStep);
  EXPECT_GT(img.height, wysokosc);

  const QString liczba("123456789012345678901234567890123456789012345678901234567890.99 zł");
  nazwa->GetLines()->SetText(AnsiString(liczba.toStdString()));
  img = doc.MakeImage(&tabela, d);
  c = &komorka(img, "1234");
  ASSERT_EQ(c->lines.size(), 1u);
  EXPECT_EQ(c->lines[0], liczba);
  EXPECT_EQ(img.height, wysokosc);

  nazwa->SetAdjustRows(true);
  nazwa->GetLines()->SetText(AnsiString(dluga.toStdString()));
  img = doc.MakeImage(&tabela, d);
  c = &komorka(img, "Czek");
  EXPECT_GT(c->lines.size(), 3u);
  for (const QString& l : c->lines) {
    EXPECT_LE(kvprint::TextWidth(nazwa->GetStyle(), l), c->w);
    EXPECT_FALSE(l.endsWith(wielokropek));
  }
  EXPECT_GE(c->h, m.lineHeight + m.lineStep * double(c->lines.size() - 1));
  EXPECT_GT(img.height, wysokosc);
  nazwa->SetAdjustRows(false);

  // Text output: the field's 20 characters.
  TMPrintDocument tekst;
  tekst.SetTextMode(true);
  nazwa->GetLines()->SetText(AnsiString(dluga.toStdString()));
  int a = 0, b = 0;
  tekst.AddRecordsInOneColumnEx(1, &tabela, 0, TMPageBeginEvent(), 0, "", a, b, false, 0);
  const std::string t = kvprint::Tekst(tekst).str();
  EXPECT_NE(t.find("Czekolada gorzka z o"), std::string::npos) << t;
  EXPECT_EQ(t.find("Czekolada gorzka z or"), std::string::npos) << t;

  TMPrintDocument liczby;
  liczby.SetTextMode(true);
  nazwa->GetLines()->SetText("-1234567890123456789012.345");
  a = b = 0;
  liczby.AddRecordsInOneColumnEx(1, &tabela, 0, TMPageBeginEvent(), 0, "", a, b, false, 0);
  EXPECT_NE(kvprint::Tekst(liczby).str().find("-1234567890123456789012.345"), std::string::npos)
      << kvprint::Tekst(liczby).str();
}

// What reads as a number, which the fitting never cuts.
TEST(LiczbyWydruku, NumbersAreToldFromText) {
  const struct {
    const char* tekst;
    bool liczba;
  } przypadki[] = {
      {"0.00", true},       {"-1 234,50", true}, {"40.00 zł", true},   {"23 %", true},    {"4.3210 EUR", true},
      {"22.755", true},     {"1000", true},      {"Bon Edenred", false}, {"23 szt. pudełko", false},
      {"", false},          {"-", false},        {"12 kg wody mineralnej", false}, {"1,5 l", true},
  };
  for (const auto& p : przypadki) EXPECT_EQ(kvprint::IsNumber(QString::fromUtf8(p.tekst)), p.liczba) << p.tekst;
}

// A long document keeps few pages in memory: the others are written away and read back. What
// comes back is what was laid out: the text and the PDF of each layout equal those of the same
// document held wholly in memory, page numbers final, an owner-drawn field still drawn by its
// band, and a change made to a page after the build kept.
TEST_F(SilnikWydruku, PagesPutAwayComeBackAsLaidOut) {
  struct Uklad {
    const char* nazwa;
    bool tekstowy;
    int podstrony;
  };
  const Uklad uklady[] = {{"pages", false, 0}, {"subpages", false, 2}, {"text", true, 0}};
  tabela.FieldByName("Kwota")->SetOwnerDraw(true);
  std::vector<int> rysowane;
  tabela.OnOwnerDrawField = [&](TMPrintBand*, TMPrintField* f, QPainter* p, const QRect& r, int dx, int dy, int,
                                const QRect*) {
    const QString t = QString::fromUtf8(f->Lines().Text().c_str()).trimmed();
    rysowane.push_back(static_cast<int>(t.toDouble()));
    p->drawText(QPointF(r.left() * dx / 254.0, (r.top() + r.height()) * dy / 254.0), "k" + t);
  };
  for (const Uklad& u : uklady) {
    SCOPED_TRACE(u.nazwa);
    TMPrintDocument wPamieci, odlozony;
    wPamieci.SetPagesInMemory(100000);
    odlozony.SetPagesInMemory(1);
    for (TMPrintDocument* d : {&wPamieci, &odlozony}) {
      d->SetTextMode(u.tekstowy);
      d->SetTextWidth(40);
      d->SetTextHeight(12);
      Dodaj(*d, 400, u.podstrony);
    }
    ASSERT_GT(odlozony.GetSheetCount(), 4);
    ASSERT_EQ(odlozony.GetSheetCount(), wPamieci.GetSheetCount());
    // A change to the first page after the build, then every other page read past it.
    for (TMPrintDocument* d : {&wPamieci, &odlozony}) {
      TMPrintCell& c = d->GetSheet(0)->Images().back().cells.front();
      c.lines.assign(1, QStringLiteral("Poprawiona"));
    }
    const std::string tekst = kvprint::Tekst(odlozony).str();
    EXPECT_EQ(tekst, kvprint::Tekst(wPamieci).str());
    EXPECT_NE(tekst.find("Poprawiona"), std::string::npos);
    EXPECT_EQ(kvprint::Tekst(odlozony).str(), tekst);  // the first page now read back
    const std::string n = std::to_string(odlozony.GetPageCount());
    EXPECT_NE(tekst.find(n + (u.podstrony ? "b / " : " / ") + n), std::string::npos) << tekst.substr(tekst.size() - 300);
    if (u.tekstowy) continue;
    std::string pdf[2];
    std::vector<int> rysowanePdf[2];
    int i = 0;
    for (TMPrintDocument* d : {&wPamieci, &odlozony}) {
      rysowane.clear();
      const std::string plik = dir / (std::string(u.nazwa) + std::to_string(i) + ".pdf");
      kvprint::ZapiszPdf(*d, plik.c_str());
      pdf[i] = kvtest::CommandOutput("pdftotext -layout '" + plik + "' -");
      rysowanePdf[i++] = rysowane;
    }
    EXPECT_EQ(pdf[1], pdf[0]);
    EXPECT_NE(pdf[1].find("Poprawiona"), std::string::npos);
    EXPECT_NE(pdf[1].find("k600"), std::string::npos);  // 400 * 1.5, drawn by the band's closure
    EXPECT_EQ(rysowanePdf[1], rysowanePdf[0]);
    EXPECT_EQ(rysowanePdf[1].size(), size_t(400 * (1 + u.podstrony)));
  }
}

// Where the temporary folder fills up, the pages that cannot be written away stay in memory:
// the document prints whole.
TEST_F(SilnikWydruku, PagesStayInMemoryWhenTheTemporaryFolderIsFull) {
  const std::filesystem::path dysk = kvtest::MalyDysk(64);
  if (dysk.empty()) return;
  kvtest::EnvGuard tmp("TMPDIR", dysk.string());
  TMPrintDocument wPamieci, odlozony;
  wPamieci.SetPagesInMemory(100000);
  odlozony.SetPagesInMemory(1);
  Dodaj(wPamieci, 1500);
  Dodaj(odlozony, 1500);
  ASSERT_GT(odlozony.GetSheetCount(), 20);
  // The unnamed file took what the folder had before it filled up.
  EXPECT_LT(std::filesystem::space(dysk).available, 16 * 1024u);
  EXPECT_EQ(kvprint::Tekst(odlozony).str(), kvprint::Tekst(wPamieci).str());
}

// The preview's page view turns pages by key and by the wheel past a page's end or top; it
// draws the page it shows.
TEST_F(SilnikWydruku, PageViewTurnsPagesByKeysAndWheel) {
  TMPrintDocument doc;
  Dodaj(doc, 200);
  const int n = doc.GetSheetCount();
  ASSERT_GE(n, 3);
  TMPrintPageView v(&doc);
  v.resize(600, 400);
  v.show();
  v.SetZoom(1.0);  // the page taller than the view
  QScrollBar* pasek = v.verticalScrollBar();
  ASSERT_GT(pasek->maximum(), 0);
  auto klawisz = [&](int k) {
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(&v, &e);
  };
  auto kolko = [&](int krok) {
    QWheelEvent e(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, krok), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(v.viewport(), &e);
  };
  enum Gdzie { gora, dol, dowolnie };
  struct Krok {
    const char* co;
    std::function<void()> zrob;
    int strona;
    Gdzie pasek;
  };
  const Krok kroki[] = {
      {"End", [&] { klawisz(Qt::Key_End); }, n, gora},
      {"Page Down on the last", [&] { klawisz(Qt::Key_PageDown); }, n, gora},
      {"Home", [&] { klawisz(Qt::Key_Home); }, 1, gora},
      {"Page Up on the first", [&] { klawisz(Qt::Key_PageUp); }, 1, gora},
      {"Page Down", [&] { klawisz(Qt::Key_PageDown); }, 2, gora},
      {"wheel down at the top", [&] { kolko(-120); }, 2, dowolnie},
      {"wheel down at the end", [&] { pasek->setValue(pasek->maximum()), kolko(-120); }, 3, gora},
      {"wheel up at the top", [&] { kolko(120); }, 2, dol},
  };
  for (const Krok& k : kroki) {
    k.zrob();
    EXPECT_EQ(v.GetCurrentPage(), k.strona) << k.co;
    if (k.pasek == gora) { EXPECT_EQ(pasek->value(), 0) << k.co; }
    if (k.pasek == dol) { EXPECT_EQ(pasek->value(), pasek->maximum()) << k.co; }
  }
  EXPECT_GT(pasek->value(), 0);
  // The page shown is drawn: the footer's number is dark on the white page.
  const QImage obraz = v.widget()->grab().toImage();
  int ciemne = 0;
  for (int y = 0; y < obraz.height(); ++y)
    for (int x = 0; x < obraz.width(); ++x) ciemne += qGray(obraz.pixel(x, y)) < 128;
  EXPECT_GT(ciemne, 100);
}

TEST_F(SilnikWydruku, PreviewShowsThePagesOffscreen) {
  TMPrintDocument doc;
  Dodaj(doc, 60);
  TMPrinter drukarka;
  bool wysylka = true;
  drukarka.OnPrintRights = [&](bool& a, bool& b, bool& c, bool& d) { a = b = d = true, c = wysylka; };
  int strony = 0;
  double zoom = 0;
  QImage obraz;
  TMPrintPreview::OnShown = [&](TMPrintPreview* p) {
    strony = p->GetPageCount();
    p->ShowPage(2);
    EXPECT_EQ(p->GetCurrentPage(), 2);
    double przed = p->GetZoom();
    p->ZoomIn();
    zoom = p->GetZoom() / przed;
    p->FitToPage();
    obraz = p->Window()->grab().toImage();
    EXPECT_FALSE(p->MailAction()->isVisible());  // no send event, no button
    p->SavePdf((dir / "z_podgladu.pdf").c_str());
    p->Close();
  };
  TMPrintPreview podglad(&doc, &drukarka, "Podgląd testowy");
  podglad.ShowModal();
  TMPrintPreview::OnShown = nullptr;
  EXPECT_EQ(strony, doc.GetSheetCount());
  EXPECT_GT(zoom, 1.0);
  EXPECT_FALSE(obraz.isNull());
  EXPECT_TRUE(std::ifstream(dir / "z_podgladu.pdf").good());
  if (const char* k = std::getenv("KV_SCREENSHOT_DIR")) obraz.save(QString::fromUtf8(k) + "/podglad.png");
}

}  // namespace
