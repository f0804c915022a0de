/*
 * Declares the action that carries a path to execute.
 */
#pragma once
#include "config/tabletaction.h"

class TabletExecAction : public TabletAction
{
public:
    /* Leaves `type` at 0 until cloneAction copies it in. */
    TabletExecAction() = default;
    TabletExecAction(const QString &tip, const QString &path);

    QString displayText() const override;

    QString path;
};
