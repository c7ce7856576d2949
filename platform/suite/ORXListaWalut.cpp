/*
 * Looks up the euro currency and fills a missing euro rate from the newest positive document rate.
 */
#include "platform/suite/ORXListaWalut.h"

#include "platform/db/KMQuery.h"
#include "platform/suite/ORXZapytanie.h"

void TDmORXListaWalut::NaprawiajEURO(TDmORXWDWykazy* wykazy, int& walId, AnsiString& kod, AnsiString& nrTabeli,
                                     double& kurs, double& kursOdwrotny, bool& jestEuro, bool& naprawiono) {
  // All outputs except the two rates are reset first, so they report only this call's findings.
  walId = -1;
  kod = nrTabeli = AnsiString();
  jestEuro = naprawiono = false;
  // Matches the code case-insensitively; with several euro rows the lowest WalId is used.
  auto w = orxsuite::Otworz(wykazy, "select WalId, Kod from Waluta where upper(Kod) = 'EUR' order by WalId");
  if (!w->Eof()) {
    jestEuro = true;
    walId = w->FieldByName("WalId")->GetAsInteger();
    kod = w->FieldByName("Kod")->GetAsString();
    if (kurs == 0) {
      auto k = orxsuite::Otworz(wykazy,
                                "select Kurs, NrTabeli from DokKurs where WalId = ? and Kurs > 0 "
                                "order by Data desc, DokId desc, Znaczenie",
                                {walId});
      if (!k->Eof()) {
        kurs = k->FieldByName("Kurs")->GetAsFloat();
        nrTabeli = k->FieldByName("NrTabeli")->GetAsString();
        naprawiono = true;
      }
    }
  }
  // Computed from the final rate: a rate of 4.0 gives 0.25, and a rate still at 0 gives 0.
  kursOdwrotny = kurs != 0 ? 1.0 / kurs : 0.0;
}
