#pragma once
#include <QRect>
#include <QString>
#include <array>

// The pen part of a layout: which pen picture goes with the model and where its side buttons
// lie on it (pixels of the 100 x 340 pen picture).
struct TabletLayoutPen
{
    QString model; // pen code, one of na .. nf; names the pen picture
    // Indexed by pen button id: 1 the lower side button, 2 the upper one. Indexes 0 and 3 stay
    // null; a null rectangle means the picture has no indicator for that button.
    std::array<QRect, 4> buttonRects;
};
