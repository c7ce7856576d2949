// kvdruk: prints one stored document through the document print entry, to the preview, a
// printer, a PDF file or a text file.
//
//   kvdruk --connection NAME [--user USER] (--number "FV 1/DEMO" [--kind N] | --id N)
//          [--price-list] [--preview | --printer | --pdf FILE | --text FILE] [--dialog | --no-dialog]
//
// Two documents of one number (a correction and its second document, the two halves of an MM)
// are told apart by their document kind (--kind). --price-list prints the price list of the
// document's goods instead of the document.
//
// The preview (the default) and the printer show the document print dialog, where the print
// definition is chosen; a PDF or text file is written without it (--dialog shows it all the
// same, --no-dialog skips it everywhere: the dialog's preselected definition is used). The exit
// code is 0 when the document was printed, 1 when it was not (the cause goes to standard
// error) and 2 for wrong arguments.
#include <QString>
#include <QtGlobal>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/PrzyczynaWyjatku.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/suite/ORXZapytanie.h"
#include "platform/suite/UslugiOkien.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/RunMode.h"
#include "print/document/core/DmORXWydrukDok.h"

namespace {

void Uzycie() {
  std::fprintf(stderr,
               "użycie: kvdruk --connection NAZWA [--user UŻYTKOWNIK] (--number NUMER [--kind TYP] | --id N)\n"
               "              [--price-list] [--preview | --printer | --pdf PLIK | --text PLIK] [--dialog | --no-dialog]\n"
               "Bez --user użytkownikiem jest KV_USER. Kod wyjścia: 0 wydrukowano, 1 nie wydrukowano, 2 błędne\n"
               "argumenty.\n");
}

int Blad(int kod, const AnsiString& tekst) {
  std::fprintf(stderr, "kvdruk: %s\n", tekst.c_str());
  return kod;
}

// A file written without the dialog has no one to read Qt's notes and warnings (under cron, the
// missing XDG_RUNTIME_DIR on every run): only its errors are told.
void KomunikatQtBezOkien(QtMsgType typ, const QMessageLogContext&, const QString& tekst) {
  if (typ == QtCriticalMsg || typ == QtFatalMsg) std::fprintf(stderr, "kvdruk: %s\n", tekst.toLocal8Bit().constData());
}

// The outputs: the print entry's mode and whether the dialog shows by default.
struct TWyjscie {
  const char* Opcja;
  int Tryb;
  bool ZPlikiem;
  bool Dialog;
};
const TWyjscie kWyjscia[] = {
    {"--preview", 0, false, true},
    {"--printer", 3, false, true},
    {"--pdf", 5, true, false},
    {"--text", 1, true, false},
};

}  // namespace

int main(int argc, char** argv) {
  std::string polaczenie, uzytkownik, numer, idTekst, typTekst, plik;
  const TWyjscie* wyjscie = &kWyjscia[0];
  int dialog = -1;  // -1: as the output has it
  bool zNumerem = false, zId = false, zTypem = false, zWyjsciem = false, cennik = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto wartosc = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "kvdruk: opcja %s wymaga wartości\n", a.c_str());
        Uzycie();
        std::exit(2);
      }
      return argv[++i];
    };
    const TWyjscie* w = nullptr;
    for (const TWyjscie& k : kWyjscia)
      if (a == k.Opcja) w = &k;
    if (w) {
      if (zWyjsciem) return Blad(2, "podaj jedno wyjście wydruku (--preview, --printer, --pdf albo --text)");
      zWyjsciem = true;
      wyjscie = w;
      if (w->ZPlikiem) plik = wartosc();
    } else if (a == "--connection") polaczenie = wartosc();
    else if (a == "--user") uzytkownik = wartosc();
    else if (a == "--number") numer = wartosc(), zNumerem = true;
    else if (a == "--id") idTekst = wartosc(), zId = true;
    else if (a == "--kind") typTekst = wartosc(), zTypem = true;
    else if (a == "--price-list") cennik = true;
    else if (a == "--dialog") dialog = 1;
    else if (a == "--no-dialog") dialog = 0;
    else if (a == "-h" || a == "--help") {
      Uzycie();
      return 0;
    } else {
      std::fprintf(stderr, "kvdruk: nieznana opcja %s\n", a.c_str());
      Uzycie();
      return 2;
    }
  }
  if (polaczenie.empty() || zNumerem == zId) {
    Uzycie();
    return 2;
  }
  if (uzytkownik.empty()) {
    if (const char* u = std::getenv("KV_USER"); u && *u) uzytkownik = u;
  }
  if (uzytkownik.empty()) return Blad(2, "podaj użytkownika bazy: --user UŻYTKOWNIK albo zmienna KV_USER");
  if (zTypem && !zNumerem) return Blad(2, "--kind wybiera dokument spośród dokumentów o numerze (--number)");
  // A whole number from 1 up, or -1 with the message for exit code 2.
  auto liczba = [](const std::string& t) {
    char* koniec = nullptr;
    errno = 0;
    const long v = std::strtol(t.c_str(), &koniec, 10);
    return t.empty() || *koniec || errno || v < 1 || v > 2147483647L ? -1 : static_cast<int>(v);
  };
  int id = -1, typ = -1;
  if (zId && (id = liczba(idTekst)) < 0)
    return Blad(2, "identyfikator dokumentu musi być liczbą całkowitą większą od zera, jest \"" + AnsiString(idTekst) +
                       "\"");
  if (zTypem && (typ = liczba(typTekst)) < 0)
    return Blad(2, "typ dokumentu musi być liczbą całkowitą większą od zera, jest \"" + AnsiString(typTekst) + "\"");
  if (wyjscie->ZPlikiem) {
    std::error_code ec;
    const std::filesystem::path p = std::filesystem::absolute(plik, ec);
    if (ec || plik.empty() || !std::filesystem::is_directory(p.parent_path(), ec))
      return Blad(2, "nie ma katalogu pliku wydruku " + AnsiString(plik));
    // A folder (or a name ending in "/") names no file: the print would become a hidden ".pdf".
    if (plik.back() == '/' || std::filesystem::is_directory(p, ec))
      return Blad(2, "plik wydruku " + AnsiString(plik) + " jest katalogiem; podaj nazwę pliku");
    plik = p.string();
  }
  const bool zDialogiem = dialog < 0 ? wyjscie->Dialog : dialog == 1;

  // The preview and the dialog without a screen would wait, unseen, for a user who cannot answer.
  if ((!wyjscie->ZPlikiem || zDialogiem) && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
      !std::getenv("QT_QPA_PLATFORM"))
    return Blad(1, "podgląd i okno wydruku wymagają ekranu: nie ustawiono DISPLAY");
  if (wyjscie->ZPlikiem && !zDialogiem) qInstallMessageHandler(KomunikatQtBezOkien);
  // A text file is laid out in characters: without the dialog nothing is measured with fonts.
  if (wyjscie->Tryb == 1 && !zDialogiem) vcl::SetWindowlessRun();
  Application->Initialize();
  // A file written without the dialog is an unattended run: a message goes to standard error.
  TUslugiOkien uslugi(!wyjscie->ZPlikiem || zDialogiem,
                      [](const AnsiString& l) { std::fprintf(stderr, "kvdruk: %s\n", l.c_str()); });
  try {
    TORXBazaDanych baza(4, "kvdruk", 0);
    baza.PolaczBezOkna(AnsiString(polaczenie), AnsiString(uzytkownik), true);
    if (!baza.GetPolaczenieAktywne()) return Blad(1, "nie połączono się z bazą " + AnsiString(polaczenie));
    int wynik = 1;
    {
      TDmORXWDWykazy wykazy(nullptr, nullptr, &baza, nullptr);
      wykazy.WczytajKonfiguracje();
      // The document: by its id, or by its number (and kind) when one document has it.
      auto q = zId    ? orxsuite::Otworz(&wykazy, "select DokId, NrDok, TypDok from Dok where DokId = ?", {id})
               : zTypem ? orxsuite::Otworz(&wykazy,
                                           "select DokId, NrDok, TypDok from Dok where NrDok = ? and TypDok = ? "
                                           "order by DokId",
                                           {AnsiString(numer), typ})
                        : orxsuite::Otworz(&wykazy, "select DokId, NrDok, TypDok from Dok where NrDok = ? order by DokId",
                                           {AnsiString(numer)});
      if (q->Eof())
        return Blad(1, zId    ? "nie ma dokumentu o identyfikatorze " + AnsiString(id)
                       : zTypem ? "nie ma dokumentu o numerze \"" + AnsiString(numer) + "\" i typie " + AnsiString(typ)
                                : "nie ma dokumentu o numerze \"" + AnsiString(numer) + "\"");
      id = q->FieldByName("DokId")->GetAsInteger();
      const int typPierwszego = q->FieldByName("TypDok")->GetAsInteger();
      const AnsiString nr = q->FieldByName("NrDok")->GetAsString();
      q->Next();
      if (!q->Eof()) {
        const int id2 = q->FieldByName("DokId")->GetAsInteger(), typ2 = q->FieldByName("TypDok")->GetAsInteger();
        return Blad(1, "numer \"" + AnsiString(numer) + "\" mają dwa dokumenty (identyfikator " + AnsiString(id) +
                           ", typ " + AnsiString(typPierwszego) + " i identyfikator " + AnsiString(id2) + ", typ " +
                           AnsiString(typ2) + ")" + (typPierwszego != typ2 ? "; podaj --kind albo --id" : "; podaj --id"));
      }
      q.reset();
      TDmORXDokument dokument(nullptr, &wykazy);
      dokument.Czytaj(id);
      AnsiString projekt;
      const AnsiString zwrot = TDmORXWydrukDok::Wydrukuj(&dokument, cennik, nullptr, nullptr, wyjscie->Tryb,
                                                         AnsiString(plik), AnsiString(), !zDialogiem, nullptr, &projekt);
      const AnsiString opis = nr.IsEmpty() ? "dokument " + AnsiString(id) : "dokument " + nr;
      if (projekt.IsEmpty()) {
        wynik = Blad(1, opis + " nie został wydrukowany: nie wybrano wydruku");
      } else if (wyjscie->Tryb == 5 && zwrot.IsEmpty()) {
        wynik = Blad(1, opis + " nie został zapisany do pliku PDF " + AnsiString(plik));
      } else {
        std::fprintf(stderr, "kvdruk: %s wydrukowano (%s)%s%s\n", opis.c_str(), projekt.c_str(),
                     wyjscie->ZPlikiem ? " do pliku " : "", wyjscie->Tryb == 5 ? zwrot.c_str() : plik.c_str());
        wynik = 0;
      }
    }
    baza.Odlacz();
    return wynik;
  } catch (const Exception& e) {
    return Blad(1, PrzyczynaWyjatku(e));
  } catch (const std::exception& e) {
    return Blad(1, e.what());
  }
}
