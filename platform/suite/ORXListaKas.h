// TDmORXListaKas: the list module of cash registers and fiscal printers (table Kasa), kept
// in a device-list context with a one-byte option set.
#pragma once

#include <bitset>
#include <functional>

#include "platform/suite/ORXListaElementow.h"

class TDmORXListaKas : public TDmORXListaElementow {
public:
  // (owner, lists object, context, schedule flag, document, id set); only the lists object
  // and the context are kept.
  TDmORXListaKas(void* owner, TDmORXWDWykazy* wykazy, int kontekst, bool zHarmonogramu, void* dokument,
                 TMacSetOfIntegers* zbior);
  // (context, schedule); the schedule is not kept.
  void UstawKontekstIFiltry(int kontekst, TMacSetOfIntegers* harmonogram);
  int GetKontekst() const { return kontekst_; }
  bool Flaga = false;

  // The devices of the context blocked for the logged-in user, added to `zbior`: the tills of
  // the user's rows of UzytkownikKasa, or what an installed source gives.
  static void SpiszZablokowaneUrzadzeniaUzytkownika(TDmORXWDWykazy* wykazy, int kontekst, TMacSetOfIntegers* zbior,
                                                   void* dokument, bool opcja);
  using TZrodloBlokad = std::function<void(TDmORXWDWykazy*, int kontekst, TMacSetOfIntegers* zbior)>;
  // Installs a source of device locks in place of the table; returns the previous one.
  static TZrodloBlokad UstawZrodloBlokad(TZrodloBlokad zrodlo);
  std::bitset<8> OpcjeListy{0xFF};  // the one-byte option set

protected:
  const char* Tabela() const override { return "Kasa"; }
  const char* KolumnaId() const override { return "KasaId"; }
  AnsiString TytulWyboru() const override { return "Kasy"; }

private:
  int kontekst_;
};
