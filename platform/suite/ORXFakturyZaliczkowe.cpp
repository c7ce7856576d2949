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

std::vector<TORXDaneFakturyKorygowanej> NaprawiajDlaFakturyKorygujacej(TDmORXWDWykazy* wykazy, int poprzedniDokId,
                                                                       int dokId) {
  std::vector<TORXDaneFakturyKorygowanej> wynik;
  auto czytaj = [&](const char* warunek, int id) {
    auto q = orxsuite::Otworz(wykazy,
                              (std::string("select NrDok, Data, DataDod from Dok where TypDok in (33, 36) and ") + warunek +
                               " order by Data, DokId")
                                  .c_str(),
                              {id});
    for (; !q->Eof(); q->Next()) {
      TORXDaneFakturyKorygowanej f;
      f.CzyJestInfo = true;
      f.NrDok = q->FieldByName("NrDok")->GetAsString();
      f.Data = q->FieldByName("Data")->GetAsDateTime();
      f.DataRealizacji = q->FieldByName("DataDod")->GetIsNull() ? f.Data : q->FieldByName("DataDod")->GetAsDateTime();
      wynik.push_back(f);
    }
  };
  if (poprzedniDokId > 0) czytaj("DokId = ?", poprzedniDokId);
  if (wynik.empty()) czytaj("DokId in (select RozliczanyDokId from Rozlicza where DokId = ?)", dokId);
  return wynik;
}
