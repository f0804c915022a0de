/*
 * Exercises how a settings page and the current configuration stay in step. A control's change is
 * written to the current configuration and committed through applyToInputCore(), which calls the
 * installed handler; here that handler stores a clone. A reload goes the other way, and its
 * UpdatingGuard keeps the signals of the controls being filled from committing. The handler, the
 * current configuration and the list of clones are shared by the tests, so init() sets them up
 * before each one.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QTest>
#include <vector>

#include "config/tabletconfigure.h"
#include "tests/common/qtestregistry.h"
#include "widgets/uiconfigure.h"

namespace {

// What the main window's handler does: a fresh clone of the current configuration for the core.
std::vector<TabletConfigurePtr> handedToCore;

// Reads the current configuration at the time of the call, so each entry shows the state at its
// commit.
void recordClone()
{
    handedToCore.push_back(currentConfigure()->clone());
}

// A page whose controls commit every change, as the settings pages do.
class FakePage : public QWidget, public UIConfigure
{
public:
    FakePage()
    {
        speed = new QSpinBox(this);
        speed->setRange(1, 9);
        mode = new QComboBox(this);
        mode->addItems({QStringLiteral("curve"), QStringLiteral("full"), QStringLiteral("none")});
        ink = new QCheckBox(this);
        // Connected after the range and the items are set: setRange(1, 9) moves the value from 0
        // to 1 and addItems() moves the index from -1 to 0, and both would otherwise commit while
        // the page is being built.
        connect(speed, qOverload<int>(&QSpinBox::valueChanged), this, [this](int value) {
            currentConfigure()->pen.step = value;
            commitConfiguration();
        });
        connect(mode, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
            // The index itself is the stored capacity, so the order of the items must follow the
            // enum; index 1, for instance, is CapacityFull.
            currentConfigure()->pen.capacity = quint32(index);
            commitConfiguration();
        });
        connect(ink, &QCheckBox::toggled, this, [this](bool on) {
            currentConfigure()->pen.ink = on;
            commitConfiguration();
        });
    }

    void reloadFromConfiguration() override
    {
        // Lives until the function returns by either path. The setters below still emit and the
        // slots still run, but they write back the value just read and their commit is refused.
        UpdatingGuard guard(*this);
        const TabletConfigurePtr configure = currentConfigure();
        speed->setValue(configure->pen.step);
        ink->setChecked(configure->pen.ink);
        // Sampled while the guard is alive, since the caller can only look after it has gone.
        updatingSeen = isUpdating();
        if (configure->model.isEmpty())
            return; // no tablet: the rest stays as it is
        mode->setCurrentIndex(int(configure->pen.capacity));
    }

    void commitConfiguration() override
    {
        // Counts only the commits that were handed on, not the attempts made during a reload.
        if (applyToInputCore())
            ++commits;
    }

    QSpinBox *speed = nullptr;
    QComboBox *mode = nullptr;
    QCheckBox *ink = nullptr;
    int commits = 0;
    bool updatingSeen = false;
};

// Keeps the default commitConfiguration() and makes the inherited guard and apply call public, so
// that the test can use them from outside.
class PlainPage : public UIConfigure
{
public:
    void reloadFromConfiguration() override {}
    using UIConfigure::applyToInputCore;
    using UIConfigure::UpdatingGuard;
};

} // namespace

class TestUiConfigure : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The list is global and would carry clones over from the test before.
        handedToCore.clear();
        UIConfigure::setApplyHandler(recordClone);
        auto configure = std::make_shared<TabletConfigure>();
        configure->model = QStringLiteral("TM05");
        configure->pen.step = 3;
        configure->pen.ink = true;
        configure->pen.capacity = CapacityCurve;
        setCurrentConfigure(configure);
    }

    // The handler outlives the page objects, so it is taken out again after each test.
    void cleanup() { UIConfigure::setApplyHandler(nullptr); }

    void reload_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("full reload") << QStringLiteral("TM05");
        QTest::newRow("early return") << QString();
    }

    // A reload that changes every control commits nothing, whichever way it returns, and the
    // page commits again afterwards.
    void reload()
    {
        QFETCH(QString, model);
        FakePage page;
        auto configure = std::make_shared<TabletConfigure>();
        configure->model = model;
        configure->pen.step = 7;
        configure->pen.ink = false;
        configure->pen.capacity = CapacityNone;
        // Replaces the configuration after the page was built; the page fetches the current one on
        // each reload and keeps no pointer of its own.
        setCurrentConfigure(configure);

        page.reloadFromConfiguration();
        QVERIFY(page.updatingSeen);
        QVERIFY(!page.isUpdating());
        QCOMPARE(page.speed->value(), 7);
        QVERIFY(!page.ink->isChecked());
        QCOMPARE(page.commits, 0);
        QCOMPARE(handedToCore.size(), size_t(0));

        // The value goes from 7 to 2, a real change, so exactly one signal and one commit follow.
        page.speed->setValue(2);
        QCOMPARE(page.commits, 1);
        QCOMPARE(handedToCore.size(), size_t(1));
    }

    // One edit outside a reload hands one fresh clone of the current configuration to the core.
    void commitHandsOneClone()
    {
        FakePage page;
        page.reloadFromConfiguration();
        page.mode->setCurrentIndex(1);
        QCOMPARE(handedToCore.size(), size_t(1));
        const TabletConfigurePtr handed = handedToCore.front();
        // Compares the pointers: the core must get an object of its own, which later edits of the
        // page cannot reach.
        QVERIFY(handed != currentConfigure());
        QCOMPARE(handed->pen.capacity, quint32(CapacityFull));
        QCOMPARE(handed->model, QStringLiteral("TM05"));
    }

    void guardsNestAndDefaultCommitDoesNothing()
    {
        PlainPage page;
        {
            PlainPage::UpdatingGuard outer(page);
            {
                PlainPage::UpdatingGuard inner(page);
                QVERIFY(page.isUpdating());
            }
            // The end of the inner guard must not end the outer one's update; a guard that just
            // cleared a flag would fail here.
            QVERIFY(page.isUpdating());
            QVERIFY(!page.applyToInputCore());
        }
        QVERIFY(!page.isUpdating());
        page.commitConfiguration();
        QCOMPARE(handedToCore.size(), size_t(0));
        // The same call that was refused under the guard now goes through, so the guard alone was
        // the reason.
        QVERIFY(page.applyToInputCore());
        QCOMPARE(handedToCore.size(), size_t(1));

        UIConfigure::setApplyHandler(nullptr);
        // With no handler there is nobody to hand the configuration to, and the call reports that
        // as false.
        QVERIFY(!page.applyToInputCore());
    }
};

OX_REGISTER_QTEST(TestUiConfigure);
#include "tst_uiconfigure.moc"
