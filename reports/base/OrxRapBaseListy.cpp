// The report base's lists: re-applying the remembered choices, choosing and reading the items
// of a described list, the standard list descriptions, and the stored choices of check lists.
#include <memory>

#include "platform/brk/MacSetOfIntegers.h"
#include "platform/win/ORXKonfigReg.h"
#include "reports/base/LinieListy.h"
#include "reports/base/OrxRapBase.h"
#include "reports/base/RapDescRec.h"
#include "reports/utils/KonfiguracjaRap.h"

namespace {

// Registry access mask passed to SetAccess by both the write and the read below.
constexpr unsigned kDostep = 0x2021F;

// One key per table key, for example table T gives the ORXWin branch, then T, then
// CheckListyParam.
AnsiString KluczCheckList(const AnsiString& tabela) {
  return AnsiString(kGalazORXWin) + "\\" + tabela + "\\CheckListyParam";
}

}  // namespace

// Re-applies the stored choices through ZmianaListy from a copy. The lists named by
// getKolejnoscList come first, in that order; then every other non-empty choice follows in key
// order. operator[] adds an empty entry for an ordered name that has no choice, and empty entries
// are skipped in both loops.
void TOrxRapBase::PrzywrocWyborList() {
  std::map<AnsiString, AnsiString> kopia = WyborList;
  TStringList kolejnosc;
  if (getKolejnoscList(&kolejnosc))
    for (int i = 0; i < kolejnosc.Count(); ++i) {
      AnsiString& wartosc = kopia[kolejnosc[i]];
      if (wartosc.IsEmpty()) continue;
      // The copy's entry is cleared before the call, so the second loop does not apply this list
      // again.
      const AnsiString w = wartosc;
      wartosc = AnsiString();
      ZmianaListy(kolejnosc[i], w);
    }
  for (const auto& [nazwa, wartosc] : kopia)
    if (!wartosc.IsEmpty()) ZmianaListy(nazwa, wartosc);
}

// Clears ListyPomocnicze, then asks getRapDesc for four fixed list names. The descriptions are
// dropped here, so the only effect is what getRapDesc does itself.
void TOrxRapBase::WczytajOpisyList() {
  ListyPomocnicze.clear();
  for (const char* nazwa : {"Lista11", "Lista12", "Lista21", "Lista22"}) {
    RapDescRec opis;
    getRapDesc(nazwa, &opis);
  }
}

// With a schedule configuration the value is stored there as a long text, cleared first. Otherwise
// it goes to the current user's registry under the table's check-list key, which OpenKey is asked
// to create. When the key cannot be opened, nothing is written.
void TOrxRapBase::ZapiszParametrListy(const AnsiString& lista, const AnsiString& wartosc) {
  if (TMConfig* konfig = GetKonfiguracjaHarmonogramu()) {
    CzyscDlugiTekst(konfig, lista);
    ZapiszDlugiTekst(konfig, lista, wartosc);
    return;
  }
  std::unique_ptr<TORXKonfigReg> reg(TORXKonfigReg::KonfigReg(false));
  reg->SetRootKey(HKEY_CURRENT_USER);
  reg->SetAccess(kDostep);
  if (!reg->OpenKey(KluczCheckList(getTableKey()), true)) return;
  // An existing value is deleted before the new one is written.
  if (reg->ValueExists(lista)) reg->DeleteValue(lista);
  reg->WriteString(lista, wartosc);
  reg->CloseKey();
}

// Reads from the same place ZapiszParametrListy writes to: the schedule configuration when there
// is one, otherwise the registry key opened read-only.
void TOrxRapBase::OdczytajParametrCheckListy(const AnsiString& lista, TMacSetOfIntegers* ids) {
  AnsiString tekst;
  if (TMConfig* konfig = GetKonfiguracjaHarmonogramu()) {
    WczytajDlugiTekst(konfig, lista, tekst);
  } else {
    std::unique_ptr<TORXKonfigReg> reg(TORXKonfigReg::KonfigReg(false));
    reg->SetRootKey(HKEY_CURRENT_USER);
    reg->SetAccess(kDostep);
    if (reg->OpenKeyReadOnly(KluczCheckList(getTableKey()))) {
      if (reg->ValueExists(lista)) tekst = reg->ReadString(lista);
      reg->CloseKey();
    }
  }
  // Empty text or a null set leaves ids untouched, so a list with no stored choice keeps its
  // present contents.
  if (tekst.IsEmpty() || !ids) return;
  ids->Clear();
  TStringList linie;
  linie.SetText(tekst);
  // Each line is "id=role", and the id is added when the role parses to 1 or more. "17=1" adds 17.
  // "17=0" and "17" add nothing, and an id that does not parse adds 0.
  for (int i = 0; i < linie.Count(); ++i) {
    const AnsiString& l = linie[i];
    const int p = l.Pos("=");
    const AnsiString pozycja = p > 0 ? l.SubString(1, p - 1) : l;
    const AnsiString rola = p > 0 ? l.SubString(p + 1, l.Length() - p) : AnsiString();
    if (rola.Trim().ToIntDef(0) >= 1) ids->Add(pozycja.Trim().ToIntDef(0));
  }
}

void TOrxRapBase::PrzygotujOpis(RapDescRec* opis) {
  // A null description is ignored.
  if (opis) NormalizujKluczeListy(opis->DescValues);
}

// Answers -1 when the list has no value description. A negative selected index counts as the first
// item, 0.
int TOrxRapBase::getIndeksWybranego(const AnsiString& lista) {
  RapDescRec opis;
  if (!getListaWartosci(lista, &opis)) return -1;
  return opis.DescItemIndex < 0 ? 0 : opis.DescItemIndex;
}

// The chosen line is split into text and key. A line without a key passes its position instead.
// The change goes to innaNazwa when that is given, otherwise to the list itself.
void TOrxRapBase::WybierzZListy(const AnsiString& lista, int pozycja, const AnsiString& innaNazwa) {
  RapDescRec opis;
  if (!getListaWartosci(lista, &opis) || opis.DescValues.Count() == 0) return;
  AnsiString tekst, klucz;
  PodzielLinieListy(opis.DescValues[pozycja], tekst, klucz);  // raises EListError outside the list
  if (klucz.IsEmpty()) klucz = AnsiString(pozycja);
  ZmianaListy(innaNazwa.IsEmpty() ? lista : innaNazwa, klucz);
}

AnsiString TOrxRapBase::getTekstZListy(const AnsiString& lista, int pozycja) {
  RapDescRec opis;
  if (!getListaWartosci(lista, &opis) || opis.DescValues.Count() == 0) return AnsiString();
  // Out-of-range positions answer empty text instead of raising.
  if (pozycja < 0 || pozycja >= opis.DescValues.Count()) return AnsiString();
  AnsiString tekst, klucz;
  PodzielLinieListy(opis.DescValues[pozycja], tekst, klucz);
  return tekst;
}

AnsiString TOrxRapBase::getNaglowekListy(const AnsiString& lista) {
  RapDescRec opis;
  return getRapDesc(lista, &opis) ? opis.DescCaption : AnsiString();
}

int TOrxRapBase::getLiczbaPozycjiListy(const AnsiString& lista) {
  RapDescRec opis;
  return getRapDesc(lista, &opis) ? opis.DescValues.Count() : 0;
}
