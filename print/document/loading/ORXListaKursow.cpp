/*
 * Builds currency-rate lists and correction lines for printing, and formats them as text. Both
 * lists are vectors of owned records. PrzygotujListeKursow fills a rate list with one row per
 * currency of a document. It can add a home-currency row first or last, and it moves a EUR row to
 * the front of the foreign rows. The Tekst functions then join one field of every row with a
 * separator, printing "-" where the home row has no value of its own. Clearing pops records from
 * the back until the list is empty.
 */
#include "print/document/loading/ORXListaKursow.h"

#include "platform/brk/DateTools.h"
#include "platform/brk/MacIntegerIndex.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXTekstyWartosci.h"
#include "platform/suite/ORXZapytanie.h"

namespace {

// Separators go only between rows, and a null list gives an empty text.
template <class F>
AnsiString Zlacz(const TListaKursow* lista, const AnsiString& separator, F tekst) {
  AnsiString out;
  if (!lista) return out;
  for (size_t i = 0; i < lista->size(); ++i) {
    if (i) out += separator;
    out += tekst(*(*lista)[i]);
  }
  return out;
}

}  // namespace

// An index inside the list inserts before that row, and any other index appends. For example, with
// one row, index 1 appends. The list is dereferenced, so it must not be null.
void DodajKurs(TListaKursow* lista, int walId, const AnsiString& nazwa, const AnsiString& kod, double kwotaWal,
               double kurs, double kwotaDok, TDateTime dataKursu, const AnsiString& nrTabeli, int indeks) {
  auto r = std::make_unique<KursWalutyRec>(KursWalutyRec{walId, nazwa, kod, kwotaWal, kurs, kwotaDok, dataKursu, nrTabeli});
  if (indeks >= 0 && indeks < static_cast<int>(lista->size())) lista->insert(lista->begin() + indeks, std::move(r));
  else lista->push_back(std::move(r));
}

void CzyscListeKursow(TListaKursow* lista) {
  if (!lista) return;
  while (!lista->empty()) lista->pop_back();
}

bool UstalKursINrTabeliWgDatyDlaWaluty(TDmORXWDWykazy* wykazy, int walId, TDateTime data, bool wgDaty,
                                       AnsiString& nrTabeli, TDateTime& dataKursu) {
  AnsiString dzien = TdtTools(data).ToString(1);
  // With wgDaty off there is no date limit. Either way the latest date wins, and ties go to the
  // highest DokId.
  auto q = orxsuite::Otworz(wykazy,
                            "select K.Data, K.NrTabeli from DokKurs K where K.WalId = ? and K.Data is not null "
                            "and (? = 0 or K.Data <= ?) order by K.Data desc, K.DokId desc",
                            {walId, wgDaty ? 1 : 0, dzien});
  // Without a row, the outputs stay as they were.
  if (q->Eof()) return false;
  nrTabeli = q->FieldByName("NrTabeli")->GetAsString();
  dataKursu = q->FieldByName("Data")->GetAsDateTime();
  return true;
}

bool PrzygotujListeKursow(TDmORXWDWykazy* wykazy, TListaKursow* lista, const TDmORXDokWaluty* waluty,
                          const TDmORXDokKursy* kursy, TDateTime data, bool wgDaty, int pozycjaKrajowej,
                          double kwotaKrajowa, int pomijanaWalId, const AnsiString& nazwaKrajowej,
                          const AnsiString& kodKrajowej) {
  // Currencies with an amount, each with its first place among the document's currencies.
  TMacIntegerIndex noty;
  // Each currency maps to the first index where its document amount or currency amount is
  // non-zero.
  for (int i = 0; i < waluty->GetIloscWalut(); ++i)
    if ((waluty->GetDokKwota(i) != 0 || waluty->GetWalKwota(i) != 0) && !noty.Contains(waluty->GetWalId(i)))
      noty.Add(waluty->GetWalId(i), i);
  // With no such currency, the function returns false and leaves the list untouched.
  if (noty.GetCount() == 0) return false;
  auto krajowa = [&] { DodajKurs(lista, -1, nazwaKrajowej, kodKrajowej, kwotaKrajowa, 1.0, kwotaKrajowa, TDateTime(), "", -1); };
  // A negative pozycjaKrajowej puts the home row first, a positive one puts it last, and zero
  // leaves it out.
  bool krajowaPierwsza = pozycjaKrajowej < 0;
  if (krajowaPierwsza) krajowa();
  auto q = orxsuite::Otworz(wykazy, "select WalId, Kod, Nazwa from Waluta order by Nazwa, WalId");
  for (; !q->Eof(); q->Next()) {
    int id = q->FieldByName("WalId")->GetAsInteger();
    int miejsce = -1;
    // Rows follow currency name, then id. The skipped id and currencies without an amount are left
    // out.
    if (id == pomijanaWalId || noty.IndexOf(id, miejsce) < 0) continue;
    AnsiString kod = q->FieldByName("Kod")->GetAsString();
    // A code starting with EUR goes right after a leading home row, or to the head otherwise. For
    // example, home first followed by X gives home, EUR, X.
    int indeks = kod.SubString(1, 3).SameText("EUR") ? (krajowaPierwsza ? 1 : 0) : -1;
    TDateTime dataKursu;
    AnsiString nrTabeli;
    // The date and table number come from kursy's entry for the currency, or else from the rate
    // table by date. When nothing is found, both stay empty.
    if (kursy) {
      int z = kursy->ZnajdzKolejneZnaczenieWaluty(id);
      if (z >= 0) {
        dataKursu = kursy->GetData(z);
        nrTabeli = kursy->GetNrTabeli(z);
      }
    } else {
      UstalKursINrTabeliWgDatyDlaWaluty(wykazy, id, data, wgDaty, nrTabeli, dataKursu);
    }
    DodajKurs(lista, id, q->FieldByName("Nazwa")->GetAsString(), kod, waluty->GetWalKwota(miejsce),
              waluty->GetKurs(miejsce), waluty->GetDokKwota(miejsce), dataKursu, nrTabeli, indeks);
  }
  if (pozycjaKrajowej > 0) krajowa();
  return true;
}

AnsiString TekstKodowWalut(const TListaKursow* lista, const AnsiString& separator) {
  return Zlacz(lista, separator, [](const KursWalutyRec& r) { return r.Kod; });
}

AnsiString TekstKursowWalut(const TListaKursow* lista, const AnsiString& separator) {
  return Zlacz(lista, separator, [](const KursWalutyRec& r) { return r.WalId < 0 ? AnsiString("-") : TekstKursu(r.Kurs, true); });
}

AnsiString TekstDatKursow(const TListaKursow* lista, const AnsiString& separator) {
  return Zlacz(lista, separator, [](const KursWalutyRec& r) {
    // An unset date, below 0.1, prints as "-".
    return r.WalId < 0 || r.DataKursu.Val < 0.1 ? AnsiString("-") : TdtTools(r.DataKursu).ToString(1);
  });
}

AnsiString TekstKwotWalut(const TListaKursow* lista, const AnsiString& separator) {
  return Zlacz(lista, separator, [](const KursWalutyRec& r) { return r.WalId < 0 ? AnsiString("-") : TekstKwoty(r.KwotaWal, true); });
}

AnsiString TekstKwotDokumentu(const TListaKursow* lista, const AnsiString& separator) {
  // Unlike the other fields, the home row prints its amount here too.
  return Zlacz(lista, separator, [](const KursWalutyRec& r) { return TekstKwoty(r.KwotaDok, true); });
}

AnsiString TekstTabelKursow(const TListaKursow* lista, const AnsiString& separator, bool unikalne) {
  AnsiString out;
  if (!lista) return out;
  std::vector<AnsiString> byly;
  bool pierwszy = true;
  for (const auto& r : *lista) {
    AnsiString nr = r->NrTabeli.Trim();
    // Unique mode drops blank numbers and case-insensitive repeats. For example, A1, a1 and a
    // blank give "A1" in unique mode, and "A1;a1;-" otherwise, with ";" as the separator.
    if (unikalne) {
      if (nr.IsEmpty()) continue;
      bool juz = false;
      for (const AnsiString& b : byly) juz = juz || b.SameText(nr);
      if (juz) continue;
      byly.push_back(nr);
    }
    if (!pierwszy) out += separator;
    out += nr.IsEmpty() ? AnsiString("-") : nr;
    pierwszy = false;
  }
  return out;
}

void DodajLinieKorekty(TListaKorekt* lista, const AnsiString& opis, const AnsiString& przed, const AnsiString& po,
                       bool porownaj) {
  // A line counts as changed only when a comparison is asked for and the two texts differ.
  lista->push_back(std::make_unique<LiniaKorektyRec>(LiniaKorektyRec{opis, przed, po, porownaj && !(przed == po)}));
}

void CzyscListeKorekt(TListaKorekt* lista) {
  if (!lista) return;
  while (!lista->empty()) lista->pop_back();
}
