// Lists written for a French spreadsheet: how each kind of cell is written, and the exact bytes.
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "common/csv_export.h"
#include "recording_dialogs.h"

namespace {

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

// The bytes of a list of one row holding `cell` in its only column, after the title line.
QByteArray writtenCell(const QString& cell, bool amountColumn)
{
    const QByteArray whole = csvText({{QStringLiteral("T")}, {{cell}}, {amountColumn}});
    return whole.mid(whole.indexOf("\r\n") + 2).chopped(2);
}

} // namespace

TEST(CsvText, WritesEachCellAsASpreadsheetReadsIt)
{
    struct Case {
        const char* cell;
        bool amountColumn;
        const char* written;
    };
    const Case cases[] = {
        // Amounts as numbers with a decimal comma and no grouping.
        {"-1 234.56", true, "-1234,56"},
        {"1 234 567.89", true, "1234567,89"},
        {"0.05", true, "0,05"},
        {"  12.50", true, "12,50"},
        // In an amount column, what is not shown as an amount stays text, as it is.
        {"00123", true, "00123"},
        {"12/01/2026", true, "12/01/2026"},
        {"12.5", true, "12.5"},
        {"1234.56", true, "1234.56"},
        {"12 34.56", true, "12 34.56"},
        {"", true, ""},
        // Elsewhere an amount-looking text is text: a designation is not a price.
        {"1 234.56", false, "1 234.56"},
        {"00123", false, "00123"},
        {"", false, ""},
        {"Crème brûlée 1€", false, "Crème brûlée 1€"},
        // Quoted when the cell would otherwise be split or trimmed; quotes doubled.
        {"SARL ATLAS; DEPOT", false, "\"SARL ATLAS; DEPOT\""},
        {"TUBE 3/4\" PVC", false, "\"TUBE 3/4\"\" PVC\""},
        {"LIGNE 1\nLIGNE 2", false, "\"LIGNE 1\nLIGNE 2\""},
        {"A\r\nB", false, "\"A\r\nB\""},
        {"  RETRAIT", false, "\"  RETRAIT\""},
        {"RETRAIT ", false, "\"RETRAIT \""},
        // A text that a spreadsheet would run as a formula is kept a text; a negative number is not touched.
        {"=1+2", false, "'=1+2"},
        {"+33 6 12", false, "'+33 6 12"},
        {"@SOMME(A1)", false, "'@SOMME(A1)"},
        {"-5 CARTONS", false, "'-5 CARTONS"},
        {"-12,5", false, "-12,5"},
        {"=\"A\";B", false, "\"'=\"\"A\"\";B\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QString::fromUtf8(writtenCell(text(c.cell), c.amountColumn)), text(c.written)) << c.cell;
}

TEST(CsvText, WritesTheBomTheTrimmedTitlesSemicolonsAndCrlf)
{
    const CsvList list{{QStringLiteral("Date"), QStringLiteral(" N° BL"), QStringLiteral(" MONTANT"), QStringLiteral("C L I E N T ")},
                       {{QStringLiteral("01/12/2026"), QStringLiteral("7"), QStringLiteral("-1 250.00"), QStringLiteral("ÉTS BÂTIR")},
                        {QStringLiteral("02/12/2026"), QString(), QStringLiteral("980.00"), QString()}},
                       {false, true, true}};
    EXPECT_EQ(csvText(list), QByteArray("\xEF\xBB\xBF"
                                        "Date;N\xC2\xB0 BL;MONTANT;C L I E N T\r\n"
                                        "01/12/2026;7;-1250,00;\xC3\x89TS B\xC3\x82TIR\r\n"
                                        "02/12/2026;;980,00;\r\n"));
    // An empty list is its title line.
    EXPECT_EQ(csvText({{QStringLiteral("Code")}, {}, {}}), QByteArray("\xEF\xBB\xBF" "Code\r\n"));
}

TEST(SaveListAsCsv, GoesIntoItsOwnRememberedFolderUnderTheListsName)
{
    QTemporaryDir dir;
    RecordingDialogs dialogs;
    QSettings settings(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    settings.setValue(QStringLiteral("impression/dossierPdf"), dir.path());
    const CsvList list{{QStringLiteral("Code")}, {{QStringLiteral("00123")}}, {}};
    const QString title = QStringLiteral("Journal des livraisons 01/12/2026 au 13/12/2026");
    const QString file = dir.filePath(QStringLiteral("Journal des livraisons 01-12-2026 au 13-12-2026.csv"));

    // The PDF folder is not taken for it: the CSV folder is asked for once, then remembered.
    dialogs.folders = {dir.path()};
    EXPECT_EQ(saveListAsCsv(dialogs, settings, list, title), file);
    EXPECT_EQ(dialogs.takeShown(),
              (std::vector<ShownBox>{{QStringLiteral("folder"), text("Dossier des listes exportées (CSV)"), {}},
                                     {QStringLiteral("message"), QStringLiteral("Exporter la liste (CSV)"),
                                      text("Liste enregistrée dans « %1 ».").arg(file)}}));
    EXPECT_EQ(settings.value(CSV_FOLDER_KEY).toString(), dir.path());
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), csvText(list));
    written.close();

    // An existing file is kept unless the user agrees to replace it.
    QFile::resize(file, 3);
    EXPECT_EQ(saveListAsCsv(dialogs, settings, list, title), QString());
    EXPECT_EQ(dialogs.takeShown().front().kind, QStringLiteral("yesno"));
    EXPECT_EQ(QFileInfo(file).size(), 3);
}
