/*
 * Collects the folder, the clock offset and a spare stack while the program is healthy, then on a
 * fatal signal builds the dump's path and header by hand and writes them with plain system calls.
 * Both halves share the file-level variables, which installCrashHandler fills before it registers
 * onFatalSignal. With or without a dump, the handler ends by giving the signal back to its default
 * action.
 */
#include "app/crashdump.h"

#include <QDateTime>
#include <QFile>

#include <atomic>
#include <csignal>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include "app/datafolders.h"

// Everything the signal handler uses is prepared here, so that the handler itself calls only
// async-signal-safe functions (open, write, close, time, signal, raise) and backtrace, which is
// loaded once in advance.

namespace {

constexpr int fatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

char dumpFolder[4096];
long utcOffsetSeconds = 0;
std::atomic<int> dumpWritten{0};
char alternateStack[64 * 1024];

// Small formatting helpers without locale or allocation.
struct Text
{
    char buffer[512];
    size_t length = 0;

    void append(const char *text)
    {
        // One place is kept for the ending zero, so at most 511 characters fit and longer text is
        // cut.
        while (*text && length + 1 < sizeof buffer)
            buffer[length++] = *text++;
        buffer[length] = '\0';
    }
    void appendNumber(unsigned long long value, unsigned base = 10, int width = 0)
    {
        char digits[32];
        int count = 0;
        // Digits come out lowest first and are copied in reverse: 7 with width 2 gives '7', then
        // the padding '0', and is appended as 07.
        do {
            digits[count++] = "0123456789abcdef"[value % base];
            value /= base;
        } while (value != 0 && count < 32);
        while (count < width && count < 32)
            digits[count++] = '0';
        while (count > 0 && length + 1 < sizeof buffer)
            buffer[length++] = digits[--count];
        buffer[length] = '\0';
    }
};

// Civil date from days since 1970-01-01 (proleptic Gregorian), without the C library.
void civilFromDays(long long days, int &year, unsigned &month, unsigned &day)
{
    // Counts from 1 March of year 0, so that a leap day ends its year. For 0 (1970-01-01): days
    // 719468, era 4, dayOfEra 135080, yearOfEra 369, dayOfYear 306, monthIndex 10, hence day 1,
    // month 1, year 369 + 1600 + 1 = 1970.
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned dayOfEra = unsigned(days - era * 146097);
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned monthIndex = (5 * dayOfYear + 2) / 153;
    day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    year = int(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

void writeText(int fd, const Text &text)
{
    size_t done = 0;
    while (done < text.length) {
        const ssize_t written = write(fd, text.buffer + done, text.length - done);
        if (written <= 0)
            return;
        done += size_t(written);
    }
}

void onFatalSignal(int signalNumber, siginfo_t *info, void *)
{
    // Only the first entry writes; a different fatal signal during the dump goes straight to the
    // default action.
    if (dumpWritten.exchange(1) == 0) {
        const long long local = (long long)time(nullptr) + utcOffsetSeconds;
        long long days = local / 86400;
        long long seconds = local % 86400;
        // Division truncates toward zero: local -1 gives days 0 and seconds -1, corrected to days
        // -1 and seconds 86399.
        if (seconds < 0) {
            seconds += 86400;
            --days;
        }
        int year;
        unsigned month, day;
        civilFromDays(days, year, month, day);

        Text path;
        path.append(dumpFolder);
        path.append("/Orlix_");
        path.appendNumber((unsigned long long)year, 10, 4);
        path.appendNumber(month, 10, 2);
        path.appendNumber(day, 10, 2);
        path.appendNumber((unsigned long long)(seconds / 3600), 10, 2);
        path.appendNumber((unsigned long long)(seconds / 60 % 60), 10, 2);
        path.appendNumber((unsigned long long)(seconds % 60), 10, 2);
        path.append(".dmp");

        const int fd = open(path.buffer, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd >= 0) {
            Text header;
            header.append("OXTablet crash\nsignal ");
            header.appendNumber((unsigned long long)signalNumber);
            header.append("\naddress 0x");
            header.appendNumber((unsigned long long)(uintptr_t)(info ? info->si_addr : nullptr), 16);
            header.append("\nprocess ");
            header.appendNumber((unsigned long long)getpid());
            header.append("\nstack\n");
            // Written before the stack is walked, so signal and address are in the file even if
            // the walk fails.
            writeText(fd, header);
            void *frames[64];
            const int count = backtrace(frames, 64);
            backtrace_symbols_fd(frames, count, fd);
            close(fd);
        }
    }
    // The default action ends the process once this handler returns or the signal is raised again.
    signal(signalNumber, SIG_DFL);
    // The signal is blocked while its handler runs, so this one stays pending until the return and
    // then meets the default action set above.
    raise(signalNumber);
}

} // namespace

void installCrashHandler()
{
    const QByteArray folder = QFile::encodeName(logDirectory());
    // The last byte is never written and stays zero from static storage, which ends a cut path.
    std::strncpy(dumpFolder, folder.constData(), sizeof dumpFolder - 1);

    const time_t now = time(nullptr);
    struct tm local;
    localtime_r(&now, &local);
    utcOffsetSeconds = local.tm_gmtoff;

    // Load the unwinder now: its first use may allocate.
    void *frames[4];
    backtrace(frames, 4);

    // A stack overflow leaves no room for a handler on the normal stack; SA_ONSTACK below moves it
    // here.
    stack_t stack = {};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof alternateStack;
    sigaltstack(&stack, nullptr);

    struct sigaction action = {};
    action.sa_sigaction = onFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signalNumber : fatalSignals)
        sigaction(signalNumber, &action, nullptr);
}
