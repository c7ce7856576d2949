/*
 * Loads the gastronomy services of the list kind given at construction, in list order, replacing
 * the services read before.
 */
#include "platform/suite/ORXUslugiGastro.h"

#include "platform/suite/ORXZapytanie.h"

void TORXUslugiGastro::WczytajUslugiGastro(bool) {
  // Each read starts empty, so repeated calls do not duplicate services; the bool argument does
  // not change the query.
  uslugi_.clear();
  auto q = orxsuite::Otworz(wykazy_, "select Stawka, TowId from UslugaGastro where Rodzaj = ? order by Kolejnosc",
                            {static_cast<int>(rodzaj_)});
  for (; !q->Eof(); q->Next())
    uslugi_.push_back({static_cast<int16_t>(q->FieldByName("Stawka")->GetAsInteger()), q->FieldByName("TowId")->GetAsInteger()});
}
