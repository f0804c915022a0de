#pragma once
#include <QMap>
#include <QVector>

#include "config/tabletaction.h"

// The two actions of one dial mode: `first` runs for turns reported with value 1 ("left"),
// `second` for value 2 ("right"). Either may be null.
struct ActionPair
{
    TabletActionPtr first;
    TabletActionPtr second;
};

// The modes of one dial, in mode order, and the mode in use.
struct TabletDialBinding
{
    QVector<ActionPair> pairs;
    quint16 index = 0;
};

using TabletDialMap = QMap<quint16, TabletDialBinding>;
