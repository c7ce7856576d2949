/*
 * Computes the margin percent either against the sale value or against the purchase value,
 * flagging a zero divisor.
 */
#include "platform/dizod/LkMarzaProc.h"

double TLkMarzaProc::WyliczMarze(double sprzedaz, double zakup, TLkTypMarzyProc typ, bool& niePoliczono) {
  const double dzielnik = typ == tmpWStu ? sprzedaz : zakup;
  niePoliczono = dzielnik == 0.0;
  if (niePoliczono) return 0.0;
  // Example with sale 125 and purchase 100: od stu gives (1.25 - 1) x 100 = 25, and w stu gives (1
  // - 0.8) x 100 = 20.
  return typ == tmpWStu ? (1.0 - zakup / sprzedaz) * 100.0 : (sprzedaz / zakup - 1.0) * 100.0;
}
