// A transfer failure in the user's words: the reason first, then the library's detail with the
// common server answers translated and the server's code and names kept.
#include <gtest/gtest.h>
#include <curl/curl.h>

#include "platform/net/NetError.h"

namespace {

TEST(NetError, CommonServerAnswersArePolish) {
  struct {
    int kod;
    const char* szczegoly;
    const char* tekst;
  } przypadki[] = {
      {CURLE_LOGIN_DENIED, "Access denied: 530", "Serwer nie przyjął nazwy użytkownika lub hasła (odmowa dostępu: 530)"},
      {CURLE_REMOTE_ACCESS_DENIED, "Server denied you to change to the given directory",
       "Serwer odmówił dostępu (serwer nie pozwolił wejść do katalogu)"},
      {CURLE_UPLOAD_FAILED, "Failed FTP upload: 553", "Serwer nie przyjął pliku (serwer nie przyjął pliku: 553)"},
      {CURLE_COULDNT_CONNECT, "Failed to connect to 127.0.0.1 port 2121 after 0 ms: Connection refused",
       "Nie można połączyć się z serwerem (nie można połączyć się z 127.0.0.1 port 2121 po 0 ms: połączenie "
       "odrzucone)"},
      {CURLE_COULDNT_RESOLVE_HOST, "Could not resolve host: ftp.sklep.invalid",
       "Nie znaleziono serwera o tej nazwie (nie znaleziono serwera: ftp.sklep.invalid)"},
      // An answer the table does not know stays as the server gave it.
      {CURLE_QUOTE_ERROR, "Some odd reply 599", "Serwer nie wykonał polecenia (Some odd reply 599)"},
  };
  for (const auto& p : przypadki) EXPECT_EQ(net::CurlErrorText(p.kod, p.szczegoly).str(), p.tekst) << p.szczegoly;
  // Without the library's detail: its own text for the code, translated too.
  EXPECT_EQ(net::CurlErrorText(CURLE_LOGIN_DENIED, nullptr).str(),
            "Serwer nie przyjął nazwy użytkownika lub hasła (odmowa logowania)");
}

}  // namespace
