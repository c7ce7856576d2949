#!/usr/bin/env python3
"""Writes the document print projects of resources/Dokumenty (one per document family) and
the shared band file beside them. Run from the repository root; the files are committed."""
import json
import os

KAT = os.path.join(os.path.dirname(__file__), '..', 'resources', 'Dokumenty')

STYLE = [
    {"name": "Tytul", "font": "Arial", "size": 13, "bold": True},
    {"name": "Opis", "font": "Arial", "size": 8, "bold": True},
    {"name": "Tekst", "font": "Arial", "size": 8},
    {"name": "Maly", "font": "Arial", "size": 7},
]


# Text output: the characters of a page's line, and of a list's position number ("Lp"): a
# number up to 9999 with a blank on either side.
TEKST_STRONA = 136
TEKST_LP = 6


def szerokosci_tekstu(cols):
    """The columns with the text position number widened to TEKST_LP; what the line then lacks
    on the page comes off its widest column."""
    cols = [(c, w, max(tw, TEKST_LP) if c == "CLp" else tw) for c, w, tw in cols]
    nadmiar = sum(tw for _, _, tw in cols) - TEKST_STRONA
    if nadmiar > 0:
        i = max(range(len(cols)), key=lambda k: cols[k][2])
        c, w, tw = cols[i]
        cols[i] = (c, w, tw - nadmiar)
    return cols


def band(name, cols, rows, fields):
    return {
        "name": name,
        "styles": STYLE,
        "columns": [{"name": c, "width": w, "textWidth": tw} for c, w, tw in szerokosci_tekstu(cols)],
        "rows": [{"name": r, "height": h, "textHeight": th} for r, h, th in rows],
        "fields": [dict(f) for f in fields],
    }


# Fields whose text may be longer than their column: it breaks into lines and the row grows.
ROSNACE = ("%PozNazwa", "%PozNazwaWSI")


def f(name, cols, rows, text, style="Tekst", **kw):
    d = {"name": name, "columns": cols, "rows": rows, "style": style, "text": text}
    d.update(kw)
    if text in ROSNACE:
        d.update(autoBreak=True, adjustRows=True)
    return d


def naglowek(tytul):
    return band("BNaglowek", [("CL", 950, 68), ("CP", 950, 68)], [("_P_Firma", 50, 1), ("RTytul", 80, 1), ("RData", 45, 1), ("RKreska", 3, 1)], [
        f("Firma", "CL", "_P_Firma", "%FirmaNazwa", "Opis"),
        f("Miejsce", "CP", "_P_Firma", "%FirmaMiasto, %DataDok", alignH="right"),
        f("Tytul", ["CL", "CP"], "RTytul", tytul + " %NrDok", "Tytul", alignH="center"),
        f("Kopia", ["CL", "CP"], "RData", "%Kopia1{ORYGINAŁ}%Kopia2{KOPIA}", "Maly", alignH="center"),
        f("Kreska", ["CL", "CP"], "RKreska", "", frames=[0, 0, 0, 1], textFrames=[0, 0, 0, 1]),
    ])


def stopka():
    return band("BStopka", [("CL", 1400, 100), ("CP", 500, 36)], [("RStopka", 45, 1)], [
        f("Program", "CL", "RStopka", "%FirmaNazwa, %NrDok", "Maly"),
        f("Strona", "CP", "RStopka", "Strona %Strona z %IleStron", "Maly", alignH="right"),
    ])


def strona(c, tyt, pref):
    """One party block in column c: title, name, address and the tax number with its label
    ("NIP" or, for another country's number, "Nr VAT"; nothing without one). A party a
    document may lack (prefix Kth) is titled only when it is there."""
    if pref == "Kth" and tyt:
        tyt = "%KthJest{" + tyt + "}"
    return [
        f("T" + c, c, "RTytul", tyt, "Opis"),
        f("N" + c, c, "RNazwa", "%" + pref + "Nazwa"),
        f("A" + c, c, "RAdres", "%" + pref + "Adres"),
        f("I" + c, c, "RNip", "%" + pref + "NIPZOpisem"),
    ]


STRONY_KOL = [("CL", 950, 68), ("CP", 950, 68)]
STRONY_WIERSZE = [("RTytul", 45, 1), ("RNazwa", 45, 1), ("RAdres", 45, 1), ("RNip", 45, 1), ("ROdstep", 30, 1)]


def strony(lewa, prawa):
    """Two party blocks side by side (title, macro prefix): name, address, tax id."""
    pola = []
    for c, (tyt, pref) in zip(["CL", "CP"], [lewa, prawa]):
        pola += strona(c, tyt, pref)
    return band("BOpis1", STRONY_KOL, STRONY_WIERSZE, pola)


def platnik():
    """The payer, printed where it is not the buyer."""
    return band("BOpis3", STRONY_KOL, STRONY_WIERSZE, strona("CP", "Płatnik:", "KthPlatnik"))


def opis2(tekst, *dalsze):
    """Lines of text under the parties, one row each; a pair (caption, text) prints its
    caption in bold before the text."""
    teksty = [tekst] + list(dalsze)
    if all(isinstance(t, str) for t in teksty):
        rows = [("R" if i == 0 else "R%d" % i, 45, 1) for i in range(len(teksty))] + [("ROdstep", 30, 1)]
        return band("BOpis2", [("C", 1900, 136)], rows,
                    [f("Opis" if i == 0 else "Opis%d" % i, "C", r[0], t) for i, (t, r) in enumerate(zip(teksty, rows))])
    rows = [("R%d" % i, 45, 1) for i in range(len(teksty))] + [("ROdstep", 30, 1)]
    pola = []
    for i, t in enumerate(teksty):
        if isinstance(t, str):
            pola.append(f("Opis%d" % i, ["CL", "CP"], "R%d" % i, t))
        else:
            pola += [f("Tytul%d" % i, "CL", "R%d" % i, t[0], "Opis"), f("Opis%d" % i, "CP", "R%d" % i, t[1])]
    return band("BOpis2", [("CL", 500, 36), ("CP", 1400, 100)], rows, pola)


# Position lines: a header row on the first record, one row per position, an empty list row.
KOL_FAKTURY = [("CLp", 90, 4), ("CNazwa", 640, 42), ("CJM", 90, 5), ("CIlosc", 150, 10), ("CCena", 180, 12),
               ("CStawka", 120, 7), ("CNetto", 200, 14), ("CVat", 190, 13), ("CBrutto", 240, 15)]
POZ_FAKTURY = [("Lp", "CLp", "Lp", "%PozLP"), ("Nazwa", "CNazwa", "Nazwa towaru", "%PozNazwa"),
               ("JM", "CJM", "J.m.", "%PozJM"), ("Ilosc", "CIlosc", "Ilość", "%PozIlosc(Ilosc)"),
               ("Cena", "CCena", "Cena netto", "%PozKwota(CenaN)"), ("Stawka", "CStawka", "VAT %", "%PozStawka"),
               ("Netto", "CNetto", "Netto", "%PozKwota(Netto)"), ("Vat", "CVat", "Podatek", "%PozKwota(Podatek)"),
               ("Brutto", "CBrutto", "Brutto", "%PozKwota(Brutto)")]
KOL_MAG = [("CLp", 90, 4), ("CNazwa", 900, 62), ("CJM", 120, 6), ("CIlosc", 230, 16), ("CCena", 260, 18),
           ("CWartosc", 300, 22)]
POZ_MAG = [("Lp", "CLp", "Lp", "%PozLP"), ("Nazwa", "CNazwa", "Nazwa towaru", "%PozNazwa"),
           ("JM", "CJM", "J.m.", "%PozJM"), ("Ilosc", "CIlosc", "Ilość", "%PozIlosc(Ilosc)"),
           ("Cena", "CCena", "Cena netto", "%PozKwota(CenaN)"), ("Wartosc", "CWartosc", "Wartość netto", "%PozKwota(Netto)")]

# The goods item's codes, origin and place in the shop under each warehouse line.
OPIS_TOWARU_MAG = ("CN: %PozKodCN, kraj pochodzenia: %PozKrajPochodzenia, lokalizacja: %PozLokalizacja, "
                   "CKU: %PozCKU, kod sklepu: %PozKodSklepu")


def linie(kol, poz, nazwa="BLinie", opis=None, brak="(brak pozycji)", tytuly=True):
    """Lines of the positions; opis: a text printed in a second row of each position, under the
    columns after Lp.; under a position that carries batches, a line per batch; brak: the row
    of an empty list (None: the list prints nothing then); tytuly: the column headings and the
    rules around the lines."""
    rows = ([("_N_Tytuly", 45, 1), ("_N_Kreska", 3, 1)] if tytuly else []) + [("_W_Pozycja", 42, 1)]
    rows += [("_W_Towar", 36, 1)] if opis else []
    rows += [("_WP_Partia", 36, 1)] + ([("_B_Brak", 42, 1)] if brak else []) + ([("_S_Kreska", 3, 1)] if tytuly else [])
    pola = []
    ost = kol[-1][0]
    if opis:
        pola.append(f("Towar", [kol[1][0], ost], "_W_Towar", opis, "Maly"))
    pola.append(f("Partia", [kol[1][0], kol[2][0]], "_WP_Partia",
                  "  partia %PrtNrPartii%PrtJestDataWaznosci{, ważna do }%PrtDataWaznosci", "Maly"))
    pola.append(f("PartiaIlosc", kol[3][0], "_WP_Partia", "%PozIlosc(PrtIlosc)", "Maly", alignH="right"))
    for n, c, tyt, tekst in poz:
        right = {} if n in ("Nazwa", "JM", "Zbiornik") else {"alignH": "center"} if n == "Lp" else {"alignH": "right"}
        if tytuly:
            pola.append(f("T" + n, c, "_N_Tytuly", tyt, "Opis", **right))
        # a goods name wraps in its column and its row grows
        zawijany = {"autoBreak": True, "adjustRows": True} if tekst.startswith("%PozNazwa") else {}
        pola.append(f(n, c, "_W_Pozycja", tekst, **right, **zawijany))
    if tytuly:
        pola.append(f("KreskaT", [kol[0][0], ost], "_N_Kreska", "", frames=[0, 0, 0, 1], textFrames=[0, 0, 0, 1]))
    if brak:
        pola.append(f("Brak", [kol[0][0], ost], "_B_Brak", brak, alignH="center"))
    if tytuly:
        pola.append(f("Kreska", [kol[0][0], ost], "_S_Kreska", "", frames=[0, 0, 0, 1], textFrames=[0, 0, 0, 1]))
    return band(nazwa, kol, rows, pola)


KOL_ROZBICIA = [("COdstep", 880, 60), ("CStawka", 260, 18), ("CNetto", 260, 19), ("CVat", 250, 19), ("CBrutto", 250, 20)]


def rozbicie(pref=""):
    """The VAT rows by rate and under them their sums ("Razem")."""
    rows = [("_P_Tytul", 45, 1), ("_W_Stawka", 42, 1), ("_S_Kreska", 3, 1), ("_S_Razem", 42, 1)]
    pola = [f("Tytul", "COdstep", "_P_Tytul", "Rozliczenie podatku VAT:", "Opis"),
            f("TRazem", "CStawka", "_S_Razem", "Razem:", "Opis", alignH="right"),
            f("Kreska", ["CStawka", "CBrutto"], "_S_Kreska", "", frames=[0, 0, 0, 1], textFrames=[0, 0, 0, 1])]
    for n, c, tyt, tekst in [("Stawka", "CStawka", "Stawka VAT %", "%VatStawka"), ("Netto", "CNetto", "Netto", pref + "Netto"),
                             ("Vat", "CVat", "Podatek", pref + "Podatek"), ("Brutto", "CBrutto", "Brutto", pref + "Brutto")]:
        pola.append(f("T" + n, c, "_P_Tytul", tyt, "Opis", alignH="right"))
        pola.append(f(n, c, "_W_Stawka", "%VatKwota(" + tekst + ")" if n != "Stawka" else tekst, alignH="right"))
        if n != "Stawka":
            pola.append(f("Razem" + n, c, "_S_Razem", "%VatSumaKwot(" + tekst + ")", "Opis", alignH="right"))
    return band("BRozbicie", KOL_ROZBICIA, rows, pola)


# A correction's three values of a line or a VAT row: before it (the second document's,
# "Oryg"), after it (the correction's own) and their difference.
STANY_KOREKTY = [("Przed", "przed korektą", lambda n: "Oryg" + n), ("Po", "po korekcie", lambda n: n),
                 ("Roznica", "różnica", lambda n: n + "-Oryg" + n)]


def linie_korekty(wal=""):
    """The corrected lines: each position's name, then its quantity, price, rate and values
    before and after the correction and the difference (wal: "Wal" for the currency's)."""
    kol = KOL_FAKTURY
    rows = [("_N_Tytuly", 45, 1), ("_N_Kreska", 3, 1), ("_W_Pozycja", 42, 1)]
    rows += [("_W_" + r, 38, 1) for r, _, _ in STANY_KOREKTY] + [("_B_Brak", 42, 1), ("_S_Kreska", 3, 1)]
    pola = []
    for n, c, tyt in [("Lp", "CLp", "Lp"), ("Nazwa", "CNazwa", "Nazwa towaru"), ("JM", "CJM", "J.m."),
                      ("Ilosc", "CIlosc", "Ilość"), ("Cena", "CCena", "Cena netto"), ("Stawka", "CStawka", "VAT %"),
                      ("Netto", "CNetto", "Netto"), ("Vat", "CVat", "Podatek"), ("Brutto", "CBrutto", "Brutto")]:
        wyr = {} if n in ("Nazwa", "JM") else {"alignH": "center"} if n == "Lp" else {"alignH": "right"}
        pola.append(f("T" + n, c, "_N_Tytuly", tyt, "Opis", **wyr))
    pola += [f("Lp", "CLp", "_W_Pozycja", "%PozLP", alignH="center"),
             f("Nazwa", "CNazwa", "_W_Pozycja", "%PozNazwa", autoBreak=True, adjustRows=True),
             f("JM", "CJM", "_W_Pozycja", "%PozJM")]
    for r, etykieta, wartosc in STANY_KOREKTY:
        w = "_W_" + r
        styl = "Opis" if r == "Roznica" else "Tekst"
        pola.append(f("E" + r, "CNazwa", w, etykieta, "Maly", alignH="right"))
        pola.append(f("Ilosc" + r, "CIlosc", w, "%PozIlosc(" + wartosc("Ilosc") + ")", styl, alignH="right"))
        pola.append(f("Cena" + r, "CCena", w, "%PozKwota(" + wartosc(wal + "CenaN") + ")", styl, alignH="right"))
        if r != "Roznica":
            pola.append(f("Stawka" + r, "CStawka", w, "%PozOrygStawka" if r == "Przed" else "%PozStawka", alignH="right"))
        for n, c in [("Netto", "CNetto"), ("Podatek", "CVat"), ("Brutto", "CBrutto")]:
            pola.append(f(n + r, c, w, "%PozKwota(" + wartosc(wal + n) + ")", styl, alignH="right"))
    ost = kol[-1][0]
    pola += [f("KreskaT", ["CLp", ost], "_N_Kreska", "", frames=[0, 0, 0, 1], textFrames=[0, 0, 0, 1]),
             f("Brak", ["CLp", ost], "_B_Brak", "(pozycje bez zmian)", alignH="center"),
             f("Kreska", ["CLp", ost], "_S_Kreska", "", frames=[0, 0, 0, 1], textFrames=[0, 0, 0, 1])]
    return band("BLinie", kol, rows, pola)


def rozbicie_korekty(wal=""):
    """A correction's VAT rows by rate, before, after and their difference, and the sums of the
    difference."""
    rows = [("_P_Tytul", 45, 1)] + [("_W_" + r, 38, 1) for r, _, _ in STANY_KOREKTY]
    rows += [("_S_Kreska", 3, 1), ("_S_Razem", 42, 1)]
    pola = [f("Tytul", "COdstep", "_P_Tytul", "Rozliczenie podatku VAT:", "Opis"),
            f("TRazem", ["COdstep", "CStawka"], "_S_Razem", "Razem różnica:", "Opis", alignH="right"),
            f("Kreska", ["CStawka", "CBrutto"], "_S_Kreska", "", frames=[0, 0, 0, 1], textFrames=[0, 0, 0, 1])]
    for n, c, tyt in [("Stawka", "CStawka", "Stawka VAT %"), ("Netto", "CNetto", "Netto"), ("Podatek", "CVat", "Podatek"),
                      ("Brutto", "CBrutto", "Brutto")]:
        pola.append(f("T" + n, c, "_P_Tytul", tyt, "Opis", alignH="right"))
    for r, etykieta, wartosc in STANY_KOREKTY:
        w = "_W_" + r
        styl = "Opis" if r == "Roznica" else "Tekst"
        pola.append(f("E" + r, "COdstep", w, etykieta, "Maly", alignH="right"))
        pola.append(f("Stawka" + r, "CStawka", w, "%VatStawka", styl, alignH="right"))
        for n, c in [("Netto", "CNetto"), ("Podatek", "CVat"), ("Brutto", "CBrutto")]:
            pola.append(f(n + r, c, w, "%VatKwota(" + wartosc(wal + n) + ")", styl, alignH="right"))
    for n, c in [("Netto", "CNetto"), ("Podatek", "CVat"), ("Brutto", "CBrutto")]:
        pola.append(f("Razem" + n, c, "_S_Razem", "%VatSumaKwot(" + wal + n + "-Oryg" + wal + n + ")", "Opis", alignH="right"))
    return band("BRozbicie", KOL_ROZBICIA, rows, pola)


def faktury_korygowane():
    """The invoice a correction corrects: its number, date of issue and date of sale."""
    return band("BFaktury", [("C", 1900, 136)], [("R", 45, 1), ("ROdstep", 20, 1)], [
        f("Faktura", "C", "R", "Korekta faktury nr %FaktNrDok z dnia %FaktDataDok (data sprzedaży %FaktDataReal)", "Opis")])


def do_zwrotu(roznica, kwota, slownie, waluta):
    """What a correction leaves to pay, or to refund when the difference is negative: the
    amount (kwota of an expression), its words (slownie of an expression) and its currency."""
    minus = "%Gdy(" + roznica + "<0){"
    plus = "%Gdy(" + roznica + ">=0){"
    odwr = "0-(" + roznica + ")"
    return [(minus + "Do zwrotu:}" + plus + "Do zapłaty:}",
             minus + kwota(odwr) + " " + waluta + "}" + plus + kwota(roznica) + " " + waluta + "}"),
            ("Słownie:", minus + slownie(odwr) + "}" + plus + slownie(roznica) + "}")]


KOREKTA_DO_ZWROTU = do_zwrotu("RAZEM-ORYGRAZEM", lambda e: "%Kwota(" + e + ")", lambda e: "%KwotaSlownie(" + e + ")", "zł")
KOREKTA_WAL_DO_ZWROTU = do_zwrotu(
    "WALRAZEM-ORYGWALRAZEM", lambda e: "%Kwota(" + e + ")", lambda e: "%KursyKwotaSlownie{(1);(" + e + ")}",
    "%KursyKodWaluty(1)") + [
    ("Kurs:", "%KursyKurs(1) PLN/%KursyKodWaluty(1), tabela %KursyNrTabeli(1) z dnia %KursyDataKursu(1)"),
    # the currency difference at the document's rate, as the document stores its złoty amounts
    ("W złotych:", "netto %Kwota((WALNETTO-ORYGWALNETTO)*KURS) zł, VAT %Kwota((WALPODATEK-ORYGWALPODATEK)*KURS) zł, "
                   "brutto %Kwota((WALBRUTTO-ORYGWALBRUTTO)*KURS) zł")]


def zaliczki(pozostalo=True, brak="Zaliczka do zapłaty: %Kwota(DOZAPLATY) zł (bez wcześniejszych zaliczek)"):
    """The advances an invoice accounts for, their total and (pozostalo) what is left to pay; an
    advance invoice without earlier ones."""
    kol = [("COdstep", 880, 60), ("CNr", 520, 38), ("CData", 250, 18), ("CKwota", 250, 20)]
    rows = [("_P_Tytul", 45, 1), ("_W_Zaliczka", 42, 1), ("_S_Razem", 42, 1)]
    rows += [("_S_Pozostalo", 42, 1)] if pozostalo else []
    rows += [("_B_Brak", 42, 1)]
    pola = [
        f("Tytul", "COdstep", "_P_Tytul", "Zaliczki:", "Opis"),
        f("TNr", "CNr", "_P_Tytul", "Faktura zaliczkowa", "Opis"),
        f("TData", "CData", "_P_Tytul", "Data", "Opis"),
        f("TKwota", "CKwota", "_P_Tytul", "Kwota", "Opis", alignH="right"),
        f("Nr", "CNr", "_W_Zaliczka", "%ZalLP. %ZalNrDok"),
        f("Data", "CData", "_W_Zaliczka", "%ZalDataDok"),
        f("Kwota", "CKwota", "_W_Zaliczka", "%ZalKwota", alignH="right"),
        f("TRazem", ["CNr", "CData"], "_S_Razem", "Zaliczki razem:", "Opis"),
        f("Razem", "CKwota", "_S_Razem", "%Kwota(ZALICZKI)", "Opis", alignH="right"),
        f("Brak", ["COdstep", "CKwota"], "_B_Brak", brak)]
    if pozostalo:
        pola += [f("TPozostalo", ["CNr", "CData"], "_S_Pozostalo", "Pozostało do zapłaty:", "Opis"),
                 f("Pozostalo", "CKwota", "_S_Pozostalo", "%Kwota(DOZAPLATY)", "Opis", alignH="right")]
    return band("BZaliczki", kol, rows, pola)


def podsumowanie(wiersze):
    kol = [("CL", 500, 36), ("CP", 1400, 100)]
    rows = [("ROdstep", 30, 1)] + [("R%d" % i, 50, 1) for i in range(len(wiersze))]
    pola = []
    for i, (tyt, tekst) in enumerate(wiersze):
        pola.append(f("T%d" % i, "CL", "R%d" % i, tyt, "Opis"))
        # A long text (a statement) is broken to its column.
        dlugi = {"autoBreak": True, "adjustRows": True} if len(tekst) > 100 else {}
        pola.append(f("W%d" % i, "CP", "R%d" % i, tekst, "Opis" if i == 0 else "Tekst", **dlugi))
    return band("BPodsumowanie", kol, rows, pola)


def podpisy(lewy, prawy):
    """Signature lines with their captions (no right one without its caption)."""
    kol = [("CL", 700, 50), ("CS", 500, 36), ("CP", 700, 50)]
    rows = [("ROdstep", 150, 2), ("RKreska", 3, 1), ("RPodpis", 40, 1)]
    pola = [f("KL", "CL", "RKreska", "", frames=[0, 0, 0, 1], textFrames=[0, 0, 0, 1]),
            f("PL", "CL", "RPodpis", lewy, "Maly", alignH="center")]
    if prawy:
        pola += [f("KP", "CP", "RKreska", "", frames=[0, 0, 0, 1], textFrames=[0, 0, 0, 1]),
                 f("PP", "CP", "RPodpis", prawy, "Maly", alignH="center")]
    return band("BPodpisy", kol, rows, pola)


def powody_korekty():
    kol = [("COpis", 700, 50), ("CPrzed", 600, 43), ("CPo", 600, 43)]
    rows = [("_P_Tytul", 45, 1), ("_G_Zmiana", 42, 1), ("_W_Bez", 42, 1)]
    return band("BPowodKorekty", kol, rows, [
        f("TOpis", "COpis", "_P_Tytul", "Przyczyna korekty", "Opis"),
        f("TPrzed", "CPrzed", "_P_Tytul", "Przed korektą", "Opis"),
        f("TPo", "CPo", "_P_Tytul", "Po korekcie", "Opis"),
        f("Opis", "COpis", ["_G_Zmiana", "_W_Bez"], "%PowKorOpis"),
        f("Przed", "CPrzed", ["_G_Zmiana", "_W_Bez"], "%PowKorPrzed"),
        f("Po", "CPo", ["_G_Zmiana", "_W_Bez"], "%PowKorPo"),
    ])


def akcyza():
    """The excise groups of a goods document, one row each, with the document's excise."""
    kol = [("CLp", 90, 4), ("CKod", 260, 14), ("CNazwa", 900, 60), ("CIle", 250, 18), ("CWartosc", 400, 30)]
    rows = [("_P_Tytul", 45, 1), ("_P_Tytuly", 45, 1), ("_W_Grupa", 42, 1), ("_S_Razem", 45, 1)]
    pola = [f("Tytul", ["CLp", "CWartosc"], "_P_Tytul", "Akcyza:", "Opis")]
    for n, c, tyt, tekst in [("Lp", "CLp", "Lp", "%AkcLP"), ("Kod", "CKod", "Kod CN", "%AkcKod"),
                             ("Nazwa", "CNazwa", "Grupa wyrobów", "%AkcNazwa"),
                             ("Ile", "CIle", "Pozycji", "%AkcIlePoz"), ("Wartosc", "CWartosc", "Akcyza", "%AkcWartosc")]:
        right = {} if n in ("Kod", "Nazwa") else {"alignH": "center"} if n == "Lp" else {"alignH": "right"}
        pola.append(f("T" + n, c, "_P_Tytuly", tyt, "Opis", **right))
        pola.append(f(n, c, "_W_Grupa", tekst, **right))
    pola.append(f("Razem", ["CLp", "CWartosc"], "_S_Razem", "Akcyza razem: %Kwota(Akcyza) zł", alignH="right"))
    return band("BAkcyza", kol, rows, pola)


# The columns of a cash shift's settlement: its balance, or the cash operations of the shift.
# The balance: what was in the till at the opening, paid in, taken and there at the closing
# (opening + payments in + takings = closing, less payouts), what was settled and the
# difference left.
KOLUMNY_ZMIANY = [("Otw", "Otwarcie"), ("Wpl", "Wpłaty"), ("Utarg", "Utarg"), ("Zam", "Zamknięcie"),
                  ("Zap", "Rozliczono"), ("R", "Różnica")]
OPERACJE_ZMIANY = [("Wpl", "Wpłaty"), ("Wyp", "Wypłaty"), ("WypBank", "Do banku"), ("WypZwr", "Zwroty"),
                   ("SpDet", "Sprzedaż"), ("Utarg", "Utarg")]


def rozliczenie_zmiany(kolumny=KOLUMNY_ZMIANY):
    """The vouchers, cards and currencies of a cash shift, one line per kind in each column."""
    szer = (1900 - 600) // len(kolumny)
    kol = [("CNazwa", 600, 34)] + [("C" + n, szer, 80 // len(kolumny)) for n, _ in kolumny]
    rows = [("RTytuly", 45, 1), ("RBony", 90, 2), ("RKarty", 90, 2), ("RWaluty", 90, 2), ("ROdstep", 30, 1)]
    pola = []
    for n, c, tyt in [("Nazwa", "CNazwa", "Forma płatności")] + [(n, "C" + n, t) for n, t in kolumny]:
        right = {} if n == "Nazwa" else {"alignH": "right"}
        pola.append(f("T" + n, c, "RTytuly", tyt, "Opis", **right))
        for r, pref in [("RBony", "RZKBony"), ("RKarty", "RZKKarty"), ("RWaluty", "RZKWaluty")]:
            pola.append(f(r[1:] + n, c, r, "%" + pref + ("Nazwy" if n == "Nazwa" else n), **right))
    return band("BOpis2", kol, rows, pola)


RAZEM_FAKTURY = [("Razem do zapłaty:", "%Kwota(Razem) zł"), ("Słownie:", "%KwotaSlownie(Razem)")]
# An invoice's date of sale, its payment form by name with the due date, and the account to
# pay to (the document's, else the company's); no payment form, no caption.
DATA_SPRZEDAZY = ("Data sprzedaży:", "%DataDod")
# An advance invoice is titled as one.
TYTUL_FAKTURY = "%JestFakturaZaliczkowa{Faktura zaliczkowa}%NieFakturaZaliczkowa{Faktura VAT} nr"
PLATNOSC = ("%JestFormaPlatnosci{Forma płatności:}", "%OpisPlatnosci")
# The document's account is captioned with its own name ("Rachunek bieżący"): a document that
# names none prints an empty row.
KONTO = ("%NazwaKontaBankowego", "%NrKontaBankowego   %NazwaBanku")
# An invoice asks what is left to pay: an advance invoice its advance, a final invoice what its
# advances leave.
DO_ZAPLATY_FAKTURY = [("Razem do zapłaty:", "%Kwota(DOZAPLATY) zł"), ("Słownie:", "%KwotaSlownie(DOZAPLATY)")]

# A document in a foreign currency: its lines, VAT rows and total in the currency of its rate 1,
# the rate itself and the VAT in złoty.
POZ_WALUTOWE = [("Lp", "CLp", "Lp", "%PozLP"), ("Nazwa", "CNazwa", "Nazwa towaru", "%PozNazwa"),
                ("JM", "CJM", "J.m.", "%PozJM"), ("Ilosc", "CIlosc", "Ilość", "%PozIlosc(Ilosc)"),
                ("Cena", "CCena", "Cena netto", "%PozKwota(WalCenaN)"), ("Stawka", "CStawka", "VAT %", "%PozStawka"),
                ("Netto", "CNetto", "Netto", "%PozKwota(WalNetto)"), ("Vat", "CVat", "Podatek", "%PozKwota(WalPodatek)"),
                ("Brutto", "CBrutto", "Brutto", "%PozKwota(WalBrutto)")]
RAZEM_WALUTOWE = [("Razem do zapłaty:", "%Kwota(WalRazem) %KursyKodWaluty(1)"),
                  ("Słownie:", "%KursyKwotaSlownie{(1);(WalRazem)}"),
                  ("Kurs:", "%KursyKurs(1) PLN/%KursyKodWaluty(1), tabela %KursyNrTabeli(1) z dnia %KursyDataKursu(1)"),
                  ("W złotych:", "netto %Kwota(Netto) zł, VAT %Kwota(Podatek) zł, brutto %Kwota(Brutto) zł")]


def lista(nazwa, tytul, kolumny, wiersz="_W_Wiersz"):
    """A list band: its title and column headings on the first record, one row per record,
    and a rule under the last (kolumny: name, width, text width, heading, text, right)."""
    kol = [(c, w, tw) for c, w, tw, _, _, _ in kolumny]
    rows = [("_P_Tytul", 45, 1), ("_P_Tytuly", 42, 1), (wiersz, 42, 1), ("_S_Kreska", 3, 1), ("ROdstep", 20, 1)]
    pola = [f("Tytul", [kol[0][0], kol[-1][0]], "_P_Tytul", tytul, "Opis")]
    for c, _, _, tyt, tekst, prawa in kolumny:
        wyr = {"alignH": "right"} if prawa else {}
        pola.append(f("T" + c, c, "_P_Tytuly", tyt, "Opis", **wyr))
        pola.append(f("W" + c, c, wiersz, tekst, **wyr))
    pola.append(f("Kreska", [kol[0][0], kol[-1][0]], "_S_Kreska", "", frames=[0, 0, 0, 1], textFrames=[0, 0, 0, 1]))
    return band(nazwa, kol, rows, pola)


def rozl_opak():
    b = lista("BRozlOpak", "Rozliczenie opakowań:", [
        ("CLp", 90, 4, "Lp", "%RozOpLP", False), ("CDok", 300, 20, "Dokument", "%RozOpNrDok", False),
        ("CNazwa", 700, 48, "Opakowanie", "%RozOpNazwa", False), ("CJM", 110, 5, "J.m.", "%RozOpJM", False),
        ("CIlosc", 200, 12, "Ilość", "%RozOpIlosc(Ilosc)", True),
        ("CWartosc", 500, 36, "Wartość", "%RozOpKwota(Brutto)", True)])
    # Under the last record: why the packaging is not in the amount to pay.
    b["rows"].insert(4, {"name": "_S_Uwaga", "height": 40, "textHeight": 1})
    b["fields"].append(f("Uwaga", ["CLp", "CWartosc"], "_S_Uwaga",
                         "Opakowania zwrotne rozlicza osobny dokument obrotu opakowaniami; ich wartość nie wchodzi "
                         "do kwoty do zapłaty.", "Maly"))
    return b


def plat_na_dzien():
    return lista("BPlatNaDzien", "Dokumenty do zapłaty (%PNDKodWaluty):", [
        ("CLp", 90, 4, "Lp", "%PNDLP", False), ("CDok", 330, 22, "Dokument", "%PNDNrDok", False),
        ("CData", 230, 14, "Data", "%PNDData", False), ("CTermin", 230, 14, "Termin", "%PNDTermin", False),
        ("CDni", 180, 10, "Dni zwłoki", "%PNDDniSpoznienia", True),
        ("CWartosc", 420, 32, "Wartość", "%PNDWartoscNalez", True),
        ("CPozostalo", 420, 32, "Do zapłaty", "%PNDPozostaloNalez", True)])


def odsetki():
    return lista("BOdsetki", "Odsetki za opóźnienie:", [
        ("CLp", 90, 4, "Lp", "%ODLP", False), ("CDok", 300, 20, "Dokument", "%ODNrDok", False),
        ("COd", 230, 14, "Od dnia", "%ODDataOd", False), ("CDo", 230, 14, "Do dnia", "%ODDataDo", False),
        ("CDni", 130, 8, "Dni", "%ODDni", True), ("CZadl", 340, 22, "Zadłużenie", "%ODZadluzenie", True),
        ("CProc", 200, 12, "Stopa %", "%ODProcent", True), ("COdsetki", 380, 24, "Odsetki", "%ODOdsetki", True)])


def upo():
    kol = [("CL", 700, 50), ("CP", 1200, 86)]
    opis = [("Podmiot przyjmujący:", "%UKFNazwaPodmiotuPrzyjmujacego"), ("Numer sesji:", "%UKFNumerReferencyjnySesji"),
            ("Kontekst:", "%UKFTypKontekstu %UKFIdentyfikatorKontekstu"),
            ("Struktura logiczna:", "%UKFNazwaStrukturyLogicznej (%UKFKodFormularza)"),
            ("Dokumentów:", "%UKFLiczbaDokumentow")]
    rows = [("R%d" % i, 45, 1) for i in range(len(opis))] + [("ROdstep", 30, 1)]
    pola = []
    for i, (tyt, tekst) in enumerate(opis):
        pola.append(f("T%d" % i, "CL", "R%d" % i, tyt, "Opis"))
        pola.append(f("W%d" % i, "CP", "R%d" % i, tekst))
    return [band("BUPOzKSeFOpis", kol, rows, pola), lista("BUPOzKSeFLinie", "Dokumenty przyjęte w sesji:", [
        ("CLp", 90, 4, "Lp", "%UKFLP", False), ("CNumer", 620, 44, "Numer KSeF", "%UKFNumerKSeFDokumentu", False),
        ("CFaktura", 300, 20, "Faktura", "%UKFNumerFaktury", False),
        ("CNip", 260, 14, "NIP sprzedawcy", "%UKFNIPSprzedawcy", False),
        ("CPrzeslano", 630, 44, "Przesłano / nadano numer", "%UKFDataPrzeslaniaDokumentu / %UKFDataNadaniaNumeruKSeF", False)])]


KOL_CENNIKA = [("CLp", 90, 4), ("CNazwa", 760, 50), ("CJM", 100, 5), ("CIlosc", 180, 11), ("CCena", 220, 14),
               ("CStawka", 120, 7), ("CNetto", 200, 14), ("CBrutto", 230, 15)]
POZ_CENNIKA = [("Lp", "CLp", "Lp", "%CenLP"), ("Nazwa", "CNazwa", "Nazwa towaru", "%CenNazwa"),
               ("JM", "CJM", "J.m.", "%CenJM"), ("Ilosc", "CIlosc", "Ilość", "%CenIlosc(Ilosc)"),
               ("Cena", "CCena", "Cena netto", "%CenKwota(CenaN)"), ("Stawka", "CStawka", "VAT", "%CenStawka"),
               ("Netto", "CNetto", "Netto", "%CenKwota(Netto)"), ("Brutto", "CBrutto", "Brutto", "%CenKwota(Brutto)")]


def projekt(plik, pasma):
    with open(os.path.join(KAT, plik), "w", encoding="utf-8") as o:
        json.dump({"format": "m5p", "version": 1, "bands": pasma}, o, ensure_ascii=False, indent=1)
        o.write("\n")


WSPOLNE = lambda tytul: [naglowek(tytul), stopka()]

# The directions of a cash document: its print-form codes, title, party and signature.
KIERUNKI_KASY = [("KP", "KP - Kasa przyjmie", "Wpłacający:", "Wpłacił(a)"),
                 ("KW", "KW - Kasa wypłaci", "Odbiorca:", "Otrzymał(a)")]
KODY_KASY = {"KP": "KP", "KKP": "KP", "PLP": "KP", "KPdf": "KP", "WP_LOJAL": "KP",
             "KW": "KW", "KKW": "KW", "PLW": "KW", "KWdf": "KW", "KWdfWal": "KW"}

# The warehouse documents by print-form code: the counterparty's title (None: the document
# has none; "MM": it moves goods between the company's warehouses). The title of each is the
# name its line in the definition file gives. Lines and totals are net; goods documents with a
# counterparty add the VAT rows and the gross.
MAGAZYNOWE = {
    "OBROPAK": "Kontrahent:", "OBROPAKWAL": "Kontrahent:", "AUTOOBROP": "Kontrahent:", "AUTOOBROPWAL": "Kontrahent:",
    "PZ": "Dostawca:", "PZWAL": "Dostawca:", "MP": "Dostawca:", "ZWDOST": "Dostawca:", "ZWDOSTWAL": "Dostawca:",
    "WZ": "Odbiorca:", "MWZAK": "Kontrahent:", "MWSP": "Kontrahent:", "ZWODBZAK": "Odbiorca:", "ZWODB": "Odbiorca:",
    "PW": None, "PWProd": None, "RW": None, "RWProd": None, "MM": "MM", "BO": None, "REM": None, "STR": None,
    "ROZBDOST": "Dostawca:", "ROZBDOSTWAL": "Dostawca:", "WYMTOW": "Kontrahent:", "WZPAR": "Odbiorca:",
    "WYDWORDRS": "Odbiorca:", "CENTRMWZAK": "Kontrahent:", "CENTRMWSP": "Kontrahent:", "SPRZ_WIN": "Odbiorca:",
    "ZWR_WIN": "Odbiorca:", "ROZBWYDZAK": "Odbiorca:", "ROZBWYDSP": "Odbiorca:", "DP": "Dostawca:",
    "MWMAGCENTRZAK": "Kontrahent:", "MWMAGCENTRSP": "Kontrahent:",
}


def linie_definicji():
    with open(os.path.join(KAT, "DokDruki.def"), encoding="utf-8", newline="") as i:
        return i.read().split("\n")


def tytuly_magazynowe():
    """The name of each warehouse code's line of the definition file."""
    tytuly = {}
    for l in linie_definicji():
        pola = l.split(";")
        if len(pola) > 2 and pola[1].startswith("DokumentMagazynowy") and pola[0] in MAGAZYNOWE:
            tytuly[pola[0]] = pola[2]
    return tytuly


def projekt_magazynowy(kod):
    return "DokumentMagazynowy_" + kod


# The amounts of a document in a foreign currency, in that currency (nothing for one in złoty).
W_WALUCIE = ("%JestWalutaObca{W walucie:}",
             "%JestWalutaObca{netto %Kwota(WalNetto) %WalutaNazwa, VAT %Kwota(WalPodatek) %WalutaNazwa, "
             "brutto %Kwota(WalBrutto) %WalutaNazwa}")
KURS_WALUTY = ("%JestWalutaObca{Kurs:}", "%JestWalutaObca{%WalutaKurs PLN/%WalutaNazwa z dnia %WalutaDataKursu}")
# The purchase-side warehouse codes that print in the receipt's currency.
MAGAZYNOWE_WALUTOWE = ("PZWAL", "ZWDOSTWAL", "ROZBDOSTWAL")


def magazynowe():
    """A project per warehouse print-form code."""
    netto = [("Wartość netto razem:", "%Kwota(Netto) zł"), ("Słownie:", "%KwotaSlownie(Netto)")]
    brutto = [("Wartość netto razem:", "%Kwota(Netto) zł"), ("Podatek VAT:", "%Kwota(Podatek) zł"),
              ("Wartość brutto razem:", "%Kwota(Brutto) zł"), ("Słownie:", "%KwotaSlownie(Brutto)")]
    for kod, tytul in tytuly_magazynowe().items():
        strona_kth = MAGAZYNOWE[kod]
        if strona_kth == "MM":
            pasma = [band("BOpis1", STRONY_KOL, STRONY_WIERSZE[:1] + STRONY_WIERSZE[-1:], [
                f("TCL", "CL", "RTytul", "Z magazynu: %Magazyn", "Opis"),
                f("TCP", "CP", "RTytul", "Do magazynu: %MagazynKoncowy", "Opis")]),
                opis2("%FirmaNazwa, %FirmaAdres")]
        elif strona_kth is None:
            pasma = [opis2("%FirmaNazwa, %FirmaAdres", "Magazyn: %Magazyn")]
        else:
            pasma = [strony(("Firma:", "Firma"), (strona_kth, "Kth")), opis2("Magazyn: %Magazyn")]
        pasma.append(linie(KOL_MAG, POZ_MAG, opis=OPIS_TOWARU_MAG))
        if strona_kth in (None, "MM"):
            pasma += [akcyza(), podsumowanie(netto)]
        elif kod in MAGAZYNOWE_WALUTOWE:
            pasma += [rozbicie(), akcyza(), podsumowanie(brutto + [W_WALUCIE, KURS_WALUTY])]
        else:
            pasma += [rozbicie(), akcyza(), podsumowanie(brutto)]
        pasma.append(podpisy("Wydał(a)", "Przyjął(ęła)"))
        projekt(projekt_magazynowy(kod) + ".m5p", WSPOLNE(tytul + " nr") + pasma)


# The print-form codes of a customer's order (in złoty, in a currency) and its confirmation.
ZAMOWIENIA_ODBIORCOW = ("ZAMODB", "ZAMODBWAL", "POTWZAM")


def definicje():
    """Points the definition file's warehouse and cash lines at their projects."""
    sciezka = os.path.join(KAT, "DokDruki.def")
    wynik = []
    for l in linie_definicji():
        pola = l.split(";")
        if len(pola) > 1 and pola[1].startswith("DokumentMagazynowy") and pola[0] in MAGAZYNOWE:
            pola[1] = projekt_magazynowy(pola[0])
        elif len(pola) > 1 and pola[0] in ("ZWPAR", "ZWPAR450"):
            pola[1] = "ZwrotDoParagonu"
        elif len(pola) > 1 and pola[0] in ZAMOWIENIA_ODBIORCOW:
            pola[1] = "ZamowienieOdbiorcy"
        elif len(pola) > 1 and pola[1].startswith("DokumentKasowy") and pola[0] in KODY_KASY:
            pola[1] = ("DokumentKasowyRozliczen" if "Rozliczen" in pola[1] else "DokumentKasowy") + KODY_KASY[pola[0]]
        wynik.append(";".join(pola))
    with open(sciezka, "w", encoding="utf-8", newline="") as o:
        o.write("\n".join(wynik))


def zmiana(plik, kolumny):
    """A cash shift's settlement with the columns asked for."""
    projekt(plik, WSPOLNE("Rozliczenie zmiany kasowej nr") + [
        band("BOpis1", [("CL", 950, 68), ("CP", 950, 68)], [("R", 45, 1), ("ROdstep", 30, 1)], [
            f("Kasjer", "CL", "R", "Kasjer: %KasjerNazwisko (%KasjerIdentyfikator)", "Opis"),
            f("Magazyn", "CP", "R", "Magazyn: %Magazyn", alignH="right")]),
        rozliczenie_zmiany(kolumny),
        band("BPodsumowanie", [("CL", 500, 36), ("CKwota", 300, 20), ("CMiedzy", 40, 2), ("CWaluta", 1060, 78)],
             [("ROdstep", 30, 1), ("RWaluty", 90, 2)], [
            f("Tytul", "CL", "RWaluty", "Rozliczono razem:", "Opis", alignV="top"),
            f("Kwoty", "CKwota", "RWaluty", "%RZKWalutyZap", "Opis", alignH="right", alignV="top", adjustRows=True),
            f("Waluty", "CWaluta", "RWaluty", "%RZKWalutyNazwy", alignV="top", adjustRows=True)]),
        podpisy("Kasjer", "Rozliczający(a)")])


OPIS_OPLATY_CUKROWEJ = ("  w tym opłata cukrowa: stała %PozKwota(OPLATASTALAGDYPOWYZEJ5GRAM), "
                        "za cukier %PozKwota(OPLATAZMIENNAPOWYZEJ5GRAM), za cukier z soku %PozKwota(OPLATAZMIENNASOK), "
                        "za kofeinę %PozKwota(OPLATASTALAKOFEINA)")


def oplaty_napojow(linie_band, podsumowanie_band):
    """The sugar and alcohol fees of a drink: a row under its line in either line row (_1/_2)
    and their sums in the summary, whose rows start switched off (the printout switches them
    on where the installation prints fees)."""
    wiersze = [("_%sC_Cukier" % n) for n in "12"] + [("_%sA_Alkohol" % n) for n in "12"]
    i = [r["name"] for r in linie_band["rows"]].index("_W_Pozycja") + 1
    linie_band["rows"][i:i] = [{"name": w, "height": 36, "textHeight": 1} for w in wiersze]
    for n in "12":
        linie_band["fields"] += [
            f("OplataCukrowaOpis" + n, ["CNazwa", "CVat"], "_%sC_Cukier" % n, OPIS_OPLATY_CUKROWEJ, "Maly"),
            f("OplataCukrowa" + n, "CBrutto", "_%sC_Cukier" % n, "%PozKwota(OPLATACUKROWA)", "Maly", alignH="right")]
    for n in "12":
        linie_band["fields"] += [
            f("OplataAlkoholowaOpis" + n, ["CNazwa", "CVat"], "_%sA_Alkohol" % n,
              "  w tym opłata od napojów alkoholowych do 300 ml", "Maly"),
            f("OplataAlkoholowa" + n, "CBrutto", "_%sA_Alkohol" % n, "%PozKwota(OPLATAALKOHOLOWA)", "Maly",
              alignH="right")]
    podsumowanie_band["rows"] += [{"name": "ROplataCukrowa", "height": 40, "textHeight": 1, "active": False},
                                  {"name": "ROplataAlkoholowa", "height": 40, "textHeight": 1, "active": False}]
    podsumowanie_band["fields"] += [
        f("TOplataCukrowa", "CL", "ROplataCukrowa", "W tym opłata cukrowa:"),
        f("WOplataCukrowa", "CP", "ROplataCukrowa", "%Kwota(OPLATACUKROWA) zł"),
        f("TOplataAlkoholowa", "CL", "ROplataAlkoholowa", "W tym opłata alkoholowa:"),
        f("WOplataAlkoholowa", "CP", "ROplataAlkoholowa", "%Kwota(OPLATAALKOHOLOWA) zł")]


def main():
    firma, kth = ("Sprzedawca:", "Firma"), ("Nabywca:", "Kth")
    linie_faktury, podsumowanie_faktury = linie(KOL_FAKTURY, POZ_FAKTURY), podsumowanie(DO_ZAPLATY_FAKTURY)
    oplaty_napojow(linie_faktury, podsumowanie_faktury)
    projekt("Faktura.m5p", WSPOLNE(TYTUL_FAKTURY) + [
        strony(firma, kth), platnik(),
        opis2(DATA_SPRZEDAZY, PLATNOSC, KONTO),
        linie_faktury, zaliczki(), rozbicie(), rozl_opak(), podsumowanie_faktury,
        podpisy("Wystawił(a)", "Odebrał(a)")])
    # A payment demand lists the debtor's documents to pay and the interest on them; an
    # interest note the interest alone.
    projekt("WezwDoZapl.m5p", WSPOLNE("Wezwanie do zapłaty nr") + [
        strony(("Wierzyciel:", "Firma"), ("Dłużnik:", "Kth")),
        opis2("Wzywamy do zapłaty poniższych należności wraz z odsetkami za opóźnienie."),
        plat_na_dzien(), odsetki(), podsumowanie([("Odsetki razem:", "%Kwota(Razem) zł"), ("Słownie:", "%KwotaSlownie(Razem)")]),
        podpisy("Wystawił(a)", "")])
    projekt("NotaOdset.m5p", WSPOLNE("Nota odsetkowa nr") + [
        strony(("Wierzyciel:", "Firma"), ("Dłużnik:", "Kth")),
        opis2("Naliczyliśmy odsetki za opóźnienie w zapłacie poniższych dokumentów."),
        odsetki(), podsumowanie([("Odsetki razem:", "%Kwota(Razem) zł"), ("Słownie:", "%KwotaSlownie(Razem)")]),
        podpisy("Wystawił(a)", "")])
    # The KSeF acknowledgment of an invoice's session; a price list taken from a document.
    projekt("UpoKSeF.m5p", WSPOLNE("Urzędowe poświadczenie odbioru z KSeF do dokumentu") + upo())
    projekt("Cen.m5p", WSPOLNE("Cennik z dokumentu") + [
        opis2("Ceny: %CenaCennika"),
        linie(KOL_CENNIKA, POZ_CENNIKA),
        podsumowanie([("Razem brutto:", "%Kwota(Brutto) zł"), ("Słownie:", "%KwotaSlownie(Brutto)")])])
    projekt("KorektaFaktury.m5p", WSPOLNE("Faktura korygująca nr") + [
        strony(firma, kth), platnik(), faktury_korygowane(),
        opis2("Przyczyna korekty: %Powod1"),
        linie_korekty(), zaliczki(False, "(brak zaliczek)"), rozbicie_korekty(), powody_korekty(),
        podsumowanie(KOREKTA_DO_ZWROTU),
        podpisy("Wystawił(a)", "Odebrał(a)")])
    projekt("FakturaWalutowa.m5p", WSPOLNE(TYTUL_FAKTURY) + [
        strony(firma, kth), platnik(),
        opis2(DATA_SPRZEDAZY, (PLATNOSC[0], PLATNOSC[1] + ", waluta: %KursyKodWaluty(1)"), KONTO),
        linie(KOL_FAKTURY, POZ_WALUTOWE), rozbicie("Wal"), podsumowanie(RAZEM_WALUTOWE),
        podpisy("Wystawił(a)", "Odebrał(a)")])
    projekt("KorektaFakturyWalutowej.m5p", WSPOLNE("Faktura korygująca nr") + [
        strony(firma, kth), platnik(), faktury_korygowane(),
        opis2("Przyczyna korekty: %Powod1, waluta: %KursyKodWaluty(1)"),
        linie_korekty("Wal"), rozbicie_korekty("Wal"), powody_korekty(), podsumowanie(KOREKTA_WAL_DO_ZWROTU),
        podpisy("Wystawił(a)", "Odebrał(a)")])
    magazynowe()
    projekt("Zamowienie.m5p", WSPOLNE("Zamówienie nr") + [
        strony(("Zamawiający:", "Firma"), ("Kontrahent:", "Kth")),
        opis2("Magazyn: %Magazyn"),
        linie(KOL_FAKTURY, POZ_FAKTURY), rozbicie(), podsumowanie(RAZEM_FAKTURY),
        podpisy("Zamówił(a)", "Przyjął(ęła)")])
    # A customer's order and its confirmation: the customer orders from the shop.
    projekt("ZamowienieOdbiorcy.m5p", WSPOLNE("Zamówienie nr") + [
        strony(("Sprzedawca:", "Firma"), ("Zamawiający:", "Kth")),
        opis2("Magazyn: %Magazyn"),
        linie(KOL_FAKTURY, POZ_FAKTURY), rozbicie(), podsumowanie(RAZEM_FAKTURY),
        podpisy("Przyjął(ęła)", "Zamówił(a)")])
    projekt("Paragon.m5p", WSPOLNE("Paragon nr") + [
        strony(("Sprzedawca:", "Firma"), ("Klient:", "Kth")),
        opis2("Kasa %NrKasy"),
        linie(KOL_FAKTURY, POZ_FAKTURY), rozbicie(), podsumowanie(RAZEM_FAKTURY),
        podpisy("Kasjer", "")])
    # A return to a receipt: what the customer gets back.
    projekt("ZwrotDoParagonu.m5p", WSPOLNE("Zwrot do paragonu nr") + [
        strony(("Sprzedawca:", "Firma"), ("Klient:", "Kth")),
        opis2("Zwrot do paragonu %NrParagonu"),
        linie(KOL_FAKTURY, POZ_FAKTURY), rozbicie(),
        podsumowanie([("Do zwrotu:", "%Kwota(Razem) zł"), ("Słownie:", "%KwotaSlownie(Razem)")]),
        podpisy("Kasjer", "Klient")])
    for kierunek in KIERUNKI_KASY:
        projekt("DokumentKasowy%s.m5p" % kierunek[0], WSPOLNE(kierunek[1] + " nr") + [
            strony(("Wystawca:", "Firma"), (kierunek[2], "Kth")),
            opis2("Za co: %Powod1"),
            podsumowanie([("Kwota:", "%Kwota(Razem) zł"), ("Słownie:", "%KwotaSlownie(Razem)")]),
            podpisy("Wystawił(a)", kierunek[3])])
    zmiana("RozliczenieZmiany.m5p", KOLUMNY_ZMIANY)
    zmiana("RozliczenieZmianyOperacje.m5p", OPERACJE_ZMIANY)
    projekt("Kalkulacja.m5p", WSPOLNE("Kalkulacja nr") + [
        band("BOpis1", [("C", 1900, 136)], [("R", 45, 1), ("ROdstep", 30, 1)], [
            f("Wyrob", "C", "R", "Gramatura wyrobu: %GramaturaProduktu g, składnik główny: %IloscGlSklKalkulacji kg, "
              "wydajność przypiekowa (%): %WydajnoscPrzypiekowa")]),
        linie(KOL_MAG, POZ_MAG), linie(KOL_MAG, POZ_MAG, "BLinie2"),
        podsumowanie([("Wartość netto razem:", "%Kwota(Netto) zł"), ("Słownie:", "%KwotaSlownie(Netto)"),
                      ("Przyjęto:", "%Kwota(Ilosc2) szt."), ("Rozchodowano:", "%Kwota(Ilosc1)")]),
        podpisy("Sporządził(a)", "Zatwierdził(a)")])
    # Bands several document projects share: the automatic packaging turnover with its summary
    # and the KSeF QR code of a simplified printout.
    kol = [("CLp", 90, 4), ("CNazwa", 900, 62), ("CJM", 120, 6), ("CIlosc", 230, 16), ("CWartosc", 560, 48)]
    projekt("PasmaWspolne.m5p", [
        band("BAutoObrOpak", kol, [("_P_Tytul", 45, 1), ("_W_Pozycja", 42, 1)], [
            f("Tytul", ["CLp", "CWartosc"], "_P_Tytul", "Opakowania (%AutoObrOpTyp) wydane z dokumentem %AutoObrOpNrDok:", "Opis"),
            f("Lp", "CLp", "_W_Pozycja", "%AutoObrOpLP"), f("Nazwa", "CNazwa", "_W_Pozycja", "%AutoObrOpNazwa"),
            f("JM", "CJM", "_W_Pozycja", "%AutoObrOpJM"),
            f("Ilosc", "CIlosc", "_W_Pozycja", "%AutoObrOpIlosc(Ilosc)", alignH="right"),
            f("Wartosc", "CWartosc", "_W_Pozycja", "%AutoObrOpKwota(Brutto)", alignH="right")]),
        band("BAutoObrOpakPodsumowanie", [("C", 1900, 136)], [("RPodsumowanieDRS", 45, 1), ("RPodsumowanieZWR", 45, 1)], [
            f("DRS", "C", "RPodsumowanieDRS", "Opakowania objęte systemem kaucyjnym wydano z dokumentem %OOPDRSNrDok"),
            f("ZWR", "C", "RPodsumowanieZWR", "Opakowania zwrotne przyjęto dokumentem %OOPZwrNrDok")]),
        band("BKodyQR_KSeF", [("CKod", 850, 20), ("COpis", 1050, 116)], [("RKod", 850, 1)], [
            f("FakturaQR", "CKod", "RKod", ""),
            f("Opis", "COpis", "RKod", "Numer KSeF: %NrKSeF", alignV="center")]),
    ])

    # The consents printout of a person (all four kinds).
    kol = [("CL", 950, 68), ("CP", 950, 68)]
    projekt("Zgody.m5p", [
        band("BNaglowek", kol, [("_P_Firma", 50, 1), ("RTytul", 80, 1), ("RKreska", 3, 1)], [
            f("Firma", "CL", "_P_Firma", "%FirmaNazwa", "Opis"),
            f("Data", "CP", "_P_Firma", "%FirmaMiasto, %DzienWydr.%MiesiacWydr.%Rok4Wydr", alignH="right"),
            f("Tytul", ["CL", "CP"], "RTytul", "Zgody na przetwarzanie danych osobowych", "Tytul", alignH="center"),
            f("Kreska", ["CL", "CP"], "RKreska", "", frames=[0, 0, 0, 1], textFrames=[0, 0, 0, 1])]),
        band("BOpis1", kol, [("RTytul", 45, 1), ("RNazwa", 45, 1), ("RAdres", 45, 1), ("ROdstep", 30, 1)], [
            f("Tytul", "CL", "RTytul", "Osoba:", "Opis"),
            f("Nazwa", "CL", "RNazwa", "%KthNazwa"),
            f("Adres", "CL", "RAdres", "%KthAdres"),
            f("Ile", "CP", "RTytul", "Zgód: %IleZgod", alignH="right")]),
        band("BZgody", [("CLp", 100, 6), ("CNazwa", 1300, 94), ("CStatus", 500, 36)],
             [("_P_Tytuly", 45, 1), ("_W_Zgoda", 45, 1), ("RTekst", 45, 1), ("_B_Brak", 45, 1)], [
            f("TNazwa", ["CLp", "CNazwa"], "_P_Tytuly", "Zgoda", "Opis"),
            f("TStatus", "CStatus", "_P_Tytuly", "Decyzja", "Opis", alignH="right"),
            f("Lp", "CLp", "_W_Zgoda", "%ZgLP."),
            f("Nazwa", "CNazwa", "_W_Zgoda", "%ZgNazwa (wersja %ZgWersja)", "Opis"),
            f("Tak_Z1_", "CStatus", "_W_Zgoda", "wyrażona %ZgStatusDataCzas", alignH="right"),
            f("Nie_Z0_", "CStatus", "_W_Zgoda", "[ ] tak   [ ] nie", alignH="right"),
            f("Tekst", "CNazwa", "RTekst", "%ZgTekst", "Maly"),
            f("Brak", ["CLp", "CStatus"], "_B_Brak", "(brak zgód)", alignH="center")]),
        band("BZdarzenia", kol, [("R", 45, 1)], [f("Opis", ["CL", "CP"], "R", "Dziennik decyzji i zmian osoby %KthNazwa")]),
        podpisy("Administrator danych", "Podpis osoby"),
        band("BStopka", kol, [("RStopka", 45, 1)], [
            f("Uz", "CL", "RStopka", "Wydrukował(a): %Uzytkownik", "Maly"),
            f("Strona", "CP", "RStopka", "Strona %Strona z %IleStron", "Maly", alignH="right")]),
    ])

    # Press: a delivery of press issues and its settlement, whose lines name the delivery each
    # position settles.
    kol = [("CLp", 90, 4), ("CNazwa", 640, 43), ("CWydanie", 300, 20), ("CIlosc", 220, 15), ("CCena", 260, 18),
           ("CWartosc", 390, 28)]
    poz = [("Lp", "CLp", "Lp", "%PozLP"), ("Nazwa", "CNazwa", "Tytuł", "%PozNazwaWSI"),
           ("Wydanie", "CWydanie", "Wydanie", "%PozNrWyd %PozDodatek"),
           ("Ilosc", "CIlosc", "Ilość", "%PozIlosc(Ilosc)"), ("Cena", "CCena", "Cena", "%PozKwota(CenaN)"),
           ("Wartosc", "CWartosc", "Wartość", "%PozKwota(Netto)")]
    wartosc = [("Wartość razem:", "%Kwota(Razem) zł"), ("Słownie:", "%KwotaSlownie(Razem)")]
    projekt("DostawaPrasy.m5p", WSPOLNE("Dostawa prasy nr") + [
        strony(("Odbiorca:", "Firma"), ("Dostawca:", "Kth")),
        opis2("Magazyn: %Magazyn"),
        linie(kol, poz), rozbicie(), podsumowanie(wartosc),
        podpisy("Wydał(a)", "Przyjął(ęła)")])
    projekt("RozliczeniePrasy.m5p", WSPOLNE("Rozliczenie prasy nr") + [
        strony(("Odbiorca:", "Firma"), ("Dostawca:", "Kth")),
        opis2("Rozliczana dostawa: %Dostawa"),
        linie(kol, poz, opis="Dostawa %PozNrDostawy z dnia %PozDataDostawy "
                             "(%PozDzienDostawy.%PozMiesiacDostawy.%PozRok2Dostawy, rok %PozRok4Dostawy)"),
        rozbicie(), podsumowanie(wartosc),
        podpisy("Rozliczył(a)", "Zatwierdził(a)")])

    # A cash document with the documents it settles and what for; under a payroll list the
    # pay supplements of the paid employee with their amounts.
    kol = [("CLp", 90, 4), ("CDok", 330, 22), ("CData", 200, 14), ("CZaCo", 700, 52), ("CKwoty", 250, 18),
           ("CKwota", 330, 24)]
    pola = []
    for n, c, tyt, tekst in [("Lp", "CLp", "Lp", "%RozLP"), ("Dok", "CDok", "Dokument", "%RozNrDok"),
                             ("Data", "CData", "Data", "%RozDataDok"),
                             ("ZaCo", "CZaCo", "Za co", "%RozZaCo %RozKomentarz"),
                             ("Kwota", "CKwota", "Kwota", "%RozKwota(ROZLICZENIE)")]:
        right = {"alignH": "right"} if n == "Kwota" else {}
        pola.append(f("T" + n, c, "_N_Tytuly", tyt, "Opis", **right))
        pola.append(f(n, c, "_W_Dokument", tekst, **right))
    pola.append(f("Dodatki", "CZaCo", "_W_Dodatki", "%RozOpisWartosci", "Maly"))
    pola.append(f("Kwoty", "CKwoty", "_W_Dodatki", "%RozKwotyWynagrodzenia", "Maly", alignH="right"))
    pola.append(f("Kreska", ["CLp", "CKwota"], "_N_Kreska", "", frames=[0, 0, 0, 1], textFrames=[0, 0, 0, 1]))
    pola.append(f("Brak", ["CLp", "CKwota"], "_B_Brak", "(brak rozliczanych dokumentów)", alignH="center"))
    for kierunek in KIERUNKI_KASY:
        projekt("DokumentKasowyRozliczen%s.m5p" % kierunek[0], WSPOLNE(kierunek[1] + " nr") + [
            strony(("Wystawca:", "Firma"), (kierunek[2], "Kth")),
            band("BRozliczenie", kol, [("_N_Tytuly", 45, 1), ("_N_Kreska", 3, 1), ("_W_Dokument", 42, 1),
                                       ("_W_Dodatki", 126, 3), ("_B_Brak", 42, 1)], pola),
            podsumowanie([("Kwota:", "%Kwota(Razem) zł"), ("Słownie:", "%KwotaSlownie(Razem)")]),
            podpisy("Wystawił(a)", kierunek[3])])

    faktury_zakupu()


# A purchase invoice and its correction print the positions of the receipts they settle, the
# supplier as the seller, their total, the currency they were paid in with its rate and the
# internal invoice of the purchase.
def faktury_zakupu():
    razem = [("Razem brutto:", "%Kwota(Brutto) zł"), ("Słownie:", "%KwotaSlownie(Brutto)"),
             ("Waluta:", "%WalutaNazwa, kurs %WalutaKurs z dnia %WalutaDataKursu"), W_WALUCIE,
             ("%JestFakturaWewnetrzna{Faktura wewnętrzna:}", "%JestFakturaWewnetrzna{%FaktWewnNr z dnia %FaktWewnData}")]
    for plik, tytul, opis in [
            ("FakturaZakupu.m5p", "Faktura zakupu nr", ""),
            ("KorektaFakturyZakupu.m5p", "Faktura korygująca zakupu nr", "korekta faktury %Faktura, ")]:
        projekt(plik, WSPOLNE(tytul) + [
            strony(("Sprzedawca:", "Kth"), ("Nabywca:", "Firma")),
            opis2(opis + "%JestFormaPlatnosci{forma płatności: %OpisPlatnosci}"),
            linie(KOL_FAKTURY, POZ_FAKTURY), rozbicie(), podsumowanie(razem),
            podpisy("Wystawił(a)", "Odebrał(a)")])


def rozliczane(nazwa, kolumny, brak):
    """The documents a document settles, one row each (kolumny: name, width, text width,
    heading, text, right)."""
    kol = [(c, w, tw) for c, w, tw, _, _, _ in kolumny]
    pola = []
    for c, _, _, tyt, tekst, prawa in kolumny:
        wyr = {"alignH": "right"} if prawa else {}
        pola.append(f("T" + c, c, "_P_Tytuly", tyt, "Opis", **wyr))
        pola.append(f("W" + c, c, "_W_Dokument", tekst, **wyr))
    pola.append(f("Kreska", [kol[0][0], kol[-1][0]], "_P_Kreska", "", frames=[0, 0, 0, 1], textFrames=[0, 0, 0, 1]))
    pola.append(f("Brak", [kol[0][0], kol[-1][0]], "_B_Brak", brak, alignH="center"))
    return band(nazwa, kol, [("_P_Tytuly", 45, 1), ("_P_Kreska", 3, 1), ("_W_Dokument", 42, 1), ("_B_Brak", 42, 1)],
                pola)


ROZLICZANE_DOKUMENTY = [
    ("CLp", 90, 4, "Lp", "%RozLP", False), ("CDok", 500, 34, "Dokument", "%RozNrDok", False),
    ("CData", 220, 14, "Data", "%RozDataDok", False), ("CZaCo", 640, 50, "Tytułem", "%RozZaCo %RozKomentarz", False),
    ("CKwota", 450, 32, "Kwota", "%RozKwota(ROZLICZENIE)", True)]
KWOTA = [("Kwota:", "%Kwota(Razem) zł"), ("Słownie:", "%KwotaSlownie(Razem)")]

# Lines of goods without prices: quantities of a recipe, a plan, a waste card.
KOL_ILOSCI = [("CLp", 90, 4), ("CNazwa", 1100, 80), ("CJM", 200, 10), ("CIlosc", 510, 42)]
POZ_ILOSCI = [("Lp", "CLp", "Lp", "%PozLP"), ("Nazwa", "CNazwa", "Nazwa towaru", "%PozNazwa"),
              ("JM", "CJM", "J.m.", "%PozJM"), ("Ilosc", "CIlosc", "Ilość", "%PozIlosc(Ilosc)")]

# A VAT RR invoice: the buyer issues it to a flat-rate farmer, whose statement it carries.
OSWIADCZENIE_RR = ("Oświadczam, że jestem rolnikiem ryczałtowym zwolnionym od podatku od towarów i usług "
                   "na podstawie art. 43 ust. 1 pkt 3 ustawy o podatku od towarów i usług.")
POZ_RR = [("Lp", "CLp", "Lp", "%PozLP"), ("Nazwa", "CNazwa", "Nazwa produktu rolnego", "%PozNazwa"),
          ("JM", "CJM", "J.m.", "%PozJM"), ("Ilosc", "CIlosc", "Ilość", "%PozIlosc(Ilosc)"),
          ("Cena", "CCena", "Cena netto", "%PozKwota(CenaN)"), ("Stawka", "CStawka", "Stawka", "%StawkaRR"),
          ("Netto", "CNetto", "Wartość", "%PozKwota(Netto)"), ("Vat", "CVat", "Zwrot VAT", "%PozKwota(PodatekRR)"),
          ("Brutto", "CBrutto", "Należność", "%PozKwota(BruttoRR)")]

# A price or VAT rate change: each goods item's rate and price before and after.
KOL_ZMIANY = [("CLp", 90, 4), ("CNazwa", 720, 50), ("CJM", 100, 5), ("CIlosc", 180, 11), ("CStPrzed", 150, 8),
              ("CStPo", 150, 8), ("CPrzed", 250, 16), ("CPo", 260, 16)]
POZ_ZMIANY = [("Lp", "CLp", "Lp", "%PozLP"), ("Nazwa", "CNazwa", "Nazwa towaru", "%PozNazwa"),
              ("JM", "CJM", "J.m.", "%PozJM"), ("Ilosc", "CIlosc", "Ilość", "%PozIlosc(Ilosc)"),
              ("StPrzed", "CStPrzed", "VAT przed", "%PozOrygStawka"), ("StPo", "CStPo", "VAT po", "%PozStawka"),
              ("Przed", "CPrzed", "Cena przed", "%PozKwota(OrygCenaB)"), ("Po", "CPo", "Cena po", "%PozKwota(CenaB)")]

# A tank state: each tank's fuel level, water and fuel volume; the tanks holding fuel print in
# the second lines.
KOL_ZBIORNIKOW = [("CLp", 90, 6), ("CZbiornik", 220, 12), ("CNazwa", 600, 42), ("CPoziom", 250, 16),
                  ("CWoda", 250, 16), ("CIlosc", 250, 18), ("CIlosc15", 240, 18)]
POZ_ZBIORNIKOW = [("Lp", "CLp", "Lp", "%PozLP"), ("Zbiornik", "CZbiornik", "Zbiornik", "%PozKodZbiornika"),
                  ("Nazwa", "CNazwa", "Paliwo", "%PozNazwa"),
                  ("Poziom", "CPoziom", "Poziom [mm]", "%PozKwota(PoziomPaliwa)"),
                  ("Woda", "CWoda", "Woda [mm]", "%PozKwota(PoziomWody)"),
                  ("Ilosc", "CIlosc", "Paliwo [l]", "%PozKwota(IloscPaliwa)"),
                  ("Ilosc15", "CIlosc15", "W 15°C [l]", "%PozKwota(IloscPaliwa15)")]


def sejf():
    """The envelope of a safe operation and its denominations, one line each."""
    kol = [("CKoperta", 500, 36), ("CNominal", 400, 28), ("CIlosc", 300, 20), ("CKwota", 450, 32), ("CWaluta", 250, 16)]
    rows = [("RTytuly", 45, 1), ("RNominaly", 400, 10), ("ROdstep", 30, 1)]
    pola = []
    for n, c, tyt, tekst in [("Koperta", "CKoperta", "Koperta", "%RSNrKoperty"), ("Nominal", "CNominal", "Nominał", "%RSNominal"),
                             ("Ilosc", "CIlosc", "Ilość", "%RSIlosc"), ("Kwota", "CKwota", "Kwota", "%RSKwota"),
                             ("Waluta", "CWaluta", "Waluta", "%RSWaluta")]:
        right = {"alignH": "right"} if n in ("Nominal", "Ilosc", "Kwota") else {}
        pola.append(f("T" + n, c, "RTytuly", tyt, "Opis", **right))
        pola.append(f(n, c, "RNominaly", tekst, **right))
    return band("BRozliczenieSejf", kol, rows, pola)


def bankowy(plik, tytul):
    """A bank document and the documents it settles."""
    projekt(plik, WSPOLNE(tytul) + [
        strony(("Posiadacz rachunku:", "Firma"), ("Kontrahent:", "Kth")),
        opis2("Operacja: %NazwaTypuPlatnosciBank"),
        rozliczane("BRozliczenie", ROZLICZANE_DOKUMENTY, "(brak rozliczanych dokumentów)"),
        podsumowanie(KWOTA), podpisy("Wystawił(a)", "Zatwierdził(a)")])


def faktura_rr(plik, tytul, korekta):
    """A VAT RR invoice or its correction."""
    pasma = [strony(("Nabywca:", "Firma"), ("Dostawca (rolnik ryczałtowy):", "Kth")),
             opis2(("Przyczyna korekty: %Powod1" if korekta else "%JestFormaPlatnosci{Forma płatności: }%OpisPlatnosci")),
             linie(KOL_FAKTURY, POZ_RR), rozbicie()]
    if korekta:
        pasma.append(powody_korekty())
    pasma += [podsumowanie([("Należność razem:", "%Kwota(Razem) zł"), ("Słownie:", "%KwotaSlownie(Razem)"),
                            ("", OSWIADCZENIE_RR)]),
              podpisy("Wystawił(a) (nabywca)", "Podpis dostawcy")]
    projekt(plik, WSPOLNE(tytul) + pasma)


# A stock-taking sheet with both prices of each goods item, purchase (warehouse) and sale
# (retail), in the order the sheet's name gives; the price level of the document chooses
# the sheets offered.
KOL_SPISU = [("CLp", 90, 4), ("CNazwa", 620, 42), ("CJM", 90, 5), ("CIlosc", 180, 11), ("CC1", 230, 15),
             ("CW1", 230, 16), ("CC2", 230, 15), ("CW2", 230, 16)]
CENY_SPISU = {"Zak": [("Cena zakupu", "%PozKwota(CenaNMag)"), ("Wart. zakupu", "%PozKwota(NettoMag)")],
              "Sprz": [("Cena sprzedaży", "%PozKwota(CenaBDet)"), ("Wart. sprzedaży", "%PozKwota(BruttoDet)")]}


def spis(plik, pierwsze, drugie):
    poz = [("Lp", "CLp", "Lp", "%PozLP"), ("Nazwa", "CNazwa", "Nazwa towaru", "%PozNazwa"),
           ("JM", "CJM", "J.m.", "%PozJM"), ("Ilosc", "CIlosc", "Ilość", "%PozIlosc(Ilosc)")]
    for i, (tyt, tekst) in enumerate(CENY_SPISU[pierwsze] + CENY_SPISU[drugie]):
        poz.append(("P%d" % i, KOL_SPISU[4 + i][0], tyt, tekst))
    projekt(plik, WSPOLNE("Arkusz spisu z natury nr") + [
        opis2("Magazyn: %Magazyn; spis z dnia %DataDok"),
        linie(KOL_SPISU, poz), rozbicie(),
        podsumowanie([("Wartość razem:", "%Kwota(Razem) zł"), ("Słownie:", "%KwotaSlownie(Razem)")]),
        podpisy("Członkowie komisji", "Osoba materialnie odpowiedzialna")])


def rodziny():
    """The families the other documents of the definitions file print with."""
    spis("RemanentCZakSprz.m5p", "Zak", "Sprz")
    spis("RemanentCSprzZak.m5p", "Sprz", "Zak")
    bankowy("DokumentBankowy.m5p", "Dokument bankowy nr")
    bankowy("WyciagBankowy.m5p", "Wyciąg bankowy nr")
    # A payroll list: a row per paid employee with the pay supplements and their amounts.
    projekt("ListaPlac.m5p", WSPOLNE("Lista płac nr") + [
        opis2("Magazyn: %Magazyn"),
        rozliczane("BRozliczenie", [
            ("CLp", 90, 4, "Lp", "%RozLP", False), ("CPracownik", 500, 34, "Pracownik", "%RozKthNazwa", False),
            ("CDodatki", 520, 38, "Dodatki", "%RozOpisWartosci", False),
            ("CKwoty", 330, 22, "Kwoty", "%RozKwotyWynagrodzenia", True),
            ("CKwota", 460, 32, "Do wypłaty", "%RozKwota(ROZLICZENIE)", True)], "(brak rozliczonych wypłat)"),
        podsumowanie([("Razem:", "%Kwota(Razem) zł"), ("Słownie:", "%KwotaSlownie(Razem)")]),
        podpisy("Sporządził(a)", "Zatwierdził(a)")])
    # Notes and settlements with a counterparty, debit or credit, with the documents they concern.
    projekt("Nota.m5p", WSPOLNE("Nota nr") + [
        strony(("Wystawca:", "Firma"), ("Odbiorca:", "Kth")),
        opis2("Tytułem: %Powod1"),
        rozliczane("BRozliczenie", ROZLICZANE_DOKUMENTY, "(brak dokumentów)"),
        podsumowanie(KWOTA), podpisy("Wystawił(a)", "Odebrał(a)")])
    faktura_rr("FakturaVatRR.m5p", "Faktura VAT RR nr", False)
    faktura_rr("KorektaFakturyVatRR.m5p", "Faktura korygująca VAT RR nr", True)
    firma, kth = ("Sprzedawca:", "Firma"), ("Nabywca:", "Kth")
    projekt("Proforma.m5p", WSPOLNE("Faktura pro forma nr") + [
        strony(firma, kth),
        opis2("%JestFormaPlatnosci{Forma płatności: %OpisPlatnosci. }"
              "Dokument nie jest fakturą VAT."),
        linie(KOL_FAKTURY, POZ_FAKTURY), rozbicie(), podsumowanie(RAZEM_FAKTURY),
        podpisy("Wystawił(a)", "Odebrał(a)")])
    projekt("ProformaWalutowa.m5p", WSPOLNE("Faktura pro forma nr") + [
        strony(firma, kth),
        opis2("%JestFormaPlatnosci{Forma płatności: %OpisPlatnosci, }waluta: %KursyKodWaluty(1). "
              "Dokument nie jest fakturą VAT."),
        linie(KOL_FAKTURY, POZ_WALUTOWE), rozbicie("Wal"), podsumowanie(RAZEM_WALUTOWE),
        podpisy("Wystawił(a)", "Odebrał(a)")])
    projekt("Reklamacja.m5p", WSPOLNE("Reklamacja nr") + [
        strony(("Przyjmujący:", "Firma"), ("Zgłaszający:", "Kth")),
        opis2("Status: %StatusReklamacjiTekst; dokumenty: %DokumentyNaReklamacji; przyczyna: %Powod1"),
        linie(KOL_MAG, POZ_MAG), podsumowanie([("Wartość razem:", "%Kwota(Razem) zł"), ("Słownie:", "%KwotaSlownie(Razem)")]),
        podpisy("Przyjął(ęła)", "Zgłaszający")])
    projekt("KartaPrzekazania.m5p", WSPOLNE("Karta przekazania odpadów nr") + [
        strony(("Przekazujący:", "Firma"), ("Przejmujący:", "Kth")),
        opis2("Miejsce załadunku: %MiejsceZaladunku, miejsce docelowe: %MiejsceDocelowe; pojazd: %TekstNrRejestracyjny"),
        linie(KOL_ILOSCI, POZ_ILOSCI, opis="Kod: %PozKodCN"), podpisy("Przekazał(a)", "Przejął(ęła)")])
    projekt("ZmianaCen.m5p", WSPOLNE("Zmiana cen nr") + [
        opis2("Magazyn: %Magazyn"),
        linie(KOL_ZMIANY, POZ_ZMIANY), podpisy("Sporządził(a)", "Zatwierdził(a)")])
    projekt("StanStacji.m5p", WSPOLNE("Stan stacji nr") + [
        opis2("Magazyn: %Magazyn, pomiar z dnia %DataDok"),
        linie(KOL_ZBIORNIKOW, POZ_ZBIORNIKOW, brak=None, tytuly=False),
        linie(KOL_ZBIORNIKOW, POZ_ZBIORNIKOW, "BLinie2"),
        podpisy("Sporządził(a)", "Zatwierdził(a)")])
    projekt("Receptura.m5p", WSPOLNE("Receptura nr") + [
        band("BOpis1", [("C", 1900, 136)], [("R", 45, 1), ("ROdstep", 30, 1)], [
            f("Wyrob", "C", "R", "Gramatura wyrobu: %GramaturaProduktu g, składnik główny: %IloscGlSklKalkulacji kg, "
              "wydajność przypiekowa (%): %WydajnoscPrzypiekowa")]),
        linie(KOL_ILOSCI, POZ_ILOSCI), linie(KOL_ILOSCI, POZ_ILOSCI, "BLinie2"),
        podpisy("Sporządził(a)", "Zatwierdził(a)")])
    projekt("OperacjaSejfowa.m5p", WSPOLNE("Operacja sejfowa nr") + [
        strony(("Sejf:", "Firma"), ("Kontrahent:", "Kth")),
        opis2("Magazyn: %Magazyn; kasjer: %KasjerNazwisko"),
        sejf(), podsumowanie(KWOTA), podpisy("Wydał(a)", "Przyjął(ęła)")])
    projekt("Przesylka.m5p", WSPOLNE("Przesyłka nr") + [
        strony(("Nadawca:", "Firma"), ("Odbiorca:", "Kth")),
        opis2("Miejsce docelowe: %MiejsceDocelowe, koszt transportu: %KosztTransportu"),
        linie(KOL_MAG, POZ_MAG), podsumowanie([("Wartość razem:", "%Kwota(Razem) zł"), ("Słownie:", "%KwotaSlownie(Razem)")]),
        podpisy("Wydał(a)", "Przyjął(ęła)")])
    projekt("Kontrakt.m5p", WSPOLNE("Kontrakt nr") + [
        strony(("Zamawiający:", "Firma"), ("Dostawca:", "Kth")),
        opis2("Magazyn: %Magazyn; uwagi: %Uwagi"),
        linie(KOL_FAKTURY, POZ_FAKTURY), rozbicie(), podsumowanie(RAZEM_FAKTURY),
        podpisy("Zamawiający", "Dostawca")])
    projekt("PlanProdukcji.m5p", WSPOLNE("Plan produkcji nr") + [
        opis2("Magazyn: %Magazyn; status: %StatusPlanuProdukcji"),
        linie(KOL_ILOSCI, POZ_ILOSCI), podpisy("Sporządził(a)", "Zatwierdził(a)")])


if __name__ == "__main__":
    main()
    rodziny()
    definicje()
