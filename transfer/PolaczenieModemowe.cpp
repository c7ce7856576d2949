/*
 * Puts the machine on line for FTP through remote access. Without a modem there is nothing to do,
 * and an active connection is reused; otherwise the entry is dialled and its status polled.
 * NieRozlaczac and ModemPolaczony tell RozlaczModem whether the line was dialled here.
 */
#include "transfer/PolaczenieModemowe.h"

#include "platform/rtl/DateTime.h"

AnsiString TPolaczenieModemowe::KomunikatBezWybierania() {
  return "Połączenie modemowe nie jest wybierane w tym systemie: używane jest bieżące połączenie z siecią.";
}

int TPolaczenieModemowe::PolaczZInternetem(const TParametryFTP& p, int* kod) {
  if (!p.CzyModem) {
    // Nothing was dialled, so RozlaczModem must leave the line alone.
    NieRozlaczac = true;
    return 1;
  }
  NieRozlaczac = false;
  IDostepRas& ras = DostepRas();
  if (!ras.WybieraPolaczenia() && OnInformacja)
    OnInformacja(KomunikatBezWybierania());
  int aktywne = 0;
  if (ras.EnumConnections(aktywne) != 0) {
    if (OnBladOdczytu) OnBladOdczytu();
    if (kod) *kod = -1;
    return 0;
  }
  if (aktywne > 0) {
    NieRozlaczac = true;
    return 1;
  }
  ModemPolaczony = false;
  UchwytModemu = nullptr;
  RasDialParams dp{p.NazwaPolaczenia, "", "", p.UzytkownikModemu, p.HasloModemu, "*"};
  auto nieudane = [&] {
    if (UchwytModemu) {
      ras.HangUp(UchwytModemu);
      UchwytModemu = nullptr;
    }
    if (OnBladPolaczenia) OnBladPolaczenia();
    if (kod) *kod = -1;
    return 0;
  };
  if (ras.Dial(p.KsiazkaTelefoniczna, dp, UchwytModemu) != 0) return nieudane();
  StanModemu = 0;
  unsigned blad = 0;
  // The wait is bounded: a line that never comes up counts as a failed dial.
  for (int i = 0;; ++i) {
    if (blad != 0 || StanModemu == RASCS_Connected) {
      ModemPolaczony = true;
      return 1;
    }
    // MaksCzekanie bounds the polls, which are 100 ms apart, so 600 gives about one minute.
    if (StanModemu == RASCS_Disconnected || i > MaksCzekanie) return nieudane();
    blad = ras.GetConnectStatus(UchwytModemu, StanModemu);
    rtl::Sleep(100);
  }
}

int TPolaczenieModemowe::RozlaczModem() {
  if (NieRozlaczac || !ModemPolaczony || !UchwytModemu) return 1;
  unsigned blad = DostepRas().HangUp(UchwytModemu);
  rtl::Sleep(2000);
  // On a failed hang-up the handle is kept, so a later call can try again.
  if (blad != 0) return 0;
  UchwytModemu = nullptr;
  ModemPolaczony = false;
  return 1;
}
