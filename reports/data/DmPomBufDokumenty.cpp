// The whole-document reader: every row of the caller's documents query becomes one document
// header, completed with its texts, VAT split, currency amounts, follow-up documents and, on
// request, the documents it settles (read by one nested call of the reader itself).
#include <memory>

#include "platform/brk/MConfig.h"
#include "platform/db/KMQuery.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/data/CzytnikDokumentow.h"
#include "reports/data/DmPomBuf.h"
#include "reports/data/Narzedzia.h"
#include "reports/data/WczytywanieSlownika.h"

using kvdok::Kolumna;
using kvdok::Rodzaj;
using P = NormNaglDokPola;

// Each macro stringizes the field name as the column name and puts the member pointer into the
// slot its kind uses: i for Int and IntNieNull, d for Kwota and Ext, t for Tekst and dt for Data.
#define KI(n) Kolumna{#n, Rodzaj::Int, &P::n}
#define KD(n) Kolumna{#n, Rodzaj::Data, nullptr, nullptr, nullptr, &P::n}
#define KT(n) Kolumna{#n, Rodzaj::Tekst, nullptr, nullptr, &P::n}
#define KK(n) Kolumna{#n, Rodzaj::Kwota, nullptr, &P::n}
#define KX(n) Kolumna{#n, Rodzaj::Ext, nullptr, &P::n}
#define KN(n) Kolumna{#n, Rodzaj::IntNieNull, &P::n}
// Gives no member pointer, so the kind alone decides how such a column is read.
#define KS(n, r) Kolumna{#n, Rodzaj::r}

namespace {

// The columns of the documents query, in the order they are read.
const std::initializer_list<Kolumna> kKolumny = {
    KI(DokId), KI(SklepId), KI(KolejnyWDniu), KI(UzId), KD(Data), KD(DataPom), KD(DataDod), KI(TypDok),
    KT(NrSyst), KT(NrDok), KI(Opcja1), KI(Opcja2), KI(Opcja3), KI(Opcja4), KI(Opcja5), KI(Opcja6), KI(Opcja7),
    KI(Opcja8), KI(PoziomCen), KI(MagId), KI(KontrId), KT(Kontrahent), KT(KontrahentSkrot), KI(PlatnikId),
    KT(Platnik), KT(PlatnikSkrot), KT(Kod), KT(Ulica), KT(Miasto), KT(Adres), KT(Nip), KI(Param1), KI(Param2),
    KI(Param3), KI(Param4), KI(Param5), KI(Param6), KS(CenySpBrutto, CenySp), KT(DokPow1), KS(OrgDokId, OrgDokId),
    KS(NrDokOrg, NrDokOrg), KI(TerminPlat), KI(FormaPlat), KK(Razem), KK(DoZaplaty), KK(Zaplacono), KK(Netto),
    KK(Podatek), KK(NettoUslugi), KK(PodatekUslugi), KK(NettoDet), KK(PodatekDet), KK(NettoDetUslugi),
    KK(PodatekDetUslugi), KK(NettoMag), KK(PodatekMag), KK(NettoMagUslugi), KK(PodatekMagUslugi), KK(Kwota1),
    KK(Kwota2), KK(Kwota3), KK(Kwota4), KK(Kwota5), KK(Kwota6), KK(Kwota7), KK(Kwota8), KK(Kwota9), KK(Kwota10),
    KK(Kwota11), KK(Kwota12), KK(Kwota13), KK(Kwota14), KK(Kwota15), KK(Kwota16), KI(IleFaktur), KT(NaPrzelewie1),
    KT(NaPrzelewie2), KT(Powod1), KT(Powod2), KT(NazwaKasy), KI(NumerKasy), KI(KasaId), KI(DodInt1),
    KT(DataCzasTransakcjiPOS), KT(DotyczyDok), KI(PoprzTypDok), KI(PoprzOpcja1), KI(PoprzOpcja5), KI(PoprzOpcja8),
    KS(AkceptacjaDokumentu, Akceptacja), KT(PoprzNrDok), KN(PoprzKontrId), KN(PoprzRozlTypDok),
    KN(PoprzRozlOpcja2), KN(PoprzDokId), KN(PoprzRozlDokId), KT(GrupyGTU), KT(PodmiotPowiazany),
    KT(LicznikiPlatnosciDet), KS(CzyPoprawaFifo, PoprawaFifo), KX(SumDokWalutaPln), KS(WalIdPlatnosci, WalId),
    KX(Kurs)};

// Turns ids into text for splicing into the SQL strings below.
AnsiString L(int v) { return AnsiString(v); }

// The sub-query texts, head-office or shop.
struct Zapytania {
  // True selects the shop tables, keyed by SklepDokId and SklepId together; false selects the
  // head-office tables, keyed by DokId alone.
  bool sklep;
  AnsiString Teksty(const NormNaglDokRec& r) const {
    if (sklep) {
      // A type 12 document takes its texts from its preceding document, found through the
      // dependency table, rather than from its own id.
      if (r.TypDok == 12)
        return "SELECT * FROM SklepTekstDok WHERE SklepId = (Select SZ.PoprzedniSklepId from SklepZaleznosc SZ "
               "where SZ.SklepDokId =" + L(r.DokId) + " and SZ.SklepId = " + L(r.SklepId) + ")" +
               " and SklepDokId=(Select SZ.PoprzedniSklepDokId from SklepZaleznosc SZ where SZ.SklepDokId =" +
               L(r.DokId) + " and SZ.SklepId = " + L(r.SklepId) + ")";
      return "SELECT * FROM SklepTekstDok WHERE SklepDokId=" + L(r.DokId) + " and SklepId = " + L(r.SklepId);
    }
    if (r.TypDok == 12)
      return "SELECT * FROM TekstDok WHERE DokId=(Select Z.PoprzedniDokId from Zaleznosc Z where Z.DokId =" +
             L(r.DokId) + ")";
    return "SELECT * FROM TekstDok WHERE DokId=" + L(r.DokId);
  }
  AnsiString Rozbicie(const NormNaglDokRec& r) const {
    if (sklep) return "SELECT * FROM SklepRozbicieDok WHERE SklepDokId=" + L(r.DokId) + " and SklepId = " + L(r.SklepId);
    return "SELECT * FROM RozbicieDok WHERE DokId=" + L(r.DokId);
  }
  // Gives the same filter as Rozbicie; in shop mode only the spacing around "=" differs.
  AnsiString RozbicieNastepnego(const NormNaglDokRec& r) const {
    if (sklep)
      return "SELECT * FROM SklepRozbicieDok WHERE SklepDokId = " + L(r.DokId) + " and SklepId = " + L(r.SklepId);
    return "SELECT * FROM RozbicieDok WHERE DokId=" + L(r.DokId);
  }
  AnsiString Waluty(const NormNaglDokRec& r) const {
    // The shop form renames SklepWalId to WalId, so the currency row loop reads WalId in both
    // modes.
    if (sklep)
      return "SELECT DW.*, DW.SklepWalId As WalId, (select W.Kod from SklepWaluta W where W.SklepWalId = "
             "DW.SklepWalId and W.SklepId = DW.SklepId) as NazwaWaluty FROM SklepDokWaluta DW WHERE DW.SklepDokId=" +
             L(r.DokId) + " and DW.SklepId = " + L(r.SklepId);
    return "SELECT DW.*, (select W.Kod from Waluta W where W.WalId = DW.WalId) as NazwaWaluty FROM DokWaluta DW "
           "WHERE DokId=" + L(r.DokId);
  }
  AnsiString Nastepny(const NormNaglDokRec& r) const {
    // Lists the documents whose predecessor is r, with Opcja1 and the amount columns the follow-up
    // subtraction uses; the shop form renames SklepDokId to DokId.
    if (sklep)
      return AnsiString("select\r\n") +
             " D.Opcja1, D.SklepDokId as DokId, D.SklepId, D.Netto, D.Podatek, D.NettoDet, D.PodatekDet, D.NettoMag, "
             "D.PodatekMag,D.Razem\r\n" + "from SklepDok D, SklepZaleznosc Z\r\n" +
             "where Z.SklepDokId = D.SklepDokId and Z.SklepId = D.SklepId and Z.PoprzedniSklepDokId = " + L(r.DokId) +
             " and Z.PoprzedniSklepId = " + L(r.SklepId);
    return AnsiString("select\r\n") +
           " D.Opcja1, D.DokId, D.Netto, D.Podatek, D.NettoDet, D.PodatekDet, D.NettoMag, D.PodatekMag,D.Razem\r\n" +
           "from Dok D, Zaleznosc Z\r\n" + "where Z.DokId = D.DokId and Z.PoprzedniDokId = " + L(r.DokId);
  }
  // The second follow-up (typ 42) and the correcting follow-up (41 or 42); they differ only
  // in a blank before "and" in shop mode.
  AnsiString Korekta(const NormNaglDokRec& r, int typ, bool drugi) const {
    if (sklep)
      return AnsiString("select\r\n") +
             " D.SklepDokId as DokId, D.SklepId, D.Netto, D.Podatek, D.NettoDet, D.PodatekDet, D.NettoMag, "
             "D.PodatekMag,D.Razem\r\n" + "from SklepDok D, SklepZaleznosc Z\r\n" +
             "where Z.SklepDokId = D.SklepDokId and Z.SklepId = D.SklepId and Z.PoprzedniSklepDokId = " + L(r.DokId) +
             "\r\n" + (drugi ? "and" : " and") + " Z.PoprzedniSklepId = " + L(r.SklepId) + " and D.TypDok = " + L(typ);
    return AnsiString("select\r\n") +
           " D.DokId, D.Netto, D.Podatek, D.NettoDet, D.PodatekDet, D.NettoMag, D.PodatekMag,D.Razem\r\n" +
           "from Dok D, Zaleznosc Z\r\n" + "where Z.DokId = D.DokId and Z.PoprzedniDokId = " + L(r.DokId) + "\r\n" +
           "and D.TypDok = " + L(typ);
  }
};

// The settled-documents query; the shop form also selects the shop, so that the settled shop
// documents find their texts and currencies.
AnsiString SQLRozliczanych(bool sklep, int dokId, int sklepId) {
  AnsiString s;
  s += sklep ? "select D.SklepDokId as DokId, D.SklepId, D.Data, D.KolejnyWDniu, D.NrDok, D.TypDok,\r\n"
             : "select D.DokId, D.Data, D.KolejnyWDniu, D.NrDok, D.TypDok,\r\n";
  s += " D.Opcja1, D.Opcja2, D.Opcja3, D.Opcja4,\r\n";
  s += " D.Netto, D.Podatek, D.NettoUslugi, D.PodatekUslugi,\r\n";
  s += " D.NettoDet, D.PodatekDet, D.NettoDetUslugi, D.PodatekDetUslugi,\r\n";
  s += " D.NettoMag, D.PodatekMag, D.NettoMagUslugi, D.PodatekMagUslugi,\r\n";
  s += " D.Kwota1, D.Kwota2, D.Kwota3, D.Kwota4, D.Kwota5, D.Kwota6, D.Kwota7, D.Kwota8, D.Kwota9, D.Kwota10, "
       "D.Kwota11\r\n";
  if (sklep) {
    s += "from SklepDok DP left outer join SklepRozlicza R on (DP.SklepDokId = R.SklepDokId and DP.SklepId = "
         "R.SklepId)\r\n";
    s += "left outer join SklepDok D on (R.RozliczanySklepDokId=D.SklepDokId and R.RozliczanySklepId = "
         "D.SklepId)\r\n";
  } else {
    s += "from Dok DP left outer join Rozlicza R on (DP.DokId = R.DokId)\r\n";
    s += "left outer join Dok D on (R.RozliczanyDokId=D.DokId)\r\n";
  }
  s += "where D.Aktywny <> 0\r\n";
  if (sklep) {
    s += "and   DP.SklepDokId=" + L(dokId) + "\r\n";
    s += "and   DP.SklepId = " + L(sklepId) + "\r\n";
  } else {
    s += "and   DP.DokId=" + L(dokId) + "\r\n";
  }
  s += "and D.TypDok in (2, 1, 26, 4, 82, 91)\n\r";
  s += "order by D.Data asc, D.KolejnyWDniu asc";
  return s;
}

// Prepares the query as PrzygotujQuery does, but with the whole text as one item.
void UstawRozliczane(TKMQuery* query, const AnsiString& sql) {
  query->GetSQL()->Clear();
  query->GetSQL()->Add(sql);
  query->SetCachedUpdates(false);
  query->SetForwardOnly(true);
}

}  // namespace

// Reads RozliczajacyDokId, so the reader must set it before the nested read that calls this; the
// head-office form passes shop 0, which it never uses.
void TDmPomBuf::SQLRozliczane(TDmPomBuf*, TKMQuery* query) {
  UstawRozliczane(query, SQLRozliczanych(false, RozliczajacyDokId, 0));
}

void TDmPomBuf::SQLRozliczaneSklep(TDmPomBuf*, TKMQuery* query) {
  UstawRozliczane(query, SQLRozliczanych(true, RozliczajacyDokId, RozliczajacySklepId));
}

// Dodaj stores a copy, so the reader may reuse its record afterwards; the returned value is
// ignored.
int TDmPomBuf::FiltrRozliczane(TDmPomBuf*, NormNaglDokRec* dokument) {
  switch (dokument->TypDok) {
    case 1: case 2: case 4: case 26: case 82: case 91: Rozliczane.Dodaj(*dokument); break;
    default: break;
  }
  return 0;
}

bool TDmPomBuf::WczytajDokumenty(TPomBufDokSQLEvent& sql, TPomBufDokEvent& naDokument, TFmORXProgress* okno,
                                 AnsiString tekst, bool czyTeksty, bool czyRozbicie, bool czyOdejmijNastepny,
                                 bool czyKorekta, bool czyWaluty, bool czySklep, bool czyRozliczane,
                                 TPomBufTekstSQLEvent& sqlTekstow) {
  // Reads the documents query row by row into one reused header record. It adds the optional
  // sub-reads and hands each finished document to naDokument. Any error from the queries or
  // callbacks propagates; otherwise the method returns true.
  UstawTekst1(okno, tekst);
  UstawTekst2(okno, "0");
  // The sub-reads get their own query because q's cursor stays open over the documents for the
  // whole loop.
  std::unique_ptr<TKMQuery> pod = kvslownik::NoweZapytanie(Wykazy);
  std::unique_ptr<TKMQuery> q = kvslownik::NoweZapytanie(Wykazy);
  auto rek = std::make_unique<NormNaglDokRec>();
  // pom is scratch space for the follow-up reads and stays separate from rek, which collects the
  // results.
  auto pom = std::make_unique<NormNaglDokRec>();
  const Zapytania z{czySklep};

  if (sql) sql(this, q.get());
  q->Open();
  // Field lookup is done once and needs an open query, since the fields exist only after Open.
  const kvdok::Kolumny kolumny(*q, kKolumny);
  TMField* teksty[10];
  // FindField gives null for an absent column. The optional columns Tekst1 to Tekst10 are added
  // below as text meanings 71 to 80, so Tekst3 becomes 73.
  for (int i = 0; i < 10; ++i) teksty[i] = q->FindField("Tekst" + L(i + 1));
  TMField* powod1 = q->FindField("Powod1");
  // Without a CenySpBrutto column the documents take the configuration's switch.
  bool cenySpZKonfiguracji = !kolumny.Jest("CenySpBrutto");
  bool cenySpBrutto = false;
  if (cenySpZKonfiguracji && Wykazy) {
    // Read once before the loop, not per document.
    TMCfgParam* p = Wykazy->Parametr(297, true);
    cenySpBrutto = p && p->GetAsInteger() != 0;
  }

  kvdok::ZapytaniaNastepnych nastepne;
  nastepne.zSklepem = czySklep;
  // These capture z and the other locals by reference and are used only inside this call.
  nastepne.rozbicie = [&](const NormNaglDokRec& r) { return z.RozbicieNastepnego(r); };
  nastepne.rozbicieDrugiego = [&](const NormNaglDokRec& r) { return z.Rozbicie(r); };
  nastepne.drugi = [&](const NormNaglDokRec& r) { return z.Korekta(r, 42, true); };

  int licznik = 0;
  for (; !q->Eof(); q->Next()) {
    // Cleared first because Czytaj skips absent columns, which would otherwise keep the previous
    // document's values.
    rek->Czysc();
    kolumny.Czytaj(*rek);
    if (cenySpZKonfiguracji) rek->CenySpBrutto = cenySpBrutto;

    if (czyTeksty) {
      std::function<void(TKMQuery*)> przed;
      // Lets the caller change each document's texts query before it opens, given that document's
      // DokId.
      if (sqlTekstow) przed = [&](TKMQuery* t) { sqlTekstow(this, t, rek->DokId); };
      kvdok::Podzapytanie(*pod, z.Teksty(*rek), [&](TKMQuery& t) {
        rek->DodajTekst(t.FieldByName("Znaczenie")->GetAsInteger(), t.FieldByName("Tekst")->GetAsString());
      }, przed);
    }
    for (int i = 0; i < 10; ++i)
      if (teksty[i]) rek->DodajTekst(71 + i, teksty[i]->GetAsString());
    if (powod1) rek->DodajTekst(17, powod1->GetAsString());

    // Sign 1 adds the document's own VAT split rows to the record.
    if (czyRozbicie) kvdok::DodajRozbicie(*pod, z.Rozbicie(*rek), *rek, 1);
    if (czyWaluty) {
      kvdok::Podzapytanie(*pod, z.Waluty(*rek), [&](TKMQuery& w) {
        rek->DodajWalute(w.FieldByName("WalId")->GetAsInteger(), w.FieldByName("NazwaWaluty")->GetAsString(),
                         w.FieldByName("WalKwota")->GetAsFloat(), w.FieldByName("DokKwota")->GetAsFloat(),
                         w.FieldByName("Kurs")->GetAsFloat());
      });
    }
    if ((rek->TypDok == 34 || rek->TypDok == 37) && czyOdejmijNastepny) {
      // The follow-up text depends on this document, so it is rebuilt for every type 34 or 37 row.
      nastepne.nastepny = z.Nastepny(*rek);
      kvdok::OdejmijNastepny(*pod, *rek, *pom, nastepne, czyRozbicie, czyKorekta);
    }
    if (czyRozliczane) {
      // Set before the nested call because SQLRozliczane and SQLRozliczaneSklep read these fields
      // when that call writes its query.
      RozliczajacyDokId = rek->DokId;
      if (czySklep) RozliczajacySklepId = rek->SklepId;
      Rozliczane.Czysc();
      TPomBufDokSQLEvent sqlR = [this, czySklep](TDmPomBuf* m, TKMQuery* zq) {
        if (czySklep) SQLRozliczaneSklep(m, zq);
        else SQLRozliczane(m, zq);
      };
      TPomBufDokEvent filtr = [this](TDmPomBuf* m, NormNaglDokRec* d) { return FiltrRozliczane(m, d); };
      TPomBufTekstSQLEvent brak;
      // The nested read runs with czyRozliczane false, so recursion stops at one level. It reads
      // texts and currencies only and fills this->Rozliczane through FiltrRozliczane. It opens its
      // own queries, so q's cursor is not disturbed.
      WczytajDokumenty(sqlR, filtr, okno,
                       KvTekstJezyka("OrxRap_dpombuf", "WczytajD_fmProgr", "Wczytywanie dokumentów rozliczanych"),
                       true, false, false, false, true, czySklep, false, brak);
      rek->Rozliczane.Kopiuj(Rozliczane);
      // Emptied after the copy so the next document starts with no settled documents left over.
      Rozliczane.Czysc();
    }
    if ((rek->TypDok == 33 || rek->TypDok == 35) && czyKorekta) {
      // Type 33 looks for a correcting follow-up of type 41, and type 35 for one of type 42.
      kvdok::Korekta(*pod, *rek, *pom, z.Korekta(*rek, rek->TypDok == 33 ? 41 : 42, false),
                     [&](const NormNaglDokRec& r) { return z.RozbicieNastepnego(r); }, czySklep, czyRozbicie);
    }
    if (naDokument) naDokument(this, rek.get());
    // Checks for a stop every 1000 documents; the nested read keeps its own count.
    Odlicz(okno, licznik, 1000);
  }
  q->Close();
  return true;
}
