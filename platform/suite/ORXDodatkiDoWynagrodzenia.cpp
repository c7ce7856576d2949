/*
 * Builds the printable text of the pay supplements stored in DodatekWynagr for a settled document,
 * one line per row. When the printed document has a counterparty, only that counterparty's rows
 * are queried. Otherwise every row is read, ordered by counterparty, and each line holds either
 * the row's name or its amount formatted by TekstKwoty.
 */
#include "platform/suite/ORXDodatkiDoWynagrodzenia.h"

#include <string>

#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXTekstyWartosci.h"
#include "platform/suite/ORXZapytanie.h"

AnsiString TORXDodatkiDoWynagrodzenia::TekstDodatkowDoWydruku(TDmORXDokument* rozliczany, TDmORXDokument* drukowany,
                                                              bool kwoty) {
  if (!rozliczany) return AnsiString();
  // A value of -1, from a null printed document or from one without a counterparty, selects the
  // query over all counterparties.
  const int kontrId = drukowany ? drukowany->GetKontrId() : -1;
  auto q = kontrId >= 0 ? orxsuite::Otworz(rozliczany->GetWykazy(),
                                           "select Nazwa, Kwota from DodatekWynagr where DokId = ? and KontrId = ? "
                                           "order by Kolejnosc",
                                           {rozliczany->GetId(), kontrId})
                        : orxsuite::Otworz(rozliczany->GetWykazy(),
                                           "select Nazwa, Kwota from DodatekWynagr where DokId = ? "
                                           "order by KontrId, Kolejnosc",
                                           {rozliczany->GetId()});
  std::string wynik;
  // The flag puts a newline only between lines, so there is no trailing newline and the result is
  // empty when there are no rows.
  for (bool pierwszy = true; !q->Eof(); q->Next(), pierwszy = false) {
    if (!pierwszy) wynik += '\n';
    wynik += (kwoty ? TekstKwoty(q->FieldByName("Kwota")->GetAsFloat(), false) : q->FieldByName("Nazwa")->GetAsString())
                 .str();
  }
  return AnsiString(wynik);
}
