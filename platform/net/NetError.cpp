/*
 * Sets up libcurl's global state once per process and turns libcurl result codes and texts into
 * Polish messages. CurlErrorText picks a sentence from kPrzyczyny by code. It then translates the
 * library's detail phrase by phrase through kSlowa in PoPolsku and appends it in parentheses.
 * InitCurl turns a failure to load the library into ENetError, so callers handle it like any other
 * transfer failure.
 */
#include "platform/net/NetError.h"

#include <cstring>
#include <mutex>

#include "platform/net/LibCurl.h"

namespace net {

void InitCurl() {
  // libcurl is opened here, before the first transfer; without it the transfer fails as a
  // transfer, with the loader's reason.
  static std::once_flag once;
  try {
    // If Curl() throws, std::call_once leaves the flag unset, so the next call tries to open the
    // library again.
    std::call_once(once, [] { Curl().curl_global_init(CURL_GLOBAL_DEFAULT); });
  } catch (const EBrakBiblioteki& e) {
    // The loader's message is kept as the text, with CURLE_FAILED_INIT as the code.
    throw ENetError(e.Message, CURLE_FAILED_INIT);
  }
}

namespace {

// What a transfer failure means, in the user's words; the library's detail follows it.
struct Przyczyna {
  CURLcode kod;
  const char* tekst;
};

// CurlErrorText scans this table linearly. Several codes share one sentence, such as the two
// passive-mode reply errors.
constexpr Przyczyna kPrzyczyny[] = {
    {CURLE_UNSUPPORTED_PROTOCOL, "Nieobsługiwany protokół"},
    {CURLE_URL_MALFORMAT, "Niepoprawny adres serwera"},
    {CURLE_COULDNT_RESOLVE_PROXY, "Nie znaleziono serwera pośredniczącego"},
    {CURLE_COULDNT_RESOLVE_HOST, "Nie znaleziono serwera o tej nazwie"},
    {CURLE_COULDNT_CONNECT, "Nie można połączyć się z serwerem"},
    {CURLE_WEIRD_SERVER_REPLY, "Niezrozumiała odpowiedź serwera"},
    {CURLE_REMOTE_ACCESS_DENIED, "Serwer odmówił dostępu"},
    {CURLE_FTP_ACCEPT_FAILED, "Nie udało się otworzyć połączenia danych w trybie aktywnym"},
    {CURLE_FTP_WEIRD_PASS_REPLY, "Serwer nie przyjął hasła"},
    {CURLE_FTP_ACCEPT_TIMEOUT, "Serwer nie otworzył połączenia danych w trybie aktywnym"},
    {CURLE_FTP_WEIRD_PASV_REPLY, "Niezrozumiała odpowiedź serwera na tryb pasywny"},
    {CURLE_FTP_WEIRD_227_FORMAT, "Niezrozumiała odpowiedź serwera na tryb pasywny"},
    {CURLE_FTP_CANT_GET_HOST, "Nie można połączyć się z serwerem w trybie pasywnym"},
    {CURLE_FTP_COULDNT_SET_TYPE, "Serwer nie przyjął trybu przesyłania"},
    {CURLE_PARTIAL_FILE, "Przesłano tylko część pliku"},
    {CURLE_FTP_COULDNT_RETR_FILE, "Nie można pobrać pliku z serwera"},
    {CURLE_QUOTE_ERROR, "Serwer nie wykonał polecenia"},
    {CURLE_HTTP_RETURNED_ERROR, "Serwer zwrócił błąd"},
    {CURLE_WRITE_ERROR, "Błąd zapisu pliku lokalnego"},
    {CURLE_UPLOAD_FAILED, "Serwer nie przyjął pliku"},
    {CURLE_READ_ERROR, "Błąd odczytu pliku lokalnego"},
    {CURLE_OUT_OF_MEMORY, "Brak pamięci"},
    {CURLE_OPERATION_TIMEDOUT, "Przekroczono czas oczekiwania na serwer"},
    {CURLE_FTP_PORT_FAILED, "Nie udało się otworzyć połączenia danych w trybie aktywnym"},
    {CURLE_FTP_COULDNT_USE_REST, "Serwer nie pozwala wznowić przesyłania"},
    {CURLE_RANGE_ERROR, "Serwer nie pozwala wznowić przesyłania"},
    {CURLE_SSL_CONNECT_ERROR, "Nie udało się nawiązać połączenia szyfrowanego"},
    {CURLE_ABORTED_BY_CALLBACK, "Przesyłanie przerwano"},
    {CURLE_GOT_NOTHING, "Serwer nie odpowiedział"},
    {CURLE_SEND_ERROR, "Przerwano połączenie z serwerem podczas wysyłania"},
    {CURLE_RECV_ERROR, "Przerwano połączenie z serwerem podczas odbierania"},
    {CURLE_PEER_FAILED_VERIFICATION, "Nie można potwierdzić tożsamości serwera"},
    {CURLE_SSL_CERTPROBLEM, "Błąd certyfikatu"},
    {CURLE_SSL_CIPHER, "Błąd szyfrowania"},
    {CURLE_SSL_CACERT_BADFILE, "Nie można odczytać zaufanych certyfikatów"},
    {CURLE_USE_SSL_FAILED, "Serwer nie obsługuje połączenia szyfrowanego"},
    {CURLE_LOGIN_DENIED, "Serwer nie przyjął nazwy użytkownika lub hasła"},
    {CURLE_REMOTE_DISK_FULL, "Brak miejsca na serwerze"},
    {CURLE_REMOTE_FILE_EXISTS, "Plik już istnieje na serwerze"},
    {CURLE_REMOTE_FILE_NOT_FOUND, "Nie znaleziono pliku lub katalogu na serwerze"},
    {CURLE_SSH, "Błąd połączenia SSH"},
    {CURLE_AGAIN, "Serwer chwilowo nie odpowiada"},
};

// The library's words for the common server answers, in the user's words; what follows them
// (the server's code, a name) is kept.
struct Slowa {
  const char* ang;
  const char* pl;
};

// Entries are applied in table order, so a longer phrase must come before a shorter one it
// contains. "Operation timed out after" precedes " after ", which then catches only what is left.
constexpr Slowa kSlowa[] = {
    {"Access denied", "odmowa dostępu"},
    {"Server denied you to change to the given directory", "serwer nie pozwolił wejść do katalogu"},
    {"Failed FTP upload", "serwer nie przyjął pliku"},
    {"RETR response", "serwer nie wydał pliku"},
    {"QUOT command failed with", "serwer odrzucił polecenie, kod"},
    {"Login denied", "odmowa logowania"},
    {"Could not resolve host", "nie znaleziono serwera"},
    {"Failed to connect to", "nie można połączyć się z"},
    {"Connection refused", "połączenie odrzucone"},
    {"Connection timed out", "przekroczony czas połączenia"},
    {"Connection reset by peer", "serwer zerwał połączenie"},
    {"No route to host", "brak drogi do serwera"},
    {"Operation timed out after", "przekroczono czas po"},
    {"Remote file not found", "nie znaleziono pliku na serwerze"},
    {"Uploaded unaligned file size", "rozmiar wysłanego pliku się nie zgadza"},
    {"Got a 421 ftp-server response when 220 was expected", "serwer odmówił obsługi (421)"},
    {"Weirdly formatted EPSV reply", "niezrozumiała odpowiedź na tryb pasywny"},
    {"milliseconds with", "ms, odebrano"},
    {"bytes received", "bajtów"},
    {"Couldn't connect to server", "brak połączenia z serwerem"},
    {"Timeout was reached", "przekroczono czas oczekiwania"},
    {" after ", " po "},
};

AnsiString PoPolsku(const std::string& tekst) {
  std::string w = tekst;
  // After each replacement the search resumes past the inserted Polish text, so an entry never
  // rescans its own output, and matching is case sensitive. For example, "Operation timed out
  // after 30000 milliseconds with 0 bytes received" becomes "przekroczono czas po 30000 ms,
  // odebrano 0 bajtów".
  for (const Slowa& s : kSlowa)
    for (size_t p = 0; (p = w.find(s.ang, p)) != std::string::npos; p += std::strlen(s.pl))
      w.replace(p, std::strlen(s.ang), s.pl);
  return AnsiString(w);
}

}  // namespace

AnsiString CurlErrorText(int code, const char* errbuf) {
  // The error buffer is used when it holds text; otherwise curl_easy_strerror describes the code.
  AnsiString szczegoly = PoPolsku(errbuf && *errbuf ? std::string(errbuf)
                                                    : std::string(Curl().curl_easy_strerror(static_cast<CURLcode>(code))));
  const char* zdanie = "Błąd przesyłania";
  // There is no break, so the last entry with this code wins, and a code missing from the table
  // keeps the generic "Błąd przesyłania".
  for (const Przyczyna& p : kPrzyczyny)
    if (p.kod == code) zdanie = p.tekst;
  // For example, CURLE_LOGIN_DENIED with "Login denied" gives "Serwer nie przyjął nazwy
  // użytkownika lub hasła (odmowa logowania)".
  return AnsiString(zdanie) + " (" + szczegoly + ")";
}

}  // namespace net
