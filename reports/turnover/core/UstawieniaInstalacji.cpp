/*
 * Registers a provider that copies four installation switches from the lists module into the
 * filter window's settings, and gives default settings when the module is null.
 */
#include "reports/turnover/core/UstawieniaInstalacji.h"

#include "platform/suite/ORXWDWykazy.h"
#include "reports/filter/UstawieniaWykazow.h"

void UzyjUstawienInstalacji() {
  UstawDostawceUstawienWykazow([](TDmORXWDWykazy* wykazy) {
    TUstawieniaWykazow u;
    if (!wykazy) return u;
    const TPrzelacznikiInstalacji& p = wykazy->Przelaczniki();
    u.UkrycPoziomCenKalkorn = p.UkrycPoziomCenKalkorn;
    u.PracaZPartiami = p.PracaZPartiami;
    u.SaWpisyDlaStacjiPaliw = p.StacjaPaliw;
    u.OpakowaniaDRS = p.OpakowaniaDRS;
    return u;
  });
}
