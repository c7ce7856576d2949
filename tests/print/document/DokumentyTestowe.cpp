/*
 * Loads the fixture rows the printout tests read: currencies, counterparties with addresses and a
 * description, the company, document text captions, warehouses, a till, a bank and two accounts,
 * payment forms and a user. It also loads the eight documents with their counterparties, data,
 * texts, rates, currency amounts, settlements and links. WstawDokumentyWydruku runs one fixed
 * array of statements through db.Exec, and later rows refer to ids inserted earlier, such as
 * invoice 100's counterparty 2, payer 4, account 1 and till 3. The document ids are the constants
 * declared in DokumentyTestowe.h, and only document 100 gets positions here.
 */
#include "tests/print/document/DokumentyTestowe.h"

namespace kvtest {

// Every row uses fixed keys, so this runs once on a fresh database, as SrodowiskoWydruku's
// constructor does.
void WstawDokumentyWydruku(TestDatabase& db) {
  // Some values set up edge cases as stored. Document 102 is inactive, names warehouse 99 and user
  // 77, which no statement here inserts, and has a text with an empty value. Two of invoice 100's
  // rate rows have table numbers differing only in letter case, and the third has currency 0 and
  // rate 1. The invoice's currency amounts are 100 × 4.321 = 432.1 and 50 × 3.98765 = 199.3825,
  // stored as 199.38. Deposit 106 holds 5 EUR at 4.3 = 21.5 and 100 CZK at 0.172 = 17.2. Some
  // texts keep surrounding blanks, and account 2 has no bank.
  const char* const sql[] = {
      "insert into Waluta (WalId, Kod, Nazwa, Skrot1, Skrot100, Znaczenie, Aktywny) values "
      "(1, 'PLN', 'złoty polski', 'zł', 'gr', 1, 1), (2, 'EUR', 'euro', 'EUR', 'ct', 0, 1), "
      "(3, 'USD', 'dolar amerykański', '', 'cent', 0, 1), (4, 'CZK', 'korona czeska', 'CZK', 'hal', 0, 1)",
      "insert into Kontrahent (KontrId, Nazwa, Skrot, Kod, Ulica, NrDomu, NrLokalu, Miasto, NIP, Telefon, OsobaFizyczna) values "
      "(1, 'Kestrovan Sp. z o.o.', 'KESTROVAN', '00-950', 'Prosta', '20', '', 'Warszawa', '5260001246', '22 111 22 33', 0), "
      "(2, 'Hurtownia Alfa', 'ALFA', '30-001', 'Długa', '5', '3', 'Kraków', '6770065406', '', 0), "
      "(3, 'Jan Kowalski', 'KOWALSKI', '80-001', 'Morska', '1', '', 'Gdańsk', '', '', 1), "
      "(4, 'Beta S.A.', 'BETA', '60-001', 'Polna', '9', '', 'Poznań', '7770003274', '', 0)",
      "insert into KontrAdres (KontrId, NrAdresu, Nazwa, Ulica, NrDomu, NrLokalu, Kod, Miejscowosc, Fax, Telefon, Email, Komentarz) values "
      "(2, 0, 'Alfa - biuro', 'Długa', '5', '3', '30-001', 'Kraków', '12 000 00 01', '12 000 00 02', 'biuro@alfa.pl', 'od 8 do 16'), "
      "(2, 1, 'Alfa - magazyn', 'Składowa', '12', '', '30-002', 'Kraków', '', '', '', 'rampa 2'), "
      "(2, 2, 'Alfa - sklep', 'Rynek', '1', '', '30-003', 'Kraków', '', '', '', ''), "
      "(3, 0, 'Dom', 'Morska', '1', '', '80-001', 'Gdańsk', '', '58 000 00 00', 'jan@example.pl', 'dzwonić')",
      "insert into KontrOpis (KontrId, Znaczenie, Tekst) values (2, 24, 'Opis czwarty Alfy')",
      "insert into Firma (FirmaId, KontrId) values (1, 1)",
      "insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values ('TekstyDok', '33.2', 'Nr zlecenia'), "
      "('TekstyDok', '33.10', 'Uwagi kierowcy'), ('TekstyDok', '2.2', 'Nr dokumentu dostawcy')",
      "insert into Magazyn (MagId, Nazwa) values (1, 'Magazyn główny'), (2, 'Sklep')",
      "insert into Kasa (KasaId, Nazwa, Rodzaj) values (3, 'Kasa 3', 1)",
      "insert into Bank (BankId, Nazwa, Adres, SWIFT) values (1, 'Bank Polski', 'ul. Bankowa 1, Warszawa', 'BPKOPLPW')",
      "insert into KontoBankowe (KBId, BankId, Numer, Nazwa, Typ) values "
      "(1, 1, 'PL61 1090 1014 0000 0712 1981 2874', 'Rachunek główny', 1), (2, null, 'pl 6 x-1', 'Rachunek pomocniczy', 0)",
      "insert into FormaPlatnosci (FormaId, Nazwa, Skrot, ZTerminem) values (1, 'przelew', 'P', 1), (2, 'gotówka', 'G', 0)",
      "insert into Uzytkownik (UzId, Identyfikator, Nazwisko, NrKasjera) values (2, 'anowak', 'Anna Nowak', 2)",
      "insert into Dok (DokId, TypDok, Data, DataDod, DataPom, KolejnyWDniu, NrDok, Aktywny, MagId, UzId, Param1, "
      "TerminPlat, Kwota2, Netto, Podatek, CenySpBrutto, Zmiana) values "
      "(100, 33, '2024-03-05', '2024-03-04', '2005-11-03', 1, 'FV 1/2024', 1, 1, 2, 90, 14, 1234.5, 1000, 230, 0, '2024-03-05 14:28:37'), "
      "(101, 2, '2024-03-01', '2024-03-01', null, 1, 'PZ 5/2024', 1, 1, 1, 0, 0, 0, 500, 0, 0, null), "
      "(102, 33, '2024-04-10', null, null, 1, 'FV 2/2024', 0, 99, 77, 5, 0, 0, 0, 0, 1, null), "
      "(103, 16, '2024-04-30', null, null, 1, 'REM 1/2024', 1, 2, 1, 0, 0, 0, 0, 0, 0, null), "
      "(104, 56, '2024-05-02', null, null, 1, 'RZ 1/2024', 1, 2, 1, 0, 0, 0, 0, 0, 0, null), "
      "(105, 57, '2024-05-02', null, null, 2, 'ZZ 1/2024', 1, 2, 1, 0, 0, 0, 0, 0, 0, null), "
      "(106, 95, '2024-05-02', null, null, 3, 'KW 1/2024', 1, 2, 1, 0, 0, 0, 0, 0, 0, null), "
      "(107, 31, '2024-06-03', '2024-06-01', null, 1, 'FZ 9/2024', 1, 1, 1, 0, 30, 0, 0, 0, 0, null)",
      "insert into DokKontr (DokId, KontrId) values (100, 2), (101, 4), (102, 3), (107, 4)",
      "insert into DokKasa (DokId, KasaId) values (100, 3)",
      "insert into DokDane (DokId, PlatnikId, KBId, FormaPlat, WalId, WalIdPlatnosci, RodzajSprzedazy, TypSprzedazy, "
      "FakturaRatalna, RodzajKontraktu, StatusWysylkiKSeF, RodzajWysylkiKSeF, DataWystKSeF, TypPlatnosciBank, "
      "TypPlatnosci, RodzajPlatnosci, RozliczenieSieciowe, RabatProcentowy, RodzajZakupu) values "
      "(100, 4, 1, 1, null, 2, 8, 2, 0, 1, 4, 1, '2024-03-05 10:11:12', 1, 1, 1, 1, 7.5, 0), "
      "(102, null, 2, 2, null, null, 0, 1, 1, 0, 0, 0, null, 0, 0, 0, 0, 0, 0), "
      "(107, null, null, 1, null, null, 0, 0, 0, 0, 0, 0, null, 0, 0, 0, 0, 0, 2)",
      "insert into TekstDok (DokId, Znaczenie, Tekst) values (100, 311, 'KSeF-123'), (100, 328, 'UPO-9'), "
      "(100, 326, 'brak'), (100, 324, 'abc'), (100, 315, 'art. 43 ust. 1'), (100, 30, 'ZAM/7'), (100, 8, 'Uwaga'), "
      "(100, 73, 'Tekst trzy'), (100, 17, 'uszkodzenie'), (100, 144, 'Zwrot'), (100, 12, 'Adam Kierowca'), "
      "(100, 375, 'Flota Plus;2026-12-31;AUT77;T-900;KR 12345'), (100, 111, ' PL '), (100, 283, '  K-7  '), "
      "(102, 12, 'Jan Kierowca'), (102, 15, 'ZEW/1'), (102, 20, '2024-04-01;FV/CEN/44'), (102, 54, '')",
      "insert into DokKurs (DokId, Znaczenie, WalId, Kurs, Data, NrTabeli) values "
      "(100, 1, 2, 4.321, '2024-03-04', '045/A/NBP/2024'), (100, 2, 3, 3.98765, '2024-03-04', '045/a/nbp/2024'), "
      "(100, 3, 0, 1, null, '')",
      "insert into DokWaluta (DokId, WalId, WalKwota, DokKwota, Kurs) values "
      "(100, 2, 100, 432.1, 4.321), (100, 3, 50, 199.38, 3.98765), "
      "(104, 2, 10, 43, 4.3), (105, 2, 25, 107.5, 4.3), (106, 2, 5, 21.5, 4.3), (106, 4, 100, 17.2, 0.172)",
      "insert into Rozlicza (DokId, RozliczanyDokId) values (100, 101), (106, 101)",
      "update Dok set Razem = 1230 where DokId = 100",
      "update Dok set Razem = 20.5 where DokId = 106",
      "insert into DokDane (DokId, FormaPlat) values (106, 2)",
      "insert into Zaleznosc (DokId, PoprzedniDokId) values (105, 104), (106, 104)",
      "insert into PozDok (DokId, Kolejnosc, TowId, IloscPlus, IloscMinus) values "
      "(100, 1, 1, 0, 1), (100, 2, 2, 0, 2), (100, 3, 3, 0, 3), (100, 4, 4, 0, 4)",
  };
  // Statements run in array order, which the Razem updates need: they change rows of 100 and 106
  // inserted earlier in the array, and an update placed before those inserts would match nothing.
  for (const char* s : sql) db.Exec(s);
}

}  // namespace kvtest
