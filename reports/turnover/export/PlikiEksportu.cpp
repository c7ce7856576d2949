// The recipient's two files of a kind-3 report: the ".inf" line (CP1250) and one ".dat" line
// per row (CP852), each ending in CR LF.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "platform/brk/DialogService.h"
#include "platform/brk/MLgTools.h"
#include "platform/brk/TxTools.h"
#include "platform/dizod/Plik.h"
#include "platform/rtl/BladSystemu.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Files.h"
#include "platform/suite/ORXWartosci.h"
#include "platform/win/CodePage.h"
#include "reports/base/KomunikatyRaportu.h"
#include "reports/data/Narzedzia.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/turnover/core/RapObrMagWspolne.h"
#include "reports/turnover/export/KodSklepu.h"
#include "reports/turnover/export/WierszeEksportu.h"

namespace {

using rapobrmag::Tekst;

// The bytes RozdzielaPola names, each becoming a blank in a field.
const AnsiString& ZnakiRozdzielajace() {
  static const AnsiString znaki = [] {
    std::string z = ",\x7f";
    for (char c = 1; c < 0x20; ++c) z += c;
    z += '\0';
    return AnsiString(z);
  }();
  return znaki;
}

// Appends the text with every comma and control character a blank; trimmed first when asked.
void DopiszBezPrzecinkow(std::string& linia, std::string_view s, bool przyciete) {
  if (przyciete) {
    std::size_t od = 0, do_ = s.size();
    while (od < do_ && static_cast<unsigned char>(s[od]) <= ' ') ++od;
    while (do_ > od && static_cast<unsigned char>(s[do_ - 1]) <= ' ') --do_;
    s = s.substr(od, do_ - od);
  }
  // One pass over the copy: separators become blanks, other characters are checked whole.
  const std::size_t poczatek = linia.size();
  linia += s;
  const std::string_view dopisany(linia.data() + poczatek, s.size());
  // Which bytes need a look: separators and the bytes of characters beyond ASCII.
  static const std::array<bool, 256> osobny = [] {
    std::array<bool, 256> t{};
    for (int c = 0; c < 256; ++c) t[static_cast<std::size_t>(c)] = c >= 0x80 || RozdzielaPola(static_cast<unsigned char>(c));
    return t;
  }();
  char* d = linia.data() + poczatek;
  for (std::size_t i = 0; i < dopisany.size();) {
    const unsigned char c = static_cast<unsigned char>(d[i]);
    if (!osobny[c]) {
      ++i;
    } else if (c < 0x80) {
      d[i++] = ' ';
    } else if (rtl::DecodeUtf8(dopisany, i) < 0) {
      // Only well-formed text comes out of the class library's comma replacement unchanged
      // apart from the commas; broken text goes its way, which reads stray bytes as Latin-1.
      linia.resize(poczatek);
      const AnsiString t{std::string(s)};
      linia += TxTools::AnyChar2Char(t, ZnakiRozdzielajace(), ' ').str();
      return;
    }
  }
}

// printf's "%.<miejsc>f" in the C locale (which to_chars follows), without the width blanks
// that the old "%2.2lf" forms were trimmed of.
void DopiszLiczbe(std::string& linia, double v, int miejsc) {
  // No or two places, the value within a quarter of a whole (hundredth) that a 64-bit integer
  // holds: that whole, as the exact value rounds to it (the product's error is far below a
  // quarter). A zero of a negative value keeps its sign there: the long way.
  if (miejsc == 0 || miejsc == 2) {
    const double x = miejsc ? v * 100.0 : v;
    if (std::fabs(x) < 1e15) {
      const int64_t c = static_cast<int64_t>(x < 0 ? x - 0.5 : x + 0.5);
      if (std::fabs(x - static_cast<double>(c)) <= 0.25 && (c != 0 || !std::signbit(v))) {
        uint64_t a = c < 0 ? 0 - static_cast<uint64_t>(c) : static_cast<uint64_t>(c);
        if (c < 0) linia += '-';
        char buf[24];
        if (!miejsc) {
          linia.append(buf, std::to_chars(buf, buf + sizeof buf, a).ptr);
          return;
        }
        linia.append(buf, std::to_chars(buf, buf + sizeof buf, a / 100).ptr);
        a %= 100;
        linia += '.';
        linia += static_cast<char>('0' + a / 10);
        linia += static_cast<char>('0' + a % 10);
        return;
      }
    }
  }
  char buf[400];  // the longest double in fixed notation has 309 integer digits
  const auto w = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, miejsc);
  linia.append(buf, w.ptr);
}

void DopiszLiczbe(std::string& linia, int v) {
  char buf[16];
  const auto w = std::to_chars(buf, buf + sizeof buf, v);
  linia.append(buf, w.ptr);
}

// "%.2f" of the double nearest k/1000 (as DopiszLiczbe(KvRound(k / 1000.0, 3), 2) gives it),
// without converting it: the thousandths rounded to hundredths, a final 5 deciding by the side
// of the half the double lies on (its product with 1000 is exact in a long double), an exact
// half going to the even hundredth.
void DopiszTysieczne(std::string& linia, int64_t k) {
  const uint64_t a = k < 0 ? 0 - static_cast<uint64_t>(k) : static_cast<uint64_t>(k);
  if (std::numeric_limits<long double>::digits < 64 || a >= (uint64_t{1} << 53)) {
    DopiszLiczbe(linia, KvRound(static_cast<double>(k) / 1000.0, 3), 2);
    return;
  }
  uint64_t h = a / 10;
  const unsigned d = static_cast<unsigned>(a % 10);
  if (d > 5) {
    ++h;
  } else if (d == 5) {
    const long double p = static_cast<long double>(static_cast<double>(a) / 1000.0) * 1000.0L;
    const long double polowa = static_cast<long double>(a);
    if (p > polowa || (p == polowa && (h & 1))) ++h;
  }
  if (k < 0) linia += '-';
  char buf[24];
  const auto w = std::to_chars(buf, buf + sizeof buf, h / 100);
  linia.append(buf, w.ptr);
  linia += '.';
  linia += static_cast<char>('0' + h % 100 / 10);
  linia += static_cast<char>('0' + h % 10);
}

std::string_view Widok(const AnsiString& s) { return std::string_view(s.c_str(), s.Bytes()); }

// The line's fields before the producer (code to assortment, each followed by its comma).
void DopiszPrzedProducentem(std::string& linia, std::string_view kod, std::string_view nazwa, std::string_view jm,
                            double ileWZgrzewce, int asId, std::string_view asort) {
  // The code is not trimmed, but a comma in it would add a field to the recipient's record.
  DopiszBezPrzecinkow(linia, kod, false);
  linia += ',';
  DopiszBezPrzecinkow(linia, nazwa, true);
  linia += ',';
  DopiszBezPrzecinkow(linia, jm, true);
  linia += ',';
  DopiszLiczbe(linia, ileWZgrzewce, 0);
  linia += ',';
  DopiszLiczbe(linia, asId);
  linia += ',';
  DopiszBezPrzecinkow(linia, asort, true);
  linia += ',';
}

// The line's last field, the gross retail price.
void DopiszCene(std::string& linia, int stawka, double cenaDet) {
  linia += ',';
  DopiszLiczbe(linia, NettoDoBrutto(static_cast<int16_t>(stawka), cenaDet), 2);
}

// The ".dat" line of one turnover row, appended to the text.
void DopiszLinie(std::string& linia, const ObrMagRec& w) {
  DopiszPrzedProducentem(linia, Widok(w.Kod), Widok(w.Nazwa), Widok(w.JMNazwa), w.IleWZgrzewce, w.AsId,
                         Widok(w.Asort));
  DopiszBezPrzecinkow(linia, Widok(w.Producent), true);
  // Sums of quantities of three decimals, without the noise of their summing order.
  for (double ilosc : {w.IloscPrzych, w.IloscKon, w.IloscRozch}) {
    linia += ',';
    DopiszLiczbe(linia, KvRound(ilosc, 3), 2);
  }
  DopiszCene(linia, w.Stawka, w.CenaDet);
}

// The lines of the rows in the files' order, one at a time, as the files write them (CP852),
// for the period the files are written for: from the compact rows (rows with nothing dropped
// when asked), whose fixed parts and producers are already in that form, or the turnover rows
// (already summed up and filtered).
class ZrodloLinii {
public:
  explicit ZrodloLinii(TRapObrMag& r) : rap_(r), zwarte_(r.WierszeEksportu.get()) {
    if (!zwarte_) return;
    kolejnosc_ = &zwarte_->WgNazwy();
    // Producers by id, for the last counterparty's name, each as the files write it.
    std::vector<std::pair<int, std::string_view>> nazwy;
    for (int i = 0; i < r.BufProducentow.GetIlosc(); ++i) {
      const KontrRec* k = r.BufProducentow.Rek(i);
      nazwy.emplace_back(k->KontrId, Widok(k->Nazwa));
    }
    std::stable_sort(nazwy.begin(), nazwy.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::pair<std::size_t, std::size_t>> granice;
    for (const auto& [id, nazwa] : nazwy) {
      const std::size_t od = teksty_.size();
      DopiszProducentaLinii(teksty_, nazwa, robocza_);
      granice.emplace_back(od, teksty_.size() - od);
    }
    for (std::size_t i = 0; i < nazwy.size(); ++i)
      producenci_.emplace_back(nazwy[i].first, std::string_view(teksty_).substr(granice[i].first, granice[i].second));
  }
  // Appends the next line (without its line end); false after the last row.
  bool Dopisz(std::string& linia) {
    if (!zwarte_) {
      if (i_ >= rap_.BufObrotow.GetIlosc()) return false;
      robocza_.clear();
      DopiszLinie(robocza_, *rap_.BufObrotow.Rek(i_++));
      win::AppendUtf8AsCp852(linia, robocza_);
      return true;
    }
    const std::size_t okres = static_cast<std::size_t>(rap_.OkresPlikow);
    while (i_ < static_cast<int>(kolejnosc_->size())) {
      const TWierszeEksportu::Wiersz& w = (*zwarte_)[(*kolejnosc_)[static_cast<std::size_t>(i_++)]];
      const TWierszeEksportu::Ilosci& s = zwarte_->Sumy(w, okres);
      const int64_t kon = s.pocz + s.przych - s.rozch;
      if (rap_.PominZerowe && s.przych == 0 && s.rozch == 0 && kon == 0) continue;
      linia += zwarte_->PrzedProducentem(w);
      // The first producer of the id, as the turnover rows find it; else the goods' own.
      std::string_view producent = zwarte_->Tekst(w.producent);
      auto it = std::lower_bound(producenci_.begin(), producenci_.end(), s.kontrId,
                                 [](const auto& a, int id) { return a.first < id; });
      if (it != producenci_.end() && it->first == s.kontrId) producent = it->second;
      linia += producent;
      // Sums of quantities of three decimals, as whole thousandths.
      for (int64_t t : {s.przych, kon, s.rozch}) {
        linia += ',';
        DopiszTysieczne(linia, t);
      }
      linia += zwarte_->PoIlosciach(w);
      return true;
    }
    return false;
  }

private:
  TRapObrMag& rap_;
  TWierszeEksportu* zwarte_;
  const std::vector<int>* kolejnosc_ = nullptr;
  std::string teksty_, robocza_;
  std::vector<std::pair<int, std::string_view>> producenci_;
  int i_ = 0;
};

// Raised when a file cannot be created; carries the full name and the system's reason.
struct BladUtworzenia {
  AnsiString nazwa;
  const char* idWyjatku;
  const char* idZwrotu;
  int kod;
};

[[noreturn]] void BladZapisu(const AnsiString& nazwa, int kod) {
  throw EInOutError("Błąd zapisu pliku: " + nazwa + PowodBleduSystemu(kod));
}

// Writes the lines to a new file; false when the writer stops on the user's refusal. The file
// is written under a name private to the run and renamed into place once complete, so that
// nobody sees it half-written; a failed write leaves nothing behind.
bool ZapiszPlik(TRapObrMag& rap, bool bezPytan, const AnsiString& nazwa, const char* idPlik, const char* idPytanie,
                const char* idTytul, const char* idWyjatku, const char* idZwrotu,
                const std::function<void(Plik&)>& pisz) {
  if (Plik::CzyIstnieje(nazwa)) {
    if (!bezPytan) {
      AnsiString pytanie = Tekst(idPlik, "Plik: ") + nazwa + Tekst(idPytanie, "\njuż istnieje. Czy usunąć stary plik?");
      if (PokazKomunikat(rap.OnZapisz, pytanie, Tekst(idTytul, "Pytanie"), dlg::MB_YESNO, 1, dlg::IDYES) != dlg::IDYES)
        return false;
    }
    DeleteFile(nazwa);
  }
  const AnsiString robocza = nazwa + "." + IntToStr(static_cast<int>(getpid())) + ".tmp";
  Plik plik;
  if (int kod = plik.Open(robocza, Plik::CreateAlways, Plik::GenericRead | Plik::GenericWrite); kod != 0)
    throw BladUtworzenia{nazwa, idWyjatku, idZwrotu, kod};
  try {
    pisz(plik);
    if (int kod = plik.Close(); kod != 0) BladZapisu(nazwa, kod);
    if (std::rename(robocza.c_str(), nazwa.c_str()) != 0) BladZapisu(nazwa, errno);
  } catch (...) {
    plik.Close();
    DeleteFile(robocza);
    throw;
  }
  return true;
}

void Pisz(Plik& plik, const std::string& bajty, const AnsiString& nazwa) {
  if (int kod = plik.BinaryPutsView(bajty); kod != 0) BladZapisu(nazwa, kod);
}

}  // namespace

AnsiString LiniaPlikuInf(const AnsiString& kodSklepu, TDateTime od, TDateTime do_) {
  unsigned short r1, m1, d1, r2, m2, d2;
  DecodeDate(od, r1, m1, d1);
  DecodeDate(do_, r2, m2, d2);
  return AnsiString::Format("%s,%02d/%02d/%04d,%02d/%02d/%04d", kodSklepu.c_str(), d1, m1, r1, d2, m2, r2);
}

std::size_t DopiszStaleCzesciLinii(std::string& cp852, const PolaTowaruWLinii& pola, std::string& robocza) {
  robocza.clear();
  DopiszPrzedProducentem(robocza, pola.kod, pola.nazwa, pola.jm, pola.ileWZgrzewce, pola.asId, pola.asort);
  win::AppendUtf8AsCp852(cp852, robocza);
  const std::size_t podzial = cp852.size();
  robocza.clear();
  DopiszCene(robocza, pola.stawka, pola.cenaDet);
  cp852 += robocza;  // a comma and a number
  return podzial;
}

void DopiszProducentaLinii(std::string& cp852, std::string_view nazwa, std::string& robocza) {
  robocza.clear();
  DopiszBezPrzecinkow(robocza, nazwa, true);
  win::AppendUtf8AsCp852(cp852, robocza);
}

AnsiString IloscPlikuDat(int64_t tysieczne) {
  std::string t;
  DopiszTysieczne(t, tysieczne);
  return AnsiString(std::move(t));
}

AnsiString LiniaPlikuDat(const ObrMagRec& w) {
  std::string linia;
  DopiszLinie(linia, w);
  return AnsiString(std::move(linia));
}

AnsiString TRapObrMag::ZapiszPlikiEksportu(bool bezPytan) {
  PlikiZapisane = false;
  // Without a folder or a shop code the files would land in the root folder under a bare date.
  AnsiString brak;
  if (TRapObrMag::KatalogEksportu.Trim().IsEmpty())
    brak = Tekst("BrakKatalogu", "Nie podano katalogu eksportu. Pliki eksportowe nie zostały utworzone.");
  else if (KodSklepu.Trim().IsEmpty())
    brak = Tekst("BrakKoduSklepu", "Nie podano kodu sklepu. Pliki eksportowe nie zostały utworzone.");
  else if (!KodSklepuPoprawny(KodSklepu))
    brak = Tekst("ZlyKodSklepu", "Kod sklepu nie może zawierać znaków \"/\", \"\\\", \",\", \"..\" ani znaków "
                                 "sterujących. Pliki eksportowe nie zostały utworzone.");
  if (!brak.IsEmpty()) {
    if (!bezPytan) PokazKomunikat(OnZapisz, brak, ORX_RAP_UWAGA(), dlg::MB_ICONERROR, 1, dlg::IDOK);
    return brak;
  }
  bool infZapisany = false;  // a failed ".dat" takes its ".inf" with it
  try {
    AnsiString& katalog = TRapObrMag::KatalogEksportu;
    if (katalog.str().back() != '/') katalog += "/";
    unsigned short rok, miesiac, dzien;
    DecodeDate(Date(), rok, miesiac, dzien);

    NazwaPlikuInf = AnsiString::Format("%s%s%02d%02d.inf", katalog.c_str(), KodSklepu.c_str(), miesiac, dzien);
    const std::string inf = win::Utf8ToCp1250(LiniaPlikuInf(KodSklepu, DataPocz, DataKon).str());
    if (!ZapiszPlik(*this, bezPytan, NazwaPlikuInf, "msgAnsiStri", "msgfname", "ifTxToolsMsgBoxmsgc_str",
                    "EAbort_00009", "return_00004", [&](Plik& p) { Pisz(p, inf, NazwaPlikuInf); }))
      return AnsiString();
    infZapisany = true;

    NazwaPlikuDat = AnsiString::Format("%s%s%02d%02d.dat", katalog.c_str(), KodSklepu.c_str(), miesiac, dzien);
    if (!ZapiszPlik(*this, bezPytan, NazwaPlikuDat, "msgAnsiStri_00001", "msgfname_00001",
                    "ifTxToolsMsgBoxmsgc_str_00001", "EAbort_00010", "return_00005", [&](Plik& p) {
                      // The lines in pieces of about kKawalek bytes, already in the files'
                      // code page, each written at once (the write adds the CR LF after a
                      // piece's last line).
                      constexpr std::size_t kKawalek = 256 * 1024;
                      ZrodloLinii zrodlo(*this);
                      std::string tekst;
                      tekst.reserve(kKawalek + 512);
                      bool nastepna = zrodlo.Dopisz(tekst);
                      while (nastepna) {
                        if (tekst.size() >= kKawalek) {
                          Pisz(p, tekst, NazwaPlikuDat);
                          tekst.clear();
                          nastepna = zrodlo.Dopisz(tekst);
                          continue;
                        }
                        const std::size_t dotad = tekst.size();
                        tekst += "\r\n";
                        nastepna = zrodlo.Dopisz(tekst);
                        if (!nastepna) tekst.resize(dotad);
                      }
                      if (!tekst.empty()) Pisz(p, tekst, NazwaPlikuDat);
                    }))
      return AnsiString();
  } catch (const BladUtworzenia& b) {
    if (infZapisany) DeleteFile(NazwaPlikuInf);
    AnsiString tekst = Tekst(b.idZwrotu, "Błąd utworzenia pliku: ") + b.nazwa + PowodBleduSystemu(b.kod);
    if (!bezPytan) throw EInOutError(tekst);
    return tekst;
  } catch (const EInOutError& e) {
    if (infZapisany) DeleteFile(NazwaPlikuInf);
    if (!bezPytan) throw;
    return e.Message;
  } catch (...) {
    if (infZapisany) DeleteFile(NazwaPlikuInf);
    if (!bezPytan) throw;
    return Tekst("return_00006", "Błąd tworzenia plików eksportowych.");
  }
  PlikiZapisane = true;
  // A scheduled run's log takes the success as a note, not as a warning.
  if (!bezPytan)
    PokazKomunikat(OnZapisz, Tekst("TxToolsMsgBox_00019", "Eksport danych zakończony"), "", dlg::MB_OK, ksllInfo,
                   dlg::IDOK);
  return AnsiString();
}
