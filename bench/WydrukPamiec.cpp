// Peak resident memory of printouts and previews at about 100 and 2 500 pages, each run a fresh
// process (its peak from wait4), and the growth per page between the two sizes (goal: at most
// 20 KiB a page). Rows:
//   silnik    a framed table laid out by the print engine and written as PDF;
//   podgląd   the same table in the preview window (offscreen), every page shown;
//   kvdruk    the real kvdruk writing a generated invoice of that many positions as PDF;
//   kvraport  the real kvraport writing the goods turnover (kind 2) of a generated shop of that
//             many goods as PDF.
// KV_BENCH_WYDRUKI picks rows (comma separated names; all by default). The pages of each run
// are read from the PDF (pdfinfo) or told by the measured process.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QDialog>

#include "db/DemoDokumentyWydrukow.h"
#include "db/DemoShop.h"
#include "platform/print/MPrintDocument.h"
#include "platform/print/MPrintPageView.h"
#include "platform/print/MPrintPreview.h"
#include "platform/print/MPrintProject.h"
#include "platform/print/MPrintRender.h"
#include "platform/print/MPrinter.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/suite/ORXZapytanie.h"
#include "platform/vcl/RunMode.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestFiles.h"

namespace fs = std::filesystem;

namespace {

// The table gets strony * 58 records. The page count reported is read back from the laid-out
// document, so if fewer rows fit on a page, only the reported pages change.
constexpr int kWierszyNaStronie = 58;  // records of the table below on an A4 page

// Written to a file because TMPrintProject reads bands by path. The three-wide columns _0 to _6
// lie between the data columns. The frame fields RN (header rows) and R (record row) span all of
// them from _0 to _6.
const char kProjekt[] = R"({"format": "m5p", "version": 1, "bands": [
 {"name": "Linia",
  "styles": [{"name": "S", "font": "Arial", "size": 8}, {"name": "B", "font": "Arial", "size": 8, "bold": true}],
  "columns": [{"name": "_0", "width": 3}, {"name": "Lp", "width": 100}, {"name": "_1", "width": 3},
              {"name": "Nazwa", "width": 700}, {"name": "_2", "width": 3}, {"name": "Ilosc", "width": 250},
              {"name": "_3", "width": 3}, {"name": "Cena", "width": 250}, {"name": "_4", "width": 3},
              {"name": "Wartosc", "width": 300}, {"name": "_5", "width": 3}, {"name": "Vat", "width": 150},
              {"name": "_6", "width": 3}],
  "rows": [{"name": "_G", "height": 3}, {"name": "Nagl", "height": 45}, {"name": "_D", "height": 3},
           {"name": "Rek", "height": 45}],
  "fields": [
   {"name": "RN", "columns": ["_0", "_6"], "rows": ["_G", "_D"], "frames": [1, 1, 1, 1]},
   {"name": "TNazwa", "columns": "Nazwa", "rows": "Nagl", "style": "B", "text": "Nazwa towaru"},
   {"name": "TWartosc", "columns": "Wartosc", "rows": "Nagl", "style": "B", "alignH": "right", "text": "Wartość"},
   {"name": "R", "columns": ["_0", "_6"], "rows": "Rek", "frames": [1, 0, 1, 0]},
   {"name": "Lp", "columns": "Lp", "rows": "Rek", "style": "S", "alignH": "right"},
   {"name": "Nazwa", "columns": "Nazwa", "rows": "Rek", "style": "S"},
   {"name": "Ilosc", "columns": "Ilosc", "rows": "Rek", "style": "S", "alignH": "right"},
   {"name": "Cena", "columns": "Cena", "rows": "Rek", "style": "S", "alignH": "right"},
   {"name": "Wartosc", "columns": "Wartosc", "rows": "Rek", "style": "S", "alignH": "right"},
   {"name": "Vat", "columns": "Vat", "rows": "Rek", "style": "S", "alignH": "right"}]},
 {"name": "Stopka", "styles": [{"name": "S", "font": "Arial", "size": 8}],
  "columns": [{"name": "C", "width": 1900}], "rows": [{"name": "R", "height": 40}],
  "fields": [{"name": "NrStrony", "columns": "C", "rows": "R", "alignH": "right"}]}
]})";

// The table of `strony` pages, laid out.
struct Tabela {
  // The page-begin handler below captures this and hands &stopka to each page, so the bands are
  // used by address during layout.
  TMPrintBand linia, stopka;
  // Declared after the bands, so it is destroyed before the bands it was laid out with.
  TMPrintDocument doc;
  explicit Tabela(int strony, const std::string& katalog) {
    // The project is written into the run's folder, which the caller removes after the run.
    const std::string plik = katalog + "/tabela.m5p";
    std::ofstream(plik) << kProjekt;
    TMPrintProject p;
    p.SetPath(plik.c_str());
    p.ReadBand(&linia, "Linia", true);
    p.ReadBand(&stopka, "Stopka", true);
    // Fills one record's fields from its index. For example, RecordIndex 99 gives r = 100: Ilosc
    // "4,000" (100 % 97 + 1), Cena "1,00" (100 % 50 + 1, 100 % 100), Wartosc "4,00" (4 * 1).
    linia.OnPlacement = [](TMPrintBand* b, TMPrintDocument*, TMPrintRecordDescription* o) {
      const int r = o->RecordIndex + 1;
      // The header rows stay active only for records where the engine leaves SkipHeader false.
      for (const char* w : {"_G", "Nagl", "_D"}) b->RowByName(w)->SetActive(!o->SkipHeader);
      b->FieldByName("Lp")->GetLines()->SetText(AnsiString(r));
      b->FieldByName("Nazwa")->GetLines()->SetText(AnsiString::Format("Towar numer %d, opakowanie zbiorcze", r));
      b->FieldByName("Ilosc")->GetLines()->SetText(AnsiString::Format("%d,000", r % 97 + 1));
      b->FieldByName("Cena")->GetLines()->SetText(AnsiString::Format("%d,%02d", r % 50 + 1, r % 100));
      b->FieldByName("Wartosc")->GetLines()->SetText(AnsiString::Format("%d,%02d", (r % 97 + 1) * (r % 50 + 1), r % 100));
      b->FieldByName("Vat")->GetLines()->SetText("23%");
    };
    // The footer needs the total page count, so it can only be filled once every record is placed.
    // That is why CountAndModifyRecords runs after AddRecordsInOneColumnEx.
    stopka.OnModification = [](TMPrintBand* b, TMPrintDocument* d, TMPrintRecordDescription* o) {
      b->FieldByName("NrStrony")->GetLines()->SetText("Strona " + AnsiString(o->PageIndex + 1) + " z " +
                                                      AnsiString(d->GetPageCount()));
    };
    // These are passed by reference and are not read afterwards.
    int a = 0, b = 0;
    // Runs at each new page and adds the footer band image to it, passing g and d on by reference.
    TMPageBeginEvent strona = [this](TMPrintDocument*, TMPrintPage* s, int t, const AnsiString& x, int& g, int& d) {
      s->AddFooterBandImage(&stopka, g, d, 2, t, x, true);
    };
    // For 100 pages this asks for 5 800 records, and for 2 500 pages 145 000.
    doc.AddRecordsInOneColumnEx(strony * kWierszyNaStronie, &linia, 0, strona, 0, "", a, b, true, 0);
    doc.CountAndModifyRecords(&stopka);
  }
};

// The measured process of the engine's rows: prints the pages it made.
int Pomiar(const std::string& co, int strony, const std::string& katalog) {
  vcl::EnsureQt();
  Tabela t(strony, katalog);
  // Any other value than "silnik" runs the preview path.
  if (co == "silnik") {
    kvprint::ZapiszPdf(t.doc, (katalog + "/tabela.pdf").c_str());
  } else {
    TMPrinter drukarka;
    // All four rights flags are set true for the preview's printer.
    drukarka.OnPrintRights = [](bool& a, bool& b, bool& c, bool& d) { a = b = c = d = true; };
    // A static handler, so it applies to every preview in this process; each process shows just
    // one. Each page is shown and its widget grabbed so it is really painted. Close lets ShowModal
    // return.
    TMPrintPreview::OnShown = [](TMPrintPreview* p) {
      for (int i = 1; i <= p->GetPageCount(); ++i) {
        p->ShowPage(i);
        p->Widget()->widget()->grab();  // the page drawn as the screen would show it
      }
      p->Close();
    };
    TMPrintPreview podglad(&t.doc, &drukarka, "Podgląd");
    podglad.ShowModal();
  }
  // The parent reads this with atoi from the piped stdout, so it must be the first thing this
  // process prints.
  std::printf("%d\n", t.doc.GetSheetCount());
  return 0;
}

// kib stays -1 when the run failed; strony stays 0 when no page count could be read.
struct Wynik {
  long kib = -1;
  int strony = 0;
};

// Runs the command (argv) with the environment additions; its peak resident memory in KiB.
long Uruchom(const std::vector<std::string>& argv, const std::vector<std::string>& env, std::string* wyjscie) {
  // The pipe carries the child's stdout back to the caller; stderr is left as it is.
  int rura[2];
  if (pipe(rura) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(rura[1], STDOUT_FILENO);
    close(rura[0]);
    close(rura[1]);
    // putenv keeps the pointer rather than a copy. The strings live in the forked process's copy
    // of the vectors until execv.
    for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
    std::vector<char*> a;
    for (const std::string& s : argv) a.push_back(const_cast<char*>(s.c_str()));
    a.push_back(nullptr);
    // execv does no PATH search, so argv[0] must be a path. If exec fails, _exit(127) makes the
    // parent report a failed status.
    execv(a[0], a.data());
    _exit(127);
  }
  close(rura[1]);
  std::string out;
  char bufor[4096];
  ssize_t n;
  while ((n = read(rura[0], bufor, sizeof bufor)) > 0) out.append(bufor, static_cast<size_t>(n));
  close(rura[0]);
  int status = 0;
  rusage ru{};
  // wait4 returns the rusage of this one child. On Linux ru_maxrss is in KiB, and being a fresh
  // process, its peak does not carry earlier runs.
  wait4(pid, &status, 0, &ru);
  if (wyjscie) *wyjscie = out;
  // A signal or a non-zero exit gives -1, and the captured output is echoed to stderr.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s: status %d\n%s\n", argv[0].c_str(), status, out.c_str());
    return -1;
  }
  return ru.ru_maxrss;
}

// Finds "Pages:" in pdfinfo's output; +6 skips the label and atoi skips the spaces. A missing file
// or tool gives 0.
int StronyPdf(const std::string& pdf) {
  const std::string info = kvtest::CommandOutput("pdfinfo '" + pdf + "' 2>/dev/null");
  const size_t p = info.find("Pages:");
  return p == std::string::npos ? 0 : std::atoi(info.c_str() + p + 6);
}

// The first PDF in the folder.
std::string PierwszyPdf(const std::string& katalog) {
  // The directory order is not defined, so "first" is whatever the iterator yields. With no PDF
  // the empty path leads StronyPdf to 0.
  for (const auto& e : fs::directory_iterator(katalog))
    if (e.path().extension() == ".pdf") return e.path().string();
  return {};
}

// Points connections, configuration and both registry hives into the run's temporary folder, which
// is removed after the run.
std::vector<std::string> Srodowisko(const std::string& katalog, const std::string& polaczenia) {
  return {"QT_QPA_PLATFORM=offscreen", "KV_CONNECTIONS=" + polaczenia, "XDG_CONFIG_HOME=" + katalog + "/config",
          "KV_REG_HKCU_DIR=" + katalog + "/reg", "KV_REG_HKLM_DIR=" + katalog + "/hklm"};
}

// kvdruk: an invoice of `pozycje` positions written as PDF.
Wynik Kvdruk(int pozycje, const std::string& katalog) {
  // A demo shop of 60 goods plus the printout documents, which include FV 1/DEMO.
  kvtest::TestDatabase db(kvtest::Engine::SQLite);
  kvschema::TParametryDemo p;
  p.Towary = 60;
  p.Dokumenty = 10;
  kvschema::GenerujSklepDemo(db.Db(), p);
  kvschema::GenerujDokumentyWydrukow(db.Db(), p);
  TDmORXWDWykazy wykazy(nullptr, 0, db.Db(), 0);
  const int dokId = orxsuite::Otworz(&wykazy, "select min(DokId) as Id from Dok where NrDok = 'FV 1/DEMO'")
                        ->FieldByName("Id")
                        ->GetAsInteger();
  const std::string d = std::to_string(dokId);
  // The positions copied from the first, by doubling.
  db.Exec("delete from PozDok where DokId = " + d + " and Kolejnosc > 1");
  // Doubles the positions until pozycje exist. For example, pozycje 5: n=1 copies 1 (now 2), n=2
  // copies 2 (now 4), n=4 copies min(4, 1) = 1 (now 5).
  for (int n = 1; n < pozycje;) {
    const int ile = std::min(n, pozycje - n);
    db.Exec("insert into PozDok (DokId, Kolejnosc, TowId, IloscPlus, IloscMinus, CenaMag, CenaDet, CenaPoRabacie, "
            "Wartosc, Stawka) select DokId, Kolejnosc + " + std::to_string(n) + ", TowId, IloscPlus, IloscMinus, "
            "CenaMag, CenaDet, CenaPoRabacie, Wartosc, Stawka from PozDok where DokId = " + d +
            " and Kolejnosc <= " + std::to_string(ile));
    n += ile;
  }
  const std::string polaczenia = db.WriteConnectionsFile("Sklep1");
  const std::string pdf = katalog + "/faktura.pdf";
  Wynik w;
  w.kib = Uruchom({KVDRUK_EXE, "--connection", "Sklep1", "--user", "demo", "--id", d, "--pdf", pdf}, Srodowisko(katalog, polaczenia),
                  nullptr);
  w.strony = StronyPdf(pdf);
  return w;
}

// kvraport: the goods turnover of a shop of `towary` goods written as PDF.
Wynik Kvraport(int towary, const std::string& katalog) {
  // The goods count is the measured size; the document count stays fixed at 200 for both sizes.
  kvtest::TestDatabase db(kvtest::Engine::SQLite);
  kvschema::TParametryDemo p;
  p.Towary = towary;
  p.Dokumenty = 200;
  kvschema::GenerujSklepDemo(db.Db(), p);
  const std::string polaczenia = db.WriteConnectionsFile("Sklep1");
  const std::string wyniki = katalog + "/wyniki";
  fs::create_directories(wyniki);
  // The export settings point kvraport's output into the wyniki folder with the base name obroty.
  std::ofstream(katalog + "/param.txt") << "RapName:ObrotyMagazynowe\nParamName:Wybor\nParamValue:1\n"
                                           "ParamName:TypDaty\nParamValue:0\nParamName:DataPocz\nParamValue:2024-01-01\n"
                                           "ParamName:DataKon\nParamValue:2024-03-31\n"
                                           "ParamName:HarmonogramKatalogEksportu\nParamValue:" << wyniki << "\n"
                                           "ParamName:HarmonogramRodzajEksportu\nParamValue:0\n"
                                           "ParamName:HarmonogramNazwaPlikuEksportu\nParamValue:obroty\n";
  Wynik w;
  w.kib = Uruchom({KVRAPORT_EXE, "--connection", "Sklep1", "--user", "demo", "--file", katalog + "/param.txt"},
                  Srodowisko(katalog, polaczenia), nullptr);
  // The PDF's full name is chosen by kvraport, so it is looked up in the folder.
  w.strony = StronyPdf(PierwszyPdf(wyniki));
  return w;
}

struct Wiersz {
  const char* nazwa;
  int male, duze;  // the two sizes: pages, positions or goods
  std::function<Wynik(int, const std::string&)> zmierz;
};

}  // namespace

int main(int argc, char** argv) {
  // Measurement mode takes exactly four arguments: --pomiar, the row, the pages and the folder.
  if (argc == 5 && std::strcmp(argv[1], "--pomiar") == 0) return Pomiar(argv[2], std::atoi(argv[3]), argv[4]);
  // The engine rows re-run this same binary, and execv needs its path.
  const std::string self = fs::canonical("/proc/self/exe").string();
  // Builds the measuring function for an engine row. It runs this binary in measurement mode and
  // reads the pages from its stdout.
  auto silnik = [&](const char* co) {
    return [self, co](int strony, const std::string& katalog) {
      Wynik w;
      std::string out;
      w.kib = Uruchom({self, "--pomiar", co, std::to_string(strony), katalog}, {"QT_QPA_PLATFORM=offscreen"}, &out);
      w.strony = std::atoi(out.c_str());
      return w;
    };
  };
  const Wiersz wiersze[] = {
      {"silnik", 100, 2500, silnik("silnik")},
      {"podgląd", 100, 2500, silnik("podglad")},
      {"kvdruk", 3200, 80000, Kvdruk},
      {"kvraport", 4000, 100000, Kvraport},
  };
  const char* wybor = std::getenv("KV_BENCH_WYDRUKI");
  // Wrapped in commas so that only whole names match. For example, "silnik,kvdruk" becomes
  // ",silnik,kvdruk,", where ",podgląd," is not found.
  const std::string wybrane = wybor ? std::string(",") + wybor + "," : "";
  int bledy = 0;
  std::printf("%-10s %10s %8s %12s %8s %12s %14s\n", "row", "size", "pages", "peak KiB", "pages", "peak KiB",
              "KiB per page");
  for (const Wiersz& w : wiersze) {
    if (!wybrane.empty() && wybrane.find(std::string(",") + w.nazwa + ",") == std::string::npos) continue;
    Wynik wyniki[2];
    int i = 0;
    for (int rozmiar : {w.male, w.duze}) {
      // The folder is unique per process and per size, and it is removed after each run.
      const fs::path katalog = fs::temp_directory_path() /
                               ("kv_bench_wydruk_pamiec_" + std::to_string(::getpid()) + "_" + std::to_string(i));
      fs::create_directories(katalog);
      wyniki[i++] = w.zmierz(rozmiar, katalog.string());
      fs::remove_all(katalog);
    }
    // A row fails when either run failed or the larger run did not yield more pages. Its per-page
    // figure is then 0.
    const bool dobre = wyniki[0].kib > 0 && wyniki[1].kib > 0 && wyniki[1].strony > wyniki[0].strony;
    bledy += !dobre;
    // For example, 80 000 KiB at 100 pages and 110 000 KiB at 2 500 pages give 30 000 / 2 400 =
    // 12.5 KiB per page.
    const double naStrone =
        dobre ? double(wyniki[1].kib - wyniki[0].kib) / double(wyniki[1].strony - wyniki[0].strony) : 0;
    std::printf("%-10s %4d/%-6d %8d %12ld %8d %12ld %14.2f\n", w.nazwa, w.male, w.duze, wyniki[0].strony, wyniki[0].kib,
                wyniki[1].strony, wyniki[1].kib, naStrone);
    // Flushed so each row shows as soon as it is measured.
    std::fflush(stdout);
  }
  // Exits 1 if any selected row failed.
  return bledy ? 1 : 0;
}
