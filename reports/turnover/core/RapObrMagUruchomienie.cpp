// The ways a caller opens a turnover report: with the filter and output windows, as a stock
// card of one goods item, from a parameter text, to edit a scheduled report's options, and the
// export of a result into a file. Each entry makes the report and its windows, lets the report
// take its options, gathers the data where it runs the report, and frees what it made.
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "platform/brk/MConfig.h"
#include "platform/brk/MException.h"
#include "platform/brk/TxTools.h"
#include "platform/dizod/DizodDates.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXElement.h"
#include "platform/suite/ORXProgress.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/base/FunkcjeUruchomienia.h"
#include "reports/filter/FmRapFiltrObrMag.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/turnover/core/RapObrMagWspolne.h"
#include "reports/windows/FmOrxRapChart.h"
#include "reports/windows/FmRapOutput.h"
#include "reports/windows/OknoDialogu.h"

using rapobrmag::Tekst;

namespace {

using TOknoFiltru = TOknoDialogu<TFmRapFiltrObrMag>;
using TOknoWyniku = TOknoDialogu<TFmRapOutput>;

// A report whose goods choice offers the goods list to the user.
std::unique_ptr<TRapObrMag> NowyRaport(TDmORXWDWykazy* wykazy) {
  auto r = std::make_unique<TRapObrMag>(wykazy);
  r->WybierzTowary = [wykazy](TListaTowarowRaportu& lista, TMacSetOfIntegers& zaznaczone) {
    return WybierzTowaryZListy(wykazy, lista, zaznaczone);
  };
  return r;
}

// A report on a connection of its own that keeps the caller's lists module as its main one.
std::unique_ptr<TRapObrMag> RaportNaWlasnymPolaczeniu(TDmORXWDWykazy* wykazy) {
  auto r = NowyRaport(TOrxRapBase::UtworzWlasneWykazy(wykazy));
  r->DmWykazyGlowne = wykazy;
  return r;
}

TOknoFiltru NoweOknoFiltru(TDmORXWDWykazy* wykazy, int rodzaj, TMConfig* konfiguracja, TZdarzenieOK zdarzenieOK = {},
                       TZdarzenieKomunikatu komunikaty = {}) {
  return UtworzDialog<TFmRapFiltrObrMag>(nullptr, 164, wykazy, rodzaj, konfiguracja, std::move(zdarzenieOK), true, -1,
                                         false, std::move(komunikaty));
}

// The window for one goods item: its goods panel shown, the choice and price panels hidden,
// the goods item fixed.
void UstawKontekst(TFmRapFiltrObrMag* okno, int towId) {
  okno->KartaMagZKontekstu = true;
  okno->JedenTowar = true;
  okno->PanTowar->SetVisible(true);
  okno->PanWybor->SetVisible(false);
  okno->PanCenaIlWart->SetVisible(false);
  okno->UstawTowarKontekstowy(towId);
  okno->DopasujWysokosc(true);
}

// The gathering inside the progress window; false when the user stopped it.
bool Zbierz(TDmORXWDWykazy* wykazy, TRapObrMag* raport) {
  return TFmORXProgress::Pokaz(wykazy, [raport](TFmORXProgress* p) { raport->WczytajDane(p); }, true, -1, false);
}

// The gathered report in the output window, sorted by date from the first row.
void Pokaz(TRapObrMag* raport, TFmRapOutput* okno) {
  raport->PoWczytaniu();
  RejestrujOknoWykresu();
  raport->PodlaczOkno(okno);
  okno->KolumnaSortowania = "Data";
  okno->KierunekSortowania = 1;
  okno->ShowModal();
}

void BrakDanych(const AnsiString& tekst) { TxTools::MsgBox(tekst, AnsiString(), 0); }

// A failure of an entry with windows: shown to the user.
void PokazWyjatek() { EMException::ShowCurrentException(); }

// The report's data cleared, its windows and the report freed; every part only when it exists.
void Sprzatnij(std::unique_ptr<TRapObrMag>& raport, TOknoFiltru& filtr, TOknoWyniku& wynik) {
  if (raport) raport->CzyscDane();
  filtr.reset();
  wynik.reset();
  raport.reset();
}

std::unique_ptr<TRapObrMag> Zaakceptowany(std::unique_ptr<TRapObrMag> raport, TOknoFiltru okno) {
  if (!raport->PokazOknoParametrow(okno.get())) return nullptr;
  raport->UstawPasmoWersji();
  raport->OknoFiltru = okno.release();
  return raport;
}

AnsiString Folder(const AnsiString& katalog) {
  if (katalog.IsEmpty() || katalog.str().back() == '/') return katalog;
  return katalog + "/";
}

// A report on a connection of its own that `przygotuj(raport, okno)` sets up with its filter
// window, handed over once the user accepts the window; null when cancelled or on a failure
// (shown), the window freed before the report.
template <class F>
std::unique_ptr<TRapObrMag> PrzyjetyRaport(TDmORXWDWykazy* wykazy, F przygotuj) {
  std::unique_ptr<TRapObrMag> raport;
  TOknoFiltru okno;
  try {
    raport = RaportNaWlasnymPolaczeniu(wykazy);
    przygotuj(raport.get(), okno);
    return Zaakceptowany(std::move(raport), std::move(okno));
  } catch (...) {
    PokazWyjatek();
    okno.reset();
    raport.reset();
    return nullptr;
  }
}

// A run with windows: `przebieg(raport, filtr, wynik)` works with a new report and its output
// window, and may make a filter window. All is freed afterwards; false after a failure (shown).
template <class F>
bool UruchomZOknami(TDmORXWDWykazy* wykazy, F przebieg) {
  std::unique_ptr<TRapObrMag> raport;
  TOknoFiltru filtr;
  TOknoWyniku wynik;
  try {
    raport = NowyRaport(wykazy);
    wynik = UtworzDialog<TFmRapOutput>(nullptr);
    przebieg(raport.get(), filtr, wynik.get());
  } catch (...) {
    PokazWyjatek();
    Sprzatnij(raport, filtr, wynik);
    return false;
  }
  Sprzatnij(raport, filtr, wynik);
  return true;
}

// The stock card of one goods item set up with its filter window.
void PrzygotujKarte(TRapObrMag* raport, TOknoFiltru& okno, TDmORXWDWykazy* wykazy, int towId, int kontrId,
                    bool komentarze) {
  raport->RodzajRaportu = 12;
  raport->KartaPrzedBO = false;
  raport->KartaKomentarzePozycji = komentarze;
  raport->KartaNazwaKontrahenta = kontrId;
  okno = NoweOknoFiltru(wykazy, 12, nullptr);
  UstawKontekst(okno.get(), towId);
  raport->UstawRodzaj();
  raport->ElementTowaru->Odczytaj(towId);
}

// The data gathered and shown in the output window; `brak()` is told when there is none.
template <class T>
void ZbierzIPokaz(TDmORXWDWykazy* wykazy, TRapObrMag* raport, TFmRapOutput* wynik, T brak) {
  if (!Zbierz(wykazy, raport)) return;
  if (!raport->CzySaDane()) BrakDanych(brak());
  else Pokaz(raport, wynik);
}

}  // namespace

std::unique_ptr<TRapObrMag> TRapObrMag::UtworzRaport(TDmORXWDWykazy* wykazy, int rodzaj, TMConfig* konfiguracja,
                                                     TZmianaKonfiguracjiEvent zdarzenie, bool kontekstowy,
                                                     int towId) {
  return PrzyjetyRaport(wykazy, [&](TRapObrMag* raport, TOknoFiltru& okno) {
    raport->UstawKonfiguracje(konfiguracja);
    raport->OnZmianaKonfiguracji = zdarzenie;
    raport->RodzajRaportu = rodzaj;
    raport->UstawRodzaj();
    okno = NoweOknoFiltru(wykazy, rodzaj, raport->Konfiguracja, zdarzenie);
    if (kontekstowy) UstawKontekst(okno.get(), towId);
  });
}

bool TRapObrMag::KonfigurujRaport(TDmORXWDWykazy* wykazy, TMConfig* konfiguracja, int rodzaj) {
  try {
    auto raport = NowyRaport(wykazy);
    TOknoFiltru okno = NoweOknoFiltru(wykazy, rodzaj, konfiguracja);
    raport->RodzajRaportu = rodzaj;
    raport->Konfiguracja = konfiguracja;
    raport->UstawBezRemanentu();
    okno->WlaczZapisUstawien();
    raport->UstawRodzaj();
    okno->DopasujWysokosc(true);
    return raport->PokazOknoParametrow(okno.get());
  } catch (...) {
    PokazWyjatek();
    return false;
  }
}

bool TRapObrMag::WykonajRaportRodzaju(TDmORXWDWykazy* wykazy, int rodzaj, TMConfig* konfiguracja,
                                      TZmianaKonfiguracjiEvent zdarzenie) {
  return UruchomZOknami(wykazy, [&](TRapObrMag* raport, TOknoFiltru& filtr, TFmRapOutput* wynik) {
    filtr = NoweOknoFiltru(wykazy, rodzaj, konfiguracja, zdarzenie);
    raport->RodzajRaportu = rodzaj;
    raport->OnZmianaKonfiguracji = zdarzenie;
    raport->Konfiguracja = konfiguracja;
    filtr->DopasujWysokosc(true);
    raport->UstawRodzaj();
    for (;;) {
      if (raport->TrybDrzewa) raport->CzyscDrzewoAsortymentow();
      if (!raport->PokazOknoParametrow(filtr.get())) break;
      raport->UstawPasmoWersji();
      if (!Zbierz(wykazy, raport)) continue;
      if (!raport->CzySaDane()) {
        BrakDanych(ORX_RAP_BRAK_DANYCH());
        continue;
      }
      if (rodzaj == 3) raport->ZapiszPlikiEksportu(false);
      Pokaz(raport, wynik);
    }
  });
}

std::unique_ptr<TRapObrMag> TRapObrMag::UtworzKarteTowaru(TDmORXWDWykazy* wykazy, int towId, int kontrId,
                                                          bool komentarze) {
  return PrzyjetyRaport(wykazy, [&](TRapObrMag* raport, TOknoFiltru& okno) {
    PrzygotujKarte(raport, okno, wykazy, towId, kontrId, komentarze);
  });
}

bool TRapObrMag::WykonajKarteTowaru(TDmORXWDWykazy* wykazy, int towId, int kontrId, bool komentarze) {
  return UruchomZOknami(wykazy, [&](TRapObrMag* raport, TOknoFiltru& filtr, TFmRapOutput* wynik) {
    PrzygotujKarte(raport, filtr, wykazy, towId, kontrId, komentarze);
    if (raport->TrybDrzewa) raport->CzyscDrzewoAsortymentow();
    if (!raport->PokazOknoParametrow(filtr.get())) return;
    raport->UstawPasmoWersji();
    ZbierzIPokaz(wykazy, raport, wynik, [] { return Tekst("brMWykonajRTxToolsMsgBox", "Brak danych do raportu"); });
  });
}

namespace {

// The options of a parameter text taken by a new report; false when the text was refused.
bool PrzygotujZParametrow(TRapObrMag* raport, TDmORXWDWykazy* wykazy, int rodzaj, const AnsiString& tekst,
                          const char* idOstrzezenia, const char* idTytulu) {
  raport->ZTekstuParametrow = true;
  raport->RodzajRaportu = rodzaj;
  raport->UstawRodzaj();
  if (rodzaj == 12) {
    TMCfgParam* p = wykazy->Parametr(803, true);
    raport->KartaWZParagonowe = p && p->GetAsIntegerDef(0) != 0;
  }
  if (!raport->PrzygotujZTekstu(tekst)) return false;
  if (rodzaj == 12 && raport->KartaWZParagonowe)
    TxTools::MsgBox(Tekst(idOstrzezenia, "Uwzględnianie WZ paragonowych może powodować zmianę wartości raportów "
                                         "wstecz ze względu na potencjalną zamianę WZ paragonowej na paragon."),
                    Tekst(idTytulu, "Uwaga"), 64);
  return true;
}

}  // namespace

std::unique_ptr<TRapObrMag> TRapObrMag::WykonajDlaParametrow(TDmORXWDWykazy* wykazy, int rodzaj,
                                                             const AnsiString& tekst) {
  try {
    auto raport = RaportNaWlasnymPolaczeniu(wykazy);
    if (!PrzygotujZParametrow(raport.get(), wykazy, rodzaj, tekst, "TRapObrMWykonajDstr",
                              "ajRTxToolsMsgBoxstrc_str_00005"))
      return nullptr;
    raport->UstawPasmoWersji();
    return raport;
  } catch (...) {
    PokazWyjatek();
    return nullptr;
  }
}

bool TRapObrMag::WykonajRaport(TDmORXWDWykazy* wykazy, int rodzaj, const AnsiString& tekst) {
  return UruchomZOknami(wykazy, [&](TRapObrMag* raport, TOknoFiltru&, TFmRapOutput* wynik) {
    if (PrzygotujZParametrow(raport, wykazy, rodzaj, tekst, "TRapObrMWykonajRstr_00005", "ajRTxToolsMsgBoxstrc_str"))
      ZbierzIPokaz(wykazy, raport, wynik, [] { return ORX_RAP_BRAK_DANYCH(); });
  });
}

TOrxRapBase* TRapObrMag::UtworzNowyRaport(TOrxRapBase* wzor, bool& obslugiwany, bool tylkoPytanie) {
  obslugiwany = true;
  if (tylkoPytanie) return nullptr;
  auto* model = dynamic_cast<TRapObrMag*>(wzor);
  auto* okno = model ? dynamic_cast<TFmRapFiltrObrMag*>(model->OknoFiltru) : nullptr;
  if (!okno) return nullptr;
  return UtworzZKopiiParametrow(okno->ListaParametrow, [okno] { okno->ZapiszParametry(); }, [&](TMConfig* nowa) {
    TDmORXWDWykazy* wykazy = model->DmWykazyGlowne ? model->DmWykazyGlowne : model->DmWykazy;
    return UtworzRaport(wykazy, model->RodzajRaportu, nowa, model->OnZmianaKonfiguracji, okno->TowarKontekstowy,
                        okno->Towar ? okno->Towar->GetId() : -1)
        .release();
  });
}

bool WykonajEksportRaportu(TDmORXWDWykazy* wykazy, int rodzaj, const ZlecenieRaportu& zlecenie, IRapPostep* postep) {
  auto raport = std::make_unique<TRapObrMag>(wykazy);
  try {
    AnsiString nazwa = rodzaj == 12 ? "KartaMagazynowaRaport" : rodzaj == 14 ? "RankingDostawcowRaport" : "";
    nazwa += DataCzas2StringFN(Now()) + "_rap" + AnsiString(zlecenie.Numer);
    raport->RodzajRaportu = rodzaj;
    raport->UstawRodzaj();
    raport->PrzygotujZTekstu(zlecenie.Parametry);
    raport->Postep = postep;
    raport->WczytajDane(nullptr);
    raport->UstawTekst1(nullptr, Tekst("AFmProgrUstawTek", "Eksport wyników raportu..."));
    raport->UstawTekst2(nullptr, AnsiString());
    EksportujWynikRaportu(raport.get(), zlecenie, nazwa);
  } catch (...) {
    raport->CzyscDane();
    throw;
  }
  raport->CzyscDane();
  return true;
}

bool EksportujWynikRaportu(TRapObrMag* raport, const ZlecenieRaportu& zlecenie, const AnsiString& nazwa) {
  switch (zlecenie.RodzajEksportu) {
    case 0: {
      AnsiString sciezka;
      raport->EksportujDoPdfPliku(nazwa + ".pdf", sciezka);
      const AnsiString cel = Folder(zlecenie.Katalog) + nazwa + ".pdf";
      if (sciezka == cel) break;
      auto blad = [] { return Exception(Tekst("Exceptio", "Wystapił błąd podczas eksportowania raportu do pliku .pdf")); };
      std::ifstream we(sciezka.str(), std::ios::binary);
      if (!we) throw blad();
      std::vector<char> bajty((std::istreambuf_iterator<char>(we)), std::istreambuf_iterator<char>());
      if (we.bad()) throw blad();
      std::ofstream wy(cel.str(), std::ios::binary | std::ios::trunc);
      wy.write(bajty.data(), static_cast<std::streamsize>(bajty.size()));
      wy.close();
      if (!wy) throw blad();
      break;
    }
    case 1: raport->EksportTxt(Folder(zlecenie.Katalog) + nazwa + ".txt", true); break;
    case 2: raport->DrukujRaport(); break;
    default: break;
  }
  return true;
}
