// Stock history (kind 10): one row per goods item with its opening stock and one entry per day
// or week of the period, filled from the positions and regrouped by the goods choice, then
// the running stock after every entry and its total over the rows.
#include <cmath>

#include "platform/dizod/DizodDates.h"
#include "platform/dizod/DizodNumbers.h"
#include "platform/suite/ORXAsTreeNode.h"
#include "reports/turnover/kinds/RapObrMagPozycje.h"

namespace {

// The entries of a row: days (Param1 0) or weeks (1); none for any other value.
void UstawWpisy(HistStanuRec& r, int param1, TDateTime od, TDateTime do_) {
  // Any other Param1 leaves the row with no entries, so positions inside the period add nothing to
  // it.
  if (param1 == 0) r.UstawDni(od, do_);
  else if (param1 == 1) r.UstawTygodnie(od, do_);
}

// The opening stock and every entry of `z` into `g`, entry by entry.
void DodajHistorie(HistStanuRec& g, const HistStanuRec& z) {
  g.StanPocz += z.StanPocz;
  // Entries are matched by index, and the longer list's extra entries are ignored; rows built with
  // the same UstawWpisy call line up.
  const int n = std::min(g.Zmiany.GetIlosc(), z.Zmiany.GetIlosc());
  for (int i = 0; i < n; ++i) {
    ZmStanuRec* a = g.Zmiany.Rek(i);
    const ZmStanuRec* b = z.Zmiany.Rek(i);
    a->IloscPlus += b->IloscPlus;
    a->IloscMinus += b->IloscMinus;
    a->Stan += b->Stan;
  }
}

// Key 48 searches by ArtId and any other key by AsId. HistoriaGrupuj stores assortment, category
// and producer ids all in AsId for this reason.
HistStanuRec* ZnajdzGrupe(HistStanuBuf& grupy, int klucz, int wartosc) {
  HistStanuRec wzor;
  if (klucz == 48) wzor.ArtId = wartosc;
  else wzor.AsId = wartosc;
  int idx = 0;
  return grupy.ZnajdzIdx(klucz, wzor, idx) ? grupy.Rek(idx) : nullptr;
}

}  // namespace

// Builds one row per goods item of BufObrotow, sorted by key 11 so DodajPozycjeHistorii can find
// each row by Id.
void TRapObrMag::UtworzWierszeHistorii() {
  // The holders are the constructor's; a cleared report makes them again.
  if (!HistoriaStanow) HistoriaStanow = std::make_unique<HistStanuBuf>();
  if (!HistoriaStanuRob) HistoriaStanuRob = std::make_unique<HistStanuRec>();
  HistStanuBuf& hist = *HistoriaStanow;
  hist.Czysc();
  // HistoriaStanuRob holds the column totals; its entries are rebuilt for the same period at the
  // end.
  HistoriaStanuRob->Zmiany.Czysc();
  HistStanuRec h;
  for (int i = 0; i < BufObrotow.GetIlosc(); ++i) {
    const ObrMagRec& w = *BufObrotow.Rek(i);
    h.Czysc();
    h.Id = w.Klucz;
    h.Nazwa = w.Nazwa;
    h.Sww = w.Sww;
    h.Kod = w.Kod;
    h.JMNazwa = w.JMNazwa;
    h.Kat = w.Kat;
    h.KatId = w.KatId;
    h.Asort = w.Asort;
    h.AsId = w.AsId;
    h.Producent = w.Producent;
    h.ProducentId = w.ProducentId;
    h.ArtId = w.ArtId;
    h.Artykul = w.Tekst3;
    h.Opis1 = w.Opis1;
    h.Opis2 = w.Opis2;
    h.Opis3 = w.Opis3;
    h.Opis4 = w.Opis4;
    UstawWpisy(h, Param1, DataPocz, DataKon);
    hist.Dodaj(h);
  }
  hist.Sortuj(11, -1);
  UstawWpisy(*HistoriaStanuRob, Param1, DataPocz, DataKon);
}

void TRapObrMag::WczytajHistorieStanu(TFmORXProgress* okno) {
  rapobrmag::CzytajPozycje(*this, &TRapObrMag::UstawSqlHistoriiStanu, nullptr, nullptr,
                           &TRapObrMag::DodajPozycjeHistorii, okno,
                           rapobrmag::Tekst("DmPomWczytajOAnsiStri_00015", "Wczytanie danych o stanach towarów"), false);
}

void TRapObrMag::UstawSqlHistoriiStanu(TDmPomBuf* m) {
  TDateTime granica;
  int kolejnyGranicy = -1;
  GranicaRejestru(granica, kolejnyGranicy);
  m->CzyscSQL();
  m->DodajSQL(
      "SELECT PD.*, D.KolejnyWDniu, D.Data, D.TypDok, D.PoziomCen, D.MagId, D.Opcja1, D.Opcja2, D.opcja3, D.Opcja4, "
      "D.Opcja9, D.Param1, D.Param2, D.CenyZakBrutto, D.CenySpBrutto, ");
  rapobrmag::DodajZrodloPozycji(m, !Dostawcy.IsEmpty(), false);
  const std::vector<AnsiString> granicaSql = LinieGranicy(granica, kolejnyGranicy);
  // The boundary lines replace the end date. Only without them is the end bound the day after
  // DataKon.
  if (!granicaSql.empty()) {
    for (const AnsiString& l : granicaSql) m->DodajSQL(l);
  } else {
    m->DodajSQL(" AND D.Data < " + Data2SQLString(TDateTime(std::floor(DataKon.Val) + 1)));
  }
  // A zero day in DataOstBO adds no lower bound, so the history is read from its beginning.
  if (std::floor(DataOstBO.Val) > 0) m->DodajSQL(" AND D.Data >= " + Data2SQLString(DataOstBO));
  m->DodajSQL(" AND D.Aktywny <> 0");
  AnsiString linia;
  if (CzyTowaryWSql())
    linia += TowaryPrzebiegu(m->GetNrPrzebiegu(), HistoriaStanow->GetIlosc(),
                             [this](int i) { return HistoriaStanow->Rek(i)->Id; });
  if (!Magazyn.IsEmpty()) linia += " AND D.MagId IN (" + ListaId(Magazyn) + ")";
  if (!linia.IsEmpty()) m->DodajSQL(linia);
}

// Returns 1 for receipts, 3 for issues and 0 for anything skipped; documents of types 59 and 60
// never count.
int TRapObrMag::KlasyfikujPozycjeHistorii(TDmPomBuf*, IntfPozDok* poz) {
  if (PrzedStartem(poz, DataOstBO, KolejnyOstBO)) return 0;
  if (poz->GetTypDok() == 60 || poz->GetTypDok() == 59) return 0;
  switch (poz->GetTypPoz()) {
    case 1: case 2: case 3: return 1;
    case 4: case 7: return 3;
    default: return 0;
  }
}

int TRapObrMag::DodajPozycjeHistorii(TDmPomBuf* m, IntfPozDok* poz, int*, int* wariant) {
  if (wariant) *wariant = 0;
  const int klasa = KlasyfikujPozycjeHistorii(m, poz);
  if (klasa == 0) return 0;
  HistStanuRec wzor;
  wzor.Id = poz->GetTowId();
  int idx = 0;
  if (!HistoriaStanow->ZnajdzIdx(11, wzor, idx)) return 0;
  HistStanuRec* h = HistoriaStanow->Rek(idx);
  double plus = 0, minus = 0;
  if (klasa == 1) plus = round(poz->GetIloscEfektywna(), 3);
  else minus = poz->GetTypDok() == 82 ? round(poz->GetIloscMinus(), 3) : ZnakPozycji(poz) * round(poz->GetIloscEfektywna(), 3);
  const TDateTime data = poz->GetData();
  // Days before DataPocz build the opening stock, days in the period go to their entry, and later
  // days are ignored. For example, with DataPocz on day 100, a receipt of 5 on day 99 adds 5 to
  // StanPocz.
  if (std::floor(data.Val) < std::floor(DataPocz.Val)) {
    h->StanPocz += plus - minus;
  } else if (std::floor(data.Val) < std::floor(DataKon.Val) + 1) {
    // A day entry gets the floored date, while a week entry gets the full date.
    if (Param1 == 0) h->DodajDzien(TDateTime(std::floor(data.Val)), plus, minus);
    else if (Param1 == 1) h->DodajTydzien(data, plus, minus);
  }
  return 0;
}

void TRapObrMag::HistoriaGrupuj(TFmORXProgress*) {
  // For any other choice the rows stay one per goods item.
  if (Wybor != 2 && Wybor != 15 && Wybor != 3 && Wybor != 4) return;
  HistStanuBuf grupy;
  HistStanuRec g;
  auto dodaj = [&](int klucz, int id, const AnsiString& nazwa) {
    g.Czysc();
    // Only articles keep their key in ArtId; assortments, categories and producers use AsId,
    // matching the search key 49 below.
    if (Wybor == 15) g.ArtId = klucz;
    else g.AsId = klucz;
    g.Id = id;
    g.Nazwa = g.Asort = nazwa;
    if (Wybor == 15) g.Artykul = nazwa;
    UstawWpisy(g, Param1, DataPocz, DataKon);
    grupy.Dodaj(g);
  };
  const TORXAsIdxList* indeks = nullptr;
  switch (Wybor) {
    case 2:
      UtworzDrzewoAsortymentow();
      indeks = IndeksWezlow;
      for (size_t i = 0; i < indeks->size(); ++i)
        dodaj(KluczWezla((*indeks)[i]->Wezel), static_cast<int>(i) + 1, (*indeks)[i]->Wezel->Nazwa);
      break;
    case 15:
      for (int i = 0; i < BufArtykulow.GetIlosc(); ++i) {
        const ArtRec* a = BufArtykulow.Rek(i);
        if (Artykuly.IsEmpty() || Artykuly.Contains(a->ArtId)) dodaj(a->ArtId, a->ArtId, a->ArtNazwa);
      }
      break;
    case 3:
      for (int i = 0; i < BufKategorii.GetIlosc(); ++i) {
        const KatRec* k = BufKategorii.Rek(i);
        if (Kategoria.IsEmpty() || Kategoria.Contains(k->KatId)) dodaj(k->KatId, k->KatId, k->Nazwa);
      }
      break;
    case 4:
      // Without a producer filter, an extra group 0 collects goods whose ProducentId is 0.
      if (Producent.IsEmpty())
        dodaj(0, 0, rapobrmag::Tekst("RapObrMHistoriaorecNazwa", "<PRODUCENT NIEOKREŚLONY>"));
      for (int i = 0; i < BufProducentow.GetIlosc(); ++i) {
        const KontrRec* k = BufProducentow.Rek(i);
        if (Producent.IsEmpty() || Producent.Contains(k->KontrId)) dodaj(k->KontrId, k->KontrId, k->Nazwa);
      }
      break;
  }
  const int klucz = Wybor == 15 ? 48 : 49;
  grupy.Sortuj(klucz, -1);
  for (int i = 0; i < HistoriaStanow->GetIlosc(); ++i) {
    const HistStanuRec& w = *HistoriaStanow->Rek(i);
    int id = 0;
    switch (Wybor) {
      case 15: id = w.ArtId; break;
      case 2:
        if (w.AsId < 1) continue;
        id = w.AsId;
        break;
      case 3: id = w.KatId; break;
      default: id = w.ProducentId; break;
    }
    // Goods whose id has no group are left out of every total.
    if (HistStanuRec* grupa = ZnajdzGrupe(grupy, klucz, id)) DodajHistorie(*grupa, w);
  }
  if (Wybor == 2) {
    // Each assortment's own row into every ancestor, up to the root.
    for (const TORXAsIdxNode* linia : *indeks) {
      const TORXAsTreeNode* n = linia->Wezel;
      // Only nodes of kind 2 or 3 push their rows upward. The climb stops at an ancestor with no
      // group or after adding into a node of kind 0.
      if (n->Rodzaj != 2 && n->Rodzaj != 3) continue;
      const HistStanuRec* dziecko = ZnajdzGrupe(grupy, 49, KluczWezla(n));
      if (!dziecko) continue;
      for (const TORXAsTreeNode* p = n->Rodzic; p; p = p->Rodzic) {
        HistStanuRec* rodzic = ZnajdzGrupe(grupy, 49, KluczWezla(p));
        if (!rodzic) break;
        DodajHistorie(*rodzic, *dziecko);
        if (p->Rodzaj == 0) break;
      }
    }
  }
  // The goods rows are replaced by the group rows.
  HistoriaStanow->Czysc();
  *HistoriaStanow = grupy;
  if (Wybor == 2 && PominZerowe) OdbudujIndeksDrzewa();
}

// Groups first, then the running stock: StanPocz 10 with an entry of +3 and -1 gives Stan 12.
void TRapObrMag::PodsumujHistorieStanu(TFmORXProgress* okno) {
  UstawTekst1(okno, rapobrmag::Tekst("AFmProgrUstawTekAnsiStri_00017", "Podsumowanie danych"));
  UstawTekst2(okno, "0");
  HistoriaGrupuj(okno);
  ZmStanuBuf& suma = HistoriaStanuRob->Zmiany;
  for (int i = 0; i < HistoriaStanow->GetIlosc(); ++i) {
    HistStanuRec& h = *HistoriaStanow->Rek(i);
    // With assortment grouping, rows with AsId of 0 or less are left out of the total row.
    const bool liczy = !(Wybor == 2 && h.AsId <= 0);
    double stan = h.StanPocz;
    for (int j = 0; j < h.Zmiany.GetIlosc(); ++j) {
      ZmStanuRec* z = h.Zmiany.Rek(j);
      stan = stan + z->IloscPlus - z->IloscMinus;
      z->Stan = stan;
      // The index check stops at the end of the total row when a row has more entries than it.
      if (liczy && j < suma.GetIlosc()) suma.Rek(j)->Stan += stan;
    }
  }
}
