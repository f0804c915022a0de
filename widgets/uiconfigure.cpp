#include "widgets/uiconfigure.h"

namespace {

// Set and read on the GUI thread only.
UIConfigure::ApplyHandler applyHandler = nullptr;

} // namespace

void UIConfigure::setApplyHandler(ApplyHandler handler)
{
    applyHandler = handler;
}

UIConfigure::~UIConfigure() = default;

void UIConfigure::commitConfiguration() {}

bool UIConfigure::applyToInputCore()
{
    if (updating || applyHandler == nullptr)
        return false;
    applyHandler();
    return true;
}
