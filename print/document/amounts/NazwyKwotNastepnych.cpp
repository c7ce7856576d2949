// The amounts of the printed document and of its following documents through the names
// "RZK<amount>_<number>": the amount name chooses the column, the number the document.
#include <cstdlib>
#include <string>

#include "platform/suite/ORXDokument.h"
#include "print/document/amounts/ORXNazwyKwot.h"
#include "print/document/core/ORXPrintError.h"
#include "print/document/amounts/ORXWyrazeniaWydrukuDok.h"

namespace {

using TW = TORXWyrazeniaWydrukuDok;
using TK = TORXKwotyDokumentu;

// The following document of each number from 2 on: its kind, and whether its absence gives
// 0 (else it is an error).
struct TNastepny {
  // Document kind passed to DokNastepny to find the following document of this number.
  int typDok;
  // When true, a missing document makes every amount of this number 0; when false, the missing
  // document raises print error 4006.
  bool brakToZero;
};
// Entry i belongs to number i + 2, so the 29 entries cover numbers 2 to 30. Number 1 is the
// printed document itself and has no entry.
const TNastepny kNastepne[] = {
    {57, false},  {58, false},  {94, false},  {95, false},  {96, false},  {97, false},  {98, false},
    {102, true},  {103, true},  {104, true},  {105, true},  {106, true},  {107, true},  {108, true},
    {109, true},  {110, true},  {145, true},  {145, true},  {147, true},  {148, true},  {149, true},
    {150, true},  {151, true},  {152, true},  {153, true},  {154, true},  {155, true},  {157, true},
    {158, true},
};

// An amount name's prefix paired with the function that reads that amount from the document the
// number resolved to.
struct TKwotaNastepnego {
  const char* przedrostek;
  // Gets the expressions object and the resolved document, and reads either the document directly
  // or its amounts through GetKwoty.
  double (*wartosc)(TW& w, TDmORXDokument* d);
};

// N counts from 1, so Kwota<1> reads Kwoty[0] and "KWOTA16_" reads Kwoty[15].
template <int N>
double Kwota(TW& w, TDmORXDokument* d) { return w.GetKwoty(d).Kwoty[N - 1]; }
// Also counts from 1: "PARAM6_" reads Parametry[5].
template <int N>
double Param(TW& w, TDmORXDokument* d) { return w.GetKwoty(d).Parametry[N - 1]; }
// Reads one double member of the document's amounts, chosen by a member pointer;
// Kol<&TK::NettoMag> gives its NettoMag.
template <double TK::*Pole>
double Kol(TW& w, TDmORXDokument* d) { return w.GetKwoty(d).*Pole; }
// Adds up every currency of the document: the document-currency amount when pln is true, the
// currency amount otherwise. A document without currencies gives 0.
double Waluty(TDmORXDokument* d, bool pln) {
  TDmORXDokWaluty* wal = d->GetWaluty();
  double suma = 0;
  for (int i = 0; i < wal->GetIloscWalut(); ++i) suma += pln ? wal->GetDokKwota(i) : wal->GetWalKwota(i);
  return suma;
}

// Searched in order by prefix. Each prefix ends in '_', so "NETTO_" cannot match "NETTOUSLUGI_2"
// and "KWOTA1_" cannot match "KWOTA10_2".
const TKwotaNastepnego kKwoty[] = {
    {"KWOTA1_", Kwota<1>},   {"KWOTA2_", Kwota<2>},   {"KWOTA3_", Kwota<3>},   {"KWOTA4_", Kwota<4>},
    {"KWOTA5_", Kwota<5>},   {"KWOTA6_", Kwota<6>},   {"KWOTA7_", Kwota<7>},   {"KWOTA8_", Kwota<8>},
    {"KWOTA9_", Kwota<9>},   {"KWOTA10_", Kwota<10>}, {"KWOTA11_", Kwota<11>}, {"KWOTA12_", Kwota<12>},
    {"KWOTA13_", Kwota<13>}, {"KWOTA14_", Kwota<14>}, {"KWOTA15_", Kwota<15>}, {"KWOTA16_", Kwota<16>},
    {"NETTO_", [](TW&, TDmORXDokument* d) { return d->GetNetto(); }},
    {"PODATEK_", [](TW&, TDmORXDokument* d) { return d->GetPodatek(); }},
    {"NETTOUSLUGI_", Kol<&TK::NettoUslugi>},
    {"PODATEKUSLUGI_", Kol<&TK::PodatekUslugi>},
    {"NETTODET_", Kol<&TK::NettoDet>},
    {"PODATEKDET_", Kol<&TK::PodatekDet>},
    {"NETTOMAG_", Kol<&TK::NettoMag>},
    {"PODATEKMAG_", Kol<&TK::PodatekMag>},
    {"NETTODETUSLUGI_", Kol<&TK::NettoDetUslugi>},
    {"PODATEKDETUSLUGI_", Kol<&TK::PodatekDetUslugi>},
    {"NETTOMAGUSLUGI_", Kol<&TK::NettoMagUslugi>},
    {"PODATEKMAGUSLUGI_", Kol<&TK::PodatekMagUslugi>},
    {"PARAM1_", Param<1>},   {"PARAM2_", Param<2>},   {"PARAM3_", Param<3>},   {"PARAM4_", Param<4>},
    {"PARAM5_", Param<5>},   {"PARAM6_", Param<6>},
    {"OPCJA3_", [](TW& w, TDmORXDokument* d) { return static_cast<double>(w.GetKwoty(d).Opcje[2]); }},
    {"OPCJA4_", [](TW& w, TDmORXDokument* d) { return static_cast<double>(w.GetKwoty(d).Opcje[3]); }},
    {"SWALUTYPLN_", [](TW&, TDmORXDokument* d) { return Waluty(d, true); }},
    {"SWALUTY_", [](TW&, TDmORXDokument* d) { return Waluty(d, false); }},
};

// A whole number of decimal digits, -1 otherwise.
int Numer(const std::string& t) {
  // At most 9 digits keeps the value under 1,000,000,000, so atoi cannot overflow an int. An empty
  // text, a sign or an inner space gives -1.
  if (t.empty() || t.size() > 9 || t.find_first_not_of("0123456789") != std::string::npos) return -1;
  return std::atoi(t.c_str());
}

}  // namespace

// The int and bool parameters are not read. Example: "NETTO_2" splits at its first '_' and gives
// number 2; that resolves the kind 57 document, whose GetNetto is returned.
double GetKwotaDokumentuNastepnego(TORXWyrazeniaWydrukuDok& w, const std::string& nazwa, int, bool) {
  size_t i = nazwa.find('_');
  // A name with no '_', or one that starts with '_', is not a following-document amount and gives
  // 0 rather than an error.
  if (i == std::string::npos || i < 1) return 0;
  // Only the text after the first '_' is trimmed and parsed, so "NETTO_ 12 " gives number 12.
  int n = Numer(AnsiString(nazwa.substr(i + 1)).Trim().str());
  if (n < 0) throw EORXPrintError(4006, AnsiString(nazwa));
  TDmORXWydrukDok* m = w.GetModul();
  TDmORXDokument* d = nullptr;
  // Number 0 and numbers above 30 match neither branch. They leave d null and raise error 4006
  // below.
  if (n == 1) {
    d = m->FDokument;
  } else if (n >= 2 && n <= 30) {
    const TNastepny& nast = kNastepne[n - 2];
    // Number 3 gives 0 without FPrawo74, before its document is looked for.
    if (n == 3 && !m->FPrawo74) return 0;
    d = m->DokNastepny(nast.typDok);
    // The document is resolved before the prefix is checked, so a missing document with brakToZero
    // gives 0 even for an unknown amount name.
    if (!d && nast.brakToZero) return 0;
  }
  if (!d) throw EORXPrintError(4006, AnsiString(nazwa));
  // The first entry whose prefix begins the name wins. A name that matches none raises error 4006.
  for (const TKwotaNastepnego& k : kKwoty)
    if (nazwa.compare(0, std::char_traits<char>::length(k.przedrostek), k.przedrostek) == 0) return k.wartosc(w, d);
  throw EORXPrintError(4006, AnsiString(nazwa));
}
