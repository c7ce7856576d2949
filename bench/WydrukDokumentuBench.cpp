// A 500-position sales invoice printed to PDF through the document print entry (module,
// band loading, page build, band events, PDF), against a plain 500-row printout of the same
// engine with the invoice's own line, header and footer bands, its fields set to fixed texts.
// The goal: the invoice within 2 times the plain printout. Pages of each are reported.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "db/DemoDokumentyWydrukow.h"
#include "platform/print/MPrintDocument.h"
#include "platform/print/MPrintProject.h"
#include "platform/print/MPrintRender.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXDrukarka.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/suite/ORXZapytanie.h"
#include "platform/vcl/RunMode.h"
#include "print/document/core/DmORXWydrukDok.h"
#include "print/document/core/ORXOpcjeWydrukuDok.h"
#include "tests/support/TestDatabase.h"

namespace {

// Rows in each printout: the plain report places exactly this many, and the invoice gets kPozycje
// - 3 copies of its first position (Kolejnosc 10 to 506) added to what the demo generated.
constexpr int kPozycje = 500;

std::string Zasoby() { return std::string(KV_SOURCE_DIR) + "/resources/"; }
// The process id keeps runs from sharing a file: "kv_bench_faktura_" with pid 1234 writes
// kv_bench_faktura_1234.pdf in the temp directory.
std::string Pdf(const char* n) {
  return (std::filesystem::temp_directory_path() / (std::string(n) + std::to_string(::getpid()) + ".pdf")).string();
}

// Holds a SQLite test database with a demo shop of 60 goods and 10 documents, plus the catalogs
// that both the invoice read and its printout use.
struct Sklep {
  kvtest::TestDatabase db{kvtest::Engine::SQLite};
  std::unique_ptr<TDmORXWDWykazy> wykazy;
  int dokId = 0;
  Sklep() {
    kvschema::TParametryDemo p;
    p.Towary = 60;
    p.Dokumenty = 10;
    kvschema::GenerujSklepDemo(db.Db(), p);
    kvschema::GenerujDokumentyWydrukow(db.Db(), p);
    db.Db()->UstawSciezkeDoBinariow(AnsiString(Zasoby()));
    wykazy = std::make_unique<TDmORXWDWykazy>(nullptr, 0, db.Db(), 0);
    // min(DokId) yields a single id even if the number occurs on more than one document.
    auto q = orxsuite::Otworz(wykazy.get(), "select min(DokId) as Id from Dok where NrDok = 'FV 1/DEMO'");
    dokId = q->FieldByName("Id")->GetAsInteger();
    std::string d = std::to_string(dokId);
    // Each pass copies the goods, quantities, prices and rate of the invoice's position with
    // Kolejnosc 1 under a new Kolejnosc, giving 497 inserts.
    for (int k = 10; k < 10 + kPozycje - 3; ++k)
      db.Exec("insert into PozDok (DokId, Kolejnosc, TowId, IloscPlus, IloscMinus, CenaMag, CenaDet, CenaPoRabacie, "
              "Wartosc, Stawka) select DokId, " + std::to_string(k) + ", TowId, IloscPlus, IloscMinus, CenaMag, "
              "CenaDet, CenaPoRabacie, Wartosc, Stawka from PozDok where DokId = " + d + " and Kolejnosc = 1");
  }
};

// A function-local static builds the shop on the first call only, and every later benchmark reuses
// it.
Sklep& DajSklep() {
  static Sklep s;
  return s;
}

// Each iteration reads the invoice anew and prints it to the PDF file. The end callback records
// the page count of the printer's last document.
void BM_Faktura500DoPdf(benchmark::State& state) {
  vcl::EnsureQt();
  Sklep& s = DajSklep();
  std::string pdf = Pdf("kv_bench_faktura_");
  int strony = 0;
  // A series printout: the layout comes from the series' options, so no dialog (and none of
  // its stored settings) is timed.
  OpcjeWydrukuDok opcje;
  opcje.Ustawione = opcje.DlaSerii = true;
  opcje.PlikWydruku = AnsiString(Zasoby() + "Dokumenty/Faktura.m5p");
  for (auto _ : state) {
    TDmORXDokument dok(nullptr, s.wykazy.get());
    dok.Czytaj(s.dokId);
    TDmORXWydrukDok::Wydrukuj(&dok, false, nullptr,
                              [&](TObject*) { strony = s.wykazy->GetDmDrukarka()->GetOstatniDokument()->GetPageCount(); },
                              5, AnsiString(pdf), AnsiString(), true, &opcje, nullptr);
  }
  // Holds the page count of the last iteration.
  state.counters["strony"] = strony;
  std::filesystem::remove(pdf);
}
BENCHMARK(BM_Faktura500DoPdf)->Unit(benchmark::kMillisecond);

// Uses the bands of the same project file as the invoice, filled in by events with fixed texts
// instead of read from a document.
void BM_Raport500DoPdf(benchmark::State& state) {
  vcl::EnsureQt();
  std::string pdf = Pdf("kv_bench_raport_");
  TMPrintBand linie, naglowek, stopka;
  TMPrintProject p;
  p.SetPath(AnsiString(Zasoby() + "Dokumenty/Faktura.m5p"));
  p.ReadBand(&linie, "BLinie", true);
  p.ReadBand(&naglowek, "BNaglowek", true);
  p.ReadBand(&stopka, "BStopka", true);
  for (const auto& f : naglowek.Fields()) f->GetLines()->SetText("Nagłówek");
  linie.OnPlacement = [](TMPrintBand* b, TMPrintDocument*, TMPrintRecordDescription* o) {
    // Rows named "_W_..." are always shown. Rows whose second character is 'P' show only on the
    // first record, and those with 'S' only on the last.
    for (const auto& w : b->Rows()) {
      const std::string& n = w->GetName().str();
      // The position's own row ("_W_..."), not the batch row ("_WP_...") under it.
      w->SetActive(n.rfind("_W_", 0) == 0 || (n[1] == 'P' && o->RecordIndex == 0) ||
                   (n[1] == 'S' && o->RecordIndex == o->RecordCount - 1));
    }
    b->FieldByName("Lp")->GetLines()->SetText(AnsiString(o->RecordIndex + 1));
    b->FieldByName("Nazwa")->GetLines()->SetText("Towar numer " + AnsiString(o->RecordIndex + 1));
    for (const char* n : {"JM", "Ilosc", "Cena", "Stawka", "Netto", "Vat", "Brutto"})
      b->FieldByName(n)->GetLines()->SetText("12.50");
  };
  // The page total is known only once every record is placed. So this text is set through
  // OnModification, driven by CountAndModifyRecords after AddRecordsInOneColumnEx.
  stopka.OnModification = [](TMPrintBand* b, TMPrintDocument* d, TMPrintRecordDescription* o) {
    b->FieldByName("Strona")->GetLines()->SetText("Strona " + AnsiString(o->PageIndex + 1) + " z " +
                                                  AnsiString(d->GetPageCount()));
  };
  int strony = 0;
  for (auto _ : state) {
    TMPrintDocument doc;
    int a = 0, b = 0;
    // Runs at each new page and adds a header and a footer band image to it.
    TMPageBeginEvent strona = [&](TMPrintDocument*, TMPrintPage* s, int t, const AnsiString& x, int& g, int& d) {
      s->AddHeaderBandImage(&naglowek, g, d, 2, t, x, true);
      s->AddFooterBandImage(&stopka, g, d, 2, t, x, true);
    };
    // Widths are restored before fitting, so each iteration fits from the project's widths and not
    // from the previous iteration's result.
    linie.RestoreDefaultColumnWidths();
    linie.AdjustColumnsToNewWidth(doc.GetPageWidth());
    doc.AddRecordsInOneColumnEx(kPozycje, &linie, 2, strona, 0, "", a, b, true, 0);
    doc.CountAndModifyRecords(&stopka);
    kvprint::ZapiszPdf(doc, AnsiString(pdf));
    strony = doc.GetPageCount();
  }
  state.counters["strony"] = strony;
  std::filesystem::remove(pdf);
}
BENCHMARK(BM_Raport500DoPdf)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
