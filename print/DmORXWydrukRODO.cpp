/*
 * Builds and prints the consents printout. The static Wydrukuj fills a consent list and two id
 * sets, constructs a printout object on the stack, loads the layout with WczytajProjekt and hands
 * BudujWydruk to the printer dialog as the build callback. WczytajProjekt reads each band from the
 * layout and expands the printout-wide macros in every field once. It keeps in ListaPol only the
 * fields that still need work per page or per consent. BudujWydruk places the description, list,
 * summary and signature bands; the band events bound in the constructor then switch marked rows,
 * hide marked fields, and fill page numbers and consent values from each field's saved text.
 */
#include "print/DmORXWydrukRODO.h"

#include <string>

#include "platform/brk/DateTools.h"
#include "platform/brk/MLgTools.h"
#include "platform/brk/TxTools.h"
#include <functional>
#include "platform/db/ORXBazaDanych.h"
#include "platform/print/MPrintDocument.h"
#include "platform/print/MPrintField.h"
#include "platform/print/MPrintProject.h"
#include "platform/rtl/StringList.h"
#include "platform/suite/ORXDrukarka.h"
#include "platform/suite/ORXKontrahent.h"
#include "platform/suite/ORXOknaWydruku.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/suite/ORXZapytanie.h"
#include "platform/suite/ORXZgody.h"
#include "print/document/core/ORXPrintError.h"

namespace {

// Section passed to TMLgTools::GetString by the three title methods; each key there is a fixed
// prefix plus the kind's suffix.
const char kSekcja[] = "OrxPrint_DOrxPrnR_001";

// The print kinds: code, window title, job name and the suffix of their text identifiers.
struct TRodzajZgod {
  // kod, tytul and job are passed as the last argument of GetString. sufiks keys the type and
  // window title and sufiksJob the job name, so kinds 2 and 3 share one job key and kinds 0 and 1
  // another.
  const char *kod, *tytul, *job, *sufiks, *sufiksJob;
};
// Indexed by RodzajWydruku: 0 and 1 are the forms, 2 the data-and-consents report and 3 the log
// report. The order must match the 0..2 and 3 checks elsewhere in this file.
const TRodzajZgod kRodzaje[] = {
    {"FORMZGOD", "Formularz zgód dla typu osoby fizycznej", "Formularz zgod", "", ""},
    {"FMZGODOS", "Formularza zgód dla osoby fizycznej", "Formularz zgod", "_00001", ""},
    {"DANEZGOS", "Raport osoby fizycznej - dane i zgody", "Raport osoby fizycznej", "_00002", "_00001"},
    {"LOGZDAOS", "Raport osoby fizycznej - log decyzji i zmian", "Raport osoby fizycznej", "_00003", "_00001"},
};
// Null for any kind outside 0..3, which makes the three title methods return an empty string.
const TRodzajZgod* Rodzaj(int r) { return r >= 0 && r < 4 ? &kRodzaje[r] : nullptr; }

// The person's address macros: the name after "%", the address field, whole address, street.
struct TMakroAdresu {
  // Ends with the opening parenthesis. This keeps KthAdresyNazwa( from matching the start of
  // KthAdresyNazwaUlicy(, and it leaves the position on '(' for AdresKontrahenta.
  const char* nazwa;
  // Field index given to GetPoleAdresu; AdresKontrahenta ignores it when caly or ulica is set.
  int pole;
  bool caly, ulica;
};
const TMakroAdresu kAdresy[] = {
    {"KthAdresyAdres(", 0, true, false}, {"KthAdresyNazwa(", 1, false, false},
    {"KthAdresyUlica(", 0, false, true}, {"KthAdresyNazwaUlicy(", 2, false, false},
    {"KthAdresyNrDomu(", 14, false, false}, {"KthAdresyNrLokalu(", 15, false, false},
    {"KthAdresyKod(", 3, false, false},      {"KthAdresyMiejscowosc(", 4, false, false},
    {"KthAdresyFax(", 5, false, false},      {"KthAdresyTelefon(", 6, false, false},
    {"KthAdresyEmail(", 7, false, false},    {"KthAdresyKomentarz(", 8, false, false},
};

// PodstawMakra leaves these in the text and PodstawMakraZgody fills them per consent, checking the
// same names.
const char* const kMakraZgody[] = {"ZgLP", "ZgNazwa", "ZgKomentarz", "ZgWersja", "ZgTekst", "ZgStatusDataCzas"};

// Returns -1 for text that is not a number, so an empty or bad count or address number never
// passes the range checks in AdresKontrahenta.
int Liczba(const AnsiString& t) { return t.Trim().ToIntDef(-1); }

}  // namespace

TDmORXWydrukRODO::TDmORXWydrukRODO(void*, TDmORXWDWykazy* wykazy, int rodzaj, TDmORXListaZgod* lista,
                                   TMacSetOfIntegers* w, TMacSetOfIntegers* z, TDmORXKontrahent* osoba, void* dane)
    : Wykazy(wykazy), Osoba(osoba), RodzajWydruku(rodzaj), ListaZgod(lista), ZbiorW(w), ZbiorZ(z), Dane(dane) {
  // The company and the shop this suite works for: the company's counterparty.
  auto q = orxsuite::Otworz(wykazy, "select min(KontrId) as KontrId from Firma");
  // With no row in Firma the id is 0, and both counterparties stay new and unread.
  int firma = q->Eof() ? 0 : q->FieldByName("KontrId")->GetAsInteger();
  // KontrFirma and KontrSklep are both read from the same lowest KontrId, so the Firma and Sklep
  // macros draw on one counterparty.
  for (auto* k : {&KontrFirma, &KontrSklep}) {
    *k = std::make_unique<TDmORXKontrahent>(nullptr, wykazy);
    (*k)->OtworzNowy();
    if (firma > 0) (*k)->Czytaj(firma);
  }
  // Taken once, so every date and time macro in the printout shows the same moment.
  DataWydruku = Now();
  const std::pair<TMPrintBand*, const char*> nazwy[] = {
      {&GNaglowek, "GNaglowek"}, {&TNaglowek, "TNaglowek"}, {&GOpis1, "GOpis1"},       {&TOpis1, "TOpis1"},
      {&GOpis2, "GOpis2"},       {&TOpis2, "TOpis2"},       {&GZgody, "GZgody"},       {&TZgody, "TZgody"},
      {&GZdarzenia, "GZdarzenia"}, {&TZdarzenia, "TZdarzenia"}, {&GPodsumowanie, "GPodsumowanie"},
      {&TPodsumowanie, "TPodsumowanie"}, {&GPodpisy, "GPodpisy"}, {&TPodpisy, "TPodpisy"}, {&GStopka, "GStopka"},
      {&TStopka, "TStopka"}};
  // WczytajProjekt looks bands up in the layout by these names and tells graphic from text bands
  // by the first letter, so the names must be set before it runs.
  for (const auto& [b, n] : nazwy) b->SetName(n);
  // Wraps a member handler, capturing this, into the given band event.
  auto wiaz = [this](TMPlacementEvent& e, void (TDmORXWydrukRODO::*h)(TMPrintBand*, TMPrintDocument*,
                                                                     TMPrintRecordDescription*)) {
    e = [this, h](TMPrintBand* b, TMPrintDocument* d, TMPrintRecordDescription* r) { (this->*h)(b, d, r); };
  };
  // Header and footer bands switch their rows per page on placement and fill page numbers on
  // modification.
  for (TMPrintBand* b : {&GNaglowek, &TNaglowek, &GStopka, &TStopka}) {
    wiaz(b->OnPlacement, &TDmORXWydrukRODO::BNaglowekStopkaPlacement);
    wiaz(b->OnModification, &TDmORXWydrukRODO::BNaglowekStopkaModification);
  }
  for (TMPrintBand* b : {&GZgody, &TZgody}) wiaz(b->OnPlacement, &TDmORXWydrukRODO::BZgodyPlacement);
  // BZdarzeniaPlacement has an empty body, so rows of the event bands are never switched.
  for (TMPrintBand* b : {&GZdarzenia, &TZdarzenia}) wiaz(b->OnPlacement, &TDmORXWydrukRODO::BZdarzeniaPlacement);
}

TDmORXWydrukRODO::~TDmORXWydrukRODO() = default;

AnsiString TDmORXWydrukRODO::TypWydruku() {
  const TRodzajZgod* r = Rodzaj(RodzajWydruku);
  // For kind 2 the key is the prefix plus _00002, and the last argument is DANEZGOS.
  return r ? TMLgTools::GetString(kSekcja, AnsiString("TDmORXWyTypWydrureturn") + r->sufiks, 0, r->kod) : AnsiString();
}

AnsiString TDmORXWydrukRODO::TytulWOkna() {
  const TRodzajZgod* r = Rodzaj(RodzajWydruku);
  return r ? TMLgTools::GetString(kSekcja, AnsiString("TDmORXWyTytulWOkreturn") + r->sufiks, 0, r->tytul) : AnsiString();
}

AnsiString TDmORXWydrukRODO::JobWydruku() {
  const TRodzajZgod* r = Rodzaj(RodzajWydruku);
  // Uses sufiksJob, so kinds 2 and 3 look up one job key.
  return r ? TMLgTools::GetString(kSekcja, AnsiString("TDmORXWyJobWydrureturn") + r->sufiksJob, 0, r->job)
           : AnsiString();
}

void TDmORXWydrukRODO::Wydrukuj(TDmORXWDWykazy* wykazy, int rodzaj, const TMacListOfIntegers* idZgod,
                                const TMacSetOfIntegers* zrodloW, const TStringList* wersje,
                                const TStringList* kiedy, const TMacSetOfIntegers* zrodloZ, TDmORXKontrahent* osoba,
                                void* dane) {
  TMacSetOfIntegers w(100), z(100);
  TDmORXListaZgod lista(nullptr, wykazy, false);
  lista.UsunWszystko();
  // Only the consent kinds 0..2 fill the list and the sets; for kind 3 the list and both sets stay
  // empty.
  if (rodzaj >= 0 && rodzaj <= 2) {
    if (zrodloW)
      for (int v : zrodloW->Values()) w.Add(v);
    // The Z set is filled only for kind 2. For the other kinds, BZgodyPlacement therefore always
    // hides fields marked _Z1_ and never hides those marked _Z0_.
    if (rodzaj == 2 && zrodloZ)
      for (int v : zrodloZ->Values()) z.Add(v);
    // wersje and kiedy are read at the same index i as idZgod, including at skipped negative ids,
    // so they must run parallel to it.
    for (int i = 0; idZgod && i < idZgod->GetCount(); ++i) {
      int id = idZgod->GetValues(i);
      if (id < 0) continue;
      lista.DodajStary(id);
      TDmORXZgoda* zg = lista.GetElement();
      if (!zg) continue;
      // Cleared so that only what is set below reaches the consent macros.
      zg->WersjaWydruku = zg->TekstWersjiWydruku = zg->KiedyDecyzja = AnsiString();
      if (rodzaj == 2 && wersje && i < wersje->Count()) {
        zg->WersjaWydruku = wersje->Strings(i);
        zg->TekstWersjiWydruku = TDmORXZgoda::OdczytajTekstWersji(wykazy, zg->WersjaWydruku, id, -1).Trim();
        zg->KiedyDecyzja = kiedy && i < kiedy->Count() ? kiedy->Strings(i) : AnsiString();
      }
      // For every kind, falls back to the consent's current version whenever no version or no text
      // came in; the fallback text is not trimmed.
      if (zg->WersjaWydruku.IsEmpty() || zg->TekstWersjiWydruku.IsEmpty()) {
        zg->WersjaWydruku = zg->GetWersja();
        zg->TekstWersjiWydruku = TDmORXZgoda::OdczytajTekstWersji(wykazy, zg->WersjaWydruku, id, -1);
      }
    }
  }
  // The printout object, the list and both sets are locals, so the printer dialog call below must
  // finish with them before this function returns.
  TDmORXWydrukRODO m(nullptr, wykazy, rodzaj, &lista, &w, &z, osoba, dane);
  m.WczytajProjekt();
  // The build callback captures a pointer to the stack object m.
  TDmORXWydrukRODO* pm = &m;
  wykazy->GetDmDrukarka()->PokazIDrukuj(
      m.OpcjeDruku, [pm](TMPrintDocument* d, TFmORXProgress* p) { pm->BudujWydruk(d, p); }, m.TytulWOkna(),
      m.JobWydruku(), 1, nullptr, nullptr);
}

void TDmORXWydrukRODO::WczytajProjekt() {
  // An empty path leaves every band cleared and ends in error 4010 below.
  AnsiString sciezka = TFmORXWydrukDok::PokazDlaZgod(this, false, Wykazy->GetBazaDanych());
  bool grafika = false, tekst = false;
  {
    TMPrintProject projekt(nullptr);
    projekt.SetPath(sciezka);
    auto czytaj = [&](TMPrintBand* b) {
      AnsiString nazwa = b->GetName();
      // Tries the band's own name first, then the name with B in place of the first letter. A
      // layout band BZgody therefore fills both GZgody and TZgody when neither is present.
      for (AnsiString n : {nazwa, AnsiString("B") + nazwa.str().substr(1)}) {
        if (!sciezka.IsEmpty() && projekt.HasBand(n)) {
          projekt.ReadBand(b, n, false);
          // Puts the band's own name back after reading it under n.
          b->SetName(nazwa);
          (nazwa.str()[0] == 'G' ? grafika : tekst) = true;
          return;
        }
      }
      // A band missing from the layout is emptied so that nothing of it prints.
      b->Clear();
    };
    for (TMPrintBand* b : {&GNaglowek, &TNaglowek, &GOpis1, &TOpis1, &GOpis2, &TOpis2}) czytaj(b);
    // Consent bands are read only for kinds 0..2 and event bands only for kind 3; in the other
    // kinds they are cleared.
    for (TMPrintBand* b : {&GZgody, &TZgody}) RodzajWydruku >= 0 && RodzajWydruku <= 2 ? czytaj(b) : b->Clear();
    for (TMPrintBand* b : {&GZdarzenia, &TZdarzenia}) RodzajWydruku == 3 ? czytaj(b) : b->Clear();
    for (TMPrintBand* b : {&GPodsumowanie, &TPodsumowanie, &GPodpisy, &TPodpisy, &GStopka, &TStopka}) czytaj(b);
  }
  if (!grafika && !tekst) throw EORXPrintError(4010, sciezka);
  // Both kinds of band give 2, text only 1, graphic only 0; the value goes to the printer dialog
  // as its options.
  OpcjeDruku = grafika && tekst ? 2 : tekst ? 1 : 0;
  // Emptied before refilling, so a second call does not keep field pointers from the first.
  PrzygotujListePol();
  for (TMPrintBand* b : {&GNaglowek, &GOpis1, &GOpis2, &GZgody, &GZdarzenia, &GPodsumowanie, &GPodpisy, &GStopka,
                         &TNaglowek, &TOpis1, &TOpis2, &TZgody, &TZdarzenia, &TPodsumowanie, &TPodpisy, &TStopka}) {
    const bool zgody = b == &GZgody || b == &TZgody;
    for (const auto& f : b->Fields()) {
      PoleWydrukuRec r;
      if (zgody) {
        const std::string n = f->GetName().UpperCase().str();
        // Markers are found anywhere in the uppercased field name: _Z0_ gives 2, _Z1_ gives 1,
        // anything else 0. Only fields of consent bands get markers.
        r.TrybZ = n.find("_Z0_") != std::string::npos ? 2 : n.find("_Z1_") != std::string::npos ? 1 : 0;
        r.TrybW = n.find("_W0_") != std::string::npos ? 2 : n.find("_W1_") != std::string::npos ? 1 : 0;
      }
      AnsiString t = f->Lines().Text();
      // Printout-wide macros are written into the field once here. Page and consent macros stay in
      // the text and are reported through RodzajMakr.
      if (PodstawMakra(t, r.RodzajMakr)) f->GetLines()->SetText(t);
      // Fields with nothing left to do per page or per consent are not kept.
      if (r.RodzajMakr == 0 && r.TrybZ == 0 && r.TrybW == 0) continue;
      r.Pole = f.get();
      // Saves the expanded text; the band events rebuild the field from it every time.
      r.Tekst = f->Lines().Text();
      ListaPol.push_back(r);
    }
  }
}

void TDmORXWydrukRODO::BudujWydruk(TMPrintDocument* doc, TFmORXProgress*) {
  const bool t = doc->GetTextMode();
  // Picks the text band in text mode and the graphic band otherwise.
  auto P = [t](TMPrintBand& g, TMPrintBand& tt) { return t ? &tt : &g; };
  // The header and footer bands are chosen before any records are added, because PrintDocNewPage
  // reads them on every new page.
  PasmoNaglowka = P(GNaglowek, TNaglowek);
  PasmoStopki = P(GStopka, TStopka);
  if (!t)
    for (TMPrintBand* b : {&GNaglowek, &GOpis1, &GOpis2, &GZgody, &GZdarzenia, &GPodsumowanie, &GPodpisy, &GStopka}) {
      // Column widths go back to their defaults before being fitted to the page width, so each
      // build starts from the same widths.
      b->RestoreDefaultColumnWidths();
      b->AdjustColumnsToNewWidth(doc->GetPageWidth());
    }
  // a and b are passed by reference to every call, so each band continues from where the previous
  // call left them.
  int a = 0, b = 0;
  TMPageBeginEvent nowa = [this](TMPrintDocument* d, TMPrintPage* p, int tag, const AnsiString& x, int& g, int& s) {
    PrintDocNewPage(d, p, tag, x, g, s);
  };
  auto dodaj = [&](TMPrintBand* pasmo, int ile, int rezerwa) {
    doc->AddRecordsInOneColumnEx(ile, pasmo, 2, nowa, 0, AnsiString(), a, b, true, rezerwa);
  };
  dodaj(P(GOpis1, TOpis1), 1, 0);
  dodaj(P(GOpis2, TOpis2), 1, 0);
  // Height of the summary and signature bands, passed as the reserve when the consent or event
  // list is added.
  int ogon = doc->ComputeRecordsHeight(P(GPodsumowanie, TPodsumowanie), 1, 0, AnsiString()) +
             doc->ComputeRecordsHeight(P(GPodpisy, TPodpisy), 1, 0, AnsiString());
  if (RodzajWydruku >= 0 && RodzajWydruku <= 2) dodaj(P(GZgody, TZgody), ListaZgod->GetIlosc(), ogon);
  else if (RodzajWydruku == 3) dodaj(P(GZdarzenia, TZdarzenia), 0, ogon);
  dodaj(P(GPodsumowanie, TPodsumowanie), 1, 0);
  dodaj(P(GPodpisy, TPodpisy), 1, 0);
  // Header and footer are modified only after all records are placed, so the page count read by
  // BNaglowekStopkaModification is complete.
  doc->CountAndModifyRecords(PasmoNaglowka);
  doc->CountAndModifyRecords(PasmoStopki);
}

void TDmORXWydrukRODO::PrintDocNewPage(TMPrintDocument*, TMPrintPage* strona, int tag, const AnsiString& tekst,
                                       int& pierwsza, int& druga) {
  // Every new page gets images of the header and footer bands chosen in BudujWydruk.
  strona->AddHeaderBandImage(PasmoNaglowka, pierwsza, druga, 2, tag, tekst, true);
  strona->AddFooterBandImage(PasmoStopki, pierwsza, druga, 2, tag, tekst, true);
}

bool TDmORXWydrukRODO::SprawdzMakro(const AnsiString& tekst, int& pozycja, const char* nazwa) {
  const std::string& s = tekst.str();
  const size_t n = std::char_traits<char>::length(nazwa);
  // pozycja is the index of '%', and the name is compared from the next character. On a match,
  // pozycja ends on the name's last character so the caller's ++i moves past it. For example,
  // %ZgLP at 0 leaves pozycja at 4.
  if (s.compare(static_cast<size_t>(pozycja) + 1, n, nazwa) != 0) return false;
  pozycja += static_cast<int>(n);
  return true;
}

bool TDmORXWydrukRODO::PodstawMakra(AnsiString& tekst, int& rodzajMakr) {
  // Set only when a page or consent macro is left in the text.
  rodzajMakr = 0;
  bool zamieniono = false;
  // Scans a copy, so the handlers read the original text and positions while the result is built
  // separately.
  const AnsiString zrodlo = tekst;
  const std::string& s = zrodlo.str();
  std::string wynik;
  for (int i = 0; i < static_cast<int>(s.size()); ++i) {
    if (s[static_cast<size_t>(i)] != '%') {
      wynik += s[static_cast<size_t>(i)];
      continue;
    }
    AnsiString w;
    bool trafiony = false;
    // Company macros are tried first, then shop ones. Each handler works on a copy of the
    // position, and i moves only on success.
    for (const auto& [k, prefiks] : {std::pair<const TDmORXKontrahent*, const char*>{KontrFirma.get(), "Firma"},
                                     {KontrSklep.get(), "Sklep"}}) {
      int p = i;
      if (!trafiony && TDmORXKontrahent::ObsluzTekstSpecWydrukuDlaKontrahenta(k, w, zrodlo, p, prefiks, nullptr, false)) {
        trafiony = true;
        i = p;
      }
    }
    // Address macros are tried before the person's general Kth handler.
    for (const TMakroAdresu& a : kAdresy)
      if (!trafiony && SprawdzMakro(zrodlo, i, a.nazwa)) {
        AdresKontrahenta(w, zrodlo, i, a.pole, a.caly, a.ulica);
        trafiony = true;
      }
    if (!trafiony) {
      int p = i;
      if (TDmORXKontrahent::ObsluzTekstSpecWydrukuDlaKontrahenta(Osoba, w, zrodlo, p, "Kth", nullptr, false)) {
        trafiony = true;
        i = p;
      }
    }
    if (!trafiony) {
      // Simple macros, each writing w through its capture. For example, %Rok2Wydr in 2024 gives 24
      // via CzescDaty.
      const std::pair<const char*, std::function<void()>> proste[] = {
          {"Uzytkownik", [&] { w = Wykazy->GetBazaDanych()->GetNazwaUzytkownika(); }},
          {"DataWydr", [&] { w = TdtTools(DataWydruku).ToString(1); }},
          {"DzienWydr", [&] { CzescDaty(w, DataWydruku, 0); }},
          {"MiesiacWydr", [&] { CzescDaty(w, DataWydruku, 1); }},
          {"Rok2Wydr", [&] { CzescDaty(w, DataWydruku, 2); }},
          {"Rok4Wydr", [&] { CzescDaty(w, DataWydruku, 3); }},
          {"CzasWydr", [&] { w = TdtTools(DataWydruku).ToString(3); }},
          {"IleZgod", [&] { w = IntToStr(ListaZgod ? ListaZgod->GetIlosc() : 0); }},
      };
      for (const auto& [nazwa, akcja] : proste)
        if (!trafiony && SprawdzMakro(zrodlo, i, nazwa)) {
          akcja();
          trafiony = true;
        }
    }
    // Consent and page macros are written back unchanged but still count as a replacement.
    // rodzajMakr keeps the kind of the last one found, so a text holding both %Strona and %ZgLP
    // ends with 2.
    if (!trafiony) {
      for (const char* n : kMakraZgody)
        if (!trafiony && SprawdzMakro(zrodlo, i, n)) {
          w = AnsiString("%") + n;
          rodzajMakr = 2;
          trafiony = true;
        }
      for (const char* n : {"Strona", "IleStron"})
        if (!trafiony && SprawdzMakro(zrodlo, i, n)) {
          w = AnsiString("%") + n;
          rodzajMakr = 1;
          trafiony = true;
        }
    }
    // An unknown macro keeps its '%' and the scan goes on from the next character, so its name is
    // copied as plain text.
    if (!trafiony) {
      wynik += '%';
      continue;
    }
    zamieniono = true;
    wynik += w.str();
  }
  tekst = AnsiString(std::move(wynik));
  // True if any macro matched, even one written back unchanged.
  return zamieniono;
}

void TDmORXWydrukRODO::AdresKontrahenta(AnsiString& wynik, const AnsiString& tekst, int& pozycja, int pole, bool caly,
                                        bool ulica) {
  const std::string& s = tekst.str();
  std::string arg;
  int glebokosc = 0;
  // pozycja is on the '(' that ends the macro name. The argument runs to the matching ')',
  // counting nested pairs.
  size_t i = static_cast<size_t>(pozycja) + 1;
  for (;; ++i) {
    // A text with no closing parenthesis raises error 4007.
    if (i >= s.size()) throw EORXPrintError(4007, tekst);
    if (s[i] == '(') ++glebokosc;
    else if (s[i] == ')' && glebokosc-- == 0) break;
    arg += s[i];
  }
  // Leaves pozycja on ')' so the caller continues after it; for %KthAdresyKod(2) the argument is
  // 2.
  pozycja = static_cast<int>(i);
  wynik = AnsiString();
  // With no person, or a new one, the macro expands to nothing.
  if (!Osoba || Osoba->GetNowy()) return;
  // The number of the person's addresses; anything that is not a number gives -1.
  const int ile = Liczba(Osoba->GetOpisy(61));
  int nr;
  // An explicit argument wins. Otherwise a single address is used directly, none gives nothing,
  // and with several the user is asked once per printout object.
  if (!arg.empty()) nr = Liczba(AnsiString(arg));
  else if (ile == 1) nr = 0;
  else if (ile < 1) return;
  else if (NrAdresu >= 0 || CzyWybranoAdres) nr = NrAdresu;
  else {
    int wybrany = 0;
    bool ok = TFmORXWyborAdresuKontrahenta::Pokaz(Osoba, wybrany);
    // Set even on cancel, so the dialog is not shown again. Later macros with no argument then get
    // NrAdresu -1 and expand to nothing.
    CzyWybranoAdres = true;
    if (!ok) return;
    NrAdresu = nr = wybrany;
  }
  // Address numbers are zero-based: with 2 addresses only 0 and 1 pass.
  if (nr < 0 || nr >= ile) return;
  auto p = [&](int k) { return Osoba->GetPoleAdresu(nr, k); };
  // The street form uses fields 2, 14 and 15; the whole address adds fields 3, 4 and 13.
  if (ulica) wynik = TDmORXKontrahent::GenerujUlicaPoStaremu(p(2), p(14), p(15));
  else if (caly) wynik = TDmORXKontrahent::GenerujAdres(p(2), p(3), p(4), p(13), p(14), p(15));
  else wynik = p(pole);
}

void TDmORXWydrukRODO::CzescDaty(AnsiString& wynik, TDateTime data, int czesc) {
  unsigned short r, m, d;
  data.DecodeDate(&r, &m, &d);
  // Clamps the decoded part into range before it is padded with '0' on the left.
  auto dwa = [](int v, int od, int dok) { return std::min(std::max(v, od), dok); };
  switch (czesc) {
    case 0: wynik = TxTools(IntToStr(dwa(d, 1, 31))).PadLeft('0', 2, 2).GetText(); break;
    case 1: wynik = TxTools(IntToStr(dwa(m, 1, 12))).PadLeft('0', 2, 2).GetText(); break;
    // The two-digit year is the clamped year mod 100, so 2024 gives 24.
    case 2: wynik = TxTools(IntToStr(dwa(r, 0, 9999) % 100)).PadLeft('0', 2, 2).GetText(); break;
    // Any czesc other than 0..2 gives the four-digit year.
    default: wynik = TxTools(IntToStr(dwa(r, 0, 9999))).PadLeft('0', 4, 4).GetText();
  }
}

int TDmORXWydrukRODO::KodWiersza(const TMPrintRow* wiersz) {
  std::string n = wiersz->GetName().Trim().UpperCase().str();
  // Only names of the form _X_... are coded; any other name gives 0, and its row is left as it is.
  if (n.size() < 3 || n[0] != '_' || n[2] != '_') return 0;
  static const char kody[] = "PN12WBKS";
  // The count 8 keeps the terminating zero out of the search. Codes run 1..8 in the order P N 1 2
  // W B K S, so _W_ gives 5.
  const char* k = std::char_traits<char>::find(kody, 8, n[1]);
  return k ? static_cast<int>(k - kody) + 1 : 0;
}

void TDmORXWydrukRODO::BNaglowekStopkaPlacement(TMPrintBand* s, TMPrintDocument*, TMPrintRecordDescription* r) {
  // PageIndex is zero-based, so _1_ rows show on pages 1, 3, 5 and _2_ rows on pages 2, 4, 6. _3_
  // is like _1_ without the first page, _N_ is every page but the first, and _P_ is only the
  // first.
  const int p = r->PageIndex;
  for (const auto& w : s->Rows()) {
    std::string n = w->GetName().Trim().UpperCase().str();
    if (n.size() < 3 || n[0] != '_' || n[2] != '_') continue;
    // Rows with any other letter keep their state.
    switch (n[1]) {
      case '1': w->SetActive(p % 2 == 0); break;
      case '2': w->SetActive(p % 2 == 1); break;
      case '3': w->SetActive(p > 0 && p % 2 == 0); break;
      case 'N': w->SetActive(p > 0); break;
      case 'P': w->SetActive(p == 0); break;
    }
  }
}

void TDmORXWydrukRODO::BNaglowekStopkaModification(TMPrintBand* s, TMPrintDocument* d, TMPrintRecordDescription* r) {
  // Page numbers are one-based.
  AnsiString strona = IntToStr(r->PageIndex + 1), ile = IntToStr(d->GetPageCount());
  for (const PoleWydrukuRec& p : ListaPol) {
    // Only page-macro fields of this band are touched.
    if (p.Pole->GetBand() != s || p.RodzajMakr != 1) continue;
    // Starts again from the saved text, because the field's own text already holds the previous
    // page's numbers.
    AnsiString t = p.Tekst;
    PodstawNumeryStron(t, strona, ile);
    p.Pole->GetLines()->SetText(t);
  }
}

void TDmORXWydrukRODO::PodstawNumeryStron(AnsiString& tekst, const AnsiString& strona, const AnsiString& ileStron) {
  const AnsiString zrodlo = tekst;
  const std::string& s = zrodlo.str();
  std::string w;
  for (int i = 0; i < static_cast<int>(s.size()); ++i) {
    // Strona is checked before IleStron. Any other character, including an unmatched '%', is
    // copied.
    if (s[static_cast<size_t>(i)] == '%' && SprawdzMakro(zrodlo, i, "Strona")) w += strona.str();
    else if (s[static_cast<size_t>(i)] == '%' && SprawdzMakro(zrodlo, i, "IleStron")) w += ileStron.str();
    else w += s[static_cast<size_t>(i)];
  }
  tekst = AnsiString(std::move(w));
}

void TDmORXWydrukRODO::BZgodyPlacement(TMPrintBand* s, TMPrintDocument*, TMPrintRecordDescription* r) {
  // A negative index or one past the list gives no consent; such records still switch rows, with
  // the _B_ rows shown.
  const int i = r->RecordIndex;
  const TDmORXZgoda* zgoda = nullptr;
  if (i >= 0 && i < ListaZgod->GetIlosc()) {
    // SetPozycja moves the shared list's current element, which GetElement then returns.
    ListaZgod->SetPozycja(i);
    zgoda = ListaZgod->GetElement();
  }
  for (const auto& w : s->Rows()) {
    // KodWiersza codes: _P_ is the first record, _N_ the first on the page, _1_/_2_ an even or odd
    // record with a consent, _W_ a record with a consent, _B_ one without, _K_ the page end and
    // _S_ the last record.
    switch (KodWiersza(w.get())) {
      case 1: w->SetActive(i == 0); break;
      case 2: w->SetActive(r->PagePosition == 0); break;
      case 3: w->SetActive(zgoda && i % 2 == 0); break;
      case 4: w->SetActive(zgoda && i % 2 == 1); break;
      case 5: w->SetActive(zgoda != nullptr); break;
      case 6: w->SetActive(zgoda == nullptr); break;
      case 7: w->SetActive(r->PageEnd); break;
      case 8: w->SetActive(i == r->RecordCount - 1); break;
    }
  }
  if (!zgoda) return;
  for (const PoleWydrukuRec& p : ListaPol) {
    if (p.Pole->GetBand() != s) continue;
    // A _Z0_ field is hidden when the consent is in ZbiorZ and a _Z1_ field when it is not; _W0_
    // and _W1_ do the same with ZbiorW.
    const bool wZ = ZbiorZ->Contains(zgoda->GetId()), wW = ZbiorW->Contains(zgoda->GetId());
    if ((p.TrybZ == 2 && wZ) || (p.TrybZ == 1 && !wZ) || (p.TrybW == 2 && wW) || (p.TrybW == 1 && !wW))
      p.Pole->SetSkip(true);
    if (!p.Pole->GetSkip() && p.RodzajMakr == 2) {
      AnsiString t = p.Tekst;
      // Refills the field from the saved text with this consent's values; record index 0 prints
      // %ZgLP as 1.
      PodstawMakraZgody(t, i + 1, zgoda);
      p.Pole->GetLines()->SetText(t);
    }
  }
}

void TDmORXWydrukRODO::PodstawMakraZgody(AnsiString& tekst, int lp, const TDmORXZgoda* zgoda) {
  const AnsiString zrodlo = tekst;
  const std::string& s = zrodlo.str();
  std::string w;
  for (int i = 0; i < static_cast<int>(s.size()); ++i) {
    if (s[static_cast<size_t>(i)] != '%') {
      w += s[static_cast<size_t>(i)];
      continue;
    }
    AnsiString v;
    // An unknown name becomes a lone '%', and the name that follows is copied as plain text.
    if (SprawdzMakro(zrodlo, i, "ZgLP")) v = IntToStr(lp);
    else if (SprawdzMakro(zrodlo, i, "ZgNazwa")) v = zgoda->GetNazwa();
    else if (SprawdzMakro(zrodlo, i, "ZgKomentarz")) v = zgoda->GetKomentarz();
    else if (SprawdzMakro(zrodlo, i, "ZgWersja")) v = zgoda->WersjaWydruku;
    else if (SprawdzMakro(zrodlo, i, "ZgTekst")) v = zgoda->TekstWersjiWydruku;
    else if (SprawdzMakro(zrodlo, i, "ZgStatusDataCzas")) DataCzasStatusu(v, zgoda->KiedyDecyzja);
    else v = "%";
    w += v.str();
  }
  tekst = AnsiString(std::move(w));
}

void TDmORXWydrukRODO::DataCzasStatusu(AnsiString& wynik, const AnsiString& kiedy) {
  TDateTime t;
  int rodzaj = 0;
  // The decoded kind is not used; only the time is formatted.
  TORXZdarzOs::DekodujKiedy(kiedy, t, rodzaj);
  wynik = TdtTools(t).ToString(7);
}
