/*
 * Defines the constructor that sets a component's const fields, and the virtual destructor.
 */
#include "config/tabletlayoutcomponent.h"

TabletLayoutComponent::TabletLayoutComponent(int type, int id, const QRect &rect) : type(type), id(id), rect(rect) {}

TabletLayoutComponent::~TabletLayoutComponent() = default;
