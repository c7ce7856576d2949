/*
 * Loads the excise values of a document's items from PozDokAkcyza, keyed by Kolejnosc, and hands
 * them to the items of TDmORXPozycjeDok. In-memory items get their vectors copied in one pass.
 * Query-backed items read from a per-document map that AkcyzaDokumentu fills on first use.
 * SpiszGrupy walks every item through GetDodatkoweDanePozycji and totals values and item counts
 * per excise group, moving the current index and putting it back at the end.
 */
#include "platform/suite/ORXAkcyza.h"

#include "platform/brk/NumberTools.h"
#include "platform/suite/ORXDaneDodatkoweDok.h"
#include "platform/suite/ORXPaliwa.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "platform/suite/ORXZapytanie.h"

namespace {

using TAkcyzaDokumentu = std::map<int, std::vector<TORXWartoscAkcyzy>>;

TAkcyzaDokumentu CzytajAkcyze(TDmORXWDWykazy* wykazy, int dokId) {
  TAkcyzaDokumentu wynik;
  auto q = orxsuite::Otworz(wykazy,
                            "select A.Kolejnosc, A.GrupaAkcId, A.Wartosc, G.Kod, G.Nazwa from PozDokAkcyza A "
                            "left join GrupaAkcyzowa G on G.GrupaAkcId = A.GrupaAkcId where A.DokId = ? "
                            "order by A.Kolejnosc, A.Lp",
                            {dokId});
  // Rows come ordered by Kolejnosc and Lp, so each vector keeps the Lp order; a Kolejnosc without
  // rows has no map entry.
  for (; !q->Eof(); q->Next())
    wynik[q->FieldByName("Kolejnosc")->GetAsInteger()].push_back(
        {q->FieldByName("GrupaAkcId")->GetAsInteger(), orxsuite::Tekst(*q, "Kod"), orxsuite::Tekst(*q, "Nazwa"),
         q->FieldByName("Wartosc")->GetAsFloat()});
  return wynik;
}

double Suma(const std::vector<TORXWartoscAkcyzy>& w) {
  double s = 0;
  for (const TORXWartoscAkcyzy& a : w) s += a.Wartosc;
  return s;
}

// Whether the values lie in more than one group.
bool Zestaw(const std::vector<TORXWartoscAkcyzy>& w) {
  for (const TORXWartoscAkcyzy& a : w)
    if (a.GrupaId != w.front().GrupaId) return true;
  return false;
}

}  // namespace

double TORXDodatkoweDanePozycji::SumaWartosciAkcyzy(bool zaokraglona) const {
  // The raw sum is rounded to 4 places first, and to 2 from that value when asked.
  double s = static_cast<double>(TxfTools::Round(Suma(Akcyza), 4));
  return zaokraglona ? static_cast<double>(TxfTools::Round(s, 2)) : s;
}

double TORXDodatkoweDanePozycji::WczytajWartosciAkcyzyDlaCalegoDokumentu(TDmORXPozycjeDok* pozycje, int dokId,
                                                                       int sklepId) {
  TDmORXWDWykazy* wykazy = pozycje->GetWykazy();
  int id = dokId;
  // With a shop id, dokId is looked up in SklepDok; no row or a null DokId gives -1, and then no
  // excise is read.
  if (sklepId >= 0) {
    auto k = orxsuite::Otworz(wykazy, "select DokId from SklepDok where SklepId = ? and SklepDokId = ?", {sklepId, dokId});
    id = k->Eof() || k->FieldByName("DokId")->GetIsNull() ? -1 : k->FieldByName("DokId")->GetAsInteger();
  }
  TAkcyzaDokumentu akcyza;
  if (id > 0) akcyza = CzytajAkcyze(wykazy, id);
  long double razem = 0;
  const int n = pozycje->GetIloscPozycji();
  if (pozycje->WPamieci()) {
    // Remembers the current item, because the pass below moves the index.
    const int biezaca = n > 0 ? pozycje->GetIndeks() : -1;
    for (int i = 0; i < n; ++i) {
      pozycje->SetIndeks(i);
      auto it = akcyza.find(pozycje->GetKolejnosc());
      // Items without rows get an empty vector, which clears any values left from before.
      pozycje->Biezaca().Akcyza = it == akcyza.end() ? std::vector<TORXWartoscAkcyzy>() : it->second;
      razem += Suma(pozycje->Biezaca().Akcyza);
    }
    if (biezaca >= 0 && biezaca < n) pozycje->SetIndeks(biezaca);
  } else {
    // For query-backed items the total comes from the document's cached map, without visiting the
    // items.
    for (const auto& [kolejnosc, w] : pozycje->AkcyzaDokumentu(id)) razem += Suma(w);
  }
  return static_cast<double>(TxfTools::Round(razem, 4));
}

const std::map<int, std::vector<TORXWartoscAkcyzy>>& TDmORXPozycjeDok::AkcyzaDokumentu(int dokId) const {
  auto it = akcyza_.find(dokId);
  // Each document is read once and its map kept, so later calls for the same id make no query;
  // std::map keeps the returned reference valid.
  if (it == akcyza_.end()) it = akcyza_.emplace(dokId, CzytajAkcyze(wykazy_, dokId)).first;
  return it->second;
}

const TORXDodatkoweDanePozycji* TDmORXPozycjeDok::GetDodatkoweDanePozycji() const {
  // The one shared dodatkowe_ object is refilled on every call, so what the returned pointer shows
  // changes with the current item.
  dodatkowe_.Dekoduj(GetTekstyPoz(kTekstDodatkowychDanychPoz));
  if (wPamieci_) {
    dodatkowe_.Akcyza = Pamiec().Akcyza;
  } else if (GetQuery() && !GetQuery()->Eof()) {
    const auto& a = AkcyzaDokumentu(GetDokId());
    auto it = a.find(GetKolejnosc());
    if (it != a.end()) dodatkowe_.Akcyza = it->second;
  }
  // Jest becomes true when there are excise values, and stays true if it already was.
  dodatkowe_.Jest = dodatkowe_.Jest || !dodatkowe_.Akcyza.empty();
  return &dodatkowe_;
}

namespace orxakcyza {

int SpiszGrupy(std::vector<TORXWartoscWGrupieAkcyzowej>& lista, TDmORXPozycjeDok* pozycje, bool zestawyOsobno) {
  lista.clear();
  // Finds the entry for a group id, or appends one with zero totals; the list keeps the order in
  // which groups are first met.
  auto grupa = [&](int id, const AnsiString& kod, const AnsiString& nazwa) -> TORXWartoscWGrupieAkcyzowej& {
    for (TORXWartoscWGrupieAkcyzowej& g : lista)
      if (g.Id == id) return g;
    lista.push_back({id, nazwa, kod, 0, 0});
    return lista.back();
  };
  const int n = pozycje->GetIloscPozycji();
  const int biezaca = n > 0 ? pozycje->GetIndeks() : -1;
  for (int i = 0; i < n; ++i) {
    pozycje->SetIndeks(i);
    const std::vector<TORXWartoscAkcyzy>& w = pozycje->GetDodatkoweDanePozycji()->Akcyza;
    if (w.empty()) continue;
    // With zestawyOsobno, an item whose values span several groups counts once under
    // kGrupaZestawow with its whole sum.
    if (zestawyOsobno && Zestaw(w)) {
      TORXWartoscWGrupieAkcyzowej& g = grupa(kGrupaZestawow, AnsiString(), AnsiString());
      ++g.IlePozycji;
      g.Wartosc += Suma(w);
      continue;
    }
    std::vector<int> policzone;
    for (const TORXWartoscAkcyzy& a : w) {
      TORXWartoscWGrupieAkcyzowej& g = grupa(a.GrupaId, a.Kod, a.Nazwa);
      g.Wartosc += a.Wartosc;
      bool jest = false;
      // An item counts once per group even with several values in it, while every value adds to
      // the total.
      for (int p : policzone) jest = jest || p == a.GrupaId;
      if (!jest) ++g.IlePozycji, policzone.push_back(a.GrupaId);
    }
  }
  // Totals are rounded to 4 places only after all items are added.
  for (TORXWartoscWGrupieAkcyzowej& g : lista) g.Wartosc = static_cast<double>(TxfTools::Round(g.Wartosc, 4));
  // Puts back the item that was current; for in-memory items this happens only when the index is
  // below the count.
  if (biezaca >= 0 && (biezaca < n || !pozycje->WPamieci())) pozycje->SetIndeks(biezaca);
  return static_cast<int>(lista.size());
}

}  // namespace orxakcyza
