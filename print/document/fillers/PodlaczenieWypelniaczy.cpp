// Installs the band fillers into the module's field-template kinds: position lines (price-list
// rows in price-list mode), settlement rows, advance and corrected invoices, excise rows,
// packaging rows, payments per day, the KSeF acknowledgment, interest and correction reasons.
// Each filler gets the row the band handler made current; the lists a filler prints (advances,
// corrected invoices, the compensation sides) are read and the correction's rate text taken
// when the fillers are installed.
#include "print/document/fillers/PodlaczenieWypelniaczy.h"

#include "platform/suite/ORXDokument.h"
#include "print/document/core/DmORXWydrukDok.h"
#include "print/document/fillers/ORXWypelniaczePasm.h"
#include "print/document/amounts/ORXWyrazeniaWydrukuDok.h"

void PodlaczWypelniacze(TDmORXWydrukDok& m, TORXWypelniaczePasm& p, TORXWyrazeniaWydrukuDok& w) {
  p.TekstStawkiKorekty = m.FTekstRozbicia;
  p.WczytajFakturyKorygowane();
  if (m.FKompensata) p.PrzygotujKompensate();
  p.GrupyAkcyzowe = m.FGrupyAkcyzowe.get();
  using TWypelniacz = void (TORXWypelniaczePasm::*)(AnsiString&, int);
  auto lista = [&p](TWypelniacz f) {
    return [&p, f](TMPrintField*, AnsiString& t, int lp, int) { (p.*f)(t, lp); };
  };
  m.FWypelniacze[3] = [&m, &p, &w](TMPrintField* pole, AnsiString& t, int lp, int towId) {
    w.LiniaPartii = m.FLiniaPartii;
    if (m.FCennik) p.WypelnijCennik(pole, t, lp, towId);
    else p.WypelnijPozycje(pole, t, lp, towId);
  };
  m.FWypelniacze[4] = [&m, &p, &w](TMPrintField*, AnsiString& t, int lp, int) {
    TDmORXListaDokumentowRozliczanych* l = w.GetListaRozliczanych();
    if (w.WierszeRozliczen.IsEmpty())
      for (int r : m.FRozliczaneDoDruku.Values()) w.WierszeRozliczen.Add(r);
    l->SetPozycja(m.FPozycjaRozliczanych);
    p.WypelnijRozliczenie(t, lp);
  };
  m.FWypelniacze[5] = lista(&TORXWypelniaczePasm::WypelnijZaliczki);
  m.FWypelniacze[6] = lista(&TORXWypelniaczePasm::WypelnijFaktury);
  m.FWypelniacze[7] = lista(&TORXWypelniaczePasm::WypelnijAkcyze);
  m.FWypelniacze[10] = lista(&TORXWypelniaczePasm::WypelnijPlatnosciNaDzien);
  m.FWypelniacze[8] = [&p](TMPrintField* pole, AnsiString& t, int lp, int) { p.WypelnijRozliczenieOpakowan(pole, t, lp); };
  m.FWypelniacze[9] = [&p](TMPrintField* pole, AnsiString& t, int lp, int) { p.WypelnijAutoObrOpak(pole, t, lp); };
  m.FWypelniacze[11] = lista(&TORXWypelniaczePasm::WypelnijUPOzKSeF);
  m.FWypelniacze[12] = lista(&TORXWypelniaczePasm::WypelnijOdsetki);
  m.FWypelniacze[13] = [&m, &p](TMPrintField*, AnsiString& t, int lp, int) {
    TORXPowodKorekty powod;
    if (const TDmORXWydrukDok::LiniaKorekty* k = m.FPowodKorektyPozycja) powod = {k->Opis, k->Przed, k->Po, k->Rozne};
    p.BiezacyPowodKorekty = m.FPowodKorektyPozycja ? &powod : nullptr;
    p.WypelnijPowodKorekty(t, lp);
    p.BiezacyPowodKorekty = nullptr;
  };
}
