// TDmORXPozycjeDok: the document-position object over a positions query of the suite schema.
// A caller installs a query-preparation closure that writes the SQL; WczytajZBazy creates the
// query on the lists object's connection, hands it to the closure, opens it and stands on
// its first row. The getters read the current row; GetQuery() walks the rows.
//
// How quantities and values are computed (every report kind relies on this; it matches the
// SQL value expressions of the report utilities, SqlIlosc / SqlWartoscZakupu /
// SqlWartoscSprzedazy in their plain form):
//
//   columns read (each optional; absent or null reads as 0 unless said otherwise):
//     IloscPlus, IloscMinus, CenaMag, CenaDet, CenaPoRabacie, Wartosc, Stawka, Netto, Podatek,
//     TypPoz
//   quantities (unrounded; callers round to 3 places):
//     effective = IloscPlus - IloscMinus, plus = IloscPlus, minus = IloscMinus
//   rate r = Stawka / 10000 when Stawka > 0, else 0 (zero rate and exempt goods: no VAT)
//   NettoIPodatek kind k = 3 x variant + basis; variant 0 effective, 1 plus, 2 minus gives
//   the quantity q; f = q / effective scales the values stored for the whole position:
//     basis 0 purchase (Zak):
//       Netto stored and effective <> 0:  net = Netto x f,
//                                         VAT = Podatek x f (Podatek null: round(net x r, 2))
//       otherwise:                        net = round(q x round(CenaMag, 2), 2),
//                                         VAT = round(net x r, 2)
//     basis 1 sale (Sprz):
//       Wartosc stored and effective <> 0: net = Wartosc x f
//       otherwise:                         net = round(q x CenaPoRabacie, 2)
//       VAT = round(r x round(net x (1 + r), 2) / (1 + r), 2)   (0 when r = 0)
//     basis 2 warehouse (Mag):            net = round(q x round(CenaMag, 2), 2),
//                                         VAT = round(net x r, 2)
//   Scaled stored values (f <> 1) are rounded to 2 places; with f = 1 they are taken as
//   stored. Stored values carry the sign of the effective quantity (an issue has negative
//   Netto/Wartosc), so the minus variant of a pure issue gives positive values.
//   GetCenaPoRabacie: the CenaPoRabacie column; without it Wartosc / effective (0 when the
//   effective quantity is 0). GetTypPozycji: TypPoz.
//   The optional overrides of NettoIPodatek are accepted and must be off (false/0).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/rtl/AnsiString.h"
#include "platform/suite/ORXPaliwa.h"
#include "platform/suite/ORXTekstyPozycji.h"

class TObject;
class TKMQuery;
class TMField;
class TDmORXWDWykazy;

// One position held in memory (WczytajDoPamieci): the PozDok columns and the position's texts
// by meaning. The Jest* flags tell a stored value from a missing one (NULL Netto/Podatek, no
// Wartosc). The flags sit beside the rate, in the room the numbers' alignment leaves.
struct TPozycjaDokRec {
  int TowId = 0, Kolejnosc = 0, TypPoz = 0, TypTowaru = 0, SledzeniePartii = 0, Metoda = 0;
  int16_t Stawka = 0;
  bool JestCenaPoRabacie = false, JestWartosc = false, JestNetto = false, JestPodatek = false;
  bool WpisanoIloscRzeczywista = false;
  double IloscPlus = 0, IloscMinus = 0, CenaMag = 0, CenaDet = 0, CenaPoRabacie = 0, Wartosc = 0, Netto = 0,
         Podatek = 0, RabatProcentowy = 0, IloscRzeczywista = 0, CenaPrzedRabatem = 0, CenaDomyslna = 0,
         IleWZgrzewce = 0;
  TORXTekstyPozycji Teksty;
  std::vector<TORXWartoscAkcyzy> Akcyza;  // set by the document's excise reading
};

class TDmORXPozycjeDok {
public:
  enum TORXWKtorejCenie {
    wkcZak = 0, wkcSprz = 1, wkcMag = 2,
    wkcPlusZak = 3, wkcPlusSprz = 4, wkcPlusMag = 5,
    wkcMinusZak = 6, wkcMinusSprz = 7, wkcMinusMag = 8,
  };
  using TPrzygotujQueryEvent = std::function<void(TObject* sender, TKMQuery* query)>;

  TDmORXPozycjeDok(void* owner, TDmORXWDWykazy* wykazy, void* dokument);
  ~TDmORXPozycjeDok();
  TDmORXPozycjeDok(const TDmORXPozycjeDok&) = delete;
  TDmORXPozycjeDok& operator=(const TDmORXPozycjeDok&) = delete;

  void SetOnPrzygotujQuery(TPrzygotujQueryEvent ev) { przygotuj_ = std::move(ev); }
  // Creates the positions query, lets the closure prepare it and opens it (first row).
  void WczytajZBazy();
  TKMQuery* GetQuery() const { return query_.get(); }

  double GetIloscEfektywna() const { return Plus() - Minus(); }
  double GetIloscPlus() const { return Plus(); }
  double GetIloscMinus() const { return Minus(); }
  int GetTypPozycji() const;
  int GetKolejnosc() const;  // the position's order number in its document
  int GetTowId() const;  // -1 without the column
  int GetDokId() const;  // in memory: the document read (0 for one built in memory)
  double GetRabatProcentowy() const;  // the position's percentage discount
  double GetIleWZgrzewce() const;     // units per pack of the position (0: none)
  // The current position's text of a meaning (TekstPoz), "" when it has none; the texts of a
  // document are read once, on the first text asked of it.
  AnsiString GetTekstyPoz(int znaczenie) const;
  double GetCenaPoRabacie() const;
  double GetCenaDet() const;
  double GetCenaMag() const;
  double GetCenaPrzedRabatem() const;  // the net price before the discount
  double GetCenaDomyslna() const;      // the goods item's default price when entered
  int16_t GetStawka() const;
  // The position's value as it was entered: the stored Wartosc, 0 when there is none.
  double GetWartoscJakWpisano() const { return wPamieci_ ? Pamiec().Wartosc : Wartosc(fWartosc_); }

  // The 0-based index of the current position. Over the database query: the count past the
  // last; moving back reads the positions again, moving past the end stops there. In memory:
  // an index out of range raises.
  int GetIndeks() const;
  void SetIndeks(int i);
  // The number of positions; over the query counted once, by a walk that comes back to the
  // current row.
  int GetIloscPozycji() const;

  // ---- price texts of a position and of a goods item (ORXTekstyCenPozycji.cpp)
  // Up to `ile` prices written as numbers separated by ";" (a decimal comma or point) into
  // `ceny`; a missing or unreadable price is 0. The number of prices read.
  static int DekodujCeny(const AnsiString& tekst, double* ceny, int ile);
  // The amount of a position text (the regular retail price, meaning 7): false when the text
  // is blank or no number.
  static bool DekodujKwoteZTekstuPoz(double& kwota, const AnsiString& tekst);
  // The sale prices before a price change (meaning 63): retail, wholesale, additional and
  // night net price, then the VAT code; false when the text holds no price.
  static bool DekodujCenySprzedazyPrzedZmiana(const AnsiString& tekst, int16_t& stawka, double& c1, double& c2,
                                              double& c3, double& c4);

  // Whether the current position's stored Netto gives its purchase-basis values (stored and
  // the effective quantity not 0).
  bool CzyNettoZapisane() const;
  void NettoIPodatek(long double& netto, long double& podatek, TORXWKtorejCenie wKtorejCenie,
                     bool zadanaCena = false, double cena = 0.0, bool zadanaIlosc = false, double ilosc = 0.0,
                     bool opcja = false, int metodaWprowadzania = 0) const;
  // The net of NettoIPodatek alone: the tax is not worked out.
  long double Netto(TORXWKtorejCenie wKtorejCenie) const;

  // ---- positions held in memory (ORXPozycjeDokPamiec.cpp)
  // Reads every position of a document (PozDok in Kolejnosc order, with its TekstPoz texts)
  // into memory and stands on the first; from then on the getters read the current position
  // and the changes below stay in memory (nothing is written back).
  void WczytajDoPamieci(int dokId);
  // Holds the given positions instead (a document built in memory).
  void UstawWPamieci(std::vector<TPozycjaDokRec> pozycje);
  bool WPamieci() const { return wPamieci_; }
  const TPozycjaDokRec& Biezaca() const;
  TPozycjaDokRec& Biezaca();
  int GetTypTowaru() const;
  int GetMetoda() const;  // over the query read from its row
  // The counted quantity and whether one was entered; over the query read from its row.
  double GetIloscRzeczywista() const;
  bool GetWpisanoIloscRzeczywista() const;
  void SetStawka(int16_t stawka) { Pamiec().Stawka = stawka; }
  void SetTypTowaru(int typ) { Pamiec().TypTowaru = typ; }
  void SetSledzeniePartii(int v) { Pamiec().SledzeniePartii = v; }
  void SetCenaDet(double cena) { Pamiec().CenaDet = cena; }
  void SetCenaMag(double cena) { Pamiec().CenaMag = cena; }
  // ---- additional data of the current position (ORXAkcyza.cpp)
  // Text 97 decoded and the position's excise values: in memory those the document's
  // excise reading gave it, over the query read once per document. GetCzySaDodatkoweDanePozycji
  // tells whether there are any.
  bool GetCzySaDodatkoweDanePozycji() const { return GetDodatkoweDanePozycji()->Jest; }
  const TORXDodatkoweDanePozycji* GetDodatkoweDanePozycji() const;
  // The excise values of a document's positions by order number, read once per document.
  const std::map<int, std::vector<TORXWartoscAkcyzy>>& AkcyzaDokumentu(int dokId) const;
  TDmORXWDWykazy* GetWykazy() const { return wykazy_; }

  // Appends a position of the goods item with text 37 `tekst` (when not empty) after the
  // last one, numbered after the highest order number, and makes it current.
  void Dodaj(int towId, const AnsiString& tekst);
  // Appends a copy of the current position of `zrodlo` (goods, rate, prices, quantities,
  // values, texts); `zNegacja` turns quantities and values round. The copy is current.
  void KopiujBiezacaPozycje(const TDmORXPozycjeDok& zrodlo, bool zNegacja);
  // Removes the current position; the next one (or the new last) becomes current.
  void UsunBiezaca();
  // Orders the positions by goods item (the positions of one item in the order they stand)
  // and numbers them from 1; the first becomes current.
  void Uporzadkuj();
  // First position of the goods item, made current; -1 (position unchanged) when none.
  int ZnajdzPierwszaPozycjeZTowarem(int towId);
  int IndeksKtorejkolwiekPozycjiZTowarem(int towId);
  // The goods ids of every position.
  void WyciagnijWszystkieTowary(std::vector<int>& towary) const;
  // A sale position by price: net price, quantities in and out; the value is the price times
  // the effective quantity rounded to 2 (the price after discount stays the price given).
  void UstawJakFakture(double cena, double plus, double, double, double minus);
  // A sale position by value: the value is kept as given and the price after discount set.
  // Both set the value at the position's own price (Netto) to the sale value, its tax
  // reckoned from it.
  void UstawJakFakturePrzezWartosc(double cena, double wartosc, double plus, double, double minus);
  // A purchase position by price (the stored net and tax are dropped: they follow the price).
  void UstawJakPZ(double cena, double plus, double, double minus);
  // A purchase position by the values of its two quantities.
  void UstawJakPZPrzezWartosc(double wartoscPlus, double plus, double, double wartoscMinus, double minus);

private:
  const TPozycjaDokRec& Pamiec() const;
  TPozycjaDokRec& Pamiec();
  bool wPamieci_ = false;
  std::vector<TPozycjaDokRec> wiersze_;
  int indeks_ = -1;
  int dokId_ = 0;  // the document read into memory

  double Plus() const;
  double Minus() const;
  // NettoIPodatek's net, and its tax when `podatek` is given.
  double Wycena(TORXWKtorejCenie k, double* podatek) const;
  static double Wartosc(const TMField* f);
  static bool JestWartosc(const TMField* f);

  TDmORXWDWykazy* wykazy_;
  TPrzygotujQueryEvent przygotuj_;
  std::unique_ptr<TKMQuery> query_;
  TMField* fPlus_ = nullptr;
  TMField* fMinus_ = nullptr;
  TMField* fCenaMag_ = nullptr;
  TMField* fCenaDet_ = nullptr;
  TMField* fCenaPoRabacie_ = nullptr;
  TMField* fWartosc_ = nullptr;
  TMField* fStawka_ = nullptr;
  TMField* fNetto_ = nullptr;
  TMField* fPodatek_ = nullptr;
  TMField* fTypPoz_ = nullptr;
  TMField* fKolejnosc_ = nullptr;
  TMField* fTowId_ = nullptr;
  TMField* fDokId_ = nullptr;
  TMField* fRabat_ = nullptr;
  TMField* fIleWZgrzewce_ = nullptr;
  TMField* fCenaPrzedRabatem_ = nullptr;
  TMField* fCenaDomyslna_ = nullptr;
  TMField* fTypTowaru_ = nullptr;
  mutable std::map<std::tuple<int, int, int>, AnsiString> teksty_;  // (DokId, Kolejnosc, Znaczenie)
  mutable std::vector<int> dokumentyTekstow_;                        // documents whose texts are read
  mutable int ilosc_ = -1;
  mutable std::map<int, std::map<int, std::vector<TORXWartoscAkcyzy>>> akcyza_;  // DokId -> Kolejnosc -> values
  mutable TORXDodatkoweDanePozycji dodatkowe_;
};

class TDmORXRozbicieDok;
// Adds every position's net and tax, at its own and at retail prices, to the row of its VAT
// rate in `r` (a missing rate gets a row), in the direction of a document of kind typDok; each
// row is rounded to 2 places. The current position is put back.
void DodajPozycjeDoRozbicia(TDmORXPozycjeDok& p, int typDok, TDmORXRozbicieDok& r);

// Position text 11 of a position taken over from another document: "dokId;kolejnosc" and
// what follows a second ";". False when the text holds no such pair.
bool DekodujDanePozycjiPar(const AnsiString& tekst, int& dokId, int& kolejnosc);
