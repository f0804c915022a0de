#pragma once
// The pen page on its own: a configuration of the test's choice, a device description of its
// choice in place of the input core's current device, commits counted, dialogs driven by runners.

#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <optional>

#include "config/modelloading.h"
#include "config/tabletappconfigure.h"
#include "config/tabletconfigure.h"
#include "pages/pageutils.h"
#include "pages/zpenpanel.h"
#include "widgets/uiconfigure.h"
#include "widgets/zrichbutton.h"

struct PenPageFixture
{
    static int &commits()
    {
        static int count = 0;
        return count;
    }
    static std::optional<TabletDeviceInfo> &device()
    {
        static std::optional<TabletDeviceInfo> info;
        return info;
    }

    // A page on the model's built-in defaults, reloaded, with the commits counted from zero.
    explicit PenPageFixture(const QString &model = QStringLiteral("TM09"), uint16_t dialCount = 0,
                            bool penDisplay = false)
    {
        TabletDeviceInfo info;
        info.model = model.toStdString();
        info.dialCount = dialCount;
        info.edgeFlag = penDisplay;
        device() = info;
        setCurrentDeviceInfoSource([] { return device(); });
        UIConfigure::setApplyHandler([] { ++commits(); });
        TabletConfigurePtr configure = readModelConfigure(model, true);
        if (!configure) {
            configure = std::make_shared<TabletConfigure>();
            configure->model = model;
        }
        setCurrentConfigure(configure);
        page = std::make_unique<ZPenPanel>();
        page->refreshAppList();
        page->reloadFromConfiguration();
        commits() = 0;
    }
    ~PenPageFixture()
    {
        page.reset();
        UIConfigure::setApplyHandler(nullptr);
        setCurrentDeviceInfoSource(nullptr);
        setAppConfigures({});
        setCurrentConfigure(std::make_shared<TabletConfigure>());
    }
    PenPageFixture(const PenPageFixture &) = delete;
    PenPageFixture &operator=(const PenPageFixture &) = delete;

    template <typename T = QWidget> T *child(const char *name) const
    {
        T *widget = page->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no %s", name);
        return widget;
    }
    TabletPenConfigure &pen() const { return currentConfigure()->pen; }
    ZRichButton *row(quint16 id) const
    {
        return child<ZRichButton>(id == ZPenPanel::lowerButton ? "ppHotkeyDown" : "ppHotkeyUp");
    }
    // Title, description and content of a pen button's row.
    QStringList rowTexts(quint16 id) const
    {
        ZRichButton *r = row(id);
        return {r->findChild<QWidget *>(QStringLiteral("labelTitle"))->property("text").toString(),
                r->findChild<QWidget *>(QStringLiteral("editTitle"))->property("text").toString(),
                r->findChild<QPushButton *>(QStringLiteral("btnContent"))->text()};
    }
    void clickRow(quint16 id) const
    {
        QTest::mouseClick(row(id)->findChild<QPushButton *>("btnContent"), Qt::LeftButton);
    }

    std::unique_ptr<ZPenPanel> page;
};

// A runner for the action editor: picks a menu row (and an index of that page's combo) and
// confirms with OK.
inline int chooseInEditor(QDialog &dialog, int menuRow, const char *combo = nullptr, int index = 0)
{
    dialog.findChild<QListWidget *>(QStringLiteral("asdMenu"))->setCurrentRow(menuRow);
    if (combo)
        dialog.findChild<QComboBox *>(QLatin1String(combo))->setCurrentIndex(index);
    dialog.findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
    return dialog.result();
}

// The action editor's rows.
constexpr int editorMouseRow = 1;
constexpr int editorInvalidRow = 5;
