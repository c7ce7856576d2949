// TLkMarzaProc: the margin percent of a sale against a purchase. Od stu: the markup on the
// purchase value ((sale / purchase - 1) x 100); w stu: the margin in the sale value
// ((1 - purchase / sale) x 100). Not computed when the divisor is 0.
#pragma once

enum TLkTypMarzyProc : int { tmpOdStu = 0, tmpWStu = 1 };

class TLkMarzaProc {
public:
  // The percent, unrounded; niePoliczono is set (and 0 returned) when it cannot be computed.
  static double WyliczMarze(double sprzedaz, double zakup, TLkTypMarzyProc typ, bool& niePoliczono);
};
