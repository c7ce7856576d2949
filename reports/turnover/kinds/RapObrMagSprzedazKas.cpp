// Sales on tills (kind 4): the cash-sale document types, the positions query, the addition of
// one sale to its goods row and its day, week, month or till row, and the loading in either
// purchase-value mode (values of the positions, or FIFO purchase prices computed per
// interval of goods ids). A sale is an issue: the position object gives it its quantity in
// IloscMinus, so the sold quantity and values are the opposite of the position's effective
// ones; a correction that takes goods back keeps its own sign.
#include <algorithm>
#include <cmath>

#include "platform/brk/DateTools.h"
#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/dizod/DizodDates.h"
#include "platform/rtl/DateUtils.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/data/IntfPozDok.h"
#include "reports/data/Narzedzia.h"
#include "reports/data/NormalnaPozDok.h"
#include "reports/support/RapListaBO.h"
#include "reports/support/RapSklepBO.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/turnover/core/RapObrMagWspolne.h"
#include "reports/utils/SumyOkresow.h"

namespace {

// Goods per interval of the FIFO loading, and the positions that halve it.
constexpr int kTowaryPrzedzialu = 10000;
// With 12,000,000 positions the divisor is ceil(12e6 / 5e6) = 3, so an interval shrinks to 10000 /
// 3 = 3333 goods.
constexpr double kPozycjiNaPodzial = 5000000.0;

// Net and tax of one valuation; the gross is their sum, computed on demand from both parts.
struct Kwota {
  double netto = 0, podatek = 0;
  double Brutto() const { return netto + podatek; }
};

// Calls the chosen valuation of the position through the member pointer, passes net and tax each
// through WKierunku with the position's effective quantity, and multiplies both by znak, so one
// call picks both the valuation and the sign.
Kwota Wycen(NormalnaPozDok* p, void (IntfPozDok::*w)(long double&, long double&), double znak) {
  long double n = 0, t = 0;
  (p->*w)(n, t);
  const double q = p->GetIloscEfektywna();
  return {znak * WKierunku(static_cast<double>(n), q), znak * WKierunku(static_cast<double>(t), q)};
}

// What one sale adds to a row.
struct Sprzedaz {
  // Every field is signed: a class-3 position enters with all fields negated, so Dodaj then
  // subtracts it.
  double ilosc = 0, zakNet = 0, zakBrt = 0, sprzNet = 0, sprzBrt = 0, rabatNet = 0, rabatBrt = 0;
};

// The row's fields are reused for sales: the sold quantity goes to IloscPocz, purchase values to
// the WartPrzych pair and sale values to the WartRozch pair, so one addition serves both the goods
// row and the group row.
void Dodaj(ObrMagRec& w, const Sprzedaz& s) {
  w.IloscPocz += s.ilosc;
  w.WartPrzych += s.zakNet;
  w.WartPrzychBrt += s.zakBrt;
  w.WartRozch += s.sprzNet;
  w.WartRozchBrt += s.sprzBrt;
  w.RabatNetto += s.rabatNet;
  w.RabatBrutto += s.rabatBrt;
}

}  // namespace

// Returns the group key of a date: the whole day number for Wybor 8, week-year times 100 plus the
// week for 9, year times 100 plus the month for 10, and 0 for any other choice. Week and month
// stay below 100, so keys sort in time order; month 7 of year Y gives Y*100+7.
int KluczOkresuSprzedazy(int wybor, TDateTime data) {
  unsigned short rok, miesiac, dzien;
  DecodeDate(data, rok, miesiac, dzien);
  switch (wybor) {
    case 8: return static_cast<int>(std::floor(data.Val));
    case 9: {
      // The calendar year is passed in so that WeekOfTheYear can hand back the week's own year for
      // days at a year's edge.
      int rokTygodnia = rok;
      const int tydzien = WeekOfTheYear(data, rokTygodnia);
      return rokTygodnia * 100 + tydzien;
    }
    case 10: return rok * 100 + miesiac;
    default: return 0;
  }
}

void TRapObrMag::UstawTypyDokSprzedazyKas() {
  TypyDokSprzedazy.Clear();
  TypyDokWewn.Clear();
  // In purchase-price mode 1 both lists stay empty, and the SQL then adds no document-type filter.
  if (CenyZak == 1) return;
  TypyDokSprzedazy.Add(20);
  TypyDokSprzedazy.Add(21);
  // Type 73 counts only in purchase-price mode 0 with batch work. This is the same condition that
  // adds the previous-document columns and the join to the SQL.
  if (CenyZak == 0 && DmWykazy->CzyPracaZPartiami()) TypyDokSprzedazy.Add(73);
  TypyDokSprzedazy.Add(28);
}

void TRapObrMag::UstawSqlSprzedazyKas(TDmPomBuf* m) {
  const bool partie = CenyZak == 0 && DmWykazy->CzyPracaZPartiami();
  m->CzyscSQL();
  m->DodajSQL("/*Wczytanie danych rap. sprzedazy na kasach*/");
  m->DodajSQL(
      "SELECT PD.*, D.KolejnyWDniu, D.Data, D.DataDod, D.PoziomCen, D.TypDok, D.MagId, D.Opcja1, D.Opcja2, "
      "D.opcja3, D.Opcja4, D.Opcja9, D.Param1, D.Param2, D.CenyZakBrutto, D.CenySpBrutto, ");
  // Each subselect takes at most one row. A position therefore keeps one row per document, even
  // when the document has several settlements, dependencies or till links.
  m->DodajSQL("(select top 1 DokId from Rozlicza where RozliczanyDokId = D.DokId) as CzyRozliczony, ");
  m->DodajSQL("(select top 1 PoprzedniDokId from Zaleznosc where Zaleznosc.DokId = D.DokId) as PoprzedniDokId, ");
  m->DodajSQL("(select top 1 DK.KasaId from DokKasa DK where DK.DokId = D.DokId) as KasaId");
  // Mode 1 adds two columns read from the previous document of a type-35 document; documents of
  // other types get NULL there.
  if (CenyZak == 1) {
    // The string ends with two parentheses: one closes the Zaleznosc subselect, the other closes
    // the select on dok that embeds it.
    const AnsiString poprzedni =
        "(select top 1 PoprzedniDokId from Zaleznosc where Zaleznosc.DokId = D.DokId))";
    m->DodajSQL(", (case");
    m->DodajSQL(" when D.TypDok <> " + AnsiString(35) + " then NULL ");
    m->DodajSQL(" else (select top 1 DD.opcja3 From dok DD where DD.Dokid = " + poprzedni);
    m->DodajSQL(" end) as CzyLuznaFKor ");
    m->DodajSQL(", (case");
    m->DodajSQL(" when D.TypDok = " + AnsiString(35) + " then ");
    m->DodajSQL(" (select top 1 DD.DataDod From dok DD where DD.Dokid = " + poprzedni);
    m->DodajSQL(" else NULL ");
    m->DodajSQL(" end) as DataDodFKor ");
  }
  if (partie) {
    m->DodajSQL(", PoprzDok.TypDok as PoprzTypDok, PoprzDok.Opcja1 as PoprzOpcja1");
    m->DodajSQL(", (select top 1 DK.KasaId from DokKasa DK where DK.DokId = PoprzDok.DokId) as PoprzKasaId");
  }
  // The left outer join below keeps documents without a previous document; its columns are then
  // NULL.
  m->DodajSQL("from PozDok PD, Dok D ");
  if (partie)
    m->DodajSQL(
        "left outer join Dok PoprzDok on (PoprzDok.DokId = (select top 1 Z.PoprzedniDokId from Zaleznosc Z where "
        "Z.DokId = D.DokId))");
  m->DodajSQL("where PD.DokId = D.DokId and D.Aktywny <> 0");
  // Mode 1 reads the whole history of an interval of goods ids, with no date bounds; dates are
  // checked when the sales are summed. -1 means no bound, and the pair > Od-1 and < Do+1 makes
  // both ends inclusive.
  if (CenyZak == 1) {
    if (TowIdOd != -1) m->DodajSQL(" and PD.TowId > " + AnsiString(TowIdOd - 1));
    if (TowIdDo != -1) m->DodajSQL(" and PD.TowId < " + AnsiString(TowIdDo + 1));
  } else {
    TDateTime granica;
    int kolejny = -1;
    // Without a default register, granica keeps the default date and kolejny stays -1.
    if (TORXRapSklepBO* r = GetRejestrBO()->GetDomyslny()) r->GetNajwczesniejszaGranice(granica, kolejny);
    // When the earliest boundary falls on the report's last day, that day is cut at the boundary:
    // with kolejny 5, only documents with KolejnyWDniu below 5 are read from it. Otherwise the
    // whole last day is read, up to the start of the next day.
    if (std::floor(granica.Val) == std::floor(DataKon.Val)) {
      const AnsiString g = TdtTools(granica).ToDBField(9);
      m->DodajSQL(" and ((D.Data < " + g + ") ");
      m->DodajSQL("      or (D.Data = " + g + " and D.KolejnyWDniu < " + AnsiString(kolejny) + "))");
    } else {
      m->DodajSQL(" and D.Data<" + Data2SQLString(TDateTime(std::floor(DataKon.Val) + 1)));
    }
    m->DodajSQL(" and D.Data>=" + Data2SQLString(DataPocz));
  }
  AnsiString linia;
  // An empty type list adds no filter.
  if (CenyZak != 1 && !TypyDokSprzedazy.IsEmpty()) linia += " and D.TypDok in (" + TRapObrMag::ListaId(TypyDokSprzedazy) + ")";
  if (CzyTowaryWSql()) {
    // The goods ids are split into passes of getMaxIdWZapytaniu ids. With n 1000, pass 2 takes
    // buffer entries 2000 to 2999, and the last pass stops at the buffer's end.
    const int n = getMaxIdWZapytaniu(), p = m->GetNrPrzebiegu();
    AnsiString ids;
    for (int i = p * n; i < (p + 1) * n && i < BufTowarow.GetIlosc(); ++i)
      ids += AnsiString(ids.IsEmpty() ? "" : ",") + AnsiString(static_cast<ObrMagTowRec*>(BufTowarow[i])->TowId);
    linia += " and PD.TowId in (" + ids + ")";
  }
  if (!Magazyn.IsEmpty()) linia += " and D.MagId in (" + TRapObrMag::ListaId(Magazyn) + ")";
  // The filters are added as one line, and only when at least one exists.
  if (!linia.IsEmpty()) m->DodajSQL(linia);
}

// Adds one classified sale to its goods row, its group row and the period sums. Class 1 adds and
// class 3 subtracts; other classes are left out. It returns 0 for every position, counted or not.
int TRapObrMag::DodajPozycjeSprzedazyKas(TDmPomBuf* m, NormalnaPozDok* p, int*, int* wariant) {
  if (wariant) *wariant = 0;
  const int t = p->GetTypDok();
  int wlasny = 0;
  const int klasa = TypyDokSprzedazy.Contains(t) ? KlasyfikujPozycjeSprzedazy(m, p, nullptr, &wlasny) : 0;
  if (klasa != 1 && klasa != 3) return 0;
  int kasa = p->GetKasaId();
  // A type-73 position takes its till from the previous document, and counts only when that
  // document is of type 20 or 21.
  if (t == 73) {
    if (!Kasa.IsEmpty() && !Kasa.Contains(p->GetPoprzKasaId())) return 0;
    if (p->GetPoprzTypDok() != 20 && p->GetPoprzTypDok() != 21) return 0;
    kasa = p->GetPoprzKasaId();
  } else if (!Kasa.IsEmpty() && !Kasa.Contains(kasa)) {
    return 0;
  }
  ObrMagRec* w = WierszTowaru(p->GetTowId());
  // A position whose goods item has no row is left out entirely, also from the period sums.
  if (!w) return 0;
  ObrMagRec* g = nullptr;
  // Group rows are used for day, week, month and till grouping. A key that is not found leaves g
  // null, and the sale then reaches only the goods row.
  if (Wybor == 8 || Wybor == 9 || Wybor == 10 || Wybor == 16) {
    ObrMagRec wzor;
    wzor.Klucz = Wybor == 16 ? kasa : KluczOkresuSprzedazy(Wybor, p->GetData());
    int idx = 0;
    if (BufGrupSprzedazy.ZnajdzIdx(11, wzor, idx)) g = BufGrupSprzedazy.Rek(idx);
  }

  const double znak = ZnakPozycji(p);
  // The quantity is rounded to 3 places and then turned by znak, like the values below.
  const double q = znak * KvRound(p->GetIloscEfektywna(), 3);
  Kwota zak;
  // With FIFO control, the purchase value comes from the warehouse-price value and is only
  // multiplied by znak, without WKierunku.
  if (KontrolaWgFIFO) {
    p->WartoscWCenieMag(zak.netto, zak.podatek);
    zak.netto *= znak;
    zak.podatek *= znak;
  } else {
    zak = Wycen(p, &IntfPozDok::NettoIPodatekMag, znak);
  }
  const Kwota sprz = Wycen(p, &IntfPozDok::NettoIPodatekZak, znak);
  // The discount is the NettoIPodatekSprz value minus the NettoIPodatekZak value: 100 and 90 net
  // give a net discount of 10.
  const Kwota przedRabatem = Wycen(p, &IntfPozDok::NettoIPodatekSprz, znak);

  const double s = klasa == 1 ? 1.0 : -1.0;
  // A class-3 type-73 position moves only the quantity and the purchase values; its sale, discount
  // and sale VAT stay zero.
  const bool wartosciSprzedazy = !(klasa == 3 && t == 73);
  Sprzedaz d;
  d.ilosc = s * q;
  d.zakNet = s * zak.netto;
  d.zakBrt = s * zak.Brutto();
  if (wartosciSprzedazy) {
    d.sprzNet = s * sprz.netto;
    d.sprzBrt = s * sprz.Brutto();
    d.rabatNet = s * (przedRabatem.netto - sprz.netto);
    d.rabatBrt = s * (przedRabatem.Brutto() - sprz.Brutto());
  }
  // The deviation totals take only class-1 receipts of types 20 and 21, signed by znak but not by
  // the class sign.
  if (klasa == 1 && (t == 20 || t == 21)) {
    OdchylenieNetto += sprz.netto;
    OdchylenieVat += sprz.podatek;
  }
  Dodaj(*w, d);
  if (g) Dodaj(*g, d);
  if (WierszeTowarowe) {
    // A goods item's positions mostly share one rate: skip the set when it is the last added.
    const auto& stawki = w->Zbior.Values();
    if (stawki.empty() || stawki.back() != p->GetStawka()) w->Zbior.Add(p->GetStawka());
  }
  // The period sums are created on the first sale. Each call adds the rate's purchase net and tax
  // and its sale net and tax, all with the class sign.
  if (!SumyOkresow) SumyOkresow = std::make_unique<TSumyOkresow>();
  SumyOkresow->Dodaj(p->GetStawka(), 0, d.zakNet, s * zak.podatek, d.sprzNet,
                     wartosciSprzedazy ? s * sprz.podatek : 0.0);
  return 0;
}

// Returns the interval count and sets the interval size in rozmiar. 12,000,000 positions give a
// size of 3333; 25,000 goods then need (25000 + 3332) / 3333 = 8 intervals. Zero goods give zero
// intervals.
int PrzedzialyTowarow(int pozycji, int towarow, int& rozmiar) {
  const int k = static_cast<int>(std::ceil(pozycji / kPozycjiNaPodzial));
  rozmiar = kTowaryPrzedzialu / std::max(k, 1);
  return (towarow + rozmiar - 1) / rozmiar;
}

// Counts the non-null IloscPlus values over every position row. An empty result or a zero count
// gives 1, which still yields full-size intervals.
int TRapObrMag::PoliczPozycjeDok() {
  TKMQuery q(nullptr);
  DmWykazy->GetBazaDanych()->PowiazQuery(&q);
  q.GetSQL()->Add("SELECT count(IloscPlus) as Ilosc FROM pozdok");
  q.Open();
  int n = q.Eof() ? 0 : q.FieldByName("Ilosc")->GetAsInteger();
  q.Close();
  return n > 0 ? n : 1;
}

void TRapObrMag::WczytajSprzedazKas(TFmORXProgress* okno) {
  // Bounds of -1 mean no goods-id filter, and they stay so when there is only one interval.
  TowIdOd = TowIdDo = -1;
  int m = 1, z = 0;
  if (CenyZak == 1) {
    UstawTekst1(okno, rapobrmag::Tekst("AFmProgrUstawTekAnsiStri_00008", "Ustalanie przedziałów"));
    UstawTekst2(okno, "");
    // In mode 1 the goods are split into intervals, and the buffer is sorted before the interval
    // bounds are read from its entries by index.
    m = PrzedzialyTowarow(PoliczPozycjeDok(), BufTowarow.GetIlosc(), z);
    if (m > 0) BufTowarow.Sortuj(1, -1);
  }
  // The document and deviation totals start from zero on each loading.
  NettoDokumentow = VatDokumentow = OdchylenieNetto = OdchylenieVat = 0;
  UstawTypyDokSprzedazyKas();

  // The goods rows are found by an index of goods ids while the reader runs.
  IndeksWierszy.clear();
  IndeksWierszyAktywny = true;
  // The guard turns the index off and empties it on every exit from this method, also when the
  // reader throws.
  struct Koniec {
    TRapObrMag& r;
    ~Koniec() {
      r.IndeksWierszyAktywny = false;
      r.IndeksWierszy.clear();
    }
  } koniec{*this};

  TPomBufSQLEvent sql = [this](TDmPomBuf* d) { UstawSqlSprzedazyKas(d); };
  TPomBufPozEvent zakupy = [this](TDmPomBuf* d, NormalnaPozDok* p, int* k, int* w) {
    return KlasyfikujPozycjeZakupu(d, p, k, w);
  };
  TPomBufPozEvent sprzedaze, wlasny, brak;
  // Mode 1 hands sales to KlasyfikujSprzedazKas with no own handler; their purchase values come
  // from the FIFO computation in SumujSprzedazeKas. The other modes add each sale at once through
  // DodajPozycjeSprzedazyKas.
  if (CenyZak == 1) {
    sprzedaze = [this](TDmPomBuf* d, NormalnaPozDok* p, int* k, int* w) { return KlasyfikujSprzedazKas(d, p, k, w); };
  } else {
    sprzedaze = [this](TDmPomBuf* d, NormalnaPozDok* p, int* k, int* w) {
      return KlasyfikujPozycjeSprzedazy(d, p, k, w);
    };
    wlasny = [this](TDmPomBuf* d, NormalnaPozDok* p, int* k, int* w) { return DodajPozycjeSprzedazyKas(d, p, k, w); };
  }
  TPomBufWierszEvent poWierszu;
  const int ostatni = BufTowarow.GetIlosc() - 1;
  for (int i = 0; i < m; ++i) {
    if (m > 1) {
      // Interval i covers buffer entries z*i+1 to z*(i+1), except the first, which starts at 0.
      // With z 3333, interval 0 is entries 0 to 3333 and interval 1 is 3334 to 6666. A start past
      // the last entry ends the loop.
      const int od = i == 0 ? 0 : z * i + 1;
      if (od > ostatni) break;
      TowIdOd = static_cast<ObrMagTowRec*>(BufTowarow[od])->TowId;
      TowIdDo = static_cast<ObrMagTowRec*>(BufTowarow[std::min(z * (i + 1), ostatni)])->TowId;
    }
    AnsiString tekst = rapobrmag::Tekst("komunika", "Wczytanie danych o sprzedaży");
    if (CenyZak == 1 && m > 1)
      tekst = rapobrmag::Tekst("komunika_00001", "Wczytanie danych o sprzedaży. (") + AnsiString(i + 1) + "/" +
              AnsiString(m) + ")";
    DmPomBuf->WczytajObroty(sql, DataPocz, DataKon, &BufTowarow, zakupy, sprzedaze, wlasny, poWierszu, okno, tekst,
                            LiczbaPrzebiegow(), false, 1000);
    // Each goods item's sales and purchases are sorted before the FIFO computation and the summing
    // read them.
    for (int j = 0; j < BufTowarow.GetIlosc(); ++j) {
      auto* t = static_cast<ObrMagTowRec*>(BufTowarow[j]);
      t->Sprzedaze.Sortuj(1, -1);
      t->Zakupy.Sortuj(1, -1);
    }
    if (CenyZak == 1) DmPomBuf->WyliczFIFO(&BufTowarow, okno, true, false, true, true);
    // Summing clears each item's lists, so the next interval starts with empty lists and no sale
    // is added twice.
    SumujSprzedazeKas();
  }
  // The goods buffer is emptied once all intervals are done.
  BufTowarow.Czysc();
}

// Adds the collected receipts of each goods item that has a row to that row and to its group row,
// then clears the item's sales and purchases.
void TRapObrMag::SumujSprzedazeKas() {
  const bool grupy = Wybor == 8 || Wybor == 9 || Wybor == 10 || Wybor == 16;
  auto r2 = [](double x) { return KvRound(x, 2); };
  for (int j = 0; j < BufTowarow.GetIlosc(); ++j) {
    auto* t = static_cast<ObrMagTowRec*>(BufTowarow[j]);
    if (ObrMagRec* w = WierszTowaru(t->TowId)) {
      for (int k = 0; k < t->Sprzedaze.GetIlosc(); ++k) {
        const SprzedRec& s = *static_cast<SprzedRec*>(t->Sprzedaze[k]);
        // Whole days are compared, so the first and last report days count in full.
        if (std::floor(s.Data.Val) < std::floor(DataPocz.Val) || std::floor(s.Data.Val) > std::floor(DataKon.Val))
          continue;
        // Only receipts of types 20 and 21 count here.
        if (s.TypDok != 20 && s.TypDok != 21) continue;
        if (!Kasa.IsEmpty() && !Kasa.Contains(s.KasaId)) continue;
        // A receipt is an issue: its record holds the opposite of the sold amounts.
        Sprzedaz d;
        d.ilosc = -s.Ilosc;
        d.sprzNet = -r2(s.WartoscZakNetto);
        d.sprzBrt = -r2(s.WartoscZakBrutto);
        // Both values are rounded to 2 places before the difference is taken, then negated like
        // the rest.
        d.rabatNet = -(r2(s.WartoscSprzNetto) - r2(s.WartoscZakNetto));
        d.rabatBrt = -(r2(s.WartoscSprzBrutto) - r2(s.WartoscZakBrutto));
        // Purchase values come from FIFO in mode 1, from the unrounded warehouse value with
        // batches or FIFO control, and otherwise from the warehouse value rounded to 2 places.
        if (CenyZak == 1) {
          d.zakNet = -r2(s.WartoscFIFONetto);
          d.zakBrt = -r2(s.WartoscFIFOBrutto);
        } else if (PracaZPartiami || KontrolaWgFIFO) {
          d.zakNet = -s.WartoscMagNetto;
          d.zakBrt = -s.WartoscMagBrutto;
        } else {
          d.zakNet = -r2(s.WartoscMagNetto);
          d.zakBrt = -r2(s.WartoscMagBrutto);
        }
        Dodaj(*w, d);
        if (grupy) {
          ObrMagRec wzor;
          wzor.Klucz = Wybor == 16 ? s.KasaId : KluczOkresuSprzedazy(Wybor, s.Data);
          int idx = 0;
          if (BufGrupSprzedazy.ZnajdzIdx(11, wzor, idx)) Dodaj(*BufGrupSprzedazy.Rek(idx), d);
        }
      }
    }
    t->Sprzedaze.Czysc();
    t->Zakupy.Czysc();
  }
}
