// TORXBiblioteki: the suite's libraries object of a connection; here it only carries the
// program number it was created with.
#pragma once

class TORXBiblioteki {
public:
  explicit TORXBiblioteki(int numerProgramu = 0) : numerProgramu_(numerProgramu) {}
  int GetNumerProgramu() const { return numerProgramu_; }

private:
  int numerProgramu_;
};
