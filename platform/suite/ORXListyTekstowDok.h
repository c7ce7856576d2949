// TORXListyTekstowDok: the ten free texts of documents (meanings 71-80) as the installation
// names them, and the texts it predefines for each, kept in the configuration table:
//   group "TekstyDok":      "Organizacja" = 0 one set of lists for every document,
//                           1 a set per group of document kinds, 2 a set per kind (default);
//                           "<key>.<n>" (n 1-10) = the caption of free text n of a set;
//   group "TekstyDokListy": "<key>.<n>.<j>" (j from 1) = the j-th predefined text of list n;
//   group "TekstyDokGrupy": "<group id>" = the group's name, in the order of Kolejnosc;
//   group "TekstyDokTypy":  "<document kind>" = the id of the group the kind belongs to.
// The key of a set is the document kind ("33"), "G" and the group id ("G4"), "W" for the
// common set, or "K" and a counterparty id ("K12") for the texts a counterparty has of its
// own, which its documents (as counterparty or payer) use in place of the kind's. A text
// without a caption has "".
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/StringList.h"

class TDmORXWDWykazy;

class TORXListyTekstowDok {
public:
  // The captions of one document kind (the set of that kind whatever the organisation), or,
  // with `kontrId` above 0, the counterparty's own set.
  TORXListyTekstowDok(TDmORXWDWykazy* wykazy, int typDok, int kontrId = -1);
  // The counterparty whose own set the documents of a counterparty and payer use: the
  // counterparty's when it has one, else the payer's; 0 when neither has one (the kind's
  // set). Ids below 1 are no counterparty.
  static int UstalCzyTekstyDokDlaKontrahentaLubPlatnika(TDmORXWDWykazy* wykazy, int typDok, int kontrId,
                                                        int platnikId);
  // (lists object, list kind, document kind, two further values) as the report filters make
  // it: the organisation is the installation's; the set is chosen with ZapiszIZmien.
  TORXListyTekstowDok(TDmORXWDWykazy* wykazy, int rodzajListy, int typDokumentu, int wartosc1, int wartosc2);
  ~TORXListyTekstowDok();

  // Reads the captions and texts of the current set.
  void Odczytaj();
  // Caption of free text i + 1 (i 0-9).
  AnsiString NazwaOpisu(int i) const { return i >= 0 && i < 10 ? nazwy_[i] : AnsiString(); }
  // The predefined texts of list i (0-9); null when the list has none.
  const TStringList* GetTeksty(int i) const;

  // 0 common, 1 per group, 2 per document kind (read on first use).
  int GetOrganizacja();
  int GetPierwszaLista() const { return 0; }
  int GetOstatniaLista() const { return 9; }

  struct TGrupa {
    int Id = 0;
    AnsiString Nazwa;
    std::vector<int> Typy;
  };
  // Document kind -> group id; the groups in their order (read on first use).
  const std::map<int, int>& GetIndeksTypow();
  const std::vector<TGrupa>& GetIndeksGrup();

  // Switches to the set of a group (organisation 1) or of a document kind (2) and reads it;
  // the flag (store the present set first) has nothing to store here.
  void ZapiszIZmien(int klucz, bool zapisz);

private:
  void WczytajIndeksy();
  AnsiString KluczZestawu() const;

  TDmORXWDWykazy* wykazy_;
  int typDok_;
  int organizacja_ = -1;  // -1: not read
  bool staly_ = false;    // the one-kind form: always the kind's own set
  int kontrId_ = -1;      // above 0: the counterparty's own set
  AnsiString nazwy_[10];
  std::unique_ptr<TStringList> teksty_[10];
  bool indeksy_ = false;
  std::map<int, int> typy_;
  std::vector<TGrupa> grupy_;
};
