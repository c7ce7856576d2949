// The SQL texts of the goods-sales report: the positions query of the position reader and its
// period bounds, the receipts' VAT-breakdown sums, the data test, and the receipt queries.
#include <algorithm>
#include <cctype>

#include "platform/brk/DateTools.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/dizod/DizodDates.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/data/DmPomBuf.h"
#include "reports/sales/RapSprzedazTowarow.h"
#include "reports/support/RapTekstyDok.h"
#include "reports/utils/SqlWartosci.h"
#include "reports/utils/SqlWyszukiwania.h"

namespace {

constexpr const char* kNl = "\r\n";

// The ids at positions od..do_-1 of the set, in its order, joined by the separator.
AnsiString Idy(const TMacSetOfIntegers& zbior, const char* sep, std::size_t od = 0, std::size_t do_ = SIZE_MAX) {
  // do_ is clipped to the set's size. For the set {3,7,9} with od 1 the result is "7,9"; an empty
  // range gives an empty text.
  const std::vector<int>& v = zbior.Values();
  do_ = std::min(do_, v.size());
  std::string s;
  for (std::size_t i = od; i < do_; ++i) {
    if (i > od) s += sep;
    s += std::to_string(v[i]);
  }
  return AnsiString(s.c_str());
}

// Replaces every whole-word occurrence of `z` in s by `na`.
void Zamien(std::string& s, const std::string& z, const std::string& na) {
  // Letters, digits and underscores mark word characters. So "P.Netto" inside "P.NettoX" or
  // "XP.Netto" is skipped.
  auto litera = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  for (std::size_t i = s.find(z); i != std::string::npos; i = s.find(z, i)) {
    if ((i > 0 && litera(s[i - 1])) || (i + z.size() < s.size() && litera(s[i + z.size()]))) {
      i += z.size();
      continue;
    }
    s.replace(i, z.size(), na);
    // The search resumes past the inserted text, so a replacement that contains z, like the
    // ABS(...) wrappers, is not replaced again.
    i += na.size();
  }
}

// Receipt lines are issues, which this system keeps in IloscMinus: the columns that follow
// the quantity count it in the sold direction, IloscMinus - IloscPlus. A stored amount
// (Wartosc, Netto, Podatek) follows that quantity as well, whether the shop keeps it unsigned
// or with the quantity's sign: minus its absolute value for a line that takes goods back,
// else its absolute value.
AnsiString Sprzedane(const AnsiString& kolumny, const char* alias) {
  const std::string a = alias;
  std::string s = kolumny.str();
  // The quantity expression is turned around so that a sold unit counts as positive.
  Zamien(s, a + ".IloscPlus-" + a + ".IloscMinus", a + ".IloscMinus-" + a + ".IloscPlus");
  for (const char* kolumna : {"Wartosc", "Netto", "Podatek"}) {
    const std::string k = a + "." + kolumna;
    // A sale line with IloscMinus 2, IloscPlus 0 and Wartosc -30 gives 30. A line with IloscPlus 1
    // and IloscMinus 0 gives minus the absolute value.
    Zamien(s, k, "(CASE WHEN " + a + ".IloscMinus-" + a + ".IloscPlus<0 THEN -ABS(" + k + ") ELSE ABS(" + k + ") END)");
  }
  return AnsiString(s.c_str());
}

AnsiString L(TDateTime d) { return TdtTools(d).ToDBField(9); }
AnsiString Dz(int n) { return IntToStr(n); }
long Dzien(TDateTime d) { return static_cast<long>(d.Val); }
// The start of the following day, used as an exclusive bound so the whole end day is kept.
TDateTime Nastepny(TDateTime d) { return TDateTime(static_cast<double>(Dzien(d)) + 1.0); }

// The upper bound of a period ending on e: the boundary's in-day cut on its day, else the next day.
AnsiString KoniecOkresu(TDateTime e, TDateTime b, int k, const char* inaczej, const AnsiString& nastepny) {
  // When the boundary falls on the end day, that day keeps only the rows before in-day order k.
  // Earlier days are kept whole.
  if (Dzien(b) == Dzien(e))
    return " and ((D.Data < " + L(b) + ") " + "      or (D.Data = " + L(b) + " and D.KolejnyWDniu < " + Dz(k) + "))";
  return AnsiString(inaczej) + nastepny;
}

}  // namespace

AnsiString TORXRapSprzedazTowarow::WarunekDatySql(bool czyOd, TDateTime data, TDateTime dataGranicy,
                                                  int kolejnyGranicy) {
  const AnsiString op = czyOd ? ">=" : "<=";
  // For type 73 the compared date is that of the previous document. When invoice types 33 or 34
  // are chosen, it is the DataDod of an invoice of those types that settles that document, with
  // the previous document's date as a fallback.
  AnsiString s = "    (  (D.TypDok = " + Dz(73) + " and \r\n";
  const bool r33 = TypyDokFaktur.Contains(33), r34 = TypyDokFaktur.Contains(34);
  if (r33 || r34) {
    s += "        coalesce((select top 1 DR.DataDod from Dok DR, Rozlicza R where DR.DokId = R.DokId and "
         "R.RozliczanyDokId = PoprzDok.DokId \r\n";
    s += AnsiString("        and DR.TypDok in (") + (r33 ? "33" : "") + (r33 && r34 ? ", " : "") + (r34 ? "34" : "") +
         ") ), PoprzDok.Data)   ";
  } else {
    s += "        PoprzDok.Data  ";
  }
  s += op + L(data);
  s += "       ) or (D.TypDok <> " + Dz(73);
  // Only an upper bound on the boundary day is cut by in-day order. Lower bounds and other days
  // use the plain comparison.
  if (czyOd || Dzien(dataGranicy) != Dzien(data))
    s += " and D.Data " + op + L(data) + ") \r\n";
  else
    s += " and ((D.Data < " + L(dataGranicy) + ") " + "      or (D.Data = " + L(dataGranicy) +
         " and D.KolejnyWDniu < " + Dz(kolejnyGranicy) + "))" + ") \r\n";
  s += "    )\r\n";
  return s;
}

void TORXRapSprzedazTowarow::UstawSqlPozycji(TDmPomBuf* dm) {
  TDateTime granica;
  int kolejnyGranicy = -1;
  // GranicaBO gives the boundary day and its in-day order, used by every upper bound below.
  GranicaBO(granica, kolejnyGranicy);
  dm->CzyscSQL();
  // l adds the previous-document columns that KlasyfikujPozycje needs for type 73.
  const bool l = CenyZak == 0 && CzyPracaZPartiami && TypyDokSprzedazy.Contains(73);
  const bool fifo = CenyZak == 1;
  const bool kontr = RozbijWgKontrahentow || !Kontrahent.IsEmpty();
  auto dodaj = [dm](const AnsiString& s) { dm->DodajSQL(s); };
  // Only the first DokKontr row of a document supplies its counterparty and name.
  auto k = [&] {
    dodaj(", (select top 1 DK.KontrId from DokKontr DK where DK.DokId = D.DokId) as KontrId ");
    dodaj(", (select top 1 K.Nazwa from Kontrahent K, DokKontr DK where DK.DokId = D.DokId and DK.KontrId = "
          "K.KontrId) as KontrNazwa ");
  };
  auto h = [&] {
    dodaj(", (select top 1 HW.Opcje FROM  HarmWpis HW, HarmCeny HC WHERE HC.HarmId=HW.HarmId AND HC.TowId=PD.TowId");
    // A schedule entry matches when it is valid on the document's day; WaznyOd is compared with
    // the document date plus one day.
    dodaj("AND HW.WaznyOd<=" + DmWykazy->GetBazaDanych()->DateAdd("D.Data", "1", false) +
          " AND HW.WaznyDo>=D.Data) AS HarmOpcje");
  };
  auto zrodloKorekty = [&]() -> AnsiString {
    const bool r33 = TypyDokFaktur.Contains(33), r34 = TypyDokFaktur.Contains(34);
    if (!r33 && !r34) return " PoprzDok.Data ";
    return AnsiString("        coalesce((select top 1 DR.DataDod from Dok DR, Rozlicza R where DR.DokId = R.DokId and "
                      "R.RozliczanyDokId = PoprzDok.DokId \r\n") +
           "        and DR.TypDok in (" + (r33 ? "33" : "") + (r33 && r34 ? ", " : "") + (r34 ? "34" : "") +
           ") ), PoprzDok.Data) ";
  };
  auto koniec = [&](TDateTime e) {
    if (Dzien(granica) == Dzien(e)) {
      dodaj(" and ((D.Data < " + L(granica) + ") ");
      dodaj("      or (D.Data = " + L(granica) + " and D.KolejnyWDniu < " + Dz(kolejnyGranicy) + "))");
    } else {
      dodaj(" and D.Data < " + L(Nastepny(e)));
    }
  };
  auto okresyDataDod = [&](const char* pole, const char* wciecie) {
    dodaj(" AND ( ( ");
    dodaj(AnsiString(wciecie) + pole + " >= " + L(DataPocz));
    dodaj(AnsiString(wciecie) + "AND " + pole + " < " + L(Nastepny(DataKon)) + " ) ");
    if (Okres2) {
      dodaj(AnsiString(wciecie) + "OR ( " + pole + " >= " + L(Data2Pocz));
      dodaj(AnsiString(wciecie) + "AND " + pole + " < " + L(Nastepny(Data2Kon)) + " ) ");
    }
    dodaj("  )");
  };

  dodaj("/*Ladowanie danych do raportu sprzedazy towarow*/");
  AnsiString filtr;
  // Pass 0 is dated by the document date, pass 1 (the else branch) by DataDod.
  if (RodzajDaty == 0) {
    dodaj("SELECT PD.*");
    dodaj(", D.KolejnyWDniu, D.PoziomCen, D.TypDok, D.MagId, D.Opcja1, D.Opcja2, D.Opcja5, D.Opcja8,");
    // With KorektyPartiiWgDatyDok, type-73 rows carry their source document's date in Data,
    // matching the date condition built at 711.
    if (l && KorektyPartiiWgDatyDok)
      dodaj("(case when D.TypDok = " + Dz(73) + " then \r\n" + zrodloKorekty() + " else D.Data end) as Data, \r\n");
    else
      dodaj("D.Data,");
    dodaj("D.Opcja3, D.Opcja4, D.Opcja9, D.Param1, D.Param2, D.CenyZakBrutto, D.CenySpBrutto, D.UzId ");
    // A non-null value means some document settles this one; the types in the list do not count.
    dodaj(",(select top 1 RD.DokId from Dok RD, Rozlicza R where RD.DokId = R.DokId and R.RozliczanyDokId = "
          "D.DokId and RD.TypDok not in ( 44, 51, 54, 121)) as CzyRozliczony ");
    // Types 35 and 38 take the DataDod of their previous document.
    if (fifo) {
      dodaj(", (case");
      dodaj("  when D.TypDok in (" + Dz(35) + ", " + Dz(38) + ") then ");
      dodaj(" (select top 1 D1.DataDod from Zaleznosc ZA, Dok D1 where ZA.PoprzedniDokId = D1.DokId and ZA.DokId = "
            "D.DokId) ");
      dodaj(" else D.DataDod end) as DataDod\r\n");
    } else {
      dodaj(", D.DataDod \r\n");
    }
    if (Wybor == wtPromocje) h();
    if (fifo) {
      dodaj(",(select top 1 PoprzedniDokId from Zaleznosc where Zaleznosc.DokId = D.DokId) as PoprzedniDokId ");
      dodaj(", (case");
      dodaj(" when D.TypDok <> " + Dz(35) + " then NULL ");
      dodaj(" else (select DD.opcja3 From dok DD where DD.Dokid = (select top 1 PoprzedniDokId from Zaleznosc where "
            "Zaleznosc.DokId = D.DokId))");
      dodaj(" end) as CzyLuznaFKor, ");
      dodaj(" (case");
      dodaj(" when D.TypDok = " + Dz(35) + " then ");
      dodaj(" (select DD.DataDod From dok DD where DD.Dokid = (select top 1 PoprzedniDokId from Zaleznosc where "
            "Zaleznosc.DokId = D.DokId))");
      dodaj(" else NULL ");
      dodaj(" end) as DataDodFKor ");
      if (kontr) k();
      // This branch adds no date or document-type condition and limits goods by the
      // TowIdOd..TowIdDo range; -1 leaves a side open.
      dodaj("FROM PozDok PD, Dok D");
      dodaj("WHERE PD.DokId=D.DokId");
      dodaj("AND D.Aktywny <> 0");
      if (TowIdOd != -1) dodaj("and PD.TowId > " + Dz(TowIdOd - 1));
      if (TowIdDo != -1) dodaj("and PD.TowId < " + Dz(TowIdDo + 1));
    } else {
      if (kontr) k();
      if (l) {
        dodaj(", PoprzDok.TypDok as PoprzTypDok, PoprzDok.Opcja1 as PoprzOpcja1");
        dodaj(", (select top 1 DR.TypDok from Dok DR, Rozlicza R where DR.DokId = R.DokId and R.RozliczanyDokId = "
              "PoprzDok.DokId  and DR.TypDok in (" + Dz(33) + ", " + Dz(34) + ")) as PoprzRozliczonyTypDok ");
        dodaj(", (select top 1 DR.Opcja2 from Dok DR, Rozlicza R where DR.DokId = R.DokId and R.RozliczanyDokId = "
              "PoprzDok.DokId  and DR.TypDok in (" + Dz(33) + ", " + Dz(34) + ")) as PoprzRozliczonyOpcja2 ");
      }
      dodaj("FROM PozDok PD inner join Dok D on (PD.DokId = D.DokId)");
      if (l)
        dodaj("left outer join Dok PoprzDok on (PoprzDok.DokId = (select top 1 Z.PoprzedniDokId from Zaleznosc Z "
              "where Z.DokId = D.DokId))");
      dodaj("WHERE D.Aktywny <> 0");
      if (l && KorektyPartiiWgDatyDok) {
        AnsiString s = AnsiString(" and \r\n") + "( (\r\n" + WarunekDatySql(true, DataPocz, granica, kolejnyGranicy) +
                       "    and \r\n" + WarunekDatySql(false, DataKon, granica, kolejnyGranicy) + "  ) ";
        if (Okres2)
          s += AnsiString(" OR ( \r\n") + WarunekDatySql(true, Data2Pocz, granica, kolejnyGranicy) + "    and \r\n" +
               WarunekDatySql(false, Data2Kon, granica, kolejnyGranicy) + "  ) ";
        dodaj(s + ")\r\n");
      } else {
        dodaj(" AND ( ( ");
        dodaj("D.Data >= " + L(DataPocz));
        koniec(DataKon);
        dodaj(") ");
        if (Okres2) {
          dodaj(" OR (");
          dodaj("D.Data >= " + L(Data2Pocz));
          koniec(Data2Kon);
          dodaj(")");
        }
        dodaj("  )");
      }
      // The document-type filter is built only on the non-FIFO road.
      if (!TypyDokSprzedazy.IsEmpty()) filtr = " AND D.TypDok IN (" + Idy(TypyDokSprzedazy, ",") + ")";
    }
  } else {
    dodaj("SELECT PD.*");
    dodaj(", D.KolejnyWDniu, D.PoziomCen, D.DataDod AS Data, D.TypDok, D.MagId, D.Opcja1, D.Opcja5, D.Opcja8,");
    dodaj("D.Opcja2, D.Opcja3, D.Opcja4, D.Opcja9, D.Param1, D.Param2, D.CenyZakBrutto, D.CenySpBrutto, D.UzId, ");
    dodaj("(select top 1 RD.DokId from Dok RD, Rozlicza R where RD.DokId = R.DokId and R.RozliczanyDokId = D.DokId "
          "and RD.TypDok not in ( 44, 51, 54, 121)) as CzyRozliczony");
    if (Wybor == wtPromocje) h();
    if (kontr) k();
    // Supplies PoprzedniOpcja4, which KlasyfikujPozycjeFaktury checks for type 34.
    if (TypyDokFaktur.Contains(34))
      dodaj(", (select top 1 (Opcja4) from Zaleznosc ZA, Dok D1 where ZA.PoprzedniDokId = D1.DokId and ZA.DokId = "
            "D.DokId) as PoprzedniOpcja4 ");
    if (TypyDokFaktur.Contains(38)) {
      dodaj(",(select DKOF.DokId from Dok DKOF, Zaleznosc Z where Z.DokId = D.DokId and Z.PoprzedniDokId = "
            "DKOF.DokId");
      dodaj(" AND DKOF.DataDod >= " + L(DataPocz));
      dodaj(" AND DKOF.DataDod < " + L(Nastepny(DataKon)));
      dodaj(" and DKOF.TypDok = " + Dz(37) + ") as KOFVKL");
    }
    if (fifo) {
      dodaj("FROM PozDok PD, Dok D");
      dodaj("WHERE PD.DokId=D.DokId");
      dodaj("AND D.Aktywny <> 0");
    } else {
      dodaj("FROM PozDok PD inner join Dok D on (PD.DokId = D.DokId)");
      dodaj("WHERE D.Aktywny <> 0");
      okresyDataDod("D.DataDod", "  ");
    }
    // Types 35 and 38 are left out here and read by the union below, dated by their previous
    // document.
    if (!TypyDokFaktur.IsEmpty()) {
      TMacSetOfIntegers typy(100);
      for (int t : TypyDokFaktur.Values())
        if (t != 35 && t != 38) typy.Add(t);
      filtr = " AND D.TypDok IN (" + Idy(typy, ",") + ")";
    }
  }

  if (Wybor == wtDostawy) dodaj("AND D.TypDok <> " + Dz(100));
  // The goods of the pass, or the goods-type filter; then warehouses, users, counterparties.
  const std::size_t n = static_cast<std::size_t>(getMaxIdWZapytaniu());
  // Pass p takes the ids at positions p·n to (p+1)·n-1 of the set: with n = 100, pass 2 takes
  // positions 200..299.
  auto filtrTowarow = [&](AnsiString& f) {
    if (TowaryWSql) {
      const std::size_t p = static_cast<std::size_t>(dm->GetNrPrzebiegu());
      f += " AND PD.TowId IN (" + Idy(Towary, ",", p * n, (p + 1) * n) + ")";
    } else if (FiltrTypowTowarow) {
      AnsiString s;
      if (UtworzSQLFiltruTypowTowarow(*FiltrTypowTowarow, s)) f += "AND PD.TowId in (" + s + ")\r\n";
    }
  };
  filtrTowarow(filtr);
  if (!Magazyn.IsEmpty()) filtr += " AND D.MagId IN (" + Idy(Magazyn, ",") + ")";
  if (!Uzytkownik.IsEmpty()) filtr += " AND D.UzId in (" + Idy(Uzytkownik, ", ") + ") ";
  // Counterparties go into the SQL only when there are fewer than n of them; DodajPozycjeSprzedazy
  // filters them in every case.
  if (!fifo && Kontrahent.GetCount() >= 1 && static_cast<std::size_t>(Kontrahent.GetCount()) < n)
    filtr += " and (D.DokId IN (select DokId from DokKontr DK where DK.KontrId in (" + Idy(Kontrahent, ",") + ") ))";
  const AnsiString teksty = WarunekTekstowDok();
  filtr += teksty;
  if (!filtr.IsEmpty()) dodaj(filtr);
  const AnsiString aktywne = " and EXISTS(SELECT TowId FROM Towar WHERE TowId=PD.TowId AND Aktywny <> 0 )";
  if (PominUsunieteTow) dodaj(aktywne);

  // Dated invoice corrections of types 35 and 38 are added by their previous document's DataDod.
  // That previous document must be of type 34 or 37 and lie in a period whose start is cut to the
  // last opening balance.
  if (RodzajDaty == 1 && (TypyDokFaktur.Contains(34) || TypyDokFaktur.Contains(38))) {
    dodaj("union ");
    dodaj("SELECT PD.*");
    dodaj(", D.KolejnyWDniu, D.PoziomCen, (select top 1 (DataDod) from Zaleznosc ZA, Dok D1 where ZA.PoprzedniDokId "
          "= D1.DokId and ZA.DokId = D.DokId) as Data, D.TypDok, D.MagId, D.Opcja1, D.Opcja5, D.Opcja8,");
    dodaj("D.Opcja2, D.Opcja3, D.Opcja4, D.Opcja9, D.Param1, D.Param2, D.CenyZakBrutto, D.CenySpBrutto, D.UzId, ");
    dodaj("(select top 1 RD.DokId from Dok RD, Rozlicza R where R.DokId = RD.DokId and R.RozliczanyDokId = D.DokId "
          "and RD.TypDok not in ( 44, 51, 54)) as CzyRozliczony");
    if (Wybor == wtPromocje) h();
    if (kontr) k();
    dodaj(", (select top 1 (Opcja4) from Zaleznosc ZA, Dok D1 where ZA.PoprzedniDokId = D1.DokId and ZA.DokId = "
          "D.DokId) as PoprzedniOpcja4 ");
    if (TypyDokFaktur.Contains(38)) {
      dodaj(",(select DKOF.DokId from Dok DKOF, Zaleznosc Z where Z.DokId = D.DokId and Z.PoprzedniDokId = "
            "DKOF.DokId");
      okresyDataDod("DKOF.DataDod", "  ");
      dodaj(" and DKOF.TypDok = " + Dz(37) + ") as KOFVKL");
    }
    if (fifo) {
      dodaj("FROM PozDok PD, Dok D,Zaleznosc Z");
      dodaj("WHERE PD.DokId=D.DokId");
      dodaj("AND Z.Dokid=d.Dokid ");
      dodaj("AND D.Aktywny <> 0");
    } else {
      dodaj("FROM PozDok PD join Dok D on (PD.DokId = D.DokId) join zaleznosc z on(z.dokid=d.dokid)");
      dodaj("WHERE D.Aktywny <> 0");
    }
    dodaj("AND D.TypDok in(" + Dz(35) + ", " + Dz(38) + ")");
    if (PominUsunieteTow) dodaj(aktywne);
    AnsiString f;
    filtrTowarow(f);
    if (!f.IsEmpty()) dodaj(f);
    if (!teksty.IsEmpty()) dodaj(teksty);
    dodaj("and z.poprzednidokid in ");
    // The always-true condition lets each following filter start with AND.
    dodaj("(select dokid from dok d2 where d2.dokid=d2.dokid");
    f = AnsiString();
    if (!Magazyn.IsEmpty()) f += " AND D2.MagId IN (" + Idy(Magazyn, ",") + ")";
    if (!Uzytkownik.IsEmpty()) f += " AND D.UzId in (" + Idy(Uzytkownik, ", ") + ") ";
    if (!f.IsEmpty()) dodaj(f);
    if (!fifo) {
      dodaj(" AND ( ( ");
      dodaj("  D2.DataDod >= " + L(std::max(DataPocz.Val, DataOstatniegoBO.Val)));
      dodaj("  AND D2.DataDod < " + L(Nastepny(DataKon)) + " ) ");
      if (Okres2) {
        dodaj("  OR ( D2.DataDod >= " + L(std::max(Data2Pocz.Val, DataOstatniegoBO.Val)));
        dodaj("  AND D2.DataDod < " + L(Nastepny(Data2Kon)) + " ) ");
      }
      dodaj("  )");
    }
    dodaj("AND d2.TYPDOK in (" + Dz(34) + ", " + Dz(37) + ")");
    dodaj("AND d2.Aktywny <> 0)");
  }

  // Counterparty order comes first, then Data for the date views.
  const bool wgDat = Wybor == wtDni || Wybor == wtTygodnie || Wybor == wtMiesiace;
  if (kontr) {
    dodaj("order by KontrId ");
    if (wgDat) dodaj(", Data");
  } else if (wgDat) {
    dodaj("order by Data");
  }
}

AnsiString TORXRapSprzedazTowarow::WarunekTekstowDok() {
  TORXRapTekstyDok* t = GetTekstyDok();
  // With no document-text conditions chosen, no condition is added.
  if (t->IloscWybranych(true) <= 0) return AnsiString();
  return "\r\nand (exists (select top 1 dokId from TekstDok TD where TD.DokId = D.DokId  and (" +
         t->UtworzWarunekSQL("D", "TD") + "))) \r\n";
}

AnsiString TORXRapSprzedazTowarow::GetSqlSumVat(bool paragonyWlasne, bool sprzedazNaKasach) {
  TDateTime b;
  int k = -1;
  GranicaBO(b, k);
  // With neither receipt kind chosen, the SQL text is empty.
  if (!paragonyWlasne && !sprzedazNaKasach) return AnsiString();
  // NrOkresu picks the period, and its start is clipped to the last opening balance.
  TDateTime s = NrOkresu == 1 ? Data2Pocz : DataPocz;
  const TDateTime e = NrOkresu == 1 ? Data2Kon : DataKon;
  if (s < DataOstatniegoBO) s = DataOstatniegoBO;
  AnsiString t = "/*Wczytywanie netto i podatek dla paragonow z rozbicia dok dla raportu sprzedazy*/\r\n";
  t += " SELECT SUM(RD.Netto) AS Netto, SUM(RD.Podatek) AS Podatek ";
  t += " FROM RozbicieDok RD, Dok D";
  t += " WHERE RD.DokId=D.DokId";
  t += KoniecOkresu(e, b, k, " AND D.Data < ", Data2SQLString(Nastepny(e)));
  t += " AND D.Data>=" + Data2SQLString(s);
  t += " AND D.Aktywny <> 0 ";
  // Type 21 is added for the flag paragonyWlasne and type 20 for sprzedazNaKasach, comma-separated
  // when both are set.
  t += AnsiString(" AND D.TypDok IN (") + (paragonyWlasne ? "21" : "") +
       (paragonyWlasne && sprzedazNaKasach ? ", " : "") + (sprzedazNaKasach ? "20" : "") + ")";
  t += WarunekTekstowDok();
  if (!Magazyn.IsEmpty()) t += " AND D.MagId IN (" + Idy(Magazyn, ",") + ")";
  return t;
}

AnsiString TORXRapSprzedazTowarow::GetSqlTestuDanych() {
  const std::size_t n = static_cast<std::size_t>(getMaxIdWZapytaniu());
  // Goods are listed only when there are fewer than n of them; only then is PozDok joined.
  const bool towaryWSql = !Towary.IsEmpty() && static_cast<std::size_t>(Towary.GetCount()) < n;
  const TDateTime s1 = DataPocz < DataOstatniegoBO ? DataOstatniegoBO : DataPocz;
  const TDateTime s2 = Data2Pocz < DataOstatniegoBO ? DataOstatniegoBO : Data2Pocz;
  // A TOP 1 probe: any active document of a chosen type in a period, clipped to the last opening
  // balance, shows that there is data.
  AnsiString t = towaryWSql ? "SELECT Top 1 D.DokId FROM Dok D, PozDok PD WHERE D.Aktywny <> 0 AND PD.DokId = D.DokId "
                              "AND \r\n"
                            : "SELECT Top 1 D.DokId FROM Dok D WHERE D.Aktywny <> 0 AND  \r\n";
  t += "( ( D.Data < " + Data2SQLString(Nastepny(DataKon)) + "    AND D.Data >= " + Data2SQLString(s1) + "  ) \r\n";
  if (Okres2)
    t += " OR ( D.Data < " + Data2SQLString(Nastepny(Data2Kon)) + "      AND D.Data >= " + Data2SQLString(s2) +
         "    ) \r\n";
  t += ") \r\n";
  AnsiString typy;
  auto dodajTyp = [&typy](int typ) {
    if (!typy.IsEmpty()) typy += ",";
    typy += IntToStr(typ);
  };
  // Type 35 is left out, and receipt types 21 and 20 are added when their flags are set and the
  // sales types lack them.
  for (int typ : TypyDokFaktur.Values())
    if (typ != 35) dodajTyp(typ);
  for (int typ : TypyDokSprzedazy.Values()) dodajTyp(typ);
  if (CzyParagonyWlasne && !TypyDokSprzedazy.Contains(21)) dodajTyp(21);
  if (CzySprzedazNaKasach && !TypyDokSprzedazy.Contains(20)) dodajTyp(20);
  t += " AND D.TypDok IN (" + typy + ")";
  t += WarunekTekstowDok();
  if (!Magazyn.IsEmpty()) t += " AND D.MagId IN (" + Idy(Magazyn, ",") + ")";
  if (towaryWSql) {
    t += " AND PD.TowId IN (" + Idy(Towary, ",") + ")";
  } else if (FiltrTypowTowarow && static_cast<std::size_t>(Towary.GetCount()) >= n) {
    AnsiString s;
    if (UtworzSQLFiltruTypowTowarow(*FiltrTypowTowarow, s))
      t += "AND EXISTS (Select PD.TowId from PozDok PD where PD.DokId = D.DokId and PD.TowId in (" + s + ")\r\n";
  }
  if (!Uzytkownik.IsEmpty()) t += " AND D.UzId in (" + Idy(Uzytkownik, ", ") + ")";
  return t;
}

void TORXRapSprzedazTowarow::OkresParagonow(bool drugi, TDateTime& s, TDateTime& e, AnsiString& koniec,
                                            AnsiString& typy) {
  TDateTime b;
  int k = -1;
  GranicaBO(b, k);
  // KlasyfikujParagon decides which receipt types enter the list; both give "21, 20".
  const bool wlasne = KlasyfikujParagon(21), kasy = KlasyfikujParagon(20);
  s = drugi ? Data2Pocz : DataPocz;
  e = drugi ? Data2Kon : DataKon;
  if (s < DataOstatniegoBO) s = DataOstatniegoBO;
  koniec = KoniecOkresu(e, b, k, "AND D.Data < ", L(Nastepny(e)) + "\r\n");
  typy = AnsiString(wlasne ? "21" : "") + (wlasne && kasy ? ", " : "") + (kasy ? "20" : "");
}

AnsiString TORXRapSprzedazTowarow::FiltrTowarowParagonow() {
  // With none of the three filters set, nothing is added.
  if (!PominUsunieteTow && !PominUslugi && Asortyment.IsEmpty()) return AnsiString();
  return "AND " + SqlFiltrTowarow("P", PominUsunieteTow, PominUslugi, &Asortyment, nullptr, nullptr, false) + "\r\n";
}

AnsiString TORXRapSprzedazTowarow::GetSqlParagonow() {
  TDateTime s, e;
  AnsiString koniec, tl;
  OkresParagonow(NrOkresu != 0, s, e, koniec, tl);
  const std::size_t n = static_cast<std::size_t>(getMaxIdWZapytaniu());
  const bool kontr = RozbijWgKontrahentow || !Kontrahent.IsEmpty();

  AnsiString t = "/*Wczytywanie danycj paragonow*/\r\n";
  t += "SELECT\r\n";
  // The grouping columns chosen here must match the GROUP BY built at 977. kontr is true whenever
  // Kontrahent is not empty, so DK.KontrId selected at 948 is grouped too.
  if (WgMagazynow) {
    if (KodSpecjalny) t += "D.Data, D.Param3, ";
    t += "D.MagId ,\r\n(SELECT Top 1 Nazwa FROM Magazyn WHERE MagId = D.MagId) as MagazynNazwa ,\r\n";
    if (!Kontrahent.IsEmpty()) t += "DK.KontrId,\r\n";
  } else if (kontr) {
    t += "DK.KontrId ,\r\n(SELECT Top 1 Nazwa FROM Kontrahent WHERE KontrId = DK.KontrId) as KontrNazwa ,\r\n";
  }
  t += "P.TowId, P.Stawka,\r\n";
  if (Wybor == wtUzytkownicy) t += "D.UzId,\r\n";
  else if (Wybor == wtDni || Wybor == wtTygodnie || Wybor == wtMiesiace) t += "D.Data,\r\n";
  else if (Wybor == wtMagazyny) t += "D.MagId ,\r\n";
  AnsiString kolumny = SqlIlosc("P") + ",\r\n" + SqlWartoscSprzedazy("P", false, true, true) + ",\r\n" +
                       SqlWartoscDetaliczna("P", false, true, true);
  // The purchase-value column depends on CenyZak: 0 uses purchase valuations and 3 uses the
  // evidence price from Towar, joined at 963. Other values add no purchase column.
  if (CenyZak == 0) kolumny += ",\r\n" + SqlWartoscZakupu("P", true, true, false, CzyPracaZPartiami, CzyKontrolaFIFO);
  else if (CenyZak == 3) kolumny += ",\r\n" + SqlWartoscEwidencyjna("P", "T", true, true, false);
  // Sprzedane turns the quantity and stored amounts of these columns to the sold direction.
  t += Sprzedane(kolumny, "P");
  t += "\r\nFROM\r\n";
  t += "PozDok P INNER JOIN Dok D ON(P.DokId=D.DokId AND D.TypDok in(" + tl + ") AND D.Aktywny<>0)\r\n";
  if (CenyZak == 3) t += "INNER JOIN Towar T ON(P.TowId=T.TowId)\r\n";
  if (RozbijWgKontrahentow || WgMagazynow || !Kontrahent.IsEmpty()) t += "LEFT JOIN DokKontr DK ON (P.DokId = DK.DokId)\r\n";
  t += "WHERE D.Data >= " + L(s) + "\r\n" + koniec + FiltrTowarowParagonow();
  t += WarunekTekstowDok();
  if (!Magazyn.IsEmpty()) t += "AND D.MagId IN (" + Idy(Magazyn, ", ") + ")\r\n";
  if (!Uzytkownik.IsEmpty()) t += "AND D.UzId IN (" + Idy(Uzytkownik, ", ") + ")\r\n";
  // Goods are listed when there are fewer than n of them; otherwise the goods-type filter applies
  // when one is set.
  if (!Towary.IsEmpty() && static_cast<std::size_t>(Towary.GetCount()) < n) {
    t += "AND P.TowId IN (" + Idy(Towary, ", ") + ")\r\n";
  } else if (FiltrTypowTowarow && static_cast<std::size_t>(Towary.GetCount()) >= n) {
    AnsiString f;
    if (UtworzSQLFiltruTypowTowarow(*FiltrTypowTowarow, f)) t += "AND P.TowId in (" + f + ")\r\n";
  }
  if (!Kontrahent.IsEmpty() && static_cast<std::size_t>(Kontrahent.GetCount()) < n)
    t += " and DK.KontrId in (" + Idy(Kontrahent, ", ") + ")\r\n";
  t += "GROUP BY ";
  if (Wybor == wtUzytkownicy) t += "D.UzId, ";
  if (Wybor == wtDni || Wybor == wtTygodnie || Wybor == wtMiesiace) t += "D.Data, ";
  if (WgMagazynow && KodSpecjalny) t += "D.Data, D.Param3, ";
  if (WgMagazynow || Wybor == wtMagazyny) t += "D.MagId, ";
  if (kontr) t += "DK.KontrId, ";
  t += "P.TowId, P.Stawka\r\n";
  return t;
}

AnsiString TORXRapSprzedazTowarow::GetSqlIlosciParagonow() {
  TDateTime s, e;
  AnsiString koniec, tl;
  // Only the first period's dates are used.
  OkresParagonow(false, s, e, koniec, tl);
  // Count runs over the joined PozDok rows, so a document with three positions counts three on its
  // day.
  AnsiString t = "/*Wczytywanie danych paragonow*/\r\nSELECT\r\nD.Data, Count(D.DokId) as IloscDok\r\n";
  t += "FROM Dok D, PozDok P\r\n";
  t += "where D.DokId = P.DokId and D.TypDok in(" + tl + ") AND D.Aktywny <> 0\r\n";
  t += "and D.Data >= " + L(s) + "\r\n" + koniec + FiltrTowarowParagonow();
  if (!Magazyn.IsEmpty()) t += "AND D.MagId IN (" + Idy(Magazyn, ", ") + ")\r\n";
  t += "GROUP BY D.Data";
  return t;
}
