/*
 * Keeps the list of profiles and the mutex that guards it in one function-local static, reached
 * through state(). Writers and copyAppConfigure lock before they touch the list, while the two
 * plain accessors hand out references without locking.
 */
#include "config/tabletappconfigure.h"

namespace {

struct AppConfigureState
{
    std::mutex mutex;
    TabletAppConfigureList list;
};

// Released after main returns, with the last profile.
AppConfigureState &state()
{
    static AppConfigureState instance;
    return instance;
}

} // namespace

const TabletAppConfigureList &appConfigures()
{
    return state().list;
}

std::mutex &appConfiguresMutex()
{
    return state().mutex;
}

void setAppConfigures(TabletAppConfigureList list)
{
    AppConfigureState &s = state();
    std::unique_lock<std::mutex> lock(s.mutex);
    // An equal data pointer means the argument still shares the list's data, as in
    // setAppConfigures(appConfigures()), so a swap would change nothing.
    if (list.constData() == s.list.constData())
        return;
    s.list.swap(list);
    lock.unlock();
    // `list` now holds the previous profiles; they go here, outside the lock.
}

bool editAppConfigure(int index, const std::function<void(TabletAppConfigure &)> &edit)
{
    AppConfigureState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (index < 0 || index >= s.list.size())
        return false;
    // Non-const indexing detaches the list first if a copy elsewhere shares its data, so that copy
    // keeps the old bindings.
    edit(s.list[index]);
    return true;
}

bool copyAppConfigure(const AppConfigureSelector &select, TabletAppConfigure &out)
{
    AppConfigureState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    const int index = select(s.list);
    if (index < 0 || index >= s.list.size())
        return false;
    const TabletAppConfigure &profile = s.list.at(index);
    // Assigned one by one because assigning the whole profile would copy the icon too.
    out.name = profile.name;
    out.path = profile.path;
    out.buttons = profile.buttons;
    out.keys = profile.keys;
    out.virtualKeys = profile.virtualKeys;
    out.dials = profile.dials;
    out.touches = profile.touches;
    return true;
}
