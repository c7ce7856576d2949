/*
 * Runs report work under the progress window when that window's header is in the build. Otherwise
 * it runs the work directly with a null window and always reports completion.
 */
#include "reports/support/OknoPostepu.h"

#if __has_include("platform/suite/ORXProgress.h")
#include "platform/suite/ORXProgress.h"
#define KV_RAP_OKNO_POSTEPU 1
#endif

namespace kvrap {

bool PokazPostep(TDmORXWDWykazy* wykazy, const TPracaPostepu& praca, bool przerywalny, int maks, bool opcja) {
#ifdef KV_RAP_OKNO_POSTEPU
  return TFmORXProgress::Pokaz(wykazy, praca, przerywalny, maks, opcja);
#else
  (void)wykazy, (void)przerywalny, (void)maks, (void)opcja;
  praca(nullptr);
  return true;
#endif
}

}  // namespace kvrap
