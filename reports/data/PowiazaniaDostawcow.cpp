/*
 * Builds in memory, for each goods item, its shops and the supplier ids in each shop. The data
 * comes from one statement that joins shop links with shop goods and shop contractors. The first
 * pass keeps only rows that match the chosen suppliers and shops, and this decides which goods
 * items exist. The second pass reads again and adds every supplier of each known item. Both levels
 * are re-sorted by id after each insert, so ZnajdzIdx with key 1 finds records. Both passes report
 * every 100 rows and can be stopped.
 */
#include "reports/data/PowiazaniaDostawcow.h"

#include <memory>

#include "platform/db/KMQuery.h"
#include "platform/rtl/Exceptions.h"
#include "reports/data/Narzedzia.h"
#include "reports/data/WczytywanieSlownika.h"

SklepDostSklepRec& SklepDostSklepRec::operator=(const SklepDostSklepRec& o) {
  if (this == &o) return *this;
  SklepId = o.SklepId;
  Dostawcy.Clear();
  // Rebuilds Dostawcy value by value from the other record's set.
  for (int i = 0; i < o.Dostawcy.GetCount(); ++i) Dostawcy.Add(o.Dostawcy.GetValues(i));
  return *this;
}

int SklepDostSklepBuf::Porownaj(int klucz, const DataRecBase* a, const DataRecBase* b) const {
  int r = KvCmp(static_cast<const SklepDostSklepRec*>(a)->SklepId, static_cast<const SklepDostSklepRec*>(b)->SklepId);
  // A negative key reverses the order. Every other key, 0 included, ascends by SklepId.
  return klucz < 0 ? -r : r;
}

int SklepDostTowBuf::Porownaj(int klucz, const DataRecBase* a, const DataRecBase* b) const {
  int r = KvCmp(static_cast<const SklepDostTowRec*>(a)->TowId, static_cast<const SklepDostTowRec*>(b)->TowId);
  return klucz < 0 ? -r : r;
}

void SklepDostTowRec::DodajDostawce(int32_t kontrId, int32_t sklepId) {
  SklepDostSklepRec szukany;
  szukany.SklepId = sklepId;
  int idx = -1;
  if (Sklepy.ZnajdzIdx(1, szukany, idx)) {
    SklepDostSklepRec* s = nullptr;
    Sklepy.PobierzWsk(idx, s);
    // A supplier already listed for the shop is not added a second time.
    if (!s->Dostawcy.Contains(kontrId)) s->Dostawcy.Add(kontrId);
    return;
  }
  szukany.Dostawcy.Add(kontrId);
  Sklepy.Dodaj(szukany);
  // Sorting after the insert keeps Sklepy ordered, as the next ZnajdzIdx on key 1 requires.
  Sklepy.Sortuj(1, -1);
}

AnsiString PowiazaniaDostawcow::Zapytanie(const AnsiString& warunek) {
  static const char* const kCzesci[] = {
      "SELECT ST.TowId, SK.KontrId, SD.SklepId ", "FROM SklepDost SD",
      "JOIN SklepTowar ST ON (SD.SklepId=ST.SklepId AND SD.SklepTowId=ST.SklepTowId)",
      "JOIN SklepKontr SK ON (SD.SklepId=SK.SklepId AND SD.SklepKontrId=SK.SklepKontrId)"};
  AnsiString s;
  // Each part ends with "\n\r", so the condition starts on its own line after the last join.
  for (const char* c : kCzesci) s += AnsiString(c) + "\n\r";
  return s + warunek;
}

AnsiString PowiazaniaDostawcow::ListaIds(const char* otwarcie, TMacSetOfIntegers& ids) {
  // An empty set gives empty text, so the caller adds no condition. Example: " SK.KontrId IN ("
  // with {5, 7} gives " SK.KontrId IN (5, 7 ) ".
  if (ids.GetCount() == 0) return AnsiString();
  AnsiString s = otwarcie;
  for (int i = 0; i < ids.GetCount(); ++i) {
    if (i) s += ", ";
    s += AnsiString(ids.GetValues(i));
  }
  return s + " ) ";
}

namespace {

// Counts rows; at every 100th asks for a stop and shows the count.
void PoliczWiersz(IPostepWczytywania* postep, int& licznik) {
  ++licznik;
  // Rows are counted even without a receiver. Only rows 100, 200, 300 and so on check for a stop
  // and show the count.
  if (!postep || licznik % 100 != 0) return;
  if (postep->CzyPrzerwac()) Abort();
  postep->UpdateInfo(2, AnsiString(licznik));
}

}  // namespace

SklepDostTowRec* PowiazaniaDostawcow::ZnajdzTowar(int32_t towId) {
  SklepDostTowRec szukany;
  szukany.TowId = towId;
  int idx = -1;
  // The lookup needs Towary sorted by TowId, which every insert into Towary restores.
  if (!Towary.ZnajdzIdx(1, szukany, idx)) return nullptr;
  SklepDostTowRec* t = nullptr;
  Towary.PobierzWsk(idx, t);
  return t;
}

void PowiazaniaDostawcow::Wczytaj(IPostepWczytywania* postep, TMacSetOfIntegers& dostawcy, TMacSetOfIntegers& sklepy) {
  std::unique_ptr<TKMQuery> q = kvslownik::NoweZapytanie(Wykazy);

  // Stage I.
  Towary.Czysc();
  AnsiString warunek;
  // A set of 100 or more ids goes into no SQL. Example: 3 suppliers and 250 shops give " WHERE
  // SK.KontrId IN (1, 2, 3 ) " with no shop condition.
  for (AnsiString lista : {dostawcy.GetCount() < 100 ? ListaIds(" SK.KontrId IN (", dostawcy) : AnsiString(),
                           sklepy.GetCount() < 100 ? ListaIds(" SD.SklepId IN (", sklepy) : AnsiString()})
    if (!lista.IsEmpty()) warunek += (warunek.IsEmpty() ? " WHERE " : " AND ") + lista;
  q->GetSQL()->Clear();
  q->GetSQL()->Add(Zapytanie(warunek));
  q->Open();
  TMField* fTow = q->FieldByName("TowId");
  TMField* fKontr = q->FieldByName("KontrId");
  TMField* fSklep = q->FieldByName("SklepId");
  if (postep) {
    postep->UpdateInfo(1, KvTekstJezyka("OrxRap_CSKLDOST", "_rdcUpdateIn",
                                        "Wczytywanie powiązań towarów z dostawcami -  etap I"));
    postep->UpdateInfo(2, "0");
  }
  int licznik = 0;
  for (; !q->Eof(); q->Next()) {
    const int kontr = fKontr->GetAsInteger(), sklep = fSklep->GetAsInteger(), tow = fTow->GetAsInteger();
    // Repeats the SQL filter in memory, and is the only filter for a set of 100 or more ids. An
    // empty set lets every row through.
    if ((dostawcy.GetCount() == 0 || dostawcy.Contains(kontr)) && (sklepy.GetCount() == 0 || sklepy.Contains(sklep))) {
      if (SklepDostTowRec* t = ZnajdzTowar(tow)) {
        t->DodajDostawce(kontr, sklep);
      } else {
        SklepDostTowRec nowy;
        nowy.TowId = tow;
        nowy.DodajDostawce(kontr, sklep);
        Towary.Dodaj(nowy);
        // Sorting after each new item keeps ZnajdzTowar working later in this same loop.
        Towary.Sortuj(1, -1);
      }
    }
    PoliczWiersz(postep, licznik);
  }
  q->Close();
  Towary.Sortuj(1, -1);

  // Stage II.
  TMacSetOfIntegers towary;
  // With 100 or more items, towary stays empty, ListaIds returns empty text, and stage II reads
  // every link unfiltered.
  if (Towary.GetIlosc() < 100) PobierzTowary(towary);
  AnsiString lista = ListaIds(" ST.TowId IN (", towary);
  q->GetSQL()->Clear();
  q->GetSQL()->Add(Zapytanie(lista.IsEmpty() ? AnsiString() : " WHERE " + lista));
  q->Open();
  fTow = q->FieldByName("TowId");
  fKontr = q->FieldByName("KontrId");
  fSklep = q->FieldByName("SklepId");
  if (postep) {
    postep->UpdateInfo(1, KvTekstJezyka("OrxRap_CSKLDOST", "_rdcUpdateIn_00001",
                                        "Wczytywanie powiązań towarów z dostawcami - etap II"));
    postep->UpdateInfo(2, "0");
  }
  licznik = 0;
  for (; !q->Eof(); q->Next()) {
    if (SklepDostTowRec* t = ZnajdzTowar(fTow->GetAsInteger()))
      t->DodajDostawce(fKontr->GetAsInteger(), fSklep->GetAsInteger());
    PoliczWiersz(postep, licznik);
  }
  q->Close();
}

int32_t PowiazaniaDostawcow::CzyInniDostawcy(TMacSetOfIntegers& dostawcy, int32_t sklepId, int32_t towId) {
  SklepDostTowRec* t = ZnajdzTowar(towId);
  // Answers 2 when the goods item was not loaded, and also when it has no record for the shop.
  if (!t) return 2;
  SklepDostSklepRec szukany;
  szukany.SklepId = sklepId;
  int idx = -1;
  if (!t->Sklepy.ZnajdzIdx(1, szukany, idx)) return 2;
  SklepDostSklepRec* s = nullptr;
  t->Sklepy.PobierzWsk(idx, s);
  for (int i = 0; i < s->Dostawcy.GetCount(); ++i)
    if (!dostawcy.Contains(s->Dostawcy.GetValues(i))) return 1;
  // With every supplier inside the set, equal counts mean the same set. Example: stored {4}
  // against chosen {4, 9} gives 1; {9, 4} against {4, 9} gives 0.
  return s->Dostawcy.GetCount() != dostawcy.GetCount() ? 1 : 0;
}

bool PowiazaniaDostawcow::CzyTowar(int32_t towId) { return ZnajdzTowar(towId) != nullptr; }

int32_t PowiazaniaDostawcow::PobierzTowary(TMacSetOfIntegers& towary) {
  towary.Clear();
  // Ids are added in Towary's current order, which is ascending TowId after any load.
  for (int i = 0; i < Towary.GetIlosc(); ++i) towary.Add(static_cast<SklepDostTowRec*>(Towary[i])->TowId);
  return Towary.GetIlosc();
}
