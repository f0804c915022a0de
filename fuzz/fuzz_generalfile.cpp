// libFuzzer target: random bytes as the general settings file "comm.xml".
#include <cstddef>
#include <cstdint>

#include "config/generalconfigurefile.h"
#include "config/tabletlanguage.h"

// Traps when a file is accepted with a language outside 0 to Portuguese that is not LanguageNotSet
// either; a refused file is a normal outcome.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TabletGeneralConfigure general;
    if (generalConfigureFromXml(QByteArray(reinterpret_cast<const char *>(data), int(size)), general) &&
        (general.language < 0 || general.language > TabletLanguage::Portuguese) &&
        general.language != TabletGeneralConfigure::LanguageNotSet)
        __builtin_trap();
    return 0;
}
