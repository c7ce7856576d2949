/*
 * Maps document kind numbers to their short names through a fixed table of pairs searched
 * linearly. A kind absent from the table is shown as its decimal number. The two pointer arguments
 * are accepted and ignored.
 */
#include "platform/suite/ORXSkrotyTypowDok.h"

namespace {

struct TSkrot {
  int typ;
  const char* skrot;
};

// The lookup does not depend on the ascending order; if a kind were listed twice, its first name
// would be returned.
const TSkrot kSkroty[] = {
    {1, "OBROPAK"},   {2, "PZ"},        {3, "MP"},       {4, "ZWDOST"},   {5, "WZ"},        {6, "MW"},
    {7, "ZWODB"},     {8, "ZWPAR"},     {9, "PW"},       {10, "RW"},      {11, "MM-"},      {12, "MM+"},
    {14, "BO"},       {16, "REM"},      {18, "PRZEC"},   {20, "SK"},      {21, "PAR"},      {23, "STR"},
    {24, "REKL"},     {25, "REC"},      {26, "ROZBDOST"}, {27, "WYMTOW"}, {28, "WZPAR"},    {31, "FZ"},
    {32, "KFZ"},      {33, "FV"},       {34, "FKOR"},    {36, "FPAR"},    {37, "FKORPAR"},  {40, "PROFORMA"},
    {43, "NOTA"},     {48, "POTW"},     {49, "ZAMODB"},  {50, "ZAM"},     {51, "KP/KW"},    {55, "PREZENT"},
    {56, "RZ"},       {57, "ZZ"},       {64, "MWC"},     {69, "KORFIFO"}, {73, "KORPART"},  {75, "WINIETA"},
    {76, "ZWWINIETY"}, {78, "PRZES"},   {80, "ROZBWYD"}, {81, "DOSTPRAS"}, {82, "ROZLPRAS"}, {88, "PRZESGRT"},
    {91, "DP"},       {95, "KW"},       {100, "ZMSTVAT"}, {120, "OPAKFPAR"}, {121, "BANK"}, {124, "LP"},
    {146, "WOREKDRS"},
};

}  // namespace

AnsiString SkrotTypuDokumentu(int typDok, void*, void*) {
  for (const TSkrot& s : kSkroty)
    if (s.typ == typDok) return s.skrot;
  // Kind 13 has no entry, for example, and gives "13".
  return IntToStr(typDok);
}
