// The correction lines of a corrected document's printout: reason by reason (counterparty
// data, issuer data, payment form, the document text 322, sale kind, sale type), a description and the
// values before and after; and the blanking of a counterparty-correction band's parts.
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "platform/print/MPrintBand.h"
#include "platform/print/MPrintField.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXKontrahent.h"
#include "platform/suite/ORXNazwyWyliczen.h"
#include "platform/suite/ORXPlatnosciKasowe.h"
#include "print/document/core/DmORXWydrukDok.h"

namespace {

// The default text of each correction reason, which the document's reason text (its text 17)
// contains when the reason applies.
struct TPowod {
  int nr;
  const char* tekst;
};
const TPowod kPowody[] = {{5, "korekta danych nabywcy"}, {9, "korekta danych sprzedawcy"},
                          {10, "zmiana formy płatności"},  {11, "korekta numeru zamówienia"},
                          {13, "zmiana rodzaju sprzedaży"}, {14, "zmiana typu sprzedaży"}};

const char* TekstPowodu(int nr) {
  for (const TPowod& p : kPowody)
    if (p.nr == nr) return p.tekst;
  return "";
}

// The components of counterparty data a correction compares: name and value of each side.
// A recipient or payer (kind 0) has the first three, the issuer (kind 1) all five.
struct TSkladnik {
  int kod;
  const char* nazwa;
  AnsiString (*wartosc)(const TDmORXKontrahent&);
};
const TSkladnik kSkladniki[] = {
    {0, "Nazwa", [](const TDmORXKontrahent& k) { return k.GetNazwa(); }},
    {1, "Adres", [](const TDmORXKontrahent& k) { return k.GetAdres(); }},
    {2, "NIP", [](const TDmORXKontrahent& k) { return k.GetNIP(); }},
    {3, "Bank", [](const TDmORXKontrahent& k) { return k.Bank; }},
    {4, "Konto", [](const TDmORXKontrahent& k) { return k.Konto; }},
};
const int kIleSkladnikow[2] = {3, 5};

// The components a correction lists, decoded from its text (codes separated by ";", ","
// or blanks, ascending, each once; codes the kind lacks are dropped): every component of the
// kind when the text names none.
std::vector<const TSkladnik*> DekodujSkladniki(int rodzaj, const AnsiString& tekst) {
  const int ile = kIleSkladnikow[rodzaj];
  bool wybrane[5] = {};
  bool jakis = false;
  std::string t = tekst.str();
  for (char& c : t)
    if (c == ';' || c == ',') c = ' ';
  std::istringstream in(t);
  for (std::string s; in >> s;) {
    char* koniec = nullptr;
    long kod = std::strtol(s.c_str(), &koniec, 10);
    if (*koniec || kod < 0 || kod >= ile) continue;
    wybrane[kod] = jakis = true;
  }
  std::vector<const TSkladnik*> w;
  for (int i = 0; i < ile; ++i)
    if (!jakis || wybrane[i]) w.push_back(&kSkladniki[i]);
  return w;
}

}  // namespace

void TDmORXWydrukDok::PrzygotujLinieKorekty(int powod, bool platnik) {
  FListaKorekt.clear();
  if (!FDokumentBiezacy) return;
  const AnsiString tekstPowodu = FDokument->GetTekst(17);
  const char* domyslny = TekstPowodu(powod);
  if (!*domyslny || tekstPowodu.LowerCase().str().find(domyslny) == std::string::npos) return;
  auto dodaj = [this](const AnsiString& opis, const AnsiString& przed, const AnsiString& po, bool porownaj) {
    FListaKorekt.push_back({opis, przed, po, porownaj && przed != po});
  };
  TDmORXDokument& przed = *FDokumentBiezacy;
  TDmORXDokument& po = *FDokument;
  switch (powod) {
    case 5: {
      const TDmORXKontrahent* a = platnik ? FPlatnikPrzed.get() : FKontrahentPrzed.get();
      const TDmORXKontrahent* b = platnik ? FPlatnikPo.get() : FKontrahentPo.get();
      if (!(platnik ? FKorektaDanychPlatnika : FKorektaDanychOdbiorcy) || !a || !b) return;
      const char* opis = platnik ? "Korekta danych płatnika:" : "Korekta danych odbiorcy:";
      for (const TSkladnik* s : DekodujSkladniki(0, po.GetTekst(365))) {
        AnsiString wa = s->wartosc(*a), wb = s->wartosc(*b);
        bool zmiana = wa != wb;
        if ((s->kod == 0 || FTylkoZmiany == 2) && !zmiana) continue;
        dodaj(opis, AnsiString(s->nazwa) + ": " + wa, AnsiString(s->nazwa) + ": " + wb, true);
      }
      break;
    }
    case 9: {
      // The issuer as it stood for the corrected side against the issuer printed now.
      TDmORXKontrahent dawny(nullptr, wykazy_);
      UstawHistoryczneDaneWystawcy(&dawny, nullptr, przed);
      for (const TSkladnik* s : DekodujSkladniki(1, po.GetTekst(366))) {
        AnsiString wa = s->wartosc(dawny), wb = s->wartosc(*FSklep);
        if (FTylkoZmiany == 2 && wa == wb) continue;
        dodaj(domyslny, AnsiString(s->nazwa) + ": " + wa, AnsiString(s->nazwa) + ": " + wb, true);
      }
      break;
    }
    case 10: {
      if (!FObiektFormPlatnosci) {
        FObiektFormPlatnosci = std::make_unique<TORXFormyPlatnosci>(wykazy_);
        FObiektFormPlatnosci->OdczytajZBazy();
      }
      dodaj(domyslny, FObiektFormPlatnosci->GetSkroty(przed.GetFormaPlatnosci()),
            FObiektFormPlatnosci->GetSkroty(po.GetFormaPlatnosci()), false);
      break;
    }
    case 11: {
      AnsiString wczesniej = przed.GetTekst(322);
      if (wczesniej.IsEmpty() && !FFakturyKorygowane.empty()) wczesniej = FFakturyKorygowane.front().NrDok;
      dodaj(domyslny, wczesniej, po.GetTekst(322), false);
      break;
    }
    case 13:
      dodaj(domyslny, NazwaRodzajuSprzedazy(przed.GetRodzajSprzedazy()),
            NazwaRodzajuSprzedazy(po.GetRodzajSprzedazy()), false);
      break;
    case 14: {
      auto typ = [](const TDmORXDokument& d) {
        return d.GetFakturaRatalna() ? AnsiString("faktura ratalna") : NazwaTypuSprzedazy(d.GetTypSprzedazy());
      };
      dodaj(domyslny, typ(przed), typ(po), false);
      break;
    }
  }
}

namespace {

struct TCzesciKorekty {
  const char* wiersze[7];
  const char* powod;
  const char* ramka;
  const char* przed[3];
  const char* ramkaPo;
  const char* po[3];
};
const TCzesciKorekty kOdbiorca = {{"RPowod", "RTytul1", "RRamka1", "RTytul2", "RNazwa", "ROpis", "RRamka2"},
                                  "KorPowod", "KorRamka", {"PrKorTytul", "PrKorNazwa", "PrKorOpis"},
                                  "PoKorRamka", {"PoKorTytul", "PoKorNazwa", "PoKorOpis"}};
const TCzesciKorekty kPlatnik = {
    {"RPlatnikPowod", "RPlatnikTytul1", "RPlatnikRamka1", "RPlatnikTytul2", "RPlatnikNazwa", "RPlatnikOpis",
     "RPlatnikRamka2"},
    "KorPlatnikPowod", "KorPlatnikRamka", {"PrKorPlatnikTytul", "PrKorPlatnikNazwa", "PrKorPlatnikOpis"},
    "PoKorPlatnikRamka", {"PoKorPlatnikTytul", "PoKorPlatnikNazwa", "PoKorPlatnikOpis"}};

void Ukryj(TMPrintBand* b, const TCzesciKorekty& c) {
  for (const char* w : c.wiersze) {
    try {
      b->RowByName(w)->SetActive(false);
    } catch (...) {
    }
  }
  b->FieldByName(c.powod)->GetLines()->Clear();
  for (int bok = 0; bok < 4; ++bok) b->FieldByName(c.ramka)->SetFrame(bok, 0);
  for (const char* n : c.przed) b->FieldByName(n)->GetLines()->Clear();
  for (int bok = 0; bok < 4; ++bok) b->FieldByName(c.ramkaPo)->SetFrame(bok, 0);
  for (const char* n : c.po) b->FieldByName(n)->GetLines()->Clear();
}

}  // namespace

void TDmORXWydrukDok::UkryjKorekteOdbiorcy(TMPrintBand* pasmo) { Ukryj(pasmo, kOdbiorca); }
void TDmORXWydrukDok::UkryjKorektePlatnika(TMPrintBand* pasmo) { Ukryj(pasmo, kPlatnik); }
