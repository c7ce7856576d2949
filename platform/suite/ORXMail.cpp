/*
 * Loads an e-mail account from the table KontoEmail, collects recipients and sends the prepared
 * message through the SMTP client. Every failure becomes EOrxMailError, with its reason kept in
 * Blad. UstawKonfiguracjeEMail must succeed before WyslijEmail, which refuses to send while no
 * account is loaded. WstepniePrzygotujWiadomosc clears the message between sends and keeps the
 * account. From a report window in interactive mode the user may edit the message first, and any
 * recipient the server refuses makes the send fail even though the others have received it.
 */
#include "platform/suite/ORXMail.h"

#include <sstream>

#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/net/MailHeaderText.h"
#include "platform/net/SmtpMail.h"
#include "platform/vcl/Choosers.h"

void TDmOrxMail::WstepniePrzygotujWiadomosc() {
  Temat = Tresc = AnsiString();
  Odbiorcy.clear();
  Zalaczniki.clear();
  OdbiorcaKontrId = -1;
  Blad = AnsiString();
}

// The first parameter is not used. With edId -1 the row marked Domyslne is taken; if several rows
// carry the mark, the order by EdId makes the lowest one win, since only the first row is read.
bool TDmOrxMail::UstawKonfiguracjeEMail(bool, int edId) {
  JestKonto = false;
  Blad = AnsiString();
  if (!Baza) {
    Blad = "Brak połączenia z bazą danych";
    return false;
  }
  TKMQuery q(nullptr);
  Baza->PowiazQuery(&q);
  q.GetSQL()->Add("select EdId, Serwer, Port, Zabezpieczenie, Login, Haslo, AdresNadawcy, NazwaNadawcy, Domyslne "
                  "from KontoEmail where " +
                  (edId == -1 ? AnsiString("Domyslne = 1") : "EdId = " + AnsiString(edId)) + " order by EdId");
  q.Open();
  if (!q.Eof()) {
    Konto.EdId = q.FieldByName("EdId")->GetAsInteger();
    Konto.Serwer = q.FieldByName("Serwer")->GetAsString().Trim();
    Konto.Port = q.FieldByName("Port")->GetAsInteger();
    int z = q.FieldByName("Zabezpieczenie")->GetAsInteger();
    // Stored 2 is Tls and 1 is StartTls; any other stored value, unknown ones included, means no
    // security.
    Konto.Zabezpieczenie = z == 2 ? TZabezpieczenieEmail::Tls : z == 1 ? TZabezpieczenieEmail::StartTls
                                                                      : TZabezpieczenieEmail::Brak;
    Konto.Login = q.FieldByName("Login")->GetAsString().Trim();
    // The password is kept exactly as stored, while the other text fields are trimmed.
    Konto.Haslo = q.FieldByName("Haslo")->GetAsString();
    Konto.AdresNadawcy = q.FieldByName("AdresNadawcy")->GetAsString().Trim();
    Konto.NazwaNadawcy = q.FieldByName("NazwaNadawcy")->GetAsString().Trim();
    Konto.Domyslne = q.FieldByName("Domyslne")->GetAsInteger() != 0;
    JestKonto = true;
  }
  q.Close();
  if (!JestKonto) {
    Blad = edId == -1 ? AnsiString("Brak domyślnego konta e-mail") : "Brak konta e-mail o numerze " + AnsiString(edId);
    return false;
  }
  // An account without a server or a sender address counts as no account, so WyslijEmail refuses
  // to use it.
  if (Konto.Serwer.IsEmpty() || Konto.AdresNadawcy.IsEmpty()) {
    Blad = "Konto e-mail " + AnsiString(Konto.EdId) + " nie ma serwera lub adresu nadawcy";
    JestKonto = false;
    return false;
  }
  return true;
}

// ";" and "," separate recipients, except inside a quoted name or between "<" and ">".
void TDmOrxMail::SetOdbiorca(const AnsiString& adres) {
  std::string biezacy;
  bool cudzyslow = false, nawias = false;
  auto dodaj = [&] {
    AnsiString t = AnsiString(biezacy).Trim();
    if (!t.IsEmpty()) Odbiorcy.push_back(t);
    biezacy.clear();
  };
  const std::string& s = adres.str();
  for (std::size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    // Inside a quoted name a backslash is copied together with the character after it, so an
    // escaped quote does not end the name.
    if (cudzyslow && c == '\\' && i + 1 < s.size()) {
      biezacy += c;
      biezacy += s[++i];
      continue;
    }
    // The quote toggles only outside angle brackets, and the quote and bracket characters stay in
    // the entry. A quoted name that contains a comma, followed by an address in brackets, ";" and
    // a second address, gives two entries. Empty pieces such as ";;" add nothing.
    if (c == '"' && !nawias) cudzyslow = !cudzyslow;
    else if (c == '<' && !cudzyslow) nawias = true;
    else if (c == '>' && !cudzyslow) nawias = false;
    else if ((c == ';' || c == ',') && !cudzyslow && !nawias) {
      dodaj();
      continue;
    }
    biezacy += c;
  }
  dodaj();
}

void TDmOrxMail::WyslijEmail() {
  // Without an account the last reason from UstawKonfiguracjeEMail is raised, or a generic one
  // when there is none.
  if (!JestKonto) throw EOrxMailError(Blad.IsEmpty() ? AnsiString("Nie wybrano konta e-mail") : Blad);
  if (TrybWysylania == 1 && !Automatycznie) {
    // From a report window the user addresses the message and may edit it, or give it up.
    vcl::MailRequest r;
    r.Caption = "Wiadomość e-mail";
    // The recipients are joined with "; " so that SetOdbiorca can split the edited line back into
    // entries.
    for (const AnsiString& o : Odbiorcy) r.To += (r.To.IsEmpty() ? "" : "; ") + o;
    r.Subject = Temat;
    r.Body = Tresc;
    r.Attachments = Zalaczniki;
    // Abort() ends the send when the user gives up in the window.
    if (!vcl::Choosers().EditMail(r)) Abort();
    Odbiorcy.clear();
    SetOdbiorca(r.To);
    Temat = r.Subject;
    Tresc = r.Body;
  }
  if (Odbiorcy.empty()) throw EOrxMailError("Brak adresu odbiorcy wiadomości");
  net::SmtpServer srv;
  srv.Host = Konto.Serwer;
  // A port of 0 or below falls back to 25.
  srv.Port = Konto.Port > 0 ? Konto.Port : 25;
  srv.Username = Konto.Login;
  srv.Password = Konto.Haslo;
  // At most one of StartTls and Tls is set; Brak sets neither.
  srv.StartTls = Konto.Zabezpieczenie == TZabezpieczenieEmail::StartTls;
  srv.Tls = Konto.Zabezpieczenie == TZabezpieczenieEmail::Tls;
  net::MailMessage m;
  m.From = Konto.AdresNadawcy;
  m.FromName = Konto.NazwaNadawcy;
  m.To = Odbiorcy;
  m.Subject = Temat;
  m.Body = Tresc;
  m.Attachments = Zalaczniki;
  std::vector<AnsiString> odrzuceni;
  try {
    // A transport exception is raised again as EOrxMailError, prefixed with the server name.
    odrzuceni = net::SendMail(srv, m);
  } catch (const Exception& e) {
    Blad = "Nie wysłano wiadomości przez " + Konto.Serwer + ": " + e.Message;
    throw EOrxMailError(Blad);
  }
  // The others got the message; the recipients the server refused did not, and that is a failure.
  if (!odrzuceni.empty()) {
    AnsiString lista, wyslano;
    for (const AnsiString& o : odrzuceni) lista += (lista.IsEmpty() ? "" : ", ") + o;
    for (const AnsiString& o : Odbiorcy) {
      const std::string koperta = net::EnvelopeAddress(net::ParseMailAddress(o.str()));
      bool odrzucony = false;
      // A recipient counts as refused when some entry of odrzuceni begins with its envelope
      // address followed by a space; every other recipient is listed as delivered.
      for (const AnsiString& r : odrzuceni) odrzucony = odrzucony || r.str().rfind(koperta + " ", 0) == 0;
      if (!odrzucony) wyslano += (wyslano.IsEmpty() ? "" : ", ") + AnsiString(koperta);
    }
    Blad = "Serwer " + Konto.Serwer + " odmówił przyjęcia adresata: " + lista + "; wiadomość wysłano do: " + wyslano;
    throw EOrxMailError(Blad);
  }
}

void TDmOrxMail::ZapiszKonto(TORXBazaDanych* baza, const TKontoEmail& k) {
  auto q = [](const AnsiString& t) { return TORXBazaDanych::QuotedStr(t); };
  // Clearing the mark on every row first leaves the new account as the only default.
  if (k.Domyslne) baza->ExecSQL("update KontoEmail set Domyslne = 0");
  // Deleting by EdId before inserting turns the insert into a replace. Texts are quoted with
  // QuotedStr, and the security is stored as its enum number, which UstawKonfiguracjeEMail maps
  // back.
  baza->ExecSQL("delete from KontoEmail where EdId = " + AnsiString(k.EdId));
  baza->ExecSQL("insert into KontoEmail (EdId, Serwer, Port, Zabezpieczenie, Login, Haslo, AdresNadawcy, "
                "NazwaNadawcy, Domyslne) values (" +
                AnsiString(k.EdId) + ", " + q(k.Serwer) + ", " + AnsiString(k.Port) + ", " +
                AnsiString(static_cast<int>(k.Zabezpieczenie)) + ", " + q(k.Login) + ", " + q(k.Haslo) + ", " +
                q(k.AdresNadawcy) + ", " + q(k.NazwaNadawcy) + ", " + AnsiString(k.Domyslne ? 1 : 0) + ")");
}
