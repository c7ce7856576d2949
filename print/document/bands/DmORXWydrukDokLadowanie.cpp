// TDmORXWydrukDok::PrzygotujPasma: the bands of the printout loaded from its print project
// under the names that fit the document, the printout's availability (graphic, text) and the
// field templates the band events refill.
#include <string>
#include <vector>

#include "platform/brk/MConfig.h"
#include "platform/db/KMQuery.h"
#include "platform/print/MPrintBand.h"
#include "platform/print/MPrintProject.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/suite/ORXPartieDokumentu.h"
#include "print/document/core/DmORXWydrukDok.h"
#include "print/document/core/ORXPrintError.h"
#include "print/document/fillers/ORXWypelniaczePasm.h"
#include "print/document/amounts/ORXWyrazeniaWydrukuDok.h"
#include "print/document/bands/PasmaWydrukuDok.h"

namespace {

// A candidate band name: its guard and whether it is read from the shared band file.
enum TStraz : char { sBrak, sKSeF, sKSeFUpr, sKursy };
// The name always starts with 'G' or 'B'; for the text band a leading 'G' becomes 'T', while a 'B'
// name is tried unchanged for both bands.
struct TKandydat {
  const char* nazwa;  // the graphic band's name; "T" in its place for the text band
  TStraz straz;
  bool wspolny;
};
using TLista = std::vector<TKandydat>;

// The condition of a step, and what the pair gets when it does not hold.
enum TWarunek { wBrak, wIloscRzecz, wPoIlosciRzecz, wDrugieLinie, wRozlOpak, wAutoObrOpak,
                wAutoObrOpakPodsum, wFaktury, wGTU, wTekstyDod };
enum TGdyNie { gnNic, gnCzysc, gnZostaw };

// One band role's loading rule; the order of steps in Kroki matters, since the position-lines step
// reads the result of the sales-lines step before it.
struct TKrok {
  TRolaPasma rola;
  TWarunek warunek;
  TGdyNie gdyNie;
  TLista lista;     // the candidates
  TLista listaAlt;  // in their place under the vehicle-data preference or a discount
};

// Builds two candidates sharing one guard and shared-file flag. For Para("GNaglowek", "BNaglowek")
// the graphic band tries GNaglowek and then BNaglowek, and the text band tries TNaglowek and then
// BNaglowek.
TLista Para(const char* g, const char* b, TStraz s = sBrak, bool wsp = false) { return {{g, s, wsp}, {b, s, wsp}}; }
// Appends b after a, so earlier pairs keep higher priority in the chain.
TLista operator+(TLista a, const TLista& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Built once on first call and reused. Each listaAlt holds the same pairs as lista in swapped
// order, so only the preference between the variants changes: with vehicle data preferred,
// GOpis1DanePojazdu_KSeF_Upr is tried before GOpis1_KSeF_Upr.
const std::vector<TKrok>& Kroki() {
  static const std::vector<TKrok> k = {
      {rpNaglowek, wBrak, gnNic, Para("GNaglowek", "BNaglowek"), {}},
      {rpOpis1, wBrak, gnNic,
       Para("GOpis1_KSeF_Upr", "BOpis1_KSeF_Upr", sKSeFUpr) +
           Para("GOpis1DanePojazdu_KSeF_Upr", "BOpis1DanePojazdu_KSeF_Upr", sKSeFUpr) +
           Para("GOpis1_KSeF", "BOpis1_KSeF", sKSeF) + Para("GOpis1DanePojazdu_KSeF", "BOpis1DanePojazdu_KSeF", sKSeF) +
           Para("GOpis1", "BOpis1") + Para("GOpis1DanePojazdu", "BOpis1DanePojazdu"),
       Para("GOpis1DanePojazdu_KSeF_Upr", "BOpis1DanePojazdu_KSeF_Upr", sKSeFUpr) +
           Para("GOpis1_KSeF_Upr", "BOpis1_KSeF_Upr", sKSeFUpr) +
           Para("GOpis1DanePojazdu_KSeF", "BOpis1DanePojazdu_KSeF", sKSeF) + Para("GOpis1_KSeF", "BOpis1_KSeF", sKSeF) +
           Para("GOpis1DanePojazdu", "BOpis1DanePojazdu") + Para("GOpis1", "BOpis1")},
      {rpOpis2, wBrak, gnNic, Para("GOpis2", "BOpis2") + Para("GOpis2DanePojazdu", "BOpis2DanePojazdu"),
       Para("GOpis2DanePojazdu", "BOpis2DanePojazdu") + Para("GOpis2", "BOpis2")},
      {rpOpis3, wBrak, gnNic, Para("GOpis3", "BOpis3") + Para("GOpis3Platnik", "BOpis3Platnik"),
       Para("GOpis3Platnik", "BOpis3Platnik") + Para("GOpis3", "BOpis3")},
      {rpRozliczenie, wBrak, gnNic,
       Para("GRozliczenieWal", "BRozliczenieWal", sKursy) + Para("GRozliczenie", "BRozliczenie"), {}},
      {rpRozliczenie2, wBrak, gnNic,
       Para("GRozliczenie2Wal", "BRozliczenie2Wal", sKursy) + Para("GRozliczenie2", "BRozliczenie2"), {}},
      {rpLinie, wIloscRzecz, gnNic, Para("GLinieSpr", "BLinieSpr"), {}},
      {rpLinie, wPoIlosciRzecz, gnNic, Para("GLinie", "BLinie") + Para("GLinieRab", "BLinieRab"),
       Para("GLinieRab", "BLinieRab") + Para("GLinie", "BLinie")},
      {rpLinie2, wDrugieLinie, gnCzysc, Para("GLinie2", "BLinie2"), {}},
      {rpRozlOpak, wRozlOpak, gnZostaw, Para("GRozlOpak", "BRozlOpak"), {}},
      {rpAutoObrOpak, wAutoObrOpak, gnZostaw,
       Para("GAutoObrOpak", "BAutoObrOpak") + Para("GAutoObrOpak", "BAutoObrOpak", sBrak, true), {}},
      {rpAutoObrOpakPodsumowanie, wAutoObrOpakPodsum, gnZostaw,
       Para("GAutoObrOpakPodsumowanie", "BAutoObrOpakPodsumowanie") +
           Para("GAutoObrOpakPodsumowanie", "BAutoObrOpakPodsumowanie", sBrak, true),
       {}},
      {rpAkcyza, wBrak, gnNic, Para("GAkcyza", "BAkcyza"), {}},
      {rpZaliczki, wBrak, gnNic, Para("GZaliczki", "BZaliczki"), {}},
      {rpFaktury, wFaktury, gnCzysc, Para("GFaktury", "BFaktury"), {}},
      {rpRozbicie, wBrak, gnNic, Para("GRozbicie", "BRozbicie"), {}},
      {rpPodsumowanie, wBrak, gnNic,
       Para("GPodsumowanie_KSeF_Upr", "BPodsumowanie_KSeF_Upr", sKSeFUpr) + Para("GPodsumowanie", "BPodsumowanie"), {}},
      {rpKodyQRKSeF, wBrak, gnNic,
       Para("GKodyQR_KSeF", "BKodyQR_KSeF", sKSeFUpr) + Para("GKodyQR_KSeF", "BKodyQR_KSeF", sKSeFUpr, true), {}},
      {rpGTUTypDokV7, wGTU, gnCzysc, Para("GGTUTypDokV7", "BGTUTypDokV7"), {}},
      {rpKorKontrahent, wBrak, gnNic, Para("GKorKontrahent", "BKorKontrahent"), {}},
      {rpPowodKorekty, wBrak, gnNic, Para("GPowodKorekty", "BPowodKorekty"), {}},
      {rpPodpisy, wBrak, gnNic, Para("GPodpisy", "BPodpisy"), {}},
      {rpStopka, wBrak, gnNic, Para("GStopka", "BStopka"), {}},
      {rpFormularz, wBrak, gnNic, Para("GFormularz", "BFormularz"), {}},
      {rpTekstyDodatkowe, wTekstyDod, gnCzysc, Para("GTekstyDodatkowe", "BTekstyDodatkowe"), {}},
      {rpPlatNaDzien, wBrak, gnNic, Para("GPlatNaDzien", "BPlatNaDzien"), {}},
      {rpUPOzKSeFOpis, wBrak, gnNic, Para("GUPOzKSeFOpis", "BUPOzKSeFOpis"), {}},
      {rpUPOzKSeFLinie, wBrak, gnNic, Para("GUPOzKSeFLinie", "BUPOzKSeFLinie"), {}},
      {rpRozliczenieSejf, wBrak, gnNic, Para("GRozliczenieSejf", "BRozliczenieSejf"), {}},
      {rpOdsetki, wBrak, gnNic, Para("GOdsetki", "BOdsetki"), {}},
  };
  return k;
}

// The bands whose fields become templates, in the order they are prepared.
const TRolaPasma kRolePol[] = {rpNaglowek, rpFormularz, rpOpis1, rpOpis2, rpRozliczenie, rpRozliczenie2, rpLinie,
                               rpLinie2, rpZaliczki, rpRozbicie, rpAkcyza, rpPodsumowanie, rpPodpisy, rpStopka};
// Unlike kRolePol, whose graphic bands all come before its text bands, these roles are queued
// graphic and text side by side.
const TRolaPasma kRolePolPar[] = {rpKorKontrahent, rpFaktury, rpOpis3, rpTekstyDodatkowe, rpRozlOpak,
                                  rpPlatNaDzien, rpGTUTypDokV7, rpRozliczenieSejf, rpUPOzKSeFOpis,
                                  rpUPOzKSeFLinie, rpOdsetki, rpPowodKorekty, rpAutoObrOpak,
                                  rpAutoObrOpakPodsumowanie, rpKodyQRKSeF};

// Returns 0 when the parameter has no value.
int Parametr(TDmORXWDWykazy* w, int n) { return w->Parametr(n)->GetAsIntegerDef(0); }

// A field with text whose active rows are all of height 0 (in the band's mode) prints nothing,
// unless its rows grow: a damaged project, named with the band and the field.
void SprawdzWysokosci(const TMPrintBand* b, bool tekst, const AnsiString& projekt) {
  for (const auto& f : b->Fields()) {
    // Growing rows or a blank field cannot collapse to nothing, so they are skipped.
    if (f->GetAdjustRows() || f->Lines().Text().Trim().IsEmpty()) continue;
    int od, doo;
    // Fields without a resolvable row range are skipped.
    if (!kvprint::Zakres(f->GetRowBegin(), f->GetRowEnd(), od, doo)) continue;
    int wysokosc = 0;
    bool aktywny = false;
    // Inactive rows are ignored, and the index is bounded by the band's row count. For example,
    // rows 2 to 4 with heights 0 (active), 5 (inactive) and 0 (active) sum to 0 and raise an
    // error.
    for (int i = od; i <= doo && i < b->Rows().GetCount(); ++i) {
      const TMPrintRow* r = b->Rows().GetItem(i);
      if (!r->GetActive()) continue;
      aktywny = true;
      wysokosc += tekst ? r->GetTextHeight() : r->GetHeight();
    }
    // A field whose rows are all inactive is not an error, because it would not print anyway.
    if (aktywny && wysokosc <= 0)
      throw EMPrintError("Projekt wydruku " + projekt + ": pasmo \"" + b->GetName() + "\": pole \"" + f->GetName() +
                         "\" leży w wierszach o wysokości 0");
  }
}

}  // namespace

// Loads every band role from the project at sciezka, records which modes exist, checks row heights
// and then prepares the field templates. It throws when no band at all could be read.
void TDmORXWydrukDok::PrzygotujPasma(const AnsiString& sciezka) {
  // Document data the band choice reads: the printing switches, the positions, VAT rows and
  // settled documents to print.
  const TFlagiPasm flagi = PrzygotujDanePasm();
  const bool preferencja = flagi.DaneSamochodu;
  const bool iloscRzecz = flagi.IloscRzeczywista, rabat = flagi.Rabat;
  TORXWypelniaczePasm* wyp = GetWypelniacze();
  // Only when the expression object is of this type do the VAT split rows reach it; otherwise the
  // step is skipped.
  if (auto* w = dynamic_cast<TORXWyrazeniaWydrukuDok*>(wyrazenia_)) w->WierszeStawekVat = FStawkiRozbicia;
  UdostepnijListeDokDoZaplaty();

  TPasmaWydrukuDok& pasma = Pasma();
  const bool ksef = CzyDokumentWKSeF();
  // The automatic packaging turnover: detailed records, or its summary.
  const bool autoObrOpak = wyp->CzyAutoObrOpakDRS() || wyp->CzyAutoObrOpakZWR();
  const bool autoObrOpakPodsum = !FCennik && FDokument->CzySaPozycjeAutoObrOpak(true, true);
  // wPoIlosciRzecz always passes here; its real gate is the linieSpr check in the loop.
  auto warunek = [&](TWarunek w) {
    switch (w) {
      case wBrak: case wPoIlosciRzecz: return true;
      case wIloscRzecz: return iloscRzecz;
      case wDrugieLinie: return wyp->CzyDrukowacLinie2();
      case wRozlOpak: return wyp->CzyRozliczaDokumentTypu1Lub120();
      case wAutoObrOpak: return autoObrOpak;
      case wAutoObrOpakPodsum: return autoObrOpakPodsum;
      case wFaktury: return wyp->CzyDokumentTypu34Lub37();
      case wGTU: return FParametr862 != 0;
      case wTekstyDod: return CzyTekstyDodatkowe();
    }
    return true;
  };
  auto straz = [&](TStraz s) {
    switch (s) {
      case sBrak: return true;
      case sKSeF: return ksef;
      case sKSeFUpr: return ksef && FWydrukUproszczony;
      // The currency variants of the settlement bands need a rate list.
      case sKursy: return FListaKursow != nullptr;
    }
    return true;
  };

  bool grafika = false, tekst = false;
  {
    // The project lives only inside this block and is gone before the error check below.
    TMPrintProject projekt(nullptr);
    projekt.SetPath(sciezka);
    // One band through its candidates: the first that reads wins, none clears the band.
    auto lancuch = [&](TMPrintBand* pasmo, const TLista& lista, bool t) {
      for (const TKandydat& k : lista) {
        // A candidate whose guard fails is skipped, e.g. KSeF variants for a document not in KSeF.
        if (!straz(k.straz)) continue;
        std::string n = k.nazwa;
        if (t && n[0] == 'G') n[0] = 'T';
        bool wczytane = false;
        if (k.wspolny) wczytane = WczytajPasmoWspolne(&projekt, pasmo, AnsiString(n));
        else if (projekt.HasBand(AnsiString(n))) {
          projekt.ReadBand(pasmo, AnsiString(n), false);
          wczytane = true;
        }
        if (wczytane) {
          // The loaded band is given back the name its slot expects, whichever candidate filled
          // it.
          pasma.PrzywrocNazwe(pasmo);
          (t ? tekst : grafika) = true;
          return true;
        }
      }
      // With no candidate loaded the band is emptied, so nothing left over from earlier is
      // printed.
      pasmo->Clear();
      return false;
    };
    bool linieSpr = false;
    for (const TKrok& k : Kroki()) {
      TMPrintBand* g = pasma.G(k.rola);
      TMPrintBand* t = pasma.T(k.rola);
      // When the sales-lines step loaded a line band, the general line step is skipped so it does
      // not overwrite it.
      if (k.warunek == wPoIlosciRzecz && linieSpr) continue;
      // A failed condition empties both bands only for gnCzysc; gnNic and gnZostaw leave them
      // untouched.
      if (!warunek(k.warunek)) {
        if (k.gdyNie == gnCzysc) {
          g->Clear();
          t->Clear();
        }
        continue;
      }
      // For the line band the discount chooses the order; for the other roles the vehicle-data
      // preference does.
      bool alt = k.rola == rpLinie ? rabat : preferencja;
      // A step with an empty listaAlt always uses lista.
      const TLista& lista = alt && !k.listaAlt.empty() ? k.listaAlt : k.lista;
      bool wg = lancuch(g, lista, false);
      bool wt = lancuch(t, lista, true);
      // Set only by the wIloscRzecz step, which comes before the wPoIlosciRzecz step in Kroki.
      if (k.warunek == wIloscRzecz) linieSpr = wg || wt;
    }
  }
  // Error 4010 when neither a graphic nor a text band was read for any role.
  if (!grafika && !tekst) throw EORXPrintError(4010, sciezka);
  FSciezkaProjektu = sciezka;
  // Whether this printout has a band of the positions at all (the simplified KSeF one has none).
  FLiniePrzewidziane = CzyPasmoDozwolone(pasma.G(rpLinie));
  for (int r = 0; r < rpIloscRol; ++r)
    for (bool t : {false, true}) SprawdzWysokosci(pasma.Pasmo(static_cast<TRolaPasma>(r), t), t, sciezka);
  // 0 means graphic only, 1 text only, 2 both; after the check above, !tekst implies that graphic
  // bands exist.
  FTrybWydruku = !tekst ? 0 : !grafika ? 1 : 2;
  PrzygotujPolaPasm();
}

// Rebuilds all template state from the bands already loaded, so it must run after the bands are
// read.
void TDmORXWydrukDok::PrzygotujPolaPasm() {
  TPasmaWydrukuDok& pasma = Pasma();
  FPartieLinii = CzyPasmoMaWierszePartii(pasma.G(rpLinie));
  FPartieLinii2 = CzyPasmoMaWierszePartii(pasma.G(rpLinie2));
  FPartieLiniiT = CzyPasmoMaWierszePartii(pasma.T(rpLinie));
  FPartieLinii2T = CzyPasmoMaWierszePartii(pasma.T(rpLinie2));
  // Parameter 108 must be 1 or 3, and document text 257 or 255 must equal "1".
  const bool opcjaPartii =
      (FParametr108 == 1 || FParametr108 == 3) && (FDokument->GetTekst(257) == "1" || FDokument->GetTekst(255) == "1");
  // The batches of the positions, when a line band shows them or the fee option asks.
  const bool wiersze = FPartieLinii || FPartieLinii2 || FPartieLiniiT || FPartieLinii2T;
  // Batches are read only for a saved document that is neither a price list nor a shop copy.
  if (!FCennik && !FDokument->GetNowy() && !FDokument->GetKopiaZeSklepu() && (wiersze || opcjaPartii)) {
    // Types 34 and 37 also read the batches of the current document when one is set; otherwise -1
    // is passed.
    const int drugi = (FTypDok == 34 || FTypDok == 37) && FDokumentBiezacy ? FDokumentBiezacy->GetId() : -1;
    GetPartie()->Wczytaj(FDokument->GetId(), drugi);
  }
  // Only type 36 with the batch option loads batch numbers per position.
  if (FTypDok == 36 && opcjaPartii) WczytajNumeryPartii();
  if (!CzyAdresDodatkowy()) {
    CzyscAdresDodatkowy(pasma.G(rpOpis3));
    CzyscAdresDodatkowy(pasma.T(rpOpis3));
  }
  // Earlier templates, texts and the copy count are reset before the bands are scanned again.
  CzyscPolaPasm();
  CzyscTeksty();
  FLiczbaKopii = 1;
  FListaPasm.clear();

  // Order: graphic bands of kRolePol, then their text bands, then each kRolePolPar role as a
  // graphic and text pair.
  std::vector<TMPrintBand*> kolejnosc;
  for (bool t : {false, true})
    for (TRolaPasma r : kRolePol) kolejnosc.push_back(pasma.Pasmo(r, t));
  for (TRolaPasma r : kRolePolPar) {
    kolejnosc.push_back(pasma.G(r));
    kolejnosc.push_back(pasma.T(r));
  }
  const int bdo = Parametr(wykazy_, 836);
  for (TMPrintBand* b : kolejnosc) {
    // True exactly while a Linie2 band is processed, and reset after the loop.
    FDrugieLinie = b == pasma.G(rpLinie2) || b == pasma.T(rpLinie2);
    // A band is listed when it has fields, before a band not allowed in a simplified printout is
    // cleared.
    if (b->Fields().GetCount() > 0) FListaPasm.push_back(b);
    if (!CzyPasmoDozwolone(b)) b->Clear();
    for (const auto& pole : b->Fields()) {
      AnsiString tekst = pole->Lines().Text();
      TWynikMakr w;
      // The field keeps its original text when PodstawMakra returns false.
      if (PodstawMakra(tekst, w, false)) pole->GetLines()->SetText(tekst);
      if (w.czyDuplikat || w.czyUsuniety) pole->SetAdjustRows(true);
      // Kind priority: page (0), then copy number (1), then the first matching entry of the table,
      // then positions (3). A field marked both VAT and positions gets 2.
      int rodzaj = -1;
      if (w.czyStrona) rodzaj = 0;
      else if (w.nrKopii >= 0) {
        rodzaj = 1;
        // The copy count becomes the highest copy number found; a count of 1 stays when none is
        // higher.
        if (FLiczbaKopii < w.nrKopii) FLiczbaKopii = w.nrKopii;
      } else {
        // Price lists skip kinds 2 and 4 to 13; their fields can only be kinds 0, 1 or 3.
        if (!FCennik) {
          const std::pair<bool, int> rodzaje[] = {{w.czyVat, 2},           {w.czyRozliczenie, 4}, {w.czyZaliczki, 5},
                                                  {w.czyFaktury, 6},       {w.czyAkcyza, 7},      {w.czyRozOpak, 8},
                                                  {w.czyAutoObrOpak, 9},   {w.czyPlatnosciNaDzien, 10},
                                                  {w.czyUPO, 11},          {w.czyOdsetki, 12},    {w.czyPowodKorekty, 13}};
          for (const auto& r : rodzaje)
            if (r.first) {
              rodzaj = r.second;
              break;
            }
        }
        if (rodzaj < 0 && w.czyPozycje) rodzaj = 3;
      }
      // A field with no recognised macro kind is not kept as a template.
      if (rodzaj < 0) continue;
      auto rec = std::make_unique<PolePasmaRec>();
      rec->Pole = pole.get();
      // The stored text is the one after substitution.
      rec->Tekst = pole->Lines().Text();
      rec->Rodzaj = rodzaj;
      FPolaZMakrami.push_back(std::move(rec));
    }
    // The BDO line is added only to header bands, and only when parameter 836 is 1 or 2.
    if ((b == pasma.G(rpNaglowek) || b == pasma.T(rpNaglowek)) && (bdo == 1 || bdo == 2)) DodajNumerBDO(b, wykazy_);
  }
  FDrugieLinie = false;
}
