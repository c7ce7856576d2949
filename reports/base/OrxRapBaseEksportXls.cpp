// The report base's spreadsheet exports: the workbook file export and the export that drives a
// workbook the way the spreadsheet program is driven, both on the office layer's workbook.
#include <filesystem>
#include <memory>

#include "platform/brk/DialogService.h"
#include "platform/brk/MConfig.h"
#include "platform/brk/TxTools.h"
#include "platform/office/EksportXls.h"
#include "platform/office/KonfigXls.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/suite/ORXProgress.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/vcl/Header.h"
#include "reports/base/EksportWspolne.h"
#include "reports/base/FiltrWyroznienRec.h"
#include "reports/base/OrxRapBase.h"

using eksport::Tekst;

namespace {

// Hands the saved spreadsheet to the desktop's program; with none to open it the user is told
// where the file is.
void PokazArkusz(const AnsiString& sciezka) {
  // Pokaz returns true when the file was handed to a program; only when it returns false is the
  // user shown the saved path.
  if (TDmORXEksportXls::Pokaz(sciezka)) return;
  TxTools::MsgBox(AnsiString("Nie znaleziono programu, który otworzy arkusz. Plik zapisano:\n") + sciezka,
                  "Informacja", dlg::MB_ICONINFORMATION);
}

// RGB of a colour as red, green, blue.
void Skladowe(int kolor, int& r, int& g, int& b) {
  // The low byte is red, the next green, the third blue; for example 0x00FF8040 gives r = 0x40, g
  // = 0x80, b = 0xFF.
  r = kolor & 0xFF;
  g = (kolor >> 8) & 0xFF;
  b = (kolor >> 16) & 0xFF;
}

// The colours of a cell of an exported row: the report's own, replaced by the highlight colour
// when the filter's condition holds for the cell.
struct KoloryWiersza {
  // Both colours start as kBrakKoloru, which KolorujKomorke treats as "leave the cell's colour
  // alone".
  int Tlo = eksport::kBrakKoloru;
  int Tekst = eksport::kBrakKoloru;
};

// Starts from the report's own cell colours and returns them unchanged when there is no filter.
// Only the background is replaced: by FKolor in the value column, by FKolorTekst in the text
// column. The other column's condition must also hold unless CzyPokazac is true. An empty key
// never matches, so a filter without that column changes nothing.
KoloryWiersza KoloryKomorki(TOrxRapBase& r, FiltrWyroznienRec* f, int wiersz, const AnsiString& klucz,
                            const AnsiString& kluczWartosci, const AnsiString& kluczTekstu) {
  KoloryWiersza k;
  r.getCellColors(wiersz, klucz, k.Tlo, k.Tekst, false);
  if (!f) return k;
  if (!kluczWartosci.IsEmpty() && klucz == kluczWartosci && r.CzyWyroznic(f, false, wiersz, klucz)) {
    if (f->CzyPokazac() || r.CzyWyroznic(f, true, wiersz, kluczTekstu)) k.Tlo = f->FKolor;
  } else if (!kluczTekstu.IsEmpty() && klucz == kluczTekstu && r.CzyWyroznic(f, true, wiersz, klucz)) {
    if (f->CzyPokazac() || r.CzyWyroznic(f, false, wiersz, kluczWartosci)) k.Tlo = f->FKolorTekst;
  }
  return k;
}

// Only colours that were set are sent to the workbook, so a cell with neither keeps the workbook's
// defaults.
void KolorujKomorke(TDmORXEksportXls& xls, int w, int kol, const KoloryWiersza& kolory) {
  int r, g, b;
  if (kolory.Tlo != eksport::kBrakKoloru) {
    Skladowe(kolory.Tlo, r, g, b);
    xls.UstawKolorKomorki(w, kol, r, g, b);
  }
  if (kolory.Tekst != eksport::kBrakKoloru) {
    Skladowe(kolory.Tekst, r, g, b);
    xls.UstawKolorTekstu(w, kol, r, g, b);
  }
}

// Any kind outside the four known ones maps to fkxBrak, which the file export's value writer
// treats as "write no value".
TORXFormatKomorkiXls FormatRodzaju(int rodzaj) {
  switch (rodzaj) {
    case eksport::kKolumnaCalkowita: return fkxCalkowita;
    case eksport::kKolumnaLiczba: return fkxLiczba;
    case eksport::kKolumnaData: return fkxData;
    case eksport::kKolumnaTekst: return fkxTekst;
    default: return fkxBrak;
  }
}

// Sections come in active order; section k is written to column 2 + k in both exports.
std::vector<TMSection*> Sekcje(TMHeader& n) {
  std::vector<TMSection*> s;
  for (int i = 0; i < n.GetActiveSectionCount(); ++i) s.push_back(n.GetActiveSections(i));
  return s;
}

}  // namespace

// Truncates the name to the sheet name limit, then replaces its tail with a number instead of
// appending, so the length stays within the limit. For example, with "Sprzedaz" taken, i = 1 gives
// "Sprzeda" + "1" = "Sprzeda1". Returns false only after 99999 numbers are all taken. The chosen
// name is not added to the list; callers add it.
bool TOrxRapBase::UnikalnaNazwaArkusza(AnsiString& nazwa, TStringList* nazwy) {
  if (nazwa.Length() > RejestrNazwArkuszy::kMaxDlugosc) nazwa = nazwa.SubString(1, RejestrNazwArkuszy::kMaxDlugosc);
  if (!nazwy || nazwy->IndexOf(nazwa) < 0) return true;
  for (int i = 1; i <= 99999; ++i) {
    AnsiString przyrostek(i);
    AnsiString kandydat = nazwa.SubString(1, std::max(0, nazwa.Length() - przyrostek.Length())) + przyrostek;
    if (nazwy->IndexOf(kandydat) < 0) {
      nazwa = kandydat;
      return true;
    }
  }
  return false;
}

// ---- workbook file export

void TOrxRapBase::EksportXlsDoPliku(TFmORXProgress* okno) {
  // Preparation for a complete export is undone by PrzywrocPoWydruku, on success before saving and
  // in the catch on any exception.
  if (EksportKomplet) PrzygotujDoWydruku();
  auto xls = std::make_unique<TDmORXEksportXls>();
  auto naglowek = std::make_unique<TMHeader>(nullptr);
  TStringList uzyte;
  bool podzial = CzyPodzialNaCzesci();
  // Sets with nothing highlighted are skipped only when configuration parameter 869 is 1; a
  // missing catalogue or parameter means no skipping.
  TMCfgParam* p869 = DmWykazy ? DmWykazy->Parametr(869, true) : nullptr;
  bool pomijajPuste = p869 && p869->GetAsIntegerDef(0) == 1;
  // The flag is true for the whole export and is cleared on both the normal and the exception
  // path.
  EksportXlsTrwa = true;
  try {
    UstawTekst1(okno, Tekst("EksportXAFmProgrUstawTek_00002", "Trwa eksport do pliku Excel"));
    int zestawy = 1;
    // GetTXTLiczbaPoziomow overwrites the count; outside a complete export there is a single set.
    if (EksportKomplet) GetTXTLiczbaPoziomow(zestawy);
    TORXKonfigXls* konfig = GetKonfigXls();
    xls->Utworz(1, konfig->FormatPliku);
    int arkusz = 0;
    auto naglowekKomorki = [&](int w, int k, const AnsiString& t, bool dopasuj) {
      xls->UstawWartoscKomorki(w, k, t, fkxTekst, true, false, AnsiString(), dopasuj);
    };
    // Abort throws, so a cancel from the progress window lands in the outer catch, which resets
    // state and rethrows.
    auto przerwij = [&] {
      if (CzyPrzerwac(okno)) Abort();
    };
    // With parameters present they take sheet 1, so the first data sheet is numbered 2 and gets a
    // new sheet via DodajArkusz. Without parameters it reuses the sheet the workbook was created
    // with.
    if (ParametryRaportu.GetIlosc() > 0) {
      arkusz = 1;
      UstawTekst2(okno, Tekst("TOrxRapBEksportXopis_00002", "Arkusz: Parametry"));
      UstawTekst3(okno, AnsiString());
      przerwij();
      xls->NazwaArkusza(1, Tekst("portXExpXlsNazwaArksheet", "Parametry"));
      // The name is registered so no data sheet can take it.
      uzyte.Add("Parametry");
      // Title in row 2 across columns 2 to 8, the table header in row 4, and values from row 5
      // downward.
      xls->ScalIWysrodkujKomorki(2, 2, 2, 8, false, false);
      naglowekKomorki(2, 2, TytulWydruku, false);
      naglowekKomorki(4, 2, Tekst("rtXExpXlsUstawWarkolumna", "Parametr"), false);
      naglowekKomorki(4, 3, Tekst("rtXExpXlsUstawWarkolumna_00001", "Wartość"), false);
      int w = 5;
      for (int i = 0; i < ParametryRaportu.GetIlosc(); ++i) {
        const auto& p = *static_cast<const ParamRapRec*>(ParametryRaportu[i]);
        // Each record carries two name/value pairs; a pair with an empty name is skipped, so a
        // record yields zero to two rows.
        const AnsiString* pary[2][2] = {{&p.NazwaParam, &p.WartoscParam}, {&p.NazwaParam2, &p.WartoscParam2}};
        for (auto& para : pary) {
          if (para[0]->IsEmpty()) continue;
          xls->UstawWartoscKomorki(w, 2, para[0]->Trim(), fkxTekst, false, true, AnsiString(), false);
          xls->UstawWartoscKomorki(w, 3, para[1]->Trim(), fkxTekst, false, true, AnsiString(), false);
          ++w;
        }
      }
      xls->SzerokoscKolumn(2, 3, 16000);
    }
    AnsiString kluczWartosci, kluczTekstu;
    for (int z = 0; z < zestawy; ++z) {
      // Each set's sheet starts writing at row 2.
      int wiersz = 2;
      UstawTekst2(okno, Tekst("TOrxRapBEksportXopis", "Arkusz: ") + AnsiString(z + 1) + "/" + AnsiString(zestawy));
      UstawTekst3(okno, AnsiString());
      przerwij();
      AnsiString tytul;
      if (EksportKomplet) {
        // The current set must be selected before its title, description and row selection are
        // read.
        TXTUstawKomplet(z);
        tytul = GetTXTTytul(z);
      }
      // A skipped set consumes no sheet number, because arkusz is only incremented after this
      // check.
      if (pomijajPuste && EksportKomplet && !TXTCzyWyroznienia(z)) continue;
      ++arkusz;
      createColumns(naglowek.get());
      if (arkusz > 1) xls->DodajArkusz();
      try {
        AnsiString nazwa;
        if (!tytul.IsEmpty()) {
          nazwa = tytul;
          // The throw is caught below, so a set whose title yields no free name falls back to the
          // "Arkusz_" name.
          if (!UnikalnaNazwaArkusza(nazwa, &uzyte)) throw EXlsError("Brak wolnej nazwy arkusza");
          xls->NazwaArkusza(arkusz, nazwa);
          uzyte.Add(nazwa);
          naglowekKomorki(wiersz, 2, GetTXTTytul(z), true);
          xls->ScalIWysrodkujKomorki(wiersz, 2, wiersz, 6, false, false);
          // Title row plus one blank row.
          wiersz += 2;
        } else {
          // The data sheet carries the report's title; a sheet number only without one.
          nazwa = TxTools(TytulWydruku).DelAnyChar("/\\?*[]:").GetText().Trim();
          // Disallowed characters are removed first; if nothing is left, or no free name exists,
          // the sheet is named by its number.
          if (nazwa.IsEmpty() || !UnikalnaNazwaArkusza(nazwa, &uzyte))
            nazwa = Tekst("TOrxRapBEksportXbuf_00001", "Arkusz ") + AnsiString(arkusz);
          xls->NazwaArkusza(arkusz, nazwa);
          uzyte.Add(nazwa);
        }
      } catch (const Exception&) {
        // The fallback uses the zero-based set index, not the sheet number. A failure to apply it
        // is ignored.
        AnsiString zastepcza = "Arkusz_" + AnsiString(z);
        try {
          xls->NazwaArkusza(arkusz, zastepcza);
        } catch (const EXlsError&) {
          // the sheet keeps the name it has
        }
        uzyte.Add(zastepcza);
      }
      AnsiString opis = EksportKomplet ? GetTXTOpis(z) : AnsiString();
      if (!opis.IsEmpty()) naglowekKomorki(wiersz++, 2, opis, true);
      bool pierwsza = true;
      // The callback runs once per part and returns true after each part; all parts of a set go
      // onto the same sheet, one below another.
      eksport::PrzejdzCzesci(*this, podzial, true, [&](const AnsiString& tytulCzesci) {
        if (Harmonogram) SortujDomyslnie();
        createColumns(naglowek.get());
        // Parts after the first start three rows below the previous one.
        if (!pierwsza) wiersz += 3;
        if (!tytulCzesci.Trim().IsEmpty()) {
          ++wiersz;
          int kolumn = naglowek->GetActiveSectionCount();
          naglowekKomorki(wiersz, 2, tytulCzesci, true);
          // The part title is merged from column 2 to the last data column, or only column 2 when
          // there are no columns. Each column cell is then coloured.
          xls->ScalIWysrodkujKomorki(wiersz, 2, wiersz, 1 + std::max(1, kolumn), false, false);
          for (int k = 0; k < kolumn; ++k) xls->UstawKolorKomorki(wiersz, 2 + k, 0, 153, 204);
          ++wiersz;
        }
        FiltrWyroznienRec* f = BiezacyFiltr;
        std::map<int, int> wyroznione;
        bool filtr;
        // When filtr is set, wyroznione holds the rows to export and the loop below takes row
        // indexes from it in map order instead of 0..wierszy-1.
        int wierszy = eksport::WybierzWiersze(*this, f, wyroznione, filtr);
        if (OnUstawKolumny) OnUstawKolumny(naglowek.get());
        // Both keys are declared outside the set loop, so a key set by an earlier part stays when
        // the current filter has no such column.
        if (f && f->FKolumna >= 0) kluczWartosci = f->KluczKolumnyWartosci();
        if (f && f->FKolumnaTekst >= 0) kluczTekstu = f->KluczKolumnyTekstu();
        std::vector<TMSection*> sekcje = Sekcje(*naglowek);
        std::vector<int> rodzaje;
        for (std::size_t k = 0; k < sekcje.size(); ++k) {
          naglowekKomorki(wiersz, 2 + static_cast<int>(k), sekcje[k]->GetTitle(), true);
          rodzaje.push_back(eksport::RodzajKolumnyEksportu(*this, sekcje[k]->GetName()));
        }
        // A kind mapped to fkxBrak gets no value, although its colours are still applied. Dates
        // are rewritten by TekstDaty before being written.
        auto wartosc = [&](int w, int k, AnsiString tekst, int rodzaj) {
          TORXFormatKomorkiXls fmt = FormatRodzaju(rodzaj);
          if (fmt == fkxBrak) return;
          if (fmt == fkxData) tekst = eksport::TekstDaty(tekst);
          xls->UstawWartoscKomorki(w, k, tekst, fmt, false, false, AnsiString(), true);
        };
        // Starting at -1 puts the first exported row at wiersz + 1, directly under the column
        // titles. For example, titles in row 4 give data from row 5.
        int wyeksportowane = -1;
        auto it = wyroznione.begin();
        for (int i = 0; i < wierszy; ++i) {
          // i counts candidate rows, including ones CzyWierszDoEksportu skips, so progress and
          // cancel are checked every 1000 candidates.
          if (i % 1000 == 0) {
            UstawTekst3(okno, Tekst("TOrxRapBEksportXopis_00001", "Wiersz: ") + AnsiString(i) + "/" +
                                  AnsiString(wierszy));
            przerwij();
          }
          // The iterator advances for every candidate, even rejected ones, so it stays in step
          // with i.
          int r = filtr ? (it++)->second : i;
          if (!CzyWierszDoEksportu(r)) continue;
          ++wyeksportowane;
          int w = wiersz + wyeksportowane + 1;
          for (std::size_t k = 0; k < sekcje.size(); ++k) {
            const AnsiString& klucz = sekcje[k]->GetName();
            int kol = 2 + static_cast<int>(k);
            AnsiString tekst;
            getCellText(tekst, r, klucz);
            KolorujKomorke(*xls, w, kol, KoloryKomorki(*this, filtr ? f : nullptr, r, klucz, kluczWartosci, kluczTekstu));
            wartosc(w, kol, tekst, rodzaje[k]);
          }
        }
        // Afterwards wiersz points at the last data row. Under a filter it moves at least one row
        // even when nothing was exported, and no summary rows are written. Otherwise the summary
        // rows follow directly after the data.
        int ile = wyeksportowane + 1;
        if (filtr) {
          wiersz += std::max(1, ile);
        } else {
          wiersz += ile;
          int sumy = getSummaryRowCount();
          if (sumy > 0) {
            ++wiersz;
            for (int s = 0; s < sumy; ++s)
              for (std::size_t k = 0; k < sekcje.size(); ++k) {
                AnsiString tekst;
                getSummaryText(tekst, s, sekcje[k]->GetName());
                wartosc(wiersz + s, 2 + static_cast<int>(k), tekst, rodzaje[k]);
              }
            wiersz += sumy;
          }
        }
        pierwsza = false;
        return true;
      });
    }
    xls->DostosujSzerokoscOznaczonychKolumn();
    // Restored before saving, so the save and open steps run on the restored report.
    if (EksportKomplet) PrzywrocPoWydruku();
    xls->AktywnyArkusz(1);
    // Scheduled or e-mailed exports always just save. Otherwise the configured action is used: 1
    // saves, 0 and 2 save and open, and any other value saves nothing.
    int akcja = XlsHarmonogram || XlsDoEmail ? 1 : konfig->AkcjaPoZapisie;
    // The title loses "/" so that it names no folder.
    AnsiString sciezka =
        XlsHarmonogram ? PlikXlsDoEmail
                       : konfig->UstawSciezkeZapisuRaport(TxTools(TytulWydruku).DelAnyChar("/").GetText() + "_" +
                                                              eksport::StempelCzasu(),
                                                          GetDmWykazyBiezace());
    if (akcja == 1) {
      xls->Zapisz(sciezka);
      if (XlsDoEmail) eksport::WyslijPlikEmailem(*this, sciezka);
    } else if (akcja == 0 || akcja == 2) {
      xls->Zapisz(sciezka);
      PokazArkusz(sciezka);
    }
    if (XlsHarmonogram) PlikXlsDoEmail = sciezka;
  } catch (...) {
    EksportXlsTrwa = false;
    if (EksportKomplet) PrzywrocPoWydruku();
    throw;
  }
  EksportXlsTrwa = false;
}

// ---- the export that drives a workbook: one sheet per set, values in blocks of 100 rows

void TOrxRapBase::EksportXlsOle(TFmORXProgress* okno) {
  TMCfgParam* p869 = DmWykazy ? DmWykazy->Parametr(869, true) : nullptr;
  bool pomijajPuste = p869 && p869->GetAsIntegerDef(0) == 1;
  // Applied below to each 100-row block and to each summary row.
  const AnsiString formatLiczb = "# ##0.00";
  // Restored at the end on success; in the catch only once the header object exists.
  if (EksportKomplet) PrzygotujDoWydruku();
  EksportXlsTrwa = true;
  std::unique_ptr<TMHeader> naglowek;
  try {
    UstawTekst1(okno, Tekst("EksportXAFmProgrUstawTek", "Trwa eksport do pliku Excel"));
    naglowek = std::make_unique<TMHeader>(nullptr);
    TStringList nazwy;
    TDmORXEksportXls xls;
    xls.Utworz(1, 1);
    int zestawy = 1;
    if (EksportKomplet) GetTXTLiczbaPoziomow(zestawy);
    FiltrWyroznienRec* f = BiezacyFiltr;
    std::map<int, int> wyroznione;
    bool filtr = false;
    auto wybierzWiersze = [&]() { return eksport::WybierzWiersze(*this, f, wyroznione, filtr); };
    // Sheets are added up front for every non-skipped set beyond the first. This runs the row
    // selection for each set in an extra pass; the main loop still adds a sheet if one is missing.
    if (zestawy > xls.GetLiczbaArkuszy()) {
      int liczone = 0;
      for (int z = 0; z < zestawy; ++z) {
        if (EksportKomplet) TXTUstawKomplet(z);
        if (pomijajPuste && wybierzWiersze() == 0) continue;
        if (++liczone > 1) xls.DodajArkusz();
      }
    }
    int licznikArkuszy = 0;
    for (int z = 0; z < zestawy; ++z) {
      if (EksportKomplet) TXTUstawKomplet(z);
      int wierszy = wybierzWiersze();
      if (pomijajPuste && wierszy == 0) continue;
      ++licznikArkuszy;
      if (licznikArkuszy > xls.GetLiczbaArkuszy()) xls.DodajArkusz();
      xls.UstawBiezacyArkusz(licznikArkuszy);
      // Outside a complete export the name is empty. If naming with it throws EXlsError, the
      // fallback below is used.
      AnsiString nazwa =
          TxTools(EksportKomplet ? GetTXTTytul(z) : AnsiString()).DelAnyChar("'/?*:[]").Trim().GetText();
      bool nazwany = false;
      if (UnikalnaNazwaArkusza(nazwa, &nazwy)) {
        try {
          xls.NazwaArkusza(licznikArkuszy, nazwa);
          nazwy.Add(nazwa);
          nazwany = true;
        } catch (const EXlsError&) {
        }
      }
      if (!nazwany) {
        AnsiString zastepcza = "Arkusz_" + AnsiString(z);
        // Unlike the first attempt, an error here is not caught and ends the export through the
        // outer catch.
        xls.NazwaArkusza(licznikArkuszy, zastepcza);
        nazwy.Add(zastepcza);
      }
      // The description is preferred to the title for row 1, column 2, written in bold.
      if (EksportKomplet) {
        AnsiString tytul = GetTXTOpis(z);
        if (tytul.IsEmpty()) tytul = GetTXTTytul(z);
        if (!tytul.IsEmpty()) {
          xls.UstawTekst(1, 2, tytul);
          xls.Pogrub(1, 2);
        }
      }
      if (Harmonogram) SortujDomyslnie();
      createColumns(naglowek.get());
      if (OnUstawKolumny) OnUstawKolumny(naglowek.get());
      AnsiString kluczWartosci = f && f->FKolumna >= 0 ? f->KluczKolumnyWartosci() : AnsiString();
      AnsiString kluczTekstu = f && f->FKolumnaTekst >= 0 ? f->KluczKolumnyTekstu() : AnsiString();
      std::vector<TMSection*> sekcje = Sekcje(*naglowek);
      std::vector<int> rodzaje;
      for (std::size_t k = 0; k < sekcje.size(); ++k) {
        // Column titles go in row 2 and data from row 3 (w = n + 3).
        xls.UstawTekst(2, 2 + static_cast<int>(k), sekcje[k]->GetTitle());
        xls.Pogrub(2, 2 + static_cast<int>(k));
        rodzaje.push_back(eksport::RodzajKolumnyEksportu(*this, sekcje[k]->GetName()));
      }
      // A cell value by the column kind: whole and decimal numbers when they read as numbers.
      auto wartosc = [&](int w, int k, const AnsiString& tekst, int rodzaj, bool suma) {
        switch (rodzaj) {
          case eksport::kKolumnaCalkowita:
            xls.UstawWartoscKomorki(w, k, tekst, fkxCalkowita, false, false, AnsiString(), false);
            break;
          case eksport::kKolumnaLiczba:
            xls.UstawWartoscKomorki(w, k, tekst, fkxLiczba, false, false, AnsiString(), false);
            break;
          case eksport::kKolumnaData: xls.UstawTekst(w, k, suma ? tekst : eksport::TekstDaty(tekst)); break;
          case eksport::kKolumnaTekst: xls.UstawTekst(w, k, tekst); break;
          default: break;
        }
      };
      int n = 0;
      auto it = wyroznione.begin();
      // The last formatted column is 1 + the number of columns, and at least 2.
      int ostatnia = 1 + std::max<int>(1, static_cast<int>(sekcje.size()));
      // Blocks cover 100 candidates each, and g runs up to wierszy / 100 inclusive. For example,
      // 250 rows gives blocks 0–99, 100–199 and 200–249. With 200 rows a third, empty block still
      // formats a range.
      for (int g = 0; g <= wierszy / 100; ++g) {
        int przedGrupa = n;
        for (int i = 100 * g; i < std::min(wierszy, 100 * g + 100); ++i) {
          int r = filtr ? (it++)->second : i;
          if (!CzyWierszDoEksportu(r)) continue;
          int w = n + 3;
          for (std::size_t k = 0; k < sekcje.size(); ++k) {
            const AnsiString& klucz = sekcje[k]->GetName();
            int kol = 2 + static_cast<int>(k);
            AnsiString tekst;
            getCellText(tekst, r, klucz);
            KolorujKomorke(xls, w, kol, KoloryKomorki(*this, filtr ? f : nullptr, r, klucz, kluczWartosci, kluczTekstu));
            wartosc(w, kol, tekst, rodzaje[k], false);
          }
          ++n;
        }
        // Cancel and progress are checked only when the exported count lands on a multiple of 1000
        // at a block end. With no rows skipped, that is every tenth block.
        if (n > 0 && n % 1000 == 0) {
          if (CzyPrzerwac(okno)) Abort();
          UstawTekst2(okno, AnsiString(n));
        }
        // A full 100-row range starting at the block's first row is formatted, even when the block
        // exported fewer rows.
        xls.FormatLiczb(przedGrupa + 3, 2, przedGrupa + 102, ostatnia, formatLiczb);
      }
      // Summary rows start right after the last exported row, and each is formatted across all
      // data columns.
      if (!filtr) {
        for (int s = 0; s < getSummaryRowCount(); ++s) {
          for (std::size_t k = 0; k < sekcje.size(); ++k) {
            AnsiString tekst;
            getSummaryText(tekst, s, sekcje[k]->GetName());
            wartosc(n + s + 3, 2 + static_cast<int>(k), tekst, rodzaje[k], true);
          }
          xls.FormatLiczb(n + s + 3, 2, n + s + 3, ostatnia, formatLiczb);
        }
      }
    }
    // The end: the workbook goes to the user, or is saved for the e-mail.
    AnsiString sciezka;
    // For e-mail, a path is built only outside the schedule. Under the schedule the existing
    // PlikXlsDoEmail is used, and the configuration's schedule folder is set to KatalogEksportu.
    if (XlsDoEmail) {
      AnsiString stempel = eksport::StempelCzasu();
      if (!Harmonogram) {
        PlikXlsDoEmail = GetKonfigXls()->UstawSciezkeZapisuRaport(
            TxTools(TytulWydruku).DelAnyChar("/").GetText() + "_" + stempel, GetDmWykazyBiezace());
      } else {
        GetKonfigXls()->KatalogHarmonogramu = KatalogEksportu;
      }
      sciezka = PlikXlsDoEmail;
      xls.Zapisz(sciezka);
      PlikXlsDoEmail = sciezka;
    } else {
      // Otherwise the file goes to the system temporary folder through a separate configuration
      // and is then opened.
      TORXKonfigXls tymczasowy;
      tymczasowy.KatalogHarmonogramu = AnsiString(std::filesystem::temp_directory_path().string());
      sciezka = tymczasowy.UstawSciezkeZapisuRaport(
          TxTools(TytulWydruku).DelAnyChar("/").GetText() + "_" + eksport::StempelCzasu(), nullptr);
      xls.Zapisz(sciezka);
      PokazArkusz(sciezka);
    }
  } catch (...) {
    EksportXlsTrwa = false;
    if (EksportKomplet && naglowek) PrzywrocPoWydruku();
    throw;
  }
  EksportXlsTrwa = false;
  if (EksportKomplet) PrzywrocPoWydruku();
}
