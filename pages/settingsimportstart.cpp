/*
 * Puts the outcome of an import, or of undoing an interrupted one, into words. At start
 * recoverSettingsImportAtStart runs the recovery at once and leaves the message to the event loop,
 * where showSettingsImportRecovery shows it. settingsImportRecoveryText builds that message from
 * an opening line, the kept files and the failures; settingsImportResultText puts the same text in
 * front of a new import's result when that import first had to deal with an earlier one.
 */
#include "pages/settingsimportstart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <algorithm>

#include "dialogs/zmsgboxdlg.h"
#include "widgets/modalrunner.h"

namespace {

// The settings page's texts: the message belongs with its import.
const char Context[] = "ZSettingsPanel";

} // namespace

// The recovery value chooses the opening line, and the notes add one line per kept file and one
// per failure. For None the result is empty whatever the notes hold, and callers take an empty
// text as nothing to show.
QString settingsImportRecoveryText(SettingsImportRecovery recovery, const SettingsImportRecoveryNotes &notes)
{
    const auto translated = [](const char *text) { return QCoreApplication::translate(Context, text); };
    // Where a file lies: with its folder, as the system writes paths.
    const auto where = [](const QString &path) { return QDir::toNativeSeparators(path); };
    // A file that may have been saved since: the previous settings were not put back, and the
    // message says only what is known.
    const bool maybeSaved = std::any_of(notes.kept.cbegin(), notes.kept.cend(), [](const SettingsFileKept &file) {
        // One such file is enough to change the opening line for the whole message, since "your
        // previous settings were kept" might then be untrue. Only the RolledBack case uses the
        // answer.
        return file.because == SettingsFileKeptBecause::MaybeSavedSince;
    });
    QStringList lines;
    switch (recovery) {
    case SettingsImportRecovery::None:
        return {};
    case SettingsImportRecovery::RolledBack:
        lines << (maybeSaved
                      ? translated(QT_TRANSLATE_NOOP(
                            "ZSettingsPanel", "The last settings import did not finish; the settings files below "
                                              "may have been saved since, so they were kept as they are"))
                      : translated(QT_TRANSLATE_NOOP("ZSettingsPanel", "The last settings import did not finish; "
                                                                       "your previous settings were kept")));
        break;
    case SettingsImportRecovery::Finished:
        lines << translated(QT_TRANSLATE_NOOP("ZSettingsPanel", "Settings import completed"));
        break;
    case SettingsImportRecovery::Failed:
        lines << translated(
            QT_TRANSLATE_NOOP("ZSettingsPanel", "Settings import abort, the settings are now partly imported"));
        break;
    }
    // The kept file is given by its name alone, its copy with the full path, because the user may
    // have to go and find the copy.
    for (const SettingsFileKept &file : notes.kept) {
        const QString name = QFileInfo(file.path).fileName();
        switch (file.because) {
        case SettingsFileKeptBecause::SavedSince:
            // An empty copy path means that there is no file from before the import to point to,
            // so the shorter sentence is used.
            if (file.copy.isEmpty())
                lines << translated(QT_TRANSLATE_NOOP("ZSettingsPanel", "%1 was saved after that import and stays"))
                             .arg(name);
            else
                lines << translated(QT_TRANSLATE_NOOP("ZSettingsPanel",
                                                      "%1 was saved after that import and stays; the file from before "
                                                      "the import is kept as %2"))
                             .arg(name, where(file.copy));
            break;
        case SettingsFileKeptBecause::RemovedSince:
            // This sentence has no form without a copy, so a note of this kind needs its copy path
            // filled in.
            lines << translated(QT_TRANSLATE_NOOP("ZSettingsPanel", "%1 was removed after that import and stays "
                                                                    "removed; the file from before the import is kept "
                                                                    "as %2"))
                         .arg(name, where(file.copy));
            break;
        case SettingsFileKeptBecause::MaybeSavedSince:
            if (file.copy.isEmpty())
                lines << translated(QT_TRANSLATE_NOOP("ZSettingsPanel", "%1 was kept; the import had added it"))
                             .arg(name);
            else
                lines << translated(QT_TRANSLATE_NOOP("ZSettingsPanel",
                                                      "%1 was kept; the file from before the import is kept as %2"))
                             .arg(name, where(file.copy));
            break;
        }
    }
    // A failure concerns either the journal itself or a settings file that was to be put back. The
    // journal's sentence is looked up in the "SaveReport" context, where the save report has the
    // same text, so one translation serves both. Path and reason are filled in by one arg call, so
    // a percent sign in the path does no harm.
    for (const SettingsImportFailure &failure : notes.failures) {
        if (failure.journal)
            lines << QCoreApplication::translate("SaveReport", "%1 could not be written: %2")
                         .arg(where(failure.path), failure.reason);
        else
            lines << translated(QT_TRANSLATE_NOOP("ZSettingsPanel",
                                                  "%1 could not be put back as it was before the import: %2"))
                         .arg(where(failure.path), failure.reason);
    }
    return lines.join(QLatin1Char('\n'));
}

// The lines follow the order of events: first what became of an earlier import, then this one,
// then what the user has to move away. After an earlier import was rolled back and this one
// succeeded, the text starts with "The last settings import did not finish" and ends with
// "Settings import completed".
QString settingsImportResultText(const SettingsImportResult &result)
{
    const auto translated = [](const char *text) { return QCoreApplication::translate(Context, text); };
    QStringList lines;
    const QString recovered = settingsImportRecoveryText(result.recovery, result.recoveryNotes);
    if (!recovered.isEmpty())
        lines << recovered;
    // A refused import gets this line in place of a result line, and it names the journal so that
    // the user can tell which record is meant. Otherwise complete() is asked first, and `mixed`
    // only separates the two kinds of abort.
    if (result.refused) {
        lines << translated(QT_TRANSLATE_NOOP("ZSettingsPanel",
                                              "The settings were not imported: the earlier import that %1 records "
                                              "could not be undone. Close the programs that use the settings files, "
                                              "then import again"))
                     .arg(QDir::toNativeSeparators(result.journal));
    } else {
        // "abort": nothing changed. Only when an old file could not be put back are the files mixed.
        lines << (result.complete() ? translated(QT_TRANSLATE_NOOP("ZSettingsPanel", "Settings import completed"))
                  : result.mixed    ? translated(QT_TRANSLATE_NOOP(
                                          "ZSettingsPanel", "Settings import abort, the settings are now partly imported"))
                                    : translated(QT_TRANSLATE_NOOP("ZSettingsPanel", "Settings import abort")));
    }
    // Independent of the branches above: the line is added to whichever result was given.
    if (!result.inTheWay.isEmpty())
        lines << translated(QT_TRANSLATE_NOOP("ZSettingsPanel",
                                              "%1 is from before an earlier import and is in the way: move it "
                                              "elsewhere, then import again"))
                     .arg(QDir::toNativeSeparators(result.inTheWay));
    return lines.join(QLatin1Char('\n'));
}

void showSettingsImportRecovery(SettingsImportRecovery recovery, const SettingsImportRecoveryNotes &notes)
{
    const QString text = settingsImportRecoveryText(recovery, notes);
    if (text.isEmpty())
        return;
    // The box has no parent, as the function is given no window to put it over.
    ZMsgboxDlg box;
    box.setWindowTitle(QCoreApplication::translate(Context, "Import Settings"));
    box.setText(text);
    box.setIconPixmap(QPixmap(QStringLiteral(":/res/image/comm/32x32/settings_32x32.png")));
    box.setStandardButtons(QMessageBox::Ok);
    // Must follow setStandardButtons, which creates the button that is renamed here.
    box.button(QMessageBox::Ok)->setText(QCoreApplication::translate(Context, "OK"));
    runModal(box);
}

// The recovery itself is not deferred: when this returns, the files are in their final state, so
// it has to be called before the settings are read. The application object must exist by then, as
// it is the timer's context.
void recoverSettingsImportAtStart()
{
    SettingsImportRecoveryNotes notes;
    const SettingsImportRecovery recovery = recoverSettingsImport(settingsFolders(), &notes);
    // A zero timer fires only once the event loop runs, so the modal box does not hold up the rest
    // of the start. The lambda captures copies because `notes` is gone by that time. A failed
    // recovery is reported as well; only None stays silent.
    if (recovery != SettingsImportRecovery::None)
        QTimer::singleShot(0, QCoreApplication::instance(),
                           [recovery, notes] { showSettingsImportRecovery(recovery, notes); });
}
