// The dictionaries and goods rows of a run, the export kind's gathering and summary.
#include <cmath>

#include "platform/brk/DateTools.h"
#include "platform/brk/MLgTools.h"
#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/dizod/DizodDates.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/data/Narzedzia.h"
#include "reports/data/NormalnaPozDok.h"
#include "reports/support/RapBuforTowarow.h"
#include "reports/support/RapListaBO.h"
#include "reports/support/RapSklepBO.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/turnover/core/RapObrMagWspolne.h"

namespace {

using rapobrmag::Tekst;

// A dictionary loader's outcome as 1 or 0: a database error or the user's abort inside it
// counts as a failed load.
template <class F>
int Wczytany(F&& wczytaj) {
  try {
    return wczytaj() ? 1 : 0;
  } catch (...) {
    // Any exception is swallowed here, the user's EAbort included; the caller turns the 0 into its
    // own EAbort with that dictionary's message.
    return 0;
  }
}

// The pseudo entry of goods without an article or a category (id 0), after the sorted rows.
template <class Rec>
void Pseudo(DataBufBase& buf, AnsiString Rec::*pole, const AnsiString& nazwa) {
  Rec r;
  (r.*pole) = nazwa;
  buf.Dodaj(r);
}

}  // namespace

// Loads every dictionary in a fixed order, each failure raising EAbort with its own message. It
// then builds one turnover row per kept goods item, or one per warehouse when
// BufTowarow.WgMagazynow is set, and a goods row too for the kinds that need one. Both buffers are
// sorted at the end.
void TRapObrMag::WczytajSlowniki(TFmORXProgress* okno, bool zParametrami) {
  TDmORXWDWykazy* w = DmWykazy;
  if (!Wczytany([&] { return BufAsortymentow.Wczytaj(w, okno); }))
    throw EAbort(Tekst("EAbort", "Błąd wczytania asortymentów"));
  if (!Wczytany([&] { return BufArtykulow.Wczytaj(w, okno); }))
    throw EAbort(Tekst("EAbort_00001", "Błąd wczytania artykulów"));
  // Added after the loaded rows so that goods whose ArtId is mapped from -1 to 0 at the goods step
  // still have an entry.
  Pseudo(BufArtykulow, &ArtRec::ArtNazwa, Tekst("artNazwa", "<ARTYKUŁ NIEOKREŚLONY>"));
  if (!Wczytany([&] { return BufKategorii.Wczytaj(w, &Kategoria, okno); }))
    throw EAbort(Tekst("EAbort_00002", "Błąd wczytania kategorii"));
  Pseudo(BufKategorii, &KatRec::Nazwa, Tekst("katNazwa", "<KATEGORIA NIEOKREŚLONA>"));
  // Producers are skipped only for kind 9 with any Wybor but 4; kind 9 with Wybor 4 still loads
  // them.
  if (!(RodzajRaportu == 9 && Wybor != 4) &&
      !Wczytany([&] { return BufProducentow.Wczytaj(w, &Producent, okno, true); }))
    throw EAbort(Tekst("EAbort_00003", "Błąd wczytania producentów"));
  // Counterparties are skipped for kinds 2, 5 and 9 unless Wybor is 12.
  if (!((RodzajRaportu == 2 || RodzajRaportu == 5 || RodzajRaportu == 9) && Wybor != 12) &&
      !Wczytany([&] { return BufKontrahentow.Wczytaj(w, &Kontrahent, okno, false); }))
    throw EAbort(Tekst("EAbort_00004", "Błąd wczytania kontrahentów"));
  // The flag is true only for Wybor 16, the same choice for which UtworzWierszeGrup makes one
  // group row per register.
  if (!Wczytany([&] { return BufKas.Wczytaj(w, okno, Wybor == 16); }))
    throw EAbort(Tekst("EAbort_00005", "Błąd wczytania kas"));
  if (!Wczytany([&] { return BufStawekVat.Wczytaj(w, okno); }))
    throw EAbort(Tekst("EAbort_00006", "Błąd wczytania stawek VAT"));
  if (!Wczytany([&] { return BufMagazynow.Wczytaj(w, &Magazyn, okno); }))
    throw EAbort(Tekst("EAbort_00007", "Błąd wczytania magazynów"));
  if (!Wczytany([&] { return BufUzytkownikow.Wczytaj(w, &Uzytkownik, okno, false, 0, false, false); }))
    throw EAbort(Tekst("EAbort_00008", "Błąd wczytania użytkowników"));

  UstawTekst1(okno, Tekst("AFmProgrUstawTekAnsiStri_00001", "Odczyt towarów"));
  UstawTekst2(okno, "0");
  TRapBuforTowarow* bufor = GetBuforTowarow();
  // Only these kinds fill BufTowarow; every kind fills BufObrotow.
  const bool wierszeTowarow = RodzajRaportu == 2 || RodzajRaportu == 3 || RodzajRaportu == 4 || RodzajRaportu == 5 ||
                              RodzajRaportu == 11 || RodzajRaportu == 14 || RodzajRaportu == 16;
  ObrMagTowRec tow;
  ObrMagRec r;
  int licznik = 0;
  // Per-warehouse rows give each goods item one row per warehouse, so for example 500 goods and 3
  // warehouses reserve 1500 rows.
  const int naTowar = BufTowarow.WgMagazynow ? BufMagazynow.GetIlosc() : 1;
  BufObrotow.Rezerwuj(TowaryRaportu.GetCount() * naTowar);
  if (wierszeTowarow) BufTowarow.Rezerwuj(TowaryRaportu.GetCount() * naTowar);
  for (int i = 0; i < TowaryRaportu.GetCount(); ++i) {
    const int towId = TowaryRaportu.GetValues(i);
    tow.Czysc();
    r.Czysc();
    bufor->UstawNaTowarze(towId);
    const RapTowarRec& t = bufor->Biezacy();
    // Inactive goods are dropped only when PominUsunieteTow is set, and the filters below are then
    // not checked for them.
    bool pomin = PominUsunieteTow && t.Aktywny == 0;
    if (!pomin) {
      tow.TowId = r.Klucz = towId;
      r.KatId = t.KatId;
      r.ProducentId = t.Producent;
      r.Producent = t.NazwaProducenta();
      r.AsId = t.AsId;
      r.IleKgL = t.IleWCalosci;
      // -1 is stored as 0, so the article filter and the pseudo article entry treat the goods as
      // having no article.
      r.ArtId = t.ArtId == -1 ? 0 : t.ArtId;
      // Each filter applies only when its set is non-empty; an empty set lets every value through.
      pomin = (!Artykuly.IsEmpty() && !Artykuly.Contains(r.ArtId)) ||
              (!Asortyment.IsEmpty() && !Asortyment.Contains(r.AsId)) ||
              (!Kategoria.IsEmpty() && !Kategoria.Contains(r.KatId)) ||
              (!Producent.IsEmpty() && !Producent.Contains(r.ProducentId));
      // With Param3 at 0, kinds 2, 4, 5 and 9 also drop goods of types 2 and 3.
      if (!pomin && Param3 == 0 && (RodzajRaportu == 2 || RodzajRaportu == 4 || RodzajRaportu == 5 || RodzajRaportu == 9))
        pomin = t.TypTowaru == 2 || t.TypTowaru == 3;
      // One query per kept goods item, run only when the caller asks for parameters; r.Klucz
      // already holds the goods id it needs.
      if (!pomin && zParametrami) WczytajParametryTowaru(w, r, okno);
    }
    if (!pomin) {
      r.Nazwa = t.Nazwa();
      r.Opis1 = t.Opis1();
      r.Opis2 = t.Opis2();
      r.Opis3 = t.Opis3();
      r.Opis4 = t.Opis4();
      r.NazwaSkr = t.Skrot();
      r.Sww = t.Indeks1();
      r.Pkwiu = t.Indeks2();
      r.Asort = t.Asortyment();
      r.Kod = t.Kod();
      r.Kat = t.KatId >= 1 ? AnsiString(t.Kategoria()) : AnsiString();
      r.JMId = t.JMId;
      r.JMNazwa = t.JM();
      r.Liczba3 = t.Precyzja;
      int poprzednia = 0;
      // A rate recorded in PoprzednieStawki for this goods id takes the place of the goods'
      // current rate.
      r.Stawka = PoprzednieStawki.IndexOf(towId, poprzednia) >= 0 ? poprzednia : t.Stawka;
      r.CenaDet = t.CenaDet;
      r.Cena2 = t.CenaHurt;
      r.Cena3 = t.CenaNoc;
      r.Cena4 = t.CenaDod;
      r.AktCenaEw = t.CenaEw;
      r.IleWZgrzewce = t.IleWZgrzewce;
      tow.CenaEw = r.AktCenaEw;
      tow.Producent = r.ProducentId;
      // Only MagId changes between the rows added in this loop; every other field keeps the values
      // set above.
      if (BufTowarow.WgMagazynow) {
        for (int m = 0; m < BufMagazynow.GetIlosc(); ++m) {
          const int magId = BufMagazynow.Rek(m)->MagId;
          tow.MagId = r.MagId = magId;
          if (wierszeTowarow) BufTowarow.Dodaj(tow);
          BufObrotow.Dodaj(r);
        }
      } else {
        if (wierszeTowarow) BufTowarow.Dodaj(tow);
        BufObrotow.Dodaj(r);
      }
    }
    // The counter also counts skipped goods, so the cancel check and the progress text come every
    // 100 items read, not every 100 rows.
    if (++licznik % 100 == 0) {
      if (CzyPrzerwac(okno)) Abort();
      UstawTekst2(okno, AnsiString(licznik));
    }
  }
  // Sorting waits until every row is in; the key number differs for per-warehouse rows.
  BufTowarow.Sortuj(BufTowarow.WgMagazynow ? 2 : 1, -1);
  BufObrotow.Sortuj(11, -1);
  // Group rows are cleared for every kind and rebuilt only for kind 4.
  BufGrupSprzedazy.Czysc();
  if (RodzajRaportu == 4) UtworzWierszeGrup();
}

// Builds one group row per cash register for Wybor 16, or one per day, week or month of the report
// period for Wybor 8, 9 or 10. Any other Wybor leaves the buffer empty.
void TRapObrMag::UtworzWierszeGrup() {
  BufGrupSprzedazy.Czysc();
  ObrMagRec r;
  auto dodaj = [&](int klucz, const AnsiString& nazwa, TDateTime data) {
    r.Czysc();
    r.Klucz = klucz;
    r.Nazwa = nazwa;
    r.DataDok = data;
    BufGrupSprzedazy.Dodaj(r);
  };
  if (Wybor == 16) {
    for (int i = 0; i < BufKas.GetIlosc(); ++i) dodaj(BufKas.Rek(i)->KasaId, BufKas.Rek(i)->Nazwa, TDateTime());
  } else if (Wybor == 8 || Wybor == 9 || Wybor == 10) {
    int poprzedni = 0;
    // Floored to whole day numbers so the loop steps one calendar day at a time, with both ends
    // included.
    const long od = static_cast<long>(std::floor(DataPocz.Val)), do_ = static_cast<long>(std::floor(DataKon.Val));
    for (long d = od; d <= do_; ++d) {
      const TDateTime dzien(static_cast<double>(d));
      unsigned short rok, miesiac, dz;
      DecodeDate(dzien, rok, miesiac, dz);
      if (Wybor == 9) {
        int rokTygodnia = rok;
        const int tydzien = WeekOfTheYear(dzien, rokTygodnia);
        // poprzedni starts at 0 and week numbers never are, so the first day always adds a row.
        // For example, a Wednesday-to-Tuesday period gives two rows, keyed Y*100+week.
        if (tydzien != poprzedni)
          dodaj(rokTygodnia * 100 + tydzien,
                AnsiString(rokTygodnia) + Tekst("zytaniomrecNazwaAnsiStri", " tyd.: ") + AnsiString(tydzien), dzien);
        poprzedni = tydzien;
      } else if (Wybor == 10) {
        // Key Y*100+month, so month 3 of year Y gives Y*100+3; later days of the same month add
        // nothing.
        if (miesiac != poprzedni) dodaj(rok * 100 + miesiac, AnsiString(static_cast<int>(rok)) + " " + LkMonth2String(miesiac), dzien);
        poprzedni = miesiac;
      } else {
        // Wybor 8 adds a row for every day, keyed by KluczOkresuSprzedazy.
        dodaj(KluczOkresuSprzedazy(8, dzien),
              Data2String(dzien) + "  " + TdtTools::DayOfWeekNamePl(TdtTools::DayOfWeekPl(dzien), false), dzien);
      }
    }
  }
  BufGrupSprzedazy.Sortuj(11, -1);
}

void TRapObrMag::WczytajEksport(TFmORXProgress* okno) {
  // Rows are found by an index of goods ids while the positions are added; the automatic
  // way reads quantities only for this loading.
  struct Indeks {
    TRapObrMag& r;
    explicit Indeks(TRapObrMag& rap) : r(rap) {
      r.IndeksWierszy.clear();
      r.IndeksWierszyAktywny = true;
    }
    // Runs on every way out of this method, including the early return for server sums and any
    // exception, so the index is never left on.
    ~Indeks() {
      r.IndeksWierszyAktywny = false;
      r.IndeksWierszy.clear();
      r.IlosciEksportu = false;
    }
  } indeks(*this);

  const bool automatyczne = SumowanieEksportu == TSumowanieEksportu::Automatyczne;
  bool wBazie = SumowanieEksportu == TSumowanieEksportu::WBazie;
  // Automatic summing uses the server only on PostgreSQL.
  if (automatyczne) wBazie = DmWykazy->GetBazaDanych()->GetSilnik() == TORXBazaDanych::silnikPostgreSQL;
  if (wBazie) {
    // Returns before IlosciEksportu is set, so it stays false on this path.
    SumujEksportWBazie(okno);
    return;
  }
  IlosciEksportu = automatyczne;
  TPomBufSQLEvent sql = [this](TDmPomBuf* m) { UstawSqlEksportu(m); };
  // Left empty for the two position handlers this loading does not use; only wlasny receives the
  // positions.
  TPomBufPozEvent brak;
  TPomBufPozEvent wlasny = [this](TDmPomBuf* m, NormalnaPozDok* p, int* indeks, int* wariant) {
    return DodajPozycjeEksportu(m, p, indeks, wariant);
  };
  TPomBufWierszEvent poWierszu;
  const int przebiegi = LiczbaPrzebiegow();
  DmPomBuf->WczytajObroty(sql, DataPocz, DataKon, &BufTowarow, brak, brak, wlasny, poWierszu, okno,
                          Tekst("DmPomWczytajOAnsiStri_00008", "Wczytanie obrotów magazynowych"), przebiegi, false,
                          1000);
}

// Derives each row's closing quantity and value as opening plus incoming minus outgoing (10 + 5 -
// 3 = 12), fills in the producer's name, drops all-zero rows when asked, and then groups the rows.
void TRapObrMag::PodsumujEksport(TFmORXProgress* okno) {
  UstawTekst1(okno, Tekst("AFmProgrUstawTekAnsiStri_00007", "Podsumowanie danych"));
  UstawTekst2(okno, "0");
  // i advances only when the row stays, because Usun moves the next row into place i.
  for (int i = 0; i < BufObrotow.GetIlosc();) {
    ObrMagRec* w = BufObrotow.Rek(i);
    w->IloscKon = w->IloscPocz + w->IloscPrzych - w->IloscRozch;
    w->WartKon = w->WartPocz + w->WartPrzych - w->WartRozch;
    if (BufProducentow.GetIlosc() > 0) {
      KontrRec wzor;
      wzor.KontrId = w->ProducentId;
      int idx = 0;
      // When the producer id is not found, the row keeps the name it already had.
      if (BufProducentow.ZnajdzIdx(7, wzor, idx)) w->Producent = BufProducentow.Rek(idx)->Nazwa;
    }
    // Zero as the files write it: sums of 3-place quantities without their adding noise.
    if (PominZerowe && KvRound(w->IloscPrzych, 3) == 0 && KvRound(w->IloscRozch, 3) == 0 &&
        KvRound(w->IloscKon, 3) == 0) {
      BufObrotow.Usun(i);
      continue;
    }
    ++i;
  }
  GrupujWiersze(okno, BufObrotow, BufGrupSprzedazy);
}

// Appends every parameter row of one goods item to its turnover row; WczytajSlowniki calls it once
// per kept goods item.
void TRapObrMag::WczytajParametryTowaru(TDmORXWDWykazy* wykazy, ObrMagRec& wiersz, TFmORXProgress* okno) {
  UstawTekst1(okno, Tekst("AFmProgrUstawTek_00001", "Wczytywanie danych do raportu"));
  TKMQuery q(nullptr);
  try {
    wykazy->GetBazaDanych()->PowiazQuery(&q);
    q.SetForwardOnly(true);
    q.GetSQL()->Add("/*Wczytanie parametrow towarow*/");
    q.GetSQL()->Add("select * from TowWartosc where TowId=" + AnsiString(wiersz.Klucz));
    q.Open();
    TowParamRec p;
    int licznik = 0;
    for (; !q.Eof(); q.Next()) {
      p.ParId = q.FieldByName("ParId")->GetAsInteger();
      p.Wartosc = q.FieldByName("Wartosc")->GetAsInteger();
      wiersz.ParametryTowaru.Dodaj(p);
      if (++licznik % 100 == 0) {
        if (CzyPrzerwac(okno)) Abort();
        UstawTekst2(okno, AnsiString(licznik));
      }
    }
    q.Close();
  } catch (...) {
    // The values read so far stay; the goods step goes on with the next item.
    if (q.GetActive()) q.Close();
  }
}
