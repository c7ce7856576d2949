#include "platform/suite/ORXListyTekstowDok.h"

#include "platform/suite/ORXZapytanie.h"

void TORXListyTekstowDok::Odczytaj() {
  for (AnsiString& n : nazwy_) n = AnsiString();
  auto q = orxsuite::Otworz(wykazy_, "select ParNazwa, ParWartosc from Konfig where ParGrupa = 'TekstyDok'");
  AnsiString prefiks = IntToStr(typDok_) + ".";
  for (; !q->Eof(); q->Next()) {
    AnsiString nazwa = q->FieldByName("ParNazwa")->GetAsString();
    if (nazwa.Pos(prefiks) != 1) continue;
    int n = nazwa.SubString(prefiks.Length() + 1, nazwa.Length()).ToIntDef(0);
    if (n >= 1 && n <= 10) nazwy_[n - 1] = q->FieldByName("ParWartosc")->GetAsString();
  }
}
