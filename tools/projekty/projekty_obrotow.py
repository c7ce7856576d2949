#!/usr/bin/env python3
"""Writes the turnover report's print projects robrmag.m5p and rankdost.m5p.

The shared bands (header, footer, company, parameters, highlight filter, comment) are copied
from PasmaWspolne.m5p; the line bands are laid out here from their column lists. Run from the
repository's root: python3 tools/projekty/projekty_obrotow.py
"""
import copy
import json
import os

RAPORTY = os.path.join(os.path.dirname(__file__), "..", "..", "resources", "Raporty")
WSPOLNE = ["Naglowek", "Stopka", "Firma", "Parametry", "FiltrWyroznienia", "Komentarz"]

STYLE = [
    {"name": "Naglowek", "font": "Arial", "size": 7, "bold": True},
    {"name": "Wartosc", "font": "Arial", "size": 7},
    {"name": "Suma", "font": "Arial", "size": 7, "bold": True},
    {"name": "Opis", "font": "Arial", "size": 8, "bold": True},
]

# Rows of the line-band scheme, top to bottom: (name, height, text height).
WIERSZE = [
    ("RNadNaglowkiem", 30, 1), ("VSNagl", 40, 1), ("VSNagl1", 35, 1), ("RPodNaglowkiem", 4, 1),
    ("VSSkip", 5, 0), ("VSSkip1", 5, 0), ("RNadRekordem", 5, 0), ("VSLinia", 38, 1),
    ("VSPodRekordem", 4, 1), ("VSSuma", 40, 1), ("RPodSuma", 15, 0),
]


def kolumna(nazwa, szer, tekst):
    return {"name": nazwa, "width": szer, "textWidth": tekst}


def pole(nazwa, kol, wiersz, styl, tekst="", wyr="left", **inne):
    p = {"name": nazwa, "columns": kol, "rows": wiersz, "style": styl, "alignH": wyr, "text": tekst}
    p.update(inne)
    return p


def pasmo_linii(nazwa, kolumny, wiersze_dod=(), pola_dod=(), suma_opis="Razem:", wiersze=WIERSZE):
    """A line band: kolumny is a list of (field, header, header 2, width, text width, align, sum)."""
    cols, fields = [], []
    for i, opis in enumerate(kolumny):
        pole_, nagl, nagl1, szer, tsz, wyr, suma = opis[:7]
        etykieta = opis[7] if len(opis) > 7 else "L" + pole_
        k = "HS" + pole_
        if i:
            # One blank character between columns.
            cols.append(kolumna("_CR" + pole_, 16, 1))
        cols.append(kolumna(k, tsz * 16, tsz))
        if len(opis) > 7:
            # A label the handler writes in two lines spans both header rows.
            fields.append(pole(etykieta, k, ["VSNagl", "VSNagl1"], "Naglowek", nagl + "\n" + nagl1,
                               "center" if wyr == "right" else wyr, alignV="top"))
        else:
            fields.append(pole(etykieta, k, "VSNagl", "Naglowek", nagl, "center" if wyr == "right" else wyr))
        if nagl1 and len(opis) <= 7:
            fields.append(pole("L1" + pole_, k, "VSNagl1", "Naglowek", nagl1, "center" if wyr == "right" else wyr))
        fields.append(pole(pole_, k, "VSLinia", "Wartosc", "", wyr))
        if suma:
            fields.append(pole("S" + pole_, k, "VSSuma", "Suma", "", wyr))
    pierwsza, ostatnia = cols[0]["name"], cols[-1]["name"]
    rows = [{"name": n, "height": h, "textHeight": t} for n, h, t in wiersze]
    rows[1:1] = []
    for (n, h, t, po) in wiersze_dod:
        i = [r["name"] for r in rows].index(po) + 1 if po else 0
        rows.insert(i, {"name": n, "height": h, "textHeight": t})
    fields += [
        pole("RamkaNagl", [pierwsza, ostatnia], "RPodNaglowkiem", "Wartosc", frames=[0, 1, 0, 0]),
        pole("RamkaSumy", [pierwsza, ostatnia], "VSPodRekordem", "Wartosc", frames=[0, 1, 0, 0]),
    ]
    if suma_opis:
        # The caption of the sum line stands in the first column without a sum of its own.
        for pole_, nagl, nagl1, szer, tsz, wyr, suma, *_ in kolumny:
            if not suma and pole_ != "Lp":
                fields.append(pole("SOpis", "HS" + pole_, "VSSuma", "Suma", suma_opis))
                break
    fields += list(pola_dod)
    return {"name": nazwa, "styles": copy.deepcopy(STYLE), "columns": cols, "rows": rows, "fields": fields}


R, L, C = "right", "left", "center"
LP = ("Lp", "Lp.", "", 70, 4, R, False)


def nazwa(tsz=26, szer=520):
    # "LTowar": the caption the handlers write by the goods choice.
    return ("Nazwa", "Nazwa", "towaru", szer, tsz, L, False, "LTowar")


KOD = ("Kod", "Kod", "", 200, 13, L, False)
JM = ("Jm", "Jm", "", 80, 4, L, False)
VAT = ("SpVatProc", "VAT", "", 90, 4, L, False)


def wart(pole_, nagl, nagl1="", tsz=11, szer=200, suma=True, etykieta=None):
    k = (pole_, nagl, nagl1, szer, tsz, R, suma)
    return k + (etykieta,) if etykieta else k


# The weight columns print only while the table shows them (the lists module's weight switch).
OBROTY = [LP, nazwa(22), KOD, JM, VAT,
          wart("IloscPocz", "Ilość", "pocz.", 9), wart("WagaIloscPocz", "Waga", "pocz.", 8),
          wart("WartPocz", "Wartość", "pocz.", 10),
          wart("IloscPrzych", "Ilość", "przych.", 9), wart("WagaIloscPrzych", "Waga", "przych.", 8),
          wart("WartPrzych", "Wartość", "przych.", 10),
          wart("IloscRozch", "Ilość", "rozch.", 9), wart("WagaIloscRozch", "Waga", "rozch.", 8),
          wart("WartRozch", "Wartość", "rozch.", 10),
          wart("IloscKon", "Ilość", "kon.", 9), wart("WagaIloscKon", "Waga", "kon.", 8),
          wart("WartKon", "Wartość", "kon.", 10)]

SPRZ_WARTOSCI = [wart("Ilosc", "Ilość", "", 9), wart("SpNetto", "Sprzedaż", "netto", 10),
                 wart("SpVat", "Sprzedaż", "VAT", 9), wart("SpBrutto", "Sprzedaż", "brutto", 10),
                 wart("ZakNetto", "Zakup", "netto", 10), wart("MarzaNetto", "Marża", "netto", 11, 200, True, "LMarza"),
                 wart("MarzaProc", "Marża", "%", 7, 140), wart("RabatNetto", "Rabat", "netto", 9)]
SPRZ_ODCH = [
    ("VSOdch", 38, 1, "VSLinia"), ("RPodOdch", 4, 0, "VSOdch"),
]
SPRZ_POLA_ODCH = [
    pole("LOdch", "HSNazwa", "VSOdch", "Suma", "Odchyłka:"),
    pole("OdchNetto", "HSSpNetto", "VSOdch", "Suma", "", R),
    pole("OdchPodatek", "HSSpVat", "VSOdch", "Suma", "", R),
]

# Stock bands: the labels the handlers write by the options are "LTowar", "LKod", "LCema",
# "LWartosc" and "LMarza" (two lines each).
def stany(*kolumny):
    etykiety = {"Kod": "LKod", "StanCena": "LCema", "StanWart": "LWartosc",
                "MarzaNetto": "LMarza"}
    return [k + (etykiety[k[0]],) if k[0] in etykiety else k for k in kolumny]


# The stock limits and the deviations from them, printed while the table shows them.
ODCHYLENIA = [wart(p, n, n1, 10, suma=False, etykieta="L" + p)
              for p, n, n1 in (("OdchMin", "Odchylenia", "od min."), ("StanMin", "Stan", "min."),
                               ("OdchMax", "Odchylenia", "od maks."), ("StanMax", "Stan", "maks."))]
STANY = stany(LP, nazwa(28), KOD, JM, VAT, wart("StanIlosc", "Ilość", "", 10),
              wart("StanCena", "Cena", "", 9, suma=False), wart("StanWart", "Wartość", "", 11),
              wart("StanVat", "Podatek", "", 10), wart("MarzaNetto", "Marża", "", 10),
              wart("MarzaProc", "Marża", "%", 7, 140), *ODCHYLENIA)
STANY_DOSTAWY = stany(LP, nazwa(24), KOD, ("DataDok", "Data", "dostawy", 170, 10, L, False),
                      ("NrDok", "Dokument", "", 230, 14, L, False), wart("StanIlosc", "Ilość", "", 10),
                      wart("StanCena", "Cena", "", 10, suma=False), wart("StanWart", "Wartość", "", 12),
                      wart("StanVat", "Podatek", "", 11), wart("MarzaNetto", "Marża", "", 11), *ODCHYLENIA)
STANY_ODCH = [("VSOchylenia", 38, 1, "VSSuma"), ("VSRazem", 38, 1, "VSOchylenia")]
STANY_POLA_ODCH = [
    pole("LOdch", "HSNazwa", "VSOchylenia", "Suma", "Odchylenia:"),
    pole("SOdchWartosc", "HSStanWart", "VSOchylenia", "Suma", "", R),
    pole("SOdchVat", "HSStanVat", "VSOchylenia", "Suma", "", R),
    pole("SOdchMarzaKwot", "HSMarzaNetto", "VSOchylenia", "Suma", "", R),
    pole("LRazem", "HSNazwa", "VSRazem", "Suma", "Razem z odchyleniami:"),
    pole("SWartoscRazem", "HSStanWart", "VSRazem", "Suma", "", R),
    pole("SVatRazem", "HSStanVat", "VSRazem", "Suma", "", R),
    pole("SMarzaKwotRazem", "HSMarzaNetto", "VSRazem", "Suma", "", R),
]

ZALEG = [LP, nazwa(26), KOD, JM, ("NrDok", "Dokument", "", 230, 14, L, False),
         ("DataDok", "Data", "", 170, 10, L, False), wart("DataIleDni", "Dni", "", 5, 110, suma=False),
         wart("Ilosc", "Ilość", "", 9), wart("StanIlosc", "Stan", "", 9),
         wart("SpBrutto", "Wartość", "det. brt.", 11, 200, True, "LDetBrt"),
         wart("ProcStanu", "% stanu", "", 7, 150, suma=False)]

VAT_STANY = [("Nazwa", "Stawka VAT", "", 300, 20, L, False), wart("Netto", "Netto", "", 14, 250),
             wart("Podatek", "Podatek", "", 14, 250), wart("Brutto", "Brutto", "", 14, 250)]
VAT_POLA = [pole("SOpis", "HSNazwa", "VSSuma", "Suma", "Razem:")]
VAT_ODCH = [("VSOdchylenia", 38, 1, "VSSuma"), ("VSRazem", 38, 1, "VSOdchylenia")]
VAT_POLA_ODCH = [
    pole("LOdch", "HSNazwa", "VSOdchylenia", "Suma", "Odchylenia:"),
    pole("SOdchNetto", "HSNetto", "VSOdchylenia", "Suma", "", R),
    pole("SOdchVat", "HSPodatek", "VSOdchylenia", "Suma", "", R),
    pole("SOdchBrutto", "HSBrutto", "VSOdchylenia", "Suma", "", R),
    pole("LRazem", "HSNazwa", "VSRazem", "Suma", "Razem:"),
    pole("SNettoRazem", "HSNetto", "VSRazem", "Suma", "", R),
    pole("SVatRazem", "HSPodatek", "VSRazem", "Suma", "", R),
    pole("SBruttoRazem", "HSBrutto", "VSRazem", "Suma", "", R),
]

ZALEG_DOSTAWY = [LP, nazwa(24), KOD, JM, ("NrDok", "Dokument", "", 230, 14, L, False),
                 ("DataIleDni", "Data / dni", "", 270, 16, L, False), wart("Ilosc", "Ilość", "", 9),
                 wart("StanIlosc", "Stan", "", 9), wart("SpBrutto", "Wartość", "det. brt.", 11, 200, True, "LDetBrt"),
                 wart("ProcStanu", "% stanu", "", 7, 150)]

OPAK_OPIS = [("VSOpis1", 40, 1, None), ("VSOpis2", 40, 1, "VSOpis1")]
OPAK_ZALEG = [LP, nazwa(34, 640), ("Kod", "Kod", "", 250, 14, L, False), wart("Ilosc", "Ilość", "", 10),
              wart("StanIlosc", "Stan", "", 10), wart("SpBrutto", "Wartość", "det. brt.", 13, 250)]
WYM_OPAK = [LP, nazwa(34, 640), ("Kod", "Kod", "", 250, 14, L, False), wart("Przychod", "Przychód", "", 10),
            wart("Rozchod", "Rozchód", "", 10), wart("PrzychodFakt", "Przychód", "faktury", 10),
            wart("RozchodFakt", "Rozchód", "faktury", 10)]


# Kind 2 under its sums: discounts, price changes and the values after discounts.
OBROTY_WIERSZE = [("RowRabaty", 38, 1, "VSSuma"), ("VSPrzec", 38, 1, "RowRabaty"), ("VSPoRabacie", 38, 1, "VSPrzec")]
OBROTY_POLA = [
    pole("LRabaty", "HSNazwa", "RowRabaty", "Suma", "W tym rabaty:"),
    pole("SRabatPocz", "HSWartPocz", "RowRabaty", "Suma", "", R),
    pole("SRabatPrzych", "HSWartPrzych", "RowRabaty", "Suma", "", R),
    pole("SRabatNetto", "HSWartRozch", "RowRabaty", "Suma", "", R),
    pole("SRabatKon", "HSWartKon", "RowRabaty", "Suma", "", R),
    pole("LPrzec", "HSNazwa", "VSPrzec", "Suma", "W tym przeceny:"),
    pole("SPrzecKon", "HSWartPrzych", "VSPrzec", "Suma", "", R),
    pole("LPoRabacie", "HSNazwa", "VSPoRabacie", "Suma", "Razem po rabatach:"),
    pole("SWartPoczPoRab", "HSWartPocz", "VSPoRabacie", "Suma", "", R),
    pole("SWartPrzychPoRab", "HSWartPrzych", "VSPoRabacie", "Suma", "", R),
    pole("SWartRozchPoRab", "HSWartRozch", "VSPoRabacie", "Suma", "", R),
    pole("SWartKonPoRab", "HSWartKon", "VSPoRabacie", "Suma", "", R),
]


def pola_opisu(kolumny):
    pierwsza, ostatnia = "HS" + kolumny[0][0], "HS" + kolumny[-1][0]
    return [pole("StrumienOpak", [pierwsza, ostatnia], "VSOpis1", "Opis", ""),
            pole("KontrNazwa", [pierwsza, ostatnia], "VSOpis2", "Opis", "")]


# Stock card: rows of its own scheme.
KARTA_WIERSZE = [
    ("VSSkip", 5, 0), ("RowNadNaglowkiem", 15, 0), ("RowNaglowek", 40, 1), ("RowNaglowek1", 35, 1),
    ("RowPodNaglowkiem", 4, 1), ("RowNadRekordem", 5, 0), ("RowRekord", 38, 1), ("RowPodOstatnimRekordem", 4, 1),
    ("RowPodsumowanie", 40, 1), ("RowRabat", 40, 1), ("RowPrzeceny", 40, 1), ("RowPodPodsumowaniem", 15, 0),
]


def pasmo_karty():
    kol = [("Lp", "Lp.", 64, 4, R), ("Dok", "Dokument", 256, 16, L), ("Dzien", "Dzień", 64, 4, L),
           ("Kth", "Kontrahent", 352, 22, L), ("Przych", "Przychód", 144, 9, R),
           ("CenaPrzych", "Cena|przych.", 144, 9, R), ("WartPrzych", "Wartość|przych.", 176, 11, R),
           ("Rozch", "Rozchód", 144, 9, R), ("CenaRozch", "Cena|rozch.", 144, 9, R),
           ("WartRozch", "Wartość|rozch.", 176, 11, R), ("StanKonc", "Stan", 144, 9, R),
           ("WartKonc", "Wartość", 176, 11, R)]
    sumy = {"Przych": "S_Przych", "WartPrzych": "S_WartPrzych", "Rozch": "S_Rozch", "WartRozch": "S_WartRozch",
            "StanKonc": "S_StanKonc", "WartKonc": "S_WartKonc"}
    cols, fields = [], []
    nazwy_kol = {"Lp": "ColLp", "Kth": "ColKth", "CenaPrzych": "ColCenaPrzych", "CenaRozch": "ColCenaRozch"}
    for i, (p, n, s, t, w) in enumerate(kol):
        k = nazwy_kol.get(p, "Col" + p)
        if i and p not in ("Kth", "CenaPrzych", "CenaRozch"):
            cols.append(kolumna("_C" + p, 16, 1))
        cols.append(kolumna(k, s, t))
        n1 = n.split("|")
        fields.append(pole("L" + p, k, "RowNaglowek", "Naglowek", n1[0], C if w == R else w))
        if len(n1) > 1:
            fields.append(pole("L1" + p, k, "RowNaglowek1", "Naglowek", n1[1], C if w == R else w))
        if p == "Kth":
            fields.append(pole(p, k, "RowRekord", "Wartosc", "", w, autoBreak=True, adjustRows=True))
        else:
            fields.append(pole(p, k, "RowRekord", "Wartosc", "", w))
        if p in sumy:
            fields.append(pole(sumy[p], k, "RowPodsumowanie", "Suma", "", w))
    fields.append(pole("SOpis", ["ColDok", "ColKth"], "RowPodsumowanie", "Suma", "Razem:"))
    fields.append(pole("LRabat", ["ColDok", "ColKth"], "RowRabat", "Suma", "Rabat:"))
    fields.append(pole("S_RabatPrzych", "ColWartPrzych", "RowRabat", "Suma", "", R))
    fields.append(pole("S_Rabat", "ColWartRozch", "RowRabat", "Suma", "", R))
    fields.append(pole("S_RabatKonc", "ColWartKonc", "RowRabat", "Suma", "", R))
    fields.append(pole("LPrzeceny", ["ColDok", "ColKth"], "RowPrzeceny", "Suma", "Przeceny:"))
    fields.append(pole("S_PrzecPrzych", "ColWartPrzych", "RowPrzeceny", "Suma", "", R))
    fields.append(pole("S_PrzecRozch", "ColWartRozch", "RowPrzeceny", "Suma", "", R))
    fields.append(pole("RamkaNagl", ["ColLp", "ColWartKonc"], "RowPodNaglowkiem", "Wartosc", frames=[0, 1, 0, 0]))
    fields.append(pole("RamkaSumy", ["ColLp", "ColWartKonc"], "RowPodOstatnimRekordem", "Wartosc",
                       frames=[0, 1, 0, 0]))
    # Columns the day mode switches off and their separators.
    for przed, nazwa_ in (("ColKth", "ColRKth"), ("ColCenaPrzych", "ColRCenaPrzych"), ("ColCenaRozch", "ColRCenaRozch")):
        cols.insert([c["name"] for c in cols].index(przed), kolumna(nazwa_, 16, 1))
    rows = [{"name": n, "height": h, "textHeight": t} for n, h, t in KARTA_WIERSZE]
    return {"name": "LiniaKartaMag", "styles": copy.deepcopy(STYLE), "columns": cols, "rows": rows, "fields": fields}


def pasmo_karty_towaru():
    cols = [kolumna("CLabel", 480, 26), kolumna("CWart", 1420, 74)]
    rows = [{"name": n, "height": 40, "textHeight": 1} for n in ("RSkip", "RTowNazwa", "RTowKod", "RTowStawka",
                                                                  "RTowStanPocz")]
    rows[0]["height"], rows[0]["textHeight"] = 20, 1
    fields = []
    for p, n in (("TowNazwa", "Towar:"), ("TowKod", "Kod / SWW / PKWiU:"), ("TowStawka", "Stawka VAT:"),
                 ("TowStanPocz", "Stan początkowy:")):
        # a long goods name breaks into lines and its row grows; its label stays on the first
        gora = {"alignV": "top"} if p == "TowNazwa" else {}
        rosnie = {"autoBreak": True, "adjustRows": True} if p == "TowNazwa" else {}
        fields.append(pole("L" + p, "CLabel", "R" + p, "Opis", n, **gora))
        fields.append(pole(p, "CWart", "R" + p, "Wartosc", "", **gora, **rosnie))
    return {"name": "LiniaKartaMagTowar", "styles": copy.deepcopy(STYLE), "columns": cols, "rows": rows,
            "fields": fields}


PODSUM_WIERSZE = [
    ("VSSkip", 5, 0), ("RowTytul", 40, 1), ("RowNadNaglowkiem", 10, 0), ("RowNaglowek", 40, 1),
    ("RowNaglowek1", 4, 0), ("RowPodNaglowkiem", 4, 1), ("RowNadRekordem", 5, 0), ("VSSkip1", 5, 0),
    ("RowNadStanPocz", 4, 0), ("RowStanPocz", 38, 1), ("RowRekord", 38, 1), ("RowPodRekordem", 4, 1),
    ("RowSuma", 40, 1), ("RowPodSuma", 4, 0), ("RowPodStanKon", 4, 0), ("RowStanKon", 40, 1),
]


def pasmo_podsumowania_karty():
    cols = [kolumna("HSLp", 70, 4), kolumna("_CRNazwa", 16, 1), kolumna("HSNazwa", 800, 40), kolumna("HSIlosc", 250, 12),
            kolumna("HSWartosc", 300, 14), kolumna("_CRamka6", 3, 1), kolumna("HSRabat", 250, 12)]
    rows = [{"name": n, "height": h, "textHeight": t} for n, h, t in PODSUM_WIERSZE]
    f = [pole("Tytul", ["HSLp", "HSRabat"], "RowTytul", "Opis", ""),
         pole("LLp", "HSLp", "RowNaglowek", "Naglowek", "Lp.", C),
         pole("LNazwa", "HSNazwa", "RowNaglowek", "Naglowek", "Rodzaj dokumentu"),
         pole("LIlosc", "HSIlosc", "RowNaglowek", "Naglowek", "Ilość", C),
         pole("LWartosc", "HSWartosc", "RowNaglowek", "Naglowek", "Wartość", C),
         pole("LRabat", "HSRabat", "RowNaglowek", "Naglowek", "Rabat", C),
         pole("RamkaNagl", ["HSLp", "HSRabat"], "RowPodNaglowkiem", "Wartosc", frames=[0, 1, 0, 0]),
         pole("LStanPocz", "HSNazwa", "RowStanPocz", "Wartosc", "Stan początkowy"),
         pole("PoczIlosc", "HSIlosc", "RowStanPocz", "Wartosc", "", R),
         pole("PoczWartosc", "HSWartosc", "RowStanPocz", "Wartosc", "", R),
         pole("Lp", "HSLp", "RowRekord", "Wartosc", "", R),
         pole("Nazwa", "HSNazwa", "RowRekord", "Wartosc", ""),
         pole("Ilosc", "HSIlosc", "RowRekord", "Wartosc", "", R),
         pole("Wartosc", "HSWartosc", "RowRekord", "Wartosc", "", R),
         pole("Rabat", "HSRabat", "RowRekord", "Wartosc", "", R),
         pole("RamkaSumy", ["HSLp", "HSRabat"], "RowPodRekordem", "Wartosc", frames=[0, 1, 0, 0]),
         pole("SNazwa", "HSNazwa", "RowSuma", "Suma", ""),
         pole("SIlosc", "HSIlosc", "RowSuma", "Suma", "", R),
         pole("SWartosc", "HSWartosc", "RowSuma", "Suma", "", R),
         pole("SRabat", "HSRabat", "RowSuma", "Suma", "", R),
         pole("LStanKon", "HSNazwa", "RowStanKon", "Suma", "Stan końcowy"),
         pole("KonIlosc", "HSIlosc", "RowStanKon", "Suma", "", R),
         pole("KonWartosc", "HSWartosc", "RowStanKon", "Suma", "", R),
         pole("KonRabat", "HSRabat", "RowStanKon", "Suma", "", R)]
    return {"name": "LiniaKartaMagPodsum", "styles": copy.deepcopy(STYLE), "columns": cols, "rows": rows,
            "fields": f}


def pasmo_rapext():
    """The value-column band: fixed leading columns, value columns cloned from HSWartBase."""
    cols = [kolumna("_CRamka1", 3, 1), kolumna("HSLp", 64, 4), kolumna("_CRamka3", 16, 1),
            kolumna("HSNazwa", 384, 24), kolumna("_CRamka2", 3, 1), kolumna("HSWartBase", 176, 11),
            kolumna("_CRWartBase", 3, 1)]
    rows = [{"name": n, "height": h, "textHeight": t} for n, h, t in (
        ("VSSkip", 15, 1), ("VSSkip1", 5, 0), ("_RRamka1", 3, 1), ("VSNagl", 45, 2), ("_RRamka2", 3, 1),
        ("_RRamka3", 3, 0), ("VSLinia", 38, 1), ("VSSuma", 40, 1), ("_RRamka4", 3, 0))]
    f = [pole("RNaglLp", ["_CRamka1", "_CRamka2"], ["_RRamka1", "_RRamka2"], "Naglowek", frames=[1, 1, 1, 1]),
         pole("LLp", "HSLp", "VSNagl", "Naglowek", "Lp.", C),
         pole("LNazwa", "HSNazwa", "VSNagl", "Naglowek", "Nazwa"),
         pole("LblWartBase", "HSWartBase", "VSNagl", "Naglowek", "", C, autoBreak=True),
         pole("RNaglWart", ["_CRamka2", "_CRWartBase"], ["_RRamka1", "_RRamka2"], "Naglowek", frames=[1, 1, 1, 1]),
         pole("RRek", ["_CRamka1", "_CRamka2"], "VSLinia", "Wartosc", frames=[1, 0, 1, 0]),
         pole("Lp", "HSLp", "VSLinia", "Wartosc", "", R),
         pole("Nazwa", "HSNazwa", "VSLinia", "Wartosc", ""),
         pole("WartBase", "HSWartBase", "VSLinia", "Wartosc", "", R),
         pole("SNazwa", "HSNazwa", "VSSuma", "Suma", "Razem:"),
         pole("SWartBase", "HSWartBase", "VSSuma", "Suma", "", R)]
    return {"name": "LiniaRapExt", "styles": copy.deepcopy(STYLE), "columns": cols, "rows": rows, "fields": f}


def pasmo_dwa_rozbicia():
    kol = [("Stawka", "Stawka", "", 300, 16, L), ("ZakNetto", "Zakup", "netto", 260, 12, R),
           ("ZakPodatek", "Zakup", "VAT", 260, 12, R), ("ZakBrutto", "Zakup", "brutto", 260, 12, R),
           ("SprzNetto", "Sprzedaż", "netto", 260, 12, R), ("SprzPodatek", "Sprzedaż", "VAT", 260, 12, R),
           ("SprzBrutto", "Sprzedaż", "brutto", 260, 12, R)]
    cols, f = [], []
    for p, n, n1, s, t, w in kol:
        k = "HS" + p
        cols.append(kolumna(k, s, t))
        f.append(pole("N_" + p, k, "RNaglowek1", "Naglowek", n, C if w == R else w))
        if n1:
            f.append(pole("N1_" + p, k, "RNaglowek2", "Naglowek", n1, C))
        f.append(pole(p, k, "RRekord", "Wartosc", "", w))
        if p != "Stawka":
            f.append(pole("S_" + p, k, "RSumy", "Suma", "", w))
    rows = [{"name": n, "height": h, "textHeight": t} for n, h, t in (
        ("TMargin", 20, 1), ("TOpis", 40, 1), ("RNadNaglowkiem", 5, 0), ("RNaglowek1", 40, 1), ("RNaglowek2", 35, 1),
        ("RPodNaglowkiem", 4, 1), ("RRekord", 38, 1), ("RKoniecStrony", 4, 1), ("RSumy", 40, 1))]
    f += [pole("Opis", ["HSStawka", "HSSprzBrutto"], "TOpis", "Opis", ""),
          pole("RamkaNagl", ["HSStawka", "HSSprzBrutto"], "RPodNaglowkiem", "Wartosc", frames=[0, 1, 0, 0]),
          pole("RamkaSumy", ["HSStawka", "HSSprzBrutto"], "RKoniecStrony", "Wartosc", frames=[0, 1, 0, 0]),
          pole("S_Opis", "HSStawka", "RSumy", "Suma", "Razem:")]
    return {"name": "DwaRozbicia", "styles": copy.deepcopy(STYLE), "columns": cols, "rows": rows, "fields": f}


def pasmo_kontrahenta():
    return {"name": "Kontrahent", "styles": copy.deepcopy(STYLE), "columns": [kolumna("CNazwa", 1900, 100)],
            "rows": [{"name": "RNad", "height": 20, "textHeight": 1}, {"name": "RKontrahent", "height": 45,
                                                                        "textHeight": 1}],
            "fields": [pole("KontrNazwa", "CNazwa", "RKontrahent", "Opis", "")]}


RANKING_WIERSZE = [("TMargin", 15, 0), ("RNadNaglowkiem", 5, 0), ("RNaglowek1", 40, 1), ("RNaglowek2", 35, 1),
                   ("RPodNaglowkiem", 4, 1), ("RRekord", 38, 1), ("RKoniecStrony", 4, 1), ("RSumy", 40, 1)]


def pasmo_rankingu():
    kol = [("Lp", "Lp.", "", 70, 4, R), ("Dostawca", "Dostawca", "", 700, 36, L),
           ("KontrahentSkrot", "Skrót", "", 300, 14, L), ("Udzial", "Udział", "w sprz. %", 220, 11, R),
           ("SprzedazNetto", "Sprzedaż", "netto", 300, 14, R), ("MarzaProc", "Marża", "%", 200, 9, R),
           ("MarzaKwota", "Marża", "kwota", 300, 14, R)]
    cols, f = [], []
    for i, (p, n, n1, s, t, w) in enumerate(kol):
        k = "HS" + p
        if i:
            cols.append(kolumna("_CR" + p, 16, 1))
        cols.append(kolumna(k, t * 16, t))
        nazwa_n = "N_Dostawca" if p == "Dostawca" else "N_" + p
        f.append(pole(nazwa_n, k, "RNaglowek1", "Naglowek", n, C if w == R else w))
        if n1:
            f.append(pole("N1_" + p, k, "RNaglowek2", "Naglowek", n1, C))
        f.append(pole(p, k, "RRekord", "Wartosc", "", w))
    f += [pole("RamkaNagl", ["HSLp", "HSMarzaKwota"], "RPodNaglowkiem", "Wartosc", frames=[0, 1, 0, 0]),
          pole("RamkaSumy", ["HSLp", "HSMarzaKwota"], "RKoniecStrony", "Wartosc", frames=[0, 1, 0, 0]),
          pole("S_Opis", "HSDostawca", "RSumy", "Suma", "Razem:"),
          pole("S_SprzedazNetto", "HSSprzedazNetto", "RSumy", "Suma", "", R),
          pole("S_MarzaProc", "HSMarzaProc", "RSumy", "Suma", "", R),
          pole("S_MarzaKwota", "HSMarzaKwota", "RSumy", "Suma", "", R)]
    rows = [{"name": n, "height": h, "textHeight": t} for n, h, t in RANKING_WIERSZE]
    return {"name": "RankingDostawcow", "styles": copy.deepcopy(STYLE), "columns": cols, "rows": rows, "fields": f}


def zmien_kolumne(pasmo, stara, nowa):
    """Renames a column and every field reference to it."""
    for k in pasmo["columns"]:
        if k["name"] == stara:
            k["name"] = nowa
    for f in pasmo["fields"]:
        for klucz in ("columns",):
            v = f[klucz]
            f[klucz] = [nowa if x == stara else x for x in v] if isinstance(v, list) else (nowa if v == stara else v)
    return pasmo


def szerokosc(pasmo, nazwa_, szer):
    """Sets a column's width apart from its text width."""
    for k in pasmo["columns"]:
        if k["name"] == nazwa_:
            k["width"] = szer
    return pasmo


def kolumny_stanow(pasmo):
    """The names the stock printout switches: the name, price and VAT columns, the frame after
    the code, and the turnover columns a grouping by goods parameters hides."""
    for stara, nowa in (("HSNazwa", "HSTowar"), ("HSStanCena", "HSCena"), ("HSSpVatProc", "HSStawkaPodatek"),
                        ("_CRJm", "_CRamka3")):
        zmien_kolumne(pasmo, stara, nowa)
    for n in ("HSIloscPocz", "CRIloscPrzych", "CRIloscRozch"):
        pasmo["columns"].append({"name": n, "width": 0, "textWidth": 0, "active": False})
    return pasmo


def projekt(pasma):
    with open(os.path.join(RAPORTY, "PasmaWspolne.m5p"), encoding="utf-8") as p:
        wspolne = {b["name"]: b for b in json.load(p)["bands"]}
    naglowek = wspolne["Naglowek"]
    for k in naglowek["columns"]:
        if k["name"] == "CNazwa":
            k["textWidth"], k["width"] = 26, 500
    # Parameter names as long as "Data okresu zamkniętego:" fit their column.
    for k in wspolne["Parametry"]["columns"]:
        k["textWidth"], k["width"] = (26, 500) if k["name"].startswith("CNazwa") else (22, 450)
    # The report's data row, never printed.
    naglowek["rows"].insert(0, {"name": "VDane", "height": 40, "textHeight": 1, "active": False})
    return {"format": "m5p", "version": 1, "bands": [wspolne[n] for n in WSPOLNE] + pasma}


def zapisz(nazwa_pliku, dane):
    with open(os.path.join(RAPORTY, nazwa_pliku), "w", encoding="utf-8") as p:
        json.dump(dane, p, ensure_ascii=False, indent=1)
        p.write("\n")


def main():
    # The current prices and the stock print only while the table shows them.
    sprz = [LP, nazwa(22, 400), KOD, VAT] + SPRZ_WARTOSCI + [
        wart("StanIlosc", "Stan", "na mag.", 9, suma=False), wart("AktCenaEw", "Akt. cena", "ew.", 9, suma=False),
        wart("AktCenaDet", "Akt. cena", "det.", 9, suma=False)]
    sprz_bez = [LP, nazwa(34, 640)] + SPRZ_WARTOSCI
    pasma = [
        zmien_kolumne(pasmo_linii("LiniaObrMag", OBROTY, OBROTY_WIERSZE, OBROTY_POLA), "HSNazwa", "HSTowar"),
        zmien_kolumne(pasmo_linii("LiniaSprz", sprz, SPRZ_ODCH, SPRZ_POLA_ODCH), "HSNazwa", "HSTowar"),
        zmien_kolumne(pasmo_linii("LiniaSprzBezTow", sprz_bez, SPRZ_ODCH, SPRZ_POLA_ODCH), "HSNazwa", "HSTowar"),
        # The name column narrower than its text, so that the band fits a portrait page.
        szerokosc(kolumny_stanow(pasmo_linii("LiniaStanyIlWart", STANY, STANY_ODCH, STANY_POLA_ODCH)), "HSTowar", 428),
        kolumny_stanow(pasmo_linii("LiniaStanyIlWartWgDostaw", STANY_DOSTAWY)),
        pasmo_linii("LiniaVatStanyIlWart", VAT_STANY, VAT_ODCH, VAT_POLA + VAT_POLA_ODCH, suma_opis=None),
        szerokosc(zmien_kolumne(pasmo_linii("LiniaTowZaleg", ZALEG), "HSNazwa", "HSTowar"), "HSTowar", 364),
        szerokosc(zmien_kolumne(pasmo_linii("LiniaTowZalegDostawy", ZALEG_DOSTAWY), "HSNazwa", "HSTowar"), "HSTowar",
                  364),
        pasmo_linii("LiniaOpakZaleg", OPAK_ZALEG, OPAK_OPIS, pola_opisu(OPAK_ZALEG)),
        pasmo_linii("LiniaWymOpak", WYM_OPAK, OPAK_OPIS,
                    [pole("KontrNazwa", ["HSLp", "HSRozchodFakt"], "VSOpis1", "Opis", "")]),
        pasmo_rapext(), pasmo_dwa_rozbicia(), pasmo_kontrahenta(),
        pasmo_karty(), pasmo_karty_towaru(), pasmo_podsumowania_karty(),
    ]
    zapisz("robrmag.m5p", projekt(pasma))
    zapisz("rankdost.m5p", projekt([pasmo_rankingu()]))


if __name__ == "__main__":
    main()
