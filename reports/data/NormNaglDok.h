// Header of one document as the reports see it, with its VAT split, currency rows, free
// texts, the follow-up document's amounts and the documents it settles.
#pragma once

#include <vector>

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"
#include "reports/data/DataBufBase.h"
#include "reports/data/DokWaluta.h"
#include "reports/data/RozbicieDok.h"
#include "reports/data/UzytkBuf.h"

class TDmORXWDWykazy;
class TMacSetOfIntegers;

// Keys 1..11 ascending only; key 0, negative keys and keys above 11 compare equal.
class NormNaglDokBuf : public DataBufBase {
public:
  NormNaglDokBuf() { Przyrost = 256; }
  NormNaglDokBuf(const NormNaglDokBuf& o) : NormNaglDokBuf() { Kopiuj(o); }
  NormNaglDokBuf& operator=(const NormNaglDokBuf& o) { DataBufBase::operator=(o); return *this; }

  int Porownaj(int klucz, const DataRecBase* a, const DataRecBase* b) const override;
  void KopiujRek(DataRecBase* c, const DataRecBase* z) const override;
  DataRecBase* UtworzRek() const override;
};

// The plain fields of a header with their empty values; Czysc resets them in one go.
struct NormNaglDokPola {
  int32_t SklepId = -1;
  int32_t SklepDokId = -1;
  int32_t DokId = 0;
  int32_t KolejnyWDniu = 0;
  int32_t UzId = 0;
  int32_t SklepUzId = 0;
  int32_t PoprzDokId = -1;
  int32_t PoprzRozlDokId = -1;
  int32_t TypDok = 2;
  int32_t PoprzTypDok = 999;
  int32_t PoprzRozlTypDok = 999;
  TDateTime Data;
  TDateTime DataPom;
  TDateTime DataDod;
  int32_t DodInt1 = 0;
  AnsiString DataCzasTransakcjiPOS;
  AnsiString NrDok;
  AnsiString NrSyst;
  int32_t Opcja1 = 0, Opcja2 = 0, Opcja3 = 0, Opcja4 = 0, Opcja5 = 0, Opcja6 = 0, Opcja7 = 0, Opcja8 = 0;
  int32_t PoprzRozlOpcja2 = 0;
  int32_t PoziomCen = 6;
  int32_t MagId = 0;
  int32_t KontrId = 0;
  AnsiString Kontrahent;
  AnsiString KontrahentSkrot;
  int32_t PlatnikId = 0;
  AnsiString Platnik;
  AnsiString PlatnikSkrot;
  AnsiString Ulica;
  AnsiString Kod;
  AnsiString Miasto;
  AnsiString Nip;
  AnsiString Adres;
  bool CzyDokOrg = false;
  int32_t IleFaktur = 0;
  AnsiString NaPrzelewie1;
  AnsiString NaPrzelewie2;
  AnsiString Powod1;
  AnsiString Powod2;
  int32_t Param1 = 0, Param2 = 0, Param3 = 0, Param4 = 0, Param5 = 0, Param6 = 0;
  AnsiString NazwaKasy;
  int32_t NumerKasy = 0;
  int32_t KasaId = 0;
  AnsiString NrDokOrg;
  int32_t OrgDokId = 0;
  int32_t TerminPlat = 0;
  int32_t FormaPlat = 0;
  double Razem = 0;
  double DoZaplaty = 0;
  double Zaplacono = 0;
  double Netto = 0;
  double Podatek = 0;
  bool CzyDokNastepny = false;
  double NettoNastepnego = 0;
  double PodatekNastepnego = 0;
  double NettoUslugi = 0, PodatekUslugi = 0;
  double NettoDet = 0, PodatekDet = 0;
  double NettoDetUslugi = 0, PodatekDetUslugi = 0;
  double NettoMag = 0, PodatekMag = 0;
  double NettoMagUslugi = 0, PodatekMagUslugi = 0;
  double Kwota1 = 0, Kwota2 = 0, Kwota3 = 0, Kwota4 = 0, Kwota5 = 0, Kwota6 = 0, Kwota7 = 0, Kwota8 = 0;
  double Kwota9 = 0, Kwota10 = 0, Kwota11 = 0, Kwota12 = 0, Kwota13 = 0, Kwota14 = 0, Kwota15 = 0, Kwota16 = 0;
  double SumDokWalutaPln = 0;
  bool CzyPoprawaFifo = false;
  bool CenySpBrutto = true;
  bool AkceptacjaDokumentu = false;
  int32_t PoprzOpcja1 = -1, PoprzOpcja5 = -1, PoprzOpcja8 = -1;
  int32_t PoprzKontrId = -1;
  int32_t WalIdPlatnosci = -1;
  double Kurs = 1.0;
  AnsiString PoprzNrDok;
  AnsiString DotyczyDok;
  AnsiString DokPow1;
  AnsiString GrupyGTU;
  AnsiString PodmiotPowiazany;
  AnsiString LicznikiPlatnosciDet;
};

class NormNaglDokRec : public DataRecBase, public NormNaglDokPola {
public:
  NormNaglDokRec() = default;
  NormNaglDokRec(const NormNaglDokRec& o) : DataRecBase(), NormNaglDokPola() { *this = o; }
  // Copies every field except Uzytkownik and Rozliczane.
  NormNaglDokRec& operator=(const NormNaglDokRec& o);

  // Empties every field except Uzytkownik and Rozliczane.
  void Czysc();

  // Short header of a head-office document (sklepId below 0) or of a shop document: ids, type,
  // dates, number and counterparty name. A missing document leaves the cleared header;
  // database errors pass on.
  void Wczytaj(TDmORXWDWykazy* wykazy, int32_t dokId, int32_t sklepId);
  // Empties the set and adds the goods of this document's positions.
  void WczytajTowary(TDmORXWDWykazy* wykazy, TMacSetOfIntegers* towary) const;

  void DodajTekst(int32_t znaczenie, const AnsiString& tekst);
  void DodajStawke(int32_t stawka, double netto, double podatek, double nettoDet, double podatekDet);
  void DodajWalute(int32_t walId, const AnsiString& nazwa, double walKwota, double dokKwota, double kurs);
  bool ZnajdzStawke(int32_t stawka, RozbicieDokRec& rek) const;

  double GetNetto() const;
  double GetPodatek() const;
  double GetZaplacono() const;
  double GetRazem() const;
  double GetDoZaplaty() const;
  double GetNettoMag() const;
  double GetPodatekMag() const;
  double GetNettoDet() const;
  double GetPodatekDet() const;

  UzytkRec Uzytkownik;
  std::vector<AnsiString> Teksty;
  RozbicieDokBuf Rozbicie;
  RozbicieDokBuf RozbicieNastepnego;
  DokWalutaBuf Waluty;
  NormNaglDokBuf Rozliczane;

private:
  double Udzial() const;
};
