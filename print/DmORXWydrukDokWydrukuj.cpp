// TDmORXWydrukDok::Wydrukuj: a stored document to the preview, the printer, a PDF or a text
// file. The module is made for the document, the print form found, a layout chosen in the
// document print dialog (or taken from the options of a series), the bands prepared, and the
// page build handed to the suite's printer module.
//
// Output modes: 1 text file `plik`; 2 PDF (the printer module's folder, job name as file
// name); 3 printer without preview; 4 and 5 PDF named `plik`; any other the preview (or the
// printer when the print options ask for no preview).
#include <memory>

#include "platform/brk/MLgTools.h"
#include "platform/brk/TxTools.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/suite/ORXBuforTowarow.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXDrukarka.h"
#include "platform/suite/ORXWDWykazy.h"
#include "print/FmORXWydrukDok.h"
#include "print/document/core/DmORXWydrukDok.h"
#include "print/document/core/ORXOpcjeWydrukuDok.h"
#include "print/document/core/ORXPrintError.h"

namespace {

AnsiString Tekst(const char* id, const char* domyslny) {
  return TMLgTools::GetString("OrxPrint_DOrxPrnD", id, 0, domyslny);
}

AnsiString NazwaPliku(const AnsiString& sciezka) {
  const std::string& s = sciezka.str();
  size_t i = s.find_last_of("/\\");
  return AnsiString(i == std::string::npos ? s : s.substr(i + 1));
}

}  // namespace

AnsiString TDmORXWydrukDok::Wydrukuj(TDmORXDokument* dokument, bool cennik,
                                     const std::function<void(TObject*)>& powiadomienie1,
                                     const std::function<void(TObject*)>& powiadomienie2, int tryb,
                                     const AnsiString& plik, const AnsiString& nazwaZadania, bool bezDialogu,
                                     OpcjeWydrukuDok* opcje, AnsiString* nazwaProjektu) {
  AnsiString wynik;
  TDmORXWDWykazy* wykazy = dokument->GetWykazy();
  auto modul = std::make_unique<TDmORXWydrukDok>(wykazy, dokument, cennik);
  TDmORXDrukarka* drukarka = wykazy->GetDmDrukarka();
  // The goods the lines read come from the shared goods buffer: loaded when it never was.
  wykazy->GetBuforTowarowWczytany();
  try {
    int rodzaj = 0, scalanie = 0;
    AnsiString kod;
    modul->KodWydruku(rodzaj, kod, scalanie);
    if (rodzaj == 0) throw EORXPrintError(4003, AnsiString());
    modul->FBezPodgladu = tryb >= 2 && tryb <= 5;

    AnsiString projekt, jezyk;
    if (opcje && opcje->Ustawione && (opcje->DlaSerii || !opcje->Zastosowano)) {
      projekt = opcje->PlikWydruku;
      jezyk = opcje->JezykWydruku;
      if (!projekt.IsEmpty()) opcje->KopiujDo(modul.get());
      opcje->Zastosowano = true;
    } else {
      projekt = TFmORXWydrukDok::Pokaz(modul.get(), rodzaj, kod, scalanie, tryb == 3 || tryb == 4, bezDialogu, false,
                                       &jezyk, opcje);
    }
    // The positions of one article and rate print as one line, also when nothing prints: the
    // caller's document is merged in memory, nothing stored changes.
    if (scalanie != 0) modul->ScalPozycjeArtykulow(scalanie);
    // A reprint (a duplicate) of a document that is no longer active says it was deleted.
    modul->FZaznaczUsuniety = modul->FDuplikat;
    if (projekt.Trim().IsEmpty()) return wynik;
    if (nazwaProjektu) *nazwaProjektu = NazwaPliku(projekt);
    // Asking the system for its printers loads the print system's plugin: only when it matters
    // (a text file's page is counted in lines and characters, whatever its orientation).
    if (modul->FUstawOrientacje && tryb != 1 && !drukarka->GetPrinter()->HasPrinter()) modul->FUstawOrientacje = false;

    AnsiString tytul, zadanie;
    if (rodzaj == 1) {
      tytul = Tekst("tytul", "Wydruk cennika z dokumentu");
      zadanie = Tekst("job", "Cennik z dokumentu");
    } else if (rodzaj == 7) {
      tytul = Tekst("TDmORXWyWydrukujtytul", "Wydruk UPO z KSeF");
      zadanie = Tekst("TDmORXWyWydrukujjob", "UPO");
    } else {
      tytul = Tekst("tytul_00001", "Wydruk dokumentu");
      if ((tryb == 2 || tryb == 4 || tryb == 5) && !nazwaZadania.IsEmpty()) zadanie = nazwaZadania;
      else if (!dokument->GetNrDok().IsEmpty()) zadanie = dokument->GetNrDok();
      else zadanie = Tekst("job_00001", "Dokument");
      zadanie = TxTools(zadanie).DelControlCodes().GetText();
    }
    modul->FEksportDoPliku = tryb == 1 || tryb == 2 || tryb == 4 || tryb == 5;
    wykazy->GetBazaDanych()->PrzygotujZasobyJezykoweDlaWydruku(jezyk);
    modul->PrzygotujPasma(projekt);
    TMLgTools::IsPrintingDocInLg = false;

    TDmORXWydrukDok* m = modul.get();
    TBudujWydrukEvent buduj = [m](TMPrintDocument* doc, TFmORXProgress* p) { m->ZbudujDokument(doc, p); };
    const int opc = modul->FTrybWydruku, kopie = std::max(modul->FLiczbaKopii, 1);
    drukarka->OnUstawDrukarke = [m, drukarka](TObject*) { m->UstawDrukarke(drukarka); };
    try {
      switch (tryb) {
        case 1: drukarka->EksportujDoPlikuTekstowego(buduj, plik, powiadomienie1, powiadomienie2); break;
        case 2:
          wynik = drukarka->EksportujDoPDF(opc, buduj, tytul, zadanie, kopie, powiadomienie1, powiadomienie2, false,
                                           false);
          break;
        case 3: drukarka->DrukujBezPodgladu(opc, buduj, tytul, zadanie, kopie, powiadomienie1, powiadomienie2); break;
        case 4:
        case 5: {
          // `plik` names the file; its folder, when it has one, is where it goes.
          const std::string& s = plik.str();
          size_t i = s.find_last_of('/');
          AnsiString katalog = i == std::string::npos ? AnsiString() : AnsiString(s.substr(0, i));
          wynik = drukarka->EksportujDoPDFORX(opc, buduj, tytul, NazwaPliku(plik), kopie, powiadomienie1,
                                              powiadomienie2, katalog);
          break;
        }
        default:
          if (modul->FOpcjaBezPodgladu)
            drukarka->DrukujBezPodgladu(opc, buduj, tytul, zadanie, kopie, powiadomienie1, powiadomienie2);
          else drukarka->PokazIDrukuj(opc, buduj, tytul, zadanie, kopie, powiadomienie1, powiadomienie2);
      }
    } catch (...) {
      drukarka->OnUstawDrukarke = nullptr;
      throw;
    }
    drukarka->OnUstawDrukarke = nullptr;
  } catch (...) {
    TMLgTools::IsPrintingDocInLg = false;
    throw;
  }
  return wynik;
}
