// The document-kind choosers of the filter window: purchase, sales and internal kinds are
// ticked in the check-list dialog over a working copy of the choice, which OK takes over;
// a confirmed sales choice warns about kinds that count sales twice or distort them.
#include "platform/brk/TxTools.h"
#include "reports/base/OrxRapBase.h"
#include "reports/filter/FiltrTeksty.h"
#include "reports/filter/FmRapFiltrObrMag.h"
#include "reports/filter/names/NazwyRapFiltra.h"
#include "reports/windows/FmOrxRapFiltrTypowDok.h"

namespace {

// The kind number of the n-th offered kind (counted from 0); -1 when there is none.
template <size_t N>
int OferowanyRodzaj(const std::bitset<N>& dostepne, int indeks) {
  if (indeks < 0) return -1;
  int n = 0;
  for (size_t r = 0; r < N; ++r)
    if (dostepne.test(r) && n++ == indeks) return static_cast<int>(r);
  return -1;
}

// Fills one row of the check-list dialog from the working copy: whether row indeks exists, whether
// its kind is ticked, and its name. All outputs are cleared first, so past the last offered kind
// the dialog reads an absent, unticked row with empty text.
template <size_t N, class Nazwa>
void Pobierz(const std::bitset<N>& dostepne, const std::bitset<N>& robocze, Nazwa nazwa, bool& jest, bool& zaznaczony,
             AnsiString& tekst, int indeks) {
  jest = zaznaczony = false;
  tekst = AnsiString();
  const int r = OferowanyRodzaj(dostepne, indeks);
  if (r < 0) return;
  jest = true;
  zaznaczony = robocze.test(static_cast<size_t>(r));
  tekst = nazwa(r);
}

// Changes only the working copy, so the stored choice moves only when the dialog is confirmed; a
// row with no offered kind behind it is ignored.
template <size_t N>
void Zaznacz(const std::bitset<N>& dostepne, std::bitset<N>& robocze, bool zaznacz, int indeks) {
  const int r = OferowanyRodzaj(dostepne, indeks);
  if (r >= 0) robocze.set(static_cast<size_t>(r), zaznacz);
}

}  // namespace

void TFmRapFiltrObrMag::PobierzTypDokZakupu(bool& jest, bool& zaznaczony, AnsiString& nazwa, int indeks) {
  Pobierz(DozwoloneDokZakupu, EdycjaDokZakupu, NazwaRapDokZakupu, jest, zaznaczony, nazwa, indeks);
}
void TFmRapFiltrObrMag::PobierzTypDokSprzedazy(bool& jest, bool& zaznaczony, AnsiString& nazwa, int indeks) {
  Pobierz(DozwoloneDokSprzedazy, EdycjaDokSprzedazy, NazwaRapDokSprzedazy, jest, zaznaczony, nazwa, indeks);
}
void TFmRapFiltrObrMag::PobierzTypDokWewn(bool& jest, bool& zaznaczony, AnsiString& nazwa, int indeks) {
  Pobierz(DozwoloneDokWewn, EdycjaDokWewn, NazwaRapDokWewn, jest, zaznaczony, nazwa, indeks);
}
void TFmRapFiltrObrMag::ZaznaczTypDokZakupu(bool zaznacz, int indeks) {
  Zaznacz(DozwoloneDokZakupu, EdycjaDokZakupu, zaznacz, indeks);
}
void TFmRapFiltrObrMag::ZaznaczTypDokSprzedazy(bool zaznacz, int indeks) {
  Zaznacz(DozwoloneDokSprzedazy, EdycjaDokSprzedazy, zaznacz, indeks);
}
void TFmRapFiltrObrMag::ZaznaczTypDokWewn(bool zaznacz, int indeks) { Zaznacz(DozwoloneDokWewn, EdycjaDokWewn, zaznacz, indeks); }
// Defaults are cut down to the allowed kinds, so a default kind that this report kind does not
// offer stays unticked.
void TFmRapFiltrObrMag::PrzywrocDomyslneDokZakupu() { EdycjaDokZakupu = DomyslneDokZakupu() & DozwoloneDokZakupu; }
void TFmRapFiltrObrMag::PrzywrocDomyslneDokSprzedazy() {
  EdycjaDokSprzedazy = DomyslneDokSprzedazy() & DozwoloneDokSprzedazy;
}
void TFmRapFiltrObrMag::PrzywrocDomyslneDokWewn() { EdycjaDokWewn = DomyslneDokWewn() & DozwoloneDokWewn; }

// The dialog edits EdycjaDokZakupu through the three callbacks; when WybierzTypyDokumentow returns
// false the stored DokZakupu stays as it was, otherwise the working copy replaces it and the edit
// box is refreshed. PustyWyborDok comes from the layout, which sets it to true for kinds 32 and
// 60.
void TFmRapFiltrObrMag::SbDokZakupuClick(TObject*) {
  EdycjaDokZakupu = DokZakupu;
  if (!WybierzTypyDokumentow([this](bool& j, bool& z, AnsiString& n, int i) { PobierzTypDokZakupu(j, z, n, i); },
                             [this](bool z, int i) { ZaznaczTypDokZakupu(z, i); },
                             [this] { PrzywrocDomyslneDokZakupu(); }, PustyWyborDok))
    return;
  DokZakupu = EdycjaDokZakupu;
  OdswiezKontrolke(EdDokZakupu);
}

void TFmRapFiltrObrMag::SbDokWewnClick(TObject*) {
  EdycjaDokWewn = DokWewn;
  if (!WybierzTypyDokumentow([this](bool& j, bool& z, AnsiString& n, int i) { PobierzTypDokWewn(j, z, n, i); },
                             [this](bool z, int i) { ZaznaczTypDokWewn(z, i); }, [this] { PrzywrocDomyslneDokWewn(); },
                             PustyWyborDok))
    return;
  DokWewn = EdycjaDokWewn;
  OdswiezKontrolke(EdDokWewn);
}

// Same steps as the purchase chooser, followed by warnings checked on the newly stored choice.
void TFmRapFiltrObrMag::SbDokSprzedClick(TObject*) {
  EdycjaDokSprzedazy = DokSprzedazy;
  if (!WybierzTypyDokumentow([this](bool& j, bool& z, AnsiString& n, int i) { PobierzTypDokSprzedazy(j, z, n, i); },
                             [this](bool z, int i) { ZaznaczTypDokSprzedazy(z, i); },
                             [this] { PrzywrocDomyslneDokSprzedazy(); }, PustyWyborDok))
    return;
  DokSprzedazy = EdycjaDokSprzedazy;
  OdswiezKontrolke(EdDokSprzed);
  const auto& d = DokSprzedazy;
  // A ticked kind 12 brings up the message about counting sales twice; it appears after every
  // confirmation while that kind stays ticked.
  if (d.test(12))
    TxTools::MsgBox(TekstFiltra("info", "Uwzględnienie dokumentu receptury może spowodować podwójne \n\r") +
                        TekstFiltra("info_00001", "zaliczenie wartości sprzedaży towarów, które były na recepturze,\n\r") +
                        TekstFiltra("info_00002", "raz zaliczona zostanie sprzedaż składników, a drugi raz towarów\n\r") +
                        TekstFiltra("info_00003", "będących wynikiem tej receptury"),
                    ORX_RAP_INFORMACJA(), 0);
  // Kind 18 or 35 together with kind 4 or 5 brings up the distortion message. Its list names 18's
  // phrase, 35's phrase, or both joined by " i "; e.g. 18, 35 and 5 ticked give both phrases.
  if ((d.test(18) || d.test(35)) && (d.test(5) || d.test(4))) {
    AnsiString lista;
    if (d.test(18)) lista = TekstFiltra("TFmRapFiSbDokSprifakt", "faktury do paragonu ");
    if (d.test(35)) {
      if (!lista.IsEmpty()) lista += TekstFiltra("TFmRapFiSbDokSprifakt_00001", " i ");
      lista += TekstFiltra("TFmRapFiSbDokSprifakt_00002", "obrotu opakowań na fakturze do par. ");
    }
    TxTools::MsgBox(TekstFiltra("TFmRapFiSbDokSprinfo", "Jednoczesne uwzględnienie ") + lista +
                        TekstFiltra("FmRapFiSbDokSprinfoifakt", " oraz paragonu może spowodować,\n\r") +
                        TekstFiltra("info_00005", "że wartości sprzedaży mogą ulec zniekształceniu. \n\r"),
                    ORX_RAP_INFORMACJA(), 0);
  }
}
