#pragma once
// Reads a written file back with xmllint, a parser other than the one that wrote it.

#include <QProcess>
#include <QString>
#include <QStringList>

#include "tests/common/hangguard.h"

// The text of an XPath expression on the file (wrap it in string(), concat() or count()).
inline QString xpath(const QString &file, const QString &expression)
{
    QProcess process;
    process.start(QStringLiteral(OX_XMLLINT), {QStringLiteral("--xpath"), expression, file});
    if (!process.waitForFinished(kHangGuardMs) || process.exitStatus() != QProcess::NormalExit)
        return QStringLiteral("<xmllint failed>");
    if (process.exitCode() != 0)
        return QStringLiteral("<xmllint: %1>").arg(QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}
