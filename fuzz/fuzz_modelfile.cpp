// libFuzzer target: random bytes as a model file. The guarded reader and the record reader give a
// record or nothing; nothing may crash, hang or read out of bounds.
#include <cstddef>
#include <cstdint>

#include "config/configurefile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const TabletConfigurePtr configure = configureFromXml(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    if (!configure)
        return 0;
    const TabletPenConfigure &pen = configure->pen;
    if (pen.step < 1 || pen.step > 9 || pen.capacity > 2)
        __builtin_trap();
    // The writer and the pen pipeline take the rectangles' sizes (checked by the sanitizer).
    const TabletMappingConfigure &mapping = configure->mapping;
    volatile int extent = mapping.screenPart.width();
    extent = mapping.screenPart.height();
    extent = mapping.workPart.width();
    extent = mapping.workPart.height();
    (void)extent;
    return 0;
}
