// libFuzzer target: random bytes as a per-application profile file.
#include <cstddef>
#include <cstdint>

#include "config/appconfigurefile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TabletAppConfigure profile;
    appConfigureFromXml(QByteArray(reinterpret_cast<const char *>(data), int(size)), profile);
    return 0;
}
