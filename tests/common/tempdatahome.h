#pragma once
// Points the application-data location at a fresh temporary folder for the lifetime of the
// object, so tests never touch the user's folders and parallel test runs never collide.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

class TempDataHome
{
public:
    TempDataHome() : hadPrevious(qEnvironmentVariableIsSet("XDG_DATA_HOME")), previous(qgetenv("XDG_DATA_HOME"))
    {
        qputenv("XDG_DATA_HOME", directory.path().toLocal8Bit());
    }
    ~TempDataHome()
    {
        if (hadPrevious)
            qputenv("XDG_DATA_HOME", previous);
        else
            qunsetenv("XDG_DATA_HOME");
    }
    TempDataHome(const TempDataHome &) = delete;
    TempDataHome &operator=(const TempDataHome &) = delete;

    bool isValid() const { return directory.isValid(); }
    QString path() const { return directory.path(); }

private:
    QTemporaryDir directory;
    bool hadPrevious;
    QByteArray previous;
};

// Writes a whole file; false when it cannot be written.
inline bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The bytes of a file, or "<missing>".
inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
