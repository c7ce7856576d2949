// The turnover kind's positions query: the main selection of the period with its lower date
// bound, and, when services and deposits are counted by entry date, the two selections of
// such positions joined by UNION.
#include <cctype>
#include <cmath>
#include <string>

#include "platform/brk/DateTools.h"
#include "platform/dizod/DizodDates.h"
#include "platform/suite/ORXTypyTowaru.h"
#include "reports/filter/UstawieniaWykazow.h"
#include "reports/support/RapListaBO.h"
#include "reports/support/RapSklepBO.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/turnover/core/RapObrMagWspolne.h"

namespace {

// The position and document columns the rows are made from: those the reader binds by name
// (DmPomBufObroty.cpp), the accumulation reads (RapObrMagObrotyPozycje.cpp) and the server's
// sums take from the query (RapObrMagObrotySumy.cpp); the rest of PozDok and Dok stays unread.
// The tax is read only at gross values (CenaObrMag 0), the warehouse price only at warehouse
// values (2). DokId lets the accumulation read a document's columns once; with Kolejnosc, the
// position's key, it keeps two equal positions of a UNION's selection apart, as the whole row
// did.
AnsiString KolumnyObrotow(int cena, bool unia, const char* kolejnyIData) {
  AnsiString s = unia ? "PD.DokId, PD.Kolejnosc, " : "PD.DokId, ";
  s += "PD.TowId, PD.TypPoz, PD.TypTowaru, PD.Stawka, PD.IloscPlus, PD.IloscMinus, PD.Wartosc, PD.Netto, ";
  if (cena == 0) s += "PD.Podatek, ";
  s += "PD.CenaPoRabacie, ";
  if (cena == 2) s += "PD.CenaMag, ";
  s += kolejnyIData;
  s += ", D.PoziomCen, D.TypDok, D.MagId, D.Opcja1, D.Opcja2 ";
  return s;
}

AnsiString Liczba(int v) { return AnsiString(v); }

// The whole numbers of a comma-separated text, rejoined by ","; an entry that is not a whole
// number is left out.
AnsiString ListaLiczbSql(const AnsiString& tekst) {
  AnsiString wynik;
  const std::string t = tekst.str();
  size_t od = 0;
  while (od <= t.size()) {
    size_t koniec = t.find(',', od);
    if (koniec == std::string::npos) koniec = t.size();
    const std::string e = AnsiString(t.substr(od, koniec - od).c_str()).Trim().str();
    bool liczba = !e.empty() && e.size() < 10;
    for (size_t i = 0; i < e.size() && liczba; ++i) liczba = std::isdigit(static_cast<unsigned char>(e[i])) || (i == 0 && e[i] == '-' && e.size() > 1);
    if (liczba) wynik += AnsiString(wynik.IsEmpty() ? "" : ",") + AnsiString(std::stoi(e));
    od = koniec + 1;
  }
  return wynik;
}

// The documents that settle a service position of an invoice (the three lines after the
// selection's goods-type and document-type conditions).
void DodajBezRozliczenia(TDmPomBuf* m) {
  m->DodajSQL(
      " and not exists (select top 1 DM.DokId from Dok DM, Rozlicza R, PozDok PDM where R.DokId = D.DokId and "
      "R.RozliczanyDokId = DM.DokId");
  m->DodajSQL("    and DM.TypDok in (" + Liczba(5) + ", " + Liczba(80) + ", " + Liczba(7) + ", " + Liczba(1) + ") ");
  m->DodajSQL("    and DM.Aktywny <> 0 and PDM.DokId = DM.DokId and PDM.TowId = PD.TowId) ");
}

}  // namespace

void TRapObrMag::UstawSqlObrotow(TDmPomBuf* m) {
  TDateTime granica;
  int kolejnyGranicy = -1;
  if (TORXRapSklepBO* r = GetRejestrBO()->GetDomyslny()) r->GetNajwczesniejszaGranice(granica, kolejnyGranicy);

  const bool unia = CzyPozycjeDataDod();
  m->CzyscSQL();
  m->DodajSQL("SELECT " + KolumnyObrotow(CenaObrMag, unia, "D.KolejnyWDniu, D.Data"));
  m->DodajSQL("FROM PozDok PD, Dok D");
  m->DodajSQL("WHERE PD.DokId=D.DokId");
  if (StartOdKolejkiFifo && KolejnyStartuFifo != -1) {
    const AnsiString d = Data2SQLString(DataStartuFifo);
    m->DodajSQL(" AND ( D.Data > " + d + " OR ( D.Data = " + d + " AND D.KolejnyWDniu >= " +
                Liczba(KolejnyStartuFifo) + " )) ");
  } else if (WyliczWartPocz) {
    if (std::floor(DataOstBO.Val) > 0) m->DodajSQL(" AND D.Data >= " + Data2SQLString(DataOstBO));
  } else {
    m->DodajSQL(" AND D.Data >= " + Data2SQLString(DataPocz));
  }
  m->DodajSQL(" and D.TypDok not in (");
  m->DodajSQL(Liczba(28) + ", ");
  m->DodajSQL(Liczba(33) + ", " + Liczba(34) + ", " + Liczba(35) + ",");
  m->DodajSQL(Liczba(93) + ", " + Liczba(72) + ", " + Liczba(92) + ")");
  m->DodajSQL(WarunkiSqlObrotow(m, "D.Data", "D.KolejnyWDniu", granica, kolejnyGranicy));

  if (unia) {
    // The lower bound on the entry date; the FIFO start of the main selection does not apply.
    auto dolnaGranica = [&](const char* kolumna) {
      if (WyliczWartPocz) {
        if (std::floor(DataOstBO.Val) > 0) m->DodajSQL(AnsiString(" AND ") + kolumna + " >= " + Data2SQLString(DataOstBO));
      } else {
        m->DodajSQL(AnsiString(" AND ") + kolumna + " >= " + Data2SQLString(DataPocz));
      }
    };
    m->DodajSQL(" union ");
    m->DodajSQL("select " + KolumnyObrotow(CenaObrMag, unia, "D.KolejnyWDniu, D.DataDod as Data"));
    m->DodajSQL("FROM PozDok PD, Dok D");
    m->DodajSQL("WHERE PD.DokId = D.DokId");
    m->DodajSQL(" and PD.TypTowaru in (" + TypyTowaruNieZmieniajaceStanuSQL() + ")");
    m->DodajSQL(" and D.TypDok in (" + Liczba(33) + ", " + Liczba(34) + ")");
    DodajBezRozliczenia(m);
    m->DodajSQL(WarunkiSqlObrotow(m, "D.DataDod", "D.KolejnyWDniu", granica, kolejnyGranicy));
    dolnaGranica("D.DataDod");

    m->DodajSQL(" union ");
    m->DodajSQL("SELECT " + KolumnyObrotow(CenaObrMag, unia, "DFK.KolejnyWDniu, DFK.DataDod as Data"));
    m->DodajSQL("FROM PozDok PD, Dok D, Zaleznosc Z, Dok DFK");
    m->DodajSQL(" WHERE PD.DokId = D.DokId and Z.DokID = D.DokId and Z.PoprzedniDokId = DFK.DokId and DFK.TypDok = " +
                AnsiString("34"));
    m->DodajSQL(" and PD.TypTowaru in (" + TypyTowaruNieZmieniajaceStanuSQL() + ")");
    m->DodajSQL(" and D.TypDok = " + AnsiString("35"));
    DodajBezRozliczenia(m);
    m->DodajSQL(WarunkiSqlObrotow(m, "DFK.Data", "DFK.KolejnyWDniu", granica, kolejnyGranicy));
    dolnaGranica("DFK.DataDod");
  }
  m->DodajSQL(" order by Data asc, KolejnyWDniu asc");
}

AnsiString TRapObrMag::WarunkiSqlObrotow(TDmPomBuf* m, const AnsiString& kolumnaDaty,
                                         const AnsiString& kolumnaKolejnego, TDateTime dataGranicy,
                                         int kolejnyGranicy) {
  AnsiString s = " AND D.Aktywny <> 0";
  if (std::floor(dataGranicy.Val) == std::floor(DataKon.Val)) {
    const AnsiString g = TdtTools(dataGranicy).ToDBField(9);
    s += " and ((" + kolumnaDaty + " < " + g + ") \r\n";
    s += "      or (" + kolumnaDaty + " = " + g + " and " + kolumnaKolejnego + " < " + Liczba(kolejnyGranicy) + ")) \r\n";
  } else {
    s += " AND " + kolumnaDaty + " < " + Data2SQLString(TDateTime(std::floor(DataKon.Val) + 1)) + "\r\n";
  }
  if (CzyTowaryWSql()) {
    const int c = getMaxIdWZapytaniu();
    const int p = m->GetNrPrzebiegu();
    s += " AND PD.TowId IN (";
    for (int i = c * p; i < c * (p + 1) && i < TowaryRaportu.GetCount(); ++i) {
      if (i > c * p) s += ",";
      s += Liczba(TowaryRaportu.GetValues(i));
    }
    s += ")";
  }
  if (!Magazyn.IsEmpty()) {
    s += " AND D.MagId IN (" + TRapObrMag::ListaId(Magazyn) + ")";
  }
  // Param2 is the filter's own list of document types, taken only in the parameter run mode;
  // it reaches the SQL as the integers it names, never as its text.
  if (CzyTrybRapParam()) {
    const AnsiString typy = ListaLiczbSql(Param2);
    if (!typy.IsEmpty()) s += " AND D.TypDok in (" + typy + ")\r\n";
  }
  return s;
}
