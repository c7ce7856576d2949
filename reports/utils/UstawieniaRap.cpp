/*
 * Stores and restores report settings in either a configuration set or an opened registry key, and
 * restores combo boxes, check boxes and date pickers from stored texts. When a configuration is
 * given, single values are written only there. Reads try the configuration first and fall back to
 * the registry. Registry values are read only when their kind matches the kind asked for, and
 * writes delete the old value first.
 */
#include "reports/utils/UstawieniaRap.h"

#include "platform/brk/MConfig.h"
#include "platform/brk/MacSetOfIntegers.h"
#include "platform/rtl/Exceptions.h"
#include "platform/vcl/CheckBox.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/DateTimePicker.h"
#include "platform/win/ORXKonfigReg.h"
#include "reports/utils/KonfiguracjaRap.h"

namespace {

// Marks an integer setting whose text did not convert.
constexpr int kBrakLiczby = -999997;

// Both existence and kind must match, so an integer stored where text is asked for reads as
// absent.
bool JestWartoscTypu(TORXKonfigReg* rej, const AnsiString& nazwa, int typ) {
  return rej->ValueExists(nazwa) && static_cast<int>(rej->GetDataType(nazwa)) == typ;
}

// The whole part of a TDateTime is its day number.
int Dni(TDateTime d) { return static_cast<int>(d.Val); }

}  // namespace

void ZapiszWartosc(TMConfig* config, TORXKonfigReg* rej, int typ, AnsiString wartosc, AnsiString nazwa,
                   AnsiString nazwaParametru, AnsiString klucz, bool dlugiTekst) {
  if (config) {
    if (dlugiTekst)
      ZapiszDlugiTekst(config, nazwa, wartosc);
    else if (klucz.IsEmpty() && nazwaParametru.IsEmpty())
      DodajPodwartosc(config, "", nazwa, wartosc);
    else
      DodajPodwartosc(config, klucz, nazwaParametru, wartosc);
    // The registry is not touched when a configuration is given, even if rej is also passed.
    return;
  }
  if (!rej) return;
  // Deleting first lets a value stored under another kind be replaced rather than kept.
  if (rej->ValueExists(nazwa)) rej->DeleteValue(nazwa);
  switch (typ) {
    case tuTekst:
      rej->WriteString(nazwa, wartosc);
      break;
    case tuLiczba: {
      const int v = StrToIntDef(wartosc, kBrakLiczby);
      // A text that is not an integer leaves the value deleted and nothing written, and the text
      // "-999997" takes this path as well.
      if (v != kBrakLiczby) rej->WriteInteger(nazwa, v);
      break;
    }
    case tuZmiennoprzecinkowa:
      try {
        rej->WriteFloat(nazwa, StrToFloat(wartosc));
      } catch (const EConvertError&) {
      }
      break;
    default:
      break;
  }
}

AnsiString WczytajWartosc(TMConfig* config, TORXKonfigReg* rej, int typ, AnsiString nazwa,
                          AnsiString nazwaParametru, AnsiString klucz, bool dlugiTekst) {
  // A configuration with no parameters is skipped entirely, so the registry answers.
  if (config && config->GetParams()->GetCount() > 0) {
    AnsiString wartosc;
    bool jest;
    if (dlugiTekst)
      jest = WczytajDlugiTekst(config, nazwa, wartosc);
    else if (klucz.IsEmpty())
      jest = PobierzParametr(config, nazwa, wartosc);
    else
      jest = PobierzPodwartosc(config, klucz, nazwaParametru, wartosc);
    if (jest) return wartosc;
  }
  if (!rej || !JestWartoscTypu(rej, nazwa, typ)) return AnsiString();
  switch (typ) {
    case tuTekst:
      return rej->ReadString(nazwa);
    case tuLiczba:
      return IntToStr(rej->ReadInteger(nazwa));
    case tuZmiennoprzecinkowa:
      return FloatToStr(rej->ReadFloat(nazwa));
    default:
      return AnsiString();
  }
}

void ZapiszZbiorUstawien(TMConfig* config, TORXKonfigReg* rej, TMacSetOfIntegers* zbior, AnsiString nazwa) {
  // Unlike ZapiszWartosc, this writes the set to both stores when both are given.
  if (config) ZapiszZbior(config, nazwa, zbior);
  if (rej) ZapiszZbiorWRejestrze(zbior, rej, nazwa);
}

void WczytajZbiorUstawien(TMConfig* config, TORXKonfigReg* rej, AnsiString nazwa, TMacSetOfIntegers* zbior) {
  if (!zbior) return;
  zbior->Clear();
  // The registry is read only when WczytajZbior reports that the configuration does not hold the
  // set.
  if (!WczytajZbior(config, nazwa, zbior)) WczytajZbiorZRejestru(zbior, rej, nazwa);
}

void ZapiszZbiorWRejestrze(TMacSetOfIntegers* zbior, TORXKonfigReg* rej, AnsiString prefiks) {
  if (!zbior || !rej) return;
  // Deletes prefiks1, prefiks2 and onward up to the first gap, so a shorter set leaves no stale
  // tail. For example, with 5 old values and 3 new ones, values 4 and 5 are gone.
  for (int n = 1; rej->ValueExists(prefiks + IntToStr(n)); ++n) rej->DeleteValue(prefiks + IntToStr(n));
  for (int i = 0; i < zbior->GetCount(); ++i) rej->WriteInteger(prefiks + IntToStr(i + 1), zbior->GetValues(i));
}

void WczytajZbiorZRejestru(TMacSetOfIntegers* zbior, TORXKonfigReg* rej, AnsiString prefiks) {
  if (!zbior) return;
  zbior->Clear();
  if (!rej) return;
  for (int n = 1; JestWartoscTypu(rej, prefiks + IntToStr(n), tuLiczba); ++n)
    zbior->Add(rej->ReadInteger(prefiks + IntToStr(n)));
}

void ZapiszIndeksListyWRejestrze(TComboBox* lista, TORXKonfigReg* rej, AnsiString nazwa) {
  if (!lista || !rej) return;
  if (rej->ValueExists(nazwa)) rej->DeleteValue(nazwa);
  rej->WriteInteger(nazwa, lista->GetItemIndex());
}

void UstawIndeksListyZRejestru(TComboBox* lista, TORXKonfigReg* rej, AnsiString nazwa) {
  if (!lista) return;
  const int ile = lista->Items()->Count();
  int i = -1;
  if (rej && JestWartoscTypu(rej, nazwa, tuLiczba)) i = rej->ReadInteger(nazwa);
  // A missing or out-of-range index selects the first item, and an empty list is left unchanged.
  if (i >= 0 && i < ile)
    lista->SetItemIndex(i);
  else if (ile > 0)
    lista->SetItemIndex(0);
}

void UstawPoleWyboruZTekstu(AnsiString tekst, TCheckBox* pole, int domyslna) {
  int v = StrToIntDef(tekst, -1);
  // Negative or non-numeric text takes the default; any nonzero result checks the box.
  if (v < 0) v = domyslna;
  if (pole) pole->SetChecked(v != 0);
}

void UstawIndeksListyZTekstu(AnsiString tekst, TComboBox* lista, int domyslny) {
  if (!lista) return;
  const int ile = lista->Items()->Count();
  int v = StrToIntDef(tekst, -1);
  // For example, with 3 items the text "5" falls back to domyslny, and a domyslny of -1 then gives
  // 0.
  if (v < 0 || v >= ile) {
    v = domyslny;
    if (domyslny < 0 || domyslny >= ile) v = 0;
  }
  lista->SetItemIndex(v);
}

void UstawDateZTekstu(AnsiString tekst, TDateTimePicker* data, TDateTime domyslna) {
  int v = StrToIntDef(tekst, -1);
  if (v < 0) v = Dni(domyslna);
  // For example, an empty text with a default whose day is 0 or below selects today.
  if (v <= 0) v = Dni(Date());
  if (data) data->SetDateTime(TDateTime(static_cast<double>(v)));
}
