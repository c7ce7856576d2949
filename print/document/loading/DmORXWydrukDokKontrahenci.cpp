// TDmORXWydrukDok: the printed document's current payer and, for a document with a previous
// one in its chain, the counterparty and payer data each of the two stored when it was issued,
// with the roles a correction changes.
#include <iterator>
#include <vector>

#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXKontrahent.h"
#include "print/document/core/DmORXWydrukDok.h"

namespace {

const char kOsobaFizyczna[] = "<osoba fizyczna>";

// One item of a copy: the counterparty text, the payer text and where it goes (a column, or a
// description of the given kind when `pole` is null). The country takes two texts at once.
struct PoleKopii {
  int tekstKontr, tekstPlatnika;
  AnsiString TDmORXKontrahent::*pole;
  int opis;
};

const PoleKopii kPola[] = {
    {88, 157, &TDmORXKontrahent::Nazwa, 0},       {89, 158, &TDmORXKontrahent::Ulica, 0},
    {146, 166, &TDmORXKontrahent::NrLokalu, 0},   {145, 165, &TDmORXKontrahent::NrDomu, 0},
    {90, 159, &TDmORXKontrahent::Kod, 0},         {91, 160, &TDmORXKontrahent::Miasto, 0},
    {93, 162, &TDmORXKontrahent::NIP, 0},         {318, 321, nullptr, 167},
    {317, 320, nullptr, 168},                     {316, 319, nullptr, 172},
    {154, 174, &TDmORXKontrahent::KodKraju, 0},   {153, 173, &TDmORXKontrahent::NazwaKraju, 0},
    {152, 172, &TDmORXKontrahent::Poczta, 0},     {151, 171, &TDmORXKontrahent::Gmina, 0},
    {150, 170, &TDmORXKontrahent::Powiat, 0},     {149, 169, &TDmORXKontrahent::Wojewodztwo, 0},
    {147, 167, &TDmORXKontrahent::Bank, 0},       {148, 168, &TDmORXKontrahent::Konto, 0},
    {367, 370, &TDmORXKontrahent::Email, 0},      {368, 371, &TDmORXKontrahent::Telefon, 0},
    {369, 372, &TDmORXKontrahent::Fax, 0},
};

// Fills a copy from a document's texts; a role that may not be shown gets the name's
// replacement and empty items.
void WypelnijKopie(TDmORXKontrahent& kopia, const TDmORXDokument& dok, bool pokaz, bool tekstyPlatnika) {
  for (const PoleKopii& p : kPola) {
    AnsiString w = pokaz ? dok.GetTekst(tekstyPlatnika ? p.tekstPlatnika : p.tekstKontr) : AnsiString();
    if (!pokaz && p.pole == &TDmORXKontrahent::Nazwa) w = kOsobaFizyczna;
    if (p.pole)
      kopia.*p.pole = w;
    else
      kopia.SetOpisy(p.opis, w);
  }
}

}  // namespace

bool TDmORXWydrukDok::CzyPokazacKontrahenta(const TDmORXKontrahent& k) const {
  return !k.CzyOsobaZapomniana() && (!k.GetOsobaFizyczna() || FPrawoOsobaFizyczna);
}

void TDmORXWydrukDok::WczytajKopieKontrahentow() {
  const TDmORXDokument& d = *FDokument;
  int platnikId = d.GetPlatnikId() > 0 ? d.GetPlatnikId() : d.GetKontrId() > 0 ? d.GetKontrId() : 0;
  if (platnikId > 0) {
    FPlatnik->Czytaj(platnikId);
    FPokazPlatnika = CzyPokazacKontrahenta(*FPlatnik);
  }
  FPokazKontrPrzed = FPokazPlatnikaPrzed = true;
  if (d.GetPoprzedniDokId() <= 0) return;

  TDmORXDokument poprz(nullptr, wykazy_);
  TDmORXKontrahent kontr(nullptr, wykazy_);
  poprz.Czytaj(d.GetPoprzedniDokId());
  if (poprz.GetKontrId() >= 0) {
    kontr.Czytaj(poprz.GetKontrId());
    FPokazKontrPrzed = CzyPokazacKontrahenta(kontr);
  }
  FKontrIdPrzed = poprz.GetKontrId();
  WypelnijKopie(*FKontrahentPrzed, poprz, FPokazKontrPrzed, false);
  FKontrIdPo = d.GetKontrId();
  WypelnijKopie(*FKontrahentPo, d, FPokazKontr, false);
  FDanePlatnikaWDokPrzed = poprz.CzySaJakiesDaneKontrahentaDlaWydruku(true);
  FDanePlatnikaWDok = d.CzySaJakiesDaneKontrahentaDlaWydruku(true);
  if (poprz.GetPlatnikId() >= 0) {
    kontr.Czytaj(poprz.GetPlatnikId());
    FPokazPlatnikaPrzed = CzyPokazacKontrahenta(kontr);
  } else if (poprz.GetKontrId() >= 0) {
    FPokazPlatnikaPrzed = FPokazKontrPrzed;
  }
  FPlatnikIdPrzed = poprz.GetPlatnikId() >= 0 ? poprz.GetPlatnikId() : poprz.GetKontrId();
  WypelnijKopie(*FPlatnikPrzed, poprz, FPokazPlatnikaPrzed, FDanePlatnikaWDokPrzed);
  FPlatnikIdPo = d.GetPlatnikId() >= 0 ? d.GetPlatnikId() : d.GetKontrId();
  WypelnijKopie(*FPlatnikPo, d, FPokazPlatnika, FDanePlatnikaWDok);

  // Text 140: the roles the correction changes, "0" the recipient, "1" the payer, two at most.
  AnsiString role = d.GetTekst(140).Trim();
  if (role.IsEmpty()) return;
  std::vector<AnsiString> pozycje;
  for (std::string t = role.str();;) {
    size_t sr = t.find(';');
    pozycje.push_back(AnsiString(t.substr(0, sr)));
    if (sr == std::string::npos) break;
    t.erase(0, sr + 1);
  }
  for (size_t i = 0; i < pozycje.size() && i < 2; ++i) {
    int rola = pozycje[i].Trim().ToIntDef(i == 0 ? 0 : -1);
    if (rola == 0) FKorektaDanychOdbiorcy = true;
    if (rola == 1) FKorektaDanychPlatnika = true;
  }
}
