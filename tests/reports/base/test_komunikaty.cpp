// Schedule parameters, report messages and the list of text pairs.
#include <gtest/gtest.h>

#include <vector>

#include "platform/brk/MConfig.h"
#include "platform/rtl/DateTime.h"
#include "platform/vcl/ScriptedDialogs.h"
#include "reports/base/KomunikatyRaportu.h"
#include "reports/base/ListaParTekstow.h"

namespace {

// A null configuration reads as absent: false for both flags, a zero date, and (below) an empty
// text.
TEST(ParametryHarmonogramu, PresenceValuesAndDates) {
  TMConfig c;
  EXPECT_FALSE(CzyRaportZHarmonogramu(nullptr));
  EXPECT_FALSE(CzyUruchomionyRapZHarmonogramu(nullptr));
  EXPECT_EQ(GetDataZleceniaHarmonogramu(nullptr).Val, 0);
  // The flag depends on the parameter being present, not on its value.
  EXPECT_FALSE(CzyRaportZHarmonogramu(&c));
  c.SetValue("RaportZHarmonogramu", "");
  EXPECT_TRUE(CzyRaportZHarmonogramu(&c));  // an empty value counts
  // Setting only RaportZHarmonogramu does not mark the report as started.
  EXPECT_FALSE(CzyUruchomionyRapZHarmonogramu(&c));
  c.SetValue("DataZleceniaHarmonogramu", "2024-05-06_13-45-00");
  // The stored text carries a time too, yet the result must equal the plain date, so the time adds
  // nothing.
  EXPECT_EQ(GetDataZleceniaHarmonogramu(&c).Val, EncodeDate(2024, 5, 6).Val);
  // Empty or non-numeric text gives -1, the same as a missing parameter, while "5" gives 5.
  const std::pair<const char*, int> wartosci[] = {{"", -1}, {"abc", -1}, {"5", 5}};
  EXPECT_EQ(GetParametrHarmonogramuInt(&c, "HarmonogramEdId"), -1);  // missing
  for (auto [tekst, oczek] : wartosci) {
    c.SetValue("HarmonogramEdId", tekst);
    EXPECT_EQ(GetParametrHarmonogramuInt(&c, "HarmonogramEdId"), oczek) << tekst;
  }
  EXPECT_EQ(GetParametrHarmonogramu(nullptr, "x"), "");
}

// Two calls give 38 names, so each call appends 19 without removing duplicates, and l[18] is the
// last name of the first batch. A null list is ignored.
TEST(ParametryHarmonogramu, NamesAndTabMarks) {
  TStringList l;
  DodajNazwyParametrowHarmonogramu(&l);
  DodajNazwyParametrowHarmonogramu(&l);
  DodajNazwyParametrowHarmonogramu(nullptr);
  ASSERT_EQ(l.Count(), 38);
  EXPECT_EQ(l[0], "RaportZHarmonogramu");
  EXPECT_EQ(l[18], "HarmIdZHarmonogramu");
  TMConfig c;
  c.SetValue("RaportZZakladki", "7");
  // With true, PrzyciskZSekcji becomes "1" while the existing RaportZZakladki value "7" is left as
  // it was. A null configuration is ignored.
  UstawRaportZZakladki(&c, true);
  UstawRaportZZakladki(nullptr, true);
  EXPECT_EQ(c.GetValue("RaportZZakladki"), "7");
  EXPECT_EQ(c.GetValue("PrzyciskZSekcji"), "1");
}

// With a log closure no box is shown: the message is logged at level 1 with "caption: " before it
// (an empty caption adds nothing), and the passed default answer is returned.
TEST(KomunikatyRaportu, LogClosureOrMessageBox) {
  std::vector<std::pair<int, AnsiString>> log;
  TZapiszLogEvent zapis = [&](int poziom, const AnsiString& t) { log.emplace_back(poziom, t); };
  vcl::ScriptedDialogs dialogi;
  dialogi.Install();
  EXPECT_EQ(PokazKomunikat(zapis, "Brak towarów", "Uwaga", 0x30, ksllWarning, 1), 1);
  EXPECT_EQ(PokazKomunikat(zapis, "Usunąć plik?", "", 4, ksllWarning, 6), 6);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], (std::pair<int, AnsiString>{1, "Uwaga: Brak towarów"}));
  EXPECT_EQ(log[1].second, "Usunąć plik?");
  EXPECT_TRUE(dialogi.Boxes.empty());
  // Without a closure a real box is shown, so the scripted answer 7 wins over the default 6.
  dialogi.Answer(7);
  EXPECT_EQ(PokazKomunikat(nullptr, "Usunąć plik?", "Uwaga", 4, ksllWarning, 6), 7);
  ASSERT_EQ(dialogi.Boxes.size(), 1u);
  EXPECT_EQ(dialogi.Boxes[0].Caption, "Uwaga");
  // Neither call adds a box: a null closure shows nothing, and a closure only logs.
  PrzekazKomunikat(nullptr, "nic", 1);
  PrzekazKomunikat(zapis, "Błędne daty", 1);
  EXPECT_EQ(dialogi.Boxes.size(), 1u);
  EXPECT_EQ(log.back().second, "Błędne daty");
}

// Pairs are read back by position in the order they were added.
TEST(ListaParTekstow, KeepsPairsInOrder) {
  ListaParTekstow l;
  l.Dodaj("a", "1");
  l.Dodaj("b", "2");
  ASSERT_EQ(l.GetIlosc(), 2);
  EXPECT_EQ(l.GetPierwszy(1), "b");
  EXPECT_EQ(l.GetDrugi(0), "1");
}

}  // namespace
