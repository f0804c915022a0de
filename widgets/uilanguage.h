#pragma once
// Mix-in of the pages and windows that the main window retranslates after a language change.

class UILanguage
{
public:
    UILanguage() = default;
    UILanguage(const UILanguage &) = delete;
    UILanguage &operator=(const UILanguage &) = delete;
    virtual ~UILanguage();

    // Sets every text of the widget again in the current language.
    virtual void retranslate() = 0;
};
