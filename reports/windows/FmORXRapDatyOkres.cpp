/*
 * Implements the period dialog from tables of controls, status-bar buttons and language texts. The
 * constructor fills in the default period, from 30 days back to today. ObsluzPrzycisk commits the
 * edits and checks the order of the two days on OK. WybierzDatyOkresu restores the window
 * placement, applies the caller's days, shows the dialog modally, saves the placement, and copies
 * the days back only on OK.
 */
#include "reports/windows/FmORXRapDatyOkres.h"

#include <cmath>

#include "platform/brk/MLgTools.h"
#include "platform/brk/TxTools.h"
#include "platform/vcl/FormBuilder.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/OrxControls.h"
#include "platform/vcl/StatusButtonBar.h"
#include "reports/windows/OknoDialogu.h"
#include "reports/windows/PrzyciskiDialogu.h"

namespace {

const char* const kSekcjaDatyOkres = "OrxRap_FOrxDtOk";
const char* const kKluczDatyOkres = "Okna\\Raporty\\DatyOkres";

using OknoDatyOkres = TFmORXRapDatyOkres;
constexpr vcl::TControlDesc kKontrolkiDatyOkres[] = {
    {vcl::Field<&OknoDatyOkres::LOpisOkresOd>(), "LOpisOkresOd", "", "Okres od:", 16, 12, 60, 13},
    {vcl::Field<&OknoDatyOkres::DTPDataOd>(), "DTPDataOd", "", nullptr, 96, 8, 137, 21},
    {vcl::Field<&OknoDatyOkres::LOpisOkresDo>(), "LOpisOkresDo", "", "Okres do:", 16, 40, 60, 13},
    {vcl::Field<&OknoDatyOkres::DTPDataDo>(), "DTPDataDo", "", nullptr, 96, 36, 137, 21},
};

// OK is bound to F2 and Anuluj to Esc.
constexpr TPrzyciskDialogu kPrzyciskiDatyOkres[] = {{"OK", "OK", VK_F2}, {"Anuluj", "Anuluj", VK_ESCAPE}};

constexpr TTekstDialogu kTekstyDatyOkres[] = {
    {"Caption", ""},
    {"StatBarButtonsOKText", "Przycisk", "OK"},
    {"StatBarButtonsAnulujText", "Przycisk", "Anuluj"},
};

}  // namespace

TFmORXRapDatyOkres::TFmORXRapDatyOkres(TComponent* owner) : TFmORXRapDlgBase(owner) {
  SetCaption("Daty okresu");
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu);
  vcl::BuildControls(this, kKontrolkiDatyOkres);
  DodajPrzyciski(StatBar, kPrzyciskiDatyOkres);
  SetClientWidth(249);
  SetClientHeight(96);
  UstawTekstyDialogu(this, StatBar, nullptr, kSekcjaDatyOkres, kTekstyDatyOkres);
  // The current caption is passed as the default, so a missing language entry keeps the built-in
  // text.
  LOpisOkresOd->SetCaption(TMLgTools::GetString(kSekcjaDatyOkres, "LOpisOkrCaption", 0, LOpisOkresOd->GetCaption()));
  LOpisOkresDo->SetCaption(TMLgTools::GetString(kSekcjaDatyOkres, "LOpisOkrCaption_00001", 0, LOpisOkresDo->GetCaption()));
  // The date is floored to drop the time of day. For example, day 45000.75 becomes 45000, so the
  // period starts on 44970.
  const TDateTime dzis(std::floor(Date().Val));
  DTPDataOd->SetDateTime(TDateTime(dzis.Val - 30));
  DTPDataDo->SetDateTime(dzis);
}

bool TFmORXRapDatyOkres::ObsluzPrzycisk(TMStatusButton* przycisk, bool moznaA, bool moznaB) {
  if (przycisk->HasName("OK")) {
    // moznaB is false while a drop-down, menu or grid in extended edit holds the keys; the button
    // is then left unhandled.
    if (!moznaB) return false;
    // Edits are committed before the comparison, so a date still being typed counts.
    ZatwierdzEdycje();
    // Equal days are accepted; only a first day after the last one is refused.
    if (DTPDataOd->GetDateTime().Val > DTPDataDo->GetDateTime().Val) {
      TxTools::MsgBox(TMLgTools::GetString(kSekcjaDatyOkres, "TFmORXRaObsluzPrstr", 0,
                                           "Data początkowa nie może być późniejsza niż data końcowa"),
                      TMLgTools::GetString(kSekcjaDatyOkres, "zPrTxToolsMsgBoxstrc_str", 0, "Uwaga"), 48);
      return false;
    }
    SetModalResult(mrOk);
    return true;
  }
  if (przycisk->HasName("Anuluj")) {
    if (!moznaB) return false;
    SetModalResult(mrCancel);
    return true;
  }
  // Other buttons go on to the embedded forms.
  return TFmORXRapBase::ObsluzPrzycisk(przycisk, moznaA, moznaB);
}

bool WybierzDatyOkresu(int& od, int& do_) {
  auto okno = UtworzDialog<TFmORXRapDatyOkres>(nullptr);
  okno->WczytajParametryOkna(kKluczDatyOkres, nullptr);
  // The controls are refreshed before the caller's days are applied, so the days are not
  // overwritten.
  okno->OdswiezKontrolki();
  // A value of -1 keeps the default day set by the constructor.
  if (od != -1) okno->DTPDataOd->SetDateTime(TDateTime(od));
  if (do_ != -1) okno->DTPDataDo->SetDateTime(TDateTime(do_));
  const bool ok = okno->ShowModal() == mrOk;
  // The placement is saved whether the dialog was confirmed or cancelled.
  okno->ZapiszParametryOkna(kKluczDatyOkres, nullptr);
  if (ok) {
    // Flooring drops any time part, for example 45000.6 becomes 45000.
    od = static_cast<int>(std::floor(okno->DTPDataOd->GetDateTime().Val));
    do_ = static_cast<int>(std::floor(okno->DTPDataDo->GetDateTime().Val));
  }
  return ok;
}
