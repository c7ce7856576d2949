// Records of a document's additional data that the document printouts print row by row: the
// documents still to be paid per currency, the interest rows of an interest note, the KSeF
// acknowledgment, the excise groups, the reasons of a correction, the advance invoices and
// the corrected invoices. Each is a plain record; whoever loads the printed document's data
// fills them.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"
#include "platform/suite/ORXDaneFakturyKorygowanej.h"

// A document still to be paid, of the company's side (receivable) or the other's (liability).
struct TORXDokDoZaplaty {
  bool Naleznosc = false;
  TDateTime Data, Termin;
  AnsiString NrDok;
  int DniSpoznienia = 0;
  double Wartosc = 0, Pozostalo = 0;
};

// The documents to pay of one currency.
struct TORXDokDoZaplatyWWalucie {
  int WalId = -1;
  AnsiString KodWaluty;
  std::vector<TORXDokDoZaplaty> Dokumenty;
};

// The documents to pay of a counterparty by currency, with the currency chosen for printing.
class TORXListaDokDoZaplaty {
public:
  // Reads the active invoices of a counterparty that are not paid in full (DoZaplaty beyond
  // Zaplacono): its sale invoices and their corrections as receivables, its purchase invoices
  // and their corrections as liabilities, grouped by the currency they are paid in (the home
  // currency first, then by currency id), each currency's documents by due date; days
  // overdue counted to `naDzien`. The first currency is chosen.
  void Wczytaj(class TDmORXWDWykazy* wykazy, int kontrId, TDateTime naDzien);

  std::vector<TORXDokDoZaplatyWWalucie> Waluty;
  int Ustawiona = -1;  // index into Waluty, -1: none chosen

  // The number of currencies and the choice of one (false, nothing changed, outside them).
  int GetIloscList() const { return static_cast<int>(Waluty.size()); }
  bool UstawListe(int i) {
    if (i < 0 || i >= GetIloscList()) return false;
    Ustawiona = i;
    return true;
  }

  const TORXDokDoZaplatyWWalucie* GetUstawionaLista() const {
    return Ustawiona >= 0 && Ustawiona < static_cast<int>(Waluty.size()) ? &Waluty[static_cast<size_t>(Ustawiona)]
                                                                        : nullptr;
  }
  int GetIloscWszystkichWWalucie() const {
    const TORXDokDoZaplatyWWalucie* l = GetUstawionaLista();
    return l ? static_cast<int>(l->Dokumenty.size()) : 0;
  }
  // Row i of the chosen currency; null outside it.
  const TORXDokDoZaplaty* GetDokDoZaplatyWWalucie(int i) const {
    const TORXDokDoZaplatyWWalucie* l = GetUstawionaLista();
    return l && i >= 0 && i < static_cast<int>(l->Dokumenty.size()) ? &l->Dokumenty[static_cast<size_t>(i)] : nullptr;
  }
};

// An interest row of an interest note.
struct TORXWyliczoneOdsetki {
  int Numer = 0;
  double Procent = 0, Zadluzenie = 0, Odsetki = 0;
  TDateTime DataOd, DataDo;
  AnsiString NrDok, Nazwa;
};

// A document acknowledged by KSeF.
struct TORXDokumentUPO {
  AnsiString NumerKSeF, NumerFaktury, NIPSprzedawcy;
  TDateTime DataWystawienia, DataPrzeslania, DataNadaniaNumeru;
  AnsiString SkrotDokumentu;
};

// The official acknowledgment of receipt of a KSeF session.
struct TORXDaneUPOZKSeF {
  bool Jest = false;
  AnsiString NazwaPodmiotu, NumerReferencyjnySesji, TypKontekstu, IdentyfikatorKontekstu, NazwaStrukturyLogicznej,
      KodFormularza;
  std::vector<TORXDokumentUPO> Dokumenty;
  int GetIleDokumentow() const { return static_cast<int>(Dokumenty.size()); }
};

// The excise of one excise group of a document's positions; Id below 0: the group of sets.
struct TORXWartoscWGrupieAkcyzowej {
  int Id = 0;
  AnsiString Nazwa, Kod;
  int IlePozycji = 0;
  double Wartosc = 0;
};

// A reason of a correction with the texts before and after it.
struct TORXPowodKorekty {
  AnsiString Opis, Przed, Po;
  bool Flaga = false;
};

// The advance invoices a final invoice accounts for.
struct TORXFakturaZaliczkowa {
  AnsiString NrDok;
  TDateTime Data;
  double Kwota = 0;
};


// A batch of a position as its batch line prints it: its delivery, numbers, expiry,
// supplier and descriptions, its quantity, stock at the start and the end, net purchase price
// and the quantities delivered and remaining.
struct TORXPartiaLinii {
  TDateTime DataDostawy, DataWaznosci;
  AnsiString NrDostawy, NrPartii, Dostawca, NIPDostawcy;
  AnsiString DodOpis[4];
  double Ilosc = 0, StanPocz = 0, StanKonc = 0, CenaZak = 0, Dostarczono = 0, Pozostalo = 0;
};

// An entry of an automatic packaging turnover: goods item, VAT rate and its own code.
struct TORX_AutoObrOpak_Pozycja {
  int TowId = 0;
  int16_t Stawka = 0;
  AnsiString Kod;
};

// An automatic packaging turnover of a document: kind 1 the deposit-return one (DRS), any
// other the returnable packaging; its document (may be absent) and its entries, one per
// position of that document in their order.
struct TORX_AutoObrOpak_Dokument {
  int Rodzaj = 0;
  class TDmORXDokument* Dokument = nullptr;
  std::vector<TORX_AutoObrOpak_Pozycja> Pozycje;
  int IlePozycji() const { return static_cast<int>(Pozycje.size()); }
  const TORX_AutoObrOpak_Pozycja* KolejnaPozycja(int r) const {
    return r >= 0 && r < IlePozycji() ? &Pozycje[static_cast<size_t>(r)] : nullptr;
  }
};

// What the document model keeps of a document besides its rows: the interest it computed
// (DokOdsetki) and the KSeF acknowledgment of its session (DokUPO, DokUPODok), read once.
class TORXDodatkoweDaneDok {
public:
  void Wczytaj(class TDmORXWDWykazy* wykazy, int dokId);
  int GetIleWyliczonychOdsetek() const { return static_cast<int>(Odsetki.size()); }
  // Row i of the interest; null outside them.
  const TORXWyliczoneOdsetki* GetWyliczoneOdsetki(int i) const {
    return i >= 0 && i < GetIleWyliczonychOdsetek() ? &Odsetki[static_cast<size_t>(i)] : nullptr;
  }
  const TORXDaneUPOZKSeF* GetDaneUPOZKsef() const { return &UPO; }

  std::vector<TORXWyliczoneOdsetki> Odsetki;
  TORXDaneUPOZKSeF UPO;
};
