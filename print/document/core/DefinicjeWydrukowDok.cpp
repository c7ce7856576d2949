/*
 * Reads the print definitions file line by line and keeps the lines whose code matches the print
 * code, folding the fuel-station, gastronomy and variant forms into it. WczytajListeWydrukow picks
 * the language's file or the default one, calls WczytajDefinicje and turns its failures into
 * EORXPrintError. Ustawienia and PlikProjektu then read a kept line's fields through Pole.
 */
#include "print/document/core/DefinicjeWydrukowDok.h"

#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>

#include "print/document/core/ORXPrintError.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Zasoby.h"

namespace {

// True only for an existing regular file; a folder of that name counts as missing.
bool Istnieje(const AnsiString& sciezka) {
  struct stat st{};
  return stat(sciezka.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Removes the first occurrence of `co` from `s`.
void UsunPierwsze(AnsiString& s, const char* co) {
  std::string t = s.str();
  size_t i = t.find(co);
  if (i != std::string::npos) s = AnsiString(t.erase(i, std::char_traits<char>::length(co)));
}

// Field n as an integer; `brak` both when the line has fewer fields and when the field is no
// number.
int Liczba(const AnsiString& linia, int n, int brak) {
  AnsiString p;
  return TDefinicjeWydrukowDok::Pole(linia, n, p) ? p.ToIntDef(brak) : brak;
}

const char kFolder[] = "Dokumenty/";
const char kPlik[] = "DokDruki.def";

}  // namespace

bool TDefinicjeWydrukowDok::Pole(const AnsiString& linia, int n, AnsiString& pole) {
  const std::string& s = linia.str();
  size_t od = 0;
  // Skips n - 1 separators; for n of 0 or less none is skipped and field 1 comes back. Example:
  // "FV; faktura ;Opis" with n = 2 gives "faktura".
  for (int i = 1; i < n; ++i) {
    size_t sr = s.find(';', od);
    if (sr == std::string::npos) return false;
    od = sr + 1;
  }
  size_t sr = s.find(';', od);
  // The last field runs to the end of the line, so a line without ';' has only field 1.
  pole = AnsiString(s.substr(od, sr == std::string::npos ? std::string::npos : sr - od)).Trim();
  return true;
}

void TDefinicjeWydrukowDok::WczytajDefinicje(const AnsiString& plik, const AnsiString& kod,
                                             TMacSetOfIntegers* indeksyZbart, int poziomCen) {
  // The earlier results are dropped first, so a failure to open the file below leaves the lists
  // empty.
  ListaDefinicji.clear();
  Opisy.clear();
  if (indeksyZbart) indeksyZbart->Clear();
  const AnsiString k = kod.Trim().UpperCase();
  const AnsiString zbart = k + "_ZBART";
  std::ifstream f(plik.c_str(), std::ios::binary);
  if (!f) throw Exception("Nie można otworzyć pliku " + plik);
  std::string wiersz;
  while (std::getline(f, wiersz)) {
    AnsiString linia = AnsiString(wiersz).Trim();
    if (linia.IsEmpty()) continue;
    AnsiString p1, projekt, opis;
    if (!Pole(linia, 1, p1)) continue;
    p1 = p1.UpperCase();
    if (p1.IsEmpty()) continue;
    // Example with code "PA": "PA_ZBART_PTRL" is kept only at fuel stations and becomes
    // "PA_ZBART", so it goes on as a variant entry; the stored line loses its first "_PTRL" too.
    if (p1 == k + "_PTRL" || p1 == zbart + "_PTRL") {
      if (!CzyStacjaPaliw) continue;
      UsunPierwsze(p1, "_PTRL");
      UsunPierwsze(linia, "_PTRL");
    } else if (p1 == k + "_GASTRO" || p1 == zbart + "_GASTRO") {
      if (!CzyGastronomia) continue;
      UsunPierwsze(p1, "_GASTRO");
      UsunPierwsze(linia, "_GASTRO");
    }
    bool wariant = p1 == zbart;
    // Past this check indeksyZbart is non-null whenever wariant holds, which the Add below relies
    // on.
    if (!(p1 == k || (wariant && indeksyZbart))) continue;
    if (!Pole(linia, 2, projekt) || !Pole(linia, 3, opis) || projekt.IsEmpty() || opis.IsEmpty()) continue;
    // For REM, price levels 1-4 drop layouts holding "CZakSprz" after their first character,
    // levels 5-7 those holding "CSprzZak"; other levels keep all.
    if (k == "REM") {
      const char* pomin = poziomCen >= 1 && poziomCen <= 4 ? "CZakSprz" : poziomCen >= 5 && poziomCen <= 7 ? "CSprzZak" : nullptr;
      if (pomin && projekt.str().find(pomin, 1) != std::string::npos) continue;
    }
    ListaDefinicji.push_back(linia);
    // The index is the entry's place in ListaDefinicji, which Opisy mirrors one for one.
    if (wariant) indeksyZbart->Add(static_cast<int>(ListaDefinicji.size()) - 1);
    Opisy.push_back(opis);
  }
  // getline stops both at end of file and on error; only bad() tells a read failure apart.
  if (f.bad()) throw Exception("Błąd odczytu pliku " + plik);
}

void TDefinicjeWydrukowDok::WczytajListeWydrukow(const AnsiString& binaria, const AnsiString& jezyk, int poziomCen) {
  AnsiString plik;
  if (!jezyk.IsEmpty()) {
    // The language's file comes first; a missing one falls back to the default folder's file.
    plik = PlikZasobu(binaria, AnsiString(kFolder) + jezyk + "/" + kPlik);
    if (!Istnieje(plik)) plik = AnsiString();
  }
  // The set describes the list read now, also when the variants are not offered.
  IndeksyZbart.Clear();
  if (plik.IsEmpty()) plik = PlikZasobu(binaria, AnsiString(kFolder) + kPlik);
  try {
    WczytajDefinicje(plik, KodWydruku, CzyWariantZbart ? &IndeksyZbart : nullptr, poziomCen);
  } catch (const EORXPrintError&) {
    throw;
  } catch (const Exception& e) {
    throw EORXPrintError(4011, plik, &e);
  } catch (const std::exception& e) {
    const Exception powod(e.what());
    throw EORXPrintError(4011, plik, &powod);
  }
  // Raised after a successful read that kept nothing for KodWydruku. Otherwise the first entry is
  // selected, and the choice is offered only with two entries or more.
  if (ListaDefinicji.empty()) throw EORXPrintError(4012, KodWydruku);
  Wybrany = 0;
  WyborDostepny = ListaDefinicji.size() >= 2;
}

TUstawieniaDefinicji TDefinicjeWydrukowDok::Ustawienia(const AnsiString& linia) {
  TUstawieniaDefinicji u;
  Pole(linia, 2, u.Projekt);
  AnsiString p;
  // Only the first character of fields 4 and 5 counts, in either case; a missing field keeps the
  // default.
  u.ZnacznikB = Pole(linia, 4, p) && !p.IsEmpty() && (p.str()[0] == 'B' || p.str()[0] == 'b');
  if (Pole(linia, 5, p) && !p.IsEmpty()) {
    char c = p.str()[0];
    u.Orientacja = c == 'P' || c == 'p' ? 1 : c == 'L' || c == 'l' ? 2 : 0;
  }
  // Fields 6-9 are the four margins, -1 when absent or not a number; fields 10 and 11 are the
  // shifts, 0 then.
  for (int i = 0; i < 4; ++i) u.Marginesy[i] = Liczba(linia, 6 + i, -1);
  u.PrzesuniecieX = Liczba(linia, 10, 0);
  u.PrzesuniecieY = Liczba(linia, 11, 0);
  return u;
}

AnsiString TDefinicjeWydrukowDok::PlikProjektu(const AnsiString& binaria, const AnsiString& jezyk,
                                               const AnsiString& linia) {
  AnsiString projekt;
  Pole(linia, 2, projekt);
  if (!jezyk.IsEmpty()) {
    // Example: layout "Faktura" with language "EN" looks for "Dokumenty/EN/Faktura.m5p" before
    // "Dokumenty/Faktura.m5p".
    AnsiString p = PlikZasobu(binaria, AnsiString(kFolder) + jezyk + "/" + projekt + ".m5p");
    if (Istnieje(p)) return p;
  }
  return PlikZasobu(binaria, AnsiString(kFolder) + projekt + ".m5p");
}
