// The small elements a document refers to, each read by id from its table: user, warehouse,
// till, bank account, bank and currency. An element that was never read is new (GetNowy);
// reading an id that has no row leaves it new, so a document pointing at a missing row
// yields nothing. GetKopiaZeSklepu is set by reading an element from a shop's copy (users,
// warehouses, tills, bank accounts, banks and fees have them).
#pragma once

#include "platform/rtl/AnsiString.h"
#include "platform/suite/ORXElement.h"

class TDmORXElementDok : public TDmORXElement {
public:
  using TDmORXElement::TDmORXElement;
  bool GetKopiaZeSklepu() const { return kopiaZeSklepu_; }
  void SetKopiaZeSklepu(bool v) { kopiaZeSklepu_ = v; }
  // New and no shop copy: the element yields nothing on a printout.
  bool CzyPusty() const { return GetNowy() && !kopiaZeSklepu_; }
  // Reads the element; an id with no row (or below the kind's first id) leaves it new.
  // Database errors pass on.
  void Czytaj(int id);
  // Reads the shop's copy of the element (the shop's own id); a kind without shop copies
  // or an id with no row leaves it new (ORXElementyDokSklepu.cpp).
  void OdczytajKopieZeSklepu(int sklepId, int id, bool);

protected:
  // SQL selecting the element's row by a "?" id; Wczytaj takes the open row.
  virtual const char* SqlWiersza() const = 0;
  virtual void Wczytaj(const class TKMQuery& q) = 0;
  // SQL selecting a shop's copy by "?" shop id and "?" id; null: the kind has no copies.
  virtual const char* SqlKopii() const { return nullptr; }
  // The lowest id a row of the kind may have (1; bank accounts and banks count from 0).
  virtual int PierwszeId() const { return 1; }

private:
  bool kopiaZeSklepu_ = false;
};

class TDmORXUzytkownik : public TDmORXElementDok {
public:
  using TDmORXElementDok::TDmORXElementDok;
  const AnsiString& GetNazwisko() const { return nazwisko_; }
  const AnsiString& GetIdentyfikator() const { return identyfikator_; }

protected:
  const char* SqlWiersza() const override;
  const char* SqlKopii() const override;
  void Wczytaj(const TKMQuery& q) override;

private:
  AnsiString nazwisko_, identyfikator_;
};

class TDmORXMagazyn : public TDmORXElementDok {
public:
  using TDmORXElementDok::TDmORXElementDok;
  const AnsiString& GetNazwa() const { return nazwa_; }

protected:
  const char* SqlWiersza() const override;
  const char* SqlKopii() const override;
  void Wczytaj(const TKMQuery& q) override;

private:
  AnsiString nazwa_;
};

class TDmORXKasa : public TDmORXElementDok {
public:
  using TDmORXElementDok::TDmORXElementDok;
  const AnsiString& GetNazwa() const { return nazwa_; }
  int GetNumer() const { return GetId(); }  // a till's number is its id

protected:
  const char* SqlWiersza() const override;
  const char* SqlKopii() const override;
  void Wczytaj(const TKMQuery& q) override;

private:
  AnsiString nazwa_;
};

class TDmORXKontoBankowe : public TDmORXElementDok {
public:
  using TDmORXElementDok::TDmORXElementDok;
  const AnsiString& GetNumer() const { return numer_; }
  const AnsiString& GetNazwa() const { return nazwa_; }
  int GetTyp() const { return typ_; }
  int GetBankId() const { return bankId_; }
  // Of a shop's copy: the shop's id of the account's bank (-1 when none).
  int GetSklepBankId() const { return GetKopiaZeSklepu() ? bankId_ : -1; }
  // The shop keeps a copy of its account `sklepKBId`.
  static bool CzySklepKontoBankoweIstnieje(TDmORXWDWykazy* wykazy, int sklepId, int sklepKBId);
  // The number as the suite prints it: the characters of the number (letters, digits) in
  // groups, the first of two characters (four when it begins with a country code), then
  // groups of four, separated by blanks.
  static AnsiString FormatujNrKonta(const AnsiString& numer);

protected:
  const char* SqlWiersza() const override;
  void Wczytaj(const TKMQuery& q) override;
  const char* SqlKopii() const override;
  int PierwszeId() const override { return 0; }

private:
  AnsiString numer_, nazwa_;
  int typ_ = 0, bankId_ = 0;
};

class TDmORXBank : public TDmORXElementDok {
public:
  using TDmORXElementDok::TDmORXElementDok;
  const AnsiString& GetNazwa() const { return nazwa_; }
  const AnsiString& GetAdres() const { return adres_; }
  const AnsiString& GetSWIFT() const { return swift_; }

protected:
  const char* SqlWiersza() const override;
  void Wczytaj(const TKMQuery& q) override;
  const char* SqlKopii() const override;
  int PierwszeId() const override { return 0; }

private:
  AnsiString nazwa_, adres_, swift_;
};

// A fee charged with an interest note (kinds 141 and 142 name it by Param1).
class TDmORXOplata : public TDmORXElementDok {
public:
  using TDmORXElementDok::TDmORXElementDok;
  const AnsiString& GetNazwa() const { return nazwa_; }
  const AnsiString& GetKomentarz() const { return komentarz_; }

protected:
  const char* SqlWiersza() const override;
  const char* SqlKopii() const override;
  void Wczytaj(const TKMQuery& q) override;

private:
  AnsiString nazwa_, komentarz_;
};

class TDmORXWaluta : public TDmORXElementDok {
public:
  using TDmORXElementDok::TDmORXElementDok;
  const AnsiString& GetKod() const { return kod_; }
  const AnsiString& GetNazwa() const { return nazwa_; }
  const AnsiString& GetSkrot1() const { return skrot1_; }
  const AnsiString& GetSkrot100() const { return skrot100_; }
  // Reads the default currency (Znaczenie 1) into the element; false when there is none.
  bool CzytajDomyslna();
  // The code of a currency: of the head office's (sklepId below 0) or of a shop's currency
  // list (SklepWaluta, the shop's own id); "" when there is no such currency.
  static AnsiString UstalKodWaluty(TDmORXWDWykazy* wykazy, int walId, int sklepId);

protected:
  const char* SqlWiersza() const override;
  void Wczytaj(const TKMQuery& q) override;

private:
  AnsiString kod_, nazwa_, skrot1_, skrot100_;
};
