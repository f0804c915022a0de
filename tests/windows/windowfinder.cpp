// windowfinder shown <title>: waits until a visible top-level window has exactly this title (the
// case counts) and prints the id of the process that owns it.
// windowfinder close <title>: asks that window to close and waits until it is hidden.
// windowfinder grab <title> <file.png>: saves the window's picture once it has settled (twenty grabs
// in a row alike, not of one colour), for the documentation.
// Ends with 0, or 1 when the hang guard ends the wait. A Windows program, so that it asks the same
// window server as the program under test.
#include <QImage>
#include <QString>
#include <windows.h>

#include <cstdio>
#include <cwchar>

#include "tests/common/hangguard.h"

namespace {

struct Search
{
    const wchar_t *title;
    HWND window = nullptr;
};

BOOL CALLBACK visitWindow(HWND window, LPARAM parameter)
{
    Search &search = *reinterpret_cast<Search *>(parameter);
    wchar_t text[256];
    const int length = GetWindowTextW(window, text, 256);
    if (length > 0 && IsWindowVisible(window) && std::wcscmp(text, search.title) == 0) {
        search.window = window;
        return FALSE;
    }
    return TRUE;
}

HWND visibleWindow(const wchar_t *title)
{
    Search search{title};
    EnumWindows(visitWindow, reinterpret_cast<LPARAM>(&search));
    return search.window;
}

// The window's area of the screen.
QImage grabWindow(HWND window)
{
    RECT rect;
    if (!GetWindowRect(window, &rect) || rect.right <= rect.left || rect.bottom <= rect.top)
        return QImage();
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    QImage image(width, height, QImage::Format_RGB32);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
    SelectObject(memory, previous);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    const bool read = GetDIBits(memory, bitmap, 0, UINT(height), image.bits(), &info, DIB_RGB_COLORS) == height;
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return read ? image : QImage();
}

bool oneColour(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != image.pixel(0, 0))
                return false;
        }
    }
    return true;
}

int saveSettledPicture(HWND window, const QString &file)
{
    // Settled: the same picture, not of one colour, in this many grabs in a row.
    constexpr int kAlikeGrabs = 20;
    QImage last;
    int alike = 0;
    const bool settled = waitFor([&] {
        const QImage now = grabWindow(window);
        alike = !now.isNull() && now == last && !oneColour(now) ? alike + 1 : 0;
        last = now;
        return alike >= kAlikeGrabs;
    });
    if (!settled || !last.save(file, "PNG")) {
        std::fprintf(stderr, "no picture of the window was saved to %s\n", qPrintable(file));
        return 1;
    }
    return 0;
}

} // namespace

int wmain(int argc, wchar_t *argv[])
{
    const bool close = argc == 3 && std::wcscmp(argv[1], L"close") == 0;
    const bool grab = argc == 4 && std::wcscmp(argv[1], L"grab") == 0;
    if (!grab && (argc != 3 || (!close && std::wcscmp(argv[1], L"shown") != 0))) {
        std::fprintf(stderr, "usage: windowfinder shown|close <title>, windowfinder grab <title> <file.png>\n");
        return 2;
    }
    const wchar_t *title = argv[2];
    HWND window = nullptr;
    if (!waitFor([&] { return (window = visibleWindow(title)) != nullptr; })) {
        std::fprintf(stderr, "no visible window is titled \"%ls\"\n", title);
        return 1;
    }
    if (grab)
        return saveSettledPicture(window, QString::fromWCharArray(argv[3]));
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (!close) {
        std::printf("%lu\n", static_cast<unsigned long>(processId));
        return 0;
    }
    PostMessageW(window, WM_CLOSE, 0, 0);
    if (!waitFor([&] { return !IsWindowVisible(window); })) {
        std::fprintf(stderr, "the window \"%ls\" did not close\n", title);
        return 1;
    }
    return 0;
}
