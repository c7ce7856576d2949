/*
 * Implements TOrxRapBase, the report base that owns its print bands, highlight filters, helper
 * objects and a loading thread. It also gives default answers to the report interfaces. The
 * constructor makes the bands and binds their placement handlers to this object, and hooks the
 * thread procedure to ThreadWczytajDane. Helper objects are made on first request and freed in the
 * destructor, after the thread is stopped. The busy flag is shared by the loading thread and the
 * caller under SekcjaKrytyczna, and the thread records its id so CzyPrzerwac can recognise calls
 * from it.
 */
#include "reports/base/OrxRapBase.h"

#include <cmath>

#include "platform/brk/MConfig.h"
#include "platform/brk/MLgTools.h"
#include "platform/brk/MThread.h"
#include "platform/brk/MacSetOfCoords.h"
#include "platform/brk/TxTools.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/rtl/DateTime.h"
#include "platform/suite/ORXPlatnosciKasowe.h"
#include "platform/rtl/SyncObjs.h"
#include "platform/suite/ORXBiblioteki.h"
#include "platform/suite/ORXBuforTowarow.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/vcl/Form.h"
#include "reports/base/FiltrWyroznienRec.h"
#include "platform/print/MPrintBand.h"
#include "reports/base/OknoWykresu.h"
#include "reports/base/LinieListy.h"
#include "reports/base/RapDescRec.h"
#include "reports/base/Wyroznienia.h"
#include "platform/suite/ORXProgress.h"
#include "reports/support/RapBuforTowarow.h"
#include "reports/support/RapListaBO.h"

namespace {

// Texts are cached by id under a lock, so each is fetched from the language tools once and the
// returned reference stays valid across threads.
const AnsiString& TekstRap(const char* id, const char* domyslny) {
  // One entry per identifier; the texts live until the program ends.
  static std::map<std::string, AnsiString>* teksty = new std::map<std::string, AnsiString>();
  static std::mutex m;
  std::lock_guard<std::mutex> l(m);
  auto it = teksty->find(id);
  if (it == teksty->end()) it = teksty->emplace(id, TMLgTools::GetString("OrxRap_rapbase", id, 0, domyslny)).first;
  return it->second;
}

// Polls a thread until it has ended, asking it to end first.
void ZatrzymajWatek(TMThread* w) {
  // SetAlive(false) asks the thread to end. The loop then waits in 100 ms steps, with no time
  // limit, until the thread reports it has ended.
  if (!w || !w->GetAlive()) return;
  w->SetAlive(false);
  while (w->GetAlive()) rtl::Sleep(100);
}

}  // namespace

const AnsiString& ORX_RAP_BRAK_DANYCH() { return TekstRap("TOrxRapBORX_RAP_", "Brak danych do raportu"); }
const AnsiString& ORX_RAP_UWAGA() { return TekstRap("TOrxRapBORX_RAP__00001", "Uwaga"); }
const AnsiString& ORX_RAP_INFORMACJA() { return TekstRap("TOrxRapBORX_RAP__00002", "Informacja"); }
const AnsiString& ORX_RAP_BLAD() { return TekstRap("TOrxRapBORX_RAP__00003", "Błąd"); }
const AnsiString& ORX_RAP_TAK() { return TekstRap("TOrxRapBORX_RAP__00011", "Tak"); }
const AnsiString& ORX_RAP_NIE() { return TekstRap("TOrxRapBORX_RAP__00014", "Nie"); }

TOrxRapBase::TOrxRapBase(TDmORXWDWykazy* wykazy) : DmWykazy(wykazy) {
  TMPrintBand** pasma[] = {&PasmoNaglowek, &PasmoStopka,    &PasmoLinia,     &PasmoZapasowe,
                           &PasmoWartosci, &PasmoFirma,     &PasmoWersja,    &PasmoWykres,
                           &PasmoParametry, &PasmoParametryWykresu, &PasmoFiltr, &PasmoKomentarz};
  // This list of twelve band pointers matches the one the destructor frees, and the two must stay
  // in step.
  for (TMPrintBand** p : pasma) *p = new TMPrintBand(nullptr);
  PasmoWersja->SetTextCondensed(true);
  UstawPasmoWersji();
  UstawPasmoWykresu();
  Poziomo = false;
  using namespace std::placeholders;
  // The placement handlers are bound to this object, so the bands must not outlive the report; the
  // destructor deletes them.
  PasmoFirma->OnPlacement = std::bind(&TOrxRapBase::BaseBFirma, this, _1, _2, _3);
  PasmoParametry->OnPlacement = std::bind(&TOrxRapBase::BaseBParametryRaportu, this, _1, _2, _3);
  PasmoParametryWykresu->OnPlacement = std::bind(&TOrxRapBase::BaseBParametry, this, _1, _2, _3);
  PasmoFiltr->OnPlacement = std::bind(&TOrxRapBase::BaseBFiltr, this, _1, _2, _3);
  PasmoKomentarz->OnPlacement = std::bind(&TOrxRapBase::BaseBKomentarz, this, _1, _2, _3);
  UstawPrawoMarzy();
  Watek = new TMThread(nullptr);
  Watek->SetOnProcedure([this](TMThread* w) { ThreadWczytajDane(w); });
  // The critical section must exist before UstawWatekZajety, the next call, enters it.
  SekcjaKrytyczna = new TCriticalSection();
  UstawWatekZajety(false);
  CzyscRejestrArkuszy();
  if (DmWykazy) {
    // Parameter 810 equal to 1 switches on list sorting in getListaWartosci. Without DmWykazy,
    // SortujListy keeps its initial value.
    TMCfgParam* p = DmWykazy->Parametr(810, true);
    SortujListy = p && p->GetAsIntegerDef(0) == 1;
  }
}

TOrxRapBase::~TOrxRapBase() {
  if (Watek) {
    // The thread is stopped first, since its body uses objects freed below.
    ZatrzymajWatek(Watek);
    delete Watek;
    Watek = nullptr;
  }
  TMPrintBand** pasma[] = {&PasmoNaglowek, &PasmoStopka,    &PasmoLinia,     &PasmoZapasowe,
                           &PasmoWartosci, &PasmoFirma,     &PasmoWersja,    &PasmoWykres,
                           &PasmoParametry, &PasmoParametryWykresu, &PasmoFiltr, &PasmoKomentarz};
  for (TMPrintBand** p : pasma) {
    delete *p;
    *p = nullptr;
  }
  BiezacyFiltr = nullptr;
  for (auto& e : FiltryWyroznien) delete e.second;
  FiltryWyroznien.clear();
  delete RejestrBO;
  RejestrBO = nullptr;
  delete FormyPlatnosci;
  FormyPlatnosci = nullptr;
  ZwolnijObiektyEksportu();
  if (TrybDrzewa) CzyscDrzewoAsortymentow();
  ZwolnijWlasneWykazy();
  // The configuration is deleted only when WlasnaKonfiguracja is set, which UstawKonfiguracje does
  // when it creates one.
  if (WlasnaKonfiguracja) {
    delete Konfiguracja;
    Konfiguracja = nullptr;
  }
  delete BuforTowarowRaportu;
  BuforTowarowRaportu = nullptr;
  delete SekcjaKrytyczna;
  SekcjaKrytyczna = nullptr;
  if (OknoFiltru) OknoFiltru->Free();
  OknoFiltru = nullptr;
}

TORXFormyPlatnosci* TOrxRapBase::GetFormyPlatnosci() {
  if (!FormyPlatnosci) {
    // The object stays in a unique_ptr until OdczytajZBazy returns. A throwing read therefore
    // frees it and leaves FormyPlatnosci null for a later call.
    auto formy = std::make_unique<TORXFormyPlatnosci>(DmWykazy);
    formy->OdczytajZBazy();
    FormyPlatnosci = formy.release();
  }
  return FormyPlatnosci;
}

// ---- interfaces

void TOrxRapBase::getChartX(int, int punkt, double& x, AnsiString& etykieta) {
  x = punkt;
  etykieta = AnsiString();
}

void TOrxRapBase::PokazWykres() { PokazOknoWykresu(this); }

void TOrxRapBase::MapujSerieWykresu(int& seria) {
  TStringList lista;
  getChartParams(&lista);
  const AnsiString linia = lista.Strings(seria);
  const int rownosc = linia.Pos("=");
  // A line "Obroty=3" has "=" at position 7, and the rest, "3", becomes the series index. A line
  // without "=" keeps the index.
  if (rownosc > 0) seria = StrToInt(linia.SubString(rownosc + 1, linia.Length() - rownosc));
}

void TOrxRapBase::UstawWartoscListy(const AnsiString& lista, const AnsiString& wartosc) { WyborList[lista] = wartosc; }

bool TOrxRapBase::getListaWartosci(const AnsiString& lista, RapDescRec* opis) {
  if (!opis) return false;
  opis->Czysc();
  if (!getRapDesc(lista, opis)) return false;
  PrzygotujOpis(opis);
  // Sorting needs the installation switch, a non-empty list and the report's agreement for this
  // list. It runs after PrzygotujOpis has completed the description.
  if (SortujListy && opis->DescValues.Count() > 0 && CzySortowacListe(lista)) SortujLinieListy(*opis);
  return true;
}

TMConfig* TOrxRapBase::GetKonfiguracjaHarmonogramu() {
  // The configuration is handed out for a scheduled report, for one started from the schedule, or
  // when a change closure is set; otherwise the answer is null.
  if (Harmonogram || CzyUruchomionyRapZHarmonogramu(Konfiguracja) || OnZmianaKonfiguracji) return Konfiguracja;
  return nullptr;
}

void TOrxRapBase::ZglosZmianeKonfiguracji(int) {
  if (OnZmianaKonfiguracji && Konfiguracja) OnZmianaKonfiguracji(Konfiguracja);
}

bool TOrxRapBase::getOpcjaTekst(int, AnsiString& tekst) {
  tekst = AnsiString();
  return false;
}

void TOrxRapBase::getOpcjeTekst(AnsiString& tekst) {
  // Option texts 0-9; once the key is started every later pass adds "_", and one more ends
  // it. Option 10 is asked but never enters the key. No option: an empty key.
  tekst = AnsiString();
  AnsiString klucz;
  bool jest = false;
  for (int i = 0; i <= 10; ++i) {
    if (!klucz.IsEmpty()) klucz += "_";
    AnsiString t;
    if (!getOpcjaTekst(i, t) || i == 10) continue;
    klucz += t;
    jest = true;
  }
  if (jest) tekst = klucz + "_";
}

FiltrWyroznienRec* TOrxRapBase::getFiltrWyroznien(const AnsiString& klucz) {
  // operator[] inserts a null entry for a new key, which is then filled. Each key keeps one filter
  // for the report's lifetime, freed in the destructor.
  FiltrWyroznienRec*& f = FiltryWyroznien[klucz];
  if (!f) {
    f = new FiltrWyroznienRec();
    f->FKlucz = klucz;
    f->FBezUkrywania = CzyTrybDrzewa() || GetIndeksDrzewa() != nullptr;
  }
  return f;
}

bool TOrxRapBase::CzyWyroznic(FiltrWyroznienRec* filtr, bool tekstowy, int wiersz, const AnsiString& kolumna) {
  if (!filtr || kolumna.IsEmpty()) return false;
  // Only the column the filter names for this kind can be highlighted. Any other column answers
  // false before the cell is read.
  if (tekstowy ? kolumna != filtr->KluczKolumnyTekstu() : kolumna != filtr->KluczKolumnyWartosci()) return false;
  AnsiString komorka;
  getCellText(komorka, wiersz, kolumna);
  return KomorkaWyrozniona(*filtr, tekstowy, kolumna, komorka);
}

void TOrxRapBase::WyliczWyroznienia(FiltrWyroznienRec* filtr, std::map<int, int>& wiersze) {
  WierszeWyroznione(*this, filtr, wiersze);
}

bool TOrxRapBase::CzyPrawoKonfiguracjiKolumn() {
  TORXBazaDanych* baza = DmWykazy ? DmWykazy->GetBazaDanych() : nullptr;
  if (!baza) return false;
  // The right checked depends on the program number: 435 for program 5, otherwise 434.
  return baza->GetUprawnienia()->Contains(baza->GetNumerProgramu() == 5 ? 435 : 434);
}

int TOrxRapBase::getObiektKomorki(int, const AnsiString&, int&, TMacSetOfCoords* ids, AnsiString& tekst) {
  if (ids) ids->Clear();
  tekst = AnsiString();
  return 0;
}

// ---- auxiliary objects

TORXRapListaBO* TOrxRapBase::GetRejestrBO() {
  if (!RejestrBO) RejestrBO = new TORXRapListaBO(DmWykazy);
  return RejestrBO;
}

TRapBuforTowarow* TOrxRapBase::GetBuforTowarow() {
  if (!BuforTowarowRaportu) {
    BuforTowarowRaportu = new TRapBuforTowarow();
    // The buffer gets the progress receiver current at its creation. A later UstawHarmonogram does
    // not reach a buffer that already exists.
    BuforTowarowRaportu->OdbiorcaPostepu = Postep;
  }
  return BuforTowarowRaportu;
}

TDmORXWDWykazy* TOrxRapBase::GetDmWykazyBiezace() {
  // When this report uses private lists, callers get the main lists if DmWykazyGlowne is set.
  if (DmWykazy && DmWykazy->Prywatny && DmWykazyGlowne) return DmWykazyGlowne;
  return DmWykazy;
}

void TOrxRapBase::UstawKonfiguracje(TMConfig* zrodlo) {
  if (!zrodlo) return;
  if (!Konfiguracja) {
    Konfiguracja = new TMConfig(nullptr);
    WlasnaKonfiguracja = true;
  }
  // Copying into itself is skipped. Otherwise each source parameter is appended by name and value,
  // even when the name is already present.
  if (zrodlo == Konfiguracja) return;
  for (int i = 0; i < zrodlo->GetCount(); ++i) {
    TMCfgParam* z = zrodlo->GetParam(i);
    TMCfgParam* p = Konfiguracja->GetParams()->Add();
    p->SetName(z->GetName());
    p->SetValue(z->GetValue());
  }
}

void TOrxRapBase::UstawPrawoMarzy() {
  PrawoMarzy = false;
  TORXBazaDanych* baza = DmWykazy ? DmWykazy->GetBazaDanych() : nullptr;
  if (!baza) return;
  int nr = baza->GetNumerProgramu();
  // The right checked is 257 for programs 5 and 39, otherwise 256.
  PrawoMarzy = baza->GetUprawnienia()->Contains((nr == 5 || nr == 39) ? 257 : 256);
}


void TOrxRapBase::UstawHarmonogram(TMConfig* konfiguracja, TZapiszLogEvent onZapisz, IRapPostep* postep) {
  Postep = postep;
  OnZapisz = std::move(onZapisz);
  Konfiguracja = konfiguracja;
  // A scheduled run drops the change closure, so ZglosZmianeKonfiguracji does nothing during it.
  OnZmianaKonfiguracji = nullptr;
  Harmonogram = true;
}

void TOrxRapBase::DodajParametrRaportu(const AnsiString& nazwa, const AnsiString& wartosc) {
  DodajParametrRaportu(nazwa, wartosc, false);
}

void TOrxRapBase::DodajParametrRaportu(const AnsiString& nazwa, const AnsiString& wartosc, bool dlugaOsobno) {
  // Two parameters share a printed row; a long value asked to stand apart runs across a row
  // of its own, and the parameter after it starts a new row.
  const bool osobno = dlugaOsobno && rtl::Utf8Length(wartosc.str()) > 40;
  // Adding the short parameters A, B and C gives the row (A, B) and then (C, empty). A value over
  // 40 UTF-8 characters with dlugaOsobno takes its own row marked WartoscDluga, which the next
  // parameter does not share.
  if (!osobno && ParametryRaportu.GetIlosc() > 0) {
    ParamRapRec* ostatni = nullptr;
    if (ParametryRaportu.PobierzWsk(ParametryRaportu.GetIlosc() - 1, ostatni) && !ostatni->WartoscDluga &&
        ostatni->NazwaParam2.IsEmpty() && ostatni->WartoscParam2.IsEmpty()) {
      ostatni->NazwaParam2 = nazwa;
      ostatni->WartoscParam2 = wartosc;
      return;
    }
  }
  ParamRapRec r;
  r.NazwaParam = nazwa;
  r.WartoscParam = wartosc;
  r.WartoscDluga = osobno;
  ParametryRaportu.DodajParam(r);
}

void TOrxRapBase::UstawParametrRaportu(const AnsiString& nazwa, const AnsiString& wartosc, bool lista) {
  for (int i = 0; i < ParametryRaportu.GetIlosc(); ++i) {
    ParamRapRec* r = nullptr;
    if (!ParametryRaportu.PobierzWsk(i, r)) continue;
    // The first row holding the name in either slot gets the value. When no row holds it, the
    // parameter is added, and lista decides whether a long value stands apart.
    if (TxTools(r->NazwaParam).Compare(nazwa, false) == 0) {
      r->WartoscParam = wartosc;
      return;
    }
    if (TxTools(r->NazwaParam2).Compare(nazwa, false) == 0) {
      r->WartoscParam2 = wartosc;
      return;
    }
  }
  DodajParametrRaportu(nazwa, wartosc, lista);
}

void TOrxRapBase::UsunParametrRaportu(const AnsiString& nazwa) {
  for (int i = 0; i < ParametryRaportu.GetIlosc(); ++i) {
    ParamRapRec* r = nullptr;
    if (!ParametryRaportu.PobierzWsk(i, r)) continue;
    if (TxTools(r->NazwaParam).Compare(nazwa, false) == 0) {
      ParametryRaportu.Usun(i);
      return;
    }
    if (TxTools(r->NazwaParam2).Compare(nazwa, false) == 0) {
      // Removing a second slot only clears it. The row keeps its first parameter, and a later add
      // can fill the slot when this row is the last.
      r->NazwaParam2 = r->WartoscParam2 = AnsiString();
      return;
    }
  }
}

// ---- progress and abort

void TOrxRapBase::UstawTekst1(TFmORXProgress* okno, AnsiString tekst) {
  // The progress target is chosen from Postep and the window; when none is chosen the text is
  // dropped.
  if (IRapPostep* p = TrasaPostepu(Postep, okno)) p->UstawTekst1(tekst);
}

void TOrxRapBase::UstawTekst2(TFmORXProgress* okno, AnsiString tekst) {
  if (IRapPostep* p = TrasaPostepu(Postep, okno)) p->UstawTekst2(tekst);
}

void TOrxRapBase::UstawTekst3(TFmORXProgress* okno, AnsiString tekst) {
  if (IRapPostep* p = TrasaPostepu(Postep, okno)) p->UstawTekst3(tekst);
}

void TOrxRapBase::UstawProgress(TFmORXProgress* okno, int pozycja) {
  if (IRapPostep* p = TrasaPostepu(Postep, okno)) p->UstawProgress(pozycja);
}

bool TOrxRapBase::CzyPrzerwac(TFmORXProgress* okno) {
  // Only the loading thread itself sees its stop request here, by comparing the recorded id. Other
  // callers depend on the progress target's abort.
  if (Watek && IdWatku.load() == std::this_thread::get_id() && Watek->GetShouldEnd()) return true;
  IRapPostep* p = TrasaPostepu(Postep, okno);
  return p && p->CzyPrzerwac();
}

// ---- loading thread

void TOrxRapBase::UstawWatekZajety(bool zajety) {
  // The flag is read and written only under the critical section, since the loading thread and the
  // caller use it from different threads.
  SekcjaKrytyczna->Enter();
  WatekZajety = zajety;
  SekcjaKrytyczna->Leave();
}

bool TOrxRapBase::CzyWatekZajety() {
  SekcjaKrytyczna->Enter();
  bool z = WatekZajety;
  SekcjaKrytyczna->Leave();
  return z;
}

void TOrxRapBase::ThreadWczytajDane(TMThread*) {
  IdWatku = std::this_thread::get_id();
  WatekDziala = true;
  UstawWatekZajety(true);
  try {
    TORXBuforTowarow* bufor = DmWykazy ? DmWykazy->GetBuforTowarow() : nullptr;
    // The goods buffer is loaded first only when the report asks for it and the buffer's load time
    // has a zero day part.
    if (bufor && CzyWczytacBuforTowarow() && std::floor(bufor->GetCzasWczytania().Val) == 0) {
      UstawTekst1(nullptr, TMLgTools::GetString("OrxRap_rapbase", "RapBThreadWcUstawProNULL", 0,
                                                "Wczytywanie danych do bufora towarów"));
      DmWykazy->WczytajWszystkieTowaryDoBufora(false, 0);
    }
    if (DmWykazy) {
      TDateTime kiedy = DmWykazy->GetParametryZKiedy();
      // The configuration is read again when the database reports a change since the time the
      // lists hold.
      if (TDmORXWDWykazy::SprawdzWBazieCzyZmienionoKonfiguracje(DmWykazy->GetBazaDanych(), kiedy))
        DmWykazy->WczytajKonfiguracje();
    }
    WczytajDane(nullptr);
  } catch (...) {
    // The busy flag is cleared before the exception is passed on, so a failed load does not block
    // UruchomWatek.
    UstawWatekZajety(false);
    throw;
  }
  UstawWatekZajety(false);
  WatekDziala = false;
}

bool TOrxRapBase::UruchomWatek() {
  // A busy body is left alone (stopping it first would wait for it to end).
  if (CzyWatekZajety()) return false;
  WatekDziala = false;
  ZatrzymajWatek(Watek);
  // The flag is checked again after stopping, as the thread body may have set it in the meantime.
  if (CzyWatekZajety()) return false;
  Watek->SetAlive(true);
  return true;
}

void TOrxRapBase::ZglosBladWatku() { Watek->ThrowExitError(); }

void TOrxRapBase::ZakonczWatek() { ZatrzymajWatek(Watek); }

TDmORXWDWykazy* TOrxRapBase::UtworzWlasneWykazy(TDmORXWDWykazy* glowne) {
  TORXBazaDanych* bazaGlowna = glowne->GetBazaDanych();
  int nrGlowny = bazaGlowna->GetNumerProgramu();
  // Programs 5 and 39 get the private connection as 39, all others as 37.
  int nr = (nrGlowny == 5 || nrGlowny == 39) ? 39 : 37;
  TORXBazaDanych* baza = nullptr;
  TORXBiblioteki* biblioteki = nullptr;
  TDmORXWDWykazy* wykazy = nullptr;
  try {
    baza = new TORXBazaDanych(nr, AnsiString(), 0);
    baza->PolaczBezSesji(bazaGlowna->GetNazwaProgramu());
    // The new connection takes over the main connection's session instead of opening its own.
    baza->OdziedziczSesjeZTegoPolaczenia(bazaGlowna);
    biblioteki = new TORXBiblioteki(baza->GetNumerProgramu());
    wykazy = new TDmORXWDWykazy(nullptr, biblioteki, baza, nullptr);
    wykazy->Prywatny = true;
    wykazy->WczytajKonfiguracje();
    return wykazy;
  } catch (...) {
    delete wykazy;
    if (baza && baza->GetPolaczenieAktywne()) baza->Odlacz();
    delete biblioteki;
    delete baza;
    throw;
  }
}

void TOrxRapBase::ZwolnijWlasneWykazy() {
  // Only lists marked Prywatny, as UtworzWlasneWykazy makes them, are freed here.
  if (!DmWykazy || !DmWykazy->Prywatny) return;
  TORXBazaDanych* baza = DmWykazy->GetBazaDanych();
  TORXBiblioteki* biblioteki = DmWykazy->GetBiblioteki();
  // The database and libraries are taken before the lists are deleted, as they are reached only
  // through them.
  delete DmWykazy;
  DmWykazy = nullptr;
  if (baza && baza->GetPolaczenieAktywne()) baza->Odlacz();
  delete biblioteki;
  delete baza;  // the second connection is the module's alone
}
