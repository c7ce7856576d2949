// The report base's run functions: the stored column layout applied to an export's header,
// the warehouses of shops, a document by its number, the shop-supervisor check and a text
// chosen by kind, and a new report made from a copy of a window's parameters.
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "platform/brk/MacSetOfIntegers.h"
#include "platform/brk/TxTools.h"
#include "platform/db/KMQuery.h"
#include "platform/rtl/StringList.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/vcl/Header.h"
#include "platform/vcl/HeaderSections.h"
#include "reports/base/FunkcjeUruchomienia.h"
#include "reports/base/KomunikatyRaportu.h"
#include "reports/base/OrxRapBase.h"
#include "reports/utils/KonfiguracjaRap.h"
#include "reports/utils/UkladKolumn.h"

namespace {

// The layout's key as the output window stores it: "KonfKol", then "_" and the option texts
// when any of options 0-9 has one. A text of option 10 turns positions from the layout off.
AnsiString KluczUkladu(IOrxRapOutput& rap, bool& pozycjeZKonfiguracji) {
  AnsiString przyrostek;
  bool saOpcje = false;
  pozycjeZKonfiguracji = true;
  for (int i = 0; i <= 10; ++i) {
    if (!przyrostek.IsEmpty()) przyrostek += "_";
    AnsiString t;
    if (!rap.getOpcjaTekst(i, t)) continue;
    if (i == 10) {
      pozycjeZKonfiguracji = false;
    } else {
      saOpcje = true;
      przyrostek += t;
    }
  }
  przyrostek += "_";
  if (!saOpcje) przyrostek = AnsiString();
  return NazwaUkladuKolumn(przyrostek);
}

}  // namespace

void TOrxRapBase::UstawKolumnyZKonfiguracji(TMMaster* naglowek) {
  TMConfig* config = GetKonfiguracjaHarmonogramu();
  if (!config || !naglowek) return;
  bool pozycjeZKonfiguracji = true;
  AnsiString tekst;
  WczytajDlugiTekst(config, KluczUkladu(*this, pozycjeZKonfiguracji), tekst);
  TUkladKolumn uklad;
  WczytajKolumny(uklad, tekst);

  TMSections* sekcje = naglowek->GetSections();
  const int n = sekcje->GetCount();
  std::vector<std::pair<AnsiString, int>> lista;  // name and target position
  std::map<AnsiString, int> grupy;                // group text and its member count
  for (int j = 0; j < n; ++j) {
    TMSection* s = sekcje->GetItem(j);
    auto k = uklad.find(s->GetName());
    int pozycja = n + j;
    if (k != uklad.end()) {
      pozycja = pozycjeZKonfiguracji ? k->second.Pozycja : j;
      s->SetSize(k->second.Szerokosc);
      s->SetActive(k->second.Widoczna);
    }
    lista.emplace_back(s->GetName(), pozycja);
    const std::string& nazwa = s->GetName().str();
    const std::size_t p = nazwa.find('_');
    if (p != std::string::npos) {
      AnsiString grupa = CzyKonfigurowalneKolumny() ? AnsiString(nazwa.substr(0, p + 1)) : AnsiString(nazwa.substr(p));
      ++grupy[grupa];
    }
  }
  // Ordered by position; equal positions keep their order.
  std::stable_sort(lista.begin(), lista.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  // The members of every group of two or more stand together behind the first of them.
  for (const auto& [grupa, ile] : grupy) {
    if (ile < 2) continue;
    auto zawiera = [&](const std::pair<AnsiString, int>& e) { return e.first.str().find(grupa.str()) != std::string::npos; };
    auto pierwszy = std::find_if(lista.begin(), lista.end(), zawiera);
    if (pierwszy == lista.end()) continue;
    std::stable_partition(pierwszy + 1, lista.end(), zawiera);
  }
  for (std::size_t i = 0; i + 1 < lista.size(); ++i)
    if (TMSection* s = naglowek->FindSection(lista[i].first)) s->SetIndex(static_cast<int>(i));
}

void TOrxRapBase::GetMagazynySklepow(TMacSetOfIntegers* sklepy, TMacSetOfIntegers* magazyny) {
  magazyny->Clear();
  AnsiString sql = "select MagId from Sklep where MagId is not null ";
  if (sklepy && !sklepy->IsEmpty())
    sql += " and SklepId in (" + TDmORXWDWykazy::SpiszIdsyDoSQL(sklepy, 1, 16, true, 0, 0) + ")";
  TKMQuery q(nullptr);
  DmWykazy->GetBazaDanych()->PowiazQuery(&q);
  q.SetForwardOnly(true);
  q.GetSQL()->Add(sql);
  for (q.Open(); !q.Eof(); q.Next()) magazyny->Add(q.FieldByName("MagId")->GetAsInteger());
}

int ZnajdzDokIdPoNumerze(TDmORXWDWykazy* wykazy, const AnsiString& numer, int sklepId) {
  const AnsiString slowo = TxTools(numer).SelectWord();
  TKMQuery q(nullptr);
  wykazy->GetBazaDanych()->PowiazQuery(&q);
  if (sklepId < 0) {
    q.GetSQL()->Add("select top 1 DokId from Dok where NrDok = ?");
    q.AddParam(slowo);
  } else {
    q.GetSQL()->Add("select top 1 SklepDokId as DokId from SklepDok where NrDok = ? and SklepId = ?");
    q.AddParam(slowo);
    q.AddParam(sklepId);
  }
  q.Open();
  return q.Eof() ? -1 : q.FieldByName("DokId")->GetAsInteger();
}

bool SprawdzSklepyOpiekuna(TDmORXWDWykazy* wykazy) {
  TMacSetOfIntegers sklepy(100);
  if (wykazy->CzyUzytkownikOgraniczonyDoSklepow(&sklepy) && sklepy.IsEmpty()) {
    TxTools::MsgBox("Brak przypisanych sklepów dla opiekuna sklepów. Nie można wykonać raportu.", "Uwaga", 0x30);
    return false;
  }
  return true;
}

AnsiString WybierzTekstWgRodzaju(int rodzaj, const AnsiString& a, const AnsiString& b, const AnsiString& c) {
  switch (rodzaj) {
    case 1: return b.IsEmpty() ? a : b;
    case 2: return c;
    default: return a;
  }
}

namespace {

// Whether the name holds one of the names of the list.
bool ZawieraNazwe(const AnsiString& nazwa, const TStringList& nazwy) {
  for (int k = 0; k < nazwy.Count(); ++k)
    if (nazwa.Pos(nazwy[k]) > 0) return true;
  return false;
}

// The schedule parameter names followed by the window parameter names.
void NazwySpecjalne(TStringList& nazwy) {
  DodajNazwyParametrowHarmonogramu(&nazwy);
  TOrxRapBase::DodajNazwyParametrowOkna(&nazwy);
}

}  // namespace

void TOrxRapBase::DodajNazwyParametrowOkna(TStringList* lista) {
  if (!lista) return;
  for (const char* n : {"KonfKol", "PNarzZCentr", "PKonfUzNS", "RaportZZakladki", "PrzyciskZSekcji"}) lista->Add(n);
}

void TOrxRapBase::ZostawParametrySpecjalne(TMConfig* konfiguracja) {
  if (!konfiguracja) return;
  TStringList nazwy;
  NazwySpecjalne(nazwy);
  for (int i = konfiguracja->GetCount() - 1; i >= 0; --i)
    if (!ZawieraNazwe(konfiguracja->GetParam(i)->GetName(), nazwy)) konfiguracja->Delete(i);
}

bool TOrxRapBase::CzyParametrSpecjalny(const AnsiString& nazwa) {
  if (nazwa == "PNarzZCentr" || nazwa == "PKonfUzNS") return true;
  TStringList nazwy;
  DodajNazwyParametrowHarmonogramu(&nazwy);
  return ZawieraNazwe(nazwa, nazwy);
}

void TOrxRapBase::KopiujParametryKonfiguracji(TMConfig* zrodlo, TMConfig* cel) {
  if (!zrodlo || !cel) return;
  TStringList nazwy;
  NazwySpecjalne(nazwy);
  for (int i = zrodlo->GetCount() - 1; i >= 0; --i) {
    TMCfgParam* z = zrodlo->GetParam(i);
    const AnsiString nazwa = z->GetName();
    if (!ZawieraNazwe(nazwa, nazwy)) continue;
    TMCfgParam* p = cel->GetParams()->Add();
    p->SetName(nazwa);
    p->SetValue(z->GetValue());
  }
}

TOrxRapBase* UtworzZKopiiParametrow(TMConfig*& lista, const std::function<void()>& zapisz,
                                    const std::function<TOrxRapBase*(TMConfig*)>& utworz) {
  TMConfig* wlasna = lista;
  auto nowa = std::make_unique<TMConfig>();
  lista = nowa.get();
  struct Przywroc {
    TMConfig*& lista;
    TMConfig* wlasna;
    ~Przywroc() { lista = wlasna; }
  } przywroc{lista, wlasna};
  TOrxRapBase::KopiujParametryKonfiguracji(wlasna, nowa.get());
  zapisz();
  return utworz(nowa.get());
}
