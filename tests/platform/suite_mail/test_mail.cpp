// The mail module: accounts from the KontoEmail table, sending through the loopback SMTP server,
// and failures that name the reason but never the password.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/suite/ORXMail.h"
#include "tests/support/ServerEnv.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestFiles.h"

namespace fs = std::filesystem;

namespace {

// Password stored on account 3; the second test searches both the exception text and GetBlad for
// it and expects no match.
const char* kHaslo = "tajne-Haslo-123";

// Walks the maildir recursively and returns the text of the first regular file that contains the
// marker, or an empty string when none does, which the caller reads as nothing delivered.
std::string ZnajdzPoczte(const std::string& maildir, const std::string& znacznik) {
  for (auto& e : fs::recursive_directory_iterator(maildir)) {
    if (!e.is_regular_file()) continue;
    std::string t = kvtest::ReadAll(e.path());
    if (t.find(znacznik) != std::string::npos) return t;
  }
  return "";
}

TKontoEmail Konto(int id, const std::string& serwer, int port, bool domyslne) {
  TKontoEmail k;
  k.EdId = id;
  k.Serwer = serwer;
  k.Port = port;
  k.AdresNadawcy = "sklep" + std::to_string(id) + "@example.com";
  k.NazwaNadawcy = "Sklep " + std::to_string(id);
  k.Domyslne = domyslne;
  return k;
}

TEST(OrxMail, DefaultAccountSendsMessageWithAttachment) {
  auto env = kvtest::ReadServerEnv("smtp");
  ASSERT_TRUE(env.ok);
  kvtest::TestDatabase db(kvtest::Engine::SQLite);
  // The first default account points at an unreachable address, so a send that still used it would
  // leave no mail to find.
  TDmOrxMail::ZapiszKonto(db.Db(), Konto(1, "192.0.2.1", 25, true));
  TDmOrxMail::ZapiszKonto(db.Db(), Konto(2, env["HOST"], env.Port(), true));  // takes the default mark
  kvtest::TempDir dir;
  // The process id in the file name makes the marker that ZnajdzPoczte searches for unique to this
  // run.
  std::string zal = dir / ("Obroty_" + std::to_string(getpid()) + ".txt");
  std::ofstream(zal) << "raport";

  TDmOrxMail mail(db.Db());
  mail.WstepniePrzygotujWiadomosc();
  // With -1 no account id is given and the default one is taken, as the EdId check below shows.
  ASSERT_TRUE(mail.UstawKonfiguracjeEMail(false, -1)) << mail.GetBlad().str();
  EXPECT_EQ(mail.GetKonto().EdId, 2);
  mail.Temat = "Obroty magazynowe";
  mail.Tresc = "W załączeniu raport";
  mail.SetOdbiorcaKontrId(-1);
  // Two addresses joined by a semicolon; finding the second one in the stored mail shows both were
  // taken.
  mail.SetOdbiorca("biuro@example.com; szef@example.com");
  mail.DodajZalacznik(zal);
  mail.WyslijEmail();

  std::string poczta = ZnajdzPoczte(env["MAILDIR"], fs::path(zal).filename().string());
  ASSERT_FALSE(poczta.empty());
  EXPECT_NE(poczta.find("sklep2@example.com"), std::string::npos);
  EXPECT_NE(poczta.find("szef@example.com"), std::string::npos);
}

TEST(OrxMail, MissingAccountRecipientOrServerFailWithoutPassword) {
  kvtest::TestDatabase db(kvtest::Engine::SQLite);
  TDmOrxMail mail(db.Db());
  EXPECT_FALSE(mail.UstawKonfiguracjeEMail(false, -1));
  EXPECT_EQ(mail.GetBlad().str(), "Brak domyślnego konta e-mail");
  // No account 7 exists, so choosing it by id fails too, and sending after a failed setup throws.
  EXPECT_FALSE(mail.UstawKonfiguracjeEMail(false, 7));
  EXPECT_THROW(mail.WyslijEmail(), EOrxMailError);

  TKontoEmail k = Konto(3, "127.0.0.1", 1, false);  // nothing listens on port 1
  k.Login = "sklep";
  k.Haslo = kHaslo;
  TDmOrxMail::ZapiszKonto(db.Db(), k);
  ASSERT_TRUE(mail.UstawKonfiguracjeEMail(false, 3));
  mail.WstepniePrzygotujWiadomosc();
  try {
    mail.WyslijEmail();
    FAIL() << "sent without a recipient";
  } catch (const EOrxMailError& e) {
    EXPECT_EQ(e.Message.str(), "Brak adresu odbiorcy wiadomości");
  }
  mail.SetOdbiorca("biuro@example.com");
  try {
    mail.WyslijEmail();
    FAIL() << "sent to a closed port";
  } catch (const EOrxMailError& e) {
    // The refused connection's message names the server but not the password.
    EXPECT_EQ(e.Message.str().find(kHaslo), std::string::npos);
    EXPECT_NE(e.Message.str().find("127.0.0.1"), std::string::npos);
  }
  EXPECT_EQ(mail.GetBlad().str().find(kHaslo), std::string::npos);
}

TEST(OrxMail, AccountWithoutSenderIsRefused) {
  kvtest::TestDatabase db(kvtest::Engine::SQLite);
  TKontoEmail k = Konto(4, "mail.example.com", 587, true);
  k.AdresNadawcy = "";
  k.Zabezpieczenie = TZabezpieczenieEmail::StartTls;
  TDmOrxMail::ZapiszKonto(db.Db(), k);
  TDmOrxMail mail(db.Db());
  EXPECT_FALSE(mail.UstawKonfiguracjeEMail(false, -1));
  EXPECT_NE(mail.GetBlad().str().find("adresu nadawcy"), std::string::npos);
}

}  // namespace
