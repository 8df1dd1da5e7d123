#pragma once

// The SQL texts of the named objects, defined in NamedObjectSql.cpp; only the data module's
// constructor reads them.
namespace pelm::NamedSql {
#define PELM_OBJECT(name) extern const char* const name;
#include "NamedObjects.def"
#undef PELM_OBJECT
} // namespace pelm::NamedSql
