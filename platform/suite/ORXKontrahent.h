// TDmORXKontrahent: a counterparty of the suite (table Kontrahent) with its additional
// addresses (KontrAdres, numbered from 0) and its descriptions by meaning (KontrOpis), and the
// counterparty macros of the document printouts.
#pragma once

#include <vector>

#include "platform/rtl/AnsiString.h"
#include "platform/suite/ORXElementyDok.h"

class TDmORXDokument;

// Fields of an address (GetPoleAdresu).
enum TORXTypPolaAdresuKontr {
  pakNazwa = 1, pakUlica = 2, pakKod = 3, pakMiejscowosc = 4, pakFax = 5, pakTelefon = 6, pakEmail = 7,
  pakKomentarz = 8, pakCzesc4 = 13, pakNrDomu = 14, pakNrLokalu = 15,
};

class TDmORXKontrahent : public TDmORXElementDok {
public:
  using TDmORXElementDok::TDmORXElementDok;

  // The stored columns; the setters serve objects that are filled from texts (the data of a
  // counterparty before and after a correction).
  AnsiString Nazwa, Skrot, Ulica, NrDomu, NrLokalu, Kod, Miasto, NIP, KodKontr, NrAnalityki, KodKarty, Bank,
      Konto, Telefon, Fax, Email, NaPrzelewie1, NaPrzelewie2, Pesel;
  bool OsobaFizyczna = false, Zapomniana = false;
  // Kept only with the data a document stored: the post office, the administrative units and
  // the country as they stood then.
  AnsiString Poczta, Gmina, Powiat, Wojewodztwo, KodKraju, NazwaKraju;

  const AnsiString& GetNazwa() const { return Nazwa; }
  const AnsiString& GetNIP() const { return NIP; }
  bool GetOsobaFizyczna() const { return OsobaFizyczna; }
  bool CzyOsobaZapomniana() const { return Zapomniana; }
  // The main address in one line (GenerujAdres of the stored columns).
  AnsiString GetAdres() const;

  // Field of additional address nr; "" for a number without an address.
  AnsiString GetPoleAdresu(int nr, int pole) const;
  int GetIloscAdresow() const { return static_cast<int>(adresy_.size()); }
  // Description of a meaning; meaning 61 is the number of additional addresses.
  AnsiString GetOpisy(int znaczenie) const;
  // Sets the description of a meaning in this object only.
  void SetOpisy(int znaczenie, const AnsiString& tekst);
  void PodstawKodINazweKrajuHistoryczne(const AnsiString& kod, const AnsiString& nazwa) {
    KodKraju = kod;
    NazwaKraju = nazwa;
  }
  // Stores a description of the counterparty (replacing the one of that meaning).
  static void AktualizujOpisKontrahenta(TDmORXWDWykazy* wykazy, int kontrId, int znaczenie, const AnsiString& tekst);

  // ---- the issuer of a document (ORXKontrahentWystawca.cpp)
  // Sets the object up as the company printed as a shop: the company's counterparty with the
  // historical data `histId` applied when above 0 (the document's counterparty id and the
  // last argument are taken for the suite's signature).
  void UstawJakDlaSklepu(int kontrId, int histId, int);
  // True when a shop keeps the warehouse among its own (SklepMagazyn); the shop's id then.
  static bool CzyMagIdUzywanyPrzezSklep(TDmORXWDWykazy* wykazy, int magId, int, int& sklepId, AnsiString& tekst,
                                        bool& flaga, int);

  // "street house/flat, postcode town, fourth part", parts left out when empty.
  static AnsiString GenerujAdres(const AnsiString& ulica, const AnsiString& kod, const AnsiString& miasto,
                                 const AnsiString& czesc4, const AnsiString& nrDomu, const AnsiString& nrLokalu);
  // "street house/flat".
  static AnsiString GenerujUlicaPoStaremu(const AnsiString& ulica, const AnsiString& nrDomu, const AnsiString& nrLokalu);

  // The counterparty macros: when one of the counterparty's field names (Nazwa, Skrot, Adres,
  // Ulica, NrDomu, NrLokalu, KodKontr, KodKarty, Kod, Miasto, NIP, Telefon, Fax, Email, Bank,
  // Konto, NrAnal, Pesel, NaPrzelewie1, NaPrzelewie2; NIPZOpisem, the tax number labelled
  // "NIP: " or, for another country's number, "Nr VAT: ", nothing without one) follows
  // `prefiks` right after the "%" at `pozycja`, writes the field into `wynik`, moves `pozycja`
  // onto the last character of the name and answers true. "Jest{text}" yields the text when
  // the counterparty is there and nothing when not. A null counterparty yields empty fields. `dokument` and `platnik`
  // are taken for the suite's signature; the fields do not depend on them.
  static bool ObsluzTekstSpecWydrukuDlaKontrahenta(const TDmORXKontrahent* kontrahent, AnsiString& wynik,
                                                   const AnsiString& tekst, int& pozycja, const char* prefiks,
                                                   const TDmORXDokument* dokument, bool platnik);

protected:
  const char* SqlWiersza() const override;
  void Wczytaj(const TKMQuery& q) override;

private:
  struct Adres {
    AnsiString pola[16];
  };
  std::vector<Adres> adresy_;
  std::vector<std::pair<int, AnsiString>> opisy_;
};
