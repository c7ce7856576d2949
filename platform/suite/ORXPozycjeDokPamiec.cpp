// TDmORXPozycjeDok held in memory: the positions of one document read at once, addressed by
// index and changed in place (printouts merge and regroup positions without saving them).
#include <algorithm>
#include <stdexcept>

#include "platform/db/KMQuery.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "platform/suite/ORXWartosci.h"
#include "platform/suite/ORXZapytanie.h"

namespace {

// A column missing from the query reads as 0 and, through `jest`, counts as not stored, just as a
// null one does; this is how the Jest* flags tell a stored Netto, Podatek or Wartosc from an
// absent one.
double Liczba(const TKMQuery& q, const char* kolumna, bool* jest = nullptr) {
  TMField* f = q.FindField(kolumna);
  if (jest) *jest = f && !f->GetIsNull();
  return f ? f->GetAsFloat() : 0.0;
}

// Integer columns that the query lacks read as 0, so a positions query without TypTowaru or Metoda
// still loads.
int Calkowita(const TKMQuery& q, const char* kolumna) {
  TMField* f = q.FindField(kolumna);
  return f ? f->GetAsInteger() : 0;
}

}  // namespace

// Loads the positions first, then their texts. The texts are matched to the positions by order
// number, so the positions vector must already be in Kolejnosc order, which the query's order by
// gives.
void TDmORXPozycjeDok::WczytajDoPamieci(int dokId) {
  std::vector<TPozycjaDokRec> w;
  auto q = orxsuite::Otworz(wykazy_, "select * from PozDok where DokId = ? order by Kolejnosc", {dokId});
  for (; !q->Eof(); q->Next()) {
    TPozycjaDokRec r;
    r.TowId = Calkowita(*q, "TowId");
    r.Kolejnosc = Calkowita(*q, "Kolejnosc");
    r.TypPoz = Calkowita(*q, "TypPoz");
    r.TypTowaru = Calkowita(*q, "TypTowaru");
    r.SledzeniePartii = Calkowita(*q, "SledzeniePartii");
    r.Metoda = Calkowita(*q, "Metoda");
    r.Stawka = static_cast<int16_t>(Calkowita(*q, "Stawka"));
    r.IloscPlus = Liczba(*q, "IloscPlus");
    r.IloscMinus = Liczba(*q, "IloscMinus");
    r.CenaMag = Liczba(*q, "CenaMag");
    r.CenaDet = Liczba(*q, "CenaDet");
    r.CenaPoRabacie = Liczba(*q, "CenaPoRabacie", &r.JestCenaPoRabacie);
    r.Wartosc = Liczba(*q, "Wartosc", &r.JestWartosc);
    r.Netto = Liczba(*q, "Netto", &r.JestNetto);
    r.Podatek = Liczba(*q, "Podatek", &r.JestPodatek);
    r.RabatProcentowy = Liczba(*q, "RabatProcentowy");
    r.IloscRzeczywista = Liczba(*q, "IloscRzeczywista");
    r.CenaPrzedRabatem = Liczba(*q, "CenaPrzedRabatem");
    r.CenaDomyslna = Liczba(*q, "CenaDomyslna");
    r.IleWZgrzewce = Liczba(*q, "IleWZgrzewce");
    r.WpisanoIloscRzeczywista = Calkowita(*q, "WpisanoIloscRzeczywista") != 0;
    w.push_back(std::move(r));
  }
  auto t = orxsuite::Otworz(wykazy_, "select Kolejnosc, Znaczenie, Tekst from TekstPoz where DokId = ?", {dokId});
  for (; !t->Eof(); t->Next()) {
    // The positions stand in Kolejnosc order: the first of the number found by halving.
    int k = t->FieldByName("Kolejnosc")->GetAsInteger();
    auto it = std::lower_bound(w.begin(), w.end(), k, [](const TPozycjaDokRec& r, int n) { return r.Kolejnosc < n; });
    // A text whose order number matches no position is dropped. When two rows give the same
    // meaning, the one read later overwrites the other.
    if (it != w.end() && it->Kolejnosc == k) it->Teksty[t->FieldByName("Znaczenie")->GetAsInteger()] = t->FieldByName("Tekst")->GetAsString();
  }
  UstawWPamieci(std::move(w));
  // This must come after UstawWPamieci, which resets dokId_ to 0, the mark of a document built in
  // memory.
  dokId_ = dokId;
}

// Replaces every held position and stands on the first one, or on -1 when the vector is empty, so
// getters on an empty document raise.
void TDmORXPozycjeDok::UstawWPamieci(std::vector<TPozycjaDokRec> pozycje) {
  wiersze_ = std::move(pozycje);
  wPamieci_ = true;
  dokId_ = 0;
  indeks_ = wiersze_.empty() ? -1 : 0;
}

// Every in-memory getter and setter passes through here. It raises when the object is not in
// memory or the index is outside 0..count-1.
const TPozycjaDokRec& TDmORXPozycjeDok::Pamiec() const {
  if (!wPamieci_ || indeks_ < 0 || indeks_ >= GetIloscPozycji())
    throw Exception("Brak bieżącej pozycji dokumentu");
  return wiersze_[static_cast<size_t>(indeks_)];
}

TPozycjaDokRec& TDmORXPozycjeDok::Pamiec() {
  // Uses the const version so the bounds check lives in one place.
  return const_cast<TPozycjaDokRec&>(static_cast<const TDmORXPozycjeDok*>(this)->Pamiec());
}

const TPozycjaDokRec& TDmORXPozycjeDok::Biezaca() const { return Pamiec(); }
TPozycjaDokRec& TDmORXPozycjeDok::Biezaca() { return Pamiec(); }

// The new order number is the highest present plus 1, for example 1, 2, 5 gives 6. With no
// positions it gives 1. This call switches the object to memory mode on its own.
void TDmORXPozycjeDok::Dodaj(int towId, const AnsiString& tekst) {
  TPozycjaDokRec r;
  r.TowId = towId;
  for (const TPozycjaDokRec& w : wiersze_) r.Kolejnosc = std::max(r.Kolejnosc, w.Kolejnosc);
  ++r.Kolejnosc;
  if (!tekst.IsEmpty()) r.Teksty[37] = tekst;
  wiersze_.push_back(std::move(r));
  wPamieci_ = true;
  indeks_ = GetIloscPozycji() - 1;
}

// The source must stand on an in-memory position, or its Pamiec raises. When this object stands on
// a position, the copy overwrites it and takes over its order number. Only without a current
// position is the copy appended, keeping the source's order number.
void TDmORXPozycjeDok::KopiujBiezacaPozycje(const TDmORXPozycjeDok& zrodlo, bool zNegacja) {
  TPozycjaDokRec r = zrodlo.Pamiec();
  if (zNegacja) {
    // Only quantities and values change sign, for example IloscPlus 2 and Netto 10 become -2 and
    // -10. Prices, the rate and the Jest* flags are kept.
    for (double* v : {&r.IloscPlus, &r.IloscMinus, &r.Wartosc, &r.Netto, &r.Podatek}) *v = -*v;
    r.IloscRzeczywista = -r.IloscRzeczywista;
  }
  if (indeks_ >= 0 && indeks_ < GetIloscPozycji()) {
    r.Kolejnosc = Pamiec().Kolejnosc;
    Pamiec() = std::move(r);
  } else {
    wiersze_.push_back(std::move(r));
    indeks_ = GetIloscPozycji() - 1;
  }
}

void TDmORXPozycjeDok::UsunBiezaca() {
  // Called only for its check, so erasing with no current position raises. After the erase the
  // index points at the next position; when the last was removed it moves to the new last, or to
  // -1 when none remain.
  Pamiec();
  wiersze_.erase(wiersze_.begin() + indeks_);
  if (indeks_ >= GetIloscPozycji()) indeks_ = GetIloscPozycji() - 1;
}

void TDmORXPozycjeDok::Uporzadkuj() {
  // The stable sort keeps positions of one goods item in their old order. For example TowId 5, 3,
  // 5 becomes 3, 5, 5, numbered 1, 2, 3.
  std::stable_sort(wiersze_.begin(), wiersze_.end(),
                   [](const TPozycjaDokRec& a, const TPozycjaDokRec& b) { return a.TowId < b.TowId; });
  int k = 0;
  for (TPozycjaDokRec& w : wiersze_) w.Kolejnosc = ++k;
  wPamieci_ = true;
  indeks_ = wiersze_.empty() ? -1 : 0;
}

// A linear search from the start that returns the first match and leaves the current position
// alone.
int TDmORXPozycjeDok::IndeksKtorejkolwiekPozycjiZTowarem(int towId) {
  for (int i = 0; i < GetIloscPozycji(); ++i)
    if (wiersze_[static_cast<size_t>(i)].TowId == towId) return i;
  return -1;
}

int TDmORXPozycjeDok::ZnajdzPierwszaPozycjeZTowarem(int towId) {
  int i = IndeksKtorejkolwiekPozycjiZTowarem(towId);
  if (i >= 0) indeks_ = i;
  return i;
}

void TDmORXPozycjeDok::WyciagnijWszystkieTowary(std::vector<int>& towary) const {
  for (const TPozycjaDokRec& w : wiersze_) towary.push_back(w.TowId);
}

void TDmORXPozycjeDok::UstawJakFakture(double cena, double plus, double, double, double minus) {
  // Value = round(price × (plus − minus), 2). For example, price 2.499 with plus 3 and minus 1
  // gives 4.998, which becomes 5.00. The unnamed quantities are ignored.
  UstawJakFakturePrzezWartosc(cena, orx::Zaokraglij(cena * (plus - minus), 2), plus, 0, minus);
}

// Because Podatek is marked absent, the purchase basis reckons tax from this Netto as round(net ×
// rate, 2).
void TDmORXPozycjeDok::UstawJakFakturePrzezWartosc(double cena, double wartosc, double plus, double, double minus) {
  TPozycjaDokRec& w = Pamiec();
  w.IloscPlus = plus;
  w.IloscMinus = minus;
  w.CenaPoRabacie = cena;
  w.JestCenaPoRabacie = true;
  w.Wartosc = wartosc;
  w.JestWartosc = true;
  // The value at the position's own price is the sale value; its tax follows it.
  w.Netto = wartosc;
  w.JestNetto = true;
  w.Podatek = 0;
  w.JestPodatek = false;
}

// With the stored net and tax dropped, purchase values follow the price as round(q ×
// round(CenaMag, 2), 2).
void TDmORXPozycjeDok::UstawJakPZ(double cena, double plus, double, double minus) {
  TPozycjaDokRec& w = Pamiec();
  w.IloscPlus = plus;
  w.IloscMinus = minus;
  w.CenaMag = cena;
  w.JestNetto = w.JestPodatek = false;
  w.Netto = w.Podatek = 0;
}

void TDmORXPozycjeDok::UstawJakPZPrzezWartosc(double wartoscPlus, double plus, double, double wartoscMinus,
                                              double minus) {
  TPozycjaDokRec& w = Pamiec();
  w.IloscPlus = plus;
  w.IloscMinus = minus;
  // For example, values 100 and 40 with quantities 4 and 2 give Netto 60 and CenaMag 60 / 2 = 30.
  // With an effective quantity of 0 the price comes from the plus side alone, for example 10 / 2 =
  // 5, or is 0.
  w.Netto = orx::Zaokraglij(wartoscPlus - wartoscMinus, 2);
  w.JestNetto = true;
  w.JestPodatek = false;
  w.Podatek = 0;
  double q = plus - minus;
  w.CenaMag = q != 0 ? w.Netto / q : (plus != 0 ? wartoscPlus / plus : 0.0);
}
