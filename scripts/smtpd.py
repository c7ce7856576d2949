#!/usr/bin/python3
"""Loopback SMTP server for tests (aiosmtpd), strict where real servers are strict.

MAIL FROM and RCPT TO must carry one bare address in angle brackets ("<a@b.c>", then
optional parameters); anything else gets 501 "Illegal address syntax", as Postfix answers.
A recipient whose local part starts with "odmowa" is refused with 550. A message must parse
as RFC 5322 with Python's email parser (no defects in its headers, a Date and a Message-ID,
From and To as addresses), else 554 names what is wrong. Kept messages go to the Maildir
with the envelope's exact command lines on top, as "X-Envelope: MAIL FROM:<...>" headers.
"""
import argparse
import asyncio
import email
import email.policy
import mailbox
import re

from aiosmtpd.smtp import SMTP

ADDR = r"[^\s<>\"()@,;:\\]+@[^\s<>\"()@,;:\\\[\]]+"
MAIL_RE = re.compile(r"FROM:<(" + ADDR + r")?>( +[A-Za-z0-9-]+(=\S+)?)*", re.I)
RCPT_RE = re.compile(r"TO:<" + ADDR + r">( +[A-Za-z0-9-]+(=\S+)?)*", re.I)


class StrictSMTP(SMTP):
    async def smtp_MAIL(self, arg):
        if arg is not None and not MAIL_RE.fullmatch(arg):
            await self.push("501 5.1.7 Illegal address syntax")
            return
        await super().smtp_MAIL(arg)
        if self.envelope.mail_from is not None:
            self.envelope.lines = ["MAIL FROM:" + arg[5:]]

    async def smtp_RCPT(self, arg):
        if arg is not None and self.envelope.mail_from is not None and not RCPT_RE.fullmatch(arg):
            await self.push("501 5.1.3 Illegal address syntax")
            return
        before = len(self.envelope.rcpt_tos)
        await super().smtp_RCPT(arg)
        if len(self.envelope.rcpt_tos) > before:
            self.envelope.lines.append("RCPT TO:" + arg[3:])


def problem(msg):
    """What makes the message unacceptable, or None."""
    for name in ("Date", "Message-ID", "From", "To", "Subject"):
        if msg[name] is None:
            return "no " + name + " header"
    for name, value in msg.items():
        for d in getattr(value, "defects", []):
            return name + ": " + type(d).__name__
    for name in ("From", "To"):
        for a in msg[name].addresses:
            if not a.addr_spec or "@" not in a.addr_spec:
                return name + ": no address in " + str(a)
    if msg["Date"].datetime is None:
        return "Date: unreadable"
    for part in msg.walk():
        for d in part.defects:
            return type(d).__name__
    return None


class Handler:
    def __init__(self, maildir):
        self.box = mailbox.Maildir(maildir, create=True)

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.split("@")[0].lower().startswith("odmowa"):
            return "550 5.1.1 <" + address + ">: Recipient address rejected: User unknown"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        data = envelope.original_content
        msg = email.message_from_bytes(data, policy=email.policy.default)
        why = problem(msg)
        if why:
            return "554 5.6.0 Malformed message: " + why
        top = "".join("X-Envelope: " + line + "\r\n" for line in envelope.lines).encode()
        self.box.add(top + data)
        return "250 OK"


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--port", type=int, required=True)
    p.add_argument("--maildir", required=True)
    a = p.parse_args()
    handler = Handler(a.maildir)
    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)
    server = loop.run_until_complete(
        loop.create_server(lambda: StrictSMTP(handler, decode_data=False), "127.0.0.1", a.port))
    try:
        loop.run_forever()
    finally:
        server.close()


if __name__ == "__main__":
    main()
