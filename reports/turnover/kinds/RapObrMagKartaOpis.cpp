// The stock card's list descriptions (its header notes and the list of cards) and the choice
// of the first card by goods name after loading.
#include <cmath>

#include "platform/dizod/DizodDates.h"
#include "platform/suite/ORXElement.h"
#include "platform/suite/ORXOpisTypuTowaru.h"
#include "platform/suite/ORXWDWykazy.h"
#include "reports/base/RapDescRec.h"
#include "reports/support/RapBuforTowarow.h"
#include "reports/turnover/core/RapObrMag.h"
#include "reports/turnover/core/RapObrMagWspolne.h"

namespace {

using rapobrmag::Tekst;

// The price line of the card by its price kind and the side it shows.
AnsiString CenaKarty(const TRapObrMag& r) {
  // CenaObrMag picks the wording: 0 and 1 depend on KartaSprzedaz, and 2 depends on KartaZakup and
  // then KartaParam0. Any other value gives an empty string, so the "Uwaga13" description then
  // gets no value line. For example, CenaObrMag 2 with KartaZakup and KartaParam0 set joins the
  // purchase wording with " / sprzedaży brutto".
  switch (r.CenaObrMag) {
    case 0:
      return r.KartaSprzedaz ? Tekst("KartaCenaZakupuBrutto", "zakupu z dokumentów / sprzedaży brutto")
                             : Tekst("KartaCenaBrutto", "sprzedaży brutto");
    case 1:
      return r.KartaSprzedaz ? Tekst("KartaCenaZakupuNetto", "zakupu z dokumentów / sprzedaży netto")
                             : Tekst("KartaCenaNetto", "sprzedaży netto");
    case 2: {
      AnsiString t = Tekst("KartaCenaZakupu", "zakupu z dokumentów");
      if (r.KartaZakup)
        t += r.KartaParam0 ? Tekst("KartaCenaZakupuBrt", " / sprzedaży brutto")
                           : Tekst("KartaCenaZakupuNet", " / sprzedaży netto");
      return t;
    }
    default: return AnsiString();
  }
}

}  // namespace

// Fills `opis` for one of the named descriptions and returns true. For any other name it returns
// false and leaves `opis` untouched. Each known name sets Nazwa and DescCaption and replaces
// DescValues rather than appending to them.
bool TRapObrMag::getKartaOpis(const AnsiString& nazwa, RapDescRec* opis) {
  // Shared body of the single-line descriptions: the caption plus exactly one value line, which
  // may be empty.
  auto jedna = [&](const AnsiString& podpis, const AnsiString& linia) {
    opis->Nazwa = nazwa;
    opis->DescCaption = podpis;
    opis->DescValues.Clear();
    opis->DescValues.Add(linia);
    return true;
  };
  // The current card may be null. Only "Uwaga21" looks at it, and that branch checks it before
  // use.
  KartaMagTow* k = KartaMagAktualna;
  if (nazwa == "Uwaga11") return jedna(Tekst("_dfDescCapt_00010", "Magazyn:"), OpisMagazynu);
  if (nazwa == "Uwaga12")
    return jedna(Tekst("_dfDescCapt_00011", "Za okres:"), Data2String(DataPocz) + " - " + Data2String(DataKon));
  if (nazwa == "Uwaga21") {
    int typ = TypTowaruKarty;
    TRapBuforTowarow* bufor = GetBuforTowarow();
    // The goods type falls back to TypTowaruKarty when there is no current card or no goods
    // buffer, or when the buffer cannot be positioned on the card's goods. Otherwise the type
    // comes from the buffer.
    if (k && bufor && bufor->UstawNaTowarze(k->TowId)) typ = bufor->GetTypTowaru();
    // The value is "name [unit]" of the current card, or empty when there is none.
    return jedna(OpisTypuTowaru(typ, true, true, false) + ":", k ? k->Nazwa + " [" + k->JM + "]" : AnsiString());
  }
  if (nazwa == "Uwaga22")
    return jedna(Tekst("pObrMgetKarta_dfDescCapt", "Stan początkowy:"),
                 OpisStanuPoczatkowegoKarty("TRapObrMgetKartaopis_00003", "TRapObrMgetKartaopis_00002",
                                            "TRapObrMgetKartaopis", "TRapObrMgetKartaopis_00001"));
  if (nazwa == "Uwaga13") {
    opis->Nazwa = nazwa;
    opis->DescCaption = Tekst("_dfDescCapt_00016", "W cenie:");
    opis->DescValues.Clear();
    AnsiString cena = CenaKarty(*this);
    // An empty price wording leaves the value list empty instead of holding one blank line.
    if (!cena.IsEmpty()) opis->DescValues.Add(cena);
    return true;
  }
  if (nazwa == "Lista11") {
    opis->Nazwa = nazwa;
    opis->DescCaption = Tekst("pObrMgetKarta_dfDescCapt_00002", "Towar:");
    opis->DescValues.Clear();
    // One line per card, in the order of KartyMagazynowe. PoWczytaniu maps a line back to its card
    // through this position, so the two lists must keep the same order.
    for (const auto& karta : KartyMagazynowe) {
      AnsiString n = karta->Nazwa;
      // Every "=" becomes "-". For example, "A=B=C" turns into "A-B-C". PoWczytaniu appends
      // "=index" and reads the text after the first "=", so a name containing "=" would cut the
      // index short.
      for (int i = n.Pos("="); i > 0; i = n.Pos("=")) n = n.SubString(1, i - 1) + "-" + n.SubString(i + 1, n.Length());
      opis->DescValues.Add(n);
    }
    return true;
  }
  return false;
}

// Acts only for report kind 12 when parameter 810 is 1: it makes the card whose name sorts first
// the current card. It returns true on every path, including when nothing changes.
bool TRapObrMag::PoWczytaniu() {
  // Without DmWykazy the parameter counts as 0, so the current card stays as loaded.
  const int pierwsza = DmWykazy ? DmWykazy->Parametr(810, true)->GetAsIntegerDef(0) : 0;
  if (RodzajRaportu != 12 || pierwsza != 1) return true;
  RapDescRec opis;
  getKartaOpis("Lista11", &opis);
  // With no cards the current card is left as it was.
  if (opis.DescValues.Count() == 0) return true;
  // Each line keyed by its position in the list, then the lines sorted by name.
  for (int n = 0; n < opis.DescValues.Count(); ++n)
    opis.DescValues[n] = opis.DescValues[n] + "=" + AnsiString(n);
  // Sorting orders the lines by name, with the appended index deciding between equal names. For
  // example, "Wkret=0" and "Adapter=1" sort with "Adapter=1" first, so card 1 is chosen.
  opis.DescValues.Sort();
  // ValueFromIndex gives the text after the first "=" of the first sorted line. ToIntDef turns
  // text that is not a number into 0.
  const int i = opis.DescValues.ValueFromIndex(0).ToIntDef(0);
  // An index outside the card list leaves the current card unchanged.
  if (i < 0 || i >= static_cast<int>(KartyMagazynowe.size())) return true;
  KartaMagAktualna = KartyMagazynowe[static_cast<size_t>(i)].get();
  // The goods element is re-read with the chosen card's goods id. UstawSqlKartyMag takes the
  // card's goods id from ElementTowaru, so a later query follows this choice.
  if (ElementTowaru) ElementTowaru->Odczytaj(KartaMagAktualna->TowId);
  return true;
}
