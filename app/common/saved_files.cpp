/*
 * Turns titles into file names and writes files into a folder remembered in QSettings. It asks the
 * user only when the folder is unknown or gone, or when a file would be replaced.
 */
#include "common/saved_files.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

#include "common/dialogs.h"

QString savedFileName(const QString& title, const QString& suffix, const QString& fallback)
{
    static const QRegularExpression refused(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]"));
    // The text is trimmed after the replacement, so a title of blanks falls back, but one made
    // only of refused characters becomes dashes.
    QString name = QString(title).replace(refused, QStringLiteral("-")).trimmed();
    if (name.isEmpty()) name = fallback;
    return name + suffix;
}

QString saveIntoChosenFolder(Dialogs& dialogs, QSettings& settings, const SavedFileKind& kind, const QString& fileName,
                             const std::function<bool(const QString& file)>& write)
{
    QString folder = settings.value(kind.folderKey).toString();
    if (folder.isEmpty() || !QDir(folder).exists()) {
        folder = dialogs.chooseFolder(kind.folderQuestion);
        // A cancelled folder choice stores nothing in the settings.
        if (folder.isEmpty()) return {};
        settings.setValue(kind.folderKey, folder);
    }
    const QString file = QDir(folder).filePath(fileName);
    // Declining the replacement returns an empty text without writing, and the folder stays
    // remembered.
    if (QFileInfo::exists(file)
        && !dialogs.askYesNo(kind.boxTitle, QStringLiteral("Le fichier « %1 » existe déjà. Le remplacer ?").arg(file)))
        return {};
    if (!write(file)) {
        settings.remove(kind.folderKey);
        dialogs.message(QStringLiteral("Erreur"), QStringLiteral("Impossible d'écrire le fichier « %1 » ! ").arg(file));
        return {};
    }
    dialogs.message(kind.boxTitle, kind.savedMessage.arg(file));
    return file;
}
