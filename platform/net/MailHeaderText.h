// Texts of a mail header as RFC 5322 wants them: addresses with display names, encoded words
// (RFC 2047) for text that is not ASCII, the date, a message id, and attachment file names
// encoded as RFC 2231 parameters.
#pragma once

#include <ctime>
#include <string>

namespace net {

// One address as written by a user: "addr", "<addr>", "Name <addr>" or "\"Name\" <addr>".
struct MailAddress {
  std::string Name;  // display name, unquoted; empty when none
  std::string Addr;  // the bare address
};

// Splits a written address into display name and address. Line breaks are dropped.
MailAddress ParseMailAddress(const std::string& text);

// The envelope form: "<addr>".
std::string EnvelopeAddress(const MailAddress& a);

// The header form: "addr", "\"Name\" <addr>" or "=?UTF-8?B?...?= <addr>".
std::string HeaderAddress(const MailAddress& a);

// Plain printable ASCII as it is; anything else as encoded words of at most 75 characters,
// each holding whole UTF-8 characters.
std::string HeaderText(const std::string& s);

// "Sun, 13 Dec 2026 15:04:05 +0100": the given moment in the local time zone.
std::string HeaderDate(std::time_t t);

// "<random.time@domain>", the domain taken from the sender's address.
std::string NewMessageId(const std::string& senderAddr);

// The value of an attachment's Content-Disposition: "attachment; filename=\"a.pdf\"" for a
// plain ASCII name, "attachment; filename*=UTF-8''%C5%81..." otherwise.
std::string AttachmentDisposition(const std::string& fileName);

}  // namespace net
