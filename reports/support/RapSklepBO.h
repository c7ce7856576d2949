// TORXRapSklepBO: the register of opening balances (BO, document type 14) and stocktakings
// (type 16) of the head office (table Dok) or of one shop (table SklepDok): per warehouse the
// BO in force, a boundary BO and the latest stocktaking up to a limit, plus the history of
// every BO. The date check against the registers is in ZweryfikujBlokBO.
#pragma once

#include <map>
#include <memory>

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"
#include "reports/support/RapHistoriaBO.h"

class TDmORXWDWykazy;
class TFmORXProgress;
class TMacSetOfIntegers;

class TORXRapSklepBO {
public:
  // uzyjParametru768: the earlier-BO option comes from parameter 768, else from 828.
  TORXRapSklepBO(TDmORXWDWykazy* wykazy, bool trybSklepu, int sklepId, bool uzyjParametru768);
  ~TORXRapSklepBO() { Czysc(); }
  TORXRapSklepBO(const TORXRapSklepBO&) = delete;
  TORXRapSklepBO& operator=(const TORXRapSklepBO&) = delete;

  void Czysc();
  void Wczytaj(TFmORXProgress* postep, TMacSetOfIntegers* magazyny, bool tylkoBO, TDateTime dataGraniczna, int towId,
               bool tylkoOpcja2);
  // Both searches under the suite's progress window; a cancel raises the silent abort.
  void WczytajZPostepem(TMacSetOfIntegers* magazyny, bool tylkoBO, TDateTime dataGraniczna, int towId,
                        bool tylkoOpcja2);
  void WczytajBezPostepu(TMacSetOfIntegers* magazyny, bool tylkoBO, TDateTime dataGraniczna, int towId,
                         bool tylkoOpcja2);
  void WczytajRemanentyOd(TFmORXProgress* postep, TDateTime dataGraniczna, int towId, bool tylkoOpcja2);
  void WczytajMagazyny(TMacSetOfIntegers* magazyny);
  void WczytajBO(TFmORXProgress* postep);
  void WczytajRemanenty(TFmORXProgress* postep);
  // The texts of the two searches (as they are sent, before the dialect step).
  AnsiString SqlBO() const;
  AnsiString SqlRemanentow() const;

  AnsiString GetNazwaSklepu();
  int GetIloscMagazynow() const { return static_cast<int>(Magazyny.size()); }
  int GetMagazyn(int i) const;
  bool GetBO(int magId, TDateTime& data, int& kolejny) const;
  bool GetBOINrDok(int magId, TDateTime& data, int& kolejny, AnsiString& nrDok) const;
  bool GetRemanent(int magId, TDateTime& data, int& kolejny) const;
  bool ZnajdzRemanent(int magId, TDateTime& data, int& kolejny) const;
  bool GetGranice(int magId, TDateTime& data, int& kolejny) const;
  void GetOstatnieBO(TDateTime& data, int& kolejny) const;
  void GetNajwczesniejszaGranice(TDateTime& data, int& kolejny) const;
  void UstalBODlaDaty(TDateTime data);
  void UstalRemanentyDo(TDateTime data);
  // The check of one register against the report's dates; appends to the five message lists.
  bool ZweryfikujBlokBO(TDateTime od, TDateTime do_, AnsiString& lista1, AnsiString& lista2, AnsiString& lista3,
                        AnsiString& lista4, AnsiString& lista5);

  TDmORXWDWykazy* Wykazy;
  std::map<int, std::unique_ptr<RapBOWpisRec>> Magazyny;
  TORXRapHistoriaBO Historia;
  bool TrybSklepu;
  int SklepId;
  AnsiString NrDokBO;
  TDateTime DataBO;
  int KolejnyWDniuBO = -1;
  TDateTime OkrZamkniety;
  AnsiString NazwaSklepu;
  bool SzukajBOWBazie = true;
  bool Wczytany = false;
  bool DatyPrzesuniete = false;
  bool RaportOdWczesniejszegoBO = false;
  TDateTime DataGranicznaRemanentu;
  bool TylkoBO = false;
  int TowId = -1;
  bool TylkoOpcja2 = false;

private:
  AnsiString ListaMagazynow() const;
};
