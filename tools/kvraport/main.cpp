// kvraport: runs a report from a report parameter file without windows, for cron and the like.
//
//   kvraport --connection NAME [--user USER] --file PARAMETER_FILE [--kind N]
//
// The file is the report window's saved parameter file ("RapName:", then "ParamName:" and
// "ParamValue:" lines); its parameters are the report's configuration, schedule parameters
// included (HarmonogramKatalogEksportu, HarmonogramRodzajEksportu 0 PDF, 1 spreadsheet,
// 2 text, HarmonogramNazwaPlikuEksportu, HarmonogramWysylajEmail, HarmonogramAdresEmail,
// HarmonogramEdId). The report kind comes from --kind or from the report's name in "RapName:".
// Every step goes to standard error with its level; the exit code is 0 when the run succeeded,
// 1 when it failed and 2 for wrong arguments.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/brk/MConfig.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/UnattendedDialogs.h"
#include "reports/base/KomunikatyRaportu.h"
#include "reports/base/PlikParametrowRaportu.h"
#include "reports/turnover/core/RapObrMag.h"

namespace {

void Usage() {
  std::fprintf(stderr, "usage: kvraport --connection NAME [--user USER] --file PARAMETER_FILE [--kind N]\n");
}

const char* Poziom(int p) {
  switch (p) {
    case ksllSevere: return "SEVERE";
    case ksllWarning: return "WARNING";
    case ksllInfo: return "INFO";
    default: return "FINE";
  }
}

// The turnover kind whose report name is nazwa (compared without regard to case), or -1.
int RodzajZNazwy(TDmORXWDWykazy* wykazy, const AnsiString& nazwa) {
  for (int rodzaj = 1; rodzaj <= 20; ++rodzaj) {
    TRapObrMag r(wykazy);
    r.RodzajRaportu = rodzaj;
    r.UstawRodzaj();
    if (!r.NazwaRaportu.IsEmpty() && r.NazwaRaportu.SameText(nazwa)) return rodzaj;
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string polaczenie, uzytkownik = "demo", plik;
  int rodzaj = -1;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto wartosc = [&]() -> std::string {
      if (i + 1 >= argc) {
        Usage();
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--connection") polaczenie = wartosc();
    else if (a == "--user") uzytkownik = wartosc();
    else if (a == "--file") plik = wartosc();
    else if (a == "--kind") rodzaj = std::atoi(wartosc().c_str());
    else if (a == "-h" || a == "--help") {
      Usage();
      return 0;
    } else {
      std::fprintf(stderr, "kvraport: unknown option %s\n", a.c_str());
      Usage();
      return 2;
    }
  }
  if (polaczenie.empty() || plik.empty()) {
    Usage();
    return 2;
  }
  Application->Initialize();
  vcl::UnattendedDialogs dialogi([](const AnsiString& l) { std::fprintf(stderr, "kvraport: %s\n", l.c_str()); });
  dialogi.Install();
  try {
    TStringList linie;
    linie.LoadFromFile(AnsiString(plik));
    AnsiString nazwa = plikparam::NazwaRaportuZPliku(linie);
    TMConfig konfiguracja;
    if (nazwa.IsEmpty() || !plikparam::Wczytaj(linie, &konfiguracja, nazwa)) {
      std::fprintf(stderr, "kvraport: %s is no report parameter file\n", plik.c_str());
      return 1;
    }
    TORXBazaDanych db(4, "kvraport", 0);
    db.PolaczBezOkna(AnsiString(polaczenie), AnsiString(uzytkownik), true);
    TDmORXWDWykazy wykazy(nullptr, nullptr, &db, nullptr);
    wykazy.WczytajKonfiguracje();
    if (rodzaj < 0) rodzaj = RodzajZNazwy(&wykazy, nazwa);
    if (rodzaj < 0) {
      std::fprintf(stderr, "kvraport: no report named \"%s\"; give --kind\n", nazwa.c_str());
      return 1;
    }
    TZapiszLogEvent log = [](int poziom, const AnsiString& tekst) {
      std::fprintf(stderr, "kvraport: [%s] %s\n", Poziom(poziom), tekst.c_str());
    };
    bool ok = TRapObrMag::WykonajHarmonogram(&wykazy, &konfiguracja, log, nullptr, rodzaj);
    db.Odlacz();
    if (!ok) {
      std::fprintf(stderr, "kvraport: the run of \"%s\" failed\n", nazwa.c_str());
      return 1;
    }
    std::fprintf(stderr, "kvraport: the run of \"%s\" ended\n", nazwa.c_str());
    return 0;
  } catch (const Exception& e) {
    std::fprintf(stderr, "kvraport: %s\n", e.Message.c_str());
    return 1;
  }
}
