/*
 * Holds the filter window's language texts: a fixed table of text id, component name and text kind
 * that the window walks in order, a look-up of one text in the window's section, and the yes and
 * no items from the report framework's section. Every look-up goes through TMLgTools::GetString
 * with a section, an id, 0 and the default text that the caller hands in. The table is a
 * namespace-scope object, so the reference TekstyFiltra returns stays valid for the whole run.
 */
#include "reports/filter/FiltrTeksty.h"

#include "platform/brk/MLgTools.h"

namespace {
using T = TTekstFiltra;
// Entry order is the order of the look-ups. Ids that two components would otherwise share carry a
// numbered suffix, e.g. "LblDostaCaption" for LblDostawca and "LblDostaCaption_00001" for
// LblDostawcy, so a new entry needs an id not yet used in the section. Status-bar entries name a
// button with the Przycisk kind, and the one Podpowiedz entry is the hint of SbTypyTowarow.
const std::vector<TTekstFiltra> kTeksty = {
    {"Caption", "", T::Tytul},
    {"LblProduCaption", "LblProducenci", T::Tytul},
    {"LblPominCaption", "LblPominUsTow", T::Tytul},
    {"CbPominUItems", "CbPominUsTow", T::Pozycje},
    {"PanTopCaption", "PanTop", T::Tytul},
    {"LblDokumCaption", "LblDokumenty", T::Tytul},
    {"LblDokSpCaption", "LblDokSprzed", T::Tytul},
    {"LblWyborCaption", "LblWybor", T::Tytul},
    {"CbWyborItems", "CbWybor", T::Pozycje},
    {"PanOpuscCaption", "PanOpuscZerPoz", T::Tytul},
    {"LblOpuscCaption", "LblOpuscZerPoz", T::Tytul},
    {"CbPominZItems", "CbPominZerowe", T::Pozycje},
    {"LblCenyZCaption", "LblCenyZak", T::Tytul},
    {"CbCenyZaItems", "CbCenyZak", T::Pozycje},
    {"LblMagazCaption", "LblMagazyn", T::Tytul},
    {"LblDostaCaption", "LblDostawca", T::Tytul},
    {"LblCenaOCaption", "LblCenaObrMag", T::Tytul},
    {"CbCenaObItems", "CbCenaObrMag", T::Pozycje},
    {"LblWylicCaption", "LblWyliczWartPocz", T::Tytul},
    {"CbWyliczItems", "CbWyliczWartPocz", T::Pozycje},
    {"LKVNKodSCaption", "LKVNKodSklepu", T::Tytul},
    {"LKVNKataCaption", "LKVNKatalog", T::Tytul},
    {"LblOdDatCaption", "LblOdDaty", T::Tytul},
    {"LblDoDatCaption", "LblDoDaty", T::Tytul},
    {"LblSposoCaption", "LblSposobDat", T::Tytul},
    {"LblKasaCaption", "LblKasa", T::Tytul},
    {"LblCenaICaption", "LblCenaIlWart", T::Tytul},
    {"CbCenaIlItems", "CbCenaIlWart", T::Pozycje},
    {"LblMarzaCaption", "LblMarzaNetBrt", T::Tytul},
    {"CbMarzaNItems", "CbMarzaNetBrt", T::Pozycje},
    {"CbMarzaWItems", "CbMarzaWStu", T::Pozycje},
    {"LKodNaWyCaption", "LKodNaWydruku", T::Tytul},
    {"CbKodNaWItems", "CbKodNaWydruku", T::Pozycje},
    {"LblWylWaCaption", "LblWylWart", T::Tytul},
    {"CbWylWarItems", "CbWylWart", T::Pozycje},
    {"LblStanMCaption", "LblStanMin", T::Tytul},
    {"LblStanMCaption_00001", "LblStanMax", T::Tytul},
    {"LblDokumCaption_00001", "LblDokument", T::Tytul},
    {"LblUzytkCaption", "LblUzytkownik", T::Tytul},
    {"LRemZamyCaption", "LRemZamyka", T::Tytul},
    {"CbRemZamItems", "CbRemZamyka", T::Pozycje},
    {"LblTowarCaption", "LblTowar", T::Tytul},
    {"LblAsortCaption", "LblAsortyment", T::Tytul},
    {"LblKategCaption", "LblKategorie", T::Tytul},
    {"LblDostaCaption_00001", "LblDostawcy", T::Tytul},
    {"LblArtykCaption", "LblArtykul", T::Tytul},
    {"LblPozioCaption", "LblPoziom", T::Tytul},
    {"StatBarButtons1Text_00001", "PrevCtrl", T::Przycisk},
    {"StatBarButtons1Text_00002", "NextCtrl", T::Przycisk},
    {"StatBarButtons1Text_00003", "Enter", T::Przycisk},
    {"StatBarButtons1Text_00004", "CtrlEnter", T::Przycisk},
    {"StatBarButtons1Text_00005", "OK", T::Przycisk},
    {"StatBarButtons1Text_00006", "Anuluj", T::Przycisk},
    {"StatBarButtons1Text_00007", "Zapisz", T::Przycisk},
    {"StatBarButtons1Text_00008", "sbInfo", T::Przycisk},
    {"LblNumerCaption", "LblNumer", T::Tytul},
    {"StatBarButtonsExpParamText_00001", "ExpParam", T::Przycisk},
    {"StatBarButtonsImpParamText_00001", "ImpParam", T::Przycisk},
    {"LblOdDatCaption_00004", "LblOdDaty2", T::Tytul},
    {"LblDoDatCaption_00002", "LblDoDaty2", T::Tytul},
    {"CbOkres2Caption_00001", "CbOkres2", T::Tytul},
    {"LblCzas1Caption", "LblCzas1", T::Tytul},
    {"LblCzas2Caption", "LblCzas2", T::Tytul},
    {"LblNazwaCaption", "LblNazwaSklepu", T::Tytul},
    {"CbNazwaSItems", "CbNazwaSklepu", T::Pozycje},
    {"LblTowarCaption_00001", "LblTowaryDostawcow", T::Tytul},
    {"LblOkresCaption", "LblOkresyDat", T::Tytul},
    {"LblParamCaption_00036", "LblParametryKontrahentow", T::Tytul},
    {"LblTypyTCaption", "LblTypyTowarow", T::Tytul},
    {"SbTypyToHint", "SbTypyTowarow", T::Podpowiedz},
};
}  // namespace

// Returns the table itself, not a copy.
const std::vector<TTekstFiltra>& TekstyFiltra() { return kTeksty; }

// Every caller passes the Polish text as domyslny beside its id, so each call site carries its own
// default.
AnsiString TekstFiltra(const char* id, const char* domyslny) {
  return TMLgTools::GetString(kSekcjaFiltra, id, 0, domyslny);
}

// Both come from the framework's section, not from kTeksty. TakNie in the layout puts TekstNie
// first, so item 0 of such a box is no and item 1 yes.
AnsiString TekstNie() { return TMLgTools::GetString("OrxRap_rapbase", "TOrxRapBORX_RAP__00013", 0, "nie"); }
AnsiString TekstTak() { return TMLgTools::GetString("OrxRap_rapbase", "TOrxRapBORX_RAP__00010", 0, "tak"); }
