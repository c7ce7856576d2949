/*
 * Collects a counterparty's documents of the payment types that are not fully settled, grouped by
 * payment currency. The home currency is the lowest WalId marked Znaczenie 1; when there is none,
 * its id is -1 and its code is empty. Each document's due date comes from
 * TDmORXDokument::UstalDatePlatnosci, and its days overdue are counted against `naDzien`. Groups
 * are ordered home currency first, and documents within a group are ordered by due date. Ustawiona
 * is 0 when any group exists, otherwise -1.
 */
#include <algorithm>
#include <cmath>

#include "platform/suite/ORXDaneDodatkoweDok.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXZapytanie.h"

void TORXListaDokDoZaplaty::Wczytaj(TDmORXWDWykazy* wykazy, int kontrId, TDateTime naDzien) {
  Waluty.clear();
  // Both are reset so that a reload which finds no documents leaves an empty list with Ustawiona
  // at -1.
  Ustawiona = -1;
  auto dom = orxsuite::Otworz(wykazy, "select WalId, Kod from Waluta where Znaczenie = 1 order by WalId");
  int walDom = dom->Eof() ? -1 : dom->FieldByName("WalId")->GetAsInteger();
  AnsiString kodDom = dom->Eof() ? AnsiString() : dom->FieldByName("Kod")->GetAsString();
  auto q = orxsuite::Otworz(
      wykazy,
      "select D.DokId, D.TypDok, D.NrDok, D.Data, D.DataDod, D.TerminPlat, D.Netto + D.Podatek as Wartosc, "
      "D.DoZaplaty - D.Zaplacono as Pozostalo, DD.WalIdPlatnosci, W.Kod "
      "from Dok D join DokKontr K on K.DokId = D.DokId left join DokDane DD on DD.DokId = D.DokId "
      "left join Waluta W on W.WalId = DD.WalIdPlatnosci "
      "where K.KontrId = ? and D.Aktywny <> 0 and D.TypDok in (31, 32, 33, 34, 36, 37) "
      "and abs(D.DoZaplaty - D.Zaplacono) >= 0.005 order by D.DokId",
      {kontrId});
  for (; !q->Eof(); q->Next()) {
    // A document with no payment currency, or with the home currency named explicitly, falls into
    // the same home group.
    bool domowa = q->FieldByName("WalIdPlatnosci")->GetIsNull() || q->FieldByName("WalIdPlatnosci")->GetAsInteger() == walDom;
    int walId = domowa ? walDom : q->FieldByName("WalIdPlatnosci")->GetAsInteger();
    auto it = std::find_if(Waluty.begin(), Waluty.end(), [&](const TORXDokDoZaplatyWWalucie& w) { return w.WalId == walId; });
    if (it == Waluty.end()) {
      Waluty.push_back({walId, domowa ? kodDom : q->FieldByName("Kod")->GetAsString(), {}});
      it = Waluty.end() - 1;
    }
    int typ = q->FieldByName("TypDok")->GetAsInteger();
    TORXDokDoZaplaty d;
    // Types 31 and 32 are marked false; 33, 34, 36 and 37 are marked as receivables.
    d.Naleznosc = typ != 31 && typ != 32;
    d.NrDok = q->FieldByName("NrDok")->GetAsString();
    d.Data = q->FieldByName("Data")->GetAsDateTime();
    d.Termin = TDmORXDokument::UstalDatePlatnosci(typ, d.Data, q->FieldByName("DataDod")->GetAsDateTime(),
                                                 q->FieldByName("TerminPlat")->GetAsInteger());
    // Counts whole days, positive when late. For example, a due date of day 45000 and naDzien
    // 45010.6 gives 10, and a future due date gives a negative number.
    d.DniSpoznienia = static_cast<int>(std::trunc(naDzien.Val) - std::trunc(d.Termin.Val));
    d.Wartosc = q->FieldByName("Wartosc")->GetAsFloat();
    d.Pozostalo = q->FieldByName("Pozostalo")->GetAsFloat();
    it->Dokumenty.push_back(d);
  }
  // The home currency group goes first, and the rest follow by ascending WalId.
  std::stable_sort(Waluty.begin(), Waluty.end(), [&](const auto& a, const auto& b) {
    return (a.WalId == walDom) != (b.WalId == walDom) ? a.WalId == walDom : a.WalId < b.WalId;
  });
  for (TORXDokDoZaplatyWWalucie& w : Waluty)
    std::stable_sort(w.Dokumenty.begin(), w.Dokumenty.end(),
                     [](const TORXDokDoZaplaty& a, const TORXDokDoZaplaty& b) { return a.Termin.Val < b.Termin.Val; });
  if (!Waluty.empty()) Ustawiona = 0;
}
