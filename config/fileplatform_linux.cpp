#include "config/fileplatform.h"

#include <QFile>
#include <csignal>
#include <cstdio>

bool replaceFile(const QString &from, const QString &to)
{
    // rename(2) replaces the name `to` atomically and never follows a link there.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

void letOversizedWritesFail()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
