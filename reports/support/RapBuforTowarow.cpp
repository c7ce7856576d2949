/*
 * Builds the report's private table of goods records, kept in ascending goods id. The records come
 * from the suite's shared goods buffer when it is loaded, and otherwise from a query on Towar.
 * Through kFlagi, the column flags choose both the query's select items and joins and the filler
 * functions run for each item. A Czytnik hides whether a column comes from a buffer field or a
 * query field, and pools dictionary names so records share them. Records live in a shared vector
 * that is copied before any change while others hold it, beside a sorted id vector kept in step.
 */
#include "reports/support/RapBuforTowarow.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/brk/MLgTools.h"
#include "platform/brk/MacSetOfIntegers.h"
#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXBuforTowarow.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/suite/ORXProgress.h"

namespace {

// The goods columns the flags read; kNazwyKolumn gives each one's name.
enum Kol {
  // Kol values index both kNazwyKolumn and the readers' field arrays, so the enum and the name
  // table must stay in the same order, with kIleKol last.
  kNazwa, kSkrot, kKod, kIndeks1, kIndeks2, kTypTowaru, kSledzPartii, kJMId, kJM, kAsId, kAsortyment,
  kCenaEw, kCenaDet, kCenaHurt, kCenaNoc, kCenaDod, kStawka, kMarza, kKatId, kKategoria, kIleWZgrzewce,
  kIleWCalosci, kIlosc, kCenaOtwarta, kProducent, kNazwaProducenta, kProducentSkrot, kTermWazn, kAktywny,
  kNowoscOd, kNowoscPrzez, kStatusZam, kArtId, kArtykul, kOpis1, kOpis2, kOpis3, kOpis4, kPrecyzja,
  kStanWMagCentr, kIleKol
};

const char* const kNazwyKolumn[kIleKol] = {
    "Nazwa", "Skrot", "Kod", "Indeks1", "Indeks2", "TypTowaru", "SledzPartii", "JMId", "JM", "AsId",
    "Asortyment", "CenaEw", "CenaDet", "CenaHurt", "CenaNoc", "CenaDod", "Stawka", "Marza", "KatId",
    "Kategoria", "IleWZgrzewce", "IleWCalosci", "Ilosc", "CenaOtwarta", "Producent", "NazwaProducenta",
    "ProducentSkrot", "TermWazn", "Aktywny", "NowoscOd", "NowoscPrzez", "StatusZam", "ArtId", "Artykul",
    "Opis1", "Opis2", "Opis3", "Opis4", "Precyzja", "StanWMagCentr",
};

// Reads the columns of one goods item, from the shared buffer or from a query row. Each
// column is found by name once, when the reader is made; the reads go by position.
class Czytnik {
public:
  virtual ~Czytnik() = default;
  virtual bool Ma(Kol k) const = 0;
  virtual bool Null(Kol k) const = 0;
  virtual AnsiString S(Kol k) const = 0;
  // The same text written over `cel`, which keeps its room from one goods item to the next.
  virtual void Tekst(Kol k, std::string& cel) const = 0;
  virtual double D(Kol k) const = 0;
  int I(Kol k) const { return static_cast<int>(std::trunc(D(k))); }
  int16_t I16(Kol k) const { return static_cast<int16_t>(I(k)); }
  virtual bool Nowosc() const = 0;
  // A dictionary entry's name (unit, assortment, category, producer, article), which many goods
  // items carry: one shared text per distinct name.
  TTekstWspolny Slownikowy(Kol k) const {
    // nazwa_ is reused for every lookup. The first time a name is seen it is stored, and later
    // equal names get the stored shared text.
    Tekst(k, nazwa_);
    auto it = wspolne_.find(nazwa_);
    if (it == wspolne_.end()) it = wspolne_.emplace(nazwa_, TTekstWspolny(nazwa_)).first;
    return it->second;
  }

  // The item's own texts and its dictionary names are gathered (Wlasny, Slownikowa) and put
  // into the record (Zloz): the own texts in one block, the names in the block of their
  // combination, one per combination.
  void Wlasny(TTekstyWlasneTowaru::Pole p, Kol k) const { Tekst(k, wlasne_[p].str()); }
  void Slownikowa(TTekstySlownikowTowaru::Pole p, Kol k) const { slownikowe_[p] = Slownikowy(k); }
  void Zloz(RapTowarRec& r) const {
    std::string_view teksty[TTekstyWlasneTowaru::kIlePol];
    for (int i = 0; i < TTekstyWlasneTowaru::kIlePol; ++i) teksty[i] = wlasne_[i];
    r.Wlasne = TTekstyWlasneTowaru(teksty);
    // The own-text block was built from views into wlasne_, so wlasne_ may be cleared for the next
    // item only after the block is made.
    for (AnsiString& s : wlasne_) s.str().clear();
    KluczSlownikow klucz;
    // Within one reader each distinct name has a single shared text, so comparing the blocks'
    // addresses compares the names. A combination already seen reuses its stored record.
    for (int i = 0; i < TTekstySlownikowTowaru::kIlePol; ++i) klucz[i] = slownikowe_[i].Widok().data();
    auto it = zestawy_.find(klucz);
    if (it == zestawy_.end()) it = zestawy_.emplace(klucz, TTekstySlownikowTowaru(slownikowe_)).first;
    r.Slowniki = it->second;
    // The reset matters when a filler skips its call, as the category filler does for items
    // without a category; otherwise the previous item's name would carry over.
    for (TTekstWspolny& s : slownikowe_) s = TTekstWspolny();
  }

private:
  // A combination of dictionary names by their blocks (each name is one block, Slownikowy).
  using KluczSlownikow = std::array<const char*, TTekstySlownikowTowaru::kIlePol>;
  struct HaszSlownikow {
    std::size_t operator()(const KluczSlownikow& k) const {
      std::size_t h = 0;
      // Mixes the addresses' hashes with a multiply-and-xor, so the same names in another position
      // order give a different hash.
      for (const char* p : k) h = h * 1000003u ^ std::hash<const char*>()(p);
      return h;
    }
  };
  // The pools live as long as the reader, which each copy run creates once, so sharing spans a
  // single run.
  mutable std::unordered_map<std::string, TTekstWspolny> wspolne_;
  mutable std::string nazwa_;  // the dictionary name being looked up
  mutable AnsiString wlasne_[TTekstyWlasneTowaru::kIlePol];
  mutable TTekstWspolny slownikowe_[TTekstySlownikowTowaru::kIlePol];
  mutable std::unordered_map<KluczSlownikow, TTekstySlownikowTowaru, HaszSlownikow> zestawy_;
};

class CzytnikBufora : public Czytnik {
public:
  // The shared buffer's field objects live as long as the buffer: bound once per copy.
  explicit CzytnikBufora(TORXBuforTowarow* b) : b_(b) {
    for (int k = 0; k < kIleKol; ++k) pola_[k] = b->FieldByName(kNazwyKolumn[k]);
  }
  // Every buffer column is present, so the category filler always checks KatId here.
  bool Ma(Kol) const override { return true; }
  bool Null(Kol k) const override { return pola_[k]->GetIsNull(); }
  AnsiString S(Kol k) const override { return pola_[k]->GetAsString(); }
  void Tekst(Kol k, std::string& cel) const override { cel = pola_[k]->GetAsString().str(); }
  double D(Kol k) const override { return pola_[k]->GetAsFloat(); }
  bool Nowosc() const override { return b_->GetCzyNowosc(); }

private:
  TORXBuforTowarow* b_;
  std::array<TORXPoleBufora*, kIleKol> pola_{};
};

class CzytnikZapytania : public Czytnik {
public:
  // A column that is not in the result stays unbound and reads as null.
  CzytnikZapytania(TKMQuery& q, const TRapBuforTowarow& bufor) : bufor_(bufor) {
    for (int k = 0; k < kIleKol; ++k) pola_[k] = q.FindField(kNazwyKolumn[k]);
  }
  bool Ma(Kol k) const override { return pola_[k] != nullptr; }
  bool Null(Kol k) const override { return !pola_[k] || pola_[k]->GetIsNull(); }
  AnsiString S(Kol k) const override { return pola_[k] ? pola_[k]->GetAsString() : AnsiString(); }
  // GetValue's text is GetAsString's, read without making a string.
  void Tekst(Kol k, std::string& cel) const override {
    if (pola_[k]) cel.assign(pola_[k]->GetValue().text);
    else cel.clear();
  }
  double D(Kol k) const override { return pola_[k] ? pola_[k]->GetAsFloat() : 0.0; }
  // Both date columns are selected only by the Nowosc flag; when they are missing, CzyNowosc
  // answers false.
  bool Nowosc() const override { return bufor_.CzyNowosc(pola_[kNowoscOd], pola_[kNowoscPrzez]); }

private:
  const TRapBuforTowarow& bufor_;
  std::array<TMField*, kIleKol> pola_{};
};

using Wypelnij = void (*)(RapTowarRec&, const Czytnik&);

// The tables the query path joins to Towar T for the flagged columns; each has at most one row
// per goods item (joined by its key), so every goods item gives one row, as a sub-select per
// column would, at a fraction of the cost.
enum Zlaczenie {
  // These are bit values. UtworzSQLTowarow ORs them together, so a table needed by several flags
  // is joined only once.
  zBrak = 0, zJM = 1, zAsort = 2, zKategoria = 4, zIstw = 8, zProducent = 16, zArtykul = 32, zParam = 64
};
struct TekstZlaczenia {
  int zlaczenie;
  const char* sql;
};
const TekstZlaczenia kZlaczenia[] = {
    {zJM, " left join JM J on J.JMId = T.JMId"},
    {zAsort, " left join Asort A on A.AsId = T.AsId"},
    {zKategoria, " left join Kategoria K on K.KatId = T.KatId"},
    {zIstw, " left join (select TowId, sum(StanMag) as Ilosc from Istw group by TowId) I on I.TowId = T.TowId"},
    {zProducent, " left join Kontrahent P on P.KontrId = T.Producent"},
    {zArtykul, " left join Artykul R on R.ArtId = T.ArtId"},
    {zParam, " left join TowIntParam TP on TP.TowId = T.TowId and TP.Znaczenie = 13"},
};

struct Flaga {
  int nr;
  const char* sql;  // select item of the query path
  Wypelnij wypelnij;
  int zlaczenie = zBrak;  // the joined table it reads
};

// The 38 column flags: select item and how the fields are filled.
const Flaga kFlagi[] = {
    {kbNazwa, ", T.Nazwa as Nazwa", [](RapTowarRec&, const Czytnik& c) { c.Wlasny(TTekstyWlasneTowaru::Nazwa, kNazwa); }},
    {kbSkrot, ", T.Skrot as Skrot", [](RapTowarRec&, const Czytnik& c) { c.Wlasny(TTekstyWlasneTowaru::Skrot, kSkrot); }},
    {kbKod, ", T.Kod as Kod", [](RapTowarRec&, const Czytnik& c) { c.Wlasny(TTekstyWlasneTowaru::Kod, kKod); }},
    {kbIndeks1, ", T.Indeks1 as Indeks1", [](RapTowarRec&, const Czytnik& c) { c.Wlasny(TTekstyWlasneTowaru::Indeks1, kIndeks1); }},
    {kbIndeks2, ", T.Indeks2 as Indeks2", [](RapTowarRec&, const Czytnik& c) { c.Wlasny(TTekstyWlasneTowaru::Indeks2, kIndeks2); }},
    {kbTypTowaru, ", T.TypTowaru as TypTowaru, T.SledzPartii as SledzPartii",
     [](RapTowarRec& r, const Czytnik& c) {
       r.TypTowaru = c.I16(kTypTowaru);
       r.SledzPartii = c.I16(kSledzPartii);
     }},
    {kbJMId, ", T.JMId as JMId", [](RapTowarRec& r, const Czytnik& c) { r.JMId = c.I(kJMId); }},
    {kbJM, ", J.Nazwa as JM",
     [](RapTowarRec&, const Czytnik& c) { c.Slownikowa(TTekstySlownikowTowaru::JM, kJM); }, zJM},
    {kbAsId, ", T.AsId as AsId", [](RapTowarRec& r, const Czytnik& c) { r.AsId = c.I(kAsId); }},
    {kbAsortyment, ", A.Nazwa as Asortyment",
     [](RapTowarRec&, const Czytnik& c) { c.Slownikowa(TTekstySlownikowTowaru::Asortyment, kAsortyment); }, zAsort},
    {kbCenaEw, ", T.CenaEw as CenaEw", [](RapTowarRec& r, const Czytnik& c) { r.CenaEw = c.D(kCenaEw); }},
    {kbCenaDet, ", T.CenaDet as CenaDet", [](RapTowarRec& r, const Czytnik& c) { r.CenaDet = c.D(kCenaDet); }},
    {kbCenaHurt, ", T.CenaHurt as CenaHurt", [](RapTowarRec& r, const Czytnik& c) { r.CenaHurt = c.D(kCenaHurt); }},
    {kbCenaNoc, ", T.CenaNoc as CenaNoc", [](RapTowarRec& r, const Czytnik& c) { r.CenaNoc = c.D(kCenaNoc); }},
    {kbCenaDod, ", T.CenaDod as CenaDod", [](RapTowarRec& r, const Czytnik& c) { r.CenaDod = c.D(kCenaDod); }},
    {kbStawka, ", T.Stawka as Stawka", [](RapTowarRec& r, const Czytnik& c) { r.Stawka = c.I16(kStawka); }},
    {kbMarza, ", T.Marza as Marza", [](RapTowarRec& r, const Czytnik& c) { r.Marza = c.D(kMarza); }},
    {kbKatId, ", T.KatId as KatId", [](RapTowarRec& r, const Czytnik& c) { r.KatId = c.I(kKatId); }},
    {kbKategoria, ", K.Nazwa as Kategoria",
     [](RapTowarRec&, const Czytnik& c) {
       // No category for a null or negative category id (where the id is readable).
       bool bezKategorii = c.Ma(kKatId) && (c.Null(kKatId) || c.I(kKatId) < 0);
       // When KatId was not selected, Ma is false and the name is read whatever the id; the left
       // join then gives a null name for an item that has no category.
       if (!bezKategorii) c.Slownikowa(TTekstySlownikowTowaru::Kategoria, kKategoria);
     }, zKategoria},
    {kbIleWZgrzewce, ", T.IleWZgrzewce as IleWZgrzewce",
     [](RapTowarRec& r, const Czytnik& c) { r.IleWZgrzewce = c.D(kIleWZgrzewce); }},
    {kbIleWCalosci, ", T.IleWCalosci as IleWCalosci",
     [](RapTowarRec& r, const Czytnik& c) { r.IleWCalosci = c.D(kIleWCalosci); }},
    {kbIlosc, ", I.Ilosc as Ilosc",
     [](RapTowarRec& r, const Czytnik& c) { r.Ilosc = c.D(kIlosc); }, zIstw},
    {kbCenaOtwarta, ", T.CenaOtwarta as CenaOtwarta",
     [](RapTowarRec& r, const Czytnik& c) { r.CenaOtwarta = c.I16(kCenaOtwarta); }},
    {kbProducent, ", T.Producent as Producent",
     [](RapTowarRec& r, const Czytnik& c) { r.Producent = c.I(kProducent); }},
    {kbNazwaProducenta, ", P.Nazwa as NazwaProducenta",
     [](RapTowarRec&, const Czytnik& c) { c.Slownikowa(TTekstySlownikowTowaru::NazwaProducenta, kNazwaProducenta); }, zProducent},
    {kbProducentSkrot, ", P.Skrot as ProducentSkrot",
     [](RapTowarRec&, const Czytnik& c) { c.Slownikowa(TTekstySlownikowTowaru::ProducentSkrot, kProducentSkrot); }, zProducent},
    {kbTermWazn, ", T.TermWazn as TermWazn", [](RapTowarRec& r, const Czytnik& c) { r.TermWazn = c.I(kTermWazn); }},
    {kbAktywny, ", T.Aktywny as Aktywny", [](RapTowarRec& r, const Czytnik& c) { r.Aktywny = c.I16(kAktywny); }},
    {kbNowosc, ", T.NowoscOd as NowoscOd, T.NowoscPrzez as NowoscPrzez",
     [](RapTowarRec& r, const Czytnik& c) { r.Nowosc = c.Nowosc(); }},
    {kbStatusZam, ", T.StatusZam as StatusZam",
     [](RapTowarRec& r, const Czytnik& c) { r.StatusZam = c.I16(kStatusZam); }},
    {kbArtId, ", T.ArtId as ArtId", [](RapTowarRec& r, const Czytnik& c) { r.ArtId = c.I(kArtId); }},
    {kbArtykul, ", R.Nazwa as Artykul",
     [](RapTowarRec&, const Czytnik& c) { c.Slownikowa(TTekstySlownikowTowaru::Artykul, kArtykul); }, zArtykul},
    {kbOpis1, ", T.Opis1 as Opis1", [](RapTowarRec&, const Czytnik& c) { c.Wlasny(TTekstyWlasneTowaru::Opis1, kOpis1); }},
    {kbOpis2, ", T.Opis2 as Opis2", [](RapTowarRec&, const Czytnik& c) { c.Wlasny(TTekstyWlasneTowaru::Opis2, kOpis2); }},
    {kbOpis3, ", T.Opis3 as Opis3", [](RapTowarRec&, const Czytnik& c) { c.Wlasny(TTekstyWlasneTowaru::Opis3, kOpis3); }},
    {kbOpis4, ", T.Opis4 as Opis4", [](RapTowarRec&, const Czytnik& c) { c.Wlasny(TTekstyWlasneTowaru::Opis4, kOpis4); }},
    {kbPrecyzja, ", J.Precyzja as Precyzja",
     [](RapTowarRec& r, const Czytnik& c) { r.Precyzja = c.I16(kPrecyzja); }, zJM},
    {kbStanWMagCentr, ", TP.Param as StanWMagCentr",
     [](RapTowarRec& r, const Czytnik& c) { r.StanWMagCentr = OdkodujStanMagCentrZParam(c.I(kStanWMagCentr)); }, zParam},
};

// The fillers of the flags that are on, in table order.
std::vector<Wypelnij> Wlaczone(const bool (&kolumny)[kbIleFlag + 1]) {
  std::vector<Wypelnij> w;
  // kolumny is indexed by flag number and has kbIleFlag + 1 entries. The fillers run in kFlagi
  // order for every item.
  for (const Flaga& f : kFlagi)
    if (kolumny[f.nr]) w.push_back(f.wypelnij);
  return w;
}

AnsiString TekstKopiowania() {
  return TMLgTools::GetString("OrxRap_URapBTR", "KopiujToAFmProgrUstawTek", 0, "Trwa kopiowanie towarów z bufora");
}

}  // namespace

std::vector<RapTowarRec>& TRapBuforTowarow::Towary() {
  // This is copy on write: while another holder shares the vector, the caller gets a private copy,
  // so rows holding the old block never see the change. Read-only paths use towary_ directly.
  if (towary_.use_count() > 1) towary_ = std::make_shared<std::vector<RapTowarRec>>(*towary_);
  return *towary_;
}

void TRapBuforTowarow::Czysc() {
  // A block held by rows stays theirs: the buffer starts a new one.
  if (towary_.use_count() > 1) towary_ = std::make_shared<std::vector<RapTowarRec>>();
  else towary_->clear();
  // ids_ stays parallel to the records. After clearing there is no current record and the walk
  // restarts at 0.
  ids_.clear();
  biezacy_ = kBrak;
  pozycja_ = 0;
}

RapTowarRec& TRapBuforTowarow::Nowy(int towId) {
  // The fills come in ascending id: then the record goes at the end.
  std::size_t i = ids_.size();
  // For example, with ids 3, 7, 9, towId 12 is appended at index 3, while towId 5 binary-searches
  // to index 1 and is inserted there.
  if (!ids_.empty() && towId <= ids_.back()) {
    i = static_cast<std::size_t>(std::lower_bound(ids_.begin(), ids_.end(), towId) - ids_.begin());
    // A known id keeps its place: its record is reset to defaults with only the id set, and
    // nothing shifts.
    if (ids_[i] == towId) {
      if (biezacy_ == i) biezacy_ = kBrak;  // the current record is replaced
      RapTowarRec& r = Towary()[i];
      r = RapTowarRec();
      r.TowId = towId;
      return r;
    }
  }
  std::vector<RapTowarRec>& towary = Towary();
  towary.emplace(towary.begin() + static_cast<std::ptrdiff_t>(i));
  ids_.insert(ids_.begin() + static_cast<std::ptrdiff_t>(i), towId);
  // Records from i on move up by one; the walk does not visit a record added before its place.
  if (biezacy_ != kBrak && biezacy_ >= i) ++biezacy_;
  // pozycja_ is the next index the walk will return. With ids 3, 7, 9 and pozycja_ 2 (about to
  // return 9), inserting 5 at index 1 moves pozycja_ to 3, still on 9.
  if (pozycja_ >= i) ++pozycja_;
  towary[i].TowId = towId;
  return towary[i];
}

void TRapBuforTowarow::NowyWypelniony(int towId, const std::function<void(RapTowarRec&)>& wypelnij) {
  RapTowarRec& r = Nowy(towId);
  try {
    wypelnij(r);
  } catch (...) {
    // For an id that already existed, Nowy had reset its record, so a failed fill leaves no record
    // for that id at all.
    UsunTowar(towId);  // a record that could not be filled is not kept
    throw;
  }
}

void TRapBuforTowarow::UsunTowar(int towId) {
  auto it = std::lower_bound(ids_.begin(), ids_.end(), towId);
  // An absent id changes nothing.
  if (it == ids_.end() || *it != towId) return;
  const std::size_t i = static_cast<std::size_t>(it - ids_.begin());
  std::vector<RapTowarRec>& towary = Towary();
  towary.erase(towary.begin() + static_cast<std::ptrdiff_t>(i));
  ids_.erase(ids_.begin() + static_cast<std::ptrdiff_t>(i));
  if (biezacy_ == i) biezacy_ = kBrak;
  else if (biezacy_ != kBrak && biezacy_ > i) --biezacy_;
  // Removing an index below pozycja_ pulls the walk back by one, so it still lands on the same
  // next record. Removing the current record leaves no record current.
  if (pozycja_ > i) --pozycja_;
}

void TRapBuforTowarow::Dodaj(RapTowarRec* rek) {
  if (!rek) return;
  // The buffer takes ownership of rek. Its contents move into the slot for its id, and the object
  // is deleted on return, also when Nowy throws; a null pointer is ignored.
  std::unique_ptr<RapTowarRec> wlasny(rek);
  Nowy(rek->TowId) = std::move(*rek);
}

bool TRapBuforTowarow::CzyPrzerwacCo500(int utworzone) const {
  // The check runs when the count of records made is 0, 500, 1000 and so on. Items that are
  // filtered out do not raise the count, so the check repeats on each of them until another record
  // is made. Without a progress receiver nothing is cancelled.
  return utworzone % 500 == 0 && OdbiorcaPostepu && OdbiorcaPostepu->CzyPrzerwac();
}

bool TRapBuforTowarow::WFiltrze(int towId) const {
  // No filter, or an empty one, lets every id through.
  return !FiltrTowarow || FiltrTowarow->GetCount() == 0 || FiltrTowarow->Contains(towId);
}

void TRapBuforTowarow::KopiujTowaryZBufora(TFmORXProgress* okno) {
  if (okno) okno->UstawTekst1(TekstKopiowania());
  Czysc();
  TORXBuforTowarow* wspolny = Wykazy->GetBuforTowarow();
  const CzytnikBufora czytnik(wspolny);
  const std::vector<Wypelnij> wypelnij = Wlaczone(Kolumny);
  const bool filtr = FiltrTowarow && FiltrTowarow->GetCount() > 0;
  // Reserves room for the filter's count when a filter is set, and otherwise for every item in the
  // shared buffer.
  Towary().reserve(static_cast<std::size_t>(filtr ? FiltrTowarow->GetCount() : wspolny->GetIlosc()));
  ids_.reserve(towary_->capacity());
  int utworzone = 0;
  int towId = 0;
  // Each successful call locks the shared buffer on the item at poz and returns that item's id.
  // Every path through the body unlocks it exactly once: before Abort, before continue, in the
  // catch for other errors, or after the try.
  for (int poz = 0; wspolny->ZablokujNaKolejnymTowarze(poz, towId); ++poz) {
    try {
      if (CzyPrzerwacCo500(utworzone)) {
        wspolny->Odblokuj();
        // Abort throws EAbort, which the first catch passes on without unlocking a second time.
        Abort();
      }
      if (!WFiltrze(towId)) {
        wspolny->Odblokuj();
        continue;
      }
      NowyWypelniony(towId, [&](RapTowarRec& r) {
        for (Wypelnij w : wypelnij) w(r, czytnik);
        // Zloz runs last, after every filler has gathered its texts for this item.
        czytnik.Zloz(r);
      });
      ++utworzone;
    } catch (const EAbort&) {
      throw;  // already unlocked
    } catch (...) {
      wspolny->Odblokuj();
      throw;
    }
    wspolny->Odblokuj();
  }
}

void TRapBuforTowarow::KopiujTowary(TFmORXProgress* okno) {
  // The shared buffer is used only when it is loaded; otherwise the same flags drive a query.
  if (Wykazy->GetBuforTowarow()->CzyWczytany()) KopiujTowaryZBufora(okno);
  else KopiujTowaryZBazy(okno);
}

AnsiString TRapBuforTowarow::UtworzSQLTowarow() const {
  AnsiString s = "select T.TowId as TowId";
  int zlaczenia = zBrak;
  for (const Flaga& f : kFlagi) {
    if (!Kolumny[f.nr]) continue;
    // Each flagged column adds its select items. Joins are gathered as bits and appended once
    // each, in kZlaczenia order, after the from clause; for example, the JM and Precyzja flags
    // both need the JM join, which is written once.
    s += f.sql;
    zlaczenia |= f.zlaczenie;
  }
  s += " from Towar T";
  for (const TekstZlaczenia& z : kZlaczenia)
    if (zlaczenia & z.zlaczenie) s += z.sql;
  // Only filters of 1 to 254 ids go into the SQL. For larger filters the query reads all goods,
  // and WFiltrze drops the other rows one by one.
  if (FiltrTowarow && FiltrTowarow->GetCount() >= 1 && FiltrTowarow->GetCount() < 255)
    s += " where T.TowId in (" + TDmORXWDWykazy::SpiszIdsyDoSQL(FiltrTowarow, 1, 16, true, 0, 0) + ")";
  return s;
}

void TRapBuforTowarow::KopiujTowaryZBazy(TFmORXProgress* okno) {
  if (okno) okno->UstawTekst1(TekstKopiowania());
  Czysc();
  TKMQuery q(nullptr);
  Wykazy->GetBazaDanych()->PowiazQuery(&q);
  // Room for the records at once: they are large, and moving them as the array grows costs.
  std::size_t ile = 0;
  if (FiltrTowarow && FiltrTowarow->GetCount() > 0) {
    ile = static_cast<std::size_t>(FiltrTowarow->GetCount());
  } else {
    // Without a filter, the goods count is read first to reserve room, and a negative count is
    // taken as 0.
    q.GetSQL()->SetText("select count(*) as Ile from Towar");
    q.Open();
    ile = static_cast<std::size_t>(std::max(0, q.FieldByName("Ile")->GetAsInteger()));
    q.Close();
  }
  Towary().reserve(ile);
  ids_.reserve(ile);
  q.SetForwardOnly(true);
  q.GetSQL()->SetText(UtworzSQLTowarow());
  q.Open();
  // Fields are looked up only when the result has rows; an empty result leaves the buffer empty
  // after Czysc.
  if (!q.Eof()) {
    TMField* fTowId = q.FieldByName("TowId");
    const CzytnikZapytania czytnik(q, *this);
    const std::vector<Wypelnij> wypelnij = Wlaczone(Kolumny);
    int utworzone = 0;
    // The query has no order by, so rows may arrive in any id order; Nowy places each one by
    // binary search.
    for (; !q.Eof(); q.Next()) {
      if (CzyPrzerwacCo500(utworzone)) Abort();
      int towId = fTowId->GetAsInteger();
      if (!WFiltrze(towId)) continue;
      NowyWypelniony(towId, [&](RapTowarRec& r) {
        for (Wypelnij w : wypelnij) w(r, czytnik);
        czytnik.Zloz(r);
      });
      ++utworzone;
    }
  }
  q.Close();
}

bool TRapBuforTowarow::CzyNowosc(TMField* nowoscOd, TMField* nowoscPrzez) const {
  // A missing or null start date or length means the item is not new. Otherwise the item is
  // checked against today's Date().
  if (!nowoscOd || !nowoscPrzez || nowoscOd->GetIsNull() || nowoscPrzez->GetIsNull()) return false;
  return CzyNowoscTowaru(nowoscOd->GetAsDateTime(), nowoscPrzez->GetAsInteger(), Date());
}

bool TRapBuforTowarow::UstawNaTowarze(int towId) {
  auto it = std::lower_bound(ids_.begin(), ids_.end(), towId);
  // An id that is not in the buffer throws EORXDBError, so this function never returns false.
  if (it == ids_.end() || *it != towId)
    throw EORXDBError(orxBladBrakTowaru, AnsiString::Format("Brak towaru o identyfikatorze %d w buforze towarów raportu", towId));
  biezacy_ = static_cast<std::size_t>(it - ids_.begin());
  return true;
}

bool TRapBuforTowarow::Pierwszy(int& towId) {
  pozycja_ = 0;
  return Nastepny(towId);
}

bool TRapBuforTowarow::Nastepny(int& towId) {
  // Makes the returned item current and moves pozycja_ past it. At the end it returns false and
  // leaves the current record as it was.
  if (pozycja_ >= towary_->size()) return false;
  biezacy_ = pozycja_++;
  towId = (*towary_)[biezacy_].TowId;
  return true;
}

const RapTowarRec& TRapBuforTowarow::Biezacy() const {
  // Throws instead of reading when no record is current, for example after Czysc or after that
  // record was replaced or removed.
  if (biezacy_ == kBrak) throw EORXExceptionBase(orxBladZapytania, "Bufor towarów raportu nie jest ustawiony na towarze");
  return (*towary_)[biezacy_];
}

int PobierzPoleTowaruRapInt(TRapBuforTowarow* bufor, int towId, int kolumna) {
  // A null or empty buffer gives -1, as does a column code not handled below. An id not in the
  // buffer throws from UstawNaTowarze, and each call makes the item the buffer's current record.
  if (!bufor || bufor->GetLiczbaRekordow() == 0) return -1;
  bufor->UstawNaTowarze(towId);
  const RapTowarRec& r = bufor->Biezacy();
  switch (kolumna) {
    case ktrAsId: return r.AsId;
    case ktrJMId: return r.JMId;
    case ktrKatId: return r.KatId;
    case ktrProducent: return r.Producent;
    case ktrStawka: return r.Stawka;
    case ktrArtId: return r.ArtId;
    case ktrTypTowaru: return r.TypTowaru;
    case ktrSledzPartii: return r.SledzPartii;
    default: return -1;
  }
}

double PobierzPoleTowaruRapDouble(TRapBuforTowarow* bufor, int towId, int kolumna) {
  // Follows the same rules as the int getter, with -1.0.
  if (!bufor || bufor->GetLiczbaRekordow() == 0) return -1.0;
  bufor->UstawNaTowarze(towId);
  const RapTowarRec& r = bufor->Biezacy();
  switch (kolumna) {
    case ktrIlosc: return r.Ilosc;
    case ktrCenaEw: return r.CenaEw;
    default: return -1.0;
  }
}

AnsiString PobierzPoleTowaruRapTekst(TRapBuforTowarow* bufor, int towId, int kolumna) {
  // A null or empty buffer gives the text -1, while an unhandled column code gives an empty text.
  if (!bufor || bufor->GetLiczbaRekordow() == 0) return "-1";
  bufor->UstawNaTowarze(towId);
  const RapTowarRec& r = bufor->Biezacy();
  switch (kolumna) {
    case ktrKod: return r.Kod();
    case ktrIndeks1: return r.Indeks1();
    case ktrIndeks2: return r.Indeks2();
    case ktrJM: return r.JM();
    case ktrAsortyment: return r.Asortyment();
    case ktrKategoria: return r.Kategoria();
    case ktrNazwa: return r.Nazwa();
    case ktrSkrot: return r.Skrot();
    case ktrArtykul: return r.Artykul();
    case ktrNazwaProducenta: return r.NazwaProducenta();
    case ktrProducentSkrot: return r.ProducentSkrot();
    case ktrOpis1: return r.Opis1();
    case ktrOpis2: return r.Opis2();
    case ktrOpis3: return r.Opis3();
    case ktrOpis4: return r.Opis4();
    default: return AnsiString();
  }
}
