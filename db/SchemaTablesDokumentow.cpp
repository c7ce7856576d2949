// The document model's own tables: what the document printouts read of a document beyond Dok
// and its neighbours (payer, account, currencies and rates, the suite's enumerations kept with
// the document), the counterparties' additional addresses and descriptions, bank accounts,
// banks, payment forms, countries and the company.
#include "db/SchemaTableDef.h"

#include <iterator>

namespace kvschema {

const TableDef kTablesDokumentow[] = {
    // One row per document that carries any of these values; a document without a row reads
    // as all zero / none. WalId is the document's foreign currency (none: the home currency),
    // WalIdPlatnosci the currency it is paid in (none: the home currency). ReplikaDokId is the
    // document a replica (kind 65) stands for.
    {"DokDane",
     "DokId ID, PlatnikId ID?, KBId ID?, FormaPlat INT, WalId ID?, WalIdPlatnosci ID?, RodzajKontraktu INT, "
     "RodzajSprzedazy INT, TypSprzedazy INT, FakturaRatalna FLAG, TypSprzedazyKlienta INT, "
     "RodzajRachunkuKlienta INT, StatusWydaniaWorkowDRS INT, StatusWysylkiKSeF INT, RodzajWysylkiKSeF INT, "
     "DataWystKSeF TS?, RodzajZakupu INT, TypPlatnosci INT, TypPlatnosciBank INT, RodzajPlatnosci INT, "
     "RozliczenieSieciowe FLAG, StatusReklamacji INT, StatusWezwania INT, InterpretacjaZwrotu INT, "
     "RabatProcentowy AMT, StatusPlanuProdukcji INT, TypPlatnosciTesmaro INT, RodzajMW INT, ObrOpakAutomatyczny FLAG, "
     "DokumentZPlanuProdukcji FLAG, ZerowyVAT FLAG, RodzajKartyPrzewozu INT, WydrukKalkulacjiJakoReceptura FLAG, "
     "PlatnoscSplitPayment FLAG, RodzajPlatnosciBank INT, TypOperacjiSejfowej INT, RodzajFakturyRR INT, "
     "SprzedazDetaliczna FLAG, TypZakupu INT, FakturaZaliczkowa INT, UslugiGastro INT, AutoObrOpakDRS FLAG, DaneWystId ID?, SklepDaneWystId ID?, "
     "SklepKBId ID?, TypRozrachunkuBank INT, JakRozliczacOpakowania INT, "
     "PostepowanieObrOpak INT, ReplikaDokId ID?, ZaplaconoWKasie AMT, ExtKontrId ID?",
     "DokId"},
    // The exchange-rate table of a document, one entry per meaning.
    {"DokKurs", "DokId ID, Znaczenie INT, WalId ID, Kurs RATE, Data DAY?, NrTabeli TXT40", "DokId, Znaczenie"},
    {"Bank", "BankId ID, Nazwa TXT100, Adres TXT200, SWIFT TXT20", "BankId"},
    {"KontoBankowe", "KBId ID, BankId ID?, Numer TXT60, Nazwa TXT100, Typ INT", "KBId"},
    // Additional addresses of a counterparty, numbered from 0.
    {"KontrAdres",
     "KontrId ID, NrAdresu INT, Nazwa TXT200, Ulica TXT100, NrDomu TXT20, NrLokalu TXT20, Kod TXT10, "
     "Miejscowosc TXT60, Fax TXT40, Telefon TXT40, Email TXT100, Komentarz TXT200, Czesc4 TXT100",
     "KontrId, NrAdresu"},
    // Descriptions of a counterparty by meaning (21-30 the texts offered for the free texts).
    {"KontrOpis", "KontrId ID, Znaczenie INT, Tekst TXT", "KontrId, Znaczenie"},
    // Kompensata: the form settles by compensation of mutual debts.
    {"FormaPlatnosci", "FormaId ID, Nazwa TXT60, Skrot TXT20, ZTerminem FLAG, Kompensata FLAG", "FormaId"},
    {"Kraj", "Kod TXT3, Nazwa TXT100", "Kod"},
    // Fees charged with interest notes.
    {"Oplata", "OplataId ID, Nazwa TXT100, Komentarz TXT200", "OplataId"},
    // The company that runs the shops: the counterparty that prints as "Firma".
    {"Firma", "FirmaId ID, KontrId ID", "FirmaId"},
    // Gastronomy services by list kind (0, 1): the service goods item of each VAT code.
    // The issuer's data as they stood from a day on: of a shop (SklepId) or of the company
    // (SklepId -1).
    {"KontrHist",
     "HistId ID, SklepId INT, OdDnia DAY, Nazwa TXT200, Ulica TXT100, NrDomu TXT20, NrLokalu TXT20, Kod TXT10, "
     "Miasto TXT60, NIP TXT20, Bank TXT100, Konto TXT60",
     "HistId"},
    {"UslugaGastro", "Rodzaj INT, Kolejnosc INT, Stawka INT, TowId ID", "Rodzaj, Kolejnosc"},
    // What a settlement (Rozlicza) stores of each settled document: the amount settled, the
    // additional and auxiliary amounts (the auxiliary one may be absent), what was paid and
    // its tax, what is left to pay, the balance, the currency it is paid in (none: the home
    // currency), what the payment is for and a comment.
    {"RozliczaDane",
     "DokId ID, RozliczanyDokId ID, Rozliczenie AMT, DodRozliczenie AMT, PomRozliczenie AMT?, Zaplacono AMT, "
     "ZaplaconoPodatek AMT, DoZaplaty AMT, Saldo AMT, WalIdPlatnosci ID?, ZaCo TXT200, KomentarzWB TXT200",
     "DokId, RozliczanyDokId"},
    // The amounts of a cash-shift document by kind of voucher (Rodzaj 0) or payment card
    // (Rodzaj 1), in the order of Kolejnosc: the opening state on the shift settlement, the
    // closing, settled, collected, paid-in and paid-out amounts on its linked documents.
    {"DokFormaSzczeg", "DokId ID, Rodzaj INT, Kolejnosc INT, Nazwa TXT60, Kwota AMT", "DokId, Rodzaj, Kolejnosc"},
    // The payment split of an invoice: what it is paid, by VAT rate (net and tax), and the same
    // in the document's foreign currency where it has one.
    {"RozbicieZaplaty", "DokId ID, Stawka INT, Netto AMT, Podatek AMT, WalNetto AMT?, WalPodatek AMT?", "DokId, Stawka"},
    // The pay supplements of a payroll list (kind 124) per employee (counterparty), in order.
    {"DodatekWynagr", "DokId ID, KontrId ID, Kolejnosc INT, Nazwa TXT100, Kwota AMT", "DokId, KontrId, Kolejnosc"},
    // The interest a payment demand or an interest note computed, one row per overdue
    // document and rate period: the debt, the yearly rate in percent and the interest.
    {"DokOdsetki",
     "DokId ID, Numer INT, NrDok TXT60, Nazwa TXT100, DataOd DAY?, DataDo DAY?, Zadluzenie AMT, Procent RATE, "
     "Odsetki AMT",
     "DokId, Numer"},
    // The official acknowledgment of receipt (UPO) of the KSeF session that took a document:
    // its header, and the documents it acknowledges in their order.
    {"DokUPO",
     "DokId ID, NazwaPodmiotu TXT200, NumerReferencyjnySesji TXT100, TypKontekstu TXT40, "
     "IdentyfikatorKontekstu TXT60, NazwaStrukturyLogicznej TXT100, KodFormularza TXT60",
     "DokId"},
    {"DokUPODok",
     "DokId ID, Kolejnosc INT, NumerKSeF TXT60, NumerFaktury TXT60, NIPSprzedawcy TXT20, DataWystawienia DAY?, "
     "DataPrzeslania TS?, DataNadaniaNumeru TS?, SkrotDokumentu TXT100",
     "DokId, Kolejnosc"},
    // Excise groups of goods (an excise code and its name).
    {"GrupaAkcyzowa", "GrupaAkcId ID, Kod TXT20, Nazwa TXT100", "GrupaAkcId"},
    // The excise values of a position (DokId, Kolejnosc), one per excise group of its goods
    // (Lp numbers them): one for plain goods, one per group for a set.
    {"PozDokAkcyza", "DokId ID, Kolejnosc INT, Lp INT, GrupaAkcId ID, Wartosc AMT", "DokId, Kolejnosc, Lp"},
    // What a baked product's calculation reads of its goods item: the grammage of one piece
    // (grams) and the quantity of the main component in one batch of its recipe (kg).
    {"TowarKalkulacja", "TowId ID, Gramatura QTY, IloscGlownegoSkladnika QTY", "TowId"},
    // The denominations of a safe operation's envelope (kind 140): per currency symbol the
    // count of each denomination; SklepDokNominal the same of a shop's copy.
    {"DokNominal", "DokId ID, Waluta TXT10, Nominal AMT, Ilosc INT", "DokId, Waluta, Nominal"},
    {"SklepDokNominal", "SklepId ID, SklepDokId ID, Waluta TXT10, Nominal AMT, Ilosc INT",
     "SklepId, SklepDokId, Waluta, Nominal"},
    // A shop's copies of its bank accounts and banks, by the shop's own ids.
    {"SklepKontoBankowe", "SklepId ID, SklepKBId ID, SklepBankId ID?, Numer TXT60, Nazwa TXT100, Typ INT",
     "SklepId, SklepKBId"},
    {"SklepBank", "SklepId ID, SklepBankId ID, Nazwa TXT100, Adres TXT200, SWIFT TXT20", "SklepId, SklepBankId"},
    // A shop's copies of its fees, by the shop's own fee id.
    {"SklepOplata", "SklepId ID, SklepOplataId ID, Nazwa TXT100, Komentarz TXT200", "SklepId, SklepOplataId"},
};

const std::size_t kIleTablicDokumentow = std::size(kTablesDokumentow);

}  // namespace kvschema
