// The yardstick of the goods-turnover benchmarks (kind 2: goods rows, net sale values, opening
// stock from the start point, the second half of 2026): one SQL aggregate of the report's
// figures per goods item, as a database engineer would write it over the same positions.
#pragma once

#include <string>

#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/dizod/DizodDates.h"

namespace kvbench {

inline const char* const kOdObrotow = "2026-07-01";
inline const char* const kDoObrotow = "2026-12-31";

// The start point of each warehouse: its latest active opening balance (date, sequence).
inline std::string WarunekStartu(TORXBazaDanych* db) {
  TKMQuery q(nullptr);
  db->PowiazQuery(&q);
  q.GetSQL()->Add("SELECT MagId, Data, KolejnyWDniu FROM Dok B WHERE TypDok = 14 AND Aktywny <> 0 AND NOT EXISTS "
                  "(SELECT 1 FROM Dok C WHERE C.TypDok = 14 AND C.Aktywny <> 0 AND C.MagId = B.MagId AND "
                  "(C.Data > B.Data OR (C.Data = B.Data AND C.KolejnyWDniu > B.KolejnyWDniu)))");
  q.Open();
  std::string w = "(CASE";
  for (; !q.Eof(); q.Next()) {
    const std::string d = Data2SQLString(q.FieldByName("Data")->GetAsDateTime()).str();
    w += " WHEN D.MagId = " + q.FieldByName("MagId")->GetAsString().str() + " THEN (D.Data > " + d +
         " OR (D.Data = " + d + " AND D.KolejnyWDniu >= " + q.FieldByName("KolejnyWDniu")->GetAsString().str() + "))";
  }
  q.Close();
  return w + " ELSE 1=1 END)";
}

// Per goods item: TowId, then the opening, received and issued quantities and the same three
// net sale values. The goods types the report leaves out are taken as the list of their goods
// ids, made once by the engine from the goods table, not as a join of every position to its
// goods item.
inline std::string SqlAgregatuObrotow(bool pg, const std::string& start) {
  const std::string od = std::string("'") + kOdObrotow + "'";
  const std::string ef = "ROUND(PD.IloscPlus - PD.IloscMinus, 3)";
  // The net sale value in the direction of its quantity, as the report takes it: a shop may
  // store its amounts unsigned.
  const std::string sprz = "((CASE WHEN PD.IloscPlus - PD.IloscMinus < 0 THEN -1 ELSE 1 END) * ABS(CASE WHEN "
                           "PD.Wartosc IS NOT NULL AND PD.IloscPlus <> PD.IloscMinus THEN PD.Wartosc ELSE "
                           "ROUND((PD.IloscPlus - PD.IloscMinus) * PD.CenaPoRabacie, 2) END))";
  auto suma = [&](const std::string& gdy, const std::string& x) { return "SUM(CASE WHEN " + gdy + " THEN " + x + " ELSE 0 END)"; };
  const std::string przed = "D.Data < " + od, w = "D.Data >= " + od;
  return "SELECT PD.TowId, " + suma(przed, ef) + ", " + suma(w + " AND PD.TypPoz = 1", ef) + ", " +
         suma(w + " AND PD.TypPoz = 4", "-" + ef) + ", " + suma(przed, sprz) + ", " +
         suma(w + " AND PD.TypPoz = 1", sprz) + ", " + suma(w + " AND PD.TypPoz = 4", "-" + sprz) +
         " FROM PozDok PD JOIN Dok D ON D.DokId = PD.DokId"
         " WHERE D.Data < '2027-01-01' AND D.Aktywny <> 0 AND D.TypDok NOT IN (28, 33, 34, 35, 93, 72, 92, 59, 60, 66)"
         " AND PD.TowId NOT IN (SELECT TowId FROM Towar WHERE TypTowaru IN (2, 3)) AND PD.TypPoz IN (1, 4) AND " + start +
         (pg ? " GROUP BY PD.TowId" : " GROUP BY +PD.TowId");
}

}  // namespace kvbench
