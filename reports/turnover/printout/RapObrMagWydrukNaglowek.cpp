// The header band of the turnover printout: the title, the date or period and the lines that
// describe the report's options, per report kind.
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/brk/NumberTools.h"
#include "platform/dizod/DizodDates.h"
#include "platform/print/MPrintDocument.h"
#include "platform/rtl/DateUtils.h"
#include "platform/suite/ORXElement.h"
#include "platform/suite/ORXOpisTypuTowaru.h"
#include "platform/suite/ORXStawkiVat.h"
#include "reports/data/ParamBuf.h"
#include "reports/support/RapBuforTowarow.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/turnover/core/RapObrMagWspolne.h"

namespace {

using rapobrmag::Tekst;

// Replaces whatever the field already holds with the single line t, so writing a field a second
// time, as the kinds below do for the defaults, overwrites it and does not append.
void Wpisz(TMPrintBand* b, const char* pole, const AnsiString& t) {
  TStringList* l = b->FieldByName(pole)->GetLines();
  l->Clear();
  l->Add(t);
}

void Aktywny(TMPrintBand* b, const char* wiersz, bool a) { b->RowByName(wiersz)->SetActive(a); }

// A guarded group of steps: a row or field the template lacks ends the group only.
template <class F>
void Opcjonalnie(F f) {
  // Every exception is swallowed. Steps that ran before the throw keep their effect and the rest
  // of the group is skipped, so within a group each row is made active only after its texts are
  // written.
  try {
    f();
  } catch (...) {
  }
}

AnsiString Liczba3(double v) { return TfTools(v).ToString(0, 3); }

// A label and its value on one row: the one that breaks into fewer lines is followed by empty
// lines, so that the label stays level with the value's first line as the row grows.
void WpiszObok(TMPrintBand* b, TMPrintDocument* doc, const char* wiersz, const char* etykieta, const char* wartosc,
               const AnsiString& e, const AnsiString& w) {
  TMPrintField* pola[] = {b->FieldByName(etykieta), b->FieldByName(wartosc)};
  const AnsiString teksty[] = {e, w};
  size_t linie[2];
  for (int i = 0; i < 2; ++i) {
    pola[i]->GetLines()->Clear();
    pola[i]->GetLines()->Add(teksty[i]);
    // Counts the lines the text wraps into in the document's current text mode, with a floor of
    // one so that an empty text still counts as a line.
    linie[i] = std::max<size_t>(1, pola[i]->ComputeTrueLines(doc->GetTextMode()).size());
  }
  for (int i = 0; i < 2; ++i)
    for (size_t j = linie[i]; j < std::max(linie[0], linie[1]); ++j) pola[i]->GetLines()->Add(AnsiString());
  // The row is fitted only after both fields are padded, so its height follows the taller one.
  b->RowByName(wiersz)->AdjustToFields(pola, 2, doc->GetTextMode(), true);
}

// The title, the type label and the identifiers of the kinds with a part of their own.
struct TNaglowekRodzaju {
  // Matched against RodzajRaportu. A kind with no entry, such as 3, gets no title written.
  int Rodzaj;
  const char* IdNazwy;
  const char* Nazwa;
  // Null for kinds 14 and 16, which leaves the LTyp label untouched; those kinds hide the VTyp row
  // anyway.
  const char* IdTypu;
  const char* Typ;
};
const TNaglowekRodzaju kNaglowki[] = {
    {2, "LinesTextAnsiStri_00005", "Obroty magazynowe", "LinesText_00034", "Zakres dat:"},
    {4, "LinesTextAnsiStri_00006", "Sprzedaż towarów na kasach", "LinesText_00040", "Zakres dat:"},
    {5, "LinesTextAnsiStri_00007", "Stany ilościowo - wartościowe", "LinesText_00043", "W cenach:"},
    {8, "LinesTextAnsiStri_00004", "Towary zalegające", "LinesText_00032", "Od daty:"},
    {9, "LinesTextAnsiStri_00008", "Stany na dzień", "LinesText_00054", "W cenach:"},
    {10, "LinesTextAnsiStri_00009", "Historia stanu", "LinesText_00066", "Zakres dat:"},
    {11, "LinesTextAnsiStri_00010", "Opakowania zalegające", "LinesText_00068", "Ilość dni:"},
    {12, "LinesTextAnsiStri_00011", "Karta magazynowa", "LinesText_00071", "Magazyn:"},
    {13, "LinesTextAnsiStri_00012", "Bilans wymiany opakowań", "LinesText_00077", "Zakres dat:"},
    {14, "LinesTextAnsiStri_00013", "Ranking dostawców", nullptr, nullptr},
    {16, "LinesTextAnsiStri_00014", "Ranking producentów", nullptr, nullptr},
};

// The stock prices of kinds 5 and 9 (identifiers of kind 5, then of kind 9).
struct TCenaStanu {
  const char* Id5;
  const char* Id9;
  const char* Tekst;
};
// Indexed directly by CenaIlWart (0 to 7), so the order of the entries is the meaning of each
// value. For example, CenaIlWart 7 selects the "detalicznych netto" entry; reordering the entries
// changes the printed price.
const TCenaStanu kCenyStanu[] = {
    {"LinesText_00045", "LinesText_00056", "detalicznych brutto"}, {"LinesText_00047", "LinesText_00058", "hurtowych"},
    {"LinesText_00048", "LinesText_00059", "nocnych"},            {"LinesText_00049", "LinesText_00060", "dodatkowych"},
    {"LinesText_00050", "LinesText_00061", "ewidencyjnych"},      {"LinesText_00051", "LinesTextNazwaPozFWykazy_00006", "magazynowych"},
    {"LinesText_00052", "LinesText_00062", "zakupu FIFO"},        {"LinesText_00046", "LinesText_00057", "detalicznych netto"},
};

}  // namespace

void TRapObrMag::BNaglowekPlacement(TMPrintBand* b, TMPrintDocument* doc, TMPrintRecordDescription* opis) {
  // Starting state for every kind: the title, date and type rows are shown and the remark rows are
  // hidden. Each case below turns on only the rows it fills.
  Aktywny(b, "VDane", false);
  for (const char* w : {"VNazwa", "VData", "VTyp"}) Aktywny(b, w, true);
  for (const char* w : {"VUwaga1", "VUwaga2", "VUwaga3"}) Aktywny(b, w, false);
  // VUwaga4 is turned off inside a guard because Opcjonalnie absorbs the failure if the template
  // has no such row.
  Opcjonalnie([&] { Aktywny(b, "VUwaga4", false); });
  AnsiString kasy;
  // With no till filter the value reads "all". With one till its name is looked up in BufKas; it
  // stays empty if no record matches, and the last match wins if there are several. With several
  // tills it shows chosen over total, e.g. 3 of 8 gives "3 / 8".
  if (Kasa.IsEmpty()) {
    kasy = Tekst("kasStr", "Wszystkie");
  } else if (Kasa.Values().size() == 1) {
    for (int i = 0; i < BufKas.GetIlosc(); ++i)
      if (BufKas.Rek(i)->KasaId == Kasa.Values().front()) kasy = BufKas.Rek(i)->Nazwa;
  } else {
    kasy = AnsiString(static_cast<int>(Kasa.Values().size())) + " / " + AnsiString(BufKas.GetIlosc());
  }
  // Defaults shared by all kinds. The cases below overwrite the date, remark and type fields they
  // reuse.
  Wpisz(b, "LData", Tekst("LinesText", "Data raportu:"));
  Wpisz(b, "Data", Data2String(Now()));
  Wpisz(b, "LUwaga1", Tekst("LinesText_00001", "Wybrane magazyny:"));
  Wpisz(b, "Uwaga1", OpisMagazynu);
  if (Wybor == 5) {
    Wpisz(b, "LUwaga2", Tekst("LinesText_00002", "Z dokumentu:"));
    Wpisz(b, "Uwaga2", NaglowekDok.NrDok);
  } else if (Wybor == 7) {
    Wpisz(b, "LUwaga2", Tekst("LinesText_00003", "Z dokumentu:"));
    Wpisz(b, "Uwaga2", NumeryDokumentow);
    TMPrintField* pola[] = {b->FieldByName("LUwaga2"), b->FieldByName("Uwaga2")};
    b->RowByName("VUwaga2")->AdjustToFields(pola, 2, doc->GetTextMode(), true);
  } else {
    Wpisz(b, "LUwaga2", Tekst("LinesText_00004", "Wybrane asortymenty:"));
    Wpisz(b, "Uwaga2", OpisAsortymentu);
  }
  Wpisz(b, "LUwaga3", Tekst("LinesText_00005", "Wybrane kasy:"));
  Wpisz(b, "Uwaga3", kasy);

  // Shown as "start - end" for the kinds that report a period.
  const AnsiString okres = Data2String(DataPocz) + " - " + Data2String(DataKon);
  const TNaglowekRodzaju* n = nullptr;
  for (const TNaglowekRodzaju& k : kNaglowki)
    if (k.Rodzaj == RodzajRaportu) n = &k;
  if (n) {
    Wpisz(b, "Nazwa", Tekst(n->IdNazwy, n->Nazwa));
    if (n->IdTypu) Wpisz(b, "LTyp", Tekst(n->IdTypu, n->Typ));
  }
  // The label and the contractor description are always written into the given row, but the row is
  // shown only when a contractor filter is set.
  auto kontrahent = [&](const char* id, const char* wiersz, const char* etykieta, const char* wartosc) {
    Wpisz(b, etykieta, Tekst(id, "Kontrahent:"));
    Wpisz(b, wartosc, OpisKontrahenta);
    Aktywny(b, wiersz, !Kontrahent.IsEmpty());
  };
  auto zakresStanow = [&](bool dziewiec) {
    AnsiString t;
    // Only the bounds that are switched on are added. For example, with just CzyStanMax set the
    // text holds only the " do " part and its number. Kind 9 takes its texts from identifiers of
    // its own.
    if (CzyStanMin) t += Tekst(dziewiec ? "strAnsiStri_00002" : "strAnsiStri", " od ") + Liczba3(StanMin);
    if (CzyStanMax) t += Tekst(dziewiec ? "strAnsiStri_00003" : "strAnsiStri_00001", " do ") + Liczba3(StanMax);
    return t;
  };
  auto cenaStanu = [&](bool dziewiec) {
    // An out-of-range price selector leaves the Typ field as it was.
    if (CenaIlWart < 0 || CenaIlWart > 7) return;
    const TCenaStanu& c = kCenyStanu[CenaIlWart];
    Wpisz(b, "Typ", Tekst(dziewiec ? c.Id9 : c.Id5, c.Tekst));
  };
  switch (RodzajRaportu) {
    case 2:
      Wpisz(b, "Typ", okres);
      Aktywny(b, "VUwaga1", true);
      Aktywny(b, "VUwaga2", true);
      // Row 3 is reused for the contractor, replacing the till text written above.
      kontrahent("LinesText_00035", "VUwaga3", "LUwaga3", "Uwaga3");
      Opcjonalnie([&] {
        static const char* const kId[] = {"LinesText_00037", "LinesText_00038", "LinesTextNazwaPozFWykazy_00004",
                                          "LinesText_00039"};
        static const char* const kPoziom[] = {"ceny sprzedaży brutto", "ceny sprzedaży netto", "ceny magazynowe",
                                              "magazynowe"};
        Wpisz(b, "LUwaga4", Tekst("LinesText_00036", "Poziom cen:"));
        // A CenaObrMag outside 0 to 3 gives an empty value and hides the row.
        bool znany = CenaObrMag >= 0 && CenaObrMag <= 3;
        Wpisz(b, "Uwaga4", znany ? Tekst(kId[CenaObrMag], kPoziom[CenaObrMag]) : AnsiString());
        Aktywny(b, "VUwaga4", znany);
      });
      break;
    case 4:
      Wpisz(b, "Typ", okres);
      Aktywny(b, "VUwaga2", true);
      Aktywny(b, "VUwaga3", true);
      Opcjonalnie([&] {
        Wpisz(b, "LUwaga4", Tekst("LinesText_00041", "Poziom cen zakupu:"));
        // Only 0 and 1 are described; any other CenyZak empties the value and hides the row.
        bool znany = CenyZak == 0 || CenyZak == 1;
        Wpisz(b, "Uwaga4", CenyZak == 0   ? Tekst("LinesTextNazwaPozFWykazy_00005", "ceny magazynowe")
                           : CenyZak == 1 ? Tekst("LinesText_00042", "kalkorn")
                                          : AnsiString());
        Aktywny(b, "VUwaga4", znany);
      });
      break;
    case 5:
    case 9: {
      const bool dziewiec = RodzajRaportu == 9;
      Aktywny(b, "VUwaga1", true);
      Aktywny(b, "VUwaga2", true);
      // The chosen parameter replaces the assortment line. If kind 9 has no DaneStanow or kind 5
      // has no DaneIlWart, or neither yields a parameter, the assortment description written
      // earlier stays.
      if (Wybor == 11) {
        Wpisz(b, "LUwaga2", Tekst(dziewiec ? "LinesText_00055" : "LinesText_00044", "Wybrany parametr:"));
        ParamRec* p = dziewiec ? (DaneStanow ? DaneStanow->GetWybranyParam() : nullptr)
                               : (DaneIlWart ? DaneIlWart->GetWybranyParam() : nullptr);
        if (p) Wpisz(b, "Uwaga2", p->Nazwa);
      }
      cenaStanu(dziewiec);
      const bool zakres = CzyStanMin || CzyStanMax;
      // Kind 5 ends here. Row 3 is shown only when a stock range is set; otherwise it stays hidden
      // with the till text unused.
      if (!dziewiec) {
        if (zakres) {
          Wpisz(b, "LUwaga3", Tekst("LinesText_00053", "Zakres stanów:"));
          Wpisz(b, "Uwaga3", zakresStanow(false));
          Aktywny(b, "VUwaga3", true);
        }
        break;
      }
      // From here on the code serves only kind 9. The contractor goes on row 4, guarded in case
      // the template lacks that row.
      Opcjonalnie([&] { kontrahent("LinesText_00063", "VUwaga4", "LUwaga4", "Uwaga4"); });
      Wpisz(b, "LUwaga3", Tekst("LinesText_00064", "Stan na dzień:"));
      Wpisz(b, "Uwaga3", Data2String(DataPocz));
      Aktywny(b, "VUwaga3", true);
      // Kind 9 keeps row 3 for the stock date, so the stock range moves to row 5.
      if (zakres) {
        Wpisz(b, "LUwaga5", Tekst("LinesText_00065", "Zakres stanów:"));
        Wpisz(b, "Uwaga5", zakresStanow(true));
        Aktywny(b, "VUwaga5", true);
      }
      break;
    }
    case 8:
      // Kind 8 prints a single start date in place of a period.
      Wpisz(b, "Typ", Data2String(DataPocz));
      Aktywny(b, "VUwaga1", true);
      Aktywny(b, "VUwaga2", true);
      kontrahent("LinesText_00033", "VUwaga3", "LUwaga3", "Uwaga3");
      break;
    case 10: {
      AnsiString t = okres;
      // Param1 values other than 0 and 1 leave just the period.
      if (Param1 == 0) t += Tekst("wgDni", " / wg dni");
      else if (Param1 == 1) t += Tekst("wgTygodni", " / wg tygodni");
      Wpisz(b, "Typ", t);
      Aktywny(b, "VUwaga1", true);
      Aktywny(b, "VUwaga2", true);
      kontrahent("LinesText_00067", "VUwaga3", "LUwaga3", "Uwaga3");
      break;
    }
    case 11:
    case 13:
      // For kind 11 the type field holds the number of days; for kind 13 it holds the period.
      Wpisz(b, "Typ", RodzajRaportu == 11 ? AnsiString(DniZalegania) : okres);
      if (RodzajRaportu == 13) Aktywny(b, "VTyp", true);
      // Row 3 shows the warehouses in place of the tills.
      Wpisz(b, "LUwaga3", Tekst(RodzajRaportu == 11 ? "LinesText_00069" : "LinesText_00078", "Magazyny:"));
      Wpisz(b, "Uwaga3", OpisMagazynu);
      Aktywny(b, "VUwaga3", true);
      break;
    case 12: {
      KartaMagTow* k = KartaMagAktualna;
      // The collective printout heads each card with its goods item in a band of its own.
      const bool karta = !KartaZbiorcza();
      // The date row is reused for the card's period.
      Wpisz(b, "LData", Tekst("LinesText_00070", "Za okres:"));
      Wpisz(b, "Data", okres);
      Wpisz(b, "Typ", OpisMagazynu);
      // Rereads the goods element when it has not been loaded or points at a different item than
      // the current card.
      if (k && ElementTowaru && (ElementTowaru->GetNowy() || ElementTowaru->GetId() != k->TowId))
        ElementTowaru->Odczytaj(k->TowId);
      TRapBuforTowarow* bufor = GetBuforTowarow();
      // True only when there is a card and the goods buffer can be positioned on its item.
      // Otherwise the codes and VAT rate stay empty and the type comes from TypTowaruKarty.
      const bool towar = k && bufor && bufor->UstawNaTowarze(k->TowId);
      // The goods item on three rows (name, codes, VAT rate), each label beside its value.
      const std::pair<AnsiString, AnsiString> pary[] = {
          {OpisTypuTowaru(towar ? bufor->GetTypTowaru() : TypTowaruKarty, true, true, false) +
               Tekst("opis_00004", " [JM]:"),
           k ? k->Nazwa + " [" + k->JM + "]" : AnsiString()},
          {Tekst("opis_00005", " KOD / SWW / PKWiU:"),
           towar ? bufor->GetKod() + " / " + bufor->GetIndeks1() + " / " + bufor->GetIndeks2() : AnsiString()},
          {Tekst("opis_00006", " STAWKA VAT:"),
           towar ? NazwaStawkiVat(static_cast<int16_t>(bufor->GetStawka()), true) : AnsiString()},
      };
      static const char* const kWiersze[][3] = {
          {"VUwaga1", "LUwaga1", "Uwaga1"}, {"VUwaga2", "LUwaga2", "Uwaga2"}, {"VUwaga3", "LUwaga3", "Uwaga3"}};
      for (size_t i = 0; i < 3; ++i) {
        // Rows 1 to 3 are shown only outside the collective printout, but their texts are still
        // written and fitted. Trim drops the leading spaces of the default label texts.
        Aktywny(b, kWiersze[i][0], karta);
        WpiszObok(b, doc, kWiersze[i][0], kWiersze[i][1], kWiersze[i][2], pary[i].first.Trim(), pary[i].second);
      }
      Wpisz(b, "LUwaga4", Tekst("LinesText_00072", "W cenie:"));
      static const char* const kId[] = {"LinesText_00073", "LinesText_00074", "LinesTextNazwaPozFWykazy_00007"};
      static const char* const kCena[] = {"sprzedaży brutto", "sprzedaży netto", "zakupu"};
      // Only 0 to 2 are described here; any other value leaves the field empty while the row stays
      // shown.
      Wpisz(b, "Uwaga4", CenaObrMag >= 0 && CenaObrMag <= 2 ? Tekst(kId[CenaObrMag], kCena[CenaObrMag]) : AnsiString());
      Aktywny(b, "VUwaga4", true);
      Wpisz(b, "LUwaga5", Tekst("LinesText_00076", "Stan początkowy:"));
      Wpisz(b, "Uwaga5",
            OpisStanuPoczatkowegoKarty("opis_00009", "opis_00008", "opis_00007", "TRapObrMBNagloweopis"));
      // The opening-stock row follows the same per-card visibility as rows 1 to 3.
      Aktywny(b, "VUwaga5", karta);
      break;
    }
    case 14:
    case 16: {
      Aktywny(b, "VTyp", false);
      Aktywny(b, "VData", true);
      Wpisz(b, "LData", Tekst("LinesText_00079", "Zakres dat:"));
      Wpisz(b, "Data", okres);
      AnsiString etykieta, wartosc;
      // No goods or assortment chosen means all of them.
      if ((Wybor == 0 || Wybor == 13) && TowaryWybrane.Values().empty()) {
        etykieta = Tekst("nazwa_00010", "Towary:");
        wartosc = Tekst("nazwa_00011", "wszystkie");
      } else if (Wybor == 0 || Wybor == 13) {
        etykieta = Tekst("nazwa", "Wybranych towarów:");
        wartosc = AnsiString(static_cast<int>(TowaryWybrane.Values().size()));
      } else if (Wybor == 1) {
        if (Asortyment.Values().empty()) {
          etykieta = Tekst("nazwa_00001", "Asortyment:");
          wartosc = Tekst("nazwa_00012", "wszystkie");
        } else if (Asortyment.Values().size() == 1) {
          etykieta = Tekst("nazwa_00001", "Asortyment:");
          wartosc = OpisAsortymentu;
        } else {
          etykieta = Tekst("nazwa_00002", "Wybranych asortymentów:");
          wartosc = AnsiString(static_cast<int>(Asortyment.Values().size()));
        }
      }
      Wpisz(b, "LUwaga1", etykieta);
      Wpisz(b, "Uwaga1", wartosc);
      Aktywny(b, "VUwaga1", true);
      Wpisz(b, "LUwaga2", Tekst("LinesText_00080", "Magazyny:"));
      Wpisz(b, "Uwaga2", OpisMagazynu);
      Aktywny(b, "VUwaga2", true);
      Aktywny(b, "VUwaga3", false);
      Aktywny(b, "VUwaga4", false);
      break;
    }
    default: break;
  }
  // The callback runs last, so it sees, and may override, everything written above.
  if (OnNaglowek) OnNaglowek(b, doc, opis);
}
