/*
 * Tests how a tablet configuration is saved to and read from its XML files, one per model plus the
 * shared "comm.xml". Records are compared as lines of text made by configureText(), while the
 * written XML is inspected with XPath expressions, so the writer and the reader are also checked
 * apart from each other. The save functions work on the process-wide current configuration, which
 * is why most tests go through saveAsCurrent(). The later tests cover saves that fail or are
 * refused, unreadable files, links and pipes, and look at which files remain. Files are created in
 * a temporary data home that lives for one test run.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTest>
#include <memory>
#include <sys/stat.h>

#include "config/configfolders.h"
#include "config/configurefile.h"
#include "config/generalconfigurefile.h"
#include "config/settingsxml.h"
#include "config/tabletkeyboardaction.h"
#include "config/xmlfile.h"
#include "config/tabletlanguage.h"
#include "tests/common/qtestregistry.h"
#include "tests/common/tempdatahome.h"
#include "tests/config/actiontext.h"
#include "tests/config/limitedwriter.h"
#include "tests/config/xpath.h"

namespace {

// A null QRect gives "0,0 0x0" and QRect(1, 2, 30, 40) gives "1,2 30x40"; the expected lines in
// read_data() rely on this form.
QString rectText(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

QString flag(bool value)
{
    return value ? QStringLiteral("on") : QStringLiteral("off");
}

// Every field of a record, one "name value" line each; the curve with the file's 3 decimals.
QStringList configureText(const TabletConfigure &c)
{
    // The ids are printed in hexadecimal without prefix or padding, so 0x7a3c becomes "7a3c" and
    // 0x0001 becomes "1".
    QStringList lines{"version " + QString::number(c.version), "model " + c.model, "vid " + QString::number(c.vid, 16),
                      "pid " + QString::number(c.pid, 16), "display " + flag(c.display)};

    const TabletPenConfigure &pen = c.pen;
    // Fixed decimals let values that went through the file compare equal as text, whatever the
    // last bits of the doubles are. QString::number() ignores the default locale, so the decimal
    // point stays although the tests run with a German one.
    QStringList curve;
    for (const QPointF &point : pen.curve)
        curve << QString::number(point.x(), 'f', 3) + "," + QString::number(point.y(), 'f', 3);
    lines << "curve " + curve.join(' ') << "curveEnable " + flag(pen.curveEnable) << "pen.app " + flag(pen.app)
          << mapText("button", pen.buttons) << "ink " + flag(pen.ink) << "relative " + flag(pen.relative)
          << "step " + QString::number(pen.step) << "gamesupport " + flag(pen.gamesupport)
          << "capacity " + QString::number(pen.capacity);

    // mapText() returns a list, so a map adds as many lines as it has entries, such as "key
    // 1=null" for an entry without an action. A lost entry and a null entry thus look different.
    const TabletHotkeyConfigure &hotkey = c.hotkey;
    lines << mapText("key", hotkey.keys) << mapText("virtualKey", hotkey.virtualKeys) << dialText(hotkey.dials)
          << mapText("touch", hotkey.touches) << "hotkey.app " + flag(hotkey.app)
          << "featureKey " + flag(hotkey.featureKey) << "featureDial " + flag(hotkey.featureDial)
          << "dialSensitivity " + flag(hotkey.dialSensitivity) << "featureTouch " + flag(hotkey.featureTouch);

    const TabletMappingConfigure &m = c.mapping;
    // Bytes are printed without padding: 'A' gives "41", a zero byte gives "0". The file pads to
    // two digits, so the expected texts here and in writtenStructure_data() differ.
    QStringList code;
    for (quint8 byte : m.identifyCode)
        code << QString::number(byte, 16);
    lines << "screenIndex " + QString::number(m.screenIndex) << "absrect " + rectText(m.absrect)
          << "screenPart " + rectText(m.screenPart)
          << QStringLiteral("desktopSize %1x%2").arg(m.desktopSize.width()).arg(m.desktopSize.height())
          << "dpiRect " + rectText(m.dpiRect) << "dpiDesktopRect " + rectText(m.dpiDesktopRect)
          << "kx " + QString::number(m.kx) << "ky " + QString::number(m.ky) << "kcx " + QString::number(m.kcx)
          << "kcy " + QString::number(m.kcy) << "identifyFlag " + QString::number(m.identifyFlag)
          << "identifyCode " + code.join('-') << "identifyId " + QString::number(m.identifyId)
          << "rotation " + QString::number(m.rotation) << "workPart " + rectText(m.workPart);

    const TabletGeneralConfigure &g = c.general;
    lines << "language " + QString::number(g.language) << "tilt " + flag(g.tilt) << "noPressure " + flag(g.noPressure)
          << "noClick " + flag(g.noClick) << "orientation " + flag(g.orientation) << "message " + flag(g.message)
          << "hotkeySync " + flag(g.hotkeySync) << "log " + flag(g.log);
    return lines;
}

// A record with every field away from its default, every action kind and every kind of entry.
TabletConfigurePtr fullConfigure()
{
    auto c = std::make_shared<TabletConfigure>();
    // Deliberately not 3, the version the writer puts in the file, so that roundTrip() shows the
    // record's own value is not stored.
    c->version = 0x0302;
    c->model = "OX Pen 13";
    c->vid = 0x7a3c;
    c->pid = 0x0001;
    c->display = true;

    // Three points have six coordinates, but the file keeps four: x of the first, both of the
    // middle one and y of the last. From these points it gets 0.100,0.400,0.600,0.900. The 0.2 and
    // the 0.8 are lost, and roundTrip() expects 0 and 1 in their place.
    c->pen.curve = {QPointF(0.1, 0.2), QPointF(0.4, 0.6), QPointF(0.8, 0.9)};
    c->pen.curveEnable = true;
    c->pen.app = true;
    auto tools = std::make_shared<TabletMiscAction>("Tools", MiscCustomTool);
    tools->tools = {"B", "E", "Ctrl+Shift+Z"};
    // The selected tool is not written; a tool list read from a file starts again at index 0.
    tools->toolIndex = 2;
    c->pen.buttons = {
        {1, std::make_shared<TabletMouseAction>("Right Click", MouseRightClick)}, {2, tools}, {3, nullptr}};
    c->pen.ink = false;
    c->pen.relative = true;
    c->pen.step = 7;
    c->pen.gamesupport = true;
    c->pen.capacity = CapacityNone;

    // The text of key 3 holds characters that have a meaning in XML, so it survives only if the
    // writer escapes them and the reader undoes that. Key 2 has no action and must still be there
    // after reading.
    c->hotkey.keys = {{1, std::make_shared<TabletKeyboardAction>("Undo", "Ctrl+Z", KeyboardHotkey)},
                      {2, nullptr},
                      {3, std::make_shared<TabletKeyboardAction>("Sign", "Best <regards> & \"thanks\"", KeyboardText)},
                      {4, std::make_shared<TabletMiscAction>("Pen/Eraser", MiscPenEraser)}};
    // Virtual keys share the Key elements with the ordinary keys and differ only by an attribute,
    // so their ids 5 and 6 continue after 1 to 4 to keep XPath lookups by id unambiguous.
    c->hotkey.virtualKeys = {{5, std::make_shared<TabletExecAction>("Paint", "C:/Program Files/Paint/paint.exe")},
                             {6, nullptr}};
    // The map key 1 and the index 2 differ so that a mix-up of the two would show. The pairs cover
    // the four cases of a left and a right action: both, right only, left only and neither.
    TabletDialBinding dial;
    dial.index = 2;
    dial.pairs = {{std::make_shared<TabletMouseAction>("Wheel Up", MouseWheelUp),
                   std::make_shared<TabletMouseAction>("Wheel Down", MouseWheelDown)},
                  {nullptr, std::make_shared<TabletMediaAction>("Louder", MediaVolumeUp)},
                  {std::make_shared<TabletKeyboardAction>("Zoom In", "Ctrl++", KeyboardHotkey), nullptr},
                  {nullptr, nullptr}};
    c->hotkey.dials.insert(1, dial);
    TabletDialBinding emptyDial;
    c->hotkey.dials.insert(3, emptyDial);
    // The map key of a touch is stored as the event attribute, not as the id; the gaps between 1,
    // 4 and 9 make sure it is not a running number.
    c->hotkey.touches = {{1, std::make_shared<TabletMediaAction>("Play", MediaPlayPause)},
                         {4, nullptr},
                         {9, std::make_shared<TabletMiscAction>("Dial", MiscChangeDialAction)}};
    c->hotkey.app = true;
    c->hotkey.featureKey = true;
    c->hotkey.featureDial = false;
    c->hotkey.dialSensitivity = false;
    c->hotkey.featureTouch = true;

    // The three dpi and desktop values and absrect are written to the Addition element but not
    // read back, so they only matter to the tests of the written file.
    TabletMappingConfigure &m = c->mapping;
    m.screenIndex = 2;
    m.absrect = QRect(1920, 0, 2560, 1440);
    m.screenPart = QRect(10, 20, 300, 200);
    m.desktopSize = QSize(4480, 1440);
    m.dpiRect = QRect(1280, 0, 1706, 960);
    m.dpiDesktopRect = QRect(0, 0, 2986, 960);
    // The factors stay within the range from 0 to 1.2 that the reader allows, with ky and kcx
    // exactly on its ends; values outside would come back clamped and break the round trip.
    m.kx = 0.95;
    m.ky = 1.2;
    m.kcx = 0;
    m.kcy = 1.05;
    m.identifyFlag = 7;
    m.identifyCode = {'A', 'L', 'L', '7', 'A', '3', 'C'};
    // Larger than the greatest signed 32-bit number, 2147483647, so reading it as an int would
    // fail.
    m.identifyId = 4000000000u;
    m.rotation = 3;
    m.workPart = QRect(5, 10, 80, 70);

    c->general.language = TabletLanguage::Korean;
    c->general.tilt = false;
    c->general.noPressure = true;
    c->general.noClick = true;
    c->general.orientation = false;
    c->general.message = false;
    c->general.hotkeySync = true;
    c->general.log = true;
    return c;
}

// Every file below a folder, relative to it.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    // Hidden files are included so that a leftover temporary file with a leading dot would be
    // noticed. Folders are not listed. The sort is needed because QDirIterator promises no order.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// The child elements of `parent`, in order: the name, then the given attributes (or other XPath
// expressions relative to the child), separated by spaces.
QStringList childElements(const QString &file, const QString &parent, const QStringList &attributes = {})
{
    QStringList lines;
    const int count = xpath(file, "count(" + parent + "/*)").toInt();
    for (int i = 1; i <= count; ++i) {
        const QString child = QStringLiteral("%1/*[%2]").arg(parent).arg(i);
        // concat() needs at least two arguments, so the empty string keeps the expression valid
        // when no attributes are asked for.
        QString expression = "concat(name(" + child + "),''";
        for (const QString &attribute : attributes) {
            const QString path =
                attribute.startsWith("count(") ? "count(" + child + "/" + attribute.mid(6) : child + "/@" + attribute;
            expression += ",' '," + path;
        }
        // The two closing brackets end concat() and normalize-space(). An absent attribute leaves
        // only spaces, which are collapsed, so later values move up: a Dial without virtual and
        // event attributes gives "Dial 1 2 4" for id, index and child count.
        lines << xpath(file, "normalize-space(" + expression + "))");
    }
    return lines;
}

// Saves `configure` as the current configuration; restores the previous one.
bool saveAsCurrent(const TabletConfigurePtr &configure)
{
    // saveConfigure() takes no record but saves the current one. The previous record is put back
    // after a failed save too, so one test's record does not remain current for the next.
    const TabletConfigurePtr previous = currentConfigure();
    setCurrentConfigure(configure);
    const bool saved = saveConfigure();
    setCurrentConfigure(previous);
    return saved;
}

// The lines of `expected` that `actual` lacks, as one text for a failure message.
QString missingLines(const QStringList &actual, const QStringList &expected)
{
    // Only presence is tested: order and additional lines in `actual` do not matter, which lets a
    // row of read_data() name just the fields it is about. An empty result means that nothing is
    // missing.
    QStringList missing;
    for (const QString &line : expected) {
        if (!actual.contains(line))
            missing << line;
    }
    return missing.join(" | ");
}

} // namespace

class TestConfigureFile : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempDataHome> home;
    // A default-constructed QLocale copies the default locale of that moment. The object is built
    // before initTestCase() changes it, so this is the value to go back to.
    QLocale previousLocale;

private slots:
    // Numbers in the files do not depend on the user's locale: run everything with decimal commas.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void cleanupTestCase() { QLocale::setDefault(previousLocale); }

    void init()
    {
        home = std::make_unique<TempDataHome>();
        QVERIFY(home->isValid());
    }
    void cleanup() { home.reset(); }

    void roundTrip()
    {
        const TabletConfigurePtr saved = fullConfigure();
        QVERIFY(saveAsCurrent(saved));

        // The model file and the general file are read in one call, so the record also gets its
        // language, tilt and the other general fields back.
        const TabletConfigurePtr read = readConfigure(userConfigPath(saved->model), "comm.xml");
        QVERIFY(read);

        // What the format does not keep.
        TabletConfigure expected = *saved->clone();
        expected.version = 3;
        expected.display = false;
        // The action is cloned before its toolIndex changes, so that the change cannot reach the
        // action that `saved` holds; `saved` is written again further down.
        expected.pen.buttons.insert(2, cloneAction(saved->pen.buttons.value(2)));
        std::static_pointer_cast<TabletMiscAction>(expected.pen.buttons[2])->toolIndex = 0;
        // Entries without an action are written as empty elements and read back as null entries,
        // so the expected record must contain them. The same goes for the last pair of dial 1: the
        // file has four pairs and four are read, so the clone must have three before the append.
        expected.hotkey.keys.insert(2, nullptr);
        expected.hotkey.virtualKeys.insert(6, nullptr);
        expected.hotkey.dials[1].pairs.append(ActionPair());
        expected.pen.curve[0].setY(0);
        expected.pen.curve[2].setX(1);
        // These values are in the file, but the reader skips the Addition element, so the defaults
        // remain: null rectangles and the invalid size -1,-1.
        expected.mapping.absrect = QRect();
        expected.mapping.desktopSize = QSize(-1, -1);
        expected.mapping.dpiRect = QRect();
        expected.mapping.dpiDesktopRect = QRect();
        QCOMPARE(configureText(*read), configureText(expected));

        // Language 255 reads back as the system language.
        saved->general.language = TabletGeneralConfigure::LanguageNotSet;
        QVERIFY(saveAsCurrent(saved));
        // With "x" the general part is read just as with "comm.xml" above; only the null string in
        // the next check leaves it out.
        QCOMPARE(readConfigure(userConfigPath(saved->model), "x")->general.language, int(systemLanguage()));

        // Without a general-file path the general part keeps its defaults.
        QCOMPARE(readConfigure(userConfigPath(saved->model), QString())->general.language,
                 TabletGeneralConfigure::LanguageNotSet);
    }

    void writtenStructure_data()
    {
        // `full` selects the record to save: fullConfigure(), or a default record that has nothing
        // but a model name.
        QTest::addColumn<bool>("full");
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("value");

        auto row = [](const char *name, bool full, const QString &expression, const QString &value) {
            QTest::newRow(name) << full << expression << value;
        };
        const QString screen = "/Configure/Tablet/Mapping/Screen";
        const QString hotkey = "/Configure/Tablet/Hotkey";

        row("root", false, "concat(name(/*),' ',/*/@version)", "Configure 3");
        row("default curve", false, "concat(/Configure/Pen/Curve/@param,' ',/Configure/Pen/Curve/@enable)",
            "0.000,0.500,0.500,1.000 false");
        row("default pointer", false,
            "concat(/Configure/Pen/Pointer/@ink,' ',/Configure/Pen/Pointer/@relative,' ',"
            "/Configure/Pen/Pointer/@step,' ',/Configure/Pen/Pointer/@gamesupport,' ',"
            "/Configure/Pen/Pointer/@capacity)",
            "true false 5 false 0");
        // The brackets keep the result from being an empty text, so a failure message shows that
        // the list of features was empty.
        row("no features", false, "concat('[',/Configure/Tablet/Hotkey/@feature,']')", "[]");
        row("default factors", false, "concat(" + screen + "/@kx,' '," + screen + "/@kcy)", "1.00000 1.00000");
        row("null screen part", false, "string(" + screen + "/@part)", "0,0,0,0");
        row("default work part", false,
            "concat(/Configure/Tablet/Mapping/Work/@part,' ',"
            "/Configure/Tablet/Mapping/Work/@rotation)",
            "0,0,100,100 0");
        // The file always gives a byte two digits, so the seven zero bytes are "00" each and not
        // "0" as in configureText().
        row("zero code", false, "string(" + screen + "/Identify/@code)", "00-00-00-00-00-00-00");
        // An unset QSize is -1 by -1, while the dpi size is taken from a null rectangle, which is
        // 0 by 0. The two unset sizes therefore look different in the file.
        row("default addition", false,
            "concat(" + screen + "/Addition/@desktopsize,' '," + screen + "/Addition/@dpidesktopsize)", "-1,-1 0,0");

        row("tablet attributes", true,
            "concat(/Configure/Tablet/@model,'|',/Configure/Tablet/@vid,'|',/Configure/Tablet/@pid)",
            "OX Pen 13|0x7a3c|0x0001");
        // fullConfigure() sets display to true, so a count of 0 shows that the attribute is left
        // out whatever its value.
        row("display never written", true, "count(/Configure/Tablet/@display)", "0");
        row("curve", true, "string(/Configure/Pen/Curve/@param)", "0.100,0.400,0.600,0.900");
        row("tool list", true,
            "concat(/Configure/Pen/Hotkey/Button[@id='2']/Action/@tool,' ',"
            "/Configure/Pen/Hotkey/Button[@id='2']/Action/@event)",
            "B;E;Ctrl+Shift+Z 3");
        // The feature list is built from the three switches: key and touch are on and dial is off,
        // which gives "key,touch".
        row("features", true,
            "concat(" + hotkey + "/@feature,' '," + hotkey + "/@app,' '," + hotkey + "/@dial-sensitivity)",
            "key,touch true false");
        // Two counts side by side, not a number: key 2 and virtual key 6 both exist as elements
        // without a child.
        row("null key left empty", true,
            "concat(count(" + hotkey + "/Key[@id='2']/*),count(" + hotkey + "/Key[@id='6']/*))", "00");
        // XPath sees the parsed document, so the text appears here with its escapes already
        // undone.
        row("keyboard text", true,
            "concat(" + hotkey + "/Key[@id='3']/Action/@mode,'|'," + hotkey + "/Key[@id='3']/Action)",
            "text|Best <regards> & \"thanks\"");
        row("screen", true, "concat(" + screen + "/@index,' '," + screen + "/@part)", "2 10,20,300,200");
        row("factors", true,
            "concat(" + screen + "/@kx,' '," + screen + "/@ky,' '," + screen + "/@kcx,' '," + screen + "/@kcy)",
            "0.95000 1.20000 0.00000 1.05000");
        row("identify", true,
            "concat(" + screen + "/Identify/@flag,' '," + screen + "/Identify/@code,' '," + screen + "/Identify/@id)",
            "7 41-4c-4c-37-41-33-43 4000000000");
        // Only the width and height of dpiDesktopRect are stored, so QRect(0, 0, 2986, 960) is
        // written as 2986,960.
        row("addition", true,
            "concat(" + screen + "/Addition/@absrect,' '," + screen + "/Addition/@desktopsize,' '," + screen +
                "/Addition/@dpirect,' '," + screen + "/Addition/@dpidesktopsize)",
            "1920,0,2560,1440 4480,1440 1280,0,1706,960 2986,960");
        row("work", true, "concat(/Configure/Tablet/Mapping/Work/@part,' ',/Configure/Tablet/Mapping/Work/@rotation)",
            "5,10,80,70 3");
    }

    void writtenStructure()
    {
        QFETCH(bool, full);
        QFETCH(QString, expression);
        QFETCH(QString, value);

        TabletConfigurePtr configure = full ? fullConfigure() : std::make_shared<TabletConfigure>();
        // The model names the file, and a save without one is refused, so the default record needs
        // this single value.
        if (!full)
            configure->model = "TM10";
        QVERIFY(saveAsCurrent(configure));
        const QString file = userConfigPath(configure->model);
        QCOMPARE(xpath(file, expression), value);
    }

    void writtenOrder()
    {
        const TabletConfigurePtr configure = fullConfigure();
        QVERIFY(saveAsCurrent(configure));
        const QString file = userConfigPath(configure->model);
        const QString hotkey = "/Configure/Tablet/Hotkey";
        const QString screen = "/Configure/Tablet/Mapping/Screen";
        const QString dial = hotkey + "/Dial[@id='1']/ActionPair";

        QCOMPARE(childElements(file, "/Configure"), (QStringList{"Pen", "Tablet"}));
        QCOMPARE(childElements(file, "/Configure/Pen"), (QStringList{"Hotkey", "Curve", "Pointer"}));
        QCOMPARE(childElements(file, "/Configure/Pen/Hotkey", {"id", "count(*)"}),
                 (QStringList{"Button 1 1", "Button 2 1", "Button 3 0"}));
        QCOMPARE(childElements(file, "/Configure/Tablet"), (QStringList{"Hotkey", "Mapping"}));
        // Ordinary keys come first, then the virtual ones, the dials and the touches, each group
        // in ascending order of its map key. In "Touch 1 4 0" the numbers are id, event and child
        // count: the touch with map key 4 has no action.
        QCOMPARE(
            childElements(file, hotkey, {"id", "virtual", "index", "event", "count(*)"}),
            (QStringList{"Key 1 false 1", "Key 2 false 0", "Key 3 false 1", "Key 4 false 1", "Key 5 true 1",
                         "Key 6 true 0", "Dial 1 2 4", "Dial 3 0 0", "Touch 1 1 1", "Touch 1 4 0", "Touch 1 9 1"}));
        QCOMPARE(childElements(file, dial + "[1]", {"orientation", "event"}),
                 (QStringList{"Action left 5", "Action right 6"}));
        // A missing half writes no Action element. The orientation attribute is then the only sign
        // of which half the remaining action belongs to, so the writer must not omit it.
        QCOMPARE(childElements(file, dial + "[2]", {"orientation", "type"}), QStringList{"Action right media"});
        QCOMPARE(childElements(file, dial + "[3]", {"orientation", "type"}), QStringList{"Action left keyboard"});
        QCOMPARE(childElements(file, dial + "[4]"), QStringList());
        QCOMPARE(childElements(file, "/Configure/Tablet/Mapping"), (QStringList{"Screen", "Work"}));
        QCOMPARE(childElements(file, screen), (QStringList{"Identify", "Addition"}));
    }

    void writtenDeclaration()
    {
        auto configure = std::make_shared<TabletConfigure>();
        configure->model = "TM10";
        QVERIFY(saveAsCurrent(configure));
        // One save writes both files, so the general file can be checked without a separate call.
        for (const QString &file : {userConfigPath("TM10"), generalConfigPath()}) {
            const QByteArray bytes = readFile(file);
            QVERIFY2(bytes.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"), bytes.constData());
            // Indentation of 4: the first child of the root starts with four spaces.
            QVERIFY2(bytes.contains("\n    <"), bytes.constData());
            // Rules out an indentation of two, since a line indented by four has a further space
            // where this pattern wants the bracket.
            QVERIFY2(!bytes.contains("\n  <"), bytes.constData());
        }
    }

    void read_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("expected"); // lines that the record must contain; empty: null

        // Wraps the body in a Configure root that has no version attribute. Rows that need another
        // root or a version call QTest::newRow() themselves.
        auto row = [](const char *name, const QByteArray &body, const QStringList &expected) {
            QTest::newRow(name) << QByteArray("<?xml version=\"1.0\"?>\n<Configure>" + body + "</Configure>")
                                << expected;
        };
        const QString pointer = "<Pen><Pointer %1/></Pen>";
        auto pen = [&](const QString &attributes) { return pointer.arg(attributes).toUtf8(); };
        auto screen = [](const QByteArray &screens) {
            return QByteArray("<Tablet><Mapping>" + screens + "</Mapping></Tablet>");
        };
        auto hotkey = [](const QByteArray &attributes, const QByteArray &children) {
            return QByteArray("<Tablet><Hotkey " + attributes + ">" + children + "</Hotkey></Tablet>");
        };
        // Action texts have the form type, description and value: an Action without a description
        // and with event 3 gives "mouse||3".
        const QByteArray mouse3 = R"(<Action type="mouse" event="3"/>)";
        const QByteArray mouse5 = R"(<Action type="mouse" event="5"/>)";

        // An empty list means that reading must return null. The root name has to match in full;
        // beginning with the same letters is not enough.
        QTest::newRow("root Configuration") << QByteArray("<Configuration/>") << QStringList();
        QTest::newRow("not XML") << QByteArray("<Configure><Pen>") << QStringList();
        QTest::newRow("empty root gives the defaults")
            << QByteArray("<Configure/>") << configureText(TabletConfigure());
        row("version is hexadecimal", "", {"version 0"});
        // The number is read in base 16, so "10" is sixteen.
        QTest::newRow("version 10") << QByteArray("<Configure version=\"10\"/>") << QStringList{"version 16"};
        row("ids are hexadecimal", R"(<Tablet model="OX 1" vid="0x7A3C" pid="1f"/>)",
            {"model OX 1", "vid 7a3c", "pid 1f"});
        // The second Tablet element overrides the first. Case is ignored but spaces are not, so "
        // true" switches the display off again, unlike the pointer switches below, which are
        // trimmed.
        row("display read, not trimmed", R"(<Tablet display="TRUE"/><Tablet display=" true"/>)", {"display off"});
        row("display true", R"(<Tablet display="True"/>)", {"display on"});
        // The step is held between 1 and 9: 0 and -4 become 1, 15 becomes 9, and text that is no
        // number ends at 1 as well. A capacity of 2 is kept, while 3 is out of range and becomes 0
        // rather than the nearest valid value.
        row("step 0", pen("step=\"0\" capacity=\"2\""), {"step 1", "capacity 2"});
        row("step 15", pen("step=\"15\" capacity=\"3\""), {"step 9", "capacity 0"});
        row("step not a number", pen("step=\"fast\""), {"step 1"});
        row("step negative", pen("step=\"-4\""), {"step 1"});
        row("pointer switches trimmed", pen("ink=\" FALSE \" relative=\" true\" gamesupport=\"True \""),
            {"ink off", "relative on", "gamesupport on"});
        // The four numbers fill x of the first point, both coordinates of the middle one and y of
        // the last. The other two are fixed, giving 0.1,0 then 0.4,0.6 then 1,0.9.
        row("curve of four numbers", R"(<Pen><Curve param="0.1,0.4,0.6,0.9" enable=" true"/></Pen>)",
            {"curve 0.100,0.000 0.400,0.600 1.000,0.900", "curveEnable on"});
        row("curve of three numbers", R"(<Pen><Curve param="0.1,0.4,0.6"/></Pen>)",
            {"curve 0.000,0.000 0.500,0.500 1.000,1.000"});
        // A number that is not finite discards the whole curve and the default stays, as does a
        // wrong count of numbers. An unreadable number, as in the row with "x", only becomes 0 and
        // the rest is used.
        row("curve with nan", R"(<Pen><Curve param="0.1,nan,0.6,0.9"/></Pen>)",
            {"curve 0.000,0.000 0.500,0.500 1.000,1.000"});
        row("curve with inf", R"(<Pen><Curve param="0.1,0.4,0.6,-inf"/></Pen>)",
            {"curve 0.000,0.000 0.500,0.500 1.000,1.000"});
        row("curve number unreadable", R"(<Pen><Curve param="0.1,x,0.6,0.9"/></Pen>)",
            {"curve 0.100,0.000 0.000,0.600 1.000,0.900"});
        // Factors are clamped to 0 and 1.2: -0.5 becomes 0 and 1.5 becomes 1.2, while 1.2 and 0.75
        // pass unchanged.
        row("factors clamped", screen(R"(<Screen kx="-0.5" ky="1.5" kcx="1.2" kcy="0.75"/>)"),
            {"kx 0", "ky 1.2", "kcx 1.2", "kcy 0.75"});
        // Values that are not finite give the default 1 instead of the nearest end of the range.
        // 1e999 belongs here because it is too large for a double.
        row("factors not finite", screen(R"(<Screen kx="nan" ky="inf" kcx="-inf" kcy="1e999"/>)"),
            {"kx 1", "ky 1", "kcx 1", "kcy 1"});
        // Text that is no number counts as 0, unlike an absent or non-finite factor, which gives
        // 1.
        row("factor unreadable", screen(R"(<Screen kx="big"/>)"), {"kx 0"});
        // A second Screen element does not add to the first: what it lacks goes back to the
        // default, so index 3 becomes 0 and kx 0.5 becomes 1.
        row("absent factor resets", screen(R"(<Screen index="3" kx="0.5" ky="0.5"/><Screen ky="0.25"/>)"),
            {"screenIndex 0", "kx 1", "ky 0.25"});
        row("screen index", screen(R"(<Screen index="4" part="1,2,30,40"/>)"),
            {"screenIndex 4", "screenPart 1,2 30x40"});
        // The child of Screen is called Monitor here and is still read, so its name is not what
        // the reader goes by. The last code part is hexadecimal 143, of which only the low byte 43
        // is kept.
        row("identify", screen(R"(<Screen><Monitor flag="9" code="41-4C-4c-37-41-33-143" id="77"/></Screen>)"),
            {"identifyFlag 9", "identifyCode 41-4c-4c-37-41-33-43", "identifyId 77"});
        row("identify code of six parts", screen(R"(<Screen><Identify code="41-4c-4c-37-41-33"/></Screen>)"),
            {"identifyCode 0-0-0-0-0-0-0"});
        row("addition not read",
            screen(R"(<Screen><Identify/><Addition absrect="1,2,3,4" desktopsize="5,6"/></Screen>)"),
            {"absrect 0,0 0x0", "desktopSize -1x-1"});
        row("work", screen(R"(<Work part="10,20,50,60" rotation="2" rect="1,1,1,1"/>)"),
            {"workPart 10,20 50x60", "rotation 2"});
        // A rectangle with too few numbers is ignored as a whole and each field keeps its own
        // default: 0,0 100x100 for the work part and a null rectangle for the screen.
        row("rectangle of three parts", screen(R"(<Work part="10,20,50"/><Screen part="1,2"/>)"),
            {"workPart 0,0 100x100", "screenPart 0,0 0x0"});
        // QRect stores the right edge, x + width - 1. Here that is 2147483647 + 9, which an int
        // cannot hold, so the default is kept.
        row("rectangle beyond int", screen(R"(<Work part="2147483647,0,10,10"/>)"), {"workPart 0,0 100x100"});
        // The edge 1 - 2147483648 - 1 still fits an int, but QRect gets the width back as right -
        // left + 1, and -2147483648 - 1 does not fit. Such rectangles are refused too.
        row("width beyond int", screen(R"(<Screen part="1,0,-2147483648,1"/><Work part="0,1,1,-2147483648"/>)"),
            {"screenPart 0,0 0x0", "workPart 0,0 100x100"});
        // The counterpart to the rows above: the right edge is -2147483648 + 1 - 1, the smallest
        // int, and the width comes back as 1, so the rectangle is accepted.
        row("edge at the int minimum", screen(R"(<Work part="-2147483648,0,1,1"/>)"), {"workPart -2147483648,0 1x1"});
        row("feature key,touch", hotkey(R"(feature="key,touch")", ""),
            {"featureKey on", "featureDial off", "featureTouch on"});
        // Each feature is searched for as a substring: "keyboard" contains key and "dials"
        // contains dial, and the separator plays no part.
        row("feature substrings", hotkey(R"(feature="keyboard;dials")", ""),
            {"featureKey on", "featureDial on", "featureTouch off"});
        row("feature is case-sensitive", hotkey(R"(feature="KEY")", ""), {"featureKey off"});
        row("hotkey switches", hotkey(R"(app=" TRUE " dial-sensitivity=" false")", ""),
            {"hotkey.app on", "dialSensitivity off"});
        // With repeated ids the first pen button wins, while for the keys further down the last
        // one wins. Readers of the two lists must keep these opposite rules.
        row("first pen button counts",
            R"(<Pen><Hotkey app="true"><Button id="1">)" + mouse3 + R"(</Button><Button id="1">)" + mouse5 +
                R"(</Button></Hotkey></Pen>)",
            {"pen.app on", "button 1=mouse||3"});
        // An Action without a type gives a null action, which does not occupy the id, so the next
        // button 1 is still taken.
        row("pen button with null action does not count",
            R"(<Pen><Hotkey><Button id="1"><Action/></Button><Button id="1">)" + mouse5 + R"(</Button><Button>)" +
                mouse3 + R"(</Button><Button id="2"/></Hotkey></Pen>)",
            {"button 1=mouse||5"});
        row("last key counts", hotkey("", R"(<Key id="1">)" + mouse3 + R"(</Key><Key id="1">)" + mouse5 + "</Key>"),
            {"key 1=mouse||5"});
        // A key without a usable action stays in the map as a null entry, so its id is not lost.
        row("key of unknown type is null",
            hotkey("", R"(<Key id="1"><Action type="pen"/></Key><Key id="2"/><Key>)" + mouse3 + "</Key>"),
            {"key 1=null", "key 2=null"});
        // The virtual attribute ignores case but is not trimmed: "TRUE" makes a virtual key and "
        // true" an ordinary one.
        row("virtual keys",
            hotkey("", R"(<Key id="1" virtual="TRUE">)" + mouse3 + R"(</Key><Key id="2" virtual=" true">)" + mouse5 +
                           "</Key>"),
            {"virtualKey 1=mouse||3", "key 2=mouse||5"});
        // The right action stands first in the file, yet the pair lists left before right: the
        // orientation decides, not the position.
        row("dial pair by orientation",
            hotkey("", R"(<Dial id="2" index="1"><ActionPair>)"
                       R"(<Action orientation="right" type="mouse" event="5"/>)"
                       R"(<Action orientation="left" type="mouse" event="6"/>)"
                       R"(</ActionPair></Dial>)"),
            {"dial 2 index 1", "dial 2 pair 0=mouse||6 / mouse||5"});
        // Without an orientation the first action becomes the left half and the second the right.
        // The element is called Pair here, so its name does not matter.
        row("dial pair by position", hotkey("", "<Dial id=\"2\"><Pair>" + mouse3 + mouse5 + "</Pair></Dial>"),
            {"dial 2 index 0", "dial 2 pair 0=mouse||3 / mouse||5"});
        // Pairs without usable actions are kept as null pairs. Dropping them would move the later
        // pairs to other numbers.
        row("half-null dial pairs",
            hotkey("", R"(<Dial id="1"><ActionPair><Action orientation="right" type="mouse" event="6"/></ActionPair>)"
                       R"(<ActionPair><Action orientation="left" type="mouse" event="5"/></ActionPair>)"
                       R"(<ActionPair/><ActionPair><Action type="pen"/></ActionPair></Dial>)"),
            {"dial 1 pair 0=null / mouse||6", "dial 1 pair 1=mouse||5 / null", "dial 1 pair 2=null / null",
             "dial 1 pair 3=null / null"});
        row("later dial replaces",
            hotkey("", "<Dial id=\"1\"><P>" + mouse3 + "</P><P/></Dial><Dial id=\"1\" index=\"4\"/>"),
            {"dial 1 index 4"});
        // The event attribute is the map key, so the touch with id 1 and event 3 is found under 3.
        // A touch whose Action has no type stays as a null entry.
        row("touches",
            hotkey("", R"(<Touch id="1" event="3">)" + mouse3 + R"(</Touch><Touch event="4">)" + mouse3 +
                           R"(</Touch><Touch id="1" event="5"/><Touch id="7" event="6"><Action/></Touch>)"),
            {"touch 3=mouse||3", "touch 6=null"});
        // Pen is only looked for directly below the root, so the step 2 inside Extra has no
        // effect.
        row("unknown elements and comments ignored",
            "<!-- note --><Extra><Pen><Pointer step=\"2\"/></Pen></Extra><Pen model=\"P1\"><Pointer step=\"3\"/>"
            "</Pen>",
            {"step 3"});
        row("repeated elements read in order", pen("step=\"2\"") + pen("step=\"4\""), {"step 4"});
    }

    void read()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, expected);

        // The name "case" stands for no model; readConfigure() takes a path, so any file in the
        // folder will do. The null general path keeps "comm.xml" out of the result.
        const QString path = userConfigDirectory() + "/case.xml";
        QVERIFY(writeFile(path, content));
        const TabletConfigurePtr configure = readConfigure(path, QString());
        if (expected.isEmpty()) {
            QVERIFY(!configure);
            return;
        }
        QVERIFY(configure);
        const QStringList lines = configureText(*configure);
        // The message lists the missing lines and then the whole record, so a failing row shows
        // the value that was read instead.
        QVERIFY2(missingLines(lines, expected).isEmpty(),
                 qPrintable("missing: " + missingLines(lines, expected) + "\nrecord: " + lines.join(" | ")));
    }

    void readMissingFile()
    {
        QVERIFY(!readConfigure(userConfigDirectory() + "/absent.xml", "comm.xml"));
        QVERIFY(!readConfigure(QString(), QString()));
    }

    void saveWithoutModelWritesNothing()
    {
        // A new record has an empty model. The other two names fail because they cannot serve as
        // file names.
        auto configure = std::make_shared<TabletConfigure>();
        QVERIFY(!saveAsCurrent(configure));
        configure->model = "../outside";
        QVERIFY(!saveAsCurrent(configure));
        configure->model = "NUL";
        QVERIFY(!saveAsCurrent(configure));
        // The whole home is searched, not just the settings folder, so a file written through
        // "../outside" would be found. The general file must be absent as well: the model is
        // checked before anything is written.
        QCOMPARE(filesBelow(home->path()), QStringList());
    }

    void failedModelWriteKeepsBothFiles()
    {
        auto configure = std::make_shared<TabletConfigure>();
        configure->model = "TM10";
        QVERIFY(writeFile(generalConfigPath(), "<Genercal><Language id=\"4\"/></Genercal>"));
        // A folder where the model file should go: it cannot be replaced.
        QVERIFY(QDir().mkpath(userConfigPath("TM10")));
        // The model file goes first. When it fails, the general file is not touched, so the two
        // files on disk still belong together.
        QVERIFY(!saveAsCurrent(configure));
        QCOMPARE(readFile(generalConfigPath()), QByteArray("<Genercal><Language id=\"4\"/></Genercal>"));
        QVERIFY(QFileInfo(userConfigPath("TM10")).isDir());
        // The folder standing in for TM10.xml is not a file and so is not listed; the single entry
        // shows that the failed save left no temporary file.
        QCOMPARE(filesBelow(configDirectory()), QStringList{"comm.xml"});
    }

    // A save succeeds only when both files were written; the model file written stays.
    void failedGeneralWriteIsReported()
    {
        auto configure = std::make_shared<TabletConfigure>();
        configure->model = "TM10";
        QVERIFY(QDir().mkpath(generalConfigPath()));
        // Set directly instead of through saveAsCurrent(), because this test needs the flags of
        // saveConfigureFiles(), which name the files that were not saved. Only the general flag
        // may be set here.
        setCurrentConfigure(configure);
        QCOMPARE(saveConfigureFiles(), unsigned(UnsavedGeneralFile));
        QVERIFY(!saveConfigure());
        QVERIFY(QFileInfo(generalConfigPath()).isDir());
        QVERIFY(readConfigure(userConfigPath("TM10"), QString()));
    }

    // Characters that XML cannot hold do not reach the file: the save succeeds and the file reads.
    void textsThatXmlCannotHold()
    {
        // A control character, a noncharacter and a lone half of a surrogate pair, none of which
        // XML 1.0 allows. They are dropped and not replaced, so "C:/paint", the three and ".exe"
        // read back as "C:/paint.exe".
        const QString bad = QString(QChar(1)) + QChar(0xFFFE) + QChar(0xD800);
        auto configure = std::make_shared<TabletConfigure>();
        configure->model = "TM10";
        configure->hotkey.keys.insert(
            1, std::make_shared<TabletKeyboardAction>("Undo" + bad, "Ctrl+Z" + bad, KeyboardHotkey));
        configure->hotkey.keys.insert(2, std::make_shared<TabletExecAction>("Paint", "C:/paint" + bad + ".exe"));
        QVERIFY(saveAsCurrent(configure));
        const TabletConfigurePtr read = readConfigure(userConfigPath("TM10"), QString());
        QVERIFY(read);
        QCOMPARE(mapText("key", read->hotkey.keys),
                 QStringList({"key 1=keyboard|Undo|hotkey|Ctrl+Z", "key 2=exec|Paint|C:/paint.exe"}));
    }

    // The model file is replaced whole or not at all: a write that fails part-way (a full disk, here
    // a file-size limit in a child process) leaves the previous file as it was.
    void failedWriteLeavesThePreviousFileWhole()
    {
        const TabletConfigurePtr configure = fullConfigure();
        configure->model = "TM10";
        QVERIFY(saveAsCurrent(configure));
        const QByteArray before = readFile(userConfigPath("TM10"));
        const QByteArray general = readFile(generalConfigPath());
        // The file must be below the 8192 bytes used as the limit next. Otherwise the unchanged
        // record would already hit it, and the failure would say nothing about the grown one.
        QVERIFY(before.size() > 1024 && before.size() < 8192);

        QCOMPARE(runLimitedWriter(8192, {"model", "TM10"}), QString("failed"));
        QCOMPARE(readFile(userConfigPath("TM10")), before);
        QCOMPARE(readFile(generalConfigPath()), general);
        // No partly written or temporary file may stay behind after the failure.
        QCOMPARE(filesBelow(configDirectory()), (QStringList{"comm.xml", "usr/TM10.xml"}));

        // The same save with room to spare writes the grown file.
        QCOMPARE(runLimitedWriter(1024 * 1024, {"model", "TM10"}), QString("saved"));
        // fullConfigure() has four keys, so 44 shows that the larger record of the child process
        // reached the file.
        QCOMPARE(readConfigure(userConfigPath("TM10"), QString())->hotkey.keys.size(), 44);
    }

    // Nothing is written that the reader would refuse: six descriptions of 32767 '"' (each written
    // as "&quot;") pass the reader's size limit, so the save fails and keeps the previous files.
    void saveThatWouldNotReadBackIsRefused()
    {
        const TabletConfigurePtr configure = fullConfigure();
        configure->model = "TM10";
        QVERIFY(saveAsCurrent(configure));
        const QByteArray before = readFile(userConfigPath("TM10"));
        const QByteArray general = readFile(generalConfigPath());
        // One such description takes 32767 * 6 = 196602 bytes once escaped, six of them 1179612.
        // Ids 1 to 4 replace existing keys.
        for (quint16 id = 1; id <= 6; ++id)
            configure->hotkey.keys.insert(
                id, std::make_shared<TabletKeyboardAction>(QString(32767, '"'), "B", KeyboardHotkey));
        setCurrentConfigure(configure);
        // Both flags are set: a refused model file also holds back the general file, as after any
        // failed model write.
        QCOMPARE(saveConfigureFiles(), unsigned(UnsavedModelFile | UnsavedGeneralFile));
        QCOMPARE(readFile(userConfigPath("TM10")), before);
        QCOMPARE(readFile(generalConfigPath()), general);
    }

    // A user's model file or "comm.xml" that is there but does not read is moved aside, once, by
    // the first save that replaces it; a missing one is simply written.
    void unreadableFilesAreKeptAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("damaged") << QByteArray("<Configure version=\"3\"><Pen>");
        QTest::newRow("another root") << QByteArray("<Genercal/>");
        // The XML itself is well formed. The comment's filling alone is as long as the limit, so
        // the tags around it push the file over and size is the only reason for the refusal.
        QTest::newRow("above the size limit")
            << "<Configure version=\"3\"><!--" + QByteArray(MaxSettingsXmlBytes, 'x') + "--></Configure>";
    }

    void unreadableFilesAreKeptAside()
    {
        QFETCH(QByteArray, content);
        const QString model = userConfigPath("TM10");
        const QString general = generalConfigPath();
        QVERIFY(writeFile(model, content));
        QVERIFY(writeFile(general, "<Genercal><Pen"));
        // Takes the first name for the general file's copy, so the save has to find another one;
        // the model file's name is still free.
        QVERIFY(writeFile(general + ".unreadable", "an older copy"));
        // Confirms that both files are refused before the save; otherwise the save would have no
        // reason to move them aside.
        QVERIFY(!readConfigure(model, QString()));
        TabletGeneralConfigure read;
        QVERIFY(!readGeneralConfigure(read));

        auto configure = std::make_shared<TabletConfigure>();
        configure->model = "TM10";
        QVERIFY(saveAsCurrent(configure));
        // An older copy is never replaced: the new one takes the next name.
        QCOMPARE(takeSetAsideFiles(), QStringList({model + ".unreadable", general + ".unreadable.2"}));
        QCOMPARE(readFile(model + ".unreadable"), content);
        QCOMPARE(readFile(general + ".unreadable"), QByteArray("an older copy"));
        QCOMPARE(readFile(general + ".unreadable.2"), QByteArray("<Genercal><Pen"));
        QVERIFY(readConfigure(model, "comm.xml"));

        // Told once: the next save keeps the copies and copies nothing.
        QVERIFY(saveAsCurrent(configure));
        QCOMPARE(takeSetAsideFiles(), QStringList());
        QCOMPARE(readFile(model + ".unreadable"), content);
        QCOMPARE(filesBelow(configDirectory()), QStringList({"comm.xml", "comm.xml.unreadable", "comm.xml.unreadable.2",
                                                             "usr/TM10.xml", "usr/TM10.xml.unreadable"}));
    }

    // A link to a readable model file is read and written through, as a plain open does: the file
    // it leads to is replaced and the link stays. A dangling link is no file: a save replaces the
    // link with a regular file and creates nothing where it pointed. A pipe is never read (it
    // would hold the reader). A linked settings folder is followed: users move it that way.
    void linksAndPipes()
    {
        const QString outside = home->path() + "/outside.xml";
        const QString model = userConfigPath("TM10");
        auto configure = std::make_shared<TabletConfigure>();
        configure->model = "TM10";
        // The first save provides a readable model file, which is then moved out of the settings
        // folder to become the target of the link.
        QVERIFY(saveAsCurrent(configure));
        QVERIFY(QFile::rename(model, outside));

        // A link to a readable model file and a dangling link to the general file.
        QVERIFY(QFile::link(outside, model));
        QVERIFY(QFile::remove(generalConfigPath()));
        QVERIFY(QFile::link(home->path() + "/nowhere.xml", generalConfigPath()));
        QVERIFY(readConfigure(model, QString()));
        TabletGeneralConfigure general;
        QVERIFY(!readGeneralConfigure(general));
        // The step changes before each save whose result is read, so a file left over from an
        // earlier save cannot pass the checks.
        configure->pen.step = 8;
        QVERIFY(saveAsCurrent(configure));
        // Read at the target's own path to show that the save went through the link and did not
        // just replace it.
        QCOMPARE(readConfigure(outside, QString())->pen.step, 8);
        QVERIFY(QFileInfo(model).isSymLink());
        QVERIFY(!QFileInfo::exists(home->path() + "/nowhere.xml"));
        // isFile() follows links, so isSymLink() is needed as well to tell a regular file from a
        // link to one.
        QVERIFY(!QFileInfo(generalConfigPath()).isSymLink() && QFileInfo(generalConfigPath()).isFile());
        QCOMPARE(readConfigure(model, QString())->pen.step, 8);
        // Empties the process-wide list of moved files so that entries from this step do not
        // appear in a later check.
        takeSetAsideFiles();

        // A pipe in place of the general file reads as unreadable at once.
        QVERIFY(QFile::remove(generalConfigPath()));
        QVERIFY(mkfifo(QFile::encodeName(generalConfigPath()).constData(), 0600) == 0);
        QVERIFY(!readGeneralConfigure(general));
        QVERIFY(saveAsCurrent(configure));
        // The save must put a regular file where the pipe was, without opening the pipe, which
        // could block.
        QVERIFY(QFileInfo(generalConfigPath()).isFile());
        takeSetAsideFiles();

        // The whole settings folder moved elsewhere and linked back.
        const QString moved = home->path() + "/moved";
        const QString folder = configDirectory();
        // The folder is renamed and a link takes its old name, so configDirectory() still gives
        // the same path and the save has to work through the link.
        QVERIFY(QDir().rename(folder, moved));
        QVERIFY(QFile::link(moved, folder));
        configure->pen.step = 3;
        QVERIFY(saveAsCurrent(configure));
        QCOMPARE(readConfigure(userConfigPath("TM10"), QString())->pen.step, 3);
        QVERIFY(QFileInfo(folder).isSymLink());
        // Reading below the new place shows that the save landed in the moved folder and not in a
        // new one under the old name.
        QCOMPARE(readConfigure(moved + "/usr/TM10.xml", QString())->pen.step, 3);
    }

    void saveReplacesThePreviousFile()
    {
        auto configure = std::make_shared<TabletConfigure>();
        configure->model = "TM10";
        configure->pen.step = 2;
        QVERIFY(saveAsCurrent(configure));
        configure->pen.step = 8;
        QVERIFY(saveAsCurrent(configure));
        QCOMPARE(readConfigure(userConfigPath("TM10"), QString())->pen.step, 8);
        // A readable file is replaced without a copy being kept, so two saves leave the same two
        // files as one.
        QCOMPARE(filesBelow(configDirectory()), (QStringList{"comm.xml", "usr/TM10.xml"}));
    }
};

OX_REGISTER_QTEST(TestConfigureFile);

#include "tst_configurefile.moc"
