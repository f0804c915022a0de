#pragma once
// The rules of the tablet layout view: which component a pressed state lights, what a state does
// to the highlight timer, and the shapes the components are drawn with. Pure functions.

#include <QPainterPath>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include "pages/componentstate.h"

class TabletLayoutComponent;
class TabletLayoutDial;
class TabletLayoutKey;

// How long a virtual key, a dial step or a touch stays lit.
constexpr int kHighlightDurationMs = 80;

// True when the state lights the component: same kind and number; a key only in its own group
// (an express key for a main-group state, a virtual key otherwise), a touch area only for its event.
bool isComponentLit(const TabletLayoutComponent &component, const ComponentState &state);

// True for the states that light for a while only (a virtual key, a dial, a touch): each one
// (re)starts the highlight timer. Every other state stops it, so a running timer never darkens a
// held express key that came after it.
bool isTimedHighlight(const ComponentState &state);

// False when the next state must leave the current one in place: the release of a virtual key (a
// nothing state outside the main group) while an express key is held and lit.
bool replacesComponentState(const ComponentState &current, const ComponentState &next);

// The outline of a key: its rectangle with rounded corners (x and y radius from the radius values
// 4 and 5), each corner whose flag is 0 made square by the quarter of the rectangle it lies in.
QPainterPath keyPath(const TabletLayoutKey &key);
// The ring of a dial: the ellipse inscribed in its rectangle minus the circle of radius r about
// the rectangle's centre.
QPainterPath dialPath(const TabletLayoutDial &dial);

// The arrow picture drawn in a touch area of the event (1 up, 2 down, 3 left, 4 right); empty for
// any other event.
QString touchArrowPath(int event);
// Where an arrow of the given size sits in a touch area: centred, by integer halves.
QPoint touchArrowTopLeft(const QRect &area, const QSize &arrow);
