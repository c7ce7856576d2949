// The run entry of a scheduled report: load, check, sort, write one export file into the
// schedule's folder and mail it when asked; every step and problem goes to the log closure.
// The file's name is claimed once, by creating it, so runs of one name never meet on a file.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/brk/DateTools.h"
#include "platform/brk/TxTools.h"
#include "platform/office/KonfigXls.h"
#include "platform/rtl/BladSystemu.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/PrzyczynaWyjatku.h"
#include "platform/suite/ORXMail.h"
#include "reports/base/EksportWspolne.h"
#include "reports/base/KomunikatyRaportu.h"
#include "reports/base/OrxRapBase.h"

using eksport::Tekst;

namespace {

// Calls the log closure only when one is set, so each step below can log without checking for an
// empty closure.
void Loguj(const TZapiszLogEvent& log, int poziom, const AnsiString& tekst) {
  if (log) log(poziom, tekst);
}

// True when an address list holds an address: something besides blanks and separators.
bool JestAdres(const AnsiString& adres) {
  // A list made only of blanks, tabs, line breaks, ';' and ',' answers false; any other character
  // answers true at once.
  for (char c : adres.str())
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != ';' && c != ',') return true;
  return false;
}

// Creates the first free name of `rdzen`, `rdzen_2`, `rdzen_3` ... with the extension in the
// folder, empty, and answers its stem; empty with the reason when none can be created.
AnsiString ZajmijNazwe(const AnsiString& katalog, const AnsiString& rdzen, const AnsiString& rozszerzenie,
                       AnsiString& powod) {
  // Tries at most 999 stems. The first is the bare core and later ones add "_n", so a core C is
  // tried as C, C_2, C_3 ... C_999.
  for (int n = 1; n < 1000; ++n) {
    const AnsiString stem = n == 1 ? rdzen : rdzen + "_" + AnsiString(n);
    const AnsiString sciezka = katalog + stem + rozszerzenie;
    // O_CREAT with O_EXCL makes the create fail with EEXIST when the name exists, so testing a
    // name and claiming it are one step and two runs cannot get the same name. O_CLOEXEC keeps the
    // descriptor out of child processes.
    int fd = open(sciezka.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      // The descriptor is closed at once. The empty file stays as the claim, and the exporters
      // later write to its path.
      close(fd);
      return stem;
    }
    // Any error other than an existing name ends the search with the system's reason, without
    // trying further names.
    if (errno != EEXIST) {
      powod = "Nie można utworzyć pliku " + sciezka + ": " + PowodBleduSystemu(errno);
      return AnsiString();
    }
  }
  // Reached when all 999 names exist. The reason then names the bare core with the existing-file
  // error.
  powod = "Nie można utworzyć pliku " + katalog + rdzen + rozszerzenie + ": " + PowodBleduSystemu(EEXIST);
  return AnsiString();
}

// The claimed file, removed when the run leaves before a file was written into it.
class ZajetyPlik {
public:
  // Holds the full path of the claimed file. The caller creates it right after the claim, so every
  // early return or exception after that point reaches the destructor.
  explicit ZajetyPlik(AnsiString sciezka) : sciezka_(std::move(sciezka)) {}
  // Removes the file only when Zapisany was not called and the file is still empty, with no error
  // from the size query. A file an exporter already filled is kept even on a failed run, and a
  // failed size query leaves the file in place.
  ~ZajetyPlik() {
    std::error_code ec;
    if (!zapisany_ && std::filesystem::file_size(sciezka_.str(), ec) == 0 && !ec)
      std::filesystem::remove(sciezka_.str(), ec);
  }
  // Copying is deleted so that only one object can remove a given claim.
  ZajetyPlik(const ZajetyPlik&) = delete;
  ZajetyPlik& operator=(const ZajetyPlik&) = delete;
  // Called once the export switch finishes; from then on the destructor leaves the file alone.
  void Zapisany() { zapisany_ = true; }

private:
  AnsiString sciezka_;
  bool zapisany_ = false;
};

}  // namespace

// Steps run in this order: settings check, load, empty-data check, PoWczytaniu, default sort,
// export. The answer is true when there is no data, so an empty run writes nothing and does not
// count as a failure. Load exceptions are logged and rethrown to the caller.
bool TOrxRapBase::PrzygotujRaport() {
  // The settings are checked before the load: a wrong schedule fails also without data.
  {
    AnsiString nazwa, plik, adres;
    int rodzaj = 0, edId = -1;
    bool dynamiczny = false, wysylajEmail = false;
    // The outputs are dropped at the end of this block. EksportDoPlikuHarmonogramu reads the
    // settings again itself.
    if (!OdczytajUstawieniaHarmonogramu(nazwa, rodzaj, dynamiczny, plik, wysylajEmail, adres, edId)) return false;
  }
  Loguj(OnZapisz, ksllFine, Tekst("HarmPrzedWczytaniem", "Przed wczytaniem danych ") + NazwaRaportu);
  try {
    // WczytajDane gets null. Any exception is logged with its cause and rethrown unchanged.
    WczytajDane(nullptr);
  } catch (const Exception& e) {
    Loguj(OnZapisz, ksllSevere, "Błąd w czasie ładowania danych raportu: " + PrzyczynaWyjatku(e) + ". " + NazwaRaportu);
    throw;
  } catch (...) {
    Loguj(OnZapisz, ksllSevere, "Nieznany błąd w czasie ładowania danych raportu." + NazwaRaportu);
    throw;
  }
  // No rows is not an error: the run logs at info level and writes no file and sends no mail.
  if (!CzySaDane()) {
    Loguj(OnZapisz, ksllInfo, Tekst("HarmBrakDanych", "Brak danych do raportu ") + NazwaRaportu);
    return true;
  }
  // A failing PoWczytaniu stops the run before the sort and the export.
  if (!PoWczytaniu()) {
    Loguj(OnZapisz, ksllWarning, "Problem po wczytaniu danych raportu " + NazwaRaportu);
    return false;
  }
  SortujDomyslnie();
  Loguj(OnZapisz, ksllFine, Tekst("HarmWczytano", "Wczytano dane raportu: ") + NazwaRaportu);
  return EksportDoPlikuHarmonogramu();
}

// Each failed check logs at severe level and answers false. The mail outputs are reset first, so a
// false answer or a run without mail never keeps values from an earlier call. As a side effect the
// method sets the member KatalogEksportu, which the export reads.
bool TOrxRapBase::OdczytajUstawieniaHarmonogramu(AnsiString& nazwa, int& rodzaj, bool& dynamiczny, AnsiString& plik,
                                                 bool& wysylajEmail, AnsiString& adres, int& edId) {
  wysylajEmail = false;
  adres = AnsiString();
  edId = -1;
  // Logs and answers false, so each check is a single return.
  auto blad = [&](const AnsiString& tekst) {
    Loguj(OnZapisz, ksllSevere, tekst);
    return false;
  };
  nazwa = GetParametrHarmonogramu(Konfiguracja, "HarmonogramNazwaRaportu");
  // An empty name falls back to NazwaRaportu. This name is used in messages and as the mail
  // subject.
  if (nazwa.IsEmpty()) nazwa = NazwaRaportu;
  KatalogEksportu = GetParametrHarmonogramu(Konfiguracja, "HarmonogramKatalogEksportu");
  if (KatalogEksportu.IsEmpty())
    return blad(Tekst("HarmBrakKatalogu", "Nie ustawiono katalogu eksportu dla raportu: ") + nazwa);
  // The trailing '/' lets the folder be joined to a file name by plain concatenation. The empty
  // case returned above, so back() has a character.
  if (KatalogEksportu.str().back() != '/') KatalogEksportu += "/";
  std::error_code ec;
  // The error-code form does not throw, so both a missing path and a failed query count as not
  // found.
  if (!std::filesystem::is_directory(KatalogEksportu.str(), ec))
    return blad(Tekst("HarmNieZnalezionoKatalogu", "Nie znaleziono katalogu eksportu: ") + KatalogEksportu +
                Tekst("HarmDlaRaportu", ". Dla raportu: ") + nazwa);
  rodzaj = GetParametrHarmonogramuInt(Konfiguracja, "HarmonogramRodzajEksportu");
  // Only kinds 0, 1 and 2 pass. The export uses this value to index a three-row table, so this
  // check keeps that index in range.
  if (rodzaj < 0 || rodzaj > 2)
    return blad(Tekst("HarmBrakRodzaju", "Nie ustawono parametru rodzaju eksportu dla raportu: ") + nazwa);
  // Any value above zero turns on the dynamic column layout.
  dynamiczny = GetParametrHarmonogramuInt(Konfiguracja, "HarmonogramEksportDynamiczny") > 0;
  plik = GetParametrHarmonogramu(Konfiguracja, "HarmonogramNazwaPlikuEksportu");
  // An empty name takes the report name. A given name has the part that FileExtension reports cut
  // from its end, because the export adds its own extension by kind.
  if (plik.IsEmpty()) {
    plik = NazwaRaportu;
  } else {
    AnsiString rozszerzenie = TxTools(plik).FileExtension();
    if (!rozszerzenie.IsEmpty()) plik = plik.SubString(1, plik.Length() - rozszerzenie.Length());
  }
  // The file name must stay inside the export folder.
  plik = TxTools(plik).DelAnyChar("/").GetText();
  // Removing every '/' can leave nothing, for example a name made only of slashes, so a fixed stem
  // keeps the name non-empty.
  if (plik.IsEmpty()) plik = "Raport";
  wysylajEmail = GetParametrHarmonogramuInt(Konfiguracja, "HarmonogramWysylajEmail") > 0;
  // The address and edId are read only when mail is on; otherwise edId stays -1. A list with only
  // separators fails here, before any data is loaded.
  if (wysylajEmail) {
    adres = GetParametrHarmonogramu(Konfiguracja, "HarmonogramAdresEmail");
    if (!JestAdres(adres)) return blad(Tekst("HarmBrakAdresu", "Nie podano adresu Email dla raportu: ") + nazwa);
    edId = GetParametrHarmonogramuInt(Konfiguracja, "HarmonogramEdId");
  }
  return true;
}

// Reads the settings again, claims a unique file, writes it with the exporter for the chosen kind,
// and mails it when asked. Every logged problem answers false.
bool TOrxRapBase::EksportDoPlikuHarmonogramu() {
  AnsiString nazwa, plik, adres;
  int rodzaj = 0, edId = -1;
  bool dynamiczny = false, wysylajEmail = false;
  if (!OdczytajUstawieniaHarmonogramu(nazwa, rodzaj, dynamiczny, plik, wysylajEmail, adres, edId)) return false;
  // The closure is reset on each run, so a dynamic layout from an earlier run does not carry into
  // a static one.
  OnUstawKolumny = nullptr;
  if (dynamiczny) OnUstawKolumny = [this](TMMaster* naglowek) { UstawKolumnyZKonfiguracji(naglowek); };
  // Rows by kind: 0 PDF, 1 spreadsheet, 2 text. Each row holds a text key and its default
  // extension for Tekst.
  static const char* const kRozszerzenia[][2] = {
      {"HarmRozszerzeniePdf", ".pdf"}, {"HarmRozszerzenieXlsx", ".xlsx"}, {"HarmRozszerzenieTxt", ".txt"}};
  AnsiString rozszerzenie = Tekst(kRozszerzenia[rodzaj][0], kRozszerzenia[rodzaj][1]);
  // For kind 1 the spreadsheet configuration decides the extension: FormatPliku 1 gives .xlsx and
  // any other value gives .xls, replacing the translated extension.
  if (rodzaj == 1) {
    GetKonfigXls()->OdczytajKonfiguracjeEksportu();
    rozszerzenie = GetKonfigXls()->FormatPliku == 1 ? ".xlsx" : ".xls";
  }
  AnsiString powod;
  // The core is the file name, '_' and the current time from ToString(13). The answer is the stem
  // actually taken, which may carry _2, _3 ... when earlier names exist.
  plik = ZajmijNazwe(KatalogEksportu, plik + "_" + TdtTools(Now()).ToString(13), rozszerzenie, powod);
  if (plik.IsEmpty()) {
    Loguj(OnZapisz, ksllSevere, powod);
    return false;
  }
  // Created right after the claim, so every return below, and any exception from an exporter,
  // removes the claimed file while it is still empty.
  ZajetyPlik zajety(KatalogEksportu + plik + rozszerzenie);
  AnsiString wynik;
  switch (rodzaj) {
    case 0: {
      // DrukujTabele and PdfDoEmail are set only for this export. They are cleared on both the
      // normal path and the exception path.
      DrukujTabele = true;
      PdfDoEmail = true;
      UstawTekst1(nullptr, Tekst("HarmEksportPdf", "Trwa eksport do pliku PDF"));
      try {
        // The dynamic layout writes the table as the window would show it, in its columns.
        if (dynamiczny) {
          const AnsiString pdf = KatalogEksportu + plik + ".pdf";
          std::error_code ec;
          // the claimed name exists from the start: only a written file counts
          if (DrukujTabeleIWykres(AnsiString(), 1, KatalogEksportu, plik) &&
              std::filesystem::file_size(pdf.str(), ec) > 0 && !ec)
            wynik = pdf;
        } else {
          // The static layout reports the written path through wynik.
          EksportujDoPdfZalacznik(plik, wynik, KatalogEksportu);
        }
      } catch (...) {
        DrukujTabele = PdfDoEmail = false;
        throw;
      }
      DrukujTabele = PdfDoEmail = false;
      // Both branches leave wynik empty when nothing was written, so this one check covers the
      // dynamic and the static layout.
      if (wynik.IsEmpty()) {
        Loguj(OnZapisz, ksllSevere, "Nie utworzono pliku PDF raportu: " + nazwa);
        return false;
      }
      break;
    }
    case 1: {
      // PlikXlsDoEmail names the target before the export and is taken as the result afterwards.
      // XlsHarmonogram is cleared on both paths, while EksportKomplet stays set.
      PlikXlsDoEmail = KatalogEksportu + plik + rozszerzenie;
      EksportKomplet = true;
      XlsHarmonogram = true;
      try {
        EksportXlsDoPliku(nullptr);
      } catch (...) {
        XlsHarmonogram = false;
        throw;
      }
      XlsHarmonogram = false;
      wynik = PlikXlsDoEmail;
      break;
    }
    default:
      // The text branch, like the spreadsheet one, does not check the written file; its result is
      // the path it was given.
      NazwaPlikuEksportu = KatalogEksportu + plik + rozszerzenie;
      EksportKomplet = true;
      EksportTxtDoPliku(nullptr);
      wynik = NazwaPlikuEksportu;
      break;
  }
  // Reached only when a branch finished without returning. From here the file stays even if the
  // mail fails.
  zajety.Zapisany();
  if (!wysylajEmail) return true;
  TDmOrxMail* mail = GetDmMail();
  // The module is set to send without user action, with TrybWysylania 4, before its configuration
  // is loaded for edId. edId is -1 unless the schedule set HarmonogramEdId.
  mail->Automatycznie = true;
  mail->WstepniePrzygotujWiadomosc();
  mail->TrybWysylania = 4;
  // A failed configuration logs the module's reason and answers false. The written file is kept.
  if (!mail->UstawKonfiguracjeEMail(false, edId)) {
    Loguj(OnZapisz, ksllSevere, mail->GetBlad());
    return false;
  }
  mail->Temat = nazwa;
  OpisDoWiadomosci(mail->Tresc);
  // SetOdbiorcaKontrId gets -1, and the schedule's whole address list is set as the recipient.
  mail->SetOdbiorcaKontrId(-1);
  mail->SetOdbiorca(adres);
  mail->DodajZalacznik(wynik);
  // Only EOrxMailError is caught; any other exception leaves the method. The error text read next
  // decides the result, which also covers a send that failed without throwing.
  try {
    mail->WyslijEmail();
  } catch (const EOrxMailError&) {
    // the module keeps the reason
  }
  if (!mail->GetBlad().IsEmpty()) {
    Loguj(OnZapisz, ksllSevere, mail->GetBlad());
    return false;
  }
  return true;
}
