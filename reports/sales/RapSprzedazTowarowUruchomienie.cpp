// The goods-sales report's filter loop and its run entries: a report handed to the caller, the
// options of a schedule edited, a scheduled run without windows, and the two interactive loops
// of filter window, gathering and output window.
#include <cmath>
#include <memory>

#include "platform/brk/MConfig.h"
#include "platform/brk/MException.h"
#include "platform/brk/TxTools.h"
#include "platform/suite/ORXProgress.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/base/FunkcjeUruchomienia.h"
#include "reports/base/KomunikatyRaportu.h"
#include "reports/filter/FmRapFiltrObrMag.h"
#include "reports/filter/KodInstalacji.h"
#include "reports/sales/RapSprzedazTowarow.h"
#include "reports/support/RapListaBO.h"
#include "reports/support/RapSklepBO.h"
#include "reports/windows/FmOrxRapChart.h"
#include "reports/windows/FmRapOutput.h"
#include "reports/windows/OknoDialogu.h"

namespace {

using TOknoFiltru = TOknoDialogu<TFmRapFiltrObrMag>;
using TOknoWyniku = TOknoDialogu<TFmRapOutput>;

// Builds the filter dialog with no owner. The by-warehouses flag picks the mode argument passed to
// it (7 rather than 1). Only the scheduled run passes a log handler in komunikaty; every other
// caller leaves it empty.
TOknoFiltru NoweOknoFiltru(TDmORXWDWykazy* wykazy, bool wgMagazynow, TMConfig* konfiguracja,
                           TZmianaKonfiguracjiEvent zdarzenie, int magId, TZapiszLogEvent komunikaty = {}) {
  return UtworzDialog<TFmRapFiltrObrMag>(nullptr, 164, wykazy, wgMagazynow ? 7 : 1, konfiguracja, std::move(zdarzenie),
                                         true, magId, false, std::move(komunikaty));
}

// Both fields are set on every call, so a call with wgMagazynow false also clears KodSpecjalny.
// The special code is only ever on in by-warehouses mode, and then only when CzyKodSpecjalny holds
// for these lists.
void UstawTrybMagazynow(TORXRapSprzedazTowarow* r, TDmORXWDWykazy* wykazy, bool wgMagazynow) {
  r->WgMagazynow = wgMagazynow;
  r->KodSpecjalny = wgMagazynow && CzyKodSpecjalny(wykazy);
}

// The filter window shows and keeps the report's document-text selection.
bool UstawTekstyDokFiltru(TORXRapSprzedazTowarow* raport, TFmRapFiltrObrMag* filtr) {
  filtr->TekstyDok = raport->GetTekstyDok();
  return true;
}

// The start of the dates checked: the second period's start when it is on and earlier.
TDateTime PoczatekSprawdzenia(const TFmRapFiltrObrMag* f) {
  // Compares whole days, because floor drops the time of day. Example: DataPocz of 10 March 15:00
  // and Data2Pocz of 10 March 08:00 have the same floor, so DataPocz is returned.
  if (f->Okres2 && std::floor(f->Data2Pocz.Val) < std::floor(f->DataPocz.Val)) return f->Data2Pocz;
  return f->DataPocz;
}

}  // namespace

// Repeats until the user cancels or the parameters are taken. A result other than 1 from ShowModal
// ends it with false. A failed date check, or AkceptujParametry returning 4, shows the window
// again with the user's entries still in it. Any other result returns true.
bool TORXRapSprzedazTowarow::PokazFiltr(TFmRapFiltrObrMag* filtr) {
  for (;;) {
    if (filtr->ShowModal() != 1) return false;
    TORXRapListaBO* rejestr = GetRejestrBO();
    // The default register is created again on each pass, before GetDomyslny reads it, so each
    // check loads the warehouses currently chosen in the window.
    rejestr->UtworzDomyslny();
    const TDateTime od = PoczatekSprawdzenia(filtr);
    rejestr->GetDomyslny()->WczytajZPostepem(&filtr->Magazyny, true, TDateTime(), -1, false);
    if (!rejestr->ZweryfikujDatyRaportu(od, filtr->DataKon, true, false, nullptr)) continue;
    if (AkceptujParametry(filtr) != 4) return true;
  }
}

// Returns false without showing anything when OknoFiltru is missing or is not this filter type.
bool TORXRapSprzedazTowarow::PokazOknoFiltru() {
  auto* okno = dynamic_cast<TFmRapFiltrObrMag*>(OknoFiltru);
  return okno && PokazFiltr(okno);
}

void TORXRapSprzedazTowarow::PodlaczOkno(TFmRapOutput* okno) { okno->UstawRaport(this); }

// Sets obslugiwany to true on every call. With tylkoSprawdz the caller only learns that this type
// is handled. Returns null when the pattern is not a goods-sales report or has no filter window.
// Otherwise the new report is built under a copy of the pattern's parameter list, and
// ZapiszParametry is passed in as the step that stores the window's settings.
TOrxRapBase* TORXRapSprzedazTowarow::UtworzNowyRaport(TOrxRapBase* wzor, bool& obslugiwany, bool tylkoSprawdz) {
  obslugiwany = true;
  if (tylkoSprawdz) return nullptr;
  auto* model = dynamic_cast<TORXRapSprzedazTowarow*>(wzor);
  auto* okno = model ? dynamic_cast<TFmRapFiltrObrMag*>(model->OknoFiltru) : nullptr;
  if (!okno) return nullptr;
  return UtworzZKopiiParametrow(okno->ListaParametrow, [okno] { okno->ZapiszParametry(); }, [&](TMConfig* nowa) {
    // Uses the pattern's main lists when it has them, otherwise its own. release() hands the
    // report to the caller, who becomes its owner.
    return UtworzRaport(model->DmWykazyGlowne ? model->DmWykazyGlowne : model->DmWykazy, nowa,
                        model->OnZmianaKonfiguracji, okno->StalyMagazyn(), model->WgMagazynow)
        .release();
  });
}

std::unique_ptr<TORXRapSprzedazTowarow> TORXRapSprzedazTowarow::UtworzRaport(
    TDmORXWDWykazy* wykazyGlowne, TMConfig* konfiguracja, TZmianaKonfiguracjiEvent onZmianaKonfiguracji, int magId,
    bool wgMagazynow) {
  // The report works on lists of its own, created from the main ones.
  auto raport = std::make_unique<TORXRapSprzedazTowarow>(TOrxRapBase::UtworzWlasneWykazy(wykazyGlowne));
  TOknoFiltru filtr;
  try {
    raport->UstawKonfiguracje(konfiguracja);
    // Passes raport->Konfiguracja, the value UstawKonfiguracje has just set, rather than the
    // argument itself.
    filtr = NoweOknoFiltru(wykazyGlowne, wgMagazynow, raport->Konfiguracja, onZmianaKonfiguracji, magId);
    raport->DmWykazyGlowne = wykazyGlowne;
    raport->OnZmianaKonfiguracji = onZmianaKonfiguracji;
    UstawTrybMagazynow(raport.get(), wykazyGlowne, wgMagazynow);
    Przygotuj(raport.get());
    UstawTekstyDokFiltru(raport.get(), filtr.get());
    if (raport->TrybDrzewa) raport->CzyscDrzewoAsortymentow();
    // On acceptance the report takes the filter window as OknoFiltru, so PokazOknoFiltru and
    // UtworzNowyRaport can use it later. On cancel, filtr destroys the window when the function
    // returns.
    if (raport->PokazFiltr(filtr.get())) {
      raport->UstawPasmoWersji();
      raport->OknoFiltru = filtr.release();
      return raport;
    }
    raport->CzyscDane();
    return nullptr;
  } catch (...) {
    raport->CzyscWiersze();
    EMException::ShowCurrentException();
    return nullptr;
  }
}

// Edits the options of a schedule. The window saves its settings (WlaczZapisUstawien) and gets no
// configuration-change event. The result is whether the filter was accepted. No data is gathered,
// and the report and window are destroyed on return.
bool TORXRapSprzedazTowarow::EdytujParametry(TDmORXWDWykazy* wykazy, TMConfig* konfiguracja, int magId,
                                             bool wgMagazynow) {
  try {
    auto raport = std::make_unique<TORXRapSprzedazTowarow>(wykazy);
    TOknoFiltru filtr = NoweOknoFiltru(wykazy, wgMagazynow, konfiguracja, {}, magId);
    raport->Konfiguracja = konfiguracja;
    raport->UstawEdycjeHarmonogramu();
    filtr->WlaczZapisUstawien();
    Przygotuj(raport.get());
    UstawTekstyDokFiltru(raport.get(), filtr.get());
    return raport->PokazFiltr(filtr.get());
  } catch (...) {
    EMException::ShowCurrentException();
    return false;
  }
}

// The scheduled counterpart of PokazFiltr. There is no window loop: a rejected filter or a failed
// date check ends the run. Messages go through OnZapisz, with ksllSevere for a rejection and level
// 1 for the date-check text.
bool TORXRapSprzedazTowarow::ZatwierdzFiltrHarmonogramu(TORXRapSprzedazTowarow* raport, TFmRapFiltrObrMag* filtr) {
  if (!filtr->ZatwierdzAutomatycznie()) {
    PrzekazKomunikat(raport->OnZapisz, "Nie przyjęto parametrów raportu " + raport->NazwaRaportu, ksllSevere);
    return false;
  }
  TORXRapListaBO* rejestr = raport->GetRejestrBO();
  rejestr->UtworzDomyslny();
  const TDateTime od = PoczatekSprawdzenia(filtr);
  rejestr->GetDomyslny()->WczytajBezPostepu(&filtr->Magazyny, true, TDateTime(), -1, false);
  AnsiString tekst;
  // The third argument is false here, where PokazFiltr passes true, and the reason text comes back
  // through &tekst so it can be logged.
  if (!rejestr->ZweryfikujDatyRaportu(od, filtr->DataKon, false, false, &tekst)) {
    PrzekazKomunikat(raport->OnZapisz, tekst, 1);
    return false;
  }
  // Print kind 1 is what lets BudujWydruk print every counterparty when the report is split by
  // counterparty.
  raport->RodzajWydruku = 1;
  return raport->AkceptujParametry(filtr) != 4;
}

bool TORXRapSprzedazTowarow::WykonajZHarmonogramu(TDmORXWDWykazy* wykazy, TMConfig* konfiguracja,
                                                  TZapiszLogEvent onZapisz, IRapPostep* odbiorcaPostepu, int magId,
                                                  bool wgMagazynow) {
  auto raport = std::make_unique<TORXRapSprzedazTowarow>(wykazy);
  TOknoFiltru filtr = NoweOknoFiltru(wykazy, wgMagazynow, konfiguracja, {}, magId, onZapisz);
  // Its destructor runs on every exit, including an exception, and clears the data. It is declared
  // after raport, so it is destroyed first, while the report still exists.
  struct Sprzatanie {
    TORXRapSprzedazTowarow* r;
    ~Sprzatanie() { r->CzyscDane(); }
  } sprzatanie{raport.get()};
  raport->UstawHarmonogram(konfiguracja, onZapisz, odbiorcaPostepu);
  UstawTrybMagazynow(raport.get(), wykazy, wgMagazynow);
  Przygotuj(raport.get());
  UstawTekstyDokFiltru(raport.get(), filtr.get());
  if (!ZatwierdzFiltrHarmonogramu(raport.get(), filtr.get())) return false;
  return raport->PrzygotujRaport();
}

namespace {

// The loop of both interactive entries: filter, gathering, output window, until cancelled.
void PetlaRaportu(TORXRapSprzedazTowarow* raport, TDmORXWDWykazy* wykazy, TFmRapFiltrObrMag* filtr,
                  TFmRapOutput* wynik) {
  // Only a cancelled filter leaves the loop. A cancelled gathering, a result with no data, or a
  // closed output window each lead back to the filter.
  for (;;) {
    if (raport->TrybDrzewa) raport->CzyscDrzewoAsortymentow();
    if (!raport->PokazFiltr(filtr)) return;
    raport->UstawPasmoWersji();
    // Gathering runs inside the progress window; a false result is treated as a cancelled
    // gathering.
    if (!TFmORXProgress::Pokaz(wykazy, [raport](TFmORXProgress* p) { raport->WczytajDane(p); }, true, -1, false))
      continue;
    if (!raport->CzySaDane()) {
      TxTools::MsgBox(ORX_RAP_BRAK_DANYCH(), AnsiString(), 0);
      continue;
    }
    RejestrujOknoWykresu();
    // The output window is bound to the report before it is shown, on every pass.
    raport->PodlaczOkno(wynik);
    wynik->ShowModal();
  }
}

bool Uruchom(std::unique_ptr<TORXRapSprzedazTowarow> raport, TDmORXWDWykazy* wykazy, TOknoFiltru filtr,
             TMacSetOfIntegers* towary) {
  // Cancelling is not a failure: the result is false only when an exception was caught.
  bool wynik = true;
  TOknoWyniku okno;
  try {
    okno = UtworzDialog<TFmRapOutput>(nullptr);
    TORXRapSprzedazTowarow::Przygotuj(raport.get());
    UstawTekstyDokFiltru(raport.get(), filtr.get());
    // When a set of goods is given, it replaces the report's own Towary. With null they are left
    // as they are.
    if (towary) {
      raport->Towary.Clear();
      for (int t : towary->Values()) raport->Towary.Add(t);
    }
    PetlaRaportu(raport.get(), wykazy, filtr.get(), okno.get());
  } catch (...) {
    EMException::ShowCurrentException();
    wynik = false;
  }
  // Runs after a failure too: the data is cleared first, then the filter window, the output window
  // and the report are destroyed, in that order.
  raport->CzyscDane();
  filtr.reset();
  okno.reset();
  raport.reset();
  return wynik;
}

}  // namespace

bool TORXRapSprzedazTowarow::PokazRaport(TDmORXWDWykazy* wykazy, TMConfig* konfiguracja,
                                         TZmianaKonfiguracjiEvent onZmianaKonfiguracji, int magId, bool wgMagazynow) {
  auto raport = std::make_unique<TORXRapSprzedazTowarow>(wykazy);
  TOknoFiltru filtr = NoweOknoFiltru(wykazy, wgMagazynow, konfiguracja, onZmianaKonfiguracji, magId);
  raport->OnZmianaKonfiguracji = onZmianaKonfiguracji;
  raport->Konfiguracja = konfiguracja;
  UstawTrybMagazynow(raport.get(), wykazy, wgMagazynow);
  return Uruchom(std::move(raport), wykazy, std::move(filtr), nullptr);
}

bool TORXRapSprzedazTowarow::PokazRaportTowarow(TDmORXWDWykazy* wykazy, TMacSetOfIntegers* towary) {
  auto raport = std::make_unique<TORXRapSprzedazTowarow>(wykazy);
  // Uses no configuration and no event, is not by warehouses, and passes -1 as the warehouse id.
  TOknoFiltru filtr = NoweOknoFiltru(wykazy, false, nullptr, {}, -1);
  raport->ZbiorTowarowZWywolania = true;
  return Uruchom(std::move(raport), wykazy, std::move(filtr), towary);
}
