/*
 * Turns a numeric resource id into Czech interface text from one constant table compiled into the
 * program. LoadString finds the entry, and CommandPrompt and CommandTooltip both go through it and
 * cut the text at its first line break. The table is never written after compilation, so calls
 * need no set-up and may come in any order. An id that is not in the table yields empty text at
 * each of the three functions, not an error.
 */
#include "resources/strings.h"

namespace tebo {

namespace {

// One row of the table. Rows are found by comparing ids one after another, so they may stand in
// any order (32845 comes before 32771), but each id must occur once: a second row with the same id
// would never be reached.
struct Entry {
    // Plain integer matched exactly; callers pass the same number, so changing it here breaks the
    // lookup for them.
    int id;
    // Views a string literal, which lives as long as the program. Markers such as %1 and %2 are
    // stored as they are and come back unreplaced, so the caller has to fill them in.
    std::string_view text;
};

// Command strings are "status prompt\ntooltip".
constexpr Entry kStrings[] = {
    {128, "Revuvera\n\nTebo\n\n\nTebo.Document\nTebo Document"},
    {57344, "tebo"},
    {57345, "Ready"},
    {57600, "Zruší všechna data - díry i vrtáky\nZrušit vše"},
    {57601, "Otevře soubor dat vrtačky\nOtevřít"},
    {57603, "Uloží aktivní soubor dat\nUložit"},
    {57604, "Uloží soubor dat pod novým jménem\nUložit jako"},
    {57643, "Zrušení poslední úpravy\nZpět"},
    {57664, "Zobrazí informace o programu, číslo verze a copyright\nO aplikaci"},
    {57665, "Ukončí program\nKonec"},
    {32845, "Otevře návod k programu v prohlížeči\nNávod"},
    {32771, "Otevře soubor dat vrtáků\nOtevřít vrtáky"},
    {32772, "Uloží soubor dat vrtáků\nUložit vrtáky"},
    {32773, "Uloží soubor vrtáků pod novým jménem\nUložit vrtáky jako"},
    {32837, "Export vrtacích dat do souborů pro vrtačku LPKF"},
    {32838, "Export souborů ve formátu HPGL pro vrtačku LPKF"},
    {32774, "Načte vrtací data ze souboru ve formátu Excellon\nImport Excellon"},
    {32839, "Export vrtacích dat do souboru ve formátu Excellon"},
    {32841, "Export vrtacího programu v G-kódu pro grbl, LinuxCNC a Mach\nExport G-kódu"},
    {32842, "Uloží vrtací mapu desky do souboru PDF"},
    {57607, "Vytiskne vrtací mapu desky s tabulkou vrtáků\nTisk vrtací mapy"},
    {57609, "Zobrazí vrtací mapu tak, jak bude vytištěna\nNáhled tisku"},
    {32777, "Seřadí pořadí vrtání děr podle souřadnice X\n Seřazení souřadnic podle osy X"},
    {32778, "Seřadí pořadí vrtání děr podle souřadnice Y\n Seřazení souřadnic podle osy Y"},
    {32779, "Provede částečnou optimalizaci seřazení děr\nSuboptimalizace"},
    {32840, "Zkrátí dráhu vrtání každého vrtáku\nOptimalizace dráhy"},
    {32780, "Zamění souřadnice X a Y každé díry\nVýměna souřadnic X a Y"},
    {32781, "Posune souřadnice všech děr o zadanou hodnotu\nPosuv souřadnic X a Y"},
    {32782, "Překlopí Y-ové souřadnice děr kolem osy X\nPřeklopení kolem osy X"},
    {32783, "Překlopí X-ové souřadnice děr kolem osy Y\nPřeklopení kolem osy Y"},
    {32784, "Natažení nebo zkrácení souřadnic v zadaném směru\nKorekce rozměrů X a Y"},
    {32785, "Vícenásobné opakování motivu v ose X a/nebo Y\nPanelizace"},
    {32786, "Vyhledání / smazání děr do zadané vzdálenosti\nKontrola a mazání duplicit"},
    {32788, "Přidání kontrolních děr za okrajem desky\nKontrolní díry"},
    {32811, "Přidání označení zakázky\nČíslo zakázky"},
    {32789, "Sjednotí data vrtáků s podobným průměrem\nSjednocení vrtáků"},
    {32812, "Doplní díry na předvrtání velkých průměrů\nPředvrtání velkých průměrů"},
    {32813, "Zruší výběr všech děr\nZrušit výběr"},
    {32814, "Smaže všechny označené díry\nSmazat vybrané"},
    {32796, "Informace o vrtácích a dírách"},
    {32795, "Nastavení zobrazení děr - barvy"},
    {32798, "Nastavení parametrů programu"},
    {32790, "Umožní zadat měřítko zobrazení\nZadat"},
    {32791, "Zvětší měřítko zobrazení o jeden krok\nZvětšit"},
    {32792, "Zmenší měřítko zobrazení o jeden krok\nZmenšit"},
    {32793, "Upraví měřítko zobrazení na skutečnou velikost\n100%"},
    {32794, "Upraví měřítko tak, aby se zabrazila všechna data\nVše"},
    {59392, "Zobrazí nebo skryje panel nástrojů\nPřepíná panel nástrojů"},
    {59393, "Zobrazí nebo skryje stavový řádek\nPřepíná stavový řádek"},
    {59142, "100000,100000"},
    {59143, "  100 %"},
    {59137, "CAP"},
    {59138, "NUM"},
    {59139, "SCRL"},
    {33001, "Uložit změněný soubor %1 ?"},
    {33005, "Parametry"},
    {33006, "Nesprávně zadaná hodnota"},
    {33008, "Posuv nesmí být záporný !"},
    {33009, "Počet motivů nesmí být záporný !"},
    {33010, "Alespoň jeden posuv musí být nenulový !"},
    {33011, "Při nulovém posuvu musí být jen jeden motiv !"},
    {33012, "Je-li v ose jeden motiv, posuv musí být nulový !"},
    {33013, "Počet kopií nesmí být nulový !"},
    {33015, "Posuv meší než 10 mm ! Pokračovat ?"},
    {33016, "Panel by měl víc než %1 děr, tolik se do paměti nevejde. Data nebyla změněna."},
    {33017, "Na panel nestačí paměť, data nebyla změněna."},
    {33050, "Obnovit neuložená data souboru %1 z %2 ?"},
    {33051, "Záložní soubor %1 nelze zapsat, soubor nebyl uložen."},
    {33000, "Vrták T%1 není definován, operace nebude provedena."},
    {33003, "Nejsou načteny žádné diry, operace nebude provedena"},
    {33004, "Nejsou načteny vrtáky, operace nebude provedena"},
    {33101, "Zadejte číslo (s desetinnou tečkou nebo čárkou)."},
    {33102, "Hodnota je příliš velká: počet číslic před desetinnou čárkou smí být nejvýše %1."},
    {33103, "Bezpečná výška musí být nad deskou (větší než 0)."},
    {33104, "Hloubka vrtání musí být pod povrchem desky (záporná)."},
    {33105, "Výška pro výměnu nástroje nesmí být pod bezpečnou výškou."},
    {33106, "Posuv při vrtání musí být větší než 0."},
    {33107, "Otáčky vřetena musí být větší než 0."},
    {33108, "Rychloposuv musí být větší než 0."},
    {33109, "Krok vrtání nesmí být záporný a musí být menší než hloubka vrtání."},
    {33110, "Krok vrtání je příliš malý: na jednu díru smí připadnout nejvýše %1 kroků."},
    {33111, "Prodleva nesmí být záporná."},
    {33112,
     "Souřadnice děr by po zrcadlení a posunu měly víc než 4 číslice před desetinnou "
     "tečkou. Zvolte posun do 0,0 nebo palce."},
    {33113, "Export G-kódu hotov: %1\n%2"},
    {33114, "Odhad nelze spočítat, dokud nejsou všechny hodnoty správně zadány."},
    {33070, "Návod k programu nebyl nalezen. Nainstalovaný program ho hledá v souboru\n%1"},
    {33071, "Návod %1 se nepodařilo otevřít: pro tento typ souboru není nastaven žádný prohlížeč."},
    // The framework's own messages.
    {61704, "Soubor %1 nelze otevřít."},
    {61705, "Soubor %1 nelze uložit."},
    {61707, "Zadejte celé číslo."},
    {61708, "Zadejte kladné celé číslo."},
    {61709, "Zadejte celé číslo od %1 do %2."},
    {61710, "Zadejte číslo."},
    {61711, "Na operaci nestačí paměť, data nebyla změněna."},
};

}  // namespace

// Returns the whole text, line breaks included, as a view into the table: nothing is copied and
// the result stays valid after the call.
std::string_view LoadString(int id) {
    // A linear scan that stops at the first match; a binary search would need the rows sorted by
    // id, which they are not.
    for (const Entry& e : kStrings)
        if (e.id == id) return e.text;
    // The view for an unknown id has length zero and a null data pointer, so check for empty
    // before handing data() to code that expects a C string.
    return {};
}

// For 57601 this gives "Otevře soubor dat vrtačky", the part before the break, as a string the
// caller owns.
std::string CommandPrompt(int id) {
    std::string_view s = LoadString(id);
    // With no line break find returns npos and substr takes everything, so 32837, which has only a
    // prompt, comes back whole. An empty view passes through the same way.
    return std::string(s.substr(0, s.find('\n')));
}

// For 57601 this gives "Otevřít". Only the first break divides the text: later ones stay in the
// result, and leading spaces are not trimmed.
std::string CommandTooltip(int id) {
    std::string_view s = LoadString(id);
    std::size_t nl = s.find('\n');
    // The npos test is needed because npos + 1 wraps to 0, and the whole prompt would then be
    // returned as the tooltip. A break at the very end is fine: substr at the text's length gives
    // an empty string.
    return nl == std::string_view::npos ? std::string() : std::string(s.substr(nl + 1));
}

}  // namespace tebo
