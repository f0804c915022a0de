#pragma once
// The <Action> element that stores one bound action in the model file and the application profiles:
//   <Action type="keyboard" tip="Undo" mode="hotkey">Ctrl+Z</Action>
//   <Action type="mouse" tip="Right Click" event="3"/>
//   <Action type="misc" tip="Tools" event="3" tool="B;E"/>
//   <Action type="exec" tip="Editor" path="C:/Tools/edit.exe"/>
//   <Action type="media" tip="Mute" event="8"/>
// A dial pair's element also carries "orientation", which the dial readers and writers handle.

#include <QDomDocument>
#include <QDomElement>

#include "config/tabletaction.h"

// A new action read from the element; null without a `type` attribute or for an unknown type.
// The type is read case-insensitively and "key" stands for "keyboard".
TabletActionPtr readAction(const QDomElement &element);

// Creates a filled "Action" element in `document` and hands it out in `element` for the caller to
// append; false (and nothing created) for a null action.
bool writeAction(QDomDocument &document, const TabletActionPtr &action, QDomElement &element);
