// The suite schema as data: one row per table, its columns with logical types, its key and
// indexes. Logical types: ID, INT, FLAG (integers), DAY, TS (dates), QTY, PRICE, RATE, AMT
// (numbers), TXT or TXTn (text). A trailing "?" makes a column nullable without a default
// (numbers otherwise default to 0). "GEN(col)" is a column computed from another.
#include <sstream>

#include "db/Schema.h"
#include "db/SchemaTableDef.h"

namespace kvschema {
namespace {

// One row per table: its name, comma-separated "Name TYPE" column specs, and its key columns.
// SchemaDDL splits the specs on commas, so no spec may contain one, and a GEN(...) source is a
// single column. No foreign keys are written, so this order only sets the order of the CREATE
// TABLE statements, which come before those of kTablesDokumentow.
const TableDef kTables[] = {
    // documents
    {"Dok",
     "DokId ID, TypDok INT, Data DAY, KolejnyWDniu INT, DataDod TS?, DataPom TS?, NrDok TXT60, Aktywny FLAG, "
     "MagId ID, UzId ID, PoziomCen INT, Opcja1 INT, Opcja2 INT, Opcja3 INT, Opcja4 INT, Opcja5 INT, Opcja6 INT, "
     "Opcja7 INT, Opcja8 INT, Opcja9 INT, Param1 INT, Param2 INT, Param3 INT, Param4 INT, Param5 INT, Param6 INT, "
     "CenyZakBrutto FLAG, CenySpBrutto FLAG, Netto AMT, Podatek AMT, NettoDet AMT, PodatekDet AMT, NettoMag AMT, "
     "PodatekMag AMT, Razem AMT, NettoUslugi AMT, PodatekUslugi AMT, NettoDetUslugi AMT, PodatekDetUslugi AMT, "
     "NettoMagUslugi AMT, PodatekMagUslugi AMT, Kwota1 AMT, Kwota2 AMT, Kwota3 AMT, Kwota4 AMT, Kwota5 AMT, "
     "Kwota6 AMT, Kwota7 AMT, Kwota8 AMT, Kwota9 AMT, Kwota10 AMT, Kwota11 AMT, Kwota12 AMT?, Kwota13 AMT, "
     "Kwota14 AMT, Kwota15 AMT, Kwota16 AMT, DoZaplaty AMT, Zaplacono AMT, TerminPlat INT, Zmiana TS?",
     "DokId"},
    {"PozDok",
     "DokId ID, Kolejnosc INT, TowId ID, TypPoz INT, TypTowaru INT, Stawka INT, IloscPlus QTY, IloscMinus QTY, "
     "Wartosc AMT, CenaDet PRICE, CenaMag PRICE, Netto AMT?, Podatek AMT?, CenaPoRabacie PRICE, "
     "CenaPrzedRabatem PRICE, RabatProcentowy AMT, CenaDomyslna PRICE, IloscRzeczywista QTY, "
     "WpisanoIloscRzeczywista FLAG, WartoscJakWpisano AMT, SledzeniePartii INT",
     "DokId, Kolejnosc"},
    {"DokKontr", "DokId ID, KontrId ID", "DokId"},
    {"DokDodKth", "DokId ID, Znaczenie INT, KontrId ID", "DokId, Znaczenie"},
    {"DokKasa", "DokId ID, KasaId ID", "DokId"},
    // The option of the link (read as the following document's option); not named Opcja4, which
    // the position queries read unqualified beside Zaleznosc.
    {"Zaleznosc", "DokId ID, PoprzedniDokId ID, OpcjaZal INT", "DokId"},
    // Per settled row: its options, the commission and interest it carries, what was paid
    // and for what.
    {"Rozlicza",
     "DokId ID, RozliczanyDokId ID, Kwota AMT, Opcja2 INT, Opcja6 INT, Prowizja AMT, Odsetki AMT, Zaplacono AMT, "
     "ZaCo TXT",
     "DokId, RozliczanyDokId"},
    {"RozbicieDok", "DokId ID, Stawka INT, Netto AMT, Podatek AMT, NettoDet AMT, PodatekDet AMT", "DokId, Stawka"},
    {"TekstDok", "DokId ID, Znaczenie INT, Tekst TXT", "DokId, Znaczenie"},
    {"TekstPoz", "DokId ID, Kolejnosc INT, Znaczenie INT, Tekst TXT", "DokId, Kolejnosc, Znaczenie"},
    {"DokWaluta", "DokId ID, WalId ID, WalKwota AMT, DokKwota AMT, Kurs RATE", "DokId, WalId"},
    // goods, stock and their dictionaries
    {"Towar",
     "TowId ID, Nazwa TXT200, Skrot TXT60, Kod TXT40, Indeks1 TXT40, Indeks2 TXT40, TypTowaru INT, "
     "SledzPartii INT, JMId ID, AsId ID, KatId ID?, ArtId ID?, Producent ID, Stawka INT, CenaDet PRICE, "
     "CenaHurt PRICE, CenaNoc PRICE, CenaDod PRICE, CenaEw PRICE, Marza AMT, IleWZgrzewce QTY, IleWCalosci QTY, "
     "CenaOtwarta INT, TermWazn INT, Aktywny FLAG, NowoscOd DAY?, NowoscPrzez INT?, StatusZam INT, Opis1 TXT, "
     "Opis2 TXT, Opis3 TXT, Opis4 TXT, Waga INT, Szerokosc INT, Wysokosc INT, Glebokosc INT, Rezerwa1 TXT, "
     "NazwaWSI TXT200, CKU TXT40, KodCN TXT20, KodSklepu TXT40, KrajPochodzenia TXT60, Lokalizacja TXT60, "
     "KodDlaZamowien TXT40, NajnizszeCenySp TXT",
     "TowId"},
    {"Istw", "TowId ID, MagId ID, StanMag QTY, CenaMag PRICE, StanMin QTY, StanMax QTY", "TowId, MagId"},
    {"JM", "JMId ID, Nazwa TXT20, Precyzja INT", "JMId"},
    {"Asort", "AsId ID, Nazwa TXT100, Param1 INT?, AsIdNadrz ID?", "AsId"},
    {"Artykul", "ArtId ID, ArtNazwa TXT100, Nazwa GEN(ArtNazwa)", "ArtId"},
    {"Kategoria", "KatId ID, Nazwa TXT100", "KatId"},
    {"Vat", "Stawka INT", "Stawka"},
    {"Parametr", "ParId ID, Nazwa TXT100", "ParId"},
    {"ParWartosc", "ParId ID, Wartosc INT, KolejnoscListy INT, Tekst TXT", "ParId, Wartosc"},
    {"TowWartosc", "TowId ID, ParId ID, Wartosc INT", "TowId, ParId"},
    {"TowIntParam", "TowId ID, Znaczenie INT, Param INT", "TowId, Znaczenie"},
    {"KodDod", "TowId ID, Kolejnosc INT, Kod TXT40", "TowId, Kolejnosc"},
    {"Notatki", "TowId ID, Kolejnosc INT, Tekst TXT", "TowId, Kolejnosc"},
    {"HarmWpis", "HarmId ID, Opcje INT, WaznyOd DAY?, WaznyDo DAY?", "HarmId"},
    {"HarmCeny", "HarmId ID, TowId ID", "HarmId, TowId"},
    // A batch of goods with its delivery (date, number, supplier), expiry, four descriptions,
    // net purchase price, the quantity delivered and what is left of it; RozPrtMag: the
    // batches of a position (Znaczenie 0) with the quantity each gives and the batch's stock
    // before and after the position.
    {"PrtMag",
     "PMId ID, TowId ID, NrPartii TXT60, DataDostawy DAY?, NrDostawy TXT60, DataWaznosci DAY?, DostawcaId ID?, "
     "DodOpis1 TXT100, DodOpis2 TXT100, DodOpis3 TXT100, DodOpis4 TXT100, CenaZak PRICE, Dostarczono QTY, "
     "Pozostalo QTY",
     "PMId"},
    {"RozPrtMag", "PMId ID, TowId ID, DokId ID, Kolejnosc INT, Znaczenie INT, Ilosc QTY, StanPocz QTY, StanKonc QTY",
     "PMId, TowId, DokId, Kolejnosc, Znaczenie"},
    // counterparties, places, users, money
    {"Kontrahent",
     "KontrId ID, Nazwa TXT200, Skrot TXT60, Kod TXT10, Ulica TXT100, Miasto TXT60, NIP TXT20, KodKontr TXT40, "
     "NrAnalityki TXT40, KodKarty TXT40, Bank TXT100, Konto TXT40, Telefon TXT40, Odbiorca FLAG, Dostawca FLAG, "
     "Producent FLAG, RabatOdb AMT, RabatDost AMT, TermPlatOdb INT, TermPlatDost INT, Zmiana TS?, NrDomu TXT20, "
     "NrLokalu TXT20, Fax TXT40, Email TXT100, NaPrzelewie1 TXT100, NaPrzelewie2 TXT100, Pesel TXT20, "
     "OsobaFizyczna FLAG, Zapomniana FLAG",
     "KontrId"},
    {"Magazyn", "MagId ID, Nazwa TXT100, Opis TXT", "MagId"},
    {"Kasa", "KasaId ID, Nazwa TXT100, Rodzaj INT", "KasaId"},
    {"Uzytkownik", "UzId ID, Identyfikator TXT40, Nazwisko TXT100, NrKasjera INT", "UzId"},
    {"Uprawnienie", "UzId ID, Rodzaj INT", "UzId, Rodzaj"},
    {"UzytkownikMagazyn", "UzId ID, MagId ID", "UzId, MagId"},
    // the shops a user is limited to; a user without rows works with every shop
    {"UzytkownikSklep", "UzId ID, SklepId ID", "UzId, SklepId"},
    // the tills blocked for a user (left out of the user's till choices)
    {"UzytkownikKasa", "UzId ID, KasaId ID", "UzId, KasaId"},
    // counterparty parameters (Rodzaj 0: general)
    {"KthParam", "KthParamId ID, Nazwa TXT100, Rodzaj INT", "KthParamId"},
    {"Waluta", "WalId ID, Kod TXT10, Nazwa TXT60, Skrot1 TXT20, Skrot100 TXT20, Znaczenie INT, Aktywny FLAG", "WalId"},
    {"FormaPlatnVarnok7", "FormaId ID, Nazwa TXT60, Typ INT", "FormaId"},
    {"Lotnisko", "Kod TXT10, Nazwa TXT100", "Kod"},
    {"Sklep",
     "SklepId ID, NrSklepu INT, DataBO DAY?, KolejnyWDniuBO INT, OstImport TS?, OkrZamkniety DAY?, MagId ID?, Rola INT",
     "SklepId"},
    // shop copies
    {"SklepDok",
     "SklepId ID, SklepDokId ID, DokId ID?, SklepKontrId ID?, SklepMagId ID, SklepKasaId ID?, SklepUzId ID, "
     "TypDok INT, Data DAY, DataDod TS?, DataPom TS?, KolejnyWDniu INT, NrDok TXT60, Aktywny FLAG, Opcja1 INT, "
     "Opcja2 INT, Opcja3 INT, Opcja4 INT, Netto AMT, Podatek AMT, NettoDet AMT, PodatekDet AMT, NettoMag AMT, "
     "PodatekMag AMT, Razem AMT, NettoUslugi AMT, PodatekUslugi AMT, NettoDetUslugi AMT, PodatekDetUslugi AMT, "
     "NettoMagUslugi AMT, PodatekMagUslugi AMT, Kwota1 AMT, Kwota2 AMT, Kwota3 AMT, Kwota4 AMT, Kwota5 AMT, "
     "Kwota6 AMT, Kwota7 AMT, Kwota8 AMT, Kwota9 AMT, Kwota10 AMT, Kwota11 AMT",
     "SklepId, SklepDokId"},
    {"SklepPozDok",
     "SklepId ID, SklepDokId ID, Kolejnosc INT, SklepTowId ID, SklepKasaId ID?, TypPoz INT, TypTowaru INT, "
     "Stawka INT, IloscPlus QTY, IloscMinus QTY, Wartosc AMT, CenaDet PRICE, CenaMag PRICE, Netto AMT?, Podatek AMT?",
     "SklepId, SklepDokId, Kolejnosc"},
    {"SklepTowar", "SklepId ID, SklepTowId ID, TowId ID", "SklepId, SklepTowId"},
    {"SklepKontr", "SklepId ID, SklepKontrId ID, KontrId ID", "SklepId, SklepKontrId"},
    {"SklepDost", "SklepId ID, SklepTowId ID, SklepKontrId ID", "SklepId, SklepTowId, SklepKontrId"},
    {"SklepMagazyn", "SklepId ID, SklepMagId ID, MagId ID?, Nazwa TXT100", "SklepId, SklepMagId"},
    {"SklepKasa", "SklepId ID, SklepKasaId ID, Nazwa TXT100", "SklepId, SklepKasaId"},
    {"SklepIstw", "SklepId ID, SklepTowId ID, StanMag QTY", "SklepId, SklepTowId"},
    {"SklepUzytkownik", "SklepId ID, SklepUzId ID, Identyfikator TXT40, Nazwisko TXT100, NrKasjera INT",
     "SklepId, SklepUzId"},
    {"SklepUprawnienie", "SklepId ID, SklepUzId ID, Rodzaj INT", "SklepId, SklepUzId, Rodzaj"},
    {"SklepTekstDok", "SklepId ID, SklepDokId ID, Znaczenie INT, Tekst TXT", "SklepId, SklepDokId, Znaczenie"},
    {"SklepRozbicieDok", "SklepId ID, SklepDokId ID, Stawka INT, Netto AMT, Podatek AMT, NettoDet AMT, PodatekDet AMT",
     "SklepId, SklepDokId, Stawka"},
    {"SklepDokWaluta", "SklepId ID, SklepDokId ID, SklepWalId ID, WalKwota AMT, DokKwota AMT, Kurs RATE",
     "SklepId, SklepDokId, SklepWalId"},
    {"SklepWaluta", "SklepId ID, SklepWalId ID, Kod TXT10", "SklepId, SklepWalId"},
    {"SklepZaleznosc", "SklepId ID, SklepDokId ID, PoprzedniSklepId ID, PoprzedniSklepDokId ID", "SklepId, SklepDokId"},
    {"SklepRozlicza", "SklepId ID, SklepDokId ID, RozliczanySklepId ID, RozliczanySklepDokId ID",
     "SklepId, SklepDokId, RozliczanySklepId, RozliczanySklepDokId"},
    // configuration sets and numbered parameters (ParGrupa = set name)
    {"KontoEmail",
     "EdId ID, Serwer TXT200, Port INT, Zabezpieczenie INT, Login TXT200, Haslo TXT255, AdresNadawcy TXT200, "
     "NazwaNadawcy TXT200, Domyslne FLAG",
     "EdId"},
    {"Konfig", "ParGrupa TXT100, ParNazwa TXT100, ParWartosc TXT255?, Kolejnosc INT, Zmiana TS?", "ParGrupa, ParNazwa"},
    // personal-data consents: a consent with its current version, and the text of each version
    {"Zgoda", "ZgodaId ID, Nazwa TXT200, Komentarz TXT, Wersja TXT20", "ZgodaId"},
    {"ZgodaWersja", "ZgodaId ID, Wersja TXT20, Tekst TXT", "ZgodaId, Wersja"},
};

// One non-unique index; columns is copied verbatim between the parentheses of CREATE INDEX.
struct IndexDef {
  const char* name;
  const char* table;
  const char* columns;
};

// Created after every table, so an entry may name a table from kTables or kTablesDokumentow.
const IndexDef kIndexes[] = {
    {"IxDokDataKol", "Dok", "Data, KolejnyWDniu"},
    {"IxDokTypAktData", "Dok", "TypDok, Aktywny, Data"},
    {"IxDokMagData", "Dok", "MagId, Data"},
    {"IxPozDokTow", "PozDok", "TowId"},
    {"IxZaleznoscPoprz", "Zaleznosc", "PoprzedniDokId"},
    {"IxRozliczaRozl", "Rozlicza", "RozliczanyDokId"},
    {"IxTowarAs", "Towar", "AsId"},
    {"IxKonfigZmiana", "Konfig", "Zmiana"},
};

// Strips only spaces, not tabs or newlines. An empty or all-space string gives "", since a is then
// npos; otherwise b is at least a, so "  Data DAY " gives "Data DAY".
std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(' ');
  size_t b = s.find_last_not_of(' ');
  return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// Turns one spec such as "Netto AMT?" into a column definition in the PostgreSQL dialect when pg
// is set, else in SQLite's; soleIntKey replaces the mapped type with an inline integer primary
// key. Throws on a type it does not know.
std::string ColumnDDL(const std::string& spec, bool pg, bool soleIntKey) {
  // A spec without a space keeps the whole string as the name, and find's npos plus one wraps to
  // 0, so the type is the whole spec too; "Foo" thus reaches the unknown-type throw.
  std::string name = spec.substr(0, spec.find(' '));
  std::string type = Trim(spec.substr(spec.find(' ') + 1));
  // The "?" is removed before the type is matched, so "TS?" is handled as "TS" and only later
  // affects the default.
  bool nullable = !type.empty() && type.back() == '?';
  if (nullable) type.pop_back();
  // "GEN(ArtNazwa)" has 13 characters; substr(4, 8) gives "ArtNazwa". Generated columns return
  // here, with no default or key handling: stored varchar on PostgreSQL, virtual TEXT on SQLite.
  if (type.rfind("GEN(", 0) == 0) {
    std::string src = type.substr(4, type.size() - 5);
    return name + (pg ? " varchar GENERATED ALWAYS AS (" + src + ") STORED" : " TEXT GENERATED ALWAYS AS (" + src + ") VIRTUAL");
  }
  std::string sql;
  bool number = false;
  // ID, INT and FLAG all map to a plain integer; nothing limits FLAG to particular values.
  if (type == "ID" || type == "INT" || type == "FLAG") {
    sql = pg ? "integer" : "INTEGER";
    number = true;
  } else if (type == "DAY") {
    // SQLite has no date type, so DAY is TEXT whose CHECK accepts NULL or the YYYY-MM-DD shape:
    // '2024-01-01' passes, '2024-1-1' is rejected.
    sql = pg ? "date" : "TEXT CHECK (" + name + " IS NULL OR " + name + " GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]')";
  } else if (type == "TS") {
    // Timestamps keep milliseconds on PostgreSQL; on SQLite they are unchecked TEXT.
    sql = pg ? "timestamp(3)" : "TEXT";
  } else if (type == "QTY" || type == "PRICE" || type == "RATE") {
    // Quantities, prices and rates keep six decimals on PostgreSQL and amounts four; SQLite gives
    // all of them NUMERIC affinity without a fixed scale.
    sql = pg ? "numeric(19,6)" : "NUMERIC";
    number = true;
  } else if (type == "AMT") {
    sql = pg ? "numeric(19,4)" : "NUMERIC";
    number = true;
  } else if (type.rfind("TXT", 0) == 0) {
    // "TXT60" gives length "60" and varchar(60), while bare "TXT" gives unbounded varchar; SQLite
    // always gets TEXT, so the length has no effect there.
    std::string len = type.substr(3);
    sql = pg ? (len.empty() ? "varchar" : "varchar(" + len + ")") : "TEXT";
  } else {
    // SchemaDDL builds every statement before UtworzSchemat executes any, so an unknown type
    // aborts before the database is touched.
    throw EORXExceptionBase(orxBladSQL, AnsiString("Nieznany typ kolumny ") + AnsiString(spec));
  }
  // Checked after the type mapping, so an unknown type still throws. On SQLite an INTEGER PRIMARY
  // KEY column is the rowid alias and gets a value when an insert omits it; on PostgreSQL it is a
  // plain integer key with no generated value and no DEFAULT 0.
  if (soleIntKey) return name + (pg ? " integer PRIMARY KEY" : " INTEGER PRIMARY KEY");
  std::string out = name + " " + sql;
  // Only non-nullable numbers get DEFAULT 0, so inserts may leave them out: "Wartosc AMT" becomes
  // "Wartosc NUMERIC DEFAULT 0", while "Netto AMT?" becomes "Netto NUMERIC". No column gets NOT
  // NULL, so the "?" only decides the default.
  if (number && !nullable) out += " DEFAULT 0";
  return out;
}

}  // namespace

// Returns the statements in execution order: on PostgreSQL the round helper first, then one CREATE
// TABLE per table, kTables before kTablesDokumentow, then the indexes. Any engine value other than
// silnikPostgreSQL gets the SQLite dialect. CREATE TABLE has no IF NOT EXISTS, so executing these
// on a database that already has the tables fails.
std::vector<std::string> SchemaDDL(TORXBazaDanych::TSilnik silnik) {
  bool pg = silnik == TORXBazaDanych::silnikPostgreSQL;
  std::vector<std::string> out;
  // CREATE OR REPLACE lets this statement run again on a database that already has the function.
  if (pg) {
    // round() of a double, which PostgreSQL has only for numeric.
    out.push_back(
        "CREATE OR REPLACE FUNCTION round(double precision, integer) RETURNS double precision "
        "LANGUAGE sql IMMUTABLE AS 'select round($1::numeric, $2)::double precision'");
  }
  // Pointers let both arrays go through one loop without copying rows; kIleTablicDokumentow
  // supplies the second array's length, which its extern declaration leaves unbounded.
  std::vector<const TableDef*> tables;
  for (const TableDef& t : kTables) tables.push_back(&t);
  for (std::size_t i = 0; i < kIleTablicDokumentow; ++i) tables.push_back(&kTablesDokumentow[i]);
  for (const TableDef* pt : tables) {
    const TableDef& t = *pt;
    std::string key = t.key;
    // A key without a comma names one column: "DokId" is sole, "DokId, Kolejnosc" is not.
    bool soleKey = key.find(',') == std::string::npos;
    std::vector<std::string> cols;
    std::stringstream ss(t.columns);
    std::string c;
    while (std::getline(ss, c, ',')) cols.push_back(Trim(c));
    std::vector<std::string> parts;
    bool keyWritten = false;
    for (const std::string& col : cols) {
      std::string name = col.substr(0, col.find(' '));
      std::string type = Trim(col.substr(col.find(' ') + 1));
      // The type is compared before its "?" is stripped, so only a sole key of exactly ID or INT
      // is inlined: Vat's "Stawka INT" becomes INTEGER PRIMARY KEY, while Lotnisko's "Kod TXT10"
      // or an "ID?" key falls back to the trailing clause.
      bool soleIntKey = soleKey && name == key && (type == "ID" || type == "INT");
      parts.push_back(ColumnDDL(col, pg, soleIntKey));
      // Remembers the inlined key so it is not declared a second time below, since a table may
      // have only one primary key.
      keyWritten = keyWritten || soleIntKey;
    }
    // The key text is copied verbatim, e.g. "PRIMARY KEY (DokId, Kolejnosc)" for PozDok.
    if (!keyWritten) parts.push_back("PRIMARY KEY (" + key + ")");
    std::string sql = std::string("CREATE TABLE ") + t.name + " (\n";
    // Each part goes on its own indented line, with a comma after all but the last; on SQLite
    // DokKontr becomes "CREATE TABLE DokKontr (\n  DokId INTEGER PRIMARY KEY,\n  KontrId INTEGER
    // DEFAULT 0\n)".
    for (size_t i = 0; i < parts.size(); ++i) sql += "  " + parts[i] + (i + 1 < parts.size() ? ",\n" : "\n");
    sql += ")";
    out.push_back(sql);
  }
  // Indexes come after every CREATE TABLE, so each indexed table already exists when its index is
  // created.
  for (const IndexDef& ix : kIndexes)
    out.push_back(std::string("CREATE INDEX ") + ix.name + " ON " + ix.table + " (" + ix.columns + ")");
  return out;
}

}  // namespace kvschema
