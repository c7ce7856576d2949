// Outstanding packaging (kind 11): packaging receipts and issues since the start point per
// goods item; the issues use up the receipts oldest first and the receipts left over longer
// than the day limit are listed per counterparty, apart for packaging-turnover documents.
#include <cmath>

#include "platform/brk/DateTools.h"
#include "platform/dizod/DizodNumbers.h"
#include "reports/support/RapBuforTowarow.h"
#include "reports/turnover/kinds/RapObrMagPozycje.h"

namespace {

// Uses up the remaining quantities of the receipts that `bierze` accepts, oldest first.
template <class Bierze>
void Zuzyj(ZakupBuf& przychody, double q, Bierze bierze) {
  // The walk ends as soon as q is used up, and receipts that bierze rejects keep their remainders.
  // Each accepted receipt either covers what is left of q or is emptied, with the rest carried on;
  // any quantity beyond all remainders is dropped. Example: remainders 5 and 10 with q 7 give 0
  // and 8.
  for (int i = 0; i < przychody.GetIlosc() && q > 0; ++i) {
    ZakupRec* z = static_cast<ZakupRec*>(przychody[i]);
    if (!bierze(*z)) continue;
    if (z->IloscPozostala >= q) {
      z->IloscPozostala -= q;
      q = 0;
    } else {
      q -= z->IloscPozostala;
      z->IloscPozostala = 0;
    }
  }
}

// A reversal gives quantity back to the most recently used receipts of any type.
void Zwroc(ZakupBuf& przychody, double q) {
  // The first receipt that still has a remainder marks how far oldest-first use has reached, and
  // the walk back to older receipts starts there. If no receipt has a remainder, it starts at the
  // last one. Example: quantities 4, 6 and 5 with remainders 0, 2 and 5, and q 5: od is 1, receipt
  // 1 is refilled to 6 leaving q 1, and receipt 0 gets a remainder of 1.
  const int n = przychody.GetIlosc();
  if (n == 0) return;
  int od = n - 1;
  for (int i = 0; i < n; ++i)
    if (static_cast<ZakupRec*>(przychody[i])->IloscPozostala > 0) {
      od = i;
      break;
    }
  for (int i = od; i >= 0 && q > 0; --i) {
    ZakupRec* z = static_cast<ZakupRec*>(przychody[i]);
    // brak is the used part of a receipt, the most it can take back. Receipts with no positive
    // quantity or with nothing used are skipped, and any q left after the oldest receipt is
    // dropped.
    if (!(z->Ilosc > 0 && z->Ilosc > z->IloscPozostala)) continue;
    const double brak = z->Ilosc - z->IloscPozostala;
    if (brak >= q) {
      z->IloscPozostala += q;
      q = 0;
    } else {
      q -= brak;
      z->IloscPozostala = z->Ilosc;
    }
  }
}

}  // namespace

// One pass of the shared reader with this kind's SQL and its receipt and issue classifiers. There
// is no own classifier and no third progress line.
void TRapObrMag::WczytajOpakZaleg(TFmORXProgress* okno) {
  rapobrmag::CzytajPozycje(*this, &TRapObrMag::UstawSqlOpakZaleg, &TRapObrMag::KlasyfikujPrzychodOpak,
                           &TRapObrMag::KlasyfikujRozchodOpak, nullptr, okno,
                           rapobrmag::Tekst("DmPomWczytajOAnsiStri_00016", "Wczytanie danych o obrotach opakowaniami"),
                           false);
}

void TRapObrMag::UstawSqlOpakZaleg(TDmPomBuf* m) {
  TDateTime granica;
  int kolejnyGranicy = -1;
  // The register limit is filled in here and turned into SQL lines below. kolejnyGranicy stays -1
  // unless GranicaRejestru sets it.
  GranicaRejestru(granica, kolejnyGranicy);
  m->CzyscSQL();
  m->DodajSQL("SELECT PD.*, D.KolejnyWDniu, D.Data, D.TypDok, D.PoziomCen, D.MagId, D.Opcja1, D.Opcja2, D.opcja3, ");
  m->DodajSQL("D.Opcja4, D.Opcja9, D.Param1, D.Param2, D.CenyZakBrutto, D.CenySpBrutto, DK.KontrId ");
  m->DodajSQL("FROM PozDok PD JOIN Dok D ON (PD.DokId=D.DokId)");
  m->DodajSQL("LEFT OUTER JOIN DokKontr DK ON (D.DokId=DK.DokId)");
  m->DodajSQL("WHERE D.Aktywny <> 0");
  // The date filter is added only when the start point has a positive day part. Positions earlier
  // on that same day are dropped later by PrzedStartem.
  if (std::floor(DataOstBO.Val) > 0) m->DodajSQL(" AND D.Data >= " + TdtTools(DataOstBO).ToDBField(9));
  for (const AnsiString& l : LinieGranicy(granica, kolejnyGranicy)) m->DodajSQL(l);
  AnsiString linia;
  if (!Magazyn.IsEmpty()) linia += " AND D.MagId IN (" + ListaId(Magazyn) + ")";
  // The counterparty IN list is added only below the per-query id limit. Larger selections are
  // filtered in the classifiers through Dostawcy.Contains.
  if (!Dostawcy.IsEmpty() && Dostawcy.GetCount() < getMaxIdWZapytaniu())
    linia += " AND DK.KontrId IN (" + ListaId(Dostawcy) + ")";
  if (!linia.IsEmpty()) m->DodajSQL(linia);
}

int TRapObrMag::KlasyfikujPrzychodOpak(TDmPomBuf*, IntfPozDok* poz, int*, int* wariant) {
  if (wariant) *wariant = 0;
  // 1 counts the position as a receipt and 0 skips it. Receipts are position types 1 and 3, and
  // type 2 only with a positive effective quantity.
  if (PrzedStartem(poz, DataOstBO, KolejnyOstBO)) return 0;
  if (!Dostawcy.IsEmpty() && !Dostawcy.Contains(poz->GetKontrId())) return 0;
  const int typPoz = poz->GetTypPoz();
  return typPoz == 1 || typPoz == 3 || (typPoz == 2 && poz->GetIloscEfektywna() > 0) ? 1 : 0;
}

int TRapObrMag::KlasyfikujRozchodOpak(TDmPomBuf*, IntfPozDok* poz, int*, int* wariant) {
  if (wariant) *wariant = 0;
  if (PrzedStartem(poz, DataOstBO, KolejnyOstBO)) return 0;
  if (!Dostawcy.IsEmpty() && !Dostawcy.Contains(poz->GetKontrId())) return 0;
  const int typPoz = poz->GetTypPoz();
  // Issues are position type 4, and type 2 only with a negative effective quantity. Positions of
  // documents of type 60 or 59 are never counted as issues.
  if (!(typPoz == 4 || (typPoz == 2 && poz->GetIloscEfektywna() < 0))) return 0;
  return poz->GetTypDok() == 60 || poz->GetTypDok() == 59 ? 0 : 1;
}

void TRapObrMag::PodsumujOpakZaleg(TFmORXProgress* okno) {
  // Today as a whole day number, compared below with the whole days of the receipt dates.
  const double dzis = std::floor(Date().Val);
  UstawTekst1(okno, rapobrmag::Tekst("AFmProgrUstawTekAnsiStri_00018", "Podsumowanie danych"));
  UstawTekst2(okno, "0");
  for (int t = 0; t < BufTowarow.GetIlosc(); ++t) {
    ObrMagTowRec* tow = static_cast<ObrMagTowRec*>(BufTowarow[t]);
    // Both lists of every goods item are sorted before any matching, because Zuzyj and Zwroc go by
    // list order.
    tow->Zakupy.Sortuj(1, -1);
    tow->Sprzedaze.Sortuj(1, -1);
  }
  auto obrot = [](const ZakupRec& z) { return z.TypDok == 1; };
  auto inne = [](const ZakupRec& z) { return z.TypDok != 1; };
  for (int t = 0; t < BufTowarow.GetIlosc(); ++t) {
    ObrMagTowRec* tow = static_cast<ObrMagTowRec*>(BufTowarow[t]);
    // First pass, over all goods items: type-1 issues use only type-1 receipts, whatever the sign
    // of their quantity. It ends before any other issue or reversal is applied.
    for (int i = 0; i < tow->Sprzedaze.GetIlosc(); ++i) {
      const SprzedRec* s = static_cast<SprzedRec*>(tow->Sprzedaze[i]);
      if (s->TypDok == 1) Zuzyj(tow->Zakupy, std::fabs(s->Ilosc), obrot);
    }
  }
  for (int t = 0; t < BufTowarow.GetIlosc(); ++t) {
    ObrMagTowRec* tow = static_cast<ObrMagTowRec*>(BufTowarow[t]);
    for (int i = 0; i < tow->Sprzedaze.GetIlosc(); ++i) {
      const SprzedRec* s = static_cast<SprzedRec*>(tow->Sprzedaze[i]);
      if (s->TypDok == 1) continue;
      // The record holds the effective quantity, negative for an issue: what was issued is its
      // opposite, and a negative issue (a return) is a reversal.
      const double q = -s->Ilosc;
      // Example: Ilosc -3 gives q 3, which is used up; Ilosc 2 gives q -2, and 2 is given back
      // through Zwroc.
      if (q < 0) Zwroc(tow->Zakupy, -q);
      else Zuzyj(tow->Zakupy, q, inne);
    }
  }

  // Both lists get one entry per counterparty plus a cleared entry named "<sklep>". Each list is
  // sorted by the key that ZnajdzIdx searches below, using a pattern that carries only KontrId.
  OpakZalegBuf* listy[2] = {&OpakZalegObrot, &OpakZalegInne};
  OpakZalegRec k;
  for (OpakZalegBuf* l : listy) {
    l->Czysc();
    for (int i = 0; i < BufKontrahentow.GetIlosc(); ++i) {
      k.Czysc();
      k.KontrId = BufKontrahentow.Rek(i)->KontrId;
      k.Nazwa = BufKontrahentow.Rek(i)->Nazwa;
      l->Dodaj(k);
    }
    k.Czysc();
    k.Nazwa = rapobrmag::Tekst("ozrecNazwa", "<sklep>");
    l->Dodaj(k);
    l->Sortuj(1, -1);
  }

  TRapBuforTowarow* bufor = GetBuforTowarow();
  ObrMagRec w;
  for (int t = 0; t < BufTowarow.GetIlosc(); ++t) {
    ObrMagTowRec* tow = static_cast<ObrMagTowRec*>(BufTowarow[t]);
    for (int i = 0; i < tow->Zakupy.GetIlosc(); ++i) {
      const ZakupRec* z = static_cast<ZakupRec*>(tow->Zakupy[i]);
      // Only receipts with a remainder and older than the day limit are listed. Example: dzis
      // 45000 and DniZalegania 30 keep receipt days below 44970.
      if (!(z->IloscPozostala > 0 && std::floor(z->Data.Val) < dzis - DniZalegania)) continue;
      OpakZalegBuf& lista = z->TypDok == 1 ? OpakZalegObrot : OpakZalegInne;
      OpakZalegRec wzor;
      wzor.KontrId = z->KontrId;
      int idx = 0;
      // A receipt whose counterparty has no entry in the list is left out.
      if (!lista.ZnajdzIdx(1, wzor, idx)) continue;
      OpakZalegRec* kontr = lista.Rek(idx);
      w.Czysc();
      w.Klucz = tow->TowId;
      w.IloscPocz = z->IloscPozostala;
      bufor->UstawNaTowarze(tow->TowId);
      w.Nazwa = bufor->GetNazwa();
      w.Kod = bufor->GetKod();
      w.Stawka = bufor->GetStawka();
      w.CenaDet = bufor->GetCenaDet();
      w.Asort = bufor->GetAsortyment();
      w.AsId = bufor->GetAsId();
      w.KatId = bufor->GetKatId();
      // The category name is set only for a positive KatId and is empty otherwise.
      w.Kat = w.KatId > 0 ? bufor->GetKategoria() : AnsiString();
      const ObrMagRec* wiersz = WierszTowaru(tow->TowId);
      w.StanIlosc = wiersz ? wiersz->StanIlosc : 0;
      // The gross price is rounded to 2 places before it is multiplied, and the product is rounded
      // again. Example: LkVatNaL giving 23, CenaDet 1.10 and quantity 7 give 1.353, then 1.35,
      // then 9.45.
      w.WartRozchBrt = round(round((LkVatNaL(w.Stawka) * 0.01 + 1) * w.CenaDet, 2) * w.IloscPocz, 2);
      // A second receipt of the goods item adds its quantity and value; the goods item's
      // stock and prices are its own and stay as they are.
      ObrMagRec* jest = nullptr;
      for (int r = 0; r < kontr->Wiersze.GetIlosc() && !jest; ++r)
        if (kontr->Wiersze.Rek(r)->Klucz == w.Klucz) jest = kontr->Wiersze.Rek(r);
      if (jest) {
        jest->IloscPocz += w.IloscPocz;
        jest->WartRozchBrt += w.WartRozchBrt;
      } else {
        kontr->Wiersze.Dodaj(w);
      }
      // The counterparty total grows for every receipt, merged or new.
      kontr->SumaIloscPocz += w.IloscPocz;
    }
  }
  for (OpakZalegBuf* l : listy) {
    // Counterparties left with no rows are removed. The loop runs backwards so that Usun does not
    // shift entries not yet visited.
    for (int i = l->GetIlosc() - 1; i >= 0; --i)
      if (l->Rek(i)->Wiersze.GetIlosc() == 0) l->Usun(i);
    for (int i = 0; i < l->GetIlosc(); ++i) l->Rek(i)->Wiersze.Sortuj(1, -1);
  }
}
