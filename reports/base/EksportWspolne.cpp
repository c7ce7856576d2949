/*
 * Shared helpers for the report base's exports. They cover language texts, the highlight-filter
 * test and row choice, and a walk over the three split levels that builds each part's title. They
 * also convert date cells, override column kinds, stamp file names and mail a file. PrzejdzCzesci
 * selects each level's item before reading the next level's count, so the callback sees the report
 * positioned on that part.
 */
#include "reports/base/EksportWspolne.h"

#include "platform/brk/DateTools.h"
#include "platform/brk/MLgTools.h"
#include "platform/brk/TxTools.h"
#include "platform/rtl/DateTime.h"
#include "platform/suite/ORXMail.h"
#include "reports/base/FiltrWyroznienRec.h"
#include "reports/base/OrxRapBase.h"

namespace eksport {

AnsiString Tekst(const char* id, const char* domyslny) {
  return TMLgTools::GetString("OrxRap_rapbase", id, 0, domyslny);
}

bool FiltrWMocy(const FiltrWyroznienRec* f) {
  if (!f || !f->TylkoWyroznione) return false;
  // A value condition needs a column, its switch and at least one comparison code other than 0. A
  // text condition needs a column, its switch and a non-empty text.
  bool wartosci = f->FKolumna >= 0 && f->FWyroznijWartosci && (f->FAkcja1 != 0 || f->FAkcja2 != 0);
  bool tekstu = f->FKolumnaTekst >= 0 && f->FWyroznijTekst && !f->FTekst.IsEmpty();
  return wartosci || tekstu;
}

int WybierzWiersze(TOrxRapBase& r, FiltrWyroznienRec* filtr, std::map<int, int>& wyroznione, bool& wMocy) {
  wyroznione.clear();
  wMocy = FiltrWMocy(filtr);
  // With the filter not in force the map stays empty and every row counts, so callers tell the
  // cases apart by wMocy.
  if (!wMocy) return r.getRowCount();
  r.WyliczWyroznienia(filtr, wyroznione);
  return static_cast<int>(wyroznione.size());
}

AnsiString TytulCzesci(const AnsiString& t0, const AnsiString& t1, const AnsiString& t2) {
  AnsiString tytul = t0;
  for (const AnsiString* t : {&t1, &t2}) {
    // The separator depends on t trimmed, but t is appended untrimmed. For example t0 "", t1 "A",
    // t2 " " gives "A ".
    if (!tytul.IsEmpty() && !t->Trim().IsEmpty()) tytul += " - ";
    tytul += *t;
  }
  return tytul;
}

void PrzejdzCzesci(TOrxRapBase& r, bool podzial, bool teksty,
                   const std::function<bool(const AnsiString& tytul)>& czesc) {
  AnsiString t[3];
  auto wybierz = [&](int poziom, int i) {
    if (!podzial) return;
    r.TXTWybierzPozycje(poziom, i);
    if (teksty) t[poziom] = r.GetTXTPozycja(poziom, i);
  };
  // Without podzial every count is 1 and nothing is selected, so the callback runs once with an
  // empty title.
  int n0 = podzial ? r.GetTXTLiczbaPozycji(0) : 1;
  for (int i0 = 0; i0 < n0; ++i0) {
    wybierz(0, i0);
    int n1 = podzial ? r.GetTXTLiczbaPozycji(1) : 1;
    for (int i1 = 0; i1 < n1; ++i1) {
      wybierz(1, i1);
      int n2 = podzial ? r.GetTXTLiczbaPozycji(2) : 1;
      for (int i2 = 0; i2 < n2; ++i2) {
        wybierz(2, i2);
        if (!czesc(TytulCzesci(t[0], t[1], t[2]))) return;
      }
    }
  }
}

AnsiString TekstDaty(const AnsiString& tekst) {
  // A comma becomes a point before the number is read, so "45000,5" reads as day 45000.5.
  if (tekst.IsEmpty() || TxTools(tekst).ContainsAnyOtherChar("0123456789.,")) return tekst;
  try {
    double dzien = TxTools::AnyChar2Char(tekst, ",", '.').ToDouble();
    return TdtTools(TDateTime(dzien)).ToString(1);
  } catch (const Exception&) {
    return tekst;
  }
}

int RodzajKolumnyEksportu(TOrxRapBase& raport, const AnsiString& klucz) {
  if (klucz == "Stawka" || klucz == "IdTowaru") return kKolumnaCalkowita;
  if (klucz == "IleKgL" || klucz == "IleWZgrzewce") return kKolumnaLiczba;
  return raport.getColumnKind(klucz);
}

AnsiString StempelCzasu() {
  TdtTools teraz(Now());
  // The format 1 date and format 5 time are joined by "_", and every other character is dropped.
  return TxTools(teraz.ToString(1) + "_" + teraz.ToString(5)).DelAnyOtherChar("1234567890_").GetText();
}

void WyslijPlikEmailem(TOrxRapBase& r, const AnsiString& plik) { WyslijPlikEmailem(r, plik, r.Komentarz); }

void WyslijPlikEmailem(TOrxRapBase& r, const AnsiString& plik, const AnsiString& tresc) {
  TDmOrxMail* mail = r.GetDmMail();
  mail->WstepniePrzygotujWiadomosc();
  mail->TrybWysylania = 1;
  mail->UstawKonfiguracjeEMail(false, -1);
  mail->Temat = r.TytulWydruku;
  mail->Tresc = tresc;
  mail->SetOdbiorcaKontrId(-1);
  mail->DodajZalacznik(plik);
  mail->WyslijEmail();
}

}  // namespace eksport
