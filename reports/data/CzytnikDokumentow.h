// What the two whole-document readers share: the optional columns of a documents query, the
// sub-reads of a document, and the follow-up documents.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/rtl/AnsiString.h"
#include "reports/data/NormNaglDok.h"

class TKMQuery;
class TMField;

namespace kvdok {

// How a column goes into its header field.
enum class Rodzaj { Int, Data, Tekst, Kwota, Ext, CenySp, OrgDokId, NrDokOrg, Akceptacja, IntNieNull, PoprawaFifo, WalId };

struct Kolumna {
  const char* nazwa;
  Rodzaj rodzaj;
  int32_t NormNaglDokPola::*i = nullptr;
  double NormNaglDokPola::*d = nullptr;
  AnsiString NormNaglDokPola::*t = nullptr;
  TDateTime NormNaglDokPola::*dt = nullptr;
};

// The columns of a documents query that are present, looked up once after opening.
class Kolumny {
public:
  Kolumny(TKMQuery& q, std::initializer_list<Kolumna> lista);
  bool Jest(const char* nazwa) const;
  // Reads the present columns into the record, in list order.
  void Czytaj(NormNaglDokRec& rek) const;

private:
  std::vector<std::pair<Kolumna, TMField*>> obecne_;
};

// Clears the sub-query, puts its SQL in as one item, optionally lets przed change it, opens it
// and calls wiersz for every row.
void Podzapytanie(TKMQuery& q, const AnsiString& sql, const std::function<void(TKMQuery&)>& wiersz,
                  const std::function<void(TKMQuery*)>& przed = {});

// Adds every VAT-split row of the query to the record with the sign given.
void DodajRozbicie(TKMQuery& q, const AnsiString& sql, NormNaglDokRec& rek, int znak);

// The document's following document (types 34 and 37): subtracted from the document, and for
// type 34 with czyKorekta the second follow-up of type 42. sqlNastepny, sqlRozbicie (the
// follow-up split), sqlRozbicie2 (the second follow-up's split) and sqlDrugi build the texts
// from the scratch record; zOpcja1: the document takes the follower's Opcja1.
struct ZapytaniaNastepnych {
  AnsiString nastepny;
  std::function<AnsiString(const NormNaglDokRec&)> rozbicie;
  std::function<AnsiString(const NormNaglDokRec&)> rozbicieDrugiego;
  std::function<AnsiString(const NormNaglDokRec&)> drugi;
  bool zSklepem = false;
  bool zOpcja1 = true;
};
void OdejmijNastepny(TKMQuery& q, NormNaglDokRec& rek, NormNaglDokRec& pom, const ZapytaniaNastepnych& z,
                     bool czyRozbicie, bool czyKorekta);
// The correcting follow-up of a type 33 or 35 document.
void Korekta(TKMQuery& q, NormNaglDokRec& rek, NormNaglDokRec& pom, const AnsiString& sql,
             const std::function<AnsiString(const NormNaglDokRec&)>& rozbicie, bool zSklepem, bool czyRozbicie);

}  // namespace kvdok
