// The filter window's options written into its parameter list (ZapiszParametry).
#include "platform/brk/MConfig.h"
#include "reports/base/OrxRapBase.h"
#include "reports/filter/FmRapFiltrObrMag.h"
#include "reports/utils/FiltrTypowTowarow.h"
#include "reports/support/RapTekstyDok.h"
#include "reports/filter/ParametryFiltra.h"
#include "reports/utils/KonfiguracjaRap.h"
#include "reports/utils/SkladnikiKonfiguracji.h"

namespace {

AnsiString Int(int v) { return AnsiString(v); }
// Keeps only the day number: the double day count inside TDateTime is cut toward zero through long
// long and then to int, so the time of day is lost; e.g. 45123.75 is written as "45123".
AnsiString Dzien(TDateTime d) { return AnsiString(static_cast<int>(static_cast<long long>(d.Val))); }

// Stores a bitset of document kinds as a set holding the number of each set bit; e.g. bits 0, 4
// and 5 set are saved under nazwa as {0, 4, 5}, and an empty bitset saves an empty set.
template <size_t N>
void ZapiszRodzaje(TMConfig* lista, const char* nazwa, const std::bitset<N>& rodzaje) {
  TMacSetOfIntegers zbior(100);
  for (size_t b = 0; b < N; ++b)
    if (rodzaje.test(b)) zbior.Add(static_cast<int>(b));
  ZapiszZbior(lista, nazwa, &zbior);
}

}  // namespace

// Writes the choices into ListaParametrow as named texts: a combo box as its item index (-1 when
// none is chosen), a flag as "1" or "0", a date as its day number. The leading options and all
// four dates are written for every report kind, even when their panels are hidden.
void TFmRapFiltrObrMag::ZapiszParametry() {
  TMConfig* lista = ListaParametrow;
  if (!lista) return;
  TOrxRapBase::ZostawParametrySpecjalne(lista);
  Wybor = GetWybor();
  ZapiszParametr("Wybor", Int(Wybor));
  ZapiszParametr("WybTowGrupowanie", WybTowGrupowanie ? "1" : "0");
  ZapiszParametr("PominZerowe", Int(CbPominZerowe->GetItemIndex()));
  ZapiszParametr("PominUsunieteTow", Int(CbPominUsTow->GetItemIndex()));
  ZapiszParametr("TypDaty", Int(CbDaty->GetItemIndex()));
  ZapiszParametr("DataPocz", Dzien(DTPDataPocz->GetDateTime()));
  ZapiszParametr("DataKon", Dzien(DTPDataKon->GetDateTime()));
  ZapiszParametr("Okres2", CbOkres2->GetChecked() ? "1" : "0");
  ZapiszParametr("Typ2Daty", Int(CbDaty2->GetItemIndex()));
  ZapiszParametr("Data2Pocz", Dzien(DTPDataPocz2->GetDateTime()));
  ZapiszParametr("Data2Kon", Dzien(DTPDataKon2->GetDateTime()));
  // From here on an option is written only while its panel is visible, so an option that the
  // kind's layout hid leaves no entry in the list.
  if (PanWyliczWartPocz->GetVisible()) ZapiszParametr("WyliczWartPocz", Int(CbWyliczWartPocz->GetItemIndex()));
  if (PanCenyZak->GetVisible()) ZapiszParametr("CenyZak", Int(CbCenyZak->GetItemIndex()));
  // Kind 9 uses CbCenaObrMag for the discount question, so its index goes under "UwzglRabaty"
  // instead of "CenaObrMag".
  if (PanCenaObrMag->GetVisible())
    ZapiszParametr(RodzajRaportu == 9 ? "UwzglRabaty" : "CenaObrMag", Int(CbCenaObrMag->GetItemIndex()));
  if (PanCenaIlWart->GetVisible()) ZapiszParametr("CenaIlWart", Int(CbCenaIlWart->GetItemIndex()));
  if (PanMarzaNetBrt->GetVisible()) {
    ZapiszParametr("MarzaNetBrt", Int(CbMarzaNetBrt->GetItemIndex()));
    ZapiszParametr("MarzaWStu", Int(CbMarzaWStu->GetItemIndex()));
  }
  if (PanKodNaWydruku->GetVisible()) ZapiszParametr("KodNaWydruku", Int(CbKodNaWydruku->GetItemIndex()));
  // For kinds 9 and 12 the same index is written twice: once under the kind's own name
  // ("OdKolejkiFifo" or "UwzglRabaty") and once under "WylWart".
  if (PanWylWart->GetVisible()) {
    if (RodzajRaportu == 9) ZapiszParametr("OdKolejkiFifo", Int(CbWylWart->GetItemIndex()));
    if (RodzajRaportu == 12) ZapiszParametr("UwzglRabaty", Int(CbWylWart->GetItemIndex()));
    ZapiszParametr("WylWart", Int(CbWylWart->GetItemIndex()));
  }
  // The KVN texts need both the visible panel and a window run from the schedule (ZHarmonogramu).
  if (PanKestrovan->GetVisible() && ZHarmonogramu) {
    ZapiszParametr("KVNKodSklepu", EdKVNKodSklepu->GetText());
    ZapiszParametr("KVNKatalog", EdKVNKatalog->GetText());
  }
  if (PanParam1->GetVisible()) ZapiszParametr("Param1", Int(CbParam1->GetItemIndex()));
  if (PanParam2->GetVisible()) ZapiszParametr("Param2", EdParam2->GetText());
  if (PanParam3->GetVisible()) ZapiszParametr("Param3", Int(CbParam3->GetItemIndex()));
  if (PanParam4->GetVisible()) ZapiszParametr("Param4", EdParam4->GetText());
  if (PanParam5->GetVisible()) ZapiszParametr("Param5", Int(CbParam5->GetItemIndex()));
  if (PanRemZamyka->GetVisible()) ZapiszParametr("RemZamykaOkres", Int(CbRemZamyka->GetItemIndex()));
  if (PanTowar->GetVisible()) ZapiszParametr("Towar", Int(Towar->GetId()));
  if (PanStany->GetVisible()) {
    if (CzyStanMin) ZapiszParametr("StanMin", FloatToStr(StanMin));
    if (CzyStanMax) ZapiszParametr("StanMax", FloatToStr(StanMax));
  }
  if (PanNumer->GetVisible()) ZapiszParametr("Numer", FloatToStr(Numer));
  // Each entry joins a set with its panel and stored name so one loop writes them all; a null
  // panel, which kind 12 gives TowaryDostawcow, means that set is never written.
  const struct {
    TORXPanel* panel;
    const char* nazwa;
    TMacSetOfIntegers* zbior;
  } zbiory[] = {
      {PanKontrahent, "Kontrahent", &Kontrahenci}, {PanDostawca, "Dostawcy", &Dostawcy},
      {PanDokument, "Dokument", &Dokumenty},       {PanUzytkownik, "Uzytkownik", &Uzytkownicy},
      {PanAsortyment, "Asortyment", &Asortymenty}, {PanArtykul, "Artykuly", &Artykuly},
      {PanKategorie, "Kategoria", &Kategorie},     {PanMain, "Producent", &Producenci},
      {PanMagazyn, "Magazyn", &Magazyny},          {PanKasy, "Kasa", &Kasy},
      {RodzajRaportu != 12 ? PanTowaryDostawcow : nullptr, "TowaryDostawcow", &TowaryDostawcow},
  };
  for (const auto& z : zbiory)
    if (z.panel && z.panel->GetVisible()) ZapiszZbior(lista, z.nazwa, z.zbior);
  if (PanDokSprzed->GetVisible()) ZapiszRodzaje(lista, "DokSprzedazy", DokSprzedazy);
  if (PanDokZakupu->GetVisible()) ZapiszRodzaje(lista, "DokZakupu", DokZakupu);
  if (PanDokWewn->GetVisible()) ZapiszRodzaje(lista, "DokWewn", DokWewn);
  if (PanSkladniki->GetVisible()) ZapiszSkladniki(lista, "Skladniki", &Skladniki);
  if (PanSkladniki2->GetVisible()) ZapiszSkladniki(lista, "Skladniki2", &Skladniki2);
  // Periods go under DataOkres0, DataOkres1 and so on in list order, each as its Od and Do joined
  // by "_"; with a null OkresyDat none is written.
  if (PanOkresyDat->GetVisible() && OkresyDat) {
    int nr = 0;
    for (const auto& o : *OkresyDat)
      ZapiszParametr(AnsiString("DataOkres") + AnsiString(nr++), AnsiString(o->Od) + "_" + AnsiString(o->Do));
  }
  // The goods-type filter is written whatever panels are visible; the document texts only when
  // TekstyDok exists.
  ZapiszFiltrTypowTowarow(StanTypowTowarow, lista, nullptr);
  if (TekstyDok) TekstyDok->ZapiszDoRejestru(nullptr, lista);
}
