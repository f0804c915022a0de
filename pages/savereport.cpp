/*
 * Turns the outcome of a save into at most one message box. The flags given to reportSave supply
 * the opening lines, reasonLines adds one line per failed save and one per file set aside, and
 * showReport joins them into the box's text. At start the same reason lines are used without
 * flags, after copies of the unreadable files were kept. An empty list of lines means no box.
 */
#include "pages/savereport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>

#include "config/configurefile.h"
#include "config/settingsroom.h"
#include "config/xmlfile.h"
#include "dialogs/zmsgboxdlg.h"
#include "widgets/modalrunner.h"

namespace {

// Looks the text up at run time. lupdate cannot see literals through this function, so the call
// sites mark them with QT_TRANSLATE_NOOP, whose context must match the one used here.
QString translated(const char *text)
{
    return QCoreApplication::translate("SaveReport", text);
}

// Why each failed save failed, then the copies kept of unreadable files.
QStringList reasonLines()
{
    QStringList lines;
    for (const FailedSave &failed : takeFailedSaves()) {
        const QString name = QFileInfo(failed.path).fileName();
        // Both or all three values go into one arg call, which fills the places in a single pass:
        // a file name that itself contains "%2" is not taken for a place.
        switch (failed.reason) {
        case SaveFailure::TooLarge:
            lines << translated(QT_TRANSLATE_NOOP("SaveReport",
                                                  "%1 would be larger than %2, the largest settings file that can be read."))
                         .arg(name, settingsFileLimitText());
            break;
        case SaveFailure::NoRoomForCopy:
            // The copies lie beside the file, in a folder the user does not see: it is named, as the
            // system writes it.
            lines << translated(QT_TRANSLATE_NOOP("SaveReport", "%1 could not be read, and %2 copies of it are kept "
                                                                "already in %3: move them elsewhere to save it again."))
                         .arg(name, QString::number(MaxUnreadableCopies),
                              QDir::toNativeSeparators(QFileInfo(failed.path).absolutePath()));
            break;
        case SaveFailure::NotWritten:
            lines << translated(QT_TRANSLATE_NOOP("SaveReport", "%1 could not be written: %2")).arg(name, failed.detail);
            break;
        }
    }
    for (const QString &aside : takeSetAsideFiles()) {
        lines << translated(QT_TRANSLATE_NOOP("SaveReport", "%1 could not be read and was kept as %2."))
                     .arg(QFileInfo(unreadableOriginalPath(aside)).fileName(), QFileInfo(aside).fileName());
    }
    return lines;
}

void showReport(QWidget *parent, const QString &title, const QStringList &lines)
{
    ZMsgboxDlg box(parent);
    box.setWindowTitle(title);
    box.setText(lines.join(QLatin1Char('\n')));
    box.setIconPixmap(QPixmap(QStringLiteral(":/res/image/comm/32x32/settings_32x32.png")));
    box.setStandardButtons(QMessageBox::Ok);
    // button() returns null until setStandardButtons has created the button, so the text is set
    // after it.
    box.button(QMessageBox::Ok)->setText(translated(QT_TRANSLATE_NOOP("SaveReport", "OK")));
    runModal(box);
}

} // namespace

bool reportSave(QWidget *page, unsigned unsaved)
{
    QStringList lines;
    if (unsaved & UnsavedModelFile)
        lines << translated(QT_TRANSLATE_NOOP("SaveReport", "The tablet settings could not be saved."));
    if (unsaved & UnsavedGeneralFile)
        lines << translated(QT_TRANSLATE_NOOP("SaveReport", "The general settings could not be saved."));
    if (unsaved & UnsavedProfiles)
        lines << translated(QT_TRANSLATE_NOOP("SaveReport", "The application settings could not be saved."));
    // Gathered even when no flag is set: a file kept aside gives a line, and so a box, while the
    // function still returns true.
    lines << reasonLines();
    if (lines.isEmpty())
        return true;
    showReport(page, translated(QT_TRANSLATE_NOOP("SaveReport", "Save Settings")), lines);
    return unsaved == 0;
}

void reportUnreadableSettingsAtStart(QWidget *window)
{
    // The copies are made before the lines are gathered, so that the report can name them.
    for (const QString &path : unreadableSettingsFiles())
        keepUnreadableCopy(path);
    const QStringList lines = reasonLines();
    if (!lines.isEmpty())
        showReport(window, translated(QT_TRANSLATE_NOOP("SaveReport", "Settings Files")), lines);
}
