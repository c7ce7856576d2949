// Goods of the position-line and price-list tests: a weighed-goods code, a category, an
// article, an assortment, a unit, additional codes, notes, logistics data and stocks.
#pragma once

#include "tests/support/TestDatabase.h"

namespace kvtest {

inline void WstawTowaryWydruku(TestDatabase& db) {
  const char* const sql[] = {
      "insert into Kategoria (KatId, Nazwa) values (1, 'Sypkie')",
      "insert into Asort (AsId, Nazwa) values (1, 'Spożywcze')",
      "insert into JM (JMId, Nazwa, Precyzja) values (1, 'kg', 3), (2, 'szt', 0)",
      "insert into Artykul (ArtId, ArtNazwa) values (1, 'Mąka pszenna')",
      "insert into Towar (TowId, Nazwa, Skrot, Kod, Indeks2, KatId, ArtId, AsId, JMId, IleWZgrzewce, Rezerwa1) values "
      "(1, 'Mąka', 'MK', '2100123?????4', 'IDX2', 1, 1, 1, 1, 6, '1;40;;1250;8'), "
      "(2, 'Cukier', 'CK', ' 5901234 ', '', null, null, 1, 2, 0, ''), "
      "(3, 'Sól', 'SL', '', '', null, null, 1, 2, 0, ''), (4, 'Pieprz', 'PP', '', '', null, null, 1, 2, 0, '')",
      "insert into KodDod (TowId, Kolejnosc, Kod) values (1, 2, 'K2 '), (1, 1, ' K1'), (2, 1, 'C1')",
      "insert into Notatki (TowId, Kolejnosc, Tekst) values (1, 0, '  notatka mąki  '), (1, 153, 'KAT-9'), "
      "(2, 153, 'KAT-2')",
      "insert into Istw (TowId, MagId, StanMag) values (1, 1, 7.5), (2, 2, 4)",
  };
  for (const char* s : sql) db.Exec(s);
}

}  // namespace kvtest
