#pragma once
// The settings page of the main window: the interface language and the program-wide switches of
// the general settings ("comm.xml"), which it saves on every change; export and import of the
// settings package; the reset of all settings to the model's defaults; the diagnosis window. A
// column of titled groups scrolls beside a side list of the group names (ScrollSync).

#include <QMap>
#include <QVector>
#include <QWidget>
#include <memory>

#include "config/tabletgeneralconfigure.h"
#include "config/tabletlanguage.h"
#include "widgets/uiconfigure.h"
#include "widgets/uilanguage.h"

namespace Ui {

class ZSettingsPanel;
}

struct SettingsFileLeftOut;
class ScrollSync;
class ZDiagnoseDlg;
class ZLanguageItem;
class ZRichItem;
class ZRichList;

class ZSettingsPanel : public QWidget, public UIConfigure, public UILanguage
{
    Q_OBJECT

public:
    explicit ZSettingsPanel(QWidget *parent = nullptr);
    ~ZSettingsPanel() override;

    // Hides the diagnosis window (the tablet was removed).
    void hideDiagnose();
    ZDiagnoseDlg *diagnoseDialog() const { return diagnose.get(); }

    void reloadFromConfiguration() override;
    // Hands the configuration to the input core and writes the model file and "comm.xml".
    void commitConfiguration() override;
    void retranslate() override;

    // The rows' actions. Export and import ask for the package file and report the result in a
    // message box; import and reset end with the main window's rescan of the devices.
    void exportSettingsPackage();
    void importSettingsPackage();
    void resetSettings();
    void showDiagnose();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void buildRows();
    void onLanguageChanged(TabletLanguage::LanguageType type);
    void onSwitchChanged(ZRichItem *row, bool TabletGeneralConfigure::*field);
    void showResult(const QString &title, const QString &text);
    // What follows "Settings export completed" when files were left out: which, and why.
    static QString leftOutText(const QVector<SettingsFileLeftOut> &leftOut);

    std::unique_ptr<Ui::ZSettingsPanel> ui;
    ScrollSync *scroll = nullptr;
    QVector<ZRichList *> groups; // in page order
    ZLanguageItem *languageItem = nullptr;
    ZRichItem *penTiltItem = nullptr;
    ZRichItem *autoRotationItem = nullptr;
    ZRichItem *hotkeyDescriptionItem = nullptr;
    ZRichItem *hotkeySyncItem = nullptr;
    QMap<QString, ZRichItem *> titleItems; // untranslated title to row
    // Without parent, owned by the page: nothing of it outlives the page.
    std::unique_ptr<ZDiagnoseDlg> diagnose;
};
