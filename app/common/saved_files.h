#pragma once
// Files the user takes out of the program (a document as PDF, a list as CSV): they go into a
// folder asked for once and then remembered, under a name that says what they hold.

#include <functional>
#include <QString>

class Dialogs;
class QSettings;

// What tells one kind of file from another.
struct SavedFileKind {
    QString folderKey;      // where the settings remember the folder
    QString folderQuestion; // the title of the folder's choice
    QString boxTitle;       // the title of the question and message boxes
    QString savedMessage;   // "... « %1 ».", %1 being the file written
};

// `title` made fit for a file name, followed by `suffix`: characters that some file systems
// refuse (a date's slashes among them) become "-" ("Journal 01/11/2026" gives "Journal
// 01-11-2026.pdf"); `fallback` names a file whose title is empty.
QString savedFileName(const QString& title, const QString& suffix, const QString& fallback);

// Writes the file `fileName` into the folder of its kind, which is asked for once (Dialogs::chooseFolder) and then remembered in `settings`. An existing file is
// replaced only once the user agrees. `write` writes the file and says whether it could. The
// file written, or an empty text when the user cancelled or the file could not be written (said
// in a message; the folder is then asked for again next time). A message says where it went.
QString saveIntoChosenFolder(Dialogs& dialogs, QSettings& settings, const SavedFileKind& kind, const QString& fileName,
                             const std::function<bool(const QString& file)>& write);
