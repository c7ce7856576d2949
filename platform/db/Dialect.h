// The dialect step: adapts the suite's SQL text to the engine before it runs.
//  - "SELECT TOP n ..." becomes "SELECT ... LIMIT n" within the same parenthesised scope
//    (after that scope's ORDER BY), at any depth: sub-selects, EXISTS, joins.
//  - SQLite: "cast(X as date) + N" becomes "date(X, printf('%+d days', N))".
//  - PostgreSQL: "?" parameter marks become $1, $2 ...; " like " becomes " ilike " so text
//    matching ignores case as on SQLite.
// Text inside quotes and comments is never touched.
#pragma once

#include <string>

namespace orxdb {

enum class DialectEngine { SQLite, PostgreSQL };

std::string AdaptSql(const std::string& sql, DialectEngine engine);

// Only the TOP rewrite (engine independent).
std::string RewriteTop(const std::string& sql);

// The first keyword of a statement, lower case, comments skipped ("select", "with", ...).
std::string FirstKeyword(const std::string& sql);

}  // namespace orxdb
