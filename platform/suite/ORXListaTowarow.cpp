#include "platform/suite/ORXListaTowarow.h"

TTypyTowaru WszystkieTypyTowaru() { return TTypyTowaru().set(); }
