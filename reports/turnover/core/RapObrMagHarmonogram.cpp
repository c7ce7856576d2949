// The scheduled run of the turnover report: the filter window confirms itself from the stored
// configuration, the opening balances are prepared without questions, and the run entry of the
// report base writes (and mails) the export file; the recipient export writes its files.
#include <memory>

#include "platform/suite/ORXWDWykazy.h"
#include "reports/base/KomunikatyRaportu.h"
#include "reports/support/RapListaBO.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/filter/FmRapFiltrObrMag.h"

bool TRapObrMag::PrzygotujHarmonogram(TFmRapFiltrObrMag* okno) {
  if (!okno->ZatwierdzAutomatycznie()) {
    PrzekazKomunikat(OnZapisz, "Nie przyjęto parametrów raportu " + NazwaRaportu, ksllSevere);
    return false;
  }
  // The recipient export takes every goods item, as the export program sets it: its window
  // offers no goods choice, which would read as a list chosen by hand (none in a schedule).
  if (RodzajRaportu == 3) okno->Wybor = 1;
  GetRejestrBO()->UtworzDomyslny();
  AnsiString powod;
  if (!PrzygotujBO(&okno->Magazyny, okno->DataPocz, okno->DataKon, okno->CenaIlWart, okno->RemZamykaOkres, true,
                   &powod)) {
    // A refusal without a reason of its own still says which report stopped.
    PrzekazKomunikat(OnZapisz, powod.IsEmpty() ? "Nie przygotowano bilansu otwarcia raportu " + NazwaRaportu : powod,
                     1);
    return false;
  }
  if (AkceptujParametry(okno) == 4) {
    PrzekazKomunikat(OnZapisz, "Nie przyjęto parametrów raportu " + NazwaRaportu, ksllSevere);
    return false;
  }
  return true;
}

bool TRapObrMag::WykonajHarmonogram(TDmORXWDWykazy* wykazy, TMConfig* konfiguracja, const TZapiszLogEvent& log,
                                    IRapPostep* postep, int rodzaj) {
  auto raport = std::make_unique<TRapObrMag>(wykazy);
  std::unique_ptr<TFmRapFiltrObrMag> okno;
  struct Sprzatanie {
    TRapObrMag* r;
    ~Sprzatanie() { r->CzyscDane(); }
  } sprzatanie{raport.get()};
  okno = std::make_unique<TFmRapFiltrObrMag>(nullptr, 164, wykazy, rodzaj, konfiguracja, nullptr, true, -1, false, log);
  raport->UstawHarmonogram(konfiguracja, log, postep);
  raport->RodzajRaportu = rodzaj;
  raport->UstawRodzaj();
  raport->TylkoPliki = rodzaj == 3;  // the recipient export only writes its files here
  if (!raport->PrzygotujHarmonogram(okno.get())) return false;
  if (rodzaj == 3) {
    raport->WczytajDane(nullptr);
    const AnsiString blad = raport->ZapiszPlikiEksportu(false);
    if (!raport->PlikiZapisane) {
      PrzekazKomunikat(log, blad.IsEmpty() ? "Pliki eksportowe nie zostały utworzone." : blad, ksllSevere);
      return false;
    }
    return true;
  }
  return raport->PrzygotujRaport();
}
