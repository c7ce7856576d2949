/*
 * Collects the advance invoices (type 33 marked FakturaZaliczkowa) behind a final invoice, ordered
 * by date then id, and answers their numbers, dates, amounts and rounded sum by index. It also
 * splits an amount to pay across the VAT rates of a document's breakdown, in the home currency
 * and, for a foreign-currency document, at the rate of its currency view. A stored split can be
 * read from RozbicieZaplaty, with a fallback that computes it from the original document. Each
 * call that fills zaliczki_ or rozbicie_ replaces its contents.
 */
#include "platform/suite/ORXFakturyZaliczkowe.h"

#include <algorithm>
#include <cmath>

#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXDokumentWalutowy.h"
#include "platform/suite/ORXWartosci.h"
#include "platform/suite/ORXZapytanie.h"

namespace {

// Sums are kept in long double and rounded to cents only here.
double Z2(long double v) { return orx::Zaokraglij(static_cast<double>(v), 2); }

TORXFakturaZaliczkowa Zaliczka(const TKMQuery& q) {
  return {q.FieldByName("NrDok")->GetAsString(), q.FieldByName("Data")->GetAsDateTime(),
          q.FieldByName("Kwota")->GetAsFloat()};
}

}  // namespace

TORXFakturyZaliczkowe::TORXFakturyZaliczkowe(TDmORXWDWykazy* wykazy) : wykazy_(wykazy) {}
TORXFakturyZaliczkowe::~TORXFakturyZaliczkowe() = default;

void TORXFakturyZaliczkowe::WczytajDotychczasoweZaliczki(int sklepId, int dokId, TDmORXDokument* dokument) {
  zaliczki_.clear();
  if (dokument) {
    // The document in memory: itself when an advance invoice, and the advance invoices of its
    // settled list.
    struct Wpis {
      TORXFakturaZaliczkowa z;
      int id;
    };
    std::vector<Wpis> wpisy;
    // The document itself counts only when it is an advance invoice; a new one takes id 0, so it
    // sorts before stored ones of the same date.
    if (dokument->GetTypDok() == 33 && dokument->GetFakturaZaliczkowa() == 1)
      wpisy.push_back({{dokument->GetNrDok(), dokument->GetData(), dokument->GetDoZaplaty()},
                       dokument->GetNowy() ? 0 : dokument->GetId()});
    for (const TDmORXDokument::Powiazany& r : dokument->GetDokumentyRozliczane()) {
      // Only settled documents of type 33 are looked up, and only those still marked as advance
      // invoices are kept; the rest drop out silently.
      if (r.TypDok != 33) continue;
      auto q = orxsuite::Otworz(wykazy_,
                                "select D.NrDok, D.Data, D.DoZaplaty as Kwota from Dok D join DokDane DD on "
                                "DD.DokId = D.DokId where D.DokId = ? and D.TypDok = 33 and DD.FakturaZaliczkowa = 1",
                                {r.DokId});
      if (!q->Eof()) wpisy.push_back({Zaliczka(*q), r.DokId});
    }
    // Date then id matches the order by of the database branch, so both branches list the same
    // advances in the same order.
    std::stable_sort(wpisy.begin(), wpisy.end(), [](const Wpis& a, const Wpis& b) {
      return a.z.Data.Val != b.z.Data.Val ? a.z.Data.Val < b.z.Data.Val : a.id < b.id;
    });
    for (const Wpis& w : wpisy) zaliczki_.push_back(w.z);
    return;
  }
  // The shop's document id is mapped to the local DokId; when there is none the list stays empty.
  const int id = orxsuite::IdDokumentuLokalnego(wykazy_, sklepId, dokId);
  if (id < 0) return;
  // The document itself is listed together with every advance invoice it settles through Rozlicza.
  auto q = orxsuite::Otworz(wykazy_,
                            "select D.NrDok, D.Data, D.DoZaplaty as Kwota from Dok D "
                            "join DokDane DD on DD.DokId = D.DokId "
                            "where D.TypDok = 33 and DD.FakturaZaliczkowa = 1 and "
                            "(D.DokId = ? or D.DokId in (select RozliczanyDokId from Rozlicza where DokId = ?)) "
                            "order by D.Data, D.DokId",
                            {id, id});
  for (; !q->Eof(); q->Next()) zaliczki_.push_back(Zaliczka(*q));
}

const TORXFakturaZaliczkowa* TORXFakturyZaliczkowe::Z(int i) const {
  // An index out of range gives null, so the getters answer "", an empty date or 0.
  return i >= 0 && i < GetIleZaliczek() ? &zaliczki_[static_cast<size_t>(i)] : nullptr;
}

AnsiString TORXFakturyZaliczkowe::GetNumeryZaliczek(int i) const { return Z(i) ? Z(i)->NrDok : AnsiString(); }
TDateTime TORXFakturyZaliczkowe::GetDatyZaliczek(int i) const { return Z(i) ? Z(i)->Data : TDateTime(); }
double TORXFakturyZaliczkowe::GetKwotyZaliczek(int i) const { return Z(i) ? Z(i)->Kwota : 0.0; }

double TORXFakturyZaliczkowe::GetSumaZaliczek() const {
  long double s = 0;
  // Summed unrounded and rounded once at the end, not item by item.
  for (const TORXFakturaZaliczkowa& z : zaliczki_) s += z.Kwota;
  return Z2(s);
}

void TORXFakturyZaliczkowe::PodzielKwote(const TDmORXRozbicieDok& wzor, long double kwota, TDmORXRozbicieDok& wynik) {
  wynik.Czysc();
  const int n = wzor.GetIloscStawek();
  // An empty pattern leaves the result empty even for a non-zero amount.
  if (n == 0) return;
  const double calosc = Z2(kwota);
  long double waga = 0;
  int najwieksza = 0;
  for (int i = 0; i < n; ++i) {
    const double w = wzor.GetNetto(i) + wzor.GetPodatek(i);
    waga += w;
    // Keeps the row with the largest absolute gross; on ties the earliest stays.
    if (std::fabs(w) > std::fabs(wzor.GetNetto(najwieksza) + wzor.GetPodatek(najwieksza))) najwieksza = i;
  }
  std::vector<double> brutto(static_cast<size_t>(n), 0.0);
  long double rozdzielone = 0;
  // When all weights are 0 every row gets 0, and the whole amount falls on row 0 below.
  if (waga != 0)
    for (int i = 0; i < n; ++i) {
      brutto[static_cast<size_t>(i)] = Z2(calosc * (wzor.GetNetto(i) + wzor.GetPodatek(i)) / waga);
      rozdzielone += brutto[static_cast<size_t>(i)];
    }
  // The rounding remainder goes to the largest row: 100.00 over three equal rows gives 33.33 each,
  // 99.99 in all, and row 0 becomes 33.34.
  brutto[static_cast<size_t>(najwieksza)] = Z2(brutto[static_cast<size_t>(najwieksza)] + (calosc - rozdzielone));
  for (int i = 0; i < n; ++i) {
    const int16_t s = wzor.GetStawka(i);
    const double b = brutto[static_cast<size_t>(i)];
    // Net is taken from the row's gross by its rate and tax is the remainder, so net plus tax
    // equals the gross exactly; the retail forms repeat the same values.
    const double netto = Z2(BruttoDoNetto(s, b));
    const double podatek = Z2(b - netto);
    wynik.Dodaj({s, netto, podatek, netto, podatek, 0, 0});
  }
}

void TORXFakturyZaliczkowe::ObliczRozbicieZaplaty(TDmORXDokument* dokument, long double doZaplaty) {
  TDmORXRozbicieDok* wzor = dokument->GetRozbicie();
  PodzielKwote(*wzor, doZaplaty, rozbicie_);
  // The rows in the foreign currency, at the rate the document's currency view converts by.
  const double kurs = TORXDokumentWalutowy::KursDokumentu(dokument);
  // Without a rate above 0 only home rows are made; otherwise the foreign rows split doZaplaty /
  // kurs by the same weights, so 1000.00 at rate 4 splits 250.00.
  if (CzyDokumentWWalucieObcej(dokument) && kurs > 0)
    PodzielKwote(*wzor, doZaplaty / kurs, *rozbicie_.GetRozbicieDodDok(rddWWalucie, true));
}

bool TORXFakturyZaliczkowe::OdczytajRozbicieZaplaty(int sklepId, int dokId, bool tylkoZgodny) {
  // Cleared first, so every false return leaves an empty breakdown.
  rozbicie_.Czysc();
  const int id = orxsuite::IdDokumentuLokalnego(wykazy_, sklepId, dokId);
  if (id < 0) return false;
  auto q = orxsuite::Otworz(wykazy_,
                            "select Stawka, Netto, Podatek, WalNetto, WalPodatek from RozbicieZaplaty where DokId = ? "
                            "order by Stawka",
                            {id});
  TDmORXRozbicieDok odczytane;
  long double suma = 0;
  for (; !q->Eof(); q->Next()) {
    const int16_t s = static_cast<int16_t>(q->FieldByName("Stawka")->GetAsInteger());
    const double netto = q->FieldByName("Netto")->GetAsFloat(), podatek = q->FieldByName("Podatek")->GetAsFloat();
    odczytane.Dodaj({s, netto, podatek, netto, podatek, 0, 0});
    suma += netto + podatek;
    TMField *wn = q->FieldByName("WalNetto"), *wp = q->FieldByName("WalPodatek");
    // A currency row is added only when the stored row has WalNetto or WalPodatek set.
    if (!wn->GetIsNull() || !wp->GetIsNull())
      odczytane.GetRozbicieDodDok(rddWWalucie, true)->Dodaj({s, wn->GetAsFloat(), wp->GetAsFloat(), wn->GetAsFloat(),
                                                             wp->GetAsFloat(), 0, 0});
  }
  if (odczytane.GetIloscStawek() == 0) return false;
  if (tylkoZgodny) {
    auto d = orxsuite::Otworz(wykazy_, "select DoZaplaty from Dok where DokId = ?", {id});
    // The stored home rows must add up to DoZaplaty to the cent: 81.30 and 18.70 match 100.00. A
    // missing Dok row also rejects the split.
    if (d->Eof() || Z2(suma) != Z2(d->FieldByName("DoZaplaty")->GetAsFloat())) return false;
  }
  // Copied only after every check has passed, so a rejected read leaves rozbicie_ empty.
  rozbicie_.KopiujRozbicie(odczytane);
  return true;
}

void TORXFakturyZaliczkowe::UtworzRozbicieZaplatyDlaKopiiFakturyOryginalnej(int sklepId, int dokId) {
  // A stored split wins even when it does not match DoZaplaty, since the check is off here.
  if (OdczytajRozbicieZaplaty(sklepId, dokId, false)) return;
  const int id = orxsuite::IdDokumentuLokalnego(wykazy_, sklepId, dokId);
  if (id < 0) return;
  TDmORXDokument oryginal(nullptr, wykazy_);
  oryginal.Czytaj(id);
  // Nothing is computed when reading left the original new.
  if (oryginal.GetNowy()) return;
  // Recomputed from the original's own breakdown and its DoZaplaty into rozbicie_; nothing is
  // written to the database here.
  ObliczRozbicieZaplaty(&oryginal, oryginal.GetDoZaplaty());
}
