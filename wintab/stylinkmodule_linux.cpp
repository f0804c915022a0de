// The shared library's unload on Linux, and the entry points that do nothing (one shared body each on
// Windows, where stylink.def names them).

#include "wintab/stylinkmodule.h"

#include <string>

#include "ipc/ipclog.h"
#include "wintab/stylinkstandin.h"

namespace {

// dlclose or the end of the process: the slots are freed and the pipe client is stopped (its threads do
// not keep the library mapped here, so they are waited for). The static objects that unloading may still
// use, the pipe layer's log and the stand-in's windows, are made first, in the constructor, so that they
// are destroyed after this one.
struct Unloader
{
    Unloader()
    {
        ipcLog(IpcLogChannel::Debug, std::string());
        takeStandInMessages(0);
    }
    ~Unloader() { stylinkUnload(false); }
};

Unloader unloader;

} // namespace

#define STYLINK_RETURNS_ONE(name)                                                                                      \
    extern "C" STYLINK_EXPORT int name()                                                                               \
    {                                                                                                                  \
        return stylinkReturnOne();                                                                                     \
    }
#define STYLINK_RETURNS_ZERO(name)                                                                                     \
    extern "C" STYLINK_EXPORT int name()                                                                               \
    {                                                                                                                  \
        return stylinkReturnZero();                                                                                    \
    }

STYLINK_RETURNS_ONE(WTExtGet)
STYLINK_RETURNS_ONE(WTExtSet)
STYLINK_RETURNS_ONE(WTSave)
STYLINK_RETURNS_ONE(WTMgrClose)
STYLINK_RETURNS_ONE(WTMgrContextEnum)
STYLINK_RETURNS_ONE(WTMgrExt)
STYLINK_RETURNS_ONE(WTMgrCsrEnable)
STYLINK_RETURNS_ONE(WTMgrCsrButtonMap)
STYLINK_RETURNS_ONE(WTMgrCsrPressureBtnMarks)
STYLINK_RETURNS_ONE(WTMgrCsrPressureResponse)
STYLINK_RETURNS_ONE(WTMgrCsrPressureBtnMarksEx)
STYLINK_RETURNS_ONE(WTMgrConfigReplaceExA)
STYLINK_RETURNS_ONE(WTMgrPacketUnhook)
STYLINK_RETURNS_ZERO(WTRestore)
STYLINK_RETURNS_ZERO(WTMgrOpen)
STYLINK_RETURNS_ZERO(WTMgrContextOwner)
STYLINK_RETURNS_ZERO(WTMgrDefContext)
STYLINK_RETURNS_ZERO(WTMgrDeviceConfig)
STYLINK_RETURNS_ZERO(WTMgrCsrExt)
STYLINK_RETURNS_ZERO(WTMgrPacketHookExA)
STYLINK_RETURNS_ZERO(WTMgrPacketHookNext)
STYLINK_RETURNS_ZERO(WTMgrDefContextEx)
STYLINK_RETURNS_ZERO(WTMgrConfigReplaceExW)
STYLINK_RETURNS_ZERO(WTMgrPacketHookExW)
