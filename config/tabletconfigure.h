#pragma once
// The settings of one tablet model. Plain data held by shared pointer: the GUI edits the
// current record, AppLogic gets clones, so the two threads never share a record or an action.

#include <QString>
#include <memory>

#include "config/tabletgeneralconfigure.h"
#include "config/tablethotkeyconfigure.h"
#include "config/tabletmappingconfigure.h"
#include "config/tabletpenconfigure.h"

class TabletConfigure;
using TabletConfigurePtr = std::shared_ptr<TabletConfigure>;

class TabletConfigure
{
public:
    TabletConfigure() = default;
    // Field-by-field copy; the binding maps keep the source's action objects.
    TabletConfigure(const TabletConfigure &) = default;
    TabletConfigure &operator=(const TabletConfigure &) = default;

    // A deep copy: equal fields, fresh action objects, no null binding entries.
    TabletConfigurePtr clone() const;

    quint16 version = 0;
    QString model;         // empty: no tablet selected
    quint16 vid = 0;
    quint16 pid = 0;
    bool display = false;  // the model is a pen display
    TabletPenConfigure pen;
    TabletHotkeyConfigure hotkey;
    TabletMappingConfigure mapping;
    TabletGeneralConfigure general;
};

// The configuration the settings window edits (GUI thread only); never null.
TabletConfigurePtr currentConfigure();
void setCurrentConfigure(TabletConfigurePtr configure);
