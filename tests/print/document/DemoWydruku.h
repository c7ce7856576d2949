// A test database holding the demo shop with its printout documents, and a printout module
// over one of them.
#pragma once

#include <memory>

#include "db/DemoDokumentyWydrukow.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/suite/ORXZapytanie.h"
#include "print/document/core/DmORXWydrukDok.h"
#include "tests/support/TestDatabase.h"

namespace kvtest {

class DemoWydrukuTest : public EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    kvschema::TParametryDemo p;
    p.Towary = 30;
    p.Dokumenty = 10;
    kvschema::GenerujSklepDemo(Db(), p);
    kvschema::GenerujDokumentyWydrukow(Db(), p);
    wykazy_ = std::make_unique<TDmORXWDWykazy>(nullptr, 0, Db(), 0);
  }
  int Id(const char* nr) {
    auto q = orxsuite::Otworz(wykazy_.get(), "select min(DokId) as Id from Dok where NrDok = ?", {AnsiString(nr)});
    return q->FieldByName("Id")->GetAsInteger();
  }
  // The module over a stored document, kept until the next call.
  TDmORXWydrukDok& Modul(int dokId, bool cennik = false, bool upo = false) {
    modul_.reset();
    dok_ = std::make_unique<TDmORXDokument>(nullptr, wykazy_.get());
    dok_->Czytaj(dokId);
    dok_->FWydrukUPO = upo;
    modul_ = std::make_unique<TDmORXWydrukDok>(wykazy_.get(), dok_.get(), cennik);
    return *modul_;
  }
  TDmORXWydrukDok& Modul(const char* nr) { return Modul(Id(nr)); }

  std::unique_ptr<TDmORXWDWykazy> wykazy_;
  std::unique_ptr<TDmORXDokument> dok_;
  std::unique_ptr<TDmORXWydrukDok> modul_;
};

}  // namespace kvtest
