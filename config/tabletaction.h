#pragma once
// What a binding does. Actions are created on the heap, held by shared pointers and
// downcast with std::dynamic_pointer_cast after testing `type`.

#include <QMap>
#include <QString>
#include <memory>

enum TabletActionType : int {
    ActionKeyboard = 1,
    ActionMouse = 2,
    ActionMisc = 3,
    ActionExec = 4,
    ActionMedia = 5,
};

class TabletAction
{
public:
    TabletAction() = default;
    TabletAction(int type, const QString &typeName, const QString &tip);
    TabletAction(const TabletAction &) = delete;
    TabletAction &operator=(const TabletAction &) = delete;
    virtual ~TabletAction();

    // What the action does, as the user reads it.
    virtual QString displayText() const;

    int type = 0;
    QString typeName;
    QString tip;
};

using TabletActionPtr = std::shared_ptr<TabletAction>;

// Binding map: id (pen button, key, virtual key, touch event) to action; a null entry is an id bound to nothing.
using TabletActionMap = QMap<quint16, TabletActionPtr>;

// A new action of the same class with every field copied; null for a null action, an unknown
// type code or an object that does not match its type code.
TabletActionPtr cloneAction(TabletActionPtr action);
