// The record/buffer base: growth, unique mode, sorting, binary search, copying, pools.
#include <gtest/gtest.h>

#include <vector>

#include "reports/data/DataBufBase.h"

namespace {

// Tests DataBufBase through Rek, a record with two ints, and Buf, which supplies the compare,
// copy, merge and create hooks, counts every comparison and logs every merge. The buffer keeps an
// array of record pointers, Elementy, whose filled part is Ilosc long. Pojemnosc grows by Przyrost
// unless Rezerwuj asks for more. KluczSortowania names the key the current order holds for, with
// -1 meaning none, and a search by any other key sorts first. Unique mode merges an added record
// into an equal held one, and the pool variants keep removed record objects beyond Ilosc so later
// adds can reuse them.
struct Rek : DataRecBase {
  Rek(int k = 0, int v = 0) : klucz(k), wartosc(v) {}
  int klucz;
  int wartosc;
};

// Key 0 and 1: klucz; key 2: wartosc; key 3: all equal.
struct Buf : DataBufBase {
  explicit Buf(int przyrost = 4) { Przyrost = przyrost; }
  int Porownaj(int k, const DataRecBase* a, const DataRecBase* b) const override {
    // Mutable because Porownaj is const; one test reads this counter to show that a search did not
    // sort.
    ++porownania;
    auto* x = static_cast<const Rek*>(a);
    auto* y = static_cast<const Rek*>(b);
    if (k == 0 || k == 1) return KvCmp(x->klucz, y->klucz);
    if (k == 2) return KvCmp(x->wartosc, y->wartosc);
    // Key 3 treats every pair as equal, which one test uses to show that sorting still moves
    // records.
    return 0;
  }
  void KopiujRek(DataRecBase* c, const DataRecBase* z) const override { *static_cast<Rek*>(c) = *static_cast<const Rek*>(z); }
  // Logs each merge as a (held, new) pair of values, and adds the values only when sumuj is set.
  void Scal(DataRecBase* t, const DataRecBase* d) override {
    scalone.push_back({static_cast<Rek*>(t)->wartosc, static_cast<const Rek*>(d)->wartosc});
    if (sumuj) static_cast<Rek*>(t)->wartosc += static_cast<const Rek*>(d)->wartosc;
  }
  DataRecBase* UtworzRek() const override { return new Rek; }
  Rek* R(int i) const { return static_cast<Rek*>(Elementy[i]); }
  std::vector<int> Klucze() const {
    std::vector<int> v;
    for (int i = 0; i < Ilosc; ++i) v.push_back(R(i)->klucz);
    return v;
  }
  mutable int porownania = 0;
  bool sumuj = false;
  std::vector<std::pair<int, int>> scalone;
};

void Wypelnij(Buf& b, std::initializer_list<int> klucze) {
  // Values count up in insertion order, so wartosc records the original position; for {5, 3, 9,
  // 1}, key 9 gets wartosc 2.
  int v = 0;
  for (int k : klucze) b.Dodaj(Rek(k, v++));
}

}  // namespace

TEST(DataBufBase, GrowsLinearlyAndCopiesRecordsIn) {
  Buf b(4);
  Rek r(7, 1);
  for (int i = 0; i < 9; ++i) b.Dodaj(r);
  EXPECT_EQ(b.GetIlosc(), 9);
  // With a step of 4, nine adds take the capacity through 4, 8 and 12, so slot 9 lies inside the
  // array and stays null.
  EXPECT_EQ(b.Pojemnosc, 12);  // 4 + 4 + 4, never doubled
  EXPECT_EQ(b.Elementy[9], nullptr);
  EXPECT_NE(b.R(0), &r);
  r.wartosc = 99;
  EXPECT_EQ(b.R(0)->wartosc, 1);
}

TEST(DataBufBase, ReserveGrowsOnceAndKeepsRecords) {
  Buf b(4);
  Rek r(7, 1);
  b.Dodaj(r);
  // Rezerwuj(2) fits within capacity 4 and changes nothing, while Rezerwuj(10) jumps straight to
  // 10. An eleventh record then adds one step of 4, giving 14.
  b.Rezerwuj(2);  // already room
  EXPECT_EQ(b.Pojemnosc, 4);
  b.Rezerwuj(10);
  EXPECT_EQ(b.Pojemnosc, 10);
  EXPECT_EQ(b.R(0)->wartosc, 1);
  for (int i = 1; i < 10; ++i) EXPECT_EQ(b.Elementy[i], nullptr);
  for (int i = 1; i < 11; ++i) b.Dodaj(r);
  EXPECT_EQ(b.GetIlosc(), 11);
  EXPECT_EQ(b.Pojemnosc, 14);  // then steps of Przyrost again
}

TEST(DataBufBase, SearchOnEmptyBufferDoesNotSort) {
  Buf b;
  Rek r(1, 5);
  int idx = 42;
  EXPECT_FALSE(b.Znajdz(1, r, idx));
  // A miss in Znajdz leaves idx untouched, while ZnajdzIdx writes 0.
  EXPECT_EQ(idx, 42);
  EXPECT_EQ(r.wartosc, 5);
  EXPECT_FALSE(b.ZnajdzIdx(1, r, idx));
  EXPECT_EQ(idx, 0);
  EXPECT_EQ(b.KluczSortowania, -1);
  EXPECT_EQ(b.porownania, 0);
}

TEST(DataBufBase, SearchByAnotherKeySortsEvenOnAMiss) {
  Buf b;
  Wypelnij(b, {5, 3, 9, 1});
  b.Sortuj(2, 77);
  EXPECT_EQ(b.ParamSortowania, 77);
  Rek szukany(4);
  int idx = -5;
  // Key 4 would fall between 3 and 5, yet the miss still reports index 0. The search sorts by key
  // 1 first, even though nothing matches.
  EXPECT_FALSE(b.ZnajdzIdx(1, szukany, idx));
  EXPECT_EQ(idx, 0);
  EXPECT_EQ(b.KluczSortowania, 1);
  // The sort that the search triggers stores parameter -1 in place of the 77 set earlier.
  EXPECT_EQ(b.ParamSortowania, -1);
  EXPECT_EQ(b.Klucze(), (std::vector<int>{1, 3, 5, 9}));
  Rek hit(9);
  EXPECT_TRUE(b.Znajdz(1, hit, idx));
  EXPECT_EQ(idx, 3);
  EXPECT_EQ(hit.wartosc, 2);  // copied back from the held record
}

TEST(DataBufBase, AddedRecordIsFoundOnlyAfterSortingAgain) {
  Buf b;
  Wypelnij(b, {10, 20, 30, 40, 50});
  b.Sortuj(0, -1);
  // Dodaj appends without clearing KluczSortowania, so a search halves over {10, 20, 30, 40, 50,
  // 25} and misses 25. Fewer than six comparisons shows that no sort ran.
  b.Dodaj(Rek(25, 100));  // lands at the end, order still claimed
  int idx;
  Rek s(25);
  int przed = b.porownania;
  bool znaleziony = b.ZnajdzIdx(0, s, idx);
  EXPECT_FALSE(znaleziony);
  EXPECT_LT(b.porownania - przed, 6);  // no sort happened, only the halving
  b.Sortuj(0, -1);
  ASSERT_TRUE(b.ZnajdzIdx(0, s, idx));
  // After sorting again the order is {10, 20, 25, 30, 40, 50}, which puts 25 at index 2.
  EXPECT_EQ(idx, 2);
}

TEST(DataBufBase, SortOfEmptyBufferKeepsKeyAndParameter) {
  Buf b;
  Wypelnij(b, {2, 1});
  b.Sortuj(1, 5);
  // Czysc resets the key to -1. Once the key is forced to 2, sorting the empty buffer changes
  // neither the key nor the parameter (still 5).
  b.Czysc();
  EXPECT_EQ(b.KluczSortowania, -1);
  b.KluczSortowania = 2;
  b.Sortuj(1, 9);
  EXPECT_EQ(b.KluczSortowania, 2);
  EXPECT_EQ(b.ParamSortowania, 5);
}

TEST(DataBufBase, UniqueModeMergesWithFirstEqualRecord) {
  Buf b;
  b.Unikalne = true;
  Wypelnij(b, {1, 2, 3, 4});
  b.Dodaj(Rek(3, 50));
  EXPECT_EQ(b.GetIlosc(), 4);
  ASSERT_EQ(b.scalone.size(), 1u);
  // Held keys 1..4 carry values 0..3, so key 3 is at index 2 with value 2 and the merge logs (2,
  // 50). The count stays at 4.
  EXPECT_EQ(b.scalone[0], std::make_pair(2, 50));  // the third held record, then the new one
  EXPECT_EQ(b.R(2)->wartosc, 2);                   // base-like merge changes nothing
  b.sumuj = true;
  b.Dodaj(Rek(3, 50));
  EXPECT_EQ(b.R(2)->wartosc, 52);
  // No held record has key 7, so it is appended even in unique mode.
  b.Dodaj(Rek(7, 0));
  EXPECT_EQ(b.GetIlosc(), 5);
}

TEST(DataBufBase, RemoveOutsideRangeDoesNothingAndLastSlotIsNulled) {
  Buf b;
  Wypelnij(b, {1, 2, 3});
  // Indexes -1 and 3 lie outside 0..2 and are ignored.
  b.Usun(-1);
  b.Usun(3);
  EXPECT_EQ(b.GetIlosc(), 3);
  b.Usun(2);
  EXPECT_EQ(b.GetIlosc(), 2);
  EXPECT_EQ(b.Elementy[2], nullptr);
  b.Usun(0);
  EXPECT_EQ(b.Klucze(), (std::vector<int>{2}));
  EXPECT_EQ(b.Elementy[1], nullptr);
}

TEST(DataBufBase, InsertGetSetAndLentPointerSurvivesSort) {
  Buf b;
  Wypelnij(b, {3, 1});
  b.Wstaw(0, Rek(2, 9));
  b.Wstaw(3, Rek(4, 8));
  // Wstaw(0) places the record before the first one, and Wstaw at index Ilosc (3) appends it.
  EXPECT_EQ(b.Klucze(), (std::vector<int>{2, 3, 1, 4}));
  Rek* p = nullptr;
  ASSERT_TRUE(b.PobierzWsk(1, p));
  EXPECT_EQ(p->klucz, 3);
  // Sorting moves pointers, not record contents, so the lent pointer still sees key 3, which is
  // now at index 2 of {1, 2, 3, 4}.
  b.Sortuj(1, -1);
  EXPECT_EQ(p->klucz, 3);
  EXPECT_EQ(b.R(2), p);
  Rek kopia(0, 0);
  EXPECT_FALSE(b.Pobierz(4, kopia));
  EXPECT_TRUE(b.Pobierz(0, kopia));
  EXPECT_EQ(kopia.klucz, 1);
  // Index 9 is out of range, so Ustaw ignores it.
  b.Ustaw(9, Rek(5, 5));
  b.Ustaw(0, Rek(5, 5));
  EXPECT_EQ(b.R(0)->klucz, 5);
  Rek* q = nullptr;
  EXPECT_FALSE(b.PobierzWsk(-1, q));
  EXPECT_EQ(q, nullptr);
}

TEST(DataBufBase, CopyKeepsOrderAndCapacityButNotSortKey) {
  Buf a(4), b(100);
  a.Unikalne = true;
  Wypelnij(a, {5, 2, 8, 1, 7});
  a.Sortuj(1, 3);
  // Assignment copies the records in their current order, along with the capacity, the step (4,
  // not b's 100) and unique mode, but the copy's sort key is reset to -1.
  b = a;
  EXPECT_EQ(b.Klucze(), (std::vector<int>{1, 2, 5, 7, 8}));
  EXPECT_EQ(b.KluczSortowania, -1);
  EXPECT_EQ(b.Pojemnosc, a.Pojemnosc);
  EXPECT_EQ(b.Przyrost, 4);
  EXPECT_TRUE(b.Unikalne);
  for (int i = 0; i < 5; ++i) EXPECT_NE(a.R(i), b.R(i));
}

TEST(DataBufBase, ClearKeepsStepUniqueAndParameter) {
  Buf b(3);
  b.Unikalne = true;
  Wypelnij(b, {1, 2, 3, 4});
  b.Sortuj(1, 11);
  b.Czysc();
  // Czysc frees the array, so the next add allocates one step of 3.
  EXPECT_EQ(b.Elementy, nullptr);
  EXPECT_EQ(b.Pojemnosc, 0);
  EXPECT_EQ(b.Przyrost, 3);
  EXPECT_TRUE(b.Unikalne);
  EXPECT_EQ(b.ParamSortowania, 11);
  b.Dodaj(Rek(1));
  EXPECT_EQ(b.Pojemnosc, 3);
}

TEST(DataBufBase, SortWhereAllRecordsCompareEqualStillReorders) {
  Buf b;
  Wypelnij(b, {1, 2, 3, 4, 5});
  b.Sortuj(3, -1);
  // The assertion needs the sort to move records even when every comparison returns 0.
  EXPECT_NE(b.Klucze(), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(b.KluczSortowania, 3);
}

TEST(DataBufBase, SortsLargeAndAdversarialInputs) {
  for (int wzor = 0; wzor < 3; ++wzor) {
    Buf b(1024);
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
      // Three patterns: ascending, descending, and (i*7919)%101, which gives only 101 distinct
      // keys with many repeats.
      int k = wzor == 0 ? i : (wzor == 1 ? n - i : (i * 7919) % 101);
      b.Dodaj(Rek(k, i));
    }
    b.Sortuj(1, -1);
    for (int i = 1; i < n; ++i) ASSERT_LE(b.R(i - 1)->klucz, b.R(i)->klucz);
  }
}

TEST(DataBufBase, PooledVariantsReuseRecordObjects) {
  Buf b(2);
  b.DodajZPuli(Rek(1));
  b.DodajZPuli(Rek(2));
  b.DodajZPuli(Rek(3));
  Rek* drugi = b.R(1);
  b.UsunDoPuli(1);
  EXPECT_EQ(b.Klucze(), (std::vector<int>{1, 3}));
  // UsunDoPuli shifts the later records down and parks the removed object just past Ilosc. Index 5
  // is out of range and ignored.
  EXPECT_EQ(b.Elementy[2], drugi);  // kept past Ilosc
  b.UsunDoPuli(5);
  EXPECT_EQ(b.GetIlosc(), 2);
  b.Sortuj(1, -1);
  b.CzyscDoPuli();
  EXPECT_EQ(b.GetIlosc(), 0);
  EXPECT_EQ(b.KluczSortowania, -1);
  // CzyscDoPuli empties the buffer but keeps the objects, and DodajZPuli then overwrites the
  // object in slot 0 instead of making a new one.
  DataRecBase* pierwszy = b.Elementy[0];
  b.DodajZPuli(Rek(9));
  EXPECT_EQ(b.Elementy[0], pierwszy);
  EXPECT_EQ(b.R(0)->klucz, 9);
}
