// Receipts: the grouped receipt lines of a period into their rows, the receipts' VAT-breakdown
// sums subtracted from the current list's receipt totals, and the test whether any document
// of the chosen kinds lies in the periods.
#include <memory>

#include "platform/brk/MLgTools.h"
#include "platform/brk/NumberTools.h"
#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/sales/RapSprzedazTowarow.h"
#include "reports/sales/RapSprzedazTowarowWspolne.h"

namespace {

using rapsprz::Tekst;

// The query is opened forward-only with the given text appended to its SQL. The caller owns it
// through the returned pointer.
std::unique_ptr<TKMQuery> Zapytanie(TDmORXWDWykazy* wykazy, const AnsiString& sql) {
  auto q = std::make_unique<TKMQuery>(nullptr);
  wykazy->GetBazaDanych()->PowiazQuery(q.get());
  q->SetForwardOnly(true);
  q->GetSQL()->Add(sql);
  q->Open();
  return q;
}

// A missing optional column counts as 0, so it adds nothing to the sums.
double Liczba(const TMField* f) { return f ? static_cast<double>(f->GetAsExtended()) : 0.0; }

}  // namespace

// The receipt lines of the period NrOkresu are grouped into report rows through PobierzWiersz.
// They are added to that period's values and to the per-rate sums, with progress and abort checks
// along the way.
void TORXRapSprzedazTowarow::WczytajParagony(TFmORXProgress* okno, const AnsiString& tekst) {
  // The guard sets SumujWgKlucza on every exit, including an Abort or a query error.
  struct Koniec {
    bool& s;
    ~Koniec() { s = true; }
  } koniec{SumujWgKlucza};
  BiezacaLista = nullptr;
  UstawTekst1(okno, Tekst("txt", "Wczytywanie danych paragonów.") + tekst);
  UstawTekst2(okno, AnsiString());
  const AnsiString sql = GetSqlParagonow();
  // Once the goods set reaches getMaxIdWZapytaniu, the loop itself checks that each line's goods
  // item is in Towary.
  const bool towaryWKodzie = Towary.GetCount() >= getMaxIdWZapytaniu();
  auto q = Zapytanie(DmWykazy, sql);
  TMField* fIlosc = q->FieldByName("Ilosc");
  TMField* fSpVat = q->FieldByName("WartSpVat");
  TMField* fSpBrutto = q->FieldByName("WartSpBrutto");
  TMField* fTowId = q->FieldByName("TowId");
  TMField* fStawka = q->FieldByName("Stawka");
  // Purchase columns are read only for CenyZak 0 (purchase) or 3 (the WartEw columns). Any other
  // price level leaves the purchase value at zero.
  TMField* fZakNetto = CenyZak == 0 ? q->FindField("WartZakNetto") : nullptr;
  TMField* fZakVat = CenyZak == 0 ? q->FindField("WartZakVat") : nullptr;
  TMField* fEwNetto = CenyZak == 3 ? q->FindField("WartEwNetto") : nullptr;
  TMField* fEwVat = CenyZak == 3 ? q->FindField("WartEwVat") : nullptr;
  TMField* fDetBrutto = q->FindField("WartDetBrutto");
  TMField* fDetVat = q->FindField("WartDetVat");
  const bool kontr = RozbijWgKontrahentow || !Kontrahent.IsEmpty();
  TMField* fKontrId = (kontr || WgMagazynow) ? q->FindField("KontrId") : nullptr;
  TMField* fKontrNazwa = kontr ? q->FindField("KontrNazwa") : nullptr;
  const bool czas = WgMagazynow && KodSpecjalny;
  TMField* fParam3 = czas ? q->FindField("Param3") : nullptr;
  TMField* fMagId = (WgMagazynow || Wybor == wtMagazyny) ? q->FindField("MagId") : nullptr;
  TMField* fMagNazwa = WgMagazynow ? q->FindField("MagazynNazwa") : nullptr;
  TMField* fUzId = Wybor == wtUzytkownicy ? q->FindField("UzId") : nullptr;
  const bool wgDat = Wybor == wtDni || Wybor == wtTygodnie || Wybor == wtMiesiace;
  TMField* fData = (czas || wgDat) ? q->FindField("Data") : nullptr;
  SumujWgKlucza = true;

  // The key and name carry over from one line to the next. When the report is split by neither
  // warehouse nor customer, they stay at 0 and "<brak>".
  int klucz = 0;
  AnsiString nazwa = Tekst("kontrNaz", "<brak>");
  int licznik = 0;
  const std::size_t okres = static_cast<std::size_t>(NrOkresu);
  for (; !q->Eof(); q->Next()) {
    const int towId = fTowId->GetAsInteger();
    if (!TowarWZbiorach(towId)) continue;
    if (czas && fData && fParam3) {
      // The moment is the line's day plus Param3 seconds. For example, a Data of 45000.7 and a
      // Param3 of 3600 give 45000.0417, which is 01:00. Lines outside DataCzasPocz..DataCzasKon
      // are skipped.
      const TDateTime moment(static_cast<double>(static_cast<long>(fData->GetAsDateTime().Val)) +
                             fParam3->GetAsInteger() / 86400.0);
      if (moment < DataCzasPocz || moment > DataCzasKon) continue;
    }
    // Lines with no customer id pass the customer filter.
    if (!Kontrahent.IsEmpty() && fKontrId && !fKontrId->IsNull() && !Kontrahent.Contains(fKontrId->GetAsInteger()))
      continue;
    if (towaryWKodzie && !Towary.Contains(towId)) continue;
    if (WgMagazynow) {
      if (!fMagId || fMagId->IsNull()) {
        klucz = 0;
        nazwa = Tekst("kontrNaz_00001", "<brak>");
      } else {
        klucz = fMagId->GetAsInteger();
        nazwa = fMagNazwa ? fMagNazwa->GetAsString() : AnsiString();
      }
    } else if (RozbijWgKontrahentow) {
      if (!fKontrId || fKontrId->IsNull()) {
        klucz = 0;
        nazwa = Tekst("kontrNaz_00002", "<brak>");
      } else {
        klucz = fKontrId->GetAsInteger();
        nazwa = (fKontrNazwa && !fKontrNazwa->IsNull()) ? fKontrNazwa->GetAsString()
                                                          : Tekst("kontrNaz_00003", "<nieznany>");
      }
    }
    // The row id is the user id or the warehouse id in those modes and the goods id otherwise.
    // By-date modes also key the row on the day, with its time dropped.
    int id = towId;
    TDateTime data;
    if (Wybor == wtUzytkownicy) id = fUzId ? fUzId->GetAsInteger() : 0;
    else if (Wybor == wtMagazyny) id = fMagId ? fMagId->GetAsInteger() : 0;
    else if (wgDat && fData) data = TDateTime(static_cast<double>(static_cast<long>(fData->GetAsDateTime().Val)));
    SprzWierszRec* w = PobierzWiersz(id, data, klucz, nazwa);
    SprzWartosciRec& v = w->Wartosci[okres];
    const double spVat = Liczba(fSpVat), spBrutto = Liczba(fSpBrutto);
    v.Ilosc += Liczba(fIlosc);
    v.WartSprzBrt += spBrutto;
    v.WartSprzNet += spBrutto - spVat;
    // These are assigned, not added, from the row's running totals. They therefore always equal
    // the row's accumulated net sale and its VAT.
    v.NettoParagonow = v.WartSprzNet;
    v.VatParagonow = v.WartSprzBrt - v.WartSprzNet;
    double zn = 0, zv = 0;
    if (CenyZak == 3) {
      zn = Liczba(fEwNetto);
      zv = Liczba(fEwVat);
    } else if (CenyZak == 0) {
      zn = Liczba(fZakNetto);
      zv = Liczba(fZakVat);
    }
    v.WartZakNet += zn;
    v.WartZakBrt += zn + zv;
    if (fDetBrutto && fDetVat) {
      // The discount is the retail value minus the actual sale value, for both VAT and gross.
      v.RabatVat += Liczba(fDetVat) - spVat;
      v.RabatBrutto += Liczba(fDetBrutto) - spBrutto;
      v.RabatNetto = v.RabatBrutto - v.RabatVat;
    }
    const int stawka = fStawka->GetAsInteger();
    if (CzyWierszeTowarowe) w->Stawki.Add(stawka);
    BiezaceSumy->Dodaj(stawka, NrOkresu, zn, zv, spBrutto - spVat, spVat);
    // Progress is shown every 1000 lines, starting with the first, and the abort is checked every
    // 2000.
    if (licznik % 1000 == 0) {
      UstawTekst2(okno, IntToStr(licznik));
      if (licznik % 2000 == 0 && CzyPrzerwac(okno)) Abort();
    }
    ++licznik;
  }
  q->Close();
}

// NrOkresu serves as the loop variable, so each period's SQL is built for that period, and after
// the call NrOkresu equals the number of periods. Each returned row subtracts its net and tax from
// the current list's receipt pair, rounded to 2 places. For example, 100.00 minus 40.25 gives
// 59.75. Without a current list, the rows are read and ignored.
void TORXRapSprzedazTowarow::WczytajSumyVat() {
  const bool wlasne = KlasyfikujParagon(21), kasy = KlasyfikujParagon(20);
  if (!wlasne && !kasy) return;
  const int n = Okres2 ? 2 : 1;
  for (NrOkresu = 0; NrOkresu < n; ++NrOkresu) {
    const AnsiString sql = GetSqlSumVat(wlasne, kasy);
    // A period whose SQL comes back blank is skipped.
    if (sql.Trim().IsEmpty()) continue;
    auto q = Zapytanie(DmWykazy, sql);
    TMField* netto = q->FieldByName("Netto");
    TMField* podatek = q->FieldByName("Podatek");
    for (; !q->Eof(); q->Next()) {
      if (!BiezacaLista) continue;
      SprzWartosciRec& s = BiezacaLista->Sumy[static_cast<std::size_t>(NrOkresu)];
      s.NettoParagonow = TxfTools::Round(s.NettoParagonow - netto->GetAsExtended(), 2);
      s.VatParagonow = TxfTools::Round(s.VatParagonow - podatek->GetAsExtended(), 2);
    }
    q->Close();
  }
}

bool TORXRapSprzedazTowarow::CzySaDokumentySprzedazy() {
  // With no invoice types, no sales types and no receipt kinds, there is nothing to look for and
  // no query is run.
  if (TypyDokFaktur.IsEmpty() && TypyDokSprzedazy.IsEmpty() && !CzyParagonyWlasne && !CzySprzedazNaKasach) return false;
  auto q = Zapytanie(DmWykazy, GetSqlTestuDanych());
  // Any row returned by the test query means documents exist.
  const bool jest = !q->Eof();
  q->Close();
  return jest;
}
