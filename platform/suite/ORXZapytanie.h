// A query on the lists object's connection with positional parameters, opened on its first
// row: the one way the document model reads its rows.
#pragma once

#include <initializer_list>
#include <memory>
#include <variant>

#include "platform/db/KMQuery.h"
#include "platform/rtl/AnsiString.h"

class TDmORXWDWykazy;

namespace orxsuite {

using Param = std::variant<int, AnsiString>;

std::unique_ptr<TKMQuery> Otworz(TDmORXWDWykazy* wykazy, const char* sql, std::initializer_list<Param> params = {});

// The column as text, or "" when the query has no such column.
AnsiString Tekst(const TKMQuery& q, const char* kolumna);

// Replaces the text of one meaning of an element in a table of texts by meaning
// (TekstDok, KontrOpis): `kolumnaId` = id, Znaczenie = znaczenie, Tekst = tekst.
void ZapiszTekst(TDmORXWDWykazy* wykazy, const char* tabela, const char* kolumnaId, int id, int znaczenie,
                 const AnsiString& tekst);

// The head-office id of a document given by its identity pair: its own id for a local
// document (sklepId below 0), that of the shop's copy (SklepDok) otherwise; -1 when the
// shop's document has no copy here.
int IdDokumentuLokalnego(TDmORXWDWykazy* wykazy, int sklepId, int dokId);

}  // namespace orxsuite
