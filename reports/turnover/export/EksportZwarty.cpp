// Kind 3 in a run that only writes the recipient's files: the rows kept compact
// (WierszeEksportu.h), the goods read with the columns the files write, the positions read
// here with their quantities only (SQLite) or summed by the server (PostgreSQL), for the
// report's period and any further period gathered in the same pass.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/db/PolaczenieObok.h"
#include "platform/dizod/DizodDates.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/WatekPomocniczy.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/support/RapListaBO.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/turnover/core/RapObrMagWspolne.h"
#include "reports/turnover/export/WierszeEksportu.h"

namespace {

using rapobrmag::Tekst;

long NrDnia(TDateTime d) { return static_cast<long>(std::floor(d.Val)); }

}  // namespace

bool TRapObrMag::EksportZwarty() const {
  return TylkoPliki && RodzajRaportu == 3 && SumowanieEksportu != TSumowanieEksportu::Czytnikiem;
}

bool TRapObrMag::DodajOkresEksportu(TDateTime od, TDateTime do_) {
  if (!EksportZwarty() || DodatkoweOkresyEksportu.size() + 1 >= TWierszeEksportu::kMaxOkresow) return false;
  if (!GetRejestrBO()->ZweryfikujDatyRaportu(od, do_, false, false, nullptr)) return false;
  DodatkoweOkresyEksportu.emplace_back(od, do_);
  return true;
}

bool TRapObrMag::WybierzOkresEksportu(TDateTime od, TDateTime do_) {
  if (!WierszeEksportu) return false;
  const auto& okresy = WierszeEksportu->Okresy();
  for (std::size_t i = 0; i < okresy.size(); ++i) {
    if (okresy[i].pocz != NrDnia(od) || okresy[i].kon != NrDnia(do_)) continue;
    OkresPlikow = static_cast<int>(i);
    DataPocz = od;
    DataKon = do_;
    return true;
  }
  return false;
}

namespace {

// The server's sums of one pass, read in the helper thread of a TPolaczenieObok: the rows as
// they come, in blocks that never move; the goods to sum again exactly.
struct SumyEksportuObok {
  using Wiersz = std::pair<int, std::array<TWierszeEksportu::Ilosci, TWierszeEksportu::kMaxOkresow>>;
  static constexpr std::size_t kBlok = 4096;

  AnsiString sql;
  std::vector<std::vector<Wiersz>> wiersze;
  std::vector<int> pozaZakresem;
  TPolaczenieObok obok;  // after what its thread fills

  explicit SumyEksportuObok(TORXBazaDanych* b) : obok(b) {}

  void Uruchom(std::size_t okresow) {
    obok.Uruchom([this, okresow](TORXBazaDanych& widok) {
      TKMQuery q(nullptr);
      widok.PowiazQuery(&q);
      q.SetForwardOnly(true);
      // One row per goods item, read as the server sends them: a plain query, which the server
      // may sum in parallel, and the rows taken in while it still sums the last goods.
      q.SetWierszeNaBiezaco(true);
      q.GetSQL()->Add(sql);
      if (obok.Zatrzymana()) return;  // stopped before the server had the query: a cancel would miss it
      q.Open();
      TRapObrMag::CzytajSumyEksportu(
          q, okresow,
          [this, okresow](int id, const TWierszeEksportu::Ilosci* s) {
            if (wiersze.empty() || wiersze.back().size() == kBlok) wiersze.emplace_back().reserve(kBlok);
            auto& w = wiersze.back().emplace_back();
            w.first = id;
            std::copy(s, s + okresow, w.second.begin());
          },
          [this](int) {
            // A stop that missed the query ends the reading; closing it stops the server.
            if (obok.Zatrzymana()) throw EAbort(AnsiString());
          },
          &pozaZakresem);
      q.Close();
    });
  }
};

}  // namespace

void TRapObrMag::PrzebiegEksportuZwarty(TFmORXProgress* okno) {
  std::vector<TWierszeEksportu::Okres> okresy = {{NrDnia(DataPocz), NrDnia(DataKon)}};
  for (const auto& o : DodatkoweOkresyEksportu) okresy.push_back({NrDnia(o.first), NrDnia(o.second)});
  const std::size_t okresow = okresy.size();
  OkresPlikow = 0;
  WierszeEksportu = std::make_unique<TWierszeEksportu>(std::move(okresy));
  TORXBazaDanych* baza = DmWykazy->GetBazaDanych();
  const bool automatyczne = SumowanieEksportu == TSumowanieEksportu::Automatyczne;
  const bool wBazie = automatyczne ? baza->GetSilnik() == TORXBazaDanych::silnikPostgreSQL
                                   : SumowanieEksportu == TSumowanieEksportu::WBazie;
  auto jednaSuma = [this] { return LiczbaPrzebiegowDla(TowaryRaportu.GetCount()) == 1 && !TowaryWSql; };
  auto wczytajProducentow = [this, okno] {
    // The producers name the last counterparty of a goods item in the files.
    if (!BufProducentow.Wczytaj(DmWykazy, &Producent, okno, true))
      throw EAbort(Tekst("EAbort_00003", "Błąd wczytania producentów"));
  };

  // The server's sums take longer than the goods, their order and the lines' fixed parts here.
  // When one pass without goods ids sums every goods item, the server starts on them at once on
  // the report's connection, in a helper thread, and this thread reads the goods on a second
  // connection opened meanwhile. A goods list read at the run decides the passes only once
  // read: the sums start on the guess of one such pass and are stopped when the list says
  // otherwise (or asks another query).
  std::unique_ptr<SumyEksportuObok> obok;
  const bool zgadywane = wBazie && TowaryListyPrzyOdczycie;
  if (wBazie && !baza->GetWTransakcji() && (zgadywane || jednaSuma())) {
    TowaryWSql = false;
    obok = std::make_unique<SumyEksportuObok>(baza);
    obok->sql = SqlSumEksportu(0);
    obok->Uruchom(okresow);
    wczytajProducentow();
    if (zgadywane) {
      WczytajListeTowarow();
      if (!(jednaSuma() && SqlSumEksportu(0) == obok->sql)) obok.reset();
    }
  } else {
    wczytajProducentow();
    // The server's passes follow the number of goods: there the goods list is read first.
    if (wBazie && TowaryListyPrzyOdczycie) WczytajListeTowarow();
  }

  UstawTekst1(okno, Tekst("AFmProgrUstawTekAnsiStri_00001", "Odczyt towarów"));
  UstawTekst2(okno, "0");
  // Without the list read apart, the goods query carries its condition.
  const bool wgListy = TowaryListyPrzyOdczycie && TowaryRaportu.IsEmpty();
  WierszeEksportu->WczytajTowary(DmWykazy->GetBazaDanych(), wgListy ? nullptr : &TowaryRaportu,
                                 wgListy ? ListaTowarow->Warunek().str() : std::string(), [this, okno](int licznik) {
    UstawTekst2(okno, AnsiString(licznik));
    return CzyPrzerwac(okno);
  });

  if (obok) {
    WierszeEksportu->WgNazwy();
    UstawTekst1(okno, Tekst("DmPomWczytajOAnsiStri_00008", "Wczytanie obrotów magazynowych"));
    obok->obok.Dolacz();
    for (const auto& blok : obok->wiersze)
      for (const auto& [id, s] : blok) WierszeEksportu->DodajSumy(id, s.data());
    SumujEksportDokladnie(obok->pozaZakresem, 0,
                          [this](int id, const TWierszeEksportu::Ilosci* s) { WierszeEksportu->DodajSumy(id, s); });
    return;
  }
  // The name order reads nothing the positions change: it is made beside their reading (or
  // while the server sums), in a thread of its own.
  WatekPomocniczy kolejnosc;
  TWierszeEksportu* wiersze = WierszeEksportu.get();
  kolejnosc.Uruchom([wiersze] { wiersze->WgNazwy(); });
  if (wBazie) SumujEksportWBazie(okno);
  else WczytajEksportZwarty(okno);
  UstawTekst1(okno, Tekst("AFmProgrUstawTekAnsiStri_00007", "Podsumowanie danych"));
  kolejnosc.Dolacz();
}

void TRapObrMag::WczytajEksportZwarty(TFmORXProgress* okno) {
  UstawTekst1(okno, Tekst("DmPomWczytajOAnsiStri_00008", "Wczytanie obrotów magazynowych"));
  UstawTekst2(okno, "");
  TWierszeEksportu& wiersze = *WierszeEksportu;
  const TWierszeEksportu::Okres zakres = TWierszeEksportu::Zakres(wiersze.Okresy());
  const int przebiegi = LiczbaPrzebiegow();
  TKMQuery q(nullptr);
  DmWykazy->GetBazaDanych()->PowiazQuery(&q);
  q.SetForwardOnly(true);
  int licznik = 0;
  for (int p = 0; p < przebiegi; ++p) {
    q.GetSQL()->Clear();
    // The reader's query with the columns read here: the counterparty joined per document
    // (before its positions), the order the same.
    // The documents' conditions are the engine's, once per document.
    q.GetSQL()->Add(
        "SELECT PD.TowId, PD.TypPoz, PD.IloscPlus, PD.IloscMinus, D.Data, DK.KontrId "
        "FROM Dok D LEFT OUTER JOIN DokKontr DK ON DK.DokId=D.DokId JOIN PozDok PD ON PD.DokId=D.DokId");
    q.GetSQL()->Add("WHERE D.Data<" + Data2SQLString(TDateTime(static_cast<double>(zakres.kon + 1))));
    if (!WyliczWartPocz) q.GetSQL()->Add(" AND D.Data>=" + Data2SQLString(TDateTime(static_cast<double>(zakres.pocz))));
    q.GetSQL()->Add(" AND D.Aktywny <> 0" + WarunkiDokumentowEksportu() + FiltrTowarowIMagazynow(p));
    q.GetSQL()->Add(" ORDER BY D.Data ASC, D.KolejnyWDniu ASC, D.DokId ASC, PD.Kolejnosc ASC");
    q.Open();
    TMField* fTowId = q.FieldByName("TowId");
    TMField* fTypPoz = q.FieldByName("TypPoz");
    TMField* fPlus = q.FieldByName("IloscPlus");
    TMField* fMinus = q.FieldByName("IloscMinus");
    TMField* fData = q.FieldByName("Data");
    TMField* fKontrId = q.FieldByName("KontrId");
    auto calkowita = [](TMField* f) { return f->GetAsInteger(); };  // null: 0
    // The rows come by date: a day's text is parsed once.
    std::string tekstDnia;
    long dzien = 0;
    for (; !q.Eof(); q.Next()) {
      if (++licznik % 1000 == 0) {
        if (CzyPrzerwac(okno)) Abort();
        UstawTekst2(okno, IntToStr(licznik));
      }
      const TMFieldValue data = fData->GetValue();
      if (data.kind != TMFieldValue::Text || data.text != tekstDnia) {
        dzien = NrDnia(fData->GetAsDateTime());
        tekstDnia = data.kind == TMFieldValue::Text ? std::string(data.text) : std::string();
      }
      TWierszeEksportu::Wiersz* w = wiersze.Towar(calkowita(fTowId));
      if (!w) continue;
      wiersze.Dodaj(*w, dzien, calkowita(fTypPoz), fPlus->GetAsFloat(), fMinus->GetAsFloat(), calkowita(fKontrId));
    }
    q.Close();
  }
}
