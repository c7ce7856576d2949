// Every line of the shipped document print definitions names a print project that exists,
// reads with the print engine band by band, and loads into the document printout's bands for
// a document of a kind whose print form carries the line's code.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>
#include <functional>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/print/MPrintBand.h"
#include "platform/print/MPrintProject.h"
#include "platform/suite/ORXZapytanie.h"
#include "print/document/core/DefinicjeWydrukowDok.h"
#include "print/document/core/DmORXWydrukDok.h"
#include "print/document/core/KodWydrukuDok.h"
#include "print/document/core/ORXPrintError.h"
#include "print/document/bands/PasmaWydrukuDok.h"
#include "tests/print/document/DemoWydruku.h"
#include "tests/support/TestFiles.h"

namespace {

const std::string kKatalog = std::string(KV_SOURCE_DIR) + "/resources/Dokumenty/";

// The print-form codes that some document kind reaches, each with the kinds that reach it:
// every kind under single and paired variant features.
std::map<std::string, std::set<int>> KodyRodzajow() {
  using C = TCechyKoduWydruku;
  std::vector<std::function<void(C&)>> cechy = {
      [](C&) {},
      [](C& c) { c.WalutaObca = c.WalutaZakupu = c.WalutaSprzedazy = true; },
      [](C& c) { c.ZakupMW = true; },
      [](C& c) { c.ObrOpakAutomatyczny = true; },
      [](C& c) { c.ZPlanuProdukcji = true; },
      [](C& c) { c.Detaliczny = true; },
      [](C& c) { c.Wplata = true; },
      [](C& c) { c.InterpretacjaZwrotu = 5; },
      [](C& c) { c.FakturaVatRR = true; },
      [](C& c) { c.FakturaVatRR = c.WydrukVatRR02 = true; },
      [](C& c) { c.FakturaVatRR03 = true; },
      [](C& c) { c.Tekst214 = 1; },
      [](C& c) { c.RodzajKartyPrzewozu = 1; },
      [](C& c) { c.FormaPlatnosci = 1; },
      [](C& c) { c.FormaKompensaty = true; },
      [](C& c) { c.WalIdPlatnosci = 1; },
      [](C& c) { c.Parametr735 = true; },
      [](C& c) { c.Parametr736 = true; },
      [](C& c) { c.KalkulacjaJakoReceptura = true; },
      [](C& c) { c.TypPlatnosciBank = 2; },
      [](C& c) { c.TypPlatnosciBank = 5; },
      [](C& c) { c.RodzajPlatnosciBank = 1; },
      [](C& c) { c.SplitPayment = true; },
  };
  for (int s = 1; s <= 8; ++s) cechy.push_back([s](C& c) { c.RodzajSprzedazy = s; });
  cechy.push_back([](C& c) { c.RodzajSprzedazy = 5, c.ZerowyVAT = true; });
  for (int z : {1, 4, 5}) cechy.push_back([z](C& c) { c.RodzajZakupu = z, c.ZakupWalutowy = true; });
  for (int z : {6, 7}) cechy.push_back([z](C& c) { c.RodzajZakupu = z; });
  for (int t = 0; t <= 4; ++t) cechy.push_back([t](C& c) { c.TypOperacjiSejfowej = t; });

  std::map<std::string, std::set<int>> kody;
  for (int typ = 1; typ <= 142; ++typ)
    for (size_t i = 0; i < cechy.size(); ++i)
      for (size_t j = i; j < cechy.size(); ++j) {
        C c;
        c.TypDok = typ;
        cechy[i](c);
        cechy[j](c);
        TKodWydruku k = KodWydrukuDokumentu(c);
        if (!k.Kod.IsEmpty()) kody[k.Kod.str()].insert(typ);
      }
  // A price list taken from a goods receipt or an invoice; a KSeF acknowledgment of an invoice.
  kody["CENDOST"].insert(2);
  kody["CEN"].insert(33);
  kody["UPOKSEF"].insert(33);
  return kody;
}

// The consents printouts of a person are not documents; they are read, not loaded.
const std::set<std::string> kNieDokumenty = {"FORMZGOD", "FMZGODOS", "DANEZGOS", "LOGZDAOS"};

// Bands loaded only when the document asks for them.
const std::set<std::string> kWarunkowe = {"Linie2", "RozlOpak", "AutoObrOpak", "AutoObrOpakPodsumowanie",
                                          "Faktury", "GTUTypDokV7", "TekstyDodatkowe", "KodyQR_KSeF"};

struct Linia {
  std::string kod, projekt;
};

std::vector<Linia> Linie() {
  std::vector<Linia> w;
  std::istringstream in(kvtest::ReadAll(kKatalog + "DokDruki.def"));
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (l.find_first_not_of(' ') == std::string::npos) continue;
    AnsiString kod, projekt;
    EXPECT_TRUE(TDefinicjeWydrukowDok::Pole(AnsiString(l), 1, kod) && TDefinicjeWydrukowDok::Pole(AnsiString(l), 2, projekt)) << l;
    w.push_back({kod.str(), projekt.str()});
  }
  return w;
}

std::vector<std::string> NazwyPasm(const std::string& plik) {
  std::vector<std::string> w;
  const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(kvtest::ReadAll(plik))).object();
  for (const auto& b : o["bands"].toArray()) w.push_back(b.toObject()["name"].toString().toStdString());
  return w;
}

class DefinicjeProjektowTest : public kvtest::DemoWydrukuTest {
protected:
  // The module over the demo's document of that kind, else over an invoice taken as one.
  TDmORXWydrukDok& ModulRodzaju(int typ) {
    auto q = orxsuite::Otworz(wykazy_.get(), "select min(DokId) as Id from Dok where TypDok = ?", {AnsiString(IntToStr(typ))});
    const int id = q->FieldByName("Id")->GetAsInteger();
    TDmORXWydrukDok& m = id > 0 ? Modul(id) : Modul("FV 1/DEMO");
    m.FTypDok = typ;
    return m;
  }
};

TEST_P(DefinicjeProjektowTest, EveryDefinitionLinesProjectLoadsForItsKind) {
  const auto kody = KodyRodzajow();
  const std::vector<Linia> linie = Linie();
  ASSERT_GT(linie.size(), 150u);
  for (const Linia& l : linie) {
    SCOPED_TRACE(l.kod + " -> " + l.projekt);
    const std::string plik = kKatalog + l.projekt + ".m5p";
    if (!std::filesystem::exists(plik)) {
      ADD_FAILURE() << "no project file";
      continue;
    }
    // The print engine reads every band of the project.
    const std::vector<std::string> pasma = NazwyPasm(plik);
    ASSERT_FALSE(pasma.empty());
    TMPrintProject projekt;
    projekt.SetPath(AnsiString(plik));
    for (const std::string& n : pasma) {
      TMPrintBand b;
      EXPECT_NO_THROW(projekt.ReadBand(&b, AnsiString(n))) << n;
      EXPECT_GT(b.Fields().GetCount(), 0) << n;
    }
    if (kNieDokumenty.count(l.kod)) continue;
    // The variants of a code ("_ZBART", "_PTRL", "_GASTRO") print with its documents.
    std::string kod = l.kod;
    for (const char* w : {"_GASTRO", "_PTRL", "_ZBART"})
      if (kod.size() > strlen(w) && kod.compare(kod.size() - strlen(w), std::string::npos, w) == 0) kod.resize(kod.size() - strlen(w));
    auto k = kody.find(kod);
    if (k == kody.end()) {
      ADD_FAILURE() << "no document kind prints with this code";
      continue;
    }
    // The module loads the project's bands into both its graphic and its text bands.
    TDmORXWydrukDok& m = ModulRodzaju(*k->second.begin());
    try {
      m.PrzygotujPasma(AnsiString(plik));
    } catch (const EORXPrintError& e) {
      ADD_FAILURE() << "print error " << e.GetCode();
      continue;
    }
    EXPECT_EQ(m.FTrybWydruku, 2);
    for (const std::string& n : pasma) {
      if (n.size() < 2 || n[0] != 'B' || kWarunkowe.count(n.substr(1))) continue;
      const std::string rola = n.substr(1);
      for (const char* p : {"G", "T"}) {
        TMPrintBand* b = m.Pasmo(AnsiString(p + rola));
        ASSERT_NE(b, nullptr) << n << " is no band of the printout";
        EXPECT_GT(b->Fields().GetCount(), 0) << p << rola;
      }
    }
  }
}

KV_INSTANTIATE_BOTH_ENGINES(DefinicjeProjektowTest);

}  // namespace
