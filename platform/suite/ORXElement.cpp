/*
 * Counts live elements in one process-wide atomic counter and reads an element's name by id from
 * the table its kind names.
 */
#include "platform/suite/ORXElement.h"

#include <atomic>

#include "platform/rtl/Exceptions.h"
#include "platform/suite/ORXWDWykazy.h"
#include "platform/suite/ORXZapytanie.h"

namespace {
std::atomic<int> g_istnieje{0};
}

TDmORXElement::TDmORXElement(void*, TDmORXWDWykazy* wykazy) : wykazy_(wykazy) { ++g_istnieje; }

TDmORXElement::~TDmORXElement() { --g_istnieje; }

int TDmORXElement::IleIstnieje() { return g_istnieje.load(); }

void TDmORXElement::Odczytaj(int id) {
  AnsiString nazwa;
  // Without a table, lists or database the id alone is stored and the name stays empty.
  if (Tabela() && wykazy_ && wykazy_->GetBazaDanych()) {
    const AnsiString sql = AnsiString("select ") + KolumnaNazwy() + " from " + Tabela() + " where " + KolumnaId() + " = ?";
    auto q = orxsuite::Otworz(wykazy_, sql.c_str(), {id});
    // A missing row throws before any member changes, so the element keeps its earlier state.
    if (q->Eof()) throw Exception("Brak elementu o identyfikatorze " + IntToStr(id));
    nazwa = q->FieldByName(KolumnaNazwy())->GetAsString().TrimRight();
  }
  nowy_ = false;
  id_ = id;
  nazwa_ = nazwa;
}
