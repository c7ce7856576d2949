// The grid printout: the report's table as the output window shows it (visible columns, cell
// texts, tree lines and highlight colours), part by part over the report's sets and split
// levels, handed with the report's bands to the grid-print component.
#include <deque>
#include <map>
#include <memory>

#include "platform/suite/ORXDrukarka.h"
#include "platform/suite/ORXGridPrint.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/vcl/Header.h"
#include "reports/base/FiltrWyroznienRec.h"
#include "reports/base/OrxRapBase.h"

namespace {

// The definition of an active section as a grid column.
DfGrPrintRec DefinicjaKolumny(const TMSection* s, int j) {
  // The name is "C_" plus the section's active index, so the grid columns are named C_0, C_1 and
  // so on. RodzajWartosci is 5 for right-aligned sections and 256 for the rest. Both widths come
  // from the section size: a size of 100 gives a print width of 250 and a text width of 10.
  DfGrPrintRec d;
  d.Czysc();
  d.NazwaKolumny = "C_" + AnsiString(j);
  d.TytulKolumny = s->GetTitle();
  d.RodzajWartosci = s->GetAlignment() == maRight ? 5 : 256;
  d.SzerokoscDruku = static_cast<int>(s->GetSize() * 2.5);
  d.SzerokoscTekstu = s->GetSize() / 10;
  d.Przelacznik = 1;
  return d;
}

}  // namespace

// Builds two parts for each non-empty combination of set and split positions: a row part, then a
// summary part, in that order. It hands them with the bands to the grid-print component. It
// returns true whenever no exception escapes. On failure it tidies up and restores, then rethrows.
bool TOrxRapBase::DrukujDynamicznie(const AnsiString& klucz, bool doPliku, const AnsiString& katalog,
                                    const AnsiString& plik) {
  std::deque<TORXDaneDoWydruku*> czesci;
  std::unique_ptr<TMHeader> naglowek;
  TDmORXDrukarka* drukarka = DmWykazy->GetDmDrukarka();
  // This runs on both paths. It deletes every part the deque owns, so parts made with new never
  // outlive the call, and it drops the printer callbacks.
  auto sprzatnij = [&] {
    drukarka->GetPrinter()->SetOnSendPdfInEmail(nullptr);
    drukarka->GetPrinter()->OnPrintRights = nullptr;
    for (TORXDaneDoWydruku* d : czesci) delete d;
    czesci.clear();
    PdfDoEmail = false;
  };
  try {
    PrzygotujDoWydruku();
    PdfDoEmail = false;
    naglowek = std::make_unique<TMHeader>(nullptr);
    bool podzial = CzyPodzialNaCzesci();
    int komplety = 0;
    GetTXTLiczbaPoziomow(komplety);
    FiltrWyroznienRec* f = GetAktualnyFiltrWyroznien();
    // Tree mode holds when either source says so. In tree mode the only-highlighted choice is
    // ignored, so that every tree line is printed.
    bool drzewo = CzyTrybDrzewa() || TrybDrzewa;
    bool tylkoWyroznione = !drzewo && CzyTylkoWyroznione();
    AnsiString kluczWart, kluczTekstu;
    // Without splitting there is a single pass. ile gives 1 at every level, so each nested loop
    // runs once and the texts in t stay empty.
    int ileKompletow = podzial ? komplety : 1;
    for (int p = 0; p < ileKompletow; ++p) {
      AnsiString tytul;
      if (podzial) {
        TXTUstawKomplet(p);
        tytul = GetTXTTytul(p);
      }
      AnsiString t[3];
      // ile is evaluated in each loop test after the outer level's position has been selected. An
      // inner level's count can therefore follow the chosen outer position.
      auto ile = [&](int poziom) { return podzial ? GetTXTLiczbaPozycji(poziom) : 1; };
      for (int i0 = 0; i0 < ile(0); ++i0) {
        if (podzial) TXTWybierzPozycje(0, i0), t[0] = GetTXTPozycja(0, i0);
        for (int i1 = 0; i1 < ile(1); ++i1) {
          if (podzial) TXTWybierzPozycje(1, i1), t[1] = GetTXTPozycja(1, i1);
          for (int i2 = 0; i2 < ile(2); ++i2) {
            if (podzial) TXTWybierzPozycje(2, i2), t[2] = GetTXTPozycja(2, i2);
            // An empty combination is skipped before any part is allocated.
            if (getRowCount() == 0) continue;
            int sumy = getSummaryRowCount();
            createColumns(naglowek.get());
            if (OnUstawKolumny) OnUstawKolumny(naglowek.get());
            if (f->FKolumna >= 0) kluczWart = f->KluczKolumnyWartosci();
            if (f->FKolumnaTekst >= 0) kluczTekstu = f->KluczKolumnyTekstu();
            // Each part is pushed as soon as it is made. sprzatnij then frees it even if a later
            // step throws.
            auto* d = new TORXDaneDoWydruku();
            czesci.push_back(d);
            auto* s = new TORXDaneDoWydruku();
            czesci.push_back(s);
            AnsiString h = NaglowekCzesci(t[0], t[1], t[2]);
            // For example, title "A" and part header "B" give "A: B". An empty part header leaves
            // just the title.
            h = h.IsEmpty() ? tytul : tytul + ": " + h;
            d->Flaga2 = d->Flaga3 = 1;
            d->FlagaDrzewa = drzewo;
            d->FlagaNaglowka = !h.IsEmpty();
            d->Naglowek = h;
            std::vector<int> wiersze;
            if (tylkoWyroznione) {
              std::map<int, int> m;
              WyliczWyroznienia(f, m);
              // The map's values are row indices, taken in key order.
              for (const auto& e : m) wiersze.push_back(e.second);
            } else {
              for (int r = 0; r < getRowCount(); ++r) wiersze.push_back(r);
            }
            int n = naglowek->GetActiveSectionCount();
            for (int r : wiersze) {
              // Column definitions are added only while the part has none, which means on its
              // first row. A part with no rows therefore gets no columns.
              bool definiuj = d->Kolumny.PodajIlosc() == 0;
              // c is the part's own row counter. It differs from the source row r when only
              // highlighted rows are kept.
              int c = d->BiezacyWiersz;
              for (int j = 0; j < n; ++j) {
                TMSection* sek = naglowek->GetActiveSections(j);
                const AnsiString& k = sek->GetName();
                bool lub = f->CzyPokazac();
                // A value column is coloured when its own condition holds and either CzyPokazac is
                // true or the text condition also holds on that row. The text column is handled
                // the same way in mirror.
                if (k == kluczWart && CzyWyroznic(f, false, r, k) && (lub || CzyWyroznic(f, true, r, kluczTekstu)))
                  d->UstawKolor(j, c, f->FKolor);
                else if (k == kluczTekstu && CzyWyroznic(f, true, r, k) && (lub || CzyWyroznic(f, false, r, kluczWart)))
                  d->UstawKolor(j, c, f->FKolorTekst);
                if (definiuj) d->Kolumny.DodajRec(DefinicjaKolumny(sek, j));
                AnsiString tekst;
                getCellText(tekst, r, k);
                // The first column gets the tree-line codes as a prefix. They come from
                // getLinieDrzewa when the report itself is in tree mode, and otherwise from the
                // stored codes followed by "_".
                if (d->FlagaDrzewa && j == 0) {
                  AnsiString kody;
                  if (CzyTrybDrzewa()) getLinieDrzewa(kody, r, true);
                  else kody = getKodyLiniiDrzewa(r) + "_";
                  tekst = kody + tekst;
                }
                d->UstawTekst(j, c, tekst);
                // Tree mode also stores a second text for each cell, where the first column gets
                // line characters in place of codes. The other columns get the plain cell text,
                // because znaki stays empty for them.
                if (d->FlagaDrzewa) {
                  AnsiString txt, znaki;
                  getCellText(txt, r, k);
                  if (j == 0) {
                    if (CzyTrybDrzewa()) getLinieDrzewa(znaki, r, false);
                    else znaki = getZnakiLiniiDrzewa(getKodyLiniiDrzewa(r));
                  }
                  d->UstawTekstTXT(j, c, znaki + txt);
                }
              }
              ++d->BiezacyWiersz;
            }
            // Summaries are filled only when every row is printed. With only highlighted rows the
            // summary part is still pushed, but it stays empty.
            if (!tylkoWyroznione) {
              for (int i = 0; i < sumy; ++i) {
                bool definiuj = s->Kolumny.PodajIlosc() == 0;
                for (int j = 0; j < n; ++j) {
                  TMSection* sek = naglowek->GetActiveSections(j);
                  if (definiuj) s->Kolumny.DodajRec(DefinicjaKolumny(sek, j));
                  AnsiString tekst;
                  getSummaryText(tekst, i, sek->GetName());
                  // Empty summary texts are left unset rather than written.
                  if (!tekst.IsEmpty()) s->UstawTekst(j, s->BiezacyWiersz, tekst);
                }
                ++s->BiezacyWiersz;
              }
            }
          }
        }
      }
    }
    DopasujPasmoWykresu();
    if (OnParametryWykresu) OnParametryWykresu(&ParametryWykresu, PasmoWykres->FindField("Wykres"));
    FolderWydruku = KatalogWydruku(PlikProjektuWydruku);
    PrzygotujWydruk();
    ParamRapGridPrint par;
    par.KluczUstawien = klucz;
    // The header band is passed only when it has a placement handler.
    if (PasmoNaglowek->OnPlacement) par.PasmoNaglowek = PasmoNaglowek;
    par.PasmoParametry = PasmoParametry;
    par.IleParametrow = ParametryRaportu.GetIlosc();
    par.PasmoWykres = PasmoWykres;
    par.PasmoParametryWykresu = PasmoParametryWykresu;
    par.PasmoFiltr = PasmoFiltr;
    par.PasmoKomentarz = PasmoKomentarz;
    par.IleParametrowWykresu = ParametryWykresu.GetIlosc();
    par.DrukujTabele = DrukujTabele;
    par.DrukujWykres = DrukujWykres;
    par.JestFirma = JestFirma;
    bool warunekWart = f->FKolumna >= 0 && f->FWyroznijWartosci && (f->FAkcja1 != 0 || f->FAkcja2 != 0);
    bool warunekTekstu = f->FKolumnaTekst >= 0 && f->FWyroznijTekst && !f->FTekst.IsEmpty();
    // The filter counts as active only if a value condition has a column, its flag and at least
    // one action, or a text condition has a column, its flag and non-empty text.
    par.FiltrAktywny = JestFiltr && (warunekWart || warunekTekstu);
    par.JestParametry = JestParametry;
    par.JestKomentarz = !Komentarz.IsEmpty();
    par.Katalog = katalog;
    par.NazwaPliku = plik;
    par.DoPliku = doPliku;
    drukarka->GetPrinter()->OnPrintRights = [this](bool& a, bool& b, bool& c, bool& e) { UprawnieniaWydruku(a, b, c, e); };
    // Settings are restored before the print is handed over. The catch handler restores as well,
    // for failures that happen earlier.
    PrzywrocPoWydruku();
    TDmORXGridPrint::Drukuj(GetDmWykazyBiezace(), czesci, TytulOkna, "", "", "", "", "", "", doPliku, &par, nullptr);
  } catch (...) {
    sprzatnij();
    PrzywrocPoWydruku();
    throw;
  }
  sprzatnij();
  return true;
}

// The table is always printed. The chart is printed only when the report has one and a
// chart-parameters handler is set. A tryb of 1 sends the output to a file.
bool TOrxRapBase::DrukujTabeleIWykres(const AnsiString& tekst, int tryb, const AnsiString& katalog,
                                      const AnsiString& nazwa) {
  DrukujTabele = true;
  DrukujWykres = CzyWykres() && static_cast<bool>(OnParametryWykresu);
  if (FolderWydruku.IsEmpty()) FolderWydruku = KatalogWydruku(PlikProjektuWydruku);
  return DrukujDynamicznie(tekst, tryb == 1, katalog, nazwa);
}

// Column settings are saved first, then tryb picks the parts (0 table, 1 both, 2 chart). The
// output always goes to the printer path, not a file.
void TOrxRapBase::DrukujZWykresem(const AnsiString& klucz, int tryb) {
  if (OnZapiszKolumny) OnZapiszKolumny();
  UstawTrybWydruku(tryb);
  DrukujDynamicznie(klucz, false, AnsiString(), AnsiString());
}
