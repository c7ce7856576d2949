#include "platform/office/EksportXls.h"


#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <tuple>

#include "platform/office/LibXlsxWriter.h"
#include "platform/rtl/BladSystemu.h"
#include "platform/win/Shell.h"

namespace {

bool CzytajLiczbe(const std::string& tekst, double& wynik) {
  std::string t = tekst;
  std::replace(t.begin(), t.end(), ',', '.');
  if (t.empty() || std::isspace(static_cast<unsigned char>(t.front()))) return false;
  char* koniec = nullptr;
  errno = 0;
  double v = std::strtod(t.c_str(), &koniec);
  if (errno != 0 || koniec != t.c_str() + t.size() || !std::isfinite(v)) return false;
  wynik = v;
  return true;
}

bool CzytajCalkowita(const std::string& tekst, long long& wynik) {
  if (tekst.empty() || std::isspace(static_cast<unsigned char>(tekst.front()))) return false;
  char* koniec = nullptr;
  errno = 0;
  long long v = std::strtoll(tekst.c_str(), &koniec, 10);
  if (errno != 0 || koniec != tekst.c_str() + tekst.size()) return false;
  wynik = v;
  return true;
}

// The decimals a number's text shows: the digits after its decimal point or comma.
int MiejscaDziesietne(const std::string& tekst) {
  const size_t p = tekst.find_last_of(".,");
  if (p == std::string::npos) return 0;
  int n = 0;
  for (size_t i = p + 1; i < tekst.size() && std::isdigit(static_cast<unsigned char>(tekst[i])); ++i) ++n;
  return n;
}

// The number format with the decimals of its cell: "# ##0.00" with 3 decimals is "# ##0.000".
std::string ZDziesietnymi(const std::string& format, int dziesietne) {
  const size_t p = format.find('.');
  if (dziesietne < 0 || p == std::string::npos) return format;
  return dziesietne == 0 ? format.substr(0, p) : format.substr(0, p + 1) + std::string(size_t(dziesietne), '0');
}

std::string Male(const std::string& s) { return AnsiString(s).LowerCase().str(); }

}  // namespace

TDmORXEksportXls::TDmORXEksportXls() { Utworz(1, 1); }

void TDmORXEksportXls::Utworz(int arkusze, int) {
  Arkusze.clear();
  Biezacy = Aktywny = 0;
  for (int i = 0; i < std::max(1, arkusze); ++i) DodajArkusz();
  Biezacy = 0;
}

int TDmORXEksportXls::DodajArkusz() {
  // The spreadsheet program's default name: the first "ArkuszN" no other sheet holds.
  for (int n = static_cast<int>(Arkusze.size()) + 1;; ++n) {
    std::string nazwa = "Arkusz" + std::to_string(n);
    bool zajeta = std::any_of(Arkusze.begin(), Arkusze.end(),
                              [&](const Arkusz& a) { return Male(a.Nazwa) == Male(nazwa); });
    if (zajeta) continue;
    Arkusze.push_back(Arkusz{});
    Arkusze.back().Nazwa = nazwa;
    break;
  }
  Biezacy = static_cast<int>(Arkusze.size()) - 1;
  return Biezacy + 1;
}

void TDmORXEksportXls::UstawBiezacyArkusz(int arkusz) {
  if (arkusz < 1 || arkusz > GetLiczbaArkuszy()) throw EXlsError("Nie ma arkusza " + std::to_string(arkusz));
  Biezacy = arkusz - 1;
}

bool TDmORXEksportXls::CzyNazwaDozwolona(int arkusz, const AnsiString& nazwa) const {
  const std::string& n = nazwa.str();
  if (n.empty() || nazwa.Length() > kMaxDlugoscNazwy) return false;
  if (n.find_first_of("[]:*?/\\") != std::string::npos) return false;
  if (n.front() == '\'' || n.back() == '\'') return false;
  for (int i = 0; i < GetLiczbaArkuszy(); ++i)
    if (i != arkusz - 1 && Male(Arkusze[i].Nazwa) == Male(n)) return false;
  return true;
}

void TDmORXEksportXls::NazwaArkusza(int arkusz, const AnsiString& nazwa) {
  if (arkusz < 1 || arkusz > GetLiczbaArkuszy()) throw EXlsError("Nie ma arkusza " + std::to_string(arkusz));
  if (!CzyNazwaDozwolona(arkusz, nazwa)) throw EXlsError("Niedozwolona nazwa arkusza: " + nazwa.str());
  Arkusze[arkusz - 1].Nazwa = nazwa.str();
}

AnsiString TDmORXEksportXls::GetNazwaArkusza(int arkusz) const {
  if (arkusz < 1 || arkusz > GetLiczbaArkuszy()) return AnsiString();
  return Arkusze[arkusz - 1].Nazwa;
}

void TDmORXEksportXls::AktywnyArkusz(int arkusz) {
  if (arkusz >= 1 && arkusz <= GetLiczbaArkuszy()) Aktywny = arkusz - 1;
}

TDmORXEksportXls::Arkusz& TDmORXEksportXls::Biez() { return Arkusze[Biezacy]; }

void TDmORXEksportXls::Sprawdz(int wiersz, int kolumna) {
  if (wiersz < 1 || kolumna < 1 || wiersz > 1048576 || kolumna > 16384)
    throw EXlsError("Komórka poza arkuszem: " + std::to_string(wiersz) + "," + std::to_string(kolumna));
}

TDmORXEksportXls::Komorka& TDmORXEksportXls::Kom(int wiersz, int kolumna) {
  Sprawdz(wiersz, kolumna);
  return Biez().Komorki[{wiersz, kolumna}];
}

const TDmORXEksportXls::Komorka* TDmORXEksportXls::GetKomorka(int arkusz, int wiersz, int kolumna) const {
  if (arkusz < 1 || arkusz > GetLiczbaArkuszy()) return nullptr;
  const auto& k = Arkusze[arkusz - 1].Komorki;
  auto it = k.find({wiersz, kolumna});
  return it == k.end() ? nullptr : &it->second;
}

void TDmORXEksportXls::UstawWartoscKomorki(int wiersz, int kolumna, const AnsiString& tekst,
                                           TORXFormatKomorkiXls format, bool naglowek, bool, const AnsiString&,
                                           bool dopasujSzerokosc) {
  Komorka& k = Kom(wiersz, kolumna);
  long long calkowita = 0;
  double liczba = 0;
  if (format == fkxCalkowita && CzytajCalkowita(tekst.str(), calkowita)) {
    k.Rodzaj = TRodzaj::Liczba;
    k.Liczba = static_cast<double>(calkowita);
    k.Calkowita = true;
    k.FormatLiczby = "0";
  } else if (format == fkxLiczba && CzytajLiczbe(tekst.str(), liczba)) {
    k.Rodzaj = TRodzaj::Liczba;
    k.Liczba = liczba;
    k.Calkowita = false;
    // As precise as the report shows it: a quantity of 22.755 is not 22.76.
    k.Dziesietne = MiejscaDziesietne(tekst.str());
    k.FormatLiczby = ZDziesietnymi("0.00", k.Dziesietne);
  } else if (tekst.IsEmpty()) {
    k.Rodzaj = TRodzaj::Pusta;
  } else {
    k.Rodzaj = TRodzaj::Tekst;
    k.Tekst = tekst.str();
  }
  if (naglowek) k.Pogrubiona = true;
  if (dopasujSzerokosc) Biez().DoDopasowania.insert(kolumna);
}

void TDmORXEksportXls::UstawTekst(int wiersz, int kolumna, const AnsiString& tekst) {
  Komorka& k = Kom(wiersz, kolumna);
  k.Rodzaj = tekst.IsEmpty() ? TRodzaj::Pusta : TRodzaj::Tekst;
  k.Tekst = tekst.str();
}

void TDmORXEksportXls::UstawLiczbe(int wiersz, int kolumna, double liczba) {
  Komorka& k = Kom(wiersz, kolumna);
  k.Rodzaj = TRodzaj::Liczba;
  k.Liczba = liczba;
  k.Calkowita = false;
}

void TDmORXEksportXls::UstawLiczbeCalkowita(int wiersz, int kolumna, long long liczba) {
  UstawLiczbe(wiersz, kolumna, static_cast<double>(liczba));
  Kom(wiersz, kolumna).Calkowita = true;
}

void TDmORXEksportXls::Pogrub(int wiersz, int kolumna) { Kom(wiersz, kolumna).Pogrubiona = true; }

void TDmORXEksportXls::FormatLiczb(int w1, int k1, int w2, int k2, const AnsiString& format) {
  Sprawdz(w1, k1);
  Sprawdz(w2, k2);
  for (int w = w1; w <= w2; ++w)
    for (int k = k1; k <= k2; ++k) {
      auto it = Biez().Komorki.find({w, k});
      if (it != Biez().Komorki.end() && it->second.Rodzaj == TRodzaj::Liczba)
        it->second.FormatLiczby = ZDziesietnymi(format.str(), it->second.Dziesietne);
    }
}

void TDmORXEksportXls::ScalIWysrodkujKomorki(int w1, int k1, int w2, int k2, bool, bool) {
  Sprawdz(w1, k1);
  Sprawdz(w2, k2);
  if (w1 == w2 && k1 == k2) return;
  Biez().Scalone.push_back({{w1, k1}, {w2, k2}});
}

void TDmORXEksportXls::UstawKolorKomorki(int wiersz, int kolumna, int r, int g, int b) {
  Kom(wiersz, kolumna).KolorTla = ((r & 0xFF) << 16) | ((g & 0xFF) << 8) | (b & 0xFF);
}

void TDmORXEksportXls::UstawKolorTekstu(int wiersz, int kolumna, int r, int g, int b) {
  Kom(wiersz, kolumna).KolorTekstu = ((r & 0xFF) << 16) | ((g & 0xFF) << 8) | (b & 0xFF);
}

void TDmORXEksportXls::SzerokoscKolumn(int k1, int k2, int szerokosc) {
  for (int k = k1; k <= k2; ++k) Biez().Szerokosci[k] = szerokosc / 1000.0;
}

void TDmORXEksportXls::DostosujSzerokoscOznaczonychKolumn() {
  for (Arkusz& a : Arkusze) {
    std::map<int, int> najdluzsze;
    for (auto& [adres, k] : a.Komorki) {
      if (!a.DoDopasowania.count(adres.second)) continue;
      int dl = k.Rodzaj == TRodzaj::Tekst ? AnsiString(k.Tekst).Length() : k.Rodzaj == TRodzaj::Liczba ? 12 : 0;
      najdluzsze[adres.second] = std::max(najdluzsze[adres.second], dl);
    }
    for (auto& [kolumna, dl] : najdluzsze) a.Szerokosci[kolumna] = std::min(80, std::max(8, dl + 2));
  }
}

namespace {

// The reason of the writer's failure: a file's or the archive's comes from the system (errno),
// any other is the library's own.
AnsiString PowodBledu(lxw_error blad, int kod) {
  switch (blad) {
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
      if (kod != 0) return OpisBleduSystemu(kod);
      break;
    default: break;
  }
  return XlsxWriter().lxw_strerror(blad);
}

}  // namespace

void TDmORXEksportXls::Zapisz(AnsiString& sciezka) {
  std::string p = sciezka.str();
  if (p.size() >= 4 && Male(p.substr(p.size() - 4)) == ".xls") p += "x";
  lxw_workbook_options opcje{};
  opcje.constant_memory = LXW_FALSE;
  lxw_workbook* wb = XlsxWriter().workbook_new_opt(p.c_str(), &opcje);
  if (!wb) throw EXlsError("Nie można utworzyć pliku " + p);
  // One format object per distinct look.
  std::map<std::tuple<bool, int, int, std::string, bool>, lxw_format*> formaty;
  auto format = [&](const Komorka& k, bool scalona) -> lxw_format* {
    auto klucz = std::make_tuple(k.Pogrubiona, k.KolorTla, k.KolorTekstu, k.FormatLiczby, scalona);
    if (klucz == std::make_tuple(false, kBrakKoloru, kBrakKoloru, std::string(), false)) return nullptr;
    auto it = formaty.find(klucz);
    if (it != formaty.end()) return it->second;
    lxw_format* f = XlsxWriter().workbook_add_format(wb);
    if (k.Pogrubiona) XlsxWriter().format_set_bold(f);
    if (k.KolorTla != kBrakKoloru) {
      XlsxWriter().format_set_pattern(f, LXW_PATTERN_SOLID);
      XlsxWriter().format_set_bg_color(f, static_cast<lxw_color_t>(k.KolorTla));
    }
    if (k.KolorTekstu != kBrakKoloru) XlsxWriter().format_set_font_color(f, static_cast<lxw_color_t>(k.KolorTekstu));
    if (!k.FormatLiczby.empty()) XlsxWriter().format_set_num_format(f, k.FormatLiczby.c_str());
    if (scalona) XlsxWriter().format_set_align(f, LXW_ALIGN_CENTER);
    formaty[klucz] = f;
    return f;
  };
  lxw_error blad = LXW_NO_ERROR;
  for (std::size_t i = 0; i < Arkusze.size() && blad == LXW_NO_ERROR; ++i) {
    const Arkusz& a = Arkusze[i];
    lxw_worksheet* ws = XlsxWriter().workbook_add_worksheet(wb, a.Nazwa.c_str());
    if (!ws) {
      blad = LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE;
      break;
    }
    if (static_cast<int>(i) == Aktywny) XlsxWriter().worksheet_activate(ws);
    for (auto& [kolumna, szer] : a.Szerokosci)
      XlsxWriter().worksheet_set_column(ws, static_cast<lxw_col_t>(kolumna - 1), static_cast<lxw_col_t>(kolumna - 1), szer, nullptr);
    std::set<std::pair<int, int>> wScalonych;
    for (auto& [od, doo] : a.Scalone) {
      const Komorka* k = nullptr;
      auto it = a.Komorki.find(od);
      if (it != a.Komorki.end()) k = &it->second;
      Komorka pusta;
      const Komorka& kk = k ? *k : pusta;
      std::string tekst = kk.Rodzaj == TRodzaj::Tekst ? kk.Tekst : std::string();
      XlsxWriter().worksheet_merge_range(ws, od.first - 1, od.second - 1, doo.first - 1, doo.second - 1, tekst.c_str(),
                            format(kk, true));
      if (kk.Rodzaj == TRodzaj::Liczba) XlsxWriter().worksheet_write_number(ws, od.first - 1, od.second - 1, kk.Liczba, format(kk, true));
      wScalonych.insert(od);
    }
    for (auto& [adres, k] : a.Komorki) {
      if (wScalonych.count(adres)) continue;
      lxw_row_t w = adres.first - 1;
      lxw_col_t c = adres.second - 1;
      lxw_format* f = format(k, false);
      if (k.Rodzaj == TRodzaj::Liczba) blad = XlsxWriter().worksheet_write_number(ws, w, c, k.Liczba, f);
      else if (k.Rodzaj == TRodzaj::Tekst) blad = XlsxWriter().worksheet_write_string(ws, w, c, k.Tekst.c_str(), f);
      else if (f) blad = XlsxWriter().worksheet_write_blank(ws, w, c, f);
      if (blad != LXW_NO_ERROR) break;
    }
  }
  errno = 0;
  lxw_error zamkniecie = XlsxWriter().workbook_close(wb);
  const int kod = errno;
  if (blad == LXW_NO_ERROR) blad = zamkniecie;
  if (blad != LXW_NO_ERROR) {
    // What the writer left is no workbook: it goes with the error.
    std::remove(p.c_str());
    throw EXlsError("Błąd zapisu pliku " + p + ": " + PowodBledu(blad, kod));
  }
  sciezka = p;
}

bool TDmORXEksportXls::Pokaz(const AnsiString& sciezka) { return win::ShellOpen(sciezka.str()) > 32; }
