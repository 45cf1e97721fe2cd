/*
 * Maps the main window's command identifiers, from menu items and toolbar buttons alike, to a
 * window and the tab it opens on, and builds the menus and the toolbar from them. mainCommand
 * looks an identifier up in a table of ranges. Each toolbar button's tool tip is found by matching
 * its command against every menu item's command, so a button and a menu item that open the same
 * tab share a text. The menus and buttons are built once, on first use, and kept in static
 * storage. toolbarFillerCount tells how many fillers of one width still fit beside the buttons
 * already placed.
 */
#include "shell/main_commands.h"

#include <numeric>

namespace {

// Identifiers first..last open `target` on tab firstTab + (identifier - first).
struct CommandRange {
    int first;
    int last;
    MainTarget target;
    int firstTab;
};

// Ranges are scanned in order and the first that holds the identifier wins. Example: 15 falls in
// 10..18, so it opens Stock on tab 0 + 15 - 10 = 5; button 111 opens Treasury on tab 6, the same
// tab menu item 26 reaches through 20..27.
const CommandRange COMMANDS[] = {
    {1, 2, MainTarget::Tables, 0},
    {10, 18, MainTarget::Stock, 0},
    {20, 27, MainTarget::Treasury, 0},
    {31, 36, MainTarget::Journals, 0},
    {40, 44, MainTarget::Utilities, 0},
    {50, 50, MainTarget::Parameters, 0},
    {51, 51, MainTarget::Parameters, 0}, // the access codes are set in the parameters window
    {99, 99, MainTarget::EndProgram, 0},
    {100, 101, MainTarget::Tables, 0},
    {102, 107, MainTarget::Stock, 0},
    {108, 110, MainTarget::Treasury, 0},
    {111, 111, MainTarget::Treasury, 6}, // the global balances
    {112, 112, MainTarget::Journals, 0},
    {113, 116, MainTarget::Utilities, 0},
    {117, 117, MainTarget::Utilities, 4}, // screwdriver and wrench: the general check
    {118, 118, MainTarget::Utilities, 0}, // arrow into a tray: the backup
    {119, 119, MainTarget::EndProgram, 0},
};

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

} // namespace

MainCommand mainCommand(int identifier)
{
    for (const CommandRange& range : COMMANDS)
        if (identifier >= range.first && identifier <= range.last)
            return {range.target, range.firstTab + identifier - range.first};
    // An identifier outside every range gives a default-built command; toolTipOf treats a None
    // target as no command.
    return {};
}

// Every '&' is removed, so "&Fin de session" reads "Fin de session".
QString withoutMnemonic(const QString& text) { return QString(text).remove(u'&'); }

const std::vector<Menu>& mainMenus()
{
    // Items with identifier 0 and no text are the separators; toolTipOf skips them by their zero
    // identifier.
    static const std::vector<Menu> menus{
        {text("&Tables"), {{1, text("Table des &produits")}, {2, text("Table des &Clients-fournisseurs")}}},
        {text("&Mouvement du stock"),
         {{10, text("&Réceptions")},
          {11, text("&Livraisons")},
          {12, text("&Factures ventes")},
          {13, text("Facture &proforma")},
          {14, text("Ré&gularisation manuelle du stock (BRS)")},
          {0, {}},
          {15, text("&Journal de stock (pmp)")},
          {16, text("Journal de stock (prix de &vente)")},
          {0, {}},
          {17, text("Fiche de &stock")},
          {0, {}},
          {18, text("&Bon de commande")}}},
        {text("T&résorerie"),
         {{20, text("Opérations de &caisse")},
          {21, text("Opérations de &banque")},
          {0, {}},
          {22, text("Versements &reçus")},
          {23, text("Versements émi&s")},
          {0, {}},
          {24, text("Fiche Client-Fournisseur (&détails)")},
          {25, text("Fiche Client-Fournisseur (c&umuls)")},
          {26, text("&Etat global des soldes")},
          {0, {}},
          {27, text("&Marge bénéficiaire")}}},
        {text("&Journaux"),
         {{31, text("Journal des &réceptions")},
          {32, text("Journal des &livraisons")},
          {33, text("Journal des &factures")},
          {0, {}},
          {34, text("Journal de &caisse")},
          {35, text("Journal de &banque")},
          {0, {}},
          {36, text("Journal des &versements espèce")}}},
        {text("&Utilitaires"),
         {{40, text("&Sauvegarde")},
          {41, text("&Restauration")},
          {42, text("&Clôture de l'exercice")},
          {43, text("&Initialisation de fichiers")},
          {44, text("Contrôle &général")}}},
        {text("&Paramètres"),
         {{50, text("Paramètres de &gestion")}, {51, text("Paramètres de &sécurité")}, {0, {}}, {99, text("&Fin de session")}}},
    };
    return menus;
}

namespace {

// A button's tool tip is the text of the menu item that does the same (a button that had no
// such item would show the treasury's name).
QString toolTipOf(int identifier)
{
    const MainCommand command = mainCommand(identifier);
    if (command.target == MainTarget::None) return {};
    for (const Menu& menu : mainMenus())
        for (const MenuItem& item : menu.items)
            if (item.identifier != 0 && mainCommand(item.identifier) == command) return withoutMnemonic(item.text);
    return text("Trésorerie");
}

} // namespace

const std::vector<ToolbarButton>& toolbarButtons()
{
    static const std::vector<ToolbarButton> buttons = [] {
        std::vector<ToolbarButton> list;
        // Buttons run from 100 to 120; 120 lies in no range, so it gets the tool tip of an
        // unmapped command.
        for (int identifier = 100; identifier <= 120; ++identifier) list.push_back({identifier, toolTipOf(identifier)});
        return list;
    }();
    return buttons;
}

int toolbarFillerCount(const std::vector<int>& placedWidths, int fillerWidth, int innerWidth)
{
    // A filler width of zero or below would never reach the limit, so no filler is counted.
    if (fillerWidth <= 0) return 0;
    const int limit = innerWidth - 50;
    int placed = std::accumulate(placedWidths.begin(), placedWidths.end(), 0);
    int count = 0;
    // Fillers are counted while the placed width stays under the inner width less 50. Example:
    // widths 100 and 200, filler 30, inner 400: the limit is 350, 300 and 330 are under it, so 2.
    for (; placed < limit; placed += fillerWidth) ++count;
    return count;
}
