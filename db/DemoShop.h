// The demo shop: a deterministic, realistic suite database for the README's demo and the
// benchmarks. The same parameters (seed included) always give the same rows.
#pragma once

#include <cstdint>
#include <string>

#include "platform/db/ORXBazaDanych.h"
#include "platform/rtl/DateTime.h"

namespace kvschema {

struct TParametryDemo {
  std::uint64_t Ziarno = 1;       // seed
  int Towary = 200;               // goods items (a few packaging and service items among them)
  int Magazyny = 2;               // warehouses
  int Dokumenty = 1000;           // documents after the opening balances
  int PozycjiNaDokument = 8;      // average positions per document
  int Dni = 90;                   // days the documents cover, after the opening-balance day
  TDateTime DataPoczatkowa = TDateTime(45292.0);  // 2024-01-01: the opening balance's day
};

struct TWynikDemo {
  long long Dokumenty = 0;  // all documents, opening balances included
  long long Pozycje = 0;
  long long Towary = 0;
};

// Fills a database that has the schema (UtworzSchemat) and no shop data yet, in one
// transaction: dictionaries, goods, counterparties, warehouses, tills, the demo user "demo"
// (all rights and warehouses) and a cashier "kasjer", opening balances, receipts, issues,
// sales, invoices, corrections, stocktakings, price changes, transfers, inactive documents and
// the document types the export leaves out, then the current stock (Istw).
TWynikDemo GenerujSklepDemo(TORXBazaDanych* db, const TParametryDemo& p);

// The current stock (Istw) as the active documents' stock positions leave it from the opening
// balance, written anew.
void ZapiszStanyMagazynowe(TORXBazaDanych* db);

}  // namespace kvschema
