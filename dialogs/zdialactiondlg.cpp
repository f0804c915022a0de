/*
 * Lets the user edit the left and right actions of up to four dial modes. One row index ties
 * together a mode, its two buttons and its check box. The eight buttons share two slots:
 * findButton turns the sender into a row and side, and sideAction gives the entry of `modes` to
 * replace. Edits stay in `modes` until OK gathers the checked rows into `output`.
 */
#include "dialogs/zdialactiondlg.h"

#include "config/tabletlanguage.h"
#include "dialogs/actionrename.h"
#include "dialogs/zactionselectdlg.h"
#include "ui_zdialactiondlg.h"
#include "widgets/modalrunner.h"
#include "widgets/uihelpers.h"
#include "widgets/zrichbutton.h"
#include "widgets/ztitlebar.h"

ZDialActionDlg::ZDialActionDlg(const DialActionData &data, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::ZDialActionDlg>()), input(data)
{
    ui->setupUi(this);
    applyStyleSheetFile(this, QStringLiteral(":/res/qss/normal/qss-ZDialActionDlg.qss"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setDropShadow(ui->zadFrame, windowShadowColour(), windowShadowBlurRadius);
    ui->dadWidgetTitle->setButtons(ZTitleBar::CloseButton);

    // Filled before the connections and loadModes, which both work through these arrays. The
    // position in each array is the row number, starting at 0.
    leftButtons = {ui->rbLeft1, ui->rbLeft2, ui->rbLeft3, ui->rbLeft4};
    rightButtons = {ui->rbRight1, ui->rbRight2, ui->rbRight3, ui->rbRight4};
    checkBoxes = {ui->checkBox1, ui->checkBox2, ui->checkBox3, ui->checkBox4};
    for (const auto *buttons : {&leftButtons, &rightButtons}) {
        for (ZRichButton *button : *buttons) {
            connect(button, &ZRichButton::clickButton, this, &ZDialActionDlg::slotRBClickButton);
            connect(button, &ZRichButton::titleTextFinished, this, &ZDialActionDlg::slotRBTitleTextFinished);
            button->setIconEnabled(false);
            button->hideIconButton();
        }
    }

    ui->dadWidgetTitle->setTitle(input.title);
    loadModes();

    // OK and Cancel cannot take the keyboard focus; it starts on the first check box.
    ui->btnOK->setFocusPolicy(Qt::NoFocus);
    ui->btnCancel->setFocusPolicy(Qt::NoFocus);
    ui->checkBox1->setFocus();
}

ZDialActionDlg::~ZDialActionDlg() = default;

// Accepts a record of any length: with two pairs, rows 3 and 4 stay empty and their descriptions
// cannot be edited; pairs beyond the fourth are ignored.
void ZDialActionDlg::loadModes()
{
    const QVector<ActionPair> &pairs = input.binding.pairs;
    // Only an action can hold a description.
    for (int i = 0; i < modeCount; ++i) {
        leftButtons[i]->setTitleEditEnabled(i < pairs.size() && pairs.at(i).first);
        rightButtons[i]->setTitleEditEnabled(i < pairs.size() && pairs.at(i).second);
    }
    for (int i = 0; i < modeCount && i < pairs.size(); ++i) {
        modes[i] = pairs.at(i);
        if (const TabletActionPtr &left = modes[i].first) {
            leftButtons[i]->setTexts(QStringLiteral("[ L%1 ]").arg(i + 1), tabletLanguage.translateTip(left->tip),
                                     left->displayText());
            // One action on either side is enough to check the row.
            checkBoxes[i]->setChecked(true);
        }
        if (const TabletActionPtr &right = modes[i].second) {
            rightButtons[i]->setTexts(QStringLiteral("[ R%1 ]").arg(i + 1), tabletLanguage.translateTip(right->tip),
                                      right->displayText());
            checkBoxes[i]->setChecked(true);
        }
    }
}

// Compares addresses, so any object may be passed. `mode` and `side` are left unchanged when it
// returns false.
bool ZDialActionDlg::findButton(QObject *button, int &mode, int &side) const
{
    for (int i = 0; i < modeCount; ++i) {
        if (button == leftButtons[i] || button == rightButtons[i]) {
            mode = i;
            side = button == leftButtons[i] ? 0 : 1;
            return true;
        }
    }
    return false;
}

// Returns a reference into `modes`, so assigning to it replaces the stored action. `mode` must be
// 0 to 3; any side other than 0 means right.
TabletActionPtr &ZDialActionDlg::sideAction(int mode, int side)
{
    return side == 0 ? modes[mode].first : modes[mode].second;
}

// Relies on sender(), so it works only when called through a button's signal. If the action editor
// is cancelled, the mode and the button stay as they were.
void ZDialActionDlg::slotRBClickButton()
{
    int mode = 0;
    int side = 0;
    if (!findButton(sender(), mode, side))
        return;
    ZRichButton *button = side == 0 ? leftButtons[mode] : rightButtons[mode];

    ActionSelectData data;
    // Rows count from 1 for the user: the left button of mode 1 gives "Left - 2".
    data.title = (side == 0 ? tr("Left") : tr("Right")) + QStringLiteral(" - %1").arg(mode + 1);
    data.action = sideAction(mode, side);
    data.allowDialSwitch = false; // the dial's own centre key switches its modes
    ZActionSelectDlg editor(data);
    if (runModal(editor) != QDialog::Accepted)
        return;
    // May be null, which empties this side: the button then reads "Invalid" and its description
    // can no longer be edited. The check box is not touched either way.
    const TabletActionPtr action = editor.result().action;
    sideAction(mode, side) = action;
    button->setTexts(side == 0 ? QStringLiteral("L") : QStringLiteral("R"),
                     action ? tabletLanguage.translateTip(action->tip) : QString(),
                     action ? action->displayText() : tr("Invalid"));
    button->setTitleEditEnabled(action != nullptr);
}

void ZDialActionDlg::slotRBTitleTextFinished(const QString &text)
{
    int mode = 0;
    int side = 0;
    if (!findButton(sender(), mode, side))
        return;
    // A reference into `modes`, so the assignment at the end replaces the entry there and not the
    // caller's action object.
    TabletActionPtr &action = sideAction(mode, side);
    const TabletActionPtr renamed = renamedAction(action, text, this);
    // The same pointer coming back means no new action was made. The text the user typed may still
    // stand in the row, so it is written over.
    if (action && renamed == action) {
        // Unchanged, or refused: the row shows the stored description.
        if (auto *row = qobject_cast<ZRichButton *>(sender()))
            row->setTexts(QStringLiteral("[ %1%2 ]").arg(side == 0 ? QLatin1Char('L') : QLatin1Char('R')).arg(mode + 1),
                          tabletLanguage.translateTip(action->tip), action->displayText());
    }
    action = renamed;
}

void ZDialActionDlg::on_btnOK_clicked()
{
    // Starts from an empty record, so nothing of the input's title carries over.
    output = DialActionData();
    for (int i = 0; i < modeCount; ++i) {
        // A row needs both a check mark and at least one action. The rows close up: if only rows 1
        // and 3 qualify, they become pairs 0 and 1.
        if (checkBoxes[i]->isChecked() && (modes[i].first || modes[i].second))
            output.binding.pairs.append(modes[i]);
    }
    accept();
}

void ZDialActionDlg::on_btnCancel_clicked()
{
    reject();
}
