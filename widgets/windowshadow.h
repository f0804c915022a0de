#pragma once
// The drop shadow of a frameless window's body frame, drawn once. A sibling of the frame, stacked
// under it and transparent for the mouse, paints a picture of the shadow; the picture is rendered
// again only when the frame's size, its style or the screen's pixel ratio changes. It is the picture
// that QGraphicsDropShadowEffect draws around the frame (Qt's own blur of the frame's alpha, in the
// shadow's colour), so the window looks the same; but the frame and its children repaint without it,
// where a live effect renders and blurs the whole frame again for every repaint of any child.

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QWidget>

class WindowShadow : public QWidget
{
    Q_OBJECT

public:
    // Follows the frame (geometry, visibility, stacking) from now on; a child of the frame's parent,
    // which must exist. Deleted with the frame.
    WindowShadow(QWidget *frame, const QColor &colour, qreal blurRadius);

    QWidget *frame() const { return m_frame; }
    QColor colour() const { return m_colour; }
    qreal blurRadius() const { return m_blurRadius; }
    // How far the shadow reaches beyond the frame on every side.
    int margin() const;
    // The shadow's picture as last painted (null before the first paint).
    const QImage &picture() const { return m_picture; }

    // The shadow of the frame, or null.
    static WindowShadow *of(const QWidget *frame);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void followFrame();
    void renderPicture();

    QPointer<QWidget> m_frame;
    const QColor m_colour;
    const qreal m_blurRadius;
    QImage m_picture;
    bool m_stale = true; // the frame's style changed since the picture was rendered
};
