// The saved filter of the window in the registry (ZapiszFiltr): the choices that "Zapisz jako
// domyślne" stores under the key the caller opened, read back by OdczytajParametry.
#include <cmath>

#include "platform/brk/DateTools.h"
#include "platform/rtl/DateTime.h"
#include "platform/suite/ORXTekstyWartosci.h"
#include "platform/win/ORXKonfigReg.h"
#include "reports/filter/FmRapFiltrObrMag.h"
#include "reports/support/RapTekstyDok.h"
#include "reports/utils/UstawieniaRap.h"

namespace {

// Wraps the registry key the caller opened. Each write first deletes the old value, so a value
// whose condition is false is simply absent afterwards.
class ZapisFiltra {
public:
  explicit ZapisFiltra(TORXKonfigReg* reg) : reg_(reg) {}

  void Usun(const AnsiString& nazwa) const {
    if (reg_->ValueExists(nazwa)) reg_->DeleteValue(nazwa);
  }
  void Liczba(const AnsiString& nazwa, int v, bool jest = true) const {
    // Deleting before writing also removes a stale value when jest is false.
    Usun(nazwa);
    if (jest) reg_->WriteInteger(nazwa, v);
  }
  void Tekst(const AnsiString& nazwa, const AnsiString& v, bool jest = true) const {
    Usun(nazwa);
    if (jest) reg_->WriteString(nazwa, v);
  }
  // The run nazwa1 .. nazwaN: the old run is deleted up to its first gap (at most `limit`
  // values, 0: none), then the ids are written in order.
  void Ciag(const AnsiString& nazwa, const std::vector<int>& ids, int limit = 10000) const {
    // Example: an old run Dokument1..Dokument5 with 3 new ids deletes all five, then writes
    // Dokument1..Dokument3. TowaryDostawcow passes 0, so there is no upper bound.
    for (int i = 1; limit == 0 || i <= limit; ++i) {
      const AnsiString n = nazwa + AnsiString(i);
      if (!reg_->ValueExists(n)) break;
      reg_->DeleteValue(n);
    }
    int i = 1;
    for (int id : ids) Liczba(nazwa + AnsiString(i++), id);
  }
  template <size_t N>
  void Rodzaje(const char* nazwa, const std::bitset<N>& wybrane) const {
    // Registry names are 1-based: bit 0 is stored as nazwa1. A set bit is written as 1 only when
    // missing, and a cleared bit deletes its value.
    for (size_t i = 0; i < N; ++i) {
      const AnsiString n = AnsiString(nazwa) + AnsiString(static_cast<int>(i + 1));
      if (wybrane.test(i)) {
        if (!reg_->ValueExists(n)) reg_->WriteInteger(n, 1);
      } else {
        Usun(n);
      }
    }
  }

private:
  TORXKonfigReg* reg_;
};

std::vector<int> Ids(const TDmORXListaElementow& lista) {
  std::vector<int> w;
  w.reserve(lista.Elementy().size());
  for (const TElementListy& e : lista.Elementy()) w.push_back(e.Id);
  return w;
}

// The date value is floored to a whole day number, so times of day do not affect the comparisons
// in ZapiszFiltr.
int Dzien(TDateTime d) { return static_cast<int>(std::floor(d.Val)); }

}  // namespace

void TFmRapFiltrObrMag::ZapiszFiltr(TORXKonfigReg* reg) {
  const ZapisFiltra z(reg);
  // The goods item is saved only while its panel is visible and a real item (not a new record) is
  // chosen; otherwise the value is deleted.
  z.Liczba("Towar", Towar->GetId(), PanTowar->GetVisible() && !Towar->GetNowy());
  z.Liczba("KthParam", KthParam->GetId(), PanParametryKontrahentow->GetVisible() && !KthParam->GetNowy());
  z.Liczba("Param1", CbParam1->GetItemIndex());
  z.Tekst("Param2", EdParam2->GetText());
  z.Tekst("Param4", EdParam4->GetText());
  z.Liczba("Param3", CbParam3->GetItemIndex());
  z.Liczba("Param5", CbParam5->GetItemIndex());
  z.Liczba("Wybor", CbWybor->GetItemIndex());
  z.Liczba("WybTowGrupowanie", CbWyborTowarowGrupowanie->GetItemIndex());
  z.Liczba("PominZerowe", CbPominZerowe->GetItemIndex());
  z.Liczba("WyliczwartPocz", CbWyliczWartPocz->GetItemIndex());
  z.Liczba("PominUsunieteTow", CbPominUsTow->GetItemIndex());
  z.Liczba("CenyZak", CbCenyZak->GetItemIndex());
  // The value name depends on the report kind. Kind 9 stores this box as UwzglRabaty, and kind 12
  // stores CbWylWart under that name instead.
  z.Liczba(RodzajRaportu == 9 ? "UwzglRabaty" : "CenaObrMag", CbCenaObrMag->GetItemIndex());
  z.Liczba("KodNaWydruku", CbKodNaWydruku->GetItemIndex());
  z.Liczba(RodzajRaportu == 9 ? "OdKolejkiFifo" : RodzajRaportu == 12 ? "UwzglRabaty" : "WylWart",
           CbWylWart->GetItemIndex());
  z.Liczba("CenaIlWart", CbCenaIlWart->GetItemIndex());
  z.Liczba("MarzaNetBrt", CbMarzaNetBrt->GetItemIndex());
  z.Liczba("MarzaWStu", CbMarzaWStu->GetItemIndex());
  // A single-document filter stores one Dokument value, while the many-document form stores the
  // run Dokument1 onward.
  if (CzyWyborJednegoDokumentu())
    z.Liczba("Dokument", NaglowekDokumentu.DokId);
  else
    z.Ciag("Dokument", Dokumenty.Values());
  z.Ciag("TowaryDostawcow", TowaryDostawcow.Values(), 0);
  z.Ciag("Uzytkownicy", Uzytkownicy.Values());
  // Dates equal to the defaults (yesterday to today) are left out.
  const int dzis = Dzien(Date());
  z.Liczba("TypDaty", CbDaty->GetItemIndex());
  // Example: if today is day 45000, a start date of 44999 is not written, and its old value is
  // deleted.
  z.Liczba("DataPocz", Dzien(DTPDataPocz->GetDate()), Dzien(DTPDataPocz->GetDate()) != dzis - 1);
  z.Liczba("DataKon", Dzien(DTPDataKon->GetDate()), Dzien(DTPDataKon->GetDate()) != dzis);
  z.Liczba("Okres2", CbOkres2->GetChecked() ? 1 : 0);
  z.Liczba("Typ2Daty", CbDaty2->GetItemIndex());
  z.Liczba("Data2Pocz", Dzien(DTPDataPocz2->GetDate()), Dzien(DTPDataPocz2->GetDate()) != dzis - 1);
  z.Liczba("Data2Kon", Dzien(DTPDataKon2->GetDate()), Dzien(DTPDataKon2->GetDate()) != dzis);
  z.Tekst("Czas1", TdtTools(DtpTime1->GetDateTime()).ToString(13), PanCzas->GetVisible());
  z.Tekst("Czas2", TdtTools(DtpTime2->GetDateTime()).ToString(13), PanCzas->GetVisible());
  z.Tekst("StanMin", TekstIlosci(StanMin, 3, false, false), CzyStanMin);
  z.Tekst("StanMax", TekstIlosci(StanMax, 3, false, false), CzyStanMax);
  // The number is handled only while its panel is shown. Otherwise its stored value is left
  // untouched.
  if (PanNumer->GetVisible()) z.Tekst("Numer", TekstIlosci(Numer, 0, false, false), CzyNumer);
  z.Liczba("RemZamykaOkres", CbRemZamyka->GetItemIndex());
  z.Liczba("Poziom", CbPoziom->GetItemIndex());
  z.Rodzaje("DokSprzedazy", DokSprzedazy);
  z.Rodzaje("DokZakupu", DokZakupu);
  z.Rodzaje("DokWewn", DokWewn);
  z.Ciag("Asortyment", Ids(*ListaAsortymentow));
  z.Ciag("Artykuly", Ids(*ListaArtykulow));
  z.Ciag("Kasa", Ids(*ListaKas));
  AnsiString nazwa;
  z.Ciag("Producent", Producenci.Values());
  TekstWybranychKontrahentow(nazwa, ListaProducentow.get());
  z.Tekst("ProducentNazwa", nazwa);
  z.Ciag("Kontrahent", Kontrahenci.Values());
  TekstWybranychKontrahentow(nazwa, ListaKontrahentow.get());
  z.Tekst("KontrahentNazwa", nazwa);
  z.Ciag("Dostawcy", Dostawcy.Values());
  TekstWybranychKontrahentow(nazwa, ListaDostawcow.get());
  z.Tekst("DostawcaNazwa", nazwa);
  z.Ciag("Kategoria", Ids(*ListaKategorii));
  z.Ciag("Magazyn", Ids(*ListaMagazynow));
  for (TLkSkladniki* skl : {&Skladniki, &Skladniki2})
    for (int i = 0; i < skl->getIloscSkladnikow(); ++i) {
      const int numer = skl->getSkladnikByIndeks(i);
      z.Liczba(skl->getPrefixNazwy() + skl->getNazwaSkladnika(numer), skl->getRolaSkladnika(numer));
    }
  z.Liczba("NazwaSklepu", CbNazwaSklepu->GetItemIndex());
  // Date periods are numbered from 0, unlike the runs written by Ciag, so their old run is deleted
  // here up to the first gap.
  for (int i = 0;; ++i) {
    const AnsiString n = AnsiString("DataOkres") + AnsiString(i);
    if (!reg->ValueExists(n)) break;
    reg->DeleteValue(n);
  }
  if (OkresyDat) {
    int i = 0;
    for (const auto& o : *OkresyDat)
      z.Tekst(AnsiString("DataOkres") + AnsiString(i++), AnsiString(o->Od) + ";" + AnsiString(o->Do));
  }
  ZapiszFiltrTypowTowarow(StanTypowTowarow, nullptr, reg);
  if (TekstyDok) TekstyDok->ZapiszDoRejestru(reg, nullptr);
  // After saving, the second-period controls are set up again through UstawOkres2.
  UstawOkres2();
}
