/*
 * Reads the active documents that settle a document, ordered by date and id, each time
 * OdswiezRozliczenia is called. From that list it derives the latest payment date, per-day texts
 * for printouts and the amounts paid up to the document's own date. A payment counts as taken at a
 * till when its settling document has any DokKasa row. The per-day texts are stored by the
 * Przygotuj methods, so they reflect the list as it was when those methods last ran.
 */
#include "platform/suite/ORXRozliczenieFaktury.h"

#include <cmath>
#include <map>

#include "platform/brk/DateTools.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXTekstyWartosci.h"
#include "platform/suite/ORXZapytanie.h"

void TORXRozliczenieFaktury::OdswiezRozliczenia() {
  platnosci_.clear();
  auto q = orxsuite::Otworz(dokument_->GetWykazy(),
                            "select D.Data, D.Razem, F.Nazwa as Forma, "
                            "(select count(*) from DokKasa K where K.DokId = D.DokId) as Kasy "
                            "from Rozlicza R join Dok D on D.DokId = R.DokId "
                            "left outer join DokDane DD on DD.DokId = D.DokId "
                            "left outer join FormaPlatnosci F on F.FormaId = DD.FormaPlat "
                            "where R.RozliczanyDokId = ? and D.Aktywny <> 0 order by D.Data, D.DokId",
                            {dokument_->GetId()});
  for (; !q->Eof(); q->Next())
    platnosci_.push_back({q->FieldByName("Data")->GetAsDateTime(), q->FieldByName("Forma")->GetAsString(),
                          q->FieldByName("Razem")->GetAsFloat(), q->FieldByName("Kasy")->GetAsInteger() > 0});
}

TDateTime TORXRozliczenieFaktury::DataOstatniejPlatnosci() const {
  TDateTime d;
  for (const Platnosc& p : platnosci_)
    if (p.data.Val > d.Val) d = p.data;
  return d;
}

AnsiString TORXRozliczenieFaktury::WgDni(bool naKasie) const {
  std::map<std::pair<double, std::string>, double> dni;
  for (const Platnosc& p : platnosci_)
    if (p.naKasie == naKasie) dni[{std::floor(p.data.Val), p.forma.str()}] += p.kwota;
  AnsiString out;
  for (const auto& [klucz, kwota] : dni) {
    if (!out.IsEmpty()) out += ", ";
    out += TdtTools(TDateTime(klucz.first)).ToString(1) + " " + AnsiString(klucz.second) + " " + TekstKwoty(kwota, false);
  }
  return out;
}

void TORXRozliczenieFaktury::ZaplaconoDokumentuNaDzienWystawienia(long double& wlasne, long double& naKasie) const {
  wlasne = naKasie = 0;
  // Days are compared as whole numbers, so a payment made late on the issue day still counts.
  const double dzien = std::floor(dokument_->GetData().Val);
  for (const Platnosc& p : platnosci_)
    if (std::floor(p.data.Val) <= dzien) (p.naKasie ? naKasie : wlasne) += p.kwota;
}
