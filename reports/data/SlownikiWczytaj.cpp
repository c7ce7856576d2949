// The dictionary loaders: one query per table, ids filtered in memory, progress and abort
// every 100 rows read.
#include <cmath>

#include "platform/brk/MacSetOfIntegers.h"
#include "platform/db/KMQuery.h"
#include "platform/dizod/DizodNumbers.h"
#include "platform/dizod/DizodText.h"
#include "reports/data/ParamBuf.h"
#include "reports/data/Slowniki.h"
#include "reports/data/WczytywanieSlownika.h"

namespace {

// What the loaders differ in, besides the columns they read.
struct Opis {
  // The statement the loop opens first.
  const char* sql;
  // id and domyslny go to Licznik::Naglowek as the text id and its default text.
  const char* id;
  const char* domyslny;
  // The key the buffer is sorted by after loading.
  int klucz;
};
const char* const kDane = "Wczytywanie danych do raportu";
const Opis kMag{"SELECT * FROM Magazyn", "AFmProgrUstawTek_00001", kDane, 0};
const Opis kAs{"SELECT * FROM Asort", "AFmProgrUstawTek_00002", kDane, 0};
const Opis kArt{"SELECT * FROM Artykul", "AFmProgrUstawTek_00003", kDane, 0};
const Opis kVat{"SELECT * FROM Vat", "AFmProgrUstawTek_00004", "Wczytywanie stawek VAT", 0};
const Opis kKasa{"SELECT * FROM Kasa", "AFmProgrUstawTek_00005", kDane, 0};
const Opis kKat{"SELECT * FROM Kategoria", "AFmProgrUstawTek_00006", kDane, 0};
// Units and parameters sort by key 1 (JMId, ParId). The SlownikBuf dictionaries sort by key 0,
// their id.
const Opis kJM{"SELECT * FROM JM", "AFmProgrUstawTek", "Wczytywanie danych o jednostkach miary", 1};
const Opis kPar{"select * from Parametr", "AFmProgrUstawTek_00007", kDane, 1};

// A null or empty set lets every id through.
bool Przechodzi(TMacSetOfIntegers* ids, int id) { return !ids || ids->GetCount() == 0 || ids->Contains(id); }

// The common loop. czytaj(query) fills rek from the current row and answers the row's id.
template <class R, class Czytaj>
int Wczytaj(DataBufBase& buf, TDmORXWDWykazy* wykazy, TMacSetOfIntegers* ids, TFmORXProgress* okno,
            const Opis& opis, const char* drugaLinia, Czytaj czytaj) {
  // One record is reused. Czysc before each row makes fields that czytaj leaves unset take their
  // defaults.
  R rek;
  kvslownik::Licznik licznik(okno);
  licznik.Naglowek(opis.id, opis.domyslny);
  // The buffer is emptied before Open, so a failing Open leaves it empty.
  buf.Czysc();
  std::unique_ptr<TKMQuery> q = kvslownik::NoweZapytanie(wykazy);
  q->GetSQL()->Add(opis.sql);
  // A second line such as KasaBuf's where clause is added after the statement.
  if (drugaLinia) q->GetSQL()->Add(drugaLinia);
  q->Open();
  while (!q->Eof()) {
    rek.Czysc();
    // czytaj reads the whole row even when the id filter then drops it.
    int id = czytaj(*q, rek);
    if (Przechodzi(ids, id)) buf.Dodaj(rek);
    // Every row read counts toward the progress and abort check, kept or not.
    licznik.Wiersz();
    q->Next();
  }
  q->Close();
  buf.Sortuj(opis.klucz, -1);
  // Always 1. Failures leave by exception before this point.
  return 1;
}

}  // namespace

int KvPorownajNazwy(const AnsiString& a, const AnsiString& b) {
  int r = LkStrCmp(a, b);
  // Keeps only the sign. Example: LkStrCmp returning -5 gives -1.
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int MagBuf::Wczytaj(TDmORXWDWykazy* wykazy, TMacSetOfIntegers* ids, TFmORXProgress* okno) {
  return ::Wczytaj<MagRec>(*this, wykazy, ids, okno, kMag, nullptr, [](TKMQuery& q, MagRec& r) {
    r.MagId = q.FieldByName("MagId")->GetAsInteger();
    r.Nazwa = q.FieldByName("Nazwa")->GetAsString();
    return r.MagId;
  });
}

int AsBuf::Wczytaj(TDmORXWDWykazy* wykazy, TFmORXProgress* okno) {
  TMField* param1 = nullptr;
  // The first row looks up Param1 once. Without the column the pointer stays null and every Param1
  // stays 0.
  bool szukany = false;
  return ::Wczytaj<AsRec>(*this, wykazy, nullptr, okno, kAs, nullptr, [&](TKMQuery& q, AsRec& r) {
    if (!szukany) {  // looked up once, not required
      param1 = q.FindField("Param1");
      szukany = true;
    }
    r.AsId = q.FieldByName("AsId")->GetAsInteger();
    r.Nazwa = q.FieldByName("Nazwa")->GetAsString();
    // Truncates toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (param1 && !param1->GetIsNull()) r.Param1 = static_cast<int32_t>(std::trunc(param1->GetAsFloat()));
    return r.AsId;
  });
}

int ArtBuf::Wczytaj(TDmORXWDWykazy* wykazy, TFmORXProgress* okno) {
  return ::Wczytaj<ArtRec>(*this, wykazy, nullptr, okno, kArt, nullptr, [](TKMQuery& q, ArtRec& r) {
    r.ArtId = q.FieldByName("ArtId")->GetAsInteger();
    r.ArtNazwa = q.FieldByName("ArtNazwa")->GetAsString();
    return r.ArtId;
  });
}

int StVatBuf::Wczytaj(TDmORXWDWykazy* wykazy, TFmORXProgress* okno) {
  return ::Wczytaj<StVatRec>(*this, wykazy, nullptr, okno, kVat, nullptr, [](TKMQuery& q, StVatRec& r) {
    r.Stawka = q.FieldByName("Stawka")->GetAsInteger();
    // The name is built from the rate code, not read from the table.
    r.Nazwa = LkVatNaS(r.Stawka);
    return r.Stawka;
  });
}

int KasaBuf::Wczytaj(TDmORXWDWykazy* wykazy, TFmORXProgress* okno, bool tylko13) {
  // With tylko13 false no second line is added and all registers are read.
  return ::Wczytaj<KasaRec>(*this, wykazy, nullptr, okno, kKasa, tylko13 ? "where Rodzaj in (1, 3)" : nullptr,
                            [](TKMQuery& q, KasaRec& r) {
                              r.KasaId = q.FieldByName("KasaId")->GetAsInteger();
                              r.Nazwa = q.FieldByName("Nazwa")->GetAsString();
                              return r.KasaId;
                            });
}

int KatBuf::Wczytaj(TDmORXWDWykazy* wykazy, TMacSetOfIntegers* ids, TFmORXProgress* okno) {
  return ::Wczytaj<KatRec>(*this, wykazy, ids, okno, kKat, nullptr, [](TKMQuery& q, KatRec& r) {
    r.KatId = q.FieldByName("KatId")->GetAsInteger();
    r.Nazwa = q.FieldByName("Nazwa")->GetAsString();
    return r.KatId;
  });
}

int JMBuf::Porownaj(int klucz, const DataRecBase* a, const DataRecBase* b) const {
  const JMRec* x = static_cast<const JMRec*>(a);
  const JMRec* y = static_cast<const JMRec*>(b);
  if (klucz == 1) return KvCmp(x->JMId, y->JMId);
  // Key 2 passes LkStrCmp's value through unchanged, unlike KvPorownajNazwy, which reduces it to
  // -1, 0 or 1.
  if (klucz == 2) return LkStrCmp(x->Nazwa, y->Nazwa);
  return 0;
}

int JMBuf::Wczytaj(TDmORXWDWykazy* wykazy, TMacSetOfIntegers* ids, TFmORXProgress* okno) {
  return ::Wczytaj<JMRec>(*this, wykazy, ids, okno, kJM, nullptr, [](TKMQuery& q, JMRec& r) {
    r.JMId = q.FieldByName("JMId")->GetAsInteger();
    r.Nazwa = q.FieldByName("Nazwa")->GetAsString();
    r.Precyzja = q.FieldByName("Precyzja")->GetAsInteger();
    return r.JMId;
  });
}

// Linear scan, where the first matching row wins. The fallback of 3 equals JMRec's default
// Precyzja.
int32_t JMBuf::GetPrecyzja(int32_t jmId) const {
  for (int i = 0; i < Ilosc; ++i) {
    const JMRec* r = static_cast<const JMRec*>(Elementy[i]);
    if (r->JMId == jmId) return r->Precyzja;
  }
  return 3;
}

AnsiString ParamRec::PobierzTekstWartosci(int32_t wartosc) const {
  for (int i = 0; i < Wartosci.GetIlosc(); ++i) {
    const ParamWartRec* w = static_cast<const ParamWartRec*>(Wartosci[i]);
    // An empty Tekst gives the number as text, so Wartosc 4 gives "4". A value not in the list
    // gives empty text.
    if (w->Wartosc == wartosc) return w->Tekst.IsEmpty() ? AnsiString(wartosc) : w->Tekst;
  }
  return AnsiString();
}

int ParamBuf::Porownaj(int klucz, const DataRecBase* a, const DataRecBase* b) const {
  const ParamRec* x = static_cast<const ParamRec*>(a);
  const ParamRec* y = static_cast<const ParamRec*>(b);
  if (klucz == 1) return KvCmp(x->ParId, y->ParId);
  if (klucz == 2) return KvPorownajNazwy(x->Nazwa, y->Nazwa);
  return 0;
}

int ParamBuf::Wczytaj(TDmORXWDWykazy* wykazy, TFmORXProgress* okno) {
  // One second query is reused for every parameter and opened while the outer query is still open.
  std::unique_ptr<TKMQuery> wartosci = kvslownik::NoweZapytanie(wykazy);
  ParamWartRec w;
  // The shared loop clears r before each row, which also empties r.Wartosci. Values therefore
  // never carry over from the previous parameter.
  return ::Wczytaj<ParamRec>(*this, wykazy, nullptr, okno, kPar, nullptr, [&](TKMQuery& q, ParamRec& r) {
    r.ParId = q.FieldByName("ParId")->GetAsInteger();
    r.Nazwa = q.FieldByName("Nazwa")->GetAsString();
    TSQLLines* sql = wartosci->GetSQL();
    sql->Clear();
    // The id is written into the SQL text as a number.
    sql->Add("select * from ParWartosc where ParId = " + AnsiString(r.ParId));
    sql->Add("order by KolejnoscListy");
    wartosci->Open();
    for (; !wartosci->Eof(); wartosci->Next()) {
      w.Czysc();
      w.Wartosc = wartosci->FieldByName("Wartosc")->GetAsInteger();
      w.KolejnoscListy = wartosci->FieldByName("KolejnoscListy")->GetAsInteger();
      w.Tekst = wartosci->FieldByName("Tekst")->GetAsString();
      // Values are appended in the query's KolejnoscListy order and are not sorted afterwards.
      r.Wartosci.Dodaj(w);
    }
    wartosci->Close();
    return r.ParId;
  });
}
