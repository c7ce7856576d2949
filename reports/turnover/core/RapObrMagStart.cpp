// Start points of a run from the warehouses' opening balances and stocktakings, the earlier
// VAT rates around the rate-change date, the last FIFO-queue document, the documents' texts,
// the VAT-rate rows of the stock kinds and the one-day stock run.
#include <cmath>

#include "platform/brk/DateTools.h"
#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/dizod/DizodDates.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXBuforTowarow.h"
#include "platform/suite/ORXListySlownikowe.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/suite/ORXWartosci.h"
#include "reports/data/Narzedzia.h"
#include "reports/support/RapListaBO.h"
#include "reports/support/RapSklepBO.h"
#include "platform/print/MPrintDocument.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/turnover/core/RapObrMagWspolne.h"
#include "reports/utils/PolaTowaru.h"

namespace {

using rapobrmag::Tekst;

// The latest active opening balance of a warehouse: its date and that date's lowest order in
// the day; -1 when the warehouse has none.
int OstatnieBOMagazynu(TDmORXWDWykazy* wykazy, int magId, TDateTime& data, int& kolejny) {
  // Reads the active documents of type 14 for the warehouse. Sorting by date descending, then
  // order ascending, makes the first record the latest date with its lowest order. The date is cut
  // to the day.
  TKMQuery q(nullptr);
  wykazy->GetBazaDanych()->PowiazQuery(&q);
  q.SetForwardOnly(true);
  q.GetSQL()->Add("SELECT DokId, Data, KolejnyWDniu FROM Dok WHERE TypDok = 14 AND Aktywny <> 0 AND MagId = " +
                  AnsiString(magId) + " ORDER BY Data DESC, KolejnyWDniu ASC");
  q.Open();
  int wynik = -1;
  if (!q.Eof()) {
    data = TdtTools(q.FieldByName("Data")->GetAsDateTime()).Date();
    kolejny = q.FieldByName("KolejnyWDniu")->GetAsInteger();
    wynik = q.FieldByName("DokId")->GetAsInteger();
  }
  q.Close();
  return wynik;
}

}  // namespace

// Starts from an empty date and -1 and keeps them when no warehouse has a start point. Warehouses
// outside a non-empty Magazyn, or with a negative search result, are skipped. The latest date
// wins, and on equal dates the lowest order. Example: A on 10 March order 3, B on 10 March order 1
// and C on 2 March order 0 give 10 March, order 1.
void TRapObrMag::UstalStart(const TPunktStartuMagazynu& szukaj, TDateTime& data, int& kolejny) {
  data = TDateTime();
  kolejny = -1;
  TDmORXListaMagazynow lista(nullptr, DmWykazy, false);
  lista.WczytajZBazy();
  for (int i = 0; i < lista.GetIlosc(); ++i) {
    lista.SetPozycja(i);
    const int magId = lista.GetId();
    if (!Magazyn.IsEmpty() && !Magazyn.Contains(magId)) continue;
    TDateTime d;
    int k = -1;
    if (szukaj(magId, d, k) < 0) continue;
    if (d.Val > data.Val) {
      data = d;
      kolejny = k;
    } else if (d.Val == data.Val && k < kolejny) {
      kolejny = k;
    }
  }
}

void TRapObrMag::UstalOstatnieBO() {
  UstalStart([this](int magId, TDateTime& d, int& k) { return OstatnieBOMagazynu(DmWykazy, magId, d, k); }, DataOstBO,
             KolejnyOstBO);
}

// Uses each warehouse's stocktaking found for the given date. The document number is fetched but
// dropped.
void TRapObrMag::UstalBODlaDaty(TDateTime data) {
  UstalStart(
      [this, data](int magId, TDateTime& d, int& k) {
        AnsiString nr;
        return ZnajdzRemanentMagazynu(magId, d, k, nr, data);
      },
      DataStartu2, KolejnyStartu2);
}

// Selects the rates of the position type 4 lines on active type 100 documents dated
// DataZmianyStawekVat. Sorting by TowId first keeps each goods item's rows together for the
// reader.
void TRapObrMag::UstawSqlPoprzStawekVat(TKMQuery* zapytanie) {
  zapytanie->GetSQL()->Clear();
  AnsiString sql = AnsiString("SELECT PD.TowId, PD.Stawka FROM PozDok PD, Dok D") + " WHERE PD.DokId = D.DokId " +
                   " AND D.TypDok = " + "100" + " AND D.Data = " + TdtTools(DataZmianyStawekVat).ToDBField(9) +
                   " AND D.Aktywny <> 0" + " AND PD.TypPoz = " + "4";
  if (!Magazyn.IsEmpty()) {
    AnsiString ids;
    for (int v : Magazyn.Values()) ids += AnsiString(ids.IsEmpty() ? "" : ", ") + AnsiString(v);
    sql += " AND D.MagId in (" + ids + ")";
  }
  sql += " ORDER BY PD.TowId asc, D.MagId asc, D.Data asc, D.KolejnyWDniu asc";
  zapytanie->GetSQL()->Add(sql);
  zapytanie->SetForwardOnly(true);
}

// Keeps only the first rate of each goods item, which is the one from the lowest MagId and then
// the earliest order. Example: rows (5,23), (5,8), (7,23) store 5→23 and 7→23.
void TRapObrMag::WczytajPoprzStawkiVatSql(TFmORXProgress* okno) {
  PoprzStawkiVat.Clear();
  UstawTekst1(okno, Tekst("AFmProgrUstawTekAnsiStri_00004", "Odczyt poprzednich stawek VAT..."));
  TKMQuery q(nullptr);
  DmWykazy->GetBazaDanych()->PowiazQuery(&q);
  UstawSqlPoprzStawekVat(&q);
  q.Open();
  TMField* fTow = q.FieldByName("TowId");
  TMField* fStawka = q.FieldByName("Stawka");
  int poprzedni = 0, licznik = 0;
  bool pierwszy = true;
  try {
    for (; !q.Eof(); q.Next()) {
      const int towId = fTow->GetAsInteger();
      if (pierwszy || towId != poprzedni) PoprzStawkiVat.Add(towId, fStawka->GetAsInteger());
      pierwszy = false;
      poprzedni = towId;
      if (++licznik % 100 == 0) {
        if (CzyPrzerwac(okno)) Abort();
        UstawTekst2(okno, AnsiString(licznik));
      }
    }
  } catch (...) {
    q.Close();
    throw;
  }
  q.Close();
}

// TrybPoprzStawekVat stays 0 when the range starts on or after the change date, or when no earlier
// rates are found. It is 2 when the change falls after DataKon, and 1 when it falls inside the
// range. Example: DataPocz 1 January, change 1 July, DataKon 31 December gives 1.
void TRapObrMag::WczytajPoprzednieStawkiVat(TFmORXProgress* okno) {
  TrybPoprzStawekVat = 0;
  if (DataPocz.Val >= DataZmianyStawekVat.Val) return;
  UstawTekst2(okno, Tekst("AFmProgrUstawTek_00002", "Analiza poprzednich stawek VAT..."));
  PoprzednieStawki.Clear();
  const int n = DmWykazy->WczytajWczesniejszeStawkiTowarow(PoprzednieStawki, DataPocz, -1);
  if (CzyPrzerwac(okno)) Abort();
  if (n <= 0) return;
  TrybPoprzStawekVat = DataZmianyStawekVat.Val > DataKon.Val ? 2 : 1;
}

// Asks the registry's default entry. Without an entry or a result, the outputs are reset to an
// empty date and -1 and false is returned.
bool TRapObrMag::GetBO(int magId, TDateTime& data, int& kolejny) {
  TORXRapSklepBO* r = GetRejestrBO()->GetDomyslny();
  if (r && r->GetBO(magId, data, kolejny)) return true;
  data = TDateTime();
  kolejny = -1;
  return false;
}

bool TRapObrMag::GetRemanent(int magId, TDateTime& data, int& kolejny) {
  TORXRapSklepBO* r = GetRejestrBO()->GetDomyslny();
  // A stocktaking is accepted only with a date value above 0.
  if (r && r->GetRemanent(magId, data, kolejny) && data.Val > 0) return true;
  data = TDateTime();
  kolejny = -1;
  return false;
}

void TRapObrMag::DrukujStopkeRamki(TObject*, TMPrintPage* strona, int, AnsiString, int& x, int& y) {
  strona->AddFooterBandImage(PasmoStopka, x, y, 0, 0, AnsiString(), true);
}

// Finds the latest date, up to DataPocz, of an active type 68 document. Top 1 with the order MagId
// ascending, KolejnyWDniu descending takes, on that date, the lowest warehouse id and within it
// the highest order.
void TRapObrMag::UstawSqlOstatniegoDokFifo(TKMQuery* zapytanie) {
  zapytanie->GetSQL()->Clear();
  zapytanie->GetSQL()->Add(AnsiString("/*Wyszukiwanie ostatniego dok. kolejki FIFO*/") +
                           "SELECT Top 1 Data, KolejnyWDniu FROM Dok WHERE Data = " +
                           " (SELECT MAX(Data) FROM Dok where TypDok = " + AnsiString(68) +
                           " AND Data <= " + Data2SQLString(DataPocz) + " AND Aktywny <> 0) " +
                           " AND Aktywny <> 0 AND TypDok = " + AnsiString(68) +
                           " ORDER BY Data, MagId asc, KolejnyWDniu desc");
}

// True when the document has at least one text with meaning 84.
bool TRapObrMag::CzyDokMaTekst(int dokId) {
  TKMQuery q(nullptr);
  DmWykazy->GetBazaDanych()->PowiazQuery(&q);
  q.GetSQL()->Add("select Tekst from TekstDok where DokId=" + AnsiString(dokId) + " and Znaczenie = " + AnsiString(84));
  q.Open();
  const bool jest = !q.Eof();
  q.Close();
  return jest;
}

// Copies the rows and totals their net values and VAT amounts.
void TRapObrMag::UstawStawkiVatStanow(const ObrMagBuf& zrodlo) {
  StawkiVatStanow = zrodlo;
  SumaNettoStawek = SumaVatStawek = 0;
  for (int i = 0; i < StawkiVatStanow.GetIlosc(); ++i) {
    SumaNettoStawek += StawkiVatStanow.Rek(i)->StanWart;
    SumaVatStawek += StawkiVatStanow.Rek(i)->StanVAT;
  }
}

// Runs a temporary kind 9 report for one day and passes per-goods results to the callbacks; any
// null callback is skipped. The goods are the given set, or, when none, every goods item of the
// shared buffer, each locked only while its id is taken.
void TRapObrMag::UtworzRaportStanowNaDzien(TDmORXWDWykazy* wykazy, TDateTime dzien, int magId, bool remZamykaOkres,
                                           int cenaIlWart, bool przelacznik, TWartoscTowaruEvent wartosc,
                                           TMacSetOfIntegers* towary, TFmORXProgress* okno, TWartoscTowaruEvent cena,
                                           TStawkaTowaruEvent dodatkowy, TKodVatTowaruEvent kodVat) {
  TRapObrMag r(wykazy);
  r.RodzajRaportu = 9;
  r.UstawRodzaj();
  r.Magazyn.Clear();
  if (magId > 0) r.Magazyn.Add(magId);
  r.Wybor = 1;
  r.TowaryRaportu.Clear();
  if (towary && !towary->IsEmpty()) {
    for (int v : towary->Values()) r.TowaryRaportu.Add(v);
  } else {
    TORXBuforTowarow* bufor = wykazy->GetBuforTowarowWczytany();
    int towId = 0;
    for (int i = 0; bufor->ZablokujNaKolejnymTowarze(i, towId); ++i) {
      r.TowaryRaportu.Add(towId);
      bufor->Odblokuj();
    }
  }
  r.StartOdKolejkiFifo = r.PracaZPartiami;
  // Flooring the serial value drops the time, so the range covers exactly that day.
  r.DataPocz = r.DataKon = TDateTime(std::floor(dzien.Val));
  r.RemZamykaOkres = remZamykaOkres;
  r.CenaIlWart = cenaIlWart;
  r.NaDzienCenaObrMag = false;
  r.CzyStanMin = r.CzyStanMax = false;
  r.NaDzienMarzaWgWersji = false;
  r.PominZerowe = true;
  r.PrzelacznikDniaStanow = przelacznik;
  r.NaDzienParam1 = false;
  r.RaportJednegoDnia = true;
  r.DaneStanow->Wiersze.Czysc();
  TORXRapListaBO* lista = r.GetRejestrBO();
  lista->UtworzDomyslny();
  // Opening balances are loaded for the day. The stocktaking flag is passed negated.
  lista->GetDomyslny()->WczytajBezPostepu(&r.Magazyn, !remZamykaOkres, r.DataPocz, -1, false);
  // No option step runs here: the goods' attributes come from the shared goods buffer.
  r.PrzygotujBuforTowarow(wykazy);
  r.WczytajDane(okno);
  ObrMagGrupBuf& wiersze = r.DaneStanow->Wiersze;
  for (int i = 0; i < wiersze.GetIlosc(); ++i) {
    ObrMagRec* w = nullptr;
    wiersze.PobierzWsk(i, w);
    // Rows whose stock is within 0.0001 of zero are skipped. This also keeps the division below
    // away from zero.
    if (std::fabs(w->StanIlosc) < 0.0001) continue;
    if (w->CenaSrednia > 0 && wartosc) {
      // With a non-zero cenaIlWart the average price is passed as is. Otherwise it is converted
      // from gross to net using the VAT code from kodVat, or from goods field 6 when kodVat is
      // null or returns false.
      if (cenaIlWart != 0) {
        wartosc(w->Klucz, w->CenaSrednia);
      } else {
        int kod = 0;
        if (!(kodVat && kodVat(w->Klucz, kod))) kod = PobierzPoleTowaruInt(wykazy, w->Klucz, 6);
        wartosc(w->Klucz, BruttoDoNetto(static_cast<int16_t>(kod), w->CenaSrednia));
      }
    }
    // The price is the incoming value per unit of stock, rounded to 2 decimals. For example, 25
    // over 4 units gives 6.25.
    if (cena) cena(w->Klucz, KvRound(w->WartPrzych / w->StanIlosc, 2));
    if (dodatkowy) dodatkowy(w->Klucz, static_cast<short>(w->Stawka));
  }
}
