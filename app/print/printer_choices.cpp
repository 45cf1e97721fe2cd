#include "print/printer_choices.h"

#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include "common/saved_files.h"
#include "print/painter_canvas.h"
#include "print/print_framework.h"

namespace {

// The print dialog shows the printer's output file as the file it proposes. Naming a PDF file
// turns the printer to PDF output, so an installed printer is chosen again: it stays the
// dialog's first choice, and the file is there for whoever picks printing to a file.
void proposeFile(QPrinter& printer, const QString& file)
{
    printer.setOutputFileName(file);
    QString installed = QPrinterInfo::defaultPrinterName();
    if (installed.isEmpty()) installed = QPrinterInfo::availablePrinterNames().value(0);
    if (!installed.isEmpty()) printer.setPrinterName(installed);
}

} // namespace

std::unique_ptr<QPrinter> jobPrinter(const QString& pdfFile)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(PRINT_JOB_NAME);
    printer->setCopyCount(1);
    if (!pdfFile.isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdfFile);
    }
    return printer;
}

QString printFileName(const QString& title) { return savedFileName(title, QStringLiteral(".pdf"), DEFAULT_PRINT_TITLE); }

QString proposedPrintFile(const QString& title)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    return QDir(folder).filePath(printFileName(title));
}

std::unique_ptr<Canvas> DialogPrinterChoice::startJob(const QString& title)
{
    std::unique_ptr<QPrinter> printer = jobPrinter();
    proposeFile(*printer, proposedPrintFile(title));
    QPrintDialog dialog(printer.get(), parent_);
    dialog.setMinMax(1, 9999);
    if (dialog.exec() != QDialog::Accepted) return {};
    return PainterCanvas::start(std::move(printer));
}

std::unique_ptr<Canvas> PdfPrinterChoice::startJob(const QString&)
{
    return PainterCanvas::start(jobPrinter(fileName_));
}
