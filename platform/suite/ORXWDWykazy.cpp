/*
 * Holds the database connection and the objects the suite's document code fetches through it: the
 * goods buffer, a printer module and warehouse stock buffers, each created on first request.
 * Configuration comes from two sets. Parametry is reloaded on demand by WczytajKonfiguracje and
 * checked for later changes against the Konfig table. Instalacja is read once into the switches on
 * the first call to Przelaczniki. Further helpers query shops, a user's shop limits and the
 * earlier VAT rates of goods.
 */
#include "platform/suite/ORXWDWykazy.h"
#include "platform/suite/ORXZapytanie.h"

#include "platform/brk/MacIntegerIndex.h"
#include "platform/brk/MacSetOfIntegers.h"
#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXBuforTowarow.h"
#include "platform/suite/ORXDrukarka.h"

#include <cmath>
#include <cstdio>

#include "platform/dizod/DizodDates.h"
#include "platform/rtl/Exceptions.h"

namespace {
const char* const kZestawParametrow = "Parametry";
const char* const kZestawInstalacji = "Instalacja";

bool Wlaczony(const TMConfig& c, const char* nazwa) {
  AnsiString v = c.GetValue(nazwa).Trim().LowerCase();
  // Case and surrounding blanks are ignored; any other value, empty included, means off.
  return v == "1" || v == "t" || v == "tak" || v == "true" || v == "y" || v == "yes";
}

// A date as "yyyy-mm-dd" (or the day number); anything else is no date.
TDateTime Data(const TMConfig& c, const char* nazwa) {
  AnsiString v = c.GetValue(nazwa).Trim();
  if (v.IsEmpty()) return TDateTime();
  int r = 0, m = 0, d = 0;
  char reszta = 0;
  // A match only counts with exactly three conversions; trailing text after the day makes it four,
  // and the value then falls to the day-number path.
  if (std::sscanf(v.c_str(), "%4d-%2d-%2d%c", &r, &m, &d, &reszta) == 3) {
    try {
      // An impossible date, such as month 13, raises in EncodeDate and gives no date.
      return EncodeDate(static_cast<unsigned short>(r), static_cast<unsigned short>(m), static_cast<unsigned short>(d));
    } catch (const Exception&) {
      return TDateTime();
    }
  }
  // A plain positive integer is read as a TDateTime day number; zero, negative or unparsable
  // values give no date.
  int dzien = v.ToIntDef(0);
  return dzien > 0 ? TDateTime(static_cast<double>(dzien)) : TDateTime();
}
}  // namespace

TDmORXWDWykazy::TDmORXWDWykazy(void*, TORXBiblioteki* biblioteki, TORXBazaDanych* baza, TORXBuforTowarow* bufor)
    : baza_(baza), biblioteki_(biblioteki), bufor_(bufor) {}

TDmORXWDWykazy::~TDmORXWDWykazy() = default;

bool TDmORXWDWykazy::CzyMoznaUkrycPasmoWersja() { return Przelaczniki().UkrywaniePasmaWersji; }

// A null wykazy counts as no FIFO check.
int CzyKontrolaJakKalkorn(TDmORXWDWykazy* wykazy) { return wykazy && wykazy->CzyKontrolaWgFIFO() ? 1 : 0; }

TDmORXDrukarka* TDmORXWDWykazy::GetDmDrukarka() {
  // Created on first use, owned here and given this module.
  if (!drukarka_) drukarka_ = std::make_unique<TDmORXDrukarka>(this);
  return drukarka_.get();
}

TORXBuforTowarow* TDmORXWDWykazy::GetBuforTowarow() {
  // A buffer passed at construction is used as is and not owned; only when none was passed is one
  // made and owned here.
  if (!bufor_) {
    wlasnyBufor_ = std::make_unique<TORXBuforTowarow>();
    bufor_ = wlasnyBufor_.get();
  }
  return bufor_;
}

TORXBuforTowarow* TDmORXWDWykazy::GetBuforTowarowWczytany() {
  TORXBuforTowarow* bufor = GetBuforTowarow();
  // The buffer's own check decides whether it reads from the database, so only a buffer not yet
  // loaded is read.
  bufor->WczytajJesliNieWczytany(baza_);
  return bufor;
}

bool TDmORXWDWykazy::CzySklepWSieci(int& sklepId, int& centralaId, bool) {
  // coalesce makes the query return -1 when Sklep is empty. Otherwise it gives the lowest shop id;
  // centralaId is always -1 and the bool argument is unused.
  auto q = orxsuite::Otworz(this, "select coalesce(min(SklepId), -1) as SklepId from Sklep");
  sklepId = q->FieldByName("SklepId")->GetAsInteger();
  centralaId = -1;
  return sklepId >= 0;
}

void TDmORXWDWykazy::WczytajKonfiguracje() {
  // The time is taken before loading, so a check against it still reports a change saved while the
  // load ran.
  TDateTime kiedy = Now();
  TMConfig nowe;
  baza_->WczytajKonfiguracje(&nowe, kZestawParametrow, true);
  // Loading into a local set first means the old parameters stay in place if the load raises.
  parametry_ = nowe;
  parametryZKiedy_ = kiedy;
}

TMCfgParam* TDmORXWDWykazy::Parametr(int n, bool utworz) {
  AnsiString nazwa(n);
  TMCfgParam* p = parametry_.FindParam(nazwa);
  // A missing parameter is created, with value "0", only when asked.
  if (!p && utworz) p = parametry_.SetValue(nazwa, "0");
  return p;
}

bool TDmORXWDWykazy::SprawdzWBazieCzyZmienionoKonfiguracje(TORXBazaDanych* baza, TDateTime odKiedy) {
  TKMQuery q(nullptr);
  baza->PowiazQuery(&q);
  q.GetSQL()->Add("select count(*) as Ile from Konfig where ParGrupa = ? and Zmiana > ?");
  q.AddParam(kZestawParametrow);
  // Zmiana is compared with this text form, and only changes strictly later than odKiedy count.
  q.AddParam(FormatDateTime("yyyy-mm-dd hh:nn:ss", odKiedy));
  q.Open();
  bool zmiana = !q.Eof() && q.FieldByName("Ile")->GetAsInteger() > 0;
  q.Close();
  return zmiana;
}

const TPrzelacznikiInstalacji& TDmORXWDWykazy::Przelaczniki() {
  // Computed once. Without an active connection, all switches keep their defaults and stay cached,
  // so a later connection does not reread them.
  if (przelaczniki_) return *przelaczniki_;
  auto p = std::make_unique<TPrzelacznikiInstalacji>();
  if (baza_ && baza_->GetPolaczenieAktywne()) {
    TMConfig c;
    baza_->WczytajKonfiguracje(&c, kZestawInstalacji, true);
    p->KontrolaWgFIFO = Wlaczony(c, "KontrolaWgFIFO");
    p->PracaZPartiami = Wlaczony(c, "PracaZPartiami");
    p->StacjaPaliw = Wlaczony(c, "StacjaPaliw");
    p->WystawcaWgMagazynuSklepu = Wlaczony(c, "WystawcaWgMagazynuSklepu");
    p->WystawcaWgMagazynu = Wlaczony(c, "WystawcaWgMagazynu");
    p->OpakowaniaDRS = Wlaczony(c, "OpakowaniaDRS");
    p->UkrycPoziomCenKalkorn = Wlaczony(c, "UkryjPoziomCenKalkorn");
    p->UkrywaniePasmaWersji = Wlaczony(c, "UkrywaniePasmaWersji");
    p->NazwaPoziomuCenMag = c.GetValue("NazwaPoziomuCenMag").Trim();
    p->DataKoncaOkresu = Data(c, "DataKoncaOkresu");
    p->Gastronomia = Wlaczony(c, "Gastronomia");
    p->WyborJezykaWydruku = Wlaczony(c, "WyborJezykaWydruku");
    p->DaneLotu = Wlaczony(c, "DaneLotu");
    p->WagiTowarow = Wlaczony(c, "WagiTowarow");
    p->ObslugaKSeF = Wlaczony(c, "ObslugaKSeF");
    p->StanMagCentrZCentrali = Wlaczony(c, "StanMagCentrZCentrali");
  }
  przelaczniki_ = std::move(p);
  return *przelaczniki_;
}

int TDmORXWDWykazy::WczytajWczesniejszeStawkiTowarow(TMacIntegerIndex& stawki, TDateTime data, int magId) {
  TKMQuery q(nullptr);
  baza_->PowiazQuery(&q);
  q.SetForwardOnly(true);
  // The date bound is the day after `data`, so only rate changes (kind 100) from the next day on
  // are read; magId 0 or below reads every warehouse.
  q.GetSQL()->Add("SELECT PD.TowId, PD.Stawka FROM PozDok PD, Dok D WHERE PD.DokId = D.DokId AND D.TypDok = 100"
                  " AND D.Aktywny <> 0 AND PD.TypPoz = 4 AND D.Data >= " +
                  Data2SQLString(TDateTime(std::floor(data.Val) + 1)) +
                  AnsiString(magId > 0 ? " AND D.MagId = " + AnsiString(magId) : AnsiString()) +
                  " ORDER BY PD.TowId, D.Data, D.MagId, D.KolejnyWDniu");
  q.Open();
  int dodane = 0;
  int poprzedni = 0;
  bool pierwszy = true;
  for (; !q.Eof(); q.Next()) {
    const int towId = q.FieldByName("TowId")->GetAsInteger();
    // Ordering by goods and then by date makes each goods item's first row its earliest change;
    // the later rows are skipped.
    if (!pierwszy && towId == poprzedni) continue;
    pierwszy = false;
    poprzedni = towId;
    // Goods already in the index keep their rate, and only new entries count towards the result.
    if (!stawki.Contains(towId)) {
      stawki.Add(towId, q.FieldByName("Stawka")->GetAsInteger());
      ++dodane;
    }
  }
  q.Close();
  return dodane;
}

// The arguments do not affect the load.
void TDmORXWDWykazy::WczytajWszystkieTowaryDoBufora(bool, int) { GetBuforTowarow()->Wczytaj(baza_); }

AnsiString TDmORXWDWykazy::SpiszIdsyDoSQL(TMacSetOfIntegers* ids, int, int, bool, int, int) {
  AnsiString wynik;
  if (!ids) return wynik;
  for (int i = 0; i < ids->GetCount(); ++i) {
    // Ids 3 and 7 give "3,7"; a null or empty set gives "".
    if (i > 0) wynik += ",";
    wynik += AnsiString(ids->GetValues(i));
  }
  return wynik;
}

TORXBuforyStanowMag* TDmORXWDWykazy::GetBuforyStanowMag() {
  if (!buforyStanow_) buforyStanow_ = std::make_unique<TORXBuforyStanowMag>(baza_);
  return buforyStanow_.get();
}

bool TDmORXWDWykazy::CzyUzytkownikOgraniczonyDoSklepow(TMacSetOfIntegers* sklepy) {
  // No database, or a user id of 0 or less, means the user is not restricted.
  if (!baza_ || baza_->GetUzId() <= 0) return false;
  auto q = orxsuite::Otworz(this,
                            "select U.SklepId, S.SklepId as Sklep from UzytkownikSklep U"
                            " left join Sklep S on S.SklepId = U.SklepId where U.UzId = ? order by U.SklepId",
                            {baza_->GetUzId()});
  bool ograniczony = false;
  for (; !q->Eof(); q->Next()) {
    ograniczony = true;
    // Any row makes the user restricted, even one whose shop is gone from Sklep; only existing
    // shops go into the set.
    if (sklepy && !q->FieldByName("Sklep")->GetIsNull()) sklepy->Add(q->FieldByName("SklepId")->GetAsInteger());
  }
  return ograniczony;
}
