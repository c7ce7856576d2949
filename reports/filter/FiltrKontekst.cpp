// Context reports: a turnover report started from a place that already names what it is
// about fixes one goods item, or fills its options from "name=value" lines before the window
// shows; the lists of the window are then brought in line with the chosen ids.
#include <functional>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "reports/filter/FmRapFiltrObrMag.h"

namespace {

// Report-kind groups that accept a name.
enum : unsigned { A = 1, B = 2, R = 4, K = 8 };

// Applies a report's context. UstawTowarKontekstowy reads one goods item and locks its controls.
// UstawParametryKontekstowe maps the report kind to one of four groups and clears the chosen id
// sets. It then sends each name=value line to the first handler in its table that matches the name
// and allows the group, with DlaIdow and Pozycja turning values into ids and list positions.
// Afterwards the warehouse, category and assortment lists are trimmed to the chosen ids, and the
// document header and counterparty lists are reloaded. Errors while reading the lines are dropped;
// errors while loading lists pass on after the control is refreshed.
unsigned GrupaRodzaju(int rodzaj) {
  switch (rodzaj) {
    case 0: case 17: case 18: return A;
    case 1: case 19: case 23: return B;
    case 14: case 16: return R;
    case 12: return K;
    default: return 0;
  }
}

// Walks a comma-separated id list; a word that is not an integer raises EConvertError.
void DlaIdow(const AnsiString& lista, const std::function<void(int)>& f) {
  // Example: "3, 5,7" gives 3, 5 and 7. A trailing comma ends the walk with nothing left, while
  // "3,,5" hands an empty word to StrToInt.
  AnsiString reszta = lista;
  while (!reszta.IsEmpty()) {
    const int p = reszta.Pos(",");
    const AnsiString e = p > 0 ? reszta.SubString(1, p - 1) : reszta;
    reszta = p > 0 ? reszta.SubString(p + 1, reszta.Length()) : AnsiString();
    f(StrToInt(e.Trim()));
  }
}

// The item of a word in a table of words (case ignored); -1 for another word.
int Pozycja(const AnsiString& slowo, std::initializer_list<const char*> slowa) {
  int i = 0;
  for (const char* s : slowa) {
    if (slowo.SameText(s)) return i;
    ++i;
  }
  return -1;
}

}  // namespace

void TFmRapFiltrObrMag::UstawTowarKontekstowy(int towId) {
  // A negative id means there is no context item, so nothing is set or disabled.
  if (towId < 0) return;
  TowarKontekstowy = true;
  Towar->Odczytaj(towId);
  for (TControl* c : std::initializer_list<TControl*>{EdTowar, SbTowar, SbUsTowar}) c->SetEnabled(false);
}

bool TFmRapFiltrObrMag::UstawParametryKontekstowe(const AnsiString& parametry, int) {
  // Producenci and Dokumenty are cleared only for group A. Uzytkownicy, Dostawcy, DokSprzedazy and
  // DokZakupu keep what they held.
  for (TMacSetOfIntegers* z : {&Magazyny, &Kategorie, &Asortymenty, &Kontrahenci, &Kasy}) z->Clear();
  TStringList linie;
  linie.SetText(parametry);
  const unsigned grupa = GrupaRodzaju(RodzajRaportu);
  if (grupa == A) {
    Producenci.Clear();
    Dokumenty.Clear();
  }
  // The sets are already cleared by the time an unsupported kind, such as 5, throws here.
  if (!grupa) throw Exception("Raport kontekstowy nie jest obsługiwany");

  // Only an exact, case-sensitive "Y" gives true, which selects combo item 1; anything else
  // selects item 0.
  auto przelacznik = [](const AnsiString& v) { return v == "Y"; };
  auto lista = [](TORXComboBox* cb, int i) {
    // A word missing from the table gives -1, and the combo is left as it was.
    if (i >= 0) cb->SetItemIndex(i);
  };
  const struct {
    const char* nazwa;
    unsigned grupy;
    std::function<void(const AnsiString&)> f;
  } nazwy[] = {
      {"Towary", A | B | R,
       [&](const AnsiString& v) {
         int i = Pozycja(v, {"Wybrane", "WszystkieZAsortymentow", "GrupowaneWAsortymenty", "GrupowaneWKategorie",
                             "GrupowaneWgProducentow", "WszystkieZDokumentu", "GrupowaneWgUzytkownikow",
                             "ZDokumentuDostawyKomisowo", "GrupowaneWgTygodni", "GrupowaneWgMiesiecy"});
         // In group R, words from index 8 on shift one item later: "GrupowaneWgTygodni" is item 8
         // elsewhere but item 9 there. A position past the combo's items is ignored.
         if (i >= 8 && grupa == R) ++i;
         if (i >= 0 && i < CbWybor->Items()->Count()) CbWybor->SetItemIndex(i);
       }},
      {"AsortId", A | B | R | K, [&](const AnsiString& v) { DlaIdow(v, [&](int id) { Asortymenty.Add(id); }); }},
      {"KatId", A | B | K, [&](const AnsiString& v) { DlaIdow(v, [&](int id) { Kategorie.Add(id); }); }},
      {"MagId", A | B | R | K, [&](const AnsiString& v) { DlaIdow(v, [&](int id) { Magazyny.Add(id); }); }},
      {"ProdId", A | B, [&](const AnsiString& v) { DlaIdow(v, [&](int id) { Producenci.Add(id); }); }},
      {"DostId", A | R, [&](const AnsiString& v) { DlaIdow(v, [&](int id) { Kontrahenci.Add(id); }); }},
      {"OdbId", B, [&](const AnsiString& v) { DlaIdow(v, [&](int id) { Kontrahenci.Add(id); }); }},
      {"DokId", A | B,
       [&](const AnsiString& v) {
         // Only one document is kept. A negative id leaves none, and a list such as "1,2" fails in
         // StrToInt.
         Dokumenty.Clear();
         const int id = StrToInt(v);
         if (id >= 0) Dokumenty.Add(id);
       }},
      {"UzId", B,
       [&](const AnsiString& v) {
         const int id = StrToInt(v);
         // Ids accumulate over several UzId lines, while an id of zero or less empties the set.
         if (id > 0) Uzytkownicy.Add(id);
         else Uzytkownicy.Clear();
       }},
      {"DokSprzed", B | R,
       [&](const AnsiString& v) {
         DlaIdow(v, [&](int r) {
           // Kinds outside 0..41 are skipped without error.
           if (r >= 0 && r <= 41) DokSprzedazy.set(static_cast<size_t>(r));
         });
       }},
      {"DokZakup", A,
       [&](const AnsiString& v) {
         DlaIdow(v, [&](int r) {
           // Kinds outside 0..22 are skipped without error.
           if (r >= 0 && r <= 22) DokZakupu.set(static_cast<size_t>(r));
         });
       }},
      {"PominUsunieteTowary", A | B, [&](const AnsiString& v) { CbPominUsTow->SetItemIndex(przelacznik(v)); }},
      {"OpuscZerowePozycje", A | B | R, [&](const AnsiString& v) { CbPominZerowe->SetItemIndex(przelacznik(v)); }},
      {"CenyZakupu", A, [&](const AnsiString& v) { lista(CbCenyZak, Pozycja(v, {"ZDokumentow", "Ewidencyjne"})); }},
      {"CenyZakupu", B,
       [&](const AnsiString& v) { lista(CbCenyZak, Pozycja(v, {"ZDokumentow", "FIFO", "Brak", "Ewidencyjne"})); }},
      {"MarzaNetBrt", A | B,
       [&](const AnsiString& v) { lista(CbMarzaNetBrt, Pozycja(v, {"Netto", "Brutto", "Brak"})); }},
      {"MarzaWStu", A | B, [&](const AnsiString& v) { CbMarzaWStu->SetItemIndex(przelacznik(v)); }},
      {"WykresSlupkowy", A | B, [&](const AnsiString& v) { CbKodNaWydruku->SetItemIndex(przelacznik(v)); }},
      {"RozbicDaneWgKontr", A | B, [&](const AnsiString& v) { CbWylWart->SetItemIndex(przelacznik(v)); }},
      {"WczytajStanyTowarow", A | B, [&](const AnsiString& v) { CbParam1->SetItemIndex(przelacznik(v)); }},
      {"UwzglednicUslugi", A | B, [&](const AnsiString& v) { CbParam3->SetItemIndex(przelacznik(v)); }},
      {"GrupujWgProducentow", R, [&](const AnsiString& v) { CbParam1->SetItemIndex(przelacznik(v)); }},
      {"TowId", K,
       [&](const AnsiString& v) {
         try {
           // A bad number also lands in the catch, so a new item is opened in that case too.
           Towar->Odczytaj(StrToInt(v));
         } catch (...) {
           Towar->OtworzNowy();
         }
       }},
      {"RemZamykaOkres", K,
       [&](const AnsiString& v) { CbRemZamyka->SetItemIndex(v == "Y" ? 1 : v == "YC" ? 2 : 0); }},
      {"PoziomCen", K,
       [&](const AnsiString& v) {
         lista(CbCenaObrMag, Pozycja(v, {"SprzedazyBrutto", "SprzedazyNetto", "Magazynowe"}));
       }},
      {"WyliczWartPocz", K, [&](const AnsiString& v) { CbWyliczWartPocz->SetItemIndex(przelacznik(v)); }},
  };
  try {
    for (int i = 0; i < linie.Count(); ++i) {
      // Lines without "=", or with a blank name, are skipped.
      if (linie[i].Pos("=") == 0) continue;
      const AnsiString nazwa = linie.Names(i).Trim();
      if (nazwa.IsEmpty()) continue;
      // Values looks the name up again, so when a name repeats, each of its lines receives the
      // value of the first.
      const AnsiString wartosc = linie.Values(nazwa).Trim();
      // Only the first entry whose name matches and whose groups include this group runs. This is
      // how CenyZakupu reads a two-word table in group A and a four-word table in group B.
      for (const auto& n : nazwy)
        if ((n.grupy & grupa) && nazwa.SameText(n.nazwa)) {
          n.f(wartosc);
          break;
        }
    }
  } catch (...) {
    // The walk ends at the first line that fails; what it set stays.
  }

  // Warehouses: an empty list stands for all.
  try {
    ListaMagazynow->WczytajZBazy();
    bool usunieto = false;
    // i only moves on when an entry is kept, because Usun shifts the rest down. With list {1,2,3}:
    // Magazyny {2} leaves {2}; Magazyny {1,2,3} removes nothing, so the list is emptied; an empty
    // Magazyny removes every entry.
    for (int i = 0; i < ListaMagazynow->GetIlosc();) {
      ListaMagazynow->SetPozycja(i);
      if (!Magazyny.Contains(ListaMagazynow->GetId())) {
        ListaMagazynow->Usun();
        usunieto = true;
      } else {
        ++i;
      }
    }
    if (!usunieto) ListaMagazynow->UsunWszystko();
  } catch (...) {
    OdswiezKontrolke(EdMagazyn);
    // The control shows the partial list before the error passes on.
    throw;
  }
  OdswiezKontrolke(EdMagazyn);
  // Categories: a list that keeps every category stays full.
  if (grupa != R) {
    bool usunietoKategorie = false;
    try {
      ListaKategorii->UstawPoleSortowania("Nazwa");
      ListaKategorii->UstawWszystkie(true);
      ListaKategorii->WczytajZBazy();
      for (int i = 0; i < ListaKategorii->GetIlosc();) {
        ListaKategorii->SetPozycja(i);
        // Entries for which GetNowy holds are removed as well as entries that were not chosen.
        if (ListaKategorii->GetNowy() || !Kategorie.Contains(ListaKategorii->GetId())) {
          ListaKategorii->Usun();
          usunietoKategorie = true;
        } else {
          ++i;
        }
      }
    } catch (...) {
      // A failure before any removal empties the list before the error passes on.
      if (!usunietoKategorie) ListaKategorii->UsunWszystko();
      OdswiezKontrolke(EdKategoria);
      throw;
    }
    OdswiezKontrolke(EdKategoria);
  }
  // Assortments.
  try {
    ListaAsortymentow->WczytajZBazy();
    bool usunieto = false;
    for (int i = 0; i < ListaAsortymentow->GetIlosc();) {
      ListaAsortymentow->SetPozycja(i);
      if (!Asortymenty.Contains(ListaAsortymentow->GetId())) {
        ListaAsortymentow->Usun();
        usunieto = true;
      } else {
        ++i;
      }
    }
    if (!usunieto) ListaAsortymentow->UsunWszystko();
  } catch (...) {
    OdswiezKontrolke(EdAsortyment);
    throw;
  }
  OdswiezKontrolke(EdAsortyment);
  // The document.
  if (grupa == A || grupa == B) {
    NaglowekDokumentu.Czysc();
    // The header is loaded only when there is exactly one document id; otherwise it stays cleared.
    if (Dokumenty.GetCount() == 1) NaglowekDokumentu.Wczytaj(Wykazy, Dokumenty.GetValues(0), -1);
    OdswiezKontrolke(EdDokument);
    OdswiezKontrolke(EdUzytkownik);
  }
  // Producers, counterparties, the supplier and the suppliers of goods.
  WczytajWybranychKontrahentow(ListaProducentow.get(), Producenci, false);
  OdswiezKontrolke(EdProducent);
  WczytajWybranychKontrahentow(ListaKontrahentow.get(), Kontrahenci, true);
  OdswiezKontrolke(EdKontrahent);
  ListaDostawcow->WyczyscSzczegolyKontrahentow();
  // Details are loaded only for the first supplier id, and then SpiszIdWczytanychKontrahentow is
  // given Dostawcy. When CzyWszyscyKontrahenci holds, both the set and the details are emptied.
  if (!Dostawcy.IsEmpty()) ListaDostawcow->DoczytajSzczegolyKontrahenta(Wykazy, Dostawcy.GetValues(0));
  ListaDostawcow->SpiszIdWczytanychKontrahentow(&Dostawcy);
  if (CzyWszyscyKontrahenci(ListaDostawcow.get(), Dostawcy)) {
    Dostawcy.Clear();
    ListaDostawcow->WyczyscSzczegolyKontrahentow();
  }
  OdswiezKontrolke(EdDostawca);
  WczytajWybranychKontrahentow(ListaTowDostawcow.get(), TowaryDostawcow, true);
  OdswiezKontrolke(EdTowDostawcow);
  // Reaching this line means true; failures in the list loads throw instead.
  return true;
}
