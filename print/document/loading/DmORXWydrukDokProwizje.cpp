// The commission and interest rows of a settlement document (kind 123), reworked in its
// settled list in memory.
#include "platform/brk/MLgTools.h"
#include "platform/suite/ORXDokument.h"
#include "print/document/core/DmORXWydrukDok.h"

namespace {

// The first active document of kind 121 settling `n` under option 4 that paid something.
int PlatnoscPokrywajaca(TDmORXWDWykazy* wykazy, const TDmORXDokument& n, double& zaplacono, AnsiString& zaCo) {
  // Returns the id of the first active document of kind 121 under option 4 with a nonzero payment,
  // and fills in its payment and its text 17. Returns -1 when there is none.
  for (const TDmORXDokument::Powiazany& r : n.GetDokumentyRozliczajace()) {
    if (r.TypDok != 121 || r.Opcja != 4) continue;
    TDmORXDokument g(nullptr, wykazy);
    g.Czytaj(r.DokId);
    if (g.GetZaplacono() != 0 && g.GetAktywny()) {
      zaplacono = g.GetZaplacono();
      zaCo = g.GetTekst(17);
      return r.DokId;
    }
  }
  return -1;
}

}  // namespace

void TDmORXWydrukDok::DodajWierszeProwizjiIOdsetek() {
  std::vector<TDmORXDokument::Powiazany>& l = FDokument->GetDokumentyRozliczaneDoZmiany();
  // An int index is used because the list grows during the loop and i is moved onto the rows that
  // are inserted.
  for (int i = 0; i < static_cast<int>(l.size()); ++i) {
    // The row is copied because inserting into the vector can reallocate it.
    const TDmORXDokument::Powiazany wiersz = l[static_cast<size_t>(i)];
    if ((wiersz.Prowizja != 0 || wiersz.Odsetki != 0) && wiersz.Opcja == 0) {
      TDmORXDokument s(nullptr, wykazy_);
      s.Czytaj(wiersz.DokId);
      for (const TDmORXDokument::Powiazany& f : s.GetDokumentyNastepne()) {
        if (f.TypDok != 122 || (f.Opcja != 2 && f.Opcja != 3)) continue;
        TDmORXDokument n(nullptr, wykazy_);
        n.Czytaj(f.DokId);
        if (!n.GetAktywny()) continue;
        double zaplacono = 0;
        AnsiString zaCoG;
        const int g = PlatnoscPokrywajaca(wykazy_, n, zaplacono, zaCoG);
        if (g < 0) continue;
        // The new row is appended when row i is last, and inserted at i + 1 otherwise. i takes the
        // returned index, so the next row found goes after it and the outer loop does not revisit
        // the inserted rows.
        if (static_cast<int>(l.size()) == i + 1) i = FDokument->DodajStary(g);
        else i = FDokument->WstawStary(i + 1, g);
        TDmORXDokument::Powiazany& w = l[static_cast<size_t>(i)];
        AnsiString opis = s.GetTekst(196);
        if (!opis.IsEmpty()) opis = " " + opis;
        // Bank settlement type 2 labels the row "[Prowizja]"; any other type labels it
        // "[Odsetki]". The source's text 196 follows after a blank.
        w.KomentarzWB = (n.GetTypRozrachunkuBank() == 2 ? TMLgTools::GetString(kSekcjaJezykowa, "TDmORXWykomentar", 0, "[Prowizja]")
                                                          : TMLgTools::GetString(kSekcjaJezykowa, "TDmORXWykomentar_00001", 0,
                                                                                 "[Odsetki]")) +
                         opis;
        w.DataDod = s.GetDataDod();
        w.Zaplacono = zaplacono;
        AnsiString zaCo = s.GetTekst(17);
        // The two texts are joined with " / " only when both are non-empty, so "A" and "B" give "A
        // / B".
        if (!zaCo.IsEmpty() && !zaCoG.IsEmpty()) zaCo += " / ";
        w.ZaCo = zaCo + zaCoG;
      }
    }
    // b is the row at i, which after insertions is the last inserted row. For option 1, interest
    // overrides commission when both are nonzero.
    TDmORXDokument::Powiazany& b = l[static_cast<size_t>(i)];
    if (b.Prowizja != 0 && b.Opcja == 1) b.Zaplacono = b.Prowizja;
    if (b.Odsetki != 0 && b.Opcja == 1) b.Zaplacono = b.Odsetki;
  }
  // The balance is recomputed from amount 5 once the rows have changed.
  FDokument->AktualizujSaldo(FDokument->GetKwota(5), true);
}
