/*
 * Fills TORXKwotyDokumentu in one of two ways. The database constructor reads the Dok row of a
 * document id and copies each amount column, building the numbered column names from the array
 * index. The in-memory constructor copies the document's total and free amounts and sums the
 * retail net and tax over its breakdown rates. Any member not read keeps its zero default.
 */
#include "print/document/amounts/ORXKwotyDokumentu.h"

#include <string>

#include "platform/brk/NumberTools.h"
#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXRozbicieDok.h"
#include "platform/suite/ORXWDWykazy.h"

namespace {

double Kwota(const TKMQuery& q, const std::string& nazwa) {
  // A column missing from the result reads as 0 instead of failing.
  TMField* f = q.FindField(nazwa);
  return f ? f->GetAsFloat() : 0.0;
}

}  // namespace

TORXKwotyDokumentu::TORXKwotyDokumentu(TDmORXWDWykazy* wykazy, int dokId) {
  TKMQuery q(nullptr);
  wykazy->GetBazaDanych()->PowiazQuery(&q);
  q.GetSQL()->Add("select * from Dok where DokId = ?");
  q.AddParam(dokId);
  q.Open();
  // If no row has the id, every member stays 0.
  if (!q.Eof()) {
    NettoDet = Kwota(q, "NettoDet");
    PodatekDet = Kwota(q, "PodatekDet");
    NettoMag = Kwota(q, "NettoMag");
    PodatekMag = Kwota(q, "PodatekMag");
    Razem = Kwota(q, "Razem");
    NettoUslugi = Kwota(q, "NettoUslugi");
    PodatekUslugi = Kwota(q, "PodatekUslugi");
    NettoDetUslugi = Kwota(q, "NettoDetUslugi");
    PodatekDetUslugi = Kwota(q, "PodatekDetUslugi");
    NettoMagUslugi = Kwota(q, "NettoMagUslugi");
    PodatekMagUslugi = Kwota(q, "PodatekMagUslugi");
    for (size_t i = 0; i < Kwoty.size(); ++i) Kwoty[i] = Kwota(q, "Kwota" + std::to_string(i + 1));
    for (size_t i = 0; i < Opcje.size(); ++i)
      Opcje[i] = static_cast<int>(Kwota(q, "Opcja" + std::to_string(i + 1)));
    for (size_t i = 0; i < Parametry.size(); ++i)
      Parametry[i] = static_cast<int>(Kwota(q, "Param" + std::to_string(i + 1)));
  }
}

TORXKwotyDokumentu::TORXKwotyDokumentu(TDmORXDokument& d) {
  Razem = d.GetRazem();
  for (size_t i = 0; i < Kwoty.size(); ++i) Kwoty[i] = d.GetKwota(static_cast<int>(i) + 1);
  const TDmORXRozbicieDok& r = *d.GetRozbicie();
  long double nd = 0, td = 0;
  for (int i = 0; i < r.GetIloscStawek(); ++i) {
    nd += r.GetNettoDet(i);
    td += r.GetPodatekDet(i);
  }
  // The rates are summed unrounded and the totals are rounded once to 2 places.
  NettoDet = static_cast<double>(TxfTools::Round(nd, 2));
  PodatekDet = static_cast<double>(TxfTools::Round(td, 2));
}
