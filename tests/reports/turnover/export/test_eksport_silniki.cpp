// The whole kind-3 road on SQLite and PostgreSQL: options, opening balances, gathering and
// files. The ".dat" bytes must equal what an independent SQL aggregate over the same
// database gives, on a hand-built shop and on the demo shop.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include "db/DemoShop.h"
#include "platform/db/KMQuery.h"
#include "platform/dizod/DizodText.h"
#include "platform/suite/ORXBuforTowarow.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/suite/ORXWartosci.h"
#include "platform/suite/RapPostep.h"
#include "platform/vcl/RunMode.h"
#include "platform/win/CodePage.h"
#include "reports/turnover/core/RapObrMag.h"
#include "tests/reports/turnover/Skrypt.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestFiles.h"

namespace fs = std::filesystem;

namespace {

struct Okres {
  const char* od;
  const char* do_;
  TDateTime Od() const { return StrToDate(od); }
  TDateTime Do() const { return StrToDate(do_); }
};

class EksportSilniki : public kvtest::EngineTest {
protected:
  void SetUp() override {
    kvtest::EngineTest::SetUp();
    katalog = fs::temp_directory_path() /
              ("kv_eksport3_" + std::to_string(::getpid()) + "_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(katalog);
    fs::create_directories(katalog);
  }
  void TearDown() override {
    fs::remove_all(katalog);
    kvtest::EngineTest::TearDown();
  }

  // The filter of a kind-3 export of the period into the test's folder.
  TFiltrObrMagOpcje Opcje(const Okres& okres, bool pominZerowe) const {
    TFiltrObrMagOpcje o;
    o.RodzajRaportu = 3;
    o.Wybor = 1;
    o.KVNKodSklepu = "S01";
    o.KVNKatalog = katalog.string();
    o.PominZerowe = pominZerowe;
    o.DataPocz = okres.Od();
    o.DataKon = okres.Do();
    return o;
  }

  // Runs the export as the export module does; answers the ".dat" bytes. tylkoPliki: as the
  // runs that only write the files (compact rows, no shared goods buffer); with `drugi`, that
  // period is gathered in the same pass and its ".dat" bytes follow in `drugiDat`. The shared
  // goods buffer is loaded first unless tylkoPliki or bezBuforaWspolnego, and no step loads it.
  std::string Eksport(const Okres& okres, bool pominZerowe,
                      TRapObrMag::TSumowanieEksportu sumowanie = TRapObrMag::TSumowanieEksportu::Automatyczne,
                      bool tylkoPliki = false, const Okres* drugi = nullptr, std::string* drugiDat = nullptr) {
    TDmORXWDWykazy wykazy(nullptr, nullptr, polaczenie ? polaczenie : Db());
    const bool buforWspolny = !tylkoPliki && !bezBuforaWspolnego;
    if (buforWspolny) wykazy.WczytajWszystkieTowaryDoBufora(false, 0);
    TFiltrObrMagOpcje o = Opcje(okres, pominZerowe);
    o.Kontrahenci.Add(101);  // emptied for the export
    for (int a : asortymenty) o.Asortymenty.Add(a);
    TRapObrMag rap(&wykazy);
    rap.RodzajRaportu = 3;
    rap.UstawRodzaj();
    rap.SumowanieEksportu = sumowanie;
    rap.TylkoPliki = tylkoPliki;
    EXPECT_EQ(rap.AkceptujParametry(&o), 1);
    EXPECT_TRUE(rap.Kontrahent.IsEmpty());
    rap.PrzygotujBO(&o.Magazyny, o.DataPocz, o.DataKon, o.CenaIlWart, o.RemZamykaOkres, false, nullptr);
    if (drugi) { EXPECT_TRUE(rap.DodajOkresEksportu(drugi->Od(), drugi->Do())); }
    rap.WczytajDane(nullptr);
    EXPECT_EQ(rap.ZapiszPlikiEksportu(true).str(), "");
    EXPECT_TRUE(rap.PlikiZapisane);
    EXPECT_EQ(kvtest::ReadAll(rap.NazwaPlikuInf.str()), InfOczekiwany(okres));
    const std::string dat = kvtest::ReadAll(rap.NazwaPlikuDat.str());
    if (drugi) {
      EXPECT_TRUE(rap.WybierzOkresEksportu(drugi->Od(), drugi->Do()));
      EXPECT_EQ(rap.ZapiszPlikiEksportu(true).str(), "");
      EXPECT_EQ(kvtest::ReadAll(rap.NazwaPlikuInf.str()), InfOczekiwany(*drugi));
      *drugiDat = kvtest::ReadAll(rap.NazwaPlikuDat.str());
    }
    EXPECT_EQ(wykazy.GetBuforTowarow()->CzyWczytany(), buforWspolny);
    return dat;
  }

  TORXBazaDanych* polaczenie = nullptr;  // the export's connection when not Db()
  bool bezBuforaWspolnego = false;       // every way of summing without the shared goods buffer
  std::vector<int> asortymenty;          // the assortments chosen (none: every goods item)

  static std::string InfOczekiwany(const Okres& o) {
    auto dmy = [](const char* iso) {
      std::string s(iso);
      return s.substr(8, 2) + "/" + s.substr(5, 2) + "/" + s.substr(0, 4);
    };
    return "S01," + dmy(o.od) + "," + dmy(o.do_) + "\r\n";
  }

  // One scalar of a query.
  std::string Wartosc(const std::string& sql) {
    TKMQuery q(nullptr);
    Db()->PowiazQuery(&q);
    q.GetSQL()->SetText(sql);
    q.Open();
    std::string w = q.Eof() ? "" : q.GetField(0)->GetAsString().str();
    q.Close();
    return w;
  }

  // The expected ".dat" bytes from an independent aggregate over the positions.
  std::string Oczekiwany(const Okres& okres, bool pominZerowe) {
    // Start point: the latest active opening balance over the warehouses, and the lowest
    // of their last day sequences on that date.
    std::string start = Wartosc("SELECT MAX(Data) FROM Dok WHERE TypDok = 14 AND Aktywny <> 0");
    std::string warunekStartu = "1=1";
    if (!start.empty()) {
      start = start.substr(0, 10);
      std::string k = Wartosc(
          "SELECT MIN(k) FROM (SELECT MagId, MAX(KolejnyWDniu) AS k FROM Dok WHERE TypDok = 14 AND Aktywny <> 0 "
          "AND Data = '" + start + "' GROUP BY MagId) t");
      warunekStartu = "(D.Data > '" + start + "' OR (D.Data = '" + start + "' AND D.KolejnyWDniu >= " + k + "))";
    }
    const std::string od = std::string("'") + okres.od + "'", do_ = std::string("'") + okres.do_ + "'";
    const std::string liczona =
        "D.Aktywny <> 0 AND D.Data <= " + do_ + " AND " + warunekStartu +
        " AND D.TypDok NOT IN (59, 60, 66, 100) AND NOT (D.TypDok = 33 AND D.Opcja4 = 1)";
    const std::string q = "(PD.IloscPlus - PD.IloscMinus)";
    auto tys = [](const std::string& x) { return "CAST(ROUND((" + x + ") * 1000) AS BIGINT)"; };
    const std::string sql =
        "SELECT T.TowId, T.Kod, T.Nazwa, J.Nazwa AS JM, T.IleWZgrzewce, T.AsId, A.Nazwa AS Asort, T.Stawka, "
        "T.CenaDet, "
        "COALESCE((SELECT P.Nazwa FROM Kontrahent P WHERE P.Producent <> 0 AND P.KontrId = "
        "  (SELECT DK.KontrId FROM PozDok PD JOIN Dok D ON D.DokId = PD.DokId JOIN DokKontr DK ON DK.DokId = D.DokId "
        "   WHERE PD.TowId = T.TowId AND DK.KontrId > 0 AND " + liczona +
        "   ORDER BY D.Data DESC, D.KolejnyWDniu DESC, D.DokId DESC, PD.Kolejnosc DESC LIMIT 1)), "
        " (SELECT P.Nazwa FROM Kontrahent P WHERE P.Producent <> 0 AND P.KontrId = T.Producent "
        "   AND NOT EXISTS (SELECT 1 FROM PozDok PD JOIN Dok D ON D.DokId = PD.DokId JOIN DokKontr DK ON DK.DokId = "
        "   D.DokId WHERE PD.TowId = T.TowId AND DK.KontrId > 0 AND " + liczona + ")), "
        " (SELECT P.Nazwa FROM Kontrahent P WHERE P.KontrId = T.Producent), '') AS Producent, "
        "COALESCE(SUM(CASE WHEN D.Data < " + od + " THEN " +
        tys("CASE WHEN PD.TypPoz IN (1, 2, 3, 4) THEN " + q + " ELSE 0 END") + " ELSE 0 END), 0) AS Pocz, "
        "COALESCE(SUM(CASE WHEN D.Data >= " + od + " THEN " +
        tys("CASE WHEN PD.TypPoz = 1 THEN " + q + " WHEN PD.TypPoz = 2 THEN PD.IloscPlus WHEN PD.TypPoz = 3 AND " +
            q + " >= 0 THEN " + q + " ELSE 0 END") +
        " ELSE 0 END), 0) AS Przych, "
        "COALESCE(SUM(CASE WHEN D.Data >= " + od + " THEN " +
        tys("CASE WHEN PD.TypPoz = 4 THEN -" + q + " WHEN PD.TypPoz = 2 THEN PD.IloscMinus WHEN PD.TypPoz = 3 AND " +
            q + " < 0 THEN -" + q + " ELSE 0 END") +
        " ELSE 0 END), 0) AS Rozch "
        "FROM Towar T LEFT JOIN JM J ON J.JMId = T.JMId LEFT JOIN Asort A ON A.AsId = T.AsId "
        "LEFT JOIN PozDok PD ON PD.TowId = T.TowId "
        "LEFT JOIN Dok D ON D.DokId = PD.DokId AND " + liczona + " "
        "GROUP BY T.TowId, T.Kod, T.Nazwa, J.Nazwa, T.IleWZgrzewce, T.AsId, A.Nazwa, T.Stawka, T.CenaDet, T.Producent";
    TKMQuery z(nullptr);
    Db()->PowiazQuery(&z);
    z.GetSQL()->SetText(sql);
    z.Open();
    struct Wiersz {
      int id;
      AnsiString nazwa;
      std::string linia;
    };
    std::vector<Wiersz> wiersze;
    auto pole = [](AnsiString t) {
      std::string s = t.Trim().str();
      std::replace(s.begin(), s.end(), ',', ' ');
      return s;
    };
    auto ilosc = [](long long tysiaczne) {
      char b[64];
      std::snprintf(b, sizeof b, "%.2f", static_cast<double>(tysiaczne) / 1000.0);
      return std::string(b);
    };
    for (; !z.Eof(); z.Next()) {
      // Positions of documents that do not count join no document: their quantities add 0.
      const long long pocz = z.FieldByName("Pocz")->GetAsLargeInt();
      const long long przych = z.FieldByName("Przych")->GetAsLargeInt();
      const long long rozch = z.FieldByName("Rozch")->GetAsLargeInt();
      const long long kon = pocz + przych - rozch;
      if (pominZerowe && przych == 0 && rozch == 0 && kon == 0) continue;
      std::string kod = z.FieldByName("Kod")->GetAsString().str();
      std::replace(kod.begin(), kod.end(), ',', ' ');
      char zgrzewka[32], cena[32];
      std::snprintf(zgrzewka, sizeof zgrzewka, "%.0f", z.FieldByName("IleWZgrzewce")->GetAsFloat());
      std::snprintf(cena, sizeof cena, "%.2f",
                    NettoDoBrutto(static_cast<int16_t>(z.FieldByName("Stawka")->GetAsInteger()),
                                  z.FieldByName("CenaDet")->GetAsFloat()));
      std::string linia = kod + "," + pole(z.FieldByName("Nazwa")->GetAsString()) + "," +
                          pole(z.FieldByName("JM")->GetAsString()) + "," + zgrzewka + "," +
                          std::to_string(z.FieldByName("AsId")->GetAsInteger()) + "," +
                          pole(z.FieldByName("Asort")->GetAsString()) + "," +
                          pole(z.FieldByName("Producent")->GetAsString()) + "," + ilosc(przych) + "," + ilosc(kon) +
                          "," + ilosc(rozch) + "," + cena;
      wiersze.push_back({z.FieldByName("TowId")->GetAsInteger(), z.FieldByName("Nazwa")->GetAsString(), linia});
    }
    z.Close();
    std::stable_sort(wiersze.begin(), wiersze.end(), [](const Wiersz& a, const Wiersz& b) {
      int c = LkStrCmp(a.nazwa, b.nazwa);
      return c != 0 ? c < 0 : a.id < b.id;
    });
    std::string wynik;
    for (const auto& w : wiersze) wynik += win::Utf8ToCp852(w.linia) + "\r\n";
    return wynik;
  }

  void SklepRecznie();
  // The demo generator's shop with more goods than a goods list in the query takes.
  void SklepPonadListe() {
    kvschema::TParametryDemo p;
    p.Towary = 3100;
    p.Dokumenty = 400;
    kvschema::GenerujSklepDemo(Db(), p);
  }

  fs::path katalog;
  kvtest::StalyZegar zegar{StrToDate("2024-04-02") + 0.5};
  kvtest::SkryptDialogow dialogi;
};

void EksportSilniki::SklepRecznie() {
  const char* sql[] = {
      "INSERT INTO JM (JMId, Nazwa, Precyzja) VALUES (1, 'szt', 0), (2, 'kg', 3)",
      "INSERT INTO Asort (AsId, Nazwa) VALUES (1, 'Spożywcze'), (2, 'Ryby, owoce morza')",
      "INSERT INTO Magazyn (MagId, Nazwa) VALUES (1, 'Sklep'), (2, 'Zaplecze')",
      "INSERT INTO Vat (Stawka) VALUES (800), (2300), (-1)",
      "INSERT INTO Kontrahent (KontrId, Nazwa, Producent, Dostawca) VALUES (100, 'Producent Żywiec', 1, 0), "
      "(101, ' Dostawca, Sp. z o.o. ', 0, 1), (102, 'Hurtownia Ćma', 1, 1), (103, 'Bez roli', 0, 0)",
      "INSERT INTO Towar (TowId, Nazwa, Kod, TypTowaru, JMId, AsId, Producent, Stawka, CenaDet, IleWZgrzewce, "
      "Aktywny) VALUES "
      "(1, 'Żurek', '5901', 0, 1, 1, 100, 800, 5, 6, 1), "
      "(2, ' zupa, pomidorowa ', '59,02', 0, 1, 1, 103, 800, 3.99, 12, 1), "
      "(3, 'Ćma', '5903', 0, 1, 1, 0, 2300, 2, 0, 1), "
      "(4, 'Cukier', '5904', 0, 2, 1, 102, 800, 4.25, 10, 1), "
      "(5, 'Łosoś', '5905', 0, 2, 2, 100, 800, 49.9, 1, 1), "
      "(6, 'Lody', '5906', 0, 1, 1, 100, 800, 7, 24, 1), "
      "(7, 'Ananas', '5907', 0, 1, 2, 100, -1, 8.13, 1, 0), "
      "(8, 'Ser', '5908', 0, 2, 1, 0, 800, 30, 1, 1)",
      // documents: id, type, date, sequence, active, warehouse, Opcja1, Opcja4
      "INSERT INTO Dok (DokId, TypDok, Data, KolejnyWDniu, NrDok, Aktywny, MagId, Opcja1, Opcja4) VALUES "
      "(1, 14, '2024-01-01', 1, 'BO/1', 1, 1, 0, 0), "    // an older opening balance
      "(2, 14, '2024-02-01', 2, 'BO/2', 1, 1, 0, 0), "    // the start point: 1 February, sequence 2
      "(3, 14, '2024-02-01', 5, 'BO/3', 1, 2, 0, 0), "
      "(4, 2, '2024-02-01', 1, 'PZ/1', 1, 1, 0, 0), "     // before the start point's sequence
      "(5, 2, '2024-01-20', 1, 'PZ/2', 1, 1, 0, 0), "     // before the start point
      "(6, 2, '2024-02-15', 1, 'PZ/3', 1, 1, 0, 0), "     // opening stock
      "(7, 21, '2024-02-20', 1, 'PA/1', 1, 1, 0, 0), "
      "(8, 2, '2024-03-01', 1, 'PZ/4', 1, 2, 0, 0), "     // first day of the period
      "(9, 20, '2024-03-10', 1, 'SK/1', 1, 1, 0, 0), "
      "(10, 16, '2024-03-15', 1, 'REM/1', 1, 1, 0, 0), "  // stocktaking differences of both signs
      "(11, 18, '2024-03-16', 1, 'PRZ/1', 1, 1, 0, 0), "  // price change
      "(12, 1, '2024-03-17', 1, 'OP/1', 1, 1, 2, 0), "    // packaging both ways
      "(13, 2, '2024-03-18', 1, 'PZ/5', 0, 1, 0, 0), "    // inactive
      "(14, 59, '2024-03-19', 1, 'X/59', 1, 1, 0, 0), "
      "(15, 60, '2024-03-19', 2, 'X/60', 1, 1, 0, 0), "
      "(16, 66, '2024-03-19', 3, 'X/66', 1, 1, 0, 0), "
      "(17, 100, '2024-03-19', 4, 'ZM/1', 1, 1, 0, 0), "
      "(18, 33, '2024-03-20', 1, 'FV/1', 1, 1, 0, 1), "   // an invoice that does not count
      "(19, 33, '2024-03-21', 1, 'FV/2', 1, 1, 0, 0), "
      "(20, 2, '2024-03-31', 9, 'PZ/6', 1, 2, 0, 0), "    // last day of the period
      "(21, 2, '2024-04-01', 1, 'PZ/7', 1, 2, 0, 0), "    // after the period
      "(22, 5, '2024-03-22', 1, 'WZ/1', 1, 1, 0, 0), "
      "(23, 2, '2024-03-25', 2, 'PZ/8', 1, 1, 0, 0), "    // later in the day, smaller id
      "(24, 2, '2024-03-25', 1, 'PZ/9', 1, 1, 0, 0), "
      "(25, 21, '2024-03-26', 1, 'PA/2', 1, 1, 0, 0), "
      "(26, 34, '2024-03-27', 1, 'KOR/1', 1, 1, 0, 0), "
      "(27, 2, '2024-03-28', 1, 'PZ/10', 1, 1, 0, 0), "   // quantities below a thousandth
      "(28, 21, '2024-03-29', 1, 'PA/3', 1, 1, 0, 0)",
      "INSERT INTO DokKontr (DokId, KontrId) VALUES (4, 101), (6, 101), (8, 102), (18, 100), (19, 101), (20, 100), "
      "(22, 102), (23, 100), (24, 102), (26, 103), (27, 102)",
      // positions: document, order, goods, position type, plus, minus
      "INSERT INTO PozDok (DokId, Kolejnosc, TowId, TypPoz, TypTowaru, Stawka, IloscPlus, IloscMinus, CenaMag, "
      "CenaDet) VALUES "
      "(1, 1, 1, 1, 0, 800, 100, 0, 2, 5), "
      "(2, 1, 1, 1, 0, 800, 10, 0, 2, 5), (2, 2, 3, 1, 0, 2300, 5, 0, 1, 1.5), (2, 3, 8, 1, 0, 800, 7.5, 0, 20, 30), "
      "(3, 1, 4, 1, 0, 800, 20.5, 0, 3, 4.25), "
      "(4, 1, 1, 1, 0, 800, 50, 0, 2, 5), "
      "(5, 1, 1, 1, 0, 800, 30, 0, 2, 5), "
      "(6, 1, 1, 1, 0, 800, 12, 0, 2, 5), (6, 2, 2, 1, 0, 800, 4, 0, 2, 3.99), "
      "(7, 1, 1, 4, 0, 800, 0, 3, 2, 5), "
      "(8, 1, 2, 1, 0, 800, 6, 0, 2, 3.99), (8, 2, 4, 1, 0, 800, 1.25, 0, 3, 4.25), (8, 3, 5, 1, 0, 800, 8, 0, 30, 49.9), "
      "(9, 1, 1, 4, 0, 800, 0, 5, 2, 5), (9, 2, 3, 4, 0, 2300, 0, 2, 1, 1.5), "
      "(10, 1, 3, 3, 0, 2300, 0, 1.5, 1, 1.5), (10, 2, 4, 3, 0, 800, 0.75, 0, 3, 4.25), "
      "(11, 1, 1, 6, 0, 800, 0, 0, 2, 5.5), "
      "(12, 1, 5, 2, 0, 800, 3, 1, 30, 49.9), "
      "(13, 1, 5, 1, 0, 800, 100, 0, 30, 49.9), "
      "(14, 1, 5, 1, 0, 800, 7, 0, 30, 49.9), (15, 1, 5, 1, 0, 800, 7, 0, 30, 49.9), "
      "(16, 1, 5, 1, 0, 800, 7, 0, 30, 49.9), (17, 1, 5, 4, 0, 800, 0, 7, 30, 49.9), "
      "(17, 2, 5, 1, 0, 2300, 7, 0, 30, 49.9), "
      "(18, 1, 3, 4, 0, 2300, 0, 4, 1, 1.5), "
      "(19, 1, 3, 4, 0, 2300, 0, 1, 1, 1.5), "
      "(20, 1, 2, 1, 0, 800, 2, 0, 2, 3.99), "
      "(21, 1, 2, 1, 0, 800, 50, 0, 2, 3.99), "
      "(22, 1, 4, 5, 0, 800, 1, 0, 3, 4.25), "
      "(23, 1, 3, 1, 0, 2300, 1, 0, 1, 1.5), (24, 1, 3, 1, 0, 2300, 1, 0, 1, 1.5), "
      "(25, 1, 7, 4, 0, 800, 0, 2, 5, 8.13), "
      "(26, 1, 1, 3, 0, 800, 0.5, 0, 2, 5), "
      // each 0.0014 counts as 0.001: 0.004 received ("0.00"), where the unrounded sum gives "0.01"
      "(27, 1, 8, 1, 0, 800, 0.0014, 0, 20, 30), (27, 2, 8, 1, 0, 800, 0.0014, 0, 20, 30), "
      "(27, 3, 8, 1, 0, 800, 0.0014, 0, 20, 30), (27, 4, 8, 1, 0, 800, 0.0014, 0, 20, 30), "
      "(28, 1, 8, 4, 0, 800, 0, 0.0025, 20, 30), (28, 2, 8, 6, 0, 800, 0, 0, 20, 30)",
  };
  for (const char* s : sql) Exec(s);
}

const Okres kMarzec{"2024-03-01", "2024-03-31"};

// The ways of summing each engine runs: the reader everywhere (on SQLite automatically with
// quantities only, and valuing every position), the server's sums on PostgreSQL; each
// automatic way also into the compact rows of a run that only writes the files.
struct Sumowanie {
  TRapObrMag::TSumowanieEksportu sposob;
  bool tylkoPliki;
  const char* opis;
};
std::vector<Sumowanie> Sumowania(kvtest::Engine silnik) {
  using S = TRapObrMag::TSumowanieEksportu;
  if (silnik == kvtest::Engine::SQLite)
    return {{S::Automatyczne, false, "czytnik"},
            {S::Automatyczne, true, "czytnik, wiersze zwarte"},
            {S::Czytnikiem, false, "czytnik z wartościami"}};
  return {{S::Automatyczne, false, "automatycznie (serwer)"},
          {S::Automatyczne, true, "automatycznie (serwer), wiersze zwarte"},
          {S::Czytnikiem, false, "czytnik"},
          {S::WBazie, false, "serwer"}};
}

TEST_P(EksportSilniki, HandBuiltShopMatchesTheIndependentAggregate) {
  SklepRecznie();
  // Day sequences beyond 65535 keep the order but do not fit the server's packed key: the goods
  // of such documents are summed again exactly. The last round's sequence would carry the
  // 21 March invoice past the 25 March receipts in a packed key (and name the wrong producer).
  for (const char* przesuniecie : {"", "UPDATE Dok SET KolejnyWDniu = KolejnyWDniu + 100000",
                                   "UPDATE Dok SET KolejnyWDniu = 1048576 WHERE DokId = 19"}) {
  if (*przesuniecie) Exec(przesuniecie);
  SCOPED_TRACE(*przesuniecie ? przesuniecie : "sekwencje zwykłe");
  for (const Sumowanie& sumowanie : Sumowania(GetParam()))
  for (bool pominZerowe : {false, true}) {
    SCOPED_TRACE(std::string(sumowanie.opis) + (pominZerowe ? ", Opuść zerowe pozycje" : ", wszystkie pozycje"));
    const std::string dat = Eksport(kMarzec, pominZerowe, sumowanie.sposob, sumowanie.tylkoPliki);
    EXPECT_EQ(dat, Oczekiwany(kMarzec, pominZerowe));
    // Spot checks of the rules the aggregate encodes.
    const std::string tekst = win::Cp852ToUtf8(dat);
    EXPECT_NE(tekst.find("5901,Żurek,szt,6,1,Spożywcze,Producent Żywiec,0.50,14.50,5.00,5.40\r\n"),
              std::string::npos) << tekst;
    EXPECT_NE(tekst.find("59 02,zupa  pomidorowa,szt,12,1,Spożywcze,Producent Żywiec,8.00,12.00,0.00,4.31\r\n"),
              std::string::npos) << tekst;
    EXPECT_NE(tekst.find("5903,Ćma,szt,0,1,Spożywcze,Producent Żywiec,2.00,2.50,4.50,2.46\r\n"), std::string::npos)
        << tekst;
    EXPECT_NE(tekst.find("5904,Cukier,kg,10,1,Spożywcze,Hurtownia Ćma,2.00,22.50,0.00,4.59\r\n"), std::string::npos)
        << tekst;
    EXPECT_NE(tekst.find("5905,Łosoś,kg,1,2,Ryby  owoce morza,Hurtownia Ćma,11.00,10.00,1.00,53.89\r\n"),
              std::string::npos) << tekst;
    EXPECT_NE(tekst.find("5908,Ser,kg,1,1,Spożywcze,Hurtownia Ćma,0.00,7.50,0.00,32.40\r\n"), std::string::npos)
        << tekst;
    EXPECT_EQ(tekst.find("Lody") == std::string::npos, pominZerowe);
    EXPECT_LT(tekst.find("Cukier"), tekst.find("Ćma"));
    if (!pominZerowe) {
      EXPECT_LT(tekst.find("Lody"), tekst.find("Łosoś"));
    }
    EXPECT_EQ(tekst.rfind("5901,Żurek"), tekst.rfind("\r\n", tekst.size() - 3) + 2);
  }
  }
}

TEST_P(EksportSilniki, DemoShopMatchesTheIndependentAggregate) {
  kvschema::TParametryDemo p;
  p.Towary = 300;  // two passes of goods ids (255 a query)
  p.Dokumenty = 600;
  kvschema::GenerujSklepDemo(Db(), p);
  const Okres okres{"2024-02-01", "2024-02-29"};
  for (const Sumowanie& sumowanie : Sumowania(GetParam()))
  for (bool pominZerowe : {false, true}) {
    SCOPED_TRACE(std::string(sumowanie.opis) + (pominZerowe ? ", Opuść zerowe pozycje" : ", wszystkie pozycje"));
    const std::string dat = Eksport(okres, pominZerowe, sumowanie.sposob, sumowanie.tylkoPliki);
    EXPECT_FALSE(dat.empty());
    EXPECT_EQ(dat, Oczekiwany(okres, pominZerowe));
  }
}

// The monthly and the weekly period from one pass over the positions (a month and a week in
// it, a month and a week after it): each period's files as the independent aggregate gives
// them for that period alone.
TEST_P(EksportSilniki, TwoPeriodsFromOnePassWriteWhatEachWritesAlone) {
  kvschema::TParametryDemo p;
  p.Towary = 300;
  p.Dokumenty = 600;
  kvschema::GenerujSklepDemo(Db(), p);
  const Okres miesiac{"2024-02-01", "2024-02-29"};
  for (const Okres& tydzien : {Okres{"2024-02-12", "2024-02-18"}, Okres{"2024-03-04", "2024-03-10"}})
  for (bool pominZerowe : {false, true}) {
    SCOPED_TRACE(std::string(tydzien.od) + (pominZerowe ? ", Opuść zerowe pozycje" : ", wszystkie pozycje"));
    std::string datTygodnia;
    const std::string dat = Eksport(miesiac, pominZerowe, TRapObrMag::TSumowanieEksportu::Automatyczne, true,
                                    &tydzien, &datTygodnia);
    EXPECT_EQ(dat, Oczekiwany(miesiac, pominZerowe));
    EXPECT_EQ(datTygodnia, Oczekiwany(tydzien, pominZerowe));
    EXPECT_NE(dat, datTygodnia);
  }
}

// More goods than a goods list in the query takes: one pass over every goods item (on
// PostgreSQL the server sums on the report's connection while the goods come on a second one),
// one and two periods.
TEST_P(EksportSilniki, ManyGoodsInOnePassMatchTheIndependentAggregate) {
  SklepPonadListe();
  // One goods item past the range of exact sums of doubles: summed again exactly (see above).
  Exec("INSERT INTO PozDok (DokId, Kolejnosc, TowId, TypPoz, TypTowaru, Stawka, IloscPlus, IloscMinus, CenaMag, "
       "CenaDet) SELECT MIN(DokId), 9999, 1, 1, 0, 800, 5000000000000.004, 0, 2, 7 FROM Dok "
       "WHERE Data > '2024-02-05' AND Data < '2024-02-29' AND Aktywny <> 0 AND TypDok NOT IN (14, 33, 59, 60, 66, 100)");
  const Okres miesiac{"2024-02-01", "2024-02-29"}, tydzien{"2024-02-12", "2024-02-18"};
  const std::string dat = Eksport(miesiac, true, TRapObrMag::TSumowanieEksportu::Automatyczne, true);
  EXPECT_EQ(dat, Oczekiwany(miesiac, true));
  std::string datTygodnia;
  EXPECT_EQ(Eksport(miesiac, false, TRapObrMag::TSumowanieEksportu::Automatyczne, true, &tydzien, &datTygodnia),
            Oczekiwany(miesiac, false));
  EXPECT_EQ(datTygodnia, Oczekiwany(tydzien, false));
}

// The lines of a ".dat" file whose assortment id (the fifth field) is `asId`.
std::string LinieAsortymentu(const std::string& dat, int asId) {
  std::string wynik;
  for (std::size_t od = 0; od < dat.size();) {
    std::size_t k = dat.find("\r\n", od);
    k = k == std::string::npos ? dat.size() : k + 2;
    const std::string linia = dat.substr(od, k - od);
    std::size_t p = 0;
    for (int i = 0; i < 4; ++i) p = linia.find(',', p) + 1;
    if (linia.compare(p, linia.find(',', p) - p, std::to_string(asId)) == 0) wynik += linia;
    od = k;
  }
  return wynik;
}

// A chosen assortment: every way of summing writes exactly the lines of its goods (the compact
// rows read the goods with the goods list's condition instead of reading the list apart).
TEST_P(EksportSilniki, AnAssortmentChoiceWritesExactlyTheLinesOfItsGoods) {
  SklepRecznie();
  const std::string wszystkie = Eksport(kMarzec, false);
  for (int asId : {1, 2}) {
    asortymenty = {asId};
    const std::string oczekiwany = LinieAsortymentu(wszystkie, asId);
    ASSERT_FALSE(oczekiwany.empty());
    ASSERT_NE(oczekiwany, wszystkie);
    for (const Sumowanie& sumowanie : Sumowania(GetParam())) {
      SCOPED_TRACE(std::string(sumowanie.opis) + ", asortyment " + std::to_string(asId));
      EXPECT_EQ(Eksport(kMarzec, false, sumowanie.sposob, sumowanie.tylkoPliki), oczekiwany);
    }
  }
}

// Without the shared goods buffer (kvraport and kestrovan run the export without loading it)
// the ways that are not the compact rows' (those never load it) write what they write with the
// buffer loaded, for every goods item and for a chosen assortment.
TEST_P(EksportSilniki, WithoutTheSharedGoodsBufferEveryWayWritesTheSameFiles) {
  SklepRecznie();
  for (std::vector<int> wybrane : {std::vector<int>{}, std::vector<int>{2}}) {
    asortymenty = wybrane;
    for (const Sumowanie& sumowanie : Sumowania(GetParam())) {
      if (sumowanie.tylkoPliki) continue;
      SCOPED_TRACE(std::string(sumowanie.opis) + (wybrane.empty() ? "" : ", asortyment 2"));
      bezBuforaWspolnego = false;
      const std::string zBuforem = Eksport(kMarzec, false, sumowanie.sposob, sumowanie.tylkoPliki);
      bezBuforaWspolnego = true;
      EXPECT_EQ(Eksport(kMarzec, false, sumowanie.sposob, sumowanie.tylkoPliki), zBuforem);
      if (wybrane.empty()) {
        EXPECT_EQ(zBuforem, Oczekiwany(kMarzec, false));
      }
    }
  }
}

// A goods item whose quantities pass the range where the server's sums of doubles stay exact
// (5 000 000 000 000 units on one receipt): on PostgreSQL it is summed again as bigints, and
// its line, like every other, is the independent aggregate's.
TEST_P(EksportSilniki, AGoodsItemPastTheRangeOfExactDoubleSumsIsSummedExactly) {
  SklepRecznie();
  Exec("INSERT INTO PozDok (DokId, Kolejnosc, TowId, TypPoz, TypTowaru, Stawka, IloscPlus, IloscMinus, CenaMag, "
       "CenaDet) VALUES (24, 2, 6, 1, 0, 800, 5000000000000.004, 0, 2, 7), (24, 3, 6, 1, 0, 800, 0.0014, 0, 2, 7)");
  const std::string oczekiwany = Oczekiwany(kMarzec, true);
  ASSERT_NE(win::Cp852ToUtf8(oczekiwany).find(",Lody,"), std::string::npos) << oczekiwany;
  for (const Sumowanie& sumowanie : Sumowania(GetParam())) {
    SCOPED_TRACE(sumowanie.opis);
    EXPECT_EQ(Eksport(kMarzec, true, sumowanie.sposob, sumowanie.tylkoPliki), oczekiwany);
  }
}

// A shop with more goods than one pass of ids holds: the server starts summing every goods item
// before the goods list is read. A chosen assortment's shorter list sends the export to passes
// by goods ids: the started sums are stopped and the lines are exactly the assortment's. The
// caller's connection is its own afterwards (its temporary table is still there).
TEST_P(EksportSilniki, AShortGoodsListStopsTheSumsStartedForAllAndWritesItsLines) {
  SklepPonadListe();
  Exec("CREATE TEMP TABLE kv_wlasne (x INTEGER)");
  const Okres miesiac{"2024-02-01", "2024-02-29"};
  const std::string wszystkie = Eksport(miesiac, false, TRapObrMag::TSumowanieEksportu::Automatyczne, true);
  EXPECT_EQ(wszystkie, Oczekiwany(miesiac, false));
  asortymenty = {1};
  const std::string oczekiwany = LinieAsortymentu(wszystkie, 1);
  ASSERT_FALSE(oczekiwany.empty());
  ASSERT_LT(std::count(oczekiwany.begin(), oczekiwany.end(), '\n'), 3000);
  EXPECT_EQ(Eksport(miesiac, false, TRapObrMag::TSumowanieEksportu::Automatyczne, true), oczekiwany);
  EXPECT_EQ(Wartosc("SELECT COUNT(*) FROM kv_wlasne"), "0");
}

// Names that differ only in case or accents, equal names, names that share long beginnings,
// and (in the second round) a name with a character the collation expands: the lines in the
// collation's order, equal names by goods id, as the independent aggregate orders them.
TEST_P(EksportSilniki, NamesTiedOnTheFirstLevelOrExpandedKeepTheCollationOrder) {
  SklepRecznie();
  const char* nazwy[] = {"ser żółty", "Ser żółty", "Ser zolty", "Ser żółty", "Sér żółty", "Ser żółty (10)",
                         "Ser żółty (9)", "Ser żółty(9)"};
  for (const char* ostatnia : {"ser  żółty", "Ser żółty ß"}) {
    SCOPED_TRACE(ostatnia);
    for (int id = 1; id <= 8; ++id)
      Exec(std::string("UPDATE Towar SET Nazwa = '") + (id == 8 ? ostatnia : nazwy[id - 1]) + "' WHERE TowId = " +
           std::to_string(id));
    for (const Sumowanie& sumowanie : Sumowania(GetParam())) {
      SCOPED_TRACE(sumowanie.opis);
      EXPECT_EQ(Eksport(kMarzec, false, sumowanie.sposob, sumowanie.tylkoPliki), Oczekiwany(kMarzec, false));
    }
  }
}

// A run that only writes the files, with nobody to see windows, opens no Qt application: the
// report asks the printer (and the graphics system behind it) only when it prints.
TEST_P(EksportSilniki, AnUnattendedFilesOnlyRunOpensNoQtApplication) {
  SklepRecznie();
  vcl::SetUserPresent(false);
  const std::string dat = Eksport(kMarzec, false, TRapObrMag::TSumowanieEksportu::Automatyczne, true);
  vcl::SetUserPresent(true);
  EXPECT_EQ(dat, Oczekiwany(kMarzec, false));
  EXPECT_EQ(QCoreApplication::instance(), nullptr);
}

// The user stops the export while its goods are read (on PostgreSQL the server sums them on the
// report's connection meanwhile while the goods come on a second one; on SQLite the name order
// is made in a thread of its own): the stop reaches the caller once the threads are done, no
// file is written, the caller has its own connection back and the next export on it gives the
// whole files.
TEST_P(EksportSilniki, AStopWhileTheGoodsAreReadEndsTheExportAndTheNextOneIsWhole) {
  SklepPonadListe();
  Exec("CREATE TEMP TABLE kv_wlasne (x INTEGER)");
  struct Przerywajacy : IRapPostep {
    void UstawTekst1(const AnsiString&) override {}
    void UstawTekst2(const AnsiString&) override {}
    void UstawTekst3(const AnsiString&) override {}
    void UstawProgress(int) override {}
    bool CzyPrzerwac() override { return ++pytan > 1; }  // asked every thousand goods read
    int pytan = 0;
  } przerywajacy;
  const Okres miesiac{"2024-02-01", "2024-02-29"};
  {
    TDmORXWDWykazy wykazy(nullptr, nullptr, Db());
    TFiltrObrMagOpcje o = Opcje(miesiac, false);
    TRapObrMag rap(&wykazy);
    rap.RodzajRaportu = 3;
    rap.UstawRodzaj();
    rap.TylkoPliki = true;
    ASSERT_EQ(rap.AkceptujParametry(&o), 1);
    rap.PrzygotujBO(&o.Magazyny, o.DataPocz, o.DataKon, o.CenaIlWart, o.RemZamykaOkres, false, nullptr);
    rap.Postep = &przerywajacy;
    EXPECT_THROW(rap.WczytajDane(nullptr), EAbort);
    EXPECT_EQ(przerywajacy.pytan, 2);
  }
  EXPECT_TRUE(fs::is_empty(katalog));
  EXPECT_EQ(Eksport(miesiac, true, TRapObrMag::TSumowanieEksportu::Automatyczne, true), Oczekiwany(miesiac, true));
  EXPECT_EQ(Wartosc("SELECT COUNT(*) FROM kv_wlasne"), "0");  // the caller's own connection
}

KV_INSTANTIATE_BOTH_ENGINES(EksportSilniki);

// PostgreSQL: a login allowed one connection, so that the second connection of the server's
// sums cannot be opened; the sums run on the one connection and the files are the same.
class EksportJednoPolaczenie : public EksportSilniki {};

TEST_P(EksportJednoPolaczenie, WithoutASecondConnectionTheSumsRunOnTheOne) {
  SklepPonadListe();
  const std::string rola = "kv_jedno_polaczenie_" + std::to_string(::getpid());
  Exec("CREATE ROLE " + rola + " LOGIN PASSWORD 'jedno' CONNECTION LIMIT 1");
  Exec("GRANT SELECT ON ALL TABLES IN SCHEMA public TO " + rola);
  {
    auto jedno = std::make_unique<TORXBazaDanych>(4);
    jedno->PolaczZAdresem(TORXBazaDanych::silnikPostgreSQL, AnsiString(TDb().Address() + " user=" + rola), "", "",
                          "jedno");
    TORXBazaDanych druga(4);
    EXPECT_THROW(druga.OdziedziczSesjeZTegoPolaczenia(jedno.get()), Exception);
    polaczenie = jedno.get();
    const Okres miesiac{"2024-02-01", "2024-02-29"};
    EXPECT_EQ(Eksport(miesiac, true, TRapObrMag::TSumowanieEksportu::Automatyczne, true), Oczekiwany(miesiac, true));
    polaczenie = nullptr;
  }
  Exec("DROP OWNED BY " + rola);
  Exec("DROP ROLE " + rola);
}

INSTANTIATE_TEST_SUITE_P(Engines, EksportJednoPolaczenie, ::testing::Values(::kvtest::Engine::PostgreSQL),
                         ::kvtest::EngineParamName);

}  // namespace
