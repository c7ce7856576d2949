/*
 * Builds a tree of document texts for a report filter, stores the user's ticks and typed values,
 * and turns the choice into an SQL condition. WczytajPozycje builds the tree from the suite's text
 * lists: one common set, one node per group, or one node per document kind, depending on how the
 * lists are organised. Under each such node, WrzucTeksty adds a node for every free-text list and
 * a child for each predefined text. WczytajZRejestru then reapplies stored choices by node name,
 * so it works on the tree built before it. Warunek, Policz and ZbierzZapis walk the same tree
 * recursively.
 */
#include "reports/support/RapTekstyDok.h"

#include "platform/brk/MConfig.h"
#include "platform/brk/MLgTools.h"
#include "platform/brk/TxTools.h"
#include "platform/suite/ORXListyTekstowDok.h"
#include "platform/suite/ORXSkrotyTypowDok.h"
#include "platform/win/ORXKonfigReg.h"
#include "reports/utils/KonfiguracjaRap.h"

namespace {

const char* const kSekcjaTekstowDok = "OrxRap_UOrxRTD";
const char* const kWybrany = "_wybrany";

AnsiString Lg(const char* id, const char* domyslny) { return TMLgTools::GetString(kSekcjaTekstowDok, id, 0, domyslny); }

// The child becomes owned by the parent's list; the parent link is set here because DodajPotomka
// leaves that to the caller.
TORXDaneRapTD* NowyPotomek(TORXDaneRapTD* rodzic, const AnsiString& nazwa, int rodzaj) {
  auto* w = new TORXDaneRapTD(nazwa, rodzaj);
  rodzic->DodajPotomka(w);
  w->Rodzic = rodzic;
  return w;
}

void KopiujIdsy(const TMacSetOfIntegers& z, TMacSetOfIntegers& do_) {
  do_.Clear();
  for (int v : z.Values()) do_.Add(v);
}

// Name and value of every node that is stored, from the root down.
void ZbierzZapis(TORXDaneRapTD* w, std::map<AnsiString, AnsiString>& wpisy) {
  // Predefined texts (kind 3) get their value from the list, so they are stored only when ticked;
  // a node with an empty value is never stored, so a tick on it is not saved.
  if (!w->Wartosc.IsEmpty() && (w->Rodzaj != 3 || w->Wybrany))
    wpisy[w->Wybrany ? w->NazwaWezla + kWybrany : w->NazwaWezla] = w->Wartosc;
  for (int i = 0; i < w->GetLiczbaPotomkow(); ++i) ZbierzZapis(w->GetPotomek(i), wpisy);
}

void Zastosuj(TORXDaneRapTD* w, const std::map<AnsiString, AnsiString>& wpisy) {
  // Predefined texts have no stored entry of their own; their list node below restores their
  // ticks.
  if (w->Rodzaj == 3) return;
  // A name ending in "_wybrany" restores the value and the tick; a bare name restores the value
  // and clears the tick; a node with neither keeps its current state.
  if (auto it = wpisy.find(w->NazwaWezla + kWybrany); it != wpisy.end()) {
    w->Wartosc = it->second;
    w->Wybrany = true;
  } else if (auto jt = wpisy.find(w->NazwaWezla); jt != wpisy.end()) {
    w->Wartosc = jt->second;
    w->Wybrany = false;
  }
  if (w->Rodzaj == 0 || w->Rodzaj == 1) {
    for (int i = 0; i < w->GetLiczbaPotomkow(); ++i) Zastosuj(w->GetPotomek(i), wpisy);
  } else if (w->Rodzaj == 2 && w->MaPotomkow()) {
    // Ticks follow the wording of the texts, wherever the list now holds them.
    bool znaleziony = false;
    for (int i = 0; i < w->GetLiczbaPotomkow() && !znaleziony; ++i)
      znaleziony = wpisy.count(w->GetPotomek(i)->NazwaWezla + kWybrany) != 0;
    // If no stored tick matches a current child's name, the list's children stay as built.
    if (!znaleziony) return;
    const AnsiString lista = w->NazwaWezla + "_lista";
    // Every stored tick whose name contains this list's "_lista" stem is matched by wording. For
    // example, a text stored as txtwsl__zntx0_lista3_wybrany still ticks the same text if it now
    // sits at position 1.
    for (const auto& [nazwa, wartosc] : wpisy) {
      if (!TxTools(nazwa).ContainsStr(lista, false) || !TxTools(nazwa).ContainsStr(kWybrany, false)) continue;
      for (int i = 0; i < w->GetLiczbaPotomkow(); ++i)
        if (w->GetPotomek(i)->Wartosc == wartosc) w->GetPotomek(i)->Wybrany = true;
    }
  }
}

void DodajCzesc(AnsiString& w, const AnsiString& czesc) {
  if (czesc.IsEmpty()) return;
  // Parts are joined by a line break and "or", so any one selected text satisfies the whole
  // condition.
  if (!w.IsEmpty()) w += AnsiString("\r\n ") + " or ";
  w += czesc;
}

AnsiString Warunek(TORXDaneRapTD* w, const AnsiString& aliasDok, const AnsiString& aliasTekst) {
  AnsiString wynik;
  // A ticked root or kind node stands for its whole subtree, so its children add nothing; lists
  // and texts always pass down to their children.
  if (w->Rodzaj >= 2 || !w->Wybrany)
    for (int i = 0; i < w->GetLiczbaPotomkow(); ++i) DodajCzesc(wynik, Warunek(w->GetPotomek(i), aliasDok, aliasTekst));
  // An unticked node, or a ticked one with no value, contributes only what its children returned.
  if (!w->Wybrany || w->Wartosc.IsEmpty()) return wynik;
  const AnsiString q = TxTools(w->Wartosc).ToDBField(-1);
  AnsiString t;
  // Only nodes under a kind or group carry ids; the root's set stays empty, so its condition is
  // not limited to any document kind.
  if (!w->Idsy.IsEmpty()) {
    t = aliasDok + ".TypDok in (";
    for (int i = 0; i < w->Idsy.GetCount(); ++i) t += (i ? ", " : "") + IntToStr(w->Idsy.GetValues(i));
    t += ") and ";
  }
  const AnsiString znaczenia = "71, 72, 73, 74, 75, 76, 77, 78, 79, 80";
  // The root and kind nodes search all ten free-text meanings; lists and texts search only their
  // own. For example, a text of list 2 under kind 5 gives "(D.TypDok in (5) and T.Znaczenie = 73
  // and T.Tekst like …)", where D and T are the aliases passed in.
  if (w->Rodzaj == 0)
    DodajCzesc(wynik, "(" + aliasTekst + ".Znaczenie in (" + znaczenia + ") and " + aliasTekst + ".Tekst like " + q + ")");
  else if (w->Rodzaj == 1)
    DodajCzesc(wynik,
               "(" + t + aliasTekst + ".Znaczenie in (" + znaczenia + ") and " + aliasTekst + ".Tekst like " + q + ")");
  else
    DodajCzesc(wynik, "(" + t + aliasTekst + ".Znaczenie = " + IntToStr(w->Znaczenie) + " and " + aliasTekst +
                          ".Tekst like " + q + ")");
  return wynik;
}

int Policz(TORXDaneRapTD* w, bool zWartoscia) {
  int n = w->Wybrany && (!zWartoscia || !w->Wartosc.IsEmpty()) ? 1 : 0;
  // When values are counted, a ticked root or kind node counts once and its subtree is skipped,
  // matching what Warunek turns into conditions. Otherwise every ticked node in the tree counts.
  if (zWartoscia && w->Wybrany && w->Rodzaj <= 1) return n;
  for (int i = 0; i < w->GetLiczbaPotomkow(); ++i) n += Policz(w->GetPotomek(i), zWartoscia);
  return n;
}

}  // namespace

// ---------------------------------------------------------------- node

TORXDaneRapTD::TORXDaneRapTD(const AnsiString& nazwa, int rodzaj) : NazwaWezla(nazwa), Rodzaj(rodzaj) {}

TORXDaneRapTD::~TORXDaneRapTD() { Czysc(); }

void TORXDaneRapTD::Czysc() {
  Idsy.Clear();
  Rodzic = nullptr;
  Wybrany = false;
  Tekst = AnsiString();
  Wartosc = AnsiString();
  Znaczenie = -1;
  // The children are freed here because potomkowie_ owns them; the index was cleared first so no
  // entry points at a freed node.
  indeks_.clear();
  potomkowie_.clear();
}

void TORXDaneRapTD::DodajPotomka(TORXDaneRapTD* potomek) {
  potomkowie_.emplace_back(potomek);
  // A second child with the same name replaces the first in the index only; both stay in the list.
  indeks_[potomek->NazwaWezla] = potomek;
}

TORXDaneRapTD* TORXDaneRapTD::ZnajdzPotomka(const AnsiString& nazwa) {
  auto it = indeks_.find(nazwa);
  return it == indeks_.end() ? nullptr : it->second;
}

// ---------------------------------------------------------------- selection

TORXRapTekstyDok::TORXRapTekstyDok(TDmORXWDWykazy* wykazy)
    : wykazy_(wykazy), korzen_(std::make_unique<TORXDaneRapTD>("root", 0)) {
  Korzen = korzen_.get();
}

TORXRapTekstyDok::~TORXRapTekstyDok() = default;

TORXListyTekstowDok* TORXRapTekstyDok::GetListy() {
  // The text lists are created on first use and kept for the life of the object.
  if (!listy_) listy_ = std::make_unique<TORXListyTekstowDok>(wykazy_, 0, 2, 0, -1);
  return listy_.get();
}

void TORXRapTekstyDok::UstawWybrane(TMacSetOfIntegers* wybrane) {
  Wybrane.Clear();
  if (wybrane)
    for (int v : wybrane->Values()) Wybrane.Add(v);
}

AnsiString TORXRapTekstyDok::GetPrefiksListy() {
  switch (GetListy()->GetOrganizacja()) {
    case 1: return "txtgrp_";
    case 2: return "txttdk_";
    default: return "txtwsl_";
  }
}

void TORXRapTekstyDok::WczytajPozycje() {
  // The old tree is freed before rebuilding, so any node pointer handed out earlier becomes
  // invalid.
  Korzen->Czysc();
  Korzen->Tekst = Lg("RapTWczytajPFTekstyNazwa", "<wszystko>");
  const AnsiString prefiks = GetPrefiksListy();
  TORXListyTekstowDok* listy = GetListy();
  const int organizacja = listy->GetOrganizacja();
  // Organisation 0 hangs one common set of lists under the root; 1 gives one node per group
  // holding a chosen kind; 2 gives one node per chosen kind.
  if (organizacja == 0) {
    Korzen->Tekst = Lg("RapTWczytajPFTekstyNazwa_00001", "<wszystkie dokumenty - wpólna lista>");
    listy->Odczytaj();
    WrzucTeksty(Korzen, prefiks);
  } else if (organizacja == 1) {
    TMacSetOfIntegers grupy(100);
    const auto& typy = listy->GetIndeksTypow();
    // A chosen kind missing from the type index adds no group.
    for (int typ : Wybrane.Values())
      if (auto it = typy.find(typ); it != typy.end()) grupy.Add(it->second);
    for (const TORXListyTekstowDok::TGrupa& g : listy->GetIndeksGrup()) {
      // Groups follow the index's order; a group with none of the chosen kinds is skipped.
      if (!grupy.Contains(g.Id)) continue;
      const AnsiString nazwa = prefiks + IntToStr(g.Id);
      listy->ZapiszIZmien(g.Id, false);
      TORXDaneRapTD* w = NowyPotomek(Korzen, nazwa, 1);
      w->Tekst = g.Nazwa.Trim().IsEmpty() ? Lg("RapTWczytajPGrupaBezNazwy", "grupa dokumentów ") + IntToStr(g.Id) : g.Nazwa;
      for (int typ : g.Typy) w->Idsy.Add(typ);
      WrzucTeksty(w, nazwa);
    }
  } else if (organizacja == 2) {
    std::map<AnsiString, int> wgSkrotu;  // byte order of the short names; a later kind wins
    for (int typ : Wybrane.Values()) wgSkrotu[SkrotTypuDokumentu(typ, nullptr, nullptr)] = typ;
    for (const auto& [skrot, typ] : wgSkrotu) {
      const AnsiString nazwa = prefiks + IntToStr(typ);
      listy->ZapiszIZmien(typ, false);
      TORXDaneRapTD* w = NowyPotomek(Korzen, nazwa, 1);
      // A kind without a short name is named, not shown as a bare number.
      w->Tekst = skrot == IntToStr(typ) ? Lg("RapTWczytajPTypDokumentu", "dokumenty typu ") + skrot : skrot;
      w->Idsy.Add(typ);
      WrzucTeksty(w, nazwa);
    }
  }
}

void TORXRapTekstyDok::WrzucTeksty(TORXDaneRapTD* wezel, const AnsiString& nazwa) {
  TORXListyTekstowDok* listy = GetListy();
  for (int i = listy->GetPierwszaLista(); i <= listy->GetOstatniaLista(); ++i) {
    const AnsiString nazwaListy = nazwa + "_zntx" + IntToStr(i);
    TORXDaneRapTD* l = NowyPotomek(wezel, nazwaListy, 2);
    l->Tekst = listy->NazwaOpisu(i);
    // A free text the installation gave no caption is named by its number.
    if (l->Tekst.Trim().IsEmpty()) l->Tekst = Lg("MRapTWrzucTekstBezNazwy", "Tekst dodatkowy ") + IntToStr(i + 1);
    // List i gets meaning i + 71, so list 0 gets 71 and list 9 gets 80, the range Warunek uses for
    // root and kind nodes. Its texts share that meaning and copy the parent's kind ids.
    l->Znaczenie = i + 71;
    KopiujIdsy(wezel->Idsy, l->Idsy);
    const TStringList* teksty = listy->GetTeksty(i);
    for (int j = 0; teksty && j < teksty->Count(); ++j) {
      // Each predefined text is named by its position, e.g. txttdk_5_zntx2_lista0 for the first
      // text of list 2 under kind 5.
      TORXDaneRapTD* t = NowyPotomek(l, nazwaListy + "_lista" + IntToStr(j), 3);
      t->Znaczenie = i + 71;
      KopiujIdsy(wezel->Idsy, t->Idsy);
      t->Tekst = Lg("MRapTWrzucTekdTekstNazwa", "<wybór z listy>");
      t->Wartosc = teksty->Get(j);
    }
  }
}

void TORXRapTekstyDok::WypelnijListe(TListaWierszyDrzewa* wiersze) {
  CzyscListeElementow(wiersze);
  if (!wiersze) return;
  // The root row has an empty line code and index 0; its children are listed only while it is
  // expanded.
  wiersze->push_back(std::make_unique<TDaneRapTreeRow>(Korzen->Rodzaj, Korzen, AnsiString(), 0));
  if (!wiersze->back()->CzyZwiniety()) WierszePotomkow(wiersze, Korzen, AnsiString());
}

void TORXRapTekstyDok::WierszePotomkow(TListaWierszyDrzewa* wiersze, TORXDaneRapTD* wezel, const AnsiString& prefiks) {
  const int n = wezel->GetLiczbaPotomkow();
  for (int k = 1; k <= n; ++k) {
    TORXDaneRapTD* p = wezel->GetPotomek(k - 1);
    // A row's code is the parent's prefix plus "2" for the last child or "1" otherwise, then "4"
    // or "5" for a collapsed or expanded node with children. Descendants inherit "0" under a last
    // child and "3" otherwise, one digit per level. For example, the second of two children,
    // expanded, gets "25", and its children's codes start with "0".
    AnsiString kod = k == n ? "2" : "1";
    if (p->MaPotomkow()) kod += p->Zwiniety ? "4" : "5";
    wiersze->push_back(std::make_unique<TDaneRapTreeRow>(p->Rodzaj, p, prefiks + kod, k));
    if (p->MaPotomkow() && !p->Zwiniety) WierszePotomkow(wiersze, p, prefiks + (k == n ? "0" : "3"));
  }
}

void TORXRapTekstyDok::ZapiszDoRejestru(TORXKonfigReg* rejestr, TMConfig* lista) {
  std::map<AnsiString, AnsiString> wpisy;
  ZbierzZapis(Korzen, wpisy);
  if (lista) {
    for (const auto& [nazwa, wartosc] : wpisy) DodajPodwartosc(lista, "", nazwa, wartosc);
  } else if (rejestr) {
    const AnsiString prefiks = GetPrefiksListy();
    // Values with this prefix are removed first, so nodes no longer stored, such as an unticked
    // text or an emptied value, do not linger; values under other prefixes stay.
    for (const AnsiString& nazwa : rejestr->GetValueNames())
      if (TxTools(nazwa).ContainsStr(prefiks, false)) rejestr->DeleteValue(nazwa);
    for (const auto& [nazwa, wartosc] : wpisy) rejestr->WriteString(nazwa, wartosc);
  }
}

void TORXRapTekstyDok::WczytajZRejestru(TORXKonfigReg* rejestr, TMConfig* lista) {
  const AnsiString prefiks = GetPrefiksListy();
  std::map<AnsiString, AnsiString> wpisy;
  // An empty parameter list falls through to the registry.
  if (lista && lista->GetCount() > 0) {
    for (int i = 0; i < lista->GetCount(); ++i) {
      TMCfgParam* p = lista->GetParam(i);
      if (TxTools(p->GetName()).ContainsStr(prefiks, false)) wpisy[p->GetName()] = p->GetAsString();
    }
  } else if (rejestr) {
    for (const AnsiString& nazwa : rejestr->GetValueNames())
      if (TxTools(nazwa).ContainsStr(prefiks, false)) wpisy[nazwa] = rejestr->ReadString(nazwa);
  } else {
    // With neither source, the tree is left unchanged.
    return;
  }
  Zastosuj(Korzen, wpisy);
}

AnsiString TORXRapTekstyDok::UtworzWarunekSQL(const AnsiString& aliasDok, const AnsiString& aliasTekst) {
  return Warunek(Korzen, aliasDok, aliasTekst);
}

int TORXRapTekstyDok::IloscWybranych(bool zWartoscia) { return Policz(Korzen, zWartoscia); }

AnsiString TORXRapTekstyDok::GetOpis() {
  const int n = IloscWybranych(true);
  if (n <= 0) return Lg("TORXRapTGetOpisreturn_00001", "<wybór tekstów>");
  return Lg("TORXRapTGetOpisreturn", "Wybranych tekstów: ") + IntToStr(n);
}

void KopiujDrzewoTekstow(TORXDaneRapTD* zrodlo, TORXDaneRapTD* cel) {
  // Copying a node onto itself is refused, because Czysc would free the very children being
  // copied.
  if (!zrodlo || !cel || zrodlo == cel) return;
  // Czysc resets the parent link, so it is saved and put back to keep cel in its place in its own
  // tree.
  TORXDaneRapTD* rodzic = cel->Rodzic;
  cel->Czysc();
  cel->Rodzic = rodzic;
  cel->Tekst = zrodlo->Tekst;
  cel->Wartosc = zrodlo->Wartosc;
  cel->Wybrany = zrodlo->Wybrany;
  cel->Znaczenie = zrodlo->Znaczenie;
  KopiujIdsy(zrodlo->Idsy, cel->Idsy);
  for (int i = 0; i < zrodlo->GetLiczbaPotomkow(); ++i) {
    TORXDaneRapTD* z = zrodlo->GetPotomek(i);
    // Each child is rebuilt under cel with the source's name and kind, then filled recursively.
    KopiujDrzewoTekstow(z, NowyPotomek(cel, z->NazwaWezla, z->Rodzaj));
  }
}

void CzyscListeElementow(TListaWierszyDrzewa* lista) {
  if (lista) lista->clear();
}
