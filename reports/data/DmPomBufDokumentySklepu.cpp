// The shop-document reader: shop documents that also carry the id of their head-office copy.
// The user and the texts come from the shop tables, the VAT split and the follow-up documents
// from the head-office tables.
#include <memory>

#include "platform/db/KMQuery.h"
#include "platform/rtl/Exceptions.h"
#include "reports/data/CzytnikDokumentow.h"
#include "reports/data/DmPomBuf.h"
#include "reports/data/WczytywanieSlownika.h"

using kvdok::Kolumna;
using kvdok::Rodzaj;
using P = NormNaglDokPola;

// The four typed macros put the member pointer of the named field in the slot that belongs to its
// kind: third for Int, fourth for Kwota, fifth for Tekst and sixth for Data. KS passes only the
// column name and a kind, with no member pointer.
#define KI(n) Kolumna{#n, Rodzaj::Int, &P::n}
#define KD(n) Kolumna{#n, Rodzaj::Data, nullptr, nullptr, nullptr, &P::n}
#define KT(n) Kolumna{#n, Rodzaj::Tekst, nullptr, nullptr, &P::n}
#define KK(n) Kolumna{#n, Rodzaj::Kwota, nullptr, &P::n}
#define KS(n, r) Kolumna{#n, Rodzaj::r}

namespace {

// The column list is matched against the open result set once per call, at the kvdok::Kolumny
// construction, and not once per row. NrDokOrg and OrgDokId are the only entries given their own
// kinds and no member pointer.
const std::initializer_list<Kolumna> kKolumnyDokumentuSklepu = {
    KI(SklepId), KI(SklepDokId), KI(DokId), KI(KolejnyWDniu), KI(UzId), KI(SklepUzId), KD(Data), KD(DataPom),
    KD(DataDod), KI(TypDok), KT(NrDok), KT(NrSyst), KI(Opcja1), KI(Opcja2), KI(Opcja3), KI(Opcja4), KI(Opcja5),
    KI(Opcja6), KI(Opcja7), KI(Opcja8), KI(PoziomCen), KI(MagId), KI(KontrId), KT(Kontrahent), KT(KontrahentSkrot),
    KI(PlatnikId), KT(Platnik), KT(PlatnikSkrot), KT(Kod), KT(Ulica), KT(Miasto), KT(Adres), KT(Nip), KI(Param1),
    KI(Param2), KI(Param3), KI(Param4), KI(Param5), KI(Param6), KS(NrDokOrg, NrDokOrg), KS(OrgDokId, OrgDokId),
    KI(TerminPlat), KI(FormaPlat), KK(Razem), KK(DoZaplaty), KK(Zaplacono), KK(Netto), KK(Podatek), KK(NettoUslugi),
    KK(PodatekUslugi), KK(NettoDet), KK(PodatekDet), KK(NettoDetUslugi), KK(PodatekDetUslugi), KK(NettoMag),
    KK(PodatekMag), KK(NettoMagUslugi), KK(PodatekMagUslugi), KK(Kwota1), KK(Kwota2), KK(Kwota3), KK(Kwota4),
    KK(Kwota5), KK(Kwota6), KK(Kwota7), KK(Kwota8), KK(Kwota9), KK(Kwota10), KK(Kwota11), KI(IleFaktur),
    KT(NaPrzelewie1), KT(NaPrzelewie2), KT(Powod1), KT(Powod2), KT(NazwaKasy), KI(NumerKasy), KI(KasaId),
    KI(DodInt1), KT(DataCzasTransakcjiPOS)};


// The VAT split is read from the head-office table by the head-office DokId. The same builder
// serves both the document itself and, through ZapytaniaNastepnych, the second document.
AnsiString Rozbicie(const NormNaglDokRec& r) { return "SELECT * FROM RozbicieDok WHERE DokId=" + AnsiString(r.DokId); }

// Selects the documents recorded in Zaleznosc as following r, limited to one type. For example,
// DokId 500 and typ 42 end in "Z.PoprzedniDokId = 500" and "D.TypDok = 42".
AnsiString Korekta(const NormNaglDokRec& r, int typ) {
  return AnsiString("select\r\n") +
         " D.DokId, D.Netto, D.Podatek, D.NettoDet, D.PodatekDet, D.NettoMag, D.PodatekMag,D.Razem\r\n" +
         "from Dok D, Zaleznosc Z\r\n" + "where Z.DokId = D.DokId and Z.PoprzedniDokId = " + AnsiString(r.DokId) + "\r\n" +
         "and D.TypDok = " + AnsiString(typ);
}

}  // namespace

// Reads each row of the caller's query into one reused record and enriches it as the flags ask:
// user, texts, VAT split, the following document subtracted, and corrections. It then hands the
// record to naDokument. It returns true whenever it finishes, and errors from the queries
// propagate.
bool TDmPomBuf::WczytajDokumentySklepu(TPomBufDokSQLEvent& sql, TPomBufDokEvent& naDokument, TFmORXProgress* okno,
                                       AnsiString tekst, bool czyTeksty, bool czyRozbicie, bool czyOdejmijNastepny,
                                       bool czyKorekta, TPomBufTekstSQLEvent& sqlTekstow, bool czyUzytkownik) {
  UstawTekst1(okno, tekst);
  UstawTekst2(okno, "0");
  // There are three separate queries so that the subqueries never move the cursor of the main
  // query q. uz is used only for the user and pod for everything else.
  std::unique_ptr<TKMQuery> pod = kvslownik::NoweZapytanie(Wykazy);
  std::unique_ptr<TKMQuery> uz = kvslownik::NoweZapytanie(Wykazy);
  std::unique_ptr<TKMQuery> q = kvslownik::NoweZapytanie(Wykazy);
  // pom is scratch space for OdejmijNastepny and Korekta. Both records live for the whole loop and
  // are reused for every row.
  auto rek = std::make_unique<NormNaglDokRec>();
  auto pom = std::make_unique<NormNaglDokRec>();

  // Without an sql handler, q is opened exactly as NoweZapytanie created it.
  if (sql) sql(this, q.get());
  q->Open();
  const kvdok::Kolumny kolumny(*q, kKolumnyDokumentuSklepu);

  // These settings are fixed for every row. Only nastepny changes per document, at the type 34/37
  // branch.
  kvdok::ZapytaniaNastepnych nastepne;
  nastepne.zOpcja1 = false;
  nastepne.rozbicie = Rozbicie;
  nastepne.rozbicieDrugiego = Rozbicie;
  nastepne.drugi = [](const NormNaglDokRec& r) { return Korekta(r, 42); };

  int licznik = 0;
  for (; !q->Eof(); q->Next()) {
    // Clearing first keeps values from the previous document out of the new record.
    rek->Czysc();
    kolumny.Czytaj(*rek);
    if (czyUzytkownik) {
      // Each document starts without a user, so one without a user row keeps none.
      rek->Uzytkownik.Czysc();
      kvdok::Podzapytanie(*uz,
                          "SELECT * FROM SklepUzytkownik WHERE SklepId=" + AnsiString(rek->SklepId) + " AND SklepUzId=" +
                              AnsiString(rek->SklepUzId),
                          [&](TKMQuery& u) {
                            // The user id is taken from the shop user id and not from the UzId
                            // column read above.
                            rek->Uzytkownik.UzId = rek->SklepUzId;
                            rek->Uzytkownik.NrKasjera = u.FieldByName("NrKasjera")->GetAsInteger();
                            rek->Uzytkownik.Identyfikator = u.FieldByName("Identyfikator")->GetAsString();
                            rek->Uzytkownik.Nazwisko = u.FieldByName("Nazwisko")->GetAsString();
                          });
    }
    if (czyTeksty) {
      std::function<void(TKMQuery*)> przed;
      // The optional handler gets the text query and SklepDokId so that it can adjust the query
      // before it runs.
      if (sqlTekstow) przed = [&](TKMQuery* t) { sqlTekstow(this, t, rek->SklepDokId); };
      kvdok::Podzapytanie(*pod,
                          "SELECT * FROM SklepTekstDok WHERE SklepDokId=" + AnsiString(rek->SklepDokId) + " AND SklepId=" +
                              AnsiString(rek->SklepId),
                          [&](TKMQuery& t) {
                            rek->DodajTekst(t.FieldByName("Znaczenie")->GetAsInteger(),
                                            t.FieldByName("Tekst")->GetAsString());
                          },
                          przed);
    }
    if (czyRozbicie) kvdok::DodajRozbicie(*pod, Rozbicie(*rek), *rek, 1);
    // Only types 34 and 37 subtract a follow-up document. Unlike Korekta, this query has no TypDok
    // filter, so a linked document of any type qualifies.
    if ((rek->TypDok == 34 || rek->TypDok == 37) && czyOdejmijNastepny) {
      nastepne.nastepny = AnsiString("select\r\n") +
                          " D.DokId, D.Netto, D.Podatek, D.NettoDet, D.PodatekDet, D.NettoMag, D.PodatekMag,D.Razem\r\n" +
                          "from Dok D, Zaleznosc Z\r\n" + "where Z.DokId = D.DokId and Z.PoprzedniDokId = " +
                          AnsiString(rek->DokId);
      kvdok::OdejmijNastepny(*pod, *rek, *pom, nastepne, czyRozbicie, czyKorekta);
    }
    // A type 33 document looks for follow-ups of type 41, and a type 35 document for type 42.
    if ((rek->TypDok == 33 || rek->TypDok == 35) && czyKorekta)
      kvdok::Korekta(*pod, *rek, *pom, Korekta(*rek, rek->TypDok == 33 ? 41 : 42), Rozbicie, false, czyRozbicie);
    // The record is reused for the next row, so naDokument sees its contents only during the call.
    if (naDokument) naDokument(this, rek.get());
    Odlicz(okno, licznik, 100);
  }
  q->Close();
  return true;
}
