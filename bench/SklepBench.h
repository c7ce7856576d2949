// The generated shop of the export benchmarks, on SQLite (a file of its own) or PostgreSQL (a
// fresh database of the loopback server, dropped at the end): KV_BENCH_POSITIONS positions
// (default one million) in documents of 100, KV_BENCH_GOODS goods (default 20 000), opening
// balances of both warehouses on 1 January, receipts, sales, inactive documents and documents
// of an excluded type. The export that the benchmarks run over it is the one "Generuj plik"
// runs for the second half of 2026.
//
// Optionally (Ustawienia) the goods are the demo generator's (texts of a real shop's lengths:
// names, short names, codes, descriptions) and the positions are spread over days of history
// before the opening balances, which the export does not count.
#pragma once
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "db/DemoShop.h"
#include "db/Schema.h"
#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/rtl/DateTime.h"
#include "platform/suite/ORXWDWykazy.h"
#include "bench/SumyEksportu.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/turnover/export/WierszeEksportu.h"
#include "tests/support/TestDatabase.h"

namespace kvbench {

inline long Liczba(const char* zmienna, long domyslna) {
  const char* e = std::getenv(zmienna);
  return e ? std::atol(e) : domyslna;
}
inline long Pozycji() { return Liczba("KV_BENCH_POSITIONS", 1000000L); }
inline long Towarow() { return Liczba("KV_BENCH_GOODS", 20000L); }

// Rows of `wstaw` selected by `kolumny` over i = od..do_ (a recursive series on SQLite).
inline std::string Seria(bool pg, long od, long do_, const std::string& wstaw, const std::string& kolumny) {
  if (pg)
    return wstaw + " SELECT " + kolumny + " FROM generate_series(" + std::to_string(od) + ", " + std::to_string(do_) +
           ") AS s(i)";
  return "WITH RECURSIVE s(i) AS (SELECT " + std::to_string(od) + " UNION ALL SELECT i + 1 FROM s WHERE i < " +
         std::to_string(do_) + ") " + wstaw + " SELECT " + kolumny + " FROM s";
}

struct Ustawienia {
  bool towaryDemo = false;  // the demo generator's goods, dictionaries and counterparties
  int dniHistorii = 0;      // days of documents before the opening balances of 1 January
};

struct Sklep {
  explicit Sklep(bool naPg, Ustawienia u = {}) : pg(naPg) {
    // KV_BENCH_ZOSTAW names a folder for a SQLite shop that stays after the run (to profile
    // one step on it by hand).
    const char* zostaw = pg ? nullptr : std::getenv("KV_BENCH_ZOSTAW");
    zostac = zostaw && *zostaw;
    folder = zostac ? std::filesystem::path(zostaw)
                    : std::filesystem::temp_directory_path() /
                          ("kv_bench_eksport_" + std::to_string(::getpid()) + (pg ? "_pg" : "_sqlite"));
    std::filesystem::create_directories(folder);
    if (pg) {
      tdb = std::make_unique<kvtest::TestDatabase>(kvtest::Engine::PostgreSQL);
    } else {
      plik = (folder / "sklep.db").string();
      wlasna = std::make_unique<TORXBazaDanych>(4);
      wlasna->PolaczZAdresem(TORXBazaDanych::silnikSQLite, plik.c_str());
      kvschema::UtworzSchemat(wlasna.get());
    }
    TORXBazaDanych* db = Db();
    const long n = Pozycji(), towary = Towarow();
    const long dokumentow = (n + 99) / 100;
    // Day of document i: i % (365 + history) days after the first day of history.
    const std::string dni = std::to_string(365 + u.dniHistorii), hist = std::to_string(u.dniHistorii);
    const std::string dataDok =
        pg ? "DATE '2026-01-01' + CASE WHEN i <= 2 THEN 0 ELSE i % " + dni + " - " + hist + " END"
           : "CASE WHEN i <= 2 THEN '2026-01-01' ELSE date('2026-01-01', (i % " + dni + " - " + hist +
                 ") || ' day') END";
    auto exec = [&](const std::string& sql) { db->ExecSQL(AnsiString(sql)); };
    long kontrahentow = 300;
    if (u.towaryDemo) {
      // Goods, dictionaries and counterparties of the demo generator; its documents go.
      kvschema::TParametryDemo p;
      p.Towary = static_cast<int>(towary);
      p.Dokumenty = 0;
      p.Dni = 1;
      kvschema::GenerujSklepDemo(db, p);
      for (const char* t : {"PozDok", "DokKontr", "DokKasa", "Zaleznosc", "Dok", "Istw"}) exec(std::string("DELETE FROM ") + t);
      TKMQuery q(nullptr);
      db->PowiazQuery(&q);
      q.GetSQL()->Add("SELECT max(KontrId) AS Ile FROM Kontrahent");
      q.Open();
      kontrahentow = q.FieldByName("Ile")->GetAsInteger();
      q.Close();
    }
    db->StartTransakcji();
    if (!u.towaryDemo) {
      exec("INSERT INTO JM (JMId, Nazwa, Precyzja) VALUES (1, 'szt', 0), (2, 'kg', 3)");
      exec("INSERT INTO Magazyn (MagId, Nazwa) VALUES (1, 'Sklep'), (2, 'Zaplecze')");
      exec(Seria(pg, 1, 50, "INSERT INTO Asort (AsId, Nazwa)", "i, 'Asortyment ' || i"));
      exec(Seria(pg, 1, 300, "INSERT INTO Kontrahent (KontrId, Nazwa, Producent, Dostawca)",
                 "i, 'Kontrahent ' || i, i % 2, 1"));
      exec(Seria(pg, 1, towary,
                 "INSERT INTO Towar (TowId, Nazwa, Kod, TypTowaru, JMId, AsId, Producent, Stawka, CenaDet, "
                 "IleWZgrzewce, Aktywny)",
                 "i, 'Towar ' || ((i * 7919) % 100003), '59' || i, 0, 1 + i % 2, 1 + i % 50, 1 + i % 300, 800, "
                 "1 + (i % 97) * 0.5, 6, 1"));
    }
    // Documents 1 and 2 are the opening balances of the two warehouses on 1 January. Some
    // later documents of that day come before them in the day's sequence and do not count.
    exec(Seria(pg, 1, dokumentow,
               "INSERT INTO Dok (DokId, TypDok, Data, KolejnyWDniu, Aktywny, MagId, Opcja1, Opcja4)",
               "i, CASE WHEN i <= 2 THEN 14 WHEN i % 5 = 0 THEN 2 WHEN i % 97 = 0 THEN 59 ELSE 21 END, " + dataDok +
                   ", i % 50, CASE WHEN i % 101 = 0 THEN 0 ELSE 1 END, 1 + i % 2, 0, 0"));
    exec(Seria(pg, 3, dokumentow, "INSERT INTO DokKontr (DokId, KontrId)",
               "i, 1 + i % " + std::to_string(kontrahentow)));
    exec(Seria(pg, 0, n - 1,
               "INSERT INTO PozDok (DokId, Kolejnosc, TowId, TypPoz, TypTowaru, Stawka, IloscPlus, IloscMinus, "
               "Wartosc, CenaDet, CenaMag, CenaPoRabacie)",
               "i / 100 + 1, i % 100, (i * 7) % " + std::to_string(towary) +
                   " + 1, "
                   "CASE WHEN (i / 100) % 5 = 4 OR i / 100 < 2 THEN 1 ELSE 4 END, 0, 800, "
                   "CASE WHEN (i / 100) % 5 = 4 OR i / 100 < 2 THEN 1 + (i % 7) * 1.5 ELSE 0 END, "
                   "CASE WHEN (i / 100) % 5 = 4 OR i / 100 < 2 THEN 0 ELSE 1 + (i % 3) * 0.25 END, "
                   "(i % 11) * 2.5, 9.99, 6.5, 8.75"));
    db->KoniecTransakcji();
    // Planner statistics and a vacuumed heap, as autovacuum keeps a live shop's tables (and no
    // autovacuum of the fresh million rows running under the timed queries). The program
    // itself never analyses a SQLite database, so neither side gets statistics there.
    if (pg) exec("VACUUM ANALYZE");
  }
  ~Sklep() {
    wlasna.reset();
    tdb.reset();
    std::error_code ec;
    if (!zostac) std::filesystem::remove_all(folder, ec);
  }
  Sklep(const Sklep&) = delete;
  Sklep& operator=(const Sklep&) = delete;

  TORXBazaDanych* Db() { return pg ? tdb->Db() : wlasna.get(); }

  bool pg;
  bool zostac = false;
  std::filesystem::path folder;
  std::string plik;
  std::unique_ptr<TORXBazaDanych> wlasna;
  std::unique_ptr<kvtest::TestDatabase> tdb;
};

// The export step as "Generuj plik" runs it on `wykazy` (whose shared goods buffer is loaded):
// the options, the start point, the loading and both files written into `katalog`. The
// report stays for the caller to read its rows; null when the writer failed.
inline std::unique_ptr<TRapObrMag> Eksportuj(
    TDmORXWDWykazy& wykazy, const std::string& katalog,
    TRapObrMag::TSumowanieEksportu sumowanie = TRapObrMag::TSumowanieEksportu::Automatyczne) {
  TFiltrObrMagOpcje o;
  o.Wybor = 1;
  o.KVNKodSklepu = "B01";
  o.KVNKatalog = katalog.c_str();
  o.PominZerowe = true;
  o.DataPocz = StrToDate("2026-07-01");
  o.DataKon = StrToDate("2026-12-31");
  auto rap = std::make_unique<TRapObrMag>(&wykazy);
  rap->RodzajRaportu = 3;
  rap->UstawRodzaj();
  rap->SumowanieEksportu = sumowanie;
  rap->TylkoPliki = true;
  rap->AkceptujParametry(&o);
  rap->PrzygotujBO(&o.Magazyny, o.DataPocz, o.DataKon, o.CenaIlWart, o.RemZamykaOkres, true, nullptr);
  rap->WczytajDane(nullptr);
  if (!rap->ZapiszPlikiEksportu(true).IsEmpty()) return nullptr;
  return rap;
}

// The quantities of an export's rows (the compact rows' own period, or the turnover rows).
inline bench::SumyTowarow SumyRaportu(const TRapObrMag& rap) {
  bench::SumyTowarow s;
  if (const TWierszeEksportu* w = rap.WierszeEksportu.get()) {
    for (int i = 0; i < w->Ilosc(); ++i) {
      const TWierszeEksportu::Ilosci& o = w->Sumy((*w)[i], 0);
      s[(*w)[i].towId] = {o.pocz / 1000.0, o.przych / 1000.0, o.rozch / 1000.0};
    }
    return s;
  }
  for (int i = 0; i < rap.BufObrotow.GetIlosc(); ++i) {
    const ObrMagRec* r = rap.BufObrotow.Rek(i);
    s[r->Klucz] = {r->IloscPocz, r->IloscPrzych, r->IloscRozch};
  }
  return s;
}

inline int WierszyRaportu(const TRapObrMag& rap) {
  return rap.WierszeEksportu ? rap.WierszeEksportu->Ilosc() : rap.BufObrotow.GetIlosc();
}

// The day the benchmarks run on (the day after the period).
inline void UstawDzien() {
  rtl::SetClock([] { return StrToDate("2027-01-02") + 0.5; });
}

}  // namespace kvbench
