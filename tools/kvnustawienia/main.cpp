// kvustawienia: stores the export program's settings (the set "Kestrovan") in a database
// named in the connections file, as the main window's "Zap. Konfig." would, for a machine
// without a screen.
//
//   kvustawienia --connection NAME [--user USER] --shop CODE --folder DIR
//                [--server-env FILE] [--sftp] [--remote-folder DIR] [--weekly] [--monthly] [--day N]
//
// --server-env reads HOST, PORT, USER and PASSWORD of the recipient's server from a KEY=VALUE
// file (the env file of scripts/server-*.sh), so no password goes on the command line. Without
// --user the user is $KV_USER.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include "export/UstawieniaKVN.h"
#include "platform/brk/MConfig.h"
#include "platform/db/ORXBazaDanych.h"

namespace {

// Takes the stream so that --help prints to standard output and exits 0, while argument errors
// print to standard error and exit 2.
void Usage(FILE* f) {
  std::fprintf(f,
               "użycie: kvustawienia --connection NAZWA [--user UŻYTKOWNIK] --shop KOD --folder KATALOG\n"
               "                     [--server-env PLIK] [--sftp] [--remote-folder KATALOG] [--weekly] [--monthly]\n"
               "                     [--day N]\n"
               "Zapisuje ustawienia eksportu (zestaw \"Kestrovan\") w bazie połączenia NAZWA:\n"
               "  --shop KOD            kod sklepu u odbiorcy\n"
               "  --folder KATALOG      katalog eksportu (pliki i paczki)\n"
               "  --server-env PLIK     serwer odbiorcy z pliku KLUCZ=WARTOŚĆ: HOST, PORT, USER, PASSWORD\n"
               "                        (hasło zapisuje się w bazie jawnym tekstem: tabela Konfig, ParHasloFTP)\n"
               "  --sftp                wysyłka przez SFTP (bez niej FTP)\n"
               "  --remote-folder KAT   katalog na serwerze odbiorcy\n"
               "  --weekly, --monthly   automatyczny eksport tygodniowy, miesięczny\n"
               "  --day N               dzień miesiąca eksportu miesięcznego (1-28)\n"
               "Bez --user użytkownikiem jest KV_USER. Kod wyjścia: 0 zapisano, 1 błąd, 2 błędne argumenty.\n");
}

// Splits each line at its first '=': "PASSWORD=a=b" gives key PASSWORD and value "a=b". Lines
// without '=' are skipped, nothing is trimmed, and a repeated key keeps its last value.
std::map<std::string, std::string> ReadEnv(const std::string& path) {
  std::map<std::string, std::string> env;
  std::ifstream in(path);
  // Thrown inside main's try, so an unreadable file ends the run with exit code 1.
  if (!in) throw Exception(AnsiString("nie można odczytać pliku ") + path.c_str());
  std::string line;
  while (std::getline(in, line)) {
    auto eq = line.find('=');
    if (eq != std::string::npos) env[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return env;
}

}  // namespace

int main(int argc, char** argv) {
  std::string connection, user, serverEnv;
  TUstawieniaKVN u;
  // Cleared first so the automatic exports are on only when --weekly or --monthly is given,
  // whatever the settings' defaults.
  u.AutoTydzien = u.AutoMiesiac = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument and advances i so the loop skips it; any text is taken, even one
    // starting with "--". A missing value exits with 2 at once.
    auto val = [&]() -> std::string {
      if (i + 1 >= argc) {
        Usage(stderr);
        std::exit(2);
      }
      return argv[++i];
    };
    // A repeated option overwrites the earlier value.
    if (a == "--connection") connection = val();
    else if (a == "--user") user = val();
    else if (a == "--shop") u.IdSklepu = AnsiString(val());
    else if (a == "--folder") u.EksportDir = AnsiString(val());
    else if (a == "--server-env") serverEnv = val();
    else if (a == "--sftp") u.CzysFTP = true;
    else if (a == "--remote-folder") u.FolderFTP = AnsiString(val());
    else if (a == "--weekly") u.AutoTydzien = true;
    else if (a == "--monthly") u.AutoMiesiac = true;
    else if (a == "--day") u.Dzien = AnsiString(val());
    else if (a == "-h" || a == "--help") {
      Usage(stdout);
      return 0;
    } else {
      std::fprintf(stderr, "kvustawienia: nieznana opcja %s\n", a.c_str());
      Usage(stderr);
      return 2;
    }
  }
  // Checked after the loop, so the required options may come in any order.
  if (connection.empty() || u.IdSklepu.IsEmpty() || u.EksportDir.IsEmpty()) {
    Usage(stderr);
    return 2;
  }
  // --user takes precedence; an empty KV_USER counts as unset.
  if (user.empty()) {
    if (const char* e = std::getenv("KV_USER"); e && *e) user = e;
  }
  if (user.empty()) {
    std::fprintf(stderr, "kvustawienia: podaj użytkownika bazy: --user UŻYTKOWNIK albo zmienna KV_USER\n");
    return 2;
  }
  // Both checks run before the database is touched, so bad values exit 2 without writing anything.
  if (!kvn::DzienPoprawny(u.Dzien) || !kvn::KodSklepuBezpieczny(u.IdSklepu)) {
    std::fprintf(stderr, "kvustawienia: dzień musi być od 1 do 28, a kod sklepu nie może zawierać \"/\", \"\\\" ani \"..\"\n");
    return 2;
  }
  try {
    if (!serverEnv.empty()) {
      auto env = ReadEnv(serverEnv);
      // operator[] yields an empty value for a key the file lacks, so a missing key stores an
      // empty field rather than failing.
      u.SerwerFTP = AnsiString(env["HOST"]);
      u.PortFTP = AnsiString(env["PORT"]);
      u.UserFTP = AnsiString(env["USER"]);
      u.HasloFTP = AnsiString(env["PASSWORD"]);
      // Cleared whenever a file is given, even one without PORT.
      u.DomyslnyPortFTP = false;
    }
    TORXBazaDanych db(4, "kvustawienia", 0);
    // Only reached after every argument and the env file have been checked.
    db.PolaczBezOkna(AnsiString(connection), AnsiString(user), true);
    TMConfig zestaw;
    // The settings are written into the config object first; ZapiszKonfiguracje then stores it
    // under the set name.
    u.Zapisz(zestaw);
    db.ZapiszKonfiguracje(&zestaw, TUstawieniaKVN::NazwaZestawu);
    db.Odlacz();
    // The summary names the server and port but not the password.
    std::printf("zapisano ustawienia \"%s\" w bazie \"%s\" (sklep %s, katalog eksportu %s, %s %s:%s)\n", TUstawieniaKVN::NazwaZestawu,
                connection.c_str(), u.IdSklepu.c_str(), u.EksportDir.c_str(), u.CzysFTP ? "SFTP" : "FTP",
                u.SerwerFTP.c_str(), u.PortFTP.c_str());
  } catch (const Exception& e) {
    // Any Exception from the env file, the connection or the save ends with exit code 1.
    std::fprintf(stderr, "kvustawienia: %s\n", e.Message.c_str());
    return 1;
  }
  return 0;
}
