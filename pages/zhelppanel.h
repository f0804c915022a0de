#pragma once
// The help page of the main window: the program's version, the maker's brand and the help links.
// Each link row opens a page of the maker's web sites (or the shared folder of manuals) in the
// browser; which one depends on the interface language at the moment of the click. A side menu
// jumps to the three sections, which also follows the scrolling, and the page can be dragged.
// Edits no settings. GUI thread only.

#include <QMap>
#include <QWidget>
#include <memory>

#include "widgets/uilanguage.h"

class ScrollSync;
class ZRichItem;
class ZRichList;

namespace Ui {
class ZHelpPanel;
}

class ZHelpPanel : public QWidget, public UILanguage
{
    Q_OBJECT

public:
    explicit ZHelpPanel(QWidget *parent = nullptr);
    ~ZHelpPanel() override;

    void retranslate() override;

    // The openers of the link rows: each opens its address for the current language.
    static void openNewVersionPage();
    static void openPressureHelpPage();
    static void openOtherQuestionsPage();
    static void openUserManualPage();
    static void openMoreContentPage();
    static void openContactPage();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void buildContent();
    ZRichItem *addLinkRow(ZRichList *section, const char *key, void (*open)());
    // Sets a link row's title and caption by its key, in the current language.
    void setLinkTexts(ZRichItem *row, const QString &key);
    void setSideItemTexts();
    QString versionText() const;

    std::unique_ptr<Ui::ZHelpPanel> ui;
    ScrollSync *scrollSync = nullptr;    // owned by the page
    QVector<ZRichList *> sections;       // About, Help List, Contact Us
    QMap<ZRichItem *, QString> linkKeys; // link row -> key of its texts and address
};
