// The named-amount lookup: the name prepared and matched in the group of the context kind,
// the currency flag forced for the documents kept in a currency, and the rights that hide
// the amounts of a document from a user.
#include <memory>

#include "platform/brk/NumberTools.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXWDWykazy.h"
#include "print/document/amounts/ORXNazwyKwot.h"
#include "print/document/core/ORXPrintError.h"
#include "print/document/amounts/ORXWyrazeniaWydrukuDok.h"

// Example: 100 at rate 4.5 gives 450.00.
double KwotaWgKursu(double kurs, double kwota) { return static_cast<double>(TxfTools::Round(kwota * kurs, 2)); }

double KwotaWgKursuOdwrotnego(double kurs, double kwota) {
  // A zero rate gives 0 instead of dividing by zero. Example: 450 at 4.5 gives 100.00.
  return kurs == 0 ? 0 : static_cast<double>(TxfTools::Round(kwota / kurs, 2));
}

namespace {

// The context kinds a group serves.
struct TKontekstyGrupy {
  std::initializer_list<int> konteksty;
  TGrupaNazwKwot (*grupa)();
};

// The first group whose list holds the context kind is used. A kind in no list falls through to
// error 4009.
const TKontekstyGrupy kGrupy[] = {
    {{6, 7, 8}, NazwyKwotDokumentu},
    {{9}, NazwyKwotStawkiVat},
    {{11, 12, 10, 21, 22, 27, 28}, NazwyKwotPozycji},
    {{20}, NazwyKwotRozliczen},
    {{25}, NazwyKwotDokDoZaplaty},
    {{0, 1}, NazwyKwotCennika},
    {{2, 3}, NazwyKwotWierszaCennika},
};

// The right to see the stock of goods.
constexpr int kPrawoStanow = 26;

// Document kinds whose names are always read in the document's currency.
const int kRodzajeWWalucie[] = {51, 121, 43, 15};

// Rights that let the user see the amounts of a document kind: own document / shop copy,
// and what lets the amounts show without the right.
struct TPrawaRodzaju {
  std::initializer_list<int> rodzaje;
  int prawo, prawoKopii;
  enum TWarunek {
    sam, lubNieMagazynowa, lubNieMagazynowaIPoziom, lubCennikPoziomNie5, lubPoziomNie5, lubNieRozlicza,
    lubNieMagazynowaIRodzajMW
  } warunek;
};

// The entry holding the document kind gives the right to test: the shop-copy right for a copy from
// a shop, otherwise the own right. Its condition may let amounts show without the right.
const TPrawaRodzaju kPrawaRodzajow[] = {
    {{2, 3, 4, 26, 27, 30, 81, 82, 85, 87, 116, 127, 143}, 233, 330, TPrawaRodzaju::sam},
    {{5, 8, 24, 33, 34, 36, 37, 40, 44}, 234, 332, TPrawaRodzaju::lubNieMagazynowa},
    {{6, 7, 80, 117}, 234, 332, TPrawaRodzaju::lubNieMagazynowaIPoziom},
    {{9, 10, 11, 100}, 235, 334, TPrawaRodzaju::sam},
    {{14}, 235, 334, TPrawaRodzaju::lubCennikPoziomNie5},
    {{16, 18, 23, 25, 78, 88}, 235, 334, TPrawaRodzaju::lubNieMagazynowaIPoziom},
    {{20}, 355, 356, TPrawaRodzaju::sam},
    {{43}, 236, 338, TPrawaRodzaju::sam},
    {{47}, 231, 326, TPrawaRodzaju::lubPoziomNie5},
    {{49}, 232, 328, TPrawaRodzaju::lubNieMagazynowa},
    {{50, 138}, 231, 326, TPrawaRodzaju::sam},
    {{51, 121}, 236, 338, TPrawaRodzaju::lubNieRozlicza},
    {{55}, 353, 354, TPrawaRodzaju::sam},
    {{61}, 360, 360, TPrawaRodzaju::sam},
    {{63}, 365, 365, TPrawaRodzaju::lubNieMagazynowaIRodzajMW},
    {{86, 128}, 376, 376, TPrawaRodzaju::sam},
};

template <class Lista>
bool Zawiera(const Lista& lista, int v) {
  for (int x : lista)
    if (x == v) return true;
  return false;
}

}  // namespace

bool TORXWyrazeniaWydrukuDok::CzyPokazacKwoty(bool magazynowa) {
  TDmORXDokument* d = modul_->FDokument;
  // Without a printed document, amounts are always shown.
  if (!d) return true;
  int k = d->GetTypDok();
  bool kopia = d->GetKopiaZeSklepu();
  TORXBazaDanych* baza = modul_->GetWykazy()->GetBazaDanych();
  std::unique_ptr<TORXUprawnienia> prawa = baza->GetUprawnienia();
  auto ma = [&](int wlasne, int sklepu) { return prawa->Contains(kopia ? sklepu : wlasne); };
  // Kind 1 picks its right by the document's packaging-turnover kind, with 0, 1 and any other
  // value mapped to three pairs.
  if (k == 1) {
    switch (d->GetRodzajObrotuOpakowaniami()) {
      case 0: return ma(233, 330);
      case 1: return ma(234, 332);
      default: return ma(235, 334);
    }
  }
  // In a database of kind 5, own documents of kinds 85, 116 and 2 are checked against their own
  // right before the table.
  if (!kopia && baza->GetRodzajBazy() == 5) {
    if (k == 85 || k == 116) return ma(382, 382);
    if (k == 2) return ma(370, 370);
  }
  for (const TPrawaRodzaju& p : kPrawaRodzajow) {
    if (!Zawiera(p.rodzaje, k)) continue;
    bool r = ma(p.prawo, p.prawoKopii);
    // Here "poziom" means a price level other than 5 and 6.
    bool poziom = d->GetPoziomCen() != 5 && d->GetPoziomCen() != 6;
    switch (p.warunek) {
      case TPrawaRodzaju::sam: return r;
      case TPrawaRodzaju::lubNieMagazynowa: return r || !magazynowa;
      case TPrawaRodzaju::lubNieMagazynowaIPoziom: return r || (!magazynowa && poziom);
      case TPrawaRodzaju::lubCennikPoziomNie5: return r || (modul_->FCennik && modul_->FPoziomCennika != 5);
      case TPrawaRodzaju::lubPoziomNie5: return r || modul_->FPoziomCennika != 5;
      case TPrawaRodzaju::lubNieRozlicza: return r || !RozliczaDokumentTowarowy;
      case TPrawaRodzaju::lubNieMagazynowaIRodzajMW: return r || (!magazynowa && d->GetRodzajMW() != 1);
    }
  }
  // A kind outside every entry shows its amounts.
  return true;
}

double TORXWyrazeniaWydrukuDok::GetWartoscZmiennej(const AnsiString& nazwa, int kontekst, bool wWalucie) {
  std::string n = nazwa.UpperCase().Trim().str();
  // For kinds 51, 121, 43 and 15 the currency flag is forced on, whatever the caller passed.
  if (modul_->FDokument && Zawiera(kRodzajeWWalucie, modul_->FDokument->GetTypDok())) wWalucie = true;
  for (const TKontekstyGrupy& kg : kGrupy) {
    if (!Zawiera(kg.konteksty, kontekst)) continue;
    TGrupaNazwKwot g = kg.grupa();
    for (size_t i = 0; i < g.ilosc; ++i) {
      const TNazwaKwoty& nk = g.nazwy[i];
      // An entry whose availability test fails is skipped, so a later entry with the same name can
      // still match.
      if (n != nk.nazwa || (nk.dostepna && !nk.dostepna(*this))) continue;
      if (nk.prawa == prawoStanow) {
        // A failed rights check only clears KwotyDozwolone; the value is still computed and
        // returned, and nothing here sets the flag back.
        if (!modul_->GetWykazy()->GetBazaDanych()->GetUprawnienia()->Contains(kPrawoStanow)) KwotyDozwolone = false;
      } else if (nk.prawa != bezPraw && !CzyPokazacKwoty(nk.prawa == prawaMagazynowe)) {
        KwotyDozwolone = false;
      }
      return nk.wartosc(*this, kontekst, wWalucie);
    }
    std::string p = g.przedrostek ? g.przedrostek : "";
    // The prefix rule is tried only after no table name matched, and gets the rest of the name
    // after the prefix.
    if (!p.empty() && n.compare(0, p.size(), p) == 0) return g.zPrzedrostkiem(*this, n.substr(p.size()), kontekst, wWalucie);
    // Only the first group for the kind is searched. A name it lacks throws 4009 with the caller's
    // original spelling.
    break;
  }
  throw EORXPrintError(4009, nazwa);
}
