// The suite's database schema for SQLite and PostgreSQL, written from one table list with
// logical column types (see SchemaTables.cpp).
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/db/ORXBazaDanych.h"

namespace kvschema {

// The statements creating every table, index and helper function for the engine.
std::vector<std::string> SchemaDDL(TORXBazaDanych::TSilnik silnik);

// Creates the schema on the connection, in one transaction.
void UtworzSchemat(TORXBazaDanych* db);

// The rights a user "with rights to everything" gets: every number from 1 to 999 (each one
// allows something; 432 and 433 allow the export and import of report parameters).
std::set<int> WszystkiePrawa();

// Adds a suite user with the given rights and warehouses (UzytkownikMagazyn).
void DodajUzytkownika(TORXBazaDanych* db, int uzId, const std::string& identyfikator, const std::string& nazwisko,
                      const std::set<int>& prawa, const std::vector<int>& magazyny = {});

// The demo user: UzId 1, identifier "demo", all rights, the warehouses given.
constexpr const char* kUzytkownikDemo = "demo";
void DodajUzytkownikaDemo(TORXBazaDanych* db, const std::vector<int>& magazyny = {});

}  // namespace kvschema
