// The bands of the document printout module: one graphic ("G") and one text ("T") band per
// role, the order in which the module's form declares them, and the band-event bindings of
// each role. A band keeps the module's name ("GNaglowek") across every read from a project.
#pragma once

#include <array>

#include "platform/print/MPrintBand.h"

enum TRolaPasma : int {
  rpNaglowek, rpOpis1, rpOpis2, rpLinie, rpPodsumowanie, rpStopka, rpPodpisy, rpRozbicie, rpRozliczenie,
  rpFormularz, rpZaliczki, rpLinie2, rpRozliczenie2, rpAkcyza, rpKorKontrahent, rpFaktury, rpOpis3,
  rpTekstyDodatkowe, rpRozlOpak, rpPlatNaDzien, rpGTUTypDokV7, rpRozliczenieSejf, rpUPOzKSeFLinie,
  rpUPOzKSeFOpis, rpOdsetki, rpPowodKorekty, rpAutoObrOpak, rpAutoObrOpakPodsumowanie, rpKodyQRKSeF,
  rpIloscRol
};

// The design of the bank-transfer form band (GFormularz).
void ZbudujFormularzPrzelewu(TMPrintBand* pasmo);

// The base name of a role ("Naglowek").
const char* NazwaRoliPasma(TRolaPasma r);

class TPasmaWydrukuDok {
public:
  TPasmaWydrukuDok();
  TPasmaWydrukuDok(const TPasmaWydrukuDok&) = delete;
  TPasmaWydrukuDok& operator=(const TPasmaWydrukuDok&) = delete;

  TMPrintBand* G(TRolaPasma r) { return &pasma_[static_cast<size_t>(r) * 2]; }
  TMPrintBand* T(TRolaPasma r) { return &pasma_[static_cast<size_t>(r) * 2 + 1]; }
  TMPrintBand* Pasmo(TRolaPasma r, bool tekst) { return tekst ? T(r) : G(r); }
  // The band of that module name ("GNaglowek", "TLinie"); null for any other name.
  TMPrintBand* PoNazwie(const AnsiString& nazwa);
  bool CzyTekstowe(const TMPrintBand* b) const { return b && ((b - pasma_.data()) & 1) != 0; }
  TRolaPasma Rola(const TMPrintBand* b) const { return static_cast<TRolaPasma>((b - pasma_.data()) / 2); }
  // Gives the band back its module name (a read from a project names it after the project's band).
  void PrzywrocNazwe(TMPrintBand* b);

private:
  std::array<TMPrintBand, rpIloscRol * 2> pasma_;
};
