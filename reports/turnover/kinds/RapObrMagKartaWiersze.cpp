// The stock card's rows (kind 12): every position of the card's query becomes one row of the
// receipts card, the issues card or the full card, valued as the report's price level says,
// with a value-only difference row where the sale and purchase valuations differ.
#include <cmath>

#include "platform/db/KMQuery.h"
#include "platform/dizod/DizodNumbers.h"
#include "reports/turnover/kinds/RapObrMagPozycje.h"

namespace {

// The valuations of a position: S sale, Z purchase, M warehouse price, W the position's own
// warehouse price; P and M suffixes the plus and minus quantity.
enum class Wyc { S, Z, M, W, SP, ZP, MP, WP, SM, ZM, MM, WM };

struct Wartosc {
  double netto = 0, podatek = 0;
};

// What one builder needs of the position and the report while it makes the row.
class Pozycja {
public:
  // np_ views the same position as a NormalnaPozDok for the warehouse-price, header and
  // query-column members. znak_ holds the document's direction from ZnakPozycji.
  Pozycja(IntfPozDok* p, int cena) : p_(p), np_(static_cast<NormalnaPozDok*>(p)), cena_(cena) {
    znak_ = TRapObrMag::ZnakPozycji(p);
  }

  // The effective-quantity valuations in the document's own direction (an issue positive);
  // the plus and minus ones as they are.
  Wartosc W(Wyc w) const {
    // Only the four effective valuations set `efektywna`, so only they take the document's sign.
    // The plus and minus ones keep the sign of their quantity.
    long double n = 0, t = 0;
    double dn = 0, dt = 0;
    bool efektywna = false;
    switch (w) {
      case Wyc::S: p_->NettoIPodatekSprz(n, t); efektywna = true; break;
      case Wyc::Z: p_->NettoIPodatekZak(n, t); efektywna = true; break;
      case Wyc::M: p_->NettoIPodatekMag(n, t); efektywna = true; break;
      case Wyc::SP: p_->NettoIPodatekPlusSprz(n, t); break;
      case Wyc::ZP: p_->NettoIPodatekPlusZak(n, t); break;
      case Wyc::MP: p_->NettoIPodatekPlusMag(n, t); break;
      case Wyc::SM: p_->NettoIPodatekMinusSprz(n, t); break;
      case Wyc::ZM: p_->NettoIPodatekMinusZak(n, t); break;
      case Wyc::MM: p_->NettoIPodatekMinusMag(n, t); break;
      case Wyc::W: np_->WartoscWCenieMag(dn, dt); n = dn; t = dt; efektywna = true; break;
      case Wyc::WP: np_->WartoscPlusWCenieMag(dn, dt); n = dn; t = dt; break;
      case Wyc::WM: np_->WartoscMinusWCenieMag(dn, dt); n = dn; t = dt; break;
    }
    // A stored value may carry the quantity's sign or not: every value follows its quantity.
    const double q = Wyc::SP <= w && w <= Wyc::WP ? p_->GetIloscPlus()
                     : Wyc::SM <= w               ? p_->GetIloscMinus()
                                                  : p_->GetIloscEfektywna();
    const double z = efektywna ? znak_ : 1;
    return {z * WKierunku(static_cast<double>(n), q), z * WKierunku(static_cast<double>(t), q)};
  }
  double Netto(Wyc w) const { return W(w).netto; }
  // Net at price levels 1 and 2, net + tax at 0.
  double Poziom(Wyc w) const {
    const Wartosc v = W(w);
    // For example, net 100 and tax 23 give 123 at level 0 and 100 at levels 1 and 2.
    return cena_ == 0 ? v.netto + v.podatek : v.netto;
  }
  // Z when the position's own price level is 6, else M.
  Wyc P6() const { return np_->GetPoziomCen() == 6 ? Wyc::Z : Wyc::M; }
  // The quantities, to 3 places, the effective one in the document's direction.
  double Efektywna() const { return round(znak_ * p_->GetIloscEfektywna(), 3); }
  double EfektywnaZeZnakiem() const { return p_->GetIloscEfektywna(); }
  double Plus() const { return round(p_->GetIloscPlus(), 3); }
  double Minus() const { return round(p_->GetIloscMinus(), 3); }
  NormalnaPozDok* N() const { return np_; }
  // A column of the card's query, null when it is absent.
  TMField* Pole(const char* nazwa) const {
    // The column is null when the position has no Pozycje, no query, or no field by that name.
    return np_->Pozycje && np_->Pozycje->GetQuery() ? np_->Pozycje->GetQuery()->FindField(nazwa) : nullptr;
  }
  AnsiString Tekst(const char* nazwa) const {
    TMField* f = Pole(nazwa);
    return f ? f->GetAsString() : AnsiString();
  }

private:
  IntfPozDok* p_;
  NormalnaPozDok* np_;
  int cena_;
  int znak_ = 1;
};

bool Jest(std::initializer_list<int> typy, int t) {
  for (int v : typy)
    if (v == t) return true;
  return false;
}

// Whether goods of the type change the stock (services and prepaid goods do not).
bool TypZmieniaStan(int typTowaru) { return typTowaru != 2 && typTowaru != 3; }

// The address: street, post code and town, trimmed, ", " between them.
AnsiString Adres(NormalnaPozDok* p) {
  // The street, code and town are joined with ", " only once some text has been gathered. For
  // example, an empty street, code "12-345" and town "Ab" give "12-345, Ab".
  AnsiString a = p->GetKontrUlica().Trim();
  for (const AnsiString& czesc : {p->GetKontrKod().Trim(), p->GetKontrMiasto().Trim()}) {
    if (!a.IsEmpty()) a += ", ";
    a += czesc;
  }
  return a;
}

}  // namespace

// KartaZakup wins over KartaSprzedaz, and with neither flag set the full card is built. Each path
// returns 0.
int TRapObrMag::DodajPozycjeKartyMag(TDmPomBuf* m, IntfPozDok* poz, int* klasa, int* wariant) {
  if (KartaZakup) return DodajPozycjeKartyMagPrzych(m, poz, klasa, wariant);
  if (KartaSprzedaz) return DodajPozycjeKartyMagRozch(m, poz, klasa, wariant);
  return DodajPozycjeKartyMagObroty(m, poz, klasa, wariant);
}

namespace {

enum class Strona { Przychody, Rozchody, Obroty };

// One builder for the three cards; the card side decides what differs.
class BudowaWiersza {
public:
  // The price level is read once from CenaObrMag and shared by the builder and its Pozycja.
  BudowaWiersza(TRapObrMag& r, IntfPozDok* poz, Strona strona)
      : r_(r), p_(poz, r.CenaObrMag), poz_(poz), strona_(strona), cena_(r.CenaObrMag) {}

  // One builder handles one position. The order is start checks, classification, header, side
  // valuation and then storing. The header must come first because Roznica copies w_.
  void Wykonaj() {
    // Start points of the position's warehouse: its BO, and with RemZamykaOkres its last
    // stocktaking.
    r_.GetBO(poz_->GetMagId(), r_.DataOstBO, r_.KolejnyOstBO);
    if (TRapObrMag::PrzedStartem(poz_, r_.DataOstBO, r_.KolejnyOstBO)) return;
    if (r_.RemZamykaOkres) {
      r_.GetRemanent(poz_->GetMagId(), r_.DataStartu2, r_.KolejnyStartu2);
      if (TRapObrMag::PrzedStartem(poz_, r_.DataStartu2, r_.KolejnyStartu2)) return;
    }
    T_ = poz_->GetTypDok();
    // When both KartaPrzedBO and WyliczWartPocz are set, a type-14 position is kept only if its
    // day and in-day sequence equal those of the warehouse's last BO.
    if (T_ == 14 && r_.KartaPrzedBO && r_.WyliczWartPocz &&
        !(std::floor(poz_->GetData().Val) == std::floor(r_.DataOstBO.Val) &&
          poz_->GetKolejnyWDniu() == r_.KolejnyOstBO))
      return;
    w_.Czysc();
    K_ = poz_->GetTypPoz();
    if (!Klasyfikuj()) return;
    const int typTowaru = r_.TypTowaruKarty;
    // G_ marks goods types 2 and 3 on documents 33, 34 and 35. Zerowa values those positions
    // itself.
    G_ = !TypZmieniaStan(typTowaru) && Jest({33, 34, 35}, T_);
    if (strona_ != Strona::Przychody && typTowaru == 2 && T_ == 33) {
      TMField* f = p_.Pole("IleUslugNaWz");
      if (f && !f->GetIsNull()) return;
    }
    Naglowek();
    bool dodaj = false;
    switch (strona_) {
      case Strona::Przychody: dodaj = Przychody(); break;
      case Strona::Rozchody: dodaj = Rozchody(); break;
      case Strona::Obroty: dodaj = Obroty(); break;
    }
    if (!dodaj) return;
    Zamknij();
  }

private:
  // Sets K_, F_ and N_ and returns false only to drop the position. zWyceny holds when the level
  // is not 2 or when FIFO or batches are on. On those documents it moves K_ between 1 and 4 by the
  // quantity's sign.
  bool Klasyfikuj() {
    const double e = p_.EfektywnaZeZnakiem();
    const bool zWyceny = cena_ != 2 || r_.KontrolaWgFIFO || r_.PracaZPartiami;
    // Applies only to type 100. A negative quantity swaps K_ 1 and 4 and sets N_, so the side
    // negates the finished row.
    auto zamien = [&] {
      if (e < 0) {
        if (K_ == 1) K_ = 4;
        else if (K_ == 4) K_ = 1;
        N_ = true;
      }
    };
    switch (strona_) {
      case Strona::Przychody:
        if (Jest({2, 3, 4, 7, 8, 9, 12, 26, 27, 81, 82, 91}, T_)) F_ = true;
        else if (T_ == 25 || T_ == 78) {
          if (zWyceny) {
            K_ = e < 0 ? 4 : 1;
            F_ = e >= 0;
          } else {
            F_ = e >= 0;
          }
        } else if (T_ == 73) F_ = cena_ == 2;
        else if (T_ == 100) {
          zamien();
          F_ = K_ == 1;
        }
        return true;
      case Strona::Rozchody:
        if (Jest({59, 60, 66}, T_)) return false;
        if ((T_ == 25 || T_ == 78) && zWyceny) K_ = e < 0 ? 4 : 1;
        if (T_ == 100) zamien();
        return true;
      case Strona::Obroty:
        if (Jest({59, 60, 66}, T_)) return false;
        if (Jest({5, 8, 10, 20, 21, 24, 33, 34, 35, 36, 37, 38, 55}, T_)) F_ = true;
        else if (Jest({6, 7, 80}, T_)) F_ = poz_->GetOpcja1() == 0;
        else if (Jest({25, 73, 78}, T_)) {
          if (zWyceny) K_ = e < 0 ? 4 : 1;
        } else if (T_ == 100) zamien();
        return true;
    }
    return true;
  }

  // Fills the columns common to all cards. The warehouse name is left out on the full card, the
  // invoice id is kept only on the receipts card, and the invoice number and payer only on
  // one-sided cards.
  void Naglowek() {
    NormalnaPozDok* n = p_.N();
    w_.DokId = poz_->GetDokId();
    w_.UzId = n->GetUzId();
    w_.Data = poz_->GetData();
    w_.NrDok = n->GetNrDok();
    if (strona_ != Strona::Obroty) w_.Magazyn = p_.Tekst("MagazynNazwa");
    w_.TypDok = T_;
    w_.TypPoz = poz_->GetTypPoz();
    w_.KolejnyWDniu = poz_->GetKolejnyWDniu();
    w_.Kolejnosc = n->GetKolejnosc();
    w_.KontrId = poz_->GetKontrId();
    w_.SklepId = poz_->GetSklepId();
    if (r_.KartaDaneFaktur) {
      if (strona_ == Strona::Przychody) w_.DokIdFaktury = p_.Pole("DokIdFaktury") ? p_.Pole("DokIdFaktury")->GetAsInteger() : 0;
      if (strona_ != Strona::Obroty) {
        w_.NrFaktury = p_.Tekst("NrFaktury");
        w_.PlatnikNazwa = p_.Tekst("PlatnikNazwa");
      }
    }
    if (r_.KartaKomentarzePozycji) {
      w_.Komentarz1 = p_.Tekst("Komentarz1");
      w_.Komentarz2 = p_.Tekst("Komentarz2");
    }
    w_.Kontrahent = n->GetKontrNazwa();
    w_.Nip = n->GetKontrNIP();
    if (strona_ == Strona::Obroty && T_ == 21 && w_.Nip.IsEmpty()) w_.Nip = p_.Tekst("NipKlienta");
    w_.Adres = Adres(n);
    w_.Stawka = poz_->GetStawka();
    w_.CenaDet = poz_->GetCenaDet();
    if (strona_ == Strona::Przychody && T_ == 7 && poz_->GetOpcja1() == 0) w_.CenaDet = poz_->GetCenaPoRabacie();
    w_.CenaMag = n->GetCenaMag();
    if (strona_ == Strona::Rozchody && T_ == 11) w_.CenaMag = poz_->GetCenaPoRabacie();
    if ((strona_ == Strona::Rozchody && (T_ == 18 || T_ == 34)) || (strona_ == Strona::Obroty && T_ == 18))
      w_.CenaPom = poz_->GetCenaPoRabacie();
    // The tax factor is the position's rate from LkVatNaL as a percentage plus 1. If it gives 23,
    // the factor is 1.23 and a retail price of 10 becomes 12.30 with KartaParam0 set.
    const double vat = LkVatNaL(w_.Stawka) * 0.01 + 1;
    if (r_.KartaParam0 && strona_ != Strona::Obroty) {
      w_.CenaDet = round(vat * w_.CenaDet, 2);
      if (strona_ == Strona::Rozchody) w_.CenaPom = round(vat * w_.CenaPom, 2);
    }
    if (strona_ == Strona::Obroty && T_ == 18 && cena_ == 0) w_.CenaPom = round(vat * w_.CenaPom, 2);
  }

  // The level-2 valuation of a receipt (K 1) on the receipts card and the full card.
  Wyc PrzychodPoziom2() const {
    // Batches always use the warehouse price. FIFO uses the position's own warehouse price for the
    // listed types, for the side-specific cases, and for negative quantities except type 26, and
    // the purchase value otherwise. Without either, the choice goes by document type.
    const double e = p_.EfektywnaZeZnakiem();
    if (r_.PracaZPartiami) return Wyc::M;
    if (r_.KontrolaWgFIFO) {
      const bool w = Jest({3, 25, 26, 78, 7}, T_) || (strona_ == Strona::Przychody && T_ == 8) ||
                     (strona_ == Strona::Obroty && F_) || (e < 0 && T_ != 26);
      return w ? Wyc::W : Wyc::Z;
    }
    if (Jest({7, 8, 76}, T_)) return Wyc::M;
    if (Jest({25, 78, 100}, T_)) return p_.P6();
    return Wyc::Z;
  }
  // The level-2 valuation of an issue (K 4).
  Wyc RozchodPoziom2() const {
    // Same precedence as for receipts: batches, then FIFO, then document type. Types 6 and 80
    // depend on Opcja1.
    if (r_.PracaZPartiami) return Wyc::M;
    if (r_.KontrolaWgFIFO) return Wyc::W;
    if (Jest({4, 10, 11, 27}, T_)) return Wyc::Z;
    if (T_ == 6 || T_ == 80) return poz_->GetOpcja1() ? p_.P6() : Wyc::M;
    if (T_ == 23 || T_ == 100) return p_.P6();
    return Wyc::M;
  }

  // Position type 2 carries both a plus and a minus quantity, each valued separately. At level 2
  // batches keep the warehouse price. FIFO and type 1 pick purchase or own warehouse price, as
  // does type 88 at price level 6. Levels 0 and 1 use the sale value at the report level.
  void Ruch2() {
    w_.IloscPrzychod = p_.Plus();
    w_.IloscRozchod = p_.Minus();
    Wyc plus = Wyc::MP, minus = Wyc::MM;
    if (cena_ == 2) {
      if (r_.PracaZPartiami) {
      } else if (r_.KontrolaWgFIFO) {
        const bool z = strona_ != Strona::Rozchody && T_ == 1 && poz_->GetOpcja1() == 0;
        plus = z ? Wyc::ZP : Wyc::WP;
        minus = z ? Wyc::ZM : Wyc::WM;
      } else if ((strona_ != Strona::Rozchody && T_ == 1) || (T_ == 88 && p_.N()->GetPoziomCen() == 6)) {
        plus = Wyc::ZP;
        minus = Wyc::ZM;
      }
      w_.WartPrzych = p_.Netto(plus);
      w_.WartRozch = p_.Netto(minus);
    } else {
      w_.WartPrzych = p_.Poziom(Wyc::SP);
      w_.WartRozch = p_.Poziom(Wyc::SM);
    }
  }

  // The stocktaking rule's valuation of a plus quantity (with RemZamykaOkres) or of the
  // effective one.
  double WartoscRemanentu(bool plus) const {
    // At level 2 a plus quantity at price level 6, or at 7 with batches or FIFO, takes the
    // purchase value. With those flags it otherwise takes the own warehouse price, and without
    // them the warehouse price.
    const int poziom = p_.N()->GetPoziomCen();
    const bool flagi = r_.PracaZPartiami || r_.KontrolaWgFIFO;
    if (cena_ == 2) {
      if (plus) return p_.Netto(poziom == 6 || (flagi && poziom == 7) ? Wyc::ZP : (flagi ? Wyc::WP : Wyc::MP));
      if (flagi) return p_.Netto(p_.EfektywnaZeZnakiem() > 0 && Jest({5, 6, 7}, poziom) ? Wyc::Z : Wyc::W);
      return p_.Netto(p_.P6());
    }
    if (plus) return p_.Poziom(poziom == 1 ? Wyc::ZP : Wyc::SP);
    return p_.Poziom(T_ == 16 && poziom == 1 ? Wyc::Z : Wyc::S);
  }

  // A value-only copy with the sale minus the purchase level value in the row's value column.
  void Roznica(bool przychod) {
    // Nothing is added without KartaPozycjeRabatowe or when the two values are equal. For example,
    // sale 120 and purchase 100 give 20 in the chosen value column.
    const double d = p_.Poziom(Wyc::S) - p_.Poziom(Wyc::Z);
    if (d == 0 || !r_.KartaPozycjeRabatowe) return;
    KartaMagRec k = w_;
    k.Korekta = true;
    k.IloscPrzychod = k.IloscRozchod = 0;
    (przychod ? k.WartPrzych : k.WartRozch) = d;
    (przychod ? k.WartRozch : k.WartPrzych) = 0;
    KartaMagTow* karta = r_.KartaMagAktualna;
    // The difference row is stored before the position's own row, which Zamknij adds later. Like
    // that row, it is counted into totals only from DataPocz.
    karta->Wiersze.Dodaj(k);
    if (std::floor(k.Data.Val) >= std::floor(r_.DataPocz.Val)) karta->DodajDoPodsumowan(&k);
  }

  // Returns false to drop the row. Kind 2 keeps only non-negative positions. Kinds 1 and 4 need
  // F_. Kind 4 of types 4 and 27 at level 2, and kind 7 of type 82, move to the receipt columns
  // negated.
  bool Przychody() {
    switch (K_) {
      case 1:
        if (!F_) return false;
        w_.IloscPrzychod = p_.Efektywna();
        w_.WartPrzych = cena_ == 2 ? p_.Netto(PrzychodPoziom2()) : p_.Poziom(T_ == 9 ? Wyc::Z : Wyc::S);
        break;
      case 2:
        if (p_.EfektywnaZeZnakiem() < 0) return false;
        Ruch2();
        break;
      case 3:
        return Remanent();
      case 4: {
        if (!F_) return false;
        // For types 7, 25, 78 and 73 the quantity is shown as absolute. At level 2 only 25, 78 and
        // 73 take the absolute value too.
        const bool abs = Jest({7, 25, 78, 73}, T_);
        const double q = p_.Efektywna();
        w_.IloscRozchod = abs ? std::fabs(q) : q;
        if (cena_ == 2) {
          const double n = p_.Netto(RozchodPoziom2());
          if (Jest({25, 78, 73}, T_)) w_.WartRozch = std::fabs(n);
          else if (T_ == 4 || T_ == 27) {
            w_.IloscRozchod = 0;
            // For example, a quantity of 5 shows as a receipt of -5, valued at the negated
            // purchase value.
            w_.IloscPrzychod = -q;
            w_.WartPrzych = -p_.Netto(Wyc::Z);
          } else {
            w_.WartRozch = n;
          }
        } else {
          const double v = p_.Poziom(Wyc::S);
          w_.WartRozch = Jest({25, 78, 73}, T_) ? std::fabs(v) : v;
        }
        break;
      }
      case 7:
        w_.IloscRozchod = p_.Minus();
        if (T_ == 82) {
          w_.IloscRozchod = 0;
          w_.IloscPrzychod = -p_.Minus();
          w_.WartPrzych = -p_.Netto(r_.PracaZPartiami ? Wyc::MM : Wyc::ZM);
        } else if (cena_ == 2) {
          w_.WartRozch = p_.Netto(r_.PracaZPartiami ? Wyc::MM : (r_.KontrolaWgFIFO ? Wyc::WM : Wyc::ZM));
        } else {
          w_.WartRozch = p_.Poziom(Wyc::SM);
        }
        break;
      default:
        return false;
    }
    if (N_) Neguj(false);
    return true;
  }

  // With RemZamykaOkres, a type-16 position with Opcja2 set is shown by its plus quantity.
  // Otherwise only type 14 or a positive effective quantity gives a receipt row.
  bool Remanent() {
    if (r_.RemZamykaOkres && T_ == 16 && poz_->GetOpcja2() != 0) {
      w_.IloscPrzychod = p_.Plus();
      w_.WartPrzych = WartoscRemanentu(true);
      return true;
    }
    if (!(T_ == 14 || p_.EfektywnaZeZnakiem() > 0)) return false;
    w_.IloscPrzychod = p_.Efektywna();
    w_.WartPrzych = WartoscRemanentu(false);
    return true;
  }

  // Issue valuation of K 4 at levels 1 and 0 with the difference row (issues and full card).
  void RozchodPoziom10(bool pelna) {
    // On the issues card the listed types use the sale value, made absolute, and the others use
    // the purchase value; every case adds a difference row. On the full card only F_ outside type
    // 10 does so, with WartZakupuWPrzychodach deciding the value. Other full-card cases take the
    // plain sale value.
    const bool wartS = !pelna ? (Jest({78, 25, 23, 10, 6, 11, 73, 100}, T_) || (T_ == 80 && poz_->GetOpcja1() == 1))
                              : !r_.WartZakupuWPrzychodach;
    const bool roznica = pelna ? F_ && T_ != 10 : true;
    if (!roznica) {
      w_.WartRozch = p_.Poziom(Wyc::S);
      return;
    }
    double v = wartS ? p_.Poziom(Wyc::S) : p_.Poziom(Wyc::Z);
    if (wartS && (!pelna || Jest({25, 78}, T_))) v = std::fabs(v);
    w_.WartRozch = v;
    Roznica(false);
  }

  bool Rozchody() {
    switch (K_) {
      case 0:
        return Zerowa(false);
      case 1:
        // Kind 1 appears on the issues card only for type 73, as a negated quantity. Only level 2
        // gives it a value.
        if (T_ != 73) return false;
        w_.IloscRozchod = -p_.Efektywna();
        if (cena_ == 2) w_.WartRozch = -p_.Netto(Wyc::M);
        break;
      case 2:
        if (p_.EfektywnaZeZnakiem() > 0) return false;
        Ruch2();
        break;
      case 3: {
        // A stocktaking row counts here only for a non-positive quantity, and not when it closes
        // the period. Its value is negated.
        if (p_.EfektywnaZeZnakiem() > 0 || (r_.RemZamykaOkres && poz_->GetOpcja2() != 0)) return false;
        w_.IloscRozchod = std::fabs(p_.Efektywna());
        const int poziom = p_.N()->GetPoziomCen();
        double v = 0;
        if (cena_ == 2)
          v = p_.Netto(r_.PracaZPartiami || r_.KontrolaWgFIFO ? Wyc::W : (poziom == 6 || poziom == 7 ? Wyc::Z : Wyc::W));
        else
          v = p_.Poziom(T_ == 16 && poziom == 1 ? Wyc::Z : Wyc::S);
        w_.WartRozch = -v;
        break;
      }
      case 4: {
        const double q = p_.Efektywna();
        w_.IloscRozchod = Jest({25, 78}, T_) ? std::fabs(q) : q;
        if (cena_ == 2) {
          const double n = p_.Netto(RozchodPoziom2());
          w_.WartRozch = Jest({25, 78}, T_) ? std::fabs(n) : n;
        } else {
          RozchodPoziom10(false);
        }
        // A swapped type-100 row keeps a negated quantity and an absolute value, unlike Neguj on
        // the other sides.
        if (N_) {
          w_.IloscRozchod = -w_.IloscRozchod;
          w_.WartRozch = std::fabs(w_.WartRozch);
        }
        break;
      }
      case 6:
        Przecena();
        break;
      default:
        return false;
    }
    return true;
  }

  // The price-change quantity goes to IloscPom with its sign. At level 2 no value is set.
  void Przecena() {
    w_.IloscPom = p_.EfektywnaZeZnakiem();
    if (cena_ != 2) w_.WartRozch = p_.Poziom(Wyc::S) - p_.Poziom(Wyc::Z);
  }

  // Position type 0 on the issues card (pelna false) and the full card.
  bool Zerowa(bool pelna) {
    auto wartoscWydania = [&] { return cena_ == 2 ? p_.Netto(Wyc::M) : p_.Poziom(Wyc::Z); };
    if (pelna && T_ == 49 && r_.DokNieliczone) {
      w_.NieLiczony = true;
      w_.IloscRozchod = p_.Efektywna();
      w_.WartRozch = wartoscWydania();
      return true;
    }
    if (pelna && (T_ == 50 || T_ == 84) && r_.DokNieliczone) {
      w_.NieLiczony = true;
      w_.IloscPrzychod = p_.Efektywna();
      w_.WartPrzych = cena_ == 2 ? p_.Netto(Wyc::Z) : p_.Poziom(Wyc::S);
      return true;
    }
    // Type 18 is always kept on the issues card. On the full card it is kept only below level 2.
    if (T_ == 18) {
      if (cena_ != 2) w_.WartRozch = p_.Poziom(Wyc::S) - p_.Poziom(Wyc::Z);
      return !pelna || cena_ != 2;
    }
    // On the full card with batches or FIFO, only type 69 at level 2 is kept. Its value comes from
    // the WartoscJakWpisano column, or 0 when that column is absent.
    if (pelna && (r_.PracaZPartiami || r_.KontrolaWgFIFO) && !G_) {
      if (!(T_ == 69 && cena_ == 2)) return false;
      TMField* f = p_.Pole("WartoscJakWpisano");
      w_.WartRozch = f ? f->GetAsFloat() : 0;
      return true;
    }
    if (G_ && (T_ == 33 || T_ == 34)) {
      w_.IloscRozchod = p_.Efektywna();
      w_.WartRozch = wartoscWydania();
      odroczony_ = T_ == 34;
      return true;
    }
    // A type-34 position that GetCzyRozliczony reports as not settled keeps only a value, with no
    // quantity.
    if (!G_ && T_ == 34 && !poz_->GetCzyRozliczony()) {
      w_.WartRozch = wartoscWydania();
      odroczony_ = true;
      return true;
    }
    return false;
  }

  bool Obroty() {
    switch (K_) {
      case 0:
        return Zerowa(true);
      case 1:
        w_.IloscPrzychod = p_.Efektywna();
        if (cena_ == 2) {
          w_.WartPrzych = p_.Netto(PrzychodPoziom2());
        } else if (F_) {
          w_.WartPrzych = r_.WartZakupuWPrzychodach ? p_.Poziom(Wyc::Z) : p_.Poziom(Wyc::S);
          Roznica(true);
        } else {
          w_.WartPrzych = p_.Poziom(Wyc::S);
        }
        break;
      case 2:
        Ruch2();
        break;
      case 3: {
        // A type-16 stocktaking without Opcja2 counts as partial. Unless RemanentyCzesciowe is
        // set, it is valued by the plain rule even under RemZamykaOkres.
        const bool niepelny = T_ == 16 && poz_->GetOpcja2() == 0 && !r_.RemanentyCzesciowe;
        if (r_.RemZamykaOkres && !niepelny) {
          w_.IloscPrzychod = p_.Plus();
          w_.WartPrzych = WartoscRemanentu(true);
          break;
        }
        const double q = p_.Efektywna();
        const int poziom = p_.N()->GetPoziomCen();
        double v = 0;
        if (cena_ == 2)
          v = p_.Netto(r_.PracaZPartiami ? Wyc::M : (r_.KontrolaWgFIFO ? PrzychodPoziom2() : p_.P6()));
        else
          v = p_.Poziom(T_ == 16 && poziom == 1 ? Wyc::Z : Wyc::S);
        // The quantity and the value pick their column each by its own sign. For example, quantity
        // -2 with value 50 gives a rollout quantity of 2 and a receipt value of 50.
        if (q > 0) w_.IloscPrzychod = q;
        else w_.IloscRozchod = std::fabs(q);
        if (v > 0) w_.WartPrzych = v;
        else w_.WartRozch = std::fabs(v);
        break;
      }
      case 4: {
        const double q = p_.Efektywna();
        w_.IloscRozchod = Jest({25, 78, 73}, T_) ? std::fabs(q) : q;
        if (cena_ == 2) {
          const double n = p_.Netto(RozchodPoziom2());
          w_.WartRozch = Jest({25, 78, 73}, T_) ? std::fabs(n) : n;
        } else {
          RozchodPoziom10(true);
        }
        break;
      }
      case 6:
        Przecena();
        break;
      case 7:
        w_.IloscRozchod = p_.Minus();
        if (cena_ == 2) w_.WartRozch = p_.Netto(r_.PracaZPartiami ? Wyc::MM : (r_.KontrolaWgFIFO ? Wyc::WM : Wyc::ZM));
        else w_.WartRozch = p_.Poziom(Wyc::SM);
        break;
      default:
        return false;
    }
    if (N_) Neguj(false);
    return true;
  }

  // With `wartoscDodatnia` true the values become absolute instead of negated.
  void Neguj(bool wartoscDodatnia) {
    w_.IloscPrzychod = -w_.IloscPrzychod;
    w_.IloscRozchod = -w_.IloscRozchod;
    w_.WartPrzych = wartoscDodatnia ? std::fabs(w_.WartPrzych) : -w_.WartPrzych;
    w_.WartRozch = wartoscDodatnia ? std::fabs(w_.WartRozch) : -w_.WartRozch;
  }

  // A non-deferred row is added to totals only when it is dated from DataPocz on and has a nonzero
  // quantity or value, and it is stored either way. A deferred row is stored without totals and
  // its stored record is also listed in WierszeOdroczone.
  void Zamknij() {
    KartaMagTow* karta = r_.KartaMagAktualna;
    if (!odroczony_) {
      const bool wOkresie = std::floor(w_.Data.Val) >= std::floor(r_.DataPocz.Val);
      if (wOkresie && (w_.IloscPrzychod != 0 || w_.WartPrzych != 0 || w_.IloscRozchod != 0 || w_.WartRozch != 0))
        karta->DodajDoPodsumowan(&w_);
      karta->Wiersze.Dodaj(w_);
      return;
    }
    karta->Wiersze.Dodaj(w_);
    karta->Wiersze.WierszeOdroczone.push_back(karta->Wiersze.Rek(karta->Wiersze.GetIlosc() - 1));
  }

  // r_ is the report itself. The builder changes its start fields and the current card's rows.
  TRapObrMag& r_;
  Pozycja p_;
  IntfPozDok* poz_;
  Strona strona_;
  int cena_;
  int T_ = 0, K_ = 0;
  // F_ lets kinds 1 and 4 through on some cards. N_ asks for the final negation. G_ marks goods
  // not kept in stock on documents 33 to 35. odroczony_ defers the row.
  bool F_ = false, N_ = false, G_ = false, odroczony_ = false;
  KartaMagRec w_;
};

}  // namespace

// `wariant` is set to 0 when given. Every position builds at most one row plus a possible
// difference row, and the result is always 0.
int TRapObrMag::DodajPozycjeKartyMagPrzych(TDmPomBuf*, IntfPozDok* poz, int*, int* wariant) {
  if (wariant) *wariant = 0;
  BudowaWiersza(*this, poz, Strona::Przychody).Wykonaj();
  return 0;
}

int TRapObrMag::DodajPozycjeKartyMagRozch(TDmPomBuf*, IntfPozDok* poz, int*, int* wariant) {
  if (wariant) *wariant = 0;
  BudowaWiersza(*this, poz, Strona::Rozchody).Wykonaj();
  return 0;
}

int TRapObrMag::DodajPozycjeKartyMagObroty(TDmPomBuf*, IntfPozDok* poz, int*, int* wariant) {
  if (wariant) *wariant = 0;
  BudowaWiersza(*this, poz, Strona::Obroty).Wykonaj();
  return 0;
}
