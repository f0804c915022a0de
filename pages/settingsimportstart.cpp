#include "pages/settingsimportstart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include "dialogs/zmsgboxdlg.h"
#include "widgets/modalrunner.h"

namespace {

// The settings page's texts: the message belongs with its import.
const char Context[] = "ZSettingsPanel";

} // namespace

QString settingsImportRecoveryText(SettingsImportRecovery recovery, const QVector<SettingsFileSavedSince> &savedSince)
{
    QStringList lines;
    switch (recovery) {
    case SettingsImportRecovery::None:
        return {};
    case SettingsImportRecovery::RolledBack:
        lines << QCoreApplication::translate(
            Context, QT_TRANSLATE_NOOP("ZSettingsPanel",
                                       "The last settings import did not finish; your previous settings were kept"));
        break;
    case SettingsImportRecovery::Finished:
        lines << QCoreApplication::translate(Context, "Settings import completed");
        break;
    case SettingsImportRecovery::Failed:
        lines << QCoreApplication::translate(Context, "Settings import abort, the settings are now partly imported");
        break;
    }
    // The files saved since, each where the user finds it: the copy with its folder, as the system
    // writes paths.
    for (const SettingsFileSavedSince &file : savedSince) {
        const QString name = QFileInfo(file.path).fileName();
        if (file.copy.isEmpty())
            lines << QCoreApplication::translate(
                         Context, QT_TRANSLATE_NOOP("ZSettingsPanel", "%1 was saved after that import and stays"))
                         .arg(name);
        else
            lines << QCoreApplication::translate(
                         Context, QT_TRANSLATE_NOOP("ZSettingsPanel", "%1 was saved after that import and stays; the "
                                                                      "file from before the import is kept as %2"))
                         .arg(name, QDir::toNativeSeparators(file.copy));
    }
    return lines.join(QLatin1Char('\n'));
}

void showSettingsImportRecovery(SettingsImportRecovery recovery, const QVector<SettingsFileSavedSince> &savedSince)
{
    const QString text = settingsImportRecoveryText(recovery, savedSince);
    if (text.isEmpty())
        return;
    ZMsgboxDlg box;
    box.setWindowTitle(QCoreApplication::translate(Context, "Import Settings"));
    box.setText(text);
    box.setIconPixmap(QPixmap(QStringLiteral(":/res/image/comm/32x32/settings_32x32.png")));
    box.setStandardButtons(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(QCoreApplication::translate(Context, "OK"));
    runModal(box);
}

void recoverSettingsImportAtStart()
{
    QVector<SettingsFileSavedSince> savedSince;
    const SettingsImportRecovery recovery = recoverSettingsImport(settingsFolders(), &savedSince);
    if (recovery != SettingsImportRecovery::None)
        QTimer::singleShot(0, QCoreApplication::instance(),
                           [recovery, savedSince] { showSettingsImportRecovery(recovery, savedSince); });
}
