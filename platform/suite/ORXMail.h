// TDmOrxMail: the suite's mail module. A message (subject, text, recipients, attachments) is
// prepared, an account of the table KontoEmail is chosen (id -1: the default account) and the
// message goes out through the SMTP client. The password is read for sending only: it is never
// logged, shown or kept in an error text.
#pragma once

#include <vector>

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/Exceptions.h"

class TORXBazaDanych;

KV_EXCEPTION_CLASS(EOrxMailError, Exception);

// Connection security of an account.
enum class TZabezpieczenieEmail { Brak = 0, StartTls = 1, Tls = 2 };

struct TKontoEmail {
  int EdId = 0;
  AnsiString Serwer;
  int Port = 25;
  TZabezpieczenieEmail Zabezpieczenie = TZabezpieczenieEmail::Brak;
  AnsiString Login;
  AnsiString Haslo;
  AnsiString AdresNadawcy;
  AnsiString NazwaNadawcy;
  bool Domyslne = false;
};

class TDmOrxMail {
public:
  explicit TDmOrxMail(TORXBazaDanych* baza) : Baza(baza) {}

  // Empties the message: subject, text, recipients and attachments; the account stays.
  void WstepniePrzygotujWiadomosc();
  // Loads the account edId (-1: the one marked default). False, with the reason in GetBlad,
  // when there is none or it names no server or sender.
  bool UstawKonfiguracjeEMail(bool pytaj, int edId);
  void SetOdbiorcaKontrId(int kontrId) { OdbiorcaKontrId = kontrId; }
  // Adds recipients: one address or several separated by ";" or ",".
  void SetOdbiorca(const AnsiString& adres);
  void DodajZalacznik(const AnsiString& plik) { Zalaczniki.push_back(plik); }
  // Sends the message with the chosen account. Raises EOrxMailError (without any password)
  // when no account is set, there is no recipient or the server refuses.
  void WyslijEmail();
  const AnsiString& GetBlad() const { return Blad; }
  const TKontoEmail& GetKonto() const { return Konto; }

  // Stores an account (insert or replace by EdId); with Domyslne the other accounts lose the mark.
  static void ZapiszKonto(TORXBazaDanych* baza, const TKontoEmail& konto);

  int TrybWysylania = 0;  // the callers' sending mode: 1 from a report window, 4 unattended
  bool Automatycznie = false;
  AnsiString Temat;
  AnsiString Tresc;

private:
  TORXBazaDanych* Baza;
  TKontoEmail Konto;
  bool JestKonto = false;
  int OdbiorcaKontrId = -1;
  std::vector<AnsiString> Odbiorcy;
  std::vector<AnsiString> Zalaczniki;
  AnsiString Blad;
};
