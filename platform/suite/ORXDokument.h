// TDmORXDokument: a stored document of the suite as the document printouts read it: the Dok
// row, its counterparty (DokKontr), till (DokKasa), the values kept in DokDane (payer, bank
// account, payment form and currencies, the suite's enumerations), its texts by meaning
// (TekstDok), its currencies (DokWaluta), its exchange-rate table (DokKurs), the previous
// document (Zaleznosc), the documents that follow it and the documents it settles
// (Rozlicza). Reading an id that has no Dok row leaves the document new.
#pragma once

#include <cmath>
#include <map>
#include <string>
#include <memory>
#include <vector>

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"
#include "platform/suite/ORXElementyDok.h"

// The currencies of a document: one entry per currency with its amount in that currency,
// the same amount in the document's currency and the rate.
class TDmORXDokWaluty {
public:
  struct Wpis {
    int WalId = 0;
    double WalKwota = 0, DokKwota = 0, Kurs = 0;
  };
  int GetIloscWalut() const { return static_cast<int>(wpisy_.size()); }
  int GetWalId(int i) const { return wpisy_.at(static_cast<size_t>(i)).WalId; }
  double GetWalKwota(int i) const { return wpisy_.at(static_cast<size_t>(i)).WalKwota; }
  double GetDokKwota(int i) const { return wpisy_.at(static_cast<size_t>(i)).DokKwota; }
  double GetKurs(int i) const { return wpisy_.at(static_cast<size_t>(i)).Kurs; }
  // Index of a currency id, -1 when the document has none of it.
  int IndeksWaluty(int walId) const;
  void Dodaj(const Wpis& w) { wpisy_.push_back(w); }
  void Czysc() { wpisy_.clear(); }

private:
  std::vector<Wpis> wpisy_;
};

// The exchange-rate table of a document, addressed by meaning.
class TDmORXDokKursy {
public:
  struct Wpis {
    int Znaczenie = 0, WalId = 0;
    double Kurs = 0;
    TDateTime Data;
    AnsiString NrTabeli;
  };
  int GetIlosc() const { return static_cast<int>(wpisy_.size()); }
  // Entry i in meaning order; raises out of range.
  const Wpis& GetWpis(int i) const { return wpisy_.at(static_cast<size_t>(i)); }
  // Index of the entry of that meaning, -1 when there is none.
  int ZnajdzZnaczenie(int znaczenie) const;
  // The entry of a meaning (zeros and "" when there is none).
  double GetKurs(int znaczenie) const { return Wez(znaczenie).Kurs; }
  int GetWalId(int znaczenie) const { return Wez(znaczenie).WalId; }
  AnsiString GetNrTabeli(int znaczenie) const { return Wez(znaczenie).NrTabeli; }
  TDateTime GetData(int znaczenie) const { return Wez(znaczenie).Data; }
  // The first meaning at or after `od` whose currency is walId; -1 when none.
  int ZnajdzKolejneZnaczenieWaluty(int walId, int od = 0) const;
  void Dodaj(const Wpis& w) { wpisy_.push_back(w); }
  void Czysc() { wpisy_.clear(); }
  // Takes every entry of another table in place of its own.
  void KopiujKursy(const TDmORXDokKursy& z) { wpisy_ = z.wpisy_; }

private:
  const Wpis& Wez(int znaczenie) const;
  std::vector<Wpis> wpisy_;
};

class TDmORXPozycjeDok;
class TDmORXRozbicieDok;
class TORXDokumentWalutowy;
class TORXDodatkoweDaneDok;
class TORXListaDokDoZaplaty;

class TDmORXDokument : public TDmORXElementDok {
public:
  TDmORXDokument(void* owner, TDmORXWDWykazy* wykazy);
  ~TDmORXDokument() override;

  // ---- held in memory for the printouts (ORXDokumentPamiec.cpp): changes are not saved
  // The document's positions, read on first use (TDmORXPozycjeDok::WczytajDoPamieci).
  TDmORXPozycjeDok* GetPozycje();
  // The VAT breakdown, read on first use.
  TDmORXRozbicieDok* GetRozbicie();
  bool GetCenySprzedazyBrutto() const { return cenySpBrutto_; }
  bool GetCenyZakupuBrutto() const { return cenyZakBrutto_; }
  int GetParam2() const { return param2_; }
  int GetOpcja1() const { return opcja1_; }
  int GetOpcja5() const { return opcja5_; }
  // The gastronomy-service setting: 0 none, else the kind of service list (2: the second).
  int GetUslugiGastro() const { return E("UslugiGastro"); }
  // ---- a shop copy (SklepDok row of the document) and its issuer
  // The shop the document came from and its ids there (-1 for a local document and for ids
  // the copy does not hold); GetKopiaZeSklepu tells a copy.
  int GetSklepId() const { return sklepId_; }
  int GetSklepDokId() const { return sklepDokId_; }
  int GetSklepUzId() const { return sklepUzId_; }
  int GetSklepMagId() const { return sklepMagId_; }
  int GetSklepKasaId() const { return sklepKasaId_; }
  int GetSklepKBId() const { return IdDanych("SklepKBId"); }
  // Reads the copy of shop `sklepId` whose id there is `sklepDokId`; a copy that is not here
  // leaves the document new.
  void OdczytajKopieZeSklepu(int sklepId, int sklepDokId, bool);
  // The previous document of a shop copy in that shop (SklepZaleznosc), -1 when none.
  int GetPoprzedniSklepId() const { return poprzedniSklepId_; }
  int GetPoprzedniSklepDokId() const { return poprzedniSklepDokId_; }
  // The record of the issuer's historical data named by the document (KontrHist), -1 none.
  int GetDaneWystId() const { return IdDanych("DaneWystId"); }
  int GetSklepDaneWystId() const { return IdDanych("SklepDaneWystId"); }
  // The shop whose own warehouse is the document's (Sklep.MagId), -1 when none.
  int WystawcaDokumentuPoMagId() const;
  // The orders (kind 49) whose numbers text 137 lists, separated by ";": per goods item the
  // ordered quantity summed over them and the date of the first order holding it; `sa` tells
  // whether any order was found.
  static void OdczytajDatyIIlosciZZamowienDlaDokRealizujacego(TDmORXDokument* dokument, bool& sa,
                                                              std::map<int, long double>* ilosci,
                                                              std::map<int, TDateTime>* daty);
  // The V7 type marks of the document for the VAT records: "FP" for an invoice to receipts
  // and its correction (kinds 36, 37), "VAT_RR" for a flat-rate farmer's VAT invoice, joined
  // by a blank; "" for none.
  static AnsiString OznaczeniaTypDokV7(const TDmORXDokument* dokument);
  // The automatic packaging turnover the document generated: its following documents of
  // kind 1 marked automatic (DokDane.ObrOpakAutomatyczny), of the DRS kind when marked
  // AutoObrOpakDRS, else of the returnable kind (index 0 returnable, 1 DRS; null: none).
  void WczytajAutoObrOpak();
  TDmORXDokument* GetAutoObrOpak(bool drs) const { return autoObrOpak_[drs ? 1 : 0].get(); }
  // A generated document of a kind asked for holds positions.
  bool CzySaPozycjeAutoObrOpak(bool zwrotne, bool drs);
  // The takings of the automatic packaging turnover: the sum over its returnable (`zwr`)
  // and DRS (`drs`) documents of their net (`netto`) and tax (`podatek`) amounts; with
  // `tylkoZFaktura` only the turnovers settled together with the document
  // (JakRozliczacOpakowania 0). The Wal form takes each turnover's amounts in this document's
  // currency (its currency view after this document; the home amounts without a view).
  double PrzychodAutoObrOpak(bool zwr, bool drs, bool netto, bool podatek, bool tylkoZFaktura);
  double WalPrzychodAutoObrOpak(bool zwr, bool drs, bool netto, bool podatek, bool tylkoZFaktura);
  // The turnover is stored as packaging taken back (its documents' totals sum below 0): the
  // printout shows its amounts with the sign changed.
  bool CzyZmienicZnakDlaWyswietlanychKwotAutoObrOpak();

  // A document related to this one: id, kind and whether it is active.
  struct Powiazany {
    int DokId = 0, TypDok = 0;
    bool Aktywny = false;
    AnsiString NrDok;
    TDateTime Data;
    // The row's own values: Opcja (Zaleznosc.Opcja4 of a following document, Rozlicza.Opcja2
    // of a settling one, Rozlicza.Opcja6 of a settled one), the commission and interest of a
    // settled row, what was paid, for what, the row's comment and its additional date.
    int Opcja = 0;
    double Prowizja = 0, Odsetki = 0, Zaplacono = 0;
    double Rozliczenie = 0;  // the amount the settlement settles (Rozlicza.Kwota; below 0 a liability)
    AnsiString ZaCo{}, KomentarzWB{};
    TDateTime DataDod{};
    // A following document that is a shop's copy: the shop and its id there (-1: local).
    int SklepId = -1, SklepDokId = -1;
  };

  int GetTypDok() const { return typDok_; }
  const AnsiString& GetNrDok() const { return nrDok_; }
  TDateTime GetData() const { return data_; }
  TDateTime GetDataDod() const { return dataDod_; }
  TDateTime GetDataPom() const { return dataPom_; }
  TDateTime GetZmiana() const { return zmiana_; }
  bool GetAktywny() const { return aktywny_; }
  int GetMagId() const { return magId_; }
  int GetUzId() const { return uzId_; }
  int GetKasaId() const { return kasaId_; }
  int GetKontrId() const { return kontrId_; }     // -1 without a counterparty
  int GetPlatnikId() const { return platnikId_; } // -1 without a payer
  int GetKBId() const { return kbId_; }           // -1 without a bank account
  int GetPoziomCen() const { return poziomCen_; }
  int GetOpcja8() const { return opcja8_; }
  int GetParam1() const { return param1_; }
  int GetTerminPlatnosci() const { return terminPlat_; }
  int GetFormaPlatnosci() const { return formaPlat_; }
  double GetNetto() const { return netto_; }
  double GetPodatek() const { return podatek_; }
  double GetKwota2() const { return kwota2_; }
  // The document's amounts Kwota1 to Kwota16 (a till document's payments: 4 cheques, 5 cards,
  // 6 vouchers, 7 euro in the home currency, 8 euro, 10 to 12 other forms).
  double GetKwota(int n) const { return n >= 1 && n <= 16 ? kwoty_[n] : 0; }
  double GetDoZaplaty() const { return doZaplaty_; }
  double GetZaplacono() const { return zaplacono_; }
  // What has been paid so far (the flag is the suite's and changes nothing here) and the tax
  // in it: the paid amount's share of the document's tax in its total (rounded to 2; 0 for a
  // document whose total is 0). GetZaplaconoPodatek is the same tax.
  double PoliczIleDotychczasZaplacono(bool) const { return zaplacono_; }
  double PoliczIleDotychczasZaplaconoVat(bool) const;
  double GetZaplaconoPodatek() const { return PoliczIleDotychczasZaplaconoVat(false); }
  // What the customer paid at the till with the document (DokDane.ZaplaconoWKasie).
  double GetZaplaconoWKasie() const { return zaplaconoWKasie_; }
  // The external counterparty the document names (DokDane.ExtKontrId), -1 when none.
  int GetExtKontrId() const { return extKontrId_; }
  // The document's foreign currency, -1 in the home currency; the currency it is paid in,
  // -1 for the home currency.
  int GetWalId() const { return walId_; }
  int GetWalIdPlatnosci() const { return walIdPlatnosci_; }
  // Code of the payment currency (the home currency's code when it has none).
  AnsiString GetKodWalutyPlatnosci() const;

  // The suite's enumerations kept with the document (DokDane).
  int GetRodzajKontraktu() const { return E("RodzajKontraktu"); }
  int GetRodzajSprzedazy() const { return E("RodzajSprzedazy"); }
  int GetTypSprzedazy() const { return E("TypSprzedazy"); }
  bool GetFakturaRatalna() const { return E("FakturaRatalna") != 0; }
  int GetTypSprzedazyKlienta() const { return E("TypSprzedazyKlienta"); }
  int GetRodzajRachunkuKlienta() const { return E("RodzajRachunkuKlienta"); }
  int GetStatusWydaniaWorkowDRS() const { return E("StatusWydaniaWorkowDRS"); }
  int GetStatusWysylkiDoKSeF() const { return E("StatusWysylkiKSeF"); }
  int GetRodzajWysylkiDoKSeF() const { return E("RodzajWysylkiKSeF"); }
  int GetRodzajZakupu() const { return E("RodzajZakupu"); }
  int GetTypZakupu() const { return E("TypZakupu"); }  // 3: a purchase invoice received through KSeF
  int GetTypPlatnosci() const { return E("TypPlatnosci"); }
  int GetTypPlatnosciBank() const { return E("TypPlatnosciBank"); }
  int GetRodzajPlatnosci() const { return E("RodzajPlatnosci"); }
  bool GetRozliczenieSieciowe() const { return E("RozliczenieSieciowe") != 0; }
  int GetStatusReklamacji() const { return E("StatusReklamacji"); }
  int GetStatusWezwaniaDoZaplaty() const { return E("StatusWezwania"); }
  int GetInterpretacjaZwrotu() const { return E("InterpretacjaZwrotu"); }
  int GetStatusPlanuProdukcji() const { return E("StatusPlanuProdukcji"); }
  int GetTypPlatnosciTesmaro() const { return E("TypPlatnosciTesmaro"); }
  int GetRodzajObrotuOpakowaniami() const { return E("RodzajObrotuOpakowaniami"); }
  int GetRodzajMW() const { return E("RodzajMW"); }  // 1: an MW document of a purchase
  bool GetObrOpakAutomatyczny() const { return E("ObrOpakAutomatyczny") != 0; }
  bool GetDokumentZPlanuProdukcji() const { return E("DokumentZPlanuProdukcji") != 0; }
  bool GetZerowyVAT() const { return E("ZerowyVAT") != 0; }
  int GetRodzajKartyPrzewozu() const { return E("RodzajKartyPrzewozu"); }
  bool GetWydrukKalkulacjiJakoReceptura() const { return E("WydrukKalkulacjiJakoReceptura") != 0; }
  bool GetPlatnoscSplitPayment() const { return E("PlatnoscSplitPayment") != 0; }
  int GetRodzajPlatnosciBank() const { return E("RodzajPlatnosciBank"); }
  int GetTypOperacjiSejfowej() const { return E("TypOperacjiSejfowej"); }
  // The advance-invoice type of an invoice: 0 none, 1 an advance invoice, 2 the final one.
  int GetFakturaZaliczkowa() const { return E("FakturaZaliczkowa"); }
  // A VAT RR purchase invoice: RodzajFakturyRR 1 is one of the agricultural producer's own
  // (zwykla true), 2 one of the third form (zwykla false).
  bool CzyFakturaVatRR(bool zwykla) const { return E("RodzajFakturyRR") == (zwykla ? 1 : 2); }
  double GetRabatProcentowy() const { return rabat_; }

  // Set by the caller for the printout of the document's KSeF acknowledgment (UPO).
  bool FWydrukUPO = false;
  // A retail sale document (read with the document).
  bool FSprzedazDetaliczna = false;
  TDateTime GetDataWystKSeF() const { return dataKSeF_; }

  // Texts by meaning ("" when the document has none).
  AnsiString GetTekst(int znaczenie) const;
  // Additional data of an invoice made from receipts: the texts 281, 282, ... (i from 0).
  AnsiString GetDodatkoweDane(int i) const { return GetTekst(281 + i); }
  void SetTekst(int znaczenie, const AnsiString& tekst) { teksty_[znaczenie] = tekst; }
  // Whether the document stores the payer's data (platnik true) or the counterparty's data of
  // its own for the printouts: any of their name, address or NIP texts holds more than blanks.
  bool CzySaJakiesDaneKontrahentaDlaWydruku(bool platnik) const;
  // Stores a text of a document (replacing the one of that meaning).
  static void AktualizujTekstDokumentu(TDmORXWDWykazy* wykazy, int dokId, int znaczenie, const AnsiString& tekst);

  TDmORXDokWaluty* GetWaluty() { return &waluty_; }
  TDmORXDokKursy* GetKursy() { return &kursy_; }
  const TDmORXDokKursy* GetKursy() const { return &kursy_; }
  int GetPoprzedniDokId() const { return poprzedniDokId_; }  // -1 when none
  const std::vector<Powiazany>& GetDokumentyNastepne() const { return nastepne_; }  // by id
  const std::vector<Powiazany>& GetDokumentyRozliczane() const { return rozliczane_; }  // by id
  // The documents that settle this one, by id.
  const std::vector<Powiazany>& GetDokumentyRozliczajace() const { return rozliczajace_; }
  // ---- the settled documents as the printouts rework them (ORXDokumentPamiec.cpp)
  // The settled list, changed in memory.
  std::vector<Powiazany>& GetDokumentyRozliczaneDoZmiany() { return rozliczane_; }
  // Appends (DodajStary) or inserts at `indeks` (WstawStary) an existing document as a
  // settled row; the row's index.
  int DodajStary(int dokId);
  int WstawStary(int indeks, int dokId);
  // The balance of the settled list: `kwota` less what its rows paid (rounded to 2).
  void AktualizujSaldo(double kwota, bool);
  double GetSaldoRozliczanych() const { return saldoRozliczanych_; }
  // The settlement type of a bank document (2: a commission).
  int GetTypRozrachunkuBank() const { return E("TypRozrachunkuBank"); }
  // How a packaging document is settled: 0 paid with the invoice.
  int GetJakRozliczacOpakowania() const { return E("JakRozliczacOpakowania"); }
  // The procedure (0 to 2) of an automatic packaging-turnover document.
  int GetPostepowanieObrOpak() const { return E("PostepowanieObrOpak"); }
  // ---- additional data (ORXDodatkoweDaneDok.cpp): the computed interest and the KSeF
  // acknowledgment, read on first use; the documents to pay of a payment demand (kind 141):
  // its counterparty's unpaid invoices by currency, counted overdue to the document's date,
  // read on first use.
  TORXDodatkoweDaneDok* GetDodatkoweDane();
  bool CzyJestListaDokDoZaplaty() const { return typDok_ == 141; }
  TORXListaDokDoZaplaty* GetListaDokDoZaplatyWgWalut();
  double GetRazem() const { return razem_; }
  int GetKolejnyWDniu() const { return kolejnyWDniu_; }

  int GetIloscPozycji() const { return iloscPozycji_; }

  // The payment date: the document's date (its additional date for purchase invoices of
  // kinds 31 and 32) plus the payment term in days.
  static TDateTime UstalDatePlatnosci(int typDok, TDateTime data, TDateTime dataDod, int termin);

  // ---- the currency view (ORXDokumentWalutowy.cpp)
  // Builds the document's currency view in the currency of `wzor` (null: its own); a view
  // already built is kept unless `ponownie`; `bezPozycji` builds totals and breakdown only.
  // Without a rate above 0 the document has no view.
  void InicjujDokumentWalutowy(TDmORXDokument* wzor, bool ponownie, bool bezPozycji);
  bool CzyZainicjowanoDokumentWalutowy() const { return walutowy_ != nullptr; }
  // The view, null when not initialised.
  TORXDokumentWalutowy* GetDokumentWalutowy() const { return walutowy_.get(); }
  // The inner document of a currency view (held in memory, never read from the database).
  bool CzyWidokWalutowy() const { return widokWalutowy_; }

  // ---- a document built in memory (ORXDokumentPamiec.cpp): never saved
  // Makes the document a new one of kind `typDok`: no positions, texts, rates, related
  // documents, amounts or VAT rows.
  void NowyWPamieci(int typDok);
  void SetCenySprzedazyBrutto(bool v) { cenySpBrutto_ = v; }
  void SetCenyZakupuBrutto(bool v) { cenyZakBrutto_ = v; }
  void SetParam2(int v) { param2_ = v; }
  void SetRodzajZakupu(int v) { e_["RodzajZakupu"] = v; }
  void SetTypZakupu(int v) { e_["TypZakupu"] = v; }
  // Amount n (1 to 16); amount 2 is the one GetKwota2 reads.
  void SetKwota(int n, double v);
  // Totals the positions: each VAT rate's row sums the purchase and sale values of its lines
  // in the document's direction (2 places), the net, tax and total follow the rows. With
  // `zCen` each position is valued from its price first (its stored net and tax dropped).
  void WysumujPozycje(bool zCen);
  // The code of the document's currency i (DokWaluta order); "" when there is none.
  AnsiString GetKodWaluty(int i) const;
  // The rate of a currency invoice (kind 39): its first rate entry, 0 without one.
  double GetKurs10() const { return kursy_.GetIlosc() > 0 ? kursy_.GetWpis(0).Kurs : 0.0; }
  // The document a replica (kind 65) points at (DokDane.ReplikaDokId), read on first use and
  // kept by this one; null for a document that points at none.
  TDmORXDokument* GetReplikaWskazywana();

protected:
  const char* SqlWiersza() const override;
  void Wczytaj(const TKMQuery& q) override;

private:
  int E(const char* nazwa) const;
  void WczytajDane(int id);
  void WczytajPowiazane(int id);

  int typDok_ = 0, magId_ = 0, uzId_ = 0, kasaId_ = 0, kontrId_ = -1, platnikId_ = -1, kbId_ = -1;
  int poziomCen_ = 0, opcja8_ = 0, param1_ = 0, terminPlat_ = 0, formaPlat_ = 0, walId_ = -1, walIdPlatnosci_ = -1;
  int poprzedniDokId_ = -1, iloscPozycji_ = 0;
  AnsiString nrDok_;
  TDateTime data_, dataDod_, dataPom_, zmiana_, dataKSeF_;
  bool aktywny_ = false;
  double kwoty_[17] = {};
  double netto_ = 0, podatek_ = 0, kwota2_ = 0, doZaplaty_ = 0, zaplacono_ = 0, rabat_ = 0;
  std::map<AnsiString, int> e_;
  std::map<int, AnsiString> teksty_;
  TDmORXDokWaluty waluty_;
  TDmORXDokKursy kursy_;
  std::vector<Powiazany> nastepne_, rozliczane_, rozliczajace_;
  void WczytajPamiec(const TKMQuery& q);
  int IdDanych(const char* kolumna) const;
  double saldoRozliczanych_ = 0, zaplaconoWKasie_ = 0;
  int extKontrId_ = -1;
  int poprzedniSklepId_ = -1, poprzedniSklepDokId_ = -1;
  double razem_ = 0;
  int kolejnyWDniu_ = 0;
  int sklepId_ = -1, sklepDokId_ = -1, sklepUzId_ = -1, sklepMagId_ = -1, sklepKasaId_ = -1;
  std::map<std::string, int> idDanych_;
  bool cenySpBrutto_ = false, cenyZakBrutto_ = false;
  int param2_ = 0, opcja1_ = 0, opcja5_ = 0;
  std::unique_ptr<TDmORXPozycjeDok> pozycjeDok_;
  std::unique_ptr<TDmORXRozbicieDok> rozbicie_;
  std::unique_ptr<TDmORXDokument> autoObrOpak_[2];
  friend class TORXDokumentWalutowy;
  std::unique_ptr<TORXDokumentWalutowy> walutowy_;
  bool widokWalutowy_ = false;
  std::unique_ptr<TORXDodatkoweDaneDok> dodatkoweDane_;
  std::unique_ptr<TORXListaDokDoZaplaty> dokDoZaplaty_;
  int replikaDokId_ = -1;
  std::unique_ptr<TDmORXDokument> replika_;
};

// Whether a document (a purchase, a sale) is kept in a foreign currency.
bool CzyDokumentWWalucieObcej(const TDmORXDokument* dokument);
bool CzyDokumentZakupuWWalucieObcej(const TDmORXDokument* dokument);
bool CzyDokumentSprzedazyWWalucieObcej(const TDmORXDokument* dokument);
// Whether a purchase kind is a foreign-currency purchase (kinds 2 and 3: import, intra-EU).
bool CzyRodzajZakupuWalutowy(int rodzajZakupu);
