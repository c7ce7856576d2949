/*
 * Edits a list of date periods on a private deep copy. The constructor copies the caller's list
 * into robocza_, and the grid shows one row per period with its number and both dates. The
 * status-bar buttons add, delete or re-enter periods through the period dialog. Only "OK" writes
 * the copy back, after the overlap test when the subclass asks for it, so "Anuluj" leaves the
 * caller's list as it was. The virtual MaksLiczbaOkresow and CzySprawdzacZazebianie let the
 * goods-ageing subclass cap the list at five periods and forbid overlaps, and free helpers test a
 * list for disjoint periods and for a lowest start day.
 */
#include "reports/windows/FmORXRapWykazOkresyDat.h"

#include <cmath>

#include "platform/brk/DateTools.h"
#include "platform/brk/MLgTools.h"
#include "platform/brk/TxTools.h"
#include "platform/vcl/FormBuilder.h"
#include "platform/vcl/Header.h"
#include "platform/vcl/StatusButtonBar.h"
#include "platform/vcl/TextGrid.h"
#include "reports/windows/FmORXRapDatyOkres.h"
#include "reports/windows/OknoDialogu.h"
#include "reports/windows/PrzyciskiDialogu.h"

namespace {

const char* const kSekcjaWykazuOkresow = "OrxRap_FOrxRWOD";

using OknoWykazuOkresow = TFmORXRapWykazOkresyDat;
constexpr vcl::TControlDesc kKontrolkiWykazuOkresow[] = {
    {vcl::Field<&OknoWykazuOkresow::HdKolumny>(), "HdKolumny", "", nullptr, 0, 0, 402, 20, {.Align = alTop}},
    {vcl::Field<&OknoWykazuOkresow::GrKolumny>(), "GrKolumny", "", nullptr, 0, 20, 402, 343, {.Align = alClient}},
};

constexpr TPrzyciskDialogu kPrzyciskiWykazuOkresow[] = {
    {"OK", "OK", VK_F2},
    {"Anuluj", "Anuluj", VK_ESCAPE},
    {"DodajOkres", "Dodaj okres", VK_INSERT},
    {"UsunOkres", "Usuń okres", VK_DELETE},
    {"Szczegoly", "Szczegóły", VK_F7},
};

constexpr TSekcjaDialogu kSekcje[] = {{"Okres", "Okres", 80}, {"DataOd", "Data od", 150, maLeft, true},
                                      {"DataDo", "Data do", 120, maLeft, true}};

constexpr TTekstDialogu kTekstyWykazuOkresow[] = {
    {"StatBarButtonsOKText", "Przycisk", "OK"},
    {"StatBarButtonsAnulujText", "Przycisk", "Anuluj"},
    {"StatBarButtonsDodajOkrText", "Przycisk", "DodajOkres"},
    {"StatBarButtonsUsunOkreText", "Przycisk", "UsunOkres"},
    {"StatBarButtonsSzczegolText", "Przycisk", "Szczegoly"},
    {"HdKolumnSectionsOkresTitle", "Sekcja", "Okres"},
    {"HdKolumnSectionsDataOdTitle", "Sekcja", "DataOd"},
    {"HdKolumnSectionsDataDoTitle", "Sekcja", "DataDo"},
};

// Deep copy: the target is emptied and filled with new TOkresDat objects, so later edits of one
// list never reach the other; an empty source leaves an empty target.
void Kopiuj(const TListaOkresowDat& z, TListaOkresowDat& do_) {
  do_.clear();
  for (const auto& o : z) do_.push_back(std::make_unique<TOkresDat>(o->Od, o->Do));
}

// Inclusive on both ends: for the period 10..20, days 10 and 20 are inside and day 21 is not.
bool W(int dzien, const TOkresDat& o) { return o.Od <= dzien && dzien <= o.Do; }

}  // namespace

TFmORXRapWykazOkresyDat::TFmORXRapWykazOkresyDat(TComponent* owner, TListaOkresowDat* lista)
    : TFmORXRapDlgBase(owner), lista_(lista) {
  vcl::BuildControls(this, kKontrolkiWykazuOkresow);
  DodajSekcje(HdKolumny, kSekcje);
  GrKolumny->SetHeader(HdKolumny);
  GrKolumny->SetRowSelect(true);
  GrKolumny->SetGridLines(false);
  GrKolumny->OnGetText = [this](TObject*, int k, int w, AnsiString& t) { PobierzTekstKomorki(k, w, t); };
  GrKolumny->OnSelectCell = [this](TObject*, int, int, bool&) { OdswiezPasekStatusu(); };
  // The keys of the list are offered as soon as it has the focus, also while it is empty.
  GrKolumny->OnEnter = [this](TObject*) { OdswiezPasekStatusu(); };
  // A double click on a real row acts as the "Szczegoly" button; a click below the last period or
  // on a row index below 0 does nothing.
  GrKolumny->OnCellClick = [this](TObject*, int, int w, bool podwojne) {
    if (podwojne && w >= 0 && w < static_cast<int>(robocza_.size()))
      if (TMStatusButton* b = StatBar->ButtonByName("Szczegoly")) b->DoClick();
  };
  DodajPrzyciski(StatBar, kPrzyciskiWykazuOkresow);
  SetClientWidth(402);
  SetClientHeight(383);
  UstawTekstyDialogu(this, StatBar, HdKolumny, kSekcjaWykazuOkresow, kTekstyWykazuOkresow);
  // A null list starts the dialog empty, and "OK" then has nowhere to copy to.
  if (lista_) Kopiuj(*lista_, robocza_);
}

AnsiString TFmORXRapWykazOkresyDat::SciezkaUstawien() { return "Okna\\Raporty\\RapWykazOkresDat\\"; }

AnsiString TFmORXRapWykazOkresyDat::NazwaOkna() {
  return TMLgTools::GetString(kSekcjaWykazuOkresow, "TFmORXRaNazwaOknreturn", 0, "Okresy dat");
}

AnsiString TFmORXRapWykOkrDatWiekowTow::SciezkaUstawien() {
  return "Okna\\Raporty\\RapWykOkrDatWiekowanieTowarow\\";
}

AnsiString TFmORXRapWykOkrDatWiekowTow::NazwaOkna() {
  return TMLgTools::GetString("OrxRap_FOrxRWWT", "TFmORXRaNazwaOknreturn", 0, "Wiekowanie towarów - okresy dat");
}

void TFmORXRapWykazOkresyDat::PobierzTekstKomorki(int kolumna, int wiersz, AnsiString& tekst) {
  TMSection* s = HdKolumny->GetActiveSections(kolumna);
  if (!s) return;
  // Rows outside the working list get an empty text instead of indexing past the end of robocza_.
  if (wiersz < 0 || wiersz >= static_cast<int>(robocza_.size())) {
    tekst = "";
    return;
  }
  const TOkresDat& o = *robocza_[static_cast<size_t>(wiersz)];
  // The "Okres" column numbers periods from 1 in list order, so the third row shows 3; the dates
  // are whole-day numbers shown through TDateTime in format 1.
  if (s->HasName("Okres")) tekst = AnsiString(wiersz + 1);
  else if (s->HasName("DataOd")) tekst = TdtTools(TDateTime(o.Od)).ToString(1);
  else if (s->HasName("DataDo")) tekst = TdtTools(TDateTime(o.Do)).ToString(1);
  else tekst = "";
}

void TFmORXRapWykazOkresyDat::OdswiezKontrolke(TWinControl* kontrolka) {
  if (kontrolka == GrKolumny) {
    // The row count follows the working list, so each add or delete needs this refresh before it
    // shows.
    GrKolumny->SetRowCount(static_cast<int>(robocza_.size()));
    GrKolumny->Invalidate();
  }
  TFmORXRapBase::OdswiezKontrolke(kontrolka);
}

bool TFmORXRapWykazOkresyDat::BiezacyOkres() const {
  const int r = GrKolumny->GetRow();
  return r >= 0 && r < static_cast<int>(robocza_.size());
}

void TFmORXRapWykazOkresyDat::ModyfikujPrzyciski(TMStatusButtonBar* pasek) {
  const bool siatka = AktywnaKontrolka() == GrKolumny;
  const int maks = MaksLiczbaOkresow();
  const int n = static_cast<int>(robocza_.size());
  auto ustaw = [&](const char* nazwa, bool wlacz) {
    if (TMStatusButton* b = pasek->FindButton(nazwa)) {
      b->SetVisible(wlacz);
      b->SetEnabled(wlacz);
    }
  };
  // A negative maximum means no limit and 0 means no adding at all; with the ageing subclass (5)
  // and five periods listed, 5 < 5 fails and "Dodaj okres" is hidden. Each button is shown and
  // enabled together, and only while the grid has the focus.
  ustaw("DodajOkres", siatka && maks != 0 && (maks < 0 || n < maks));
  ustaw("UsunOkres", siatka && BiezacyOkres());
  ustaw("Szczegoly", siatka && BiezacyOkres());
  TFmORXRapBase::ModyfikujPrzyciski(pasek);
}

void TFmORXRapWykazOkresyDat::OdswiezListe() {
  OdswiezKontrolke(GrKolumny);
  OdswiezPasekStatusu();
}

bool TFmORXRapWykazOkresyDat::ObsluzPrzycisk(TMStatusButton* przycisk, bool moznaA, bool moznaB) {
  const bool siatka = AktywnaKontrolka() == GrKolumny;
  if (przycisk->HasName("OK")) {
    if (!moznaB) return false;
    // Any open edit is committed first, so the overlap check and the copy see the last value.
    ZatwierdzEdycje();
    // When the subclass asks for it, overlapping periods keep the dialog open with a warning;
    // returning false leaves the modal result unset.
    if (CzySprawdzacZazebianie() && !CzyOkresyRozlaczne(robocza_)) {
      TxTools::MsgBox(TMLgTools::GetString(kSekcjaWykazuOkresow, "MRaObsluzPrTxToolsMsgBox", 0,
                                           "Wybrane przedziały dat nie mogą się zazębiać!"),
                      TMLgTools::GetString(kSekcjaWykazuOkresow, "MRaObsluzPrTxToolsMsgBox_00001", 0, "Uwaga"), 64);
      return false;
    }
    SetModalResult(mrOk);
    // Only here is the caller's list replaced, by a fresh deep copy of the working one.
    if (lista_) Kopiuj(robocza_, *lista_);
    return true;
  }
  if (przycisk->HasName("Anuluj")) {
    if (!moznaB) return false;
    SetModalResult(mrCancel);
    return true;
  }
  if (przycisk->HasName("DodajOkres")) {
    if (!moznaB) return false;
    const int maks = MaksLiczbaOkresow();
    // The limit is enforced here as well as through the button's visibility, so a full list
    // refuses the add.
    if (maks > 0 && static_cast<int>(robocza_.size()) >= maks) return false;
    // Both dates start at -1 for a new period; a cancelled period dialog adds nothing.
    int od = -1, do_ = -1;
    if (!WybierzDatyOkresu(od, do_)) return false;
    robocza_.push_back(std::make_unique<TOkresDat>(od, do_));
    OdswiezListe();
    return true;
  }
  if (przycisk->HasName("UsunOkres")) {
    if (!moznaB || !siatka || !BiezacyOkres()) return false;
    // The current row is the index into robocza_, because rows map one to one onto periods.
    robocza_.erase(robocza_.begin() + GrKolumny->GetRow());
    OdswiezListe();
    return true;
  }
  if (przycisk->HasName("Szczegoly")) {
    if (!moznaB || !siatka || !BiezacyOkres()) return false;
    TOkresDat& o = *robocza_[static_cast<size_t>(GrKolumny->GetRow())];
    // The period dialog opens with the current dates, and they are written back only when it is
    // confirmed.
    int od = o.Od, do_ = o.Do;
    if (!WybierzDatyOkresu(od, do_)) return false;
    o.Od = od;
    o.Do = do_;
    OdswiezListe();
    return true;
  }
  return TFmORXRapBase::ObsluzPrzycisk(przycisk, moznaA, moznaB);
}

bool WybierzOkresyWiekowania(TListaOkresowDat* lista) {
  // The dialog reads and writes the list itself; this function only loads and saves the window's
  // placement under the subclass's key, and the save happens whether or not the user confirmed.
  auto okno = UtworzDialog<TFmORXRapWykOkrDatWiekowTow>(nullptr, lista);
  const AnsiString klucz = okno->SciezkaUstawien();
  okno->WczytajParametryOkna(klucz, nullptr);
  okno->OdswiezKontrolki();
  okno->SetCaption(okno->NazwaOkna());
  const bool ok = okno->ShowModal() == mrOk;
  okno->ZapiszParametryOkna(klucz, nullptr);
  return ok;
}

bool CzyOkresyRozlaczne(const TListaOkresowDat& lista) {
  // Every ordered pair is tested, so a period lying inside another is caught through the inner
  // one's ends: for 1..10 and 3..5, day 3 lies in 1..10 and the result is false, while 1..5 and
  // 6..9 pass.
  for (size_t i = 0; i < lista.size(); ++i)
    for (size_t j = 0; j < lista.size(); ++j) {
      if (i == j) continue;
      const TOkresDat& p = *lista[i];
      const TOkresDat& q = *lista[j];
      if (W(p.Od, q) || W(p.Do, q)) return false;
    }
  return true;
}

bool CzyOkresyOdDnia(const TListaOkresowDat& lista, TDateTime dzien) {
  // The time of day is cut off: 100.75 becomes day 100, so a period starting on day 100 passes and
  // one starting on day 99 fails.
  const int d = static_cast<int>(std::floor(dzien.Val));
  for (const auto& o : lista)
    if (o->Od < d) return false;
  return true;
}
