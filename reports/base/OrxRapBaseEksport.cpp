// The report base's front operations of exporting and e-mailing, the text export, the table
// file and the office spreadsheet export (split levels and tree-line codes: OrxRapBaseCzesci.cpp).
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>

#include "platform/brk/DialogService.h"
#include "platform/brk/MConfig.h"
#include "platform/brk/TxTools.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/dizod/DizodDates.h"
#include "platform/dizod/Plik.h"
#include "platform/office/KonfigXls.h"
#include "platform/office/ProgramOO.h"
#include "platform/rtl/BladSystemu.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/suite/ORXAsTreeNode.h"
#include "platform/suite/ORXDrukarka.h"
#include "platform/suite/ORXMail.h"
#include "platform/suite/ORXProgress.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/vcl/FileDialogs.h"
#include "platform/vcl/Header.h"
#include "reports/base/EksportWspolne.h"
#include "reports/base/FiltrWyroznienRec.h"
#include "reports/base/OrxRapBase.h"
#include "reports/base/PlikParametrowRaportu.h"

using eksport::Tekst;

namespace {

// Sets a flag for the life of the object.
class Flaga {
public:
  // The flag is set on construction and set to false on destruction, also when leaving by return
  // or exception. It is set to false, not back to any earlier value.
  explicit Flaga(bool& f) : f_(f) { f_ = true; }
  ~Flaga() { f_ = false; }

private:
  bool& f_;
};

// Tab-separated line; an empty list gives an empty line.
AnsiString Polacz(const std::vector<AnsiString>& pola) {
  AnsiString linia;
  for (std::size_t i = 0; i < pola.size(); ++i) {
    if (i) linia += '\t';
    linia += pola[i];
  }
  return linia;
}

std::vector<TMSection*> AktywneSekcje(TMHeader& naglowek) {
  std::vector<TMSection*> s;
  for (int i = 0; i < naglowek.GetActiveSectionCount(); ++i) s.push_back(naglowek.GetActiveSections(i));
  return s;
}

}  // namespace

// ---- the default sort

void TOrxRapBase::SortujDomyslnie() {
  try {
    TMHeader naglowek(nullptr);
    createColumns(&naglowek);
    // Builds the columns into a scratch header and sorts by the first active column that is a
    // default sort column.
    for (TMSection* s : AktywneSekcje(naglowek))
      if (CzyDomyslnaKolumnaSortowania(s->GetName())) {
        Sortuj(s->GetName(), getDomyslnyKierunekSortowania());
        break;
      }
  } catch (...) {
    // the default sort never fails its caller
  }
}

// ---- text export

void TOrxRapBase::EksportTxtDoPliku(TFmORXProgress* okno) {
  bool podzial = CzyPodzialNaCzesci();
  // The print preparation is done only for a complete export, and it is matched by
  // PrzywrocPoWydruku on both exits.
  if (EksportKomplet) PrzygotujDoWydruku();
  EksportTxtTrwa = true;
  int zapisane = 0;
  UstawTekst1(okno, Tekst("EksportTAFmProgrUstawTek", "Trwa eksport do pliku txt"));
  std::unique_ptr<TMHeader> naglowek;
  Plik plik;
  try {
    naglowek = std::make_unique<TMHeader>(nullptr);
    int zestawy = 1;
    // Stays 1 for a single table; for a complete export the number of sets comes from
    // GetTXTLiczbaPoziomow.
    if (EksportKomplet) GetTXTLiczbaPoziomow(zestawy);
    // A non-zero code from Open means failure, and it is reported with the system's reason.
    if (int kod = plik.Open(NazwaPlikuEksportu, Plik::CreateAlways, 0xC0000000))
      throw EInOutError(Tekst("EAbort", "Błąd utworzenia pliku") + ": " + NazwaPlikuEksportu + PowodBleduSystemu(kod));
    // Frames a title in three lines: "Abc" gives "#######", "# Abc #", "#######".
    auto ramka = [&](const AnsiString& t) {
      std::string krzyzyki(static_cast<std::size_t>(t.Length() + 4), '#');
      plik.BinaryPuts(krzyzyki);
      plik.BinaryPuts("# " + t + " #");
      plik.BinaryPuts(krzyzyki);
    };
    plik.BinaryPuts(TytulWydruku);
    plik.BinaryPuts("");
    // The parameters section is written only when the report has parameters. Each record gives up
    // to two name-tab-value lines, each skipped when its name is empty.
    if (ParametryRaportu.GetIlosc() > 0) {
      ramka(Tekst("TOrxRapBEksportTbuf", "Parametry"));
      plik.BinaryPuts(Tekst("TOrxRapBEksportTbuf_00001", "Parametr") + "\t" +
                      Tekst("TOrxRapBEksportTbuf_00002", "Wartość"));
      for (int i = 0; i < ParametryRaportu.GetIlosc(); ++i) {
        const auto& p = *static_cast<const ParamRapRec*>(ParametryRaportu[i]);
        if (!p.NazwaParam.IsEmpty()) plik.BinaryPuts(p.NazwaParam.Trim() + "\t" + p.WartoscParam.Trim());
        if (!p.NazwaParam2.IsEmpty()) plik.BinaryPuts(p.NazwaParam2.Trim() + "\t" + p.WartoscParam2.Trim());
      }
      if (zestawy >= 1) plik.BinaryPuts("");
    }
    std::vector<AnsiString> pola;
    for (int z = 0; z < zestawy; ++z) {
      // Three empty lines separate consecutive sets.
      if (z > 0)
        for (int i = 0; i < 3; ++i) plik.BinaryPuts("");
      AnsiString tytulZestawu;
      if (EksportKomplet) {
        TXTUstawKomplet(z);
        tytulZestawu = GetTXTTytul(z);
      }
      // A table without a title of its own is framed under the report's title, not an empty frame.
      ramka(tytulZestawu.Trim().IsEmpty() ? TytulWydruku : tytulZestawu);
      bool pierwsza = true;
      // The callback writes one table under its part title: columns, a header line, rows, then
      // summary rows.
      eksport::PrzejdzCzesci(*this, podzial, true, [&](const AnsiString& tytul) {
        if (Harmonogram) SortujDomyslnie();
        createColumns(naglowek.get());
        if (!pierwsza) plik.BinaryPuts("");
        pierwsza = false;
        if (!tytul.Trim().IsEmpty()) {
          std::string kreski(static_cast<std::size_t>(tytul.Length()), '-');
          plik.BinaryPuts(kreski);
          plik.BinaryPuts(tytul);
          plik.BinaryPuts(kreski);
        }
        std::map<int, int> wyroznione;
        bool filtr;
        // With the filter on, the rows written are the values of wyroznione taken in key order,
        // one per index i.
        int wierszy = eksport::WybierzWiersze(*this, BiezacyFiltr, wyroznione, filtr);
        if (OnUstawKolumny) OnUstawKolumny(naglowek.get());
        std::vector<TMSection*> sekcje = AktywneSekcje(*naglowek);
        std::vector<int> rodzaje;
        // Per column: its cell reader, and how its text is written (a number with a decimal
        // comma; a code marked as text by a leading apostrophe).
        std::vector<TCzytnikKomorek> czytniki;
        std::vector<char> zapis;
        enum : char { kJakJest, kPrzecinek, kApostrof };
        pola.clear();
        for (TMSection* s : sekcje) {
          const AnsiString& klucz = s->GetName();
          pola.push_back(s->GetTitle());
          rodzaje.push_back(eksport::RodzajKolumnyEksportu(*this, klucz));
          czytniki.push_back(CzytnikKolumny(klucz));
          // Numeric columns get decimal commas, while "Kod", "Sww" and "Pkwiu" get a leading
          // apostrophe, e.g. "0012" is written as "'0012".
          zapis.push_back(rodzaje.back() == eksport::kKolumnaLiczba                    ? kPrzecinek
                          : klucz == "Kod" || klucz == "Sww" || klucz == "Pkwiu" ? kApostrof
                                                                                 : kJakJest);
        }
        plik.BinaryPuts(Polacz(pola));
        AnsiString tekst;
        std::string linia;
        auto it = wyroznione.begin();
        for (int i = 0; i < wierszy; ++i) {
          int r = filtr ? (it++)->second : i;
          if (!CzyWierszDoEksportu(r)) continue;
          // zapisane counts rows written across all parts and sets. Every 1000 rows, including
          // before the first, cancellation is checked and the progress count updated. On
          // cancellation the file is closed before Abort().
          if (zapisane % 1000 == 0) {
            if (CzyPrzerwac(okno)) {
              plik.Close();
              Abort();
            }
            UstawTekst2(okno, AnsiString(zapisane));
          }
          ++zapisane;
          linia.clear();
          for (std::size_t k = 0; k < sekcje.size(); ++k) {
            if (k) linia += '\t';
            tekst.str().clear();  // a reader may leave an empty cell's text as it is
            czytniki[k](tekst, r);
            const std::size_t od = linia.size();
            if (zapis[k] == kApostrof) linia += '\'';
            linia += tekst.str();
            // Replaces dots only from od onward, i.e. within this cell, e.g. "12.50" becomes
            // "12,50".
            if (zapis[k] == kPrzecinek)
              std::replace(linia.begin() + static_cast<std::ptrdiff_t>(od), linia.end(), '.', ',');
          }
          plik.BinaryPutsView(linia);
        }
        // Summary rows are written only when all rows were exported, not just the highlighted
        // ones.
        if (!filtr) {
          for (int s = 0; s < getSummaryRowCount(); ++s) {
            pola.clear();
            for (std::size_t k = 0; k < sekcje.size(); ++k) {
              AnsiString tekst;
              getSummaryText(tekst, s, sekcje[k]->GetName());
              pola.push_back(rodzaje[k] == eksport::kKolumnaLiczba ? KropkaNaPrzecinek(tekst) : tekst);
            }
            plik.BinaryPuts(Polacz(pola));
          }
        }
        return true;
      });
    }
    // A failed Close throws into the handler below, which closes again and removes the file.
    if (int kod = plik.Close()) throw EInOutError("Błąd zapisu pliku: " + NazwaPlikuEksportu + PowodBleduSystemu(kod));
  } catch (...) {
    plik.Close();
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing inside the handler.
    std::filesystem::remove(NazwaPlikuEksportu.str(), ec);
    EksportTxtTrwa = false;
    // The print state is restored only for a complete export whose header had been created.
    if (naglowek && EksportKomplet) PrzywrocPoWydruku();
    throw;
  }
  EksportTxtTrwa = false;
  if (EksportKomplet) PrzywrocPoWydruku();
}

// ---- table file

bool TOrxRapBase::ZapiszTabeleDoPliku(const AnsiString& nazwa) {
  // Always prepares for printing, unlike the text export. Each set gets its title, a header line
  // and every row, with no highlight filter and no summary rows.
  PrzygotujDoWydruku();
  try {
    TMHeader naglowek(nullptr);
    // If GetTXTLiczbaPoziomow leaves it at 0, no set is written.
    int zestawy = 0;
    GetTXTLiczbaPoziomow(zestawy);
    Plik plik;
    if (int kod = plik.Open(nazwa, Plik::CreateAlways, 0xC0000000))
      throw EInOutError("Błąd utworzenia pliku: " + nazwa + PowodBleduSystemu(kod));
    std::vector<AnsiString> pola;
    for (int z = 0; z < zestawy; ++z) {
      TXTUstawKomplet(z);
      int wierszy = getRowCount();
      createColumns(&naglowek);
      if (OnUstawKolumny) OnUstawKolumny(&naglowek);
      plik.BinaryPuts(GetTXTTytul(z));
      std::vector<TMSection*> sekcje = AktywneSekcje(naglowek);
      pola.clear();
      for (TMSection* s : sekcje) pola.push_back(s->GetTitle());
      plik.BinaryPuts(Polacz(pola));
      for (int r = 0; r < wierszy; ++r) {
        pola.clear();
        for (TMSection* s : sekcje) {
          AnsiString tekst;
          getCellText(tekst, r, s->GetName());
          const bool liczba = eksport::RodzajKolumnyEksportu(*this, s->GetName()) == eksport::kKolumnaLiczba;
          pola.push_back(liczba ? KropkaNaPrzecinek(tekst) : tekst);
        }
        plik.BinaryPuts(Polacz(pola));
      }
    }
    // A failed Close removes the file before reporting.
    if (int kod = plik.Close()) {
      std::error_code ec;
      std::filesystem::remove(nazwa.str(), ec);
      throw EInOutError("Błąd zapisu pliku: " + nazwa + PowodBleduSystemu(kod));
    }
  } catch (...) {
    PrzywrocPoWydruku();
    throw;
  }
  PrzywrocPoWydruku();
  return true;
}

// ---- front operations

TORXKonfigXls* TOrxRapBase::GetKonfigXls() {
  // Created on first use and kept until ZwolnijObiektyEksportu.
  if (!KonfigXls) KonfigXls = new TORXKonfigXls();
  return KonfigXls;
}

TDmOrxMail* TOrxRapBase::GetDmMail() {
  // Bound to the lists module's database, or to none when there is no lists module.
  if (!DmMail) DmMail = new TDmOrxMail(DmWykazy ? DmWykazy->GetBazaDanych() : nullptr);
  return DmMail;
}

void TOrxRapBase::ZwolnijObiektyEksportu() {
  delete DmMail;
  DmMail = nullptr;
  delete KonfigXls;
  KonfigXls = nullptr;
}

void TOrxRapBase::EksportTxt(const AnsiString& plik, bool komplet) {
  if (OnZapiszKolumny) OnZapiszKolumny();
  // The file name and komplet are stored in fields that the export running inside the progress
  // window reads.
  NazwaPlikuEksportu = plik;
  EksportKomplet = komplet;
  TFmORXProgress::Pokaz(GetDmWykazyBiezace(), [this](TFmORXProgress* o) { EksportTxtDoPliku(o); }, true, -1, false);
}

void TOrxRapBase::EksportXls(const AnsiString& plik, bool komplet) {
  if (OnZapiszKolumny) OnZapiszKolumny();
  NazwaPlikuEksportu = plik;
  EksportKomplet = komplet;
  GetKonfigXls()->OdczytajKonfiguracjeEksportu();
  bool gotowe;
  // Method 0 writes the file directly; any other method goes through EksportXlsOle. A false result
  // from Pokaz shows the interruption message.
  if (GetKonfigXls()->MetodaEksportu == 0)
    gotowe = TFmORXProgress::Pokaz(GetDmWykazyBiezace(), [this](TFmORXProgress* o) { EksportXlsDoPliku(o); }, true,
                                   -1, false);
  else
    gotowe = TFmORXProgress::Pokaz(GetDmWykazyBiezace(), [this](TFmORXProgress* o) { EksportXlsOle(o); }, true, -1,
                                   false);
  if (!gotowe) TxTools::MsgBox("Eksport do pliku excel został przerwany.", "Przerwanie eksportu", 0x30);
}

void TOrxRapBase::WyslijPdfEmail() {
  DrukujTabele = true;
  PdfDoEmail = true;
  AnsiString sciezka;
  // The printer module exports while the flag is up (a failed export leaves it up).
  TDmORXDrukarka* drukarka = GetDmWykazyBiezace()->GetDmDrukarka();
  drukarka->Eksport = true;
  // The attachment name is the report name followed by the current date and time without
  // separators; its path comes back in sciezka.
  EksportujDoPdfZalacznik(NazwaRaportu + DataCzas2StringNoSep(Now()), sciezka, AnsiString());
  drukarka->Eksport = false;
  eksport::WyslijPlikEmailem(*this, sciezka, TrescEmaila());
  DrukujTabele = false;
  PdfDoEmail = false;
}

void TOrxRapBase::WyslijXlsEmail(bool komplet) {
  EksportKomplet = komplet;
  // XlsDoEmail is up during the export; afterwards the file named in PlikXlsDoEmail is sent.
  XlsDoEmail = true;
  TFmORXProgress::Pokaz(GetDmWykazyBiezace(), [this](TFmORXProgress* o) { EksportXlsOle(o); }, true, -1, false);
  XlsDoEmail = false;
  eksport::WyslijPlikEmailem(*this, PlikXlsDoEmail, TrescEmaila());
}

// ---- office spreadsheet export

AnsiString TOrxRapBase::PobierzProgramOO(AnsiString& program) {
  // Splits the found program path into a directory ending in "/" and the file name, e.g.
  // "/usr/bin/soffice" gives "/usr/bin/" and "soffice". If nothing is found, both are empty.
  program = AnsiString();
  AnsiString sciezka = office::ZnajdzProgramOO();
  if (sciezka.IsEmpty()) return AnsiString();
  std::filesystem::path p(sciezka.str());
  program = p.filename().string();
  return p.parent_path().string() + "/";
}

int TOrxRapBase::WybierzProgramOO() {
  TOpenDialog dialog(nullptr);
  dialog.Filter = "soffice|soffice;soffice.bin;localc|*|*";
  dialog.Title = Tekst("open_diaTitle", "Wskaż aruksz kalkulacyjny OpenOffice.");
  // The not-found message comes before the first dialog. Cancelling returns 1, answering No opens
  // the dialog again, and Yes saves the path and returns 0.
  TxTools::MsgBox(Tekst("TxToolsMsgBox_00002", "Nie znaleziono arkusza kalkulacyjnego OpenOffice!"),
                  Tekst("TxToolsMsgBox_00001", "Błąd!!!"), 0);
  for (;;) {
    if (!dialog.Execute()) return 1;
    AnsiString pytanie = Tekst("lsMsgBoxAnsiStriAnsiStri", "Wybrano:\n ") + dialog.FileName +
                         Tekst("lsMsgBoxAnsiStriAnsiStri_00001", "\n zakceptować?");
    if (TxTools::MsgBox(pytanie, "", dlg::MB_YESNO) == dlg::IDNO) continue;
    ZapiszSciezkeOO(dialog.FileName);
    return 0;
  }
}

void TOrxRapBase::ZapiszSciezkeOO(const AnsiString& sciezka) { office::ZapiszSciezkeOO(sciezka); }

void TOrxRapBase::EksportOODoPliku(const AnsiString&, bool komplet) {
  // Trimming drops the trailing space of the ".txt " text.
  AnsiString nazwa = (Tekst("EksportOFileNameAnsiStri", "raport_ORX_") + DataCzas2StringNoSep(Now()) +
                      Tekst("EksportOFileNameAnsiStri_00001", ".txt "))
                         .Trim();
  // EksportOOTrwa stays up for the whole loop and drops on every return.
  Flaga trwa(EksportOOTrwa);
  for (;;) {
    std::error_code ec;
    std::string folder = std::filesystem::temp_directory_path(ec).string();
    if (folder.empty() || !std::filesystem::is_directory(folder, ec)) {
      TxTools::MsgBox(Tekst("apBEksportOTxToolsMsgBox", "Nie znaleziono katalogu tymczasowego (TEMP) Windows"),
                      Tekst("apBEksportOTxToolsMsgBox_00001", "Uwaga"), 0);
      return;
    }
    // A trailing "/" lets folder + nazwa form the file's path.
    if (folder.back() != '/') folder += '/';
    AnsiString program;
    AnsiString katalogProgramu = PobierzProgramOO(program);
    // With no program found, the user is asked to pick one; the path is then read again.
    if (program.IsEmpty()) {
      if (WybierzProgramOO() == 1) return;
      katalogProgramu = PobierzProgramOO(program);
    }
    EksportTxt(folder + nazwa, komplet);
    // Returns only once the program has been started. Otherwise, after the user picks a program
    // again, the loop repeats the whole export.
    if (!program.IsEmpty() && office::UruchomProgramOO(katalogProgramu + program, nazwa, folder)) return;
    if (WybierzProgramOO() == 1) return;
  }
}

// ---- report parameter file

bool TOrxRapBase::ExportParametrow(TMConfig* konfiguracja, const AnsiString& nazwaRaportu,
                                   const std::function<void()>& przedZapisem,
                                   const std::function<void(int, TMConfig*)>& zapiszParametry) {
  AnsiString plik;
  try {
    TSaveDialog dialog(nullptr);
    dialog.Filter = plikparam::FiltrPlikow();
    if (!dialog.Execute()) return false;
    plik = dialog.FileName;
  } catch (const Exception&) {
    // the dialog's failure leaves the name obtained so far
  }
  AnsiString rozszerzenie = Tekst("PlikParamRozszerzenie", ".txt");
  // The extension test ignores case, so "raport.TXT" is kept while "raport" gets the extension
  // added.
  if (!plik.LowerCase().str().ends_with(rozszerzenie.LowerCase().str())) plik += rozszerzenie;
  // First the caller's preparation, then the parameters are written into the configuration, then
  // the configuration is saved to the file.
  if (przedZapisem) przedZapisem();
  if (zapiszParametry) zapiszParametry(0, konfiguracja);
  plikparam::Zapisz(plik, konfiguracja, nazwaRaportu);
  return true;
}

bool TOrxRapBase::ImportParametrow(TMConfig* konfiguracja, const AnsiString& nazwaRaportu) {
  AnsiString plik;
  try {
    TOpenDialog dialog(nullptr);
    dialog.Filter = plikparam::FiltrPlikow();
    if (!dialog.Execute()) return false;
    plik = dialog.FileName;
  } catch (const Exception&) {
    // the dialog's failure leaves the name obtained so far
  }
  TStringList linie;
  linie.LoadFromFile(plik);
  // A file that doesn't match this report's window is rejected with a message and nothing is
  // imported.
  if (!plikparam::Wczytaj(linie, konfiguracja, nazwaRaportu)) {
    TxTools::MsgBox(Tekst("ImportParImportowany", "Importowany plik nie jest zgodny z oknem raportu, dane nie "
                                                  "zostaną zaimportowane."),
                    Tekst("ImportParUwaga", "Uwaga"), 0);
    return false;
  }
  return true;
}
