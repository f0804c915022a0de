#include "config/fileplatform.h"

#include <QFile>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

bool replaceFile(const QString &from, const QString &to, QString *error)
{
    // rename(2) replaces the name `to` atomically and never follows a link there.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    if (error)
        *error = lastFileErrorText();
    return false;
}

QString lastFileErrorText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

void letOversizedWritesFail()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
