// Construction, per-kind set-up, clearing and the opening-balance preparation of the
// turnover report.
#include "reports/turnover/core/RapObrMag.h"
#include "reports/turnover/export/WierszeEksportu.h"
#include "reports/turnover/core/RapObrMagWspolne.h"

#include "platform/brk/MLgTools.h"
#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXElement.h"
#include "platform/suite/ORXProgress.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/filter/names/KatalogRodzajow.h"
#include "reports/support/RapBuforTowarow.h"
#include "reports/support/RapListaBO.h"
#include "reports/support/RapSklepBO.h"
#include "platform/print/MPrintBand.h"
#include "reports/filter/FmRapFiltrObrMag.h"
#include "reports/utils/SumyOkresow.h"

namespace {

using rapobrmag::kSekcja;

// Column flags of the report goods buffer that the report switches on (the others stay).
const int kKolumnyBufora[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 18, 19, 20,
                              21, 24, 25, 28, 31, 32, 33, 34, 35, 36, 37, 38};

}  // namespace

// Sets print project, titles, bands and the shared query. The query is bound only when a database
// is available, and the fuel station flag is read only when `wykazy` is given.
TRapObrMag::TRapObrMag(TDmORXWDWykazy* wykazy) : TOrxRapBase(wykazy) {
  PlikProjektuWydruku = "robrmag.m5p";
  IdWydruku = "ROBRMAG";
  TytulOkna = TMLgTools::GetString(kSekcja, "TytulOkn", 0, "Obroty magazynowe");
  TytulWydruku = TMLgTools::GetString(kSekcja, "TytulWyd", 0, "Obroty magazynowe");
  SekcjaNaglowka = SekcjaNaglowka2 = "Naglowek";
  SekcjaStopki = SekcjaStopki2 = "Stopka";
  PasmoVatStanow = std::make_unique<TMPrintBand>();
  PasmoKontrahent = std::make_unique<TMPrintBand>();
  PasmoDwaRozbicia = std::make_unique<TMPrintBand>();
  PasmoRapExt = std::make_unique<TMPrintBand>();
  HistoriaStanow = std::make_unique<HistStanuBuf>();
  HistoriaStanuRob = std::make_unique<HistStanuRec>();
  PasmoKartaTowar = std::make_unique<TMPrintBand>();
  Zapytanie = std::make_unique<TKMQuery>(nullptr);
  if (wykazy && wykazy->GetBazaDanych()) wykazy->GetBazaDanych()->PowiazQuery(Zapytanie.get());
  DataOstBO = TDateTime();
  KolejnyOstBO = -1;
  ElementTowaru = std::make_unique<TDmORXTowar>(nullptr, wykazy, nullptr);
  KierunekSortowania = -1;
  if (wykazy) StacjaPaliw = wykazy->CzySaWpisyDlaStacjiPaliw();
}

TRapObrMag::~TRapObrMag() {
  SumyObok.reset();  // sums nobody waits for stop, the connection goes back
  Zapytanie.reset();
  PasmoVatStanow.reset();
  PasmoKontrahent.reset();
  PasmoDwaRozbicia.reset();
  PasmoRapExt.reset();
  PasmoKartaTowar.reset();
  PasmoKartaPodsum.reset();
  ElementTowaru.reset();
  SumyOkresow.reset();
  // CzyscDane comes last; it stops the worker thread before releasing the per-kind data and
  // buffers.
  CzyscDane();
}

void TRapObrMag::UstawRodzaj() {
  // Rebuilds the kind-dependent state from scratch. The helper buffer's progress receiver is asked
  // of the report each time it is needed, not fixed here.
  ListaTowarow = std::make_unique<TListaTowarowRaportu>(DmWykazy);
  ListaTowarow->FiltrTypTowarSzczegolowo = true;
  DmPomBuf = std::make_unique<TDmPomBuf>(nullptr, [this] { return GetOdbiorcaPostepu(); }, DmWykazy);
  WszystkieTowary = StanyRozbicieNaDostawy = NaDzienMarzaWgWersji = false;
  StartOdKolejkiFifo = WierszeTowarowe = false;
  KontrolaWgFIFO = DmWykazy && DmWykazy->CzyKontrolaWgFIFO();
  PracaZPartiami = DmWykazy && DmWykazy->CzyPracaZPartiami();
  TowaryRaportu.Clear();
  TowaryWybrane.Clear();
  AsortymentyListy.Clear();
  KolejnyStartuFifo = -1;
  DataStartuFifo = TDateTime();
  ElementTowaru = std::make_unique<TDmORXTowar>(nullptr, DmWykazy, nullptr);
  DaneObrotow.reset();
  DaneIlWart.reset();
  DaneStanow.reset();
  BilansOpak.reset();
  Ranking.reset();
  KartaMagAktualna = nullptr;
  DaneSprzZak.reset();
  // Name and titles come from the kind catalogue.
  const TOpisRodzaju& opis = OpisRodzaju(RodzajRaportu);
  NazwaRaportu = opis.Nazwa;
  UstawTytulyRodzaju();
  // Every holder is dropped above, then only the current kind's is created; kinds 14 and 16 share
  // the ranking holder.
  switch (RodzajRaportu) {
    case 2: DaneObrotow = std::make_unique<DaneObrotowMag>(); break;
    case 4:
      SumyOkresow = std::make_unique<TSumyOkresow>();
      PasmoKartaPodsum = std::make_unique<TMPrintBand>();
      break;
    case 5: DaneIlWart = std::make_unique<DaneStanowIlWart>(); break;
    case 8: DaneZaleg = std::make_unique<DaneTowZaleg>(); break;
    case 9:
      DaneStanow = std::make_unique<DaneStanowNaDzien>();
      RaportJednegoDnia = false;
      break;
    case 13:
      BilansOpak = std::make_unique<OpakZalegBuf>();
      BiezacyKontr = BiezacyKontrBilansu = -1;
      break;
    case 14: case 16: Ranking = std::make_unique<DaneRankingu>(); break;
    default: break;
  }
  // Kind 12's stock card options get their defaults.
  if (RodzajRaportu == 12) {
    KartaZakup = KartaSprzedaz = KartaWgDni = KartaMinKolumn = false;
    KartaParam3 = KartaWZParagonowe = false;
    KartaPozycjeRabatowe = KartaWylWart = true;
  }
  // Without a project in the catalogue, PlikProjektuWydruku and IdWydruku keep their current
  // values.
  if (opis.Projekt) {
    PlikProjektuWydruku = opis.Projekt;
    IdWydruku = opis.IdProjektu;
  }
}

void TRapObrMag::CzyscDane() {
  // The thread is ended first, so nothing running in it touches the data released below.
  ZakonczWatek();
  DmPomBuf.reset();
  ListaTowarow.reset();
  CzyscKartyMagazynowe();
  KartaMagAktualna = nullptr;
  BilansOpak.reset();
  DaneStanow.reset();
  DaneSprzZak.reset();
  Ranking.reset();
  DaneIlWart.reset();
  HistoriaStanow.reset();
  HistoriaStanuRob.reset();
  DaneObrotow.reset();
  DaneZaleg.reset();
  BufTowarow.Czysc();
  BufObrotow.Czysc();
}

void TRapObrMag::CzyscKartyMagazynowe() {
  for (int i = static_cast<int>(KartyMagazynowe.size()) - 1; i >= 0; --i) {
    // While each card is released, KartaMagAktualna points at it; after the loop it is null.
    KartaMagAktualna = KartyMagazynowe[i].get();
    KartyMagazynowe[i].reset();
  }
  KartyMagazynowe.clear();
  KartaMagAktualna = nullptr;
}

bool TRapObrMag::PokazOknoFiltru() {
  // False when the filter window is not the turnover filter window.
  auto* okno = dynamic_cast<TFmRapFiltrObrMag*>(OknoFiltru);
  return okno && PokazOknoParametrow(okno);
}

bool TRapObrMag::PokazOknoParametrow(TFmRapFiltrObrMag* okno) {
  // Shows the window again until the parameters pass: a result other than 1 cancels, and a failed
  // opening-balance preparation or AkceptujParametry answering 4 repeats the window.
  // ParametryRaportu is cleared on every round.
  for (;;) {
    ParametryRaportu.Czysc();
    // A test hook, when set, replaces the modal display.
    const int wynik = PokazOknoModalnie ? PokazOknoModalnie(okno) : okno->ShowModal();
    if (wynik != 1) return false;
    if (!PrzygotujBO(&okno->Magazyny, okno->DataPocz, okno->DataKon, okno->CenaIlWart, okno->RemZamykaOkres, false,
                     nullptr))
      continue;
    if (AkceptujParametry(okno) == 4) continue;
    return true;
  }
}

int TRapObrMag::LiczbaTowarow() {
  TKMQuery& q = *Zapytanie;
  q.Close();
  q.GetSQL()->Clear();
  q.GetSQL()->Add("Select COUNT(TowId) As Ilosc FROM Towar");
  int ilosc = 0;
  try {
    q.Open();
    // Keeps the last row's count. On any error the query is closed if still open and the exception
    // is passed on.
    for (; !q.Eof(); q.Next()) ilosc = q.FieldByName("Ilosc")->GetAsInteger();
    q.Close();
  } catch (...) {
    if (q.GetActive()) q.Close();
    throw;
  }
  return ilosc;
}

void TRapObrMag::WczytajListeTowarow() {
  ListaTowarow->WczytajZBazy();
  TowaryRaportu.Clear();
  for (int i = 0; i < ListaTowarow->GetIlosc(); ++i) TowaryRaportu.Add(ListaTowarow->GetId(i));
  // TowaryRaportu now holds exactly the ids just read.
  TowaryListyPrzyOdczycie = false;
}

bool TRapObrMag::PrzygotujBuforTowarow(TDmORXWDWykazy* wykazy) {
  TRapBuforTowarow* bufor = GetBuforTowarow();
  bufor->Wykazy = wykazy;
  bufor->FiltrTowarow = nullptr;
  // Only the listed column flags are switched on; the rest keep their values.
  for (int k : kKolumnyBufora) bufor->Kolumny[k] = true;
  // The server sums kind 2 meanwhile; a load that fails or is stopped stops them.
  ZacznijSumyObrotow();
  bool wczytane = false;
  try {
    wczytane = TFmORXProgress::Pokaz(DmWykazy, [bufor](TFmORXProgress* okno) { bufor->KopiujTowary(okno); }, false,
                                     -1, false);
  } catch (...) {
    // If the load throws or ends unsuccessfully, the server sums started above are stopped; the
    // load's result is returned.
    SumyObok.reset();
    throw;
  }
  if (!wczytane) SumyObok.reset();
  return wczytane;
}

int TRapObrMag::WczytajBuforTowarow() {
  TRapBuforTowarow* bufor = GetBuforTowarow();
  TFmORXProgress::Pokaz(DmWykazy, [bufor](TFmORXProgress* okno) { bufor->KopiujTowary(okno); }, false, -1,
                        false);
  // Pokaz's result is ignored, so this always answers 1.
  return 1;
}

bool TRapObrMag::PrzygotujBO(TMacSetOfIntegers* magazyny, TDateTime od, TDateTime do_, int poziomCen,
                             bool remZamykaOkres, bool bezPytan, AnsiString* komunikat) {
  TORXRapListaBO* lista = GetRejestrBO();
  // Recreates the default opening-balance register and loads it. Without questions, the load uses
  // fixed arguments and ignores `tylkoBO` and `graniczna`.
  auto laduj = [&](bool tylkoBO, TDateTime graniczna) {
    lista->UtworzDomyslny();
    TORXRapSklepBO* r = lista->GetDomyslny();
    if (bezPytan) r->WczytajBezPostepu(magazyny, true, TDateTime(), -1, false);
    else r->WczytajZPostepem(magazyny, tylkoBO, graniczna, -1, false);
  };
  // Questions are asked only when `bezPytan` is false; any message goes into `komunikat`.
  auto sprawdz = [&](TDateTime a, TDateTime b) { return lista->ZweryfikujDatyRaportu(a, b, !bezPytan, false, komunikat); };
  switch (RodzajRaportu) {
    case 2:
      // Kind 2 loads up to the end date, with only opening balances unless `remZamykaOkres` is
      // set; kind 9 does the same with the start date.
      laduj(!remZamykaOkres, do_);
      return sprawdz(od, do_);
    case 3: case 4: case 10: case 13: case 14: case 16:
      laduj(true, TDateTime());
      return sprawdz(od, do_);
    case 5:
      // Kind 5 loads only at price level 6 and never checks dates.
      if (poziomCen == 6) laduj(true, TDateTime());
      return true;
    case 8: case 11:
      laduj(true, TDateTime());
      // Kinds 8 and 11 check only the start date, passing an empty end date.
      return sprawdz(od, TDateTime());
    case 9:
      laduj(!remZamykaOkres, od);
      return sprawdz(od, TDateTime());
    case 12:
      lista->UzyjParametru768 = KartaPrzedBO;
      laduj(true, TDateTime());
      // Any of the card's purchase, sale, by-day or before-opening options skips the date check.
      if (KartaZakup || KartaSprzedaz || KartaWgDni || KartaPrzedBO) return true;
      return sprawdz(od, do_);
    default:
      // Other kinds load nothing and pass.
      return true;
  }
}
