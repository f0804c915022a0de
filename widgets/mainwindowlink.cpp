/*
 * Holds one borrowed pointer, null until set; callers must check for null.
 */
#include "widgets/mainwindowlink.h"

namespace {

MainWindowLink *registeredLink = nullptr;

} // namespace

MainWindowLink *mainWindowLink()
{
    return registeredLink;
}

void setMainWindowLink(MainWindowLink *newLink)
{
    registeredLink = newLink;
}
