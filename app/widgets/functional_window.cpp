#include "widgets/functional_window.h"

#include <algorithm>
#include <cstdlib>

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QShortcut>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <utility>

#include "print/painter_canvas.h"
#include "print/recorded_print.h"

namespace {

// The box layout holding `widget`, searched from `layout` down; null when it is in none.
QBoxLayout* boxHolding(QLayout* layout, QWidget* widget)
{
    if (!layout) return nullptr;
    if (auto* box = qobject_cast<QBoxLayout*>(layout); box && box->indexOf(widget) >= 0) return box;
    for (int i = 0; i < layout->count(); ++i)
        if (QBoxLayout* found = boxHolding(layout->itemAt(i)->layout(), widget)) return found;
    return nullptr;
}

// A preview owning its printer and the pages it shows.
class PrintPreview final : public QPrintPreviewDialog {
public:
    PrintPreview(std::unique_ptr<QPrinter> printer, std::shared_ptr<const RecordedPrint> print, QWidget* parent)
        : QPrintPreviewDialog(printer.get(), parent), printer_(std::move(printer))
    {
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(QStringLiteral("Aperçu avant impression - ") + print->title);
        // The pages as recorded, on the screen or on the printer chosen from the preview.
        connect(this, &QPrintPreviewDialog::paintRequested, this, [print](QPrinter* target) {
            if (std::unique_ptr<Canvas> canvas = PainterCanvas::on(*target, print->size)) print->replay(*canvas);
        });
    }

private:
    std::unique_ptr<QPrinter> printer_;
};

// A title of several words on two lines, split at the space nearest its middle.
QString twoLineTitle(const QString& title)
{
    const QString text = title.trimmed();
    const qsizetype middle = text.size() / 2;
    qsizetype split = -1;
    for (qsizetype space = text.indexOf(u' '); space >= 0; space = text.indexOf(u' ', space + 1))
        if (split < 0 || std::abs(space - middle) < std::abs(split - middle)) split = space;
    return split < 0 ? title : text.left(split) + u'\n' + text.mid(split + 1);
}

// Every tab stays on the bar, " FERMER" included: where the window is too narrow for the titles
// on one line, they go on two, and only where even that is too wide are they shortened.
class PanelTabBar : public QTabBar {
public:
    explicit PanelTabBar(QWidget* parent) : QTabBar(parent)
    {
        setUsesScrollButtons(false);
        setElideMode(Qt::ElideRight);
    }

    void fitWidth(int width)
    {
        int oneLine = 0;
        for (int index = 0; index < count(); ++index) oneLine += QTabBar::tabSizeHint(index).width();
        const bool twoLines = oneLine > width;
        if (twoLines == twoLines_) return;
        twoLines_ = twoLines;
        setIconSize(iconSize()); // lays the tabs out again
    }

protected:
    QSize tabSizeHint(int index) const override
    {
        const QSize oneLine = QTabBar::tabSizeHint(index);
        if (!twoLines_) return oneLine;
        const QString title = tabText(index);
        return oneLine + fontMetrics().size(Qt::TextShowMnemonic, twoLineTitle(title))
               - fontMetrics().size(Qt::TextShowMnemonic, title);
    }

    void initStyleOption(QStyleOptionTab* option, int index) const override
    {
        QTabBar::initStyleOption(option, index);
        if (!twoLines_) return;
        const int width = style()->subElementRect(QStyle::SE_TabBarTabText, option, this).width();
        QStringList lines = twoLineTitle(tabText(index)).split(u'\n');
        for (QString& line : lines) line = fontMetrics().elidedText(line, elideMode(), width, Qt::TextShowMnemonic);
        option->text = lines.join(u'\n');
    }

private:
    bool twoLines_ = false;
};

class PanelTabs : public QTabWidget {
public:
    explicit PanelTabs(QWidget* parent) : QTabWidget(parent) { setTabBar(new PanelTabBar(this)); }
};

} // namespace

const std::vector<Shortcut>& functionKeyShortcuts()
{
    static const std::vector<Shortcut> shortcuts{
        {QKeySequence(Qt::Key_Return), EV_RETURN},
        {QKeySequence(Qt::Key_Enter), EV_RETURN},
        {QKeySequence(Qt::Key_F1), EV_F1},
        {QKeySequence(Qt::Key_F2), EV_F2},
        {QKeySequence(Qt::Key_F3), EV_F3},
        {QKeySequence(Qt::Key_F4), EV_F4},
        {QKeySequence(Qt::Key_F5), EV_F5},
        {QKeySequence(Qt::Key_F6), EV_F6},
        {QKeySequence(Qt::Key_F8), EV_F8},
        {QKeySequence(Qt::Key_F12), EV_F12},
        {QKeySequence(Qt::ALT | Qt::Key_Delete), EV_ALT_DELETE},
        {QKeySequence(Qt::Key_Escape), EV_ESCAPE},
    };
    return shortcuts;
}

FunctionalWindow::FunctionalWindow(const QString& title, const QColor& background, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), tabs_(new PanelTabs(this)), dialogs_(dialogs)
{
    setWindowTitle(title);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // The window's own colour only: its fields and lists keep theirs.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, background);
    setPalette(palette);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(tabs_);
}

FunctionalWindow::~FunctionalWindow() = default;

void FunctionalWindow::finishTabs()
{
    addPreviewButtons();
    // The panel's own needs, before its pages learn to scroll: the margins the window keeps
    // around it give way to them on a small screen.
    panelNeeds_ = tabs_->minimumSizeHint();
    // A page that needs more room than a small screen gives scrolls inside its tab, so that the
    // window itself never grows past the screen and its tabs, close buttons and totals stay on it.
    for (int index = 0; index < tabs_->count(); ++index) {
        const QString title = tabs_->tabText(index);
        QWidget* page = tabs_->widget(index);
        tabs_->removeTab(index);
        auto* scroller = new QScrollArea;
        scroller->setFrameShape(QFrame::NoFrame);
        scroller->setWidgetResizable(true);
        scroller->setWidget(page);
        // The pane's colour shows through, as it did behind the bare page.
        scroller->viewport()->setAutoFillBackground(false);
        page->setAutoFillBackground(false);
        tabs_->insertTab(index, scroller, title);
        tabs_->setTabToolTip(index, title.trimmed());
        pages_.push_back(page);
    }
    const std::pair<QKeySequence, void (FunctionalWindow::*)(QPushButton*)> printKeys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_F2), &FunctionalWindow::previewPrint},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F2), &FunctionalWindow::printToPdf},
    };
    for (const auto& [sequence, print] : printKeys) {
        auto* key = new QShortcut(sequence, this);
        key->setContext(Qt::WindowShortcut);
        connect(key, &QShortcut::activated, this, [this, print] {
            if (QPushButton* button = shownPrintButton()) (this->*print)(button);
        });
    }
    tabs_->addTab(new QWidget, QStringLiteral(" FERMER"));
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
        if (!listening_) return;
        if (index == tabs_->count() - 1) {
            close();
            return;
        }
        if (shownTab_ >= 0 && shownTab_ != index) tabLeft(shownTab_);
        shownTab_ = index;
        tabSelected(index);
    });
}

void FunctionalWindow::run(int tabIndex)
{
    showOnTab(tabIndex);
    exec();
}

void FunctionalWindow::showOnTab(int tabIndex)
{
    listening_ = false;
    tabs_->setCurrentIndex(tabIndex);
    listening_ = true;
    // The desktop's size also where no window manager maximises.
    setGeometry(screen()->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
    show();
    // Opening on a tab prepares it as selecting it does: a tab shown without its number, lists
    // and default payment mode once stored payments nobody had typed.
    const int shown = tabs_->currentIndex();
    if (shown >= 0 && shown < tabs_->count() - 1) {
        shownTab_ = shown;
        tabSelected(shown);
    }
}

void FunctionalWindow::closeEvent(QCloseEvent* event)
{
    if (shownTab_ >= 0) tabLeft(std::exchange(shownTab_, -1));
    QDialog::closeEvent(event);
}

QWidget* FunctionalWindow::page(int index) const { return pages_.at(static_cast<std::size_t>(index)); }

void FunctionalWindow::setPanelSize(int widthLess, int heightLess)
{
    panelLess_ = QSize(widthLess, heightLess);
    fitPanel();
}

void FunctionalWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    fitPanel();
}

void FunctionalWindow::fitPanel()
{
    // The right and bottom margins shrink, down to the 10-pixel border, before a page has to scroll.
    const auto margin = [](int room, int less) { return std::clamp(room, 10, std::max(10, less - 10)); };
    const int right = margin(width() - 10 - panelNeeds_.width(), panelLess_.width());
    layout()->setContentsMargins(10, 10, right, margin(height() - 10 - panelNeeds_.height(), panelLess_.height()));
    // The pane's frame takes a few pixels of the panel's width.
    static_cast<PanelTabBar*>(tabs_->tabBar())->fitWidth(width() - 10 - right - 4);
}

void FunctionalWindow::installShortcuts(const std::vector<Shortcut>& shortcuts)
{
    for (const Shortcut& shortcut : shortcuts) {
        auto* key = new QShortcut(shortcut.key, this);
        key->setContext(Qt::WindowShortcut);
        connect(key, &QShortcut::activated, this, [this, event = shortcut.event] {
            // A name box's list of matches is done with once a key acts on the form.
            if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
            keyEvent(event);
        });
    }
}

void FunctionalWindow::addPreviewButtons()
{
    for (QPushButton* print : tabs_->findChildren<QPushButton*>()) {
        if (print->text() != PRINT_BUTTON_TEXT) continue;
        QWidget* tab = print->parentWidget();
        QBoxLayout* row = boxHolding(tab->layout(), print);
        Q_ASSERT(row); // every print button stands in a row of buttons
        if (!row) continue;
        auto* preview = new QPushButton(PREVIEW_BUTTON_TEXT, tab);
        preview->setAutoDefault(print->autoDefault());
        preview->setFocusPolicy(print->focusPolicy());
        preview->setToolTip(QStringLiteral("Ctrl+F2 ; Ctrl+Maj+F2 : enregistrer en PDF"));
        row->insertWidget(row->indexOf(print) + 1, preview);
        setTabOrder(print, preview);
        connect(preview, &QPushButton::clicked, this, [this, print] { previewPrint(print); });
    }
}

QPushButton* FunctionalWindow::shownPrintButton() const
{
    QWidget* tab = tabs_->currentWidget();
    if (!tab) return nullptr;
    for (QPushButton* button : tab->findChildren<QPushButton*>())
        if (button->text() == PRINT_BUTTON_TEXT && button->isEnabled() && button->isVisibleTo(tab)) return button;
    return nullptr;
}

RecordedPrint FunctionalWindow::recordPrint(QPushButton* printButton)
{
    PrintRecorder recorder;
    PrinterChoice* const printers = std::exchange(printers_, &recorder);
    printButton->click();
    printers_ = printers;
    return recorder.recorded();
}

void FunctionalWindow::previewPrint(QPushButton* printButton)
{
    auto print = std::make_shared<const RecordedPrint>(recordPrint(printButton));
    if (print->isEmpty()) return;
    auto* preview = new PrintPreview(jobPrinter(), print, this);
    if (auto* toolbar = preview->findChild<QToolBar*>()) {
        toolbar->addSeparator();
        connect(toolbar->addAction(QStringLiteral("Enregistrer en PDF")), &QAction::triggered, preview,
                [this, print] { savePrintAsPdf(dialogs_, settings(), *print); });
    }
    preview->resize(screen()->availableGeometry().size() * 0.9);
    preview->open();
}

void FunctionalWindow::printToPdf(QPushButton* printButton)
{
    const RecordedPrint print = recordPrint(printButton);
    if (!print.isEmpty()) savePrintAsPdf(dialogs_, settings(), print);
}

QSettings& FunctionalWindow::settings()
{
    if (!settings_) settings_ = std::make_unique<QSettings>(QSettings::UserScope, QStringLiteral("Varkel_v20"), QStringLiteral("Varkel_v20"));
    return *settings_;
}

void FunctionalWindow::setSettings(std::unique_ptr<QSettings> settings) { settings_ = std::move(settings); }
