// Hand documents for the printout's preparation tests: a document of a kind with its
// positions (goods k for position k), an optional previous document and its VAT breakdown.
#pragma once

#include <vector>

#include "platform/brk/MacSetOfIntegers.h"
#include "tests/print/document/DemoWydruku.h"

namespace kvtest {

// One hand position. plus and minus have no default, so each brace list must give them first. The
// stored value is (plus − minus) × cenaPoRabacie, so plus 3 and minus 1 at the default 12 give 24.
struct PozReczna {
  double plus, minus;
  double cenaMag = 10, cenaPoRabacie = 12, rabat = 0;
  int stawka = 2300;
};

class DokumentyReczneTest : public DemoWydrukuTest {
protected:
  // Writes a Dok row numbered "H" followed by the id, on a fixed date, in warehouse 1, by user 1.
  // It links the row to poprzedni through Zaleznosc only when poprzedni is 0 or more. Then it
  // writes one PozDok row per entry, with Kolejnosc and TowId both k counting from 1, the retail
  // price fixed at 15 and the remaining flags 0.
  void Dokument(int id, int typ, const std::vector<PozReczna>& poz, int poprzedni = -1, int aktywny = 1) {
    Db()->ExecSQL(AnsiString("insert into Dok (DokId, TypDok, Data, DataDod, KolejnyWDniu, NrDok, Aktywny, MagId, UzId) "
                             "values (") +
                  IntToStr(id) + ", " + IntToStr(typ) + ", '2024-05-06', '2024-05-06', 1, 'H" + IntToStr(id) + "', " +
                  IntToStr(aktywny) + ", 1, 1)");
    if (poprzedni >= 0)
      Db()->ExecSQL(AnsiString("insert into Zaleznosc (DokId, PoprzedniDokId) values (") + IntToStr(id) + ", " +
                    IntToStr(poprzedni) + ")");
    int k = 0;
    for (const PozReczna& p : poz) {
      ++k;
      Db()->ExecSQL(AnsiString("insert into PozDok (DokId, Kolejnosc, TowId, TypPoz, TypTowaru, Stawka, IloscPlus, "
                               "IloscMinus, Wartosc, CenaDet, CenaMag, CenaPoRabacie, CenaPrzedRabatem, RabatProcentowy, "
                               "CenaDomyslna, IloscRzeczywista, WpisanoIloscRzeczywista, WartoscJakWpisano, "
                               "SledzeniePartii) values (") +
                    IntToStr(id) + ", " + IntToStr(k) + ", " + IntToStr(k) + ", 0, 0, " + IntToStr(p.stawka) + ", " +
                    FloatToStr(p.plus) + ", " + FloatToStr(p.minus) + ", " +
                    FloatToStr((p.plus - p.minus) * p.cenaPoRabacie) + ", 15, " + FloatToStr(p.cenaMag) + ", " +
                    FloatToStr(p.cenaPoRabacie) + ", 0, " + FloatToStr(p.rabat) + ", 0, 0, 0, 0, 0)");
    }
  }
  // Adds one VAT breakdown row for the document. Its retail net and tax stay 0, so only Netto and
  // Podatek carry the given amounts.
  void Stawka(int dokId, int stawka, double netto, double podatek) {
    Db()->ExecSQL(AnsiString("insert into RozbicieDok (DokId, Stawka, Netto, Podatek, NettoDet, PodatekDet) values (") +
                  IntToStr(dokId) + ", " + IntToStr(stawka) + ", " + FloatToStr(netto) + ", " + FloatToStr(podatek) +
                  ", 0, 0)");
  }
  // Returns the set's values as a vector, so a test can compare them with a vector literal.
  static std::vector<int> Zbior(const TMacSetOfIntegers& s) { return s.Values(); }
};

}  // namespace kvtest
