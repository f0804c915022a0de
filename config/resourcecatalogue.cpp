#include "config/resourcecatalogue.h"

#include <QImageReader>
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
    QMap<QString, QString> undecoded; // key: path, of the pictures not decoded yet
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

// A picture is decoded when it is first asked for: a tablet shows its own and its pen's, and decoding
// all of them at start-up took longer than the rest of the start. Its pixmap exists from the start, so
// a pointer handed out stays valid; a picture loaded again replaces that pixmap's content at once.
void addPicture(const QString &key, const QString &path)
{
    QMap<QString, const QPixmap *> &pictures = catalogue().pictures;
    const auto existing = pictures.constFind(key);
    if (existing != pictures.constEnd()) {
        QPixmap pixmap;
        if (pixmap.load(path)) {
            *const_cast<QPixmap *>(existing.value()) = pixmap; // allocated below, never const
            catalogue().undecoded.remove(key);
        }
        return;
    }
    // What the reader can read (the header only): the pictures are built in, so one that reads also
    // decodes; one that would not is left out as before.
    if (!QImageReader(path).canRead())
        return;
    pictures.insert(key, new QPixmap);
    catalogue().undecoded.insert(key, path);
}

// Decodes the picture of the key if it is not decoded yet; false when it does not decode.
bool decodePicture(const QString &key)
{
    Catalogue &all = catalogue();
    const auto path = all.undecoded.find(key);
    if (path == all.undecoded.end())
        return true;
    QPixmap *pixmap = const_cast<QPixmap *>(all.pictures.value(key)); // allocated in addPicture
    const bool decoded = pixmap && pixmap->load(path.value());
    all.undecoded.erase(path);
    if (!decoded) {
        // Left out, as a picture that does not load; nobody was handed this pixmap yet.
        all.pictures.remove(key);
        delete pixmap;
    }
    return decoded;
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
    const QString key = pictureKey(name);
    const QPixmap *pixmap = catalogue().pictures.value(key, nullptr);
    return pixmap && decodePicture(key) && !pixmap->isNull() ? pixmap : nullptr;
}

TabletLayoutPtr layoutForModel(const QString &model)
{
    return catalogue().layouts.value(layoutKey(model));
}

const QMap<QString, const QPixmap *> &pictureCatalogue()
{
    for (const QString &key : catalogue().undecoded.keys())
        decodePicture(key);
    return catalogue().pictures;
}

const QMap<QString, TabletLayoutPtr> &layoutCatalogue()
{
    return catalogue().layouts;
}
