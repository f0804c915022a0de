#include "pages/settingsimportstart.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include "dialogs/zmsgboxdlg.h"
#include "widgets/modalrunner.h"

namespace {

// The settings page's texts: the message belongs with its import.
const char Context[] = "ZSettingsPanel";

} // namespace

QString settingsImportRecoveryText(SettingsImportRecovery recovery)
{
    switch (recovery) {
    case SettingsImportRecovery::None:
        break;
    case SettingsImportRecovery::RolledBack:
        return QCoreApplication::translate(
            Context, QT_TRANSLATE_NOOP("ZSettingsPanel",
                                       "The last settings import did not finish; your previous settings were kept"));
    case SettingsImportRecovery::Finished:
        return QCoreApplication::translate(Context, "Settings import completed");
    case SettingsImportRecovery::Failed:
        return QCoreApplication::translate(Context, "Settings import abort, the settings are now partly imported");
    }
    return {};
}

void showSettingsImportRecovery(SettingsImportRecovery recovery)
{
    const QString text = settingsImportRecoveryText(recovery);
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
    const SettingsImportRecovery recovery = recoverSettingsImport(settingsFolders());
    if (recovery != SettingsImportRecovery::None)
        QTimer::singleShot(0, QCoreApplication::instance(), [recovery] { showSettingsImportRecovery(recovery); });
}
