// Stock on a day (kind 9): the positions query. It reads the positions that can change the
// stock up to the report date in date order (for the price kinds with "first price after the
// date" also the later ones), and on request the loose invoices and their corrections of goods
// types that keep no stock, dated by their entry.
#include <vector>

#include "platform/brk/DateTools.h"
#include "platform/dizod/DizodDates.h"
#include "platform/suite/ORXTypyTowaru.h"
#include "reports/filter/UstawieniaWykazow.h"
#include "reports/support/RapListaBO.h"
#include "reports/support/RapSklepBO.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/utils/FiltrTypowTowarow.h"

namespace {

// Document columns appended to every SELECT branch, so the main query and the union branches
// return the same columns in the same order.
const char* const kKolumny =
    "D.PoziomCen, D.TypDok, D.MagId, D.Opcja1, D.Opcja2, D.opcja3, D.Opcja4, D.Opcja9, D.Param1, D.Param2, "
    "D.CenyZakBrutto, D.CenySpBrutto ";

// Joins ids with commas, e.g. {3, 7} gives "3,7"; an empty vector gives an empty string.
AnsiString Lista(const std::vector<int>& ids) {
  AnsiString s;
  for (size_t i = 0; i < ids.size(); ++i) s += (i ? AnsiString(",") : AnsiString()) + AnsiString(ids[i]);
  return s;
}

// The document types of the report-parameter mode as a list of numbers: the text is taken
// only when it is such a list (it reaches the SQL).
bool ListaTypowDok(const AnsiString& tekst, AnsiString& lista) {
  std::vector<int> typy;
  const std::string s = tekst.str();
  size_t i = 0;
  // The bound includes s.size() so that a trailing comma produces an empty last part, which is
  // then rejected.
  while (i <= s.size()) {
    const size_t j = s.find(',', i);
    const std::string czesc = s.substr(i, j == std::string::npos ? std::string::npos : j - i);
    const size_t a = czesc.find_first_not_of(" \t"), b = czesc.find_last_not_of(" \t");
    // A blank part rejects the whole text, e.g. "5,,6", "5," or an empty text, so nothing is added
    // to the SQL.
    if (a == std::string::npos) return false;
    const std::string liczba = czesc.substr(a, b - a + 1);
    // At most 9 digits keeps std::stoi within int, and signs or other characters reject the text;
    // e.g. " 5, 12 " becomes "5,12".
    if (liczba.size() > 9 || liczba.find_first_not_of("0123456789") != std::string::npos) return false;
    typy.push_back(std::stoi(liczba));
    if (j == std::string::npos) break;
    i = j + 1;
  }
  lista = Lista(typy);
  return !typy.empty();
}

}  // namespace

// Builds the AND filter shared by every branch of the stock query; kolumnaDaty names the date
// column that a stocktake cut-off is compared with.
AnsiString TRapObrMag::WarunekStanowNaDzien(TDmPomBuf* modul, const AnsiString& kolumnaDaty) {
  AnsiString w = " AND D.Aktywny <> 0";
  if (CzyTowaryWSql()) {
    // Goods are sent in pages: pass p takes state rows c*p to c*(p+1)-1, e.g. c=500, p=2 gives
    // rows 1000..1499.
    const int c = getMaxIdWZapytaniu(), p = modul->GetNrPrzebiegu();
    std::vector<int> ids;
    ObrMagRec* r = nullptr;
    for (int i = c * p; i < c * (p + 1) && i < DaneStanow->Wiersze.GetIlosc(); ++i)
      if (DaneStanow->Wiersze.PobierzWsk(i, r)) ids.push_back(r->Klucz);
    w += " AND PD.TowId IN (" + Lista(ids) + ")";
  } else if (ListaTypowTowarow) {
    AnsiString s;
    // The goods-type filter is added only when the builder succeeds and returns non-empty text.
    if (UtworzSQLFiltruTypowTowarow(*ListaTypowTowarow, s) && !s.IsEmpty())
      w += " AND PD.TowId in (" + s + ")" + "\r\n";
  }
  if (!Magazyn.IsEmpty()) {
    TORXRapSklepBO* rejestr = GetRejestrBO()->GetDomyslny();
    // With a period-closing stocktake, each warehouse of the default register gets its own clause,
    // limited to dates from its stocktake on when one is recorded; otherwise only the selected
    // warehouses are listed.
    if (RemZamykaOkres && rejestr && rejestr->GetIloscMagazynow() > 0) {
      AnsiString klauzule;
      for (int i = 0; i < rejestr->GetIloscMagazynow(); ++i) {
        const int magId = rejestr->GetMagazyn(i);
        AnsiString k = "( D.MagId = " + AnsiString(magId);
        TDateTime data;
        int kolejny = -1;
        if (rejestr->GetRemanent(magId, data, kolejny)) k += " and " + kolumnaDaty + " >= " + TdtTools(data).ToDBField(9);
        k += ")";
        klauzule += (klauzule.IsEmpty() ? AnsiString() : AnsiString(" or ")) + k;
      }
      // The OR-joined clauses are wrapped in parentheses so they do not bind with the preceding
      // ANDs.
      if (!klauzule.IsEmpty()) w += AnsiString(" and (") + "\r\n" + klauzule + ")" + "\r\n";
    } else {
      w += " AND D.MagId IN (" + Lista(Magazyn.Values()) + ")" + "\r\n";
    }
  }
  AnsiString typy;
  // A document-type filter applies only in report-parameter mode and only when Param2 parses as a
  // number list.
  if (CzyTrybRapParam() && !Param2.IsEmpty() && ListaTypowDok(Param2, typy))
    w += " and D.TypDok in (" + typy + ") " + "\r\n";
  return w;
}

void TRapObrMag::UstawSqlStanowNaDzien(TDmPomBuf* modul) {
  const AnsiString d = Data2SQLString(DataPocz);
  // Price kinds 0, 5 and 7 read values, which changes the FIFO start, the excluded types and the
  // date bound below.
  const bool wartosci = CenaIlWart == 0 || CenaIlWart == 5 || CenaIlWart == 7;
  modul->CzyscSQL();
  modul->DodajSQL("/*Wczytanie danych raportu stany na dzien*/");
  modul->DodajSQL(AnsiString("SELECT PD.*, D.KolejnyWDniu, D.Data, ") + kKolumny);
  modul->DodajSQL("FROM PozDok PD, Dok D");
  modul->DodajSQL("WHERE PD.DokId=D.DokId");
  bool doDaty = true;
  if (wartosci) {
    // -1 means no FIFO start; otherwise rows begin at the start day, and on that day from its
    // KolejnyWDniu on.
    if (KolejnyStartuFifo != -1) {
      const AnsiString f = Data2SQLString(DataStartuFifo);
      modul->DodajSQL(" AND ( D.Data > " + f + " OR ( D.Data = " + f + " AND D.KolejnyWDniu >= " +
                      AnsiString(KolejnyStartuFifo) + " )) ");
    }
    // Types 33, 34 and 35 are left out of the main branch; the Param3 == 2 branches below read
    // 33-35 by entry date.
    modul->DodajSQL(AnsiString(" and D.TypDok not in (33, 34, 35) ") + "\r\n");
  } else {
    modul->DodajSQL(" AND PD.TypPoz <> 0");
    // For the other kinds, NaDzienParam1 drops the upper date bound so positions after the date
    // are read too.
    doDaty = !NaDzienParam1;
  }
  if (doDaty) modul->DodajSQL(" AND D.Data<=" + d);
  modul->DodajSQL(WarunekStanowNaDzien(modul, "D.Data"));
  if (CenaIlWart == 6) modul->DodajSQL(" AND D.TypDok <> 100");
  // These types are always excluded; 19 and 126 are excluded only for value kinds.
  modul->DodajSQL(AnsiString(" and D.TypDok not in (28, 93, 92") + (wartosci ? ", 19, 126" : "") + ")");
  if (Param3 == 2) {
    const AnsiString bezStanu = TypyTowaruNieZmieniajaceStanuSQL();
    // loose invoices of goods without stock, on the day they were entered
    modul->DodajSQL(" union ");
    // DataDod is aliased as Data so the final ORDER BY sorts these rows by entry date together
    // with the main rows.
    modul->DodajSQL(AnsiString("SELECT PD.*, D.KolejnyWDniu, D.DataDod as Data, ") + kKolumny);
    modul->DodajSQL("FROM PozDok PD, Dok D");
    modul->DodajSQL("WHERE PD.DokId = D.DokId");
    modul->DodajSQL(" and PD.TypTowaru in (" + bezStanu + ")");
    modul->DodajSQL(" and D.TypDok in (33, 34)");
    // Keeps only invoices that are not settled by an active document of types 5, 80, 7 or 1
    // carrying the same goods.
    const AnsiString nieRozliczone[] = {
        " and not exists (select top 1 DM.DokId from Dok DM, Rozlicza R, PozDok PDM where R.DokId = D.DokId and "
        "R.RozliczanyDokId = DM.DokId",
        "    and DM.TypDok in (5, 80, 7, 1) ",
        "    and DM.Aktywny <> 0 and PDM.DokId = DM.DokId and PDM.TowId = PD.TowId) "};
    for (const AnsiString& l : nieRozliczone) modul->DodajSQL(l);
    modul->DodajSQL(WarunekStanowNaDzien(modul, "D.DataDod"));
    if (doDaty) modul->DodajSQL(" AND D.DataDod<=" + d);
    // their corrections, dated by the invoice's entry
    modul->DodajSQL(" union ");
    // A correction takes KolejnyWDniu and DataDod from the type-34 document it follows through
    // Zaleznosc, not from itself.
    modul->DodajSQL(AnsiString("SELECT PD.*, DFK.KolejnyWDniu, DFK.DataDod as Data, ") + kKolumny);
    modul->DodajSQL("FROM PozDok PD, Dok D, Zaleznosc Z, Dok DFK");
    modul->DodajSQL(
        " WHERE PD.DokId = D.DokId and Z.DokID = D.DokId and Z.PoprzedniDokId = DFK.DokId and DFK.TypDok = 34");
    modul->DodajSQL(" and PD.TypTowaru in (" + bezStanu + ")");
    modul->DodajSQL(" and D.TypDok = 35");
    for (const AnsiString& l : nieRozliczone) modul->DodajSQL(l);
    modul->DodajSQL(WarunekStanowNaDzien(modul, "DFK.DataDod"));
    if (doDaty) modul->DodajSQL(" AND DFK.DataDod <= " + d);
  }
  // The ordering covers the whole union: date, then sequence in the day, then position order.
  modul->DodajSQL(" order by Data asc, KolejnyWDniu asc, Kolejnosc asc");
}
