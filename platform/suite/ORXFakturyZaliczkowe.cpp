#include "platform/suite/ORXFakturyZaliczkowe.h"

#include <string>

#include "platform/suite/ORXZapytanie.h"

std::vector<TORXFakturaZaliczkowa> WczytajDotychczasoweZaliczki(TDmORXWDWykazy* wykazy, int dokId) {
  std::vector<TORXFakturaZaliczkowa> wynik;
  auto q = orxsuite::Otworz(wykazy,
                            "select D.NrDok, D.Data, D.Netto + D.Podatek as Brutto from Dok D "
                            "join DokDane DD on DD.DokId = D.DokId "
                            "where D.TypDok = 33 and DD.FakturaZaliczkowa <> 0 and "
                            "(D.DokId = ? or D.DokId in (select RozliczanyDokId from Rozlicza where DokId = ?)) "
                            "order by D.Data, D.DokId",
                            {dokId, dokId});
  for (; !q->Eof(); q->Next())
    wynik.push_back({q->FieldByName("NrDok")->GetAsString(), q->FieldByName("Data")->GetAsDateTime(),
                     q->FieldByName("Brutto")->GetAsFloat()});
  return wynik;
}
