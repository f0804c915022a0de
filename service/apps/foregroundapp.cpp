/*
 * Picks the profile for the program in front. The entry points first ask foregroundProcess for its
 * name and path, then matchingAppConfigure scans the list once and yields an index or -1.
 */
#include "service/apps/foregroundapp.h"

#include "service/apps/foregroundprocess.h"
#include "service/apps/thirdapp.h"

namespace {

// A known family: not "none" (whose family would read as 255) and not 0.
bool isKnownFamily(ThirdAppCode code)
{
    const ThirdAppCode family = thirdAppFamily(code);
    // Both sides must pass this test, otherwise two unrecognised programs would share family 255
    // and match each other.
    return code != NoThirdApp && family != 0 && family != 0xFF;
}

} // namespace

int matchingAppConfigure(const TabletAppConfigureList &list, const ProcessEntry &foreground)
{
    const ThirdAppCode code = appFamilyCode(foreground);
    for (int i = 0; i < list.size(); ++i) {
        const TabletAppConfigure &profile = list.at(i);
        // Path and family are tested profile by profile, so an earlier family match beats an exact
        // path match further down.
        if (profile.path == foreground.path)
            return i;
        const ThirdAppCode profileCode = appFamilyCode({profile.name, profile.path, QIcon()});
        if (isKnownFamily(code) && isKnownFamily(profileCode) && thirdAppFamily(code) == thirdAppFamily(profileCode))
            return i;
    }
    return -1;
}

bool matchForegroundApp(TabletAppConfigure &out)
{
    ProcessEntry foreground;
    if (!foregroundProcess(foreground))
        return false;
    return copyAppConfigure(
        [&foreground](const TabletAppConfigureList &list) { return matchingAppConfigure(list, foreground); }, out);
}

int foregroundAppIndex()
{
    ProcessEntry foreground;
    if (!foregroundProcess(foreground))
        return -1;
    return matchingAppConfigure(appConfigures(), foreground);
}

const TabletAppConfigure *findForegroundApp()
{
    const int index = foregroundAppIndex();
    // The pointer refers to an element inside the list, so a later change to the list can
    // invalidate it.
    return index < 0 ? nullptr : &appConfigures().at(index);
}
