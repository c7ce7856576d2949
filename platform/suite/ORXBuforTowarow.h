// TORXBuforTowarow: the suite's shared goods buffer. It holds every row of Towar (active or
// not) with the names of its unit, assortment, category, article and producer, read in one
// query over the lists object's connection. Readers place it on one goods item and hold it
// (ZablokujNaTowarze / ZablokujNaKolejnymTowarze), read that item's columns through
// FieldByName, and release it (Odblokuj). The lock is buffer-wide and recursive: another
// thread waits until the holder releases it.
//
// Columns (FieldByName, names ignore case): TowId, Nazwa, Skrot, Kod, Indeks1, Indeks2,
// TypTowaru, SledzPartii, JMId, JM, Precyzja, AsId, Asortyment, CenaEw, CenaDet, CenaHurt,
// CenaNoc, CenaDod, Stawka, Marza, KatId, Kategoria, IleWZgrzewce, IleWCalosci, Ilosc (sum of
// Istw.StanMag), CenaOtwarta, Producent, NazwaProducenta, ProducentSkrot, TermWazn, Aktywny,
// NowoscOd, NowoscPrzez, StatusZam, ArtId, Artykul, Opis1..Opis4, StanWMagCentr (the coded
// TowIntParam of meaning 13, see OdkodujStanMagCentrZParam), NazwaWSI, CKU, KodCN, KodSklepu,
// KrajPochodzenia, Lokalizacja.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/ORXException.h"
#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"

class TORXBazaDanych;

// The database package's error with a numeric code; 1016: no goods item of that id.
class EORXDBError : public EORXExceptionBase {
public:
  EORXDBError(int code, const AnsiString& message);
  const char* ClassName() const override { return "EORXDBError"; }
};

enum { orxBladBrakTowaru = 1016 };

class TORXBuforTowarow;

// One column of the shared goods buffer; reads the item the buffer is locked on.
class TORXPoleBufora {
public:
  const AnsiString& GetFieldName() const { return nazwa_; }
  bool GetIsNull() const;
  AnsiString GetAsString() const;   // null -> ""
  int GetAsInteger() const;         // fraction cut off; null -> 0
  double GetAsFloat() const;        // null -> 0.0
  TDateTime GetAsDateTime() const;  // null -> 0

private:
  friend class TORXBuforTowarow;
  TORXPoleBufora(const TORXBuforTowarow* bufor, int kolumna, AnsiString nazwa)
      : bufor_(bufor), kolumna_(kolumna), nazwa_(std::move(nazwa)) {}
  const TORXBuforTowarow* bufor_;
  int kolumna_;
  AnsiString nazwa_;
};

class TORXBuforTowarow {
public:
  TORXBuforTowarow();
  ~TORXBuforTowarow();
  TORXBuforTowarow(const TORXBuforTowarow&) = delete;
  TORXBuforTowarow& operator=(const TORXBuforTowarow&) = delete;

  // Reads every goods item again (waits for the lock); sets the load time.
  void Wczytaj(TORXBazaDanych* baza);
  // Reads every goods item unless the buffer is loaded (never loaded, or emptied by Czysc):
  // threads that ask at once load it once.
  void WczytajJesliNieWczytany(TORXBazaDanych* baza);
  void Czysc();
  // When the buffer was last loaded; 0 when never.
  TDateTime GetCzasWczytania() const;
  bool CzyWczytany() const { return GetCzasWczytania().Val != 0; }
  int GetIlosc() const;
  bool CzyJestTowar(int towId) const;

  // Locks the buffer on the goods item; raises EORXDBError 1016 (lock released) when absent.
  bool ZablokujNaTowarze(int towId);
  // Locks on the item at a position (ascending TowId) and gives its id; false (not locked)
  // past the end.
  bool ZablokujNaKolejnymTowarze(int pozycja, int& towId);
  void Odblokuj();

  // Columns of the locked item. FieldByName raises for an unknown name; FindField gives null.
  // A field object lives as long as the buffer and reads whichever item is locked: look it
  // up once, then read it for every item.
  TORXPoleBufora* FieldByName(const AnsiString& nazwa) const;
  TORXPoleBufora* FindField(const AnsiString& nazwa) const;
  // The locked item counts as new today (NowoscOd for NowoscPrzez days).
  bool GetCzyNowosc() const;

private:
  friend class TORXPoleBufora;
  // One column of one goods item: a value that is not null keeps its text as the database gave
  // it (numbers too) in teksty_. The values of number and date columns are kept apart, so a
  // text column costs only its text's place.
  struct Wartosc {
    static constexpr std::uint32_t kNull = UINT32_MAX;  // tekstDl of a null
    std::uint32_t tekstOd = 0;      // offset of the text in teksty_
    std::uint32_t tekstDl = kNull;  // its length in bytes
    bool Null() const { return tekstDl == kNull; }
  };
  // A column of the locked item; raises when no item is locked.
  const Wartosc& Biezaca(int kolumna) const {
    if (!biezacy_) BrakBiezacego();
    return biezacy_[kolumna];
  }
  // The value of a column of the locked item (0 for a null and for a text column).
  double LiczbaKolumny(int kolumna) const;
  [[noreturn]] static void BrakBiezacego();
  void UstawBiezacy(int pozycja);
  std::string_view Tekst(const Wartosc& w) const {
    return w.Null() ? std::string_view() : std::string_view(teksty_).substr(w.tekstOd, w.tekstDl);
  }

  mutable std::recursive_mutex blokada_;
  std::vector<int> ids_;  // TowId per position, ascending
  // All columns of each goods item in turn, in the order of ids_, in blocks of kTowarowWBloku
  // goods items: a load never moves what it has already read.
  static constexpr int kTowarowWBloku = 1024;
  std::vector<std::vector<Wartosc>> bloki_;
  std::vector<std::vector<double>> liczby_;  // the number and date columns, in blocks alike
  std::string teksty_;  // the texts of all values, back to back
  const Wartosc* biezacy_ = nullptr;  // the first column of the locked item
  const double* biezaceLiczby_ = nullptr;  // its first number column
  int zagniezdzenie_ = 0;
  TDateTime czasWczytania_;
  std::vector<std::unique_ptr<TORXPoleBufora>> pola_;
};

// Central-warehouse stock from its coded integer parameter (thousandths of a unit).
double OdkodujStanMagCentrZParam(int param);
// Novelty rule: new on the przez days that begin with the day of od (false when przez < 1).
bool CzyNowoscTowaru(TDateTime od, int przez, TDateTime dzis);
