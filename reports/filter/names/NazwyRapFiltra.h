// Names of the document kinds (bits of DokSprzedazy, DokZakupu, DokWewn) and of the goods-choice
// modes, as the filter window shows them (language texts of "OrxRap_robrmagl" or plain texts).
#pragma once

#include "platform/rtl/AnsiString.h"

AnsiString NazwaRapDokSprzedazy(int numer);  // 0..41, empty outside
AnsiString NazwaRapDokZakupu(int numer);     // 0..22; outside: "return_00051" ("PZ")
AnsiString NazwaRapDokWewn(int numer);       // 0..8, empty outside
AnsiString NazwaRapWyboru(int wybor);        // 0..17, empty outside
