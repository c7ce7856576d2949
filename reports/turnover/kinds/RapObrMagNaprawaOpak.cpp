// The stock card's fixed test run and the one-off repair of packaging stock: per warehouse 2 to
// 7 not yet marked in Konfig, a correction document of the closing FIFO values of kind 2 dated
// 30.09.2012, and the warehouse's marker, all in one transaction.
#include <memory>

#include "platform/brk/DateTools.h"
#include "platform/brk/TxTools.h"
#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/support/RapBuforTowarow.h"
#include "reports/turnover/kinds/RapObrMagPozycje.h"
#include "reports/turnover/kinds/ZapisDokumentu.h"

namespace {

// The Konfig group that holds one marker row per repaired warehouse; Naprawione reads the same
// group back, so a warehouse marked by an earlier run is skipped by the loop below.
constexpr const char* kGrupa = "NaprawaOpakKorekty";

// The warehouses already repaired: the markers whose name is a number of 0 or more.
TMacSetOfIntegers Naprawione(TORXBazaDanych* baza) {
  TMacSetOfIntegers wynik(100);
  TKMQuery q(nullptr);
  q.SetForwardOnly(true);
  baza->PowiazQuery(&q);
  q.GetSQL()->SetText("select * from Konfig where ParGrupa = " + TxTools(kGrupa).ToDBField(-1));
  q.Open();
  for (; !q.Eof(); q.Next()) {
    // A name that does not parse as an integer becomes -1 and is ignored, so only numeric names
    // count as repaired warehouses.
    const int id = q.FieldByName("ParNazwa")->GetAsString().Trim().ToIntDef(-1);
    if (id >= 0) wynik.Add(id);
  }
  q.Close();
  return wynik;
}

// The closing rows of the report's own kind-2 loading.
std::vector<TRapObrMag::WierszKorektyOpak> ObrotyRaportu(TRapObrMag& r) {
  // Loads the report with the settings the caller left on it (the single warehouse, the packaging
  // goods, the period). Each warehouse is therefore a separate full loading.
  r.WczytajDane(nullptr);
  std::vector<TRapObrMag::WierszKorektyOpak> wiersze;
  // When the loading leaves no data holder, the warehouse gets an empty list, and the caller
  // writes no document for it.
  if (!r.DaneObrotow) return wiersze;
  TRapBuforTowarow* bufor = r.GetBuforTowarow();
  for (int i = 0; i < r.DaneObrotow->Wiersze.GetIlosc(); ++i) {
    const ObrMagMiniRec* w = r.DaneObrotow->Wiersze.Rek(i);
    TRapObrMag::WierszKorektyOpak k;
    k.TowId = w->Klucz;
    // The buffer is positioned on the row's goods item first, so that GetStawka returns that
    // item's rate.
    bufor->UstawNaTowarze(w->Klucz);
    k.Stawka = bufor->GetStawka();
    k.IloscKon = w->IloscKoncowa();
    k.WartKon = w->WartoscKoncowa();
    wiersze.push_back(k);
  }
  return wiersze;
}

}  // namespace

std::unique_ptr<TRapObrMag> TRapObrMag::TestKartyMagazynowej(TDmORXWDWykazy* wykazy) {
  auto r = std::make_unique<TRapObrMag>(wykazy);
  // Kind 12 fed from a parameter text. The data is loaded only when PrzygotujZTekstu accepts the
  // text; otherwise the report comes back prepared but empty.
  r->RodzajRaportu = 12;
  r->UstawRodzaj();
  r->ZTekstuParametrow = true;
  if (r->PrzygotujZTekstu("TowId=26\nDataPocz=01.01.2005\nDataKon=29.06.2006\nRemZamykaOkres=N\n"
                          "PoziomCen=SprzedazyNetto\nWyliczWartPocz=Y"))
    r->WczytajDane(nullptr);
  return r;
}

int TRapObrMag::NaprawKorektyOpakowan(TDmORXWDWykazy* wykazy, TObrotyMagazynuEvent obroty) {
  using rapobrmag::Tekst;
  TORXBazaDanych* baza = wykazy->GetBazaDanych();
  // The repaired set is read once, before the transaction opens, so markers written during this
  // run do not affect the loop.
  const TMacSetOfIntegers naprawione = Naprawione(baza);
  auto r = std::make_unique<TRapObrMag>(wykazy);
  r->RodzajRaportu = 2;
  r->UstawRodzaj();
  r->DataPocz = TDateTime();
  r->DataKon = EncodeDate(2012, 9, 30);
  r->Wybor = 0;
  r->RemZamykaOkres = false;
  // Price kind 2 is the branch under which the loading looks for the FIFO start and values
  // positions at warehouse prices, where the position rules pick them.
  r->CenaObrMag = 2;
  r->PominZerowe = true;
  r->WyliczWartPocz = true;
  // The goods whose stock the repair corrects: the returnable packaging.
  r->TowaryRaportu.Clear();
  {
    TKMQuery q(nullptr);
    baza->PowiazQuery(&q);
    // Ordered by id. An empty result leaves TowaryRaportu empty, and CzyTowarWRaporcie then
    // applies no goods filter at all.
    q.GetSQL()->SetText("select TowId from Towar where TypTowaru = 1 order by TowId");
    q.Open();
    for (; !q.Eof(); q.Next()) r->TowaryRaportu.Add(q.GetField(0)->GetAsInteger());
    q.Close();
  }
  // Without a supplied event, the report's own loading gives the rows. A caller can pass its own
  // event to supply rows per warehouse.
  if (!obroty) obroty = ObrotyRaportu;
  TZapisDokumentu dok(baza);
  int dokumenty = 0;
  // All warehouses share one transaction. Any exception rolls back every document and marker
  // written so far and is rethrown to the caller.
  baza->StartTransakcji();
  try {
    for (int mag = 2; mag <= 7; ++mag) {
      if (naprawione.Contains(mag)) continue;
      r->Magazyn.Clear();
      r->Magazyn.Add(mag);
      // The warehouse set holds only the current warehouse, so the rows are that warehouse's
      // closing figures.
      const std::vector<WierszKorektyOpak> wiersze = obroty(*r);
      if (!wiersze.empty()) {
        dok.OtworzNowy();
        dok.TypDok = 69;
        dok.Data = Date();
        dok.Teksty[17] = Tekst("DTekstAnsiStri", "Korekta rozliczeń w wartościach FIFO");
        dok.MagId = mag;
        double suma = 0;
        for (const WierszKorektyOpak& w : wiersze) {
          TZapisDokumentu::Pozycja& p = dok.DodajPozycje(w.TowId);
          p.TypPoz = 0;
          p.TypTowaru = 1;
          p.SledzeniePartii = 0;
          p.Stawka = static_cast<short>(w.Stawka);
          // As a receipt by value: the quantity and the value as entered.
          p.IloscPlus = w.IloscKon;
          p.Netto = w.WartKon;
          // The unit price is value over quantity: for example, 50.00 over 20 gives 2.50. A zero
          // quantity gives 0 rather than a division by zero.
          p.CenaMag = w.IloscKon != 0 ? w.WartKon / w.IloscKon : 0;
          suma += w.WartKon;
        }
        if (dok.GetIloscPozycji() > 0) {
          dok.WysumujPozycje();
          // The header net is set after WysumujPozycje, so it ends as the plain sum of the rows'
          // closing values.
          dok.Netto = suma;
          const int dokId = dok.Zapisz();
          // Once the document is saved, its date, change time and order in the day are overwritten
          // in the dok row by its id, and not through the document writer.
          baza->ExecSQL("update dok set Data = " + TdtTools(EncodeDate(2012, 9, 30)).ToDBField(9) +
                        ", Zmiana = '2012-10-09 14:28:37.507'" + ", KolejnyWDniu = 19 where DokId = " +
                        AnsiString(dokId));
          ++dokumenty;
        }
      }
      // The marker is written for every warehouse the loop reaches, including one that produced no
      // document, so it is not processed again.
      baza->ExecSQL("insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values (" + TxTools(kGrupa).ToDBField(-1) +
                    ", '" + AnsiString(mag) + "', '1')");
    }
    baza->KoniecTransakcji();
  } catch (...) {
    baza->WycofTransakcji();
    throw;
  }
  // The report's data is freed only after a successful commit; a rethrown exception leaves that to
  // the unique_ptr.
  r->CzyscDane();
  AnsiString tekst = Tekst("txt", "Operacja zakończona.");
  if (dokumenty > 0)
    tekst += Tekst("txt_00001", "\nUtworzono ") + AnsiString(dokumenty) + Tekst("txtAnsiStri", " dokumentów korekt.");
  TxTools::MsgBox(tekst, Tekst("TxToolsMsgBoxtxtc_str", "Info"), 64);
  // The count of saved documents is 0 when every warehouse was already marked or had no rows.
  return dokumenty;
}
