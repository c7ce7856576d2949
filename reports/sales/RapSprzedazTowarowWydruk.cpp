// The goods-sales printout: reading the bands of the print project and binding their handlers,
// the build (parameters, the table of the current list or of every counterparty, the VAT
// breakdown per period, chart, comment, page numbers), and the handlers of the report header,
// table line, counterparty heading and VAT breakdown bands. The texts of the table line are
// the table's own cell and totals texts.
#include <functional>
#include <memory>

#include "platform/dizod/DizodDates.h"
#include "platform/dizod/DizodNumbers.h"
#include "platform/print/MPrintDocument.h"
#include "platform/print/MPrintProject.h"
#include "platform/rtl/DateUtils.h"
#include "platform/suite/ORXNazwyWyliczen.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/vcl/Header.h"
#include "platform/vcl/HeaderSections.h"
#include "reports/sales/RapSprzedazTowarow.h"
#include "reports/sales/RapSprzedazTowarowWspolne.h"
#include "reports/sales/SprzSortowanie.h"

using namespace rapsprz;
using namespace std::placeholders;

namespace {

// Replaces the text of a band's field (raises when the band lacks it).
void Wpisz(TMPrintBand* pasmo, const AnsiString& pole, const AnsiString& tekst) {
  // FieldByName is expected to raise for a missing field. The field's lines are cleared first, so
  // it holds exactly one line, the new text.
  TStringList* l = pasmo->FieldByName(pole)->GetLines();
  l->Clear();
  l->Add(tekst);
}

void Wpisz(TMPrintField* pole, const AnsiString& tekst) {
  TStringList* l = pole->GetLines();
  l->Clear();
  l->Add(tekst);
}

// One guarded step: a row or field the band lacks, or any error in it, leaves it out.
template <class F>
void Krok(F&& f) {
  try {
    f();
  } catch (...) {
  }
}

void Wiersz(TMPrintBand* pasmo, const char* nazwa, bool aktywny) {
  Krok([&] { pasmo->RowByName(nazwa)->SetActive(aktywny); });
}

void WpiszBezpiecznie(TMPrintBand* pasmo, const AnsiString& pole, const AnsiString& tekst) {
  Krok([&] { Wpisz(pasmo, pole, tekst); });
}

// Returns 0 when there are no lists or no parameter n, and also when its value is not a whole
// number.
int Parametr(TDmORXWDWykazy* w, int n) {
  if (!w) return 0;
  TMCfgParam* p = w->Parametr(n, true);
  return p ? p->GetAsIntegerDef(0) : 0;
}

// The value fields of the line band: field name, column key, purchase-side (emptied without
// purchase prices).
const struct {
  const char* Pole;
  const char* Klucz;
  // Picks the list the field goes into: purchase-side fields go into PolaKolumnWydruku2, which
  // BLiniaPlacement leaves empty when CenyZak is 2.
  bool Zakupowe;
} kPolaWartosci[] = {
    {"Ilosc", "Ilosc", false},
    {"SpNetto", "WartSprzNet", false},
    {"SpBrutto", "WartSprzBrt", false},
    {"SpVat", "WartSprzVAT", false},
    {"ZakNetto", "WartZakNet", true},
    {"ZakBrutto", "WartZakBrt", true},
    {"ZakVat", "WartZakVAT", true},
    {"MarzaNetto", "MarzaKwota", true},
    {"MarzaProc", "MarzaProc", true},
    {"VatMarzaKwota", "VatMarzaKwota", true},
    {"IloscPrzych", "IloscPrzych", false},
    {"RabatNetto", "RabatNetto", false},
    {"RabatBrutto", "RabatBrutto", false},
    {"RabatVat", "RabatVat", false},
    {"RabatProcNetto", "RabatProcNetto", false},
    {"RabatProcBrutto", "RabatProcBrutto", false},
    {"UdzialMarzy", "UdzialMarzy", true},
};

// The totals fields of the last row: field, column key, emptied without purchase prices.
const struct {
  const char* Pole;
  const char* Klucz;
  // The same rule as in kPolaWartosci. SPrzecPrzych and SPrzecKon both show the Ilosc total.
  bool Zakupowe;
} kPolaSum[] = {
    {"SIlosc", "Ilosc", false},
    {"SSpNetto", "WartSprzNet", false},
    {"SSpBrutto", "WartSprzBrt", false},
    {"SSpVat", "WartSprzVAT", false},
    {"SZakNetto", "WartZakNet", true},
    {"SZakBrutto", "WartZakBrt", true},
    {"SZakVat", "WartZakVAT", true},
    {"SMarzaNetto", "MarzaKwota", true},
    {"SMarzaProc", "MarzaProc", true},
    {"SVatMarzaKwota", "VatMarzaKwota", true},
    {"SIloscPrzych", "IloscPrzych", false},
    {"SPrzecPrzych", "Ilosc", false},
    {"SPrzecKon", "Ilosc", false},
    {"SRabatNetto", "RabatNetto", false},
    {"SRabatBrutto", "RabatBrutto", false},
    {"SRabatVat", "RabatVat", false},
    {"SRabatProcNetto", "RabatProcNetto", false},
    {"SRabatProcBrutto", "RabatProcBrutto", false},
};

// The fixed fields of the line band: the reference, the field name, the column whose text it
// shows (null: filled apart).
using TPolaLinii = TORXRapSprzedazTowarow::TPolaLinii;
const struct {
  // A pointer to a member of TPolaLinii, so one loop can both find the fields and write their
  // texts.
  TMPrintField* TPolaLinii::*Pole;
  const char* Nazwa;
  const char* Kolumna;
} kPolaStale[] = {
    {&TPolaLinii::LTowar, "LTowar", nullptr},
    {&TPolaLinii::Lp, "Lp", nullptr},
    {&TPolaLinii::MagNazwa, "MagNazwa", nullptr},
    {&TPolaLinii::Asortyment, "Asortyment", "Asort"},
    {&TPolaLinii::Asort, "Asort", "Asort"},
    {&TPolaLinii::Producent, "Producent", "Producent"},
    {&TPolaLinii::Kat, "Kat", "Kat"},
    {&TPolaLinii::Nazwa, "Nazwa", nullptr},
    {&TPolaLinii::Sww, "Sww", "Sww"},
    {&TPolaLinii::Opis1, "Opis1", "Opis1"},
    {&TPolaLinii::Opis2, "Opis2", "Opis2"},
    {&TPolaLinii::Opis3, "Opis3", "Opis3"},
    {&TPolaLinii::Opis4, "Opis4", "Opis4"},
    {&TPolaLinii::Kod, "Kod", "Kod"},
    {&TPolaLinii::IdTowaru, "IdTowaru", "IdTowaru"},
    {&TPolaLinii::Jm, "Jm", "JMNazwa"},
    {&TPolaLinii::SpVatProc, "SpVatProc", "Stawka"},
    {&TPolaLinii::AktCenaEw, "AktCenaEw", "AktCenaEw"},
    {&TPolaLinii::AktCenaDet, "AktCenaDet", "AktCenaDet"},
    {&TPolaLinii::StanIlosc, "StanIlosc", "StanIlosc"},
    {&TPolaLinii::Stan, "Stan", "Stan"},
    {&TPolaLinii::StanWMagCentr, "StanWMagCentr", "StanWMagCentr"},
};

// The heading of the name column by grouping mode; every other mode "Nazwa towaru".
const struct {
  int Wybor;
  const char* Id;
  const char* Tekst;
} kNaglowkiNazwy[] = {
    {2, "FLTowarLinesText_00001", "Asortyment"}, {15, "FLTowarLinesText_00002", "Artykuł"},
    {3, "FLTowarLinesText_00003", "Kategoria"},  {4, "FLTowarLinesText_00004", "Producent"},
    {6, "FLTowarLinesText_00005", "Użytkownik"}, {17, "FLTowarLinesText_00006", "Magazyn"},
    {8, "FLTowarLinesText_00007", "Dzień"},      {9, "FLTowarLinesText_00008", "Tydzień od dnia"},
    {10, "FLTowarLinesText_00009", "Miesiąc"},   {11, "FLTowarLinesText_00010", "Nazwa"},
};

// The line columns (band columns "H" + key and "_C" + key) that print only while the table
// shows the column of that key.
const char* const kKolumnyOpcjonalne[] = {"StanIlosc", "Stan", "StanWMagCentr", "AktCenaEw", "AktCenaDet"};

// Header rows of the line band, shown only on the first record of a page.
const char* const kNaglowkiLinii[] = {"RNadNaglowkiem", "VSNagl", "VSNagl1", "RPodNaglowkiem",
                                      "VSSkip",         "VSSkip1", "RNadRekordem"};

// The line layout: by warehouses, grouping modes whose rows are no goods items, goods items.
const char* UkladLinii(bool wgMagazynow, int wybor) {
  // By-warehouses mode wins over the grouping mode. For example, wybor 3 gives "LiniaSprz" when by
  // warehouses and "LiniaSprzBezTow" otherwise.
  if (wgMagazynow) return "LiniaSprzMag";
  switch (wybor) {
    case 2: case 3: case 4: case 6: case 8: case 9: case 10: case 11: case 15: case 17: return "LiniaSprzBezTow";
    default: return "LiniaSprz";
  }
}

}  // namespace

// ---- preparation

void TORXRapSprzedazTowarow::PrzygotujWydruk() {
  // The project is local, so it is destroyed at the end, after its bands have been read into the
  // report's band members. An optional band whose read raises only turns its flag off.
  auto projekt = std::make_unique<TMPrintProject>(nullptr);
  PasmoNaglowek->OnPlacement = [this](TMPrintBand* p, TMPrintDocument* d, TMPrintRecordDescription* o) {
    BNaglowekPlacement(p, d, o);
  };
  PasmoStopka->OnModification = [this](TMPrintBand* p, TMPrintDocument* d, TMPrintRecordDescription* o) {
    BaseBNrStrony(p, d, o);
  };
  PasmoLinia->OnPlacement = std::bind(&TORXRapSprzedazTowarow::BLiniaPlacement, this, _1, _2, _3);
  projekt->SetPath(FolderWydruku + PlikProjektuWydruku);
  auto opcjonalne = [&](std::initializer_list<std::pair<TMPrintBand*, const char*>> pasma) {
    try {
      for (const auto& [pasmo, nazwa] : pasma) projekt->ReadBand(pasmo, nazwa, true);
      return true;
    } catch (...) {
      return false;
    }
  };
  JestFirma = opcjonalne({{PasmoFirma, "Firma"}});
  JestFiltr = opcjonalne({{PasmoFiltr, "FiltrWyroznienia"}});
  JestParametry = opcjonalne({{PasmoParametry, "Parametry"}, {PasmoParametryWykresu, "Parametry"}});
  // Parameter 759 set to 2 hides the parameters. Set to 1, it moves them to the end; any other
  // value prints them first.
  if (Parametr(DmWykazy, 759) == 2) JestParametry = false;
  else ParametryNaKoncu = Parametr(DmWykazy, 759) == 1;
  JestKomentarz = opcjonalne({{PasmoKomentarz, "Komentarz"}});
  if (Parametr(DmWykazy, 874) == 0) JestKomentarz = false;
  projekt->ReadBand(PasmoNaglowek, "Naglowek", true);
  projekt->ReadBand(PasmoStopka, "Stopka", true);
  const AnsiString uklad = UkladLinii(WgMagazynow, Wybor);
  // With two periods the layout name plus "Okresy" is tried first. Example: grouping 3, not by
  // warehouses, tries "LiniaSprzBezTowOkresy" and falls back to "LiniaSprzBezTow".
  if (!Okres2 || !opcjonalne({{PasmoLinia, (uklad + "Okresy").c_str()}})) projekt->ReadBand(PasmoLinia, uklad, true);
  if (Wybor == wtAsortymenty && !WgMagazynow)
    if (TMPrintField* f = PasmoLinia->FindField("Nazwa")) f->SetOwnerDraw(true);
  // The handler is bound again after the line band has been read, so the band ends up with it
  // whatever the reads left.
  PasmoLinia->OnPlacement = std::bind(&TORXRapSprzedazTowarow::BLiniaPlacement, this, _1, _2, _3);
  // The tree drawer is hooked in every assortment case. The Nazwa field is made owner-drawn only
  // when the report is not by warehouses.
  if (Wybor == wtAsortymenty)
    PasmoLinia->OnOwnerDrawField = std::bind(&TOrxRapBase::RysujPoleDrzewa, this, _1, _2, _3, _4, _5, _6, _7, _8);
  // Both VAT bands are read from the same "DwaRozbicia" band; the second only when there is a
  // second period.
  projekt->ReadBand(PasmoWydruku1, "DwaRozbicia", true);
  if (Okres2) projekt->ReadBand(PasmoWydruku2, "DwaRozbicia", true);
  PasmoWydruku1->OnPlacement = std::bind(&TORXRapSprzedazTowarow::BRozbVatPlacement, this, _1, _2, _3);
  if (Okres2) PasmoWydruku2->OnPlacement = std::bind(&TORXRapSprzedazTowarow::BRozbVatPlacement, this, _1, _2, _3);
  projekt->ReadBand(PasmoWydruku3, "Kontrahent", true);
  PasmoWydruku3->OnPlacement = std::bind(&TORXRapSprzedazTowarow::BKontrahentPlacement, this, _1, _2, _3);
}

// ---- build

void TORXRapSprzedazTowarow::DodajRekordy(TMPrintDocument* doc, int ile, TMPrintBand* pasmo) {
  doc->AddRecordsInOneColumnEx(
      ile, pasmo, 0,
      [this](TMPrintDocument* d, TMPrintPage* s, int liczba, const AnsiString& t, int& g, int& dl) {
        DodajPasmaStrony(d, s, liczba, t, g, dl);
      },
      0, AnsiString(), PozycjaWydruku1, PozycjaWydruku2, true, 0);
}

// The printed lines of the assortment tree are its visible lines with data, the entries of the
// printed-line index.
int TORXRapSprzedazTowarow::LiczbaLiniiWydruku() {
  // Zero when there is no current list. In assortment mode this is the number of entries in
  // WierszNaWezel.
  if (Wybor == wtAsortymenty) return WierszNaWezel.GetCount();
  return BiezacaLista ? static_cast<int>(BiezacaLista->GetWiersze().size()) : 0;
}

// okresy is 4 with a second period, one key prefix per k from getKluczOkresu2. The guard gives
// BezDrzewa back its value on every exit.
void TORXRapSprzedazTowarow::BudujWydruk(TMPrintDocument* doc, TFmORXProgress*) {
  // The line handler addresses rows, not the tree's display lines, whichever entry prints.
  struct Wiersze {
    bool& flaga;
    bool byla;
    ~Wiersze() { flaga = byla; }
  } wiersze{BezDrzewa, BezDrzewa};
  BezDrzewa = true;
  const int okresy = Okres2 ? 4 : 1;
  PozycjaWydruku1 = PozycjaWydruku2 = 0;
  // Computes the VAT totals for the current list before anything is laid out.
  SumujWartosciVat();
  const bool tekst = doc->GetTextMode();
  {
    // The stock and current-price columns print while the table shows them.
    TMHeader naglowek(nullptr);
    // The column header is built the way the table builds it. A key's "H" and "_C" columns are
    // turned on only when an active section has that name.
    createColumns(&naglowek);
    for (const char* klucz : kKolumnyOpcjonalne) {
      bool jest = false;
      for (int i = 0; i < naglowek.GetActiveSectionCount(); ++i)
        jest = jest || naglowek.GetActiveSections(i)->GetName() == klucz;
      for (const char* przedrostek : {"H", "_C"})
        if (TMPrintColumn* c = PasmoLinia->GetColumns()->Find(AnsiString(przedrostek) + klucz)) c->SetActive(jest);
    }
  }
  if (!tekst) {
    // A table wider than the page's width, at its own column widths, prints across the page.
    int szerokosc = 0;
    for (int i = 0; i < PasmoLinia->GetColumns()->GetCount(); ++i)
      if (PasmoLinia->GetColumns()->GetItem(i)->GetActive()) szerokosc += PasmoLinia->GetColumns()->GetItem(i)->GetDefaultWidth();
    if (szerokosc > doc->GetPageWidth()) doc->SetLandscape(true);
    PasmoNaglowek->RestoreDefaultColumnWidths();
    PasmoNaglowek->AdjustColumnsToNewWidth(doc->GetPageWidth());
    PasmoStopka->RestoreDefaultColumnWidths();
    PasmoStopka->AdjustColumnsToNewWidth(doc->GetPageWidth());
    PasmoLinia->AdjustColumnsToNewWidth(doc->GetPageWidth());
  }
  // Reset so that fields found by an earlier build do not remain. A field the band lacks stays
  // null and is skipped later.
  PolaLinii = TPolaLinii{};
  PolaLinii.Wykres = PasmoWykres->FindField("Wykres");
  for (const auto& p : kPolaStale) PolaLinii.*p.Pole = PasmoLinia->FindField(p.Nazwa);
  PolaKolumnWydruku1.clear();
  PolaKolumnWydruku2.clear();
  // When two keys find the same field, the later key replaces the earlier one, so each field is
  // filled from one key only.
  for (int k = 0; k < okresy; ++k)
    for (const auto& p : kPolaWartosci) {
      TMPrintField* f = PasmoLinia->FindField(getKluczOkresu2(k) + p.Pole);
      if (!f) continue;
      auto& lista = p.Zakupowe ? PolaKolumnWydruku2 : PolaKolumnWydruku1;
      const AnsiString klucz = getKluczOkresu2(k) + p.Klucz;
      bool byl = false;
      for (auto& [pole, k2] : lista)
        if (pole == f) k2 = klucz, byl = true;
      if (!byl) lista.emplace_back(f, klucz);
    }
  const int parametry = ParametryRaportu.GetIlosc();
  if (JestParametry && !ParametryNaKoncu && parametry > 0) DodajRekordy(doc, parametry, PasmoParametry);

  // The table: one line more for the deviations; or every counterparty under its heading.
  auto wszystkieListy = [&](const std::function<void()>& naLiscie) {
    // The current list is saved and given back after the loop, so printing each list leaves the
    // on-screen selection as it was.
    ZapamietanaLista = IndeksBiezacejListy;
    for (std::size_t i = 0; ListyWierszy && i < ListyWierszy->size(); ++i) {
      UstawBiezacaListe(static_cast<int>(i));
      naLiscie();
    }
    IndeksBiezacejListy = ZapamietanaLista;
    UstawBiezacaListe(IndeksBiezacejListy);
  };
  // RodzajWydruku is 1 on a scheduled run.
  const bool wszyscy = RozbijWgKontrahentow && RodzajWydruku == 1;
  if (WszystkieTowary) {
    // Example: 20 rows give 21 records, and the last one, r equal to n in BLiniaPlacement, is the
    // deviations line. Assortment mode adds no extra record.
    if (DrukujTabele) DodajRekordy(doc, LiczbaLiniiWydruku() + (Wybor == wtAsortymenty ? 0 : 1), PasmoLinia);
  } else if (wszyscy) {
    wszystkieListy([&] {
      if (Wybor == wtAsortymenty && BiezacaLista)
        SortujWiersze(BiezacaLista->GetWiersze(), SprzSortowanie<SprzWierszRec>(&SprzWierszRec::Pozycja, -1));
      DodajRekordy(doc, 1, PasmoWydruku3);
      if (DrukujTabele) DodajRekordy(doc, LiczbaLiniiWydruku(), PasmoLinia);
    });
  } else if (DrukujTabele) {
    DodajRekordy(doc, LiczbaLiniiWydruku(), PasmoLinia);
  }

  // The VAT breakdown of goods rows, per period; a small table is kept on one page: it opens a
  // new page when the rest of this one (at most half a page) cannot hold it.
  auto tabelaVat = [&](int n) {
    // Example: page body 1000, 150 left before PozycjaWydruku2, table height 300. Since 300 is
    // over 150 and within 500, the position moves. A table of 600 stays where it is, and so does
    // any table of more than 12 records.
    if (n > 0 && n <= 12 && PozycjaWydruku2 > 0 && PozycjaWydruku1 < PozycjaWydruku2) {
      const int h = doc->ComputeRecordsHeight(PasmoWydruku1, n, 0, AnsiString());
      if (h > PozycjaWydruku2 - PozycjaWydruku1 && h <= (doc->BottomOfPage() - doc->TopOfPage()) / 2)
        PozycjaWydruku1 = PozycjaWydruku2;
    }
    DodajRekordy(doc, n, PasmoWydruku1);
  };
  auto rozbicie = [&] {
    const int n = BiezaceSumy ? BiezaceSumy->GetIlosc() : 0;
    // NrOkresu tells BRozbVatPlacement which period's values to print.
    NrOkresu = 0;
    tabelaVat(n);
    if (Okres2) {
      NrOkresu = 1;
      tabelaVat(n);
    }
  };
  if (CzyWierszeTowarow() && DrukujTabele) {
    if (wszyscy) {
      wszystkieListy([&] {
        // Each counterparty's totals are computed again before its heading and its breakdown.
        SumujWartosciVat();
        DodajRekordy(doc, 1, PasmoWydruku3);
        rozbicie();
      });
    } else {
      rozbicie();
    }
  }
  if (JestParametry && ParametryNaKoncu && parametry > 0) DodajRekordy(doc, parametry, PasmoParametry);
  if (DrukujWykres && OnParametryWykresu && !tekst) {
    // With a table printed, the chart starts from PozycjaWydruku1.
    if (DrukujTabele) PozycjaWydruku2 = PozycjaWydruku1;
    OnParametryWykresu(&ParametryWykresu, PolaLinii.Wykres);
    if (JestParametry) DodajRekordy(doc, ParametryWykresu.GetIlosc(), PasmoParametryWykresu);
    DodajRekordy(doc, 1, PasmoWykres);
  }
  if (JestKomentarz && !Komentarz.IsEmpty()) DodajRekordy(doc, 1, PasmoKomentarz);
  // The footer pass is where BaseBNrStrony, bound as PasmoStopka's OnModification, fills the page
  // numbers.
  doc->CountAndModifyRecords(PasmoStopka);
}

void TORXRapSprzedazTowarow::DodajPasmaStrony(TMPrintDocument*, TMPrintPage* strona, int liczba,
                                              const AnsiString& tekst, int& gora, int& dol) {
  // The company and report headers go on the first page only. Version and footer go on every page,
  // with NrStrony emptied before the footer image is taken.
  if (strona->GetPageIndex() == 0) {
    if (JestFirma) strona->AddHeaderBandImage(PasmoFirma, gora, dol, 2, liczba, tekst, true);
    strona->AddHeaderBandImage(PasmoNaglowek, gora, dol, 2, liczba, tekst, true);
  }
  Wpisz(PasmoStopka, "NrStrony", AnsiString());
  strona->AddFooterBandImage(PasmoWersja, gora, dol, 2, liczba, tekst, true);
  strona->AddFooterBandImage(PasmoStopka, gora, dol, 2, liczba, tekst, true);
}

// ---- report header

void TORXRapSprzedazTowarow::BNaglowekPlacement(TMPrintBand* pasmo, TMPrintDocument* doc, TMPrintRecordDescription*) {
  // The rows and labels are set in several passes, and later writes win. The "Wybrane kasy:" label
  // and the empty Uwaga3 are always replaced by the counterparty or warehouse branch below, and
  // VUwaga1 and VUwaga2 end up shown.
  Wiersz(pasmo, "VDane", false);
  for (const char* r : {"VNazwa", "VData", "VTyp"}) Wiersz(pasmo, r, true);
  for (const char* r : {"VUwaga1", "VUwaga2", "VUwaga3", "VUwaga4"}) Wiersz(pasmo, r, false);
  WpiszBezpiecznie(pasmo, "LData", Tekst("LinesText_00002", "Data raportu:"));
  WpiszBezpiecznie(pasmo, "Data", Data2String(Date()));
  WpiszBezpiecznie(pasmo, "LUwaga1", Tekst("LinesText_00003", "Wybrane magazyny:"));
  WpiszBezpiecznie(pasmo, "Uwaga1", TekstMagazynow);
  if (Wybor == wtDokument) {
    WpiszBezpiecznie(pasmo, "LUwaga2", Tekst("LinesText_00004", "Z dokumentu:"));
    WpiszBezpiecznie(pasmo, "Uwaga2", NaglowekDok.NrDok);
  } else if (Wybor == wtDostawy) {
    WpiszBezpiecznie(pasmo, "LUwaga2", Tekst("LinesText_00005", "Z dokumentu:"));
    WpiszBezpiecznie(pasmo, "Uwaga2", TekstDokumentow);
    // In deliveries mode the VUwaga2 row is fitted to whichever of its label and text fields
    // exist, so n is 0 to 2.
    Krok([&] {
      TMPrintField* pola[2];
      int n = 0;
      for (const char* nazwa : {"LUwaga2", "Uwaga2"})
        if (TMPrintField* f = pasmo->FindField(nazwa)) pola[n++] = f;
      pasmo->RowByName("VUwaga2")->AdjustToFields(pola, n, doc && doc->GetTextMode(), true);
    });
  } else {
    WpiszBezpiecznie(pasmo, "LUwaga2", Tekst("LinesText_00006", "Wybrane asortymenty:"));
    WpiszBezpiecznie(pasmo, "Uwaga2", TekstAsortymentow);
  }
  WpiszBezpiecznie(pasmo, "LUwaga3", Tekst("LinesText_00007", "Wybrane kasy:"));
  WpiszBezpiecznie(pasmo, "Uwaga3", AnsiString());
  WpiszBezpiecznie(pasmo, "Nazwa", WgMagazynow ? AnsiString("Sprzedaż towarów wg magazynów")
                                               : Tekst("LinesTextAnsiStri", "Sprzedaż towarów"));
  WpiszBezpiecznie(pasmo, "LTyp", Tekst("LinesText_00008", "Zakres dat:"));
  AnsiString typ;
  if (Okres2) typ += Tekst("TORXRapSBNaglowestr", "Okr. 1: ");
  typ += Data2String(DataPocz) + " - " + Data2String(DataKon);
  if (Okres2)
    typ += Tekst("TORXRapSBNaglowestr_00001", "  Okr. 2: ") + Data2String(Data2Pocz) + " - " + Data2String(Data2Kon);
  WpiszBezpiecznie(pasmo, "Typ", typ);
  if (RozbijWgKontrahentow || WgMagazynow) {
    WpiszBezpiecznie(pasmo, "LUwaga3", WgMagazynow ? Tekst("LinesText_00009", "Magazyn:")
                                                  : Tekst("LinesText_00010", "Kontrahent:"));
    WpiszBezpiecznie(pasmo, "Uwaga3", BiezacaLista ? BiezacaLista->Nazwa : AnsiString());
    Wiersz(pasmo, "VUwaga3", true);
  } else {
    // The chosen counterparties, under their own label.
    WpiszBezpiecznie(pasmo, "LUwaga3", Tekst("LinesText_00010", "Kontrahent:"));
    WpiszBezpiecznie(pasmo, "Uwaga3", TekstKontrahentow);
    Wiersz(pasmo, "VUwaga3", !Kontrahent.IsEmpty());
  }
  // In parameter mode the second note becomes the chosen parameter. It is left empty when there is
  // no current list or its grouping has no name.
  if (Wybor == wtParametry) {
    WpiszBezpiecznie(pasmo, "LUwaga2", Tekst("LinesText_00011", "Wybrany parametr:"));
    AnsiString nazwa;
    if (BiezacaLista) {
      auto it = NazwyParametrow.find(BiezacaLista->Grupowanie);
      if (it != NazwyParametrow.end()) nazwa = it->second;
    }
    WpiszBezpiecznie(pasmo, "Uwaga2", nazwa);
  }
  Wiersz(pasmo, "VUwaga1", true);
  Wiersz(pasmo, "VUwaga2", true);
  Krok([&] {
    if (Wybor == wtDostawcy) {
      Wiersz(pasmo, "VUwaga5", true);
      WpiszBezpiecznie(pasmo, "LUwaga5", Tekst("LinesText_00012", "Typ dostawy:"));
      const char* const kTypy[][2] = {{"LinesText_00013", "Dostarcza tylko wybrany dostawca"},
                                      {"LinesText_00014", "Dostarczają także inni dostawcy"},
                                      {"LinesText_00015", "Wybrany dostawca nie dostarcza"}};
      // Out of range, Uwaga5 keeps whatever text it had.
      if (TrybDostawcy >= 0 && TrybDostawcy <= 2)
        WpiszBezpiecznie(pasmo, "Uwaga5", Tekst(kTypy[TrybDostawcy][0], kTypy[TrybDostawcy][1]));
    }
    WpiszBezpiecznie(pasmo, "LUwaga4", Tekst("LinesText_00016", "Poziom cen zakupu:"));
    AnsiString poziom;
    switch (CenyZak) {
      case 0: poziom = NazwaPoziomuCenMag(DmWykazy, Tekst("LinesTextNazwaPozFWykazy", "ceny magazynowe")); break;
      case 1: poziom = Tekst("LinesText_00017", "ceny FIFO"); break;
      case 3: poziom = Tekst("LinesText_00018", "ceny ewidencyjne (aktualne)"); break;
      default: break;
    }
    WpiszBezpiecznie(pasmo, "Uwaga4", poziom);
    // CenyZak 2, or any value but 0, 1 and 3, leaves the note empty and hides its row.
    Wiersz(pasmo, "VUwaga4", CenyZak == 0 || CenyZak == 1 || CenyZak == 3);
  });
}

// ---- table line and counterparty heading

void TORXRapSprzedazTowarow::BLiniaPlacement(TMPrintBand* pasmo, TMPrintDocument* doc, TMPrintRecordDescription* opis) {
  const bool tekstowy = doc && doc->GetTextMode();
  const int r = opis->RecordIndex;
  const int n = LiczbaLiniiWydruku();
  // In assortment mode the record index is mapped to its row through getIndeksWezla; otherwise the
  // record index is the row.
  const int wiersz = Wybor == wtAsortymenty ? getIndeksWezla(r) : r;
  const int okresy = Okres2 ? 4 : 1;
  // The first record on a page shows the header rows and sets the margin heading. The deviation
  // rows start hidden on every record.
  if (opis->PagePosition == 0) {
    for (const char* w : kNaglowkiLinii) Wiersz(pasmo, w, true);
    Wiersz(pasmo, "VSOdch", false);
    Wiersz(pasmo, "RPodOdch", false);
    Krok([&] {
      if (MarzaNetBrt == 0) Wpisz(pasmo, "LMarza", Tekst("LinesText", "Marża netto"));
      else if (MarzaNetBrt == 1) Wpisz(pasmo, "LMarza", Tekst("LinesText_00001", "Marża brutto"));
    });
  } else {
    for (const char* w : kNaglowkiLinii) Wiersz(pasmo, w, false);
    Wiersz(pasmo, "VSOdch", false);
    Wiersz(pasmo, "RPodOdch", false);
  }
  Wiersz(pasmo, "VSLinia", true);
  if (PolaLinii.LTowar) {
    AnsiString t = Tekst("FLTowarLinesText", "Nazwa towaru");
    // At most one entry matches a mode. Example: Wybor 9 gives "Tydzień od dnia".
    for (const auto& k : kNaglowkiNazwy)
      if (k.Wybor == Wybor) t = Tekst(k.Id, k.Tekst);
    Wpisz(PolaLinii.LTowar, t);
  }
  auto komorka = [&](const char* kolumna) {
    AnsiString t;
    getCellText(t, wiersz, kolumna);
    return t;
  };
  if (PolaLinii.Lp) Wpisz(PolaLinii.Lp, IntToStr(r + 1));
  if (PolaLinii.MagNazwa) Wpisz(PolaLinii.MagNazwa, WgMagazynow ? komorka("Magazyn") : AnsiString());
  for (const auto& p : kPolaStale)
    if (p.Kolumna && PolaLinii.*p.Pole) Wpisz(PolaLinii.*p.Pole, komorka(p.Kolumna));
  if (PolaLinii.Nazwa) {
    AnsiString nazwa = komorka("Nazwa");
    if (Wybor == wtAsortymenty) {
      const AnsiString kody = getKodyLiniiDrzewa(r);
      // In text mode the tree codes are turned into line characters before the name. Otherwise
      // codes and name are joined by "_" for the owner-drawn field.
      nazwa = tekstowy ? getZnakiLiniiDrzewa(kody) + nazwa : kody + "_" + nazwa;
    }
    Wpisz(PolaLinii.Nazwa, nazwa);
  }
  for (const auto& [pole, klucz] : PolaKolumnWydruku1) {
    AnsiString t;
    getCellText(t, wiersz, klucz);
    Wpisz(pole, t);
  }
  for (const auto& [pole, klucz] : PolaKolumnWydruku2) {
    AnsiString t;
    // With CenyZak 2 the purchase-side fields print empty.
    if (CenyZak != 2) getCellText(t, wiersz, klucz);
    Wpisz(pole, t);
  }
  // The last data row carries the totals, read from summary row 0. Each field is guarded, so a
  // band lacking one skips only that field.
  if (r == n - 1) {
    for (const char* w : {"VSPodRekordem", "VSSuma", "RPodSuma", "VSPrzec"}) Wiersz(pasmo, w, true);
    Krok([&] {
      AnsiString t;
      getSummaryText(t, 0, "StanIlosc");
      Wpisz(pasmo, "SStanIlosc", t);
    });
    for (int k = 0; k < okresy; ++k)
      for (const auto& s : kPolaSum)
        Krok([&] {
          AnsiString t;
          if (!(s.Zakupowe && CenyZak == 2)) getSummaryText(t, 0, getKluczOkresu2(k) + s.Klucz);
          Wpisz(pasmo, getKluczOkresu2(k) + s.Pole, t);
        });
  } else if (r == n && WszystkieTowary) {
    for (const char* w : {"VSLinia", "VSPodRekordem", "RNadRekordem", "VSSuma", "RPodSuma"}) Wiersz(pasmo, w, false);
    if (pasmo->FindField("OdchNetto") || pasmo->FindField("OdchPodatek"))
      for (int k = 0; k < okresy; ++k) {
        Wiersz(pasmo, "VSOdch", true);
        Wiersz(pasmo, "RPodOdch", true);
        const AnsiString p = getKluczOkresu2(k);
        Krok([&] {
          AnsiString t;
          getSummaryText(t, 1, p + "WartSprzNet");
          Wpisz(pasmo, p + "OdchNetto", t);
        });
        Krok([&] {
          AnsiString t;
          getSummaryText(t, 1, p + "WartSprzVAT");
          Wpisz(pasmo, p + "OdchPodatek", t);
        });
      }
  } else {
    // Middle rows drop the row under the record in text mode only.
    if (tekstowy) Wiersz(pasmo, "VSPodRekordem", false);
    for (const char* w : {"VSSuma", "RPodSuma", "VSPrzec"}) Wiersz(pasmo, w, false);
  }
}

void TORXRapSprzedazTowarow::BKontrahentPlacement(TMPrintBand* pasmo, TMPrintDocument*, TMPrintRecordDescription*) {
  WpiszBezpiecznie(pasmo, "Nazwa", Tekst("ORXRapSBKontrahLinesText", "Kontrahent:"));
  // The current list is the one that the counterparty loop of BudujWydruk has just set.
  WpiszBezpiecznie(pasmo, "KontrNazwa", BiezacaLista ? BiezacaLista->Nazwa : AnsiString());
}

// ---- VAT breakdown

void TORXRapSprzedazTowarow::BRozbVatPlacement(TMPrintBand* pasmo, TMPrintDocument*, TMPrintRecordDescription* opis) {
  static const char* const kNaglowek[] = {"TOpis",     "TMargin",   "RNadNaglowkiem",
                                          "RNaglowek1", "RNaglowek2", "RPodNaglowkiem"};
  // The header rows and title appear only on the first record of a page, and the totals row only
  // on the last record.
  const bool pierwszy = opis->PagePosition == 0;
  for (const char* w : kNaglowek) Wiersz(pasmo, w, pierwszy);
  if (pierwszy) {
    AnsiString t = Tekst("TORXRapSBRozbVatstr", "Rozbicie na stawki VAT");
    if (Okres2)
      t += NrOkresu == 0 ? Tekst("TORXRapSBRozbVatstr_00001", " - okres 1")
                         : Tekst("TORXRapSBRozbVatstr_00002", " - okres 2");
    Wpisz(pasmo, "Opis", t);
  }
  Wiersz(pasmo, "RRekord", true);
  Wiersz(pasmo, "RKoniecStrony", opis->PageEnd);
  const bool ostatni = opis->RecordIndex == opis->RecordCount - 1;
  Wiersz(pasmo, "RSumy", ostatni);
  if (!BiezaceSumy) return;
  auto it = BiezaceSumy->Wpisy.begin();
  // The record index counts entries of Wpisy, whose key is the rate. An index past its end prints
  // no values.
  for (int i = 0; i < opis->RecordIndex && it != BiezaceSumy->Wpisy.end(); ++i) ++it;
  if (it == BiezaceSumy->Wpisy.end()) return;
  const int p = NrOkresu;
  auto liczba = [](double v) { return FormatFloat("0.00", TfTools(v).Round(2)); };
  Wpisz(pasmo, "Stawka", LkVatNaS(it->first));
  const char* const kZak[] = {"ZakNetto", "ZakPodatek", "ZakBrutto"};
  const char* const kSprz[] = {"SprzNetto", "SprzPodatek", "SprzBrutto"};
  // Wartosci and Sumy hold pairs per value, the period in the low bit: purchase values at 0 to 5,
  // sales at 6 to 11. Example: sales VAT (v=1) of period 2 (p=1) is 2*(1+3)+1 = 9.
  for (int v = 0; v < 3; ++v)
    WpiszBezpiecznie(pasmo, kZak[v], PrawoMarzy ? liczba(it->second->Wartosci[2 * v + p]) : AnsiString());
  for (int v = 0; v < 3; ++v) Wpisz(pasmo, kSprz[v], liczba(it->second->Wartosci[2 * (v + 3) + p]));
  if (!ostatni) return;
  for (int v = 0; v < 3; ++v)
    WpiszBezpiecznie(pasmo, AnsiString("S_") + kZak[v], PrawoMarzy ? liczba(BiezaceSumy->Sumy[2 * v + p]) : AnsiString());
  for (int v = 0; v < 3; ++v) Wpisz(pasmo, AnsiString("S_") + kSprz[v], liczba(BiezaceSumy->Sumy[2 * (v + 3) + p]));
}
