// The guarded reader behind every settings and layout reader, and the writer's cleaning that keeps
// every saved file readable.

#include <QDomDocument>
#include <QFile>
#include <QTest>
#include <QThread>
#include <functional>
#include <memory>

#include "config/appconfigurefile.h"
#include "config/configfolders.h"
#include "config/configurefile.h"
#include "config/generalconfigurefile.h"
#include "config/settingsxml.h"
#include "config/tabletlayout.h"
#include "config/xmlfile.h"
#include "tests/common/qtestregistry.h"
#include "tests/common/tempdatahome.h"

namespace {

// One reader of a settings format: a well-formed file of that format with a place for more
// content, and whether the reader gives a record for the file at a path and for bytes.
struct Reader
{
    const char *name;
    const char *skeleton; // %1: more content inside the root's first element
    std::function<bool(const QString &path)> fromFile;
    std::function<bool(const QByteArray &bytes)> fromBytes;
    bool generalFile = false; // reads only "comm.xml" of the configuration folder
};

QVector<Reader> readers()
{
    return {
        {"model", "<Configure version=\"3\"><Tablet model=\"TM10\">%1</Tablet></Configure>",
         [](const QString &path) { return readConfigure(path, QString()) != nullptr; },
         [](const QByteArray &bytes) { return configureFromXml(bytes) != nullptr; }},
        {"general", "<Genercal><Pen tilt=\"false\">%1</Pen></Genercal>",
         [](const QString &) {
             TabletGeneralConfigure general;
             return readGeneralConfigure(general);
         },
         [](const QByteArray &bytes) {
             TabletGeneralConfigure general;
             return generalConfigureFromXml(bytes, general);
         },
         true},
        {"profile", "<Application name=\"P\" path=\"C:/p.exe\"><Hotkey>%1</Hotkey></Application>",
         [](const QString &path) {
             TabletAppConfigure profile;
             return readAppConfigure(path, profile);
         },
         [](const QByteArray &bytes) {
             TabletAppConfigure profile;
             return appConfigureFromXml(bytes, profile);
         }},
        {"layout", "<Layout><Tablet model=\"TM10\">%1</Tablet></Layout>",
         [](const QString &path) { return readLayout(path) != nullptr; },
         [](const QByteArray &bytes) { return layoutFromXml(bytes) != nullptr; }},
    };
}

QByteArray repeated(const QByteArray &part, int count)
{
    QByteArray bytes;
    bytes.reserve(part.size() * count);
    for (int i = 0; i < count; ++i)
        bytes += part;
    return bytes;
}

// A document of the reader's format: `prolog` before the root, `content` inside it.
QByteArray document(const Reader &reader, const QByteArray &prolog, const QByteArray &content)
{
    const QByteArray skeleton(reader.skeleton);
    const int at = skeleton.indexOf("%1");
    return prolog + skeleton.left(at) + content + skeleton.mid(at + 2);
}

// Runs `work` on a thread with a 1 MiB stack, what a Windows program's main thread has.
void onSmallStack(const std::function<void()> &work)
{
    std::unique_ptr<QThread> thread(QThread::create(work));
    thread->setStackSize(1024 * 1024);
    thread->start();
    thread->wait();
}

} // namespace

class TestSettingsXml : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempDataHome> home;

    // Every reader, from a file and from bytes: the names of those whose answer differs from `read`.
    QStringList wrongAnswers(const QByteArray &prolog, const QByteArray &content, bool read)
    {
        QStringList wrong;
        onSmallStack([&] {
            for (const Reader &reader : readers()) {
                const QByteArray bytes = document(reader, prolog, content);
                const QString path = reader.generalFile ? generalConfigPath() : home->path() + "/input.xml";
                if (!writeFile(path, bytes))
                    wrong << QStringLiteral("write");
                if (reader.fromFile(path) != read)
                    wrong << QStringLiteral("%1 file").arg(reader.name);
                if (reader.fromBytes(bytes) != read)
                    wrong << QStringLiteral("%1 bytes").arg(reader.name);
            }
        });
        return wrong;
    }

private slots:
    void init()
    {
        home = std::make_unique<TempDataHome>();
        QVERIFY(home->isValid());
    }
    void cleanup() { home.reset(); }

    // Each reads as unreadable, on a small stack, without building a document.
    void hostileFilesReadAsNull_data()
    {
        QTest::addColumn<QByteArray>("prolog");
        QTest::addColumn<QByteArray>("content");

        // 5000 levels in 45 KB: the recursive document builder would overflow the stack.
        QTest::newRow("deep nesting") << QByteArray() << repeated("<Key>", 5000) + repeated("</Key>", 5000);
        // 4 KB referenced 70000 times in 300 KB: 290 MB once expanded.
        QTest::newRow("entity expansion") << "<!DOCTYPE r [<!ENTITY e \"" + repeated("x", 4096) + "\">]>"
                                          << "<Key id=\"1\" tip=\"" + repeated("&e;", 70000) + "\"/>";
        QTest::newRow("document type") << QByteArray("<!DOCTYPE r>") << QByteArray("<Key id=\"1\"/>");
        QTest::newRow("external entity") << QByteArray("<!DOCTYPE r [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>")
                                         << QByteArray("<Key>&e;</Key>");
        QTest::newRow("undeclared entity") << QByteArray() << QByteArray("<Key tip=\"&e;\"/>");
        QTest::newRow("2 MiB") << QByteArray() << "<!--" + repeated("x", 2 * 1024 * 1024) + "-->";
        QTest::newRow("invalid UTF-8") << QByteArray() << QByteArray("<Key tip=\"\xC3\x28\"/>");
        QTest::newRow("control character reference") << QByteArray() << QByteArray("<Key tip=\"&#1;\"/>");
        QTest::newRow("surrogate reference") << QByteArray() << QByteArray("<Key tip=\"&#xD800;\"/>");
    }

    void hostileFilesReadAsNull()
    {
        QFETCH(QByteArray, prolog);
        QFETCH(QByteArray, content);
        QCOMPARE(wrongAnswers(QByteArray(), QByteArray(), true), QStringList()); // the format itself reads
        QCOMPARE(wrongAnswers(prolog, content, false), QStringList());
    }

    // Shapes that cost the XML reader more than their size: each reads or is refused as the row
    // says, counted before the reader sees the tag (bench_settingsxml times them).
    void attributeShapes_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("read");

        const auto attributes = [](int count, const QByteArray &name, const QByteArray &value) {
            QByteArray bytes = "<Key";
            for (int i = 0; i < count; ++i)
                bytes += " " + name + QByteArray::number(i) + "=\"" + value + "\"";
            return bytes + "/>";
        };
        QTest::newRow("64 attributes") << attributes(MaxSettingsXmlAttributes, "a", "") << true;
        QTest::newRow("65 attributes") << attributes(MaxSettingsXmlAttributes + 1, "a", "") << false;
        QTest::newRow("20,000 attributes") << attributes(20000, "a", "") << false;
        QTest::newRow("65 single-quoted") << attributes(MaxSettingsXmlAttributes + 1, "a", "").replace('"', '\'')
                                          << false;
        QTest::newRow("long names") << attributes(MaxSettingsXmlAttributes, repeated("n", 4000), "") << true;
        QTest::newRow("long value") << attributes(1, "a", repeated("v", 900000)) << true;
        QTest::newRow("'=' and '>' inside values")
            << attributes(8, "a", repeated("=>", 500)) + attributes(8, "b", repeated("='", 500)) << true;
        QTest::newRow("'=' in text, comments, sections, instructions")
            << repeated("=", 1000) + "<!--" + repeated("<a b=", 100) + "--><![CDATA[" + repeated("<a b=", 100) +
                   "]]><?p " + repeated("a=''", 100) + "?>"
            << true;
        QTest::newRow("many elements") << repeated(attributes(8, "a", "1"), 15000) << true;
    }

    void attributeShapes()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, read);
        QCOMPARE(wrongAnswers(QByteArray(), content, read), QStringList());
    }

    // The limits themselves are allowed: 16 levels of elements and files of exactly 1 MiB.
    void limits()
    {
        QDomDocument parsed;
        const auto nested = [](int depth) { return repeated("<a>", depth) + repeated("</a>", depth); };
        QVERIFY(parseSettingsXml(nested(MaxSettingsXmlDepth), parsed));
        QVERIFY(!parseSettingsXml(nested(MaxSettingsXmlDepth + 1), parsed));
        QVERIFY(parsed.documentElement().isNull()); // nothing of a refused input is kept

        const QByteArray head = "<a><!--";
        const QByteArray tail = "--></a>";
        const QByteArray exact = head + repeated("x", MaxSettingsXmlBytes - head.size() - tail.size()) + tail;
        QCOMPARE(exact.size(), MaxSettingsXmlBytes);
        const QString path = home->path() + "/limit.xml";
        QVERIFY(writeFile(path, exact));
        QVERIFY(parseSettingsXml(exact, parsed));
        QVERIFY(loadSettingsXml(path, parsed));
        QVERIFY(writeFile(path, exact + "\n"));
        QVERIFY(!parseSettingsXml(exact + "\n", parsed));
        QVERIFY(!loadSettingsXml(path, parsed));
        QVERIFY(!loadSettingsXml(home->path() + "/missing.xml", parsed));
        QVERIFY(!loadSettingsXml(QString(), parsed));
    }

    // The writer removes what XML cannot hold, and nothing else.
    void cleanText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("clean");

        const QString face = QString::fromUtf8("\xF0\x9F\x98\x80"); // a surrogate pair
        QTest::newRow("plain") << QString::fromUtf8("Größe <&> \"1\"") << QString::fromUtf8("Größe <&> \"1\"");
        QTest::newRow("tab, line feed, return kept") << "a\tb\nc\rd"
                                                     << "a\tb\nc\rd";
        QTest::newRow("controls removed") << QString("a") + QChar(0) + QChar(1) + QChar(0x1F) + "b"
                                          << "ab";
        QTest::newRow("non-characters removed") << QString("a") + QChar(0xFFFE) + QChar(0xFFFF) + "b"
                                                << "ab";
        QTest::newRow("pair kept") << "a" + face + "b"
                                   << "a" + face + "b";
        QTest::newRow("unpaired surrogates removed")
            << QString(QChar(0xDE00)) + "a" + QChar(0xD83D) + "b" + QChar(0xD83D) << "ab";
        QTest::newRow("reversed pair removed") << QString(face.at(1)) + face.at(0) << "";
        QTest::newRow("U+FFFD kept") << QString(QChar(0xFFFD)) << QString(QChar(0xFFFD));
    }

    void cleanText()
    {
        QFETCH(QString, text);
        QFETCH(QString, clean);
        QCOMPARE(cleanXmlText(text), clean);

        // In a written document, as attribute value and as text.
        QDomDocument written = newXmlDocument();
        QDomElement root = written.createElement("a");
        root.setAttribute("v", text);
        root.appendChild(written.createTextNode(text));
        written.appendChild(root);
        const QString path = home->path() + "/clean.xml";
        QVERIFY(saveXmlDocument(written, path));
        QDomDocument read;
        QVERIFY(loadSettingsXml(path, read));
        QCOMPARE(read.documentElement().attribute("v"), clean);
        QCOMPARE(read.documentElement().text(), clean);
    }
};

OX_REGISTER_QTEST(TestSettingsXml);
#include "tst_settingsxml.moc"
