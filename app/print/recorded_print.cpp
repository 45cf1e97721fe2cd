/*
 * Records prints instead of painting them: PrintRecorder hands out RecordingCanvas objects that
 * store each drawing call as a closure in a shared RecordedPrint, page by page. Texts are measured
 * with QFontMetrics on a PDF QPrinter, so line breaks and alignments match what that printer would
 * lay out. replay runs the stored closures on any canvas. writePdf uses it to write a file, and
 * savePrintAsPdf uses writePdf to save into a remembered folder. Because the RecordedPrint is
 * shared, pages from successive jobs accumulate in one print.
 */
#include "print/recorded_print.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPrinter>
#include <QSettings>

#include "common/saved_files.h"
#include "print/painter_canvas.h"
#include "print/printer_choices.h"

namespace {

// Keeps each drawing call for later; measures texts as the printer does.
class RecordingCanvas final : public Canvas {
public:
    RecordingCanvas(std::shared_ptr<RecordedPrint> print, std::shared_ptr<QPrinter> printer)
        : print_(std::move(print)), printer_(std::move(printer))
    {
        // Opens a fresh page at each job start, so a second job's pages follow the first job's
        // instead of joining its last page.
        print_->pages.emplace_back();
    }

    int width() const override { return print_->size.width(); }
    int height() const override { return print_->size.height(); }
    void setFont(const PrintFont& font) override
    {
        font_ = paintedFont(font);
        // The font is kept both for measuring now and as a call to replay later. A textWidth
        // before any setFont measures with a default QFont.
        keep([font](Canvas& canvas) { canvas.setFont(font); });
    }
    int textWidth(const QString& text) const override
    {
        return QFontMetrics(font_, printer_.get()).horizontalAdvance(text);
    }
    void drawText(int x, int y, const QString& text, const QColor& front, const QColor& back) override
    {
        // Captures by value, so the text and colours stay valid after the caller's objects are
        // gone.
        keep([=](Canvas& canvas) { canvas.drawText(x, y, text, front, back); });
    }
    void drawLine(int x1, int y1, int x2, int y2, const QColor& colour) override
    {
        keep([=](Canvas& canvas) { canvas.drawLine(x1, y1, x2, y2, colour); });
    }
    void fillBox(int x, int y, int width, int height, const QColor& colour) override
    {
        keep([=](Canvas& canvas) { canvas.fillBox(x, y, width, height, colour); });
    }
    void drawImage(int x, int y, int width, int height, const QImage& image) override
    {
        keep([=](Canvas& canvas) { canvas.drawImage(x, y, width, height, image); });
    }
    void newPage() override { print_->pages.emplace_back(); }

private:
    void keep(RecordedPrint::Drawing drawing) { print_->pages.back().push_back(std::move(drawing)); }

    std::shared_ptr<RecordedPrint> print_;
    std::shared_ptr<QPrinter> printer_;
    QFont font_;
};

} // namespace

// The first page is drawn on the canvas's current page, and newPage is called before each later
// page. A print with no pages draws nothing.
void RecordedPrint::replay(Canvas& canvas) const
{
    bool first = true;
    for (const std::vector<Drawing>& page : pages) {
        if (!std::exchange(first, false)) canvas.newPage();
        for (const Drawing& drawing : page) drawing(canvas);
    }
}

PrintRecorder::PrintRecorder() : print_(std::make_shared<RecordedPrint>()) {}

std::unique_ptr<Canvas> PrintRecorder::startJob(const QString& title)
{
    // Laid out for a PDF file: the page of the printer a print starts on where none is installed,
    // and the page "Enregistrer en PDF" writes.
    std::shared_ptr<QPrinter> printer = jobPrinter(QStringLiteral("mesure.pdf"));
    // Only the first job sets the title and size; later jobs keep them even when their own title
    // differs.
    if (print_->isEmpty()) {
        print_->title = title;
        print_->size = QSize(printer->width(), printer->height());
    }
    return std::make_unique<RecordingCanvas>(print_, std::move(printer));
}

bool writePdf(const RecordedPrint& print, const QString& file)
{
    std::unique_ptr<Canvas> canvas = PainterCanvas::start(jobPrinter(file));
    if (!canvas) return false;
    print.replay(*canvas);
    // Destroying the canvas ends the painter and closes the file. The size check must come after
    // it, so that an empty or missing file gives false.
    canvas.reset(); // ends the file
    return QFileInfo(file).size() > 0;
}

QString savePrintAsPdf(Dialogs& dialogs, QSettings& settings, const RecordedPrint& print)
{
    static const SavedFileKind pdf{PDF_FOLDER_KEY, QStringLiteral("Dossier des documents PDF"), QStringLiteral("Enregistrer en PDF"),
                                   QStringLiteral("Document enregistré dans « %1 ».")};
    // The file name comes from the first recorded job's title.
    return saveIntoChosenFolder(dialogs, settings, pdf, printFileName(print.title),
                                [&print](const QString& file) { return writePdf(print, file); });
}
