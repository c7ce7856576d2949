#include "reports/turnover/export/WierszeEksportu.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/brk/MacSetOfIntegers.h"
#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/rtl/Collate.h"
#include "platform/rtl/Exceptions.h"
#include "reports/data/Narzedzia.h"
#include "reports/data/TekstCmp.h"

namespace {

// The columns the files write. The dictionary names are read apart and joined here (a join per
// goods item in the query costs more than the goods themselves); as the shared goods buffer's
// left joins, a null or unknown id gives no name.
const char* const kSqlTowarow =
    "select T.TowId as TowId, T.Kod as Kod, T.Nazwa as Nazwa, T.JMId as JMId, T.IleWZgrzewce as IleWZgrzewce, "
    "T.AsId as AsId, T.Producent as Producent, T.Stawka as Stawka, T.CenaDet as CenaDet from Towar T";

// A number column as the goods buffer reads it: a number as given, a text parsed, null 0.
double Liczba(TMField* f) { return f->GetAsFloat(); }

int Calkowita(TMField* f) { return static_cast<int>(std::trunc(Liczba(f))); }

// Room for the goods of the goods table: its highest id (the key's last entry; counting the
// rows would read a whole index), as the ids run from 1 without many gaps. The bound keeps
// sparse ids from reserving much address space; beyond it the blocks grow.
std::size_t MiejsceNaTowary(TORXBazaDanych* baza) {
  TKMQuery q(nullptr);
  baza->PowiazQuery(&q);
  q.GetSQL()->Add("select max(TowId) as Ilosc from Towar");
  q.Open();
  const long long n = q.Eof() ? 0 : q.FieldByName("Ilosc")->GetAsLargeInt();
  q.Close();
  return static_cast<std::size_t>(std::clamp(n, 0LL, 1LL << 20));
}

}  // namespace

TWierszeEksportu::Okres TWierszeEksportu::Zakres(const std::vector<Okres>& okresy) {
  Okres z = okresy.front();
  for (const Okres& o : okresy) z.pocz = std::min(z.pocz, o.pocz), z.kon = std::max(z.kon, o.kon);
  return z;
}

int64_t Tysieczne(double ilosc) {
  // Far from a half thousandth the decimal rounding gives the nearest whole thousandth.
  const double q = ilosc * 1000.0, k = std::nearbyint(q);
  if (std::fabs(q) < 1e6 && std::fabs(q - k) < 0.25) return static_cast<int64_t>(k);
  const double t = KvRound(ilosc, 3) * 1000.0;
  // A quantity no document can hold (beyond 2^53 thousandths, or not a number) counts as 0.
  return std::isfinite(t) && std::fabs(t) < 9e15 ? std::llround(t) : 0;
}

TWierszeEksportu::TWierszeEksportu(std::vector<Okres> okresy) : okresy_(std::move(okresy)) {
  if (okresy_.empty() || okresy_.size() > kMaxOkresow) throw Exception("Nieprawidłowa liczba okresów eksportu");
}

TWierszeEksportu::Odcinek TWierszeEksportu::Dopisz(std::string_view s) {
  if (teksty_.size() + s.size() > UINT32_MAX) throw Exception("Za dużo danych towarów w eksporcie");
  Odcinek t{static_cast<uint32_t>(teksty_.size()), static_cast<uint32_t>(s.size())};
  teksty_.append(s);
  return t;
}

void TWierszeEksportu::WczytajSlownik(TORXBazaDanych* baza, const char* sql, Slownik& slownik) {
  slownik.clear();
  TKMQuery q(nullptr);
  baza->PowiazQuery(&q);
  q.SetForwardOnly(true);
  q.GetSQL()->Add(sql);
  q.Open();
  TMField* id = q.FieldByName("Id");
  TMField* nazwa = q.FieldByName("Nazwa");
  for (; !q.Eof(); q.Next())
    if (!id->GetIsNull()) slownik.emplace_back(Calkowita(id), Dopisz(nazwa->GetValue().text));
  q.Close();
  std::stable_sort(slownik.begin(), slownik.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

TWierszeEksportu::Odcinek TWierszeEksportu::Nazwa(const Slownik& slownik, TMField* id) {
  if (id->GetIsNull()) return {};
  const int klucz = Calkowita(id);
  auto it = std::lower_bound(slownik.begin(), slownik.end(), klucz, [](const auto& a, int k) { return a.first < k; });
  return it != slownik.end() && it->first == klucz ? it->second : Odcinek{};
}

void TWierszeEksportu::WczytajTowary(TORXBazaDanych* baza, const TMacSetOfIntegers* towary, const std::string& warunek,
                                     const std::function<bool(int)>& postep) {
  wiersze_.clear();
  teksty_.clear();
  indeks_.clear();
  wgNazwy_.clear();
  ilosci_.clear();
  czesciLinii_.clear();
  const std::size_t najwyzej = towary ? static_cast<std::size_t>(towary->GetCount()) : MiejsceNaTowary(baza);
  wiersze_.reserve(najwyzej);
  // Room for long texts: what the goods leave unused is never touched.
  teksty_.reserve(najwyzej * 64);
  czesciLinii_.reserve(najwyzej * 160);
  Slownik jm, asortymenty;
  WczytajSlownik(baza, "select JMId as Id, Nazwa from JM", jm);
  WczytajSlownik(baza, "select AsId as Id, Nazwa from Asort", asortymenty);
  TKMQuery q(nullptr);
  baza->PowiazQuery(&q);
  q.SetForwardOnly(true);
  q.GetSQL()->Add("/*Towary eksportu*/");
  q.GetSQL()->Add(kSqlTowarow);
  if (!towary && !warunek.empty()) q.GetSQL()->Add(AnsiString("where " + warunek));
  q.GetSQL()->Add("order by T.TowId");
  q.Open();
  TMField* fTowId = q.FieldByName("TowId");
  TMField* fKod = q.FieldByName("Kod");
  TMField* fNazwa = q.FieldByName("Nazwa");
  TMField* fJMId = q.FieldByName("JMId");
  TMField* fIleWZgrzewce = q.FieldByName("IleWZgrzewce");
  TMField* fAsId = q.FieldByName("AsId");
  TMField* fProducent = q.FieldByName("Producent");
  TMField* fStawka = q.FieldByName("Stawka");
  TMField* fCenaDet = q.FieldByName("CenaDet");
  std::string robocza, linia;
  int licznik = 0;
  for (; !q.Eof(); q.Next()) {
    if (++licznik % 1000 == 0 && postep && postep(licznik)) Abort();
    const int towId = Calkowita(fTowId);
    if (towary && !towary->Contains(towId)) continue;
    Wiersz& w = wiersze_.emplace_back();
    w.towId = towId;
    PolaTowaruWLinii pola;
    pola.nazwa = fNazwa->GetValue().text;
    w.nazwa = Dopisz(pola.nazwa);
    pola.kod = fKod->GetValue().text;
    pola.jm = Tekst(Nazwa(jm, fJMId));
    pola.ileWZgrzewce = Liczba(fIleWZgrzewce);
    pola.asId = Calkowita(fAsId);
    pola.asort = Tekst(Nazwa(asortymenty, fAsId));
    w.producentId = Calkowita(fProducent);
    w.bezProducenta = fProducent->GetIsNull();
    pola.stawka = Calkowita(fStawka);
    pola.cenaDet = Liczba(fCenaDet);
    linia.clear();
    const std::size_t czesc = czesciLinii_.size();
    const std::size_t podzial = czesc + DopiszStaleCzesciLinii(linia, pola, robocza);
    czesciLinii_ += linia;
    if (czesciLinii_.size() > UINT32_MAX) throw Exception("Za dużo danych towarów w eksporcie");
    w.czesc = static_cast<uint32_t>(czesc);
    w.podzial = static_cast<uint32_t>(podzial);
    w.koniec = static_cast<uint32_t>(czesciLinii_.size());
  }
  q.Close();
  // The producers' names (as the files write them): few, read by id once the goods name them.
  std::vector<int> ids;
  for (const Wiersz& w : wiersze_)
    if (!w.bezProducenta) ids.push_back(w.producentId);
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  Slownik producenci;
  for (std::size_t od = 0; od < ids.size(); od += 500) {
    std::string sql = "select KontrId as Id, Nazwa from Kontrahent where KontrId in (";
    for (std::size_t i = od; i < std::min(ids.size(), od + 500); ++i) sql += (i > od ? "," : "") + std::to_string(ids[i]);
    Slownik czesc;
    WczytajSlownik(baza, (sql + ")").c_str(), czesc);
    producenci.insert(producenci.end(), czesc.begin(), czesc.end());
  }
  std::stable_sort(producenci.begin(), producenci.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string plikowa;
  for (auto& [id, nazwa] : producenci) {
    plikowa.clear();
    DopiszProducentaLinii(plikowa, Tekst(nazwa), robocza);
    nazwa = Dopisz(plikowa);
  }
  for (Wiersz& w : wiersze_) {
    if (w.bezProducenta) continue;
    auto it = std::lower_bound(producenci.begin(), producenci.end(), w.producentId,
                               [](const auto& a, int k) { return a.first < k; });
    if (it != producenci.end() && it->first == w.producentId) w.producent = it->second;
  }
  // The query's order is the key's; a goods id appears once.
  if (!std::is_sorted(wiersze_.begin(), wiersze_.end(), [](const Wiersz& a, const Wiersz& b) { return a.towId < b.towId; }))
    std::stable_sort(wiersze_.begin(), wiersze_.end(), [](const Wiersz& a, const Wiersz& b) { return a.towId < b.towId; });
  wiersze_.erase(std::unique(wiersze_.begin(), wiersze_.end(),
                             [](const Wiersz& a, const Wiersz& b) { return a.towId == b.towId; }),
                 wiersze_.end());
  ilosci_.resize(wiersze_.size() * okresy_.size());
  for (const Wiersz& w : wiersze_)
    for (std::size_t i = 0; i < okresy_.size(); ++i) Sumy(w, i).kontrId = w.producentId;
  if (!wiersze_.empty() && wiersze_.front().towId >= 0) {
    const int64_t najwiekszy = wiersze_.back().towId;
    if (najwiekszy <= 8 * static_cast<int64_t>(wiersze_.size()) + 65536) {
      indeks_.assign(static_cast<std::size_t>(najwiekszy) + 1, 0);
      for (std::size_t i = 0; i < wiersze_.size(); ++i) indeks_[static_cast<std::size_t>(wiersze_[i].towId)] = static_cast<int32_t>(i + 1);
    }
  }
}

TWierszeEksportu::Wiersz* TWierszeEksportu::Towar(int towId) {
  if (!indeks_.empty() || wiersze_.empty()) {
    if (towId < 0 || static_cast<std::size_t>(towId) >= indeks_.size()) return nullptr;
    const int32_t i = indeks_[static_cast<std::size_t>(towId)];
    return i ? &wiersze_[static_cast<std::size_t>(i - 1)] : nullptr;
  }
  auto it = std::lower_bound(wiersze_.begin(), wiersze_.end(), towId,
                             [](const Wiersz& w, int id) { return w.towId < id; });
  return it != wiersze_.end() && it->towId == towId ? &*it : nullptr;
}

void TWierszeEksportu::Dodaj(Wiersz& w, long dzien, int typPoz, double plus, double minus, int kontrId) {
  if ((typPoz < 1 || typPoz > 4) && kontrId <= 0) return;
  // The reader's quantities: the effective one rounded from the difference, plus and minus
  // each rounded on its own.
  const int64_t e = typPoz == 2 ? 0 : Tysieczne(plus - minus);
  const int64_t p = typPoz == 2 ? Tysieczne(plus) : 0, m = typPoz == 2 ? Tysieczne(minus) : 0;
  for (std::size_t i = 0; i < okresy_.size(); ++i) {
    const Okres& o = okresy_[i];
    if (dzien > o.kon) continue;
    Ilosci& s = Sumy(w, i);
    if (kontrId > 0) s.kontrId = kontrId;
    const bool przed = dzien < o.pocz;
    switch (typPoz) {
      case 1:
        (przed ? s.pocz : s.przych) += e;
        break;
      case 2:
        if (przed) s.pocz += p - m;
        else s.przych += p, s.rozch += m;
        break;
      case 3:
        if (przed) s.pocz += e;
        else if (e >= 0) s.przych += e;
        else s.rozch -= e;
        break;
      case 4:
        // An issue holds its quantity in the minus column: the issued amount is the opposite.
        if (przed) s.pocz += e;
        else s.rozch -= e;
        break;
      default:
        break;
    }
  }
}

void TWierszeEksportu::DodajSumy(int towId, const Ilosci* sumy) {
  Wiersz* w = Towar(towId);
  if (!w) return;
  for (std::size_t i = 0; i < okresy_.size(); ++i) {
    Ilosci& s = Sumy(*w, i);
    s.pocz += sumy[i].pocz;
    s.przych += sumy[i].przych;
    s.rozch += sumy[i].rozch;
    if (sumy[i].kontrId != 0) s.kontrId = sumy[i].kontrId;
  }
}

const std::vector<int>& TWierszeEksportu::WgNazwy() {
  if (static_cast<int>(wgNazwy_.size()) == Ilosc()) return wgNazwy_;
  const std::size_t n = wiersze_.size();
  wgNazwy_.resize(n);
  std::iota(wgNazwy_.begin(), wgNazwy_.end(), 0);
  if (!WgNazwyZRang()) WgNazwyZKluczy();
  return wgNazwy_;
}

bool TWierszeEksportu::WgNazwyZRang() {
  // The first level's ranks of each name, in one block; a name the table does not know sends
  // the order to the full keys.
  const std::size_t n = wiersze_.size();
  std::size_t dlugosc = 0;
  for (const Wiersz& w : wiersze_) dlugosc += w.nazwa.dl;
  TekstDuzy rangi;
  rangi.reserve(dlugosc);
  std::vector<uint32_t> konce;
  konce.reserve(n);
  std::string rangiNazwy;
  for (const Wiersz& w : wiersze_) {
    rangiNazwy.clear();
    if (!rtl::CollatePrimaryRanks(Tekst(w.nazwa), rangiNazwy)) return false;
    rangi += rangiNazwy;
    konce.push_back(static_cast<uint32_t>(rangi.size()));
  }
  auto klucz = [&](uint32_t i) {
    const uint32_t od = i ? konce[i - 1] : 0;
    return std::string_view(rangi).substr(od, konce[i] - od);
  };
  // Equal first levels: the collation's further levels, then the goods id.
  auto przed = [&](int a, int b, int r) {
    return r != 0 ? r < 0 : wiersze_[static_cast<std::size_t>(a)].towId < wiersze_[static_cast<std::size_t>(b)].towId;
  };
  // The ranks eight at a time as one number (ranks are never 0, so a shorter name comes
  // first): the rows sorted by their first eight, each run of equal numbers then by the next
  // eight, and so on; names whose ranks are equal to their end go by the collation.
  struct Pozycja {
    uint64_t slowo;
    uint32_t nr;
  };
  WektorDuzy<Pozycja> pozycje(n);
  for (uint32_t i = 0; i < n; ++i) pozycje[i].nr = i;
  struct Zakres {
    std::size_t od, do_, przesuniecie;
  };
  std::vector<Zakres> zakresy{{0, n, 0}};
  while (!zakresy.empty()) {
    const Zakres z = zakresy.back();
    zakresy.pop_back();
    for (std::size_t i = z.od; i < z.do_; ++i) {
      const std::string_view k = klucz(pozycje[i].nr);
      uint64_t p = 0;
      for (std::size_t j = z.przesuniecie; j < z.przesuniecie + 8; ++j)
        p = p << 8 | (j < k.size() ? static_cast<unsigned char>(k[j]) : 0u);
      pozycje[i].slowo = p;
    }
    std::sort(pozycje.begin() + static_cast<std::ptrdiff_t>(z.od), pozycje.begin() + static_cast<std::ptrdiff_t>(z.do_),
              [](const Pozycja& a, const Pozycja& b) { return a.slowo < b.slowo; });
    for (std::size_t i = z.od; i < z.do_;) {
      std::size_t j = i + 1;
      while (j < z.do_ && pozycje[j].slowo == pozycje[i].slowo) ++j;
      if (j - i > 1 && (pozycje[i].slowo & 0xff) != 0) {
        zakresy.push_back({i, j, z.przesuniecie + 8});
      } else if (j - i > 1) {
        std::sort(pozycje.begin() + static_cast<std::ptrdiff_t>(i), pozycje.begin() + static_cast<std::ptrdiff_t>(j),
                  [&](const Pozycja& a, const Pozycja& b) {
                    return przed(static_cast<int>(a.nr), static_cast<int>(b.nr),
                                 rtl::CollateCompareViews(Tekst(wiersze_[a.nr].nazwa), Tekst(wiersze_[b.nr].nazwa), false));
                  });
      }
      i = j;
    }
  }
  for (std::size_t i = 0; i < n; ++i) wgNazwy_[i] = static_cast<int>(pozycje[i].nr);
  // The collation confirms each neighbouring pair, so the order is the full keys' exactly
  // (characters it joins or weighs otherwise than one by one fall back to the keys).
  for (std::size_t i = 1; i < n; ++i) {
    const int a = wgNazwy_[i - 1], b = wgNazwy_[i];
    if (!przed(a, b, rtl::CollateCompareViews(Tekst(wiersze_[static_cast<std::size_t>(a)].nazwa),
                                         Tekst(wiersze_[static_cast<std::size_t>(b)].nazwa), false))) {
      std::iota(wgNazwy_.begin(), wgNazwy_.end(), 0);
      return false;
    }
  }
  return true;
}

void TWierszeEksportu::WgNazwyZKluczy() {
  const std::size_t n = wiersze_.size();
  // Each name's collation key once, in one block.
  std::string klucze;
  std::vector<std::size_t> konce;
  konce.reserve(n);
  for (const Wiersz& w : wiersze_) {
    if (!rtl::CollateSortKey(Tekst(w.nazwa), false, klucze)) break;
    konce.push_back(klucze.size());
  }
  if (konce.size() == n) {
    std::vector<std::string_view> k(n);
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t od = i ? konce[i - 1] : 0;
      k[i] = std::string_view(klucze).substr(od, konce[i] - od);
    }
    std::sort(wgNazwy_.begin(), wgNazwy_.end(), [&](int a, int b) {
      const int r = k[static_cast<std::size_t>(a)].compare(k[static_cast<std::size_t>(b)]);
      return r != 0 ? r < 0 : wiersze_[static_cast<std::size_t>(a)].towId < wiersze_[static_cast<std::size_t>(b)].towId;
    });
  } else {
    // No collator: the texts themselves, as the turnover rows compare them then.
    std::vector<AnsiString> nazwy;
    nazwy.reserve(n);
    for (const Wiersz& w : wiersze_) nazwy.emplace_back(std::string(Tekst(w.nazwa)));
    std::sort(wgNazwy_.begin(), wgNazwy_.end(), [&](int a, int b) {
      const int r = KvTekstCmp(nazwy[static_cast<std::size_t>(a)], nazwy[static_cast<std::size_t>(b)]);
      return r != 0 ? r < 0 : wiersze_[static_cast<std::size_t>(a)].towId < wiersze_[static_cast<std::size_t>(b)].towId;
    });
  }
}
