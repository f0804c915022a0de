#pragma once
#include <QtGlobal>

struct TabletGeneralConfigure
{
    static constexpr qint32 LanguageNotSet = 255;

    qint32 language = LanguageNotSet; // a TabletLanguage::LanguageType, or 255 for the system language
    bool tilt = true;
    bool noPressure = false;
    bool noClick = false;
    bool orientation = true;
    bool message = true;             // toast when a bound action runs
    bool hotkeySync = false;
    bool log = false;
};
