/*
 * Loads one action into the page of its kind, lets the user edit it there and, on OK, builds a new
 * action from the widgets. setUpWidgets fills the lists first, then loadAction selects in them;
 * afterwards the slots keep the page, the visible fields and the OK button in step with the
 * choice. The row of asdMenu decides: it picks the page and tells buildAction which widgets to
 * read. The stored action is replaced only after the entry has proved complete and passed the size
 * check, so result() gives the input action until then.
 */
#include "dialogs/zactionselectdlg.h"

#include <QFileDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>
#include <algorithm>

#include "config/settingsroom.h"
#include "config/tabletexecaction.h"
#include "config/tabletkeyboardaction.h"
#include "config/tabletmediaaction.h"
#include "config/tabletmiscaction.h"
#include "config/tabletmouseaction.h"
#include "dialogs/tabwidgeteventfilter.h"
#include "dialogs/zmsgboxdlg.h"
#include "ui_zactionselectdlg.h"
#include "widgets/modalrunner.h"
#include "widgets/uihelpers.h"
#include "widgets/usertext.h"
#include "widgets/zhotkeycaptureedit.h"
#include "widgets/ztitlebar.h"

namespace {

// Menu rows and the pages they show.
enum MenuRow : int { RowKeyboard = 0, RowMouse = 1, RowMisc = 2, RowExec = 3, RowMedia = 4, RowInvalid = 5 };

// The combo's index of an event (1-based), or 0 when the event is outside the combo's entries.
int comboIndexOfEvent(const QComboBox *combo, int event)
{
    // An event counts from 1, an index from 0: with 8 entries, event 8 gives index 7, while 0 and
    // 9 give index 0. An empty combo gives 0 for every event, so the entries must be added before
    // an action is loaded.
    return event >= 1 && event <= combo->count() ? event - 1 : 0;
}

} // namespace

ZActionSelectDlg::ZActionSelectDlg(const ActionSelectData &data, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::ZActionSelectDlg>()), title(data.title), action(data.action),
      allowDialSwitch(data.allowDialSwitch)
{
    // The record is copied first: filling the switch combo runs its slot, which reads the flag.
    ui->setupUi(this);
    applyStyleSheetFile(this, QStringLiteral(":/res/qss/normal/qss-ZActionSelectDlg.qss"));

    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setDropShadow(ui->asdFrame, windowShadowColour(), windowShadowBlurRadius);
    styleComboPopup(ui->comboMouse);
    styleComboPopup(ui->comboMisc);
    styleComboPopup(ui->comboMedia);
    ui->asdWidgetTitle->setButtons(ZTitleBar::CloseButton);

    // These take no focus by click or Tab, so using one of them leaves the focus in the capture
    // edit and the next key pressed still goes there.
    for (QWidget *widget : {static_cast<QWidget *>(ui->asdMenu), static_cast<QWidget *>(this),
                            static_cast<QWidget *>(ui->asdTab), static_cast<QWidget *>(ui->btnClear),
                            static_cast<QWidget *>(ui->btnAdd), static_cast<QWidget *>(ui->btnSub),
                            static_cast<QWidget *>(ui->checkWin), static_cast<QWidget *>(ui->btnCancel),
                            static_cast<QWidget *>(ui->btnOK)})
        widget->setFocusPolicy(Qt::NoFocus);
    for (ZHotkeyCaptureEdit *edit : {ui->asdEditHotkey, ui->asdEditHotkeyA, ui->asdEditHotkeyB, ui->asdEditHotkeyC})
        edit->setFocusPolicy(Qt::StrongFocus);

    ui->asdTab->installEventFilter(new TabWidgetEventFilter(ui->asdTab));

    setUpWidgets();
    loadAction();
}

// Defined here, where the Ui class is complete: the unique_ptr could not delete a type that the
// header only declares.
ZActionSelectDlg::~ZActionSelectDlg() = default;

// Hands out the shared pointer, not a copy: after Cancel the caller gets the very object it passed
// in, after OK the new one.
ActionSelectData ZActionSelectDlg::result() const
{
    return ActionSelectData{title, action, allowDialSwitch};
}

void ZActionSelectDlg::setUpWidgets()
{
    ui->btnAdd->setToolTip(tr("Add"));
    ui->btnSub->setToolTip(tr("Remove"));
    ui->btnClear->setToolTip(tr("Clear all"));

    QTableWidget *table = ui->asdTableHotkey;
    table->setColumnCount(1);
    table->horizontalHeader()->setVisible(false);
    table->verticalHeader()->setVisible(false);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setShowGrid(false);
    table->verticalScrollBar()->setMaximumWidth(10);

    ui->asdTab->tabBar()->hide();

    // The row number is used as the page index and compared with MenuRow, so this order, the enum
    // and the pages of asdTab must change together.
    for (const QString &row : {tr("Keyboard"), tr("Mouse"), tr("Switch"), tr("Application"), tr("Media"),
                               tr("Invalid")}) {
        auto *item = new QListWidgetItem(row, ui->asdMenu);
        item->setSizeHint(QSize(180, 36));
    }

    const QString shortcutHint = tr("Enter a shortcut key (e.g., Ctrl+Z):");
    for (ZHotkeyCaptureEdit *edit : {ui->asdEditHotkey, ui->asdEditHotkeyA, ui->asdEditHotkeyB, ui->asdEditHotkeyC}) {
        edit->setPlaceholderText(shortcutHint);
        edit->setToolTip(shortcutHint);
    }
    ui->asdTextEdit->setPlaceholderText(tr("Only English characters or symbols are accepted."));
    ui->asdTextEdit->setAttribute(Qt::WA_InputMethodEnabled, false);
    // Hidden explicitly: a check box signals only a change, so loading shortcuts into an unticked
    // box does not run on_checkTextMode_stateChanged.
    ui->asdTextEdit->setVisible(false);
    ui->labelCharCount->setVisible(false);

    // In these three combos an entry's index plus one is the event code that gets stored. A new
    // entry put first would shift the others, and a stored 1 would no longer select "Left Click".
    ui->comboMouse->addItems({tr("Left Click"), tr("Middle Click"), tr("Right Click"), tr("Left Double Click"),
                              tr("Wheel Up"), tr("Wheel Down"), tr("Ctrl + Wheel Up"), tr("Ctrl + Wheel Down")});
    ui->comboMisc->addItems({tr("Switch Monitor"), tr("Pen/Eraser"), tr("Custom Tool"), tr("Change Dial Action")});
    ui->comboMedia->addItems({tr("Browser Back"), tr("Browser Forward"), tr("Browser Refresh"), tr("Browser Home"),
                              tr("Previous Track"), tr("Next Track"), tr("Play/Pause"), tr("Volume Mute"),
                              tr("Volume -"), tr("Volume +")});
    for (QComboBox *combo : {ui->comboMouse, ui->comboMisc, ui->comboMedia})
        combo->setCurrentIndex(0);

    ui->asdTextAppPath->setReadOnly(true);
}

void ZActionSelectDlg::loadAction()
{
    ui->asdWidgetTitle->setTitle(title);

    // A type code outside 1..5, or an object that is not of its type's class, loads as "Invalid".
    const auto keyboard = std::dynamic_pointer_cast<TabletKeyboardAction>(action);
    const auto mouse = std::dynamic_pointer_cast<TabletMouseAction>(action);
    const auto misc = std::dynamic_pointer_cast<TabletMiscAction>(action);
    const auto exec = std::dynamic_pointer_cast<TabletExecAction>(action);
    const auto media = std::dynamic_pointer_cast<TabletMediaAction>(action);
    const int type = action ? action->type : 0;
    // Both halves are needed: the switch below follows the type code and dereferences the pointer
    // of that class without another test. A null action fails every cast and so ends at "Invalid".
    const bool matches = (type == ActionKeyboard && keyboard) || (type == ActionMouse && mouse) ||
                         (type == ActionMisc && misc) || (type == ActionExec && exec) || (type == ActionMedia && media);
    if (!matches) {
        ui->asdMenu->setCurrentRow(RowInvalid);
        return;
    }

    loadedDisplayText = action->displayText();
    loadedTip = action->tip;
    switch (type) {
    case ActionKeyboard:
        ui->asdMenu->setCurrentRow(RowKeyboard);
        if (keyboard->mode == KeyboardText) {
            // Setting the text runs on_asdTextEdit_textChanged, so a loaded text is filtered, cut
            // and counted like a typed one.
            ui->asdTextEdit->setPlainText(keyboard->keys);
            ui->checkTextMode->setChecked(true);
        } else {
            ui->checkTextMode->setChecked(false);
            ui->asdEditHotkey->setFocus();
            // Semicolons separate the shortcuts: "Ctrl+C;Ctrl+V" gives two rows, and the empty
            // part in "Ctrl+C;;Ctrl+V" gives no row.
            for (const QString &part : keyboard->keys.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                const int row = ui->asdTableHotkey->rowCount();
                ui->asdTableHotkey->insertRow(row);
                ui->asdTableHotkey->setItem(row, 0, new QTableWidgetItem(part));
            }
        }
        break;
    case ActionMouse:
        ui->asdMenu->setCurrentRow(RowMouse);
        ui->comboMouse->setCurrentIndex(comboIndexOfEvent(ui->comboMouse, mouse->event));
        break;
    case ActionMisc: {
        ui->asdMenu->setCurrentRow(RowMisc);
        ui->comboMisc->setCurrentIndex(comboIndexOfEvent(ui->comboMisc, misc->event));
        if (misc->event == MiscCustomTool) {
            QCheckBox *checks[] = {ui->checkToolA, ui->checkToolB, ui->checkToolC};
            ZHotkeyCaptureEdit *edits[] = {ui->asdEditHotkeyA, ui->asdEditHotkeyB, ui->asdEditHotkeyC};
            for (int i = 0; i < 3 && i < misc->tools.size(); ++i) {
                checks[i]->setChecked(true);
                edits[i]->setText(misc->tools[i]);
            }
        }
        break;
    }
    case ActionExec:
        ui->asdMenu->setCurrentRow(RowExec);
        ui->asdTextAppPath->setPlainText(exec->path);
        break;
    case ActionMedia:
        ui->asdMenu->setCurrentRow(RowMedia);
        ui->comboMedia->setCurrentIndex(comboIndexOfEvent(ui->comboMedia, media->event));
        break;
    default:
        break;
    }
}

void ZActionSelectDlg::on_asdMenu_currentItemChanged(QListWidgetItem *current, QListWidgetItem *)
{
    const int row = current ? ui->asdMenu->row(current) : -1;
    if (row < 0)
        return;
    ui->asdTab->setCurrentIndex(row);
    // Going back to the first entry also undoes a disabled OK: otherwise "Change Dial Action",
    // picked where it is not allowed, would keep OK disabled on the other pages.
    if (row != RowMisc)
        ui->comboMisc->setCurrentIndex(0);
}

// Follows the click, not a change of row, so clicking "Keyboard" when it is already current also
// brings the focus back to the capture edit.
void ZActionSelectDlg::on_asdMenu_itemClicked(QListWidgetItem *)
{
    if (ui->asdMenu->currentRow() == RowKeyboard)
        ui->asdEditHotkey->setFocus();
}

void ZActionSelectDlg::on_comboMisc_currentIndexChanged(int index)
{
    ui->customToolFrame->setVisible(index == MiscCustomTool - 1);
    // OK is enabled first and then disabled for the one entry not allowed here, so moving to
    // another entry restores it. With allowDialSwitch set, the button is left alone.
    if (!allowDialSwitch) {
        ui->btnOK->setEnabled(true);
        if (index == MiscChangeDialAction - 1)
            ui->btnOK->setEnabled(false);
    }
}

void ZActionSelectDlg::on_checkWin_stateChanged(int) {}

// Swaps the text editor for the shortcut widgets and back. Neither side is cleared, so switching
// twice loses nothing; buildKeyboardAction reads only the side that the box selects.
void ZActionSelectDlg::on_checkTextMode_stateChanged(int state)
{
    const bool textMode = state == Qt::Checked;
    ui->asdTextEdit->setVisible(textMode);
    ui->labelCharCount->setVisible(textMode);
    for (QWidget *widget : {static_cast<QWidget *>(ui->asdEditHotkey), static_cast<QWidget *>(ui->asdTableHotkey),
                            static_cast<QWidget *>(ui->btnAdd), static_cast<QWidget *>(ui->btnSub),
                            static_cast<QWidget *>(ui->checkWin)})
        widget->setVisible(!textMode);
}

void ZActionSelectDlg::on_btnAdd_clicked()
{
    QString text = ui->asdEditHotkey->text();
    // The Win key comes from the box: "E" becomes "Win+E", and an empty edit with the box ticked
    // gives "Win" alone.
    if (ui->checkWin->isChecked())
        text = text.isEmpty() ? QStringLiteral("Win") : QStringLiteral("Win+") + text;
    QTableWidget *table = ui->asdTableHotkey;
    if (!text.isEmpty()) {
        // At 8 rows nothing is added and the edit keeps its shortcut, selected; with 7 the new row
        // becomes the eighth.
        if (table->rowCount() >= maximumShortcuts) {
            ui->asdEditHotkey->selectAll();
            return;
        }
        const int row = table->rowCount();
        table->insertRow(row);
        table->setItem(row, 0, new QTableWidgetItem(text));
        if (table->verticalScrollBar()->isVisible())
            table->scrollToBottom();
        ui->asdEditHotkey->clearHotkey();
    }
    ui->asdEditHotkey->setFocus();
}

void ZActionSelectDlg::on_btnSub_clicked()
{
    QTableWidget *table = ui->asdTableHotkey;
    const int row = table->currentRow();
    if (row >= 0)
        table->removeRow(row);
    // The last row becomes current after each click, so further clicks empty the table from the
    // end. With no current row, a click removes nothing and only makes the last row current.
    if (table->rowCount() > 0)
        table->setCurrentCell(table->rowCount() - 1, 0);
}

void ZActionSelectDlg::on_btnClear_clicked()
{
    if (ui->checkTextMode->isChecked()) {
        ui->asdTextEdit->clear();
        return;
    }
    ui->asdTableHotkey->setRowCount(0);
    ui->asdEditHotkey->clearHotkey();
    ui->asdEditHotkey->setFocus();
}

void ZActionSelectDlg::on_asdTextEdit_textChanged()
{
    QTextEdit *edit = ui->asdTextEdit;
    const QString typed = edit->toPlainText();
    // What the file cannot keep goes as it is typed or pasted, then what is beyond the limit.
    const QString storable = storableUserText(typed, UserTextKind::TypedText);
    QString text = cutUserText(storable, maximumTextLength);
    // A text that is already acceptable is left untouched, since setPlainText would clear the undo
    // history and move the cursor to the start.
    if (text != typed) {
        // Read before the text is replaced. What survives left of the cursor gives its new place:
        // if 2 of the 10 characters before it are dropped, it goes to 8. The minimum covers a
        // cursor beyond the cut: with 255 characters left, 300 becomes 255.
        const int at = edit->textCursor().position();
        const int before = int(storableUserText(typed.left(at), UserTextKind::TypedText).size());
        const int position = std::min(before, int(text.size()));
        {
            // The cut changes the text again; this change must not come back here.
            const QSignalBlocker blocker(edit);
            edit->setPlainText(text);
            QTextCursor cursor = edit->textCursor();
            cursor.setPosition(position);
            edit->setTextCursor(cursor);
        }
    }
    ui->labelCharCount->setText(QStringLiteral("%1/%2").arg(text.size()).arg(maximumTextLength));
}

void ZActionSelectDlg::on_btnBrowse_clicked()
{
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setViewMode(QFileDialog::Detail);
    if (runModal(dialog) != QDialog::Accepted)
        return;
    const QStringList files = dialog.selectedFiles();
    if (!files.isEmpty())
        ui->asdTextAppPath->setPlainText(files.first());
}

void ZActionSelectDlg::on_btnCancel_clicked()
{
    reject();
}

TabletActionPtr ZActionSelectDlg::buildKeyboardAction()
{
    if (ui->checkTextMode->isChecked()) {
        // The outer white space goes, as its reader drops it; the editor keeps what was typed
        // until the edit ends (the user may go on typing after a space).
        const QString text = ui->asdTextEdit->toPlainText().trimmed();
        if (text.isEmpty()) {
            ui->asdTextEdit->setFocus();
            return nullptr;
        }
        return std::make_shared<TabletKeyboardAction>(tr("Keyboard"), text, KeyboardText);
    }
    QTableWidget *table = ui->asdTableHotkey;
    // A captured shortcut not yet added still counts when the table is empty. The button's slot
    // adds it, so a ticked Win box applies to it too.
    if (table->rowCount() == 0 && !ui->asdEditHotkey->text().isEmpty())
        on_btnAdd_clicked();
    QStringList keys;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (const QTableWidgetItem *item = table->item(row, 0))
            keys << item->text();
    }
    const QString joined = keys.join(QLatin1Char(';'));
    if (joined.isEmpty()) {
        ui->asdEditHotkey->setFocus();
        return nullptr;
    }
    auto keyboard = std::make_shared<TabletKeyboardAction>(tr("Keyboard"), joined, KeyboardHotkey);
    // Set here because these actions return past the common tip line at the end of buildAction.
    keyboard->tip = keyboard->displayText();
    return keyboard;
}

TabletActionPtr ZActionSelectDlg::buildCustomTool()
{
    auto misc = std::make_shared<TabletMiscAction>(tr("Switch"), MiscCustomTool);
    const QCheckBox *checks[] = {ui->checkToolA, ui->checkToolB, ui->checkToolC};
    const ZHotkeyCaptureEdit *edits[] = {ui->asdEditHotkeyA, ui->asdEditHotkeyB, ui->asdEditHotkeyC};
    // A ticked box with an empty edit is skipped, and the list closes up: A and C filled with B
    // off give two tools, which loadAction later shows in A and B.
    for (int i = 0; i < 3; ++i) {
        if (checks[i]->isChecked() && !edits[i]->text().isEmpty())
            misc->tools.append(edits[i]->text());
    }
    if (misc->tools.isEmpty()) {
        ui->asdEditHotkeyA->setFocus();
        return nullptr;
    }
    misc->tip = misc->displayText();
    return misc;
}

// The action of the chosen kind; null when the kind is "Invalid". An incomplete entry also gives
// null, with the focus on what is missing: the caller then keeps the dialog open.
TabletActionPtr ZActionSelectDlg::buildAction()
{
    TabletActionPtr built;
    switch (ui->asdMenu->currentRow()) {
    case RowKeyboard:
        return buildKeyboardAction();
    case RowMouse:
        built = std::make_shared<TabletMouseAction>(tr("Mouse"), ui->comboMouse->currentIndex() + 1);
        break;
    case RowMisc:
        if (ui->comboMisc->currentIndex() + 1 == MiscCustomTool)
            return buildCustomTool();
        built = std::make_shared<TabletMiscAction>(tr("Switch"), ui->comboMisc->currentIndex() + 1);
        break;
    case RowExec:
        built = std::make_shared<TabletExecAction>(tr("Application"), ui->asdTextAppPath->toPlainText());
        break;
    case RowMedia:
        built = std::make_shared<TabletMediaAction>(tr("Media"), ui->comboMedia->currentIndex() + 1);
        break;
    default:
        return nullptr;
    }
    built->tip = built->displayText();
    return built;
}

void ZActionSelectDlg::on_btnOK_clicked()
{
    const int row = ui->asdMenu->currentRow();
    // Row 5 is "Invalid" and -1 is no row; only then is a null action a valid result. For rows 0
    // to 4 null means an incomplete entry.
    const bool chosenNothing = row < RowKeyboard || row >= RowInvalid;
    TabletActionPtr built = buildAction();
    if (!built && !chosenNothing)
        return; // incomplete: the focus shows what to fill in
    // Pressing OK on an unchanged action must not replace the tip that came with it by the
    // generated one. Equal display texts count as unchanged.
    if (built && built->displayText() == loadedDisplayText)
        built->tip = loadedTip;
    // The check takes the old action as well, so the member must not be replaced before it. On
    // refusal the old action stays, and the dialog remains open with the entry as it was.
    if (!replacementFitsSettingsFiles(action, built)) {
        // Saved, it would make a settings file larger than the reader takes.
        ZMsgboxDlg box(this);
        box.setWindowTitle(title);
        box.setText(tr("This text would make a settings file larger than %1, the largest that can be read.")
                        .arg(settingsFileLimitText()));
        box.setStandardButtons(QMessageBox::Ok);
        box.button(QMessageBox::Ok)->setText(tr("OK"));
        runModal(box);
        if (ui->checkTextMode->isChecked())
            ui->asdTextEdit->setFocus();
        return;
    }
    action = built;
    // The edit ends here: the editor shows the text as it is kept.
    if (ui->checkTextMode->isChecked() && row == RowKeyboard) {
        // The cast holds: this row with the box ticked gives a TabletKeyboardAction, and null has
        // returned above. The kept text differs from the editor's when outer white space was
        // trimmed: " ab " is kept as "ab".
        const QString kept = static_cast<const TabletKeyboardAction &>(*built).keys;
        if (ui->asdTextEdit->toPlainText() != kept)
            ui->asdTextEdit->setPlainText(kept);
    }
    accept();
}
