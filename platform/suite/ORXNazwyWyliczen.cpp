/*
 * Maps the enumeration values stored on documents to their display texts. Each enumeration is a
 * fixed table of value-text pairs searched by one template, so adding a value means adding a pair
 * to its table. Two names come from the installation instead: the additional payment form, read
 * from the configuration table, and the warehouse price level, taken from the switches of the
 * lists object. Both fall back to the text the caller passes in when the installation sets none.
 */
#include "platform/suite/ORXNazwyWyliczen.h"

#include <utility>

#include "platform/suite/ORXWDWykazy.h"
#include "platform/suite/ORXZapytanie.h"

namespace {

using Wpis = std::pair<int, const char*>;

// Linear search over the pairs; the first pair with the value wins. A value missing from the
// table, negative ones included, gives an empty text.
template <size_t N>
AnsiString Nazwa(const Wpis (&tabela)[N], int v) {
  for (const Wpis& w : tabela)
    if (w.first == v) return AnsiString(w.second);
  return AnsiString();
}

const Wpis kRodzajeKontraktu[] = {{0, "brak"}, {1, "umowa sprzedaży"}, {2, "umowa komisowa"}, {3, "umowa ramowa"}};
const Wpis kStatusyWorkowDRS[] = {{0, "nie dotyczy"}, {1, "do wydania"}, {2, "wydane"}, {3, "zwrócone"}};
const Wpis kTypyOpakowan[] = {{0, "brak"}, {1, "opakowania zwrotne"}, {2, "opakowania DRS"}};
const Wpis kRodzajeRachunku[] = {{0, "zwykły"}, {1, "rachunek VAT"}, {2, "rachunek walutowy"}};
// Values 4 to 6 have no entry here, so they give "".
const Wpis kRodzajeSprzedazy[] = {{0, "krajowa"}, {1, "wewnątrzwspólnotowa"}, {2, "eksport"}, {3, "odwrotne obciążenie"},
                                  {7, "sprzedaż zwolniona z KSeF"}, {8, "zwolniona z VAT"}};
const Wpis kTypySprzedazy[] = {{0, "zwykła"}, {1, "detaliczna"}, {2, "hurtowa"}, {3, "internetowa"}};
const Wpis kTypySprzedazyFKL[] = {{0, "standardowa"}, {1, "podmiot powiązany"}, {2, "osoba fizyczna"}};
const Wpis kStatusyKSeF[] = {{0, "nie wysłano"}, {1, "w kolejce"}, {2, "wysłano"}, {3, "błąd"}, {4, "przyjęty"},
                             {5, "przyjęty z UPO"}};
const Wpis kRodzajeKSeF[] = {{0, "brak"}, {1, "online"}, {2, "offline"}, {3, "awaryjny"}};
const Wpis kPodstawyZwolnienia[] = {{0, "brak podstawy"}, {1, "art. 43 ust. 1 ustawy o VAT"},
                                    {2, "art. 113 ust. 1 ustawy o VAT"}, {3, "art. 82 ust. 3 ustawy o VAT"}};
const Wpis kTypyKont[] = {{0, "rozliczeniowy"}, {1, "VAT"}, {2, "walutowy"}};
const Wpis kStatusyReklamacji[] = {{0, "przyjęta"}, {1, "rozpatrywana"}, {2, "uznana"}, {3, "odrzucona"}};
const Wpis kStatusyWezwania[] = {{0, "brak"}, {1, "wysłane"}, {2, "zapłacone"}};
const Wpis kTypyPlatnosciBank[] = {{0, "przelew"}, {1, "polecenie zapłaty"}, {2, "przelew na konto dostawcy"}};
const Wpis kTypyPlatnosci[] = {{0, "gotówka"}, {1, "przelew"}, {2, "karta"}, {3, "kredyt kupiecki"}};
const Wpis kInterpretacjeZwrotu[] = {{0, "zwrot towaru"}, {1, "korekta ceny"}, {2, "reklamacja"}};
// These texts are capitalised, unlike the other tables.
const Wpis kTypyPlatnosciTesmaro[] = {{0, "Gotówka"}, {1, "Karta"}, {2, "Czek"}, {3, "Bon"}, {4, "Kredyt"},
                                      {5, "Przelew"}, {6, "Inna"}};
// Seven levels, 0 to 6; any other level gives "".
const Wpis kPoziomyCen[] = {{0, "sprzedaży"}, {1, "detaliczna"}, {2, "hurtowa"}, {3, "nocna"}, {4, "dodatkowa"},
                            {5, "ewidencyjna"}, {6, "magazynowa"}};

}  // namespace

AnsiString GetNazwaRodzajuKontraktu(int v) { return Nazwa(kRodzajeKontraktu, v); }
AnsiString NazwaStatusuWydaniaWorkowDRS(int v) { return Nazwa(kStatusyWorkowDRS, v); }
AnsiString NazwaTypOpakowan(int v) { return Nazwa(kTypyOpakowan, v); }
AnsiString NazwaRodzajuRachunkuKlienta(int v) { return Nazwa(kRodzajeRachunku, v); }
AnsiString NazwaRodzajuSprzedazy(int v) { return Nazwa(kRodzajeSprzedazy, v); }
AnsiString NazwaTypuSprzedazy(int v) { return Nazwa(kTypySprzedazy, v); }
AnsiString NazwaTypuSprzedazyFKL(int v) { return Nazwa(kTypySprzedazyFKL, v); }
AnsiString NazwaStatusuWysylkiDoKSeF(int v) { return Nazwa(kStatusyKSeF, v); }
AnsiString NazwaRodzajuWysylkiDoKSeF(int v) { return Nazwa(kRodzajeKSeF, v); }
AnsiString NazwaPodstawyZwolnienia(int v) { return Nazwa(kPodstawyZwolnienia, v); }
AnsiString NazwaTypuKontaBankowego(int v) { return Nazwa(kTypyKont, v); }
AnsiString NazwaStatusuReklamacji(int v) { return Nazwa(kStatusyReklamacji, v); }
AnsiString NazwaStatusuWezwaniaDoZaplaty(int v) { return Nazwa(kStatusyWezwania, v); }
AnsiString NazwaTypuPlatnosciBank(int v) { return Nazwa(kTypyPlatnosciBank, v); }
AnsiString NazwaTypuPlatnosci(int v) { return Nazwa(kTypyPlatnosci, v); }
// The bool parameter is ignored by both functions.
AnsiString NazwaInterpretacjiZwrotu(int v, bool) { return Nazwa(kInterpretacjeZwrotu, v); }
AnsiString NazwaTypuPlatnosciTesmaro(int v, bool) { return Nazwa(kTypyPlatnosciTesmaro, v); }

void KorygujNazweDodFPlatWgKonfiguracji(TDmORXWDWykazy* wykazy, AnsiString& nazwa) {
  // Only one row is consulted. When there is no row, or its value is blank after trimming, `nazwa`
  // keeps the caller's text; otherwise the trimmed value replaces it.
  auto q = orxsuite::Otworz(wykazy, "select ParWartosc from Konfig where ParGrupa = 'FormyPlatnosci' and ParNazwa = 'DodFPlatNazwa'");
  if (!q->Eof() && !q->FieldByName("ParWartosc")->GetAsString().Trim().IsEmpty())
    nazwa = q->FieldByName("ParWartosc")->GetAsString().Trim();
}

AnsiString NazwaPoziomuCen(int poziom) { return Nazwa(kPoziomyCen, poziom); }
AnsiString NazwaPoziomuCenMag(TDmORXWDWykazy* wykazy, const AnsiString& domyslny) {
  // Without a lists object, or when the installation leaves the name empty, the caller's default
  // is returned unchanged.
  if (!wykazy) return domyslny;
  const AnsiString& nazwa = wykazy->Przelaczniki().NazwaPoziomuCenMag;
  return nazwa.IsEmpty() ? domyslny : nazwa;
}
