// The bounds of waiting on a database: one statement (on PostgreSQL each FETCH of a cursor is
// one), and one wait for a lock another session holds. The program sets them on every
// connection it opens; KV_LIMIT_CZASU_SQL (seconds) replaces the statement bound, the lock
// bound then being the smaller of the two; it is read when a connection opens and at each
// wait.
#pragma once

namespace orxdb {

// Milliseconds a statement may run: 900 s unless set.
int LimitPolecenia();
// Milliseconds a statement may wait for a lock: 60 s, never more than LimitPolecenia().
int LimitBlokady();
// Milliseconds the client waits for the server's answer before it gives the link up: the
// statement bound and as much again (at most 60 s), so the server's own time-out comes first.
int LimitOdpowiedzi();

}  // namespace orxdb
