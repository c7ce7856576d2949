// TORXRapParam: the value text of one report filter setting for the printout's parameter
// band: an element list, report components, a set of purchase, sales or internal document
// kinds, or closed-period dates with their shops. Built from the filter control's state,
// described once with toString and dropped.
#pragma once

#include <bitset>
#include <map>
#include <vector>

#include "platform/dizod/LkSkladniki.h"
#include "platform/rtl/AnsiString.h"

class TDmORXListaElementow;

enum TRodzajParamRap : int {
  rpLista = 0,         // a list of elements
  rpSkladniki = 1,     // report components
  rpDokZakupu = 2,     // purchase-side document kinds 0..22
  rpDokSprzedazy = 3,  // sales-side document kinds 0..41
  rpDatySklepow = 4,   // whole-day dates (-1 no date) with shop numbers
  rpDokWewn = 5,       // internal document kinds 0..8
};

class TORXRapParam {
public:
  using TDokZakupu = std::bitset<23>;
  using TDokSprzedazy = std::bitset<42>;
  using TDokWewn = std::bitset<9>;
  using TDniSklepow = std::map<int, std::vector<int>>;

  // The list is only referred to; everything else is copied.
  TORXRapParam(TDmORXListaElementow* lista, const AnsiString& tekst);
  TORXRapParam(const TLkSkladniki& skladniki, const AnsiString& tekst);
  TORXRapParam(const TDokZakupu& rodzaje, const AnsiString& tekst);
  TORXRapParam(const TDokSprzedazy& rodzaje, const AnsiString& tekst);
  explicit TORXRapParam(const TDniSklepow& dni);
  TORXRapParam(const TDokWewn& rodzaje, const AnsiString& tekst);

  // The description; for a list it leaves the list positioned on the last element named.
  AnsiString toString();

  TDmORXListaElementow* Lista = nullptr;
  AnsiString Tekst;
  TLkSkladniki Skladniki;
  TDokZakupu DokZakupu;
  TDokSprzedazy DokSprzedazy;
  TDokWewn DokWewn;
  int Rodzaj = rpLista;
  TDniSklepow Dni;

private:
  AnsiString OpisListy();
  AnsiString OpisSkladnikow() const;
  AnsiString OpisDni() const;
};
