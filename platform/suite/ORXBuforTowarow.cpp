/*
 * Loads every goods row, with its joined names, in one query into a column store and serves one
 * locked item at a time. Each value is a Wartosc slice of the shared string teksty_. Number and
 * date columns are also kept as doubles in parallel blocks, and ids_ maps a position to its TowId.
 * A reader locks the recursive mutex through ZablokujNaTowarze or ZablokujNaKolejnymTowarze, which
 * set biezacy_ and biezaceLiczby_. It then reads through the TORXPoleBufora field objects and
 * releases with Odblokuj. Wczytaj builds new vectors and swaps them in under the same mutex.
 */
#include "platform/suite/ORXBuforTowarow.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"

namespace {

// Tekst columns keep only their text. Liczba and Data columns also get a number slot; for Data
// that slot is the TDateTime value.
enum class RodzajKolumny { Tekst, Liczba, Data };

// nazwa is both the alias in the load query and the name FieldByName matches. The array index is
// the column's index within an item's row of Wartosc.
struct Kolumna {
  const char* nazwa;
  const char* wyrazenie;  // select item over Towar T
  RodzajKolumny rodzaj;
};

// The buffer's columns, in the order of the load query.
constexpr Kolumna kKolumny[] = {
    {"TowId", "T.TowId", RodzajKolumny::Liczba},
    {"Nazwa", "T.Nazwa", RodzajKolumny::Tekst},
    {"Skrot", "T.Skrot", RodzajKolumny::Tekst},
    {"Kod", "T.Kod", RodzajKolumny::Tekst},
    {"Indeks1", "T.Indeks1", RodzajKolumny::Tekst},
    {"Indeks2", "T.Indeks2", RodzajKolumny::Tekst},
    {"TypTowaru", "T.TypTowaru", RodzajKolumny::Liczba},
    {"SledzPartii", "T.SledzPartii", RodzajKolumny::Liczba},
    {"JMId", "T.JMId", RodzajKolumny::Liczba},
    {"JM", "J.Nazwa", RodzajKolumny::Tekst},
    {"Precyzja", "J.Precyzja", RodzajKolumny::Liczba},
    {"AsId", "T.AsId", RodzajKolumny::Liczba},
    {"Asortyment", "A.Nazwa", RodzajKolumny::Tekst},
    {"CenaEw", "T.CenaEw", RodzajKolumny::Liczba},
    {"CenaDet", "T.CenaDet", RodzajKolumny::Liczba},
    {"CenaHurt", "T.CenaHurt", RodzajKolumny::Liczba},
    {"CenaNoc", "T.CenaNoc", RodzajKolumny::Liczba},
    {"CenaDod", "T.CenaDod", RodzajKolumny::Liczba},
    {"Stawka", "T.Stawka", RodzajKolumny::Liczba},
    {"Marza", "T.Marza", RodzajKolumny::Liczba},
    {"KatId", "T.KatId", RodzajKolumny::Liczba},
    {"Kategoria", "K.Nazwa", RodzajKolumny::Tekst},
    {"IleWZgrzewce", "T.IleWZgrzewce", RodzajKolumny::Liczba},
    {"IleWCalosci", "T.IleWCalosci", RodzajKolumny::Liczba},
    {"Ilosc", "I.Ilosc", RodzajKolumny::Liczba},
    {"CenaOtwarta", "T.CenaOtwarta", RodzajKolumny::Liczba},
    {"Producent", "T.Producent", RodzajKolumny::Liczba},
    {"NazwaProducenta", "P.Nazwa", RodzajKolumny::Tekst},
    {"ProducentSkrot", "P.Skrot", RodzajKolumny::Tekst},
    {"TermWazn", "T.TermWazn", RodzajKolumny::Liczba},
    {"Aktywny", "T.Aktywny", RodzajKolumny::Liczba},
    {"NowoscOd", "T.NowoscOd", RodzajKolumny::Data},
    {"NowoscPrzez", "T.NowoscPrzez", RodzajKolumny::Liczba},
    {"StatusZam", "T.StatusZam", RodzajKolumny::Liczba},
    {"ArtId", "T.ArtId", RodzajKolumny::Liczba},
    {"Artykul", "R.ArtNazwa", RodzajKolumny::Tekst},
    {"Opis1", "T.Opis1", RodzajKolumny::Tekst},
    {"Opis2", "T.Opis2", RodzajKolumny::Tekst},
    {"Opis3", "T.Opis3", RodzajKolumny::Tekst},
    {"Opis4", "T.Opis4", RodzajKolumny::Tekst},
    {"StanWMagCentr", "TP.Param", RodzajKolumny::Liczba},
    {"NazwaWSI", "T.NazwaWSI", RodzajKolumny::Tekst},
    {"CKU", "T.CKU", RodzajKolumny::Tekst},
    {"KodCN", "T.KodCN", RodzajKolumny::Tekst},
    {"KodSklepu", "T.KodSklepu", RodzajKolumny::Tekst},
    {"KrajPochodzenia", "T.KrajPochodzenia", RodzajKolumny::Tekst},
    {"Lokalizacja", "T.Lokalizacja", RodzajKolumny::Tekst},
};
constexpr int kIleKolumn = sizeof(kKolumny) / sizeof(kKolumny[0]);

// A column's position by its exact name, for the buffer's own reads.
constexpr int Pozycja(std::string_view nazwa) {
  for (int i = 0; i < kIleKolumn; ++i)
    if (nazwa == kKolumny[i].nazwa) return i;
  // -1 for an unknown name, which the static_assert below turns into a build error for the columns
  // it checks.
  return -1;
}
// Each column's place among the number and date columns (-1 for a text column).
struct MiejscaLiczb {
  int miejsce[kIleKolumn] = {};
  int ile = 0;
  constexpr MiejscaLiczb() {
    // Number slots are counted in column order, skipping text columns. TowId (column 0) gets slot
    // 0, Nazwa through Indeks2 get -1, and TypTowaru, SledzPartii and JMId get 1, 2 and 3. JM gets
    // -1 and Precyzja gets 4.
    for (int i = 0; i < kIleKolumn; ++i) miejsce[i] = kKolumny[i].rodzaj == RodzajKolumny::Tekst ? -1 : ile++;
  }
};
constexpr MiejscaLiczb kLiczby;
constexpr int kIleLiczb = kLiczby.ile;
// Wczytaj takes each item's id from its first number slot, which holds TowId only while this
// holds.
static_assert(kLiczby.miejsce[0] == 0, "TowId is the first number column");
constexpr int kKolNowoscOd = Pozycja("NowoscOd");
constexpr int kKolNowoscPrzez = Pozycja("NowoscPrzez");
static_assert(kKolNowoscOd >= 0 && kKolNowoscPrzez >= 0);

// Matches ignoring case and answers the first match, or -1; FindField and FieldByName rely on it.
int KolumnaWgNazwy(const AnsiString& nazwa) {
  for (int i = 0; i < kIleKolumn; ++i)
    if (nazwa.SameText(kKolumny[i].nazwa)) return i;
  return -1;
}

}  // namespace

EORXDBError::EORXDBError(int code, const AnsiString& message) : EORXExceptionBase(code, message) {}

// Every getter reads through Biezaca, so each raises when the buffer is not locked on an item.
bool TORXPoleBufora::GetIsNull() const { return bufor_->Biezaca(kolumna_).Null(); }
// Gives the text as the database returned it, numbers included; a null gives an empty string.
AnsiString TORXPoleBufora::GetAsString() const { return AnsiString(bufor_->Tekst(bufor_->Biezaca(kolumna_))); }
// Truncates toward zero, so 2.9 gives 2 and -2.9 gives -2. A text column gives 0, as LiczbaKolumny
// answers 0 for it.
int TORXPoleBufora::GetAsInteger() const { return static_cast<int>(std::trunc(bufor_->LiczbaKolumny(kolumna_))); }
double TORXPoleBufora::GetAsFloat() const { return bufor_->LiczbaKolumny(kolumna_); }
TDateTime TORXPoleBufora::GetAsDateTime() const { return TDateTime(bufor_->LiczbaKolumny(kolumna_)); }

// One field object per column, at the column's own index. They live in unique_ptr, so the pointers
// handed out stay valid as long as the buffer.
TORXBuforTowarow::TORXBuforTowarow() {
  for (int i = 0; i < kIleKolumn; ++i)
    pola_.emplace_back(new TORXPoleBufora(this, i, kKolumny[i].nazwa));
}

TORXBuforTowarow::~TORXBuforTowarow() = default;

// Resetting the load time to 0 makes the next WczytajJesliNieWczytany load again. A holder on this
// thread keeps its lock, but its reads raise until it locks an item again.
void TORXBuforTowarow::Czysc() {
  std::lock_guard<std::recursive_mutex> l(blokada_);
  ids_.clear();
  bloki_.clear();
  liczby_.clear();
  teksty_.clear();
  biezacy_ = nullptr;
  biezaceLiczby_ = nullptr;
  czasWczytania_ = TDateTime();
}

// The lock is held for the whole query. The rows go into locals, so an exception from the query or
// the size check leaves the previous contents in place.
void TORXBuforTowarow::Wczytaj(TORXBazaDanych* baza) {
  std::lock_guard<std::recursive_mutex> l(blokada_);
  std::vector<int> ids;
  std::vector<std::vector<Wartosc>> bloki;
  std::vector<std::vector<double>> liczby;
  std::string teksty;
  // The previous load's size is a good guess for this one.
  ids.reserve(ids_.size());
  teksty.reserve(teksty_.size());
  TKMQuery q(nullptr);
  baza->PowiazQuery(&q);
  q.SetForwardOnly(true);
  q.GetSQL()->Add("/*Bufor towarow*/");
  AnsiString lista;
  // Builds items such as "T.TowId as TowId, T.Nazwa as Nazwa", so each field is found below by its
  // column name.
  for (int i = 0; i < kIleKolumn; ++i) {
    if (i > 0) lista += ", ";
    lista += AnsiString(kKolumny[i].wyrazenie) + " as " + kKolumny[i].nazwa;
  }
  q.GetSQL()->Add("select " + lista);
  // Each joined table has at most one row per goods item (keyed by the joined column), so
  // every goods item gives one row, as sub-selects per column would, at a fraction of the cost.
  q.GetSQL()->Add("from Towar T left join JM J on J.JMId = T.JMId left join Asort A on A.AsId = T.AsId");
  q.GetSQL()->Add("left join Kategoria K on K.KatId = T.KatId");
  // Ilosc is the stock summed over every warehouse. It is null for an item with no Istw row.
  q.GetSQL()->Add("left join (select TowId, sum(StanMag) as Ilosc from Istw group by TowId) I on I.TowId = T.TowId");
  q.GetSQL()->Add("left join Kontrahent P on P.KontrId = T.Producent left join Artykul R on R.ArtId = T.ArtId");
  // The meaning filter sits in the join condition, so an item without that parameter still gives
  // its row, with a null StanWMagCentr.
  q.GetSQL()->Add("left join TowIntParam TP on TP.TowId = T.TowId and TP.Znaczenie = 13");
  // Ascending TowId here is what lets ids_ be searched by binary search.
  q.GetSQL()->Add("order by T.TowId");
  q.Open();
  std::vector<TMField*> pola;
  // The field pointers are looked up once, before the row loop.
  for (int i = 0; i < kIleKolumn; ++i) pola.push_back(q.FieldByName(kKolumny[i].nazwa));
  for (; !q.Eof(); q.Next()) {
    // A new block starts at items 0, 1024, 2048 and so on. The reserve keeps each block from
    // reallocating while it fills.
    if (ids.size() % kTowarowWBloku == 0) {
      bloki.emplace_back().reserve(kTowarowWBloku * kIleKolumn);
      liczby.emplace_back().reserve(kTowarowWBloku * kIleLiczb);
    }
    std::vector<Wartosc>& blok = bloki.back();
    std::vector<double>& blokLiczb = liczby.back();
    // The index of this item's first number slot, where its TowId lands.
    const size_t pierwszaLiczba = blokLiczb.size();
    for (int i = 0; i < kIleKolumn; ++i) {
      Wartosc w;
      double liczba = 0;
      TMFieldValue v = pola[i]->GetValue();
      // A null keeps the default Wartosc, whose length is kNull, and a number of 0.
      if (v.kind != TMFieldValue::Null) {
        if (kKolumny[i].rodzaj == RodzajKolumny::Liczba || kKolumny[i].rodzaj == RodzajKolumny::Data) {
          if (v.kind != TMFieldValue::Text) {
            liczba = v.number;  // as GetAsFloat and GetAsDateTime give a number
          } else {
            // A number or date as text: the field's getters parse it (and raise on a bad one).
            liczba = kKolumny[i].rodzaj == RodzajKolumny::Liczba ? pola[i]->GetAsFloat() : pola[i]->GetAsDateTime().Val;
            v = pola[i]->GetValue();  // the text again, read after the parse
          }
        }
        // All text has to stay below kNull bytes. That way every offset fits in uint32_t and no
        // real length equals the null marker.
        if (teksty.size() + v.text.size() >= Wartosc::kNull)
          throw EORXExceptionBase(orxBladZapytania, "Za dużo danych w buforze towarów");
        // The text is stored for every value that is not null, numbers too, so GetAsString returns
        // the database text for any column.
        w.tekstOd = static_cast<std::uint32_t>(teksty.size());
        w.tekstDl = static_cast<std::uint32_t>(v.text.size());
        teksty.append(v.text);
      }
      blok.push_back(w);
      // Only number and date columns get a slot, so each item adds exactly kIleLiczb numbers to
      // its block.
      if (kLiczby.miejsce[i] >= 0) blokLiczb.push_back(liczba);
    }
    ids.push_back(static_cast<int>(blokLiczb[pierwszaLiczba]));
  }
  q.Close();
  // Ascending by the query's order; TowId is the key of Towar, so ids_ can be searched.
  ids_ = std::move(ids);
  bloki_ = std::move(bloki);
  liczby_ = std::move(liczby);
  teksty_ = std::move(teksty);
  // The old item pointers point into the replaced blocks. A same-thread holder keeps its count but
  // has to lock an item again before reading.
  biezacy_ = nullptr;
  biezaceLiczby_ = nullptr;
  czasWczytania_ = Now();
}

// The check and the load both run under the lock. The first caller loads, and callers waiting on
// the lock then find a nonzero time and skip.
void TORXBuforTowarow::WczytajJesliNieWczytany(TORXBazaDanych* baza) {
  std::lock_guard<std::recursive_mutex> l(blokada_);
  if (czasWczytania_.Val == 0) Wczytaj(baza);
}

TDateTime TORXBuforTowarow::GetCzasWczytania() const {
  std::lock_guard<std::recursive_mutex> l(blokada_);
  return czasWczytania_;
}

int TORXBuforTowarow::GetIlosc() const {
  std::lock_guard<std::recursive_mutex> l(blokada_);
  return static_cast<int>(ids_.size());
}

bool TORXBuforTowarow::CzyJestTowar(int towId) const {
  std::lock_guard<std::recursive_mutex> l(blokada_);
  return std::binary_search(ids_.begin(), ids_.end(), towId);
}

// On success the lock stays held and the nesting count grows; pair each call with Odblokuj. A
// nested lock moves the current item, and releasing it does not restore the outer one.
bool TORXBuforTowarow::ZablokujNaTowarze(int towId) {
  blokada_.lock();
  auto it = std::lower_bound(ids_.begin(), ids_.end(), towId);
  // lower_bound gives the first id not below towId; anything else there means absent. The lock is
  // released before raising, so a failed call holds nothing.
  if (it == ids_.end() || *it != towId) {
    blokada_.unlock();
    throw EORXDBError(orxBladBrakTowaru, AnsiString::Format("Brak towaru o identyfikatorze %d w buforze towarów", towId));
  }
  UstawBiezacy(static_cast<int>(it - ids_.begin()));
  ++zagniezdzenie_;
  return true;
}

// Positions run from 0 upward in ascending TowId. A loop locks position i, reads, calls Odblokuj
// and goes on until the call answers false.
bool TORXBuforTowarow::ZablokujNaKolejnymTowarze(int pozycja, int& towId) {
  blokada_.lock();
  if (pozycja < 0 || pozycja >= static_cast<int>(ids_.size())) {
    blokada_.unlock();
    return false;
  }
  UstawBiezacy(pozycja);
  towId = ids_[pozycja];
  ++zagniezdzenie_;
  return true;
}

void TORXBuforTowarow::Odblokuj() {
  // Only the holder may release; a release without a lock is ignored.
  if (!blokada_.try_lock()) return;
  // For a single hold, try_lock adds a second level and the count falls from 1 to 0, which clears
  // the current item. The two unlocks then leave the mutex free. An idle buffer has a count of 0,
  // so only the try_lock is undone.
  if (zagniezdzenie_ > 0) {
    if (--zagniezdzenie_ == 0) biezacy_ = nullptr, biezaceLiczby_ = nullptr;
    blokada_.unlock();  // the lock taken by the matching Zablokuj...
  }
  blokada_.unlock();  // the try_lock above
}

// Names are compared ignoring case; an unknown name gives null.
TORXPoleBufora* TORXBuforTowarow::FindField(const AnsiString& nazwa) const {
  int k = KolumnaWgNazwy(nazwa);
  return k < 0 ? nullptr : pola_[k].get();
}

TORXPoleBufora* TORXBuforTowarow::FieldByName(const AnsiString& nazwa) const {
  TORXPoleBufora* p = FindField(nazwa);
  if (!p) throw EORXExceptionBase(orxBrakKolumny, AnsiString("Brak kolumny bufora towarów: ") + nazwa);
  return p;
}

void TORXBuforTowarow::BrakBiezacego() {
  throw EORXExceptionBase(orxBladZapytania, "Bufor towarów nie jest ustawiony na towarze");
}

// Callers hold the lock and check the range. Position 2500 is in block 2 (2500 / 1024), as item
// 452 within it, so it starts at offset 452 * kIleKolumn in bloki_ and 452 * kIleLiczb in liczby_.
void TORXBuforTowarow::UstawBiezacy(int pozycja) {
  biezacy_ = &bloki_[pozycja / kTowarowWBloku][(pozycja % kTowarowWBloku) * kIleKolumn];
  biezaceLiczby_ = &liczby_[pozycja / kTowarowWBloku][(pozycja % kTowarowWBloku) * kIleLiczb];
}

// A text column has no slot and answers 0. A null number column answers the 0 stored at load.
double TORXBuforTowarow::LiczbaKolumny(int kolumna) const {
  Biezaca(kolumna);  // raises when no item is locked
  const int m = kLiczby.miejsce[kolumna];
  return m < 0 ? 0 : biezaceLiczby_[m];
}

bool TORXBuforTowarow::GetCzyNowosc() const {
  // Either column being null means not new, before any date is compared.
  if (Biezaca(kKolNowoscOd).Null() || Biezaca(kKolNowoscPrzez).Null()) return false;
  return CzyNowoscTowaru(TDateTime(LiczbaKolumny(kKolNowoscOd)),
                         static_cast<int>(std::trunc(LiczbaKolumny(kKolNowoscPrzez))), Date());
}

// Thousandths to units: 1500 gives 1.5. The 1000.0 keeps the division from being integer division.
double OdkodujStanMagCentrZParam(int param) { return param / 1000.0; }

bool CzyNowoscTowaru(TDateTime od, int przez, TDateTime dzis) {
  // Only whole days count, as floor drops the time of day.
  long d = static_cast<long>(std::floor(od.Val));
  long t = static_cast<long>(std::floor(dzis.Val));
  if (t < d) return false;
  // With od on day d and przez 7, days d to d+6 answer true. On day d+7, d+6 >= d+7 is false. For
  // przez 0, d-1 is never at or past a day from d on.
  return d + przez - 1 >= t;
}
