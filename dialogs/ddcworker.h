#pragma once
// The thread that talks to a monitor for the colour dialog. Each DDC/CI write waits for the monitor
// (ddcSettleMs), so the dialog hands every command to this worker and stays responsive: a slider's
// moves only record its newest value, and the worker sends each control's newest value, one command
// at a time; values overtaken while it waits are never sent. Tasks (preset, factory colour, store,
// write-back) run in the order they were asked for, behind the values asked for before them.
// Re-reads come back as signals on the thread that owns the worker: the thread puts each result in an
// outbox (under its own lock) and posts a call without arguments that empties the outbox there, so
// nothing a result carries crosses threads but through that lock. Once finish() has begun, results
// still in the outbox are dropped and no signal is emitted.

#include <QMetaType>
#include <QObject>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

#include "service/displays/ddcinterface.h"

// One (min, current, max) read of a monitor setting.
struct DDCRange
{
    bool read = false;
    int min = 0;
    int current = 0;
    int max = 0;
};

// A monitor's picture settings as read: brightness, contrast, colour preset (0: none of the presets,
// or not read) and the gains (read only when all three channels were).
struct DDCReadings
{
    DDCRange brightness;
    DDCRange contrast;
    int preset = 0;
    bool gainsRead = false;
    DDCRange red;
    DDCRange green;
    DDCRange blue;
};
Q_DECLARE_METATYPE(DDCReadings)

// Reads brightness, contrast, preset and gains, in that order.
DDCReadings readDDCSettings(IDDCInterface &ddc);

class DDCWorker : public QObject
{
    Q_OBJECT

public:
    enum Control { Brightness, Contrast, RedGain, GreenGain, BlueGain };

    // Starts the thread, which owns the interface from now on.
    explicit DDCWorker(DDCInterfacePtr ddc, QObject *parent = nullptr);
    // Finishes (sends what is queued) and joins.
    ~DDCWorker() override;

    // The newest value of a control: replaces the control's value that waits behind the last task,
    // else queues it. A value the monitor refuses is followed by a read of that control
    // (controlRead), so the dialog shows what the monitor has.
    void send(Control control, int value);
    // Sets the preset, then re-reads it (presetRead).
    void setColorPreset(unsigned code);
    // Restores the factory colour, then re-reads every setting (settingsRead).
    void restoreFactoryColor();
    // Makes the monitor store its settings; the result is whether it did (false also when the
    // worker has finished).
    std::future<bool> saveSettings();
    // Drops every value not sent yet, then writes back what was read: brightness and contrast when
    // read, the preset when it was one of the presets, the gains when all three were read (a gain of
    // 0 cannot be written and stays as it is). The result is whether the monitor took every write.
    std::future<bool> writeBack(const DDCReadings &saved);
    // Sends what is queued, ends the thread, joins it and releases the interface. Later calls, and
    // commands asked for afterwards, do nothing.
    void finish();

signals:
    void presetRead(int code);
    // After a refused value: the control's current value as read from the monitor.
    void controlRead(int control, int value);
    void settingsRead(const DDCReadings &readings);

private slots:
    // On the owner's thread: emits the results in the outbox, in the order they came.
    void deliverResults();

private:
    struct Result
    {
        enum Kind { Preset, Control, Settings } kind = Preset;
        int control = 0;
        int value = 0;
        DDCReadings readings;
    };

    struct Item
    {
        bool isValue = false;
        Control control = Brightness;
        int value = 0;
        std::function<void(IDDCInterface &)> task;
    };

    // False when the worker has finished (the task is dropped).
    bool enqueueTask(std::function<void(IDDCInterface &)> task);
    // Queues a task with a result; a dropped task gives false.
    std::future<bool> enqueueResult(std::function<bool(IDDCInterface &)> task);
    void run();
    static bool sendValue(IDDCInterface &ddc, Control control, int value);
    void readControl(IDDCInterface &ddc, Control control);
    // On the worker's thread: queues a result for deliverResults.
    void post(Result result);

    DDCInterfacePtr m_ddc;
    std::mutex m_lock; // guards the queue and the flags below
    std::condition_variable m_wake;
    std::deque<Item> m_queue;
    bool m_finishing = false;
    bool m_finished = false;
    std::mutex m_outLock; // guards the outbox and m_outClosed
    std::deque<Result> m_outbox;
    bool m_outClosed = false;
    std::thread m_thread;
};
