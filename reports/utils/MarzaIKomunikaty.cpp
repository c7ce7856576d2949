/*
 * Computes a row's margin from purchase and sale values, turns an exception into display text, and
 * builds the days-since-last-sale explanation from nine language texts of one section, each looked
 * up by id with a Polish default. The export right test reads the connection's program number and
 * the user's set of rights.
 */
#include "reports/utils/MarzaIKomunikaty.h"

#include "platform/brk/DialogService.h"
#include "platform/brk/MException.h"
#include "platform/brk/MLgTools.h"
#include "platform/brk/NumberTools.h"
#include "platform/brk/TxTools.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXWDWykazy.h"

namespace {

constexpr const char* kSekcjaKomunikatow = "OrxRap_RapUtils";

struct TekstJezykowy {
  const char* id;
  const char* domyslny;
};

// The nine parts of the days-since-last-sale message; the option's name goes after the second.
constexpr TekstJezykowy kOpisDniSprzedazy[] = {
    {"PokazOpisParamDniSprz", "Parametr: \"Ilość dni od ostatniej sprzedaży nie większa niż:\"\n"},
    {"PokazOpisParamDniSprz_00001", "brany jest pod uwagę TYLKO I WYŁĄCZNIE gdy zaznaczone jest: \""},
    {"PokazOpisParamDniSprz_00002",
     "Działanie parametru: \"Ilość dni od ostatniej sprzedaży nie większa niż:\" jest następujące:\n"},
    {"PokazOpisParamDniSprz_00003", "- podczas analizy sprzedaży w zadanym \"Okresie analizy sprzedaży\""},
    {"PokazOpisParamDniSprz_00004",
     " zapamiętywana jest data ostatniej sprzedaży towaru z wybranych typów dok. sprzedaży.\n"},
    {"PokazOpisParamDniSprz_00005", "- następnie sprawdzana jest różnica ilości dni między datą ostatniej sprzedaży"},
    {"PokazOpisParamDniSprz_00006", " a datą dzisiejszą.\n"},
    {"PokazOpisParamDniSprz_00007",
     "- jeśli różnica jest większa od ustawionego parametru oraz była jakakolwiek sprzedaż"},
    {"PokazOpisParamDniSprz_00008", " to taki towar jest pomijany."},
};

// Looks the text up by its id in kSekcjaKomunikatow, passing the Polish text as the default.
AnsiString Tekst(const TekstJezykowy& t) { return TMLgTools::GetString(kSekcjaKomunikatow, t.id, 0, t.domyslny); }

}  // namespace

void WyliczMarzeRap(int tryb, TLkTypMarzyProc typMarzy, double& marzaProc, double& marzaKwota, double zakupNetto,
                    double zakupPodatek, double sprzedazNetto, double sprzedazPodatek) {
  // Both are set on every path that reaches the computation below; tryb 2 and unknown modes return
  // first.
  double zakup, sprzedaz;
  switch (tryb) {
    case 0:
      zakup = zakupNetto;
      sprzedaz = sprzedazNetto;
      break;
    case 1:
      zakup = zakupNetto + zakupPodatek;
      sprzedaz = sprzedazNetto + sprzedazPodatek;
      break;
    case 2:
      marzaKwota = 0;
      marzaProc = 0;
      return;
    default:
      // An unknown tryb leaves both outputs as the caller had them.
      return;
  }
  // The amount is set before the percent is tried, e.g. purchase 80 and sale 100 give 20 whatever
  // happens to the percent.
  marzaKwota = sprzedaz - zakup;
  try {
    // When WyliczMarze reports that it could not compute, marzaProc keeps its previous value; only
    // an exception zeroes it.
    bool niePoliczono = false;
    const double proc = TLkMarzaProc::WyliczMarze(sprzedaz, zakup, typMarzy, niePoliczono);
    // Rounded to two decimals, e.g. 33.3333 becomes 33.33.
    if (!niePoliczono) marzaProc = static_cast<double>(TxfTools::Round(proc, 2));
  } catch (...) {
    marzaProc = 0;
  }
}

AnsiString OpisWyjatku(const Exception* e) {
  if (!e) return TMLgTools::GetString(kSekcjaKomunikatow, "OpisWyjatku", 0, "Nieznany wyjątek");
  // Tested by class name so descendants take this path too; the static_cast below relies on this
  // test.
  if (IsNameOfObjectParentClass(e, "EMException")) {
    const auto* m = static_cast<const EMException*>(e);
    AnsiString tekst;
    // Each topic adds one block; an EMException without topics gives an empty text.
    for (int i = 0; i < m->GetTopicCount(); ++i) {
      const TMExceptionTopic* t = m->GetTopics(i);
      tekst += "[" + t->GetCode() + "] " + t->GetTitle() + "\r\n" + t->GetDescription() + "\r\n";
    }
    return tekst;
  }
  return e->Message;
}

AnsiString OpisParametruDniSprzedazy(const AnsiString& nazwaOpcji) {
  // The second part opens a quote around the option's name, and this literal closes it and adds a
  // blank line.
  AnsiString tekst = Tekst(kOpisDniSprzedazy[0]) + Tekst(kOpisDniSprzedazy[1]) + nazwaOpcji + "\".\n\n";
  // Parts 2 to 8 are joined with no separator, relying on their own spaces and newlines.
  for (int i = 2; i < 9; ++i) tekst += Tekst(kOpisDniSprzedazy[i]);
  return tekst;
}

void PokazOpisParametruDniSprzedazy(AnsiString nazwaOpcji) {
  TxTools::MsgBox(OpisParametruDniSprzedazy(nazwaOpcji),
                  TMLgTools::GetString("OrxRap_rapbase", "Informacja", 0, "Informacja"), dlg::MB_ICONINFORMATION);
}

bool CzyZakazEksportuParametrow(TDmORXWDWykazy* wykazy) {
  TORXBazaDanych* baza = wykazy->GetBazaDanych();
  // Only one right is checked per connection: 433 when the program number is 5, otherwise 432;
  // holding the other one does not count.
  const int prawo = baza->GetNumerProgramu() == 5 ? 433 : 432;
  return baza->GetUprawnienia()->Contains(prawo);
}
