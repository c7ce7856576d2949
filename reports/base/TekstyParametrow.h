// The texts of a report's parameter lines taken from its filter window: a control's text, the
// description of a list choice and a period of two dates.
#pragma once

#include <memory>

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"
#include "platform/vcl/Control.h"
#include "platform/vcl/OrxControls.h"
#include "reports/support/ORXRapParam.h"

namespace tekstyparametrow {

// The control's text; empty without the control.
inline AnsiString Tekst(const TControl* c) { return c ? c->GetText() : AnsiString(); }

// The elements chosen in the list, described with the edit field's text.
template <class L>
AnsiString Opis(const std::unique_ptr<L>& lista, const TControl* edycja) {
  TORXRapParam p(lista.get(), Tekst(edycja));
  return p.toString();
}

// "<from>   <label> <to>" of two date pickers.
inline AnsiString Okres(TORXDateTimePicker* od, const TControl* etykieta, TORXDateTimePicker* do_) {
  return DateToStr(od->GetDate()) + "   " + Tekst(etykieta) + " " + DateToStr(do_->GetDate());
}

}  // namespace tekstyparametrow
