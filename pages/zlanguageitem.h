#pragma once
// The language row of the settings page: "Use this language" and a combo of the eleven interface
// languages in TabletLanguage::LanguageType order. The language names are those of the language
// the row was built in; a language change re-sets only the label.

#include <QWidget>
#include <memory>

#include "config/tabletlanguage.h"

namespace Ui {
class ZLanguageItem;
}

class QComboBox;

class ZLanguageItem : public QWidget
{
    Q_OBJECT

public:
    explicit ZLanguageItem(QWidget *parent = nullptr);
    ~ZLanguageItem() override;

    // Selects the language of that index (0 .. 10); any other index changes nothing.
    void setCurrentLanguage(int index);
    int currentLanguage() const;
    QComboBox *comboBox() const;
    void retranslate();

signals:
    void languageChanged(TabletLanguage::LanguageType type);

protected:
    // A wheel over the combo is swallowed: scrolling the page never changes the language.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void on_comboBox_currentIndexChanged(int index);

private:
    std::unique_ptr<Ui::ZLanguageItem> ui;
};
