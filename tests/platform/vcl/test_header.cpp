// Column header: sections as a plain list (no widget) and the QHeaderView that shows the
// active ones, takes dragged widths and reports clicks.
#include <QHeaderView>
#include <QPixmap>
#include <QTest>
#include <string>
#include <vector>

#include "VclTestSupport.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/Header.h"
#include "platform/vcl/ImageList.h"

namespace {

// Appends a new section through the header's list, sets its name, title and width, and returns it
// so the test can change it later.
TMSection* Dodaj(TMMaster* h, const char* nazwa, const char* tytul, int szer) {
  TMSection* s = h->GetSections()->Add();
  s->SetName(nazwa);
  s->SetTitle(tytul);
  s->SetSize(szer);
  return s;
}

// Collects the names of every section in list order, hidden ones included, so a test can compare a
// whole order in one check.
std::vector<std::string> Nazwy(const TMSections* s) {
  std::vector<std::string> v;
  for (int i = 0; i < s->GetCount(); ++i) v.push_back(s->GetItem(i)->GetName().str());
  return v;
}

// Collects the names of only the active sections, read by index from 0 up to
// GetActiveSectionCount.
std::vector<std::string> Aktywne(const TMMaster* h) {
  std::vector<std::string> v;
  for (int i = 0; i < h->GetActiveSectionCount(); ++i) v.push_back(h->GetActiveSections(i)->GetName().str());
  return v;
}

// A header with no parent needs no widget: exports build their column lists in one.
TEST(HeaderSections, ListWithoutWidgetActiveOrderFindAndMove) {
  TMHeader h(nullptr);
  TMSection* kod = Dodaj(&h, "Kod", "Kod", 80);
  TMSection* nazwa = Dodaj(&h, "Nazwa", "Nazwa towaru", 200);
  TMSection* ilosc = Dodaj(&h, "Ilosc", "Ilość", 60);
  // A header with no parent makes no widget. The defaults checked next are: the width as set,
  // active, clickable, image index -1 and left alignment.
  EXPECT_EQ(h.Peer(), nullptr);
  EXPECT_EQ(kod->GetSize(), 80);
  EXPECT_TRUE(ilosc->GetActive());
  EXPECT_TRUE(ilosc->GetAllowClick());
  EXPECT_EQ(ilosc->GetImageIndex(), -1);
  EXPECT_EQ(ilosc->GetAlignment(), maLeft);

  // Hiding the middle section removes it from the active list but keeps it in the full list.
  // Active indices 2 and -1 then fall outside the two active sections and give null.
  nazwa->SetActive(false);
  EXPECT_EQ(Aktywne(&h), (std::vector<std::string>{"Kod", "Ilosc"}));
  EXPECT_EQ(h.GetActiveSections(2), nullptr);
  EXPECT_EQ(h.GetActiveSections(-1), nullptr);

  EXPECT_EQ(h.FindSection("ILOSC"), ilosc);  // letter case ignored
  EXPECT_TRUE(ilosc->HasName("ilosc"));
  // A name that is in no section gives null.
  EXPECT_EQ(h.FindSection("Cena"), nullptr);

  // SetIndex moves the section and shifts the others. Ilosc goes from place 2 to 0, so Kod moves
  // from 0 to 1 and Nazwa from 1 to 2.
  ilosc->SetIndex(0);
  EXPECT_EQ(Nazwy(h.GetSections()), (std::vector<std::string>{"Ilosc", "Kod", "Nazwa"}));
  EXPECT_EQ(kod->GetIndex(), 1);
  kod->SetIndex(99);  // past the end: the last place
  EXPECT_EQ(Nazwy(h.GetSections()), (std::vector<std::string>{"Ilosc", "Nazwa", "Kod"}));

  // After the move to the last place the order is Ilosc, Nazwa, Kod, so deleting place 1 removes
  // Nazwa.
  h.GetSections()->Delete(1);
  h.GetSections()->Delete(7);  // outside: nothing
  EXPECT_EQ(Nazwy(h.GetSections()), (std::vector<std::string>{"Ilosc", "Kod"}));
  // After Clear no section is left, so the active count is 0 as well.
  h.GetSections()->Clear();
  EXPECT_EQ(h.GetActiveSectionCount(), 0);
}

TEST(HeaderSections, AssignCopiesEveryPropertyAndTheOrder) {
  TMHeader a(nullptr), b(nullptr);
  TMSection* s = Dodaj(&a, "Wartosc", "Wartość", 120);
  s->SetAlignment(maRight);
  s->SetTitleAlignment(maCenter);
  s->SetActive(false);
  s->SetAllowClick(false);
  s->SetImageIndex(3);
  s->SetTag(7);
  Dodaj(&a, "Data", "Data", 70);
  Dodaj(&b, "Stare", "Stare", 10);

  // Assign drops b's own section Stare and fills b with copies of a's sections, in a's order.
  b.GetSections()->Assign(*a.GetSections());
  EXPECT_EQ(Nazwy(b.GetSections()), (std::vector<std::string>{"Wartosc", "Data"}));
  const TMSection* k = b.GetSections()->GetItem(0);
  // The copy is a new object, not the source section moved across.
  EXPECT_NE(k, s);
  EXPECT_EQ(k->GetTitle(), AnsiString("Wartość"));
  EXPECT_EQ(k->GetSize(), 120);
  EXPECT_EQ(k->GetAlignment(), maRight);
  EXPECT_EQ(k->GetTitleAlignment(), maCenter);
  EXPECT_FALSE(k->GetActive());
  EXPECT_FALSE(k->GetAllowClick());
  EXPECT_EQ(k->GetImageIndex(), 3);
  EXPECT_EQ(k->GetTag(), 7);
  // The copy belongs to b's collection.
  EXPECT_EQ(k->GetCollection(), b.GetSections());
  // The copy is independent.
  s->SetSize(5);
  EXPECT_EQ(k->GetSize(), 120);
}

TEST(HeaderSections, ChangesAnnouncedOnceInsideAnUpdate) {
  TMSections s;
  int zmiany = 0;
  // The handler counts notices. One Add alone raises the count to 1.
  s.OnChange = [&] { ++zmiany; };
  TMSection* a = s.Add();
  EXPECT_EQ(zmiany, 1);
  a->SetSize(a->GetSize());  // no change, no notice
  EXPECT_EQ(zmiany, 1);
  // Between BeginUpdate and EndUpdate three changes are held back: a title, a new section and a
  // move. EndUpdate then sends one notice, so the count goes from 1 to 2.
  s.BeginUpdate();
  a->SetTitle("x");
  s.Add()->SetName("b");
  s.Move(1, 0);
  EXPECT_EQ(zmiany, 1);
  s.EndUpdate();
  EXPECT_EQ(zmiany, 2);
}

class HeaderTest : public VclTest {
protected:
  // Each test gets a 500 x 200 form with a 500 x 24 header on it. Giving the header a parent
  // window is what gives it a widget, unlike the parentless headers above.
  void SetUp() override {
    VclTest::SetUp();
    form = vcl::Create<TForm>(nullptr);
    form->SetBounds(0, 0, 500, 200);
    header = new TMHeader(form);
    header->SetParent(form);
    header->SetBounds(0, 0, 500, 24);
  }
  // Only the form is freed here; the header was created with the form as its owner.
  void TearDown() override {
    form->Free();
    VclTest::TearDown();
  }
  QHeaderView* View() { return header->HeaderPeer(); }
  // Reads the display text of view column i from the view's model, so the check covers what the
  // widget shows rather than the section.
  QString Tytul(int i) { return View()->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString(); }
  TForm* form = nullptr;
  TMHeader* header = nullptr;
};

TEST_F(HeaderTest, PeerShowsActiveSectionsWithTitlesAlignmentsAndWidths) {
  ASSERT_NE(header->Peer(), nullptr);  // a header on a window has its widget
  TMSection* kod = Dodaj(header, "Kod", "Kod", 80);
  TMSection* nazwa = Dodaj(header, "Nazwa", "Nazwa towaru", 200);
  TMSection* ilosc = Dodaj(header, "Ilosc", "Ilość", 60);
  ilosc->SetTitleAlignment(maCenter);
  form->Show();
  // The view has one column for each active section, and all three are active here.
  ASSERT_EQ(View()->count(), 3);
  EXPECT_EQ(Tytul(1), QString("Nazwa towaru"));
  EXPECT_EQ(Tytul(2), QString::fromUtf8("Ilość"));
  EXPECT_EQ(View()->sectionSize(0), 80);
  EXPECT_EQ(View()->sectionSize(1), 200);
  EXPECT_EQ(View()->model()->headerData(2, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>(),
            Qt::Alignment(Qt::AlignCenter));

  // Hiding Nazwa removes its column, so Ilosc moves from column 2 to column 1 and keeps its width
  // of 60.
  nazwa->SetActive(false);
  ASSERT_EQ(View()->count(), 2);
  EXPECT_EQ(Tytul(1), QString::fromUtf8("Ilość"));
  EXPECT_EQ(View()->sectionSize(1), 60);
  kod->SetSize(95);
  EXPECT_EQ(View()->sectionSize(0), 95);
  // Moving Ilosc to the front reorders the columns: it becomes column 0, and Kod, now 95 wide,
  // becomes column 1.
  ilosc->SetIndex(0);
  EXPECT_EQ(Tytul(0), QString::fromUtf8("Ilość"));
  EXPECT_EQ(View()->sectionSize(1), 95);
}

TEST_F(HeaderTest, WidthDraggedByTheUserGoesToTheSection) {
  Dodaj(header, "Kod", "Kod", 80);
  TMSection* nazwa = Dodaj(header, "Nazwa", "Nazwa", 100);
  form->Show();
  View()->resizeSection(1, 150);  // what a drag of the section's edge does
  // The width the view took is written back into the section, not only kept in the view.
  EXPECT_EQ(nazwa->GetSize(), 150);
  EXPECT_EQ(View()->sectionSize(1), 150);
}

TEST_F(HeaderTest, ClickReachesOnlyClickableSections) {
  Dodaj(header, "Kod", "Kod", 80);
  TMSection* nazwa = Dodaj(header, "Nazwa", "Nazwa", 100);
  nazwa->SetAllowClick(false);
  TMSection* cena = Dodaj(header, "Cena", "Cena", 90);
  form->Show();
  std::vector<std::string> klikniete;
  // Records each click as the section name, with +Shift added when the shift state holds Shift.
  // The checks inside confirm that the header and the left button are passed through.
  header->OnSectionClick = [&](TMHeader* h, TMSection* s, TMouseButton b, TShiftState shift) {
    EXPECT_EQ(h, header);
    EXPECT_EQ(b, mbLeft);
    klikniete.push_back(s->GetName().str() + (shift & ssShift ? "+Shift" : ""));
  };
  // Gives the point in the middle of column i, 5 pixels down, in viewport coordinates.
  auto srodek = [&](int i) { return QPoint(View()->sectionViewportPosition(i) + View()->sectionSize(i) / 2, 5); };
  // Cena allows clicks, so this mouse click adds the first entry.
  QTest::mouseClick(View()->viewport(), Qt::LeftButton, Qt::NoModifier, srodek(2));
  QTest::mouseClick(View()->viewport(), Qt::LeftButton, Qt::NoModifier, srodek(1));  // not clickable
  // A click from code, with Shift in the state, gives the second entry.
  header->ClickSection(cena, mbLeft, ssShift);
  cena->SetActive(false);
  header->ClickSection(cena);  // hidden: no click
  TMSections obce;
  header->ClickSection(obce.Add());  // not this header's section
  // Of the five attempts, only the two on the clickable, active section of this header reach the
  // handler.
  EXPECT_EQ(klikniete, (std::vector<std::string>{"Cena", "Cena+Shift"}));
}

TEST_F(HeaderTest, SectionImagesComeFromTheImageList) {
  // The image list holds one 20 x 14 picture, at index 0.
  auto* obrazki = new TImageList(form);
  QPixmap p(20, 14);
  p.fill(Qt::red);
  obrazki->Add(QIcon(p));
  header->SetImages(obrazki);
  TMSection* a = Dodaj(header, "A", "A", 50);
  Dodaj(header, "B", "B", 50)->SetImageIndex(4);  // outside the list: no picture
  a->SetImageIndex(0);
  auto obraz = [&](int i) { return View()->model()->headerData(i, Qt::Horizontal, Qt::DecorationRole); };
  // Section A, with index 0, gets an icon in the decoration role. B's index 4 yields no value at
  // all.
  EXPECT_FALSE(obraz(0).value<QIcon>().isNull());
  EXPECT_FALSE(obraz(1).isValid());
}

}  // namespace
