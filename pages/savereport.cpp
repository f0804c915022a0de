#include "pages/savereport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>

#include "config/configurefile.h"
#include "config/xmlfile.h"
#include "dialogs/zmsgboxdlg.h"
#include "widgets/modalrunner.h"

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("SaveReport", text);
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
    for (const QString &aside : takeSetAsideFiles()) {
        const QString name = QFileInfo(aside).fileName();
        lines << translated(QT_TRANSLATE_NOOP("SaveReport", "%1 could not be read and was kept as %2."))
                     .arg(name.left(name.size() - UnreadableSuffix.size()), name);
    }
    if (lines.isEmpty())
        return true;

    ZMsgboxDlg box(page);
    box.setWindowTitle(translated(QT_TRANSLATE_NOOP("SaveReport", "Save Settings")));
    box.setText(lines.join(QLatin1Char('\n')));
    box.setIconPixmap(QPixmap(QStringLiteral(":/res/image/comm/32x32/settings_32x32.png")));
    box.setStandardButtons(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(translated(QT_TRANSLATE_NOOP("SaveReport", "OK")));
    runModal(box);
    return unsaved == 0;
}
