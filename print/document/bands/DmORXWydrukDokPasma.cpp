// TDmORXWydrukDok: operations used while the bands of a printout are chosen, loaded and
// filled: the KSeF test, the bands of a simplified printout, the shared band file, batch rows
// and numbers, the extra-address block, the field templates and the BDO line.
#include <sys/stat.h>

#include <string>

#include "platform/brk/MLgTools.h"
#include "platform/db/KMQuery.h"
#include "platform/db/ORXBazaDanych.h"
#include "platform/print/MPrintBand.h"
#include "platform/print/MPrintField.h"
#include "platform/print/MPrintProject.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXPozycjeDok.h"
#include "platform/suite/ORXWDWykazy.h"
#include "print/document/core/DmORXWydrukDok.h"

namespace {

// The bands a simplified printout of a document in KSeF keeps.
const char* const kPasmaUproszczone[] = {"GOpis1", "TOpis1", "GOpis2", "TOpis2", "GOpis3", "TOpis3",
                                         "GPodsumowanie", "TPodsumowanie", "GKodyQRKSeF", "TKodyQRKSeF",
                                         "GStopka", "TStopka"};

// Row-name prefixes, compared against the upper-cased, trimmed row name.
const char* const kWierszePartii[] = {"_1P_", "_2P_", "_WP_"};

// True only for an existing regular file; a directory or a failed stat gives false.
bool PlikIstnieje(const AnsiString& sciezka) {
  struct stat st{};
  return stat(sciezka.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

// Requires the KSeF switch, a document and send status 4 or 5. Types 33 and 34 qualify unless the
// sale kind is 7; types 31 and 32 only with purchase type 3; every other type is false.
bool TDmORXWydrukDok::CzyDokumentWKSeF() const {
  if (!FCzyKSeF || !FDokument) return false;
  const TDmORXDokument& d = *FDokument;
  int status = d.GetStatusWysylkiDoKSeF();
  if (status != 4 && status != 5) return false;
  int typ = d.GetTypDok();
  if (typ == 33 || typ == 34) return d.GetRodzajSprzedazy() != 7;
  if (typ == 31 || typ == 32) return d.GetTypZakupu() == 3;
  return false;
}

// Outside a simplified KSeF printout every band is allowed; inside one, only the listed names, and
// a null band is refused.
bool TDmORXWydrukDok::CzyPasmoDozwolone(TMPrintBand* pasmo) const {
  if (!FWydrukUproszczony || !CzyDokumentWKSeF()) return true;
  for (const char* n : kPasmaUproszczone)
    if (pasmo && pasmo->GetName() == n) return true;
  return false;
}

// For a project at /x/p.m5p it reads /x/PasmaWspolne.m5p; a path without '/' gives the bare file
// name.
bool TDmORXWydrukDok::WczytajPasmoWspolne(TMPrintProject* projekt, TMPrintBand* pasmo, const AnsiString& nazwa) {
  if (!projekt) return false;
  const std::string& p = projekt->GetPath().str();
  size_t sr = p.find_last_of('/');
  AnsiString sciezka = AnsiString(sr == std::string::npos ? std::string() : p.substr(0, sr + 1)) + "PasmaWspolne.m5p";
  if (!PlikIstnieje(sciezka)) return false;
  try {
    TMPrintProject wspolny(nullptr);
    wspolny.SetPath(sciezka);
    if (!wspolny.HasBand(nazwa)) return false;
    wspolny.ReadBand(pasmo, nazwa, false);
    return true;
  } catch (...) {
    return false;
  }
}

// Returns 1 when any row name starts with a batch prefix, otherwise 0.
int TDmORXWydrukDok::CzyPasmoMaWierszePartii(TMPrintBand* pasmo) {
  for (const auto& r : pasmo->Rows()) {
    std::string n = r->GetName().UpperCase().Trim().str();
    for (const char* w : kWierszePartii)
      if (n.rfind(w, 0) == 0) return 1;
  }
  return 0;
}

// Both ids enter the SQL as integers and only rows with Znaczenie 0 are taken.
AnsiString TDmORXWydrukDok::SqlNumerowPartii(int dokId, int kolejnosc) {
  return "select P.NrPartii from PrtMag P, RozPrtMag R\r\nwhere P.PMId = R.PMId and P.TowId = R.TowId and R.DokId = " +
         IntToStr(dokId) + " and Kolejnosc = " + IntToStr(kolejnosc) + "\r\n and R.Znaczenie = 0";
}

// Numbers are keyed by each position's own order, while the query uses the order of the position
// it was taken from.
void TDmORXWydrukDok::WczytajNumeryPartii() {
  FNumeryPartii.clear();
  TKMQuery q(nullptr);
  wykazy_->GetBazaDanych()->PowiazQuery(&q);
  q.SetForwardOnly(true);
  TDmORXPozycjeDok* poz = GetPozycje();
  for (int i = 0; i < poz->GetIloscPozycji(); ++i) {
    poz->SetIndeks(i);
    // Position text 11: the position it was taken over from.
    const int kolejnosc = poz->GetKolejnosc();
    int dokId = 0, kol = 0;
    // Positions whose text 11 does not decode are skipped.
    if (!DekodujDanePozycjiPar(poz->GetTekstyPoz(11), dokId, kol)) continue;
    q.GetSQL()->Clear();
    q.GetSQL()->Add(SqlNumerowPartii(dokId, kol));
    q.Open();
    for (; !q.Eof(); q.Next()) {
      AnsiString nr = q.FieldByName("NrPartii")->GetAsString();
      // Empty batch numbers are dropped.
      if (!nr.IsEmpty()) FNumeryPartii[kolejnosc].push_back(nr);
    }
    q.Close();
  }
}

void TDmORXWydrukDok::CzyscAdresDodatkowy(TMPrintBand* pasmo) {
  for (const char* n : {"AdresDodTytul", "AdresDodNazwa", "AdresDodOpis"})
    if (TMPrintField* f = pasmo->FindField(n)) f->GetLines()->Clear();
  // Each of the four sides of the frame field is set to 0.
  for (int bok = 0; bok < 4; ++bok)
    if (TMPrintField* f = pasmo->FindField("AdresDodRamka")) f->SetFrame(bok, 0);
}

void TDmORXWydrukDok::CzyscPolaPasm() {
  while (!FPolaZMakrami.empty()) FPolaZMakrami.pop_back();
}

void TDmORXWydrukDok::DodajNumerBDO(TMPrintBand* pasmo, TDmORXWDWykazy* wykazy) {
  // The anchor: by columns, then rows, the first field that begins there and prints text.
  TMPrintField* kotwica = nullptr;
  for (const auto& k : pasmo->Columns()) {
    for (const auto& w : pasmo->Rows()) {
      for (const auto& f : pasmo->Fields()) {
        if (f->GetColBegin() && f->GetRowBegin() && f->GetColBegin()->GetName() == k->GetName() &&
            f->GetRowBegin()->GetName() == w->GetName() && !f->Lines().Text().Trim().IsEmpty()) {
          kotwica = f.get();
          break;
        }
      }
      if (kotwica) break;
    }
    if (kotwica) break;
  }
  // A band with no text field starting on a column and row gets no BDO line.
  if (!kotwica) return;
  auto* wiersze = pasmo->GetRows();
  // An existing row is reused, so repeated calls do not add a second one.
  TMPrintRow* wiersz = wiersze->Find("_P_NrRejBDO");
  if (!wiersz) {
    wiersz = wiersze->Add();
    wiersz->SetName("_P_NrRejBDO");
    wiersz->SetActive(true);
    // The new row takes the anchor's row height and a text height of 1.
    wiersz->SetHeight(kotwica->GetRowBegin()->GetHeight());
    wiersz->SetTextHeight(1);
    // The row moves to the start row of the Linia field, or else of Ramka; with neither, it stays
    // last.
    for (const char* przed : {"Linia", "Ramka"}) {
      TMPrintField* f = pasmo->FindField(przed);
      if (f && f->GetRowBegin()) {
        wiersze->Move(wiersz->GetIndex(), f->GetRowBegin()->GetIndex());
        break;
      }
    }
  }
  // The field runs from the anchor's column to the band's last column.
  TMPrintField* pole = pasmo->GetFields()->Find("FirmaNrRejBDO");
  if (!pole) {
    pole = pasmo->GetFields()->Add();
    pole->SetName("FirmaNrRejBDO");
    pole->SetColBegin(kotwica->GetColBegin());
    pole->SetColEnd(pasmo->GetColumns()->GetItem(pasmo->GetColumns()->GetCount() - 1));
    pole->SetRowBegin(wiersz);
    pole->SetRowEnd(wiersz);
    TMPrintStyle* styl = pasmo->GetStyles()->Add();
    styl->SetName("Arial_NrRejBDO");
    styl->GetFont()->SetSize(9);
    styl->GetFont()->SetCharset(238);
    styl->GetFont()->SetColor(static_cast<TMColor>(0xFF000008));
    pole->SetStyle(styl);
  }
  // The text is replaced on every call: a localised label followed by parameter 555.
  pole->GetLines()->Clear();
  pole->GetLines()->Add(TMLgTools::GetString("OrxPrint_DOrxPrnD", "mORXWyDodajNumfLinesText", 0,
                                             "Numer rejestrowy BDO: ") +
                        wykazy->Parametr(555, true)->GetAsString());
}
