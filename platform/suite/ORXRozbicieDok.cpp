#include "platform/suite/ORXRozbicieDok.h"

#include "platform/suite/ORXZapytanie.h"

void TDmORXRozbicieDok::Wczytaj(TDmORXWDWykazy* wykazy, int dokId) {
  wiersze_.clear();
  auto q = orxsuite::Otworz(wykazy, "select * from RozbicieDok where DokId = ? order by Stawka", {dokId});
  for (; !q->Eof(); q->Next())
    wiersze_.push_back({static_cast<int16_t>(q->FieldByName("Stawka")->GetAsInteger()), q->FieldByName("Netto")->GetAsFloat(),
                        q->FieldByName("Podatek")->GetAsFloat(), q->FieldByName("NettoDet")->GetAsFloat(),
                        q->FieldByName("PodatekDet")->GetAsFloat()});
}

int TDmORXRozbicieDok::IndeksStawki(int16_t stawka) const {
  for (size_t i = 0; i < wiersze_.size(); ++i)
    if (wiersze_[i].Stawka == stawka) return static_cast<int>(i);
  return -1;
}

int TDmORXRozbicieDok::ZnajdzLubDodajStawke(int16_t stawka) {
  int i = IndeksStawki(stawka);
  if (i >= 0) return i;
  wiersze_.push_back({stawka, 0, 0, 0, 0});
  return GetIloscStawek() - 1;
}
