/*
 * Holds one BO register, for the head office or one shop, as one RapBOWpisRec per warehouse. The
 * constructor reads parameter 768 or 828 into RaportOdWczesniejszegoBO. Wczytaj fills the
 * warehouses first, then the BO in force and the BO history, then the latest stocktaking unless
 * TylkoBO. The SQL builders read the warehouse set, so that order is needed. The getters read
 * single marks per warehouse, and ZweryfikujBlokBO checks report dates against the latest BO,
 * moving BO and boundary dates to history entries where the parameter allows.
 */
#include "reports/support/RapSklepBO.h"

#include "platform/brk/DateTools.h"
#include "platform/brk/MLgTools.h"
#include "platform/brk/MacSetOfIntegers.h"
#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXListySlownikowe.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/suite/ORXProgress.h"

namespace {

const char* const kSekcjaSklepuBO = "OrxRap_RapBO_001";

// Drops the time of day, so marks compare as whole days.
TDateTime Dzien(TDateTime d) { return TdtTools(d).Date(); }

AnsiString DataSQL(TDateTime d) { return TdtTools(d).ToDBField(9); }
AnsiString DataTekst(TDateTime d) { return TdtTools(d).ToString(0); }

// A query on the module's connection, forward-only, deleted with its scope.
struct Zapytanie {
  // The query runs when the object is built; the destructor closes it even when reading raises.
  explicit Zapytanie(TDmORXWDWykazy* wykazy, const AnsiString& sql) {
    wykazy->GetBazaDanych()->PowiazQuery(&q);
    q.SetForwardOnly(true);
    q.GetSQL()->SetText(sql);
    q.Open();
  }
  ~Zapytanie() { q.Close(); }
  TKMQuery q{nullptr};
};

// One warehouse's mark (date and order within the day); none: an empty date, -1, false.
bool Znacznik(const std::map<int, std::unique_ptr<RapBOWpisRec>>& magazyny, int magId,
              TDateTime RapBOWpisRec::*dataPola, int RapBOWpisRec::*kolejnyPola, TDateTime& data, int& kolejny) {
  auto it = magazyny.find(magId);
  if (it == magazyny.end()) {
    data = TDateTime();
    kolejny = -1;
    return false;
  }
  data = it->second.get()->*dataPola;
  kolejny = it->second.get()->*kolejnyPola;
  return true;
}

}  // namespace

TORXRapSklepBO::TORXRapSklepBO(TDmORXWDWykazy* wykazy, bool trybSklepu, int sklepId, bool uzyjParametru768)
    : Wykazy(wykazy), TrybSklepu(trybSklepu), SklepId(sklepId) {
  // A missing parameter or a null Wykazy leaves reporting from an earlier BO off.
  TMCfgParam* p = wykazy ? wykazy->Parametr(uzyjParametru768 ? 768 : 828, true) : nullptr;
  RaportOdWczesniejszegoBO = p && p->GetAsIntegerDef(0) != 0;
  Czysc();
}

void TORXRapSklepBO::Czysc() {
  Magazyny.clear();
  Wczytany = false;
  Historia.Czysc();
}

void TORXRapSklepBO::Wczytaj(TFmORXProgress* postep, TMacSetOfIntegers* magazyny, bool tylkoBO,
                             TDateTime dataGraniczna, int towId, bool tylkoOpcja2) {
  // Czysc drops the warehouses and the history, so nothing from an earlier load survives.
  Czysc();
  DataGranicznaRemanentu = dataGraniczna;
  TylkoBO = tylkoBO;
  TowId = towId;
  TylkoOpcja2 = tylkoOpcja2;
  WczytajMagazyny(magazyny);
  WczytajBO(postep);
  if (!TylkoBO) WczytajRemanenty(postep);
}

void TORXRapSklepBO::WczytajBezPostepu(TMacSetOfIntegers* magazyny, bool tylkoBO, TDateTime dataGraniczna, int towId,
                                       bool tylkoOpcja2) {
  Wczytaj(nullptr, magazyny, tylkoBO, dataGraniczna, towId, tylkoOpcja2);
}

void TORXRapSklepBO::WczytajZPostepem(TMacSetOfIntegers* magazyny, bool tylkoBO, TDateTime dataGraniczna, int towId,
                                      bool tylkoOpcja2) {
  Czysc();
  DataGranicznaRemanentu = dataGraniczna;
  TylkoBO = tylkoBO;
  TowId = towId;
  TylkoOpcja2 = tylkoOpcja2;
  WczytajMagazyny(magazyny);
  // Each phase runs in its own progress window; a false Pokaz ends with Abort, and after a stopped
  // BO search the stocktakings are not read.
  if (!TFmORXProgress::Pokaz(Wykazy, [this](TFmORXProgress* okno) { WczytajBO(okno); }, true, -1, false)) Abort();
  if (!TylkoBO &&
      !TFmORXProgress::Pokaz(Wykazy, [this](TFmORXProgress* okno) { WczytajRemanenty(okno); }, true, -1, false))
    Abort();
}

void TORXRapSklepBO::WczytajRemanentyOd(TFmORXProgress* postep, TDateTime dataGraniczna, int towId, bool tylkoOpcja2) {
  DataGranicznaRemanentu = dataGraniczna;
  TylkoBO = false;
  TowId = towId;
  TylkoOpcja2 = tylkoOpcja2;
  // The BO marks stay; only the stocktaking marks are reset, so a warehouse with no matching row
  // ends with an empty date and -1.
  for (auto& [mag, w] : Magazyny) {
    w->DataRemanentu = TDateTime();
    w->KolejnyWDniuRemanentu = -1;
  }
  WczytajRemanenty(postep);
}

void TORXRapSklepBO::WczytajMagazyny(TMacSetOfIntegers* magazyny) {
  // A non-empty set gives the warehouses; otherwise a shop register takes its shop's warehouses
  // and the default register every warehouse in the list.
  if (magazyny && magazyny->GetCount() > 0) {
    for (int id : magazyny->Values()) Magazyny[id] = std::make_unique<RapBOWpisRec>();
  } else if (TrybSklepu) {
    Zapytanie z(Wykazy, "select SklepMagId from SklepMagazyn where SklepId = " + AnsiString(SklepId));
    TMField* f = z.q.FieldByName("SklepMagId");
    for (; !z.q.Eof(); z.q.Next()) Magazyny[f->GetAsInteger()] = std::make_unique<RapBOWpisRec>();
  } else {
    TDmORXListaMagazynow lista(nullptr, Wykazy, false);
    lista.WczytajZBazy();
    for (int i = 0; i < lista.GetIlosc(); ++i) {
      lista.SetPozycja(i);
      Magazyny[lista.GetId()] = std::make_unique<RapBOWpisRec>();
    }
  }
  Wczytany = true;
}

// Ids in ascending order, e.g. "3, 7".
AnsiString TORXRapSklepBO::ListaMagazynow() const {
  AnsiString s;
  for (const auto& e : Magazyny) {
    if (!s.IsEmpty()) s += ", ";
    s += AnsiString(e.first);
  }
  return s;
}

AnsiString TORXRapSklepBO::SqlBO() const {
  AnsiString s = "/*Wyszukiwanie BO*/\r\n";
  s += "SELECT ";
  // With one warehouse and no earlier-BO reporting, the newest row is all that is needed;
  // otherwise every row is read so that the history is complete.
  if (GetIloscMagazynow() == 1 && !RaportOdWczesniejszegoBO) s += " TOP 1 ";
  s += TrybSklepu ? " NrDok, SklepMagId as MagId,  Data, KolejnyWDniu FROM SklepDok\r\n"
                  : " NrDok, MagId, Data, KolejnyWDniu FROM Dok\r\n";
  s += "where TypDok = 14\r\n";
  s += "and   Aktywny <> 0  \r\n";
  if (TrybSklepu) s += "and   SklepId = " + AnsiString(SklepId) + "\r\n";
  if (GetIloscMagazynow() > 0) s += (TrybSklepu ? "and   SklepMagId in (" : "and   MagId in (") + ListaMagazynow() + ")";
  // This order makes each warehouse's first row its newest BO and keeps the history newest first.
  s += TrybSklepu ? " order by SklepMagId asc, Data desc, KolejnyWDniu desc"
                  : " order by MagId asc, Data desc, KolejnyWDniu desc";
  return s;
}

void TORXRapSklepBO::WczytajBO(TFmORXProgress* postep) {
  // A shop register that does not search gets the shop's BO on every warehouse and an empty
  // history, so later history searches find nothing.
  if (!SzukajBOWBazie && TrybSklepu) {
    for (auto& [mag, w] : Magazyny) {
      w->NrDok = NrDokBO;
      w->DataBO = DataBO;
      w->KolejnyWDniu = KolejnyWDniuBO;
    }
    return;
  }
  if (postep)
    postep->UstawTekst1(TMLgTools::GetString(kSekcjaSklepuBO, "WczytajBAFmProgrUstawTek", 0, "Wyszukiwanie BO"));
  Zapytanie z(Wykazy, SqlBO());
  TMField* fNr = z.q.FieldByName("NrDok");
  TMField* fMag = z.q.FieldByName("MagId");
  TMField* fData = z.q.FieldByName("Data");
  TMField* fKol = z.q.FieldByName("KolejnyWDniu");
  int poprzedni = 0;
  bool pierwszy = true;
  for (; !z.q.Eof(); z.q.Next()) {
    int mag = fMag->GetAsInteger();
    TDateTime data = Dzien(fData->GetAsDateTime());
    int kol = fKol->GetAsInteger();
    AnsiString nr = fNr->GetAsString();
    Historia.Dodaj(mag, data, kol, nr);
    // Only a warehouse's first row sets its BO, while every row goes to the history. E.g. rows (3,
    // day 200), (3, day 150), (5, day 180): warehouse 3 gets day 200, warehouse 5 day 180, and the
    // history holds all three.
    if (pierwszy || mag != poprzedni) {
      auto it = Magazyny.find(mag);
      if (it != Magazyny.end()) {
        it->second->NrDok = nr;
        it->second->DataBO = data;
        it->second->KolejnyWDniu = kol;
      }
    }
    pierwszy = false;
    poprzedni = mag;
  }
}

AnsiString TORXRapSklepBO::SqlRemanentow() const {
  AnsiString s = "/*Wyszukiwanie remanentu*/\r\n";
  s += "SELECT ";
  // Only each warehouse's first row is used, so with one warehouse the newest row is enough.
  if (GetIloscMagazynow() == 1) s += " TOP 1 ";
  s += TrybSklepu ? " D.SklepMagId as MagId, D.Data, D.KolejnyWDniu FROM SklepDok D\r\n"
                  : " D.MagId, D.DokId, D.Data, D.KolejnyWDniu, D.NrDok FROM Dok D\r\n";
  s += "where D.TypDok = 16\r\n";
  // Without goods, only documents with Opcja2 = 1 count; with goods, only documents holding that
  // goods count, and Opcja2 is checked only when TylkoOpcja2.
  if (TowId < 1) {
    s += "and D.Opcja2 = 1 \r\n";
  } else {
    if (TrybSklepu)
      s += "and exists (select top 1 SklepDokId from SklepPozDok PD, SklepTowar ST where PD.SklepDokId = D.SklepDokId "
           "and PD.SklepId = D.SklepId and ST.SklepTowId = PD.SklepTowId and ST.SklepId = PD.SklepId and ST.TowId = " +
           AnsiString(TowId) + ") \r\n";
    else
      s += "and exists (select top 1 DokId from PozDok where DokId = D.DokId and TowId = " + AnsiString(TowId) +
           ") \r\n";
    if (TylkoOpcja2) s += "and D.Opcja2 = 1 \r\n";
  }
  s += "and D.Aktywny <> 0  \r\n";
  // An empty boundary date sets no upper limit.
  if (DzienBO(DataGranicznaRemanentu) != 0) s += "and D.Data <= " + DataSQL(DataGranicznaRemanentu) + "\r\n";
  if (GetIloscMagazynow() > 0)
    s += (TrybSklepu ? "and   D.SklepMagId in (" : "and   D.MagId in (") + ListaMagazynow() + ") \r\n";
  if (TrybSklepu) s += " and D.SklepId = " + AnsiString(SklepId) + " \r\n";
  s += TrybSklepu ? "order by D.SklepMagId asc, D.Data desc, D.KolejnyWDniu desc"
                  : "order by D.MagId asc, D.Data desc, D.KolejnyWDniu desc";
  return s;
}

void TORXRapSklepBO::WczytajRemanenty(TFmORXProgress* postep) {
  if (postep)
    postep->UstawTekst1(TMLgTools::GetString(kSekcjaSklepuBO, "WczytajRAFmProgrUstawTek", 0, "Wyszukiwanie remanentu"));
  Zapytanie z(Wykazy, SqlRemanentow());
  TMField* fMag = z.q.FieldByName("MagId");
  TMField* fData = z.q.FieldByName("Data");
  TMField* fKol = z.q.FieldByName("KolejnyWDniu");
  int poprzedni = 0;
  bool pierwszy = true;
  for (; !z.q.Eof(); z.q.Next()) {
    int mag = fMag->GetAsInteger();
    // As in WczytajBO, the first row per warehouse is its newest; a warehouse with no row keeps
    // its mark.
    if (pierwszy || mag != poprzedni) {
      auto it = Magazyny.find(mag);
      if (it != Magazyny.end()) {
        it->second->DataRemanentu = Dzien(fData->GetAsDateTime());
        it->second->KolejnyWDniuRemanentu = fKol->GetAsInteger();
      }
    }
    pierwszy = false;
    poprzedni = mag;
  }
}

// The name is cached once it is found; the default register (id -1) has none, and a missing row
// repeats the query on the next call.
AnsiString TORXRapSklepBO::GetNazwaSklepu() {
  if (SklepId <= 0) return AnsiString();
  if (NazwaSklepu.IsEmpty()) {
    Zapytanie z(Wykazy, "select Nazwa from Kontrahent where KontrId = " + AnsiString(SklepId));
    if (!z.q.Eof()) NazwaSklepu = z.q.FieldByName("Nazwa")->GetAsString();
  }
  return NazwaSklepu;
}

int TORXRapSklepBO::GetMagazyn(int i) const {
  if (i < 0 || i >= GetIloscMagazynow()) return -1;
  auto it = Magazyny.begin();
  // Walks the ascending ids, so index i is the i-th smallest warehouse id.
  std::advance(it, i);
  return it->first;
}

bool TORXRapSklepBO::GetBO(int magId, TDateTime& data, int& kolejny) const {
  return Znacznik(Magazyny, magId, &RapBOWpisRec::DataBO, &RapBOWpisRec::KolejnyWDniu, data, kolejny);
}

bool TORXRapSklepBO::GetBOINrDok(int magId, TDateTime& data, int& kolejny, AnsiString& nrDok) const {
  if (!GetBO(magId, data, kolejny)) return false;
  // GetBO has confirmed the warehouse, so at() finds it.
  nrDok = Magazyny.at(magId)->NrDok;
  return true;
}

bool TORXRapSklepBO::ZnajdzRemanent(int magId, TDateTime& data, int& kolejny) const {
  return Znacznik(Magazyny, magId, &RapBOWpisRec::DataRemanentu, &RapBOWpisRec::KolejnyWDniuRemanentu, data, kolejny);
}

bool TORXRapSklepBO::GetRemanent(int magId, TDateTime& data, int& kolejny) const {
  // True only for a warehouse that has a stocktaking on a day after zero.
  return ZnajdzRemanent(magId, data, kolejny) && DzienBO(data) > 0;
}

bool TORXRapSklepBO::GetGranice(int magId, TDateTime& data, int& kolejny) const {
  return Znacznik(Magazyny, magId, &RapBOWpisRec::DataGranicy, &RapBOWpisRec::KolejnyWDniuGranicy, data, kolejny);
}

// Gives the latest BO day over the warehouses, and on that day the smallest order. E.g. (day 200,
// order 3) and (day 200, order 1) give day 200, order 1.
void TORXRapSklepBO::GetOstatnieBO(TDateTime& data, int& kolejny) const {
  data = TDateTime();
  kolejny = -1;
  for (const auto& [mag, w] : Magazyny) {
    long d = DzienBO(w->DataBO);
    if (d <= 0) continue;  // a warehouse without a BO changes nothing
    if (d > DzienBO(data)) {
      data = w->DataBO;
      kolejny = w->KolejnyWDniu;
    } else if (d == DzienBO(data) && w->KolejnyWDniu < kolejny) {
      kolejny = w->KolejnyWDniu;
    }
  }
}

void TORXRapSklepBO::GetNajwczesniejszaGranice(TDateTime& data, int& kolejny) const {
  data = TDateTime();
  kolejny = -1;
  for (const auto& [mag, w] : Magazyny) {
    long d = DzienBO(w->DataGranicy);
    // While no date is held, any warehouse's boundary is taken, even an empty one. E.g. boundary
    // days 0, 150, 120 give 0, then 150, then 120.
    if (DzienBO(data) == 0) {
      data = w->DataGranicy;
      kolejny = w->KolejnyWDniuGranicy;
    } else if (d > 0 && d < DzienBO(data)) {
      data = w->DataGranicy;
      kolejny = w->KolejnyWDniuGranicy;
    } else if (d == DzienBO(data) && w->KolejnyWDniuGranicy < kolejny) {
      kolejny = w->KolejnyWDniuGranicy;
    }
  }
}

void TORXRapSklepBO::UstalBODlaDaty(TDateTime data) {
  // ZnajdzBO resets the mark first, so a warehouse with no history BO on or before the date ends
  // with an empty date and -1.
  for (auto& [mag, w] : Magazyny) Historia.ZnajdzBO(true, data, w->DataBO, w->KolejnyWDniu, mag);
}

void TORXRapSklepBO::UstalRemanentyDo(TDateTime data) {
  for (auto& [mag, w] : Magazyny)
    if (DzienBO(w->DataRemanentu) > DzienBO(data)) w->DataRemanentu = data;
}

bool TORXRapSklepBO::ZweryfikujBlokBO(TDateTime od, TDateTime do_, AnsiString& lista1, AnsiString& lista2,
                                      AnsiString& lista3, AnsiString& lista4, AnsiString& lista5) {
  DatyPrzesuniete = false;
  TDateTime b;
  int kb = -1;
  GetOstatnieBO(b, kb);
  // Without any BO there is nothing to check.
  if (DzienBO(b) == 0) return true;
  auto pozycja = [&](const AnsiString& lista) {
    AnsiString s = lista.IsEmpty() ? AnsiString() : AnsiString(", ");
    if (SklepId > 0) s += GetNazwaSklepu() + " ";
    return s + DataTekst(b);
  };
  long dOd = DzienBO(od), dDo = DzienBO(do_), dB = DzienBO(b);
  // Without earlier-BO reporting the check refuses: with an end date, an end before the BO (list
  // 1); without one, a start before the BO (list 2).
  if (!RaportOdWczesniejszegoBO) {
    if (dDo > 0) {
      if (dDo < dB) {
        lista1 += pozycja(lista1);
        return false;
      }
      return true;
    }
    if (dOd < dB) {
      lista2 += pozycja(lista2);
      return false;
    }
    return true;
  }
  // With no end date and a start before the BO, the current BO becomes the boundary and the BO
  // moves to the history's latest on or before the start.
  if (dDo <= 0) {
    if (dOd < dB) {
      lista3 += pozycja(lista3);
      for (auto& [mag, w] : Magazyny) {
        w->DataGranicy = w->DataBO;
        w->KolejnyWDniuGranicy = w->KolejnyWDniu;
        Historia.ZnajdzBO(true, od, w->DataBO, w->KolejnyWDniu, mag);
      }
    }
    return true;
  }
  if (dOd >= dB) return true;
  TDateTime kolizja;
  // A history BO strictly between the dates refuses. E.g. BO days 100 and 200, start 150, end 250:
  // day 200 collides.
  if (Historia.CzyBOMiedzyDatami(od, do_, kolizja)) {
    AnsiString s = lista4.IsEmpty() ? AnsiString() : AnsiString(", ");
    if (SklepId > 0) s += "\n" + GetNazwaSklepu() + " ";
    s += TMLgTools::GetString(kSekcjaSklepuBO, "TORXRapSZweryfikABlokBOM", 0, "data początkowa rap. ") + DataTekst(od) +
         TMLgTools::GetString(kSekcjaSklepuBO, "ZweryfikABlokBOMToString_00001", 0, " przed BO: ") + DataTekst(b) +
         TMLgTools::GetString(kSekcjaSklepuBO, "ZweryfikABlokBOMToString", 0, " a BO kolidujące na dzień: ") +
         DataTekst(kolizja);
    lista4 += s;
    return false;
  }
  // With start 150, end 180 and BO days 100 and 200, the BO moves to day 100 and the boundary to
  // day 200.
  lista5 += pozycja(lista5);
  for (auto& [mag, w] : Magazyny) {
    Historia.ZnajdzBO(true, od, w->DataBO, w->KolejnyWDniu, mag);
    Historia.ZnajdzBO(false, do_, w->DataGranicy, w->KolejnyWDniuGranicy, mag);
  }
  DatyPrzesuniete = true;
  return true;
}
