#include <QAbstractItemView>
#include <QComboBox>
#include <QDirIterator>
#include <QGraphicsDropShadowEffect>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTest>

#include "tests/common/qtestregistry.h"
#include "widgets/uihelpers.h"

class TestUiHelpers : public QObject
{
    Q_OBJECT

private slots:
    void readTextFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("utf-8 and crlf kept") << QByteArray("Gr\xc3\xb6\xc3\x9f"
                                                           "e\r\n\xe5\xad\x97\n")
                                             << QStringLiteral("Gr\u00f6\u00dfe\r\n\u5b57\n");
        QTest::newRow("empty file") << QByteArray() << QString();
    }

    void readTextFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("sheet.qss"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        QCOMPARE(::readTextFile(path), text);
    }

    void readTextFileMissing()
    {
        QVERIFY(::readTextFile(QStringLiteral(":/res/qss/normal/qss-NoSuchWidget.qss")).isNull());
        QVERIFY(::readTextFile(QStringLiteral("/nonexistent/sheet.qss")).isNull());
        QVERIFY(::readTextFile(QStringLiteral(":/res/qss/normal/qss-ZTitleBar.qss")).startsWith("ZTitleBar"));
    }

    void applyStyleSheetFileKeepsSheetWhenEmpty()
    {
        QWidget widget;
        widget.setStyleSheet(QStringLiteral("QWidget { color: red; }"));
        QVERIFY(!applyStyleSheetFile(&widget, QStringLiteral(":/res/qss/normal/qss-NoSuchWidget.qss")));
        QCOMPARE(widget.styleSheet(), QStringLiteral("QWidget { color: red; }"));
        QVERIFY(applyStyleSheetFile(&widget, QStringLiteral(":/res/qss/normal/qss-ZTitleBar.qss")));
        QVERIFY(widget.styleSheet().startsWith("ZTitleBar"));
    }

    // Every picture a built-in style sheet names exists among the resources.
    void styleSheetPicturesExist()
    {
        const QRegularExpression url(QStringLiteral("url\\(([^)]+)\\)"));
        int sheets = 0;
        int pictures = 0;
        QDirIterator it(QStringLiteral(":/res/qss"), QStringList{QStringLiteral("*.qss")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            ++sheets;
            auto matches = url.globalMatch(::readTextFile(path));
            while (matches.hasNext()) {
                const QString picture = matches.next().captured(1).trimmed();
                QVERIFY2(QFile::exists(picture), qPrintable(path + ": " + picture));
                QVERIFY2(!QImage(picture).isNull(), qPrintable(path + ": " + picture));
                ++pictures;
            }
        }
        QVERIFY(sheets >= 3);
        QVERIFY(pictures > 0);
    }

    void styleComboPopup()
    {
        QComboBox combo;
        combo.addItems({QStringLiteral("one"), QStringLiteral("two")});
        ::styleComboPopup(&combo);

        const QWidget *popup = combo.view()->window();
        QVERIFY(popup != &combo);
        const Qt::WindowFlags flags = popup->windowFlags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Popup);
        QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
        QVERIFY(flags.testFlag(Qt::NoDropShadowWindowHint));
        QVERIFY(popup->testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(QByteArray(combo.itemDelegate()->metaObject()->className()), QByteArray("QStyledItemDelegate"));
        QCOMPARE(combo.itemDelegate()->parent(), &combo);
    }

    void setDropShadow()
    {
        QWidget widget;
        ::setDropShadow(&widget, windowShadowColour(), windowShadowBlurRadius);
        auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(widget.graphicsEffect());
        QVERIFY(shadow);
        QCOMPARE(shadow->offset(), QPointF(0, 0));
        QCOMPARE(shadow->color(), QColor(100, 100, 108, 100));
        QCOMPARE(shadow->blurRadius(), 10.0);
    }
};

OX_REGISTER_QTEST(TestUiHelpers);
#include "tst_uihelpers.moc"
