#pragma once
// Points the application-data location at a fresh temporary folder for the lifetime of the
// object, so tests never touch the user's folders and parallel test runs never collide.

#include <QByteArray>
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
