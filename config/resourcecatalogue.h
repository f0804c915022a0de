#pragma once
// The built-in pictures and layouts of every pen and tablet model, filled once at start-up and
// read-only afterwards except that a picture is decoded when it is first asked for (GUI thread).
// Keys are upper-cased file names ("NA.PNG", "TM01.PNG", "TM01.XML"), so look-ups ignore the case
// of the name they are given.

#include <QMap>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include "config/tabletlayout.h"

// Fills the catalogues from the resources (":/res/image/pen/", ":/res/image/tablet/",
// ":/res/layout/"), then sets the interface language from the system locale and installs the
// per-application profiles read from the profile folder. Resources that are missing or do not
// load are left out. Always true.
bool loadResources();

// The tablet models whose pictures and layouts loadResources loads, in its order (tools/models.json).
const QStringList &builtinTabletModels();

// The picture of a pen (pen code) or a tablet model (model name), without suffix; null when
// there is none. The catalogue owns the pixmap for the life of the process: copy it to keep it.
const QPixmap *resourcePixmap(const QString &name);

// The layout of a model; null when the model has no built-in layout. Every call hands out the
// same layout object.
TabletLayoutPtr layoutForModel(const QString &model);

const QMap<QString, const QPixmap *> &pictureCatalogue();
const QMap<QString, TabletLayoutPtr> &layoutCatalogue();
