// The parts of the turnover report's printouts and exports. Kinds 5, 9 and 13 write one part
// per item of their list, kind 11 one part per section with a block per counterparty, kind 12
// one part per stock card; the rankings write one titled part, the other kinds one untitled
// part. The hooks around an output put back the list choices or the card shown before.
#include "platform/brk/MLgTools.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXElement.h"
#include "reports/turnover/core/RapObrMag.h"

namespace {

const char* const kLista = "Lista11";
const char* const kListaKontrahentow = "Lista12";

// Kinds whose parts follow the items of their first list.
bool CzesciWgListy(int rodzaj) { return rodzaj == 5 || rodzaj == 9 || rodzaj == 11 || rodzaj == 13; }

int CoNajmniejJeden(int n) { return n > 0 ? n : 1; }

}  // namespace

void TRapObrMag::GetTXTLiczbaPoziomow(int& ile) {
  if (CzesciWgListy(RodzajRaportu)) ile = CoNajmniejJeden(getLiczbaPozycjiListy(kLista));
  else if (RodzajRaportu == 12) ile = CoNajmniejJeden(static_cast<int>(KartyMagazynowe.size()));
  else ile = 1;
}

void TRapObrMag::TXTUstawKomplet(int komplet) {
  if (CzesciWgListy(RodzajRaportu)) WybierzZListy(kLista, komplet);
  else if (RodzajRaportu == 12) WybierzKarteMag(komplet);
}

AnsiString TRapObrMag::GetTXTTytul(int komplet) {
  if (CzesciWgListy(RodzajRaportu)) return getTekstZListy(kLista, komplet);
  if (RodzajRaportu == 12)
    return komplet >= 0 && komplet < static_cast<int>(KartyMagazynowe.size()) ? KartyMagazynowe[komplet]->Nazwa
                                                                               : AnsiString();
  if (RodzajRaportu == 14) return TMLgTools::GetString("OrxRap_robrmag", "return_00023", 0, "Ranking dostawców");
  if (RodzajRaportu == 16) return TMLgTools::GetString("OrxRap_robrmag", "return_00024", 0, "Ranking producentów");
  return AnsiString();
}

int TRapObrMag::GetTXTLiczbaPozycji(int poziom) {
  if (RodzajRaportu == 11 && poziom == 0) return CoNajmniejJeden(getLiczbaPozycjiListy(kListaKontrahentow));
  return 1;
}

void TRapObrMag::TXTWybierzPozycje(int poziom, int pozycja) {
  if (RodzajRaportu == 11 && poziom == 0) WybierzZListy(kListaKontrahentow, pozycja);
}

AnsiString TRapObrMag::GetTXTPozycja(int poziom, int pozycja) {
  if (RodzajRaportu != 11 || poziom != 0) return AnsiString();
  return getNaglowekListy(kListaKontrahentow) + " " + getTekstZListy(kListaKontrahentow, pozycja);
}

void TRapObrMag::PrzygotujDoWydruku() {
  if (RodzajRaportu == 12) KartaMagWydruku = KartaMagAktualna;
}

void TRapObrMag::PrzywrocPoWydruku() {
  if (CzesciWgListy(RodzajRaportu)) {
    PrzywrocWyborList();
  } else if (RodzajRaportu == 12) {
    KartaMagAktualna = KartaMagWydruku;
    UstawTowarKarty();
  }
}

void TRapObrMag::WybierzKarteMag(int karta) {
  if (karta < 0 || karta >= static_cast<int>(KartyMagazynowe.size()))
    throw EListError("Indeks karty poza zakresem (" + AnsiString(karta) + ")");
  KartaMagAktualna = KartyMagazynowe[karta].get();
  UstawTowarKarty();
}

void TRapObrMag::UstawTowarKarty() {
  if (!KartaMagAktualna || !ElementTowaru) return;
  if (!ElementTowaru->GetNowy() && ElementTowaru->GetId() == KartaMagAktualna->TowId) return;
  ElementTowaru->Odczytaj(KartaMagAktualna->TowId);
}
