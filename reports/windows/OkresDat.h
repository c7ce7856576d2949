// TOkresDat: one date period of a period list, as whole day numbers (first and last day).
#pragma once

struct TOkresDat {
  int Pocz = 0;
  int Kon = 0;
};
