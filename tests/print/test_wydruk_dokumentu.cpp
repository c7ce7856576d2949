// The demo shop's documents printed end to end through the print entry, to text and PDF.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "db/DemoDokumentyWydrukow.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/suite/ORXZapytanie.h"
#include "print/document/DmORXWydrukDok.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestDatabase.h"

namespace {

class WydrukDokumentuTest : public kvtest::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    kvschema::TParametryDemo p;
    p.Towary = 30;
    p.Dokumenty = 10;
    kvschema::GenerujSklepDemo(Db(), p);
    kvschema::GenerujDokumentyWydrukow(Db(), p);
    Db()->UstawSciezkeDoBinariow(AnsiString(std::string(KV_SOURCE_DIR) + "/resources/"));
    wykazy_ = std::make_unique<TDmORXWDWykazy>(nullptr, 0, Db(), 0);
  }
  std::unique_ptr<TDmORXWDWykazy> wykazy_;
  kvtest::TempDir dir_;
};

TEST_P(WydrukDokumentuTest, Przeglad) {
  auto q = orxsuite::Otworz(wykazy_.get(), "select DokId, NrDok, TypDok from Dok order by DokId");
  std::vector<std::pair<int, std::string>> d;
  for (; !q->Eof(); q->Next()) d.push_back({q->FieldByName("DokId")->GetAsInteger(), q->FieldByName("NrDok")->GetAsString().str()});
  for (auto& [id, nr] : d) {
    TDmORXDokument dok(nullptr, wykazy_.get());
    dok.Czytaj(id);
    TDmORXWydrukDok m(wykazy_.get(), &dok);
    int rodzaj = 0, scal = 0;
    AnsiString kod;
    m.KodWydruku(rodzaj, kod, scal);
    printf("%d %s typ %d rodzaj %d kod %s\n", id, nr.c_str(), dok.GetTypDok(), rodzaj, kod.c_str());
  }
}

TEST_P(WydrukDokumentuTest, Jeden) {
  const char* nr = getenv("NR") ? getenv("NR") : "FV 1/DEMO";
  auto q = orxsuite::Otworz(wykazy_.get(), "select min(DokId) as Id from Dok where NrDok = ?", {AnsiString(nr)});
  TDmORXDokument dok(nullptr, wykazy_.get());
  dok.Czytaj(q->FieldByName("Id")->GetAsInteger());
  std::string plik = dir_.Path() + "/w.txt";
  TDmORXWydrukDok::Wydrukuj(&dok, false, nullptr, nullptr, 1, AnsiString(plik), AnsiString(), true, nullptr, nullptr);
  std::ifstream f(plik);
  std::stringstream ss;
  ss << f.rdbuf();
  printf("%s\n", ss.str().c_str());
  AnsiString pdf = TDmORXWydrukDok::Wydrukuj(&dok, false, nullptr, nullptr, 5, AnsiString(dir_.Path() + "/w.pdf"), AnsiString(), true, nullptr, nullptr);
  printf("PDF %s\n", pdf.c_str());
  system(("cp " + pdf.str() + " /tmp/h36/w.pdf").c_str());
}

KV_INSTANTIATE_BOTH_ENGINES(WydrukDokumentuTest);

}  // namespace
