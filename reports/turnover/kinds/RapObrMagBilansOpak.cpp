// Packaging exchange balance (kind 13): one record per counterparty with a copy of the
// packaging goods rows, the packaging positions added to it (invoiced or not, unit packaging
// apart), then the totals per counterparty without the empty rows and records.
#include <cmath>

#include "platform/brk/DateTools.h"
#include "platform/dizod/DizodDates.h"
#include "platform/dizod/DizodNumbers.h"
#include "platform/suite/ORXBuforTowarow.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/turnover/kinds/RapObrMagPozycje.h"

namespace {

// The goods types of packaging: returnable, unit packaging, unit fee and deposit.
constexpr const char* kTypyOpakowan = "1, 4, 5, 6";

// Holds the shared goods buffer on one goods item while it is read.
class BlokadaTowaru {
public:
  // The lock is taken in the constructor and released in the destructor, so the buffer is unlocked
  // even when a read throws.
  BlokadaTowaru(TORXBuforTowarow* b, int towId) : b_(b) { b_->ZablokujNaTowarze(towId); }
  ~BlokadaTowaru() { b_->Odblokuj(); }
  BlokadaTowaru(const BlokadaTowaru&) = delete;
  BlokadaTowaru& operator=(const BlokadaTowaru&) = delete;
  AnsiString Tekst(const char* pole) const {
    const TORXPoleBufora* f = b_->FindField(pole);
    return f ? f->GetAsString() : AnsiString();
  }
  double Liczba(const char* pole) const {
    const TORXPoleBufora* f = b_->FindField(pole);
    return f ? f->GetAsFloat() : 0;
  }
  // A null field counts as absent, so Calkowita returns brak; Tekst and Liczba only check that the
  // field exists.
  int Calkowita(const char* pole, int brak = 0) const {
    const TORXPoleBufora* f = b_->FindField(pole);
    return f && !f->GetIsNull() ? f->GetAsInteger() : brak;
  }

private:
  TORXBuforTowarow* b_;
};

// A goods row of a goods item read from the shared goods buffer.
void WypelnijZBufora(TDmORXWDWykazy* wykazy, ObrMagRec& w) {
  // w.Klucz must already hold the goods id, because the lock positions the buffer on it.
  BlokadaTowaru t(wykazy->GetBuforTowarowWczytany(), w.Klucz);
  w.Nazwa = t.Tekst("Nazwa");
  w.NazwaSkr = t.Tekst("Skrot");
  w.Kod = t.Tekst("Kod");
  w.Sww = t.Tekst("Indeks1");
  w.Pkwiu = t.Tekst("Indeks2");
  w.Opis1 = t.Tekst("Opis1");
  w.Opis2 = t.Tekst("Opis2");
  w.Opis3 = t.Tekst("Opis3");
  w.Opis4 = t.Tekst("Opis4");
  w.AsId = t.Calkowita("AsId");
  w.KatId = t.Calkowita("KatId");
  w.ArtId = t.Calkowita("ArtId");
  w.ProducentId = t.Calkowita("Producent");
  // Only JMId falls back to -1 when absent or null; every other integer here falls back to 0.
  w.JMId = t.Calkowita("JMId", -1);
  w.Stawka = t.Calkowita("Stawka");
  w.CenaDet = t.Liczba("CenaDet");
  w.Cena2 = t.Liczba("CenaHurt");
  w.Cena3 = t.Liczba("CenaNoc");
  w.Cena4 = t.Liczba("CenaDod");
  // Both prices start at the record price, which matches how UtworzBilansKontrahentow seeds
  // CenaOstatnia for copied rows.
  w.AktCenaEw = w.CenaOstatnia = t.Liczba("CenaEw");
  w.IleWZgrzewce = t.Liczba("IleWZgrzewce");
  w.IleKgL = t.Liczba("IleWCalosci");
}

}  // namespace

// Each counterparty in BufKontrahentow gets a full copy of BufObrotow. BufObrotow must already be
// filtered and sorted by key 11 (FiltrujTowaryBilansu), because DodajPozycjeBilansuOpakowan finds
// rows in the copy with key 11.
void TRapObrMag::UtworzBilansKontrahentow(TFmORXProgress*) {
  // Created on first use; a later call empties the existing buffer instead.
  if (!BilansOpak) BilansOpak = std::make_unique<OpakZalegBuf>();
  BilansOpak->Czysc();
  OpakZalegRec k;
  for (int i = 0; i < BufKontrahentow.GetIlosc(); ++i) {
    k.Czysc();
    k.KontrId = BufKontrahentow.Rek(i)->KontrId;
    k.Nazwa = BufKontrahentow.Rek(i)->Nazwa;
    k.Wiersze = BufObrotow;
    // The price column restarts at the record price, and only priced positions override it later.
    for (int r = 0; r < k.Wiersze.GetIlosc(); ++r) k.Wiersze.Rek(r)->CenaOstatnia = k.Wiersze.Rek(r)->AktCenaEw;
    BilansOpak->Dodaj(k);
  }
  // Sorted by key 1 (KontrId) because DodajPozycjeBilansuOpakowan finds each position's
  // counterparty with ZnajdzIdx(1, ...).
  BilansOpak->Sortuj(1, -1);
}

void TRapObrMag::WczytajPozycjeOpakowan(TFmORXProgress* okno, bool linia3) {
  // When both sequence numbers are set, the range start becomes the register start, so
  // PrzedStartem drops every position before it.
  if (KolejnyPocz >= 0 && KolejnyKon >= 0) {
    DataOstBO = DataPocz;
    KolejnyOstBO = KolejnyPocz;
  }
  rapobrmag::CzytajPozycje(*this, &TRapObrMag::UstawSqlBilansuOpakowan, nullptr, nullptr,
                           &TRapObrMag::DodajPozycjeBilansuOpakowan, okno,
                           rapobrmag::Tekst("DmPomWczytajOAnsiStri_00019", "Wczytanie pozycji dokumentów opakowań"),
                           linia3);
}

void TRapObrMag::UstawSqlBilansuOpakowan(TDmPomBuf* m) {
  m->CzyscSQL();
  m->DodajSQL("select PD.*, D.KolejnyWDniu, D.Data, D.TypDok, D.PoziomCen, D.MagId, D.Opcja1, D.Opcja2, D.opcja3, ");
  m->DodajSQL("D.Opcja4, D.Opcja9, D.Param1, D.Param2, D.CenyZakBrutto, D.CenySpBrutto, DK.KontrId, ");
  // CzyRozliczony is the lowest DokId among documents of types 33, 34, 31 and 32 that Rozlicza
  // links as settling this document, or null when there is none.
  m->DodajSQL(AnsiString("(select min(R.DokId) from Rozlicza R join Dok D1 on (R.DokId = D1.DokId) where "
                         "R.RozliczanyDokId = D.DokId and D1.TypDok in (") +
              "33" + ", " + "34" + ", " + "31" + ", " + "32" + ") ) " + " as CzyRozliczony ");
  m->DodajSQL("from PozDok PD join Dok D on (PD.DokId=D.DokId)");
  m->DodajSQL("join DokKontr DK on (D.DokId=DK.DokId)");
  m->DodajSQL("where D.Aktywny <> 0");
  // The goods type filter is added only for all packaging. Otherwise the goods list of BufObrotow
  // below narrows the rows.
  if (WszystkieOpakowania) m->DodajSQL(AnsiString(" and PD.TypTowaru in (") + kTypyOpakowan + ") \r\n");
  m->DodajSQL(" and D.Data>=" + Data2SQLString(DataPocz));
  // With no starting sequence number, the register boundary lines add further restrictions to the
  // query.
  if (KolejnyPocz < 0) {
    TDateTime granica;
    int kolejnyGranicy = -1;
    GranicaRejestru(granica, kolejnyGranicy);
    for (const AnsiString& l : LinieGranicy(granica, kolejnyGranicy)) m->DodajSQL(l);
  }
  // The end bound is the day after DataKon, so all of the last day is included: DataKon 45000.75
  // gives D.Data < 45001.
  m->DodajSQL(" and D.Data<" + Data2SQLString(TDateTime(std::floor(DataKon.Val) + 1)));
  AnsiString linia;
  if (CzyTowaryWSql())
    linia += TowaryPrzebiegu(m->GetNrPrzebiegu(), BufObrotow.GetIlosc(), [this](int i) { return BufObrotow.Rek(i)->Klucz; });
  if (!Magazyn.IsEmpty()) linia += " and D.MagId IN (" + ListaId(Magazyn) + ")";
  // The supplier list goes into SQL only while it is shorter than the id limit. Longer lists are
  // filtered one position at a time in DodajPozycjeBilansuOpakowan.
  if (!Dostawcy.IsEmpty() && Dostawcy.GetCount() < getMaxIdWZapytaniu())
    linia += " and DK.KontrId IN (" + ListaId(Dostawcy) + ")";
  if (!linia.IsEmpty()) m->DodajSQL(linia);
}

int TRapObrMag::DodajPozycjeBilansuOpakowan(TDmPomBuf*, IntfPozDok* poz, int*, int* wariant) {
  if (wariant) *wariant = 0;
  if (PrzedStartem(poz, DataOstBO, KolejnyOstBO)) return 0;
  if (!Dostawcy.IsEmpty() && !Dostawcy.Contains(poz->GetKontrId())) return 0;
  // With both sequence numbers set, a position is dropped if it falls after the end day, or on the
  // end day at or past KolejnyKon. For example, with KolejnyKon 5 on the end day, sequence 4 is
  // kept and sequence 5 is dropped.
  if (KolejnyPocz >= 0 && KolejnyKon >= 0) {
    const double dzien = std::floor(poz->GetData().Val), kon = std::floor(DataKon.Val);
    if (dzien > kon || (dzien == kon && poz->GetKolejnyWDniu() >= KolejnyKon)) return 0;
  }
  OpakZalegRec wzor;
  wzor.KontrId = poz->GetKontrId();
  int idx = 0;
  // A position whose counterparty has no record in the balance is ignored.
  if (!BilansOpak || !BilansOpak->ZnajdzIdx(1, wzor, idx)) return 0;
  OpakZalegRec* kontr = BilansOpak->Rek(idx);
  NormalnaPozDok* np = static_cast<NormalnaPozDok*>(poz);
  const int typTowaru = np->GetTypTowaru();
  // Goods types 4 and 5 are unit packaging and go to the separate unit columns below.
  const bool jednostkowe = typTowaru == 4 || typTowaru == 5;

  ObrMagRec szukany;
  szukany.Klucz = poz->GetTowId();
  int r = 0;
  // With all packaging, a goods item not yet in this counterparty's rows gets a new row from the
  // shared buffer. The search is then repeated to get its index.
  if (WszystkieOpakowania && !kontr->Wiersze.ZnajdzIdx(11, szukany, r)) {
    ObrMagRec nowy;
    nowy.Klucz = poz->GetTowId();
    WypelnijZBufora(DmWykazy, nowy);
    kontr->Wiersze.Dodaj(nowy);
  }
  // Without all packaging, a goods item outside the copied rows is skipped.
  if (!kontr->Wiersze.ZnajdzIdx(11, szukany, r)) return 0;
  ObrMagRec* w = kontr->Wiersze.Rek(r);

  const int typPoz = poz->GetTypPoz(), typDok = poz->GetTypDok();
  double przychod = 0, rozchod = 0;
  bool fakt = false, cena = false;
  // Position type 1 counts as a receipt and type 4 as an issue. Types 2 and 0 carry both plus and
  // minus quantities, and type 0 counts only on documents of type 30, which
  // ZapiszBilansWymianyOpakowan writes.
  switch (typPoz) {
    case 1:
      przychod = round(poz->GetIloscEfektywna(), 3);
      fakt = poz->GetCzyRozliczony();
      cena = true;
      break;
    case 4:
      // An issue holds its quantity in IloscMinus: the issued amount is the opposite of the
      // effective quantity.
      rozchod = -round(poz->GetIloscEfektywna(), 3);
      fakt = poz->GetCzyRozliczony();
      cena = typDok == 4 || typDok == 26;
      break;
    case 2:
    case 0:
      if (typPoz == 0 && typDok != 30) return 0;
      przychod = round(poz->GetIloscPlus(), 3);
      rozchod = round(poz->GetIloscMinus(), 3);
      if (typDok == 1 || typDok == 30) {
        // For types 1 and 30, Opcja2 == 0 marks invoiced, the same value the generator writes for
        // its invoiced documents.
        fakt = poz->GetOpcja2() == 0;
        cena = true;
      } else {
        fakt = poz->GetCzyRozliczony();
      }
      break;
    default:
      return 0;
  }
  // Not invoiced ordinary quantities go to IloscPocz/IloscKon and invoiced ones to
  // IloscPrzych/IloscRozch. This is the same pairing that kDokumenty writes back out.
  if (jednostkowe) {
    (fakt ? w->PrzychodJednFakt : w->PrzychodJedn) += przychod;
    (fakt ? w->RozchodJednFakt : w->RozchodJedn) += rozchod;
  } else {
    (fakt ? w->IloscPrzych : w->IloscPocz) += przychod;
    (fakt ? w->IloscRozch : w->IloscKon) += rozchod;
  }
  // The last priced position read sets the row's price.
  if (cena) w->CenaOstatnia = poz->GetCenaPoRabacie();
  return 0;
}

// The balance's classifiers of receipts and issues decide as those of the outstanding packaging.
int TRapObrMag::CzyPrzychodBilansuOpak(TDmPomBuf* m, IntfPozDok* poz, int* klasa, int* wariant) {
  return KlasyfikujPrzychodOpak(m, poz, klasa, wariant);
}

int TRapObrMag::CzyRozchodBilansuOpak(TDmPomBuf* m, IntfPozDok* poz, int* klasa, int* wariant) {
  return KlasyfikujRozchodOpak(m, poz, klasa, wariant);
}

// Records are ordered by name (key 2). Empty rows are removed first, and a record left with no
// rows is removed too. An index advances only when nothing was removed at it.
void TRapObrMag::PodsumujBilansOpakowan(TFmORXProgress*) {
  if (!BilansOpak) return;
  BilansOpak->Sortuj(2, -1);
  for (int i = 0; i < BilansOpak->GetIlosc();) {
    OpakZalegRec* k = BilansOpak->Rek(i);
    k->SumaIloscPocz = k->SumaIloscKon = k->SumaIloscPrzych = k->SumaIloscRozch = 0;
    for (int r = 0; r < k->Wiersze.GetIlosc();) {
      const ObrMagRec* w = k->Wiersze.Rek(r);
      const bool kolumny = w->IloscPocz == 0 && w->IloscKon == 0 && w->IloscPrzych == 0 && w->IloscRozch == 0;
      const bool jednostkowe =
          w->PrzychodJednFakt == 0 && w->PrzychodJedn == 0 && w->RozchodJednFakt == 0 && w->RozchodJedn == 0;
      // With all packaging, a row survives if any ordinary or unit column is non-zero. Otherwise
      // only the four ordinary columns decide.
      if (WszystkieOpakowania ? kolumny && jednostkowe : kolumny) {
        k->Wiersze.Usun(r);
        continue;
      }
      k->SumaIloscPocz += w->IloscPocz;
      k->SumaIloscKon += w->IloscKon;
      k->SumaIloscPrzych += w->IloscPrzych;
      k->SumaIloscRozch += w->IloscRozch;
      ++r;
    }
    if (k->Wiersze.GetIlosc() == 0) BilansOpak->Usun(i);
    else ++i;
  }
}

// Keeps only goods of type 1 or 6, and with tylkoZwolnione only those whose Stawka, narrowed to
// short, equals -1.
void TRapObrMag::FiltrujTowaryBilansu(void*, bool tylkoZwolnione) {
  TORXBuforTowarow* bufor = DmWykazy->GetBuforTowarowWczytany();
  for (int i = 0; i < BufObrotow.GetIlosc();) {
    int typ = -1, stawka = 0;
    try {
      BlokadaTowaru t(bufor, BufObrotow.Rek(i)->Klucz);
      typ = t.Calkowita("TypTowaru", -1);
      stawka = static_cast<short>(t.Calkowita("Stawka"));
    } catch (const std::exception&) {
      // A goods item the buffer cannot read stays; the scan goes on.
      ++i;
      continue;
    }
    if ((typ != 1 && typ != 6) || (tylkoZwolnione && stawka != -1)) BufObrotow.Usun(i);
    else ++i;
  }
  // Key 11 order lets the copies made by UtworzBilansKontrahentow be searched by goods id.
  BufObrotow.Sortuj(11, -1);
}
