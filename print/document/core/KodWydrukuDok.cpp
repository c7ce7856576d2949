// The print forms of the document kinds, one row per kind: the print kind, the merge mode and
// the code, with the rule that picks a variant where the document's values choose one and the
// currency test that appends "WAL".
#include "print/document/core/KodWydrukuDok.h"

#include <iterator>

namespace {

using C = TCechyKoduWydruku;
using K = TKodWydruku;

// Which currency flag of the features decides the "WAL" suffix of a row; bezWaluty never adds it.
enum Waluta { bezWaluty, wObcej, wZakupu, wSprzedazy };

// One document kind: its print kind, merge mode and default code, the currency test, and an
// optional rule run after the defaults are set, which may change the code or set the print kind to
// rwBrak.
struct Wiersz {
  int typDok, rodzaj, scalanie;
  const char* kod;
  Waluta waluta;
  void (*regula)(const C&, K&);
};

// An MW document of a purchase merges its positions; one of a sale does not.
void WgMW(const C& c, K& k, const char* zakup, const char* sprzedaz, int scalanieZakupu) {
  // Kinds 63 and 117 pass scBrak here, so neither of their variants merges positions; kinds 6, 7
  // and 80 pass scZakup.
  k.Kod = c.ZakupMW ? zakup : sprzedaz;
  k.Scalanie = c.ZakupMW ? scalanieZakupu : scBrak;
}

// Purchase invoices and their corrections: the VAT RR forms, the currency purchase forms
// (a currency purchase kind: 4, 5, any other) and the two forms of kinds 6 and 7; else no form.
void FakturaZakupu(const C& c, K& k, const char* const (&kody)[8]) {
  // The tests are checked in order, so a VAT RR invoice takes its RR form even when it is also a
  // currency purchase. Index layout: 0 RR02, 1 RR, 2 RR03, 3 kind 4, 4 kind 5, 5 other currency
  // kinds, 6 kind 6, 7 kind 7. Example: a currency purchase of kind 5 on an invoice gives "FWIMP".
  if (c.FakturaVatRR)
    k.Kod = c.WydrukVatRR02 ? kody[0] : kody[1];
  else if (c.FakturaVatRR03)
    k.Kod = kody[2];
  else if (c.ZakupWalutowy)
    k.Kod = c.RodzajZakupu == 4 ? kody[3] : c.RodzajZakupu == 5 ? kody[4] : kody[5];
  else if (c.RodzajZakupu == 6 || c.RodzajZakupu == 7)
    k.Kod = kody[c.RodzajZakupu == 6 ? 6 : 7];
  else
    k.Rodzaj = rwBrak;
}

// Both tables follow the index layout of FakturaZakupu; rows 31 and 32 pass them in.
const char* const kFakturaZakupu[8] = {"VATRR_02", "VATRR", "VATRR_03", "FW_V0", "FWIMP", "FWEWN", "FDOO", "FDPP"};
const char* const kKorektaZakupu[8] = {"KORRR_02", "KORRR", "KORRR_03", "FKORW_V0",
                                       "FKORWIMP", "FKORWEWN", "FKORDOO", "FKORDPP"};

// The forms of sale invoices and their corrections by sale kind: the code, its zero-VAT
// variant (export of goods) and whether a currency variant exists. Kind 0 stands for every kind
// not listed.
struct FormaSprzedazy {
  int rodzaj;
  const char *faktura, *fakturaZerowy;
  bool fakturaWal;
  const char *korekta, *korektaZerowy;
  bool korektaWal;
};

// The kind 0 row must stay last: FormaWgSprzedazy starts from the last element as the fallback for
// unlisted sale kinds, such as 7, which print as FODB.
const FormaSprzedazy kFormySprzedazy[] = {
    {1, "RODB", nullptr, true, "FKORODB", nullptr, true},
    {2, "FODBEU", nullptr, true, "FKOREU", nullptr, false},
    {3, "FODBEXPU", nullptr, true, "FKOREXPU", nullptr, false},
    {4, "FODBOO", nullptr, false, "FKORODBOO", nullptr, false},
    {5, "FODBEXPT", "FODBEXPTWSAD", true, "FKOREXPT", "FKOREXPTWSAD", false},
    {6, "FODBPP", nullptr, true, "FKORODBPP", nullptr, true},
    {8, "FODBSZ", nullptr, true, "FKORODBSZ", nullptr, true},
    {0, "FODB", nullptr, true, "FKORODB", nullptr, true},
};

// The loop keeps the last row whose kind matches. The zero-VAT variant is used only where the row
// has one. Example: a sale invoice of kind 5 with zero VAT in a foreign currency gives
// "FODBEXPTWSADWAL", while its correction gives "FKOREXPTWSAD" with no suffix. Rows 33 and 34 use
// bezWaluty, so the suffix is added only here.
void FormaWgSprzedazy(const C& c, K& k, bool korekta) {
  const FormaSprzedazy* f = &kFormySprzedazy[std::size(kFormySprzedazy) - 1];
  for (const FormaSprzedazy& w : kFormySprzedazy)
    if (w.rodzaj == c.RodzajSprzedazy) f = &w;
  const char* zerowy = korekta ? f->korektaZerowy : f->fakturaZerowy;
  k.Kod = c.ZerowyVAT && zerowy ? zerowy : korekta ? f->korekta : f->faktura;
  if ((korekta ? f->korektaWal : f->fakturaWal) && c.WalutaSprzedazy) k.Kod += "WAL";
}

// Cash receipts and payments: a payment form 1 document, a compensation, or the ordinary one
// that prints the document's exchange-rate list.
void DokumentKasowy(const C& c, K& k) {
  // Payment form 1 wins over compensation. FormaKompensaty is true only for kind 51, because
  // KodWydruku computes it only for that kind.
  if (c.FormaPlatnosci == 1) {
    k.Kod = c.Wplata ? "PLP" : "PLW";
  } else if (c.FormaKompensaty) {
    k.Kod = c.Wplata ? "KKP" : "KKW";
    k.Kompensata = true;
  } else {
    k.Kod = c.Wplata ? "KP" : "KW";
    k.ListaKursow = true;
  }
}

// Bank type 5 (compensation) and type 2 are tested before the payment kind; payment kind 0 prints
// BP and any other kind BW, each with "SP" inserted for split payment.
void OperacjaBankowa(const C& c, K& k) {
  if (c.TypPlatnosciBank == 5) {
    k.Kod = "BKom";
    k.Kompensata = true;
  } else if (c.TypPlatnosciBank == 2) {
    k.Kod = "BT";
  } else if (c.RodzajPlatnosciBank == 0) {
    k.Kod = c.SplitPayment ? "BPSP" : "BP";
  } else {
    k.Kod = c.SplitPayment ? "BWSP" : "BW";
  }
}

// An unlisted operation type means no form; KodWydrukuDokumentu then clears the code. A payment
// currency id of 0 or more appends "W", so type 2 with currency id 0 gives "SRW".
void OperacjaSejfowa(const C& c, K& k) {
  switch (c.TypOperacjiSejfowej) {
    case 1: case 4: k.Kod = "SW"; break;
    case 0: case 3: k.Kod = "SP"; break;
    case 2: k.Kod = "SR"; break;
    default: k.Rodzaj = rwBrak; return;
  }
  if (c.WalIdPlatnosci >= 0) k.Kod += "W";
}

// Both parameters on give ROZZMKASOK; each one alone gives its own variant.
void RozliczenieZmiany(const C& c, K& k) {
  k.Kod = c.Parametr736 && c.Parametr735 ? "ROZZMKASOK"
          : c.Parametr735                ? "ROZZMKASK"
          : c.Parametr736                ? "ROZZMKASO"
                                         : "ROZZMKAS";
}

// The lookup takes the first row of the document's kind, so each kind must appear only once. Kinds
// with no row keep print kind rwBrak and an empty code. Row 44 gives an empty code with print kind
// rwDokument when the card kind is neither 0 nor 1.
const Wiersz kWiersze[] = {
    {1, rwDokument, scBrak, "OBROPAK", wObcej, [](const C& c, K& k) { if (c.ObrOpakAutomatyczny) k.Kod = "AUTOOBROP"; }},
    {2, rwPrzyjecie, scZakup, "PZ", wZakupu, nullptr},
    {3, rwDokument, scZakup, "MP", bezWaluty, nullptr},
    {4, rwDokument, scZakup, "ZWDOST", wZakupu, nullptr},
    {5, rwDokument, scBrak, "WZ", bezWaluty, nullptr},
    {6, rwDokument, scBrak, "", bezWaluty, [](const C& c, K& k) { WgMW(c, k, "MWZAK", "MWSP", scZakup); }},
    {7, rwDokument, scBrak, "", bezWaluty, [](const C& c, K& k) { WgMW(c, k, "ZWODBZAK", "ZWODB", scZakup); }},
    {8, rwDokument, scBrak, "ZWPAR", bezWaluty, [](const C& c, K& k) { if (c.InterpretacjaZwrotu == 5) k.Kod = "ZWPAR450"; }},
    {9, rwDokument, scZakup, "PW", bezWaluty, [](const C& c, K& k) { if (c.ZPlanuProdukcji) k.Kod = "PWProd"; }},
    {10, rwDokument, scZakup, "RW", bezWaluty, [](const C& c, K& k) { if (c.ZPlanuProdukcji) k.Kod = "RWProd"; }},
    {11, rwDokument, scBrak, "MM", bezWaluty, nullptr},
    {14, rwBilansOtwarcia, scBrak, "BO", bezWaluty, nullptr},
    {15, rwDokument, scBrak, "ROZL_UZN", bezWaluty, [](const C& c, K& k) { if (c.Wplata) k.Kod = "ROZL_OBC"; }},
    {16, rwBilansOtwarcia, scBrak, "REM", bezWaluty, nullptr},
    {17, rwBilansOtwarcia, scBrak, "REM", bezWaluty, nullptr},
    {18, rwDokument, scBrak, "PRZEC", bezWaluty, nullptr},
    {21, rwDokument, scBrak, "ZAMDF", bezWaluty, [](const C& c, K& k) { if (c.Detaliczny) k.Kod = "SPDET"; }},
    {23, rwDokument, scBrak, "STR", bezWaluty, nullptr},
    {24, rwDokument, scBrak, "REKL", bezWaluty, nullptr},
    {25, rwDokument, scBrak, "REC", bezWaluty, nullptr},
    {26, rwRozbicieDostawy, scZakup, "ROZBDOST", wZakupu, nullptr},
    {27, rwDokument, scZakup, "WYMTOW", bezWaluty, nullptr},
    {28, rwDokument, scBrak, "WZPAR", bezWaluty, nullptr},
    {31, rwDokument, scBrak, "", bezWaluty, [](const C& c, K& k) { FakturaZakupu(c, k, kFakturaZakupu); }},
    {32, rwDokument, scBrak, "", bezWaluty, [](const C& c, K& k) { FakturaZakupu(c, k, kKorektaZakupu); }},
    {33, rwDokument, scFakturaSprzedazy, "", bezWaluty, [](const C& c, K& k) { FormaWgSprzedazy(c, k, false); }},
    {34, rwKorektaFaktury, scBrak, "", bezWaluty, [](const C& c, K& k) { FormaWgSprzedazy(c, k, true); }},
    {36, rwDokument, scBrak, "FPAR", bezWaluty, [](const C& c, K& k) { if (c.Tekst214 != 0) k.Kod = "FZBITEPAR"; }},
    {37, rwKorektaFaktury, scBrak, "FKORPAR", bezWaluty, nullptr},
    {40, rwDokument, scBrak, "PROFORMA", wSprzedazy, nullptr},
    {43, rwDokument, scBrak, "NOTA_UZN", bezWaluty, [](const C& c, K& k) { if (c.Wplata) k.Kod = "NOTA_OBC"; }},
    {44, rwDokument, scBrak, "", bezWaluty,
     [](const C& c, K& k) { k.Kod = c.RodzajKartyPrzewozu == 0 ? "KT_PRZEW" : c.RodzajKartyPrzewozu == 1 ? "WYDWORDRS" : ""; }},
    {48, rwPotwierdzenieZamowienia, scBrak, "POTWZAM", bezWaluty, nullptr},
    {49, rwDokument, scBrak, "ZAMODB", wSprzedazy, nullptr},
    {50, rwDokument, scBrak, "ZAM", bezWaluty, nullptr},
    {51, rwDokument, scBrak, "", bezWaluty, DokumentKasowy},
    {54, rwDokument, scBrak, "", bezWaluty,
     [](const C& c, K& k) { k.Kod = c.Wplata ? "KPdf" : c.WalIdPlatnosci < 0 ? "KWdf" : "KWdfWal"; }},
    {55, rwDokument, scBrak, "WP_LOJAL", bezWaluty, nullptr},
    {56, rwDokument, scBrak, "", bezWaluty, RozliczenieZmiany},
    {61, rwDokument, scBrak, "CENTRZAM", bezWaluty, nullptr},
    {63, rwDokument, scBrak, "", bezWaluty, [](const C& c, K& k) { WgMW(c, k, "CENTRMWZAK", "CENTRMWSP", scBrak); }},
    {71, rwDokument, scBrak, "CPLANPROD", bezWaluty, nullptr},
    {75, rwDokument, scBrak, "SPRZ_WIN", bezWaluty, nullptr},
    {76, rwDokument, scBrak, "ZWR_WIN", bezWaluty, nullptr},
    {78, rwDokument, scBrak, "PRZES", bezWaluty, nullptr},
    {80, rwDokument, scBrak, "", bezWaluty, [](const C& c, K& k) { WgMW(c, k, "ROZBWYDZAK", "ROZBWYDSP", scZakup); }},
    {81, rwDokument, scBrak, "DOSTPRAS", bezWaluty, nullptr},
    {82, rwDokument, scBrak, "ROZLPRAS", bezWaluty, nullptr},
    {86, rwDokument, scBrak, "CKTRKTDST", bezWaluty, nullptr},
    {87, rwDokument, scBrak, "KTRKTDST", bezWaluty, nullptr},
    {88, rwDokument, scBrak, "PRZESGRT", bezWaluty, nullptr},
    {91, rwDokument, scBrak, "DP", bezWaluty, nullptr},
    {92, rwDokument, scBrak, "STANSTAC", bezWaluty, nullptr},
    {100, rwDokument, scBrak, "ZMSTVAT", bezWaluty, nullptr},
    {115, rwDokument, scBrak, "KALKULACJA", bezWaluty, [](const C& c, K& k) { if (c.KalkulacjaJakoReceptura) k.Kod = "KALKREC"; }},
    {117, rwDokument, scBrak, "", bezWaluty, [](const C& c, K& k) { WgMW(c, k, "MWMAGCENTRZAK", "MWMAGCENTRSP", scBrak); }},
    {119, rwDokument, scBrak, "KALKZAM", bezWaluty, nullptr},
    {121, rwDokument, scBrak, "", bezWaluty, OperacjaBankowa},
    {123, rwDokument, scBrak, "WYC_BANK", bezWaluty, nullptr},
    {124, rwDokument, scBrak, "LISTA_PLAC", bezWaluty, nullptr},
    {126, rwDokument, scBrak, "PLANZMSTVAT", bezWaluty, nullptr},
    {127, rwDokument, scBrak, "KTRDILOSC", bezWaluty, nullptr},
    {128, rwDokument, scBrak, "CKTRDILOSC", bezWaluty, nullptr},
    {138, rwDokument, scBrak, "CENTRZAM", bezWaluty, nullptr},
    {140, rwDokument, scBrak, "", bezWaluty, OperacjaSejfowa},
    {141, rwDokument, scBrak, "WEZW_DO_ZAPL", bezWaluty, nullptr},
    {142, rwDokument, scBrak, "NOTA_ODSET", bezWaluty, nullptr},
};

// A row whose test is bezWaluty reaches the default branch and never gets the suffix.
bool WWalucie(const C& c, Waluta w) {
  switch (w) {
    case wObcej: return c.WalutaObca;
    case wZakupu: return c.WalutaZakupu;
    case wSprzedazy: return c.WalutaSprzedazy;
    default: return false;
  }
}

}  // namespace

// Example: kind 2, a purchase in a foreign currency, gives rwPrzyjecie, scZakup and "PZWAL".
// Without a matching row the defaults of TKodWydruku are returned.
TKodWydruku KodWydrukuDokumentu(const TCechyKoduWydruku& c) {
  TKodWydruku k;
  for (const Wiersz& w : kWiersze) {
    if (w.typDok != c.TypDok) continue;
    k.Rodzaj = w.rodzaj;
    k.Scalanie = w.scalanie;
    k.Kod = w.kod;
    if (w.regula) w.regula(c, k);
    if (WWalucie(c, w.waluta)) k.Kod += "WAL";
    // This runs after the suffix is added, so a form a rule turned off never comes back as "WAL".
    if (k.Rodzaj == rwBrak) k.Kod = AnsiString();
    break;
  }
  return k;
}
