// The wait of a transfer. The stored time-out (ms) bounds the connection, every answer of the
// server and a stalled transfer (no bytes for that long); no setting may make a transfer wait
// without end, so a time-out that is not set, zero or negative becomes the default, and one
// shorter than a second becomes a second.
#pragma once

namespace kvn {

constexpr int DomyslnyCzasOczekiwania = 30000;

// The time-out to use, in ms: always at least 1000.
int CzasOczekiwania(int ms);

// The same in whole seconds, rounded up.
int CzasOczekiwaniaSekundy(int ms);

}  // namespace kvn
