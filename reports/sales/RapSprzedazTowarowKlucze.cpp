// The row of a key: the key of an id and a date in the grouping mode, the new row with the
// key's description record, and the row of a line in its section's list.
#include <memory>

#include "platform/brk/DateTools.h"
#include "platform/brk/MLgTools.h"
#include "platform/dizod/DizodDates.h"
#include "platform/rtl/DateUtils.h"
#include "platform/suite/ORXStawkiVat.h"
#include "platform/suite/ORXWartosci.h"
#include "reports/sales/RapSprzedazTowarow.h"
#include "reports/sales/RapSprzedazTowarowWspolne.h"
#include "reports/support/RapBuforTowarow.h"

namespace {

using rapsprz::Tekst;

// In modes 0, 1, 5, 7, 13 and 14 each row describes a single goods item, filled from the goods
// buffer.
bool WierszeTowarowWgWyboru(int wybor) {
  return wybor == 0 || wybor == 1 || wybor == 5 || wybor == 7 || wybor == 13 || wybor == 14;
}

// The buffer column that holds a group mode's key, or -1 for the modes whose key is the id.
int KolumnaGrupy(int wybor) {
  // Any other mode returns -1.
  switch (wybor) {
    case wtAsortymenty: return ktrAsId;
    case wtKategorie: return ktrKatId;
    case wtProducenci: return ktrProducent;
    case wtArtykuly: return ktrArtId;
    default: return -1;
  }
}

// The day mode uses the day's value truncated to an integer. Weeks use year*100+week and months
// year*100+month, so the keys order by year first: week 7 of year R gives R*100+7.
int KluczDaty(int wybor, TDateTime data) {
  switch (wybor) {
    case wtDni: return static_cast<int>(data.Val);
    case wtTygodnie: {
      int rok = 0;
      // WeekOfTheYear sets rok to the year the week belongs to, which near the turn of a year can
      // differ from the date's calendar year.
      const int tydzien = WeekOfTheYear(data, rok);
      return rok * 100 + tydzien;
    }
    default: return LkYear(data) * 100 + LkMonth(data);
  }
}

}  // namespace

int TORXRapSprzedazTowarow::GetKluczWiersza(int id, TDateTime data) {
  const int kolumna = KolumnaGrupy(Wybor);
  const bool wgDaty = Wybor == wtDni || Wybor == wtTygodnie || Wybor == wtMiesiace;
  // Modes with neither a group column nor a date key use the id itself.
  if (kolumna < 0 && !wgDaty) return id;
  // The cache is keyed by the day value in date modes and by the id otherwise, so the buffer is
  // read once per id.
  const int pamiec = wgDaty ? static_cast<int>(data.Val) : id;
  auto it = BuforKluczyGrup.find(pamiec);
  if (it != BuforKluczyGrup.end()) return it->second;
  int klucz = wgDaty ? KluczDaty(Wybor, data) : PobierzPoleTowaruRapInt(GetBuforTowarow(), id, kolumna);
  // A negative group key becomes 0 in every group mode except assortments, so undetermined goods
  // share row 0.
  if (kolumna >= 0 && Wybor != wtAsortymenty && klucz < 0) klucz = 0;
  BuforKluczyGrup.emplace(pamiec, klucz);
  return klucz;
}

SprzWierszRec* TORXRapSprzedazTowarow::UtworzWiersz(int id, TDateTime data, const AnsiString& nazwa, bool zNazwa) {
  int klucz = id;
  TowarOpisRec dane;
  bool towar = false;
  if (zNazwa) {
    dane.Nazwa = nazwa;
    // A named row's code is its name, "_" and its key.
    dane.Kod = nazwa + "_" + IntToStr(klucz);
  } else if (Wybor == wtDni || Wybor == wtTygodnie || Wybor == wtMiesiace) {
    klucz = KluczDaty(Wybor, data);
    if (Wybor == wtDni) {
      dane.Nazwa = Data2String(data) + "  " + TdtTools::DayOfWeekNamePl(TdtTools::DayOfWeekPl(data, false));
    } else if (Wybor == wtTygodnie) {
      // key / 100 is the year and key % 100 the week.
      dane.Nazwa = IntToStr(klucz / 100) + Tekst("nazwaAnsiStri", " tyd.: ") + IntToStr(klucz % 100);
    } else {
      dane.Nazwa = IntToStr(LkYear(data)) + " " + LkMonth2String(LkMonth(data));
    }
  } else if (KolumnaGrupy(Wybor) >= 0) {
    klucz = GetKluczWiersza(id, data);
    TRapBuforTowarow* b = GetBuforTowarow();
    if (Wybor == wtKategorie)
      dane.Nazwa = klucz != 0 ? PobierzPoleTowaruRapTekst(b, id, ktrKategoria)
                              : Tekst("nazwa_00001", "<KATEGORIA NIEOKREŚLONA>");
    else if (Wybor == wtProducenci)
      dane.Nazwa = klucz != 0 ? PobierzPoleTowaruRapTekst(b, id, ktrNazwaProducenta)
                              : Tekst("nazwa_00002", "<PRODUCENT NIEOKREŚLONY>");
    else if (Wybor == wtArtykuly)
      dane.Nazwa = klucz != 0 ? PobierzPoleTowaruRapTekst(b, id, ktrArtykul)
                              : Tekst("nazwa_00003", "<ARTYKUŁ NIEOKREŚLONY>");
    // Assortment rows get no code here.
    if (Wybor != wtAsortymenty) dane.Kod = dane.Nazwa + "_" + IntToStr(klucz);
  } else if (Wybor == wtParametry) {
    dane.Nazwa = PobierzPoleTowaruRapTekst(GetBuforTowarow(), id, ktrNazwa);
    dane.Kod = dane.Nazwa + "_" + IntToStr(klucz);
  } else if (WierszeTowarowWgWyboru(Wybor)) {
    towar = true;
  }

  // Rows of one key share one description record: the first row creates it, and later rows reuse
  // it.
  TowarOpisRec* opis = ListaOpisowTowarow.Znajdz(klucz);
  if (!opis) {
    auto nowy = std::make_unique<TowarOpisRec>();
    opis = nowy.get();
    opis->Id = klucz;
    if (towar) {
      TRapBuforTowarow* b = GetBuforTowarow();
      // A negative id stands for the goods with the same positive id. In promotion mode it is
      // marked as on promotion.
      const int towId = id < 0 ? -id : id;
      b->UstawNaTowarze(towId);
      const RapTowarRec& t = b->Biezacy();
      opis->Nazwa = t.Nazwa();
      if (Wybor == wtPromocje && id < 0) opis->Nazwa += Tekst("nazwa", " <na promocji>");
      opis->Kod = t.Kod();
      opis->Asortyment = t.Asortyment();
      opis->Kategoria = t.Kategoria();
      opis->JM = t.JM();
      opis->NazwaProducenta = t.NazwaProducenta();
      opis->Indeks1 = t.Indeks1();
      opis->Stawka = static_cast<int16_t>(t.Stawka);
      opis->StawkaNazwa = NazwaStawkiVat(opis->Stawka, true);
      opis->CenaEw = t.CenaEw;
      opis->CenaDetBrutto = NettoDoBrutto(opis->Stawka, t.CenaDet);
      opis->Ilosc = t.Ilosc;
    } else {
      opis->Nazwa = dane.Nazwa;
      opis->Kod = dane.Kod;
    }
    if (Wybor == wtDostawcy) opis->WartoscDostawcy = GetWartoscDostawcy(klucz);
    ListaOpisowTowarow.Dodaj(nowy.release());
  }
  // Every call makes a new row, which the caller must add to a list.
  auto* w = new SprzWierszRec(Okres2);
  w->Id = klucz;
  w->Opis = opis;
  return w;
}

SprzWierszRec* TORXRapSprzedazTowarow::PobierzWiersz(int id, TDateTime data, int klucz, const AnsiString& nazwa) {
  const bool podzial = WgMagazynow || RozbijWgKontrahentow;
  TSprzListaWierszy* lista = nullptr;
  if (ListyWierszy && !ListyWierszy->empty())
    lista = (klucz != 0 || podzial) ? ZnajdzListeWierszy(klucz) : ListyWierszy->front();
  // An existing row is reused only when CzySumowacWgKlucza allows it; otherwise each call adds a
  // new row.
  if (lista && !lista->Wiersze.empty() && CzySumowacWgKlucza()) {
    BiezaceSumy = lista->SumyOkresow.get();
    if (SprzWierszRec* w = lista->Znajdz(GetKluczWiersza(id, data))) return w;
  }
  SprzWierszRec* w = UtworzWiersz(id, data, AnsiString(), false);
  if (lista) {
    lista->Dodaj(w);
  } else {
    // The list container is made on the first row. A new section is registered in IndeksList only
    // in a split.
    if (!ListyWierszy) ListyWierszy = std::make_unique<std::vector<TSprzListaWierszy*>>();
    lista = new TSprzListaWierszy(Okres2);
    lista->Klucz = klucz;
    lista->Nazwa = nazwa;
    lista->Dodaj(w);
    ListyWierszy->push_back(lista);
    if (podzial) IndeksList[klucz] = lista;
  }
  // BiezaceSumy is left pointing at the sums of the row's section.
  BiezaceSumy = lista->SumyOkresow.get();
  return w;
}
