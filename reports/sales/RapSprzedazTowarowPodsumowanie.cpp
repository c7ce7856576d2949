// The summary of a run: zero rows left out, VAT-rate texts, rounding, discount percents and
// margins, list totals, the report-wide margin base and the combined list of a by-warehouse
// report; and the current list.
#include <cmath>
#include <memory>

#include "platform/brk/MLgTools.h"
#include "platform/brk/NumberTools.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXAsTreeNode.h"
#include "platform/suite/ORXStawkiVat.h"
#include "reports/sales/RapSprzedazTowarow.h"
#include "reports/sales/RapSprzedazTowarowWspolne.h"
#include "reports/sales/SprzSortowanie.h"
#include "reports/support/RapBuforTowarow.h"
#include "reports/utils/MarzaIKomunikaty.h"
#include "reports/utils/NazwyIMagazyny.h"

namespace {

using rapsprz::Tekst;
double R(long double x, int miejsc) { return static_cast<double>(TxfTools::Round(x, miejsc)); }

// Adds the summed values of a row or list to a total (with the receipt pair when asked) and
// recomputes the total's discount percents.
void DodajDoSumy(SprzWartosciRec& t, const SprzWartosciRec& v, bool zParagonami) {
  t.Ilosc += v.Ilosc;
  t.WartZakNet += v.WartZakNet;
  t.WartZakBrt += v.WartZakBrt;
  t.IloscPrzych += v.IloscPrzych;
  t.WartSprzNet += v.WartSprzNet;
  t.WartSprzBrt += v.WartSprzBrt;
  t.RabatNetto += v.RabatNetto;
  t.RabatBrutto += v.RabatBrutto;
  t.VatMarzaKwota += v.VatMarzaKwota;
  if (zParagonami) {
    t.NettoParagonow += v.NettoParagonow;
    t.VatParagonow += v.VatParagonow;
  }
  // The percents are recomputed from the running totals rather than summed, so each one matches
  // the totals that came before it.
  t.RabatProcNetto = TORXRapSprzedazTowarow::WyliczRabatProc(t.WartSprzNet, t.RabatNetto);
  t.RabatProcBrutto = TORXRapSprzedazTowarow::WyliczRabatProc(t.WartSprzBrt, t.RabatBrutto);
}

}  // namespace

// The discount percent is computed as a margin between the value before the discount (wartosc +
// rabat) and the value after it. When that cannot be computed, a zero discount gives 0. A discount
// that brings the base to zero gives -100; for example, wartosc 50 with rabat -50. Anything else
// gives 0.
double TORXRapSprzedazTowarow::WyliczRabatProc(double wartosc, double rabat) {
  bool niePoliczono = false;
  const double r = TLkMarzaProc::WyliczMarze(wartosc + rabat, wartosc, tmpWStu, niePoliczono);
  if (!niePoliczono) return r;
  if (rabat == 0) return 0;
  if (rabat == -wartosc) return -100;
  return 0;
}

void TORXRapSprzedazTowarow::PodsumujWiersz(SprzWierszRec* w, TSprzListaWierszy* lista, int okresy) {
  // With batches, purchase values keep 4 decimal places; otherwise they keep 2.
  const int miejscZak = CzyPracaZPartiami ? 4 : 2;
  for (int i = 0; i < okresy; ++i) {
    SprzWartosciRec& v = w->Wartosci[static_cast<std::size_t>(i)];
    SprzWartosciRec& t = lista->Sumy[static_cast<std::size_t>(i)];
    v.MarzaKwota = R(v.MarzaKwota, 2);
    v.VatMarzaKwota = R(v.VatMarzaKwota, 2);
    v.WartSprzNet = R(v.WartSprzNet, 2);
    v.WartSprzBrt = R(v.WartSprzBrt, 2);
    v.RabatNetto = R(v.RabatNetto, 2);
    v.RabatBrutto = R(v.RabatBrutto, 2);
    v.WartZakNet = R(v.WartZakNet, miejscZak);
    v.WartZakBrt = R(v.WartZakBrt, miejscZak);
    v.IloscPrzych = R(v.IloscPrzych, 3);
    // The percents and the margin are computed from the values already rounded, then added to the
    // list's sums without the receipt pair.
    v.RabatProcNetto = WyliczRabatProc(v.WartSprzNet, v.RabatNetto);
    v.RabatProcBrutto = WyliczRabatProc(v.WartSprzBrt, v.RabatBrutto);
    WyliczMarzeRap(MarzaNetBrt, static_cast<TLkTypMarzyProc>(MarzaWStu), v.MarzaProc, v.MarzaKwota, v.WartZakNet,
                   v.GetWartZakVAT(), v.WartSprzNet, v.GetWartSprzVAT());
    v.MarzaProc = R(v.MarzaProc, 2);
    DodajDoSumy(t, v, false);
  }
}

void TORXRapSprzedazTowarow::PodsumujDane(std::vector<TSprzListaWierszy*>& listy, TFmORXProgress* okno,
                                          const AnsiString& tekst) {
  UstawTekst1(okno, Tekst("AFmProgrUstawTek_00001", "Podsumowanie danych.") + tekst);
  UstawTekst2(okno, AnsiString());
  const int okresy = Okres2 ? 2 : 1;
  // A repeated summary replaces the combined list of the previous one.
  if (WgMagazynow) {
    for (auto it = listy.begin(); it != listy.end();) {
      // Key -2 marks the combined list that was added by the previous summary.
      if ((*it)->Klucz == -2) {
        UsunListe(*it);
        it = listy.erase(it);
      } else {
        ++it;
      }
    }
    IndeksList.erase(-2);
  }
  std::unique_ptr<TSprzListaWierszy> razem;
  if (WgMagazynow) {
    razem = std::make_unique<TSprzListaWierszy>(Okres2);
    razem->Klucz = -2;
    razem->Nazwa = Tekst("WszystkiNazwa", " <wszystkie>");
  }
  // Only when every goods item is covered are the rows' receipt pairs rounded and added into the
  // list sums. The clearing below keeps the receipt pair, so otherwise the list sums keep the pair
  // they already had.
  if (WszystkieTowary)
    for (TSprzListaWierszy* l : listy)
      for (SprzWierszRec* w : l->GetWiersze())
        for (int i = 0; i < okresy; ++i) {
          SprzWartosciRec& v = w->Wartosci[static_cast<std::size_t>(i)];
          v.NettoParagonow = R(v.NettoParagonow, 2);
          v.VatParagonow = R(v.VatParagonow, 2);
          l->Sumy[static_cast<std::size_t>(i)].NettoParagonow += v.NettoParagonow;
          l->Sumy[static_cast<std::size_t>(i)].VatParagonow += v.VatParagonow;
        }
  if (!listy.empty()) {
    // Assortment reports keep their zero rows here. Their tree decides which nodes to show.
    if (PominZerowe && Wybor != wtAsortymenty) UsunZeroweWiersze(okno, AnsiString());
    if (PominZerowe && (Wybor == wtProducenci || Wybor == wtUzytkownicy || Wybor == wtMagazyny))
      WczytajNazwyGrup(okno);
  }
  double marza[2] = {0, 0};
  int licznik = 0, pozycja = 0;
  for (TSprzListaWierszy* l : listy) {
    // Every other sum is cleared, so the rows below rebuild the totals and a repeated summary does
    // not add them twice.
    for (int i = 0; i < okresy; ++i) l->Sumy[static_cast<std::size_t>(i)].CzyscOproczParagonow();
    if (WgMagazynow) SortujWiersze(l->GetWiersze(), SprzSortowanieOpisu(&TowarOpisRec::Nazwa, 2));
    for (SprzWierszRec* w : l->GetWiersze()) {
      if (CzyWierszeTowarowe) {
        w->StawkaNazwa = AnsiString();
        // A row with no rates of its own takes its goods item's rate from the buffer. A negative
        // id is looked up by its absolute value.
        if (w->Stawki.IsEmpty()) w->Stawki.Add(PobierzPoleTowaruRapInt(GetBuforTowarow(), w->Id < 0 ? -w->Id : w->Id,
                                                                        ktrStawka));
        for (int s : w->Stawki.Values()) {
          if (!w->StawkaNazwa.IsEmpty()) w->StawkaNazwa += "/";
          // Several rates are joined with "/", and " %" is appended once at the end.
          w->StawkaNazwa += NazwaStawkiVat(static_cast<int16_t>(s), false);
        }
        if (!w->Stawki.IsEmpty()) w->StawkaNazwa += " %";
      }
      // In supplier mode, rows whose description holds a different WartoscDostawcy are skipped. A
      // row without a description counts as 0. Skipped rows are not summed and do not join the
      // combined list.
      if (Wybor == wtDostawcy && (w->Opis ? w->Opis->WartoscDostawcy : 0) != TrybDostawcy) continue;
      if (WgMagazynow) {
        // The positions run on across all warehouse lists, so the combined list keeps their order.
        w->Pozycja = pozycja++;
        w->MagId = l->Klucz;
        razem->Dodaj(w);
      }
      PodsumujWiersz(w, l, okresy);
      if (++licznik % 1000 == 0) {
        UstawTekst2(okno, IntToStr(licznik));
        if (CzyPrzerwac(okno)) Abort();
      }
    }
    for (int i = 0; i < okresy; ++i) {
      SprzWartosciRec& t = l->Sumy[static_cast<std::size_t>(i)];
      WyliczMarzeRap(MarzaNetBrt, static_cast<TLkTypMarzyProc>(MarzaWStu), t.MarzaProc, t.MarzaKwota, t.WartZakNet,
                     t.GetWartZakVAT(), t.WartSprzNet, t.GetWartSprzVAT());
      t.MarzaKwota = R(t.MarzaKwota, 2);
      t.VatMarzaKwota = R(t.VatMarzaKwota, 2);
      // This is the report-wide margin per period: the sum of every list's rounded margin.
      marza[i] += t.MarzaKwota;
    }
  }
  // Every row gets the report-wide margin as the base for its share.
  for (TSprzListaWierszy* l : listy)
    for (SprzWierszRec* w : l->GetWiersze())
      for (int i = 0; i < okresy; ++i) w->Wartosci[static_cast<std::size_t>(i)].PodstawaUdzialuMarzy = marza[i];
  if (razem) {
    for (int i = 0; i < okresy; ++i) {
      SprzWartosciRec& r = razem->Sumy[static_cast<std::size_t>(i)];
      // The combined list's sums include the receipt pair, unlike the row sums.
      for (TSprzListaWierszy* l : listy) DodajDoSumy(r, l->Sumy[static_cast<std::size_t>(i)], true);
      WyliczMarzeRap(MarzaNetBrt, static_cast<TLkTypMarzyProc>(MarzaWStu), r.MarzaProc, r.MarzaKwota, r.WartZakNet,
                     r.GetWartZakVAT(), r.WartSprzNet, r.GetWartSprzVAT());
    }
    IndeksList[-2] = razem.get();
    // The combined list is handed over to the vector, and the lists are then sorted by name.
    listy.push_back(razem.release());
    SortujWiersze(listy, SprzSortowanie<TSprzListaWierszy>(&TSprzListaWierszy::Nazwa, 2));
  }
  if (Wybor == wtAsortymenty) PodsumujDrzewo(listy, okno);
}

// Each list is rebuilt with only its non-zero rows. Zero rows are deleted and the index is
// cleared, so that Dodaj can rebuild it. Progress is shown every 200 rows and the abort is checked
// every 1000.
void TORXRapSprzedazTowarow::UsunZeroweWiersze(TFmORXProgress* okno, const AnsiString& tekst) {
  if (!ListyWierszy) return;
  const std::size_t n = ListyWierszy->size();
  UstawTekst1(okno, Tekst("AFmProgrUstawTek_00004", "Usuwanie zerowych pozycji... ") + tekst);
  UstawTekst2(okno, AnsiString());
  int licznik = 0;
  for (TSprzListaWierszy* l : *ListyWierszy) {
    BiezacaLista = l;
    TSprzWiersze wiersze;
    wiersze.swap(l->GetWiersze());
    l->Indeks.clear();
    for (SprzWierszRec* w : wiersze) {
      if (licznik % 200 == 0) UstawTekst2(okno, IntToStr(licznik));
      if (licznik % 1000 == 0 && CzyPrzerwac(okno)) Abort();
      ++licznik;
      if (CzyNiezerowy(w)) l->Dodaj(w);
      else delete w;
    }
  }
  // In a by-warehouse report, a list left with no rows is dropped together with its index entry.
  if (WgMagazynow) {
    for (auto it = ListyWierszy->begin(); it != ListyWierszy->end();) {
      if ((*it)->GetWiersze().empty()) {
        IndeksList.erase((*it)->Klucz);
        UsunListe(*it);
        it = ListyWierszy->erase(it);
      } else {
        ++it;
      }
    }
  }
  // The current list becomes the first remaining list, or null. It is left as it was if there were
  // no lists to begin with.
  if (n > 0) BiezacaLista = ListyWierszy->empty() ? nullptr : ListyWierszy->front();
}

// Only the producer, user and warehouse choices load names. They overwrite the names of the
// matching descriptions.
void TORXRapSprzedazTowarow::WczytajNazwyGrup(TFmORXProgress*) {
  int rodzaj;
  switch (Wybor) {
    case wtProducenci: rodzaj = npProducenci; break;
    case wtUzytkownicy: rodzaj = npUzytkownicy; break;
    case wtMagazyny: rodzaj = npMagazyny; break;
    default: return;
  }
  TMacSetOfIntegers ids(100), pominiete(100);
  for (int i = 0; i < ListaOpisowTowarow.GetIlosc(); ++i) ids.Add(ListaOpisowTowarow.GetPozycja(i)->Id);
  TNazwyPozycji pary;
  if (!WczytajNazwyPozycji(DmWykazy, &pominiete, pary, &ids, rodzaj)) return;
  // Pairs with key 0 are skipped. The pairs are walked from the end, so where a key appears more
  // than once, the name left in place is from its earliest pair.
  for (auto it = pary.rbegin(); it != pary.rend(); ++it)
    if (it->first != 0)
      if (TowarOpisRec* o = ListaOpisowTowarow.Znajdz(it->first)) o->Nazwa = it->second;
}

void TORXRapSprzedazTowarow::UtworzDrzewaList(std::vector<TSprzListaWierszy*>& listy) {
  if (Wybor != wtAsortymenty) return;
  // The base keeps one tree: each list in turn becomes current and the tree is built for it.
  for (TSprzListaWierszy* l : listy) {
    BiezacaLista = l;
    UtworzDrzewoAsortymentow();
  }
}

// The root node and every node outside assortment mode always pass. A chosen node passes unless
// zero rows are left out and its row is zero; a node with no row counts as having data. A node
// that was not chosen passes only if it is of kind 1 and its branch has data.
bool TORXRapSprzedazTowarow::CzyAsortymentZDanymi(TORXAsTreeNode* wezel) {
  if (Wybor != wtAsortymenty || wezel->Rodzaj == 0) return true;
  const bool wybrany = Asortyment.IsEmpty() || Asortyment.Contains(wezel->Id) || Asortyment.Contains(-wezel->Id);
  if (wybrany) {
    if (!PominZerowe) return true;
    SprzWierszRec* w = BiezacaLista ? BiezacaLista->Znajdz(KluczWezla(wezel)) : nullptr;
    return !w || CzyNiezerowy(w);
  }
  return wezel->Rodzaj == 1 && CzyGalazZDanymi(wezel);
}

void TORXRapSprzedazTowarow::PodsumujDrzewo(std::vector<TSprzListaWierszy*>& listy, TFmORXProgress* okno) {
  UstawTekst1(okno, Tekst("AFmProgrUstawTek_00002", "Przygotowanie drzewka asortymentów"));
  UstawTekst2(okno, AnsiString());
  // The trees are built only once. If still no tree exists after that, there is nothing to
  // summarize.
  if (!IndeksWezlow) UtworzDrzewaList(listy);
  if (!IndeksWezlow) return;
  const int okresy = Okres2 ? 2 : 1;
  int licznik = 0;
  for (TSprzListaWierszy* l : listy) {
    BiezacaLista = l;
    // Every node of the tree gets its row, in tree order: the rows of goods' assortments take
    // their node's place and name, the others are made for the node.
    int pozycja = 1;
    for (TORXAsIdxNode* linia : *IndeksWezlow) {
      TORXAsTreeNode* n = linia->Wezel;
      const int klucz = KluczWezla(n);
      // Keys below 1 are never looked up as rows, so their nodes always get a newly made row.
      SprzWierszRec* w = klucz >= 1 ? l->Znajdz(klucz) : nullptr;
      if (!w) {
        // An existing description is reused, so the same node key across several lists shares one
        // description.
        TowarOpisRec* opis = ListaOpisowTowarow.Znajdz(klucz);
        if (!opis) {
          auto nowy = std::make_unique<TowarOpisRec>();
          nowy->Id = klucz;
          nowy->Nazwa = n->Nazwa;
          opis = nowy.get();
          ListaOpisowTowarow.Dodaj(nowy.release());
        }
        w = new SprzWierszRec(Okres2);
        w->Id = klucz;
        w->Opis = opis;
        l->Dodaj(w);
      } else if (w->Opis) {
        w->Opis->Nazwa = n->Nazwa;
      }
      w->Pozycja = pozycja++;
    }
    // Each leaf's values go up to every parent that has a row.
    for (TORXAsIdxNode* linia : *IndeksWezlow) {
      TORXAsTreeNode* n = linia->Wezel;
      // Only the values of nodes of kind 2 and 3 are passed upward.
      if (n->Rodzaj != 2 && n->Rodzaj != 3) continue;
      SprzWierszRec* w = l->Znajdz(KluczWezla(n));
      if (!w) continue;
      // The walk stops at the first parent without a row, or after adding to the root (kind 0).
      // For example, a leaf under a branch under the root, all with rows, adds its values to both
      // the branch and the root.
      for (TORXAsTreeNode* p = n->Rodzic; p; p = p->Rodzic) {
        SprzWierszRec* pw = l->Znajdz(KluczWezla(p));
        if (!pw) break;
        for (int i = 0; i < okresy; ++i) {
          const SprzWartosciRec& v = w->Wartosci[static_cast<std::size_t>(i)];
          SprzWartosciRec& t = pw->Wartosci[static_cast<std::size_t>(i)];
          t.DodajWiersz(v);
          t.RabatProcNetto = WyliczRabatProc(t.WartSprzNet, t.RabatNetto);
          t.RabatProcBrutto = WyliczRabatProc(t.WartSprzBrt, t.RabatBrutto);
          WyliczMarzeRap(MarzaNetBrt, static_cast<TLkTypMarzyProc>(MarzaWStu), t.MarzaProc, t.MarzaKwota,
                         t.WartZakNet, t.GetWartZakVAT(), t.WartSprzNet, t.GetWartSprzVAT());
        }
        if (p->Rodzaj == 0) break;
      }
    }
    // Progress and the abort check run once every 50 lists.
    if (++licznik % 50 == 0) {
      UstawTekst2(okno, IntToStr(licznik));
      if (CzyPrzerwac(okno)) Abort();
    }
    // Rows are sorted by the tree position given above, so the printout follows tree order.
    SortujWiersze(l->GetWiersze(), SprzSortowanie<SprzWierszRec>(&SprzWierszRec::Pozycja, -1));
    if (PominZerowe) OdbudujIndeksDrzewa();
  }
}
