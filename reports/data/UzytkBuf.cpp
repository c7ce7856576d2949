/*
 * Fills user records from the database through queries bound to the lists module's connection. The
 * single-user loaders share WczytajJednego, which reads at most the first row of its query into
 * the caller's record. Wczytaj takes users from the suite's user list and, when asked, checks each
 * user's rights with a separate query. WczytajSklepu selects a shop's users in one statement,
 * optionally with a rights condition, and then sorts them. Porownaj supplies the orders the buffer
 * sorts by.
 */
#include "reports/data/UzytkBuf.h"

#include <memory>

#include "platform/brk/MLgTools.h"
#include "platform/brk/MacSetOfIntegers.h"
#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXListaUzytkownikow.h"
#include "platform/suite/ORXProgress.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/data/TekstCmp.h"

int UzytkBuf::Porownaj(int klucz, const DataRecBase* a, const DataRecBase* b) const {
  const auto* x = static_cast<const UzytkRec*>(a);
  const auto* y = static_cast<const UzytkRec*>(b);
  // Example: key -2 negates the Nazwisko comparison, so "Nowak" comes before "Kowal". Key 0, or
  // any key whose magnitude is above 3, treats all records as equal.
  int d = klucz < 0 ? -1 : 1;
  switch (klucz < 0 ? -klucz : klucz) {
    case 1: return d * KvCmp(x->UzId, y->UzId);
    case 2: return d * KvTekstCmp(x->Nazwisko, y->Nazwisko);
    case 3: return d * KvTekstCmp(x->Identyfikator, y->Identyfikator);
    default: return 0;
  }
}

namespace {

std::unique_ptr<TKMQuery> NoweZapytanie(TDmORXWDWykazy* wykazy) {
  auto q = std::make_unique<TKMQuery>(nullptr);
  wykazy->GetBazaDanych()->PowiazQuery(q.get());
  q->GetSQL()->Clear();
  return q;
}

// A null or empty set means no filter, so every id passes.
bool WybranyId(TMacSetOfIntegers* ids, int id) { return !ids || ids->IsEmpty() || ids->Contains(id); }

// Reads one user row; the id column differs between head-office and shop users.
void CzytajWiersz(TKMQuery& q, const char* kolumnaId, UzytkRec& r) {
  r.Czysc();
  r.UzId = q.FieldByName(kolumnaId)->GetAsInteger();
  r.Identyfikator = q.FieldByName("Identyfikator")->GetAsString();
  r.Nazwisko = q.FieldByName("Nazwisko")->GetAsString();
  r.NrKasjera = q.FieldByName("NrKasjera")->GetAsInteger();
}

bool WczytajJednego(TDmORXWDWykazy* wykazy, const AnsiString& sql, const char* kolumnaId, UzytkRec& rekord) {
  std::unique_ptr<TKMQuery> q;
  try {
    q = NoweZapytanie(wykazy);
    q->GetSQL()->SetText(sql);
    q->Open();
    // When there is no row, the record is left untouched and the function still returns true. A
    // failure inside CzytajWiersz leaves the record cleared and only partly filled.
    if (!q->Eof()) CzytajWiersz(*q, kolumnaId, rekord);
    q->Close();
    return true;
  } catch (...) {
    // Any exception, from the database or not, is turned into false after an open query is closed.
    if (q && q->GetActive()) q->Close();
    return false;
  }
}

}  // namespace

bool WczytajUzytkownika(TDmORXWDWykazy* wykazy, int32_t UzId, UzytkRec& rekord) {
  return WczytajJednego(wykazy, "SELECT * FROM Uzytkownik WHERE UzId=" + IntToStr(UzId), "UzId", rekord);
}

bool WczytajUzytkownikaSklepu(TDmORXWDWykazy* wykazy, int32_t SklepUzId, UzytkRec& rekord, int32_t SklepId) {
  return WczytajJednego(wykazy,
                        "SELECT * FROM SklepUzytkownik WHERE SklepUzId=" + IntToStr(SklepUzId) + "\n\r" +
                            "AND SklepId=" + IntToStr(SklepId),
                        "SklepUzId", rekord);
}

bool UzytkBuf::Wczytaj(TDmORXWDWykazy* wykazy, TMacSetOfIntegers* ids, TFmORXProgress*, bool bezUprawnien,
                       int32_t parametrListy, bool tylkoDrugie, bool rodzaj7) {
  Czysc();
  auto q = NoweZapytanie(wykazy);
  TDmORXListaUzytkownikow lista(nullptr, wykazy, false);
  lista.TrybListy = parametrListy;
  lista.WyborWielu = true;
  // rodzaj7 takes precedence over bezUprawnien for the numeric filter, and it alone turns the
  // logical filter off.
  lista.FiltrLiczbowy = rodzaj7 ? 7 : (bezUprawnien ? 3 : 5);
  lista.FiltrLogiczny = !rodzaj7;
  lista.WczytajZBazy();
  for (int i = 0; i < lista.GetIlosc(); ++i) {
    lista.SetPozycja(i);
    UzytkRec r;
    r.UzId = lista.GetId();
    r.Identyfikator = lista.GetIdentyfikator();
    r.Nazwisko = lista.GetNazwisko();
    if (!WybranyId(ids, r.UzId)) continue;
    if (bezUprawnien) {
      // Each row with right 58 adds 1 and each row with 59 adds 2, so the sum shows which of the
      // two rights the user holds.
      int suma = 0;
      try {
        q->GetSQL()->Clear();
        q->GetSQL()->Add("select Rodzaj from Uprawnienie where UzId = " + IntToStr(r.UzId) + " and Rodzaj in (" +
                         IntToStr(58) + "," + IntToStr(59) + ")");
        q->Open();
        for (TMField* f = q->FieldByName("Rodzaj"); !q->Eof(); q->Next()) {
          const int rodzaj = f->GetAsInteger();
          if (rodzaj == 58) suma += 1;
          if (rodzaj == 59) suma += 2;
        }
        q->Close();
      } catch (...) {
        if (q->GetActive()) q->Close();
        suma = 0;  // a failed check keeps the user
      }
      // Without tylkoDrugie, any matching right drops the user. With tylkoDrugie the limit is 1,
      // so a user with only 58 (sum 1) stays and a user with 59 (sum 2 or 3) is dropped.
      if (suma > (tylkoDrugie ? 1 : 0)) continue;
    }
    Dodaj(r);
  }
  // Every path that returns gives true; other failures leave as exceptions, with the users added
  // so far still in the buffer.
  return true;
}

bool UzytkBuf::WczytajSklepu(TDmORXWDWykazy* wykazy, TMacSetOfIntegers* ids, int32_t SklepId, TFmORXProgress* okno,
                             bool zUprawnieniami) {
  if (okno)
    okno->UstawTekst1(
        TMLgTools::GetString("OrxRap_dpombuf", "AFmProgrUstawTek_00012", 0, "Wczytywanie danych do raportu"));
  Czysc();
  std::unique_ptr<TKMQuery> q;
  try {
    q = NoweZapytanie(wykazy);
    const AnsiString prawo =
        "exists (select SklepUzId from SklepUprawnienie where SklepUzId = U.SklepUzId and SklepId = U.SklepId and "
        "Rodzaj = ";
    AnsiString sql = "select U.* from SklepUzytkownik U" + AnsiString(" where U.SklepId = ") + IntToStr(SklepId);
    // The condition reads SklepId = n and (has 57 or (has 60 and has 18)). Each prawo opens an
    // exists, and the three brackets after 18 close the last exists and both groups.
    if (zUprawnieniami)
      sql += " and (" + prawo + IntToStr(57) + ") or\r\n" + "       (" + prawo + IntToStr(60) + ") and\r\n" +
             "        " + prawo + IntToStr(18) + ")))\r\n";
    q->GetSQL()->Add(sql);
    q->Open();
    int licznik = 0;
    for (; !q->Eof(); q->Next()) {
      UzytkRec r;
      CzytajWiersz(*q, "SklepUzId", r);
      if (WybranyId(ids, r.UzId)) Dodaj(r);
      if (++licznik % 100 == 0 && okno) {
        // Abort raises, so the loop leaves through the catch below and never reaches the sort.
        if (okno->CzyPrzerwac()) Abort();
        okno->UstawTekst2(IntToStr(licznik));
      }
    }
    q->Close();
  } catch (...) {
    if (q && q->GetActive()) q->Close();
    return false;
  }
  Sortuj(1, -1);
  return true;
}
