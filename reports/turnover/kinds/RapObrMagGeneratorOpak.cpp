// The packaging exchange balance of one warehouse over a range stored as documents of type 30:
// per counterparty up to four, not invoiced and invoiced, ordinary and unit packaging, all in
// one transaction.
#include <memory>

#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXBuforTowarow.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/turnover/kinds/RapObrMagPozycje.h"
#include "reports/turnover/kinds/ZapisDokumentu.h"

namespace {

// The four documents of a counterparty: their quantities in the goods row and their options.
// A type-30 document keeps "not invoiced" in Opcja2 (0 = invoiced, as the balance reads it),
// its packaging turnover kind in Opcja1 and "unit packaging" in Opcja3.
struct RodzajDokumentu {
  // These member pointers select which pair of ObrMagPola fields a document takes its quantities
  // from.
  double ObrMagPola::*przychod;
  double ObrMagPola::*rozchod;
  bool niefakturowany;
  bool jednostkowe;
};
// Entry d describes dokumenty[d] in ZapiszBilansWymianyOpakowan, so both arrays must keep the same
// order.
const RodzajDokumentu kDokumenty[4] = {
    {&ObrMagPola::IloscPocz, &ObrMagPola::IloscKon, true, false},
    {&ObrMagPola::IloscPrzych, &ObrMagPola::IloscRozch, false, false},
    {&ObrMagPola::PrzychodJedn, &ObrMagPola::RozchodJedn, true, true},
    {&ObrMagPola::PrzychodJednFakt, &ObrMagPola::RozchodJednFakt, false, true},
};

// The roles of a counterparty (customer, supplier, producer).
struct Role {
  bool odbiorca = false, dostawca = false, producent = false;
};
// If the counterparty has no row, all three roles stay false.
Role CzytajRole(TORXBazaDanych* baza, int kontrId) {
  TKMQuery q(nullptr);
  baza->PowiazQuery(&q);
  q.GetSQL()->SetText("select Odbiorca, Dostawca, Producent from Kontrahent where KontrId = " + AnsiString(kontrId));
  q.Open();
  Role r;
  if (!q.Eof()) {
    r.odbiorca = q.GetField(0)->GetAsInteger() != 0;
    r.dostawca = q.GetField(1)->GetAsInteger() != 0;
    r.producent = q.GetField(2)->GetAsInteger() != 0;
  }
  q.Close();
  return r;
}

}  // namespace

void TRapObrMag::ZapiszBilansWymianyOpakowan(TDmORXWDWykazy* wykazy, TFmORXProgress* okno, int magId, TDateTime od,
                                             int kolejnyOd, TDateTime do_, int kolejnyDo, TPobierzCeneEvent ceny,
                                             TPobierzStawkeEvent stawki) {
  using rapobrmag::Tekst;
  // A separate kind 13 report is built here, so the caller's report settings are left untouched.
  auto r = std::make_unique<TRapObrMag>(wykazy);
  r->RodzajRaportu = 13;
  r->UstawRodzaj();
  r->DataPocz = od;
  // -1 becomes 0, so KolejnyPocz is never negative. When kolejnyDo is also non-negative, the
  // sequence range applies during reading.
  r->KolejnyPocz = kolejnyOd == -1 ? 0 : kolejnyOd;
  r->DataKon = do_;
  r->KolejnyKon = kolejnyDo;
  r->Dostawcy.Clear();
  r->Magazyn.Clear();
  r->Magazyn.Add(magId);
  r->BufTowarow.Czysc();
  r->BufObrotow.Czysc();
  r->UstalOstatnieBO();
  r->UstalBODlaDaty(TDateTime());
  // All packaging turns on the SQL goods type filter and lets rows be created for goods outside
  // BufObrotow.
  r->WszystkieOpakowania = true;
  r->DlaGeneratoraOpakowan = true;
  r->TowaryRaportu.Clear();
  if (okno) r->UstawTekst3(okno, Tekst("AFmProgrUstawTekAnsiStri_00019", "Wczytywanie towarów"));
  r->TowaryZBuforaWspolnego = true;
  r->WczytajSlowniki(nullptr, false);
  // The order matters: filter the goods, build the counterparty records from them, read positions
  // into the records, then drop the empty ones.
  r->FiltrujTowaryBilansu(nullptr, true);
  r->UtworzBilansKontrahentow(nullptr);
  r->WczytajPozycjeOpakowan(okno, true);
  if (okno) r->UstawTekst3(okno, Tekst("AFmProgrUstawTekAnsiStri_00020", "Wczytywanie towarów"));
  r->PodsumujBilansOpakowan(nullptr);

  // BilansOpak exists at this point, because UtworzBilansKontrahentow creates it.
  OpakZalegBuf& bilans = *r->BilansOpak;
  const int ile = bilans.GetIlosc();
  if (okno)
    r->UstawTekst3(okno, Tekst("AFmProgrUstawTekAnsiStri_00021", "Zapisywanie dokumentów: 0 z ") + AnsiString(ile));
  TORXBazaDanych* baza = wykazy->GetBazaDanych();
  TORXBuforTowarow* bufor = wykazy->GetBuforTowarowWczytany();
  TZapisDokumentu dokumenty[4] = {TZapisDokumentu(baza), TZapisDokumentu(baza), TZapisDokumentu(baza),
                                  TZapisDokumentu(baza)};
  // Every document of the run is written in one transaction; any exception rolls all of them back
  // and is rethrown.
  baza->StartTransakcji();
  try {
    for (int i = 0; i < ile; ++i) {
      // Progress is shown at counterparties 0, 10, 20 and so on.
      if (i % 10 == 0 && okno)
        r->UstawTekst3(okno, Tekst("AFmProgrUstawTekAnsiStri_00022", "Zapisywanie dokumentów: ") + AnsiString(i) +
                                 " / " + AnsiString(ile));
      const OpakZalegRec& k = *bilans.Rek(i);
      // A KontrId of 0 or less skips the role query and keeps turnover kind 0.
      int rodzajObrotu = 0;
      if (k.KontrId > 0) {
        // A regular loyalty client without any role gets no documents; this system keeps no
        // loyalty accounts, so every counterparty is one with its roles.
        const Role role = CzytajRole(baza, k.KontrId);
        if (role.odbiorca && !role.dostawca) rodzajObrotu = 1;
      }
      // OtworzNowy restarts each of the four reused writers for this counterparty.
      for (int d = 0; d < 4; ++d) {
        TZapisDokumentu& z = dokumenty[d];
        z.OtworzNowy();
        z.KontrId = k.KontrId;
        z.MagId = magId;
        z.Data = do_;
        z.TypDok = 30;
        z.Opcja2 = kDokumenty[d].niefakturowany ? 1 : 0;
        z.Opcja1 = rodzajObrotu;
        z.Opcja3 = kDokumenty[d].jednostkowe ? 1 : 0;
      }
      for (int w = 0; w < k.Wiersze.GetIlosc(); ++w) {
        const ObrMagRec& wiersz = *k.Wiersze.Rek(w);
        for (int d = 0; d < 4; ++d) {
          const double przychod = wiersz.*kDokumenty[d].przychod, rozchod = wiersz.*kDokumenty[d].rozchod;
          // A pair with both quantities zero adds no position to that document.
          if (przychod == 0 && rozchod == 0) continue;
          TZapisDokumentu::Pozycja& p = dokumenty[d].DodajPozycje(wiersz.Klucz);
          p.CenaPoRabacie = wiersz.CenaOstatnia;
          p.IloscPlus = przychod;
          p.IloscMinus = rozchod;
          p.TypPoz = 0;
          // Ordinary packaging is written as goods type 1 with no batch tracking. Unit packaging
          // takes its type and batch flag from the shared buffer.
          if (!kDokumenty[d].jednostkowe) {
            p.TypTowaru = 1;
            p.SledzeniePartii = 0;
          } else {
            bufor->ZablokujNaTowarze(wiersz.Klucz);
            try {
              const TORXPoleBufora* typ = bufor->FindField("TypTowaru");
              const TORXPoleBufora* partie = bufor->FindField("SledzPartii");
              p.TypTowaru = typ ? typ->GetAsInteger() : 0;
              p.SledzeniePartii = partie ? partie->GetAsInteger() : 0;
            } catch (...) {
              // The buffer is unlocked before rethrowing, so the outer rollback does not leave it
              // locked.
              bufor->Odblokuj();
              throw;
            }
            bufor->Odblokuj();
          }
          short stawka = 0;
          // A true answer from the stawki callback wins; otherwise the row's Stawka is narrowed to
          // short.
          p.Stawka = stawki && stawki(wiersz.Klucz, stawka) ? stawka : static_cast<short>(wiersz.Stawka);
          double cena = 0;
          // The ceny callback is asked with 1 for CenaDet and with 6 for CenaMag, falling back to
          // the row's retail and last prices.
          p.CenaDet = ceny && ceny(1, wiersz.Klucz, cena) ? cena : wiersz.CenaDet;
          p.CenaMag = ceny && ceny(6, wiersz.Klucz, cena) ? cena : wiersz.CenaOstatnia;
        }
      }
      // Only documents with positions are summed and saved, so a counterparty gets at most four
      // documents.
      for (TZapisDokumentu& z : dokumenty)
        if (z.GetIloscPozycji() > 0) {
          z.WysumujPozycje();
          z.Zapisz();
        }
    }
    baza->KoniecTransakcji();
  } catch (...) {
    baza->WycofTransakcji();
    throw;
  }
}
