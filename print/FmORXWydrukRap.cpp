/*
 * Lets the user pick a print layout for a report and returns the layout file with its print
 * switches. Pokaz finds the definitions file, and WczytajDefinicje keeps the lines whose first
 * field matches the report identifier, filling a string list and the combo box in step. The dialog
 * is shown modally only when more than one line fits; with one line, that line is taken without
 * showing anything. From the chosen line, field 2 gives the ".m5p" name, and fields 4 and 5 set
 * the caller's options. The static OnPokazany hook is attached to OnShow of each dialog that is
 * shown.
 */
#include "print/FmORXWydrukRap.h"

#include <memory>

#include "platform/brk/MFile.h"
#include "platform/brk/MLgTools.h"
#include "platform/brk/TxTools.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/rtl/Files.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/OrxControls.h"
#include "platform/vcl/ShortCut.h"
#include "platform/vcl/StatusButtonBar.h"

// Empty unless assigned; Pokaz attaches it to OnShow only when it holds a target.
std::function<void(TFmORXWydrukRap*)> TFmORXWydrukRap::OnPokazany;

namespace {

// The language-string section from which the constructor takes the status-bar texts and the label
// caption.
const char kSekcjaWydrukuRap[] = "OrxPrint_FOrxPrnR";

// Field n (from 1) of a line, trimmed; empty when missing.
AnsiString Pole(const AnsiString& linia, int n) {
  AnsiString p;
  // GetField counts from 0, hence n - 1; e.g. Pole("R1; plik ;Opis", 2) reads " plik " and returns
  // "plik".
  if (!TxTools(linia).GetField(n - 1, ';', p)) return AnsiString();
  return p.Trim();
}

AnsiString PlikDefinicji(const TORXBazaDanych* baza) {
  // With a null baza, the folder and language come from a local TORXBazaDanych built with no
  // connection; the pointer to it is used only within this call.
  TORXBazaDanych domyslna(0, AnsiString(), 0);
  if (!baza) baza = &domyslna;
  AnsiString binaria = baza->WczytajSciezkeDoZasobow("Raporty");
  AnsiString jezyk = baza->LangUsed();
  // The language copy wins only when a language is set and its file exists; e.g. jezyk "EN" tries
  // binaria + "Raporty/EN/RapDruki.def", otherwise the general file is returned without checking.
  if (!jezyk.IsEmpty()) {
    AnsiString kandydat = binaria + "Raporty/" + jezyk + "/RapDruki.def";
    if (FileExists(kandydat)) return kandydat;
  }
  return binaria + "Raporty/RapDruki.def";
}

}  // namespace

TFmORXWydrukRap::TFmORXWydrukRap(TComponent* owner) : TFmORXPrintDlgBase(owner) {
  SetBorderStyle(bsDialog);
  SetClientWidth(648);
  SetClientHeight(71);
  PanPlik = new TORXPanel(this);
  PanPlik->SetParent(this);
  PanPlik->SetAlign(alClient);
  LblPlik = new TLabel(this);
  LblPlik->SetParent(PanPlik);
  LblPlik->SetBounds(12, 16, 100, 16);
  LblPlik->SetCaption("Format wydruku:");
  CbPlik = new TORXComboBox(this);
  CbPlik->SetParent(PanPlik);
  CbPlik->SetBounds(112, 12, 529, 24);
  StatBar->Buttons()->Add("OK", "OK", VK_F2, true);
  StatBar->Buttons()->Add("Anuluj", "Anuluj", VK_ESCAPE, true);
  struct Tekst {
    const char* przycisk;
    const char* id;
  };
  static const Tekst kTeksty[] = {{"PrevCtrl", "StatBarButtonsPrevCtrlText"}, {"NextCtrl", "StatBarButtonsNextCtrlText"},
                                  {"Enter", "StatBarButtonsEnterText"},       {"CtrlEnter", "StatBarButtonsCtrlEnteText"},
                                  {"OK", "StatBarButtonsOKText"},             {"Anuluj", "StatBarButtonsAnulujText"}};
  // Each button's current text is the default for its translation, and names with no matching
  // button are skipped.
  for (const Tekst& t : kTeksty)
    if (TMStatusButton* b = StatBar->FindButton(t.przycisk)) b->SetText(TMLgTools::GetString(kSekcjaWydrukuRap, t.id, 0, b->GetText()));
  LblPlik->SetCaption(TMLgTools::GetString(kSekcjaWydrukuRap, "LblPlikCaption", 0, LblPlik->GetCaption()));
}

void TFmORXWydrukRap::WczytajDefinicje(const AnsiString& plik, TStringList* lista, const AnsiString& identyfikator) {
  // Both lists are cleared together so that list line i and combo item i stay paired, which Pokaz
  // relies on when it reads the chosen index.
  lista->Clear();
  CbPlik->Items()->Clear();
  // The match is trimmed and case-insensitive; e.g. identifier " fv " matches a line beginning
  // "Fv;".
  AnsiString klucz = identyfikator.Trim().UpperCase();
  TMFile f;
  f.SetPath(plik);
  f.SetSequential(true);
  f.SetReadOnly(true);
  f.Open();
  // The guard closes the file on every exit, including an exception from Open or ReadLine that
  // Pokaz then swallows.
  struct Zamknij {
    TMFile& f;
    ~Zamknij() { f.Close(); }
  } zamknij{f};
  AnsiString linia;
  while (f.ReadLine(linia)) {
    linia = linia.Trim();
    if (linia.IsEmpty()) continue;
    AnsiString id = Pole(linia, 1).UpperCase();
    // Lines lacking an identifier, layout file or description are skipped, so every kept line has
    // fields 2 and 3.
    if (id.IsEmpty() || Pole(linia, 2).IsEmpty() || Pole(linia, 3).IsEmpty()) continue;
    if (id != klucz) continue;
    lista->Add(linia);
    CbPlik->Items()->Add(Pole(linia, 3));
  }
}

bool TFmORXWydrukRap::ObsluzPrzycisk(TMStatusButton* przycisk, bool dozwolone, bool wykonaj) {
  bool obsluzony = false;
  // Closing buttons are settled here with the result PrzyciskZamykajacy reports; any other button
  // goes to the base class.
  if (PrzyciskZamykajacy(przycisk, wykonaj, obsluzony)) return obsluzony;
  return TFmORXPrintDlgBase::ObsluzPrzycisk(przycisk, dozwolone, wykonaj);
}

AnsiString TFmORXWydrukRap::Pokaz(OpcjeWydrukuRap* opcje, const AnsiString& tytul, const AnsiString& identyfikator,
                                  const TORXBazaDanych* baza) {
  // Set up front and cleared only when no line fits the report.
  opcje->SaDefinicje = true;
  AnsiString wynik;
  auto lista = std::make_unique<TStringList>();
  // Free is the deleter, so the dialog is released on every return path.
  std::unique_ptr<TFmORXWydrukRap, void (*)(TFmORXWydrukRap*)> okno(vcl::Create<TFmORXWydrukRap>(nullptr),
                                                                     [](TFmORXWydrukRap* o) { o->Free(); });
  try {
    // A failure keeps whatever lines were added before it; only an empty list ends the call.
    okno->WczytajDefinicje(PlikDefinicji(baza), lista.get(), identyfikator);
  } catch (...) {
    // A missing or unreadable file offers the lines read so far.
  }
  if (lista->Count() == 0) {
    opcje->SaDefinicje = false;
    return wynik;
  }
  // Selecting item 0 is what a single fitting line is answered with, since the dialog is then
  // never shown.
  okno->CbPlik->SetItemIndex(0);
  bool przyjete = true;
  // Window parameters are loaded before and saved after the modal run, only when there is a
  // choice.
  if (lista->Count() > 1) {
    okno->SetCaption(tytul);
    okno->WczytajParametryOkna("Okna\\WydrukRap", nullptr);
    okno->OdswiezKontrolki();
    TFmORXWydrukRap* o = okno.get();
    if (OnPokazany) o->OnShow = [o](TObject*) { OnPokazany(o); };
    przyjete = okno->ShowModal() == mrOk;
    okno->ZapiszParametryOkna("Okna\\WydrukRap", nullptr);
  }
  if (!przyjete) return wynik;
  int i = okno->CbPlik->GetItemIndex();
  // The index is clamped into the list; e.g. -1 (no selection) becomes 0.
  if (i < 0) i = 0;
  if (i > lista->Count() - 1) i = lista->Count() - 1;
  const AnsiString& linia = lista->Get(i);
  wynik = Pole(linia, 2) + ".m5p";
  AnsiString b = Pole(linia, 4);
  // Only the first character of field 4 counts: "B" or "b..." sets ZnacznikB, and anything else,
  // including empty, clears it.
  opcje->ZnacznikB = !b.IsEmpty() && (b.str()[0] == 'B' || b.str()[0] == 'b');
  AnsiString o = Pole(linia, 5);
  char c = o.IsEmpty() ? '\0' : o.str()[0];
  // Only "P" or "L" changes the orientation; any other or empty field 5 leaves the caller's
  // Pionowo and Poziomo as they were.
  if (c == 'P' || c == 'p') {
    opcje->Pionowo = true;
    opcje->Poziomo = false;
  } else if (c == 'L' || c == 'l') {
    opcje->Poziomo = true;
    opcje->Pionowo = false;
  }
  return wynik;
}
