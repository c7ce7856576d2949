// TRapBuforTowarow: a report's private copy of the goods attributes it reads, one RapTowarRec
// per goods id, filled from the suite's shared goods buffer (KopiujTowaryZBufora) or by one
// query on Towar (KopiujTowaryZBazy); KopiujTowary takes the shared buffer when it is loaded.
// Only the columns whose flag is on are filled; the others keep their defaults.
//
// The records are kept in a block that rows of a report may hold (Blok) and point into: a
// block held elsewhere is never changed; the buffer refills or changes a copy of its own.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/rtl/AnsiString.h"
#include "reports/utils/RapTowarRec.h"

class IRapPostep;
class TDmORXWDWykazy;
class TFmORXProgress;
class TMacSetOfIntegers;
class TMField;

// The column flags, 1 to 38 (index into TRapBuforTowarow::Kolumny).
enum TKolumnaBuforaRap {
  kbNazwa = 1, kbSkrot, kbKod, kbIndeks1, kbIndeks2, kbTypTowaru, kbJMId, kbJM, kbAsId, kbAsortyment,
  kbCenaEw, kbCenaDet, kbCenaHurt, kbCenaNoc, kbCenaDod, kbStawka, kbMarza, kbKatId, kbKategoria,
  kbIleWZgrzewce, kbIleWCalosci, kbIlosc, kbCenaOtwarta, kbProducent, kbNazwaProducenta, kbProducentSkrot,
  kbTermWazn, kbAktywny, kbNowosc, kbStatusZam, kbArtId, kbArtykul, kbOpis1, kbOpis2, kbOpis3, kbOpis4,
  kbPrecyzja, kbStanWMagCentr, kbIleFlag = kbStanWMagCentr
};

class TRapBuforTowarow {
public:
  TRapBuforTowarow() = default;
  ~TRapBuforTowarow() = default;
  TRapBuforTowarow(const TRapBuforTowarow&) = delete;
  TRapBuforTowarow& operator=(const TRapBuforTowarow&) = delete;

  void Czysc();
  void Dodaj(RapTowarRec* rek);  // takes the record over (replacing one of the same id)
  void KopiujTowaryZBufora(TFmORXProgress* okno);
  void KopiujTowaryZBazy(TFmORXProgress* okno);
  // From the shared buffer when it is loaded, else by the one query (a run that has not
  // loaded the shared buffer does not load it for the report).
  void KopiujTowary(TFmORXProgress* okno);
  AnsiString UtworzSQLTowarow() const;
  bool CzyNowosc(TMField* nowoscOd, TMField* nowoscPrzez) const;
  // Raises EORXDBError 1016 when the id is absent (the current record stays).
  bool UstawNaTowarze(int towId);
  bool Pierwszy(int& towId);
  bool Nastepny(int& towId);
  int GetLiczbaRekordow() const { return static_cast<int>(towary_->size()); }
  // The records' block as it is now; it stays unchanged while the caller holds it.
  using TBlok = std::shared_ptr<const std::vector<RapTowarRec>>;
  TBlok Blok() const { return towary_; }
  // The current record; raises when there is none.
  const RapTowarRec& Biezacy() const;

  int GetTowId() const { return Biezacy().TowId; }
  AnsiString GetNazwa() const { return Biezacy().Nazwa(); }
  AnsiString GetSkrot() const { return Biezacy().Skrot(); }
  AnsiString GetKod() const { return Biezacy().Kod(); }
  AnsiString GetIndeks1() const { return Biezacy().Indeks1(); }
  AnsiString GetIndeks2() const { return Biezacy().Indeks2(); }
  int GetTypTowaru() const { return Biezacy().TypTowaru; }
  int GetSledzPartii() const { return Biezacy().SledzPartii; }
  int GetJMId() const { return Biezacy().JMId; }
  AnsiString GetJM() const { return Biezacy().JM(); }
  int GetAsId() const { return Biezacy().AsId; }
  AnsiString GetAsortyment() const { return Biezacy().Asortyment(); }
  double GetCenaEw() const { return Biezacy().CenaEw; }
  double GetCenaDet() const { return Biezacy().CenaDet; }
  double GetCenaHurt() const { return Biezacy().CenaHurt; }
  double GetCenaNoc() const { return Biezacy().CenaNoc; }
  double GetCenaDod() const { return Biezacy().CenaDod; }
  int GetStawka() const { return Biezacy().Stawka; }
  double GetMarza() const { return Biezacy().Marza; }
  int GetKatId() const { return Biezacy().KatId; }
  AnsiString GetKategoria() const { return Biezacy().Kategoria(); }
  double GetIleWZgrzewce() const { return Biezacy().IleWZgrzewce; }
  double GetIleWCalosci() const { return Biezacy().IleWCalosci; }
  double GetIlosc() const { return Biezacy().Ilosc; }
  int GetCenaOtwarta() const { return Biezacy().CenaOtwarta; }
  int GetProducent() const { return Biezacy().Producent; }
  AnsiString GetNazwaProducenta() const { return Biezacy().NazwaProducenta(); }
  AnsiString GetProducentSkrot() const { return Biezacy().ProducentSkrot(); }
  int GetTermWazn() const { return Biezacy().TermWazn; }
  int GetAktywny() const { return Biezacy().Aktywny; }
  bool GetNowosc() const { return Biezacy().Nowosc; }
  int GetStatusZam() const { return Biezacy().StatusZam; }
  int GetArtId() const { return Biezacy().ArtId; }
  AnsiString GetArtykul() const { return Biezacy().Artykul(); }
  AnsiString GetOpis1() const { return Biezacy().Opis1(); }
  AnsiString GetOpis2() const { return Biezacy().Opis2(); }
  AnsiString GetOpis3() const { return Biezacy().Opis3(); }
  AnsiString GetOpis4() const { return Biezacy().Opis4(); }
  int GetPrecyzja() const { return Biezacy().Precyzja; }
  double GetStanWMagCentr() const { return Biezacy().StanWMagCentr; }

  IRapPostep* OdbiorcaPostepu = nullptr;  // not owned; asked only whether to abort
  TDmORXWDWykazy* Wykazy = nullptr;       // not owned
  bool Kolumny[kbIleFlag + 1] = {};        // flags 1..38; [0] unused
  TMacSetOfIntegers* FiltrTowarow = nullptr;  // not owned; null or empty: all goods

private:
  bool CzyPrzerwacCo500(int utworzone) const;
  bool WFiltrze(int towId) const;
  // A default record for the id, in its place by id (a record of the same id is replaced).
  RapTowarRec& Nowy(int towId);
  void UsunTowar(int towId);
  // A new record of the id filled by `wypelnij`; one that could not be filled is not kept.
  void NowyWypelniony(int towId, const std::function<void(RapTowarRec&)>& wypelnij);

  // The block, to be changed: a copy of it first when another holder shares it.
  std::vector<RapTowarRec>& Towary();

  // Records in ascending TowId; ids_ holds the same ids, for the search.
  std::shared_ptr<std::vector<RapTowarRec>> towary_ = std::make_shared<std::vector<RapTowarRec>>();
  std::vector<int> ids_;
  static constexpr std::size_t kBrak = static_cast<std::size_t>(-1);
  std::size_t biezacy_ = kBrak;  // index of the current record
  std::size_t pozycja_ = 0;      // index of the record Nastepny gives next
};

// Column kinds of the three field readers.
enum TKolumnaTowaruRap {
  ktrAsId, ktrJMId, ktrKatId, ktrProducent, ktrStawka, ktrArtId, ktrTypTowaru, ktrSledzPartii, ktrIlosc, ktrCenaEw,
  ktrKod, ktrIndeks1, ktrIndeks2, ktrJM, ktrAsortyment, ktrKategoria, ktrNazwa, ktrSkrot, ktrArtykul,
  ktrNazwaProducenta, ktrProducentSkrot, ktrOpis1, ktrOpis2, ktrOpis3, ktrOpis4
};
int PobierzPoleTowaruRapInt(TRapBuforTowarow* bufor, int towId, int kolumna);
double PobierzPoleTowaruRapDouble(TRapBuforTowarow* bufor, int towId, int kolumna);
AnsiString PobierzPoleTowaruRapTekst(TRapBuforTowarow* bufor, int towId, int kolumna);
