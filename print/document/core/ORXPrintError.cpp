/*
 * Builds the texts of print errors from a table indexed by the error code less 4001. Each entry
 * holds a message id and a description id with their default texts, and how the error's extra text
 * is attached. The constructor composes Message from the message and the description once, so both
 * must already see the extra text and the inner message. Titles, user-error status and the code
 * prefix are chosen by code ranges. Every text goes through the language lookup, with the table's
 * text as the default.
 */
#include "print/document/core/ORXPrintError.h"

#include <cstring>

#include "platform/brk/MLgTools.h"

namespace {

// The language section that every text of this file is looked up in.
const char kSekcjaBleduWydruku[] = "OrxPrint_UORXPrnE";

// What is appended to the description after its text.
enum Dopisek { Nic, Dodatkowy, DodatkowyIOpis, DodatkowyIApostrof };

// One code's texts: the ids looked up in the language texts, the default texts passed with them,
// and how the extra text is joined to the description.
struct Teksty {
  const char* idKomunikatu;
  const char* komunikat;
  const char* idOpisu;
  const char* opis;
  Dopisek dopisek;
};

// Shared description of codes 4021 to 4023; the extra text follows its line break.
constexpr const char kZabezpieczenie[] = "Zabezpieczenie przed drukowaniem nieprawidłowych danych.\r\n";

// Codes 4001 to 4023, in order; codes 4017 to 4020 have no texts.
const Teksty kTeksty[23] = {
    {"Mess", "Wybierz jeden magazyn lub zmień poziom cen", "Descr",
     "Raport w cenach magazynowych może być wykonany tylko dla jednego magazynu", Nic},
    {"Mess_00001", "Wybierz typy dokumentów", "Descr_00001",
     "Należy wybrać przynajmniej jeden typ dokumentu, który będzie uwzględniany w raporcie", Nic},
    {"Mess_00002", "Nie można wydrukować tego dokumentu", "Descr_00002", "Program nie obsługuje wydruku tego typu dokumentów", Nic},
    {"Mess_00003", "Nie można wydrukować nowego dokumentu", "Descr_00003", "Dokument powinien zostać najpierw zapisany do bazy danych", Nic},
    {"Mess_00004", "Utracone dane dokumentu oryginalnego", "Descr_00004",
     "Brak informacji o dokumencie oryginalnym. Nie można drukować tego dokumentu", Nic},
    {"Mess_00005", "Błąd wyrażenia liczbowego w projekcie wydruku", "Descr_00005", "Tekst: ", Dodatkowy},
    {"Mess_00006", "Nie znaleziono nawiasu kończącego tekst warunku w projekcie wydruku", "Descr_00006", "Tekst: ", Dodatkowy},
    {"Mess_00007", "Źle sformułowany tekst warunku w projekcie wydruku", "Descr_00007", "Tekst: ", Dodatkowy},
    {"Mess_00008", "Nieobsługiwana nazwa zmiennej w wyrażeniu liczbowym w projekcie wydruku", "Descr_00008", "Nazwa: ", Dodatkowy},
    {"Mess_00009", "Brak kompletnego projektu wydruku", "Descr_00009", "W pliku ", DodatkowyIOpis},
    {"Mess_00010", "Błąd odczytu pliku definicji wydruków dokumentów", "Descr_00011", "Błąd odczytu pliku ", Dodatkowy},
    {"Mess_00011", "Brak wydruków dla tego dokumentu", "Descr_00012",
     "W pliku definicji wydruków dokumentów nie ma ani jednego wpisu dla typu wydruku '", DodatkowyIApostrof},
    {"Mess_00012", "Brak pozycji dokumentu", "Descr_00013",
     "Cennik można drukować tylko na podstawie dokumentów z pozycjami towarowymi", Nic},
    {"Mess_00013", "Nie znaleziono nawiasu kończącego dwa wyrażenia liczbowe w projekcie wydruku", "Descr_00014", "Tekst: ", Dodatkowy},
    {"Mess_00014", "Źle sformułowany tekst dwóch wyrażeń liczbowych w projekcie wydruku", "Descr_00015", "Tekst: ", Dodatkowy},
    {"Mess_00015", "Błędnie wpisana wartość offsetu liczby początkowej dla rejestru zakupu", "Descr_00016", "Tekst: ", Dodatkowy},
    {nullptr, nullptr, nullptr, nullptr, Nic},
    {nullptr, nullptr, nullptr, nullptr, Nic},
    {nullptr, nullptr, nullptr, nullptr, Nic},
    {nullptr, nullptr, nullptr, nullptr, Nic},
    {"Mess_00016", "Przekłamanie pozycji cennika - proszę ponowić wydruk", "Descr_00017", kZabezpieczenie, Dodatkowy},
    {"Mess_00017", "Przekłamanie pozycji dokumentu - proszę ponowić wydruk", "Descr_00018", kZabezpieczenie, Dodatkowy},
    {"Mess_00018", "Przekłamanie pozycji dokumentu oryginalnego - proszę ponowić wydruk", "Descr_00019", kZabezpieczenie,
     Dodatkowy},
};

// Every lookup of this file goes through here, with the section above and the table's text as the
// default argument.
AnsiString Lg(const char* id, const char* domyslny) { return TMLgTools::GetString(kSekcjaBleduWydruku, id, 0, domyslny); }

}  // namespace

// The base gets an empty message; the real one is composed here. WewnetrznyKomunikat is set before
// MacDescription runs, because the description appends it. Example: code 4006 with extra text "X"
// gives the looked-up message of 4006, a newline, then "Tekst: X".
EORXPrintError::EORXPrintError(int kod, const AnsiString& tekst, const Exception* wewnetrzny)
    : EORXExceptionBase(kod, AnsiString()), TekstDodatkowy(tekst) {
  if (wewnetrzny) WewnetrznyKomunikat = wewnetrzny->Message;
  Message = MacMessage();
  AnsiString opis = MacDescription();
  if (!opis.IsEmpty()) Message += "\n" + opis;
}

// Answers for its own class name and its base's by name, then defers to Exception for any other
// name.
bool EORXPrintError::InheritsFrom(const char* name) const {
  return std::strcmp(name, "EORXPrintError") == 0 || std::strcmp(name, "EORXExceptionBase") == 0 ||
         Exception::InheritsFrom(name);
}

// 4001 to 4004 are the settings and not-allowed cases, the same codes MacTitle singles out.
bool EORXPrintError::MacIsUserError() const { return Code >= 4001 && Code <= 4004; }

AnsiString EORXPrintError::MacTitle() const {
  if (Code == 4001 || Code == 4002) return Lg("return_00001", "Uzupełnij ustawienia");
  if (Code == 4003 || Code == 4004) return Lg("return_00002", "Operacja niedozwolona");
  return Lg("return_00003", "Wystąpił błąd");
}

AnsiString EORXPrintError::MacCodePrefix() const { return Lg("return", "Prn"); }

void EORXPrintError::MacTexts(AnsiString& komunikat, AnsiString& opis) const {
  // The unsigned cast makes codes below 4001 wrap to a huge index, so one test rejects both ends:
  // 4000 becomes the largest unsigned value and 4024 becomes 23. Codes 4017 to 4020 pass this test
  // and stop at their null entry.
  unsigned i = static_cast<unsigned>(Code - 4001);
  if (i > 22) return;
  const Teksty& t = kTeksty[i];
  if (!t.idKomunikatu) return;
  komunikat = Lg(t.idKomunikatu, t.komunikat);
  opis = Lg(t.idOpisu, t.opis);
  // Example, code 4012 with extra text "FV": the looked-up description ends in an apostrophe, then
  // "FV'" closes the quote.
  switch (t.dopisek) {
    case Nic: break;
    case Dodatkowy: opis += TekstDodatkowy; break;
    case DodatkowyIOpis:
      opis += TekstDodatkowy;
      // For 4010 the file name sits between two texts: "W pliku ", the name, then this looked-up
      // remainder.
      opis += Lg("Descr_00010", " nie ma kompletu pasm ani dla tekstowego ani dla graficznego projektu wydruku");
      break;
    case DodatkowyIApostrof: opis += TekstDodatkowy + "'"; break;
  }
}

// With the default prefix, code 4005 gives "Prn4005".
AnsiString EORXPrintError::MacCode() const { return MacCodePrefix() + AnsiString(Code); }

// Each getter runs MacTexts afresh and keeps one half; codes without texts give "".
AnsiString EORXPrintError::MacMessage() const {
  AnsiString k, o;
  MacTexts(k, o);
  return k;
}

AnsiString EORXPrintError::MacDescription() const {
  AnsiString k, o;
  MacTexts(k, o);
  // The inner exception's message goes on its own line after a non-empty description, or stands
  // alone when there is none.
  if (!WewnetrznyKomunikat.IsEmpty()) o += (o.IsEmpty() ? "" : "\n") + WewnetrznyKomunikat;
  return o;
}

// Only the code is passed to the new object, so its Message is rebuilt from the code with no extra
// text.
EORXPrintError* EORXPrintError::MacClone() const { return new EORXPrintError(Code); }

// Message is copied as is and not recomposed. Code is copied only when the source derives from
// EORXExceptionBase, and the extra and inner texts only when the source is a print error. A null
// source changes nothing.
void EORXPrintError::Assign(const Exception* zrodlo) {
  if (!zrodlo) return;
  Message = zrodlo->Message;
  if (auto* b = dynamic_cast<const EORXExceptionBase*>(zrodlo)) Code = b->Code;
  if (auto* p = dynamic_cast<const EORXPrintError*>(zrodlo)) {
    TekstDodatkowy = p->TekstDodatkowy;
    WewnetrznyKomunikat = p->WewnetrznyKomunikat;
  }
}
