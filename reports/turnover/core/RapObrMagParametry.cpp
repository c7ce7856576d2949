// Options from a text of name=value lines: the stock card (kind 12) and the supplier and
// producer rankings (kinds 14 and 16).
#include <cmath>

#include "platform/brk/MException.h"
#include "platform/brk/MLgTools.h"
#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/dizod/DizodDates.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXElement.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/turnover/core/RapObrMagWspolne.h"
#include "reports/utils/NazwyIMagazyny.h"

namespace {

using rapobrmag::Tekst;

// Compares without regard to case, so "y" and "Y" both count as yes; any other value, including an
// empty one, gives false.
bool Tak(const AnsiString& w) { return w.SameText("Y"); }

// Every id of the list value added to the set.
void DodajIdy(const AnsiString& wartosc, TMacSetOfIntegers& zbior) {
  // Each element of the list is trimmed and turned into an int before it is added. Because
  // PobierzElementListy keeps its place between calls, the loop must run until it returns false. A
  // final element equal to -1 ends the list and is not added. For example, "3, 5,-1" adds 3 and 5.
  AnsiString element;
  while (TRapObrMag::PobierzElementListy(wartosc, element)) zbior.Add(element.Trim().ToInt());
}

// The names of the ids in a table: count and the name of the only one.
void Opisz(TDmORXWDWykazy* wykazy, const char* tabela, const char* kolumnaId, TMacSetOfIntegers& ids, int& ile,
           AnsiString& nazwa) {
  // The outputs are reset first, so an empty set gives a count of 0 and an empty name without
  // running a query. Only rows that the table returns are counted, so ids that are not in the
  // table are not counted. The name left at the end is that of the last row read, which is the
  // only one when the count is 1.
  ile = 0;
  nazwa = AnsiString();
  if (ids.IsEmpty()) return;
  TKMQuery q(nullptr);
  wykazy->GetBazaDanych()->PowiazQuery(&q);
  q.SetForwardOnly(true);
  AnsiString lista;
  // The ids are joined with commas, so the set {3, 7} gives "3,7" inside the IN clause.
  for (int v : ids.Values()) lista += AnsiString(lista.IsEmpty() ? "" : ",") + AnsiString(v);
  q.GetSQL()->Add(AnsiString("SELECT Nazwa FROM ") + tabela + " WHERE " + kolumnaId + " IN (" + lista + ")");
  q.Open();
  for (; !q.Eof(); q.Next()) {
    ++ile;
    nazwa = q.FieldByName("Nazwa")->GetAsString();
  }
  q.Close();
}

// Chooses the text by the count. With 0 it is the "all" text, with 1 it is the single name, and
// with more it is the prefix plus the count: for 3 it is wybranych + "3".
AnsiString Opis(int ile, const AnsiString& nazwa, const AnsiString& wszystkie, const AnsiString& wybranych) {
  if (ile == 0) return wszystkie;
  if (ile == 1) return nazwa;
  return wybranych + AnsiString(ile);
}

struct WyborTekstem {
  const char* nazwa;
  int wybor;
};
// Maps the text of the Towary option to the number stored in Wybor.
const WyborTekstem kWybory[] = {
    {"Wybrane", 0},         {"WszystkieZAsortymentow", 1},    {"GrupowaneWAsortymenty", 2},
    {"GrupowaneWKategorie", 3}, {"GrupowaneWgProducentow", 4}, {"WszystkieZDokumentu", 5},
    {"GrupowaneWgUzytkownikow", 6}, {"ZDokumentuDostawyKomisowo", 7}, {"GrupowaneWgDni", 8},
    {"GrupowaneWgTygodni", 9},  {"GrupowaneWgMiesiecy", 10},   {"GrupowaneWgParametrow", 11},
    {"GrupowaneWgDostawcow", 12}, {"GrupowaneWgPromocji", 13},
};

}  // namespace

// Reads one comma-separated element per call, keeping the rest of the list in statics. The list
// argument is only taken when that rest is empty, that is, at the start. For "4,9", the first call
// gives "4" and keeps "9". The second call gives "9" and marks it as the last. The third call
// clears the state and returns false, which readies the statics for the next list.
bool TRapObrMag::PobierzElementListy(const AnsiString& lista, AnsiString& element) {
  static AnsiString reszta;
  static bool ostatni = false;
  if (reszta.IsEmpty()) reszta = lista;
  const int p = reszta.Pos(",");
  if (p > 0) {
    element = reszta.SubString(1, p - 1);
    reszta = reszta.SubString(p + 1, reszta.Length());
    return true;
  }
  if (!ostatni && reszta.Trim().ToInt() != -1) {
    ostatni = true;
    element = reszta;
    return true;
  }
  element = reszta = AnsiString();
  ostatni = false;
  return false;
}

// Parametry is replaced by the text before the options are read. PrzygotujBO runs only after
// WczytajParametry succeeds. Every exception makes the result false: an Exception is shown at
// once, while EAbort and anything else are dropped silently. The goods buffer is prepared whatever
// the outcome.
bool TRapObrMag::PrzygotujZTekstu(const AnsiString& tekst) {
  bool wynik = false;
  Parametry.Clear();
  Parametry.SetText(tekst);
  try {
    if (WczytajParametry()) wynik = PrzygotujBO(&Magazyn, DataPocz, DataKon, CenaIlWart, RemZamykaOkres, false, nullptr);
  } catch (const EAbort&) {
    wynik = false;
  } catch (const Exception& e) {
    EMException::ShowExceptionNow(&e);
    wynik = false;
  } catch (...) {
    wynik = false;
  }
  PrzygotujBuforTowarow(GetDmWykazyBiezace());
  return wynik;
}

// Magazyn is passed to OgraniczMagazynyDoUzytkownika before it is described, so the text reflects
// the set as that call leaves it.
AnsiString TRapObrMag::OpisMagazynow() {
  OgraniczMagazynyDoUzytkownika(&Magazyn, DmWykazy);
  int ile = 0;
  AnsiString nazwa;
  Opisz(DmWykazy, "Magazyn", "MagId", Magazyn, ile, nazwa);
  return Opis(ile, nazwa, Tekst("strWszystkie", "<wszystkie>"), Tekst("strWybranychMag", "wybranych magazynów: "));
}

// Every option is reset first, so nothing carries over from an earlier text. Kind 12 rejects names
// it does not know. Kinds 14 and 16 ignore them. Any other kind throws.
bool TRapObrMag::WczytajParametry() {
  KodSklepu = TRapObrMag::KatalogEksportu = Param2 = "0";
  PominZerowe = WylWart = WyliczWartPocz = KartaPrzedBO = KartaKomentarzePozycji = KartaDaneFaktur = false;
  PominUsunieteTow = CzyStanMin = CzyStanMax = false;
  CenaObrMag = CenyZak = Param1 = Param3 = CenaIlWart = KodNaWydruku = MarzaNetBrt = MarzaWStu = Wybor = 0;
  DataPocz = DataKon = TDateTime();
  DokSprzedazy.reset();
  DokZakupu.reset();
  for (auto* z : {&Producent, &Kontrahent, &Asortyment, &Artykuly, &Kategoria, &Magazyn, &Kasa, &Dokument, &Uzytkownik})
    z->Clear();
  NaglowekDok.Czysc();
  RemZamykaOkres = RemZamykaOkresPelny = ObrotyWylWart = ObrotyKodNaWydruku = false;
  RemanentyNaPrzychod = OpakowaniaNaPrzychod = false;

  // Looks up a value by the line's name. If two lines share a name, both iterations see the value
  // of the first one.
  auto wartosc = [this](int i) { return Parametry.Values(Parametry.Names(i)); };
  if (RodzajRaportu == 12) {
    CenaObrMag = 2;
    OpisMagazynu = AnsiString();
    // Stays false when there is no DmWykazy.
    KartaParam0 = DmWykazy && DmWykazy->Parametr(0, true)->GetAsInteger() != 0;
    KartaZakup = KartaSprzedaz = KartaWgDni = KartaMinKolumn = false;
    KartaPozycjeRabatowe = true;
    bool jestTowar = false;
    for (int i = 0; i < Parametry.Count(); ++i) {
      const AnsiString n = Parametry.Names(i), w = wartosc(i);
      // SklepId is accepted and ignored.
      if (n.SameText("SklepId")) {
      } else if (n.SameText("TowId")) {
        // Each TowId replaces the previous one, so the card shows only the goods item given last.
        const int id = w.Trim().ToInt();
        ElementTowaru->Odczytaj(id);
        TowaryRaportu.Clear();
        TowaryRaportu.Add(id);
        jestTowar = true;
      } else if (n.SameText("DataPocz")) {
        DataPocz = String2Data(w);
      } else if (n.SameText("DataKon")) {
        DataKon = String2Data(w);
      } else if (n.SameText("MagId")) {
        DodajIdy(w, Magazyn);
      } else if (n.SameText("KatId")) {
        DodajIdy(w, Kategoria);
      } else if (n.SameText("AsortId")) {
        DodajIdy(w, Asortyment);
      } else if (n.SameText("RemZamykaOkres")) {
        // "YC" sets only RemZamykaOkres, while "Y" sets both flags.
        RemZamykaOkres = w.SameText("YC") || w.SameText("Y");
        RemZamykaOkresPelny = w.SameText("Y");
      } else if (n.SameText("CzyPozycjeRabatowe")) {
        KartaPozycjeRabatowe = Tak(w);
      } else if (n.SameText("MinKolumn")) {
        KartaMinKolumn = Tak(w);
      } else if (n.SameText("Strona")) {
        // Any value other than Zakup or Sprzedaz clears both flags.
        KartaZakup = w.SameText("Zakup");
        KartaSprzedaz = w.SameText("Sprzedaz");
      } else if (n.SameText("WgDni")) {
        KartaWgDni = Tak(w);
      } else if (n.SameText("PoziomCen")) {
        if (w.SameText("Magazynowe")) CenaObrMag = 2;
        else if (w.SameText("SprzedazyNetto")) CenaObrMag = 1;
        else if (w.SameText("SprzedazyBrutto")) CenaObrMag = 0;
      } else if (n.SameText("WyliczWartPocz")) {
        WyliczWartPocz = Tak(w);
      } else if (n.SameText("SzybkieRapKartaPrzedBO")) {
        KartaPrzedBO = Tak(w);
      } else if (n.SameText("ParamNazwaSklepu")) {
        // The loop leaves the value of the last element in the list.
        AnsiString e;
        while (PobierzElementListy(w, e)) ParamNazwaSklepu = e.Trim().ToInt();
      } else if (n.SameText("DaneFaktur")) {
        KartaDaneFaktur = Tak(w);
      } else if (n.SameText("SzybkieRapNazwaKontrahenta")) {
        AnsiString e;
        while (PobierzElementListy(w, e)) KartaNazwaKontrahenta = e.Trim().ToInt();
      } else if (n.SameText("KomentarzePozycji")) {
        KartaKomentarzePozycji = Tak(w);
      } else {
        throw Exception(Tekst("Exception_00001", "Nie rozpoznany parametr:") + n);
      }
    }
    // The description is built before the required options are checked.
    OpisMagazynu = OpisMagazynow();
    if (!jestTowar) throw Exception(Tekst("Exception_00002", "Nie podany parametr TowId"));
    // A zero day part means the option was missing, because the reset left the date at zero.
    if (std::floor(DataPocz.Val) == 0) throw Exception(Tekst("Exception_00003", "Nie podany parametr DataPocz"));
    if (std::floor(DataKon.Val) == 0) throw Exception(Tekst("Exception_00004", "Nie podany parametr DataKon"));
    return true;
  }
  if (RodzajRaportu != 14 && RodzajRaportu != 16)
    throw Exception(Tekst("Exception", "Raport kontekstowy nie jest obsługiwany"));

  bool dokSprzed = false;
  for (int i = 0; i < Parametry.Count(); ++i) {
    const AnsiString n = Parametry.Names(i), w = wartosc(i);
    if (n.SameText("Towary")) {
      // A text that matches nothing leaves Wybor at its reset value of 0. If several lines match,
      // the last one wins.
      for (const auto& t : kWybory)
        if (w.SameText(t.nazwa)) Wybor = t.wybor;
    } else if (n.SameText("TowId")) {
      DodajIdy(w, TowaryRaportu);
    } else if (n.SameText("AsortId")) {
      DodajIdy(w, Asortyment);
    } else if (n.SameText("DostId")) {
      DodajIdy(w, Kontrahent);
    } else if (n.SameText("MagId")) {
      DodajIdy(w, Magazyn);
    } else if (n.SameText("DokSprzed")) {
      // Only kinds 0 to 41 are kept. "3,50" sets bit 3 alone, and a value where none fall in range
      // leaves the default below in place.
      TMacSetOfIntegers rodzaje(100);
      DodajIdy(w, rodzaje);
      for (int r : rodzaje.Values())
        if (r >= 0 && r <= 41) {
          DokSprzedazy.set(r);
          dokSprzed = true;
        }
    } else if (n.SameText("DataPocz")) {
      DataPocz = String2Data(w);
    } else if (n.SameText("DataKon")) {
      DataKon = String2Data(w);
    } else if (n.SameText("OpuscZerowePozycje")) {
      PominZerowe = Tak(w);
    }
  }
  RankingAktywny = 1;
  CenyZak = 1;
  // The default covers kinds 0 to 40, so kind 41 is used only when it is given explicitly.
  if (!dokSprzed)
    for (int r = 0; r <= 40; ++r) DokSprzedazy.set(r);
  int ile = 0;
  AnsiString nazwa;
  // The count and name are reused across the three descriptions; Opisz resets them on each call.
  Opisz(DmWykazy, "Kontrahent", "KontrId", Kontrahent, ile, nazwa);
  OpisKontrahenta = Opis(ile, nazwa, Tekst("strWszyscy", "<wszyscy>"), Tekst("strWybranychKontr", "wybranych kontrahentów: "));
  OpisMagazynu = OpisMagazynow();
  Opisz(DmWykazy, "Asort", "AsId", Asortyment, ile, nazwa);
  OpisAsortymentu =
      Opis(ile, nazwa, Tekst("strWszystkie", "<wszystkie>"), Tekst("strWybranychAs", "wybranych asortymentów: "));
  if (std::floor(DataPocz.Val) == 0) throw Exception(Tekst("Exception_00003", "Nie podany parametr DataPocz"));
  if (std::floor(DataKon.Val) == 0) throw Exception(Tekst("Exception_00004", "Nie podany parametr DataKon"));

  TListaTowarowRaportu& lista = *ListaTowarow;
  lista.TypyTowaru.set();
  // Wybor 0 and 13 filter by goods. Wybor 1, 2, 8, 9 and 10 filter by assortment, or not at all
  // when none is chosen. Other values leave both filters as they were.
  if (Wybor == 0 || Wybor == 13) {
    lista.FiltrAsortymentow = nullptr;
    lista.FiltrTowarow = &TowaryRaportu;
  } else if (Wybor == 1 || Wybor == 2 || Wybor == 8 || Wybor == 9 || Wybor == 10) {
    lista.FiltrAsortymentow = Asortyment.IsEmpty() ? nullptr : &Asortyment;
    lista.FiltrTowarow = nullptr;
  }
  // With no goods given, every goods item read through a separate list from the database goes into
  // TowaryRaportu.
  if (TowaryRaportu.IsEmpty()) {
    TListaTowarowRaportu wszystkie(DmWykazy);
    wszystkie.WczytajZBazy();
    for (int id : wszystkie.Ids) TowaryRaportu.Add(id);
  }
  lista.WczytajZBazy();
  return true;
}
