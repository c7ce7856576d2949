// Fetching files from the FTP server: listing with filters, downloads through a temporary
// file, and the clean-up on the server (delete, or move into a done folder).
#include <filesystem>
#include <memory>

#include "platform/dizod/DizodText.h"
#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Strings.h"
#include "transfer/DmFtpBK.h"
#include "transfer/PlikZSerwera.h"

// Fills lista with the server's names, then filters it in place. Names rejected by
// CzyBezpiecznaNazwaZSerwera are reported. Names with another extension (compared in upper case),
// without the prefix at position 1, or for which OnFiltrujPlik returns true are dropped silently.
bool TDmFtpBK::PobierzListePlikow(const AnsiString& prefiks, const AnsiString& rozszerzenie, TStrings* lista,
                                  AnsiString* pierwszy, bool tylkoPierwszy) {
  bool wynik = true;
  lista->Clear();
  try {
    for (const AnsiString& nazwa : ftp_->List()) lista->Add(nazwa);
  } catch (const Exception& e) {
    DodajOpisWyjatku(&e, "Nie powiodło się odczytanie listy plików.");
    // A listing error whose message contains "found" is described but tolerated, leaving wynik
    // true with an empty list; any other listing error sets wynik false.
    if (e.Message.Pos("found") == 0) {
      Dopisz("  Problem z odczytem listy plików ");
      wynik = false;
    }
  } catch (const std::exception& e) {
    DodajOpisWyjatku(&e, "Nie powiodło się odczytanie listy plików. ");
    wynik = false;
  }
  const AnsiString wzor = rozszerzenie.UpperCase();
  // Walking from the end means Delete only shifts entries that have already been checked.
  for (int i = lista->Count() - 1; i >= 0; --i) {
    const AnsiString nazwa = lista->Strings(i);
    bool odrzuc = !CzyBezpiecznaNazwaZSerwera(nazwa);
    if (odrzuc) Dopisz(" Odrzucona nazwa pliku z serwera: " + nazwa + " ");
    odrzuc = odrzuc || LkGetFileExt(nazwa).UpperCase() != wzor;
    odrzuc = odrzuc || (!prefiks.IsEmpty() && nazwa.Pos(prefiks) != 1);
    odrzuc = odrzuc || (OnFiltrujPlik && OnFiltrujPlik(this, nazwa));
    if (odrzuc) lista->Delete(i);
  }
  // With tylkoPierwszy, only the first surviving name is kept and copied to pierwszy; the order is
  // the server's listing order.
  if (tylkoPierwszy && lista->Count() > 0) {
    const AnsiString pierwsza = lista->Strings(0);
    if (pierwszy) *pierwszy = pierwsza;
    lista->Clear();
    lista->Add(pierwsza);
  }
  return wynik;
}

// The size read beforehand drives progress. A negative answer counts as 0, so IndyFtpWork skips
// the percentage. Data goes to lokalny + ".part", and PobierzPrzezPlikTymczasowy handles the final
// name.
bool TDmFtpBK::PobierzPlik(const AnsiString& zdalny, const AnsiString& lokalny) {
  try {
    long long rozmiar = ftp_->Size(zdalny);
    TrwaTransfer = true;
    RozmiarPliku = static_cast<int>((rozmiar < 0 ? 0 : rozmiar) & 0xFFFFFFFF);
    PobierzPrzezPlikTymczasowy(lokalny, lokalny + ".part", true, [&] { ftp_->Get(zdalny, lokalny + ".part"); });
    TrwaTransfer = false;
    RozmiarPliku = 0;
    return true;
  } catch (const std::exception& e) {
    TrwaTransfer = false;
    RozmiarPliku = 0;
    DodajOpisWyjatku(&e, "Nie powiodło się: odebranie pliku: " + lokalny);
    return false;
  }
}

bool TDmFtpBK::ZmienNazwePliku(const AnsiString& stara, const AnsiString& nowa) {
  try {
    ftp_->Rename(stara, nowa);
    return true;
  } catch (const std::exception& e) {
    DodajOpisWyjatku(&e, "Błąd podczas zmiany nazwy pliku: " + stara + " na " + nowa);
    return false;
  }
}

// Downloads each filtered file, then deletes it on the server or renames it into folderWykonanych
// under its bare name. The first failed download stops with code -1, leaving earlier files in
// lista and the rest on the server. An empty listing still counts as success with code 0.
void TDmFtpBK::Odbierz(const AnsiString& folderLokalny, const AnsiString& prefiks, const AnsiString& rozszerzenie,
                       TStrings* lista, const AnsiString& folderWykonanych) {
  auto kod = [this](int k) {
    if (KodWyniku) *KodWyniku = k;
  };
  try {
    if (!Polacz()) return;
    if (!ZmienKatalog(Parametry.Folder)) {
      ZakonczBledem();
      kod(-1);
      return;
    }
    lista->Clear();
    AnsiString folder = folderLokalny;
    // Adds the separator so names can be appended directly: "in" becomes "in/".
    if (!folder.str().ends_with("/")) folder += "/";
    TStrings nazwy;
    PobierzListePlikow(prefiks, rozszerzenie, &nazwy, nullptr, false);
    if (nazwy.Count() == 0) {
      kod(0);
      Rozlacz();
      return;
    }
    AnsiString wykonane = folderWykonanych;
    // An empty done folder means deletion, so no slash is added to it.
    if (!wykonane.IsEmpty() && !wykonane.str().ends_with("/")) wykonane += "/";
    for (int i = 0; i < nazwy.Count(); ++i) {
      const AnsiString nazwa = nazwy.Strings(i);
      const AnsiString lokalny = folder + nazwa;
      if (!PobierzPlik(nazwa, lokalny)) {
        Dopisz(" Błąd podczas odbierania pliku z ftp. ");
        kod(-1);
        return;
      }
      if (wykonane.IsEmpty())
        UsunPlik(nazwa);
      else
        ZmienNazwePliku(nazwa, wykonane + std::filesystem::path(nazwa.str()).filename().string());
      lista->Add(lokalny);
      kod(0);
    }
    Rozlacz();
  } catch (const std::exception& e) {
    DodajOpisWyjatku(&e, "Nie powiodło się odbieranie plików.");
    kod(-1);
    Rozlacz();
    throw;
  }
}

// Same wrapper pattern as WyslijPaczke. The filter is moved into the instance before Odbierz runs,
// and true needs a non-null kod holding 0.
bool TDmFtpBK::OdbierzPliki(void* kontekst, TParametryFTP parametry, const AnsiString& folderLokalny,
                            const AnsiString& prefiks, const AnsiString& rozszerzenie, TStrings* lista, int* kod,
                            AnsiString* bledy, std::function<bool(TObject*, const AnsiString&)> filtr,
                            const AnsiString& folderWykonanych) {
  if (kod) *kod = -1;
  std::unique_ptr<TDmFtpBK> dm(new TDmFtpBK(nullptr));
  dm->OnFiltrujPlik = std::move(filtr);
  dm->Kontekst = kontekst;
  dm->KodWyniku = kod;
  dm->Bledy = bledy;
  dm->Parametry = parametry;
  try {
    dm->Odbierz(folderLokalny, prefiks, rozszerzenie, lista, folderWykonanych);
  } catch (const std::exception& e) {
    dm->DodajOpisWyjatku(&e, "Błąd podczas importu plików ");
    return false;
  } catch (...) {
    dm->DodajOpisWyjatku(nullptr, "Błąd podczas importu plików ");
    return false;
  }
  return kod && *kod == 0;
}
