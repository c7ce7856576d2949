// The FIFO road of the sales loading: one goods record per goods item of the goods list, the
// reader's receipt layers and sales in them, the FIFO valuation, and the position summary that
// turns the buffered movements into rows (in grouping mode 7 only what came from the chosen
// delivery documents).
#include <cmath>
#include <memory>
#include <set>

#include "platform/brk/MLgTools.h"
#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXListaTowarow.h"
#include "platform/suite/ORXTypyTowaru.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/data/IntfPozDok.h"
#include "reports/data/DmPomBuf.h"
#include "reports/data/NormalnaPozDok.h"
#include "reports/data/ObrMagTowBuf.h"
#include "reports/data/Slowniki.h"
#include "reports/sales/RapSprzedazTowarow.h"
#include "reports/sales/RapSprzedazTowarowWspolne.h"
#include "reports/support/RapBuforTowarow.h"

namespace {

using rapsprz::Tekst;

// This system keeps an issue's quantity in IloscMinus and the reader signs a movement by its
// class (the reverse classes 3 and 4 negate it). The sale side therefore reads every movement
// as a reverse one, so that a sale comes positive and a customer return negative, as the FIFO
// valuation expects them; the layer side reads every movement as a plain one, so that a
// receipt comes positive and a return to the supplier negative.
int KlasaSprzedazy(int k) { return k == 1 ? 3 : k == 2 ? 4 : k; }
// Classes other than 3 and 4 pass through unchanged, 0 included.
int KlasaZakupu(int k) { return k == 3 ? 1 : k == 4 ? 2 : k; }

// floor rounds toward minus infinity, so a negative value with a fraction goes to the lower day,
// and every time within one date gives the same number.
long NumerDnia(TDateTime d) { return static_cast<long>(std::floor(d.Val)); }

}  // namespace

// The period of a movement by whole days (a sale of an invoice is dated by its entry time).
static int OkresDnia(const TORXRapSprzedazTowarow& r, TDateTime data) {
  // Both ends are compared as whole days, so a movement at any hour of the last day still counts.
  // For example, DataKon at day 10 and a movement at 10.7 give day 10, which is period 0. When the
  // two periods overlap, the first one wins.
  const long d = NumerDnia(data);
  if (NumerDnia(r.DataPocz) <= d && d <= NumerDnia(r.DataKon)) return 0;
  if (r.Okres2 && NumerDnia(r.Data2Pocz) <= d && d <= NumerDnia(r.Data2Kon)) return 1;
  return -1;
}

void TORXRapSprzedazTowarow::PrzygotujTowaryFifo(TFmORXProgress* okno, ObrMagTowBuf& towary) {
  // The goods list is created on the first call and reused afterwards.
  if (!DmListaTowarow) DmListaTowarow = std::make_unique<TDmORXListaTowarow>(nullptr, GetDmWykazyBiezace(), false);
  // The goods list has no id filter of its own: restricted to Towary, its other goods are
  // passed over in the walk.
  const bool tylkoWybrane = PominZerowe && RozbijWgKontrahentow;
  if (tylkoWybrane) UstawTekst1(okno, Tekst("AFmProgrUstawTekAnsiStri", "Odczytanie występujących Towarów i Kontrahentów"));
  // The list is read again when it is empty, and on every call in the restricted mode.
  if (DmListaTowarow->GetIlosc() == 0 || tylkoWybrane) DmListaTowarow->WczytajZBazy();
  MagBuf magazyny;
  // A warehouse read that returns 0 stops the whole load with EAbort.
  if (magazyny.Wczytaj(DmWykazy, &Magazyn, okno) == 0)
    throw EAbort(Tekst("EAbort", "Błąd wczytania magazynów"));
  UstawTekst1(okno, Tekst("AFmProgrUstawTekAnsiStri_00001", "Odczyt towarów"));
  UstawTekst2(okno, "0");
  TRapBuforTowarow* bufor = GetBuforTowarow();
  // Ids already seen are skipped, so goods listed twice get one record. insert().second is true
  // only on an id's first appearance.
  std::set<int> byly;
  ObrMagTowRec rek;
  const int ile = DmListaTowarow->GetIlosc();
  for (int i = 0; i < ile; ++i) {
    DmListaTowarow->SetPozycja(i);
    const int id = DmListaTowarow->GetId();
    if (byly.insert(id).second && (!tylkoWybrane || Towary.IsEmpty() || Towary.Contains(id))) {
      bufor->UstawNaTowarze(id);
      const RapTowarRec& t = bufor->Biezacy();
      // An ArtId of -1 is read as 0, so goods without an article match an Artykuly set that holds
      // 0.
      const int art = t.ArtId == -1 ? 0 : t.ArtId;
      const bool pomin = (PominUsunieteTow && t.Aktywny == 0) || (!Artykuly.IsEmpty() && !Artykuly.Contains(art)) ||
                         (!Asortyment.IsEmpty() && !Asortyment.Contains(t.AsId)) ||
                         (!Kategoria.IsEmpty() && !Kategoria.Contains(t.KatId)) ||
                         (!Producent.IsEmpty() && !Producent.Contains(t.Producent)) ||
                         (PominUslugi && !CzyTypTowaruZmieniaStan(t.TypTowaru));
      if (!pomin) {
        rek.Czysc();
        rek.TowId = id;
        // MagId is 0, so each goods item gets one record that gathers the movements of all
        // warehouses.
        rek.MagId = 0;
        rek.CenaEw = t.CenaEw;
        rek.Producent = t.Producent;
        towary.Dodaj(rek);
      }
    }
    // Progress and the abort check run every 100 items: i = 99 shows 100.
    if ((i + 1) % 100 == 0) {
      if (CzyPrzerwac(okno)) Abort();
      UstawTekst2(okno, IntToStr(i + 1));
    }
  }
  towary.Sortuj(1, -1);
}

int TORXRapSprzedazTowarow::KlasyfikujZakupFifo(TDmPomBuf*, NormalnaPozDok* poz, int*, int* wariant) {
  // The variant is always reported as 0.
  if (wariant) *wariant = 0;
  const TDateTime data = poz->GetData();
  // Movements before the last opening balance are ignored. On the balance's own day, a movement is
  // ignored when its sequence in the day is earlier than the balance's.
  if (data < DataOstatniegoBO ||
      (NumerDnia(data) == NumerDnia(DataOstatniegoBO) && poz->GetKolejnyWDniu() < KolejnyWDniuBO))
    return 0;
  // Only with CenyZak 1 are receipt layers collected; otherwise every receipt is classified 0.
  if (CenyZak != 1) return 0;
  const int typ = poz->GetTypDok();
  int rodzaj = 0;
  // Type 16 counts as a receipt only when its effective quantity is positive.
  if (typ == 16) rodzaj = poz->GetIloscEfektywna() > 0 ? 2 : 0;
  else if (typ == 14 || typ == 12) rodzaj = 2;
  else if (typ == 1 && poz->GetOpcja1() == 0 && (poz->GetOpcja5() == 0 || poz->GetOpcja5() == 2)) rodzaj = 2;
  else if (poz->GetTypPoz() == 1 && typ != 7 && typ != 8) rodzaj = 2;
  else if (typ == 4) rodzaj = 4;
  return KlasaZakupu(rodzaj);
}

int TORXRapSprzedazTowarow::KlasyfikujSprzedazFifo(TDmPomBuf* dm, NormalnaPozDok* poz, int* indeks, int* wariant) {
  // The general classifier runs first, and the invoice classifier is asked only when it gives 0.
  int kod = KlasyfikujPozycje(dm, poz, indeks, wariant);
  if (kod == 0) kod = KlasyfikujPozycjeFaktury(dm, poz, indeks, wariant);
  // A return of a document kept in the issue direction (a sales correction's reversed
  // document) already reads negative as a plain movement.
  if ((kod == 3 || kod == 4) && ZnakKierunkuDokumentu(poz->GetTypDok()) < 0) return kod - 2;
  // Otherwise 1 becomes 3 and 2 becomes 4. A return read as 3 from an issue-direction document
  // instead becomes 1.
  return KlasaSprzedazy(kod);
}

void TORXRapSprzedazTowarow::WczytajSprzedazFifo(TFmORXProgress* okno) {
  ObrMagTowBuf towary;
  PrzygotujTowaryFifo(okno, towary);
  TowIdOd = TowIdDo = -1;
  RodzajDaty = 0;
  // Without sales documents no movements are read, but the summary still runs, so delivery mode
  // still reads the chosen documents.
  if (CzySaDokumentySprzedazy()) {
    TPomBufSQLEvent sql = [this](TDmPomBuf* m) { UstawSqlPozycji(m); };
    TPomBufPozEvent zakup = [this](TDmPomBuf* m, NormalnaPozDok* p, int* i, int* w) {
      return KlasyfikujZakupFifo(m, p, i, w);
    };
    TPomBufPozEvent sprzedaz = [this](TDmPomBuf* m, NormalnaPozDok* p, int* i, int* w) {
      return KlasyfikujSprzedazFifo(m, p, i, w);
    };
    // The third handler and the row handler are passed empty.
    TPomBufPozEvent brak;
    TPomBufWierszEvent poWierszu;
    DmPomBuf->WczytajObroty(sql, DataPocz, DataKon, &towary, zakup, sprzedaz, brak, poWierszu, okno,
                            Tekst("komunika", "Wczytanie danych o sprzedaży"), LiczbaPrzebiegowPozycji(), false, 1000);
    ObrMagTowRec* t = nullptr;
    // Each goods item's receipts and sales are sorted before the FIFO valuation, which matches
    // sales to receipt layers in order.
    for (int i = 0; i < towary.GetIlosc(); ++i) {
      towary.PobierzWsk(i, t);
      t->Zakupy.Sortuj(1, -1);
      t->Sprzedaze.Sortuj(1, -1);
    }
    DmPomBuf->WyliczFIFO(&towary, okno, true, Wybor == wtDostawy, true, true);
  }
  PodsumujObroty(okno, towary);
  // The movement buffer is local and is emptied before return.
  towary.Czysc();
}

void TORXRapSprzedazTowarow::PodsumujObroty(TFmORXProgress* okno, ObrMagTowBuf& towary) {
  UstawTekst1(okno, Tekst("AFmProgrUstawTekAnsiStri_00002", "Podsumowanie danych"));
  UstawTekst2(okno, "0");
  // An empty user or counterparty set admits every id.
  auto wybrany = [this](int uzId, int kontrId) {
    return (Uzytkownik.IsEmpty() || Uzytkownik.Contains(uzId)) && (Kontrahent.IsEmpty() || Kontrahent.Contains(kontrId));
  };
  ObrMagTowRec* t = nullptr;
  // In delivery mode only the parts of a sale taken from layers of a chosen document are counted.
  if (Wybor == wtDostawy) {
    const AnsiString brak = Tekst("daneGetOstatsPtrData", "<brak>");
    for (int i = 0; i < towary.GetIlosc(); ++i) {
      towary.PobierzWsk(i, t);
      for (int j = 0; j < t->Sprzedaze.GetIlosc(); ++j) {
        SprzedRec* s = nullptr;
        t->Sprzedaze.PobierzWsk(j, s);
        const int okres = OkresDnia(*this, s->Data);
        if (okres < 0 || !wybrany(s->UzId, s->KontrId)) continue;
        // Rows are keyed by goods id in section 0, named by the translated "<brak>".
        SprzWartosciRec& v = PobierzWiersz(t->TowId, s->Data, 0, brak)->Wartosci[static_cast<std::size_t>(okres)];
        const double przed = WKierunku(s->WartoscSprzNetto, s->Ilosc), przedB = WKierunku(s->WartoscSprzBrutto, s->Ilosc);
        const double po = WKierunku(s->WartoscZakNetto, s->Ilosc), poB = WKierunku(s->WartoscZakBrutto, s->Ilosc);
        for (int b = 0; b < s->Partie.GetIlosc(); ++b) {
          ZakupRec* partia = nullptr;
          s->Partie.PobierzWsk(b, partia);
          if (!Dokument.Contains(partia->DokId)) continue;
          // A sale of no quantity shares out no sale value.
          const double udzial = s->Ilosc != 0 ? partia->Ilosc / s->Ilosc : 0;
          v.Ilosc += partia->Ilosc;
          v.WartZakNet += partia->WartoscNetto;
          v.WartZakBrt += partia->WartoscBrutto;
          // Type 23 adds the share of the WartoscSprz values only. Other types add the share of
          // the WartoscZak values as the sale value, and the difference between the two as the
          // discount.
          if (s->TypDok == 23) {
            v.WartSprzNet += udzial * przed;
            v.WartSprzBrt += udzial * przedB;
          } else {
            v.WartSprzNet += udzial * po;
            v.WartSprzBrt += udzial * poB;
            v.RabatNetto += udzial * (przed - po);
            v.RabatBrutto += udzial * (przedB - poB);
          }
        }
      }
      // A goods item's movements are emptied once it is summed.
      t->Sprzedaze.Czysc();
      t->Zakupy.Czysc();
    }
    // The chosen delivery documents: what they received, in the period of their date.
    for (int dokId : Dokument.Values()) {
      try {
        auto q = std::make_unique<TKMQuery>(nullptr);
        DmWykazy->GetBazaDanych()->PowiazQuery(q.get());
        // dokId is an integer put into the SQL by IntToStr.
        q->GetSQL()->Add("SELECT D.NrDok, D.Data, P.TowId, P.IloscPlus, P.IloscMinus FROM Dok D JOIN PozDok P ON "
                         "P.DokId = D.DokId WHERE D.DokId = " + IntToStr(dokId) + " ORDER BY P.Kolejnosc");
        q->Open();
        // The progress line shows the document number.
        if (!q->Eof()) UstawTekst2(okno, q->FieldByName("NrDok")->GetAsString());
        for (; !q->Eof(); q->Next()) {
          const int towId = q->FieldByName("TowId")->GetAsInteger();
          // The goods filter applies here only when WybTowGrupowanie is set.
          if (WybTowGrupowanie && !Towary.IsEmpty() && !Towary.Contains(towId)) continue;
          const TDateTime data = q->FieldByName("Data")->GetAsDateTime();
          SprzWierszRec* w = PobierzWiersz(towId, data, 0, "<brak>");
          const int okres = OkresDnia(*this, data);
          if (okres >= 0)
            w->Wartosci[static_cast<std::size_t>(okres)].IloscPrzych +=
                q->FieldByName("IloscPlus")->GetAsFloat() - q->FieldByName("IloscMinus")->GetAsFloat();
        }
        q->Close();
      } catch (const EAbort&) {
        throw;
      } catch (...) {
        // A document that cannot be read is passed over.
      }
      // The abort check runs between documents.
      if (CzyPrzerwac(okno)) Abort();
    }
  } else {
    // The section and row id of a movement.
    auto sekcja = [this](int magId, int kontrId, const AnsiString& kontrNazwa, const char* idBraku, int& klucz,
                         AnsiString& nazwa) {
      klucz = 0;
      nazwa = AnsiString();
      if (WgMagazynow) {
        klucz = magId;
        auto it = NazwyMagazynow.find(magId);
        if (it != NazwyMagazynow.end()) nazwa = it->second;
      } else if (RozbijWgKontrahentow) {
        klucz = kontrId;
        nazwa = kontrId != 0 ? kontrNazwa : Tekst(idBraku, "<brak>");
      }
    };
    // The row id is the user id, the warehouse id or the goods id, by mode.
    auto idWiersza = [this](int towId, int uzId, int magId) {
      return Wybor == wtUzytkownicy ? uzId : Wybor == wtMagazyny ? magId : towId;
    };
    int klucz;
    AnsiString nazwa;
    for (int i = 0; i < towary.GetIlosc(); ++i) {
      towary.PobierzWsk(i, t);
      // Receipts are summed with their own stored values.
      for (int j = 0; j < t->Zakupy.GetIlosc(); ++j) {
        ZakupRec* z = nullptr;
        t->Zakupy.PobierzWsk(j, z);
        const int okres = OkresDnia(*this, z->Data);
        if (okres < 0 || !wybrany(z->UzId, z->KontrId)) continue;
        sekcja(z->MagId, z->KontrId, z->KontrNazwa, "kontrNaz_00005", klucz, nazwa);
        SprzWartosciRec& v = PobierzWiersz(idWiersza(t->TowId, z->UzId, z->MagId), z->Data, klucz, nazwa)
                                 ->Wartosci[static_cast<std::size_t>(okres)];
        v.Ilosc += z->Ilosc;
        v.WartZakNet += z->WartoscZakNetto;
        v.WartZakBrt += z->WartoscZakBrutto;
        v.WartSprzNet += z->WartoscSprzNetto;
        v.WartSprzBrt += z->WartoscSprzBrutto;
      }
      // Sales take their FIFO values as their purchase value.
      for (int j = 0; j < t->Sprzedaze.GetIlosc(); ++j) {
        SprzedRec* s = nullptr;
        t->Sprzedaze.PobierzWsk(j, s);
        const int okres = OkresDnia(*this, s->Data);
        if (okres < 0 || !wybrany(s->UzId, s->KontrId)) continue;
        sekcja(s->MagId, s->KontrId, s->KontrNazwa, "kontrNaz_00006", klucz, nazwa);
        SprzWartosciRec& v = PobierzWiersz(idWiersza(t->TowId, s->UzId, s->MagId), s->Data, klucz, nazwa)
                                 ->Wartosci[static_cast<std::size_t>(okres)];
        const double q = s->Ilosc;
        v.Ilosc += q;
        v.WartZakNet += WKierunku(s->WartoscFIFONetto, q);
        v.WartZakBrt += WKierunku(s->WartoscFIFOBrutto, q);
        const double przed = WKierunku(s->WartoscSprzNetto, q), przedB = WKierunku(s->WartoscSprzBrutto, q);
        const int typ = s->TypDok;
        // These types add only the WartoscSprz values, with no discount and no receipt fields.
        if (typ == 23 || typ == 11 || typ == 10 || typ == 25 || typ == 100 ||
            ((typ == 6 || typ == 7) && s->Opcja1 != 0)) {
          v.WartSprzNet += przed;
          v.WartSprzBrt += przedB;
          continue;
        }
        const double po = WKierunku(s->WartoscZakNetto, q), poB = WKierunku(s->WartoscZakBrutto, q);
        v.WartSprzNet += po;
        v.WartSprzBrt += poB;
        v.RabatNetto += przed - po;
        v.RabatBrutto += przedB - poB;
        // The VAT part of the discount is the gross difference minus the net difference. With
        // przed 100, po 90, przedB 123 and poB 110.7, this gives 12.3 - 10 = 2.3.
        v.RabatVat += (przedB - poB) - (przed - po);
        v.NettoParagonow += WKierunku(s->Netto, q);
        v.VatParagonow += WKierunku(s->Podatek, q);
      }
      t->Sprzedaze.Czysc();
      t->Zakupy.Czysc();
    }
  }
  // With CenyZak 1 the records stay for the caller.
  if (CenyZak != 1) towary.Czysc();
}
