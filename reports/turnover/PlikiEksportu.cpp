// The recipient's two files of a kind-3 report: the ".inf" line (CP1250) and one ".dat" line
// per row (CP852), each ending in CR LF.
#include <cmath>

#include "platform/brk/MLgTools.h"
#include "platform/brk/TxTools.h"
#include "platform/dizod/Plik.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Files.h"
#include "platform/suite/ORXWartosci.h"
#include "platform/win/CodePage.h"
#include "reports/base/KomunikatyRaportu.h"
#include "reports/data/Narzedzia.h"
#include "reports/turnover/RapObrMag.h"

namespace {

const char* kSekcja = "OrxRap_robrmag";

AnsiString Tekst(const char* id, const char* domyslny) { return TMLgTools::GetString(kSekcja, id, 0, domyslny); }

// Trimmed, every comma a blank.
AnsiString Pole(const AnsiString& t) { return TxTools::AnyChar2Char(t.Trim(), ",", ' '); }

// A sum of quantities of three decimals, without the noise of its summing order.
AnsiString Ilosc(double q) { return AnsiString::Format("%2.2lf", KvRound(q, 3)).Trim(); }

// Raised when a file cannot be created; carries the full name.
struct BladUtworzenia {
  AnsiString nazwa;
  const char* idWyjatku;
  const char* idZwrotu;
};

// Writes the lines to a new file; false when the writer stops on the user's refusal.
bool ZapiszPlik(TRapObrMag& rap, bool bezPytan, const AnsiString& nazwa, const char* idPlik, const char* idPytanie,
                const char* idTytul, const char* idWyjatku, const char* idZwrotu,
                const std::function<void(Plik&)>& pisz) {
  if (Plik::CzyIstnieje(nazwa)) {
    if (!bezPytan) {
      AnsiString pytanie = Tekst(idPlik, "Plik: ") + nazwa + Tekst(idPytanie, "\njuż istnieje. Czy usunąć stary plik?");
      if (PokazKomunikat(rap.OnZapisz, pytanie, Tekst(idTytul, "Pytanie"), 4, 1, 6) != 6) return false;
    }
    DeleteFile(nazwa);
  }
  Plik plik;
  if (plik.Open(nazwa, Plik::CreateAlways, Plik::GenericRead | Plik::GenericWrite) != 0)
    throw BladUtworzenia{nazwa, idWyjatku, idZwrotu};
  pisz(plik);
  if (plik.Close() != 0) throw EInOutError("Błąd zapisu pliku: " + nazwa);
  return true;
}

void Pisz(Plik& plik, const std::string& bajty, const AnsiString& nazwa) {
  if (plik.BinaryPuts(AnsiString(bajty)) != 0) throw EInOutError("Błąd zapisu pliku: " + nazwa);
}

}  // namespace

AnsiString LiniaPlikuInf(const AnsiString& kodSklepu, TDateTime od, TDateTime do_) {
  unsigned short r1, m1, d1, r2, m2, d2;
  DecodeDate(od, r1, m1, d1);
  DecodeDate(do_, r2, m2, d2);
  return AnsiString::Format("%s,%02d/%02d/%04d,%02d/%02d/%04d", kodSklepu.c_str(), d1, m1, r1, d2, m2, r2);
}

AnsiString LiniaPlikuDat(const ObrMagRec& w) {
  // The code is not trimmed, but a comma in it would add a field to the recipient's record.
  AnsiString linia = TxTools::AnyChar2Char(w.Kod, ",", ' ');
  linia += "," + Pole(w.Nazwa);
  linia += "," + Pole(w.JMNazwa);
  linia += "," + AnsiString::Format("%2.lf", w.IleWZgrzewce).Trim();
  linia += "," + AnsiString::Format("%i", w.AsId);
  linia += "," + Pole(w.Asort);
  linia += "," + Pole(w.Producent);
  linia += "," + Ilosc(w.IloscPrzych);
  linia += "," + Ilosc(w.IloscKon);
  linia += "," + Ilosc(w.IloscRozch);
  linia += "," + AnsiString::Format("%2.2lf", NettoDoBrutto(static_cast<int16_t>(w.Stawka), w.CenaDet)).Trim();
  return linia;
}

AnsiString TRapObrMag::ZapiszPlikiEksportu(bool bezPytan) {
  PlikiZapisane = false;
  // Without a folder or a shop code the files would land in the root folder under a bare date.
  AnsiString brak;
  if (TRapObrMag::KatalogEksportu.Trim().IsEmpty())
    brak = Tekst("BrakKatalogu", "Nie podano katalogu eksportu. Pliki eksportowe nie zostały utworzone.");
  else if (KodSklepu.Trim().IsEmpty())
    brak = Tekst("BrakKoduSklepu", "Nie podano kodu sklepu. Pliki eksportowe nie zostały utworzone.");
  else if (KodSklepu.str().find_first_of("/\\") != std::string::npos || KodSklepu == "." || KodSklepu == "..")
    // The code begins the file names: it must not lead them out of the export folder.
    brak = Tekst("ZlyKodSklepu", "Kod sklepu nie może zawierać znaków \"/\" ani \"\\\". Pliki eksportowe nie zostały "
                                 "utworzone.");
  if (!brak.IsEmpty()) {
    if (!bezPytan) PokazKomunikat(OnZapisz, brak, ORX_RAP_UWAGA(), 16, 1, 1);
    return brak;
  }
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

    NazwaPlikuDat = AnsiString::Format("%s%s%02d%02d.dat", katalog.c_str(), KodSklepu.c_str(), miesiac, dzien);
    if (!ZapiszPlik(*this, bezPytan, NazwaPlikuDat, "msgAnsiStri_00001", "msgfname_00001",
                    "ifTxToolsMsgBoxmsgc_str_00001", "EAbort_00010", "return_00005", [&](Plik& p) {
                      for (int i = 0; i < BufObrotow.GetIlosc(); ++i) {
                        ObrMagRec* w = nullptr;
                        BufObrotow.PobierzWsk(i, w);
                        Pisz(p, win::CharToOem(LiniaPlikuDat(*w).str()), NazwaPlikuDat);
                      }
                    }))
      return AnsiString();
  } catch (const BladUtworzenia& b) {
    if (!bezPytan) throw EAbort(Tekst(b.idWyjatku, "Błąd utworzenia pliku"));
    return Tekst(b.idZwrotu, "Błąd utworzenia pliku: ") + b.nazwa;
  } catch (...) {
    if (!bezPytan) throw;
    return Tekst("return_00006", "Błąd tworzenia plików eksportowych.");
  }
  PlikiZapisane = true;
  if (!bezPytan) PokazKomunikat(OnZapisz, Tekst("TxToolsMsgBox_00019", "Eksport danych zakończony"), "", 0, 1, 1);
  return AnsiString();
}
