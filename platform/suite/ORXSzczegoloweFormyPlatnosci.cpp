#include "platform/suite/ORXSzczegoloweFormyPlatnosci.h"

#include "platform/suite/ORXZapytanie.h"

void TORXSzczegoloweFormyPlatnosci::ZaladujZDokumentow(TDmORXWDWykazy* wykazy, int dokZmiany,
                                                       const std::map<int, int>& dokumentyWgTypu) {
  skladniki_.clear();
  // The amount each document gives, in the order of the components' amounts.
  const int kTypy[] = {56, 57, 58, 94, 95, 96, 97, 98};
  for (size_t k = 0; k < std::size(kTypy); ++k) {
    int dokId = dokZmiany;
    if (kTypy[k] != 56) {
      auto it = dokumentyWgTypu.find(kTypy[k]);
      dokId = it == dokumentyWgTypu.end() ? 0 : it->second;
    }
    if (dokId < 1) continue;
    auto q = orxsuite::Otworz(wykazy, "select Nazwa, Kwota from DokFormaSzczeg where DokId = ? and Rodzaj = ? order by Kolejnosc",
                              {dokId, rodzaj_});
    for (; !q->Eof(); q->Next()) {
      AnsiString nazwa = q->FieldByName("Nazwa")->GetAsString();
      Skladnik* s = nullptr;
      for (Skladnik& x : skladniki_)
        if (x.nazwa == nazwa) s = &x;
      if (!s) {
        skladniki_.emplace_back();
        s = &skladniki_.back();
        s->nazwa = nazwa;
      }
      s->kwoty[k] += q->FieldByName("Kwota")->GetAsFloat();
    }
  }
}
