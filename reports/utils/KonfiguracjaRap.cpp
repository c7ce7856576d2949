/*
 * Keeps report settings in TMConfig parameters. A parameter's value holds "key:value" sub-values
 * joined by ';'. Texts or id sets longer than kMaksDlugoscWartosci are spread over numbered
 * parameters name_0, name_1 and so on, and are read back until the first missing number.
 */
#include "reports/utils/KonfiguracjaRap.h"

#include "platform/brk/MacSetOfIntegers.h"

// For example, "Kol" and 2 give "Kol_2".
AnsiString NazwaCzesci(const AnsiString& nazwa, int i) { return nazwa + "_" + IntToStr(i); }

bool PobierzParametr(TMConfig* config, AnsiString nazwa, AnsiString& wartosc) {
  if (!config) return false;
  TMCfgParam* p = config->FindParam(nazwa);
  if (!p) return false;
  wartosc = p->GetValue();
  return true;
}

bool PobierzPodwartosc(TMConfig* config, AnsiString klucz, AnsiString nazwa, AnsiString& wartosc) {
  AnsiString tekst;
  if (!PobierzParametr(config, nazwa, tekst)) return false;
  const AnsiString szukany = klucz + ":";
  // The first "klucz:" in the text is taken, and the value runs to the next ';' or the end. For
  // example, key FTTTP in "FTTTZ:1;FTTTP:0" gives "0".
  const int p = tekst.Pos(szukany);
  if (p == 0) return false;
  AnsiString reszta = tekst.SubString(p + szukany.Length(), tekst.Length());
  const int srednik = reszta.Pos(";");
  if (srednik > 0) reszta = reszta.SubString(1, srednik - 1);
  wartosc = reszta;
  return true;
}

bool DodajPodwartosc(TMConfig* config, AnsiString klucz, AnsiString nazwa, AnsiString wartosc) {
  if (!config) return false;
  TMCfgParam* p = config->FindParam(nazwa);
  if (!p) p = config->GetParams()->Add(nazwa);
  AnsiString tekst = p->GetValue();
  // The sub-value is always appended and never replaced, so writing the same key twice keeps both
  // entries.
  if (!tekst.IsEmpty()) tekst += ";";
  if (!klucz.IsEmpty()) tekst += klucz + ":";
  tekst += wartosc;
  if (tekst.Length() > kMaksDlugoscWartosci) return false;
  p->SetValue(tekst);
  return true;
}

bool ZapiszDlugiTekst(TMConfig* config, AnsiString nazwa, AnsiString tekst) {
  if (!config) return false;
  AnsiString reszta = tekst;
  for (int i = 0; !reszta.IsEmpty(); ++i) {
    AnsiString czesc;
    if (reszta.Length() <= kMaksDlugoscWartosci) {
      czesc = reszta;
      reszta = AnsiString();
    } else {
      czesc = reszta.SubString(1, kMaksDlugoscWartosci);
      reszta = reszta.SubString(kMaksDlugoscWartosci + 1, reszta.Length());
    }
    // Parts go through DodajPodwartosc with an empty key, so a part that already holds text gets
    // ';' and the chunk appended; CzyscDlugiTekst empties the parts beforehand. Its result is not
    // looked at, and the function returns true for any non-null config.
    DodajPodwartosc(config, "", NazwaCzesci(nazwa, i), czesc);
  }
  return true;
}

bool WczytajDlugiTekst(TMConfig* config, AnsiString nazwa, AnsiString& tekst) {
  if (!config) return false;
  tekst = AnsiString();
  int i = 0;
  for (;; ++i) {
    TMCfgParam* p = config->FindParam(NazwaCzesci(nazwa, i));
    if (!p) break;
    tekst += p->GetValue();
  }
  // Returns true once name_0 exists, even when its value is empty.
  return i > 0;
}

void CzyscDlugiTekst(TMConfig* config, AnsiString nazwa) {
  if (!config) return;
  for (int i = 0;; ++i) {
    TMCfgParam* p = config->FindParam(NazwaCzesci(nazwa, i));
    if (!p) break;
    // Only the values are emptied and the parameters stay, so WczytajDlugiTekst still finds them.
    p->SetValue(AnsiString());
  }
}

void UsunParametry(TMConfig* config, AnsiString czescNazwy) {
  if (!config) return;
  // Deletes backwards so that removal does not shift indices not yet visited. A parameter is
  // deleted when czescNazwy occurs anywhere in its name.
  for (int i = config->GetCount() - 1; i >= 0; --i) {
    TMCfgParam* p = config->GetParam(i);
    if (p && p->GetName().Pos(czescNazwy) > 0) config->Delete(i);
  }
}

namespace {
constexpr int kBrakId = -99999999;
}  // namespace

void ZapiszZbior(TMConfig* config, AnsiString nazwa, TMacSetOfIntegers* zbior) {
  if (!config || !zbior) return;
  if (zbior->GetCount() == 0) {
    // An empty set still writes an empty name_0, so WczytajZbior finds it and reports a stored
    // empty set.
    DodajPodwartosc(config, "", NazwaCzesci(nazwa, 0), "");
    return;
  }
  AnsiString acc;
  int k = 0;
  for (int i = 0; i < zbior->GetCount(); ++i) {
    const AnsiString id = IntToStr(zbior->GetValues(i));
    AnsiString kandydat = acc.IsEmpty() ? id : acc + "," + id;
    // An id that would push the part past the limit starts a new part, so no id is split across
    // parts.
    if (kandydat.Length() > kMaksDlugoscWartosci) {
      DodajPodwartosc(config, "", NazwaCzesci(nazwa, k++), acc);
      acc = id;
    } else {
      acc = kandydat;
    }
  }
  if (!acc.IsEmpty()) DodajPodwartosc(config, "", NazwaCzesci(nazwa, k), acc);
}

bool WczytajZbior(TMConfig* config, AnsiString nazwa, TMacSetOfIntegers* zbior) {
  if (zbior) zbior->Clear();
  if (!config) return false;
  int i = 0;
  for (;; ++i) {
    AnsiString wartosc;
    // A parameter file written by hand may give the whole list under the set's own name.
    if (!PobierzParametr(config, NazwaCzesci(nazwa, i), wartosc) && (i > 0 || !PobierzParametr(config, nazwa, wartosc)))
      break;
    // Each field is trimmed and parsed, and unparsable or empty fields are skipped; for example,
    // "3, 5,,x" adds 3 and 5.
    const std::string& s = wartosc.str();
    std::size_t start = 0;
    for (;;) {
      const std::size_t p = s.find(',', start);
      AnsiString pole(s.substr(start, p == std::string::npos ? std::string::npos : p - start));
      const int id = StrToIntDef(pole.Trim(), kBrakId);
      if (id != kBrakId && zbior) zbior->Add(id);
      if (p == std::string::npos) break;
      start = p + 1;
    }
  }
  return i > 0;
}
