// The start timer and the unattended run: with "BAZA=" and "IDENT=" on the command line the
// window stays hidden, connects by name, runs the weekly and/or monthly export when due,
// sends each package, records the ends of the periods that reached the server in the set
// "KVN_Daty" and closes; the exit code is 1 when anything due was not sent. Before a package
// goes out its name and period are written to the set "KVN_Wysylka": a run that cannot write
// there sends nothing, and a run that died after a send finds its package on the server the
// next time and records the period instead of sending it again.
#include <cstdio>
#include <vector>

#include "export/FrmMain.h"
#include "export/OkresyKVN.h"
#include "platform/brk/MException.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Files.h"
#include "platform/vcl/Application.h"
#include "platform/win/TrayIcon.h"

namespace {
constexpr const char* ZestawDat = "KVN_Daty";
constexpr const char* ParTydzien = "ParDataOstEkspTyg";
constexpr const char* ParMiesiac = "ParDataOstEkspMies";
constexpr const char* ZestawWysylki = "KVN_Wysylka";
constexpr const char* ParWysylkaTyg = "PaczkaTyg";
constexpr const char* ParWysylkaMies = "PaczkaMies";

constexpr const char* TekstSkladni = "Składnia: Kestrovan Baza=NazwaBazy Ident=NazwaUzytkownika";
constexpr const char* TekstBezPolaczenia = "Brak połączenia z bazą - eksport nie został wykonany. Zamykam program.";
constexpr const char* TekstNicDoZrobienia = "Żaden automatyczny eksport nie jest teraz należny. Zamykam program.";
constexpr const char* TekstNieudanyEksport =
    "Eksport nie został wysłany - jego okres pozostaje do wysłania przy następnym uruchomieniu.";

// A date's whole day number as decimal text.
AnsiString NrDnia(TDateTime d) { return IntToStr(static_cast<int>(std::floor(d.Val))); }
}  // namespace

void TFrmMain::StartTimerTimer(TObject*) {
  StartTimer->SetEnabled(false);
  OtworzLog();
  if (ParamCount() == 0) {
    FTrybAutomatyczny = false;
    FBezKomunikatow = false;
    return;
  }
  FTrybAutomatyczny = true;
  FBezKomunikatow = true;
  FEksportTygodniowy = false;
  FEksportMiesieczny = false;
  PrzebiegAutomatyczny();
}

void TFrmMain::PrzebiegAutomatyczny() {
  AnsiString pierwszy = ParamStr(1).Trim();
  if (pierwszy == "?" || pierwszy == "/?" || pierwszy == "-h" || pierwszy == "--help") {
    std::printf("%s\n", TekstSkladni);  // whoever asked at a console reads it there
    std::fflush(stdout);
    ZapiszDoLogu(TekstSkladni);
    Application->Terminate();
    Abort();
  }
  // Other parameters are ignored: a scheduler line with an extra switch still runs the export,
  // and the log names what was passed over.
  std::vector<AnsiString> pominiete;
  for (int i = 1; i <= ParamCount(); ++i) {
    AnsiString p = ParamStr(i).Trim();
    AnsiString duze = p.UpperCase();
    if (duze.Pos("BAZA=") == 1) FBazaNazwa = p.SubString(6, p.Length()).Trim();
    else if (duze.Pos("IDENT=") == 1) FIdent = p.SubString(7, p.Length()).Trim();
    else if (!p.IsEmpty()) pominiete.push_back(p);
  }
  // A wrong command line ends the run with nothing done: a scheduler sees exit code 1.
  auto blad = [this](const AnsiString& tekst) {
    ZapiszDoLogu(tekst);
    KodWyjscia = 1;
    Application->Terminate();
    Abort();
  };
  if (FBazaNazwa.IsEmpty()) blad("Nie podano nazwy bazy.");
  if (FIdent.IsEmpty()) blad("Nie podano nazwy użytkownika.");

  IkonaZasobnika(win::TrayIcon::NIM_ADD);
  Hide();
  ZapiszDoLogu("Uruchomiono program");
  for (const AnsiString& p : pominiete) ZapiszDoLogu("Ostrzeżenie: pominięto nieznany parametr " + p + ". " + TekstSkladni);
  SetCaption("Eksport KVN (" + FBazaNazwa + ")");

  if (!FPolaczenieZewnetrzne) {
    try {
      PolaczZBaza();
    } catch (...) {
      EMException::ShowCurrentException();
    }
  }
  // Without a connection there are neither settings nor dates: nothing can be exported.
  if (!PolaczenieAktywne()) {
    ZapiszDoLogu(TekstBezPolaczenia);
    KodWyjscia = 1;
    if (FBazaDanych && !FPolaczenieZewnetrzne) OdlaczOdBazy();
    Close();
    return;
  }

  WczytajDatyEksportow();

  if (!CBTydzien->GetChecked() && !CBMiesiac->GetChecked()) {
    ZapiszDoLogu("Automatyczne eksporty tygodniowe i miesięczne są wyłączone. Zamykam program.");
    if (FBazaDanych && !FPolaczenieZewnetrzne) OdlaczOdBazy();
    Close();
    return;
  }

  // The weekly export first, then the monthly one. A period is recorded only when its package
  // reached the server; a failed one stays due.
  struct Rodzaj {
    TORXCheckBox* wlaczony;
    bool (TFrmMain::*nalezny)();
    bool TFrmMain::*trwa;
    const char* poczatek;
    TDateTime TFrmMain::*ostatni;
    AnsiString TFrmMain::*wysylka;
  };
  const Rodzaj rodzaje[] = {
      {CBTydzien, &TFrmMain::CzyEksportTygodniowy, &TFrmMain::FEksportTygodniowy, "Rozpoczęto eksport tygodniowy...",
       &TFrmMain::FDataOstEkspTyg, &TFrmMain::FWysylkaTyg},
      {CBMiesiac, &TFrmMain::CzyEksportMiesieczny, &TFrmMain::FEksportMiesieczny, "Rozpoczęto eksport miesięczny...",
       &TFrmMain::FDataOstEkspMies, &TFrmMain::FWysylkaMies},
  };
  // Both due: the weekly export reads the positions once for both periods.
  kvn::TOkres tydzien, miesiac;
  if (CBTydzien->GetChecked() && CBMiesiac->GetChecked() && kvn::OkresTygodniowy(Date(), FDataOstEkspTyg, tydzien) &&
      kvn::OkresMiesieczny(Date(), EdDzien->GetText().ToIntDef(1), FDataOstEkspMies, miesiac))
    FOkresWspolny = miesiac;
  bool zmiana = false, nieudany = false, cosDoZrobienia = false;
  for (const Rodzaj& r : rodzaje) {
    if (!r.wlaczony->GetChecked() || !(this->*r.nalezny)()) continue;
    cosDoZrobienia = true;
    if (WyslanaWczesniej(this->*r.wysylka) ||
        EksportAutomatyczny(this->*r.trwa, r.poczatek, this->*r.wysylka)) {
      this->*r.ostatni = DTPDataKon->GetDate();
      zmiana = true;
    } else {
      nieudany = true;
    }
  }
  FOkresWspolny.reset();
  FObrotyWspolne.reset();
  if (!cosDoZrobienia) ZapiszDoLogu(TekstNicDoZrobienia);
  if (nieudany) {
    ZapiszDoLogu(TekstNieudanyEksport);
    KodWyjscia = 1;
  }
  if (zmiana) ZapiszDatyEksportow();
  if (FBazaDanych && !FPolaczenieZewnetrzne) OdlaczOdBazy();
  Close();
}

// One due export: generation, packing and sending. Whatever fails is logged and the run goes
// on; true only when the package reached the server.
bool TFrmMain::EksportAutomatyczny(bool& flaga, const char* poczatek, AnsiString& wysylka) {
  flaga = true;
  FPlikPaczki = "";  // only this export's package may be sent
  bool wyslano = false;
  try {
    ZapiszDoLogu(poczatek);
    Generuj();
    if (!FPlikPaczki.IsEmpty()) {
      // What goes out is written down first: without that nothing is sent.
      const AnsiString poprzednia = wysylka;
      wysylka = NrDnia(DTPDataKon->GetDate()) + ";" + ExtractFileName(FPlikPaczki);
      if (ZapiszWysylke()) {
        wyslano = WyslijAutomatycznie();
      } else {
        wysylka = poprzednia;
      }
    }
  } catch (const Exception& e) {
    AnsiString opis;
    if (e.InheritsFrom("EAbort")) opis = "przerwano.";
    else if (TekstWyjatku(opis, &e).Trim().IsEmpty()) opis = e.Message;
    if (opis.Trim().IsEmpty()) opis = e.ClassName();
    ZapiszDoLogu("Eksport nie powiódł się: " + opis);
  } catch (const std::exception& e) {
    ZapiszDoLogu("Eksport nie powiódł się: " + AnsiString(e.what()));
  } catch (...) {
    ZapiszDoLogu("Eksport nie powiódł się: Nieznany wyjątek");
  }
  flaga = false;
  return wyslano;
}

// The due period's package already on the server, sent by a run that ended before it recorded
// the period (killed, or failing to record): true when the record of that send names this
// period and the server holds the file under its final name.
bool TFrmMain::WyslanaWczesniej(const AnsiString& wysylka) {
  const int sr = wysylka.Pos(";");
  if (sr <= 1 || wysylka.SubString(1, sr - 1) != NrDnia(DTPDataKon->GetDate())) return false;
  const AnsiString nazwa = wysylka.SubString(sr + 1, wysylka.Length());
  bool jest = false;
  if (!PlikNaSerwerze(nazwa, jest) || !jest) return false;
  ZapiszDoLogu("Paczka " + nazwa + " okresu " + DateToStr(DTPDataPocz->GetDate()) + " - " +
               DateToStr(DTPDataKon->GetDate()) +
               " jest już na serwerze (wysłana przez poprzednie uruchomienie, które nie zapisało okresu): "
               "okres zapisano jako wysłany, paczki nie wysłano ponownie.");
  return true;
}

// Only the latest period is exported: days between the last one sent and it are named.
void TFrmMain::ZglosPominietyOkres(const kvn::TOkres& okres, TDateTime ostatni, bool tygodniowy) {
  kvn::TOkres pominiety;
  if (!kvn::OkresPominiety(okres, ostatni, tygodniowy, pominiety)) return;
  ZapiszDoLogu(AnsiString("Pominięto niewysłany okres ") + (tygodniowy ? "tygodniowy" : "miesięczny") + ": " +
               DateToStr(pominiety.Od) + " - " + DateToStr(pominiety.Do) +
               " (eksportowany jest tylko najnowszy okres: " + DateToStr(okres.Od) + " - " + DateToStr(okres.Do) +
               ")");
}

void TFrmMain::WczytajDatyEksportow() {
  try {
    if (!FBazaDanych) throw Exception("Brak połączenia z bazą danych");
    TMConfig zestaw;
    FBazaDanych->WczytajKonfiguracje(&zestaw, ZestawDat, true);
    if (zestaw.GetCount() > 0) {
      TMCfgParam* p = zestaw.ParamByName(ParTydzien);
      if (p->GetStatus() == 0) FDataOstEkspTyg = TDateTime(StrToInt(p->GetValue()));
      p = zestaw.ParamByName(ParMiesiac);
      if (p->GetStatus() == 0) FDataOstEkspMies = TDateTime(StrToInt(p->GetValue()));
    }
  } catch (...) {
    ZapiszDoLogu("Nie udało się wczytać dat ostatnich automatycznych eksportów");
  }
  FWysylkaTyg = FWysylkaMies = "";
  try {
    TMConfig zestaw;
    FBazaDanych->WczytajKonfiguracje(&zestaw, ZestawWysylki, true);
    if (zestaw.GetCount() > 0) {
      TMCfgParam* p = zestaw.ParamByName(ParWysylkaTyg);
      if (p->GetStatus() == 0) FWysylkaTyg = p->GetValue();
      p = zestaw.ParamByName(ParWysylkaMies);
      if (p->GetStatus() == 0) FWysylkaMies = p->GetValue();
    }
  } catch (...) {
    // no record of a send: every due period is sent as usual
  }
}

namespace {
void DodajWysylki(TMConfig& zestaw, const AnsiString& tydzien, const AnsiString& miesiac) {
  if (!tydzien.IsEmpty()) zestaw.GetParams()->Add(ParWysylkaTyg, tydzien);
  if (!miesiac.IsEmpty()) zestaw.GetParams()->Add(ParWysylkaMies, miesiac);
}

AnsiString OpisBledu() {
  AnsiString opis;
  try {
    throw;
  } catch (const Exception& e) {
    TFrmMain::TekstWyjatku(opis, &e);
    if (opis.Trim().IsEmpty()) opis = e.Message;
  } catch (const std::exception& e) {
    opis = e.what();
  } catch (...) {
  }
  return opis;
}
}  // namespace

// Writes the record of the packages on their way. False, logged with the database's reason,
// when the login may not write: then nothing is sent, since its period could not be recorded.
bool TFrmMain::ZapiszWysylke() {
  try {
    if (!FBazaDanych) throw Exception("Brak połączenia z bazą danych");
    TMConfig zestaw;
    DodajWysylki(zestaw, FWysylkaTyg, FWysylkaMies);
    FBazaDanych->ZapiszKonfiguracje(&zestaw, ZestawWysylki);
    return true;
  } catch (...) {
    const AnsiString opis = OpisBledu();
    ZapiszDoLogu("Nie można zapisać w bazie danych informacji o wysyłce (daty eksportów nie dałyby się zapisać): " +
                 opis + ". Paczki nie wysłano.");
    KodWyjscia = 1;
    return false;
  }
}

// A failure is logged with its reason and ends the program with exit code 1, so that a
// scheduler sees it; the periods just sent will be sent again by the next run.
void TFrmMain::ZapiszDatyEksportow() {
  bool transakcja = false;
  try {
    TMConfig zestaw;
    zestaw.GetParams()->Add(ParTydzien, NrDnia(FDataOstEkspTyg));
    zestaw.GetParams()->Add(ParMiesiac, NrDnia(FDataOstEkspMies));
    if (!FBazaDanych) throw Exception("Brak połączenia z bazą danych");
    // A recorded period's send record goes with it, in one transaction.
    auto nagrany = [](const AnsiString& wysylka, TDateTime ostatni) {
      return wysylka.Pos(";") > 1 && wysylka.SubString(1, wysylka.Pos(";") - 1) == NrDnia(ostatni);
    };
    if (nagrany(FWysylkaTyg, FDataOstEkspTyg)) FWysylkaTyg = "";
    if (nagrany(FWysylkaMies, FDataOstEkspMies)) FWysylkaMies = "";
    TMConfig wysylki;
    DodajWysylki(wysylki, FWysylkaTyg, FWysylkaMies);
    transakcja = !FBazaDanych->GetWTransakcji();
    if (transakcja) FBazaDanych->StartTransakcji();
    FBazaDanych->ZapiszKonfiguracje(&zestaw, ZestawDat);
    FBazaDanych->ZapiszKonfiguracje(&wysylki, ZestawWysylki);
    if (transakcja) FBazaDanych->KoniecTransakcji();
  } catch (...) {
    if (transakcja && FBazaDanych && FBazaDanych->GetWTransakcji()) {
      try {
        FBazaDanych->WycofTransakcji();
      } catch (...) {
      }
    }
    ZapiszDoLogu("Nie udało się zapisać dat ostatnich automatycznych eksportów");
    AnsiString opis;
    try {
      throw;
    } catch (const Exception& e) {
      ZapiszDoLogu(TekstWyjatku(opis, &e));
    } catch (...) {
    }
    KodWyjscia = 1;
  }
}

bool TFrmMain::CzyEksportTygodniowy() {
  kvn::TOkres okres;
  if (!kvn::OkresTygodniowy(Date(), FDataOstEkspTyg, okres)) return false;
  ZglosPominietyOkres(okres, FDataOstEkspTyg, true);
  FNrTygodnia = okres.NrTygodnia;
  DTPDataPocz->SetDate(okres.Od);
  DTPDataKon->SetDate(okres.Do);
  return true;
}

bool TFrmMain::CzyEksportMiesieczny() {
  kvn::TOkres okres;
  if (!kvn::OkresMiesieczny(Date(), EdDzien->GetText().ToIntDef(1), FDataOstEkspMies, okres)) return false;
  ZglosPominietyOkres(okres, FDataOstEkspMies, false);
  DTPDataPocz->SetDate(okres.Od);
  DTPDataKon->SetDate(okres.Do);
  return true;
}
