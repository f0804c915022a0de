// libFuzzer target: random bytes as a tablet layout file.
#include <cstddef>
#include <cstdint>

#include "config/tabletlayout.h"
#include "config/tabletlayoutcomponent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const TabletLayoutPtr layout = layoutFromXml(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    if (!layout)
        return 0;
    // The pages draw these: every width and height must be computable (checked by the sanitizer).
    volatile int extent = layout->body.workrect.width();
    extent = layout->body.workrect.height();
    for (const TabletLayoutComponentPtr &component : layout->body.components) {
        if (!component)
            __builtin_trap();
        extent = component->rect.width();
        extent = component->rect.height();
    }
    for (const QRect &rect : layout->pen.buttonRects) {
        extent = rect.width();
        extent = rect.height();
    }
    (void)extent;
    return 0;
}
