// Production: what a calculation of a baked product prints.
#pragma once

class TORXProdukcja {
public:
  // The factor a calculation printed as a recipe scales its quantities by: the recipe is
  // printed for `param1` batches of a calculation made for `param2` batches; a count below 1
  // is one batch.
  static double UstalWspolczynnikDlaWydruku(int param1, int param2);
};
