// The report list window base: the column layout written on close and read on show through
// the registry, the grouping of section names, Ctrl with a digit as a section click, the
// buttons handed to the derived window.
#include "DialogiTestSupport.h"
#include "platform/vcl/FileDialogs.h"
#include "platform/vcl/Header.h"
#include "platform/vcl/TextGrid.h"
#include "reports/windows/FmRapBase.h"
#include "reports/windows/OknoDialogu.h"

namespace {

// Test double of the report list window: it records the sections the base clicks, the file names
// it is asked to save and the number of printouts, and answers the grouping question with
// przedrostek.
class Lista : public TFmRapBase {
public:
  using TFmRapBase::TFmRapBase;
  // The Ctrl with a digit test reads klikniete to see which section, if any, the base dispatched
  // for each key.
  void SortujWgSekcji(TMHeader*, TMSection* s, TMouseButton, TShiftState) override { klikniete.push_back(s->GetName().str()); }
  void ZapiszDoPliku(AnsiString plik) override { pliki.push_back(plik.str()); }
  void Drukuj() override { ++wydruki; }
  // przedrostek defaults to true; GroupsOfNamesStandTogether sets it before the layout is read, so
  // it picks which grouping rule the base applies.
  bool CzyGrupowacWgPrzedrostka() override { return przedrostek; }
  std::vector<std::string> klikniete, pliki;
  int wydruki = 0;
  bool przedrostek = true;
};

class ListaRaportu : public DialogiTest {
protected:
  // Every window gets the same key "Okna\\TestLista", so a window made later in a test reads the
  // layout an earlier one stored on close. The sections are added in the order given, with title
  // equal to name.
  static TOknoDialogu<Lista> Okno(std::initializer_list<const char*> nazwy) {
    auto o = UtworzDialog<Lista>(nullptr);
    o->KluczOkna = "Okna\\TestLista";
    for (const char* n : nazwy) {
      TMSection* s = o->HLista->GetSections()->Add();
      s->SetName(n);
      s->SetTitle(n);
    }
    return o;
  }
  // Renders the header as "name[-]:size " per section in its current order, with "-" marking an
  // inactive section. For example, three fresh sections give "Kod:50 Nazwa:50 Ilosc:50 ".
  static std::string Uklad(TMHeader* h) {
    std::string u;
    for (int i = 0; i < h->GetSections()->GetCount(); ++i) {
      TMSection* s = h->GetSections()->GetItem(i);
      u += s->GetName().str() + (s->GetActive() ? "" : "-") + ":" + std::to_string(s->GetSize()) + " ";
    }
    return u;
  }
};

TEST_F(ListaRaportu, LayoutWrittenOnCloseIsReadOnShow) {
  {
    auto o = Okno({"Kod", "Nazwa", "Ilosc"});
    o->Show();  // nothing stored: as created
    EXPECT_EQ(Uklad(o->HLista), "Kod:50 Nazwa:50 Ilosc:50 ");
    // Moving item 2 to index 0 gives the order Ilosc, Kod, Nazwa.
    o->HLista->GetSections()->GetItem(2)->SetIndex(0);
    o->HLista->FindSection("Nazwa")->SetActive(false);
    o->HLista->FindSection("Kod")->SetSize(120);
    // FormClose stores the layout. The enclosing block destroys this window before the second one
    // is built on the same key.
    o->FormClose(o.get());
  }
  EXPECT_TRUE(JestPolozenie("Okna\\TestLista"));
  auto o = Okno({"Kod", "Nowa", "Nazwa", "Ilosc"});  // a new section goes behind the stored ones
  // Cell text is row*10+column over five rows, so the screenshot taken by Zrzut shows filled
  // cells.
  o->GrLista->OnGetText = [](TObject*, int k, int w, AnsiString& t) { t = AnsiString(w * 10 + k); };
  o->GrLista->SetRowCount(5);
  o->Show();
  Zrzut(o.get());
  EXPECT_EQ(Uklad(o->HLista), "Ilosc:50 Kod:120 Nazwa-:50 Nowa:50 ");
  // Shortcut pictures: the first ten clickable active sections, Ctrl 1 ...
  EXPECT_EQ(o->HLista->FindSection("Ilosc")->GetImageIndex(), 2);
  // The inactive Nazwa takes no shortcut number, so Nowa follows Kod directly with image index 4.
  EXPECT_EQ(o->HLista->FindSection("Kod")->GetImageIndex(), 3);
  EXPECT_EQ(o->HLista->FindSection("Nowa")->GetImageIndex(), 4);
}

// Each case first stores an order by closing a window, then reads it into a fresh window with the
// chosen rule. With the prefix rule, X_2 is pulled behind X_1 ahead of B. Without it, C_1 joins
// A_1 ahead of B.
TEST_F(ListaRaportu, GroupsOfNamesStandTogether) {
  struct P {
    std::initializer_list<const char*> zapisane;  // the order stored
    bool przedrostek;
    const char* wynik;
  };
  const P przypadki[] = {
      {{"A", "X_1", "B", "X_2"}, true, "A:50 X_1:50 X_2:50 B:50 "},
      {{"A", "X_1", "B", "AX_3", "X_2"}, true, "A:50 X_1:50 AX_3:50 X_2:50 B:50 "},
      {{"A_1", "B", "C_1"}, false, "A_1:50 C_1:50 B:50 "},
  };
  for (const P& p : przypadki) {
    {
      auto o = Okno(p.zapisane);
      // This window is closed without changes, so the stored order is exactly p.zapisane.
      o->FormClose(o.get());
    }
    auto o = Okno(p.zapisane);
    o->przedrostek = p.przedrostek;
    // Called directly rather than through Show, so the przedrostek set on the line above is in
    // force when the layout is read.
    o->WczytajUstawieniaKolumn(o->HLista);
    EXPECT_EQ(Uklad(o->HLista), p.wynik);
  }
}

TEST_F(ListaRaportu, CtrlDigitClicksAndButtonsGoToTheDerivedWindow) {
  auto o = Okno({"A", "B", "C", "D"});
  // C is not clickable, so Ctrl+3 must click nothing rather than fall through to D, while Ctrl+4
  // still reaches D.
  o->HLista->FindSection("C")->SetAllowClick(false);
  struct P {
    int klawisz, shift;
    const char* klik;
  };
  const P przypadki[] = {
      {'1', scCtrl, "A"}, {'2', scCtrl, "B"}, {'3', scCtrl, nullptr}, {'0', scCtrl, nullptr},
      {'4', scCtrl | scShift, nullptr}, {'4', scCtrl | scAlt, nullptr}, {'4', 0, nullptr}, {'4', scCtrl, "D"},
  };
  for (const P& p : przypadki) {
    o->klikniete.clear();
    // The key goes through a local variable so the handler receives an lvalue; p itself is const.
    int k = p.klawisz;
    o->GrListaKeyDown(o->GrLista, k, p.shift);
    EXPECT_EQ(o->klikniete, p.klik ? std::vector<std::string>{p.klik} : std::vector<std::string>{}) << p.klawisz;
  }
  EXPECT_TRUE(Kliknij(o.get(), "Drukuj"));
  EXPECT_EQ(o->wydruki, 1);
  odpowiedzi.CancelFile();
  EXPECT_TRUE(Kliknij(o.get(), "Zapisz"));  // cancelled: nothing saved, still handled
  odpowiedzi.AnswerFile("/tmp/lista.txt");
  EXPECT_TRUE(Kliknij(o.get(), "Zapisz"));
  EXPECT_EQ(o->pliki, std::vector<std::string>{"/tmp/lista.txt"});
  // The base does not handle Anuluj, so ObsluzPrzycisk answers false for it.
  EXPECT_FALSE(o->ObsluzPrzycisk(o->StatBar->FindButton("Anuluj"), true, false));
}

}  // namespace
