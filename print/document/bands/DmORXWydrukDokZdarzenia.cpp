// The band events of the document printout: rows switched by their codes ("_P_", "_N_",
// "_1_" ...), the current item of each record made current, and the field templates of the
// band refilled through the filler of their kind. The engine's record description gives the
// page, the record and the count; value N is the record's place among the run's records on
// its page and flag K is set on the record the engine expects to end its page.
#include <string>

#include "platform/brk/MLgTools.h"
#include "platform/print/MPrintBand.h"
#include "platform/print/MPrintDocument.h"
#include "platform/print/MPrintField.h"
#include "platform/print/ORXBarcode.h"
#include "platform/suite/ORXBuforTowarow.h"
#include "platform/suite/ORXDaneDodatkoweDok.h"
#include "platform/suite/ORXDaneFakturyKorygowanej.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXFakturyZaliczkowe.h"
#include "platform/suite/ORXOplataCukrowa.h"
#include "platform/suite/ORXPartieDokumentu.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "platform/suite/ORXRozbicieDok.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/suite/ORXZapytanie.h"
#include "platform/db/KMQuery.h"
#include "print/document/core/DmORXWydrukDok.h"
#include "print/document/core/ORXPrintError.h"
#include "print/document/fillers/ORXWypelniaczePasm.h"
#include "print/document/amounts/ORXWyrazeniaWydrukuDok.h"
#include "print/document/bands/PasmaWydrukuDok.h"

namespace {

// The code of a row: the second character of a trimmed, upper-cased name "_X_..."; 0 for none.
char KodWiersza(const TMPrintRow* w) {
  // For example, " _p_Head " becomes "_P_HEAD" and gives 'P', while "_PN" or "ROW" gives 0.
  std::string n = w->GetName().Trim().UpperCase().str();
  return n.size() >= 3 && n[0] == '_' && n[2] == '_' ? n[1] : 0;
}

// Switches every coded row whose code the rule knows (1 on, 0 off, -1 not known).
template <class F>
void PrzelaczWiersze(TMPrintBand* b, F regula) {
  // Rows without a code, and rows whose code the rule answers with -1, keep the active state they
  // already had.
  for (const auto& w : b->Rows()) {
    char k = KodWiersza(w.get());
    if (!k) continue;
    int s = regula(k);
    if (s >= 0) w->SetActive(s != 0);
  }
}

// The rows of a list band by the standard codes.
int KodListy(char k, const TMPrintRecordDescription& r, bool wazny, bool maDane) {
  switch (k) {
    // P marks the first record and N the first record on a page. 1 and 2 alternate by record
    // parity on valid records, W marks every valid record, B shows only without data, K marks the
    // page end and S marks the last record.
    case 'P': return maDane && r.RecordIndex == 0;
    case 'N': return maDane && r.PagePosition == 0;
    case '1': return wazny && r.RecordIndex % 2 == 0;
    case '2': return wazny && r.RecordIndex % 2 == 1;
    case 'W': return wazny;
    case 'B': return !maDane;
    case 'K': return maDane && r.PageEnd;
    case 'S': return maDane && r.RecordIndex == r.RecordCount - 1;
  }
  return -1;
}

AnsiString Tekst(const char* id, const char* domyslny) {
  // Reads a localized text from section OrxPrint_DOrxPrnD through TMLgTools::GetString, with the
  // given default.
  return TMLgTools::GetString("OrxPrint_DOrxPrnD", id, 0, domyslny);
}

// Keeps the goods buffer locked on one item for a scope (only an item the buffer holds).
class TBlokadaTowaru {
public:
  // The lock is taken only when the buffer exists and holds the item. Otherwise the destructor
  // does nothing. The unlock also runs when filling throws.
  TBlokadaTowaru(TORXBuforTowarow* b, int towId) : b_(b && b->CzyJestTowar(towId) ? b : nullptr) {
    if (b_) b_->ZablokujNaTowarze(towId);
  }
  ~TBlokadaTowaru() {
    if (b_) b_->Odblokuj();
  }

private:
  TORXBuforTowarow* b_;
};

}  // namespace

void TDmORXWydrukDok::WypelnijPola(TMPrintBand* pasmo, int rodzaj, int lp, int towId) {
  // Each record restores its template text before the filler runs, so macros filled for one record
  // never carry over into the next. A kind without a filler writes its template unchanged.
  for (const auto& rec : FPolaZMakrami) {
    if (rec->Rodzaj != rodzaj || rec->Pole->GetBand() != pasmo) continue;
    AnsiString tekst = rec->Tekst;
    if (FWypelniacze[static_cast<size_t>(rodzaj)]) FWypelniacze[static_cast<size_t>(rodzaj)](rec->Pole, tekst, lp, towId);
    rec->Pole->GetLines()->SetText(tekst);
  }
}

void TDmORXWydrukDok::BNaglowekStopkaPlacement(TMPrintBand* s, TMPrintDocument*, TMPrintRecordDescription* r) {
  const int p = r->PageIndex;
  // Page index 0 is the first page. Code 1 is on for odd-numbered pages and 2 for even-numbered
  // ones. Code 3 is on for index 2, 4 and so on, which is every odd-numbered page after the first.
  PrzelaczWiersze(s, [p](char k) -> int {
    switch (k) {
      case 'P': return p == 0;
      case 'N': return p > 0;
      case '1': return p % 2 == 0;
      case '2': return p % 2 == 1;
      case '3': return p > 0 && p % 2 == 0;
    }
    return -1;
  });
}

void TDmORXWydrukDok::BNaglowekStopkaModification(TMPrintBand* s, TMPrintDocument* d, TMPrintRecordDescription* r) {
  // Kind 0 fields get the page number counted from 1 and the total page count, both as text.
  AnsiString strona = IntToStr(r->PageIndex + 1), ile = IntToStr(d->GetPageCount());
  for (const auto& rec : FPolaZMakrami) {
    if (rec->Rodzaj != 0 || rec->Pole->GetBand() != s) continue;
    AnsiString tekst = rec->Tekst;
    GetWypelniacze()->WypelnijNaglowekStopke(tekst, strona, ile);
    rec->Pole->GetLines()->SetText(tekst);
  }
}

void TDmORXWydrukDok::BPasmaRestore(TMPrintBand* s, TMPrintDocument*, TMPrintRecordDescription* r) {
  // The engine numbers no copies: every image is the first copy's.
  (void)r;
  // Kind 1 fields are always filled with copy number 1.
  const int kopia = 1;
  for (const auto& rec : FPolaZMakrami) {
    if (rec->Rodzaj != 1 || rec->Pole->GetBand() != s) continue;
    AnsiString tekst = rec->Tekst;
    GetWypelniacze()->WypelnijKopie(tekst, kopia);
    rec->Pole->GetLines()->SetText(tekst);
  }
}

void TDmORXWydrukDok::BRozbiciePlacement(TMPrintBand* s, TMPrintDocument*, TMPrintRecordDescription* r) {
  // The record number goes through FStawkiRozbicia to a rate index. The record is valid only when
  // that index exists in the breakdown. The same index is also handed to the expression evaluator.
  const int i = r->RecordIndex;
  bool wazny = false;
  if (i >= 0 && i < FStawkiRozbicia.GetCount()) {
    FIndeksStawki = FStawkiRozbicia.GetValues(i);
    auto* w = dynamic_cast<TORXWyrazeniaWydrukuDok*>(wyrazenia_);
    int ile = FDokument->GetRozbicie()->GetIloscStawek();
    wazny = FIndeksStawki >= 0 && FIndeksStawki < ile;
    if (w) w->IndeksStawkiVat = FIndeksStawki;
  }
  PrzelaczWiersze(s, [&](char k) -> int {
    // Here 'S' does not depend on validity, and because maDane equals wazny, 'B' shows on records
    // past the list.
    if (k == 'S') return r->RecordIndex == r->RecordCount - 1;
    return KodListy(k, *r, wazny, wazny);
  });
  // Kind 2 fields are numbered from 1 by record.
  if (wazny) WypelnijPola(s, 2, i + 1, -1);
}

void TDmORXWydrukDok::BRozliczeniePlacement(TMPrintBand* s, TMPrintDocument*, TMPrintRecordDescription* r) {
  const int i = r->RecordIndex;
  bool wazny = i >= 0 && i < FRozliczaneDoDruku.GetCount();
  if (wazny) FPozycjaRozliczanych = FRozliczaneDoDruku.GetValues(i);
  const int typ = FDokument->GetTypDok();
  PrzelaczWiersze(s, [&](char k) -> int {
    // For types 51 and 140, the 'S' row shows on the last record even when that record holds no
    // settled document.
    if (k == 'S') return (wazny || typ == 51 || typ == 140) && i == r->RecordCount - 1;
    return KodListy(k, *r, wazny, wazny);
  });
  if (wazny) WypelnijPola(s, 4, i + 1, -1);
}

void TDmORXWydrukDok::BPowodKorektyPlacement(TMPrintBand* s, TMPrintDocument*, TMPrintRecordDescription* r) {
  const int i = r->RecordIndex;
  bool wazny = i >= 0 && i < static_cast<int>(FListaKorekt.size());
  // The pointer into FListaKorekt is live only while the fillers run. It is cleared on both the
  // normal and the exception path.
  FPowodKorektyPozycja = wazny ? &FListaKorekt[static_cast<size_t>(i)] : nullptr;
  try {
    PrzelaczWiersze(s, [&](char k) -> int {
      switch (k) {
        case 'P': return i == 0;
        case 'N': return r->PagePosition == 0;
        case 'K': return r->PageEnd;
        // G rows show for reasons marked Rozne, and W rows show for the other valid reasons.
        case 'G': return wazny && FPowodKorektyPozycja->Rozne;
        case 'W': return wazny && !FPowodKorektyPozycja->Rozne;
      }
      return -1;
    });
    if (wazny) WypelnijPola(s, 13, i + 1, -1);
  } catch (...) {
    FPowodKorektyPozycja = nullptr;
    throw;
  }
  FPowodKorektyPozycja = nullptr;
}

// The fee of the current position: its text of that meaning (the fee amount) above 0.
bool TDmORXWydrukDok::OplataLinii(int tekstDok, int tekstPoz, const std::function<double(TDmORXPozycjeDok*)>& oplata) {
  // Needs parameter 108 to be 1 or 3 and the document text tekstDok to be exactly "1".
  if (!(FParametr108 == 1 || FParametr108 == 3) || FDokument->GetTekst(tekstDok) != "1") return false;
  TDmORXPozycjeDok* p = GetPozycje();
  // The second document's line, on the same index (null without one).
  TDmORXPozycjeDok* drugie = nullptr;
  // The second document's position is aligned on the same index only when it has one.
  if (FDokumentBiezacy && p->GetIndeks() < FDokumentBiezacy->GetPozycje()->GetIloscPozycji()) {
    drugie = FDokumentBiezacy->GetPozycje();
    drugie->SetIndeks(p->GetIndeks());
  }
  // This returns early only when a second position exists and both texts are empty. Without a
  // second document, an empty text does not stop the fee calculation.
  if (p->GetTekstyPoz(tekstPoz).IsEmpty() && drugie && drugie->GetTekstyPoz(tekstPoz).IsEmpty()) return false;
  // True when the fee of either position is above 0.
  return oplata(p) > 0 || (drugie && oplata(drugie) > 0);
}

int TDmORXWydrukDok::RodzajWierszaLinii(const AnsiString& nazwa) {
  // "_X_" names give 1 to 9 by the place of X in "PN12WBKSR", so "_W_" gives 5 and "_R_" gives 9.
  // "_XY_" names give 10 to 16 from the list below, so "_1P_" gives 10 and "_2A_" gives 16. Any
  // other name gives 0.
  std::string n = nazwa.Trim().UpperCase().str();
  if (n.size() < 3 || n[0] != '_') return 0;
  if (n[2] == '_') {
    static const char kody[] = "PN12WBKSR";
    const char* k = std::char_traits<char>::find(kody, 9, n[1]);
    return k ? static_cast<int>(k - kody) + 1 : 0;
  }
  if (n.size() < 4 || n[3] != '_') return 0;
  static const char* const dwa[] = {"1P", "2P", "WP", "1C", "2C", "1A", "2A"};
  for (int i = 0; i < 7; ++i)
    if (n.compare(1, 2, dwa[i]) == 0) return 10 + i;
  return 0;
}

bool TDmORXWydrukDok::CzyOplataCukrowaPozycji() {
  // The sugar fee uses document text 255 and position text 55, and is computed with
  // FFlagaOplatyCukrowej.
  return OplataLinii(255, 55, [this](TDmORXPozycjeDok* p) {
    return TORXOplataCukrowa::ObliczOplateCukrowaDlaPozycji(p, FFlagaOplatyCukrowej);
  });
}

bool TDmORXWydrukDok::CzyOplataAlkoholowaPozycji() {
  // The alcohol fee uses document text 257 and position text 56.
  return OplataLinii(257, 56, [](TDmORXPozycjeDok* p) { return TORXOplataCukrowa::ObliczOplateOdMalpekDlaPozycji(p); });
}

void TDmORXWydrukDok::BLiniePlacement(TMPrintBand* s, TMPrintDocument*, TMPrintRecordDescription* r) {
  bool wazny = false;
  // Until a record is resolved, partia -1 means a position line and lp defaults to 1.
  int indeks = -1, lp = 1, towId = -1, linia = r->RecordIndex, partia = -1;
  TDmORXPozycjeDok* pozycje = nullptr;
  TDmORXPozycjeDok* drugie = nullptr;  // the second document's positions, run in step
  auto* w = dynamic_cast<TORXWyrazeniaWydrukuDok*>(wyrazenia_);
  if (FCennik) {
    // In a price list, the record number indexes DSCennik directly, and both the dataset and the
    // evaluator are moved to it.
    wazny = r->RecordIndex >= 0 && r->RecordIndex < DSCennik.GetCount();
    if (wazny) {
      indeks = r->RecordIndex;
      DSCennik.SetPosition(indeks);
      if (w) w->PozycjaCennika = indeks;
      lp = indeks + 1;
      towId = FPoleCennikTowId->GetAsInteger();
    }
  } else {
    pozycje = GetPozycje();
    // GetPartie maps the record to a position, its printed line and its batch. A batch of 0 or
    // more means a batch line.
    wazny = GetPartie()->UstawSieNaPozycjiWydruku(r->RecordIndex, pozycje, linia, partia);
    if (wazny) {
      indeks = pozycje->GetIndeks();
      // A second document whose positions are fewer is not walked in step.
      if (FDokumentBiezacy && indeks < FDokumentBiezacy->GetPozycje()->GetIloscPozycji()) {
        drugie = FDokumentBiezacy->GetPozycje();
        drugie->SetIndeks(indeks);
      }
      // Without prices, numbering follows the printed line. Otherwise it follows the position
      // index.
      lp = FBezCen ? linia + 1 : indeks + 1;
      towId = pozycje->GetTowId();
    }
  }
  // FDrugieLinie is set only for the duration of BLinie2Placement. The chosen list is used only by
  // the R row.
  const TMacSetOfIntegers& linie = FDrugieLinie ? FPozycjeLinii2 : FPozycjeLinii;
  bool cukier = false, alkohol = false;
  // Fees are checked only for document positions, never for price list rows.
  if (wazny && !FCennik) {
    cukier = CzyOplataCukrowaPozycji();
    alkohol = CzyOplataAlkoholowaPozycji();
  }
  // Parity comes from the printed line number, not the record number.
  const bool parzysta = linia % 2 == 0, pozycjaWl = partia < 0;
  for (const auto& wiersz : s->Rows()) {
    int rodzaj = RodzajWierszaLinii(wiersz->GetName());
    bool on = false;
    switch (rodzaj) {
      case 0: continue;
      case 1: on = r->RecordIndex == 0; break;
      case 2: on = r->PagePosition == 0; break;
      case 3: on = wazny && parzysta && pozycjaWl; break;
      case 4: on = wazny && !parzysta && pozycjaWl; break;
      case 5: on = wazny && pozycjaWl; break;
      case 6: on = !wazny; break;
      case 7: on = r->PageEnd; break;
      case 8: on = r->RecordIndex == r->RecordCount - 1; break;
      case 9:
        // The R row shows on the last record when the list holds fewer indices than the document
        // has positions, that is, when some positions were left out.
        on = r->RecordIndex == r->RecordCount - 1 && linie.GetCount() < GetPozycje()->GetIloscPozycji();
        break;
      case 10: on = wazny && parzysta && !pozycjaWl; break;
      case 11: on = wazny && !parzysta && !pozycjaWl; break;
      case 12: on = wazny && !pozycjaWl; break;
      // Rows 13 to 16 need a position line whose sugar or alcohol fee is set.
      case 13: on = wazny && parzysta && pozycjaWl && cukier; break;
      case 14: on = wazny && !parzysta && pozycjaWl && cukier; break;
      case 15: on = wazny && parzysta && pozycjaWl && alkohol; break;
      case 16: on = wazny && !parzysta && pozycjaWl && alkohol; break;
    }
    // Unlike PrzelaczWiersze, every coded row is set here, and unmatched cases come out off.
    wiersz->SetActive(on);
  }
  if (!wazny) return;
  // The item stays locked in the goods buffer while the fields are filled.
  TBlokadaTowaru blokada(wykazy_->GetBuforTowarow(), towId);
  FLiniaPartii = partia >= 0;
  // The evaluator sees the current batch only on batch lines. It is cleared again on both exit
  // paths.
  if (w) w->PartiaLinii = FLiniaPartii ? GetPartie()->GetBiezacaPartia() : nullptr;
  auto zamiast = [](const char* id, int jest, int bylo) {
    return IntToStr(jest) + Tekst(id, " zamiast ") + IntToStr(bylo);
  };
  try {
    WypelnijPola(s, 3, lp, towId);
    if (FCennik) {
      // The fillers must leave the current record in place. If, say, the position index is 4 where
      // 3 was expected, error 4022 is raised with the text "4", the localized word, "3".
      if (DSCennik.GetPosition() != indeks) throw EORXPrintError(4021, zamiast("str_00013", DSCennik.GetPosition(), indeks));
    } else if (pozycje->GetIndeks() != indeks) {
      throw EORXPrintError(4022, zamiast("str_00014", pozycje->GetIndeks(), indeks));
    } else if (drugie && drugie->GetIndeks() != indeks) {
      throw EORXPrintError(4023, zamiast("str_00015", drugie->GetIndeks(), indeks));
    }
  } catch (...) {
    FLiniaPartii = false;
    if (w) w->PartiaLinii = nullptr;
    throw;
  }
  FLiniaPartii = false;
  if (w) w->PartiaLinii = nullptr;
}

void TDmORXWydrukDok::BLinie2Placement(TMPrintBand* s, TMPrintDocument* d, TMPrintRecordDescription* r) {
  // Runs the same event against the second line list and resets the switch on both paths.
  FDrugieLinie = true;
  try {
    BLiniePlacement(s, d, r);
  } catch (...) {
    FDrugieLinie = false;
    throw;
  }
  FDrugieLinie = false;
}

void TDmORXWydrukDok::GPodsumowaniePlacement(TMPrintBand* s, TMPrintDocument*, TMPrintRecordDescription*) {
  // A fee row shows when parameter 108 is 2 or 3, the document's fee text is "1" and the fee
  // amount read from the next text is above 0. Rows are matched by their exact, untrimmed names.
  const bool pokaz = FParametr108 == 2 || FParametr108 == 3;
  const bool cukier =
      FDokument->GetTekst(255) == "1" && TORXOplataCukrowa::OdczytajKwotaOplatyZTekstDok(FDokument->GetTekst(256)) > 0;
  const bool alkohol =
      FDokument->GetTekst(257) == "1" && TORXOplataCukrowa::OdczytajKwotaOplatyZTekstDok(FDokument->GetTekst(258)) > 0;
  for (const auto& w : s->Rows()) {
    if (w->GetName() == "ROplataCukrowa") w->SetActive(pokaz && cukier);
    else if (w->GetName() == "ROplataAlkoholowa") w->SetActive(pokaz && alkohol);
  }
}

void TDmORXWydrukDok::BGTUTypDokV7Placement(TMPrintBand* s, TMPrintDocument*, TMPrintRecordDescription* r) {
  // Parameter 862 value 2 or 3 allows the purchase and sale markings, and 1 or 3 allows GTU. The L
  // row shows when either is shown.
  const bool oznaczenia = (FParametr862 == 3 || FParametr862 == 2) &&
                          (!FOznaczenieDowoduZakupu.IsEmpty() || !FOznaczenieDowoduSprzedazy.IsEmpty());
  const bool gtu = (FParametr862 == 3 || FParametr862 == 1) && !FDokument->GetTekst(235).IsEmpty();
  PrzelaczWiersze(s, [&](char k) -> int {
    switch (k) {
      case 'P': return oznaczenia;
      case 'G': return gtu;
      case 'L': return oznaczenia || gtu;
    }
    return -1;
  });
  // Kind 10 fields are filled on every record, with no range check.
  WypelnijPola(s, 10, r->RecordIndex + 1, -1);
}

void TDmORXWydrukDok::BKodyQRKSeFPlacement(TMPrintBand* s, TMPrintDocument*, TMPrintRecordDescription*) {
  // The QR code is generated only when the band has a FakturaQR field. Its data comes from
  // document text 382 and it is drawn into that field's picture.
  TMPrintField* pole = s->FindField("FakturaQR");
  if (!pole) return;
  Pasma();
  BrcdQR->Data = FDokument->GetTekst(382);
  BrcdQR->Picture = pole->GetPicture();
  BrcdQR->GenerateBarcode();
}

void TDmORXWydrukDok::BZaliczkiPlacement(TMPrintBand* s, TMPrintDocument*, TMPrintRecordDescription* r) {
  // A marks the first record. The last advance shows R on an ordinary invoice and Z on an advance
  // invoice. B shows when there are no advances at all.
  const int i = r->RecordIndex, ile = FFakturyZaliczkowe->GetIleZaliczek();
  const bool maDane = ile > 0, wazny = i >= 0 && i < ile;
  const bool zaliczkowa = FDokument->GetFakturaZaliczkowa() != 0;
  PrzelaczWiersze(s, [&](char k) -> int {
    switch (k) {
      case 'A': return i == 0;
      case 'R': return i == ile - 1 && !zaliczkowa;
      case 'Z': return i == ile - 1 && zaliczkowa;
    }
    return KodListy(k, *r, wazny, maDane);
  });
  if (wazny) WypelnijPola(s, 5, i + 1, -1);
}

void TDmORXWydrukDok::BAutoObrOpakPodsumowaniePlacement(TMPrintBand* s, TMPrintDocument*, TMPrintRecordDescription*) {
  TORXWypelniaczePasm* wyp = GetWypelniacze();
  // The DRS and ZWR summary rows show when the document has such positions and the filler's own
  // check for that kind returns false.
  const bool drs = FDokument->CzySaPozycjeAutoObrOpak(false, true) && !wyp->CzyAutoObrOpakDRS();
  const bool zwr = FDokument->CzySaPozycjeAutoObrOpak(true, false) && !wyp->CzyAutoObrOpakZWR();
  for (const auto& w : s->Rows()) {
    if (w->GetName() == "RPodsumowanieDRS") w->SetActive(drs);
    else if (w->GetName() == "RPodsumowanieZWR") w->SetActive(zwr);
  }
}

void TDmORXWydrukDok::BRozlOpakPlacement(TMPrintBand* s, TMPrintDocument*, TMPrintRecordDescription* r) {
  const int i = r->RecordIndex;
  // Each record holds a pair of values: the settled document and the position within it.
  const bool wazny = i >= 0 && i < FWspolrzedne.GetCount();
  TORXWypelniaczePasm* wyp = GetWypelniacze();
  // The destructor clears the substitute document and the filler's settled document on every exit,
  // including exceptions.
  struct Koniec {
    TDmORXWydrukDok& m;
    TORXWypelniaczePasm* wyp;
    ~Koniec() {
      m.FDokumentZastepczy = nullptr;
      wyp->DokumentRozliczany = nullptr;
    }
  } koniec{*this, wyp};
  int towId = -1;
  if (wazny) {
    int d = 0, p = 0;
    FWspolrzedne.GetValues(i, d, p);
    // The substitute is set before GetPozycje is called and moved to the position.
    FDokumentZastepczy = DokumentRozliczanyOpakowan(d);
    wyp->DokumentRozliczany = FDokumentZastepczy;
    TDmORXPozycjeDok* pozycje = GetPozycje();
    pozycje->SetIndeks(p);
    towId = pozycje->GetTowId();
  }
  PrzelaczWiersze(s, [&](char k) -> int { return KodListy(k, *r, wazny, wazny); });
  if (!wazny) return;
  TBlokadaTowaru blokada(wykazy_->GetBuforTowarow(), towId);
  WypelnijPola(s, 8, i + 1, towId);
}

void TDmORXWydrukDok::BAutoObrOpakPlacement(TMPrintBand* s, TMPrintDocument*, TMPrintRecordDescription* r) {
  const int i = r->RecordIndex;
  const TORX_AutoObrOpak_Dokument* obrot = FAutoObrOpakDane;
  const bool wazny = obrot && i >= 0 && i < obrot->IlePozycji();
  auto* w = dynamic_cast<TORXWyrazeniaWydrukuDok*>(wyrazenia_);
  if (wazny) {
    // The substitute is swapped to the turnover document only around SetIndeks and restored on
    // both paths.
    if (obrot->Dokument) {
      TDmORXDokument* zapis = FDokumentZastepczy;
      FDokumentZastepczy = obrot->Dokument;
      try {
        GetPozycje()->SetIndeks(i);
      } catch (...) {
        FDokumentZastepczy = zapis;
        throw;
      }
      FDokumentZastepczy = zapis;
    }
    // The current turnover position and the evaluator's pointers are not cleared after the event.
    FAutoObrOpakPozycja = obrot->KolejnaPozycja(i);
    if (w) {
      w->BiezacyAutoObrOpak = obrot;
      w->BiezacaPozycjaAutoObrOpak = FAutoObrOpakPozycja;
    }
  }
  PrzelaczWiersze(s, [&](char k) -> int { return KodListy(k, *r, wazny, wazny); });
  if (!wazny) return;
  TBlokadaTowaru blokada(wykazy_->GetBuforTowarow(), FAutoObrOpakPozycja->TowId);
  WypelnijPola(s, 9, i + 1, FAutoObrOpakPozycja->TowId);
}

void TDmORXWydrukDok::BPlatNaDzienPlacement(TMPrintBand* s, TMPrintDocument*, TMPrintRecordDescription* r) {
  const int i = r->RecordIndex;
  auto* w = dynamic_cast<TORXWyrazeniaWydrukuDok*>(wyrazenia_);
  // The list is read only when the document has one. Koniec clears both current pointers on every
  // exit.
  const bool jest = FDokument->CzyJestListaDokDoZaplaty();
  const TORXListaDokDoZaplaty* lista = jest ? FDokument->GetListaDokDoZaplatyWgWalut() : nullptr;
  const bool wazny = i >= 0 && lista && i < lista->GetIloscWszystkichWWalucie();
  FDokDoZaplatyWWalucie = wazny ? lista->GetDokDoZaplatyWWalucie(i) : nullptr;
  struct Koniec {
    TDmORXWydrukDok& m;
    TORXWyrazeniaWydrukuDok* w;
    ~Koniec() {
      m.FDokDoZaplatyWWalucie = nullptr;
      if (w) w->BiezacyDokDoZaplaty = nullptr;
    }
  } koniec{*this, w};
  if (w && lista) {
    // When a list exists, the evaluator's copy is refreshed and its i-th entry becomes current.
    UdostepnijListeDokDoZaplaty();
    w->BiezacyDokDoZaplaty = wazny ? w->DokDoZaplaty.GetDokDoZaplatyWWalucie(i) : nullptr;
  }
  PrzelaczWiersze(s, [&](char k) -> int { return KodListy(k, *r, wazny, wazny); });
  // This uses the same field kind as the GTU band. WypelnijPola also filters by band, so the two
  // bands do not mix.
  if (wazny) WypelnijPola(s, 10, i + 1, -1);
}

void TDmORXWydrukDok::BUPOzKSeFPlacement(TMPrintBand* s, TMPrintDocument*, TMPrintRecordDescription* r) {
  const int i = r->RecordIndex;
  const TORXDaneUPOZKSeF* upo = FDokument->GetDodatkoweDane()->GetDaneUPOZKsef();
  // Needs UPO data marked Jest. The filler keeps DaneUPO after the event, and only the current
  // document is cleared.
  const bool wazny = i >= 0 && upo->Jest && i < upo->GetIleDokumentow();
  FUPOzKSeFPozycja = wazny ? &upo->Dokumenty[static_cast<size_t>(i)] : nullptr;
  TORXWypelniaczePasm* wyp = GetWypelniacze();
  wyp->DaneUPO = upo;
  wyp->BiezacyDokumentUPO = FUPOzKSeFPozycja;
  struct Koniec {
    TDmORXWydrukDok& m;
    TORXWypelniaczePasm* wyp;
    ~Koniec() {
      m.FUPOzKSeFPozycja = nullptr;
      wyp->BiezacyDokumentUPO = nullptr;
    }
  } koniec{*this, wyp};
  PrzelaczWiersze(s, [&](char k) -> int { return KodListy(k, *r, wazny, wazny); });
  if (wazny) WypelnijPola(s, 11, i + 1, -1);
}

void TDmORXWydrukDok::BOdsetkiPlacement(TMPrintBand* s, TMPrintDocument*, TMPrintRecordDescription* r) {
  const int i = r->RecordIndex;
  const TORXDodatkoweDaneDok* dane = FDokument->GetDodatkoweDane();
  // A null result from GetWyliczoneOdsetki(i) marks the record invalid. No count is checked here.
  FOdsetkiPozycja = dane->GetWyliczoneOdsetki(i);
  const bool wazny = FOdsetkiPozycja != nullptr;
  TORXWypelniaczePasm* wyp = GetWypelniacze();
  wyp->BiezaceOdsetki = FOdsetkiPozycja;
  struct Koniec {
    TDmORXWydrukDok& m;
    TORXWypelniaczePasm* wyp;
    ~Koniec() {
      m.FOdsetkiPozycja = nullptr;
      wyp->BiezaceOdsetki = nullptr;
    }
  } koniec{*this, wyp};
  PrzelaczWiersze(s, [&](char k) -> int { return KodListy(k, *r, wazny, wazny); });
  if (wazny) WypelnijPola(s, 12, i + 1, -1);
}

void TDmORXWydrukDok::BFakturyPlacement(TMPrintBand* s, TMPrintDocument*, TMPrintRecordDescription* r) {
  // A marks the first record. B shows when there are no corrected invoices. Valid records fill
  // kind 6 fields.
  const int i = r->RecordIndex, ile = TORXDaneFakturyKorygowanej::IleFaktur(&FFakturyKorygowane);
  const bool maDane = ile > 0, wazny = i >= 0 && i < ile;
  PrzelaczWiersze(s, [&](char k) -> int { return k == 'A' ? i == 0 : KodListy(k, *r, wazny, maDane); });
  if (wazny) WypelnijPola(s, 6, i + 1, -1);
}

void TDmORXWydrukDok::BAkcyzaPlacement(TMPrintBand* s, TMPrintDocument*, TMPrintRecordDescription* r) {
  const int i = r->RecordIndex;
  // Without excise groups there is no data, so the B row shows. Valid records fill kind 7 fields.
  const bool maDane = FGrupyAkcyzowe != nullptr;
  const bool wazny = maDane && i >= 0 && i < static_cast<int>(FGrupyAkcyzowe->size());
  PrzelaczWiersze(s, [&](char k) -> int { return k == 'A' ? i == 0 : KodListy(k, *r, wazny, maDane); });
  if (wazny) WypelnijPola(s, 7, i + 1, -1);
}
