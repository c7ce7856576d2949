/*
 * Keeps one graphic and one text band per role in a flat array, graphic at slot 2r and text at
 * 2r+1. Each band is named "G" or "T" plus its role's base name, and such names map back to bands.
 */
#include "print/document/bands/PasmaWydrukuDok.h"

namespace {

// Indexed by TRolaPasma, so the order must match the enum entry for entry; rpIloscRol fixes the
// size.
const char* const kNazwyRol[rpIloscRol] = {
    "Naglowek", "Opis1", "Opis2", "Linie", "Podsumowanie", "Stopka", "Podpisy", "Rozbicie", "Rozliczenie",
    "Formularz", "Zaliczki", "Linie2", "Rozliczenie2", "Akcyza", "KorKontrahent", "Faktury", "Opis3",
    "TekstyDodatkowe", "RozlOpak", "PlatNaDzien", "GTUTypDokV7", "RozliczenieSejf", "UPOzKSeFLinie",
    "UPOzKSeFOpis", "Odsetki", "PowodKorekty", "AutoObrOpak", "AutoObrOpakPodsumowanie", "KodyQRKSeF"};

}  // namespace

const char* NazwaRoliPasma(TRolaPasma r) { return kNazwyRol[r]; }

TPasmaWydrukuDok::TPasmaWydrukuDok() {
  for (int r = 0; r < rpIloscRol; ++r) {
    PrzywrocNazwe(G(static_cast<TRolaPasma>(r)));
    PrzywrocNazwe(T(static_cast<TRolaPasma>(r)));
  }
  ZbudujFormularzPrzelewu(G(rpFormularz));
}

void TPasmaWydrukuDok::PrzywrocNazwe(TMPrintBand* b) {
  // Role and kind come from the band's address in the array, so b must be one of this object's own
  // bands.
  b->SetName(AnsiString(CzyTekstowe(b) ? "T" : "G") + kNazwyRol[Rola(b)]);
}

TMPrintBand* TPasmaWydrukuDok::PoNazwie(const AnsiString& nazwa) {
  const std::string& n = nazwa.str();
  // Example: "TLinie" passes this check, the rest "Linie" matches rpLinie, and the text band (the
  // odd slot) comes back.
  if (n.size() < 2 || (n[0] != 'G' && n[0] != 'T')) return nullptr;
  for (int r = 0; r < rpIloscRol; ++r)
    if (n.compare(1, std::string::npos, kNazwyRol[r]) == 0) return Pasmo(static_cast<TRolaPasma>(r), n[0] == 'T');
  return nullptr;
}
