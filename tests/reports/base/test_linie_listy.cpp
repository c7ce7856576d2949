// The value lines of a report's lists: keys made usable, a name holding "=" kept whole with
// its key, the installation's sorting (numbers by value) keeping the chosen and the first-shown
// line, the chosen index, and the printout parameters replaced and removed by name.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "TestowyRaport.h"
#include "reports/base/LinieListy.h"
#include "reports/base/RapDescRec.h"

namespace {

std::vector<std::string> Linie(const TStringList& l) {
  std::vector<std::string> v;
  for (int i = 0; i < l.Count(); ++i) v.push_back(l[i].str());
  return v;
}

class RaportZListami : public TestowyRaport {
public:
  using TestowyRaport::TestowyRaport;
  bool getRapDesc(const AnsiString& lista, RapDescRec* opis) override {
    auto it = Opisy.find(lista.str());
    if (it == Opisy.end()) return false;
    opis->Nazwa = lista;
    for (const std::string& l : it->second) opis->DescValues.Add(l);
    opis->DescItemIndex = Wybrany;
    opis->DescPierwszy = Pierwszy;
    return true;
  }
  void ZmianaListy(const AnsiString& l, const AnsiString& w) override { Zmiany.push_back(l.str() + ":" + w.str()); }
  bool CzySortowacListe(const AnsiString& lista) override { return lista != "Lista22"; }
  void Sortuj(bool tak) { SortujListy = tak; }

  std::map<std::string, std::vector<std::string>> Opisy;
  std::vector<std::string> Zmiany;
  int Wybrany = -1, Pierwszy = -1;
};

TDmORXWDWykazy wykazy{nullptr, nullptr, nullptr, nullptr};

}  // namespace

TEST(LinieListy, KeysAreMadeUsable) {
  struct Przypadek {
    std::vector<std::string> przed, po;
  };
  const Przypadek przypadki[] = {
      // An integer key stays; a key of letters goes into the text; no key: the position.
      {{"Jeden=5", "Dwa=x", "Trzy"}, {"Jeden=5", "Dwa-x=1", "Trzy=2"}},
      // Distinct integer keys, one per line: nothing changes.
      {{"A=3", "B=1"}, {"A=3", "B=1"}},
      // Repeated integer keys: the keyless lines get their positions.
      {{"A=1", "B=1", "C"}, {"A=1", "B=1", "C=2"}},
      // A name holding "=" keeps it with its own key; the key is after the last "=".
      {{"Hurt=Detal=7", "Sklep=8"}, {"Hurt=Detal=7", "Sklep=8"}},
      {{"a=b=c", "d"}, {"a=b-c=0", "d=1"}},
  };
  for (const Przypadek& p : przypadki) {
    TStringList l;
    for (const std::string& s : p.przed) l.Add(s);
    NormalizujKluczeListy(l);
    EXPECT_EQ(Linie(l), p.po);
  }
  AnsiString t, k;
  PodzielLinieListy("Hurtownia \"A=B\"=12", t, k);
  EXPECT_EQ(t, "Hurtownia \"A=B\"");
  EXPECT_EQ(k, "12");
  PodzielLinieListy("bez klucza", t, k);
  EXPECT_EQ(t, "bez klucza");
  EXPECT_EQ(k, "");
}

TEST(LinieListy, NumbersSortByValueAndTextsAsText) {
  EXPECT_LT(PorownajNazwyLiczbowo("9", "10"), 0);
  EXPECT_EQ(PorownajNazwyLiczbowo("x", "0"), 0);
  RapDescRec o;
  for (const char* l : {"10=0", "9=1", "100=2"}) o.DescValues.Add(l);
  EXPECT_TRUE(CzyNazwyLiczbowe(o.DescValues));
  SortujLinieListy(o);
  EXPECT_EQ(Linie(o.DescValues), (std::vector<std::string>{"9=1", "10=0", "100=2"}));
  o.DescValues.Add("dziesięć=3");
  EXPECT_FALSE(CzyNazwyLiczbowe(o.DescValues));
  SortujLinieListy(o);
  const std::vector<std::string> v = Linie(o.DescValues);  // as texts: "9" after "10" and "100"
  EXPECT_EQ(v[2], "9=1");
  EXPECT_EQ(v[3], "dziesięć=3");
}

TEST(LinieListy, ReportSortsOnlyWhenTheInstallationAsksAndKeepsTheChoice) {
  RaportZListami r(&wykazy);
  r.Opisy["Lista11"] = {"Żuraw", "Bocian", "Czapla", "Albatros"};
  r.Opisy["Lista22"] = {"Żuraw", "Bocian"};
  r.Wybrany = 2;    // Czapla
  r.Pierwszy = 1;   // Bocian shown first
  RapDescRec o;
  ASSERT_TRUE(r.getListaWartosci("Lista11", &o));
  EXPECT_EQ(Linie(o.DescValues), (std::vector<std::string>{"Żuraw=0", "Bocian=1", "Czapla=2", "Albatros=3"}));
  EXPECT_EQ(o.DescItemIndex, 2);

  r.Sortuj(true);
  ASSERT_TRUE(r.getListaWartosci("Lista11", &o));
  EXPECT_EQ(Linie(o.DescValues), (std::vector<std::string>{"Bocian=1", "Albatros=3", "Czapla=2", "Żuraw=0"}));
  EXPECT_EQ(o.DescItemIndex, 2);  // Czapla, still chosen
  EXPECT_EQ(o.DescPierwszy, 0);
  EXPECT_EQ(r.getIndeksWybranego("Lista11"), 2);
  // The key goes with its line: choosing Albatros (now second) hands its key.
  r.WybierzZListy("Lista11", 1, AnsiString());
  EXPECT_EQ(r.Zmiany.back(), "Lista11:3");
  EXPECT_EQ(r.getTekstZListy("Lista11", 1), "Albatros");
  // A list the report keeps in its own order.
  ASSERT_TRUE(r.getListaWartosci("Lista22", &o));
  EXPECT_EQ(Linie(o.DescValues), (std::vector<std::string>{"Żuraw=0", "Bocian=1"}));

  r.Wybrany = -1;
  EXPECT_EQ(r.getIndeksWybranego("Lista11"), 0);
  EXPECT_EQ(r.getIndeksWybranego("Lista12"), -1);
}

TEST(LinieListy, NameWithEqualsSignChoosesItsOwnEntry) {
  RaportZListami r(&wykazy);
  r.Opisy["Lista11"] = {"Hurtownia A=B=0", "Hurtownia C=1"};
  r.WybierzZListy("Lista11", 0, AnsiString());
  EXPECT_EQ(r.Zmiany.back(), "Lista11:0");
  EXPECT_EQ(r.getTekstZListy("Lista11", 0), "Hurtownia A=B");
}

TEST(LinieListy, ParametersAreReplacedAndRemovedByName) {
  RaportZListami r(&wykazy);
  r.DodajParametrRaportu("Okres", "marzec");
  r.DodajParametrRaportu("Magazyn", "główny");
  r.UstawParametrRaportu("Magazyn", "zaplecze", false);
  r.UstawParametrRaportu("Ceny", "netto", false);
  auto wiersze = [&r] {
    std::vector<std::string> v;
    for (int i = 0; i < r.ParametryRaportu.GetIlosc(); ++i) {
      ParamRapRec p;
      r.ParametryRaportu.Pobierz(i, p);
      v.push_back(p.NazwaParam.str() + "=" + p.WartoscParam.str() + "|" + p.NazwaParam2.str() + "=" +
                  p.WartoscParam2.str());
    }
    return v;
  };
  EXPECT_EQ(wiersze(), (std::vector<std::string>{"Okres=marzec|Magazyn=zaplecze", "Ceny=netto|="}));
  r.UsunParametrRaportu("Magazyn");  // the second pair emptied, the row stays
  r.UsunParametrRaportu("Brak");
  EXPECT_EQ(wiersze(), (std::vector<std::string>{"Okres=marzec|=", "Ceny=netto|="}));
  r.UsunParametrRaportu("Okres");  // a first name takes its whole row
  EXPECT_EQ(wiersze(), (std::vector<std::string>{"Ceny=netto|="}));
}

// Parameters pair two to a printed row; a long value asked to stand apart takes a row of its
// own (the long flag set only then) and the parameter after it starts a new row.
TEST(LinieListy, ParametersPairTwoToARowAndALongValueStandsAlone) {
  const std::string dluga(41, 'x'), graniczna(40, 'y');
  std::string ogonki;
  for (int i = 0; i < 41; ++i) ogonki += "ż";  // 41 characters, 82 bytes
  std::string ogonki40;
  for (int i = 0; i < 40; ++i) ogonki40 += "ż";
  struct Parametr {
    const char* nazwa;
    std::string wartosc;
    bool osobno;
  };
  struct Przypadek {
    const char* opis;
    std::vector<Parametr> parametry;
    std::vector<std::string> wiersze;  // first|second, "!" before a long row
  };
  const Przypadek przypadki[] = {
      {"pairs", {{"A", "1", false}, {"B", "2", false}, {"C", "3", false}}, {"A=1|B=2", "C=3|="}},
      {"odd last", {{"A", "1", false}}, {"A=1|="}},
      {"long apart", {{"A", "1", false}, {"L", dluga, true}, {"B", "2", false}, {"C", "3", false}},
       {"A=1|=", "!L=" + dluga + "|=", "B=2|C=3"}},
      {"long first", {{"L", dluga, true}, {"B", "2", true}}, {"!L=" + dluga + "|=", "B=2|="}},
      {"40 characters pair", {{"A", graniczna, true}, {"B", "2", false}}, {"A=" + graniczna + "|B=2"}},
      {"long but not apart", {{"A", dluga, false}, {"B", "2", false}}, {"A=" + dluga + "|B=2"}},
      {"counted in characters", {{"A", ogonki40, true}, {"B", "2", false}, {"L", ogonki, true}},
       {"A=" + ogonki40 + "|B=2", "!L=" + ogonki + "|="}},
  };
  for (const auto& p : przypadki) {
    RaportZListami r(&wykazy);
    for (const auto& par : p.parametry) r.DodajParametrRaportu(par.nazwa, par.wartosc, par.osobno);
    std::vector<std::string> v;
    for (int i = 0; i < r.ParametryRaportu.GetIlosc(); ++i) {
      ParamRapRec rek;
      r.ParametryRaportu.Pobierz(i, rek);
      v.push_back((rek.WartoscDluga ? "!" : "") + rek.NazwaParam.str() + "=" + rek.WartoscParam.str() + "|" +
                  rek.NazwaParam2.str() + "=" + rek.WartoscParam2.str());
    }
    EXPECT_EQ(v, p.wiersze) << p.opis;
  }
}
