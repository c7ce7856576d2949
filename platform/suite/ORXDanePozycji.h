// Decoders of the data the document model keeps in a position's texts:
//   receipt data (text 11):    "dokId;order;receipt no;receipt date;system no;fiscal no"
//   EDI subsystem (text 15):   "text1;text2;value1;value2"
//   order generation (text 16): seven figures then the proposed quantity, ";"-separated; the
//                               first figure is the stock, the second the average daily sale
// Dates are "YYYY-MM-DD"; a missing or malformed number reads as 0.
#pragma once

#include "platform/rtl/AnsiString.h"
#include "platform/rtl/DateTime.h"

// False when the text holds no document id and order number.
bool DekodujDanePozycjiPar(const AnsiString& tekst, int& dokId, int& kolejnosc, AnsiString& nrParagonu,
                           TDateTime& dataParagonu, AnsiString& nrSysParagonu, AnsiString& nrFiskParagonu);
// False for a blank text.
bool DekodujSubsysZEdi(const AnsiString& tekst, AnsiString& tekst1, AnsiString& tekst2, double& wartosc1,
                       double& wartosc2);
// False unless the text holds all eight figures.
bool DekodujDaneZGenZam(const AnsiString& tekst, double (&wartosci)[7], double& iloscProponowana);
// The days the stock and the position's quantity cover at the average daily sale (whole
// days; 0 without sales).
int WyliczZapasJakWGenZam(const double (&wartosci)[7], double ilosc);
