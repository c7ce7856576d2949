// TORXRapListaBO: the report's registers of opening balances and stocktakings: the default
// (head-office) register under key -1 and shop registers under their shop ids; loads them
// and checks the report's dates against them.
#pragma once

#include <map>
#include <memory>

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"
#include "reports/support/RapSklepBO.h"

class TDmORXWDWykazy;
class TFmORXProgress;
class TMacSetOfIntegers;

class TORXRapListaBO {
public:
  explicit TORXRapListaBO(TDmORXWDWykazy* wykazy) : Wykazy(wykazy) { Czysc(); }
  ~TORXRapListaBO() { Czysc(); }
  TORXRapListaBO(const TORXRapListaBO&) = delete;
  TORXRapListaBO& operator=(const TORXRapListaBO&) = delete;

  void Czysc() { Rejestry.clear(); }
  void UtworzDomyslny();
  TORXRapSklepBO* GetDomyslny() const { return GetRejestr(-1); }
  TORXRapSklepBO* GetRejestr(int klucz) const;
  void WczytajSklepy(TMacSetOfIntegers* sklepy);
  void WczytajWszystkieZPostepem(bool szukajWBazie, bool tylkoBO, TDateTime dataGraniczna, int towId, bool tylkoOpcja2);
  void WczytajWszystkieBezPostepu(bool szukajWBazie, bool tylkoBO, TDateTime dataGraniczna, int towId,
                                  bool tylkoOpcja2);
  void WewnWczytajWszystkie(TFmORXProgress* postep);
  // The date check: true when the report may run. mozePytac: show the error box or the
  // question; komunikat (may be null) receives the error text of a refusal.
  bool ZweryfikujDatyRaportu(TDateTime od, TDateTime do_, bool mozePytac, bool wgOkresuZamknietego,
                             AnsiString* komunikat);

  std::map<int, std::unique_ptr<TORXRapSklepBO>> Rejestry;
  TDmORXWDWykazy* Wykazy;
  bool SzukajBOWBazie = false;
  bool TylkoBO = false;
  bool TylkoOpcja2 = false;
  TDateTime DataGranicznaRemanentu;
  int TowId = -1;
  bool UzyjParametru768 = false;

private:
  void UstawOpcjeWczytania(bool szukajWBazie, bool tylkoBO, TDateTime dataGraniczna, int towId, bool tylkoOpcja2);
};
