// No control of a built and refreshed window shows a design name as its text.
#include <set>
#include <string>

#include "tests/reports/filter/FiltrTestSupport.h"

using namespace filtrtest;

namespace {

bool Widoczna(TControl* c, TControl* okno) {
  for (; c && c != okno; c = c->GetParent())
    if (!c->GetVisible()) return false;
  return true;
}

// Names of the visible controls of the window that show a control's name as their text.
std::vector<std::string> NazwyZamiastTekstow(TFmRapFiltrObrMag& o) {
  std::set<std::string> nazwy;
  for (int i = 0; i < o.ComponentCount(); ++i) nazwy.insert(o.Components(i)->GetName().str());
  std::vector<std::string> zle;
  for (int i = 0; i < o.ComponentCount(); ++i) {
    auto* c = dynamic_cast<TControl*>(o.Components(i));
    if (!c || !Widoczna(c, &o)) continue;
    const std::string t = c->GetText().str();
    if (nazwy.count(t)) zle.push_back(c->GetName().str() + "=" + t);
  }
  return zle;
}

}  // namespace

TEST_F(FiltrTest, ZadnaKontrolkaNiePokazujeNazwy) {
  for (int rodzaj = 0; rodzaj <= 60; ++rodzaj) {
    SCOPED_TRACE(rodzaj);
    auto o = Okno(rodzaj);
    o->OdswiezKontrolki();
    EXPECT_EQ(NazwyZamiastTekstow(*o), std::vector<std::string>{});
  }
}
