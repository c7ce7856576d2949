/*
 * Maps numbers to display names for the filter's document lists and goods-choice modes. Each list
 * is an array, and the position in it is the number asked for. Z checks the range, then Tekst
 * turns a row into text: a language text from kSekcja when the row has an identifier, the plain
 * text otherwise. Only purchase documents have a name for numbers outside their list.
 */
#include "reports/filter/names/NazwyRapFiltra.h"

#include <cstdint>

#include "platform/brk/MLgTools.h"

namespace {

const char* const kSekcja = "OrxRap_robrmagl";

// A name: a language text (identifier and default) or, without an identifier, a plain text.
struct Nazwa {
  // Null means the text is shown as written, untranslated.
  const char* id;
  const char* tekst;
};

// The document number is the position, not the identifier's suffix; identifiers run out of order
// (return_00020 sits at 25, return_00016 at 29). So NazwaRapDokSprzedazy(16) gives "Wydanie
// prezentu" under return_00017. The list has 42 rows, and rows 36 to 41 have no identifier.
const Nazwa kDokSprzedazy[] = {
    {"return", "rachunki na potrzeby własne"},
    {"return_00001", "faktury własne"},
    {"return_00002", "faktury korygujące"},
    {"return_00003", "zwroty luźne"},
    {"return_00004", "sprzedaż na kasach"},
    {"return_00005", "paragony własne"},
    {"return_00006", "zwroty do paragonów (przychodowe)"},
    {"return_00007", "MW w cenach sprzedaży"},
    {"return_00008", "MW w cenach zakupu"},
    {"return_00009", "WZ luźne"},
    {"return_00010", "straty"},
    {"return_00011", "RW"},
    {"return_00012", "receptury"},
    {"return_00013", "MW centralne"},
    {"return_00014", "Obrót opakowaniami"},
    {"return_00015", "Korekta FIFO"},
    {"return_00017", "Wydanie prezentu"},
    {"return_00018", "Przesunięcie MM (rozchodowe)"},
    {"return_00019", "Faktury do paragonów"},
    {"return_00021", "Sprzedaż winiet"},
    {"return_00022", "Zwrot winiet"},
    {"return_00023", "Przesunięcie - przecena"},
    {"return_00024", "Przesunięcie - gratisy"},
    {"return_00025", "Luźne rozbieżności z wydania"},
    {"return_00026", "Zmiany Stawki VAT"},
    {"return_00020", "WZ wszystkie"},
    {"return_00027", "Zwroty wciągnięte na faktury"},
    {"return_00028", "Rozbieżności z wydania wciągnięte na faktury"},
    {"return_00029", "WZ wciągnięte na faktury"},
    {"return_00016", "Korekta partii"},
    {"return_00030", "MW"},
    {"NazwaRapreturn", "Wszystkie rozbieżności z wydania"},
    {"NazwaRapreturn_00001", "Wszystkie zwroty odb"},
    {"NazwaRapreturn_00002", "Przeceny"},
    {"NazwaRapreturn_00004", "WZ-ki paragonowe"},
    {"NazwaRapreturn_00003", "Obrót opakowań na fakturze do paragonu"},
    {nullptr, "obrót opakowaniami DRS"},
    {nullptr, "obrót opakowaniami wewnętrzny"},
    {nullptr, "obrót opakowaniami DRS wewnętrzny "},
    {nullptr, "worek DRS"},
    {nullptr, "zamówienie od odbiorcy"},
    {nullptr, "faktura pro-forma"},
};

// 23 rows, numbered 0 to 22; rows 20 to 22 have no identifier.
const Nazwa kDokZakupu[] = {
    {"return_00031", "PZ"},
    {"return_00032", "zwroty dostawców"},
    {"return_00035", "MP powiązany z MW lub luźny"},
    {"return_00036", "rozbieżności dostaw"},
    {"return_00037", "PW"},
    {"return_00038", "Receptura"},
    {"return_00039", "Wymiana towaru (wydanie)"},
    {"return_00040", "Remanent"},
    {"return_00041", "Bilans otwarcia"},
    {"return_00042", "Obrót opakowaniami"},
    {"return_00043", "Przesunięcie MM (przychodowe)"},
    {"return_00034", "rozliczenie prasy"},
    {"return_00045", "Przesunięcia - przecena"},
    {"return_00046", "Przesunięcia - gratisy"},
    {"return_00047", "MP powiązany z dok. Wymiany towaru u Dostawcy"},
    {"return_00044", "Dostawa prasy"},
    {"return_00048", "Zmiany stawki VAT"},
    {"return_00033", "dostawa paliwa"},
    {"return_00049", "Korekta partii"},
    {"return_00050", "MP"},
    {nullptr, "Obrót opakowaniami DRS"},
    {nullptr, "Obrót opakowaniami wewnętrzny"},
    {nullptr, "Obrót opakowaniami DRS wewnętrzny"},
};

// No row has an identifier, so none of these names goes through the language lookup.
const Nazwa kDokWewn[] = {
    {nullptr, "Przesunięcie MM"},
    {nullptr, "RW"},
    {nullptr, "Straty"},
    {nullptr, "Przesunięcia - przecena"},
    {nullptr, "Przesunięcia - gratisy"},
    {nullptr, "Remanent"},
    {nullptr, "PW"},
    {nullptr, "Sprzedaż winiet"},
    {nullptr, "Zwrot winiet"},
};

// 18 rows for modes 0 to 17. NazwaRapWyboru(15) gives "grupowane w artykuły" and
// NazwaRapWyboru(17) gives "grupowanie wg magazynów", matching the modes WyboryRodzaju adds for
// articles and for warehouses.
const Nazwa kWybory[] = {
    {"return_00052", "wybiorę z listy"},
    {"return_00053", "wszystkie z asortymentów"},
    {"return_00054", "grupowane w asortymenty"},
    {"return_00056", "grupowane w kategorie"},
    {"return_00057", "grupowanie wg producentów"},
    {"return_00058", "wszystkie z dokumentu"},
    {"return_00059", "grupowane wg użytkowników"},
    {"return_00060", "z dokumentu dostawy komisowo"},
    {"return_00061", "grupowane wg dni"},
    {"return_00062", "grupowane wg tygodni"},
    {"return_00063", "grupowane wg miesięcy"},
    {"return_00064", "grupowane wg parametrów"},
    {"return_00065", "grupowane wg dostawców"},
    {"return_00066", "grupowane wg promocji"},
    {"return_00067", "grupowanie wg dostawcy"},
    {"return_00055", "grupowane w artykuły"},
    {"return_00068", "grupowanie wg kas"},
    {"return_00069", "grupowanie wg magazynów"},
};

AnsiString Tekst(const Nazwa& n) {
  if (!n.id) return AnsiString(n.tekst);
  // The row's own text is passed as the lookup's default.
  return TMLgTools::GetString(kSekcja, n.id, 0, n.tekst);
}

// N is taken from the array's type, so a row added to a list extends its range with no other
// change. Example: NazwaRapDokZakupu(23) is out of range for the 23 rows and falls back to
// return_00051 "PZ", while NazwaRapDokWewn(-1) gives an empty string.
template <size_t N>
AnsiString Z(const Nazwa (&tabela)[N], int numer, const Nazwa* pozaZakresem) {
  // As an unsigned number: every negative value is out of range too.
  if (static_cast<uint32_t>(numer) >= N) return pozaZakresem ? Tekst(*pozaZakresem) : AnsiString();
  return Tekst(tabela[numer]);
}

// The fallback name for purchase-document numbers outside kDokZakupu. It shares the default "PZ"
// with row 0 but has an identifier of its own.
const Nazwa kZakupPozaZakresem = {"return_00051", "PZ"};

}  // namespace

AnsiString NazwaRapDokSprzedazy(int numer) { return Z(kDokSprzedazy, numer, nullptr); }
AnsiString NazwaRapDokZakupu(int numer) { return Z(kDokZakupu, numer, &kZakupPozaZakresem); }
AnsiString NazwaRapDokWewn(int numer) { return Z(kDokWewn, numer, nullptr); }
AnsiString NazwaRapWyboru(int wybor) { return Z(kWybory, wybor, nullptr); }
