#pragma once
// A print kept in memory: the pages a job drew, so that the preview shows exactly what F2 prints
// and can then print them or write them into a PDF file as they were drawn, without running the
// job again.

#include <functional>
#include <memory>
#include <vector>
#include <QSize>
#include <QString>

#include "print/canvas.h"

class Dialogs;
class QSettings;

struct RecordedPrint {
    using Drawing = std::function<void(Canvas&)>;

    QString title;
    QSize size; // the printable area the pages were drawn for, in device pixels
    std::vector<std::vector<Drawing>> pages;

    bool isEmpty() const { return pages.empty(); }
    // Draws every page on `canvas`, beginning on its current page.
    void replay(Canvas& canvas) const;
};

// Records the jobs it is asked for instead of printing them. The pages are laid out for the
// printer a print starts on (texts measured on it), so that what is replayed is what F2 prints.
class PrintRecorder final : public PrinterChoice {
public:
    PrintRecorder();
    std::unique_ptr<Canvas> startJob(const QString& title) override;
    // Every job recorded so far, one after the other, under the first one's title.
    const RecordedPrint& recorded() const { return *print_; }

private:
    std::shared_ptr<RecordedPrint> print_;
};

// Writes the pages into a PDF file; false when the file cannot be written.
bool writePdf(const RecordedPrint& print, const QString& file);

// The settings key of the folder the PDF files go to.
inline const QString PDF_FOLDER_KEY = QStringLiteral("impression/dossierPdf");

// "Enregistrer en PDF": writes the print into a file named after its title in the PDF folder,
// which is asked for once (Dialogs::chooseFolder) and then remembered in `settings`. An existing
// file is replaced only once the user agrees. The file written, or an empty text when the user
// cancelled or the file could not be written (said in a message; the folder is then asked for
// again next time). A message says where the file went.
QString savePrintAsPdf(Dialogs& dialogs, QSettings& settings, const RecordedPrint& print);
