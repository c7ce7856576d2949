// TDmORXWydrukDok: how a till document was paid (the payments taken at the till of an invoice
// made from receipts, the payment forms of a receipt, the refund of a return to a receipt)
// and the loyalty card of a receipt.
#include "platform/brk/MLgTools.h"
#include "platform/suite/ORXDokument.h"
#include "platform/suite/ORXPlatnosciKasowe.h"
#include "platform/suite/ORXTekstyWartosci.h"
#include "print/document/core/DmORXWydrukDok.h"

namespace {

// Looks up the text id in the printout's language section, passing the Polish text in as the
// default.
AnsiString T(const char* id, const char* tekst) { return TMLgTools::GetString(TDmORXWydrukDok::kSekcjaJezykowa, id, 0, tekst); }

// The items of a payment text, "; " between two.
class Pozycje {
public:
  void Dodaj(const AnsiString& etykieta, double kwota, bool zFormatem = true) {
    Odstep();
    w_ += etykieta + TekstKwoty(kwota, zFormatem);
  }
  // Writes the label, the euro amount followed by " €", and then the home-currency amount in
  // brackets.
  void DodajEuro(const AnsiString& etykieta, double euro, double zlote) {
    Odstep();
    w_ += etykieta + TekstKwoty(euro, true) + " € (" + TekstKwoty(zlote, true) + ")";
  }
  const AnsiString& Tekst() const { return w_; }

private:
  // "; " goes only between items, so a Pozycje with nothing added yields empty text.
  void Odstep() {
    if (w_.Length() > 0) w_ += "; ";
  }
  AnsiString w_;
};

}  // namespace

void TDmORXWydrukDok::WczytajPlatnosci() {
  TDmORXDokument& d = *FDokument;
  // The counters decoded from text 27 are in hundredths (1250 gives 12.50). Card is read from c[3]
  // and cheque from c[2]. Euro shows c[6], with c[7] in brackets.
  if (FTypDok == 36) {
    AnsiString tekst = d.GetTekst(27);
    if (tekst.IsEmpty()) return;
    int c[10];
    DekodujLicznikiPlatnosciDetNaFakturzeDoPar(c, tekst);
    FFormyPlatnosci = T("FFormyPl", "W tym płatności w kasie: ");
    Pozycje w;
    if (c[0] > 0) w.Dodaj(T("str_00001", "gotówką "), c[0] / 100.0);
    if (c[1] > 0) w.Dodaj(T("str_00002", "bonami "), c[1] / 100.0);
    if (c[3] > 0) w.Dodaj(T("str_00003", "kartą "), c[3] / 100.0);
    if (c[2] > 0) w.Dodaj(T("str_00004", "czekiem "), c[2] / 100.0);
    if (c[6] > 0) w.DodajEuro(T("str_00005", "EURO "), c[6] / 100.0, c[7] / 100.0);
    // The heading is kept only when some item was added; otherwise the field is set to empty. This
    // branch replaces the field, while the other two append to it.
    FFormyPlatnosci = w.Tekst().IsEmpty() ? AnsiString() : FFormyPlatnosci + w.Tekst();
  } else if (FTypDok == 21) {
    auto k = [&](int n) { return d.GetKwota(n); };
    // Cash is whatever part of Zaplacono the other amounts do not cover. For example, Zaplacono
    // 100 with card k(5) = 30 gives cash 70. Only a positive result is printed.
    double gotowka = d.GetZaplacono() - (k(4) + k(5) + k(6) + k(7) + k(10) + k(11) + k(12));
    Pozycje w;
    if (gotowka > 0) w.Dodaj(T("str_00007", "gotówką "), gotowka, false);
    if (k(6) > 0) w.Dodaj(T("str_00008", "bonami "), k(6));
    if (k(5) > 0) w.Dodaj(T("str_00009", "kartą "), k(5));
    if (k(4) > 0) w.Dodaj(T("str_00010", "czekiem "), k(4));
    // The euro item is shown when k(7) is positive; it prints k(8) as euros with k(7) in brackets.
    if (k(7) > 0) w.DodajEuro(T("str_00011", "EURO "), k(8), k(7));
    if (k(10) + k(11) + k(12) > 0) w.Dodaj(T("str_00012", "inną formą płatności "), k(10) + k(11) + k(12));
    FFormyPlatnosci += w.Tekst();
    AnsiString rabat, nrKarty;
    int poziom = 0;
    TDateTime data;
    // Only the card number is used from what text 33 decodes to. The label is written even when
    // the number is empty.
    TDmORXRabatyKasowe::Dekoduj(rabat, nrKarty, poziom, data, d.GetTekst(33));
    FNrKarty = T("FNrKarty", "Numer karty stałego klienta:  ") + nrKarty;
  } else if (FTypDok == 8) {
    AnsiString tekst = d.GetTekst(27);
    Pozycje w;
    AnsiString wynik;
    if (!tekst.IsEmpty()) {
      double a[10];
      // The indices of a are: 6 cash, 2 vouchers, 1 card, 0 cheque, 7 euros with 8 in brackets
      // (shown when a[8] is positive), and 3 to 5 summed as other forms. These labels are not
      // translated.
      DekodujPlatnosciZwParKas(tekst, &d, a);
      if (a[6] > 0) w.Dodaj("gotówką ", a[6], false);
      if (a[2] > 0) w.Dodaj("bonami ", a[2]);
      if (a[1] > 0) w.Dodaj("kartą ", a[1]);
      if (a[0] > 0) w.Dodaj("czekiem ", a[0]);
      if (a[8] > 0) w.DodajEuro("EURO ", a[7], a[8]);
      if (a[3] + a[4] + a[5] > 0) w.Dodaj("inną formą płatności ", a[3] + a[4] + a[5]);
      wynik = w.Tekst();
    } else if (-d.GetDoZaplaty() > 0) {
      if (!FObiektFormPlatnosci) {
        FObiektFormPlatnosci = std::make_unique<TORXFormyPlatnosci>(wykazy_);
        FObiektFormPlatnosci->OdczytajZBazy();
      }
      wynik = FObiektFormPlatnosci->GetSkroty(d.GetFormaPlatnosci()) + " " + TekstKwoty(-d.GetDoZaplaty(), false);
    }
    FFormyPlatnosci += wynik;
  }
}
