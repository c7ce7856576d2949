/*
 * Reads document headers and their follow-up documents into NormNaglDokRec records. Kolumny keeps
 * only those listed columns the query actually has, each paired with its field, and Czytaj copies
 * them into the record by kind. Podzapytanie replaces the shared query's SQL text, runs it, calls
 * a callback for every row and leaves the query closed. DodajRozbicie, OdejmijNastepny and Korekta
 * build on it to add a per-rate breakdown, subtract a following document's amounts, or record a
 * correcting document's amounts in a scratch record.
 */
#include "reports/data/CzytnikDokumentow.h"

#include <cstring>

#include "platform/db/KMQuery.h"

namespace kvdok {

Kolumny::Kolumny(TKMQuery& q, std::initializer_list<Kolumna> lista) {
  // A listed column the query lacks is dropped here, so Czytaj leaves its record field untouched
  // and Jest reports false for it.
  for (const Kolumna& k : lista)
    if (TMField* f = q.FindField(k.nazwa)) obecne_.emplace_back(k, f);
}

bool Kolumny::Jest(const char* nazwa) const {
  for (const auto& [k, f] : obecne_)
    if (std::strcmp(k.nazwa, nazwa) == 0) return true;
  return false;
}

void Kolumny::Czytaj(NormNaglDokRec& rek) const {
  for (const auto& [k, f] : obecne_) {
    switch (k.rodzaj) {
      // The plain kinds write through the entry's pointer to member, so each entry names which
      // record field of matching type receives the value.
      case Rodzaj::Int: rek.*k.i = f->GetAsInteger(); break;
      case Rodzaj::Data: rek.*k.dt = f->GetAsDateTime(); break;
      case Rodzaj::Tekst: rek.*k.t = f->GetAsString(); break;
      case Rodzaj::Kwota: rek.*k.d = f->GetAsFloat(); break;
      case Rodzaj::Ext: rek.*k.d = static_cast<double>(f->GetAsExtended()); break;
      case Rodzaj::CenySp: rek.CenySpBrutto = f->GetAsInteger() != 0; break;
      case Rodzaj::OrgDokId:
        // A null field means no original document: the flag becomes false and the id 0. OrgDokId
        // and NrDokOrg both set CzyDokOrg, so when both are listed, the later one in the list
        // decides it.
        rek.CzyDokOrg = !f->GetIsNull();
        rek.OrgDokId = rek.CzyDokOrg ? f->GetAsInteger() : 0;
        break;
      case Rodzaj::NrDokOrg:
        rek.CzyDokOrg = !f->GetIsNull();
        rek.NrDokOrg = rek.CzyDokOrg ? f->GetAsString() : AnsiString();
        break;
      case Rodzaj::Akceptacja:
        // A null leaves the flag as it was; otherwise the flag is true only for the trimmed text
        // "0".
        if (!f->GetIsNull()) rek.AkceptacjaDokumentu = f->GetAsString().Trim() == "0";
        break;
      case Rodzaj::IntNieNull:
        if (!f->GetIsNull()) rek.*k.i = f->GetAsInteger();
        break;
      case Rodzaj::PoprawaFifo: rek.CzyPoprawaFifo = !f->GetIsNull(); break;
      // A null currency reads as -1.
      case Rodzaj::WalId: rek.WalIdPlatnosci = f->GetIsNull() ? -1 : f->GetAsInteger(); break;
    }
  }
}

void Podzapytanie(TKMQuery& q, const AnsiString& sql, const std::function<void(TKMQuery&)>& wiersz,
                  const std::function<void(TKMQuery*)>& przed) {
  q.GetSQL()->Clear();
  q.GetSQL()->Add(sql);
  // przed runs with the SQL text already in place and before Open, so it can still adjust the
  // query.
  if (przed) przed(&q);
  q.Open();
  for (; !q.Eof(); q.Next()) wiersz(q);
  q.Close();
}

void DodajRozbicie(TKMQuery& q, const AnsiString& sql, NormNaglDokRec& rek, int znak) {
  Podzapytanie(q, sql, [&](TKMQuery& z) {
    // Every amount is multiplied by znak, so -1 adds the rows as negatives.
    rek.DodajStawke(z.FieldByName("Stawka")->GetAsInteger(), znak * z.FieldByName("Netto")->GetAsFloat(),
                    znak * z.FieldByName("Podatek")->GetAsFloat(), znak * z.FieldByName("NettoDet")->GetAsFloat(),
                    znak * z.FieldByName("PodatekDet")->GetAsFloat());
  });
}

namespace {

// The first row of a follow-up query into the scratch record; true when there was one.
bool PierwszyWiersz(TKMQuery& q, const AnsiString& sql, NormNaglDokRec& pom, bool zSklepem, bool pelny,
                    int32_t* opcja1) {
  bool jest = false;
  Podzapytanie(q, sql, [&](TKMQuery& z) {
    // Only the first row is kept; later rows are still iterated but ignored.
    if (jest) return;
    jest = true;
    if (opcja1) *opcja1 = z.FieldByName("Opcja1")->GetAsInteger();
    pom.DokId = z.FieldByName("DokId")->GetAsInteger();
    if (zSklepem) pom.SklepId = z.FieldByName("SklepId")->GetAsInteger();
    pom.Netto = z.FieldByName("Netto")->GetAsFloat();
    pom.Podatek = z.FieldByName("Podatek")->GetAsFloat();
    // Without pelny, the detail and warehouse amounts of pom are left as they were.
    if (pelny) {
      pom.NettoDet = z.FieldByName("NettoDet")->GetAsFloat();
      pom.PodatekDet = z.FieldByName("PodatekDet")->GetAsFloat();
      pom.NettoMag = z.FieldByName("NettoMag")->GetAsFloat();
      pom.PodatekMag = z.FieldByName("PodatekMag")->GetAsFloat();
    }
  });
  return jest;
}

}  // namespace

void OdejmijNastepny(TKMQuery& q, NormNaglDokRec& rek, NormNaglDokRec& pom, const ZapytaniaNastepnych& z,
                     bool czyRozbicie, bool czyKorekta) {
  pom.Czysc();
  // Working on a copy leaves rek.Opcja1 unchanged when zOpcja1 is off or no row comes back.
  int32_t opcja1 = rek.Opcja1;
  PierwszyWiersz(q, z.nastepny, pom, z.zSklepem, true, z.zOpcja1 ? &opcja1 : nullptr);
  rek.Opcja1 = opcja1;
  if (czyRozbicie) {
    Podzapytanie(q, z.rozbicie(pom), [&](TKMQuery& w) {
      int32_t stawka = w.FieldByName("Stawka")->GetAsInteger();
      double n = w.FieldByName("Netto")->GetAsFloat(), p = w.FieldByName("Podatek")->GetAsFloat();
      double nd = w.FieldByName("NettoDet")->GetAsFloat(), pd = w.FieldByName("PodatekDet")->GetAsFloat();
      RozbicieDokRec r;
      // A rate already in the breakdown is reduced in place, and a new rate enters negated.
      // Example: rate 23 with netto 100, minus a follow-up netto of 40, gives 60; a rate found
      // only in the follow-up shows -40.
      if (rek.Rozbicie.ZnajdzStawke(stawka, r)) {
        r.Netto -= n;
        r.Podatek -= p;
        r.NettoDet -= nd;
        r.PodatekDet -= pd;
        rek.Rozbicie.UstawStawke(stawka, r);
      } else {
        rek.DodajStawke(stawka, -n, -p, -nd, -pd);
      }
    });
  }
  rek.Netto -= pom.Netto;
  rek.Podatek -= pom.Podatek;
  rek.NettoDet -= pom.NettoDet;
  rek.PodatekDet -= pom.PodatekDet;
  rek.NettoMag -= pom.NettoMag;
  rek.PodatekMag -= pom.PodatekMag;
  // The second query's SQL is built from pom before Czysc wipes it.
  if (rek.TypDok == 34 && pom.DokId > 0 && czyKorekta) {
    AnsiString sql = z.drugi(pom);
    rek.CzyDokNastepny = false;
    pom.Czysc();
    rek.CzyDokNastepny = PierwszyWiersz(q, sql, pom, z.zSklepem, false, nullptr);
    // This breakdown is added with znak -1, so RozbicieNastepnego carries the same negated sign as
    // NettoNastepnego and PodatekNastepnego.
    if (czyRozbicie && rek.CzyDokNastepny) DodajRozbicie(q, z.rozbicieDrugiego(pom), pom, -1);
    rek.NettoNastepnego = -pom.Netto;
    rek.PodatekNastepnego = -pom.Podatek;
    rek.RozbicieNastepnego.Kopiuj(pom.Rozbicie);
  }
}

void Korekta(TKMQuery& q, NormNaglDokRec& rek, NormNaglDokRec& pom, const AnsiString& sql,
             const std::function<AnsiString(const NormNaglDokRec&)>& rozbicie, bool zSklepem, bool czyRozbicie) {
  pom.Czysc();
  // Cleared first, so the flag stays false if the query raises before the assignment.
  rek.CzyDokNastepny = false;
  rek.CzyDokNastepny = PierwszyWiersz(q, sql, pom, zSklepem, false, nullptr);
  if (czyRozbicie && rek.CzyDokNastepny) DodajRozbicie(q, rozbicie(pom), pom, 1);
  // Unlike the second document in OdejmijNastepny, these amounts keep their own sign.
  rek.NettoNastepnego = pom.Netto;
  rek.PodatekNastepnego = pom.Podatek;
  rek.RozbicieNastepnego.Kopiuj(pom.Rozbicie);
}

}  // namespace kvdok
