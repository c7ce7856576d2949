// The advance invoices accounted for so far by an invoice: the invoice itself when it is an
// advance invoice and the advance invoices it settles, in the order of their dates, each with
// its number, date and gross total.
#pragma once

#include <vector>

#include "platform/suite/ORXDaneDodatkoweDok.h"

class TDmORXWDWykazy;

std::vector<TORXFakturaZaliczkowa> WczytajDotychczasoweZaliczki(TDmORXWDWykazy* wykazy, int dokId);

