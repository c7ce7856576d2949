#include "reports/base/PlikParametrowRaportu.h"

#include <string>
#include <unordered_map>

#include "platform/brk/MConfig.h"
#include "platform/brk/MLgTools.h"
#include "platform/rtl/StringList.h"

namespace plikparam {
namespace {

const char* kSekcja = "OrxRap_rapbase";

AnsiString BezPrzedrostka(const AnsiString& linia, const AnsiString& przedrostek) {
  // The prefix's length is cut from the front, as the file's readers always did.
  int ile = przedrostek.Length();
  return linia.Length() <= ile ? AnsiString() : linia.SubString(ile + 1, linia.Length() - ile);
}

}  // namespace

AnsiString PrzedrostekRaportu() { return TMLgTools::GetString(kSekcja, "PlikParamRapName", 0, "RapName:"); }
AnsiString PrzedrostekNazwy() { return TMLgTools::GetString(kSekcja, "PlikParamParamName", 0, "ParamName:"); }
AnsiString PrzedrostekWartosci() { return TMLgTools::GetString(kSekcja, "PlikParamParamValue", 0, "ParamValue:"); }
AnsiString FiltrPlikow() {
  return TMLgTools::GetString(kSekcja, "PlikParamFiltr", 0, "Plik txt (*.txt)|*.TXT|Dowolny plik (*.*)|*.*");
}

void BudujLinie(TMConfig* konfiguracja, const AnsiString& nazwaRaportu, TStringList& linie) {
  linie.Clear();
  linie.Add(PrzedrostekRaportu() + nazwaRaportu);
  AnsiString nazwa = PrzedrostekNazwy(), wartosc = PrzedrostekWartosci();
  for (int i = 0; konfiguracja && i < konfiguracja->GetCount(); ++i) {
    TMCfgParam* p = konfiguracja->GetParam(i);
    linie.Add(nazwa + p->GetName());
    linie.Add(wartosc + p->GetValue());
  }
}

bool Zapisz(const AnsiString& plik, TMConfig* konfiguracja, const AnsiString& nazwaRaportu) {
  TStringList linie;
  BudujLinie(konfiguracja, nazwaRaportu, linie);
  if (!konfiguracja || konfiguracja->GetCount() == 0) return false;
  linie.SaveToFile(plik);
  return true;
}

bool Wczytaj(const TStringList& linie, TMConfig* konfiguracja, const AnsiString& nazwaRaportu) {
  const AnsiString& pierwsza = linie[0];  // raises EListError for an empty file
  if (pierwsza.Pos(PrzedrostekRaportu()) == 0 || pierwsza.Pos(nazwaRaportu) == 0) return false;
  AnsiString pNazwy = PrzedrostekNazwy(), pWartosci = PrzedrostekWartosci();
  // A value goes to the first parameter of its name (names compare as the configuration
  // compares them): the names are looked up in a table, not along the list, so a file of
  // many lines reads in time proportional to its length.
  std::unordered_map<std::string, TMCfgParam*> pierwsze;
  auto klucz = [](const AnsiString& nazwa) { return nazwa.UpperCase().str(); };
  for (int i = 0; i < konfiguracja->GetCount(); ++i) {
    TMCfgParam* p = konfiguracja->GetParam(i);
    pierwsze.emplace(klucz(p->GetName()), p);
  }
  TMCfgParam* biezacy = nullptr;
  for (int i = 1; i < linie.GetCount(); ++i) {
    const AnsiString& l = linie[i];
    if (l.Pos(pNazwy) > 0) {
      AnsiString nazwa = BezPrzedrostka(l, pNazwy);
      TMCfgParam* nowy = konfiguracja->GetParams()->Add(nazwa);
      biezacy = pierwsze.emplace(klucz(nazwa), nowy).first->second;
    } else if (l.Pos(pWartosci) > 0) {
      // A value before any name line (a hand-edited file) names no parameter: skipped.
      if (biezacy) biezacy->SetValue(BezPrzedrostka(l, pWartosci));
    }
  }
  return true;
}

AnsiString NazwaRaportuZPliku(const TStringList& linie) {
  if (linie.GetCount() == 0) return AnsiString();
  AnsiString p = PrzedrostekRaportu();
  int poz = linie[0].Pos(p);
  if (poz == 0) return AnsiString();
  return linie[0].SubString(poz + p.Length(), linie[0].Length()).Trim();
}

}  // namespace plikparam
