// "Generuj plik": the turnover report of kind 3 over a hidden filter window that only holds
// its options, then the export files and their package.
#include <cmath>
#include <memory>

#include "export/FrmMain.h"
#include "platform/brk/DialogService.h"
#include "platform/rtl/DateTime.h"
#include "platform/suite/ORXProgress.h"
#include "reports/turnover/core/ListaTowarowRaportu.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/filter/FmRapFiltrObrMag.h"

namespace {
constexpr int RodzajEksportu = 3;
constexpr int PrawoRaportu = 111;
constexpr const char* TekstOdmowy = "Eksport przerwany - raport nie przyjął parametrów, nie utworzono plików.";
constexpr const char* TekstBezZastapienia =
    "Eksport przerwany - nie zastąpiono istniejącego pliku eksportu, paczka nie zostanie utworzona.";

TDateTime Dzien(TDateTime d) { return TDateTime(std::floor(d.Val)); }

void ZwolnijOkno(TFmRapFiltrObrMag* okno) {
  if (okno) okno->Free();
}
}  // namespace

void TFrmMain::GenerujPlikiEksportu() {
  TDateTime od = Dzien(DTPDataPocz->GetDate());
  TDateTime do_ = Dzien(DTPDataKon->GetDate());
  std::shared_ptr<TRapObrMag> rap;
  // Gathered already with the export before it in this run: only the files are left to write.
  if (FObrotyWspolne && FObrotyWspolne->WybierzOkresEksportu(od, do_)) {
    rap = std::move(FObrotyWspolne);
    ZapiszDoLogu("Analiza danych z okresu: " + DateToStr(od) + " - " + DateToStr(do_));
  } else {
    FObrotyWspolne.reset();
    rap = ZbierzObrotyEksportu(od, do_);
    if (!rap) return;
  }

  ZapiszDoLogu("Tworzenie plików ");
  AnsiString blad = rap->ZapiszPlikiEksportu(FBezKomunikatow);
  if (!blad.IsEmpty()) {
    ZapiszDoLogu(blad);
    FPlikPaczki = "";
    return;
  }
  // Declining to replace a file would pair a new ".inf" with an old ".dat": nothing is packed.
  if (!rap->PlikiZapisane) {
    FPlikPaczki = "";
    ZapiszDoLogu(TekstBezZastapienia);
    return;
  }
  FPlikDat = rap->NazwaPlikuDat;
  FPlikInf = rap->NazwaPlikuInf;
  ZapiszDoLogu("Wygenerowano pliki: " + FPlikDat + ", " + FPlikInf);
  SpakujPliki();
}

std::shared_ptr<TRapObrMag> TFrmMain::ZbierzObrotyEksportu(TDateTime od, TDateTime do_) {
  auto rap = std::make_shared<TRapObrMag>(FWykazy);
  std::unique_ptr<TFmRapFiltrObrMag, void (*)(TFmRapFiltrObrMag*)> okno(
      vcl::Create<TFmRapFiltrObrMag>(nullptr, PrawoRaportu, FWykazy, RodzajEksportu, nullptr, nullptr, true, -1,
                                     false, nullptr),
      ZwolnijOkno);
  okno->RodzajRaportu = RodzajEksportu;
  rap->RodzajRaportu = RodzajEksportu;
  rap->UstawRodzaj();
  rap->TylkoPliki = true;
  TDmORXWDWykazy* wykazy = FWykazy;
  TMacSetOfIntegers* poprzednie = &FTowaryZListy;
  rap->WybierzTowary = [wykazy, poprzednie](TListaTowarowRaportu& lista, TMacSetOfIntegers& zaznaczone) {
    // The list opens with the goods the user ticked at the last export.
    zaznaczone.Clear();
    for (int id : poprzednie->Values()) zaznaczone.Add(id);
    if (!WybierzTowaryZListy(wykazy, lista, zaznaczone)) return false;
    poprzednie->Clear();
    for (int id : zaznaczone.Values()) poprzednie->Add(id);
    return true;
  };

  okno->DataPocz = od;
  okno->DataKon = do_;
  okno->PominZerowe = CBZerowePozycje->GetChecked();
  okno->KVNKodSklepu = EdIdSklepu->GetText();
  okno->KVNKatalog = FDEksportDir->GetText();
  // The page's assortment and category choice is a stored setting only: no restriction here.
  okno->Asortymenty.Clear();
  okno->Kategorie.Clear();
  okno->PominUsunieteTow = true;
  okno->WyliczWartPocz = false;
  okno->MarzaNetBrt = okno->MarzaWStu = okno->CenaObrMag = okno->CenaIlWart = okno->KodNaWydruku = 0;
  okno->Kontrahenci.Clear();
  okno->Dostawcy.Clear();
  okno->WylWart = false;
  okno->NaglowekDokumentu.Czysc();
  okno->Param1 = 0;
  okno->Param2 = "";
  okno->Param3 = 0;
  okno->RemZamykaOkres = false;
  okno->DozwoloneWybory.reset();
  if (FTrybAutomatyczny) {
    okno->DozwoloneWybory.set(1);
    okno->Wybor = 1;
  } else {
    for (int w = 0; w <= 5; ++w) okno->DozwoloneWybory.set(w);
  }

  // A refusal (a cancelled goods choice or a failed check, shown by the report) ends the
  // export: nothing is written, packed or sent.
  if (rap->AkceptujParametry(okno.get()) == kOpcjeOdrzucone) {
    FPlikPaczki = "";
    ZapiszDoLogu(TekstOdmowy);
    if (!FBezKomunikatow) dlg::Dialogs().MsgBox(TekstOdmowy, "UWAGA", dlg::MB_ICONWARNING);
    return nullptr;
  }

  ZapiszDoLogu("Analiza danych z okresu: " + DateToStr(od) + " - " + DateToStr(do_));
  rap->PrzygotujBO(&okno->Magazyny, okno->DataPocz, okno->DataKon, okno->CenaIlWart, okno->RemZamykaOkres, false,
                   nullptr);
  // The other due export's period from the same pass, when the opening balances allow it there.
  const bool wspolny = FOkresWspolny && rap->DodajOkresEksportu(Dzien(FOkresWspolny->Od), Dzien(FOkresWspolny->Do));
  if (FBezKomunikatow) {
    rap->WczytajDane(nullptr);
  } else {
    TRapObrMag* r = rap.get();
    TFmORXProgress::Pokaz(FWykazy, [r](TFmORXProgress* p) { r->WczytajDane(p); }, true, -1, false);
  }
  if (wspolny) FObrotyWspolne = rap;
  return rap;
}

