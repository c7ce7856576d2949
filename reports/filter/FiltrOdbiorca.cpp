// Recipient settings of the filter window (set "OrxWinKestrovan"), the saved-filter key and
// the unattended confirmation.
#include <initializer_list>
#include <memory>

#include "platform/brk/MException.h"
#include "platform/brk/TxTools.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/win/ORXKonfigReg.h"
#include "reports/filter/names/NazwyRapFiltra.h"
#include "reports/filter/FmRapFiltrObrMag.h"

namespace {

const char* const kZbiorOdbiorcy = "OrxWinKestrovan";
const char* const kZnakiKlucza = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";

// Runs dzialanie on the opened key of the saved filter (made when missing); a failure is shown.
template <class F>
void ZKluczemFiltra(const TFmRapFiltrObrMag* okno, F&& dzialanie) {
  try {
    std::unique_ptr<TORXKonfigReg> reg(TORXKonfigReg::KonfigReg(false));
    reg->SetRootKey(HKEY_CURRENT_USER);
    reg->SetAccess(0x2021F);
    reg->OpenKey(okno->KluczZapisanegoFiltra(), true);
    dzialanie(reg.get());
    reg->CloseKey();
  } catch (...) {
    EMException::ShowCurrentException();
  }
}

}  // namespace

AnsiString TFmRapFiltrObrMag::KluczZapisanegoFiltra() const {
  TORXBazaDanych* baza = Wykazy ? Wykazy->GetBazaDanych() : nullptr;
  AnsiString nazwa = baza ? baza->GetNazwaBazy() : AnsiString();
  nazwa = TxTools(nazwa).NoPl().DelAnyOtherChar(kZnakiKlucza).GetText();
  return AnsiString(kGalazORXWin) + "\\" + KluczOkna + nazwa;
}

void TFmRapFiltrObrMag::WczytajDaneOdbiorcy() {
  // The saved filter of this window and database.
  ZKluczemFiltra(this, [this](TORXKonfigReg* reg) { OdczytajParametry(reg); });
  // The recipient's shop code and folder (a scheduled report takes them from its list).
  if (ZHarmonogramu) return;
  TORXBazaDanych* baza = Wykazy ? Wykazy->GetBazaDanych() : nullptr;
  if (!baza) return;
  // A set that cannot be read is an error the user must see: the export would go out
  // without the recipient's shop code.
  try {
    baza->WczytajKonfiguracje(&MCfg, kZbiorOdbiorcy, true);
  } catch (...) {
    EMException::ShowCurrentException();
    return;
  }
  auto tekst = [this](const char* nazwa) {
    TMCfgParam* p = MCfg.FindParam(nazwa);
    return p ? p->GetAsString() : AnsiString();
  };
  KVNKodSklepu = tekst("KVNKodSklepu");
  KVNKatalog = tekst("KVNKatalog");
  EdKVNKodSklepu->SetText(KVNKodSklepu);
  EdKVNKatalog->SetText(KVNKatalog);
  const bool brakKodu = KVNKodSklepu.IsEmpty();
  CbKVN->SetChecked(brakKodu);
  for (TControl* c : std::initializer_list<TControl*>{EdKVNKodSklepu, EdKVNKatalog, LKVNKodSklepu, LKVNKatalog})
    c->SetEnabled(brakKodu);
}

bool TFmRapFiltrObrMag::ZapiszDaneOdbiorcy() {
  ZKluczemFiltra(this, [this](TORXKonfigReg* reg) { ZapiszFiltr(reg); });
  if (ZHarmonogramu) return true;
  TORXBazaDanych* baza = Wykazy ? Wykazy->GetBazaDanych() : nullptr;
  if (!baza) return true;
  // A failed save is shown: the user must know the recipient settings were not stored.
  try {
    MCfg.GetParams()->Clear();
    MCfg.GetParams()->Add("KVNKodSklepu", EdKVNKodSklepu->GetText());
    MCfg.GetParams()->Add("KVNKatalog", EdKVNKatalog->GetText());
    baza->ZapiszKonfiguracje(&MCfg, kZbiorOdbiorcy);
  } catch (...) {
    EMException::ShowCurrentException();
    return false;
  }
  return true;
}

bool TFmRapFiltrObrMag::ZatwierdzAutomatycznie() {
  CbWybor->Items()->Clear();
  for (int w = 0; w <= 17; ++w)
    if (DozwoloneWybory.test(static_cast<size_t>(w))) CbWybor->Items()->Add(NazwaRapWyboru(w));
  WczytajDaneOdbiorcy();
  OdswiezKontrolki();
  // OK sets the window's result when it takes the options over, and leaves none when it refuses.
  SetModalResult(mrNone);
  if (TMStatusButton* ok = StatBar->ButtonByName("OK")) ok->DoClick();
  return GetModalResult() != mrNone;
}
