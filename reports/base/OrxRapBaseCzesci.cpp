// Sets and parts of a report's printouts and exports (the split levels), and the tree-line
// codes printed beside the rows of the assortment tree.
#include <map>

#include "platform/suite/ORXAsTreeNode.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/base/FiltrWyroznienRec.h"
#include "reports/base/OrxRapBase.h"

bool TOrxRapBase::CzyPodzialNaCzesci() {
  // Parts are on only when the lists module exists and parameter 890 reads 1; a missing value
  // reads as 0.
  return DmWykazy && DmWykazy->Parametr(890, true)->GetAsIntegerDef(0) == 1;
}

// Returns true only when the filter asks for highlighted rows and has a real criterion. That means
// either a value column with value highlighting and at least one action, or a text column with
// text highlighting and a non-empty text.
bool TOrxRapBase::CzyTylkoWyroznione() {
  FiltrWyroznienRec* f = GetAktualnyFiltrWyroznien();
  if (!f || !f->TylkoWyroznione) return false;
  bool wartosci = f->FKolumna >= 0 && f->FWyroznijWartosci && (f->FAkcja1 != 0 || f->FAkcja2 != 0);
  bool tekst = f->FKolumnaTekst >= 0 && f->FWyroznijTekst && !f->FTekst.IsEmpty();
  return wartosci || tekst;
}

// Joins the three texts with " - ". A separator goes in only when there is text already and the
// next part isn't blank after trimming. For example, ("A", "", "C") gives "A - C" and ("", "B",
// "C") gives "B - C".
AnsiString TOrxRapBase::NaglowekCzesci(const AnsiString& t0, const AnsiString& t1, const AnsiString& t2) {
  AnsiString h = t0;
  for (const AnsiString* t : {&t1, &t2}) {
    if (!h.IsEmpty() && !t->Trim().IsEmpty()) h += " - ";
    h += *t;
  }
  return h;
}

// Returns true at the first part combination that has rows, counting only highlighted rows when
// only those are shown. It leaves the report on the set and parts selected last. Without parts
// each level runs once.
bool TOrxRapBase::TXTCzyWyroznienia(int komplet) {
  bool podzial = CzyPodzialNaCzesci();
  if (EksportKomplet) TXTUstawKomplet(komplet);
  // Called in each loop condition, so an inner level's count is read after the outer level's
  // position has been selected.
  auto ile = [&](int poziom) { return podzial ? GetTXTLiczbaPozycji(poziom) : 1; };
  for (int i0 = 0; i0 < ile(0); ++i0) {
    if (podzial) TXTWybierzPozycje(0, i0);
    for (int i1 = 0; i1 < ile(1); ++i1) {
      if (podzial) TXTWybierzPozycje(1, i1);
      for (int i2 = 0; i2 < ile(2); ++i2) {
        if (podzial) TXTWybierzPozycje(2, i2);
        int wiersze;
        if (CzyTylkoWyroznione()) {
          std::map<int, int> wyroznione;
          WyliczWyroznienia(GetAktualnyFiltrWyroznien(), wyroznione);
          wiersze = static_cast<int>(wyroznione.size());
        } else {
          wiersze = getRowCount();
        }
        if (wiersze > 0) return true;
      }
    }
  }
  return false;
}

// Builds one code per tree level, outermost first. At outer levels, "3" means that ancestor still
// has a later child with data and "0" means it has none. At the node's own level, "1" means a
// later sibling with data follows and "2" means none does. A group node then gets "5" if expanded
// or "4" if collapsed. For example, a collapsed group with a later sibling, under a parent with no
// later children, gives "014". Out-of-range rows and the root give an empty code.
AnsiString TOrxRapBase::getKodyLiniiDrzewa(int wiersz) {
  int k = PozycjaWIndeksieDrzewa(wiersz);
  if (!IndeksWidocznych || k < 0 || k >= static_cast<int>(IndeksWidocznych->size())) return AnsiString();
  TORXAsTreeNode* wezel = TORXAsIdxNode::KolejnyAsortyment(IndeksWidocznych, k);
  int glebokosc = TORXAsIdxNode::KolejnyPoziom(IndeksWidocznych, k);
  if (!wezel || wezel->Rodzaj == 0) return AnsiString();
  std::string kod;
  TORXAsTreeNode* przodek = wezel->Rodzic;
  int n = static_cast<int>(IndeksWidocznych->size());
  for (int poziom = glebokosc - 1; poziom >= 0; --poziom) {
    // The innermost level's ancestor is the node's own parent; each outer level moves one further
    // up.
    if (poziom < glebokosc - 1) przodek = przodek ? przodek->Rodzic : nullptr;
    // Does the ancestor have a later child with data among the following lines?
    bool jest = false;
    // Scans the following visible lines, skipping those whose parent is another node. A line that
    // names this ancestor as parent but is not among its children, compared by id and kind, ends
    // the scan without a match.
    for (int q = k + 1; przodek && q < n; ++q) {
      TORXAsTreeNode* nast = TORXAsIdxNode::KolejnyAsortyment(IndeksWidocznych, q);
      if (!nast || !nast->Rodzic || nast->Rodzic->Id != przodek->Id) continue;
      bool dziecko = false;
      for (int i = 0; TORXAsTreeNode* d = przodek->GetKolejnyAsortyment(i); ++i)
        if (d->Id == nast->Id && d->Rodzaj == nast->Rodzaj) {
          dziecko = true;
          break;
        }
      if (!dziecko) break;
      bool dane = CzyAsortymentZDanymi(nast) || (nast->Rodzaj == 1 && CzyGalazZDanymi(nast));
      if (dane) {
        jest = true;
        break;
      }
    }
    if (poziom == glebokosc - 1) {
      kod.insert(0, jest ? "1" : "2");
      if (wezel->Rodzaj == 1) kod += wezel->Rozwiniety ? "5" : "4";
    } else {
      kod.insert(0, jest ? "3" : "0");
    }
  }
  return AnsiString(kod);
}

// Maps each code to a drawn character: "0" becomes a space and "3" becomes "|". "1" and "2" become
// "-" before "4", "+" before "5", and "~" otherwise. "4" and "5" yield no character of their own,
// so "014" becomes " -".
AnsiString TOrxRapBase::getZnakiLiniiDrzewa(const AnsiString& kody) {
  const std::string& k = kody.str();
  std::string z;
  for (size_t i = 0; i < k.size(); ++i) {
    char c = k[i];
    if (c == '0') {
      z += ' ';
    } else if (c == '1' || c == '2') {
      char nast = i + 1 < k.size() ? k[i + 1] : '\0';
      z += nast == '4' ? '-' : nast == '5' ? '+' : '~';
    } else if (c == '3') {
      z += '|';
    }
  }
  return AnsiString(z);
}

// Replaces every dot, not only a decimal one.
AnsiString TOrxRapBase::KropkaNaPrzecinek(const AnsiString& tekst) {
  std::string s = tekst.str();
  for (char& c : s)
    if (c == '.') c = ',';
  return AnsiString(s);
}

// Without a list of tree lines the text is emptied. Otherwise kody chooses between the raw code
// and its drawn characters.
void TOrxRapBase::getLinieDrzewa(AnsiString& tekst, int wiersz, bool kody) {
  TStringList* lista = getListaLiniiDrzewa();
  if (!lista) {
    tekst = AnsiString();
    return;
  }
  const AnsiString& kod = lista->Get(wiersz);
  tekst = kody ? kod : getZnakiLiniiDrzewa(kod);
}
