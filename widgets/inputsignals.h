#pragma once
// The input core's signals as the user interface receives them: on the GUI thread. The main window
// relays AppLogic's signals, which come from its worker, its device read threads and its hot-plug
// listener, through its GuiRelay and emits them here; pages and dialogs connect to these (through
// the main window's link) with ordinary connections on their own thread, so none of them ever
// tears down a connection that another thread is using.
// GUI thread only.

#include <QObject>
#include <QVariant>

class InputSignals : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    // A tablet arrived (true) or went (false).
    void tabletStatusChanged(bool state);
    // A pen packet (TabletPenPacketWrapper) and a key, dial or touch packet (TabletPacketWrapper).
    void penDataChanged(const QVariant &data);
    void componentDataChanged(const QVariant &data);
    // The bound actions "switch screen" and "switch dial mode" ran.
    void switchScreen();
    void switchDialAction(int id);
};
