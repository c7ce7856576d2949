// The bounds of waiting on a database: one statement (on PostgreSQL each FETCH of a cursor is
// one), and one wait for a lock another session holds. The program sets them on every
// connection it opens; KV_LIMIT_CZASU_SQL (seconds) replaces the statement bound. The lock
// bound stays below the statement bound (a lock wait must end as itself, not as a statement
// running too long). Read when a connection opens and at each wait.
#pragma once

namespace orxdb {

// Milliseconds a statement may run: 900 s unless set.
int LimitPolecenia();
// Milliseconds a statement may wait for a lock: 60 s, at most half of LimitPolecenia().
int LimitBlokady();
// Milliseconds the client waits for the server's answer before it gives the link up: the
// statement bound and as much again (at most 60 s), so the server's own time-out comes first.
int LimitOdpowiedzi();

}  // namespace orxdb
