// The stock card of one goods item: its document rows (KartaMagRec, KartaMagBuf) and the card
// with its opening row, day rows, per-type summaries and totals (KartaMagTow).
#pragma once

#include <vector>

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"
#include "reports/data/DataBufBase.h"

struct KartaMagPola {
  int32_t DokId = 0;
  int32_t UzId = 0;
  TDateTime Data;
  AnsiString NrDok;
  AnsiString Magazyn;
  int32_t TypDok = 2;
  int32_t TypPoz = 1;
  int32_t KolejnyWDniu = 0;
  int32_t Kolejnosc = 0;  // -1: not given
  int32_t KontrId = 0;
  int32_t DokIdFaktury = 0;
  int32_t SklepId = 0;
  AnsiString Kontrahent, Adres, Nip;
  double IloscPrzychod = 0, WartPrzych = 0, IloscRozchod = 0, WartRozch = 0;
  double StanKonc = 0, WartKonc = 0;
  double IloscPom = 0, CenaPom = 0;
  bool Korekta = false;  // value-only correction: its quantities read as 0
  int32_t Stawka = 0;
  double CenaDet = 0, CenaMag = 0;
  bool NieLiczony = false;  // shown, never counted
  double KorektaPrzych = 0, KorektaRozch = 0;
  AnsiString NrFaktury, PlatnikNazwa, Komentarz1, Komentarz2;
};

class KartaMagRec : public DataRecBase, public KartaMagPola {
public:
  void Czysc() { static_cast<KartaMagPola&>(*this) = KartaMagPola(); }

  double GetIloscPrzychod() const { return Korekta || NieLiczony ? 0 : IloscPrzychod; }
  double GetIloscRozchod() const { return Korekta || NieLiczony ? 0 : IloscRozchod; }
  double GetWartPrzych() const { return NieLiczony ? 0 : WartPrzych; }
  double GetWartRozch() const { return NieLiczony ? 0 : WartRozch; }
  double GetCenaPrzych() const;
  double GetCenaRozch() const;
  double GetCenaDet() const;
  double GetCenaMag() const;
  double GetCenaDetBrutto() const;
  double GetCenaMagBrutto() const;
  bool CzyPrzychod() const { return IloscPrzychod > 0; }
};

// Keys 1..17 as the stock-card table maps its columns; the sign applies to the whole result.
class KartaMagBuf : public DataBufBase {
public:
  KartaMagBuf() { Przyrost = 256; }
  KartaMagBuf(const KartaMagBuf& o) : KartaMagBuf() { Kopiuj(o); }
  KartaMagBuf& operator=(const KartaMagBuf& o) {
    DataBufBase::operator=(o);
    return *this;
  }
  int Porownaj(int klucz, const DataRecBase* a, const DataRecBase* b) const override;
  void KopiujRek(DataRecBase* c, const DataRecBase* z) const override {
    *static_cast<KartaMagRec*>(c) = *static_cast<const KartaMagRec*>(z);
  }
  DataRecBase* UtworzRek() const override { return new KartaMagRec; }
  KartaMagRec* Rek(int i) const { return static_cast<KartaMagRec*>(Elementy[i]); }

  // Rows waiting for their linked position (the stored records; a copy starts empty).
  std::vector<KartaMagRec*> WierszeOdroczone;
};

class KartaMagTow {
public:
  KartaMagTow() { Czysc(); }
  // Clears the opening row, the four buffers and the totals; the texts and TowId stay.
  void Czysc();
  // Adds one counted document row into the receipt and issue summaries per document type.
  void DodajDoPodsumowan(const KartaMagRec* wiersz);

  int32_t TowId = 0;
  AnsiString Nazwa, JM;
  KartaMagRec BO;
  KartaMagBuf Wiersze, Dni, PodsPrzych, PodsRozch;
  double WartPoz6Plus = 0, WartPoz6Minus = 0;
  double StanKonc = 0, WartKonc = 0;
  double IloscPrzychod = 0, IloscRozchod = 0, WartPrzych = 0, WartRozch = 0;
  double KorektaPrzych = 0, KorektaRozch = 0, KorektaSaldo = 0;
};
