// The suite's lists and configuration object, reduced to what the report data buffers use:
// the database connection their queries are bound to. The report base extends it.
#pragma once

class TORXBazaDanych;

class TDmORXWDWykazy {
public:
  // (owner, flags, connection, options): only the connection is kept.
  TDmORXWDWykazy(void* owner, int opcja, TORXBazaDanych* baza, int opcja2 = 0) : baza_(baza) {}
  virtual ~TDmORXWDWykazy() = default;
  TORXBazaDanych* GetBazaDanych() const { return baza_; }

private:
  TORXBazaDanych* baza_;
};
