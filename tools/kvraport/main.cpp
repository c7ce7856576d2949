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
#include <cerrno>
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
#include "reports/base/KomunikatyRaportu.h"
#include "reports/base/PlikParametrowRaportu.h"
#include "reports/filter/SprawdzenieOpcji.h"
#include "tools/kvraport/KatalogKvraport.h"
#include "tools/kvraport/UruchomienieKvraport.h"

namespace {

void Uzycie() {
  std::fprintf(stderr,
               "użycie: kvraport --connection NAZWA [--user UŻYTKOWNIK] --file PLIK_PARAMETRÓW [--kind N | --report NAZWA]\n"
               "        kvraport --connection NAZWA [--user UŻYTKOWNIK] --window (--kind N | --report NAZWA | --file "
               "PLIK_PARAMETRÓW)\n");
}

int Blad(int kod, const AnsiString& tekst) {
  std::fprintf(stderr, "kvraport: %s\n", tekst.c_str());
  return kod;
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
  std::string polaczenie, uzytkownik = "demo", plik, rodzajTekst, nazwaRaportu;
  bool okna = false, zRodzajem = false, zNazwa = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto wartosc = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "kvraport: opcja %s wymaga wartości\n", a.c_str());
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
    else if (a == "-h" || a == "--help") {
      Uzycie();
      return 0;
    } else {
      std::fprintf(stderr, "kvraport: nieznana opcja %s\n", a.c_str());
      Uzycie();
      return 2;
    }
  }
  if (polaczenie.empty() || (plik.empty() && !(okna && (zRodzajem || zNazwa)))) {
    Uzycie();
    return 2;
  }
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
  Application->Initialize();
  // The windows answer a user; a run from a file has none: its boxes go to standard error.
  TUslugiOkien uslugi(okna, [](const AnsiString& l) { std::fprintf(stderr, "kvraport: %s\n", l.c_str()); });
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
      if (!raport) {
        const auto raporty = RaportyONazwie(nazwa);
        if (raporty.empty())
          return Blad(1, "nie ma raportu o nazwie \"" + nazwa + "\" (wiersz RapName:); podaj --kind albo --report");
        if (raporty.size() > 1)
          return Blad(1, "nazwa \"" + nazwa + "\" oznacza kilka raportów: " + Lista(raporty) + "; podaj jeden z nich");
        raport = raporty.front();
      }
    }
    // The report run is named by its own name when the arguments chose it.
    if (nazwa.IsEmpty() || zRodzajem || zNazwa) nazwa = raport->Nazwy.empty() ? "rodzaj " + AnsiString(raport->Rodzaj) : raport->Nazwy.front();
    TSesjaKvraport sesja{AnsiString(polaczenie), AnsiString(uzytkownik)};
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
      std::fprintf(stderr, "kvraport: [%s] %s\n", Poziom(poziom), tekst.c_str());
    };
    if (!WykonajRaportBezOkien(sesja.Wykazy(), *raport, &konfiguracja, log))
      return Blad(1, "raport \"" + nazwa + "\" nie został wykonany");
    std::fprintf(stderr, "kvraport: raport \"%s\" wykonany\n", nazwa.c_str());
    return 0;
  } catch (const Exception& e) {
    return Blad(1, (nazwa.IsEmpty() ? AnsiString() : "raport \"" + nazwa + "\": ") + PrzyczynaWyjatku(e));
  } catch (const std::exception& e) {
    return Blad(1, (nazwa.IsEmpty() ? AnsiString() : "raport \"" + nazwa + "\": ") + e.what());
  }
}
