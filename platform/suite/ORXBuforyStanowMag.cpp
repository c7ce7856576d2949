/*
 * Keeps one map per warehouse from TowId to current stock. Each map is read from Istw in one query
 * the first time its warehouse is asked about and is served from memory after that; the
 * two-argument StanMagTowaru always allows that read.
 */
#include "platform/suite/ORXBuforyStanowMag.h"

#include <memory>

#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/rtl/AnsiString.h"

// A map once read is kept even when empty. Without wczytaj or a database nothing is read and null
// is answered.
const std::unordered_map<int, double>* TORXBuforyStanowMag::Bufor(int magId, bool wczytaj) {
  auto it = bufory_.find(magId);
  if (it != bufory_.end()) return &it->second;
  if (!wczytaj || !baza_) return nullptr;
  std::unordered_map<int, double> stany;
  auto q = std::make_unique<TKMQuery>(nullptr);
  baza_->PowiazQuery(q.get());
  q->SetForwardOnly(true);
  q->GetSQL()->Add("select TowId, StanMag from Istw where MagId = " + IntToStr(magId));
  q->Open();
  TMField* towId = q->FieldByName("TowId");
  TMField* stan = q->FieldByName("StanMag");
  // Rows of one item add up, starting from 0.
  for (; !q->Eof(); q->Next()) stany[towId->GetAsInteger()] += stan->GetAsFloat();
  q->Close();
  // std::map nodes do not move, so the returned pointer stays valid until Czysc.
  return &(bufory_[magId] = std::move(stany));
}

bool TORXBuforyStanowMag::StanMagTowaru(double& stan, int magId, int towId, bool& jest, bool wczytaj) {
  stan = 0;
  jest = false;
  const auto* b = Bufor(magId, wczytaj);
  if (!b) return false;
  auto it = b->find(towId);
  // Read but no row: true, with stan 0 and jest false.
  if (it == b->end()) return true;
  stan = it->second;
  jest = true;
  return true;
}

double TORXBuforyStanowMag::StanMagTowaru(int magId, int towId) {
  double stan;
  bool jest;
  StanMagTowaru(stan, magId, towId, jest, true);
  return stan;
}
