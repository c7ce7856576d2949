// The bank-transfer form of the document printout module's design (band GFormularz): a grid
// of 66 columns and 37 rows in the print engine's units, its three styles and its fields; the
// frames and backgrounds of the form are kept but never printed (it prints on a pre-printed
// form), the texts are the company's and the counterparty's transfer data.
#include <QPainter>

#include "platform/print/MPrintBand.h"
#include "platform/print/MPrintField.h"
#include "print/document/bands/PasmaWydrukuDok.h"

namespace {

// Frame colour of every field and font colour of the SPola style.
constexpr TMColor clRed = 0x0000FF;

// A named column or row; rows reuse the width slot as their height.
struct TKolumna {
  const char* nazwa;
  int szerokosc;  // 0: the engine's default
};

// Column runs alternate a frame column and a character column.
std::vector<TKolumna> Kolumny() {
  // Three leading columns, then the runs: 3 + 15 + 11 + 35 + 2 gives the 66 columns, indexed 0
  // (Odstep1) to 65 (COdstep3). RamkaLewa is index 2 and RamkaPrawa index 64, the bounds of
  // TloCalosc.
  std::vector<TKolumna> k = {{"Odstep1", 150}, {"Odstep2", 65}, {"RamkaLewa", 2}};
  static const char* const nazwyRamek[] = {"Ramka0", "Ramka1", "Ramka2", "Ramka3", "Ramka4", "Ramka5", "Ramka6",
                                           "Ramka7"};
  static const char* const nazwyC[] = {"C1", "C2", "C3", "C4", "C5", "C6", "C7"};
  for (int i = 0; i < 8; ++i) {
    k.push_back({nazwyRamek[i], 5});
    // The run ends on a frame: i = 7 adds Ramka7 (index 17) and no character column.
    if (i < 7) k.push_back({nazwyC[i], 45});
  }
  k.insert(k.end(), {{"C8", 38}, {"RamkaPolaA", 2}, {"RamkaPolaB", 5}, {"Ramka8", 5}, {"C9", 36}, {"RamkaPolaC", 2},
                     {"RamkaPolaD", 5}, {"RamkaPolaE", 2}, {"Ramka9", 5}, {"C10", 43}, {"RamkaPolaF", 2}});
  static const char* const ramki2[] = {"Ramka10", "Ramka11", "Ramka12", "Ramka13", "Ramka14", "Ramka15",
                                       "Ramka16", "Ramka17", "Ramka18", "Ramka19", "Ramka20", "Ramka21",
                                       "Ramka22", "Ramka23", "Ramka24", "Ramka25", "Ramka26", "Ramka27"};
  static const char* const c2[] = {"C11", "C12", "C13", "C14", "C15", "C16", "C17", "C18", "C19",
                                   "C20", "C21", "C22", "C23", "C24", "C25", "C26", "C27"};
  // Same pattern: Ramka10 at index 29 to Ramka27 at 63, and C11 at 30 to C27 at 62. This is why
  // the text fields end at column 62 and the frames at 63.
  for (int i = 0; i < 18; ++i) {
    k.push_back({ramki2[i], 5});
    if (i < 17) k.push_back({c2[i], 45});
  }
  // COdstep3 has width 0, so the loop in ZbudujFormularzPrzelewu leaves its width to the engine.
  k.insert(k.end(), {{"RamkaPrawa", 2}, {"COdstep3", 0}});
  return k;
}

// 37 rows, indexed by the field table below: for example 3 is Odbiorca1, 14 is Kwota, 19 is
// RachNadawcy and 27 is Tytulem2.
const TKolumna kWierszePrzelewu[] = {
    {"OdstepGorny", 20}, {"RamkaGorna", 2}, {"Ramka0", 12},  {"Odbiorca1", 55},   {"Ramka1", 30},
    {"Odbiorca2", 55},   {"Ramka2A", 13},   {"Ramka2B", 6},  {"Ramka2C", 13},     {"RachOdbiorcy", 55},
    {"Ramka3A", 13},     {"Ramka3B", 6},    {"Ramka3C", 11}, {"RamkaPolaA", 2},   {"Kwota", 53},
    {"RamkaPolaB", 2},   {"Ramka4A", 13},   {"Ramka4B", 6},  {"Ramka4C", 13},     {"RachNadawcy", 55},
    {"Ramka5", 30},      {"Nadawca1", 55},  {"Ramka6", 30},  {"Nadawca2", 55},    {"Ramka7", 30},
    {"Tytulem1", 55},    {"Ramka8", 30},    {"Tytulem2", 55}, {"Ramka9", 12},     {"RamkaDolna", 2},
    {"Podpisy1", 12},    {"RamkaPodpisy1", 2}, {"Podpisy2", 60}, {"RamkaPodpisy2", 2}, {"Podpisy3", 180},
    {"RamkaPodpisy3", 2}, {"OdstepDolny", 20}};

// Fields: columns and rows by 0-based index (both ends included), style index, switches.
enum : int { fRamka = 1, fTlo = 2, fUkryte = 4, fSrodek = 8, fPodzial = 16, fKrzyz = 32 };
// k0..k1 and w0..w1 index the column and row lists above, and styl indexes the three styles built
// in ZbudujFormularzPrzelewu. Only TloCalosc overrides the white background.
struct TPole {
  const char* nazwa;
  int k0, k1, w0, w1, styl, flagi;
  const char* tekst;
  TMColor tlo = clWhite;
};
// Fields are added in this order. Skreslic covers the same cells as PoleWplata (columns 19 to 23,
// rows 13 to 15), so its cross falls on the "W" box. The "%" texts are macros for the band
// fillers' walk.
const TPole kPolaPrzelewu[] = {
    {"TloCalosc", 2, 64, 1, 33, 0, fTlo | fUkryte, "", 8421631},
    {"Tlo1", 3, 63, 3, 3, 0, fTlo | fUkryte, ""},
    {"Tlo2", 3, 63, 5, 5, 0, fTlo | fUkryte, ""},
    {"Tlo3", 7, 63, 9, 9, 0, fTlo | fUkryte, ""},
    {"Tlo4Konto", 3, 17, 14, 14, 0, fTlo | fUkryte, ""},
    {"Tlo4Waluta", 31, 37, 14, 14, 0, fTlo | fUkryte, ""},
    {"Tlo4Kwota", 39, 63, 14, 14, 0, fTlo | fUkryte, ""},
    {"Tlo5", 7, 63, 19, 19, 0, fTlo | fUkryte, ""},
    {"Tlo6", 3, 63, 23, 23, 0, fTlo | fUkryte, ""},
    {"Tlo7", 3, 63, 21, 21, 0, fTlo | fUkryte, ""},
    {"Tlo8", 3, 63, 25, 25, 0, fTlo | fUkryte, ""},
    {"Tlo9", 3, 63, 27, 27, 0, fTlo | fUkryte, ""},
    {"RamkaCalosc", 2, 64, 1, 29, 0, fRamka | fUkryte, ""},
    {"RamkaKonto1", 3, 63, 7, 11, 0, fRamka | fUkryte, ""},
    {"RamkaKonto2", 7, 29, 7, 11, 0, fRamka | fUkryte, ""},
    {"RamkaKonto3", 3, 17, 11, 17, 0, fRamka | fUkryte, ""},
    {"RamkaKwota", 39, 63, 11, 17, 0, fRamka | fUkryte, ""},
    {"PoleWplata", 19, 23, 13, 15, 2, fRamka | fTlo | fUkryte | fSrodek, "W"},
    {"PolePrzelew", 25, 28, 13, 15, 2, fRamka | fTlo | fUkryte | fSrodek, "P"},
    {"Waluta", 32, 36, 14, 18, 1, fUkryte, "PLN"},
    {"Podpisy", 3, 37, 31, 35, 0, fRamka | fTlo | fUkryte, ""},
    {"Pieczatka", 49, 59, 31, 35, 0, fRamka | fTlo | fUkryte, ""},
    {"PoleDod", 59, 63, 29, 33, 0, fRamka | fTlo | fUkryte, ""},
    {"Skreslic", 19, 23, 13, 15, 1, fSrodek | fKrzyz, ""},
    {"Odbiorca", 4, 62, 3, 6, 1, 0, "%SklepNaPrzelewie1\n%SklepNaPrzelewie2"},
    {"KontoOdbiorcy1", 8, 62, 9, 13, 1, 0, "%SklepAKonto"},
    {"KontoOdbiorcy2", 4, 16, 14, 18, 1, 0, "%SklepBKonto"},
    {"Kwota", 40, 62, 14, 17, 1, 0, "%Kwota(Zaplacono)-----------------"},
    {"KontoNadawcy", 8, 62, 19, 20, 1, 0, "%KthAKonto"},
    {"Nadawca", 4, 62, 21, 24, 1, 0, "%KthBKonto%KthNaPrzelewie1\n%KthNaPrzelewie2"},
    {"Tytulem", 4, 62, 25, 28, 1, fPodzial, "%Powod1"},
};

// The 60 x 60 picture of a diagonal cross laid over the "W" box.
QImage Krzyz() {
  // A palette of 16 entries with only 0 (white) and 1 (black) set; fill(0) clears the whole
  // picture to white.
  QImage img(60, 60, QImage::Format_Indexed8);
  img.setColorCount(16);
  img.setColor(0, qRgb(255, 255, 255));
  img.setColor(1, qRgb(0, 0, 0));
  img.fill(0);
  // Each step marks three rows around the diagonal in column i and the same rows in column 59 - i,
  // drawing both diagonals three pixels thick. The clamp keeps i = 0 and i = 59 inside the
  // picture, where d = -1 or +1 merely repeats a pixel.
  for (int i = 0; i < 60; ++i)
    for (int d = -1; d <= 1; ++d) {
      int j = std::clamp(i + d, 0, 59);
      img.setPixel(i, j, 1);
      img.setPixel(59 - i, j, 1);
    }
  return img;
}

}  // namespace

void ZbudujFormularzPrzelewu(TMPrintBand* b) {
  // Clears the band first, so a rebuild does not stack a second grid. Columns, rows and styles
  // must exist before the fields, which take them by index.
  b->Clear();
  for (const TKolumna& k : Kolumny()) {
    TMPrintColumn* c = b->GetColumns()->Add();
    c->SetName(k.nazwa);
    if (k.szerokosc) {
      c->SetWidth(k.szerokosc);
      c->SetDefaultWidth(k.szerokosc);
    }
  }
  for (const TKolumna& w : kWierszePrzelewu) {
    TMPrintRow* r = b->GetRows()->Add();
    r->SetName(w.nazwa);
    // The row's height comes from the slot that columns use as their width.
    r->SetHeight(w.szerokosc);
  }
  // Font heights are the class library's pixels at 96 dots per inch.
  struct TStyl {
    const char* nazwa;
    const char* font;
    double punkty;
    TMColor kolor;
    bool pogrubiony;
  };
  // Index order matters: TPole.styl 0 is SRamka, 1 is STeksty and 2 is SPola.
  const TStyl style[] = {{"SRamka", "Arial", 12, clBlack, false},
                         {"STeksty", "Courier New", 14.25, clBlack, true},
                         {"SPola", "Arial", 11.25, clRed, true}};
  for (const TStyl& s : style) {
    TMPrintStyle* st = b->GetStyles()->Add();
    st->SetName(s.nazwa);
    st->GetFont()->SetName(s.font);
    st->GetFont()->SetSize(s.punkty);
    st->GetFont()->SetColor(s.kolor);
    st->GetFont()->Style = s.pogrubiony ? mfsBold : 0;
  }
  // Item 1 is STeksty, the style of the data text fields, and it alone gets line and character
  // spacing and margins.
  TMPrintStyle* teksty = b->GetStyles()->GetItem(1);
  teksty->SetLineSpacing(1.5);
  teksty->SetCharSpacing(50);
  teksty->SetMargin(0, 0.4);
  teksty->SetMargin(1, 0.05);
  teksty->SetMargin(3, 0.05);
  for (const TPole& p : kPolaPrzelewu) {
    TMPrintField* f = b->GetFields()->Add();
    f->SetName(p.nazwa);
    f->SetColBegin(b->GetColumns()->GetItem(p.k0));
    f->SetColEnd(b->GetColumns()->GetItem(p.k1));
    f->SetRowBegin(b->GetRows()->GetItem(p.w0));
    f->SetRowEnd(b->GetRows()->GetItem(p.w1));
    f->SetStyle(b->GetStyles()->GetItem(p.styl));
    // Set on every field; only fields with fRamka get all four sides drawn.
    f->SetFrameColor(clRed);
    if (p.flagi & fRamka)
      for (int bok = 0; bok < 4; ++bok) f->SetFrame(bok, 1);
    f->SetBackground(p.flagi & fTlo);
    f->SetBackgroundColor(p.tlo);
    // The frames, backgrounds, the W and P boxes and the currency carry fUkryte; the data texts
    // and the cross do not.
    f->SetFinallyHidden(p.flagi & fUkryte);
    if (p.flagi & fSrodek) {
      f->SetAlignmentH(2);
      f->SetAlignmentV(2);
    }
    f->SetAutoBreak(p.flagi & fPodzial);
    if (p.flagi & fKrzyz) {
      *f->GetPicture() = Krzyz();
      f->SetPPI(300);
    }
    f->GetLines()->SetText(p.tekst);
  }
}
