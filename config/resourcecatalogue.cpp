#include "config/resourcecatalogue.h"

#include <QStringList>

#include "builtinmodels.h"
#include "config/appconfigurefile.h"
#include "config/tabletlanguage.h"

namespace {

const QStringList &penCodes()
{
    static const QStringList codes{"na", "nb", "nc", "nd", "ne", "nf"};
    return codes;
}

struct Catalogue
{
    QMap<QString, const QPixmap *> pictures;
    QMap<QString, TabletLayoutPtr> layouts;
};

// Never destroyed: the pixmaps it owns live as long as the process, so pointers handed out stay
// valid and no pixmap is destroyed after the application object.
Catalogue &catalogue()
{
    static Catalogue *instance = new Catalogue;
    return *instance;
}

QString pictureKey(const QString &name)
{
    return (name + QLatin1String(".png")).toUpper();
}

QString layoutKey(const QString &model)
{
    return (model + QLatin1String(".xml")).toUpper();
}

// A picture loaded again replaces the content of the catalogue's pixmap, so a pointer handed
// out earlier stays valid.
void addPicture(const QString &key, const QString &path)
{
    QPixmap pixmap;
    if (!pixmap.load(path))
        return;
    QMap<QString, const QPixmap *> &pictures = catalogue().pictures;
    const auto existing = pictures.constFind(key);
    if (existing != pictures.constEnd())
        *const_cast<QPixmap *>(existing.value()) = pixmap; // allocated below, never const
    else
        pictures.insert(key, new QPixmap(pixmap));
}

} // namespace

const QStringList &builtinTabletModels()
{
    static const QStringList models = [] {
        QStringList names;
        for (const BuiltinModel &model : builtinModels)
            names << QString::fromLatin1(model.name);
        return names;
    }();
    return models;
}

bool loadResources()
{
    // The pen pictures are loaded without suffix; the image reader finds the ".png" file.
    for (const QString &code : penCodes())
        addPicture(pictureKey(code), QStringLiteral(":/res/image/pen/") + code);
    for (const QString &model : builtinTabletModels())
        addPicture(pictureKey(model), QStringLiteral(":/res/image/tablet/%1.png").arg(model));
    for (const QString &model : builtinTabletModels()) {
        if (TabletLayoutPtr layout = readLayout(QStringLiteral(":/res/layout/%1.xml").arg(model)))
            catalogue().layouts.insert(layoutKey(model), layout);
    }

    tabletLanguage.setLanguage(systemLanguage());
    setAppConfigures(loadAppConfigures());
    return true;
}

const QPixmap *resourcePixmap(const QString &name)
{
    return catalogue().pictures.value(pictureKey(name), nullptr);
}

TabletLayoutPtr layoutForModel(const QString &model)
{
    return catalogue().layouts.value(layoutKey(model));
}

const QMap<QString, const QPixmap *> &pictureCatalogue()
{
    return catalogue().pictures;
}

const QMap<QString, TabletLayoutPtr> &layoutCatalogue()
{
    return catalogue().layouts;
}
