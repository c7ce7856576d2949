#include "print/document/amounts/ORXWyrazeniaWydrukuDok.h"

#include <exception>

#include "platform/brk/NumberTools.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXBuforTowarow.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "platform/suite/ORXWDWykazy.h"
#include "print/document/core/ORXPrintError.h"

// An aggregate kind: the collection it walks, the kind its names are resolved in, and its
// places.
struct TPrzejscieWyrazenia {
  enum class TZbior { pozycjeLinii, pozycjePozaLiniami, stawkiVat, cennik, dokDoZaplaty, autoObrOpak };
  int kontekst;
  TZbior zbior;
  int kontekstWiersza;
  int miejsca;
};

namespace {

using TZbior = TPrzejscieWyrazenia::TZbior;

const TPrzejscieWyrazenia kPrzejscia[] = {
    {13, TZbior::pozycjeLinii, 10, 2},       {14, TZbior::pozycjeLinii, 11, 3},
    {15, TZbior::pozycjeLinii, 12, 4},       {16, TZbior::pozycjePozaLiniami, 10, 2},
    {17, TZbior::pozycjePozaLiniami, 11, 3}, {18, TZbior::pozycjePozaLiniami, 12, 4},
    {19, TZbior::stawkiVat, 9, 2},           {4, TZbior::cennik, 2, 2},
    {5, TZbior::cennik, 3, 3},               {26, TZbior::dokDoZaplaty, 25, 2},
    {29, TZbior::autoObrOpak, 27, 2},        {30, TZbior::autoObrOpak, 28, 3},
};

const TPrzejscieWyrazenia* ZnajdzPrzejscie(int kontekst) {
  for (const auto& p : kPrzejscia)
    if (p.kontekst == kontekst) return &p;
  return nullptr;
}

// Makes a position of a positions object current; false when the positions have no such one.
bool UstawIndeks(TDmORXPozycjeDok* pozycje, int indeks) {
  if (indeks < 0 || indeks >= pozycje->GetIloscPozycji()) return false;
  pozycje->SetIndeks(indeks);
  return true;
}

// Turns any fault of resolving or reducing into the evaluator's 4006, the fault kept as its
// inner exception.
[[noreturn]] void Przerwij(const AnsiString& tekst) {
  EORXPrintError blad(4006, tekst);
  try {
    throw;
  } catch (const Exception&) {
    blad.Wewnetrzny = std::current_exception();
  } catch (...) {
  }
  throw blad;
}

}  // namespace

TORXWyrazeniaWydrukuDok::TORXWyrazeniaWydrukuDok(TDmORXWydrukDok* modul)
    : modul_(modul), logistyka_(modul->GetWykazy()) {
  modul_->UstawWyrazenia(this);
  // A correction compares against its second document.
  if (modul_->FTypDok == 34 || modul_->FTypDok == 37) DokumentOryginalny = modul_->GetDokumentDrugi();
}

TORXWyrazeniaWydrukuDok::~TORXWyrazeniaWydrukuDok() { modul_->UstawWyrazenia(nullptr); }

int TORXWyrazeniaWydrukuDok::MiejscaKontekstu(int kontekst) {
  if (const TPrzejscieWyrazenia* p = ZnajdzPrzejscie(kontekst)) return p->miejsca;
  switch (kontekst) {
    case 1: case 3: case 7: case 11: return 3;
    case 8: case 12: return 4;
    default: return 2;
  }
}

double TORXWyrazeniaWydrukuDok::Wylicz(TORXWyrazenieKwot::Tablica& t, const AnsiString& tekst, int kontekst) {
  for (ElementWyrazenia& e : t) {
    if (!e.Nazwa.IsEmpty()) e.Wartosc = GetWartoscZmiennej(e.Nazwa, kontekst, false);
    if (e.Operator == ElementWyrazenia::opBrak) break;
  }
  return TORXWyrazenieKwot::Redukuj(t, tekst);
}

bool TORXWyrazeniaWydrukuDok::WyliczWyrazenie(double& wynik, const AnsiString& tekst, int& pozycja, int kontekst) {
  KwotyDozwolone = true;
  TORXWyrazenieKwot wyrazenie;
  wyrazenie.Czytaj(tekst, pozycja);
  const TPrzejscieWyrazenia* p = ZnajdzPrzejscie(kontekst);
  try {
    if (!p) {
      wynik = static_cast<double>(TxfTools::Round(Wylicz(wyrazenie.GetTablica(), tekst, kontekst),
                                                  MiejscaKontekstu(kontekst)));
      return KwotyDozwolone;
    }
    long double suma = 0;
    TORXWyrazenieKwot::Tablica robocza;
    auto naElement = [&] {
      robocza = wyrazenie.GetTablica();
      long double w = TxfTools::Round(Wylicz(robocza, tekst, p->kontekstWiersza), p->miejsca);
      suma = TxfTools::Round(suma + w, p->miejsca);
    };
    if (p->zbior == TZbior::stawkiVat) {
      for (int wiersz : WierszeStawekVat.Values()) {
        IndeksStawkiVat = wiersz;
        naElement();
      }
    } else if (p->zbior == TZbior::cennik) {
      // Each row current with its goods item held in the goods buffer; released after the
      // row, also when it fails.
      TORXBuforTowarow* bufor = modul_->GetWykazy()->GetBuforTowarow();
      for (int r = 0; r < static_cast<int>(Cennik.size()); ++r) {
        PozycjaCennika = r;
        bufor->ZablokujNaTowarze(Cennik[static_cast<size_t>(r)].TowId);
        struct Zwolnij {
          TORXBuforTowarow* b;
          ~Zwolnij() { b->Odblokuj(); }
        } zwolnij{bufor};
        naElement();
      }
    } else if (p->zbior == TZbior::autoObrOpak) {
      PrzejdzAutoObrOpak(naElement);
    } else if (p->zbior == TZbior::dokDoZaplaty) {
      struct Wyczysc {
        const TORXDokDoZaplaty*& d;
        ~Wyczysc() { d = nullptr; }
      } wyczysc{BiezacyDokDoZaplaty};
      if (JestListaDokDoZaplaty)
        for (int r = 0; r < DokDoZaplaty.GetIloscWszystkichWWalucie(); ++r) {
          BiezacyDokDoZaplaty = DokDoZaplaty.GetDokDoZaplatyWWalucie(r);
          if (BiezacyDokDoZaplaty) naElement();
        }
    } else {
      PrzejdzPozycje(*p, naElement);
    }
    wynik = static_cast<double>(suma);
  } catch (...) {
    Przerwij(tekst);
  }
  return KwotyDozwolone;
}

void TORXWyrazeniaWydrukuDok::PrzejdzAutoObrOpak(const std::function<void()>& naElement) {
  const TORX_AutoObrOpak_Dokument* obrot = BiezacyAutoObrOpak;
  if (!obrot || !obrot->Dokument) return;
  TDmORXPozycjeDok* pozycje = modul_->GetPozycje();
  const int indeks0 = pozycje->GetIndeks();
  TORXBuforTowarow* bufor = modul_->GetWykazy()->GetBuforTowarow();
  // The entry and the position current before the walk are current again after it, also
  // when it fails; the goods buffer is released after every entry.
  struct Przywroc {
    TORXWyrazeniaWydrukuDok& w;
    TDmORXPozycjeDok* p;
    int indeks;
    ~Przywroc() {
      if (indeks >= 0) UstawIndeks(p, indeks);
      w.BiezacaPozycjaAutoObrOpak = w.BiezacyAutoObrOpak ? w.BiezacyAutoObrOpak->KolejnaPozycja(indeks) : nullptr;
    }
  } przywroc{*this, pozycje, indeks0};
  for (int j = 0; j < obrot->IlePozycji(); ++j) {
    if (!UstawIndeks(pozycje, j)) break;
    BiezacaPozycjaAutoObrOpak = obrot->KolejnaPozycja(j);
    bufor->ZablokujNaTowarze(BiezacaPozycjaAutoObrOpak->TowId);
    struct Zwolnij {
      TORXBuforTowarow* b;
      ~Zwolnij() { b->Odblokuj(); }
    } zwolnij{bufor};
    naElement();
  }
}

void TORXWyrazeniaWydrukuDok::PrzejdzPozycje(const TPrzejscieWyrazenia& p, const std::function<void()>& naElement) {
  TDmORXPozycjeDok* pozycje = modul_->GetPozycje();
  const TMacSetOfIntegers& linie = modul_->FDrugieLinie ? modul_->FPozycjeLinii2 : modul_->FPozycjeLinii;
  // The batch line is put back after every position, also when one fails.
  struct Partia {
    bool& flaga;
    bool zapis;
    ~Partia() { flaga = zapis; }
  };
  TDmORXPozycjeDok* oryginal = GetPozycjeOryginalu();
  auto element = [&](int indeks) {
    if (!UstawIndeks(pozycje, indeks)) return;
    // The original's line faces the printed one; a line the original lacks is skipped.
    if (oryginal && !UstawIndeks(oryginal, indeks)) return;
    Partia partia{LiniaPartii, LiniaPartii};
    LiniaPartii = false;
    naElement();
  };
  if (p.zbior == TZbior::pozycjeLinii) {
    for (int indeks : linie.Values()) element(indeks);
  } else {
    const int ilosc = pozycje->GetIloscPozycji();
    for (int indeks = 0; indeks < ilosc; ++indeks)
      if (!linie.Contains(indeks)) element(indeks);
  }
}

const TORXKwotyDokumentu& TORXWyrazeniaWydrukuDok::GetKwoty(TDmORXDokument* dokument) {
  // A currency view is held in memory: its amounts are taken anew from it.
  if (dokument->CzyWidokWalutowy()) {
    kwotyWalutowe_ = std::make_unique<TORXKwotyDokumentu>(*dokument);
    return *kwotyWalutowe_;
  }
  std::unique_ptr<TORXKwotyDokumentu>& k = kwoty_[dokument->GetId()];
  if (!k) k = std::make_unique<TORXKwotyDokumentu>(modul_->GetWykazy(), dokument->GetId());
  return *k;
}

TDmORXPozycjeDok* TORXWyrazeniaWydrukuDok::GetPozycjeOryginalu() {
  return DokumentOryginalny ? DokumentOryginalny->GetPozycje() : nullptr;
}
