// What the hang tests of the programs share: a connections file that names a PostgreSQL test
// database through another port (a frozen proxy's), and a second session that holds `Konfig`
// locked for as long as the object lives.
#pragma once

#include <libpq-fe.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "tests/support/TestDatabase.h"

namespace kvtest {

// The connections file `plik` with the connection "Sklep1" to `db` through `port` (0: the
// server's own), readable by its owner only.
inline void PlikPolaczeniaPg(const std::filesystem::path& plik, TestDatabase& db, int port) {
  const std::string adres =
      port ? std::regex_replace(db.Address(), std::regex("port=[0-9]+"), "port=" + std::to_string(port)) : db.Address();
  std::ofstream(plik) << "[Sklep1]\nengine = postgresql\nconninfo = " << adres << "\npassword = " << db.Password()
                      << "\n";
  std::filesystem::permissions(plik, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// Another session inside a transaction holding `Konfig` in access-exclusive mode.
class BlokadaKonfig {
public:
  explicit BlokadaKonfig(TestDatabase& db) : sesja_(PQconnectdb((db.Address() + " password=" + db.Password()).c_str())) {
    if (PQstatus(sesja_) != CONNECTION_OK) return;
    PQclear(PQexec(sesja_, "BEGIN"));
    PGresult* r = PQexec(sesja_, "LOCK TABLE konfig IN ACCESS EXCLUSIVE MODE");
    trzyma_ = PQresultStatus(r) == PGRES_COMMAND_OK;
    PQclear(r);
  }
  ~BlokadaKonfig() { Zwolnij(); }
  BlokadaKonfig(const BlokadaKonfig&) = delete;
  BlokadaKonfig& operator=(const BlokadaKonfig&) = delete;
  bool Trzyma() const { return trzyma_; }
  std::string Blad() const { return PQerrorMessage(sesja_); }
  // Ends the other session (its transaction and the lock with it).
  void Zwolnij() {
    if (sesja_) PQfinish(sesja_);
    sesja_ = nullptr;
  }

private:
  PGconn* sesja_;
  bool trzyma_ = false;
};

}  // namespace kvtest
