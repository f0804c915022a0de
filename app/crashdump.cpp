/*
 * Joins the folder and a fourteen-digit local timestamp into one path.
 */
#include "app/crashdump.h"

QString crashDumpFileName(const QString &logDirectory, const QDateTime &localTime)
{
    return QStringLiteral("%1/Orlix_%2.dmp").arg(logDirectory, localTime.toString(QStringLiteral("yyyyMMddhhmmss")));
}
