// The filter window's own status-bar buttons: "OK" with its checks and the take-over of the
// controls into the options, "Anuluj", "Zapisz", "sbInfo" and the parameter export and import.
#include <cmath>
#include <memory>

#include "platform/brk/MConfig.h"
#include "platform/brk/DialogService.h"
#include "platform/brk/TxTools.h"
#include "platform/vcl/StatusButtonBar.h"
#include "reports/windows/MEditor.h"
#include "reports/base/KomunikatyRaportu.h"
#include "reports/base/OrxRapBase.h"
#include "reports/filter/FiltrTeksty.h"
#include "reports/filter/FmRapFiltrObrMag.h"

namespace {

double DzienDaty(TDateTime d) { return std::floor(d.Val); }

// Whether the periods [p1, k1] and [p2, k2] share a day.
bool OkresyNachodza(double p1, double k1, double p2, double k2) {
  // Two periods overlap when either holds an end of the other or lies wholly inside it, and
  // touching ends count. For example, [10, 12] and [12, 15] overlap because 12 is in both, while
  // [10, 11] and [12, 15] match no clause and give false.
  return (p1 == p2 && k1 == k2) || (p1 >= p2 && k1 <= k2) || (p1 >= p2 && p1 <= k2) || (k1 >= p2 && k1 <= k2) ||
         (p2 >= p1 && k2 <= k1) || (p2 >= p1 && p2 <= k1) || (k2 >= p1 && k2 <= k1);
}

// The code of the chosen entry as an integer; 0 when none is chosen or it is not a number.
int KodWybranego(const TListaKodow& kody, int indeks) {
  // An index out of range, including the -1 of a combo box with nothing chosen, gives 0 rather
  // than reading past the code list.
  if (indeks < 0 || indeks >= static_cast<int>(kody.size())) return 0;
  // The code list runs parallel to the combo box items, so the item index picks its code; ToIntDef
  // turns a code that is not a number into 0.
  return kody[static_cast<size_t>(indeks)].ToIntDef(0);
}

// Swaps the window's parameter list for a scratch one for the length of one export or import.
class ListaZastepcza {
public:
  // Keeps a reference to the caller's pointer and points it at the member scratch list, so while
  // this object lives every use of that pointer, ZapiszParametr and OdczytajParametr included,
  // reads and writes the scratch list.
  explicit ListaZastepcza(TMConfig*& lista) : lista_(lista), poprzednia_(lista) { lista_ = &zastepcza_; }
  // Puts the pointer back before the member list is destroyed, also when the export or import
  // throws, so the caller is never left pointing at a freed list.
  ~ListaZastepcza() { lista_ = poprzednia_; }
  // Copying is barred because each copy would put the pointer back again when it is destroyed.
  ListaZastepcza(const ListaZastepcza&) = delete;
  ListaZastepcza& operator=(const ListaZastepcza&) = delete;

private:
  TMConfig*& lista_;
  // The pointer as it was before the swap, restored by the destructor.
  TMConfig* poprzednia_;
  TMConfig zastepcza_;
};

}  // namespace

// Handles the window's own status-bar buttons by name and returns true once one is handled; every
// other button goes to the base class. Each own button returns false at once when moznaB is false.
bool TFmRapFiltrObrMag::ObsluzPrzycisk(TMStatusButton* przycisk, bool moznaA, bool moznaB) {
  // Shows a filter message through ZdarzenieKomunikatu; messages numbered 1 to 5 get an empty
  // title, and 6 and up get the report information title.
  auto komunikat = [this](int nr, const char* id, const char* tekst) {
    const AnsiString tytul = nr <= 5 ? AnsiString() : ORX_RAP_INFORMACJA();
    PokazKomunikat(ZdarzenieKomunikatu, TekstFiltra(id, tekst), tytul, 0, 1, 1);
  };
  if (przycisk->HasName("OK")) {
    if (!moznaB) return false;
    // With the checks switched off, OK stops here: nothing is taken over and no modal result is
    // set.
    if (!CzySprawdzacPrzyOK()) return true;
    // Dates are compared by whole days, so a start later in the day than the end on the same date
    // passes here and is left to the time check below.
    if (PanDaty->GetVisible() && DTPDataPocz->GetVisible() && DTPDataKon->GetVisible() &&
        DzienDaty(DTPDataPocz->GetDate()) > DzienDaty(DTPDataKon->GetDate())) {
      komunikat(1, "pFiObsluzPrTxToolsMsgBox", "Data początkowa nie może być późniejsza niż data końcowa");
      return true;
    }
    if (PanDaty2->GetVisible() && DTPDataPocz2->GetVisible() && DTPDataKon2->GetVisible() &&
        DzienDaty(DTPDataPocz2->GetDate()) > DzienDaty(DTPDataKon2->GetDate())) {
      komunikat(2, "pFiObsluzPrTxToolsMsgBox_00003",
                "Data początkowa okresu drugiego nie może być późniejsza niż data końcowa tego okresu");
      return true;
    }
    // Uses the full date-time values, and only when the second period is switched on; periods that
    // share even one end day are refused, as OkresyNachodza shows.
    if (PanDaty->GetVisible() && PanDaty2->GetVisible() && CbOkres2->GetChecked() &&
        OkresyNachodza(DTPDataPocz->GetDateTime().Val, DTPDataKon->GetDateTime().Val,
                       DTPDataPocz2->GetDateTime().Val, DTPDataKon2->GetDateTime().Val)) {
      komunikat(3, "pFiObsluzPrTxToolsMsgBox_00001", "Daty analizowanych okresów nie mogą się powielać.");
      return true;
    }
    if (PanKasy->GetVisible() && ListaKas->GetIlosc() == 0) {
      // No till chosen means all tills: the user must be allowed at least one.
      TMacSetOfIntegers zablokowane(100);
      // Fills the set with the tills blocked for the user; the list is then loaded with all tills
      // so the blocked ones can be removed and the rest counted.
      TDmORXListaKas::SpiszZablokowaneUrzadzeniaUzytkownika(Wykazy, 4, &zablokowane, nullptr, false);
      ListaKas->TrybListy = 2;
      ListaKas->UstawWszystkie(true);
      ListaKas->WczytajZBazy();
      if (ListaKas->GetIlosc() > 0 && !zablokowane.IsEmpty())
        for (int i = ListaKas->GetIlosc() - 1; i >= 0; --i) {
          ListaKas->SetPozycja(i);
          if (zablokowane.Contains(ListaKas->GetId())) ListaKas->Usun();
        }
      const bool brak = ListaKas->GetIlosc() == 0;
      // Empties the list whatever the count, so the chosen set stays empty and still means all
      // tills; the load only served to count them.
      ListaKas->UsunWszystko();
      if (brak) {
        komunikat(4, "pFiObsluzPrTxToolsMsgBox_00002", "Aby kontynuować musi być wybrana przynajmniej jedna kasa");
        return true;
      }
    }
    // The time order matters only when the period is a single day; over several days a start time
    // later than the end time is allowed.
    if (PanCzas->GetVisible() && DtpTime1->GetTime().Val > DtpTime2->GetTime().Val &&
        DzienDaty(DTPDataPocz->GetDate()) == DzienDaty(DTPDataKon->GetDate())) {
      komunikat(5, "pFiObsluzPrTxToolsMsgBox_00004", "Czas początkowy nie może być późniejszy niż czas końcowy");
      return true;
    }
    if (PanNumer->GetVisible() && !ZHarmonogramu) {
      // A number still being typed is taken over on leaving its editor.
      PrzejdzDoKontrolki(false);
      PrzejdzDoKontrolki(true);
    }
    // Stock limits still being typed are taken over; one that is no number stops OK with a
    // message naming its field.
    if (PanStany->GetVisible())
      for (TMEditor* e : {MEdStanMin, MEdStanMax}) e->HideEditorNoMove();
    // Take-over.
    KVNKodSklepu = EdKVNKodSklepu->GetText();
    KVNKatalog = EdKVNKatalog->GetText();
    // Wybor holds the choice number, not the combo index; GetWybor maps one to the other and gives
    // 0 when PanWybor is hidden.
    Wybor = GetWybor();
    // Index 1 is "tak" in the nie/tak items, so any other index, including none, reads as false.
    PominZerowe = CbPominZerowe->GetItemIndex() == 1;
    PominUsunieteTow = CbPominUsTow->GetItemIndex() == 1;
    Okres2 = PanDaty2->GetVisible() && CbOkres2->GetChecked();
    WyliczWartPocz = PanWyliczWartPocz->GetVisible() && CbWyliczWartPocz->GetItemIndex() == 1;
    // Kinds 5, 9 and 20 keep the raw item index; the others map it through KodyCenyZak because the
    // kalkorn item may be missing. With kalkorn hidden the items are "z dokumentów" and "brak",
    // and index 1 gives code 2, not 1.
    if (!PanCenyZak->GetVisible())
      CenyZak = 0;
    else if (RodzajRaportu == 5 || RodzajRaportu == 9 || RodzajRaportu == 20)
      CenyZak = CbCenyZak->GetItemIndex();
    else
      CenyZak = KodWybranego(KodyCenyZak, CbCenyZak->GetItemIndex());
    CenaObrMag = PanCenaObrMag->GetVisible() ? CbCenaObrMag->GetItemIndex() : 0;
    CenaIlWart = PanCenaIlWart->GetVisible() ? KodWybranego(KodyCenaIlWart, CbCenaIlWart->GetItemIndex()) : 0;
    if (PanMarzaNetBrt->GetVisible()) {
      const int i = CbMarzaNetBrt->GetItemIndex();
      // Indices past the third pick the same net, gross or none choice in the older margin mode:
      // index 4 gives MarzaNetBrt 1 with MarzaWgStarejWersji true, while index 1 gives 1 with it
      // false.
      MarzaWgStarejWersji = i > 2;
      MarzaNetBrt = i > 2 ? i - 3 : i;
      MarzaWStu = CbMarzaWStu->GetItemIndex();
    } else {
      MarzaWgStarejWersji = false;
      MarzaNetBrt = 0;
      MarzaWStu = 0;
    }
    KodNaWydruku = PanKodNaWydruku->GetVisible() ? CbKodNaWydruku->GetItemIndex() : 0;
    // Lists behind a hidden panel are cleared, so a hidden panel passes no choice to the report.
    if (!PanKontrahent->GetVisible()) Kontrahenci.Clear();
    if (!PanDostawca->GetVisible()) Dostawcy.Clear();
    WylWart = PanWylWart->GetVisible() && CbWylWart->GetItemIndex() == 1;
    if (!PanDokument->GetVisible()) NaglowekDokumentu.Czysc();
    if (!PanUzytkownik->GetVisible()) Uzytkownicy.Clear();
    Param1 = PanParam1->GetVisible() ? CbParam1->GetItemIndex() : 0;
    Param2 = PanParam2->GetVisible() ? EdParam2->GetText() : AnsiString();
    Param3 = PanParam3->GetVisible() ? CbParam3->GetItemIndex() : 0;
    Param4 = PanParam4->GetVisible() ? EdParam4->GetText() : AnsiString();
    Param5 = PanParam5->GetVisible() ? CbParam5->GetItemIndex() : 0;
    // RemZamykaOkres is set by any index but 0; RemZamykaOkres2 is set only by index 1 and only
    // for kind 12.
    RemZamykaOkres = PanRemZamyka->GetVisible() && CbRemZamyka->GetItemIndex() != 0;
    RemZamykaOkres2 = PanRemZamyka->GetVisible() && RodzajRaportu == 12 && CbRemZamyka->GetItemIndex() == 1;
    // With the panel hidden, Poziom keeps its earlier value instead of being reset like the
    // options above.
    if (PanPoziom->GetVisible()) Poziom = CbPoziom->GetItemIndex();
    // The document the goods choice needs.
    if ((Wybor == 5 || (RodzajRaportu == 19 && Wybor == 7)) && NaglowekDokumentu.DokId == 0 && RodzajRaportu != 44) {
      komunikat(6, "TxToolsMsgBox_00008", "Najpierw wybierz dokument");
      return false;
    }
    // Choice 7 in any other kind needs a document list, CenyZak equal to 1 and WylWart off. The
    // checks run in that order and stop at the first failure, by which time the options above are
    // already taken over.
    if (Wybor == 7 && RodzajRaportu != 19) {
      if (Dokumenty.IsEmpty()) {
        komunikat(7, "TxToolsMsgBox_00002", "Najpierw wybierz dokument");
        return false;
      }
      if (CenyZak != 1) {
        komunikat(8, "TxToolsMsgBox_00004", "Ustaw ceny zakupu na FIFO");
        return false;
      }
      if (WylWart) {
        komunikat(9, "TxToolsMsgBox_00006", "Rozbicie danych wg kontrahentów musi być wyłączone");
        return false;
      }
    }
    // Dates are stored as whole days, and the second period's pickers are read even when that
    // period is off.
    DataPocz = DzienDaty(DTPDataPocz->GetDate());
    DataKon = DzienDaty(DTPDataKon->GetDate());
    Data2Pocz = DzienDaty(DTPDataPocz2->GetDate());
    Data2Kon = DzienDaty(DTPDataKon2->GetDate());
    // The times keep the full date-time value of the time pickers.
    Czas1 = DtpTime1->GetDateTime();
    Czas2 = DtpTime2->GetDateTime();
    // ZapiszParametry runs before ZdarzenieOK so the caller gets the list with the values just
    // taken over.
    if (ListaParametrow && KonfUzNS >= 0 && ZdarzenieOK) {
      ZapiszParametry();
      ZdarzenieOK(ListaParametrow);
    }
    // A filter run from the schedule with ZapisUstawien on saves the parameters into the list even
    // without an OK event; when both conditions hold, it saves twice.
    if (ListaParametrow && ZHarmonogramu && ZapisUstawien) ZapiszParametry();
    // A window that only collects parameters for its caller closes as cancelled.
    SetModalResult(KonfUzNS < 0 ? mrOk : mrCancel);
    return true;
  }
  if (przycisk->HasName("Anuluj")) {
    if (!moznaB) return false;
    SetModalResult(mrCancel);
    return true;
  }
  if (przycisk->HasName("Zapisz")) {
    if (!moznaB) return false;
    ZatwierdzEdycje();
    // With a parameter list and an OK event the save goes to the caller just as on OK. Otherwise
    // the window's data is saved with ZapiszDaneOdbiorcy, and the message shows only when that
    // reports success outside the schedule.
    if (ListaParametrow && ZdarzenieOK) {
      ZapiszParametry();
      ZdarzenieOK(ListaParametrow);
    } else if (ZapiszDaneOdbiorcy() && !ZHarmonogramu) {
      // The save changes nothing the user sees: it is said.
      TxTools::MsgBox(TekstFiltra("TxtZapisanoDomyslne", "Ustawienia okna zapisano jako domyślne."),
                      TekstFiltra("TxtZapisanoDomyslneTytul", "Informacja"), dlg::MB_ICONINFORMATION);
    }
    return true;
  }
  if (przycisk->HasName("sbInfo")) {
    if (!moznaB) return false;
    // The hidden sbInfo button acts as a click on the Info button in the top panel.
    KliknijPrzycisk(Info);
    return true;
  }
  if (przycisk->HasName("ExpParam")) {
    if (!moznaB) return false;
    try {
      // The export runs against the scratch list, so ZapiszParametry in the callback fills that
      // list and the window's own list stays as it was; the guard puts the pointer back when the
      // block ends or throws.
      ListaZastepcza zastepcza(ListaParametrow);
      TOrxRapBase::ExportParametrow(ListaParametrow, GetCaption(), nullptr,
                                    [this](int, TMConfig*) { ZapiszParametry(); });
    } catch (...) {
      // a failed export leaves the window as it was
    }
    return true;
  }
  if (przycisk->HasName("ImpParam")) {
    if (!moznaB) return false;
    try {
      ListaZastepcza zastepcza(ListaParametrow);
      // The window is reloaded while ListaParametrow still points at the imported scratch list, in
      // the order FormShow uses on first showing: data, second period, then controls.
      if (TOrxRapBase::ImportParametrow(ListaParametrow, GetCaption())) {
        WczytajDaneOdbiorcy();
        UstawOkres2();
        OdswiezKontrolki();
      }
    } catch (...) {
      // a failed import leaves the window as it was
    }
    return true;
  }
  // Buttons the window does not own, such as the base's navigation, are handled by the base.
  return TFmORXRapDlgBase::ObsluzPrzycisk(przycisk, moznaA, moznaB);
}
