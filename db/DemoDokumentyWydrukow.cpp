#include "db/DemoDokumentyWydrukow.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "db/DemoLiteraly.h"
#include "platform/db/KMQuery.h"
#include "platform/rtl/DateTime.h"
#include "platform/suite/ORXKierunekDokumentu.h"

namespace kvschema {
namespace {

int Liczba(TORXBazaDanych* db, const std::string& sql) {
  TKMQuery q;
  db->PowiazQuery(&q);
  q.GetSQL()->Add(AnsiString(sql));
  q.Open();
  return q.GetField(0)->GetAsInteger();
}

std::string N(double v) {
  char b[48];
  double r = std::round(v * 100) / 100;
  if (r == 0) r = 0;  // no "-0.00"
  std::snprintf(b, sizeof b, "%.2f", r);
  return b;
}

// Public holidays on which the central bank publishes no rate table: the fixed ones and
// Easter Monday and Corpus Christi of the year.
bool Swieto(TDateTime dzien) {
  unsigned short r, m, d;
  DecodeDate(dzien, r, m, d);
  static const int kStale[][2] = {{1, 1}, {1, 6}, {5, 1}, {5, 3}, {8, 15}, {11, 1}, {11, 11}, {12, 25}, {12, 26}};
  for (const auto& s : kStale)
    if (s[0] == m && s[1] == d) return true;
  // Easter Sunday (the anonymous Gregorian computus).
  const int a = r % 19, b = r / 100, c = r % 100, e = (19 * a + b - b / 4 - (b - (8 * b + 13) / 25) + 15) % 30;
  const int f = (32 + 2 * (b % 4) + 2 * (c / 4) - e - c % 4) % 7, g = (a + 11 * e + 22 * f) / 451;
  const int miesiac = (e + f - 7 * g + 114) / 31, dzienM = (e + f - 7 * g + 114) % 31 + 1;
  const double wielkanoc = std::floor(EncodeDate(r, miesiac, dzienM).Val);
  const double dd = std::floor(dzien.Val);
  return dd == wielkanoc + 1 || dd == wielkanoc + 60;
}

bool DzienTabeli(TDateTime dzien) {
  const int t = DayOfWeek(dzien);
  return t != 1 && t != 7 && !Swieto(dzien);
}

// A table of average rates: the last publishing day before `dzien`, and the table's number,
// the count of publishing days of its year up to that day ("063/A/NBP/2024").
struct TabelaKursow {
  TDateTime data;
  std::string numer;
};
TabelaKursow TabelaPrzed(TDateTime dzien) {
  TDateTime d(std::floor(dzien.Val) - 1);
  while (!DzienTabeli(d)) d = TDateTime(d.Val - 1);
  unsigned short r, m, dz;
  DecodeDate(d, r, m, dz);
  int numer = 0;
  for (TDateTime x = EncodeDate(r, 1, 1); x.Val <= d.Val; x = TDateTime(x.Val + 1))
    if (DzienTabeli(x)) ++numer;
  char b[32];
  std::snprintf(b, sizeof b, "%03d/A/NBP/%04d", numer, static_cast<int>(r));
  return {d, b};
}

struct Pozycja {
  int towId, stawka;
  double ilosc;  // > 0 received, < 0 issued
  double cena;   // net unit price
};

// The kinds whose lines move stock: sales, receipts, issues, returns, transfers, stocktaking,
// packaging turnover and corrections (not orders, payments, cash, fuel or press settlements).
bool RuchMagazynowy(int typ) {
  static const int kTypy[] = {1, 2, 3, 4, 5, 7, 8, 11, 12, 16, 21, 33, 34, 35, 36};
  for (int t : kTypy)
    if (t == typ) return true;
  return false;
}

// A stock line's kind: packaging turnover both ways, a stocktaking difference, a receipt or an
// issue by its sign.
int TypPozycji(int typ, double ilosc) {
  if (typ == 1) return 2;
  if (typ == 16) return 3;
  return ilosc > 0 ? 1 : ilosc < 0 ? 4 : 0;
}

class Dokumenty {
public:
  Dokumenty(TORXBazaDanych* db, TDateTime dzien) : db_(db), dzien_(dzien) {
    id_ = Liczba(db, "select coalesce(max(DokId), 0) from Dok") + 1;
    pierwszy_ = id_;
  }

  // Adds a document with its positions and VAT breakdown; answers its id. The totals and VAT
  // rows are summed in the document's direction, as its lines print: a correction that lowers
  // an invoice stores them negative.
  int Dodaj(int typ, const std::string& nr, int magId, int kontrId, const std::vector<Pozycja>& poz,
            bool aktywny = true, int opcja1 = 0, int opcja2 = 0) {
    int id = id_++;
    const bool ruch = aktywny && RuchMagazynowy(typ);
    double netto = 0, podatek = 0;
    std::vector<std::pair<int, std::pair<double, double>>> rozbicie;
    int kolejnosc = 0;
    for (const Pozycja& p : poz) {
      double n = std::round(std::fabs(p.ilosc) * p.cena * 100) / 100;
      double v = p.stawka > 0 ? std::round(n * p.stawka / 100.0) / 100 : 0;
      double znak = p.ilosc < 0 ? -1 : 1;
      Exec("insert into PozDok (DokId, Kolejnosc, TowId, TypPoz, Stawka, IloscPlus, IloscMinus, Wartosc, CenaDet, "
           "CenaMag, Netto, Podatek, CenaPoRabacie, CenaPrzedRabatem, CenaDomyslna) values (" +
           SqlLiczba(id) + ", " + SqlLiczba(++kolejnosc) + ", " + SqlLiczba(p.towId) + ", " + SqlLiczba(ruch ? TypPozycji(typ, p.ilosc) : 0) + ", " +
           SqlLiczba(p.stawka) + ", " + N(p.ilosc > 0 ? p.ilosc : 0) +
           ", " + N(p.ilosc < 0 ? -p.ilosc : 0) + ", " + N(znak * n) + ", " + N(p.cena) + ", " + N(p.cena * 0.7) + ", " +
           N(znak * n) + ", " + N(znak * v) + ", " + N(p.cena) + ", " + N(p.cena) + ", " + N(p.cena) + ")");
      const double kn = WartoscWKierunkuDokumentu(n, p.ilosc, typ);
      const double kv = WartoscWKierunkuDokumentu(v, p.ilosc, typ);
      netto += kn;
      podatek += kv;
      bool jest = false;
      for (auto& r : rozbicie)
        if (r.first == p.stawka) r.second.first += kn, r.second.second += kv, jest = true;
      if (!jest) rozbicie.push_back({p.stawka, {kn, kv}});
    }
    for (const auto& r : rozbicie)
      Exec("insert into RozbicieDok (DokId, Stawka, Netto, Podatek, NettoDet, PodatekDet) values (" + SqlLiczba(id) + ", " +
           SqlLiczba(r.first) + ", " + N(r.second.first) + ", " + N(r.second.second) + ", " + N(r.second.first) + ", " +
           N(r.second.second) + ")");
    std::string data = FormatDateTime("yyyy-mm-dd", dzien_).str();
    Exec("insert into Dok (DokId, TypDok, Data, DataDod, KolejnyWDniu, NrDok, Aktywny, MagId, UzId, Opcja1, Opcja2, "
         "Netto, Podatek, Razem, DoZaplaty, TerminPlat, Zmiana) values (" +
         SqlLiczba(id) + ", " + SqlLiczba(typ) + ", " + SqlTekst(data) + ", " + SqlTekst(data) + ", " + SqlLiczba(100 + id - pierwszy_) + ", " + SqlTekst(nr) + ", " +
         SqlLiczba(aktywny ? 1 : 0) + ", " + SqlLiczba(magId) + ", 1, " + SqlLiczba(opcja1) + ", " + SqlLiczba(opcja2) + ", " + N(netto) + ", " +
         N(podatek) + ", " + N(netto + podatek) + ", " + N(netto + podatek) + ", 14, " + SqlTekst(data + " 12:00:00") + ")");
    if (kontrId > 0) Exec("insert into DokKontr (DokId, KontrId) values (" + SqlLiczba(id) + ", " + SqlLiczba(kontrId) + ")");
    return id;
  }
  // Puts `rozbicie` (rate, net, tax) in place of a document's VAT breakdown and totals; its
  // positions and its amount to pay stay.
  struct Stawka {
    int stawka;
    double netto, podatek;
  };
  void UstawRozbicie(int id, const std::vector<Stawka>& rozbicie) {
    Exec("delete from RozbicieDok where DokId = " + SqlLiczba(id));
    double netto = 0, podatek = 0;
    for (const Stawka& r : rozbicie) {
      Exec("insert into RozbicieDok (DokId, Stawka, Netto, Podatek, NettoDet, PodatekDet) values (" + SqlLiczba(id) + ", " +
           SqlLiczba(r.stawka) + ", " + N(r.netto) + ", " + N(r.podatek) + ", " + N(r.netto) + ", " + N(r.podatek) + ")");
      netto += r.netto;
      podatek += r.podatek;
    }
    Exec("update Dok set Netto = " + N(netto) + ", Podatek = " + N(podatek) + ", Razem = " + N(netto + podatek) +
         " where DokId = " + SqlLiczba(id));
  }
  void Tekst(int dok, int znaczenie, const std::string& t) {
    Exec("insert into TekstDok (DokId, Znaczenie, Tekst) values (" + SqlLiczba(dok) + ", " + SqlLiczba(znaczenie) + ", " + SqlTekst(t) + ")");
  }
  void Exec(const std::string& sql) { db_->ExecSQL(AnsiString(sql)); }
  int Pierwszy() const { return pierwszy_; }
  int Ile() const { return id_ - pierwszy_; }

private:
  TORXBazaDanych* db_;
  TDateTime dzien_;
  int id_, pierwszy_;
};

}  // namespace

TWynikDokumentowWydrukow GenerujDokumentyWydrukow(TORXBazaDanych* db, const TParametryDemo& p) {
  bool own = !db->GetWTransakcji();
  if (own) db->StartTransakcji();
  try {
    Dokumenty d(db, p.DataPoczatkowa + p.Dni);
    int odbiorca = Liczba(db, "select min(KontrId) from Kontrahent where Odbiorca <> 0");
    int platnik = Liczba(db, "select max(KontrId) from Kontrahent where Odbiorca <> 0");
    int dostawca = Liczba(db, "select min(KontrId) from Kontrahent where Dostawca <> 0");
    int mag2 = p.Magazyny > 1 ? 2 : 1;
    auto towar = [&](int stawka) {
      return Liczba(db, "select coalesce(min(TowId), 1) from Towar where TypTowaru = 0 and Stawka = " + SqlLiczba(stawka));
    };
    int t23 = towar(2300), t8 = towar(800), t5 = towar(500);
    int opak = Liczba(db, "select coalesce(min(TowId), 1) from Towar where TypTowaru = 1");
    // The euro rates: the day's (the last table before the documents' day) and the one before.
    const TabelaKursow tabela = TabelaPrzed(p.DataPoczatkowa + p.Dni);
    const TabelaKursow tabelaPoprz = TabelaPrzed(tabela.data);
    auto kurs = [&](int dok, const TabelaKursow& t, const char* wartosc) {
      d.Exec("insert into DokKurs (DokId, Znaczenie, WalId, Kurs, Data, NrTabeli) values (" + SqlLiczba(dok) + ", 1, 2, " +
             wartosc + ", " + SqlTekst(FormatDateTime("yyyy-mm-dd", t.data).str()) + ", " + SqlTekst(t.numer) + ")");
    };

    // What the printouts read besides the documents.
    int firma = Liczba(db, "select coalesce(max(KontrId), 0) + 1 from Kontrahent");
    d.Exec("insert into Kontrahent (KontrId, Nazwa, Skrot, Kod, Ulica, NrDomu, Miasto, NIP, Telefon, Email) values (" +
           SqlLiczba(firma) + ", 'Sklep Demonstracyjny Sp. z o.o.', 'SKLEP DEMO', '00-001', 'Handlowa', '1', 'Warszawa', "
           "'5250001009', '22 100 00 00', 'biuro@sklep-demo.pl')");
    d.Exec("insert into Firma (FirmaId, KontrId) values (1, " + SqlLiczba(firma) + ")");
    d.Exec("insert into Bank (BankId, Nazwa, Adres, SWIFT) values (1, 'Bank Demonstracyjny S.A.', "
           "'ul. Bankowa 1, 00-950 Warszawa', 'BDEMPLPW')");
    d.Exec("insert into KontoBankowe (KBId, BankId, Numer, Nazwa, Typ) values "
           "(1, 1, 'PL61109010140000071219812874', 'Rachunek bieżący', 0), "
           "(2, 1, 'PL27114020040000300201355387', 'Rachunek VAT', 1), "
           "(3, 1, 'PL27109010140000071219813001', 'Rachunek walutowy EUR', 2)");
    d.Exec("insert into FormaPlatnosci (FormaId, Nazwa, Skrot, ZTerminem) values "
           "(1, 'gotówka', 'G', 0), (2, 'przelew', 'P', 1), (3, 'karta', 'K', 0)");
    d.Exec("insert into KontrAdres (KontrId, NrAdresu, Nazwa, Ulica, NrDomu, Kod, Miejscowosc, Telefon, Komentarz) values "
           "(" + SqlLiczba(odbiorca) + ", 0, 'Siedziba', 'Główna', '10', '30-001', 'Kraków', '12 300 00 00', ''), "
           "(" + SqlLiczba(odbiorca) + ", 1, 'Magazyn', 'Składowa', '4', '30-002', 'Kraków', '', 'dostawy 6-14')");
    d.Exec("insert into Kraj (Kod, Nazwa) values ('PL', 'Polska'), ('DE', 'Niemcy'), ('CZ', 'Czechy')");

    // Sales invoice with three VAT rates, a payer, a bank account and a KSeF number.
    int fv = d.Dodaj(33, "FV 1/DEMO", 1, odbiorca, {{t23, 2300, -2, 100}, {t8, 800, -5, 12.5}, {t5, 500, -10, 3.2}});
    d.Exec("insert into DokDane (DokId, PlatnikId, KBId, FormaPlat, RodzajSprzedazy, TypSprzedazy, StatusWysylkiKSeF, "
           "RodzajWysylkiKSeF, DataWystKSeF) values (" + SqlLiczba(fv) + ", " + SqlLiczba(platnik) + ", 1, 2, 0, 2, 4, 1, " +
           SqlTekst(FormatDateTime("yyyy-mm-dd", p.DataPoczatkowa + p.Dni).str() + " 12:05:00") + ")");
    d.Tekst(fv, 311, "5250001009-20240331-0A1B2C-3D4E5F-6A");
    d.Tekst(fv, 30, "ZAM/2024/117");
    d.Tekst(fv, 8, "Dziękujemy za zakupy.");
    // A correction is two documents: the correction holds the corrected lines as they stand
    // after it, its second document the same lines as they stood before; what is to pay (or
    // to refund) is the difference. Both follow the invoice they correct.
    auto korekta = [&](const std::string& nr, int faktura, int kontr, const std::vector<Pozycja>& przed,
                       const std::vector<Pozycja>& po, const std::string& powod) {
      int k = d.Dodaj(34, nr, 1, kontr, po);
      int k2 = d.Dodaj(35, nr, 1, kontr, przed);
      d.Exec("update Dok set DoZaplaty = (select K.Razem - P.Razem from Dok K, Dok P where K.DokId = " + SqlLiczba(k) +
             " and P.DokId = " + SqlLiczba(k2) + ") where DokId = " + SqlLiczba(k));
      d.Exec("insert into Zaleznosc (DokId, PoprzedniDokId) values (" + SqlLiczba(k) + ", " + SqlLiczba(faktura) + "), (" + SqlLiczba(k2) +
             ", " + SqlLiczba(k) + ")");
      d.Exec("insert into Rozlicza (DokId, RozliczanyDokId) values (" + SqlLiczba(k) + ", " + SqlLiczba(faktura) + ")");
      d.Tekst(k, 17, powod);
      return std::make_pair(k, k2);
    };
    // The invoice's correction: one of the two bottles of washing-up liquid came back.
    korekta("FK 1/DEMO", fv, odbiorca, {{t23, 2300, -2, 100}}, {{t23, 2300, -1, 100}}, "zwrot towaru");
    // Advance invoice and the final invoice that settles it.
    int zal = d.Dodaj(33, "FZAL 1/DEMO", 1, odbiorca, {{t23, 2300, -1, 500}}, true, 0, 0);
    // An advance invoice issues no goods: the final invoice does.
    d.Exec("update PozDok set TypPoz = 0 where DokId = " + SqlLiczba(zal));
    int fin = d.Dodaj(33, "FV 2/DEMO", 1, odbiorca, {{t23, 2300, -6, 100}});
    d.Exec("insert into Rozlicza (DokId, RozliczanyDokId) values (" + SqlLiczba(fin) + ", " + SqlLiczba(zal) + ")");
    d.Exec("insert into DokDane (DokId, KBId, FormaPlat, FakturaZaliczkowa) values (" + SqlLiczba(zal) + ", 1, 2, 1), (" + SqlLiczba(fin) +
           ", 1, 2, 2)");
    // What the advance (615.00) leaves of the final invoice (738.00).
    d.Exec("update Dok set DoZaplaty = 123 where DokId = " + SqlLiczba(fin));
    // Own receipts on a till.
    int par = d.Dodaj(21, "PAR 1/DEMO", mag2, 0, {{t8, 800, -1, 12.5}, {t5, 500, -3, 3.2}});
    d.Exec("insert into DokKasa (DokId, KasaId) values (" + SqlLiczba(par) + ", 1)");
    d.Exec("insert into DokDane (DokId, FormaPlat) values (" + SqlLiczba(par) + ", 3)");
    d.Tekst(par, 16, "S-000123;K1");
    d.Tekst(par, 253, "ABC1234567");
    d.Tekst(par, 87, "LO;3921;WAW;12;2024-03-31;KP-77");
    d.Exec("insert into Lotnisko (Kod, Nazwa) values ('WAW', 'Warszawa Chopin')");
    // A return to that receipt.
    int zwp = d.Dodaj(8, "ZWP 1/DEMO", mag2, 0, {{t5, 500, 1, 3.2}});
    d.Exec("insert into Rozlicza (DokId, RozliczanyDokId) values (" + SqlLiczba(zwp) + ", " + SqlLiczba(par) + ")");
    d.Tekst(zwp, 29, "PAR 1/DEMO");
    d.Tekst(zwp, 27, "0;0;0;0;0;0;4.5;0;0;0");
    // The receipt paid partly by card and in euro, with a loyalty card; an invoice made from it.
    d.Exec("update Dok set Zaplacono = 50, Kwota5 = 20, Kwota7 = 8.62, Kwota8 = 2 where DokId = " + SqlLiczba(par));
    d.Tekst(par, 33, "5;KLIENT-0042;1;2024-01-01");
    int fpar = d.Dodaj(36, "FP 1/DEMO", mag2, odbiorca, {{t8, 800, -1, 12.5}, {t5, 500, -3, 3.2}});
    d.Exec("insert into Rozlicza (DokId, RozliczanyDokId) values (" + SqlLiczba(fpar) + ", " + SqlLiczba(par) + ")");
    d.Exec("insert into DokDane (DokId, FormaPlat) values (" + SqlLiczba(fpar) + ", 3)");
    d.Tekst(fpar, 27, "1250;0;0;3000;0;0;0;0;0;0");
    d.Tekst(fpar, 29, "PAR 1/DEMO");
    d.Tekst(fpar, 281, "S-000123");
    d.Tekst(fpar, 282, "1/0001");
    d.Tekst(fpar, 283, "1/0001 z 2024-03-31");
    // Goods receipt settled by a purchase invoice in euro.
    int pz = d.Dodaj(2, "PZ 1/DEMO", 1, dostawca, {{t23, 2300, 10, 60}, {t8, 800, 20, 7}});
    int fz = d.Dodaj(31, "FZ 1/DEMO", 1, dostawca, {});
    d.Exec("insert into Rozlicza (DokId, RozliczanyDokId) values (" + SqlLiczba(fz) + ", " + SqlLiczba(pz) + ")");
    d.Exec("insert into DokDane (DokId, FormaPlat, WalId, WalIdPlatnosci, RodzajZakupu) values (" + SqlLiczba(fz) + ", 2, 2, 2, 2)");
    kurs(fz, tabelaPoprz, "4.3125");
    // What it asks to pay (889.20) in euro at its rate.
    d.Exec("insert into DokWaluta (DokId, WalId, WalKwota, DokKwota, Kurs) values (" + SqlLiczba(fz) + ", 2, 206.19, 889.20, 4.3125)");
    d.Tekst(fz, 276, "FW 1/DEMO");
    // Its totals and VAT rows are those of the receipt it settles.
    d.Exec("update Dok set Netto = 740, Podatek = 149.2, Razem = 889.2, DoZaplaty = 889.2 where DokId = " + SqlLiczba(fz));
    d.Exec("insert into RozbicieDok (DokId, Stawka, Netto, Podatek, NettoDet, PodatekDet) values (" + SqlLiczba(fz) +
           ", 800, 140, 11.2, 0, 0), (" + SqlLiczba(fz) + ", 2300, 600, 138, 0, 0)");
    // Goods issue, transfer between warehouses, stocktaking.
    int wz = d.Dodaj(5, "WZ 1/DEMO", 1, odbiorca, {{t5, 500, -4, 3.2}});
    // A return to the goods issue; the invoice settles both. A return of a delivery and a
    // delivery breakdown that follow the goods receipt.
    int zw = d.Dodaj(7, "ZW 1/DEMO", 1, odbiorca, {{t5, 500, 1, 3.2}});
    d.Exec("insert into Zaleznosc (DokId, PoprzedniDokId) values (" + SqlLiczba(zw) + ", " + SqlLiczba(wz) + ")");
    d.Exec("insert into Rozlicza (DokId, RozliczanyDokId) values (" + SqlLiczba(fv) + ", " + SqlLiczba(wz) + "), (" + SqlLiczba(fv) + ", " +
           SqlLiczba(zw) + ")");
    int zd = d.Dodaj(3, "ZD 1/DEMO", 1, dostawca, {{t23, 2300, -1, 60}});
    int rd = d.Dodaj(4, "RD 1/DEMO", 1, dostawca, {{t8, 800, -1, 7}});
    d.Exec("insert into Zaleznosc (DokId, PoprzedniDokId) values (" + SqlLiczba(zd) + ", " + SqlLiczba(pz) + "), (" + SqlLiczba(rd) + ", " +
           SqlLiczba(pz) + ")");
    int mm = d.Dodaj(11, "MM 1/DEMO", 1, 0, {{t8, 800, -3, 7}});
    int mmp = d.Dodaj(12, "MM 1/DEMO", mag2, 0, {{t8, 800, 3, 7}});
    d.Exec("insert into Zaleznosc (DokId, PoprzedniDokId) values (" + SqlLiczba(mmp) + ", " + SqlLiczba(mm) + ")");
    d.Dodaj(16, "REM 1/DEMO", mag2, 0, {{t5, 500, 1, 3.2}}, true, 0, 1);
    // A customer's order and an order to a supplier (no stock movement: inactive for stock).
    int zo = d.Dodaj(49, "ZO 1/DEMO", 1, odbiorca, {{t23, 2300, 3, 100}}, false);
    d.Tekst(zo, 30, "telefonicznie");
    d.Dodaj(50, "ZAM 1/DEMO", 1, dostawca, {{t8, 800, 50, 7}}, false);
    // Cash-shift settlement with its closing, settlement and deposit, in złoty and euro.
    int rz = d.Dodaj(56, "RZ 1/DEMO", mag2, 0, {});
    int zz = d.Dodaj(57, "ZZ 1/DEMO", mag2, 0, {});
    int rk = d.Dodaj(58, "RK 1/DEMO", mag2, 0, {});
    int kw = d.Dodaj(95, "KW 1/DEMO", mag2, 0, {});
    for (int nast : {zz, rk, kw}) d.Exec("insert into Zaleznosc (DokId, PoprzedniDokId) values (" + SqlLiczba(nast) + ", " + SqlLiczba(rz) + ")");
    d.Exec("insert into DokKasa (DokId, KasaId) values (" + SqlLiczba(rz) + ", 1)");
    d.Exec("insert into DokWaluta (DokId, WalId, WalKwota, DokKwota, Kurs) values "
           "(" + SqlLiczba(rz) + ", 1, 200, 200, 1), (" + SqlLiczba(rz) + ", 2, 20, 86.25, 4.3125), "
           "(" + SqlLiczba(zz) + ", 1, 1850.4, 1850.4, 1), (" + SqlLiczba(zz) + ", 2, 70, 301.88, 4.3125), "
           "(" + SqlLiczba(rk) + ", 1, 1650.4, 1650.4, 1), (" + SqlLiczba(rk) + ", 2, 50, 215.63, 4.3125), "
           "(" + SqlLiczba(kw) + ", 1, 150, 150, 1)");
    // Packaging turnover settled against the invoice.
    int op = d.Dodaj(1, "OP 1/DEMO", 1, odbiorca, {{opak, 2300, -12, 0.5}}, true, 1);
    d.Exec("insert into Rozlicza (DokId, RozliczanyDokId) values (" + SqlLiczba(fv) + ", " + SqlLiczba(op) + ")");
    // The company's data as they stood from the first day; the gastronomy services of the
    // first list; a restaurant invoice printed with them.
    d.Exec("insert into KontrHist (HistId, SklepId, OdDnia, Nazwa, Ulica, NrDomu, Kod, Miasto, NIP, Bank, Konto) values "
           "(1, -1, " + SqlTekst(FormatDateTime("yyyy-mm-dd", p.DataPoczatkowa).str()) + ", 'Sklep Demonstracyjny Sp. z o.o.', "
           "'Handlowa', '1', '00-001', 'Warszawa', '5250001009', 'Bank Demonstracyjny S.A.', "
           "'PL61109010140000071219812874')");
    int usluga = Liczba(db, "select coalesce(min(TowId), " + SqlLiczba(t8) + ") from Towar where TypTowaru = 2");
    d.Exec("insert into UslugaGastro (Rodzaj, Kolejnosc, Stawka, TowId) values (0, 1, 800, " + SqlLiczba(usluga) +
           "), (0, 2, 2300, " + SqlLiczba(usluga) + ")");
    int fg = d.Dodaj(33, "FG 1/DEMO", mag2, odbiorca, {{t8, 800, -2, 12.5}, {t23, 2300, -1, 100}, {t8, 800, -1, 12.5}});
    d.Exec("insert into DokDane (DokId, FormaPlat, UslugiGastro) values (" + SqlLiczba(fg) + ", 1, 1)");
    // A shop's invoice copied to the head office: a shop keeping the second warehouse, its
    // user and till, its data of the day.
    int sklep = Liczba(db, "select coalesce(max(KontrId), 0) + 1 from Kontrahent");
    d.Exec("insert into Kontrahent (KontrId, Nazwa, Skrot, Miasto, NIP) values (" + SqlLiczba(sklep) +
           ", 'Sklep Filia Kraków', 'FILIA', 'Kraków', '6760001122')");
    d.Exec("insert into Sklep (SklepId, NrSklepu, MagId, Rola) values (" + SqlLiczba(sklep) + ", 2, " + SqlLiczba(mag2) + ", 0)");
    d.Exec("insert into SklepUzytkownik (SklepId, SklepUzId, Identyfikator, Nazwisko, NrKasjera) values (" + SqlLiczba(sklep) +
           ", 1, 'FILIA1', 'Anna Filialna', 1)");
    d.Exec("insert into SklepKasa (SklepId, SklepKasaId, Nazwa) values (" + SqlLiczba(sklep) + ", 1, 'Kasa filii')");
    d.Exec("insert into SklepMagazyn (SklepId, SklepMagId, MagId, Nazwa) values (" + SqlLiczba(sklep) + ", 1, " + SqlLiczba(mag2) +
           ", 'Magazyn filii')");
    d.Exec("insert into KontrHist (HistId, SklepId, OdDnia, Nazwa, Miasto, NIP) values (2, " + SqlLiczba(sklep) + ", " +
           SqlTekst(FormatDateTime("yyyy-mm-dd", p.DataPoczatkowa).str()) + ", 'Filia Kraków (dane historyczne)', 'Kraków', "
           "'6760001122')");
    int fs = d.Dodaj(33, "FV 1/FILIA", mag2, odbiorca, {{t23, 2300, -1, 100}});
    d.Exec("insert into SklepDok (SklepId, SklepDokId, DokId, SklepMagId, SklepKasaId, SklepUzId, TypDok, Data, "
           "KolejnyWDniu, NrDok, Aktywny) select " + SqlLiczba(sklep) + ", 1, DokId, 1, 1, 1, TypDok, Data, KolejnyWDniu, NrDok, "
           "Aktywny from Dok where DokId = " + SqlLiczba(fs));
    // The shop's own bank account, which its invoice names by the shop's id.
    d.Exec("insert into SklepBank (SklepId, SklepBankId, Nazwa, Adres, SWIFT) values (" + SqlLiczba(sklep) +
           ", 1, 'Bank Spółdzielczy w Krakowie', 'ul. Długa 2, 31-147 Kraków', 'BSKRPLPK')");
    d.Exec("insert into SklepKontoBankowe (SklepId, SklepKBId, SklepBankId, Numer, Nazwa, Typ) values (" + SqlLiczba(sklep) +
           ", 3, 1, 'PL83 8591 0007 0020 0000 1234 5678', 'Rachunek filii', 0)");
    d.Exec("insert into DokDane (DokId, FormaPlat, SklepKBId) values (" + SqlLiczba(fs) + ", 2, 3)");
    // The shift's vouchers and cards by kind: opening, closing and settled amounts.
    d.Exec("insert into DokFormaSzczeg (DokId, Rodzaj, Kolejnosc, Nazwa, Kwota) values "
           "(" + SqlLiczba(rz) + ", 0, 1, 'Bon Sodexo', 50), (" + SqlLiczba(rz) + ", 1, 1, 'Visa', 0), "
           "(" + SqlLiczba(zz) + ", 0, 1, 'Bon Sodexo', 120), (" + SqlLiczba(zz) + ", 0, 2, 'Bon Edenred', 40), "
           "(" + SqlLiczba(zz) + ", 1, 1, 'Visa', 830.5), (" + SqlLiczba(zz) + ", 1, 2, 'Mastercard', 210), "
           "(" + SqlLiczba(rk) + ", 0, 1, 'Bon Sodexo', 70), (" + SqlLiczba(rk) + ", 0, 2, 'Bon Edenred', 40), "
           "(" + SqlLiczba(rk) + ", 1, 1, 'Visa', 830.5), (" + SqlLiczba(rk) + ", 1, 2, 'Mastercard', 210)");
    // A bank payment settling the sales invoice and the purchase invoice paid in euro.
    int wb = d.Dodaj(121, "WB 1/DEMO", 1, odbiorca, {});
    kurs(wb, tabelaPoprz, "4.3125");
    // Its amount: the sum of what it settles in złoty (500.00 in, the purchase invoice's whole
    // 206.19 EUR out at the rate).
    d.Exec("update Dok set Razem = -389.19, DoZaplaty = -389.19 where DokId = " + SqlLiczba(wb));
    d.Exec("insert into Rozlicza (DokId, RozliczanyDokId) values (" + SqlLiczba(wb) + ", " + SqlLiczba(fv) + "), (" + SqlLiczba(wb) + ", " +
           SqlLiczba(fz) + ")");
    d.Exec("insert into RozliczaDane (DokId, RozliczanyDokId, Rozliczenie, DodRozliczenie, PomRozliczenie, Zaplacono, "
           "ZaplaconoPodatek, DoZaplaty, Saldo, WalIdPlatnosci, ZaCo, KomentarzWB) values "
           "(" + SqlLiczba(wb) + ", " + SqlLiczba(fv) + ", 500, 0, null, 500, 93.5, 0, 0, null, 'za towar', ''), "
           "(" + SqlLiczba(wb) + ", " + SqlLiczba(fz) + ", -206.19, 0, null, -206.19, 0, 0, 0, 2, 'FW 1/DEMO', 'przelew SEPA')");
    // A fuel delivery into a tank chamber and a tank state (no stock movement).
    int dp = d.Dodaj(91, "DP 1/DEMO", 1, dostawca, {{t23, 2300, 0, 5.2}});
    int sz = d.Dodaj(92, "SZ 1/DEMO", 1, 0, {{t23, 2300, 0, 0}});
    d.Exec("insert into TekstPoz (DokId, Kolejnosc, Znaczenie, Tekst) values "
           "(" + SqlLiczba(dp) + ", 1, 98, '0;0;2;1;10100;10000;8300;830;12.5;150;11.2;5050;5000;12.1;15120;14990;2000;ZB2;"
           "2024-04-01 06:00:00;2024-04-01 06:45:00'), "
           "(" + SqlLiczba(sz) + ", 1, 99, '15120;0;1620;0;12.1;14990;2000;512340;-3;ZB2;D1;W3')");
    // An order for 300.00 paid 100.00 in advance: the advance invoice with its payment split
    // stored by rate, the final invoice settling it with 200.00 left to pay, a correction of
    // the advance invoice and one of the final invoice, each with its second document.
    int zal2 = d.Dodaj(33, "FZAL 2/DEMO", 1, odbiorca, {{t23, 2300, -2, 100}, {t8, 800, -4, 12.5}});
    d.Exec("update PozDok set TypPoz = 0 where DokId = " + SqlLiczba(zal2));
    int fin2 = d.Dodaj(33, "FV 3/DEMO", 1, odbiorca, {{t23, 2300, -2, 100}, {t8, 800, -4, 12.5}});
    d.Exec("update Dok set DoZaplaty = 100 where DokId = " + SqlLiczba(zal2));
    d.Exec("update Dok set DoZaplaty = 200 where DokId = " + SqlLiczba(fin2));
    d.Exec("insert into RozbicieZaplaty (DokId, Stawka, Netto, Podatek) values (" + SqlLiczba(zal2) + ", 800, 16.67, 1.33), (" +
           SqlLiczba(zal2) + ", 2300, 66.67, 15.33)");
    d.Exec("insert into Rozlicza (DokId, RozliczanyDokId) values (" + SqlLiczba(fin2) + ", " + SqlLiczba(zal2) + ")");
    d.Exec("insert into DokDane (DokId, KBId, FormaPlat, FakturaZaliczkowa) values (" + SqlLiczba(zal2) + ", 1, 2, 1), (" +
           SqlLiczba(fin2) + ", 1, 2, 2)");
    // One of the four packs of paprika came back: the advance invoice's correction and the
    // final invoice's, the second document of each keeping what is left to pay.
    auto korektaZaliczek = [&](const std::string& nr, int faktura, int rodzajFaktury, double doZaplaty) {
      const auto k = korekta(nr, faktura, odbiorca, {{t8, 800, -4, 12.5}}, {{t8, 800, -3, 12.5}}, "zwrot towaru");
      d.Exec("update Dok set DoZaplaty = " + N(doZaplaty) + " where DokId = " + SqlLiczba(k.second));
      d.Exec("insert into DokDane (DokId, KBId, FormaPlat, FakturaZaliczkowa) values (" + SqlLiczba(k.second) + ", 1, 2, " +
             SqlLiczba(rodzajFaktury) + ")");
      return k;
    };
    // The advance invoice's correction corrects what that invoice invoiced, the advance's split
    // by rate (100.00), not the order: before, the split; after, 13.50 less at 8 %.
    const auto fkz = korektaZaliczek("FKZ 1/DEMO", zal2, 1, 86.5);
    d.UstawRozbicie(fkz.second, {{800, 16.67, 1.33}, {2300, 66.67, 15.33}});
    d.UstawRozbicie(fkz.first, {{800, 4.17, 0.33}, {2300, 66.67, 15.33}});
    korektaZaliczek("FK 2/DEMO", fin2, 2, 186.5);
    // Two press titles (press goods), a delivery of an issue of each and its settlement of the
    // copies sold, each position naming the delivery position it settles (additional data,
    // text 97). The daily has no WSI name of its own.
    int prasa = Liczba(db, "select coalesce(max(AsId), 0) + 1 from Asort");
    d.Exec("insert into Asort (AsId, Nazwa) values (" + SqlLiczba(prasa) + ", 'Prasa')");
    int tyg = Liczba(db, "select coalesce(max(TowId), 0) + 1 from Towar");
    d.Exec("insert into Towar (TowId, Nazwa, Skrot, Kod, TypTowaru, SledzPartii, JMId, AsId, Stawka, CenaDet, CenaEw, "
           "Aktywny, NazwaWSI, CKU, KodCN, KodSklepu, KrajPochodzenia, Lokalizacja) values "
           "(" + SqlLiczba(tyg) + ", 'Tygodnik Program TV', 'PROGRAM TV', '9771234567003', 0, 1, 1, " + SqlLiczba(prasa) +
           ", 800, 3.5, 3.5, 1, 'PROGRAM TV - TYGODNIK', '00412345', '4902', 'P-0001', 'Polska', 'Stojak prasy 1'), "
           "(" + SqlLiczba(tyg + 1) + ", 'Gazeta Codzienna', 'GAZETA', '9770987654002', 0, 1, 1, " + SqlLiczba(prasa) +
           ", 800, 4.2, 4.2, 1, '', '00412346', '4902', 'P-0002', 'Polska', 'Stojak prasy 2')");
    int pr = d.Dodaj(81, "PR 1/DEMO", 1, dostawca, {{tyg, 800, 10, 2.5}, {tyg + 1, 800, 6, 3.1}});
    int rp = d.Dodaj(82, "RP 1/DEMO", 1, dostawca, {{tyg, 800, 7, 2.5}, {tyg + 1, 800, 4, 3.1}});
    d.Exec("insert into Zaleznosc (DokId, PoprzedniDokId) values (" + SqlLiczba(rp) + ", " + SqlLiczba(pr) + ")");
    d.Exec("insert into TekstPoz (DokId, Kolejnosc, Znaczenie, Tekst) values "
           "(" + SqlLiczba(pr) + ", 1, 97, '0;14/z płytą DVD;;'), (" + SqlLiczba(pr) + ", 2, 97, '0;75;;'), "
           "(" + SqlLiczba(rp) + ", 1, 97, '0;;;;" + SqlLiczba(pr) + "/1'), (" + SqlLiczba(rp) + ", 2, 97, '0;;;;" + SqlLiczba(pr) + "/2')");
    // A payroll list with the pay supplements of two employees, and the cash payment of one
    // employee's pay settling it.
    int pracownik = Liczba(db, "select coalesce(max(KontrId), 0) + 1 from Kontrahent");
    d.Exec("insert into Kontrahent (KontrId, Nazwa, Skrot, Ulica, NrDomu, Kod, Miasto, OsobaFizyczna) values "
           "(" + SqlLiczba(pracownik) + ", 'Jan Kowalski', 'KOWALSKI', 'Polna', '3', '00-950', 'Warszawa', 1), "
           "(" + SqlLiczba(pracownik + 1) + ", 'Anna Nowak', 'NOWAK', 'Leśna', '8', '00-960', 'Warszawa', 1)");
    int lp = d.Dodaj(124, "LP 1/DEMO", 1, 0, {});
    d.Exec("update Dok set Razem = 7320, DoZaplaty = 7320 where DokId = " + SqlLiczba(lp));
    d.Tekst(lp, 197, "wynagrodzenia za marzec");
    d.Exec("insert into DodatekWynagr (DokId, KontrId, Kolejnosc, Nazwa, Kwota) values "
           "(" + SqlLiczba(lp) + ", " + SqlLiczba(pracownik) + ", 1, 'Premia uznaniowa', 400), "
           "(" + SqlLiczba(lp) + ", " + SqlLiczba(pracownik) + ", 2, 'Dodatek stażowy', 215.5), "
           "(" + SqlLiczba(lp) + ", " + SqlLiczba(pracownik) + ", 3, 'Potrącenie za kartę', -40), "
           "(" + SqlLiczba(lp) + ", " + SqlLiczba(pracownik + 1) + ", 1, 'Premia uznaniowa', 300)");
    int kwp = d.Dodaj(51, "KW 2/DEMO", mag2, pracownik, {});
    d.Exec("update Dok set Razem = 3875.5, DoZaplaty = 3875.5 where DokId = " + SqlLiczba(kwp));
    d.Exec("insert into DokDane (DokId, FormaPlat, RodzajPlatnosci) values (" + SqlLiczba(kwp) + ", 0, 1)");
    d.Exec("insert into Rozlicza (DokId, RozliczanyDokId) values (" + SqlLiczba(kwp) + ", " + SqlLiczba(lp) + ")");
    d.Exec("insert into RozliczaDane (DokId, RozliczanyDokId, Rozliczenie, DodRozliczenie, PomRozliczenie, Zaplacono, "
           "ZaplaconoPodatek, DoZaplaty, Saldo, WalIdPlatnosci, ZaCo, KomentarzWB) values (" + SqlLiczba(kwp) + ", " + SqlLiczba(lp) +
           ", 3875.5, 0, null, 3875.5, 0, 3444.5, 0, null, 'wynagrodzenie za marzec', '')");
    // The customer pays what is left of the second invoice in cash.
    int kp = d.Dodaj(51, "KP 1/DEMO", mag2, odbiorca, {});
    d.Exec("update Dok set Razem = 123, DoZaplaty = 123 where DokId = " + SqlLiczba(kp));
    d.Exec("insert into DokDane (DokId, FormaPlat, RodzajPlatnosci) values (" + SqlLiczba(kp) + ", 0, 0)");
    d.Exec("insert into Rozlicza (DokId, RozliczanyDokId) values (" + SqlLiczba(kp) + ", " + SqlLiczba(fin) + ")");
    d.Exec("insert into RozliczaDane (DokId, RozliczanyDokId, Rozliczenie, DodRozliczenie, PomRozliczenie, Zaplacono, "
           "ZaplaconoPodatek, DoZaplaty, Saldo, WalIdPlatnosci, ZaCo, KomentarzWB) values (" + SqlLiczba(kp) + ", " + SqlLiczba(fin) +
           ", 123, 0, null, 123, 23, 0, 0, null, 'zapłata za fakturę', '')");
    // A correction of the issuer's data: the corrected side names the company's record of a
    // year before (another address and account), the correction prints today's.
    d.Exec("insert into KontrHist (HistId, SklepId, OdDnia, Nazwa, Ulica, NrDomu, Kod, Miasto, NIP, Bank, Konto) values "
           "(3, -1, " + SqlTekst(FormatDateTime("yyyy-mm-dd", p.DataPoczatkowa - 365).str()) + ", "
           "'Sklep Demonstracyjny Sp. z o.o.', 'Stara', '5', '00-002', 'Warszawa', '5250001009', "
           "'Bank Demonstracyjny S.A.', 'PL10105000997603123456789123')");
    // Its lines stay as they were.
    const auto kws = korekta("FK 3/DEMO", fin, odbiorca, {{t23, 2300, -6, 100}}, {{t23, 2300, -6, 100}},
                             "korekta danych sprzedawcy");
    d.Exec("insert into DokDane (DokId, DaneWystId) values (" + SqlLiczba(kws.second) + ", 3)");
    d.Tekst(kws.first, 366, "0;1;4");
    // An invoice whose packaging went out with automatic turnovers: a DRS one printed in
    // detail (procedure 0, parameter 233 = 2) and a returnable one summed up (procedure 1,
    // parameter 302 not set); its goods carry delivery batches.
    int fo = d.Dodaj(33, "FV 4/DEMO", 1, odbiorca, {{t23, 2300, -3, 100}, {t8, 800, -2, 12.5}});
    d.Exec("insert into DokDane (DokId, KBId, FormaPlat) values (" + SqlLiczba(fo) + ", 1, 2)");
    int drs = d.Dodaj(1, "OPA 1/DEMO", 1, odbiorca, {{opak, 2300, -6, 0.5}}, true, 1);
    int zwr = d.Dodaj(1, "OPZ 1/DEMO", 1, odbiorca, {{opak, 2300, -2, 0.5}}, true, 1);
    d.Exec("insert into Zaleznosc (DokId, PoprzedniDokId) values (" + SqlLiczba(drs) + ", " + SqlLiczba(fo) + "), (" + SqlLiczba(zwr) + ", " +
           SqlLiczba(fo) + ")");
    d.Exec("insert into DokDane (DokId, ObrOpakAutomatyczny, AutoObrOpakDRS, PostepowanieObrOpak) values (" + SqlLiczba(drs) +
           ", 1, 1, 0), (" + SqlLiczba(zwr) + ", 1, 0, 1)");
    d.Exec("insert into Konfig (ParGrupa, ParNazwa, ParWartosc, Kolejnosc) values ('Parametry', '233', '2', 0)");
    const std::string dzien = FormatDateTime("yyyy-mm-dd", p.DataPoczatkowa + p.Dni).str();
    const std::string dawniej = FormatDateTime("yyyy-mm-dd", p.DataPoczatkowa + p.Dni - 20).str();
    const std::string waznosc = FormatDateTime("yyyy-mm-dd", p.DataPoczatkowa + p.Dni + 180).str();
    int prt = Liczba(db, "select coalesce(max(PMId), 0) + 9001 from PrtMag");
    d.Exec("insert into PrtMag (PMId, TowId, NrPartii, DataDostawy, NrDostawy, DataWaznosci, DostawcaId, CenaZak, "
           "Dostarczono, Pozostalo) values "
           "(" + SqlLiczba(prt) + ", " + SqlLiczba(t23) + ", 'L-2301', " + SqlTekst(dawniej) + ", 'PZ 7/DEMO', " + SqlTekst(waznosc) + ", " +
           SqlLiczba(dostawca) + ", 60, 10, 8), "
           "(" + SqlLiczba(prt + 1) + ", " + SqlLiczba(t23) + ", 'L-2302', " + SqlTekst(dzien) + ", 'PZ 8/DEMO', null, " + SqlLiczba(dostawca) +
           ", 61, 5, 4)");
    d.Exec("insert into RozPrtMag (PMId, TowId, DokId, Kolejnosc, Znaczenie, Ilosc, StanPocz, StanKonc) values "
           "(" + SqlLiczba(prt) + ", " + SqlLiczba(t23) + ", " + SqlLiczba(fo) + ", 1, 0, 2, 10, 8), "
           "(" + SqlLiczba(prt + 1) + ", " + SqlLiczba(t23) + ", " + SqlLiczba(fo) + ", 1, 0, 1, 5, 4)");
    // A payment demand to the customer six weeks on, with the interest it computed on two
    // overdue invoices, and an interest note of the same interest; the acknowledgment of the
    // KSeF session that took the first invoice.
    const TDateTime dzienWezwania(p.DataPoczatkowa + p.Dni + 45);
    const std::string wezwanie = FormatDateTime("yyyy-mm-dd", dzienWezwania).str();
    const std::string odDnia = FormatDateTime("yyyy-mm-dd", p.DataPoczatkowa + p.Dni + 15).str();
    const double stopa = 11.25;
    const double dni = 45 - 15 + 1;  // from the day after the due date to the demand, both included
    auto odsetkiOd = [&](double dlug) { return std::round(dlug * stopa / 100 * dni / 365 * 100) / 100; };
    const double dlug1 = 347.10, dlug2 = 738.00;
    const double ods1 = odsetkiOd(dlug1), ods2 = odsetkiOd(dlug2);
    for (int typ : {141, 142}) {
      int dok = d.Dodaj(typ, typ == 141 ? "WEZ 1/DEMO" : "NO 1/DEMO", 1, odbiorca, {});
      d.Exec("update Dok set Data = " + SqlTekst(wezwanie) + ", DataDod = " + SqlTekst(wezwanie) + ", Razem = " + N(ods1 + ods2) +
             ", DoZaplaty = " + N(ods1 + ods2) + ", TerminPlat = 7 where DokId = " + SqlLiczba(dok));
      d.Exec("insert into DokOdsetki (DokId, Numer, NrDok, Nazwa, DataOd, DataDo, Zadluzenie, Procent, Odsetki) values "
             "(" + SqlLiczba(dok) + ", 1, 'FV 1/DEMO', 'odsetki ustawowe za opóźnienie', " + SqlTekst(odDnia) + ", " + SqlTekst(wezwanie) +
             ", " + N(dlug1) + ", 11.25, " + N(ods1) + "), "
             "(" + SqlLiczba(dok) + ", 2, 'FV 2/DEMO', 'odsetki ustawowe za opóźnienie', " + SqlTekst(odDnia) + ", " + SqlTekst(wezwanie) +
             ", " + N(dlug2) + ", 11.25, " + N(ods2) + ")");
    }
    d.Exec("insert into DokUPO (DokId, NazwaPodmiotu, NumerReferencyjnySesji, TypKontekstu, IdentyfikatorKontekstu, "
           "NazwaStrukturyLogicznej, KodFormularza) values (" + SqlLiczba(fv) + ", 'Ministerstwo Finansów', "
           "'20240331-SE-2A1B3C4D5E-6F7A8B9C0D-1E', 'onip', '5250001009', 'schemat_FA(2)_v1-0E.xsd', 'FA (2)')");
    d.Exec("insert into DokUPODok (DokId, Kolejnosc, NumerKSeF, NumerFaktury, NIPSprzedawcy, DataWystawienia, "
           "DataPrzeslania, DataNadaniaNumeru, SkrotDokumentu) values (" + SqlLiczba(fv) + ", 1, "
           "'5250001009-20240331-0A1B2C-3D4E5F-6A', 'FV 1/DEMO', '5250001009', " + SqlTekst(dzien) + ", " +
           SqlTekst(dzien + " 12:04:31") + ", " + SqlTekst(dzien + " 12:05:00") + ", 'Q1w2E3r4T5y6U7i8O9p0=')");
    // The shift's deposit holds vouchers paid in.
    d.Exec("insert into DokFormaSzczeg (DokId, Rodzaj, Kolejnosc, Nazwa, Kwota) values (" + SqlLiczba(kw) + ", 0, 1, 'Bon Sodexo', 10)");
    // A goods receipt of excise goods: spirits, beer and a gift set of both, each position with
    // its excise values by excise group.
    d.Exec("insert into GrupaAkcyzowa (GrupaAkcId, Kod, Nazwa) values (1, '2208', 'Wyroby spirytusowe'), "
           "(2, '2203', 'Piwo'), (3, '2402', 'Wyroby tytoniowe')");
    int pza = d.Dodaj(2, "PZ 2/DEMO", 1, dostawca, {{t23, 2300, 12, 30}, {t8, 800, 24, 3.5}, {t5, 500, 2, 45}});
    d.Exec("insert into PozDokAkcyza (DokId, Kolejnosc, Lp, GrupaAkcId, Wartosc) values "
           "(" + SqlLiczba(pza) + ", 1, 1, 1, 98.765), (" + SqlLiczba(pza) + ", 2, 1, 2, 21.6), "
           "(" + SqlLiczba(pza) + ", 3, 1, 1, 12.5), (" + SqlLiczba(pza) + ", 3, 2, 2, 3.2)");
    // A baking calculation: 50 loaves of 600 g from 25 kg of flour (its main component) and
    // the rest of the recipe; it moves no stock.
    d.Exec("insert into TowarKalkulacja (TowId, Gramatura, IloscGlownegoSkladnika) values (" + SqlLiczba(t5) + ", 600, 25)");
    d.Dodaj(115, "KAL 1/DEMO", 1, 0, {{t5, 500, 50, 2.4}, {t23, 2300, -25, 2.1}, {t8, 800, -2, 7}}, false);
    // A sales invoice in euro at the rate of the day before, with three VAT rates, to be paid
    // in euro (what is to pay is kept in euro) into the shop's euro account, and its
    // correction with the reversed second document. Its prices are the euro prices at the rate, so each line's value in złoty is
    // the euro value at the rate.
    {
      const double kursEuro = 4.321;
      auto walutowy = [&](int dok, double wEuro, double wZlotych) {
        d.Exec("insert into DokDane (DokId, KBId, FormaPlat, WalId, WalIdPlatnosci) values (" + SqlLiczba(dok) + ", 3, 2, 2, 2)");
        kurs(dok, tabela, "4.321");
        d.Exec("insert into DokWaluta (DokId, WalId, WalKwota, DokKwota, Kurs) values (" + SqlLiczba(dok) + ", 2, " + N(wEuro) +
               ", " + N(wZlotych) + ", 4.321)");
        d.Exec("update Dok set DoZaplaty = " + N(wEuro) + " where DokId = " + SqlLiczba(dok));
      };
      // A customer abroad, who buys in euro.
      int klient = Liczba(db, "select coalesce(max(KontrId), 0) + 1 from Kontrahent");
      d.Exec("insert into Kontrahent (KontrId, Nazwa, Skrot, Kod, Ulica, NrDomu, Miasto, NIP, Odbiorca) values (" +
             SqlLiczba(klient) + ", 'Müller Gastronomie GmbH', 'MUELLER', '10115', 'Invalidenstraße', '12', 'Berlin', "
             "'DE811234567', 1)");
      int fe = d.Dodaj(33, "FE 1/DEMO", 1, klient,
                       {{t23, 2300, -2, 20 * kursEuro}, {t8, 800, -5, 12.5 * kursEuro}, {t5, 500, -10, 3.2 * kursEuro}});
      walutowy(fe, 150.30, 649.43);
      d.Tekst(fe, 8, "Thank you / Danke.");
      // One of the two bottles came back: the corrected line after (1) and before (2).
      const auto fke = korekta("FKE 1/DEMO", fe, klient, {{t23, 2300, -2, 20 * kursEuro}},
                               {{t23, 2300, -1, 20 * kursEuro}}, "zwrot towaru");
      walutowy(fke.first, 24.60, 106.30);
      walutowy(fke.second, 49.20, 212.59);
      d.Exec("update Dok set DoZaplaty = -24.60 where DokId = " + SqlLiczba(fke.first));
    }
    // Purchase invoices that print the positions of the receipts they settle: one paid by split
    // payment for two receipts, an import invoice in euro for a receipt in euro with its
    // internal invoice, and a correction of the first that settles a breakdown of a delivery.
    {
      auto razem = [&](int dok, double netto, double podatek) {
        d.Exec("update Dok set Netto = " + N(netto) + ", Podatek = " + N(podatek) + ", Razem = " + N(netto + podatek) +
               ", DoZaplaty = " + N(netto + podatek) + " where DokId = " + SqlLiczba(dok));
      };
      int pz3 = d.Dodaj(2, "PZ 3/DEMO", 1, dostawca, {{t23, 2300, 6, 25}, {t8, 800, 12, 4.5}});
      int pz4 = d.Dodaj(2, "PZ 4/DEMO", 1, dostawca, {{t5, 500, 30, 2.1}});
      int fz2 = d.Dodaj(31, "FZ 2/DEMO", 1, dostawca, {});
      d.Exec("insert into Rozlicza (DokId, RozliczanyDokId) values (" + SqlLiczba(fz2) + ", " + SqlLiczba(pz3) + "), (" + SqlLiczba(fz2) + ", " +
             SqlLiczba(pz4) + ")");
      d.Exec("insert into DokDane (DokId, FormaPlat, RodzajZakupu) values (" + SqlLiczba(fz2) + ", 2, 7)");
      razem(fz2, 150 + 54 + 63, 34.5 + 4.32 + 3.15);
      d.Exec("insert into RozbicieDok (DokId, Stawka, Netto, Podatek, NettoDet, PodatekDet) values (" + SqlLiczba(fz2) +
             ", 2300, 150, 34.5, 0, 0), (" + SqlLiczba(fz2) + ", 800, 54, 4.32, 0, 0), (" + SqlLiczba(fz2) + ", 500, 63, 3.15, 0, 0)");
      d.Tekst(fz2, 276, "FV/2024/0331/77");

      const double kursEuro = 4.321;  // the day's euro rate, as the sale in euro has it
      const std::string dataKursu = FormatDateTime("yyyy-mm-dd", tabela.data).str();
      int pz5 = d.Dodaj(2, "PZ 5/DEMO", 1, dostawca, {{t23, 2300, 8, 12 * kursEuro}});
      int fz3 = d.Dodaj(31, "FZ 3/DEMO", 1, dostawca, {});
      d.Exec("insert into Rozlicza (DokId, RozliczanyDokId) values (" + SqlLiczba(fz3) + ", " + SqlLiczba(pz5) + ")");
      d.Exec("insert into DokDane (DokId, FormaPlat, WalId, WalIdPlatnosci, RodzajZakupu) values (" + SqlLiczba(pz5) +
             ", 2, 2, 2, 2), (" + SqlLiczba(fz3) + ", 2, 2, 2, 2)");
      // Both in euro: 96.00 net and 118.08 gross, 510.23 zł as the lines sum it.
      for (int dok : {pz5, fz3}) {
        kurs(dok, tabela, "4.321");
        d.Exec("insert into DokWaluta (DokId, WalId, WalKwota, DokKwota, Kurs) values (" + SqlLiczba(dok) + ", 2, 118.08, 510.23, 4.321)");
      }
      razem(fz3, 96 * kursEuro, 0.23 * 96 * kursEuro);
      d.Exec("insert into RozbicieDok (DokId, Stawka, Netto, Podatek, NettoDet, PodatekDet) values (" + SqlLiczba(fz3) +
             ", 2300, " + N(96 * kursEuro) + ", " + N(0.23 * 96 * kursEuro) + ", 0, 0)");
      d.Tekst(fz3, 276, "FW 2/DEMO");
      d.Tekst(fz3, 277, dataKursu + "_12-00-00");

      int rd2 = d.Dodaj(4, "RD 2/DEMO", 1, dostawca, {{t8, 800, -2, 4.5}});
      int fzk = d.Dodaj(32, "FZK 1/DEMO", 1, dostawca, {});
      d.Exec("insert into Zaleznosc (DokId, PoprzedniDokId) values (" + SqlLiczba(rd2) + ", " + SqlLiczba(pz3) + "), (" + SqlLiczba(fzk) + ", " +
             SqlLiczba(pz3) + ")");
      d.Exec("insert into Rozlicza (DokId, RozliczanyDokId) values (" + SqlLiczba(fzk) + ", " + SqlLiczba(rd2) + ")");
      d.Exec("insert into DokDane (DokId, FormaPlat, RodzajZakupu) values (" + SqlLiczba(fzk) + ", 2, 7)");
      razem(fzk, -9, -0.72);
      d.Exec("insert into RozbicieDok (DokId, Stawka, Netto, Podatek, NettoDet, PodatekDet) values (" + SqlLiczba(fzk) +
             ", 800, -9, -0.72, 0, 0)");
      d.Tekst(fzk, 17, "zwrot uszkodzonego towaru");

      // A VAT RR invoice for a flat-rate farmer's produce taken in by a receipt.
      int pz6 = d.Dodaj(2, "PZ 6/DEMO", 1, dostawca, {{t8, 800, 50, 3.2}});
      int frr = d.Dodaj(31, "FRR 1/DEMO", 1, dostawca, {});
      d.Exec("insert into Rozlicza (DokId, RozliczanyDokId) values (" + SqlLiczba(frr) + ", " + SqlLiczba(pz6) + ")");
      d.Exec("insert into DokDane (DokId, FormaPlat, RodzajFakturyRR) values (" + SqlLiczba(frr) + ", 1, 1)");
      razem(frr, 160, 12.8);
      d.Exec("insert into RozbicieDok (DokId, Stawka, Netto, Podatek, NettoDet, PodatekDet) values (" + SqlLiczba(frr) +
             ", 800, 160, 12.8, 0, 0)");
    }
    // A safe issue of 670.00 zł in an envelope: its denominations by count (none of 100 zł).
    {
      int sw = d.Dodaj(140, "SW 1/DEMO", 1, 0, {});
      d.Exec("update Dok set Razem = 670, DoZaplaty = 670 where DokId = " + SqlLiczba(sw));
      d.Exec("insert into DokDane (DokId, TypOperacjiSejfowej) values (" + SqlLiczba(sw) + ", 1)");
      d.Tekst(sw, 283, " K-2024/0007 ");
      d.Exec("insert into DokNominal (DokId, Waluta, Nominal, Ilosc) values "
             "(" + SqlLiczba(sw) + ", 'zł', 200, 2), (" + SqlLiczba(sw) + ", 'zł', 100, 0), (" + SqlLiczba(sw) + ", 'zł', 50, 3), "
             "(" + SqlLiczba(sw) + ", 'zł', 20, 5), (" + SqlLiczba(sw) + ", 'zł', 2, 10)");
    }
    // A sales invoice of drinks that carry the beverage fees (parameter 108 = 3: per line and
    // in the summary): a sweetened drink with caffeine (24 x 0.5 l, 8 g of sugar), a juice
    // drink (10 x 1.5 l, 12 g, 25 % juice) and small bottles of vodka (20 x 0.2 l, 40 %),
    // goods of their own.
    {
      int napoj = Liczba(db, "select coalesce(max(TowId), 0) + 1 from Towar");
      int grupa = Liczba(db, "select coalesce(min(AsId), 1) from Asort");
      d.Exec("insert into Towar (TowId, Nazwa, Skrot, Kod, TypTowaru, SledzPartii, JMId, AsId, Stawka, CenaDet, CenaEw, "
             "Aktywny) values "
             "(" + SqlLiczba(napoj) + ", 'Napój energetyczny Turbo 0,5 l', 'TURBO 0,5', '5901111000017', 0, 0, 1, " + SqlLiczba(grupa) +
             ", 2300, 4.2, 4.2, 1), "
             "(" + SqlLiczba(napoj + 1) + ", 'Napój jabłkowy 25% soku 1,5 l', 'JABŁKO 1,5', '5901111000024', 0, 0, 1, " + SqlLiczba(grupa) +
             ", 500, 6.5, 6.5, 1), "
             "(" + SqlLiczba(napoj + 2) + ", 'Wódka Czysta 0,2 l', 'WÓDKA 0,2', '5901111000031', 0, 0, 1, " + SqlLiczba(grupa) +
             ", 2300, 9.9, 9.9, 1)");
      // Their delivery, so that the sale issues what is there.
      d.Dodaj(2, "PZ 9/DEMO", 1, dostawca, {{napoj, 2300, 48, 3.1}, {napoj + 1, 500, 20, 4.9}, {napoj + 2, 2300, 40, 7.6}});
      int fn = d.Dodaj(33, "FV 5/DEMO", 1, odbiorca,
                       {{napoj, 2300, -24, 4.2}, {napoj + 1, 500, -10, 6.5}, {napoj + 2, 2300, -20, 9.9}});
      d.Exec("insert into DokDane (DokId, KBId, FormaPlat) values (" + SqlLiczba(fn) + ", 1, 2)");
      d.Tekst(fn, 255, "1");
      d.Tekst(fn, 256, "21.75");
      d.Tekst(fn, 257, "1");
      d.Tekst(fn, 258, "40.00");
      d.Exec("insert into TekstPoz (DokId, Kolejnosc, Znaczenie, Tekst) values "
             "(" + SqlLiczba(fn) + ", 1, 55, 'V=0,5;C=8;K=1'), (" + SqlLiczba(fn) + ", 2, 55, 'V=1,5;C=12;S=25'), "
             "(" + SqlLiczba(fn) + ", 3, 56, 'V=0,2;A=40')");
      d.Exec("insert into Konfig (ParGrupa, ParNazwa, ParWartosc, Kolejnosc) values ('Parametry', '108', '3', 0)");
    }
    ZapiszStanyMagazynowe(db);
    TWynikDokumentowWydrukow w{d.Pierwszy(), d.Ile()};
    if (own) db->KoniecTransakcji();
    return w;
  } catch (...) {
    if (own && db->GetWTransakcji()) db->WycofTransakcji();
    throw;
  }
}

}  // namespace kvschema
