/*
 * Builds the paths of the configuration files, creating the folders on the way and giving an empty
 * path for a model name that is not a safe file name.
 */
#include "config/configfolders.h"

#include <QDir>
#include <QStandardPaths>

#include "config/safefilename.h"

namespace {

QString ensureDirectory(const QString &path)
{
    // mkpath also succeeds when the folder already exists, so calling this each time is fine.
    QDir().mkpath(path);
    return path;
}

} // namespace

QString configDirectory()
{
    return ensureDirectory(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                           QStringLiteral("/V3/conf"));
}

QString userConfigDirectory()
{
    return ensureDirectory(configDirectory() + QStringLiteral("/usr"));
}

QString appConfigDirectory()
{
    return ensureDirectory(configDirectory() + QStringLiteral("/app"));
}

QString userConfigPath(const QString &model)
{
    if (!isSafeFileName(model))
        return QString();
    return QStringLiteral("%1/%2.xml").arg(userConfigDirectory(), model);
}

QString defaultConfigPath(const QString &model)
{
    if (!isSafeFileName(model))
        return QString();
    // The leading colon names a Qt resource inside the program, so no folder is created.
    return QStringLiteral(":/res/conf/%1.xml").arg(model);
}

QString generalConfigPath()
{
    return configDirectory() + QStringLiteral("/comm.xml");
}
