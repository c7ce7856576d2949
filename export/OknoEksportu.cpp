/*
 * Shows the export window modally and deletes it on every path before any message, turning an
 * escaped exception into a shown error and false.
 */
#include "export/OknoEksportu.h"

#include <memory>

#include "export/FrmMain.h"
#include "platform/brk/MException.h"

bool PokazOknoEksportu(TORXBazaDanych* baza, TDmORXWDWykazy* wykazy) {
  std::unique_ptr<TFrmMain> okno;
  try {
    okno.reset(new TFrmMain(nullptr, baza, wykazy));
    okno->ShowModal();
    okno.reset();
    return true;
  } catch (const Exception& e) {
    okno.reset();
    EMException::ShowExceptionNow(&e);
    return false;
  } catch (...) {
    okno.reset();
    EMException::ShowExceptionNow(nullptr);
    return false;
  }
}
