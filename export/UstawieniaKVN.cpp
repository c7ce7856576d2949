/*
 * Moves the settings between a TMConfig and TUstawieniaKVN. During one Wczytaj, Czytnik wraps the
 * set and records each required key that is absent or unreadable, which decides the result. Zapisz
 * appends keys in the same names and formats that Wczytaj reads back. ParametryFTP turns the
 * stored texts into the transfer record, and the kvn helpers check or correct single field values.
 */
#include "export/UstawieniaKVN.h"

#include "reports/turnover/export/KodSklepu.h"

namespace {

// Parses the text twice with different fallbacks. A number gives the same value both times, while
// anything else gives 0 and 1, so "7" answers true with 7 and "abc" answers false.
bool JakoLiczba(const AnsiString& tekst, int& wynik) {
  wynik = tekst.ToIntDef(0);
  return wynik == tekst.ToIntDef(1);
}

class Czytnik {
public:
  Czytnik(const TMConfig& zestaw, std::vector<AnsiString>* brakujace) : zestaw_(zestaw), brakujace_(brakujace) {}

  // An absent required key is recorded as missing. A present key whose status is not normal leaves
  // the target unchanged and is not counted.
  void Tekst(const char* nazwa, AnsiString& cel, bool wymagany = true) {
    const TMCfgParam* p = zestaw_.FindParam(nazwa);
    if (!p) {
      if (wymagany) Brak(nazwa);
      return;
    }
    if (p->GetStatus() == TMCfgParam::StatusNormal) cel = p->GetValue();
  }
  void Przelacznik(const char* nazwa, bool& cel) {
    const TMCfgParam* p = zestaw_.FindParam(nazwa);
    if (!p) return Brak(nazwa);
    if (p->GetStatus() != TMCfgParam::StatusNormal) return;
    int v;
    // A value that is not a number is reported missing and the field keeps its value; otherwise
    // any non-zero number is true.
    if (!JakoLiczba(p->GetValue(), v)) return Brak(nazwa);
    cel = v != 0;
  }
  // Consecutive indexes from 0 up to the first one missing.
  void Lista(const char* prefiks, std::vector<int>& cel) {
    // Because the list is cleared first, a set without index 0 yields an empty list that is not
    // counted as missing. An unreadable entry stops the list but keeps the entries before it.
    cel.clear();
    for (int n = 0;; ++n) {
      const TMCfgParam* p = zestaw_.FindParam(AnsiString(prefiks) + IntToStr(n));
      if (!p) break;
      int v;
      if (!JakoLiczba(p->GetValue(), v)) {
        Brak(prefiks + IntToStr(n));
        break;
      }
      cel.push_back(v);
    }
  }
  bool Kompletny() const { return kompletny_; }

private:
  void Brak(const AnsiString& nazwa) {
    kompletny_ = false;
    if (brakujace_) brakujace_->push_back(nazwa);
  }
  const TMConfig& zestaw_;
  std::vector<AnsiString>* brakujace_;
  bool kompletny_ = true;
};

}  // namespace

bool TUstawieniaKVN::Wczytaj(const TMConfig& zestaw, std::vector<AnsiString>* brakujace) {
  Czytnik c(zestaw, brakujace);
  c.Tekst("ParEksportDir", EksportDir);
  c.Tekst("ParIdSklepu", IdSklepu);
  c.Przelacznik("ParOpuscZerowe", OpuscZerowe);
  c.Przelacznik("ParAutoTydzien", AutoTydzien);
  c.Przelacznik("ParAutoMiesiac", AutoMiesiac);
  c.Tekst("ParDzien", Dzien, false);
  // A missing or out-of-range day, such as "31", falls back to the first of the month.
  if (!kvn::DzienPoprawny(Dzien)) Dzien = "1";
  c.Lista("ParAsort", Asortymenty);
  c.Lista("ParKat", Kategorie);
  // When the key is present, only a normal "1" switches SFTP on and anything else leaves CzysFTP
  // as it was. When it is absent, the Tekst call only records the key as missing.
  if (const TMCfgParam* p = zestaw.FindParam("ParCzysFTP")) {
    if (p->GetStatus() == TMCfgParam::StatusNormal && p->GetValue() == "1") CzysFTP = true;
  } else {
    AnsiString pusty;
    c.Tekst("ParCzysFTP", pusty);
  }
  c.Tekst("ParSerwerFTP", SerwerFTP);
  c.Tekst("ParUserFTP", UserFTP);
  c.Tekst("ParHasloFTP", HasloFTP);
  c.Tekst("ParPortFTP", PortFTP);
  c.Tekst("ParTimeoutFTP", TimeoutFTP, false);
  c.Przelacznik("ParDomyslnyPortFTP", DomyslnyPortFTP);
  c.Tekst("ParFolderFTP", FolderFTP);
  c.Przelacznik("ParTrybPasywnyFTP", TrybPasywnyFTP);
  // This runs after both ParDomyslnyPortFTP and ParCzysFTP are read, so the port follows the final
  // protocol (22 for SFTP, 21 for FTP) and replaces any stored port.
  if (DomyslnyPortFTP) PortFTP = IntToStr(kvn::DomyslnyPort(CzysFTP));
  return c.Kompletny();
}

void TUstawieniaKVN::Zapisz(TMConfig& zestaw) const {
  auto dodaj = [&zestaw](const AnsiString& nazwa, const AnsiString& wartosc) {
    TMCfgParam* p = zestaw.GetParams()->Add();
    p->SetName(nazwa);
    p->SetValue(wartosc);
  };
  auto przel = [](bool v) { return AnsiString(v ? "1" : "0"); };
  dodaj("ParEksportDir", EksportDir);
  dodaj("ParIdSklepu", IdSklepu);
  dodaj("ParOpuscZerowe", przel(OpuscZerowe));
  dodaj("ParAutoTydzien", przel(AutoTydzien));
  dodaj("ParAutoMiesiac", przel(AutoMiesiac));
  dodaj("ParDzien", Dzien);
  // Indexes start at 0 without gaps, which Lista needs in order to read every entry back.
  for (size_t n = 0; n < Asortymenty.size(); ++n) dodaj("ParAsort" + IntToStr(long(n)), IntToStr(Asortymenty[n]));
  for (size_t n = 0; n < Kategorie.size(); ++n) dodaj("ParKat" + IntToStr(long(n)), IntToStr(Kategorie[n]));
  dodaj("ParCzysFTP", przel(CzysFTP));
  dodaj("ParSerwerFTP", SerwerFTP);
  dodaj("ParUserFTP", UserFTP);
  dodaj("ParHasloFTP", HasloFTP);
  dodaj("ParPortFTP", PortFTP);
  dodaj("ParTimeoutFTP", TimeoutFTP);
  dodaj("ParDomyslnyPortFTP", przel(DomyslnyPortFTP));
  dodaj("ParFolderFTP", FolderFTP);
  dodaj("ParTrybPasywnyFTP", przel(TrybPasywnyFTP));
}

TParametryFTP TUstawieniaKVN::ParametryFTP() const {
  TParametryFTP p;
  p.Serwer = SerwerFTP;
  p.Uzytkownik = UserFTP;
  p.Haslo = HasloFTP;
  // The text is trimmed first, so " 2222 " gives 2222; a text that is not a number gives 22 or 21
  // depending on CzysFTP.
  p.Port = PortFTP.Trim().ToIntDef(kvn::DomyslnyPort(CzysFTP));
  p.Timeout = TimeoutFTP.Trim().ToIntDef(30000);
  p.TrybPasywny = TrybPasywnyFTP;
  p.Folder = FolderFTP;
  p.CzyModem = false;
  return p;
}

namespace kvn {

bool DzienPoprawny(const AnsiString& tekst) {
  int d = tekst.Trim().ToIntDef(-99999);
  return d >= 1 && d <= 28;
}

AnsiString PoprawTimeout(const AnsiString& tekst) {
  // A valid text is returned as given, untrimmed; "-5" and "abc" both become "30000".
  return tekst.Trim().ToIntDef(-1) < 0 ? AnsiString("30000") : tekst;
}

bool KodSklepuBezpieczny(const AnsiString& kod) { return KodSklepuPoprawny(kod); }

}  // namespace kvn
