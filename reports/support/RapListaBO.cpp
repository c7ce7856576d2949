/*
 * Loads and checks a report's BO registers. WczytajSklepy builds one shop register per Sklep row
 * with the shop's BO in force and its closed-period date. WewnWczytajWszystkie has every register
 * load its warehouses, BO and stocktakings with the options UstawOpcjeWczytania stored.
 * ZweryfikujDatyRaportu collects every register's findings into one refusal or one question.
 */
#include "reports/support/RapListaBO.h"

#include "platform/brk/DateTools.h"
#include "platform/brk/DialogService.h"
#include "platform/brk/MLgTools.h"
#include "platform/brk/MacSetOfIntegers.h"
#include "platform/brk/TxTools.h"
#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXProgress.h"
#include "platform/suite/ORXWDWykazy.h"

namespace {
const char* const kSekcjaListyBO = "OrxRap_RapBO_001";
AnsiString TekstBO(const char* id, const char* domyslny) { return TMLgTools::GetString(kSekcjaListyBO, id, 0, domyslny); }
}  // namespace

void TORXRapListaBO::UtworzDomyslny() {
  Rejestry.erase(-1);
  Rejestry[-1] = std::make_unique<TORXRapSklepBO>(Wykazy, false, -1, UzyjParametru768);
}

TORXRapSklepBO* TORXRapListaBO::GetRejestr(int klucz) const {
  auto it = Rejestry.find(klucz);
  return it == Rejestry.end() ? nullptr : it->second.get();
}

void TORXRapListaBO::WczytajSklepy(TMacSetOfIntegers* sklepy) {
  Czysc();
  // The subquery takes the number of the shop document that matches the shop's BO date and order
  // in the day; Czysc has already dropped every register, the default one too.
  AnsiString sql =
      "select (Select top 1 SD.NrDok from SklepDok SD where SD.SklepId = S.SklepId and SD.Data = S.DataBO and "
      "SD.KolejnyWDniu = S.KolejnyWDniuBO) as NrDok,\r\n"
      "S.SklepId, S.DataBO, S.KolejnyWDniuBO, S.OkrZamkniety from Sklep S ";
  if (sklepy && sklepy->GetCount() > 0)
    sql += " where SklepId in (" + TDmORXWDWykazy::SpiszIdsyDoSQL(sklepy, 1, 16, true, 0, 0) + ") \r\n";
  TKMQuery q(nullptr);
  Wykazy->GetBazaDanych()->PowiazQuery(&q);
  q.SetForwardOnly(true);
  q.GetSQL()->SetText(sql);
  q.Open();
  TMField* fId = q.FieldByName("SklepId");
  TMField* fNr = q.FieldByName("NrDok");
  TMField* fData = q.FieldByName("DataBO");
  TMField* fKol = q.FieldByName("KolejnyWDniuBO");
  TMField* fOkr = q.FieldByName("OkrZamkniety");
  for (; !q.Eof(); q.Next()) {
    int id = fId->GetAsInteger();
    auto r = std::make_unique<TORXRapSklepBO>(Wykazy, true, id, UzyjParametru768);
    // A shop without a BO date gets an empty date and order -1, which later day checks read as no
    // BO.
    if (fData->GetIsNull()) {
      r->NrDokBO = AnsiString();
      r->DataBO = TDateTime();
      r->KolejnyWDniuBO = -1;
    } else {
      r->NrDokBO = fNr->GetAsString();
      r->DataBO = TdtTools(fData->GetAsDateTime()).Date();
      r->KolejnyWDniuBO = fKol->GetAsInteger();
    }
    r->OkrZamkniety = fOkr->GetIsNull() ? TDateTime() : TdtTools(fOkr->GetAsDateTime()).Date();
    Rejestry[id] = std::move(r);
  }
  q.Close();
}

void TORXRapListaBO::UstawOpcjeWczytania(bool szukajWBazie, bool tylkoBO, TDateTime dataGraniczna, int towId,
                                         bool tylkoOpcja2) {
  SzukajBOWBazie = szukajWBazie;
  TylkoBO = tylkoBO;
  DataGranicznaRemanentu = dataGraniczna;
  TowId = towId;
  TylkoOpcja2 = tylkoOpcja2;
}

void TORXRapListaBO::WczytajWszystkieZPostepem(bool szukajWBazie, bool tylkoBO, TDateTime dataGraniczna, int towId,
                                               bool tylkoOpcja2) {
  UstawOpcjeWczytania(szukajWBazie, tylkoBO, dataGraniczna, towId, tylkoOpcja2);
  // Loading runs inside the progress window; when Pokaz returns false the call ends with Abort.
  if (!TFmORXProgress::Pokaz(Wykazy, [this](TFmORXProgress* okno) { WewnWczytajWszystkie(okno); }, true, -1, false))
    Abort();
}

void TORXRapListaBO::WczytajWszystkieBezPostepu(bool szukajWBazie, bool tylkoBO, TDateTime dataGraniczna, int towId,
                                                bool tylkoOpcja2) {
  UstawOpcjeWczytania(szukajWBazie, tylkoBO, dataGraniczna, towId, tylkoOpcja2);
  WewnWczytajWszystkie(nullptr);
}

void TORXRapListaBO::WewnWczytajWszystkie(TFmORXProgress* postep) {
  // The empty set makes each register pick its own warehouses: a shop register those of its shop,
  // the default register all warehouses.
  TMacSetOfIntegers pusty(100);
  int n = static_cast<int>(Rejestry.size());
  int k = 0;
  for (auto& [klucz, r] : Rejestry) {
    ++k;
    if (postep) {
      // Stopping here leaves this register and those after it as they were before the call.
      if (postep->CzyPrzerwac()) return;
      postep->UstawTekst2(TekstBO("WewnWczyAProgresUstawTek", "Sklep ") + AnsiString(k) +
                          TekstBO("AProgresUstawTekAnsiStri", " z ") + AnsiString(n));
    }
    // The list's flag forces a database search for every register. Otherwise a register searches
    // only when its parameter asks to report from an earlier BO; a shop register that does not
    // search copies the shop's BO to its warehouses.
    r->SzukajBOWBazie = SzukajBOWBazie ? true : r->RaportOdWczesniejszegoBO;
    r->Wczytaj(postep, &pusty, TylkoBO, DataGranicznaRemanentu, TowId, TylkoOpcja2);
  }
}

bool TORXRapListaBO::ZweryfikujDatyRaportu(TDateTime od, TDateTime do_, bool mozePytac, bool wgOkresuZamknietego,
                                           AnsiString* komunikat) {
  AnsiString l1, l2, l3, l4, l5;
  for (auto& [klucz, r] : Rejestry) {
    if (!r) continue;
    TDateTime s = od;
    // The start becomes the later of the closed-period date and the BO, or the end itself when the
    // end falls before it; the passed start is ignored. E.g. BO day 100, closed day 120, end day
    // 130: start 120. No closed period and end day 90: start 90.
    if (wgOkresuZamknietego) {
      long dDo = DzienBO(do_), dBO = DzienBO(r->DataBO), dOkr = DzienBO(r->OkrZamkniety);
      if (dOkr == 0) {
        s = dDo < dBO ? do_ : r->DataBO;
      } else if (dDo < dOkr) {
        s = do_;
      } else if (dDo > dBO) {
        s = dOkr >= dBO ? r->OkrZamkniety : r->DataBO;
      } else {
        s = r->OkrZamkniety;
      }
    }
    // The five lists gather entries from every register, and the check may already move a
    // register's BO and boundary dates.
    r->ZweryfikujBlokBO(s, do_, l1, l2, l3, l4, l5);
  }
  AnsiString e;
  // Only the findings of lists 1, 2 and 4 refuse the report; those of lists 3 and 5 only warn.
  if (!l1.IsEmpty()) e = TekstBO("TORXRapLZweryfikkomunika", "Data końcowa raportu przed ostatnim BO: ") + l1 + "\n\n";
  if (!l2.IsEmpty()) e += TekstBO("TORXRapLZweryfikkomunika_00001", "Data raportu przed ostatnim BO: ") + l2 + "\r\n";
  if (!l4.IsEmpty()) e += TekstBO("TORXRapLZweryfikkomunika_00002", "BO między datami raportu: ") + l4 + "\r\n";
  if (!e.IsEmpty()) {
    e += TekstBO("TORXRapLZweryfikkomunika_00003", "Nie można wykonać raportu.");
    if (komunikat) *komunikat = e;
    if (mozePytac) TxTools::MsgBox(e, TekstBO("fikTxToolsMsgBoxkomunika", "Błędne daty"), dlg::MB_ICONWARNING);
    return false;
  }
  AnsiString w;
  if (!l3.IsEmpty()) w += TekstBO("TORXRapLZweryfikkomunika_00004", "Data raportu przed ostatnim BO: ") + l3 + "\r\n";
  if (!l5.IsEmpty())
    w += TekstBO("TORXRapLZweryfikkomunika_00005", "Data początkowa raportu przed ostatnim BO: ") + l5 + "\r\n";
  // Without asking, warnings are accepted and komunikat stays untouched.
  if (mozePytac && !w.IsEmpty()) {
    int odp =
        TxTools::MsgBox(w + TekstBO("YesTxToolsMsgBoxkomunika", "\nCzy uruchomić raport od daty wcześniejszego BO?"),
                        TekstBO("YesTxToolsMsgBoxkomunika_00001", "Data raportu sprzed inicjacji bazy"),
                        dlg::MB_YESNO | dlg::MB_ICONWARNING);
    // A "No" refuses the report, but the registers keep the BO dates the check moved.
    return odp == dlg::IDYES;
  }
  return true;
}
