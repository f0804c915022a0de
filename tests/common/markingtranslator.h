#pragma once
// A translation that marks every text of one context ("[text]"), as a loaded translation would
// replace it: tests install it and check that a retranslation reaches every text.

#include <QByteArray>
#include <QTranslator>

class MarkingTranslator : public QTranslator
{
public:
    explicit MarkingTranslator(const char *context) : context(context) {}

    QString translate(const char *textContext, const char *sourceText, const char *, int) const override
    {
        if (context != textContext)
            return QString();
        return QStringLiteral("[%1]").arg(QString::fromUtf8(sourceText));
    }
    bool isEmpty() const override { return false; }

private:
    QByteArray context;
};
