// The small dictionaries a report keeps in memory: warehouses, assortments, articles, VAT
// rates, cash registers, categories, units of measure, and goods parameters with their values.
// Each buffer but the value buffer has a loader (SlownikiWczytaj.cpp) that empties it, reads
// its table, asks the progress window for an abort every 100 rows, sorts and answers 1; an
// abort or a database error leaves by an exception with the rows read so far, unsorted.
#pragma once

#include "platform/rtl/AnsiString.h"
#include "reports/data/DataBufBase.h"

class TDmORXWDWykazy;
class TFmORXProgress;
class TMacSetOfIntegers;

// Names compare by the sign of LkStrCmp.
int KvPorownajNazwy(const AnsiString& a, const AnsiString& b);

// A buffer of R whose key 0 is the id (ascending; descending when malejaco) and key 1 the
// name; every other key, negative ones included, compares as 0.
template <class R, int32_t R::*Id, AnsiString R::*Nazwa, bool malejaco = false>
class SlownikBuf : public DataBufBase {
public:
  SlownikBuf() { Przyrost = 10; }
  int Porownaj(int klucz, const DataRecBase* a, const DataRecBase* b) const override {
    const R* x = static_cast<const R*>(a);
    const R* y = static_cast<const R*>(b);
    if (klucz == 0) return malejaco ? KvCmp(y->*Id, x->*Id) : KvCmp(x->*Id, y->*Id);
    if (klucz == 1) return KvPorownajNazwy(x->*Nazwa, y->*Nazwa);
    return 0;
  }
  void KopiujRek(DataRecBase* c, const DataRecBase* z) const override { *static_cast<R*>(c) = *static_cast<const R*>(z); }
  DataRecBase* UtworzRek() const override { return new R; }
  R* Rek(int i) const { return static_cast<R*>(Elementy[i]); }
};

class MagRec : public DataRecBase {
public:
  void Czysc() { *this = MagRec(); }
  int32_t MagId = 0;
  AnsiString Nazwa;
};
class MagBuf : public SlownikBuf<MagRec, &MagRec::MagId, &MagRec::Nazwa> {
public:
  MagBuf() = default;
  MagBuf(const MagBuf& o) : MagBuf() { Kopiuj(o); }
  MagBuf& operator=(const MagBuf& o) { DataBufBase::operator=(o); return *this; }
  int Wczytaj(TDmORXWDWykazy* wykazy, TMacSetOfIntegers* ids, TFmORXProgress* okno);
};

class AsRec : public DataRecBase {
public:
  void Czysc() { *this = AsRec(); }
  int32_t AsId = 0;
  AnsiString Nazwa;
  int32_t Param1 = 0;
};
class AsBuf : public SlownikBuf<AsRec, &AsRec::AsId, &AsRec::Nazwa> {
public:
  AsBuf() = default;
  AsBuf(const AsBuf& o) : AsBuf() { Kopiuj(o); }
  AsBuf& operator=(const AsBuf& o) { DataBufBase::operator=(o); return *this; }
  int Wczytaj(TDmORXWDWykazy* wykazy, TFmORXProgress* okno);
};

class ArtRec : public DataRecBase {
public:
  void Czysc() { *this = ArtRec(); }
  int32_t ArtId = 0;
  AnsiString ArtNazwa;
};
class ArtBuf : public SlownikBuf<ArtRec, &ArtRec::ArtId, &ArtRec::ArtNazwa> {
public:
  ArtBuf() = default;
  ArtBuf(const ArtBuf& o) : ArtBuf() { Kopiuj(o); }
  ArtBuf& operator=(const ArtBuf& o) { DataBufBase::operator=(o); return *this; }
  int Wczytaj(TDmORXWDWykazy* wykazy, TFmORXProgress* okno);
};

class StVatRec : public DataRecBase {
public:
  void Czysc() { *this = StVatRec(); }
  int32_t Stawka = -3;
  AnsiString Nazwa;
};
// Key 0: the highest rate code first.
class StVatBuf : public SlownikBuf<StVatRec, &StVatRec::Stawka, &StVatRec::Nazwa, true> {
public:
  StVatBuf() = default;
  StVatBuf(const StVatBuf& o) : StVatBuf() { Kopiuj(o); }
  StVatBuf& operator=(const StVatBuf& o) { DataBufBase::operator=(o); return *this; }
  int Wczytaj(TDmORXWDWykazy* wykazy, TFmORXProgress* okno);
};

class KasaRec : public DataRecBase {
public:
  void Czysc() { *this = KasaRec(); }
  int32_t KasaId = 0;
  AnsiString Nazwa;
};
class KasaBuf : public SlownikBuf<KasaRec, &KasaRec::KasaId, &KasaRec::Nazwa> {
public:
  KasaBuf() = default;
  KasaBuf(const KasaBuf& o) : KasaBuf() { Kopiuj(o); }
  KasaBuf& operator=(const KasaBuf& o) { DataBufBase::operator=(o); return *this; }
  // tylko13: only registers of kinds 1 and 3 (filtered in SQL).
  int Wczytaj(TDmORXWDWykazy* wykazy, TFmORXProgress* okno, bool tylko13);
};

class KatRec : public DataRecBase {
public:
  void Czysc() { *this = KatRec(); }
  int32_t KatId = 0;
  AnsiString Nazwa;
};
class KatBuf : public SlownikBuf<KatRec, &KatRec::KatId, &KatRec::Nazwa> {
public:
  KatBuf() = default;
  KatBuf(const KatBuf& o) : KatBuf() { Kopiuj(o); }
  KatBuf& operator=(const KatBuf& o) { DataBufBase::operator=(o); return *this; }
  int Wczytaj(TDmORXWDWykazy* wykazy, TMacSetOfIntegers* ids, TFmORXProgress* okno);
};

class JMRec : public DataRecBase {
public:
  void Czysc() { *this = JMRec(); }
  int32_t JMId = 0;
  AnsiString Nazwa;
  int32_t Precyzja = 3;
};
// Key 1: JMId; key 2: Nazwa with LkStrCmp's answer passed on.
class JMBuf : public DataBufBase {
public:
  JMBuf() { Przyrost = 16; }
  JMBuf(const JMBuf& o) : JMBuf() { Kopiuj(o); }
  JMBuf& operator=(const JMBuf& o) { DataBufBase::operator=(o); return *this; }
  int Porownaj(int klucz, const DataRecBase* a, const DataRecBase* b) const override;
  void KopiujRek(DataRecBase* c, const DataRecBase* z) const override { *static_cast<JMRec*>(c) = *static_cast<const JMRec*>(z); }
  DataRecBase* UtworzRek() const override { return new JMRec; }
  int Wczytaj(TDmORXWDWykazy* wykazy, TMacSetOfIntegers* ids, TFmORXProgress* okno);
  // Precyzja of the first row of that unit; 3 when none.
  int32_t GetPrecyzja(int32_t jmId) const;
};
