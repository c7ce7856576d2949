// A test database with the fixture documents and a printout module over one of them.
#pragma once

#include <memory>

#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXWDWykazy.h"
#include "print/document/core/DmORXWydrukDok.h"
#include "tests/print/document/DokumentyTestowe.h"

namespace kvtest {

// Switches a case sets on the module before it expands.
enum : int {
  zKSeF = 1, zUproszczony = 2, zCennik = 4, zDuplikat = 8, zUsuniety = 16, zBezDanychKontr = 32,
};

class SrodowiskoWydruku {
public:
  explicit SrodowiskoWydruku(TestDatabase& db) : wykazy_(nullptr, 0, db.Db(), 0) { WstawDokumentyWydruku(db); }

  TDmORXWydrukDok& Modul(int dokId, int ustawienia = 0) {
    dokument_ = std::make_unique<TDmORXDokument>(nullptr, &wykazy_);
    dokument_->Czytaj(dokId);
    modul_ = std::make_unique<TDmORXWydrukDok>(&wykazy_, dokument_.get(), (ustawienia & zCennik) != 0);
    modul_->FCzyKSeF = ustawienia & zKSeF;
    modul_->FWydrukUproszczony = ustawienia & zUproszczony;
    modul_->FDuplikat = ustawienia & zDuplikat;
    modul_->FZaznaczUsuniety = ustawienia & zUsuniety;
    if (ustawienia & zBezDanychKontr) modul_->FPokazKontr = false;
    return *modul_;
  }
  TDmORXWDWykazy* Wykazy() { return &wykazy_; }

private:
  TDmORXWDWykazy wykazy_;
  std::unique_ptr<TDmORXDokument> dokument_;
  std::unique_ptr<TDmORXWydrukDok> modul_;
};

}  // namespace kvtest
