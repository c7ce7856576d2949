// A small report on the report base for the tests: counts the goods of its lists module's
// connection on its loading thread, reporting progress and stopping on request.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/base/OrxRapBase.h"
#include "platform/suite/RapPostep.h"

class TestowyRaport : public TOrxRapBase {
public:
  using TOrxRapBase::TOrxRapBase;
  // ZakonczWatek runs before CzyscDane, so the rows are cleared only after the thread has been
  // ended.
  ~TestowyRaport() override {
    ZakonczWatek();
    CzyscDane();
  }

  bool CzyWykres() override { return false; }
  AnsiString getChartKey() override { return "Test"; }
  void getChartParams(TStringList*) override {}
  void getChartCaption(int, int& punkty, AnsiString& tytul) override { punkty = 0, tytul = ""; }
  void getChartY(int, int, double& y, AnsiString& e) override { y = 0, e = ""; }
  bool getRapDesc(const AnsiString& lista, RapDescRec* opis) override;
  AnsiString getTableKey() override { return "RapTest"; }
  AnsiString getRapTitle() override { return "Raport testowy"; }
  void createColumns(TMMaster*) override {}
  int getRowCount() override { return static_cast<int>(Wiersze.size()); }
  int getSummaryRowCount() override { return 0; }
  int getColumnKind(const AnsiString&) override { return 256; }
  void getCellText(AnsiString& tekst, int wiersz, const AnsiString& kolumna) override;
  void getCellColors(int, const AnsiString&, int&, int&, bool) override {}
  void getSummaryText(AnsiString& t, int, const AnsiString&) override { t = ""; }
  void ZmianaListy(const AnsiString&, const AnsiString&) override {}
  void Sortuj(const AnsiString&, int) override {}
  bool CzySortowalna(const AnsiString&) override { return false; }
  bool CzyDomyslnaKolumnaSortowania(const AnsiString&) override { return false; }

  bool CzySaDane() override { return !Wiersze.empty(); }
  void CzyscDane() override { Wiersze.clear(); }
  void WczytajDane(TFmORXProgress* okno) override;

  // With no ZDanymi set, every assortment node counts as having data; the tests set it to keep
  // only some branches.
  bool CzyAsortymentZDanymi(TORXAsTreeNode* w) override { return ZDanymi ? ZDanymi(w) : true; }
  std::function<bool(TORXAsTreeNode*)> ZDanymi;

  std::vector<std::pair<int, AnsiString>> Wiersze;
  // Atomic because WczytajDane stores it on the loading thread while a test may read it from
  // another one.
  std::atomic<TORXBazaDanych*> UzytaBaza{nullptr};
  // Holds the load inside its loop until Zwolnij (for the busy-thread tests).
  bool Wstrzymaj = false;
  void Zwolnij();
  void CzekajNaStart();

private:
  // Guards wystartowal_ and zwolniony_, the handshake between the paused load and the test that
  // waits for it.
  std::mutex m_;
  std::condition_variable cv_;
  // Both flags only ever go from false to true in the shown code, so the load can pause at most
  // once per report.
  bool wystartowal_ = false, zwolniony_ = false;
};
