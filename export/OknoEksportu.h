// The entry through which a host program shows the export module's main window modally over
// its own connection and lists object.
#pragma once

class TORXBazaDanych;
class TDmORXWDWykazy;

// Shows the window modally and deletes it; false when an exception escaped (it is shown).
bool PokazOknoEksportu(TORXBazaDanych* baza, TDmORXWDWykazy* wykazy);
