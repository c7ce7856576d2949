// Work run in a helper thread on a connection object's own engine connection, through a view
// that shares it, while the object runs on a second connection of its login lent to it
// meanwhile: a long statement on the server beside reading that would otherwise wait for it.
// However the owner's scope ends, work nobody waits for is stopped, the thread joined and the
// object given its own connection back.
#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "platform/db/ORXBazaDanych.h"
#include "platform/rtl/WatekPomocniczy.h"

class TPolaczenieObok {
public:
  explicit TPolaczenieObok(TORXBazaDanych* baza);
  ~TPolaczenieObok();
  TPolaczenieObok(const TPolaczenieObok&) = delete;
  TPolaczenieObok& operator=(const TPolaczenieObok&) = delete;

  // Starts `praca` in the helper thread on the object's connection (given as the view), then
  // opens the second connection with the session taken before and lends it to the object. When
  // it cannot be opened (the server's or the login's connection limit), this thread waits for
  // the work and goes on with the one connection.
  void Uruchom(std::function<void(TORXBazaDanych& widok)> praca);
  // True once the work is to stop: it asks before its statement reaches the server (a cancel
  // would miss it) and while it reads rows.
  bool Zatrzymana() const { return stop_; }
  // Waits for the work; its exception passes on. The object keeps the lent connection.
  void Dolacz();
  // Stops work nobody waits for, joins the thread, gives the connection back.
  void Zakoncz();
  // The object runs on the lent connection.
  bool Pozyczone() const { return pozyczone_; }

private:
  TORXBazaDanych* baza_;
  TORXBazaDanych widok_;
  std::unique_ptr<TORXBazaDanych> druga_;
  bool pozyczone_ = false;  // baza_ runs on druga_'s connection, druga_ on none
  std::atomic<bool> stop_{false};
  WatekPomocniczy watek_;  // after what it uses
};
