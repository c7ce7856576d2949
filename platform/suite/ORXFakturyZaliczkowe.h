// The advance invoices accounted for so far by an invoice: the invoice itself when it is an
// advance invoice and the advance invoices it settles, in the order of their dates, each with
// its number, date and gross total.
#pragma once

#include <vector>

#include "platform/suite/ORXDaneDodatkoweDok.h"

class TDmORXWDWykazy;

std::vector<TORXFakturaZaliczkowa> WczytajDotychczasoweZaliczki(TDmORXWDWykazy* wykazy, int dokId);

// The invoices a correction corrects, rebuilt from its documents: its previous document when
// that is an invoice (kind 33 or 36), else the invoices it settles; each with its number, date
// and date of sale (its additional date, the date itself without one).
std::vector<TORXDaneFakturyKorygowanej> NaprawiajDlaFakturyKorygujacej(TDmORXWDWykazy* wykazy, int poprzedniDokId,
                                                                       int dokId);
