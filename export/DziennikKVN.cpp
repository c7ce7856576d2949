/*
 * Keeps the file object that Otworz opened. For each message, Zapisz formats a line with Linia,
 * reopens the file, appends at its current end and closes it again. When Otworz failed, plik_
 * stays empty and Zapisz only pauses.
 */
#include "export/DziennikKVN.h"

#include <string>

#include "platform/rtl/Files.h"

TDziennikKVN::TDziennikKVN() = default;
TDziennikKVN::~TDziennikKVN() = default;

void TDziennikKVN::Otworz(const AnsiString& folder) {
  AnsiString katalog = folder;
  if (!katalog.IsEmpty() && katalog.str().back() == '/') katalog.str().pop_back();
  AnsiString sciezka = AnsiString::Format("%s/KVN.log", katalog.c_str());
  try {
    plik_ = std::make_unique<TMFile>();
    plik_->SetPath(sciezka);
    plik_->SetReadOnly(false);
    plik_->Open();
    // Starts at the end so that earlier lines are kept.
    plik_->SetPointer(plik_->GetSize());
  } catch (...) {
    plik_.reset();
  }
}

AnsiString TDziennikKVN::Sciezka() const { return plik_ ? plik_->GetPath() : AnsiString(); }

AnsiString TDziennikKVN::Linia(TDateTime kiedy, const AnsiString& komunikat) {
  std::string tekst = komunikat.str();
  // Each pass removes one CR LF pair, so "a\r\nb\rc" becomes "ab\rc".
  for (std::string::size_type p; (p = tekst.find("\r\n")) != std::string::npos;) tekst.erase(p, 2);
  unsigned short r, m, d, g, mi, s, ms;
  kiedy.DecodeDate(&r, &m, &d);
  kiedy.DecodeTime(&g, &mi, &s, &ms);
  // r % 1000 can leave three digits: a year of 1999 prints as 999, one of 2007 as 07.
  return AnsiString::Format("%02u-%02u-%02u|%02u:%02u:%02u|%s", unsigned(d), unsigned(m), unsigned(r % 1000),
                            unsigned(g), unsigned(mi), unsigned(s), tekst.c_str());
}

void TDziennikKVN::Zapisz(const AnsiString& komunikat) {
  AnsiString linia = Linia(Now(), komunikat);
  if (plik_) {
    plik_->Open();
    long long rozmiar = plik_->GetSize();
    plik_->SetPointer(rozmiar);
    // The blank line goes only before the start message, and only when the file already holds
    // text, so a new log never begins with one.
    if (komunikat == "Uruchomiono program" && rozmiar > 0) plik_->WriteLine("", "\r\n");
    plik_->WriteLine(linia, "\r\n");
    plik_->Close();
  }
  rtl::Sleep(PauzaMs);
}
