/*
 * Checks the SQL text rewriting: RewriteTop turns a TOP n into a LIMIT n at the end of the same
 * select's scope, and AdaptSql applies per-engine changes for SQLite and PostgreSQL. Each
 * expectation pins the exact output text, spacing included.
 */
#include <gtest/gtest.h>

#include "platform/db/Dialect.h"

using orxdb::AdaptSql;
using orxdb::DialectEngine;
using orxdb::RewriteTop;

TEST(Dialect, TopBecomesLimitInItsOwnScope) {
  // Removing TOP n keeps the spaces on both sides of it, so two plus two spaces remain before
  // MagId. LIMIT goes before a closing semicolon, parenthesis or trailing line comment, while
  // quoted text, a block comment and a Top with no number stay as they are.
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"SELECT  TOP 1  MagId FROM Dok\r\norder by MagId asc, Data desc",
       "SELECT    MagId FROM Dok\r\norder by MagId asc, Data desc LIMIT 1"},
      {"select top 2 * from Dok;", "select  * from Dok LIMIT 2;"},
      {"select x, (Select Top 1 Nazwa from JM where JMId = T.JmId) as JM from Towar T",
       "select x, (Select  Nazwa from JM where JMId = T.JmId LIMIT 1) as JM from Towar T"},
      {"select top 1 (DataDod) from Zaleznosc ZA, Dok D1", "select  (DataDod) from Zaleznosc ZA, Dok D1 LIMIT 1"},
      {"and exists (select top 1 DokId from PozDok where DokId = D.DokId and TowId in (1,2)) \r\n",
       "and exists (select  DokId from PozDok where DokId = D.DokId and TowId in (1,2) LIMIT 1) \r\n"},
      {"select distinct top 3 a from t -- trailing\n", "select distinct  a from t LIMIT 3 -- trailing\n"},
      {"select 'top 1' as x, \"top\" from t /* select top 5 */", "select 'top 1' as x, \"top\" from t /* select top 5 */"},
      {"select Top from t", "select Top from t"},
  };
  // The input is streamed into the failure message so a failing case names itself.
  for (const auto& c : cases) EXPECT_EQ(RewriteTop(c.in), c.out) << c.in;
}

TEST(Dialect, EngineSpecificRewrites) {
  // SQLite: a date cast plus days becomes date arithmetic; PostgreSQL keeps it.
  std::string due = "where cast(D.Data as date) + D.TerminPlat <= '2024-03-01'";
  // A TerminPlat of 7 feeds printf('%+d days', 7), giving the modifier '+7 days'.
  EXPECT_EQ(AdaptSql(due, DialectEngine::SQLite), "where date(D.Data, printf('%+d days', D.TerminPlat)) <= '2024-03-01'");
  EXPECT_EQ(AdaptSql(due, DialectEngine::PostgreSQL), due);
  EXPECT_EQ(AdaptSql("select CAST(Data AS DATE) from Dok", DialectEngine::SQLite), "select date(Data) from Dok");
  // PostgreSQL: parameter marks and case-insensitive like; quoted text untouched.
  EXPECT_EQ(AdaptSql("select * from T where a = ? and b like ? and c = '?'", DialectEngine::PostgreSQL),
            "select * from T where a = $1 and b ilike $2 and c = '?'");
  // The doubled quote keeps it's ? like inside one literal, so neither the mark nor the keyword
  // there is touched and the first real mark is still $1.
  EXPECT_EQ(AdaptSql("select 'it''s ? like' from T where a = ?", DialectEngine::PostgreSQL),
            "select 'it''s ? like' from T where a = $1");
  EXPECT_EQ(AdaptSql("select * from T where a = ?", DialectEngine::SQLite), "select * from T where a = ?");
}
