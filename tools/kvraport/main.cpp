// kvraport: runs a report from a report parameter file without windows (for cron and the
// like), or opens the report's windows for a shop worker.
//
//   kvraport --connection NAME [--user USER] --file PARAMETER_FILE [--kind N | --report NAME]
//   kvraport --connection NAME [--user USER] --window (--kind N | --report NAME | --file PARAMETER_FILE)
//
// The file is the report window's saved parameter file ("RapName:", then "ParamName:" and
// "ParamValue:" lines); its parameters are the report's options (by the names the filter
// window saves them under) and the schedule parameters (HarmonogramKatalogEksportu,
// HarmonogramRodzajEksportu 0 PDF, 1 spreadsheet, 2 text, HarmonogramNazwaPlikuEksportu,
// HarmonogramWysylajEmail, HarmonogramAdresEmail, HarmonogramEdId). The report comes from
// --kind (a turnover kind), --report (a key such as "sprzedaz" or a report's name) or the
// report's name in "RapName:". Every step goes to standard error with its level; the exit code
// is 0 when the run did what the file asked (or found no data), 1 when it failed and 2 for
// wrong arguments.
#include <QString>
#include <QtGlobal>
#include <cerrno>
#include <cstdarg>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/brk/MConfig.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/PrzyczynaWyjatku.h"
#include "platform/rtl/StringList.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/suite/UslugiOkien.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/RunMode.h"
#include "reports/base/KomunikatyRaportu.h"
#include "reports/base/PlikParametrowRaportu.h"
#include "reports/filter/SprawdzenieOpcji.h"
#include "reports/filter/OpcjePlikuParametrow.h"
#include "tools/kvraport/KatalogKvraport.h"
#include "tools/kvraport/UruchomienieKvraport.h"

namespace {

void Uzycie() {
  std::fprintf(stderr,
               "użycie: kvraport --connection NAZWA [--user UŻYTKOWNIK] --file PLIK_PARAMETRÓW [--kind N | --report NAZWA]\n"
               "        kvraport --connection NAZWA [--user UŻYTKOWNIK] --window (--kind N | --report NAZWA | --file "
               "PLIK_PARAMETRÓW)\n"
               "        kvraport --connection NAZWA [--user UŻYTKOWNIK] --options [--kind N | --report NAZWA]\n"
               "Bez --user użytkownikiem jest KV_USER. Plik parametrów i jego opcje: README, \"Scheduled reports\".\n"
               "Kod wyjścia: 0 wykonano (albo brak danych), 1 błąd, 2 błędne argumenty.\n");
}

// One line of the run's log on standard error: local date and time, the program, the text
// (a cron job's log file tells its runs apart).
void Wypisz(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Wypisz(const char* format, ...) {
  const std::time_t teraz = std::time(nullptr);
  std::tm czas{};
  localtime_r(&teraz, &czas);
  char kiedy[32];
  std::strftime(kiedy, sizeof kiedy, "%Y-%m-%d %H:%M:%S", &czas);
  std::fprintf(stderr, "%s kvraport: ", kiedy);
  va_list args;
  va_start(args, format);
  std::vfprintf(stderr, format, args);
  va_end(args);
  std::fputc('\n', stderr);
}

int Blad(int kod, const AnsiString& tekst) {
  Wypisz("%s", tekst.c_str());
  return kod;
}

// A run without windows has no one to read Qt's notes and warnings (under cron, the missing
// XDG_RUNTIME_DIR on every run): only its errors are told.
void KomunikatQtBezOkien(QtMsgType typ, const QMessageLogContext&, const QString& tekst) {
  if (typ == QtCriticalMsg || typ == QtFatalMsg) Wypisz("%s", tekst.toLocal8Bit().constData());
}

const char* Poziom(int p) {
  switch (p) {
    case ksllSevere: return "SEVERE";
    case ksllWarning: return "WARNING";
    case ksllInfo: return "INFO";
    default: return "FINE";
  }
}

AnsiString Lista(const std::vector<const TRaportKvraport*>& raporty) {
  AnsiString w;
  for (const TRaportKvraport* r : raporty) w += (w.IsEmpty() ? AnsiString() : AnsiString(", ")) + r->Opis();
  return w;
}

// A whole number and nothing else; false for anything else (also out of range).
bool Liczba(const std::string& tekst, int& wynik) {
  if (tekst.empty()) return false;
  char* koniec = nullptr;
  errno = 0;
  const long v = std::strtol(tekst.c_str(), &koniec, 10);
  if (*koniec || errno || v < -1000000 || v > 1000000) return false;
  wynik = static_cast<int>(v);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string polaczenie, uzytkownik, plik, rodzajTekst, nazwaRaportu;
  bool okna = false, zRodzajem = false, zNazwa = false, opcje = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto wartosc = [&]() -> std::string {
      if (i + 1 >= argc) {
        Wypisz("opcja %s wymaga wartości", a.c_str());
        Uzycie();
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--connection") polaczenie = wartosc();
    else if (a == "--user") uzytkownik = wartosc();
    else if (a == "--file") plik = wartosc();
    else if (a == "--kind") rodzajTekst = wartosc(), zRodzajem = true;
    else if (a == "--report") nazwaRaportu = wartosc(), zNazwa = true;
    else if (a == "--window") okna = true;
    else if (a == "--options") opcje = true;
    else if (a == "-h" || a == "--help") {
      Uzycie();
      return 0;
    } else {
      Wypisz("nieznana opcja %s", a.c_str());
      Uzycie();
      return 2;
    }
  }
  if (polaczenie.empty() || (plik.empty() && !opcje && !(okna && (zRodzajem || zNazwa)))) {
    Uzycie();
    return 2;
  }
  if (uzytkownik.empty()) {
    if (const char* u = std::getenv("KV_USER"); u && *u) uzytkownik = u;
  }
  if (uzytkownik.empty()) return Blad(2, "podaj użytkownika bazy: --user UŻYTKOWNIK albo zmienna KV_USER");
  if (zRodzajem && zNazwa) return Blad(2, "podaj --kind albo --report, nie oba");
  const TRaportKvraport* raport = nullptr;
  if (zRodzajem) {
    int rodzaj = -1;
    if (!Liczba(rodzajTekst, rodzaj) || !(raport = RaportRodzaju(rodzaj)))
      return Blad(2, "nie ma raportu rodzaju \"" + AnsiString(rodzajTekst) + "\" (--kind); rodzaje: " + ListaRodzajow() +
                         "; sprzedaż towarów: --report sprzedaz");
  } else if (zNazwa) {
    const auto raporty = RaportyONazwie(AnsiString(nazwaRaportu));
    if (raporty.empty())
      return Blad(2, "nie ma raportu \"" + AnsiString(nazwaRaportu) +
                         "\" (--report); podaj klucz (sprzedaz, sprzedaz-magazyny) albo nazwę raportu");
    if (raporty.size() > 1)
      return Blad(2, "nazwa \"" + AnsiString(nazwaRaportu) + "\" oznacza kilka raportów: " + Lista(raporty));
    raport = raporty.front();
  }

  // Without a screen the windows would wait, unseen, for a user who cannot answer.
  if (okna && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
    return Blad(1, "okna raportu wymagają ekranu: nie ustawiono DISPLAY");
  if (!okna) qInstallMessageHandler(KomunikatQtBezOkien);
  // A run from a file makes its Qt application once the file has told what it writes.
  if (okna) Application->Initialize();
  // The windows answer a user; a run from a file has none: its boxes go to standard error.
  TUslugiOkien uslugi(okna, [](const AnsiString& l) { Wypisz("%s", l.c_str()); });
  AnsiString nazwa;
  try {
    TMConfig konfiguracja;
    if (!plik.empty()) {
      std::error_code ec;
      if (!std::filesystem::is_regular_file(plik, ec)) return Blad(1, "nie ma pliku parametrów " + AnsiString(plik));
      TStringList linie;
      linie.LoadFromFile(AnsiString(plik));
      nazwa = linie.Count() > 0 ? plikparam::NazwaRaportuZPliku(linie) : AnsiString();
      if (nazwa.Trim().IsEmpty() || !plikparam::Wczytaj(linie, &konfiguracja, nazwa))
        return Blad(1, AnsiString(plik) + " nie jest plikiem parametrów raportu (pierwszy wiersz: RapName:nazwa raportu)");
      // A misspelt option would keep the window's default without a word.
      for (int i = 0; i < konfiguracja.GetCount(); ++i) {
        const AnsiString n = konfiguracja.GetParam(i)->GetName();
        if (!ZnanaNazwaParametru(n))
          Wypisz("[WARNING] nieznana opcja \"%s\" w pliku %s: pominięto (opcje raportu: kvraport --options)", n.c_str(),
                 plik.c_str());
      }
      if (!raport) {
        const auto raporty = RaportyONazwie(nazwa);
        if (raporty.empty())
          return Blad(1, "nie ma raportu o nazwie \"" + nazwa + "\" (wiersz RapName:); podaj --kind albo --report");
        if (raporty.size() > 1)
          return Blad(1, "nazwa \"" + nazwa + "\" oznacza kilka raportów: " + Lista(raporty) + "; podaj jeden z nich");
        raport = raporty.front();
      }
    }
    if (!okna) {
      // A text file is laid out in characters: its report's hidden windows measure nothing.
      if (!opcje && GetParametrHarmonogramuInt(&konfiguracja, "HarmonogramRodzajEksportu") == 2) vcl::SetWindowlessRun();
      Application->Initialize();
    }
    // The report run is named by its own name when the arguments chose it.
    if (raport && (nazwa.IsEmpty() || zRodzajem || zNazwa)) nazwa = raport->Nazwy.empty() ? "rodzaj " + AnsiString(raport->Rodzaj) : raport->Nazwy.front();
    TSesjaKvraport sesja{AnsiString(polaczenie), AnsiString(uzytkownik)};
    if (opcje) {
      // The options of the chosen report, else of every report.
      for (const TRaportKvraport& r : RaportyKvraport()) {
        if (raport && &r != raport) continue;
        std::printf("### %s%s%s\n\n%s\n", r.Opis().c_str(), r.Nazwy.empty() ? "" : ": ",
                    r.Nazwy.empty() ? "" : r.Nazwy.back().c_str(), OpcjeRaportu(sesja.Wykazy(), r).c_str());
      }
      return 0;
    }
    if (okna) {
      const bool ok = PokazOknaRaportu(sesja.Wykazy(), *raport, plik.empty() ? nullptr : &konfiguracja);
      return ok ? 0 : Blad(1, "okna raportu \"" + nazwa + "\" zamknięto po błędzie");
    }
    // kvraport is the scheduler of the run: the report and its filter window take the file as a
    // schedule's configuration (its period relative to today, the recipient's code from the file).
    if (!konfiguracja.FindParam("RaportZHarmonogramu")) konfiguracja.SetValue("RaportZHarmonogramu", "1");
    // A value the report cannot take stops the run: read as the window reads it, it would be
    // dropped and the report run over a wider filter than the file asks for.
    const AnsiString zlaOpcja = SprawdzOpcjeRaportu(&konfiguracja, sesja.Wykazy()->GetBazaDanych());
    if (!zlaOpcja.IsEmpty()) return Blad(1, "raport \"" + nazwa + "\": " + zlaOpcja);
    TZapiszLogEvent log = [](int poziom, const AnsiString& tekst) {
      Wypisz("[%s] %s", Poziom(poziom), tekst.c_str());
    };
    if (!WykonajRaportBezOkien(sesja.Wykazy(), *raport, &konfiguracja, log))
      return Blad(1, "raport \"" + nazwa + "\" nie został wykonany");
    Wypisz("raport \"%s\" wykonany", nazwa.c_str());
    return 0;
  } catch (const Exception& e) {
    return Blad(1, (nazwa.IsEmpty() ? AnsiString() : "raport \"" + nazwa + "\": ") + PrzyczynaWyjatku(e));
  } catch (const std::exception& e) {
    return Blad(1, (nazwa.IsEmpty() ? AnsiString() : "raport \"" + nazwa + "\": ") + e.what());
  }
}
