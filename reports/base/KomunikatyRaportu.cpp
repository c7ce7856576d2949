/*
 * Reads and writes the schedule parameters of a report configuration and routes report messages.
 * Each reader answers an empty or default value for a null configuration or a missing parameter,
 * so callers need no checks. PokazKomunikat sends a text to the log closure of a scheduled run
 * when one is set, otherwise to a message box. PrzekazKomunikat only ever uses the closure.
 */
#include "reports/base/KomunikatyRaportu.h"

#include "platform/brk/DateTools.h"
#include "platform/brk/MConfig.h"
#include "platform/brk/TxTools.h"

namespace {
// These are the names DodajNazwyParametrowHarmonogramu appends, in this order. A name added here
// reaches every list filled from it.
const char* const kParametryHarmonogramu[] = {
    "RaportZHarmonogramu",           "UruchomionyRapZHarmonogramu",  "DataZleceniaHarmonogramu",
    "TowIdsyZHarmonogramu",          "KontrIdsyZHarmonogramu",       "DokIdZHarmonogramu",
    "NrDokZHarmonogramu",            "HarmonogramWysylajEmail",      "HarmonogramAdresEmail",
    "HarmonogramRodzajEksportu",     "HarmonogramEksportDynamiczny", "HarmonogramNazwaPlikuEksportu",
    "HarmonogramKatalogEksportu",    "HarmonogramNazwaRaportu",      "HarmonogramPlikSQL",
    "HarmonogramEdId",               "DokIdKontrZHarmonogramu",      "DokIdWzorceZHarmonogramu",
    "HarmIdZHarmonogramu",
};
}  // namespace

bool CzyRaportZHarmonogramu(TMConfig* konfiguracja) {
  // Only the presence of the parameter counts; its value is not read.
  return konfiguracja && konfiguracja->FindParam("RaportZHarmonogramu");
}

bool CzyUruchomionyRapZHarmonogramu(TMConfig* konfiguracja) {
  return konfiguracja && konfiguracja->FindParam("UruchomionyRapZHarmonogramu");
}

TDateTime GetDataZleceniaHarmonogramu(TMConfig* konfiguracja) {
  if (!konfiguracja) return TDateTime();
  TMCfgParam* p = konfiguracja->FindParam("DataZleceniaHarmonogramu");
  if (!p) return TDateTime();
  try {
    TdtTools t;
    // The stamp is read with format 13 and only its date part is kept, so any time of day is
    // dropped.
    t.FromString(p->GetValue(), 13);
    return t.Date();
  } catch (const Exception&) {
    return TDateTime();  // an unreadable stamp counts as no order date
  }
}

AnsiString GetParametrHarmonogramu(TMConfig* konfiguracja, const AnsiString& nazwa) {
  if (!konfiguracja) return AnsiString();
  TMCfgParam* p = konfiguracja->FindParam(nazwa);
  return p ? p->GetValue() : AnsiString();
}

int GetParametrHarmonogramuInt(TMConfig* konfiguracja, const AnsiString& nazwa) {
  AnsiString w = GetParametrHarmonogramu(konfiguracja, nazwa);
  // An empty value and a non-integer both give -1, so they cannot be told apart from a stored
  // "-1".
  if (w.IsEmpty()) return -1;
  return w.ToIntDef(-1);
}

void DodajNazwyParametrowHarmonogramu(TStringList* lista) {
  if (!lista) return;
  for (const char* n : kParametryHarmonogramu) lista->Add(n);
}

void UstawRaportZZakladki(TMConfig* konfiguracja, bool zPrzyciskiem) {
  if (!konfiguracja) return;
  // Each flag is added only when absent, so repeated calls leave one copy. An existing value is
  // kept even if it is not "1".
  if (!konfiguracja->FindParam("RaportZZakladki")) konfiguracja->GetParams()->Add("RaportZZakladki", "1");
  if (zPrzyciskiem && !konfiguracja->FindParam("PrzyciskZSekcji"))
    konfiguracja->GetParams()->Add("PrzyciskZSekcji", "1");
}

int PokazKomunikat(const TZapiszLogEvent& zdarzenie, const AnsiString& tekst, const AnsiString& tytul, int flagi,
                   int rodzaj, int wynik) {
  if (!zdarzenie) return TxTools::MsgBox(tekst, tytul, flagi);
  // With a closure no box appears and the caller gets wynik as the user's answer. A non-empty
  // title is put before the text.
  zdarzenie(rodzaj, tytul.IsEmpty() ? tekst : tytul + ": " + tekst);
  return wynik;
}

void PrzekazKomunikat(const TZapiszLogEvent& zdarzenie, const AnsiString& tekst, int rodzaj) {
  if (zdarzenie) zdarzenie(rodzaj, tekst);
}

AnsiString TekstPustejListyTowarowHarmonogramu() {
  return "Raport z harmonogramu wybiera towary z listy (Wybor 0 lub 13), a lista towarów (TowIdsyZHarmonogramu) "
         "jest pusta: podaj identyfikatory towarów albo inny Wybor.";
}
