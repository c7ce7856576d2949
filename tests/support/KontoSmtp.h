// The shop's default e-mail account pointed at the loopback SMTP server of the tests.
#pragma once

#include <gtest/gtest.h>

#include "platform/suite/ORXMail.h"
#include "tests/support/ServerEnv.h"

namespace kvtest {

// Stores account 1 (sender sklep@example.com) as the default one; false when the server's
// connection file is missing.
inline bool ZapiszKontoSmtp(TORXBazaDanych* baza) {
  auto smtp = ReadServerEnv("smtp");
  if (!smtp.ok) return false;
  TKontoEmail k;
  k.EdId = 1;
  k.Serwer = smtp["HOST"];
  k.Port = smtp.Port();
  k.AdresNadawcy = "sklep@example.com";
  k.Domyslne = true;
  TDmOrxMail::ZapiszKonto(baza, k);
  return true;
}

}  // namespace kvtest
