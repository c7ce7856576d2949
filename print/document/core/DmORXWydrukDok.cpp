// TDmORXWydrukDok: what the constructor loads, the members the macros share and the readers
// that reach into the document model (addresses, exchange rates, amounts in words, texts
// asked for the printout, the cash-shift currency table).
#include "print/document/core/DmORXWydrukDok.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/brk/DateTools.h"
#include "platform/brk/MLgTools.h"
#include "platform/brk/NumberTools.h"
#include "platform/brk/TxTools.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXDaneDodatkoweDok.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXDokumentWalutowy.h"
#include "platform/suite/ORXFakturyZaliczkowe.h"
#include "platform/suite/ORXPartieDokumentu.h"
#include "platform/suite/ORXKontrahent.h"
#include "platform/suite/ORXKwotaSlownie.h"
#include "platform/suite/ORXListyTekstowDok.h"
#include "platform/suite/ORXNominaly.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "platform/suite/ORXRozbicieDok.h"
#include "platform/suite/ORXRozliczenieFaktury.h"
#include "platform/suite/ORXSzczegoloweFormyPlatnosci.h"
#include "platform/db/KMQuery.h"
#include "platform/suite/ORXOknaWydruku.h"
#include "platform/suite/ORXTekstyWartosci.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/suite/ORXZapytanie.h"
#include "print/document/macros/MakraWydrukuDok.h"
#include "platform/suite/ORXPlatnosciKasowe.h"
#include "print/document/core/ORXPrintError.h"
#include "print/document/amounts/ORXWyrazeniaWydrukuDok.h"

namespace {

// Kinds of the linked documents of a cash-shift settlement, in slot order.
const int kTypyZmiany[28] = {57, 58, 94, 95, 96, 97, 98, 102, 103, 104, 105, 106, 107, 108,
                             109, 110, 145, 147, 148, 149, 150, 151, 152, 153, 154, 155, 157, 158};

// Builds a model object bound to the lists and reads record `id` into it; the caller owns the
// result.
template <class T>
std::unique_ptr<T> Element(TDmORXWDWykazy* wykazy, int id) {
  auto e = std::make_unique<T>(nullptr, wykazy);
  e->Czytaj(id);
  return e;
}

// -1 for a blank or non-numeric text, which the address code takes as no addresses or an invalid
// choice.
int NaLiczbe(const AnsiString& s) { return s.Trim().ToIntDef(-1); }

}  // namespace

// The print date is taken once, at construction. The prepaid invoices helper is made before
// Wczytaj fills the rest.
TDmORXWydrukDok::TDmORXWydrukDok(TDmORXWDWykazy* wykazy, TDmORXDokument* dokument, bool cennik)
    : FDokument(dokument), FCennik(cennik), FPozycjeLinii(100), FPozycjeLinii2(100), wykazy_(wykazy) {
  FDataWydruku = Now();
  FFakturyZaliczkowe = std::make_unique<TORXFakturyZaliczkowe>(wykazy);
  Wczytaj();
}

TDmORXWydrukDok::~TDmORXWydrukDok() = default;

// The data the macros read, from the document model: its counterparty, payer and the
// company, the user who made it, its warehouse (and the target warehouse of a transfer's
// following document), till, bank account and bank, the invoice that settles it, the
// following document of a correction, the default currency, the settled documents counted
// by kind, the rights that govern personal data and the configuration switches.
void TDmORXWydrukDok::Wczytaj() {
  TDmORXDokument& d = *FDokument;
  FTypDok = d.GetTypDok();
  // Price lists and stock-taking sheets number their lines by print line, not by position.
  FBezCen = FCennik || FTypDok == 14 || FTypDok == 16 || FTypDok == 17 || FTypDok == 88;
  // The rate and the currency invoice are dated by the document until something dates them.
  FDataKursu = FDataDokWaluty = d.GetData();
  FCzyKSeF = wykazy_->Przelaczniki().ObslugaKSeF;
  FKontrahent = Element<TDmORXKontrahent>(wykazy_, d.GetKontrId());
  // These seven holders start empty. Of them only the external counterparty is read here, and only
  // when the document names one (id 0 or more).
  for (auto* k : {&FPlatnik, &FSklep, &FKontrahentExt, &FKontrahentPrzed, &FKontrahentPo, &FPlatnikPrzed, &FPlatnikPo})
    *k = std::make_unique<TDmORXKontrahent>(nullptr, wykazy_);
  if (d.GetExtKontrId() >= 0) FKontrahentExt->Czytaj(d.GetExtKontrId());
  FFirma = std::make_unique<TDmORXKontrahent>(nullptr, wykazy_);
  FUzytkownik = std::make_unique<TDmORXUzytkownik>(nullptr, wykazy_);
  FMagazyn = std::make_unique<TDmORXMagazyn>(nullptr, wykazy_);
  FMagazyn2 = std::make_unique<TDmORXMagazyn>(nullptr, wykazy_);
  FKasa = std::make_unique<TDmORXKasa>(nullptr, wykazy_);
  FKontoBankowe = std::make_unique<TDmORXKontoBankowe>(nullptr, wykazy_);
  FBank = std::make_unique<TDmORXBank>(nullptr, wykazy_);
  // Runs after the company, user, warehouse, till, account and bank holders exist, and before the
  // second account and bank are made.
  WczytajWystawce();
  FKontoBankowe2 = std::make_unique<TDmORXKontoBankowe>(nullptr, wykazy_);
  FBank2 = std::make_unique<TDmORXBank>(nullptr, wykazy_);
  WczytajOplate();
  WczytajOznaczenieDowodu();
  WczytajListyRozliczanych();
  WczytajNumerWydania();
  WczytajPlatnosci();
  WczytajDokumentRozliczajacy();
  WczytajAkcyze();
  WczytajDostaweIZwrot();
  // Only kind 56 gets the two detailed payment form lists, built with 0 and 1.
  if (FTypDok == 56) {
    FSzczegFormyPlatnosci = std::make_shared<TORXSzczegoloweFormyPlatnosci>(wykazy_, 0);
    FSzczegFormyPlatnosci2 = std::make_shared<TORXSzczegoloweFormyPlatnosci>(wykazy_, 1);
  }
  WczytajDokumentyReklamacji();
  // The kind-specific passes run only after the counterparty, payment and settlement reads above.
  if (FTypDok == 88) PoliczIlosci();
  if (FTypDok == 115) PoliczKalkulacje();
  if (FTypDok == 44) ZbierzPozycjeRozliczanych();
  if (FTypDok == 123) DodajWierszeProwizjiIOdsetek();
  TDmORXWaluta dom(nullptr, wykazy_);
  // With no default currency found, the home currency fields keep their earlier values.
  // FWalutaDomTekst3 and FWalutaDomSkrot both take GetSkrot1.
  if (dom.CzytajDomyslna()) {
    FWalutaDomId = dom.GetId();
    FWalutaDomKod = dom.GetKod();
    FWalutaDomTekst3 = dom.GetSkrot1();
    FWalutaDomSkrot = dom.GetSkrot1();
    FWalutaDomTekst4 = dom.GetSkrot100();
  }
  // The symbol stays "€" unless the document's currency is read and its code is not EUR; then that
  // code is shown.
  FSymbolWaluty = "€";
  if (d.GetWalId() > 0) {
    TDmORXWaluta w(nullptr, wykazy_);
    w.Czytaj(d.GetWalId());
    if (!w.GetNowy() && !w.GetKod().SameText("EUR")) FSymbolWaluty = w.GetKod();
    // Only kinds 2, 31 and 32 with a rate table take a rate. When the table has a meaning for the
    // currency, FKurs and FDataKursu come from it; the currency code is set even when none is
    // found.
    if (d.GetKursy()->GetIlosc() > 0 && (FTypDok == 2 || FTypDok == 31 || FTypDok == 32)) {
      int z = d.GetKursy()->ZnajdzKolejneZnaczenieWaluty(d.GetWalId());
      if (z >= 0) {
        FKurs = d.GetKursy()->GetKurs(z);
        FDataKursu = d.GetKursy()->GetData(z);
      }
      FKodWaluty = w.GetKod();
    }
  }
  WczytajWaluteZakupu();
  WczytajFaktureZakupu();
  WczytajDokumentyNastepne();
  auto prawa = wykazy_->GetBazaDanych()->GetUprawnienia();
  // Without a rights set both flags stay false.
  FPrawo74 = prawa && prawa->Contains(74);
  FPrawoOsobaFizyczna = prawa && prawa->Contains(268);
  // A counterparty that was not read counts as shown.
  FPokazKontr = FKontrahent->GetNowy() || CzyPokazacKontrahenta(*FKontrahent);
  WczytajKopieKontrahentow();
  FStawkaVat = static_cast<int16_t>(wykazy_->Parametr(183)->GetAsInteger());
  // A breakdown with tax at one rate only names the rate.
  {
    const TDmORXRozbicieDok& r = *d.GetRozbicie();
    int opodatkowane = 0, stawka = 0;
    // Counts rates with non-zero tax. Example: 23 with tax and 8 with tax 0 give one taxed rate,
    // so FStawkaVat becomes 23; two taxed rates keep parameter 183.
    for (int i = 0; i < r.GetIloscStawek(); ++i)
      if (r.GetPodatek(i) != 0) ++opodatkowane, stawka = r.GetStawka(i);
    if (opodatkowane == 1) FStawkaVat = static_cast<int16_t>(stawka);
  }
  FParametr433 = wykazy_->Parametr(433)->GetAsInteger();
  FParametr434 = wykazy_->Parametr(434)->GetAsInteger();
  FParametr816 = wykazy_->Parametr(816)->GetAsInteger() == 1;
  WczytajNiezaplacone();
  WczytajNumeryParagonow();
  WczytajDaneLotu();
  PoliczRozliczane();
  // Batch numbers and the asked texts start empty on each load.
  FNumeryPartii.clear();
  CzyscTeksty();
}

void TDmORXWydrukDok::CzyscTeksty() {
  // Ten slots, one for each text meaning 71 to 80 in PobierzTekstDokumentu.
  for (int i = 0; i < 10; ++i) {
    FTekstUstawiony[i] = false;
    FTeksty[i] = AnsiString();
  }
}

TDmORXDokument* TDmORXWydrukDok::GetDokumentPozycji() const {
  // The replacement document wins over the current packaging document, which wins over the
  // collective one; the document itself comes last.
  if (FDokumentZastepczy) return FDokumentZastepczy;
  if (FAutoObrOpakBiezacy) return FAutoObrOpakBiezacy;
  if (FDokumentZbiorczy) return FDokumentZbiorczy;
  return FDokument;
}

// Follows GetDokumentPozycji, so the positions change whenever a replacement, packaging or
// collective document is set.
TDmORXPozycjeDok* TDmORXWydrukDok::GetPozycje() { return GetDokumentPozycji()->GetPozycje(); }

TORXRozliczenieFaktury* TDmORXWydrukDok::GetRozliczenieFaktury() {
  // Built on first use against the printed document itself, not the one GetDokumentPozycji picks,
  // and kept for the object's life.
  if (!rozliczenieFaktury_) {
    // Kept before it is filled: a failure while reading does not build it a second time.
    rozliczenieFaktury_ = std::make_unique<TORXRozliczenieFaktury>(FDokument);
    rozliczenieFaktury_->OdswiezRozliczenia();
    rozliczenieFaktury_->PrzygotujFormyPlatnORXWWgDni();
    rozliczenieFaktury_->PrzygotujFormyPlatnVarnokWWgDni();
  }
  return rozliczenieFaktury_.get();
}

TORXListyTekstowDok* TDmORXWydrukDok::GetListyTekstow() {
  // Built once, on the first call, so the counterparty-or-payer choice is fixed then. A result
  // below 1 is passed as -1.
  if (!listyTekstow_) {
    const int kontr = TORXListyTekstowDok::UstalCzyTekstyDokDlaKontrahentaLubPlatnika(
        wykazy_, FTypDok, FDokument->GetKontrId(), FDokument->GetPlatnikId());
    listyTekstow_ = std::make_unique<TORXListyTekstowDok>(wykazy_, FTypDok, kontr >= 1 ? kontr : -1);
    listyTekstow_->Odczytaj();
  }
  return listyTekstow_.get();
}

TDmORXDokument* TDmORXWydrukDok::GetDokumentKwot() const {
  // Amounts come from the collective document when there is one, never from a replacement or
  // packaging document. Its currency view is used when one was set up.
  TDmORXDokument* d = FDokumentZbiorczy ? FDokumentZbiorczy : FDokument;
  return d && d->CzyZainicjowanoDokumentWalutowy() ? d->GetDokumentWalutowy()->GetDokument() : d;
}

TDmORXPozycjeDok* TDmORXWydrukDok::GetPozycjeWalutowe() const { return PozycjeWidoku(GetDokumentPozycji()); }

TDmORXPozycjeDok* TDmORXWydrukDok::PozycjeWidoku(TDmORXDokument* d) {
  // Null when the document is missing or has no currency view, so callers fall back to the plain
  // positions.
  return d && d->CzyZainicjowanoDokumentWalutowy() ? d->GetDokumentWalutowy()->GetDokument()->GetPozycje() : nullptr;
}

// Moves the currency positions to the plain positions' current index and answers them. When either
// list is missing or the index lies outside the currency list, the plain positions come back. The
// currency list's cursor moves as a side effect.
TDmORXPozycjeDok* TDmORXWydrukDok::NaIndeksiePozycji(TDmORXPozycjeDok* walutowe, TDmORXPozycjeDok* pozycje) {
  if (!walutowe || !pozycje) return pozycje;
  const int i = pozycje->GetIndeks();
  if (i < 0 || i >= walutowe->GetIloscPozycji()) return pozycje;
  if (walutowe->GetIndeks() != i) walutowe->SetIndeks(i);
  return walutowe;
}

bool TDmORXWydrukDok::CzyTypZmiany(int typDok) {
  return std::find(std::begin(kTypyZmiany), std::end(kTypyZmiany), typDok) != std::end(kTypyZmiany);
}

// Answers the slot by reference, so callers both read and set the linked document; the slot shares
// its index with kTypyZmiany. Any other kind throws.
TDmORXDokument*& TDmORXWydrukDok::DokNastepny(int typDok) {
  for (size_t i = 0; i < 28; ++i)
    if (kTypyZmiany[i] == typDok) return FDokNastepne[i];
  throw Exception(AnsiString("Brak dokumentu rodzaju ") + IntToStr(typDok) + " w rozliczeniu zmiany");
}

bool TDmORXWydrukDok::WyliczWyrazenie(double& wynik, const AnsiString& tekst, int& pozycja, int kontekst) {
  // One reader of expressions for every printout: before the fillers install theirs, the
  // module makes its own.
  if (!wyrazenia_) {
    wlasneWyrazenia_.reset();  // one left from before clears the slot as it ends
    wlasneWyrazenia_ = std::make_shared<TORXWyrazeniaWydrukuDok>(this);
  }
  return wyrazenia_->WyliczWyrazenie(wynik, tekst, pozycja, kontekst);
}

// ---------------------------------------------------------------- texts asked for the printout

AnsiString TDmORXWydrukDok::PobierzTekstDokumentu(const AnsiString& tekst, int& pozycja, int znaczenie,
                                                  bool zKontrahenta, bool zagniezdzony) {
  std::string etykieta, domyslny;
  bool poSrednik = false, poKoncuLinii = false;
  // The label runs up to the first ';' and the default after it. From the first line break on,
  // characters are walked but dropped, up to the closing '}'.
  for (char c; makra::Dalej(tekst.str(), pozycja, c);) {
    if (c == '}') break;
    if (c == '\r' || c == '\n') poKoncuLinii = true;
    if (poKoncuLinii) continue;
    if (c == ';' && !poSrednik) poSrednik = true;
    else (poSrednik ? domyslny : etykieta) += c;
  }
  // The macro is consumed before this check, so an out-of-range meaning still moves the position
  // past it. Example: meaning 73 uses slot 2 and the title "Tekst 3".
  if (!FDokument || znaczenie < 71 || znaczenie > 80) return AnsiString();
  int slot = znaczenie - 71;
  // Without the preview, and for document texts when parameter 775 is set, the stored text is
  // printed and nothing is asked or cached.
  if (FOpcjaBezPodgladu) return FDokument->GetTekst(znaczenie);
  if (!zKontrahenta && wykazy_->Parametr(775)->GetAsInteger() > 0) return FDokument->GetTekst(znaczenie);
  // Once answered, a slot gives the same text for the rest of the printout. A nested call with no
  // answer yet gets an empty text instead of a second dialog.
  if (FTekstUstawiony[slot]) return FTeksty[slot];
  if (zagniezdzony) return AnsiString();
  AnsiString tytul = "Tekst " + IntToStr(slot + 1);
  AnsiString label = AnsiString(etykieta).Trim();
  if (label.IsEmpty()) label = tytul;
  AnsiString obecny = FDokument->GetTekst(znaczenie);
  AnsiString opisKontr;
  bool czytanoOpis = false;
  AnsiString oferta;
  // The offer is the document's own text when it is not blank. Else it is the counterparty's
  // description (meaning minus 50, so 73 gives 23) when asked from the counterparty of a non-shop
  // document with a counterparty. Else it is the default after ';'.
  if (!obecny.Trim().IsEmpty()) oferta = obecny;
  else {
    if (zKontrahenta && !FDokument->GetKopiaZeSklepu() && FDokument->GetKontrId() > 0) {
      opisKontr = FKontrahent->GetOpisy(znaczenie - 50);
      czytanoOpis = true;
    }
    oferta = !opisKontr.Trim().IsEmpty() ? opisKontr : AnsiString(domyslny);
  }
  // Cancelling aborts the whole printout.
  if (!TFmORXLuznyTekst::Pokaz(oferta, label, tytul, false)) Abort();
  // The answer is taken from the offer after the dialog, cut to 255 by rtl::Utf8Prefix and
  // trimmed.
  AnsiString odp = AnsiString(rtl::Utf8Prefix(oferta.str(), 255)).Trim();
  FTeksty[slot] = odp;
  // The document changes only when the answer differs from its trimmed text, and the database only
  // for a saved document that is not a shop copy.
  if (!(odp == obecny.Trim())) {
    FDokument->SetTekst(znaczenie, odp);
    if (!FDokument->GetKopiaZeSklepu() && !FDokument->GetNowy())
      TDmORXDokument::AktualizujTekstDokumentu(wykazy_, FDokument->GetId(), znaczenie, odp);
  }
  // The counterparty's description is rewritten when the answer differs from the description read,
  // or from an empty one when none was read.
  if (zKontrahenta && !FDokument->GetKopiaZeSklepu() && FDokument->GetKontrId() > 0 &&
      !(odp == (czytanoOpis ? opisKontr : AnsiString())))
    TDmORXKontrahent::AktualizujOpisKontrahenta(wykazy_, FDokument->GetKontrId(), znaczenie - 50, odp);
  FTekstUstawiony[slot] = true;
  return odp;
}

// ---------------------------------------------------------------- counterparty addresses

bool TDmORXWydrukDok::CzyDokSklepuZAdresem() const {
  // True only for kind 49 as a shop copy with a non-blank text 178.
  return FDokument && FTypDok == 49 && FDokument->GetKopiaZeSklepu() && !FDokument->GetTekst(178).Trim().IsEmpty();
}

bool TDmORXWydrukDok::CzyAdresDodatkowy() const {
  // A shop's order with an address, which it carries in texts 188-193.
  if (!CzyDokSklepuZAdresem()) return false;
  for (int z = 188; z <= 193; ++z)
    if (!FDokument->GetTekst(z).Trim().IsEmpty()) return true;
  return false;
}

AnsiString TDmORXWydrukDok::PodstawAdresKontrahenta(const AnsiString& tekst, int& pozycja, int pole, bool caly,
                                                    bool ulicaZNumerami) {
  // Left on the ")": the character after the macro is walked on and printed.
  std::string arg = makra::DoNawiasu(tekst, pozycja, 4007);
  const TDmORXKontrahent* k = FKontrahent.get();
  if (!k || k->GetNowy()) return AnsiString();
  // For a natural person, without right 268, fields 1 to 7, 14 and 15 print empty.
  if (k->GetOsobaFizyczna() && !FPrawoOsobaFizyczna && ((pole >= 1 && pole <= 7) || pole == 14 || pole == 15))
    return AnsiString();
  // The shop's texts replace the counterparty's address. Texts 189, 190 and 191 go where street,
  // house and flat numbers go; 192 and 193 go where postal code and town go. Any single field
  // gives text 188.
  if (CzyAdresDodatkowy()) {
    auto t = [&](int z) { return FDokument->GetTekst(z); };
    if (ulicaZNumerami) return TDmORXKontrahent::GenerujUlicaPoStaremu(t(189), t(190), t(191));
    if (caly) return TDmORXKontrahent::GenerujAdres(t(189), t(192), t(193), AnsiString(), t(190), t(191));
    return t(188);
  }
  // The address count is description 61. An argument names the address, a single address is used
  // at once, and none gives empty. Otherwise the dialog opens at most once, FAdresWczytany marking
  // it before it opens, and later calls reuse FAdresKontrId.
  int ile = NaLiczbe(k->GetOpisy(61));
  int nr = -1;
  if (!AnsiString(arg).IsEmpty()) nr = NaLiczbe(AnsiString(arg));
  else if (ile == 1) nr = 0;
  else if (ile < 1) return AnsiString();
  else if (FAdresKontrId >= 0 || FAdresWczytany) nr = FAdresKontrId;
  else {
    FAdresWczytany = true;
    int wybor = -1;
    if (!TFmORXWyborAdresuKontrahenta::Pokaz(k, wybor)) return AnsiString();
    FAdresKontrId = nr = wybor;
  }
  // Addresses count from 0: with 2 addresses, argument "2" is out of range and gives empty.
  if (nr < 0 || nr >= ile) return AnsiString();
  auto p = [&](int f) { return k->GetPoleAdresu(nr, f); };
  if (ulicaZNumerami) return TDmORXKontrahent::GenerujUlicaPoStaremu(p(pakUlica), p(pakNrDomu), p(pakNrLokalu));
  if (caly) return TDmORXKontrahent::GenerujAdres(p(pakUlica), p(pakKod), p(pakMiejscowosc), p(pakCzesc4), p(pakNrDomu), p(pakNrLokalu));
  return p(pole);
}

// ---------------------------------------------------------------- exchange rates

AnsiString TDmORXWydrukDok::TekstZTabeliKursow(const TDmORXDokKursy* kursy, int znaczenie, int tryb) {
  // A meaning missing from the table gives the home currency code in mode 2 and empty in any other
  // mode.
  if (kursy->ZnajdzZnaczenie(znaczenie) < 0) return tryb == 2 ? FWalutaDomKod : AnsiString();
  auto waluta = [&](int co) {
    int id = kursy->GetWalId(znaczenie);
    if (id < 1) return AnsiString();
    TDmORXWaluta w(nullptr, wykazy_);
    w.Czytaj(id);
    return co == 5 ? w.GetSkrot1() : co == 6 ? w.GetSkrot100() : w.GetKod();
  };
  // Modes: 0 is the rate, 1 and 2 the currency code, 3 the table number and 4 the date. Modes 5
  // and 6 are the currency's two short names and 7 its id. A currency id below 1 gives empty for
  // the name modes.
  switch (tryb) {
    case 0: return TekstKursu(kursy->GetKurs(znaczenie), true);
    case 1: case 2: return waluta(1);
    case 3: return kursy->GetNrTabeli(znaczenie);
    case 4: return TdtTools(kursy->GetData(znaczenie)).ToString(1);
    case 5: case 6: return waluta(tryb);
    case 7: return IntToStr(kursy->GetWalId(znaczenie));
    default: return AnsiString();
  }
}

// Reads "(n)" from the "(" at `pozycja` up to its ")" (inner pairs counted; 4007 when the
// text ends first), leaves `pozycja` on the ")" and answers n, -1 when it is no number.
static int ZnaczenieKursu(const AnsiString& tekst, int& pozycja) {
  return AnsiString(makra::DoNawiasu(tekst, pozycja, 4007)).ToIntDef(-1);
}

AnsiString TDmORXWydrukDok::PodstawDaneKursu(const AnsiString& tekst, int& pozycja, int tryb) {
  int n = ZnaczenieKursu(tekst, pozycja);
  if (n < 0) return AnsiString();
  TDmORXDokument& d = *FDokument;
  int k = d.GetTypDok();
  // Kinds 4 and 26 not in a foreign currency print their previous document's rates, only when that
  // is kind 2 with a currency purchase kind; otherwise empty.
  if ((k == 4 || k == 26) && !CzyDokumentZakupuWWalucieObcej(&d)) {
    if (d.GetPoprzedniDokId() < 0) return AnsiString();
    TDmORXDokument poprz(nullptr, wykazy_);
    poprz.Czytaj(d.GetPoprzedniDokId());
    if (poprz.GetTypDok() == 2 && CzyRodzajZakupuWalutowy(poprz.GetRodzajZakupu()))
      return TekstZTabeliKursow(poprz.GetKursy(), n, tryb);
    return AnsiString();
  }
  // Kinds 31 and 32 not in a foreign currency, with a currency purchase kind, take the rates of
  // the first following kind 39 document that reads as not new.
  if ((k == 31 || k == 32) && !CzyDokumentZakupuWWalucieObcej(&d)) {
    if (!CzyRodzajZakupuWalutowy(d.GetRodzajZakupu())) return AnsiString();
    for (const TDmORXDokument::Powiazany& p : d.GetDokumentyNastepne()) {
      if (p.TypDok != 39) continue;
      TDmORXDokument nast(nullptr, wykazy_);
      nast.Czytaj(p.DokId);
      if (!nast.GetNowy()) return TekstZTabeliKursow(nast.GetKursy(), n, tryb);
    }
    // No internal invoice: the home currency's values.
    switch (tryb) {
      case 0: return TekstKursu(1.0, true);
      case 1: case 2: return FWalutaDomKod;
      // The date follows the document's rate date rule; mode 3, the table number, has no home
      // value and gives empty.
      case 4: return TdtTools(TORXDokumentWalutowy::UstalDateKursuDlaDokumentu(&d)).ToString(1);
      case 5: return FWalutaDomTekst3;
      case 6: return FWalutaDomTekst4;
      case 7: {
        TDmORXWaluta dom(nullptr, wykazy_);
        return dom.CzytajDomyslna() ? IntToStr(dom.GetId()) : AnsiString();
      }
      default: return AnsiString();
    }
  }
  return TekstZTabeliKursow(d.GetKursy(), n, tryb);
}

// ---------------------------------------------------------------- amounts in words

namespace {
void NazwyWaluty(TDmORXWDWykazy* wykazy, int walId, AnsiString& jednostka, AnsiString& setna) {
  TDmORXWaluta w(nullptr, wykazy);
  w.Czytaj(walId);
  // The unit name falls back to the currency code when the first short name is empty.
  jednostka = w.GetSkrot1().IsEmpty() ? w.GetKod() : w.GetSkrot1();
  setna = w.GetSkrot100();
}
}  // namespace

AnsiString TDmORXWydrukDok::KwotaSlowniePlatnosci(double wartosc) {
  // A payment currency id below 0 keeps the home currency's names.
  int w = FDokument->GetWalIdPlatnosci();
  AnsiString jednostka = FWalutaDomTekst3, setna = FWalutaDomTekst4;
  if (w >= 0) NazwyWaluty(wykazy_, w, jednostka, setna);
  return TekstKwotySlownie(wartosc, jednostka, setna);
}

AnsiString TDmORXWydrukDok::PodstawKwoteSlownieWgKursu(const AnsiString& tekst, int& pozycja, int kontekst) {
  AnsiString wynik;
  ++pozycja;  // the "(" of the rate's meaning
  // Mode 7 answers the currency id as text. An invalid or missing meaning gives -1, and then no
  // amount is spelled out, though the text is still walked to its '}'.
  int walId = PodstawDaneKursu(tekst, pozycja, 7).ToIntDef(-1);
  AnsiString jednostka, setna;
  if (walId >= 0) NazwyWaluty(wykazy_, walId, jednostka, setna);
  // After the meaning: up to ";" nothing counts, then every "(" opens an amount; the first
  // "}" ends the macro (the position stays on it) as does the end of the text.
  bool wyrazenia = false;
  for (char c; makra::Dalej(tekst.str(), pozycja, c);) {
    if (c == '}') break;
    if (c == ';') wyrazenia = true;
    else if (c == '(' && wyrazenia && walId >= 0) {
      double v = 0;
      // Each amount is spelled in turn and appended with no separator; a failed expression adds
      // nothing.
      if (WyliczWyrazenie(v, tekst, pozycja, kontekst)) wynik += TekstKwotySlownie(v, jednostka, setna);
    }
  }
  return wynik;
}

// ---------------------------------------------------------------- cash-shift currency table

void TDmORXWydrukDok::DodajWalutyDokumentu(TDmORXDokument* dokument) {
  TDmORXDokWaluty* w = dokument->GetWaluty();
  // Each currency is kept once, at its first document's rate. FWalutyId and FWalutyKursy grow
  // together, so an index in one names the same currency in the other.
  for (int i = 0; i < w->GetIloscWalut(); ++i) {
    int id = w->GetWalId(i);
    bool jest = false;
    for (int j = 0; j < FWalutyId.GetCount() && !jest; ++j) jest = FWalutyId.GetValues(j) == id;
    if (jest) continue;
    FWalutyId.Add(id);
    // The rate is held as an integer in ten-thousandths: 4.3215 becomes 43215, and finer digits
    // are rounded away.
    FWalutyKursy.Add(static_cast<int>(TxfTools::Round(static_cast<long double>(w->GetKurs(i)) * 10000, 0)));
  }
}

AnsiString TDmORXWydrukDok::SumyWalutDokumentow(bool zFormatem, bool pln,
                                                const std::vector<std::pair<TDmORXDokument*, int>>& dok) {
  // Empty when there is no document or the first one is missing, e.g. a column whose first linked
  // slot was never set.
  if (dok.empty() || !dok.front().first) return AnsiString();
  AnsiString out;
  for (int i = 0; i < FWalutyId.GetCount(); ++i) {
    long double suma = 0;
    for (const auto& [d, znak] : dok) {
      if (!d) continue;
      TDmORXDokWaluty* w = d->GetWaluty();
      int k = w->IndeksWaluty(FWalutyId.GetValues(i));
      // Adds each document's signed amount for that currency, in document currency when pln is
      // set, else in the currency itself. Example: 100 on kind 57 and 30 on the settlement with
      // sign -1 give 70.
      if (k >= 0) suma += znak * (pln ? w->GetDokKwota(k) : w->GetWalKwota(k));
    }
    // One line per collected currency, in collection order, joined with CRLF.
    if (i) out += "\r\n";
    out += TekstKwoty(suma, zFormatem);
  }
  return out;
}

AnsiString TDmORXWydrukDok::PodstawWalutyRZK(bool zFormatem, int rodzaj, bool pln) {
  // Without collected currencies, every amount and rate column prints " - ", while the names
  // column prints a localized heading.
  if (FWalutyId.GetCount() == 0 && rodzaj != 0) return " - ";
  if (rodzaj == 0) {
    if (FWalutyId.GetCount() == 0) return TMLgTools::GetString("OrxPrint_DOrxPrnD", "str", 0, "Waluty");
    AnsiString out;
    bool pierwsza = true;
    for (int i = 0; i < FWalutyId.GetCount(); ++i) {
      // One query per currency. An id not found in Waluta is skipped, so there may be fewer lines
      // than currencies.
      auto q = orxsuite::Otworz(wykazy_, "select Kod, Nazwa from Waluta where WalId = ?", {FWalutyId.GetValues(i)});
      if (q->Eof()) continue;
      if (!pierwsza) out += "\r\n";
      out += "[" + q->FieldByName("Kod")->GetAsString().Trim() + "] " + q->FieldByName("Nazwa")->GetAsString().Trim();
      pierwsza = false;
    }
    return out;
  }
  if (rodzaj == 8) {
    AnsiString out;
    for (int i = 0; i < FWalutyKursy.GetCount(); ++i)
      out += (i ? "\r\n" : "") + TekstKursu(FWalutyKursy.GetValues(i) / 10000.0L, true);
    return out;
  }
  // The documents of each amount column with their signs; 0 stands for the settlement itself.
  struct Kolumna {
    int rodzaj;
    std::vector<int> dok;  // signed kinds, 0 = the settlement (+), -1 = the settlement (-)
  };
  static const Kolumna kKolumny[] = {
      {1, {0}}, {2, {57}}, {3, {57, -1}}, {4, {58}}, {5, {57, -1, -58}}, {6, {94}}, {7, {58, -94}},
      {9, {95}}, {10, {96}}, {11, {97}}, {12, {98}}, {13, {58, 0}},
      {14, {57, -1, -95, 96, 97, 98, -94, -102, -104, -105, 103, -106, -107, -108, 109, -110, 145, -147, 148, 149, 154, -155, -157, -158}},
      {15, {57, -1, -95, 96, 98, -94, -102, -104, -105, 103, -106, -107, -108, 109, -110, 145, -147, 148, 149, 154, -155, -157, -158}},
      {16, {102}}, {17, {103}}, {18, {104}}, {19, {105}}, {20, {106}}, {21, {107}}, {22, {108}}, {23, {109}}, {24, {110}},
  };
  // The first column of that kind is used, and an unknown kind gives empty. Every listed kind is
  // in kTypyZmiany, so DokNastepny does not throw here. Example: column 5 is slot 57 minus the
  // settlement minus slot 58.
  for (const Kolumna& k : kKolumny) {
    if (k.rodzaj != rodzaj) continue;
    std::vector<std::pair<TDmORXDokument*, int>> dok;
    for (int t : k.dok) {
      if (t == 0 || t == -1) dok.emplace_back(FDokument, t == 0 ? 1 : -1);
      else dok.emplace_back(DokNastepny(std::abs(t)), t > 0 ? 1 : -1);
    }
    return SumyWalutDokumentow(zFormatem, pln, dok);
  }
  return AnsiString();
}
