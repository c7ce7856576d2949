// The goods-sales report for the tests: the output layer's table and chart answers are not
// part of the report's data, so this derived class gives them empty answers.
#pragma once

#include "reports/sales/RapSprzedazTowarow.h"

// Replaces every table and chart answer of the sales report with an empty or constant one, so
// tests can build and run it with no output layer. Chart and description questions answer false,
// keys and texts come back empty, and points, values and counts come back as zero. Column, sorting
// and list-change calls do nothing. Only the title and the row count read report state.
class TRaportSprzedazy : public TORXRapSprzedazTowarow {
public:
  using TORXRapSprzedazTowarow::TORXRapSprzedazTowarow;
  bool CzyWykres() override { return false; }
  AnsiString getChartKey() override { return AnsiString(); }
  void getChartParams(TStringList*) override {}
  void getChartCaption(int, int& punkty, AnsiString&) override { punkty = 0; }
  void getChartY(int, int, double& y, AnsiString&) override { y = 0; }
  bool getRapDesc(const AnsiString&, RapDescRec*) override { return false; }
  AnsiString getTableKey() override { return AnsiString(); }
  AnsiString getRapTitle() override { return TytulOkna; }
  void createColumns(TMMaster*) override {}
  // Counts the current list's rows, and gives 0 while BiezacaLista is null, so the count can be
  // asked for when there is no current list.
  int getRowCount() override { return BiezacaLista ? static_cast<int>(BiezacaLista->GetWiersze().size()) : 0; }
  int getSummaryRowCount() override { return 0; }
  int getColumnKind(const AnsiString&) override { return 0; }
  void getCellText(AnsiString& t, int, const AnsiString&) override { t = AnsiString(); }
  void getCellColors(int, const AnsiString&, int&, int&, bool) override {}
  void getSummaryText(AnsiString& t, int, const AnsiString&) override { t = AnsiString(); }
  void ZmianaListy(const AnsiString&, const AnsiString&) override {}
  void Sortuj(const AnsiString&, int) override {}
  bool CzySortowalna(const AnsiString&) override { return false; }
  bool CzyDomyslnaKolumnaSortowania(const AnsiString&) override { return false; }
};
