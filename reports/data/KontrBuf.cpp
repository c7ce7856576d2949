/*
 * Loads counterparties from the Kontrahent table, either into a KontrBuf or into a single
 * KontrRec. The buffer loaders share the local Wczytaj template, which builds a query from text
 * lines and hands each row to a lambda. Each lambda clears one reused record, fills it through
 * CzytajKontrahenta with the column range its query returns, filters it by the id set and adds it.
 * After a successful load the buffer is sorted on key 7, KontrId. The single-record loaders run
 * their own query and then reuse the same query object in CzytajNrSklepu for the shop number.
 */
#include "reports/data/KontrBuf.h"

#include <cmath>
#include <memory>

#include "platform/brk/DateTools.h"
#include "platform/brk/MacSetOfIntegers.h"
#include "platform/db/KMQuery.h"
#include "platform/dizod/DizodText.h"
#include "platform/rtl/Exceptions.h"
#include "reports/data/Narzedzia.h"
#include "reports/data/WczytywanieSlownika.h"

namespace {

// Ends each SQL condition line and each name line written to tekst.
const char* const kCRLF = "\n\r";  // line feed, then carriage return, as the SQL text had it

// Which columns a loader reads beyond the common ones.
enum Zakres { Pojedynczy, Pelny, Sklepy };

// Pelny also reads Producent and the supplier discount and payment term. Sklepy reads the supplier
// columns plus the shop columns, but not Producent. Pojedynczy reads only the common set. Fields
// that are not read keep what r held, which every caller has cleared first.
void CzytajKontrahenta(TKMQuery& q, KontrRec& r, Zakres z) {
  auto s = [&](const char* c) { return q.FieldByName(c)->GetAsString(); };
  auto i = [&](const char* c) { return q.FieldByName(c)->GetAsInteger(); };
  auto f = [&](const char* c) { return q.FieldByName(c)->GetAsFloat(); };
  r.KontrId = i("KontrId");
  r.Nazwa = s("Nazwa");
  r.Skrot = s("Skrot");
  r.Kod = s("Kod");
  r.Miasto = s("Miasto");
  r.Ulica = s("Ulica");
  r.NIP = s("NIP");
  r.NrAnalityki = s("NrAnalityki");
  r.KodKontr = s("KodKontr");
  r.Odbiorca = i("Odbiorca");
  r.Dostawca = i("Dostawca");
  if (z == Pelny) r.Producent = i("Producent");
  r.KodKarty = s("KodKarty");
  r.RabatOdb = f("RabatOdb");
  r.TermPlatOdb = i("TermPlatOdb");
  if (z != Pojedynczy) {
    r.RabatDost = f("RabatDost");
    r.TermPlatDost = i("TermPlatDost");
  }
  r.Bank = s("Bank");
  r.Konto = s("Konto");
  r.Telefon = s("Telefon");
  if (z == Sklepy) {
    r.NrSklepu = i("NrSklepu");
    // DataBO keeps only the date part, while OstImport keeps the full date and time.
    r.DataBO = TdtTools(q.FieldByName("DataBO")->GetAsDateTime()).Date();
    r.KolejnyWDniuBO = i("KolejnyWDniuBO");
    r.OstImport = q.FieldByName("OstImport")->GetAsDateTime();
    r.OkrZamkniety = i("OkrZamkniety");
    TMField* mag = q.FieldByName("MagId");
    // A null MagId becomes -1, matching the default in KontrPola.
    r.MagId = mag->GetIsNull() ? -1 : mag->GetAsInteger();
  }
}

// A null or empty set lets every id through. With ids {3, 5}, id 3 passes and id 4 does not.
bool Przechodzi(TMacSetOfIntegers* ids, int id) { return !ids || ids->GetCount() == 0 || ids->Contains(id); }

// Runs the common steps of the buffer loaders; wiersz handles one row. Any exception once the
// query exists gives false.
template <class Wiersz>
bool Wczytaj(TDmORXWDWykazy* wykazy, kvslownik::Licznik& licznik, std::initializer_list<AnsiString> linie,
             Wiersz wiersz) {
  // q is declared outside the try so that the catch can close a query that was opened. If
  // NoweZapytanie itself throws, q stays empty and nothing is closed.
  std::unique_ptr<TKMQuery> q;
  try {
    q = kvslownik::NoweZapytanie(wykazy);
    for (const AnsiString& l : linie) q->GetSQL()->Add(l);
    q->Open();
    for (; !q->Eof(); q->Next()) {
      wiersz(*q);
      // Each row is counted only after wiersz has handled it. An exception from either call ends
      // the loop, and the rows already added stay in the buffer.
      licznik.Wiersz();
    }
    q->Close();
    return true;
  } catch (...) {
    if (q) q->Close();
    return false;
  }
}

}  // namespace

// Keys map through kTeksty to a text field compared by LkStrCmp, while key 7 compares KontrId as a
// number. The null slots at 0 and 7 are never dereferenced, because key 7 is handled first and the
// range starts at 1. For example, klucz -2 sorts by Skrot, descending.
int KontrBuf::Porownaj(int klucz, const DataRecBase* a, const DataRecBase* b) const {
  const KontrRec* x = static_cast<const KontrRec*>(a);
  const KontrRec* y = static_cast<const KontrRec*>(b);
  static AnsiString KontrPola::* const kTeksty[] = {nullptr,         &KontrPola::Nazwa, &KontrPola::Skrot,
                                                    &KontrPola::Kod, &KontrPola::Ulica, &KontrPola::Miasto,
                                                    &KontrPola::NIP, nullptr,           &KontrPola::Bank,
                                                    &KontrPola::Konto, &KontrPola::KodKarty};
  int k = std::abs(klucz);
  int r = 0;
  if (k == 7) r = KvCmp(x->KontrId, y->KontrId);
  else if (k >= 1 && k <= 10) {
    int c = LkStrCmp(x->*kTeksty[k], y->*kTeksty[k]);
    // Clamping to -1, 0 or 1 lets the negation for a reversed key give exactly the opposite order.
    r = c < 0 ? -1 : (c > 0 ? 1 : 0);
  }
  return klucz < 0 ? -r : r;
}

AnsiString KontrBuf::WarunekWczytaj(TMacSetOfIntegers* ids, bool tylkoProducenci) {
  AnsiString w;
  if (tylkoProducenci) w = AnsiString("where Producent <> 0") + kCRLF;
  // Only sets of 1 to 49 ids go into the SQL as a list; larger sets load every row and rely on
  // Przechodzi alone. For example, ids {4, 9} with tylkoProducenci give "where Producent <> 0",
  // then "and KontrId in (4, 9) ".
  if (ids && ids->GetCount() > 0 && ids->GetCount() < 50) {
    w += w.IsEmpty() ? "where KontrId in (" : "and KontrId in (";
    for (int i = 0; i < ids->GetCount(); ++i) {
      if (i) w += ", ";
      w += AnsiString(ids->GetValues(i));
    }
    w += AnsiString(") ") + kCRLF;
  }
  return w;
}

bool KontrBuf::Wczytaj(TDmORXWDWykazy* wykazy, TMacSetOfIntegers* ids, TFmORXProgress* okno,
                       bool tylkoProducenci) {
  kvslownik::Licznik licznik(okno);
  licznik.Naglowek("AFmProgrUstawTek_00008", "Wczytywanie danych do raportu");
  // The buffer is emptied first, so it holds only the rows of this load.
  Czysc();
  KontrRec r;
  bool ok = ::Wczytaj(wykazy, licznik,
                      {"/*Wczytywanie kontrahentów do bufora na potrzeby raportu*/", "select * from Kontrahent",
                       WarunekWczytaj(ids, tylkoProducenci)},
                      [&](TKMQuery& q) {
                        // The record is reused for every row, and clearing it stops values from
                        // the previous row from carrying over into fields that are not read.
                        r.Czysc();
                        CzytajKontrahenta(q, r, Pelny);
                        if (Przechodzi(ids, r.KontrId)) Dodaj(r);
                      });
  if (ok) Sortuj(7, -1);
  return ok;
}

// This is a linear scan that returns the first match. WczytajZmienione relies on the thrown
// Exception to mean the id is not held yet.
KontrRec* KontrBuf::GetKontrahent(int32_t kontrId) {
  for (int i = 0; i < Ilosc; ++i)
    if (Rek(i)->KontrId == kontrId) return Rek(i);
  throw Exception(KvTekstJezyka("OrxRap_dpombuf", "Exceptio", "Kontrahent o podanym KontrId nie został znaleziony"));
}

bool KontrBuf::WczytajZmienione(TDmORXWDWykazy* wykazy, TMacSetOfIntegers* ids, TFmORXProgress* okno,
                                TDateTime od) {
  kvslownik::Licznik licznik(okno);
  licznik.Naglowek("AFmProgrUstawTek_00009", "Wczytywanie danych o kontrahentach");
  // A whole-day part of 0 means no date, so the whole table is reloaded into an empty buffer. Even
  // od = 0.5 truncates to 0. A negative part neither clears the buffer nor adds a condition, so
  // every row is merged into the held ones.
  double dzien = std::trunc(od.Val);
  if (dzien == 0) Czysc();
  AnsiString warunek = dzien > 0 ? " where Zmiana > " + TdtTools(od).ToDBField(10) : AnsiString();
  KontrRec r;
  // Both line lists are built up front and one is picked at the call; only z carries the date
  // condition.
  std::initializer_list<AnsiString> bez = {"/*Wczytywanie zmienionych kontrahentów do bufora na potrzeby raportu*/",
                                           "SELECT * FROM Kontrahent"};
  std::initializer_list<AnsiString> z = {"/*Wczytywanie zmienionych kontrahentów do bufora na potrzeby raportu*/",
                                         "SELECT * FROM Kontrahent", warunek};
  auto wiersz = [&](TKMQuery& q) {
    r.Czysc();
    CzytajKontrahenta(q, r, Pelny);
    if (!Przechodzi(ids, r.KontrId)) return;
    if (dzien == 0) {
      Dodaj(r);
      return;
    }
    try {
      *GetKontrahent(r.KontrId) = r;
    } catch (const Exception&) {
      Dodaj(r);
    }
  };
  bool ok = dzien > 0 ? ::Wczytaj(wykazy, licznik, z, wiersz)
                      : ::Wczytaj(wykazy, licznik, bez, wiersz);
  // Sorting puts rows appended during the merge back into KontrId order.
  if (ok) Sortuj(7, -1);
  return ok;
}

bool KontrBuf::WczytajSklepy(TDmORXWDWykazy* wykazy, TMacSetOfIntegers* ids, TFmORXProgress* okno) {
  kvslownik::Licznik licznik(okno);
  licznik.Naglowek("AFmProgrUstawTek_00010", "Wczytywanie danych do raportu");
  Czysc();
  KontrRec r;
  bool ok = ::Wczytaj(wykazy, licznik,
                      {"/*Wczytywanie sklepów do bufora na potrzeby raportu*/",
                       "SELECT * FROM Kontrahent  JOIN Sklep ON Sklep.SklepId=Kontrahent.KontrId "},
                      [&](TKMQuery& q) {
                        r.Czysc();
                        CzytajKontrahenta(q, r, Sklepy);
                        if (Przechodzi(ids, r.KontrId)) Dodaj(r);
                      });
  if (ok) Sortuj(7, -1);
  return ok;
}

bool KontrBuf::WczytajUzytkownikowSklepu(TDmORXWDWykazy* wykazy, int32_t sklepId, TMacSetOfIntegers* uzytkownicy,
                                         TFmORXProgress* okno, AnsiString& tekst) {
  kvslownik::Licznik licznik(okno);
  licznik.Naglowek("AFmProgrUstawTek_00011", "Wczytywanie danych do raportu");
  // The buffer is emptied even though this loader adds nothing to it. tekst and the set are reset,
  // so a failed load leaves only the users read so far.
  Czysc();
  tekst = AnsiString();
  if (uzytkownicy) uzytkownicy->Clear();
  return ::Wczytaj(wykazy, licznik,
                   {"SELECT * FROM SklepUzytkownik where SklepId=" + AnsiString(sklepId)}, [&](TKMQuery& q) {
                     if (uzytkownicy) uzytkownicy->Add(q.FieldByName("SklepUzId")->GetAsInteger());
                     AnsiString n = q.FieldByName("Nazwisko")->GetAsString();
                     // When Nazwisko is empty the Identyfikator is used instead. Every name ends
                     // with kCRLF, including the last one.
                     if (n.IsEmpty()) n = q.FieldByName("Identyfikator")->GetAsString();
                     tekst += n + kCRLF;
                   });
}

namespace {

// The shop number of a counterparty that is a shop (second query of the single loaders).
void CzytajNrSklepu(TKMQuery& q, int32_t kontrId, KontrRec& rekord) {
  // The closed query is reused: its SQL and parameters are cleared so that the card-code parameter
  // of the previous query is not bound again.
  q.GetSQL()->Clear();
  q.ClearParams();
  q.GetSQL()->Add("/*Wczytywanie sklepu do bufora na potrzeby raportu*/");
  q.GetSQL()->Add("SELECT * FROM Sklep WHERE SklepId=" + AnsiString(kontrId));
  q.Open();
  // When there is no Sklep row, NrSklepu keeps what the record held, which is -1 after Czysc.
  if (!q.Eof()) rekord.NrSklepu = q.FieldByName("NrSklepu")->GetAsInteger();
  q.Close();
}

}  // namespace

bool WczytajKontrahenta(TDmORXWDWykazy* wykazy, int32_t kontrId, KontrRec& rekord) {
  std::unique_ptr<TKMQuery> q;
  try {
    q = kvslownik::NoweZapytanie(wykazy);
    q->GetSQL()->Add("/*Wczytywanie kontrahenta na potrzeby raportu*/");
    q->GetSQL()->Add("SELECT * FROM Kontrahent WHERE KontrId=" + AnsiString(kontrId));
    q->Open();
    // The record is cleared and filled only when the id exists. An unknown id leaves the caller's
    // previous contents, and the function still returns true.
    if (!q->Eof()) {
      rekord.Czysc();
      CzytajKontrahenta(*q, rekord, Pojedynczy);
    }
    q->Close();
    // The shop lookup uses the requested kontrId whether or not a counterparty row was found.
    CzytajNrSklepu(*q, kontrId, rekord);
    return true;
  } catch (...) {
    if (q) q->Close();
    return false;
  }
}

bool WczytajKontrahentaPoKodzieKarty(TDmORXWDWykazy* wykazy, AnsiString kodKarty, KontrRec& rekord) {
  std::unique_ptr<TKMQuery> q;
  try {
    // Clearing first means an unknown card code returns true with an empty record, and the shop
    // lookup then runs for KontrId 0.
    rekord.Czysc();
    q = kvslownik::NoweZapytanie(wykazy);
    q->GetSQL()->Add("/*Wczytywanie kontrahenta po kodzie karty do bufora na potrzeby raportu*/");
    q->GetSQL()->Add("SELECT * FROM Kontrahent WHERE KodKarty=?");  // the code is bound, never joined
    q->AddParam(kodKarty);
    q->Open();
    // When several counterparties share the card code, only the first row returned is read.
    if (!q->Eof()) CzytajKontrahenta(*q, rekord, Pojedynczy);
    q->Close();
    CzytajNrSklepu(*q, rekord.KontrId, rekord);
    return true;
  } catch (...) {
    if (q) q->Close();
    return false;
  }
}
