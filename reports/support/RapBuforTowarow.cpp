#include "reports/support/RapBuforTowarow.h"

#include <cmath>
#include <functional>

#include "platform/brk/MLgTools.h"
#include "platform/brk/MacSetOfIntegers.h"
#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXBuforTowarow.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/data/PostepOkna.h"
#include "reports/data/RapPostep.h"

namespace {

// Reads the columns of one goods item, from the shared buffer or from a query row.
class Czytnik {
public:
  virtual ~Czytnik() = default;
  virtual bool Ma(const char* kol) const = 0;
  virtual bool Null(const char* kol) const = 0;
  virtual AnsiString S(const char* kol) const = 0;
  virtual double D(const char* kol) const = 0;
  int I(const char* kol) const { return static_cast<int>(std::trunc(D(kol))); }
  virtual bool Nowosc() const = 0;
};

class CzytnikBufora : public Czytnik {
public:
  explicit CzytnikBufora(TORXBuforTowarow* b) : b_(b) {}
  bool Ma(const char*) const override { return true; }
  bool Null(const char* kol) const override { return b_->FieldByName(kol)->GetIsNull(); }
  AnsiString S(const char* kol) const override { return b_->FieldByName(kol)->GetAsString(); }
  double D(const char* kol) const override { return b_->FieldByName(kol)->GetAsFloat(); }
  bool Nowosc() const override { return b_->GetCzyNowosc(); }

private:
  TORXBuforTowarow* b_;
};

class CzytnikZapytania : public Czytnik {
public:
  CzytnikZapytania(TKMQuery& q, const TRapBuforTowarow& bufor) : q_(q), bufor_(bufor) {}
  bool Ma(const char* kol) const override { return q_.FindField(kol) != nullptr; }
  // A column that is not in the result reads as null.
  bool Null(const char* kol) const override {
    TMField* f = q_.FindField(kol);
    return !f || f->GetIsNull();
  }
  AnsiString S(const char* kol) const override {
    TMField* f = q_.FindField(kol);
    return f ? f->GetAsString() : AnsiString();
  }
  double D(const char* kol) const override {
    TMField* f = q_.FindField(kol);
    return f ? f->GetAsFloat() : 0.0;
  }
  bool Nowosc() const override { return bufor_.CzyNowosc(q_.FindField("NowoscOd"), q_.FindField("NowoscPrzez")); }

private:
  TKMQuery& q_;
  const TRapBuforTowarow& bufor_;
};

using Wypelnij = std::function<void(RapTowarRec&, const Czytnik&)>;

struct Flaga {
  int nr;
  const char* sql;  // select item of the query path
  Wypelnij wypelnij;
};

// The 38 column flags: select item and how the fields are filled.
const Flaga kFlagi[] = {
    {kbNazwa, ", Nazwa", [](RapTowarRec& r, const Czytnik& c) { r.Nazwa = c.S("Nazwa"); }},
    {kbSkrot, ", Skrot", [](RapTowarRec& r, const Czytnik& c) { r.Skrot = c.S("Skrot"); }},
    {kbKod, ", Kod", [](RapTowarRec& r, const Czytnik& c) { r.Kod = c.S("Kod"); }},
    {kbIndeks1, ", Indeks1", [](RapTowarRec& r, const Czytnik& c) { r.Indeks1 = c.S("Indeks1"); }},
    {kbIndeks2, ", Indeks2", [](RapTowarRec& r, const Czytnik& c) { r.Indeks2 = c.S("Indeks2"); }},
    {kbTypTowaru, ", TypTowaru, SledzPartii",
     [](RapTowarRec& r, const Czytnik& c) {
       r.TypTowaru = c.I("TypTowaru");
       r.SledzPartii = c.I("SledzPartii");
     }},
    {kbJMId, ", JMId", [](RapTowarRec& r, const Czytnik& c) { r.JMId = c.I("JMId"); }},
    {kbJM, ", (Select Top 1 Nazwa from JM where JMId = T.JmId) as JM",
     [](RapTowarRec& r, const Czytnik& c) { r.JM = c.S("JM"); }},
    {kbAsId, ", AsId", [](RapTowarRec& r, const Czytnik& c) { r.AsId = c.I("AsId"); }},
    {kbAsortyment, ", (Select Top 1 Nazwa from Asort where AsId = T.AsId) as Asortyment",
     [](RapTowarRec& r, const Czytnik& c) { r.Asortyment = c.S("Asortyment"); }},
    {kbCenaEw, ", CenaEw", [](RapTowarRec& r, const Czytnik& c) { r.CenaEw = c.D("CenaEw"); }},
    {kbCenaDet, ", CenaDet", [](RapTowarRec& r, const Czytnik& c) { r.CenaDet = c.D("CenaDet"); }},
    {kbCenaHurt, ", CenaHurt", [](RapTowarRec& r, const Czytnik& c) { r.CenaHurt = c.D("CenaHurt"); }},
    {kbCenaNoc, ", CenaNoc", [](RapTowarRec& r, const Czytnik& c) { r.CenaNoc = c.D("CenaNoc"); }},
    {kbCenaDod, ", CenaDod", [](RapTowarRec& r, const Czytnik& c) { r.CenaDod = c.D("CenaDod"); }},
    {kbStawka, ", Stawka", [](RapTowarRec& r, const Czytnik& c) { r.Stawka = c.I("Stawka"); }},
    {kbMarza, ", Marza", [](RapTowarRec& r, const Czytnik& c) { r.Marza = c.D("Marza"); }},
    {kbKatId, ", KatId", [](RapTowarRec& r, const Czytnik& c) { r.KatId = c.I("KatId"); }},
    {kbKategoria, ", (Select Top 1 Nazwa from Kategoria where T.KatId Is not null and KatId = T.KatId) as Kategoria",
     [](RapTowarRec& r, const Czytnik& c) {
       // No category for a null or negative category id (where the id is readable).
       bool bezKategorii = c.Ma("KatId") && (c.Null("KatId") || c.I("KatId") < 0);
       r.Kategoria = bezKategorii ? AnsiString() : c.S("Kategoria");
     }},
    {kbIleWZgrzewce, ", IleWZgrzewce", [](RapTowarRec& r, const Czytnik& c) { r.IleWZgrzewce = c.D("IleWZgrzewce"); }},
    {kbIleWCalosci, ", IleWCalosci", [](RapTowarRec& r, const Czytnik& c) { r.IleWCalosci = c.D("IleWCalosci"); }},
    {kbIlosc, ", (select sum(StanMag) from Istw where TowId = T.TowId) as Ilosc",
     [](RapTowarRec& r, const Czytnik& c) { r.Ilosc = c.D("Ilosc"); }},
    {kbCenaOtwarta, ", CenaOtwarta", [](RapTowarRec& r, const Czytnik& c) { r.CenaOtwarta = c.I("CenaOtwarta"); }},
    {kbProducent, ", Producent", [](RapTowarRec& r, const Czytnik& c) { r.Producent = c.I("Producent"); }},
    {kbNazwaProducenta, ", (select Top 1 Nazwa from Kontrahent where KontrId = T.Producent) as NazwaProducenta",
     [](RapTowarRec& r, const Czytnik& c) { r.NazwaProducenta = c.S("NazwaProducenta"); }},
    {kbProducentSkrot, ", (select Top 1 Skrot from Kontrahent where KontrId = T.Producent) as ProducentSkrot",
     [](RapTowarRec& r, const Czytnik& c) { r.ProducentSkrot = c.S("ProducentSkrot"); }},
    {kbTermWazn, ", TermWazn", [](RapTowarRec& r, const Czytnik& c) { r.TermWazn = c.I("TermWazn"); }},
    {kbAktywny, ", Aktywny", [](RapTowarRec& r, const Czytnik& c) { r.Aktywny = c.I("Aktywny"); }},
    {kbNowosc, ", NowoscOd, NowoscPrzez", [](RapTowarRec& r, const Czytnik& c) { r.Nowosc = c.Nowosc(); }},
    {kbStatusZam, ", StatusZam", [](RapTowarRec& r, const Czytnik& c) { r.StatusZam = c.I("StatusZam"); }},
    {kbArtId, ", ArtId", [](RapTowarRec& r, const Czytnik& c) { r.ArtId = c.I("ArtId"); }},
    {kbArtykul, ", (Select Nazwa from Artykul where T.ArtId Is not null and ArtId = T.ArtId) as Artykul",
     [](RapTowarRec& r, const Czytnik& c) { r.Artykul = c.S("Artykul"); }},
    {kbOpis1, ", Opis1", [](RapTowarRec& r, const Czytnik& c) { r.Opis1 = c.S("Opis1"); }},
    {kbOpis2, ", Opis2", [](RapTowarRec& r, const Czytnik& c) { r.Opis2 = c.S("Opis2"); }},
    {kbOpis3, ", Opis3", [](RapTowarRec& r, const Czytnik& c) { r.Opis3 = c.S("Opis3"); }},
    {kbOpis4, ", Opis4", [](RapTowarRec& r, const Czytnik& c) { r.Opis4 = c.S("Opis4"); }},
    {kbPrecyzja, ", (Select Top 1 Precyzja from JM where JMId = T.JmId) as Precyzja",
     [](RapTowarRec& r, const Czytnik& c) { r.Precyzja = c.I("Precyzja"); }},
    {kbStanWMagCentr,
     ", (select Top 1 Param from TowIntParam where TowId = T.TowId and Znaczenie = 13) as StanWMagCentr",
     [](RapTowarRec& r, const Czytnik& c) { r.StanWMagCentr = OdkodujStanMagCentrZParam(c.I("StanWMagCentr")); }},
};

AnsiString TekstKopiowania() {
  return TMLgTools::GetString("OrxRap_URapBTR", "KopiujToAFmProgrUstawTek", 0, "Trwa kopiowanie towarów z bufora");
}

}  // namespace

TRapBuforTowarow::TRapBuforTowarow() : pozycja_(Towary.end()) {}

void TRapBuforTowarow::Czysc() {
  Towary.clear();
  biezacy_ = nullptr;
  pozycja_ = Towary.end();
}

void TRapBuforTowarow::Dodaj(RapTowarRec* rek) {
  if (!rek) return;
  auto& miejsce = Towary[rek->TowId];
  if (miejsce.get() == biezacy_) biezacy_ = nullptr;
  miejsce.reset(rek);
}

bool TRapBuforTowarow::CzyPrzerwacCo500(int utworzone) const {
  return utworzone % 500 == 0 && OdbiorcaPostepu && OdbiorcaPostepu->CzyPrzerwac();
}

bool TRapBuforTowarow::WFiltrze(int towId) const {
  return !FiltrTowarow || FiltrTowarow->GetCount() == 0 || FiltrTowarow->Contains(towId);
}

void TRapBuforTowarow::KopiujTowaryZBufora(TFmORXProgress* okno) {
  if (okno) kvokno::UstawTekst(okno, 1, TekstKopiowania());
  Czysc();
  TORXBuforTowarow* wspolny = Wykazy->GetBuforTowarow();
  CzytnikBufora czytnik(wspolny);
  int utworzone = 0;
  int towId = 0;
  for (int poz = 0; wspolny->ZablokujNaKolejnymTowarze(poz, towId); ++poz) {
    try {
      if (CzyPrzerwacCo500(utworzone)) {
        wspolny->Odblokuj();
        Abort();
      }
      if (!WFiltrze(towId)) {
        wspolny->Odblokuj();
        continue;
      }
      auto r = std::make_unique<RapTowarRec>();
      r->TowId = towId;
      for (const Flaga& f : kFlagi)
        if (Kolumny[f.nr]) f.wypelnij(*r, czytnik);
      Dodaj(r.release());
      ++utworzone;
    } catch (const EAbort&) {
      throw;  // already unlocked
    } catch (...) {
      wspolny->Odblokuj();
      throw;
    }
    wspolny->Odblokuj();
  }
}

AnsiString TRapBuforTowarow::UtworzSQLTowarow() const {
  AnsiString s = "select TowId";
  for (const Flaga& f : kFlagi)
    if (Kolumny[f.nr]) s += f.sql;
  s += " from Towar T";
  if (FiltrTowarow && FiltrTowarow->GetCount() >= 1 && FiltrTowarow->GetCount() < 255)
    s += " where T.TowId in (" + TDmORXWDWykazy::SpiszIdsyDoSQL(FiltrTowarow, 1, 16, true, 0, 0) + ")";
  return s;
}

void TRapBuforTowarow::KopiujTowaryZBazy(TFmORXProgress* okno) {
  if (okno) kvokno::UstawTekst(okno, 1, TekstKopiowania());
  Czysc();
  TKMQuery q(nullptr);
  Wykazy->GetBazaDanych()->PowiazQuery(&q);
  q.SetForwardOnly(true);
  q.GetSQL()->SetText(UtworzSQLTowarow());
  q.Open();
  if (!q.Eof()) {
    TMField* fTowId = q.FieldByName("TowId");
    CzytnikZapytania czytnik(q, *this);
    int utworzone = 0;
    for (; !q.Eof(); q.Next()) {
      if (CzyPrzerwacCo500(utworzone)) Abort();
      int towId = fTowId->GetAsInteger();
      if (!WFiltrze(towId)) continue;
      auto r = std::make_unique<RapTowarRec>();
      r->TowId = towId;
      for (const Flaga& f : kFlagi)
        if (Kolumny[f.nr]) f.wypelnij(*r, czytnik);
      Dodaj(r.release());
      ++utworzone;
    }
  }
  q.Close();
}

bool TRapBuforTowarow::CzyNowosc(TMField* nowoscOd, TMField* nowoscPrzez) const {
  if (!nowoscOd || !nowoscPrzez || nowoscOd->GetIsNull() || nowoscPrzez->GetIsNull()) return false;
  return CzyNowoscTowaru(nowoscOd->GetAsDateTime(), nowoscPrzez->GetAsInteger(), Date());
}

bool TRapBuforTowarow::UstawNaTowarze(int towId) {
  auto it = Towary.find(towId);
  if (it == Towary.end()) throw EORXDBError(orxBladBrakTowaru, AnsiString());
  biezacy_ = it->second.get();
  return true;
}

bool TRapBuforTowarow::Pierwszy(int& towId) {
  pozycja_ = Towary.begin();
  return Nastepny(towId);
}

bool TRapBuforTowarow::Nastepny(int& towId) {
  if (pozycja_ == Towary.end()) return false;
  biezacy_ = pozycja_->second.get();
  towId = biezacy_->TowId;
  ++pozycja_;
  return true;
}

const RapTowarRec& TRapBuforTowarow::Biezacy() const {
  if (!biezacy_) throw EORXExceptionBase(orxBladZapytania, "Bufor towarów raportu nie jest ustawiony na towarze");
  return *biezacy_;
}

int PobierzPoleTowaruRapInt(TRapBuforTowarow* bufor, int towId, int kolumna) {
  if (!bufor || bufor->GetLiczbaRekordow() == 0) return -1;
  bufor->UstawNaTowarze(towId);
  const RapTowarRec& r = bufor->Biezacy();
  switch (kolumna) {
    case ktrAsId: return r.AsId;
    case ktrJMId: return r.JMId;
    case ktrKatId: return r.KatId;
    case ktrProducent: return r.Producent;
    case ktrStawka: return r.Stawka;
    case ktrArtId: return r.ArtId;
    case ktrTypTowaru: return r.TypTowaru;
    case ktrSledzPartii: return r.SledzPartii;
    default: return -1;
  }
}

double PobierzPoleTowaruRapDouble(TRapBuforTowarow* bufor, int towId, int kolumna) {
  if (!bufor || bufor->GetLiczbaRekordow() == 0) return -1.0;
  bufor->UstawNaTowarze(towId);
  const RapTowarRec& r = bufor->Biezacy();
  switch (kolumna) {
    case ktrIlosc: return r.Ilosc;
    case ktrCenaEw: return r.CenaEw;
    default: return -1.0;
  }
}

AnsiString PobierzPoleTowaruRapTekst(TRapBuforTowarow* bufor, int towId, int kolumna) {
  if (!bufor || bufor->GetLiczbaRekordow() == 0) return "-1";
  bufor->UstawNaTowarze(towId);
  const RapTowarRec& r = bufor->Biezacy();
  switch (kolumna) {
    case ktrKod: return r.Kod;
    case ktrIndeks1: return r.Indeks1;
    case ktrIndeks2: return r.Indeks2;
    case ktrJM: return r.JM;
    case ktrAsortyment: return r.Asortyment;
    case ktrKategoria: return r.Kategoria;
    case ktrNazwa: return r.Nazwa;
    case ktrSkrot: return r.Skrot;
    case ktrArtykul: return r.Artykul;
    case ktrNazwaProducenta: return r.NazwaProducenta;
    case ktrProducentSkrot: return r.ProducentSkrot;
    case ktrOpis1: return r.Opis1;
    case ktrOpis2: return r.Opis2;
    case ktrOpis3: return r.Opis3;
    case ktrOpis4: return r.Opis4;
    default: return AnsiString();
  }
}
