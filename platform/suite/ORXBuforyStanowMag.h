// TORXBuforyStanowMag: the warehouse-stock buffers of the suite's lists object: the current
// stock (Istw.StanMag) of every goods item, one buffer per warehouse, read from the database
// on the first question about that warehouse and kept until Czysc.
#pragma once

#include <map>
#include <unordered_map>

class TORXBazaDanych;

class TORXBuforyStanowMag {
public:
  explicit TORXBuforyStanowMag(TORXBazaDanych* baza) : baza_(baza) {}
  TORXBuforyStanowMag(const TORXBuforyStanowMag&) = delete;
  TORXBuforyStanowMag& operator=(const TORXBuforyStanowMag&) = delete;

  // The stock of the goods item in the warehouse (0 when it has no stock row); jest tells
  // whether a row exists. wczytaj: read the warehouse's buffer when it is not read yet
  // (otherwise an unread warehouse answers 0 and false).
  bool StanMagTowaru(double& stan, int magId, int towId, bool& jest, bool wczytaj);
  double StanMagTowaru(int magId, int towId);
  void Czysc() { bufory_.clear(); }

private:
  const std::unordered_map<int, double>* Bufor(int magId, bool wczytaj);

  TORXBazaDanych* baza_;
  std::map<int, std::unordered_map<int, double>> bufory_;
};
