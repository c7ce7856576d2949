// One table of the suite schema as data (see SchemaTables.cpp for the column notation).
#pragma once

#include <cstddef>

namespace kvschema {

struct TableDef {
  const char* name;
  const char* columns;  // "Name TYPE, Name TYPE?, ..."
  const char* key;      // primary key columns
};

// The tables of the document model that the document printouts read (SchemaTablesDokumentow.cpp).
extern const TableDef kTablesDokumentow[];
extern const std::size_t kIleTablicDokumentow;

}  // namespace kvschema
