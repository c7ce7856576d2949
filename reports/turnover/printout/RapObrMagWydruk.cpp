// The turnover printout's print project: the bands read from the template, the optional header
// bands and their switches, and per kind the titles and the line bands with their handlers (the
// report name is the kind catalogue's, set with the kind).
#include <functional>

#include "platform/print/MPrintProject.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/turnover/core/RapObrMagWspolne.h"

using namespace std::placeholders;

namespace {

using Handler = void (TRapObrMag::*)(TMPrintBand*, TMPrintDocument*, TMPrintRecordDescription*);

// A kind's titles and line band.
struct TWydrukRodzaju {
  int Rodzaj;
  const char* IdOkna;
  const char* IdWydruku;
  const char* Tytul;
  const char* Linia;        // null: no line band
  Handler Obsluga;          // null: the goods-turnover handler
};

// Looked up linearly by kind. Kinds 5 and 9 share a line band, as do 14 and 16. Kind 3 reads no
// line band, and a null handler leaves the goods-line handler in place.
const TWydrukRodzaju kRodzaje[] = {
    {2, "TytulOkn_00007", "TytulWyd_00007", "Obroty magazynowe", "LiniaObrMag",
     &TRapObrMag::BLiniaRapObrotowPlacement},
    {3, "TytulOkn_00008", "TytulWyd_00008", "Eksport Kestrovan", nullptr, nullptr},
    {4, "TytulOkn_00006", "TytulWyd_00006", "Sprzedaż towarów na kasach", "LiniaSprz", nullptr},
    {5, "TytulOkn_00009", "TytulWyd_00009", "Stany ilościowo - wartościowe", "LiniaStanyIlWart",
     &TRapObrMag::LiniaStanyIlWartDrukuj},
    {8, "TytulOkn_00002", "TytulWyd_00002", "Towary zalegające", "LiniaTowZaleg", nullptr},
    {9, "TytulOkn_00010", "TytulWyd_00010", "Stany na dzień", "LiniaStanyIlWart",
     &TRapObrMag::StanyNaDzienDrukujLinie},
    {10, "TytulOkn_00011", "TytulWyd_00011", "Historia stanu", "LiniaRapExt",
     &TRapObrMag::HistoriaDrukujLinie},
    {11, "TytulOkn_00012", "TytulWyd_00012", "Opakowania zalegające", "LiniaOpakZaleg",
     &TRapObrMag::OpakZalegDrukujLinie},
    {12, "TytulOkn_00013", "TytulWyd_00013", "Karta magazynowa", "LiniaKartaMag",
     &TRapObrMag::KartaMagDrukujLinie},
    {13, "TytulOkn_00014", "TytulWyd_00014", "Bilans wymiany opakowań", "LiniaWymOpak",
     &TRapObrMag::WymOpakDrukujLinie},
    {14, "TytulOkn_00016", "TytulWyd_00016", "Ranking dostawców", "RankingDostawcow",
     &TRapObrMag::RankingDrukujLinie},
    {16, "TytulOkn_00015", "TytulWyd_00015", "Ranking producentów", "RankingDostawcow",
     &TRapObrMag::RankingDrukujLinie},
};

// A kind missing from the table gives null: no titles are set and no line band is read.
const TWydrukRodzaju* WydrukRodzaju(int rodzaj) {
  for (const TWydrukRodzaju& w : kRodzaje)
    if (w.Rodzaj == rodzaj) return &w;
  return nullptr;
}

// Goods choices of kind 4 whose rows are no goods items: the line band without goods columns.
bool SprzedazBezTowarow(int wybor) {
  // These choices do not overlap the goods choices of CzySprzedazWgTowarow.
  switch (wybor) {
    case 2: case 3: case 4: case 6: case 8: case 9: case 10: case 15: case 16: return true;
    default: return false;
  }
}

// A missing DmWykazy, or a parameter without a value, gives 0.
int ParametrKonfiguracji(TDmORXWDWykazy* w, int n) { return w ? w->Parametr(n, true)->GetAsIntegerDef(0) : 0; }

// Reads an optional band: false when the template lacks it or cannot give it.
bool CzytajOpcjonalne(TMPrintProject& p, std::initializer_list<std::pair<TMPrintBand*, const char*>> pasma) {
  // Any exception counts as the band being absent. With several bands, a failure on a later one
  // still gives false.
  try {
    for (const auto& [pasmo, nazwa] : pasma) p.ReadBand(pasmo, nazwa, true);
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

bool TRapObrMag::CzySprzedazWgTowarow() {
  if (RodzajRaportu != 4) return false;
  switch (Wybor) {
    case 0: case 1: case 5: case 7: case 13: case 14: return true;
    default: return false;
  }
}

void TRapObrMag::PrzygotujWydruk() {
  // Binds a member handler to this report, so the bands call back into it.
  auto wiaz = [this](Handler h) -> TMPlacementEvent { return std::bind(h, this, _1, _2, _3); };
  TMPrintProject projekt(nullptr);
  PasmoNaglowek->OnPlacement = wiaz(&TRapObrMag::BNaglowekPlacement);
  PasmoLinia->OnPlacement = wiaz(&TRapObrMag::BLiniaTowarowPlacement);
  // Clearing the owner-draw handler stops it from carrying over from an earlier run; it is set
  // again only for choice 2.
  PasmoLinia->OnOwnerDrawField = nullptr;
  PasmoKontrahent->OnPlacement = wiaz(&TRapObrMag::KontrahentDrukujLinie);
  PasmoVatStanow->OnPlacement = wiaz(&TRapObrMag::VatStanyDrukujLinie);
  PasmoStopka->OnModification = [this](TMPrintBand* b, TMPrintDocument* d, TMPrintRecordDescription* o) {
    BaseBNrStrony(b, d, o);
  };
  projekt.SetPath(FolderWydruku + PlikProjektuWydruku);

  JestFirma = CzytajOpcjonalne(projekt, {{PasmoFirma, "Firma"}});
  JestFiltr = CzytajOpcjonalne(projekt, {{PasmoFiltr, "FiltrWyroznienia"}});
  JestParametry = CzytajOpcjonalne(projekt, {{PasmoParametry, "Parametry"}, {PasmoParametryWykresu, "Parametry"}});
  // Configuration 759 places the parameters: 2 hides them, and 1 prints them at the end.
  int miejsce = ParametrKonfiguracji(DmWykazy, 759);
  if (miejsce == 2) JestParametry = false;
  else ParametryNaKoncu = miejsce == 1;
  JestKomentarz = CzytajOpcjonalne(projekt, {{PasmoKomentarz, "Komentarz"}});
  // Configuration 874 set to 0 hides the comment even when the template has one.
  if (ParametrKonfiguracji(DmWykazy, 874) == 0) JestKomentarz = false;
  projekt.ReadBand(PasmoNaglowek, "Naglowek", true);
  projekt.ReadBand(PasmoStopka, "Stopka", true);

  const TWydrukRodzaju* w = WydrukRodzaju(RodzajRaportu);
  // Titles are set even for a kind without a line band.
  UstawTytulyRodzaju();
  if (w && w->Linia) {
    const char* linia = w->Linia;
    Handler obsluga = w->Obsluga;
    // Kind-4 choices whose rows are not goods items use the band without goods columns.
    if (RodzajRaportu == 4 && SprzedazBezTowarow(Wybor)) linia = "LiniaSprzBezTow";
    if (RodzajRaportu == 5 && StanyRozbicieNaDostawy) {
      linia = "LiniaStanyIlWartWgDostaw";
      obsluga = &TRapObrMag::LiniaStanyIlWartWgDostawDrukuj;
    }
    if (RodzajRaportu == 8 && ZalegParam1) {
      linia = "LiniaTowZalegDostawy";
      obsluga = &TRapObrMag::TowZalegDostawyDrukujLinie;
    }
    // Kind 12 reads the line band only when Param1 is 0, yet its handler is still attached.
    bool linie = RodzajRaportu != 12 || Param1 == 0;
    if (linie) projekt.ReadBand(PasmoLinia, linia, true);
    if (obsluga) PasmoLinia->OnPlacement = wiaz(obsluga);
  }
  switch (RodzajRaportu) {
    case 4:
      if (CzySprzedazWgTowarow()) {
        projekt.ReadBand(PasmoDwaRozbicia.get(), "DwaRozbicia", true);
        PasmoDwaRozbicia->OnPlacement = wiaz(&TRapObrMag::BSpNaKasPlacement);
      }
      break;
    case 5: {
      projekt.ReadBand(PasmoVatStanow.get(), "LiniaVatStanyIlWart", true);
      projekt.ReadBand(PasmoRapExt.get(), "LiniaRapExt", true);
      TMPrintField* nazwa = PasmoLinia->FieldByName("Nazwa");
      // With StanyParam1, the RapExt band becomes the tree line with value columns. Its Nazwa
      // field then takes the choice-2 owner-draw instead of the line band's.
      if (StanyParam1) {
        StanyIlWartUstawWydruk();
        BudujKolumnyWartosci(&KolumnyWydruku, PasmoRapExt.get(), false);
        PasmoRapExt->OnPlacement = wiaz(&TRapObrMag::StanyIlWartDrukujLinie);
        nazwa = PasmoRapExt->FieldByName("Nazwa");
        PasmoRapExt->OnOwnerDrawField = std::bind(&TOrxRapBase::RysujPoleDrzewa, this, _1, _2, _3, _4, _5, _6, _7, _8);
      }
      if (Wybor == 2) nazwa->SetOwnerDraw(true);
      break;
    }
    case 9:
      projekt.ReadBand(PasmoVatStanow.get(), "LiniaVatStanyIlWart", true);
      projekt.ReadBand(PasmoKontrahent.get(), "Kontrahent", true);
      break;
    case 10:
      HistoriaUstawWydruk();
      BudujKolumnyWartosci(&KolumnyWydruku, PasmoLinia, false);
      break;
    case 12:
      // The card summary band is created once and reused on later runs.
      if (!PasmoKartaPodsum) PasmoKartaPodsum = std::make_unique<TMPrintBand>();
      projekt.ReadBand(PasmoKartaTowar.get(), "LiniaKartaMagTowar", true);
      projekt.ReadBand(PasmoKartaPodsum.get(), "LiniaKartaMagPodsum", true);
      PasmoKartaTowar->OnPlacement = wiaz(&TRapObrMag::KartaMagTowarDrukujLinie);
      PasmoKartaPodsum->OnPlacement = wiaz(&TRapObrMag::KartaMagPodsumDrukujLinie);
      break;
    default: break;
  }
  switch (RodzajRaportu) {
    // Kind 5 is left out here because its Nazwa field may come from RapExt, which its own case
    // handles.
    case 2: case 4: case 8: case 9: case 10:
      if (Wybor == 2) PasmoLinia->FieldByName("Nazwa")->SetOwnerDraw(true);
      break;
    default: break;
  }
  // Choice 2 draws the line band as a tree for every kind.
  if (Wybor == 2)
    PasmoLinia->OnOwnerDrawField = std::bind(&TOrxRapBase::RysujPoleDrzewa, this, _1, _2, _3, _4, _5, _6, _7, _8);
}

void TRapObrMag::UstawTytulyRodzaju() {
  // A kind missing from the table leaves the titles unchanged.
  if (const TWydrukRodzaju* w = WydrukRodzaju(RodzajRaportu)) {
    TytulOkna = rapobrmag::Tekst(w->IdOkna, w->Tytul);
    TytulWydruku = rapobrmag::Tekst(w->IdWydruku, w->Tytul);
  }
}
