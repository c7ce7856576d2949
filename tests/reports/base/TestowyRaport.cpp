/*
 * Implements the test report's description, cells and goods load. The load reads TowId and Nazwa
 * in id order into Wiersze and can pause inside its loop: when Wstrzymaj is set, the loading
 * thread announces that it has started and then waits for Zwolnij, while CzekajNaStart blocks the
 * test until that announcement arrives.
 */
#include "TestowyRaport.h"

#include "reports/base/RapDescRec.h"

bool TestowyRaport::getRapDesc(const AnsiString& lista, RapDescRec* opis) {
  if (lista != "Lista") return false;
  opis->Nazwa = lista;
  opis->DescCaption = "Lista testowa";
  opis->DescValues.Add("Pierwsza=1");
  return true;
}

void TestowyRaport::getCellText(AnsiString& tekst, int wiersz, const AnsiString& kolumna) {
  const auto& w = Wiersze.at(wiersz);
  // "Id" gives the goods number, and any other column gives the name.
  tekst = kolumna == "Id" ? AnsiString(w.first) : w.second;
}

void TestowyRaport::Zwolnij() {
  std::lock_guard<std::mutex> l(m_);
  zwolniony_ = true;
  cv_.notify_all();
}

void TestowyRaport::CzekajNaStart() {
  std::unique_lock<std::mutex> l(m_);
  cv_.wait(l, [this] { return wystartowal_; });
}

void TestowyRaport::WczytajDane(TFmORXProgress* okno) {
  CzyscDane();
  UzytaBaza = DmWykazy->GetBazaDanych();
  UstawTekst1(okno, "Wczytywanie towarów");
  TKMQuery q(nullptr);
  DmWykazy->GetBazaDanych()->PowiazQuery(&q);
  q.GetSQL()->Add("select TowId, Nazwa from Towar order by TowId");
  q.Open();
  int n = 0;
  for (; !q.Eof(); q.Next()) {
    if (Wstrzymaj) {
      std::unique_lock<std::mutex> l(m_);
      wystartowal_ = true;
      cv_.notify_all();
      // Neither flag is reset here, so after one Zwolnij the later rows pass this wait at once.
      cv_.wait(l, [this] { return zwolniony_; });
    }
    if (CzyPrzerwac(okno)) {
      q.Close();
      Abort();
    }
    Wiersze.emplace_back(q.FieldByName("TowId")->GetAsInteger(), q.FieldByName("Nazwa")->GetAsString());
    UstawTekst2(okno, AnsiString("Towar ") + AnsiString(++n));
  }
  q.Close();
}
