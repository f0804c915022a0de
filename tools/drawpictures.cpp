// Draws the user-interface pictures of res/image and the program icon app/oxtablet.ico. Run once
// after changing a picture:
//     drawpictures <repository>/res
// and commit the files it writes.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>
#include <cstdio>
#include <functional>
#include <utility>

namespace {

const QColor iconColour(96, 96, 96);

// A picture with a transparent background, or an opaque one on white (an opaque picture is stored
// without alpha channel and shown without conversion).
bool save(const QString &root, const QString &name, const QSize &size, const std::function<void(QPainter &)> &draw,
          bool opaque = false)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(opaque ? Qt::white : Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter);
    }
    if (opaque)
        image = image.convertToFormat(QImage::Format_RGB32);
    const QString path = root + QLatin1Char('/') + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

QPen strokePen(const QColor &colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void drawCross(QPainter &painter, const QColor &colour)
{
    painter.setPen(strokePen(colour, 1.6));
    painter.drawLine(QPointF(7.5, 7.5), QPointF(16.5, 16.5));
    painter.drawLine(QPointF(16.5, 7.5), QPointF(7.5, 16.5));
}

void drawMinimise(QPainter &painter)
{
    painter.setPen(strokePen(iconColour, 1.6));
    painter.drawLine(QPointF(7, 12.5), QPointF(17, 12.5));
}

void drawMaximise(QPainter &painter)
{
    painter.setPen(strokePen(iconColour, 1.4));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(7.5, 7.5, 9, 9), 1, 1);
}

void drawGear(QPainter &painter)
{
    QPainterPath gear;
    gear.addEllipse(QPointF(12, 12), 5.2, 5.2);
    for (int tooth = 0; tooth < 8; ++tooth) {
        QPainterPath path;
        path.addRoundedRect(QRectF(-1.6, -8, 3.2, 4), 0.8, 0.8);
        QTransform transform;
        transform.translate(12, 12);
        transform.rotate(tooth * 45.0);
        gear = gear.united(transform.map(path));
    }
    QPainterPath hole;
    hole.addEllipse(QPointF(12, 12), 2.2, 2.2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(iconColour);
    painter.drawPath(gear.subtracted(hole));
}

void drawPin(QPainter &painter)
{
    painter.translate(12, 12);
    painter.rotate(45);
    painter.setPen(Qt::NoPen);
    painter.setBrush(iconColour);
    painter.drawRoundedRect(QRectF(-4, -8, 8, 2), 0.8, 0.8);
    painter.drawRect(QRectF(-2.2, -6.5, 4.4, 5.5));
    painter.drawRoundedRect(QRectF(-5, -1.5, 10, 2), 0.8, 0.8);
    painter.setPen(strokePen(iconColour, 1.3));
    painter.drawLine(QPointF(0, 0.5), QPointF(0, 8));
}

// Menu pictures, on a 32 x 32 grid.

// A pen, tip to the lower left.
void drawPenMenu(QPainter &painter)
{
    painter.translate(16, 16);
    painter.rotate(-45);
    painter.setPen(Qt::NoPen);
    painter.setBrush(iconColour);
    painter.drawRoundedRect(QRectF(-7, -3.5, 19, 7), 3, 3);
    QPainterPath tip;
    tip.moveTo(-7, -3.5);
    tip.lineTo(-14, 0);
    tip.lineTo(-7, 3.5);
    tip.closeSubpath();
    painter.drawPath(tip);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(-2, -3.6, 1.6, 7.2));
}

// Four keys of a keyboard.
void drawHotkeyMenu(QPainter &painter)
{
    painter.setPen(strokePen(iconColour, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(3, 7, 26, 18), 3, 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(iconColour);
    for (int column = 0; column < 4; ++column)
        painter.drawRoundedRect(QRectF(7 + column * 5, 11, 3, 3), 0.8, 0.8);
    painter.drawRoundedRect(QRectF(10, 17.5, 12, 3), 0.8, 0.8);
}

// A monitor with a tablet in front of it.
void drawMappingMenu(QPainter &painter)
{
    painter.setPen(strokePen(iconColour, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(3, 4, 22, 15), 2, 2);
    painter.drawLine(QPointF(14, 19), QPointF(14, 23));
    painter.drawLine(QPointF(9, 23.5), QPointF(15, 23.5));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(17, 16, 12, 12), 2, 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(iconColour);
    painter.drawRect(QRectF(20, 19, 6, 6));
}

void drawSettingsMenu(QPainter &painter)
{
    painter.scale(32.0 / 24.0, 32.0 / 24.0);
    drawGear(painter);
}

// A question mark in a circle.
void drawHelpMenu(QPainter &painter)
{
    painter.setPen(strokePen(iconColour, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(16, 16), 12, 12);
    QPainterPath hook;
    hook.moveTo(12, 13);
    hook.cubicTo(12, 8.5, 20, 8.5, 20, 13);
    hook.cubicTo(20, 16, 16, 16, 16, 19.5);
    painter.setPen(strokePen(iconColour, 2.4));
    painter.drawPath(hook);
    painter.setPen(Qt::NoPen);
    painter.setBrush(iconColour);
    painter.drawEllipse(QPointF(16, 23.5), 1.6, 1.6);
}

// Four tiles: any application.
void drawApplication(QPainter &painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(iconColour);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column)
            painter.drawRoundedRect(QRectF(5 + column * 12, 5 + row * 12, 10, 10), 2.5, 2.5);
}

// Pen page pictures, on a 24 x 24 grid.

// A key: the pen button rows' picture.
void drawKey(QPainter &painter)
{
    painter.setPen(strokePen(iconColour, 1.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(8, 12), 4.5, 4.5);
    painter.drawLine(QPointF(12.5, 12), QPointF(20.5, 12));
    painter.drawLine(QPointF(17.5, 12), QPointF(17.5, 15.5));
    painter.drawLine(QPointF(20.5, 12), QPointF(20.5, 15));
}

// A pressure-curve preset: the curve from the lower left to the upper right corner bent towards
// its control point (m, m) on the diagonal (m from the top left: small is soft, large is hard).
void drawCurvePreset(QPainter &painter, qreal m, bool enabled)
{
    const QColor frame = enabled ? QColor(199, 199, 199) : QColor(215, 215, 215);
    const QColor curve = enabled ? QColor(59, 153, 254) : QColor(170, 170, 170);
    painter.setPen(QPen(frame, 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(2.5, 2.5, 19, 19), 3, 3);
    const QRectF area(5, 5, 14, 14);
    QPainterPath path;
    path.moveTo(area.bottomLeft());
    path.quadTo(QPointF(area.left() + m * area.width(), area.top() + m * area.height()), area.topRight());
    painter.setPen(strokePen(curve, 1.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

// The default curve: an arrow turning back round a circle.
void drawCurveRestore(QPainter &painter)
{
    painter.setPen(strokePen(iconColour, 1.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(5.5, 5.5, 13, 13), 100 * 16, 280 * 16);
    QPainterPath head;
    head.moveTo(10.5, 2.5);
    head.lineTo(13.5, 5.8);
    head.lineTo(9.8, 8.2);
    painter.drawPath(head);
}

// The arrow of a combo box's drop-down button, on a 12 x 12 grid.
void drawArrowDown(QPainter &painter)
{
    painter.setPen(strokePen(iconColour, 1.5));
    painter.drawLine(QPointF(2.5, 4.5), QPointF(6, 8));
    painter.drawLine(QPointF(6, 8), QPointF(9.5, 4.5));
}

// Tray menu pictures, on a 24 x 24 grid.

// A window with its title bar.
void drawShowWindow(QPainter &painter)
{
    painter.setPen(strokePen(iconColour, 1.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(4, 5, 16, 14), 1.5, 1.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(iconColour);
    painter.drawRect(QRectF(4, 5, 16, 4));
}

// The power symbol.
void drawExit(QPainter &painter)
{
    painter.setPen(strokePen(iconColour, 1.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(5, 5.5, 14, 14), 120 * 16, 300 * 16);
    painter.drawLine(QPointF(12, 3.5), QPointF(12, 11.5));
}

// A tablet whose cable's plug has come out of the computer's port.
void drawDisconnected(QPainter &painter)
{
    const QColor outline(110, 110, 110);
    const QColor dark(80, 80, 80);
    const QColor metal(196, 196, 196);

    // Tablet with its active area and express keys.
    painter.setPen(QPen(outline, 3));
    painter.setBrush(QColor(246, 246, 246));
    painter.drawRoundedRect(QRectF(40, 66, 180, 124), 14, 14);
    painter.setPen(QPen(QColor(196, 196, 196), 2));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(82, 82, 122, 92), 4, 4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(170, 170, 170));
    for (int key = 0; key < 4; ++key)
        painter.drawRoundedRect(QRectF(54, 88 + key * 21, 16, 14), 3, 3);

    // Pen resting on the active area.
    painter.save();
    painter.translate(150, 128);
    painter.rotate(-35);
    painter.setBrush(dark);
    painter.drawRoundedRect(QRectF(-48, -4.5, 84, 9), 4.5, 4.5);
    QPainterPath tip;
    tip.moveTo(36, -4.5);
    tip.lineTo(50, 0);
    tip.lineTo(36, 4.5);
    tip.closeSubpath();
    painter.setBrush(QColor(150, 150, 150));
    painter.drawPath(tip);
    painter.restore();

    // Cable from the tablet to the plug.
    QPainterPath cable;
    cable.moveTo(220, 128);
    cable.cubicTo(250, 128, 252, 168, 268, 160);
    cable.cubicTo(280, 154, 272, 128, 292, 128);
    painter.setPen(QPen(dark, 5, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(cable);

    // Plug.
    painter.setPen(Qt::NoPen);
    painter.setBrush(dark);
    painter.drawRoundedRect(QRectF(290, 114, 40, 28), 5, 5);
    painter.setBrush(metal);
    painter.drawRect(QRectF(330, 118, 22, 20));
    painter.setBrush(dark);
    painter.drawRect(QRectF(336, 123, 4, 4));
    painter.drawRect(QRectF(343, 123, 4, 4));

    // The computer's port.
    painter.setPen(QPen(outline, 3));
    painter.setBrush(QColor(246, 246, 246));
    painter.drawRoundedRect(QRectF(400, 84, 64, 88), 8, 8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(dark);
    painter.drawRoundedRect(QRectF(412, 116, 40, 24), 3, 3);
    painter.setBrush(metal);
    painter.drawRect(QRectF(416, 120, 32, 8));

    // Broken link between plug and port.
    painter.setBrush(QColor(232, 17, 35));
    painter.drawEllipse(QPointF(376, 128), 15, 15);
    painter.setPen(strokePen(Qt::white, 3.5));
    painter.drawLine(QPointF(370, 122), QPointF(382, 134));
    painter.drawLine(QPointF(382, 122), QPointF(370, 134));
}

// Touch-pad arrows of the tablet layout view, on a 24 x 24 grid: a filled triangle pointing up,
// turned for the other directions, in the colour of the view's outlines.
void drawTouchArrow(QPainter &painter, qreal degrees)
{
    painter.translate(12, 12);
    painter.rotate(degrees);
    QPainterPath arrow;
    arrow.moveTo(0, -6);
    arrow.lineTo(6.5, 4);
    arrow.lineTo(-6.5, 4);
    arrow.closeSubpath();
    painter.setPen(QPen(QColor(60, 60, 60, 160), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(205, 245, 100));
    painter.drawPath(arrow);
}

// Row pictures of the settings lists, on a 16 x 16 grid.

// A small triangle pointing right: the row opens something.
void drawTriangleRight(QPainter &painter)
{
    QPainterPath triangle;
    triangle.moveTo(6, 4);
    triangle.lineTo(11, 8);
    triangle.lineTo(6, 12);
    triangle.closeSubpath();
    painter.setPen(strokePen(iconColour, 1.2));
    painter.setBrush(iconColour);
    painter.drawPath(triangle);
}

// Two chain links: the row opens a web page.
void drawLink(QPainter &painter)
{
    painter.translate(8, 8);
    painter.rotate(-45);
    painter.setPen(strokePen(iconColour, 1.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(-7, -2.5, 7.5, 5), 2.5, 2.5);
    painter.drawRoundedRect(QRectF(-0.5, -2.5, 7.5, 5), 2.5, 2.5);
}

// The action editor's "Clear all" button, on a 16 x 16 grid: a waste bin.
void drawClearAll(QPainter &painter)
{
    painter.setPen(strokePen(iconColour, 1.3));
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QPointF(2.5, 4), QPointF(13.5, 4));
    painter.drawLine(QPointF(6.5, 4), QPointF(6.5, 2.5));
    painter.drawLine(QPointF(6.5, 2.5), QPointF(9.5, 2.5));
    painter.drawLine(QPointF(9.5, 2.5), QPointF(9.5, 4));
    QPainterPath bin;
    bin.moveTo(4, 4);
    bin.lineTo(4.8, 13.5);
    bin.lineTo(11.2, 13.5);
    bin.lineTo(12, 4);
    painter.drawPath(bin);
    painter.drawLine(QPointF(6.8, 6.5), QPointF(6.8, 11));
    painter.drawLine(QPointF(9.2, 6.5), QPointF(9.2, 11));
}

// Pictures of the hotkey page's row, on a 24 x 24 grid: a key, a dial, a touch pad.

// A keyboard.
void drawKeyboard(QPainter &painter)
{
    painter.setPen(strokePen(iconColour, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(2.75, 6.75, 18.5, 11.5), 2, 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(iconColour);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 4; ++column)
            painter.drawRoundedRect(QRectF(5.5 + column * 3.6, 9 + row * 3, 2, 2), 0.5, 0.5);
    painter.drawRoundedRect(QRectF(8, 15, 8, 1.6), 0.5, 0.5);
}

// A dial: a ring with a mark, between two turning arrows.
void drawDial(QPainter &painter)
{
    painter.setPen(strokePen(iconColour, 1.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(12, 12), 6.5, 6.5);
    painter.drawEllipse(QPointF(12, 12), 2.2, 2.2);
    painter.drawLine(QPointF(12, 5.5), QPointF(12, 8));
    painter.setPen(strokePen(iconColour, 1.3));
    painter.drawArc(QRectF(1.5, 1.5, 21, 21), 150 * 16, 60 * 16);
    painter.drawArc(QRectF(1.5, 1.5, 21, 21), -30 * 16, 60 * 16);
}

// A touch pad with a fingertip's point and its swipe.
void drawTouch(QPainter &painter)
{
    painter.setPen(strokePen(iconColour, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(3.75, 3.75, 16.5, 16.5), 3, 3);
    painter.drawLine(QPointF(8, 12), QPointF(16, 12));
    painter.drawLine(QPointF(13.5, 9.5), QPointF(16, 12));
    painter.drawLine(QPointF(13.5, 14.5), QPointF(16, 12));
    painter.setPen(Qt::NoPen);
    painter.setBrush(iconColour);
    painter.drawEllipse(QPointF(8, 12), 1.8, 1.8);
}

// The hotkey preview's page arrows, on a 16 x 16 grid: a chevron pointing right, turned down for
// the open page.
void drawChevron(QPainter &painter, qreal degrees)
{
    painter.translate(8, 8);
    painter.rotate(degrees);
    painter.setPen(strokePen(iconColour, 1.5));
    painter.drawLine(QPointF(-1.5, -4), QPointF(2.5, 0));
    painter.drawLine(QPointF(2.5, 0), QPointF(-1.5, 4));
}

// The program's logo on a 256 x 256 design grid: a pen over a tablet in a rounded square.
void drawLogo(QPainter &painter, int size)
{
    painter.scale(size / 256.0, size / 256.0);
    QLinearGradient background(0, 0, 0, 256);
    background.setColorAt(0, QColor(52, 120, 246));
    background.setColorAt(1, QColor(24, 64, 170));
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    painter.drawRoundedRect(QRectF(8, 8, 240, 240), 52, 52);

    // Tablet.
    painter.setBrush(QColor(255, 255, 255, 235));
    painter.drawRoundedRect(QRectF(40, 120, 176, 96), 16, 16);
    painter.setBrush(QColor(24, 64, 170, 70));
    painter.drawRoundedRect(QRectF(76, 134, 124, 68), 6, 6);
    painter.setBrush(QColor(24, 64, 170, 130));
    for (int key = 0; key < 3; ++key)
        painter.drawRoundedRect(QRectF(52, 136 + key * 22, 14, 14), 3, 3);

    // Pen, tip on the active area.
    painter.save();
    painter.translate(150, 150);
    painter.rotate(-50);
    painter.setBrush(QColor(255, 255, 255));
    painter.drawRoundedRect(QRectF(14, -13, 112, 26), 13, 13);
    QPainterPath tip;
    tip.moveTo(16, -13);
    tip.lineTo(-10, 0);
    tip.lineTo(16, 13);
    tip.closeSubpath();
    painter.drawPath(tip);
    painter.setBrush(QColor(255, 196, 0));
    painter.drawRoundedRect(QRectF(44, -13, 10, 26), 2, 2);
    painter.setBrush(QColor(24, 64, 170));
    painter.drawEllipse(QPointF(-4, 0), 5, 5);
    painter.restore();
}

QImage logoImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawLogo(painter, size);
    return image;
}

// An icon file with one PNG-compressed image per size (a layout every Windows version since
// Vista reads).
bool saveIcon(const QString &path, const QList<int> &sizes)
{
    QByteArray directory;
    QByteArray images;
    const int headerSize = 6 + 16 * sizes.size();
    for (int size : sizes) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        logoImage(size).save(&buffer, "PNG");
        char entry[16] = {};
        entry[0] = char(size >= 256 ? 0 : size);
        entry[1] = char(size >= 256 ? 0 : size);
        qToLittleEndian<quint16>(1, entry + 4);  // colour planes
        qToLittleEndian<quint16>(32, entry + 6); // bits per pixel
        qToLittleEndian<quint32>(quint32(png.size()), entry + 8);
        qToLittleEndian<quint32>(quint32(headerSize + images.size()), entry + 12);
        directory.append(entry, sizeof entry);
        images.append(png);
    }
    char header[6] = {};
    qToLittleEndian<quint16>(1, header + 2); // icon
    qToLittleEndian<quint16>(quint16(sizes.size()), header + 4);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    file.write(header, sizeof header);
    file.write(directory);
    file.write(images);
    std::printf("%s\n", qPrintable(path));
    return true;
}

// ---- The application picker's "Clear all" button and the permission banner.

// A waste bin, on a 24 x 24 grid.
void drawClear(QPainter &painter)
{
    painter.setPen(strokePen(iconColour, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QPointF(5.5, 7.5), QPointF(18.5, 7.5));
    painter.drawRoundedRect(QRectF(10, 4.5, 4, 3), 0.8, 0.8);
    QPainterPath bin;
    bin.moveTo(7, 7.5);
    bin.lineTo(8, 19.5);
    bin.lineTo(16, 19.5);
    bin.lineTo(17, 7.5);
    painter.drawPath(bin);
    painter.drawLine(QPointF(10.5, 10.5), QPointF(10.8, 16.5));
    painter.drawLine(QPointF(13.5, 10.5), QPointF(13.2, 16.5));
}

// An exclamation mark in an amber circle, on a 64 x 64 grid.
void drawExclaim(QPainter &painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(245, 166, 35));
    painter.drawEllipse(QPointF(32, 32), 29, 29);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(28, 13, 8, 27), 4, 4);
    painter.drawEllipse(QPointF(32, 49), 4.5, 4.5);
}

// The texts of one instruction picture.
struct InstructionTexts
{
    QString font;
    QString window;     // the settings window's title
    QStringList topics; // the side list; the permission is the one at `topic`
    int topic = 0;
    QString heading; // over the list of programs
};

// A sketch of a system settings window in which the program's switch for a permission is turned
// on: the permission chosen in the side list (step 1) and the program's switch (step 2). A plain
// drawing of our own, 520 x 386.
void drawInstruction(QPainter &painter, const InstructionTexts &texts)
{
    const QColor line(214, 214, 218);
    const QColor text(50, 50, 50);
    const QColor blue(52, 120, 246);
    const QColor mark(232, 96, 28);
    QFont font(texts.font);
    font.setPixelSize(13);
    painter.setFont(font);

    // Window and its title.
    painter.setPen(QPen(line, 1.5));
    painter.setBrush(QColor(250, 250, 252));
    painter.drawRoundedRect(QRectF(10, 10, 500, 366), 10, 10);
    painter.setPen(text);
    painter.drawText(QRectF(10, 16, 500, 24), Qt::AlignCenter, texts.window);
    painter.setPen(QPen(line, 1));
    painter.drawLine(QPointF(11, 46), QPointF(509, 46));
    painter.drawLine(QPointF(190, 46), QPointF(190, 375));

    // Side list, the permission's row highlighted.
    for (int row = 0; row < texts.topics.size(); ++row) {
        const QRectF box(20, 58 + row * 34, 162, 28);
        const bool chosen = row == texts.topic;
        painter.setPen(Qt::NoPen);
        if (chosen) {
            painter.setBrush(blue);
            painter.drawRoundedRect(box, 6, 6);
        }
        painter.setBrush(chosen ? QColor(Qt::white) : QColor(170, 170, 178));
        painter.drawRoundedRect(QRectF(box.left() + 8, box.top() + 7, 14, 14), 3, 3);
        painter.setPen(chosen ? QColor(Qt::white) : text);
        painter.drawText(box.adjusted(30, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, texts.topics.at(row));
    }

    // The programs, ours with its switch turned on.
    painter.setPen(text);
    painter.drawText(QRectF(206, 58, 290, 40), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, texts.heading);
    const QStringList programs{QStringLiteral("Sketch"), QStringLiteral("OXTablet"), QStringLiteral("Notes")};
    for (int row = 0; row < programs.size(); ++row) {
        const QRectF box(206, 110 + row * 48, 290, 40);
        const bool ours = row == 1;
        painter.setPen(QPen(line, 1));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(box, 6, 6);
        painter.save();
        painter.translate(box.left() + 8, box.top() + 6);
        if (ours) {
            drawLogo(painter, 28);
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(190, 190, 198));
            painter.drawRoundedRect(QRectF(0, 0, 28, 28), 6, 6);
        }
        painter.restore();
        painter.setPen(text);
        painter.drawText(box.adjusted(46, 0, -70, 0), Qt::AlignVCenter | Qt::AlignLeft, programs.at(row));
        // The switch, as the program draws its own.
        const QRectF track(box.right() - 52, box.top() + 10, 40, 20);
        painter.setPen(ours ? Qt::NoPen : QPen(QColor(189, 189, 189), 1));
        painter.setBrush(ours ? QColor(185, 225, 80) : QColor(235, 235, 235));
        painter.drawRoundedRect(track, 10, 10);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ours ? QColor(Qt::white) : QColor(120, 120, 120));
        painter.drawEllipse(ours ? QPointF(track.right() - 10, track.center().y())
                                 : QPointF(track.left() + 10, track.center().y()),
                            ours ? 8 : 6, ours ? 8 : 6);
    }

    // The two steps.
    const auto step = [&](const QPointF &centre, const QString &number) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(mark);
        painter.drawEllipse(centre, 11, 11);
        QFont bold = font;
        bold.setBold(true);
        painter.setFont(bold);
        painter.setPen(Qt::white);
        painter.drawText(QRectF(centre.x() - 11, centre.y() - 11, 22, 22), Qt::AlignCenter, number);
        painter.setFont(font);
    };
    const qreal topicY = 58 + texts.topic * 34 + 14;
    painter.setPen(QPen(mark, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(18, topicY - 16, 166, 32), 7, 7);
    step(QPointF(22, topicY - 16), QStringLiteral("1"));
    painter.setPen(QPen(mark, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(436, 164, 56, 32), 8, 8);
    step(QPointF(492, 164), QStringLiteral("2"));
}

// The family that draws Simplified Chinese text; empty when none is installed.
QString chineseFontFamily()
{
    const QStringList families = QFontDatabase().families(QFontDatabase::SimplifiedChinese);
    return families.isEmpty() ? QString() : families.first();
}

bool saveInstructionPictures(const QString &root)
{
    const QSize size(520, 386);
    const QString folder = QStringLiteral("image/comm/macOS/");
    InstructionTexts english;
    english.font = QStringLiteral("DejaVu Sans");
    english.window = QStringLiteral("Privacy Settings");
    english.topics = QStringList{QStringLiteral("Location"), QStringLiteral("Accessibility"),
                                 QStringLiteral("Screen Recording"), QStringLiteral("Camera")};
    InstructionTexts chinese;
    chinese.font = chineseFontFamily();
    if (chinese.font.isEmpty()) {
        std::fprintf(stderr, "no font draws Chinese text: install one (fonts-wqy-microhei)\n");
        return false;
    }
    chinese.window = QStringLiteral("隐私设置");
    chinese.topics = QStringList{QStringLiteral("定位服务"), QStringLiteral("辅助功能"), QStringLiteral("屏幕录制"),
                                 QStringLiteral("相机")};
    // Shown on the banner's white panel: opaque, so that they need no conversion when shown.
    bool ok = true;
    for (const auto &[texts, suffix] : {std::pair{english, "en"}, std::pair{chinese, "cn"}}) {
        const bool isEnglish = QLatin1String(suffix) == QLatin1String("en");
        InstructionTexts accessibility = texts;
        accessibility.topic = 1;
        accessibility.heading = isEnglish ? QStringLiteral("Allow these programs to control the computer:")
                                          : QStringLiteral("允许下列程序控制电脑：");
        InstructionTexts screen = texts;
        screen.topic = 2;
        screen.heading = isEnglish ? QStringLiteral("Allow these programs to record the screen:")
                                   : QStringLiteral("允许下列程序录制屏幕：");
        ok &= save(
            root, folder + QStringLiteral("privacy_accessibility_%1.png").arg(QLatin1String(suffix)), size,
            [&](QPainter &p) { drawInstruction(p, accessibility); }, true);
        ok &= save(
            root, folder + QStringLiteral("privacy_screen_%1.png").arg(QLatin1String(suffix)), size,
            [&](QPainter &p) { drawInstruction(p, screen); }, true);
    }
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: drawpictures <res folder>\n");
        return 2;
    }
    const QString root = arguments.at(1);
    const QSize icon(24, 24);
    bool ok = true;
    ok &= save(root, "image/comm/24x24/title_close_24x24.png", icon, [](QPainter &p) { drawCross(p, iconColour); });
    ok &=
        save(root, "image/comm/24x24/title_close_hover_24x24.png", icon, [](QPainter &p) { drawCross(p, Qt::white); });
    ok &= save(root, "image/comm/24x24/title_min_24x24.png", icon, drawMinimise);
    ok &= save(root, "image/comm/24x24/title_max_24x24.png", icon, drawMaximise);
    ok &= save(root, "image/comm/24x24/title_settings_24x24.png", icon, drawGear);
    ok &= save(root, "image/comm/24x24/title_pin_24x24.png", icon, drawPin);
    // Shown on the notice's white body.
    ok &= save(root, "image/comm/diconnected_500x230.png", QSize(500, 230), drawDisconnected, true);
    const QSize menu(32, 32);
    ok &= save(root, "image/comm/32x32/pen_32x32.png", menu, drawPenMenu);
    ok &= save(root, "image/comm/32x32/hotkey_32x32.png", menu, drawHotkeyMenu);
    ok &= save(root, "image/comm/32x32/mapping_32x32.png", menu, drawMappingMenu);
    ok &= save(root, "image/comm/32x32/settings_32x32.png", menu, drawSettingsMenu);
    ok &= save(root, "image/comm/32x32/help_32x32.png", menu, drawHelpMenu);
    ok &= save(root, "image/comm/32x32/application_32x32.png", menu, drawApplication);
    // The pen page: the pen button rows, the curve presets (normal and disabled) and the default curve.
    ok &= save(root, "image/comm/24x24/key_24x24.png", icon, drawKey);
    for (const auto &preset : {std::make_pair("s2", 0.125), std::make_pair("s1", 0.25), std::make_pair("m0", 0.5),
                               std::make_pair("h1", 0.75), std::make_pair("h2", 0.875)}) {
        const qreal m = preset.second;
        for (const bool enabled : {true, false}) {
            const QString name =
                QStringLiteral("image/comm/24x24/curve_%1%2_24x24.png")
                    .arg(QLatin1String(preset.first), enabled ? QString() : QStringLiteral("_disabled"));
            ok &= save(root, name, icon, [m, enabled](QPainter &p) { drawCurvePreset(p, m, enabled); });
        }
    }
    ok &= save(root, "image/comm/24x24/curve_restore_24x24.png", icon, drawCurveRestore);
    ok &= save(root, "image/comm/12x12/arrow_down_12x12.png", QSize(12, 12), drawArrowDown);
    ok &= save(root, "image/comm/showwindow_24x24.png", icon, drawShowWindow);
    ok &= save(root, "image/comm/exit_24x24.png", icon, drawExit);
    for (int size : {32, 256}) {
        ok &= save(root, QStringLiteral("image/comm/%1x%1/logo_%1x%1.png").arg(size), QSize(size, size),
                   [size](QPainter &p) { drawLogo(p, size); });
    }
    // Touch-pad arrows of the tablet layout view.
    for (const auto &arrow : {std::make_pair("up", 0.0), std::make_pair("down", 180.0), std::make_pair("left", 270.0),
                              std::make_pair("right", 90.0)}) {
        const qreal degrees = arrow.second;
        ok &= save(root, QStringLiteral("image/comm/24x24/arrow_%1_24x24.png").arg(QLatin1String(arrow.first)), icon,
                   [degrees](QPainter &p) { drawTouchArrow(p, degrees); });
    }
    // Row pictures of the settings lists.
    ok &= save(root, "image/comm/16x16/triangle_right_16x16.png", QSize(16, 16), drawTriangleRight);
    ok &= save(root, "image/comm/16x16/link_16x16.png", QSize(16, 16), drawLink);
    // The action editor's clear button.
    ok &= save(root, "image/comm/16x16/clear_16x16.png", QSize(16, 16), drawClearAll);
    // The application picker and the permission banner.
    ok &= save(root, "image/comm/24x24/clear_24x24.png", icon, drawClear);
    ok &= save(root, "image/comm/macOS/exclaim_64x64.png", QSize(64, 64), drawExclaim);
    ok &= saveInstructionPictures(root);
    // The hotkey page's row and its preview.
    ok &= save(root, "image/comm/24x24/keyboard_24x24.png", icon, drawKeyboard);
    ok &= save(root, "image/comm/24x24/dial_24x24.png", icon, drawDial);
    ok &= save(root, "image/comm/24x24/touch_24x24.png", icon, drawTouch);
    ok &= save(root, "image/comm/16x16/arrow_right_16x16.png", QSize(16, 16), [](QPainter &p) { drawChevron(p, 0); });
    ok &= save(root, "image/comm/16x16/arrow_down_16x16.png", QSize(16, 16), [](QPainter &p) { drawChevron(p, 90); });
    // The executable's icon group: thirteen images.
    ok &= saveIcon(root + "/../app/oxtablet.ico", {16, 20, 24, 30, 32, 36, 40, 48, 60, 64, 72, 96, 256});
    return ok ? 0 : 1;
}
