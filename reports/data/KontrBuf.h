// Counterparties (suppliers, customers, producers and shops) and their loaders. Every loader
// answers false after any exception once its query exists (the user's abort included),
// keeping the rows added so far, unsorted.
#pragma once

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"
#include "reports/data/DataBufBase.h"

class TDmORXWDWykazy;
class TFmORXProgress;
class TMacSetOfIntegers;

struct KontrPola {
  int32_t KontrId = 0;
  int32_t NrSklepu = -1;
  AnsiString Nazwa;
  AnsiString Skrot;
  AnsiString Kod;
  AnsiString Ulica;
  AnsiString Miasto;
  AnsiString NIP;
  AnsiString KodKontr;
  int32_t Dostawca = 0;
  int32_t Odbiorca = 0;
  int32_t Producent = 0;
  AnsiString NrAnalityki;
  AnsiString KodKarty;
  double RabatOdb = 0;
  int32_t TermPlatOdb = 0;
  double RabatDost = 0;
  int32_t TermPlatDost = 0;
  AnsiString Bank;
  AnsiString Konto;
  AnsiString Telefon;
  TDateTime DataBO;
  int32_t KolejnyWDniuBO = 0;
  TDateTime OstImport;
  int32_t OkrZamkniety = 0;
  int32_t MagId = -1;
};

class KontrRec : public DataRecBase, public KontrPola {
public:
  KontrRec() = default;
  void Czysc() { static_cast<KontrPola&>(*this) = KontrPola(); }
};

// Keys 1..10 (Nazwa, Skrot, Kod, Ulica, Miasto, NIP, KontrId, Bank, Konto, KodKarty); a
// negative key reverses; 0 and keys above 10 compare equal.
class KontrBuf : public DataBufBase {
public:
  KontrBuf() { Przyrost = 512; }
  KontrBuf(const KontrBuf& o) : KontrBuf() { Kopiuj(o); }
  KontrBuf& operator=(const KontrBuf& o) { DataBufBase::operator=(o); return *this; }

  int Porownaj(int klucz, const DataRecBase* a, const DataRecBase* b) const override;
  void KopiujRek(DataRecBase* c, const DataRecBase* z) const override {
    *static_cast<KontrRec*>(c) = *static_cast<const KontrRec*>(z);
  }
  DataRecBase* UtworzRek() const override { return new KontrRec; }
  KontrRec* Rek(int i) const { return static_cast<KontrRec*>(Elementy[i]); }

  // All counterparties, or only producers; below 50 ids the set goes into the SQL.
  bool Wczytaj(TDmORXWDWykazy* wykazy, TMacSetOfIntegers* ids, TFmORXProgress* okno, bool tylkoProducenci);
  // The held record of that id (linear walk); raises Exception when none.
  KontrRec* GetKontrahent(int32_t kontrId);
  // With a date (whole-day part above 0): updates the held records with those changed since
  // then and adds new ones; without one: loads all.
  bool WczytajZmienione(TDmORXWDWykazy* wykazy, TMacSetOfIntegers* ids, TFmORXProgress* okno, TDateTime od);
  // The counterparties that are shops, with their shop columns.
  bool WczytajSklepy(TDmORXWDWykazy* wykazy, TMacSetOfIntegers* ids, TFmORXProgress* okno);
  // The users of one shop as ids and as lines of names; empties this buffer, adds nothing.
  bool WczytajUzytkownikowSklepu(TDmORXWDWykazy* wykazy, int32_t sklepId, TMacSetOfIntegers* uzytkownicy,
                                 TFmORXProgress* okno, AnsiString& tekst);

  // The third SQL line of Wczytaj (may be empty).
  static AnsiString WarunekWczytaj(TMacSetOfIntegers* ids, bool tylkoProducenci);
};

// One counterparty by id, with its shop number.
bool WczytajKontrahenta(TDmORXWDWykazy* wykazy, int32_t kontrId, KontrRec& rekord);
// One counterparty by card code (bound as a parameter), with its shop number.
bool WczytajKontrahentaPoKodzieKarty(TDmORXWDWykazy* wykazy, AnsiString kodKarty, KontrRec& rekord);
