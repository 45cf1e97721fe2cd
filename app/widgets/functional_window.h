#pragma once
// The frame shared by the functional windows (tables, stock, treasury, journals, utilities):
// a maximised modal window with a tab panel whose last tab " FERMER" closes it, and the
// keyboard shortcuts of the window, each turned into an event number that the window's own
// dispatch table sends to the operation of the current tab.

#include <functional>
#include <memory>
#include <vector>
#include <QDialog>
#include <QKeySequence>

#include "print/printer_choices.h"

class Dialogs;
class QPushButton;
class QSettings;
class QTabWidget;
struct RecordedPrint;

// The caption of every print button, and of the preview button set beside each.
inline const QString PRINT_BUTTON_TEXT = QStringLiteral("(#F2) Imprimer");
inline const QString PREVIEW_BUTTON_TEXT = QStringLiteral("Aperçu");

// Event numbers of the window shortcuts.
enum KeyEvent {
    EV_F1 = 8,
    EV_F2 = 9,
    EV_F3 = 10,
    EV_F4 = 11,
    EV_F5 = 12,
    EV_F6 = 13,
    EV_F8 = 15,
    EV_F9 = 16,
    EV_F12 = 19,
    EV_ALT_DELETE = 21,
    EV_ESCAPE = 22,
    EV_RETURN = 23,
};

struct Shortcut {
    QKeySequence key;
    int event;
};

// Return (and the keypad's Enter), F1-F6, F8, F12, Alt+Delete and Escape.
const std::vector<Shortcut>& functionKeyShortcuts();

class FunctionalWindow : public QDialog {
    Q_OBJECT
public:
    // `dialogs` asks where the PDF files go and says what became of them.
    FunctionalWindow(const QString& title, const QColor& background, Dialogs& dialogs, QWidget* parent = nullptr);
    ~FunctionalWindow() override;

    QTabWidget* tabs() const { return tabs_; }
    // The page of a working tab as it was added (each is held by a scroll area in the panel).
    QWidget* page(int index) const;
    // Adds the closing tab " FERMER" after the others and starts listening to tab changes;
    // sets a button "Aperçu" beside every "(#F2) Imprimer" and the keys Ctrl+F2 (preview) and
    // Ctrl+Shift+F2 (straight to PDF) of the tab shown. Call once every tab is in.
    void finishTabs();
    // Selects a tab, shows the window maximised, prepares the tab exactly as selecting it does
    // (tabSelected), then runs the window's loop until it is closed.
    void run(int tabIndex);
    // The same without the loop (for tests and tools that drive the window themselves).
    void showOnTab(int tabIndex);
    // The tab panel stands at (10, 10), as wide as the window minus `widthLess` and as high as
    // the window minus `heightLess` (by default it fills the window but for a 10-pixel border);
    // on a screen too small for that, it takes what its pages need, up to the border.
    void setPanelSize(int widthLess, int heightLess);

    // Installs the shortcuts; each sends its event number to keyEvent().
    void installShortcuts(const std::vector<Shortcut>& shortcuts);

    // Where the window's prints go: the system print dialog, unless another choice is given here
    // (tests record the jobs; nothing gives the dialog back).
    PrinterChoice& printers() const { return *printers_; }
    void setPrinterChoice(PrinterChoice* printers) { printers_ = printers ? printers : &dialogPrinters_; }

    // The print button of the tab shown, or null when it prints nothing.
    QPushButton* shownPrintButton() const;
    // What `printButton` prints, drawn without printing: its job runs exactly as on F2 (its
    // checks and messages included) on a recorder. Empty when it printed nothing.
    RecordedPrint recordPrint(QPushButton* printButton);
    // "Aperçu", Ctrl+F2: the preview of what the button prints, every page, with zoom, from
    // which the user prints or writes the PDF file. Opened window-modal; it closes itself.
    void previewPrint(QPushButton* printButton);
    // Ctrl+Shift+F2: what the button prints, straight into its PDF file.
    void printToPdf(QPushButton* printButton);
    // Asks where the exported files go and says what became of them.
    Dialogs& dialogs() const { return dialogs_; }
    // Where the PDF and CSV folders are remembered: the user's settings of the program unless another
    // store is given here (tests).
    QSettings& settings();
    void setSettings(std::unique_ptr<QSettings> settings);

protected:
    // A shortcut was pressed; the current tab is tabs()->currentIndex().
    virtual void keyEvent(int event) = 0;
    // A tab is shown: the window opened on it or the user selected it (never called for
    // " FERMER", which closes the window). It prepares the whole tab: new number, lists,
    // default values and the focus in its first field.
    virtual void tabSelected(int index) = 0;
    // The user is leaving a tab: another tab was selected (`index` is the one left) or the
    // window is closing. The place to offer saving what the tab shows.
    virtual void tabLeft(int index) { Q_UNUSED(index); }

    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void addPreviewButtons();
    void fitPanel();

    QTabWidget* tabs_;
    std::vector<QWidget*> pages_;
    QSize panelNeeds_;
    QSize panelLess_{20, 20};
    Dialogs& dialogs_;
    std::unique_ptr<QSettings> settings_;
    DialogPrinterChoice dialogPrinters_{this};
    PrinterChoice* printers_ = &dialogPrinters_;
    bool listening_ = false;
    int shownTab_ = -1; // the tab the user works on, -1 before opening and once left
};
