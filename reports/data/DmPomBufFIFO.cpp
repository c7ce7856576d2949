// FIFO valuation: supplier returns are netted into the batches they return, then every
// sale-side movement is valued at the batches it consumes, oldest first (the caller has put
// Zakupy and Sprzedaze in date order). On request a trace file per goods item explains it.
#include <cmath>
#include <memory>

#include "platform/brk/MException.h"
#include "platform/brk/NumberTools.h"
#include "platform/brk/TxTools.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/dizod/DizodDates.h"
#include "platform/dizod/DizodNumbers.h"
#include "platform/dizod/Plik.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Format.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/win/ORXKonfigReg.h"
#include "reports/data/DmPomBuf.h"
#include "reports/data/Narzedzia.h"
#include "reports/data/ObrMagTowBuf.h"

namespace {

// The language section for every KvTekstJezyka lookup in this file. The third argument of each
// lookup is the default text.
const char* const kSekcja = "OrxRap_dpombuf";

// The batch's value block of eight values, in record order.
double ZakupRec::* const kWartosci[8] = {&ZakupRec::WartoscNetto,    &ZakupRec::WartoscBrutto,
                                         &ZakupRec::WartoscZakNetto, &ZakupRec::WartoscZakBrutto,
                                         &ZakupRec::WartoscMagNetto, &ZakupRec::WartoscMagBrutto,
                                         &ZakupRec::WartoscSprzNetto, &ZakupRec::WartoscSprzBrutto};

// Rounds to 2 decimal places, the precision of every stored price and value here.
double R2(double v) { return KvRound(v, 2); }

bool Jest(int typ, std::initializer_list<int> typy) {
  for (int t : typy)
    if (t == typ) return true;
  return false;
}

// The purchase buffer holds ZakupRec records, so the cast only narrows the pointer type.
ZakupRec* Partia(ZakupBuf& zakupy, int i) { return static_cast<ZakupRec*>(zakupy[i]); }

// Unit prices of a batch: kinds 14 and 16 by value over quantity (list net price and
// net price with VAT when the quantity is none), others by their list prices.
void CenyPartii(const ZakupRec& l, double vat, double& cenaN, double& cenaB) {
  // For example, WartoscNetto 100 with Ilosc 4 gives cenaN 25. A zero or negative quantity falls
  // back to the list net price, with gross as net times vat.
  if (l.TypDok == 14 || l.TypDok == 16) {
    if (l.Ilosc > 0) {
      cenaN = l.WartoscNetto / l.Ilosc;
      cenaB = l.WartoscBrutto / l.Ilosc;
    } else {
      cenaN = l.CenaNetto;
      cenaB = l.CenaNetto * vat;
    }
  } else {
    cenaN = l.CenaNetto;
    cenaB = l.CenaBrutto;
  }
}

// A copy of the batch scaled to quantity q (values by q / Ilosc). A batch of quantity 0 has
// no unit value: its copy keeps its values.
ZakupRec Przeskaluj(const ZakupRec& partia, double q) {
  ZakupRec kopia = partia;
  // For example, Ilosc 10 with WartoscNetto 50 scaled to q 4 gives k 0.4 and WartoscNetto 20.
  // Ilosc is set to q in either case.
  if (kopia.Ilosc != 0) {
    double k = q / kopia.Ilosc;
    for (auto w : kWartosci) kopia.*w *= k;
  }
  kopia.Ilosc = q;
  return kopia;
}

// Nets supplier return X into batch L.
void Netuj(ZakupRec& x, ZakupRec& l, bool& pierwszy, bool zmniejszPartie) {
  // On the first netting of a return, its own values are zeroed, so they end up holding only what
  // was taken out of batches.
  if (pierwszy) {
    for (auto w : kWartosci) x.*w = 0;
    pierwszy = false;
  }
  ZakupRec dawna = l;
  // For example, a batch of 10 with a return of -4 gives n 6. The batch values scale by 0.6,
  // x.Ilosc goes from -4 to 0, and the return's net drops by the 40% of value removed. A return of
  // -15 leaves n at 0 and x.Ilosc at -5, so the caller moves on to the next batch.
  double n = l.Ilosc - std::fabs(x.Ilosc);
  if (n < 0) n = 0;
  // Below 0.0001 the values are not scaled, which avoids dividing by a near-zero quantity.
  if (std::fabs(l.Ilosc) >= 0.0001)
    for (auto w : kWartosci) l.*w *= n / l.Ilosc;
  // The return takes back what the batch gave up, so a fully netted return ends at 0.
  x.Ilosc += dawna.Ilosc - n;
  l.Ilosc = n;
  l.IloscPozostala = n;
  for (auto w : kWartosci) x.*w += l.*w - dawna.*w;
  // Without shrinking, the batch keeps its quantity and values, and only the quantity still
  // available reflects the return.
  if (!zmniejszPartie) {
    l = dawna;
    l.IloscPozostala = n;
  }
}

}  // namespace

AnsiString TDmPomBuf::OpisPartiiFIFO(AnsiString znacznik, int dokId, double ilosc, double wartosc) {
  // An empty description for zero quantity also avoids dividing the price by zero.
  if (ilosc == 0) return AnsiString();
  return " [ " + znacznik + " DokId: " + AnsiString(dokId) + KvTekstJezyka(kSekcja, "info_00001", " Ilość: ") +
         TfTools(ilosc).ToString(0, 3) + KvTekstJezyka(kSekcja, "info_00002", " Cena: ") +
         FormatFloat("0.00", wartosc / ilosc) + KvTekstJezyka(kSekcja, "info_00003", " Wartość: ") +
         FormatFloat("0.00", wartosc) + "] ";
}

// Nets each supplier return (kinds 4 and 27, or 26 with a negative quantity) into batches in the
// same buffer. It stops netting a return as soon as its quantity reaches 0.
void TDmPomBuf::PowiazZwrotyFIFO(ObrMagTowRec* wiersz, bool usunZwroty, bool zmniejszPartie) {
  ZakupBuf& zakupy = wiersz->Zakupy;
  for (int i = 0; i < zakupy.GetIlosc(); ++i) {
    ZakupRec& x = *Partia(zakupy, i);
    if (!(x.TypDok == 4 || x.TypDok == 27 || (x.TypDok == 26 && x.Ilosc < 0))) continue;
    bool pierwszy = true;
    // A return that names its source document is netted only into batches of that document, at any
    // position. Any other return walks back over earlier batches and skips other returns, kind 100
    // and empty batches.
    if ((x.TypDok == 4 || x.TypDok == 26) && x.PoprzedniDokId != 0) {
      for (int j = 0; j < zakupy.GetIlosc() && x.Ilosc < 0; ++j) {
        ZakupRec& l = *Partia(zakupy, j);
        if (j != i && l.DokId == x.PoprzedniDokId) Netuj(x, l, pierwszy, zmniejszPartie);
      }
    } else {
      for (int j = i - 1; j >= 0 && x.Ilosc < 0; --j) {
        ZakupRec& l = *Partia(zakupy, j);
        if (Jest(l.TypDok, {4, 27, 26, 100}) || l.Ilosc == 0) continue;
        Netuj(x, l, pierwszy, zmniejszPartie);
      }
    }
    // A return is removed only if it touched at least one batch. The decrement keeps i on the
    // record that moved into its place.
    if (usunZwroty && !pierwszy) zakupy.Usun(i--);
  }
}

// Values one sale-side movement against the batch list and changes how much of each batch is still
// available. Calls must come in the order of the movements for the FIFO result to hold.
void TDmPomBuf::RozliczRozchodFIFO(ObrMagTowRec* wiersz, SprzedRec* s, bool zapiszPartie, AnsiString& opis) {
  opis = AnsiString();
  ZakupBuf& zakupy = wiersz->Zakupy;
  const double vat = 1 + LkVatNaL(s->Stawka) * 0.01;
  // Prices start at the item's CenaEw and are kept only where no batch supplies one.
  double cenaN = wiersz->CenaEw;
  double cenaB = R2(cenaN * vat);
  double sumaN = 0, sumaB = 0;
  const int n = zakupy.GetIlosc();

  // Kind 100 keeps the purchase value it was given when the movement was read.
  if (s->TypDok == 100) return;

  // For example, returning 5 when the partly used batch has 3 consumed refills those 3. The
  // remaining 2 then go into the fully consumed batch just before it.
  if ((s->TypDok == 7 && !s->CzyRozliczony) || Jest(s->TypDok, {8, 35, 38})) {
    // Goods coming back: they refill the consumed batches, newest consumed first.
    double q = std::fabs(s->Ilosc);
    const int znak = sign(s->Ilosc);
    // start is the first available batch, so every batch before it is fully consumed. If none has
    // stock left, the walk starts from the last batch.
    int start = n - 1;
    for (int i = 0; i < n; ++i) {
      ZakupRec* l = Partia(zakupy, i);
      if (!Jest(l->TypDok, {4, 7, 8, 18, 100}) && l->IloscPozostala > 0) {
        start = i;
        break;
      }
    }
    const ZakupRec* wzor = nullptr;
    for (int i = start; i >= 0; --i) {
      ZakupRec* l = Partia(zakupy, i);
      if (Jest(l->TypDok, {4, 7, 8, 18, 100})) continue;
      // wzor ends as the oldest eligible batch visited. It is set before the early break, so even
      // an all-refilled return has a template.
      wzor = l;
      if (!(l->Ilosc > 0 && l->Ilosc > l->IloscPozostala)) continue;
      if (q <= 0) break;
      const double jn = l->WartoscNetto / l->Ilosc, jb = l->WartoscBrutto / l->Ilosc;
      cenaN = R2(jn);
      cenaB = R2(jb);
      const double zuzyte = l->Ilosc - l->IloscPozostala;
      double wziete;
      if (q <= zuzyte) {
        l->IloscPozostala += q;
        sumaN += q * jn;
        sumaB += q * jb;
        opis += OpisPartiiFIFO("A", l->DokId, q, znak * R2(q * R2(jn)));
        wziete = q;
        q = 0;
      } else {
        q -= zuzyte;
        sumaN += zuzyte * jn;
        sumaB += zuzyte * jb;
        opis += OpisPartiiFIFO("B", l->DokId, zuzyte, znak * R2(zuzyte * R2(jn)));
        l->IloscPozostala = l->Ilosc;
        wziete = zuzyte;
      }
      if (zapiszPartie) s->Partie.Dodaj(Przeskaluj(*l, znak * wziete));
    }
    // Quantity with no consumed batch left to refill becomes a new batch at the front, the oldest
    // position. It has DokId 0 and the last price used.
    if (q > 0) {
      ZakupRec nowa = wzor ? *wzor : ZakupRec();
      nowa.DokId = 0;
      nowa.Ilosc = q;
      nowa.IloscPozostala = q;
      nowa.CenaNetto = cenaN;
      nowa.CenaBrutto = cenaB;
      nowa.WartoscNetto = q * cenaN;
      nowa.WartoscBrutto = q * cenaB;
      zakupy.Wstaw(0, nowa);
      sumaN += R2(q * cenaN);
      sumaB += R2(q * cenaB);
      opis += OpisPartiiFIFO("C", -1, q, znak * R2(q * cenaN));
    }
    // znak gives the value the sign of the movement, and the result is added to any value already
    // present.
    s->WartoscFIFONetto += znak * sumaN;
    s->WartoscFIFOBrutto += znak * sumaB;
    return;
  }

  // The value is assigned rather than added. When no batch has stock left, dokId stays -2 and the
  // prices stay at CenaEw.
  if (s->Ilosc < 0) {
    // A negative movement not consumed from batches: valued at the oldest available batch.
    int dokId = -2;
    for (int i = 0; i < n; ++i) {
      ZakupRec* l = Partia(zakupy, i);
      if (Jest(l->TypDok, {4, 7, 8, 100}) || !(l->IloscPozostala > 0)) continue;
      CenyPartii(*l, vat, cenaN, cenaB);
      cenaN = R2(cenaN);
      cenaB = R2(cenaB);
      dokId = l->DokId;
      break;
    }
    s->WartoscFIFONetto = R2(s->Ilosc * cenaN);
    s->WartoscFIFOBrutto = R2(s->Ilosc * cenaB);
    opis += OpisPartiiFIFO("D", dokId, s->Ilosc, KvRound(s->Ilosc * cenaN, 0));
    return;
  }

  // An issue: consumes the batches from the oldest.
  double q = s->Ilosc;
  for (int i = 0; i < n && q > 0; ++i) {
    ZakupRec* l = Partia(zakupy, i);
    if (Jest(l->TypDok, {4, 7, 8, 100})) continue;
    // A batch of kinds 14 and 16 dated after the issue leaves the prices as they were.
    if (!((l->TypDok == 14 || l->TypDok == 16) && l->Data > s->Data)) CenyPartii(*l, vat, cenaN, cenaB);
    if (q <= l->IloscPozostala) {
      sumaN += q * cenaN;
      sumaB += q * cenaB;
      opis += OpisPartiiFIFO("E", l->DokId, q, R2(q * cenaN));
      l->IloscPozostala -= q;
      if (zapiszPartie) s->Partie.Dodaj(Przeskaluj(*l, q));
      q = 0;
    } else {
      const double r = l->IloscPozostala;
      sumaN += r * cenaN;
      sumaB += r * cenaB;
      opis += OpisPartiiFIFO("F", l->DokId, r, R2(r * cenaN));
      if (zapiszPartie && r > 0) s->Partie.Dodaj(Przeskaluj(*l, r));
      q -= r;
      l->IloscPozostala = 0;
    }
  }
  // Quantity beyond all stock still available is valued at the last price used and described with
  // DokId -3.
  if (q > 0) {
    sumaN += q * cenaN;
    sumaB += q * cenaB;
    opis += OpisPartiiFIFO("G", -3, q, R2(q * cenaN));
  }
  s->WartoscFIFONetto += sumaN;
  s->WartoscFIFOBrutto += sumaB;
}

// Reads the trace folder from the 32-bit registry view under HKLM, in a subkey named after the
// database. Only ASCII letters, digits and '_' of that name are kept. Any exception is shown and
// yields an empty folder, which turns tracing off.
AnsiString TDmPomBuf::GetLogFIFO() {
  AnsiString wynik;
  try {
    std::unique_ptr<TORXKonfigReg> reg(TORXKonfigReg::KonfigReg(false));
    reg->SetRootKey(HKEY_LOCAL_MACHINE);
    reg->SetAccess(KEY_READ | KEY_WOW64_32KEY);
    AnsiString baza = Wykazy && Wykazy->GetBazaDanych() ? Wykazy->GetBazaDanych()->GetNazwaBazy() : AnsiString();
    AnsiString nazwa =
        TxTools(baza).NoPl().DelAnyOtherChar("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_").GetText();
    if (reg->OpenKeyReadOnly(AnsiString(kGalazORXWin) + "\\RaportyDebug\\" + nazwa)) {
      if (reg->ValueExists("LogFIFO") && reg->GetDataType("LogFIFO") == rdString) {
        wynik = reg->ReadString("LogFIFO");
        // Ending the folder with '/' lets the file name be appended directly.
        if (!wynik.IsEmpty() && wynik.str().back() != '/') wynik += "/";
      }
      reg->CloseKey();
    }
  } catch (const Exception& e) {
    EMException::ShowExceptionNow(&e);
    wynik = AnsiString();
  }
  return wynik;
}

// Two passes. The first nets returns and values every sale-side movement of each item, so helper
// batches are still present while they are consumed. The second removes the helper movements only
// after all valuation is done.
bool TDmPomBuf::WyliczFIFO(ObrMagTowBuf* towary, TFmORXProgress* okno, bool usunPomocnicze, bool zapiszPartie,
                           bool usunZwroty, bool zmniejszPartie) {
  UstawTekst1(okno, KvTekstJezyka(kSekcja, "_fmProgrUstawTekAnsiStri", "Obliczanie wartości w cenach FIFO"));
  UstawTekst2(okno, "0");
  const AnsiString folder = GetLogFIFO();
  AnsiString opis;
  // Checks for abort and updates the progress text on every 100th item only.
  auto kontrola = [&](int i) {
    if (i % 100 != 0) return;
    if (CzyPrzerwac(okno)) Abort();
    UstawTekst2(okno, AnsiString(i));
  };
  for (int i = 0; i < towary->GetIlosc(); ++i) {
    ObrMagTowRec* wiersz = static_cast<ObrMagTowRec*>((*towary)[i]);
    Plik plik;
    if (!folder.IsEmpty())
      plik.Open(folder + "fifo_" + AnsiString(wiersz->TowId) + ".txt", Plik::OpenAlways, 0xC0000000u);
    PowiazZwrotyFIFO(wiersz, usunZwroty, zmniejszPartie);
    for (int j = 0; j < wiersz->Sprzedaze.GetIlosc(); ++j) {
      SprzedRec* s = static_cast<SprzedRec*>(wiersz->Sprzedaze[j]);
      // opis is reset by RozliczRozchodFIFO, so each trace line describes only its own movement.
      RozliczRozchodFIFO(wiersz, s, zapiszPartie, opis);
      if (plik.IsOpen())
        plik.BinaryPuts(Data2String(s->Data) + "; DokId: " + AnsiString(s->DokId) +
                        KvTekstJezyka(kSekcja, "str_00001", "; Ilość: ") + Format("%5.3lf", s->Ilosc) +
                        KvTekstJezyka(kSekcja, "str_00002", "; Wartość: ") + Format("%4.2lf", s->WartoscFIFONetto) +
                        KvTekstJezyka(kSekcja, "str_00003", " Rozliczenie: ") + opis);
    }
    kontrola(i);
    plik.Close();
  }
  for (int i = 0; i < towary->GetIlosc(); ++i) {
    ObrMagTowRec* wiersz = static_cast<ObrMagTowRec*>((*towary)[i]);
    // Walks backwards so that a removal never shifts an index still to be visited.
    for (int j = wiersz->Sprzedaze.GetIlosc() - 1; j >= 0; --j)
      if (static_cast<SprzedRec*>(wiersz->Sprzedaze[j])->Pomocniczy) wiersz->Sprzedaze.Usun(j);
    for (int j = wiersz->Zakupy.GetIlosc() - 1; j >= 0; --j) {
      ZakupRec* z = Partia(wiersz->Zakupy, j);
      // A helper batch is dropped when asked, or in any case once it is fully consumed.
      if (z->Pomocniczy && (usunPomocnicze || z->IloscPozostala == 0)) wiersz->Zakupy.Usun(j);
    }
    kontrola(i);
  }
  return true;
}
