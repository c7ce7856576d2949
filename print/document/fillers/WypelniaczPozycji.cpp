// The position-line filler: goods data, position texts, codes, units and logistics data of
// the current position, its discounts, margins, quantities and amounts from expressions, the
// conditional text, VAT and receipt data, comments, GTU and CN/PKWiU marks, the expiry term,
// the order data and the batch data of a batch line.
#include <cmath>

#include "platform/brk/DateTools.h"
#include "platform/brk/MLgTools.h"
#include "platform/brk/NumberTools.h"
#include "platform/brk/MConfig.h"
#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/print/MPrintField.h"
#include "platform/suite/ORXBuforTowarow.h"
#include "platform/suite/ORXDanePozycji.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXKierunekDokumentu.h"
#include "platform/suite/ORXModyfikatory.h"
#include "platform/suite/ORXPaliwa.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "platform/suite/ORXStawkiVat.h"
#include "platform/suite/ORXTekstyWartosci.h"
#include "platform/suite/ORXTypyTowaru.h"
#include "platform/suite/ORXWDWykazy.h"
#include "print/document/core/DmORXWydrukDok.h"
#include "print/document/fillers/ORXDaneTowarowWydruku.h"
#include "print/document/core/ORXOpcjeWydrukuDok.h"
#include "print/document/fillers/ORXWypelniaczePasm.h"
#include "print/document/amounts/ORXWyrazeniaWydrukuDok.h"

namespace {
namespace pasmapozycji {

using M = TMakroWPasmie;

// Appends to the result; only a few macros below assign to m.wynik and so replace what was built.
void Dodaj(M& m, const AnsiString& t) { m.wynik += t.str(); }
// The module's positions, whose current row the band handler set before this filler runs.
TDmORXPozycjeDok* Poz(M& m) { return m.w.GetModul()->GetPozycje(); }
// The original document's positions; they may be null, so every macro using them checks first.
TDmORXPozycjeDok* Oryg(M& m) { return m.w.GetWyrazenia()->GetPozycjeOryginalu(); }
AnsiString Tekst(M& m, int znaczenie) { return Poz(m)->GetTekstyPoz(znaczenie); }
// The current position's effective quantity in its document's own direction.
double IloscWKierunku(M& m) {
  // With no document for the position, the quantity is returned unchanged.
  TDmORXDokument* d = m.w.GetModul()->GetDokumentPozycji();
  double q = Poz(m)->GetIloscEfektywna();
  return d ? WKierunkuDokumentu(q, d->GetTypDok()) : q;
}
// Without an original, it gives empty text, so PierwszyNiepusty falls back to the goods item's own
// value.
AnsiString TekstOryg(M& m, int znaczenie) {
  TDmORXPozycjeDok* o = Oryg(m);
  return o ? o->GetTekstyPoz(znaczenie) : AnsiString();
}
// A field of the goods item the goods buffer is locked on, as stored ("" for a column the
// buffer does not keep).
AnsiString Towar(M& m, const char* pole) {
  TORXPoleBufora* f = m.w.GetModul()->GetWykazy()->GetBuforTowarow()->FindField(pole);
  return f ? f->GetAsString() : AnsiString();
}
// Only an empty a is replaced; a text of spaces counts as present here, unlike the Trim checks in
// the name macros.
AnsiString PierwszyNiepusty(const AnsiString& a, const AnsiString& b) { return a.IsEmpty() ? b : a; }
AnsiString Data1(TDateTime d) { return TdtTools(d).ToString(1); }

// The code without its weight marks; a code macro ending in "Auto" also aligns the field
// right for a weighed-goods code, else left.
void KodBezWagiPola(M& m, bool auto_) {
  bool zWaga = false;
  Dodaj(m, KodBezWagi(Towar(m, "Kod"), &zWaga));
  if (auto_ && m.w.Pole) m.w.Pole->SetAlignmentH(zWaga ? 1 : 0);
}
// Reads the format arguments at the current source position, then prints the extra codes for the
// given goods id.
void Kody(M& m, int towId) {
  bool g = false, v = false;
  int n = 0;
  TDmORXWydrukDok::CzytajFormatPola(m.zrodlo, m.pozycja, g, v, n);
  Dodaj(m, m.w.GetDaneTowarow().GetKodyDodatkowe(towId, g, v, n));
}
void Kategoria(M& m) {
  TORXPoleBufora* f = m.w.GetModul()->GetWykazy()->GetBuforTowarow()->FindField("KatId");
  Dodaj(m, !f || f->GetIsNull() ? AnsiString("-") : Towar(m, "Kategoria"));
}

// ---- discounts, margins, quantities and amounts
void Rabat(M& m, TDmORXPozycjeDok* p) {
  // Formats the position's percentage discount through a customer-discount object with two
  // decimals.
  TORXRabatKontrahenta r(true, false);
  r.SetWartosc(p->GetRabatProcentowy());
  Dodaj(m, r.TekstFormatowany(2, true, false));
}
template <class F>
void DwieKwoty(M& m, F oblicz) {
  double a = 0, b = 0;
  if (!m.w.GetModul()->WyliczDwieKwoty(m.zrodlo, m.pozycja, a, b, 10)) return;
  TORXModyfikatorBase* wynik = nullptr;
  Dodaj(m, oblicz(a, b, wynik) ? wynik->TekstFormatowany(2, true, false) : AnsiString("--"));
}
bool Wylicz(M& m, int kontekst, double& v) { return m.w.GetModul()->WyliczWyrazenie(v, m.zrodlo, m.pozycja, kontekst); }
// Pack count, " x ", pack size: 24 pieces in packs of 6 put 4 and 6 around the " x ".
AnsiString TekstZgrzewek(double v, double zgrzewka, bool format) {
  return TekstIlosci(v / zgrzewka, 0, false, format) + " x " + TekstIlosci(zgrzewka, 0, false, format);
}
void Zgrzewki(M& m, double zgrzewka) {
  double v = 0;
  if (!Wylicz(m, 11, v)) return;
  // Without a pack size, the plain quantity is printed instead of packs.
  Dodaj(m, zgrzewka > 0 ? TekstZgrzewek(v, zgrzewka, m.format) : TekstIlosci(v, 0, false, m.format));
}

// ---- receipt data of the position
struct TParagon {
  bool jest = false;
  AnsiString nr, nrSys, nrFisk;
  TDateTime data;
};
TParagon Paragon(M& m) {
  TParagon p;
  int dokId = 0, kol = 0;
  // The document id and order are decoded but not used; when decoding fails, jest stays false and
  // every receipt macro prints nothing.
  p.jest = DekodujDanePozycjiPar(Tekst(m, 11), dokId, kol, p.nr, p.data, p.nrSys, p.nrFisk);
  return p;
}

// ---- press deliveries and fuel
TORXDodatkoweDanePozycji DaneDodatkowe(M& m) {
  TORXDodatkoweDanePozycji d;
  d.Dekoduj(Tekst(m, kTekstDodatkowychDanychPoz));
  return d;
}
// The settled press delivery of a kind-82 position with additional data: its first settled
// batch's delivery, looked up in the module's list (read once per delivery position).
struct TDostawaPrasy {
  bool jest = false;
  int nrWydania = 0;
  AnsiString dodatek, nr;
  TDateTime data;
};
TDostawaPrasy DostawaPrasy(M& m) {
  TDostawaPrasy w;
  TDmORXWydrukDok* modul = m.w.GetModul();
  // Only kind 82 has settled press deliveries; any other kind returns the empty result.
  if (modul->FTypDok != 82) return w;
  TORXDodatkoweDanePozycji d = DaneDodatkowe(m);
  if (!d.Jest || d.GetIleRozliczenPartii() < 1) return w;
  TDmORXDokument* dok = modul->FDokument;
  // The shop id is passed only for a document copied from a shop; otherwise -1.
  const int sklep = dok && dok->GetKopiaZeSklepu() ? dok->GetSklepId() : -1;
  // Uses the first settled batch (index 0). The result is found in, or added to, the module's
  // DostawyPrasy.
  w.jest = TORXRozliczanaDostawaPrasy::ZnajdzLubDodaj(modul->DostawyPrasy, modul->GetWykazy(), sklep, d.GetPrtDokId(0),
                                                     d.GetKolejnosc(0), w.nr, w.data, w.nrWydania, w.dodatek);
  return w;
}
template <int Czesc>
void DataDostawyPrasy(M& m) {
  // A template argument below 0 prints the whole date; 0 to 3 print the part the Dzien, Miesiac,
  // Rok2 and Rok4 macros pass.
  if (TDostawaPrasy w = DostawaPrasy(m); w.jest) Dodaj(m, Czesc < 0 ? Data1(w.data) : TekstDaty(w.data, Czesc));
}
struct TWydanie {
  bool jest = false;
  int nr = 0;
  AnsiString dodatek;
};
TWydanie Wydanie(M& m) {
  TWydanie w;
  // For kind 82, the issue number and supplement come from the settled delivery, not from the
  // position's own data.
  if (m.w.GetModul()->FTypDok == 82) {
    TDostawaPrasy d = DostawaPrasy(m);
    w.jest = d.jest;
    w.nr = d.nrWydania;
    w.dodatek = d.dodatek;
    return w;
  }
  TDmORXPozycjeDok* p = Poz(m);
  // Apart from kind 82, only kind 81 positions with a plus or minus quantity have an issue.
  if (m.w.GetModul()->FTypDok != 81 || (p->GetIloscPlus() == 0 && p->GetIloscMinus() == 0)) return w;
  TORXDodatkoweDanePozycji d = DaneDodatkowe(m);
  // The issue is decoded only when Stan is 0; jest is the decode result.
  if (d.Jest && d.Stan == 0) w.jest = TORXDodatkoweDanePozycji::DekodujNrWydaniaIDodatek(w.nr, w.dodatek, d.Wydanie);
  return w;
}
const TORXDostawaPaliwa* Dostawa(M& m) {
  // Only kind 91 has a fuel delivery; for other kinds the null result makes the delivery macros
  // print nothing.
  return m.w.GetModul()->FTypDok == 91 ? m.w.GetWyrazenia()->GetDostawaPaliwa() : nullptr;
}
// A till sale, an issue, an invoice or an internal issue, whose positions keep their own
// distributor and hose.
bool SprzedazPaliwa(M& m) {
  int typ = m.w.GetModul()->FDokument->GetTypDok();
  return typ == 21 || typ == 5 || typ == 33 || typ == 10;
}

// ---- order data
int KluczZamowienia(M& m) { return m.w.ZamowieniaWgPozycji ? Poz(m)->GetKolejnosc() : Poz(m)->GetTowId(); }

// ---- batch numbers and batch data
AnsiString NumeryPartii(M& m, bool oryg) {
  TDmORXWydrukDok* modul = m.w.GetModul();
  TDmORXPozycjeDok* p = Poz(m);
  std::string wynik;
  // Kind 36 takes the numbers the module collected per position order, without querying. A
  // position missing from FNumeryPartii gives empty text.
  if (!oryg && modul->FTypDok == 36) {
    auto it = modul->FNumeryPartii.find(p->GetKolejnosc());
    if (it != modul->FNumeryPartii.end())
      for (const AnsiString& n : it->second) wynik += (wynik.empty() ? "" : ", ") + n.str();
    return AnsiString(wynik);
  }
  // The batches linked with the position: its own (Znaczenie 0) or, for the original, those
  // it took over (Znaczenie 1).
  TKMQuery q(nullptr);
  // The parameters follow the placeholders in order: document, position order, then the Znaczenie
  // value; ordering by PMId keeps the list stable between prints.
  modul->GetWykazy()->GetBazaDanych()->PowiazQuery(&q);
  q.GetSQL()->Add("select P.NrPartii from RozPrtMag R join PrtMag P on P.PMId = R.PMId "
                  "where R.DokId = ? and R.Kolejnosc = ? and R.Znaczenie = ? order by R.PMId");
  q.AddParam(p->GetDokId());
  q.AddParam(p->GetKolejnosc());
  q.AddParam(oryg ? 1 : 0);
  q.Open();
  for (; !q.Eof(); q.Next()) wynik += (wynik.empty() ? "" : ", ") + q.FieldByName("NrPartii")->GetAsString().Trim().str();
  return AnsiString(wynik);
}
void PowNumery(M& m, bool oryg) {
  AnsiString n = NumeryPartii(m, oryg);
  if (n.IsEmpty()) return;
  // Assigns, so the label and numbers replace the whole result built so far. With no batches, the
  // result is left as it was.
  m.wynik = (TMLgTools::GetString("OrxPrint_DOrxPrnD", oryg ? "RozwinTeATekst_00001" : "RozwinTeATekst", 0,
                                  "Numery partii: ") + n).str();
}
// Gives a batch only when the evaluator's LiniaPartii is set, which PodlaczWypelniacze copies from
// the module before each position row.
const TORXPartiaLinii* Partia(M& m) { return m.w.GetWyrazenia()->LiniaPartii ? m.w.GetWyrazenia()->PartiaLinii : nullptr; }
template <int Czesc>
void DataPartii(M& m, TDateTime TORXPartiaLinii::*pole) {
  const TORXPartiaLinii* p = Partia(m);
  if (!p) return;
  // Drops the time part; a whole-day part of 0, the empty date, prints nothing.
  double dzien = std::trunc((p->*pole).Val);
  if (dzien < 0.1) return;
  Dodaj(m, Czesc < 0 ? Data1(dzien) : TekstDaty(dzien, Czesc));
}
// The braced text when the batch has an expiry date, else nothing.
void JestDataWaznosci(M& m) {
  // The braced text is always read, so parsing moves past it even when the batch has no expiry
  // date and nothing is printed.
  AnsiString t = m.w.GetModul()->CzytajTekstWKlamrach(m.zrodlo, m.pozycja, nullptr, nullptr, nullptr);
  const TORXPartiaLinii* p = Partia(m);
  if (p && std::trunc(p->DataWaznosci.Val) >= 0.1) Dodaj(m, t);
}
#define PRT_DATA(nazwa, pole, czesc) {nazwa, false, [](M& m) { DataPartii<czesc>(m, &TORXPartiaLinii::pole); }}
// Prints the trimmed batch value, or nothing when the row is not a batch line.
#define PRT_TEKST(nazwa, wyr)                                \
  {nazwa, false, [](M& m) {                                  \
     if (const TORXPartiaLinii* p = Partia(m)) Dodaj(m, (wyr).Trim()); \
   }}

// Built once, on the first call, and shared by all later position rows.
const std::vector<TMakroPasma>& MakraPozycji() {
  static const std::vector<TMakroPasma> t = {
      {"PozLP", false, [](M& m) { Dodaj(m, IntToStr(m.w.Lp)); }},
      {"PozNazwaWSI", false,
       [](M& m) {
         // A WSI name made only of spaces counts as missing and falls back to the item name.
         AnsiString wsi = Towar(m, "NazwaWSI");
         Dodaj(m, wsi.Trim().IsEmpty() ? Towar(m, "Nazwa") : wsi);
       }},
      {"PozNazwa", false, [](M& m) { Dodaj(m, PierwszyNiepusty(Tekst(m, 37), Towar(m, "Nazwa"))); }},
      {"PozOrygNazwa", false, [](M& m) { Dodaj(m, PierwszyNiepusty(TekstOryg(m, 37), Towar(m, "Nazwa"))); }},
      {"PozArtNazwa", false,
       [](M& m) {
         AnsiString a = Towar(m, "Artykul");
         Dodaj(m, a.Trim().IsEmpty() ? Towar(m, "Nazwa") : a);
       }},
      {"PozAsortyment", false, [](M& m) { Dodaj(m, Towar(m, "Asortyment")); }},
      {"PozSkrot", false, [](M& m) { Dodaj(m, Towar(m, "Skrot")); }},
      {"PozId", false, [](M& m) { Dodaj(m, Towar(m, "TowId")); }},
      {"PozKodTow", false, [](M& m) { Dodaj(m, PierwszyNiepusty(Tekst(m, 1), Towar(m, "Kod"))); }},
      {"PozKodZWaga", false, [](M& m) { Dodaj(m, Towar(m, "Kod")); }},
      {"PozKodDlaZamowien", false, [](M& m) { Dodaj(m, m.w.GetDaneTowarow().GetKodDlaZamowien(m.w.TowId)); }},
      {"PozKodBezWagi", false, [](M& m) { KodBezWagiPola(m, false); }},
      {"PozKodAuto", false, [](M& m) { KodBezWagiPola(m, true); }},
      {"PozKody(", false, [](M& m) { Kody(m, m.w.TowId); }},
      {"PozProducentNazwa", false, [](M& m) { Dodaj(m, Towar(m, "NazwaProducenta")); }},
      {"PozProducentSkrot", false, [](M& m) { Dodaj(m, Towar(m, "ProducentSkrot")); }},
      {"PozIndeks1", false, [](M& m) { Dodaj(m, Towar(m, "Indeks1")); }},
      {"PozIndeks2", false, [](M& m) { Dodaj(m, PierwszyNiepusty(Tekst(m, 80), Towar(m, "Indeks2"))); }},
      {"PozOpis1", false, [](M& m) { Dodaj(m, Towar(m, "Opis1")); }},
      {"PozOpis2", false, [](M& m) { Dodaj(m, Towar(m, "Opis2")); }},
      {"PozOpis3", false, [](M& m) { Dodaj(m, Towar(m, "Opis3")); }},
      {"PozOpis4", false, [](M& m) { Dodaj(m, Towar(m, "Opis4")); }},
      {"PozCKU", false, [](M& m) { Dodaj(m, Towar(m, "CKU")); }},
      {"PozKodCN", false, [](M& m) { Dodaj(m, PierwszyNiepusty(Tekst(m, 79), Towar(m, "KodCN"))); }},
      {"PozNotatki", false, [](M& m) { Dodaj(m, m.w.GetDaneTowarow().GetNotatkaTowaru(Poz(m)->GetTowId())); }},
      {"PozJM", false, [](M& m) { Dodaj(m, PierwszyNiepusty(TekstOryg(m, 81), Towar(m, "JM"))); }},
      {"PozOrygJM", false, [](M& m) { Dodaj(m, PierwszyNiepusty(Tekst(m, 81), Towar(m, "JM"))); }},
      {"PozKodSklepu", false, [](M& m) { Dodaj(m, Towar(m, "KodSklepu")); }},
      {"PozKrajPochodzenia", false, [](M& m) { Dodaj(m, Towar(m, "KrajPochodzenia")); }},
      {"PozKategoria", false, Kategoria},
      {"PozLokalizacja", false, [](M& m) { Dodaj(m, Towar(m, "Lokalizacja")); }},
      {"PozSkladowanie", false,
       [](M& m) { Dodaj(m, m.w.GetDaneTowarow().GetDanaLogistycznaTekst(Poz(m)->GetTowId(), 6)); }},
      {"PozIleNaPalecie", false,
       [](M& m) {
         // Logistic numbers are printed at precision 0 and without the field's format flag.
         // PozIleNaWarstwie below does the same.
         Dodaj(m, TekstIlosci(m.w.GetWyrazenia()->GetLogistyka().GetDanaLogistyczna(Poz(m)->GetTowId(), 7), 0, false, false));
       }},
      {"PozIleNaWarstwie", false,
       [](M& m) {
         Dodaj(m, TekstIlosci(m.w.GetWyrazenia()->GetLogistyka().GetDanaLogistyczna(Poz(m)->GetTowId(), 8), 0, false, false));
       }},
      {"PozNrKatalogowyDost", false,
       [](M& m) { Dodaj(m, m.w.GetDaneTowarow().GetNotatkaTowaruNr(Poz(m)->GetTowId(), 153)); }},
      {"PozStawka", false, [](M& m) { Dodaj(m, NazwaStawkiVat(Poz(m)->GetStawka(), false)); }},
      {"PozOrygStawka", false,
       [](M& m) {
         if (TDmORXPozycjeDok* o = Oryg(m)) Dodaj(m, NazwaStawkiVat(o->GetStawka(), false));
       }},
      {"PozSubsys", false,
       [](M& m) {
         AnsiString t1, t2;
         double v1 = 0, v2 = 0;
         // Only the first decoded text is printed; the other values are discarded.
         if (DekodujSubsysZEdi(Tekst(m, 15), t1, t2, v1, v2)) Dodaj(m, t1);
       }},
      {"PozNrParagonu", false, [](M& m) { if (TParagon p = Paragon(m); p.jest) Dodaj(m, p.nr); }},
      {"PozNrSysParagonu", false, [](M& m) { if (TParagon p = Paragon(m); p.jest) Dodaj(m, p.nrSys); }},
      {"PozNrFiskParagonu", false, [](M& m) { if (TParagon p = Paragon(m); p.jest) Dodaj(m, p.nrFisk); }},
      {"PozDataParagonu", false, [](M& m) { if (TParagon p = Paragon(m); p.jest) Dodaj(m, Data1(p.data)); }},
      {"PozRbProc", false, [](M& m) { Rabat(m, Poz(m)); }},
      // The currency line of the position (of the original's) when its document has a view.
      {"PozWalRbProc", false,
       [](M& m) { Rabat(m, TDmORXWydrukDok::NaIndeksiePozycji(m.w.GetModul()->GetPozycjeWalutowe(), Poz(m))); }},
      {"PozOrygRbProc", false, [](M& m) { if (TDmORXPozycjeDok* o = Oryg(m)) Rabat(m, o); }},
      {"PozWalOrygRbProc", false,
       [](M& m) {
         if (TDmORXPozycjeDok* o = Oryg(m))
           Rabat(m, TDmORXWydrukDok::NaIndeksiePozycji(TDmORXWydrukDok::PozycjeWidoku(m.w.GetWyrazenia()->DokumentOryginalny), o));
       }},
      {"PozRb(", false,
       [](M& m) {
         TORXRabatKontrahenta r(true, false);
         // The modifier lives in this lambda, so the pointer DwieKwoty receives stays valid while
         // it formats the result.
         DwieKwoty(m, [&](double a, double b, TORXModyfikatorBase*& o) { o = &r; return r.ObliczRabat(a, b); });
       }},
      {"PozMarza(", false,
       [](M& m) {
         TMCfgParam* p = m.w.GetModul()->GetWykazy()->Parametr(1, true);
         // Margin mode 1 when parameter 1 exists and is nonzero, otherwise 0.
         TORXMarza r(p && p->GetAsInteger() != 0 ? 1 : 0);
         DwieKwoty(m, [&](double a, double b, TORXModyfikatorBase*& o) { o = &r; return r.ObliczMarze(a, b); });
       }},
      {"PozMarzaNB(", false,
       [](M& m) {
         TORXMarzaNB r;
         int16_t s = Poz(m)->GetStawka();
         // The position's VAT rate is passed so the margin can be computed net of it.
         DwieKwoty(m, [&](double a, double b, TORXModyfikatorBase*& o) { o = &r; return r.ObliczMarze(a, b, s); });
       }},
      {"PozIlosc(", true, [](M& m) { double v = 0; if (Wylicz(m, 11, v)) Dodaj(m, TekstIlosci(v, 0, false, m.format)); }},
      {"PozPrec(", false,
       [](M& m) {
         double v = 0;
         if (Wylicz(m, 12, v)) Dodaj(m, TxfTools(v).ToString(4, 4));
       }},
      {"PozZgrzewki(", true, [](M& m) { Zgrzewki(m, Poz(m)->GetIleWZgrzewce()); }},
      {"PozZawszeZgrzewki(", true,
       [](M& m) {
         double z = Poz(m)->GetIleWZgrzewce();
         // With no pack size on the position, the goods item's pack size rounded to 3 decimals is
         // used. With no such column it is 0, so the plain quantity is printed.
         if (z <= 0) {
           TORXPoleBufora* f = m.w.GetModul()->GetWykazy()->GetBuforTowarow()->FindField("IleWZgrzewce");
           z = f ? static_cast<double>(TxfTools::Round(f->GetAsFloat(), 3)) : 0;
         }
         Zgrzewki(m, z);
       }},
      {"PozTylkoZgrzewki(", true,
       [](M& m) {
         double z = Poz(m)->GetIleWZgrzewce();
         if (z <= 0) {
           // Without a pack size, the argument is still consumed so parsing continues after it,
           // and nothing is printed.
           TDmORXWydrukDok::CzytajArgumentWNawiasie(m.zrodlo, m.pozycja);
           return;
         }
         double v = 0;
         if (Wylicz(m, 11, v)) Dodaj(m, TekstZgrzewek(v, z, m.format));
       }},
      {"PozKwota(", true, [](M& m) { double v = 0; if (Wylicz(m, 10, v)) Dodaj(m, TekstKwoty(v, m.format)); }},
      {"PozGdy(", false,
       [](M& m) {
         TDmORXWydrukDok* modul = m.w.GetModul();
         // When the condition fails, the braced text is read and dropped so the source position
         // moves past it.
         if (!modul->SprawdzWarunek(m.zrodlo, m.pozycja, 11)) {
           modul->CzytajTekstWKlamrach(m.zrodlo, m.pozycja, nullptr, nullptr, nullptr);
           return;
         }
         bool vat = false, pozycje = false, rozliczenie = false;
         Dodaj(m, modul->CzytajTekstWKlamrach(m.zrodlo, m.pozycja, &vat, &pozycje, &rozliczenie));
         if (!pozycje) return;
         // The result built so far is filled again, so the position macros the text brought
         // in are expanded.
         AnsiString t(m.wynik);
         // The same field, number and goods id are passed, so the nested position macros see this
         // row. A condition macro inside the text is expanded again by the same path.
         m.w.WypelnijPozycje(m.w.Pole, t, m.w.Lp, m.w.TowId);
         m.wynik = t.str();
       }},
      // Press deliveries: a kind-81 position with additional data and a quantity prints its
      // issue, a kind-82 position its settled delivery and that delivery's issue.
      {"PozNrWyd", false, [](M& m) { if (TWydanie w = Wydanie(m); w.jest) Dodaj(m, IntToStr(w.nr)); }},
      {"PozDodatek", false, [](M& m) { if (TWydanie w = Wydanie(m); w.jest) Dodaj(m, w.dodatek); }},
      {"PozNrDostawy", false, [](M& m) { if (TDostawaPrasy w = DostawaPrasy(m); w.jest) Dodaj(m, w.nr); }},
      {"PozDataDostawy", false, DataDostawyPrasy<-1>},
      {"PozDzienDostawy", false, DataDostawyPrasy<0>},
      {"PozMiesiacDostawy", false, DataDostawyPrasy<1>},
      {"PozRok2Dostawy", false, DataDostawyPrasy<2>},
      {"PozRok4Dostawy", false, DataDostawyPrasy<3>},
      {"PozDataPrzedDost", false, [](M& m) { if (const TORXDostawaPaliwa* d = Dostawa(m)) Dodaj(m, Data1(d->MomentPrzed)); }},
      {"PozDataPoDost", false, [](M& m) { if (const TORXDostawaPaliwa* d = Dostawa(m)) Dodaj(m, Data1(d->MomentPo)); }},
      {"PozCzasPrzedDost", false,
       [](M& m) { if (const TORXDostawaPaliwa* d = Dostawa(m)) Dodaj(m, TdtTools(d->MomentPrzed).ToString(3)); }},
      {"PozCzasPoDost", false,
       [](M& m) { if (const TORXDostawaPaliwa* d = Dostawa(m)) Dodaj(m, TdtTools(d->MomentPo).ToString(3)); }},
      {"PozKodZbiornika", false,
       [](M& m) {
         int typ = m.w.GetModul()->FTypDok;
         // Kind 91 takes the tank code from the fuel delivery and kind 92 from the tank state;
         // other kinds print nothing.
         if (typ == 91) Dodaj(m, m.w.GetWyrazenia()->GetDostawaPaliwa()->KodZbiornika);
         else if (typ == 92) Dodaj(m, m.w.GetWyrazenia()->GetStanZbiornika()->KodZbiornika);
       }},
      {"PozDystrybutor", false,
       [](M& m) {
         TORXDodatkoweDanePozycji d = DaneDodatkowe(m);
         // Only a fuel sale with additional data uses the position's own distributor; otherwise
         // the tank state's is printed. PozKodWeza does the same for the hose code.
         Dodaj(m, d.Jest && SprzedazPaliwa(m) ? d.Dystrybutor : m.w.GetWyrazenia()->GetStanZbiornika()->Dystrybutor);
       }},
      {"PozKodWeza", false,
       [](M& m) {
         TORXDodatkoweDanePozycji d = DaneDodatkowe(m);
         Dodaj(m, d.Jest && SprzedazPaliwa(m) ? d.KodWeza : m.w.GetWyrazenia()->GetStanZbiornika()->KodWeza);
       }},
      {"PozKomentarz1", false, [](M& m) { Dodaj(m, Tekst(m, 0)); }},
      {"PozKomentarz2", false, [](M& m) { Dodaj(m, Tekst(m, 13)); }},
      {"PozNKGrupaGTU", false,
       [](M& m) {
         AnsiString g = Tekst(m, 54);
         // An empty group prints nothing; otherwise it is wrapped in square brackets.
         if (!g.IsEmpty()) Dodaj(m, "[" + g + "]");
       }},
      {"PozOrygNKGrupaGTU", false,
       [](M& m) {
         AnsiString g = TekstOryg(m, 54);
         if (!g.IsEmpty()) Dodaj(m, "[" + g + "]");
       }},
      {"PozGrupaGTU", false, [](M& m) { Dodaj(m, Tekst(m, 54)); }},
      {"PozOrygGrupaGTU", false,
       [](M& m) {
         // The original's group is printed only when the original's text 37 is non-empty.
         if (!TekstOryg(m, 37).IsEmpty()) Dodaj(m, TekstOryg(m, 54));
       }},
      {"PozCNPKWiU", false,
       [](M& m) { Dodaj(m, Tekst(m, CzyTypTowaruZmieniaStan(Poz(m)->GetTypTowaru()) ? 79 : 80)); }},
      {"PozOrygCNPKWiU", false,
       [](M& m) {
         if (Oryg(m)) Dodaj(m, TekstOryg(m, CzyTypTowaruZmieniaStan(Poz(m)->GetTypTowaru()) ? 79 : 80));
       }},
      {"PozTerminWaznosci", false,
       [](M& m) {
         // An empty term prints nothing. A term that fails to parse with format 13 is dropped by
         // the catch, so the field stays blank.
         AnsiString t = Tekst(m, 12).Trim();
         if (t.IsEmpty()) return;
         try {
           TdtTools d;
           d.FromString(t, 13);
           Dodaj(m, d.ToString(1));
         } catch (const std::exception&) {
         }
       }},
      {"PozIloscZZamowienia", false,
       [](M& m) {
         auto it = m.w.IlosciZZamowien.find(KluczZamowienia(m));
         Dodaj(m, it == m.w.IlosciZZamowien.end() ? AnsiString("-") : TxfTools(it->second).ToString(0, 3));
       }},
      {"PozDniZapasuPoZam", false,
       [](M& m) {
         double w[7] = {};
         double proponowana = 0;
         bool jest = DekodujDaneZGenZam(Tekst(m, 16), w, proponowana);
         // Assigns, so the days of stock replace the result; the "-" is printed when the position
         // has no order-generation data.
         m.wynik = jest ? IntToStr(WyliczZapasJakWGenZam(w, IloscWKierunku(m))).str() : "-";
       }},
      {"PozIloscProponowana", true,
       [](M& m) {
         double w[7] = {};
         double proponowana = 0;
         if (!DekodujDaneZGenZam(Tekst(m, 16), w, proponowana)) {
           // As one character: GCC 12 at -O2 warns wrongly (-Wrestrict) on assigning the literal here.
           m.wynik.assign(1, '-');
           return;
         }
         // The buffer is locked on the position's goods item to read its precision.
         TORXBuforTowarow* b = m.w.GetModul()->GetWykazy()->GetBuforTowarow();
         try {
           b->ZablokujNaTowarze(Poz(m)->GetTowId());
           m.wynik = TekstIlosci(proponowana, b->FieldByName("Precyzja")->GetAsInteger(), false, m.format).str();
         } catch (const std::exception&) {
         }
         // Unlocking comes after the try, so it also runs when locking or reading throws a
         // std::exception; the result then stays as it was.
         b->Odblokuj();
       }},
      {"PozDataZamowienia", false,
       [](M& m) {
         // Order dates exist only when orders are kept per position; the date replaces the result.
         if (!m.w.ZamowieniaWgPozycji) return;
         auto it = m.w.DatyZamowien.find(Poz(m)->GetKolejnosc());
         if (it != m.w.DatyZamowien.end()) m.wynik = Data1(it->second).str();
       }},
      {"PozPowNumeryPartii", false, [](M& m) { PowNumery(m, false); }},
      {"PozOrygPowNumeryPartii", false, [](M& m) { PowNumery(m, true); }},
      PRT_DATA("PrtDataDostawy", DataDostawy, -1),
      PRT_DATA("PrtDzienDostawy", DataDostawy, 0),
      PRT_DATA("PrtMiesiacDostawy", DataDostawy, 1),
      PRT_DATA("PrtRok2Dostawy", DataDostawy, 2),
      PRT_DATA("PrtRok4Dostawy", DataDostawy, 3),
      PRT_TEKST("PrtNrDostawy", p->NrDostawy),
      PRT_TEKST("PrtNrPartii", p->NrPartii),
      {"PrtJestDataWaznosci{", false, JestDataWaznosci},
      PRT_DATA("PrtDataWaznosci", DataWaznosci, -1),
      PRT_DATA("PrtDzienWaznosci", DataWaznosci, 0),
      PRT_DATA("PrtMiesiacWaznosci", DataWaznosci, 1),
      PRT_DATA("PrtRok2Waznosci", DataWaznosci, 2),
      PRT_DATA("PrtRok4Waznosci", DataWaznosci, 3),
      PRT_TEKST("PrtDostawca", p->Dostawca),
      PRT_TEKST("PrtNIPDostawcy", p->NIPDostawcy),
      PRT_TEKST("PrtDodOpis1", p->DodOpis[0]),
      PRT_TEKST("PrtDodOpis2", p->DodOpis[1]),
      PRT_TEKST("PrtDodOpis3", p->DodOpis[2]),
      PRT_TEKST("PrtDodOpis4", p->DodOpis[3]),
  };
  return t;
}

}  // namespace pasmapozycji
}  // namespace

// The field, number and goods id are stored before Wypelnij, because every position macro reads
// them back through m.w.
void TORXWypelniaczePasm::WypelnijPozycje(TMPrintField* pole, AnsiString& tekst, int lp, int towId) {
  Pole = pole;
  Lp = lp;
  TowId = towId;
  Wypelnij(tekst, pasmapozycji::MakraPozycji());
}
