#!/usr/bin/python3
"""Prints a kept message as Python's email parser reads it, for the tests: the envelope lines
("X-Envelope" headers the loopback server put on top), then "From", "To" (one line per address:
display name, TAB, address), "Date" (as parsed, ISO), "Message-ID", "Subject" (decoded), one
"ATTACHMENT <name>" line per attachment (its decoded file name) and "DEFECTS <n>"."""
import email
import email.policy
import sys

with open(sys.argv[1], "rb") as f:
    msg = email.message_from_binary_file(f, policy=email.policy.default)
for line in msg.get_all("X-Envelope", []):
    print("ENVELOPE " + str(line))
for name in ("From", "To"):
    for a in msg[name].addresses if msg[name] else []:
        print("%s %s\t%s" % (name.upper(), a.display_name, a.addr_spec))
d = msg["Date"]
print("DATE " + (d.datetime.isoformat() if d is not None and d.datetime else "-"))
print("MESSAGE-ID " + (str(msg["Message-ID"]) if msg["Message-ID"] else "-"))
print("SUBJECT " + str(msg["Subject"]))
defects = sum(len(getattr(v, "defects", [])) for v in msg.values())
for part in msg.walk():
    defects += len(part.defects)
    if part.get_content_disposition() == "attachment":
        print("ATTACHMENT " + str(part.get_filename()))
print("DEFECTS %d" % defects)
