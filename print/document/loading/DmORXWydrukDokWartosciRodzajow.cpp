// Kind-specific values of the printout computed in memory: the V7 type marks of the
// document, the positions a kind-44 document gathers from the documents it settles, the
// excise of a goods document and the yield of a baking calculation.
#include "platform/brk/NumberTools.h"
#include "platform/suite/ORXAkcyza.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXElement.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "platform/suite/ORXProdukcja.h"
#include "print/document/core/DmORXWydrukDok.h"

void TDmORXWydrukDok::WczytajOznaczenieDowodu() {
  AnsiString o = TDmORXDokument::OznaczeniaTypDokV7(FDokument);
  // Kinds 31 and 32 fill the purchase mark, and every other kind fills the sale mark.
  if (FTypDok == 31 || FTypDok == 32) FOznaczenieDowoduZakupu = o;
  else FOznaczenieDowoduSprzedazy = o;
}

void TDmORXWydrukDok::ZbierzPozycjeRozliczanych() {
  TDmORXPozycjeDok* wlasne = FDokument->GetPozycje();
  for (const TDmORXDokument::Powiazany& r : FDokument->GetDokumentyRozliczane()) {
    TDmORXDokument rozliczany(nullptr, wykazy_);
    rozliczany.Czytaj(r.DokId);
    TDmORXPozycjeDok* p = rozliczany.GetPozycje();
    for (int i = 0; i < p->GetIloscPozycji(); ++i) {
      p->SetIndeks(i);
      const double q = p->GetIloscEfektywna();
      // When the goods item is found, the current position's effective quantity is raised by the
      // settled quantity. Otherwise a position is added and set to that quantity.
      if (wlasne->ZnajdzPierwszaPozycjeZTowarem(p->GetTowId()) >= 0) {
        wlasne->UstawJakPZ(0, wlasne->GetIloscEfektywna() + q, 0, 0);
      } else {
        wlasne->Dodaj(p->GetTowId(), "");
        wlasne->UstawJakPZ(0, q, 0, 0);
      }
    }
  }
}

void TDmORXWydrukDok::WczytajAkcyze() {
  // The excise is zeroed first, so kinds other than 2, 3, 4 and 26 print none.
  FAkcyza = 0;
  if (FTypDok != 2 && FTypDok != 3 && FTypDok != 4 && FTypDok != 26) return;
  TDmORXDokument& d = *FDokument;
  TDmORXPozycjeDok* pozycje = d.GetPozycje();
  // A shop's copy reads excise by the shop's document id and shop, and lists no excise groups.
  if (d.GetKopiaZeSklepu()) {
    FAkcyza = TORXDodatkoweDanePozycji::WczytajWartosciAkcyzyDlaCalegoDokumentu(pozycje, d.GetSklepDokId(), d.GetSklepId());
    return;
  }
  FAkcyza = TORXDodatkoweDanePozycji::WczytajWartosciAkcyzyDlaCalegoDokumentu(pozycje, d.GetId(), -1);
  if (FCennik) return;
  auto grupy = std::make_unique<std::vector<TORXWartoscWGrupieAkcyzowej>>();
  // Groups are kept only when at least one was listed.
  if (orxakcyza::SpiszGrupy(*grupy, pozycje, true) > 0) FGrupyAkcyzowe = std::move(grupy);
}

void TDmORXWydrukDok::PoliczKalkulacje() {
  TDmORXPozycjeDok* pozycje = GetPozycje();
  // A calculation with one position or none has nothing to yield.
  if (pozycje->GetIloscPozycji() <= 1) return;
  pozycje->SetIndeks(0);
  {
    TDmORXTowar towar(nullptr, wykazy_, nullptr);
    towar.Odczytaj(pozycje->GetTowId());
    FGramatura = towar.GetGramatura();
    FWspolczynnikProdukcji = towar.GetIloscGlownegoSkladnika();
    PoliczIlosci();
  }
  // A factor below 0.001 would make the yield's divisor near zero, so no yield is set.
  if (FWspolczynnikProdukcji < 0.001) return;
  // PoliczIlosci moved the positions' cursor, so it is set back to the first position.
  pozycje->SetIndeks(0);
  const TDmORXDokument& d = *FDokument;
  if (d.GetWydrukKalkulacjiJakoReceptura() && (d.GetParam1() >= 1 || d.GetParam2() >= 1))
    FWspolczynnikProdukcji *= TORXProdukcja::UstalWspolczynnikDlaWydruku(d.GetParam1(), d.GetParam2());
  // For example, a quantity of 10, a grammage of 500 and a factor of 4 give 10 × 500 / 1000 / 4 ×
  // 100 = 125.
  const double wydajnosc = pozycje->GetIloscPlus() * FGramatura / 1000 / FWspolczynnikProdukcji * 100;
  FWydajnoscPrzypiekowa = static_cast<double>(TxfTools::Round(wydajnosc, 2));
}
