// Construction, per-kind set-up, clearing and the opening-balance preparation of the
// turnover report.
#include "reports/turnover/RapObrMag.h"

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

namespace {

// This is the language section that TMLgTools reads the window and printout titles from.
const char* kSekcja = "OrxRap_robrmag";

// Column flags of the report goods buffer that the report switches on (the others stay).
const int kKolumnyBufora[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 18, 19, 20,
                              21, 24, 25, 28, 31, 32, 33, 34, 35, 36, 37, 38};

}  // namespace

TRapObrMag::TRapObrMag(TDmORXWDWykazy* wykazy) : TOrxRapBase(wykazy) {
  PlikProjektuWydruku = "robrmag.m5p";
  IdWydruku = "ROBRMAG";
  TytulOkna = TMLgTools::GetString(kSekcja, "TytulOkn", 0, "Obroty magazynowe");
  TytulWydruku = TMLgTools::GetString(kSekcja, "TytulWyd", 0, "Obroty magazynowe");
  SekcjaNaglowka = SekcjaNaglowka2 = "Naglowek";
  SekcjaStopki = SekcjaStopki2 = "Stopka";
  // The query starts without an owner. It is bound to the database only when the lists and their
  // database exist; otherwise it stays unbound.
  Zapytanie = std::make_unique<TKMQuery>(nullptr);
  if (wykazy && wykazy->GetBazaDanych()) wykazy->GetBazaDanych()->PowiazQuery(Zapytanie.get());
  // An empty date with sequence -1 means that no opening balance has been found yet.
  // UstalOstatnieBO fills these two fields.
  DataOstBO = TDateTime();
  KolejnyOstBO = -1;
  ElementTowaru = std::make_unique<TDmORXTowar>(nullptr, wykazy, nullptr);
  KierunekSortowania = -1;
}

// The query and the goods element are freed first. CzyscDane then frees the helper module and the
// goods list and empties the two buffers.
TRapObrMag::~TRapObrMag() {
  Zapytanie.reset();
  ElementTowaru.reset();
  CzyscDane();
}

// This must run after RodzajRaportu is set. It rebuilds the goods list, the helper module and the
// goods element, which replaces the one made by the constructor.
void TRapObrMag::UstawRodzaj() {
  ListaTowarow = std::make_unique<TListaTowarowRaportu>(DmWykazy);
  ListaTowarow->FiltrTypTowarSzczegolowo = true;
  // The helper module gets a closure, so the progress receiver is fetched each time it is needed,
  // not once here.
  DmPomBuf = std::make_unique<TDmPomBuf>(nullptr, [this] { return GetOdbiorcaPostepu(); }, DmWykazy);
  WszystkieTowary = StanyRozbicieNaDostawy = NaDzienMarzaWgWersji = false;
  StartOdKolejkiFifo = WierszeTowarowe = false;
  KontrolaWgFIFO = false;  // the suite's FIFO control is not switched on in this system
  PracaZPartiami = false;
  TowaryRaportu.Clear();
  TowaryWybrane.Clear();
  AsortymentyListy.Clear();
  KolejnyStartuFifo = -1;
  DataStartuFifo = TDateTime();
  ElementTowaru = std::make_unique<TDmORXTowar>(nullptr, DmWykazy, nullptr);
  const TOpisRodzaju& opis = OpisRodzaju(RodzajRaportu);
  NazwaRaportu = opis.Nazwa;
  // Kind 12 starts with the card's purchase, sale, per-day and narrow-column options off, and with
  // discount positions and values on.
  if (RodzajRaportu == 12) {
    KartaZakup = KartaSprzedaz = KartaWgDni = KartaMinKolumn = false;
    KartaParam3 = KartaWZParagonowe = false;
    KartaPozycjeRabatowe = KartaWylWart = true;
  }
  // When the kind's description names no project, the constructor's robrmag.m5p and ROBRMAG stay
  // in place.
  if (opis.Projekt) {
    PlikProjektuWydruku = opis.Projekt;
    IdWydruku = opis.IdProjektu;
  }
}

void TRapObrMag::CzyscDane() {
  DmPomBuf.reset();
  ListaTowarow.reset();
  BufTowarow.Czysc();
  BufObrotow.Czysc();
}

int TRapObrMag::LiczbaTowarow() {
  TKMQuery& q = *Zapytanie;
  q.Close();
  q.GetSQL()->Clear();
  q.GetSQL()->Add("Select COUNT(TowId) As Ilosc FROM Towar");
  int ilosc = 0;
  try {
    q.Open();
    // COUNT yields one row. The loop keeps the last row's value, and 0 stays when there are no
    // rows.
    for (; !q.Eof(); q.Next()) ilosc = q.FieldByName("Ilosc")->GetAsInteger();
    q.Close();
  } catch (...) {
    // The query is closed before the exception passes on, so the next call does not find it still
    // open.
    if (q.GetActive()) q.Close();
    throw;
  }
  return ilosc;
}

bool TRapObrMag::PrzygotujBuforTowarow(TDmORXWDWykazy* wykazy) {
  TRapBuforTowarow* bufor = GetBuforTowarow();
  bufor->Wykazy = wykazy;
  bufor->FiltrTowarow = nullptr;
  // Only the listed columns are switched on; the buffer's other column flags keep their values.
  for (int k : kKolumnyBufora) bufor->Kolumny[k] = true;
  return TFmORXProgress::Pokaz(DmWykazy, [bufor](TFmORXProgress* okno) { bufor->KopiujTowaryZBufora(okno); },
                               false, -1, false);
}

int TRapObrMag::WczytajBuforTowarow() {
  TRapBuforTowarow* bufor = GetBuforTowarow();
  TFmORXProgress::Pokaz(DmWykazy, [bufor](TFmORXProgress* okno) { bufor->KopiujTowaryZBufora(okno); }, false, -1,
                        false);
  // This returns 1 whatever the progress window's run returned.
  return 1;
}

bool TRapObrMag::PrzygotujBO(TMacSetOfIntegers* magazyny, TDateTime od, TDateTime do_, int poziomCen,
                             bool remZamykaOkres, bool bezPytan, AnsiString* komunikat) {
  TORXRapListaBO* lista = GetRejestrBO();
  // Each call recreates the default entry. Without questions, the entry reads without progress
  // using true and an empty date, whatever tylkoBO and graniczna say.
  auto laduj = [&](bool tylkoBO, TDateTime graniczna) {
    lista->UtworzDomyslny();
    TORXRapSklepBO* r = lista->GetDomyslny();
    if (bezPytan) r->WczytajBezPostepu(magazyny, true, TDateTime(), -1, false);
    else r->WczytajZPostepem(magazyny, tylkoBO, graniczna, -1, false);
  };
  // The user is asked about the dates only when bezPytan is false. An empty second date leaves the
  // period open at the end, as kinds 8, 9 and 11 pass it.
  auto sprawdz = [&](TDateTime a, TDateTime b) { return lista->ZweryfikujDatyRaportu(a, b, !bezPytan, false, komunikat); };
  switch (RodzajRaportu) {
    case 2:
      // In kind 2, only opening balances are loaded unless stocktakings close the period, and the
      // bound is the period's end.
      laduj(!remZamykaOkres, do_);
      return sprawdz(od, do_);
    case 3: case 4: case 10: case 13: case 14: case 16:
      laduj(true, TDateTime());
      return sprawdz(od, do_);
    case 5:
      // Kind 5 loads balances only for price level 6 and never checks the dates.
      if (poziomCen == 6) laduj(true, TDateTime());
      return true;
    case 8: case 11:
      laduj(true, TDateTime());
      return sprawdz(od, TDateTime());
    case 9:
      laduj(!remZamykaOkres, od);
      return sprawdz(od, TDateTime());
    case 12:
      // The flag is set before loading. The date check is skipped when any card choice, or the
      // before-balance choice, is on.
      lista->UzyjParametru768 = KartaPrzedBO;
      laduj(true, TDateTime());
      if (KartaZakup || KartaSprzedaz || KartaWgDni || KartaPrzedBO) return true;
      return sprawdz(od, do_);
    default:
      // Other kinds load no balances and always succeed.
      return true;
  }
}
