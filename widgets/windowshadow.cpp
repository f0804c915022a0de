#include "widgets/windowshadow.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QtMath>

// Qt's blur, exported by QtWidgets: the one its drop shadow effect applies to the frame's alpha.
void qt_blurImage(QPainter *painter, QImage &blurImage, qreal radius, bool quality, bool alphaOnly, int transposed = 0);

WindowShadow::WindowShadow(QWidget *frame, const QColor &colour, qreal blurRadius)
    : QWidget(frame->parentWidget()), m_frame(frame), m_colour(colour), m_blurRadius(blurRadius)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    frame->installEventFilter(this);
    connect(frame, &QObject::destroyed, this, &QObject::deleteLater);
    followFrame();
}

int WindowShadow::margin() const
{
    return qCeil(m_blurRadius);
}

WindowShadow *WindowShadow::of(const QWidget *frame)
{
    if (!frame || !frame->parentWidget())
        return nullptr;
    for (WindowShadow *shadow :
         frame->parentWidget()->findChildren<WindowShadow *>(QString(), Qt::FindDirectChildrenOnly))
        if (shadow->frame() == frame)
            return shadow;
    return nullptr;
}

bool WindowShadow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_frame) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::ShowToParent: // sent on show and hide also while the window is not shown
        case QEvent::HideToParent:
        case QEvent::ZOrderChange:
            followFrame();
            break;
        case QEvent::StyleChange:
            m_stale = true;
            update();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void WindowShadow::followFrame()
{
    if (!m_frame)
        return;
    const int reach = margin();
    setGeometry(m_frame->geometry().adjusted(-reach, -reach, reach, reach));
    stackUnder(m_frame);
    setVisible(!m_frame->isHidden());
}

void WindowShadow::paintEvent(QPaintEvent *event)
{
    if (!m_frame)
        return;
    const qreal ratio = devicePixelRatioF();
    if (m_stale || m_picture.isNull() || m_picture.size() != size() * ratio || m_picture.devicePixelRatioF() != ratio)
        renderPicture();
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.drawImage(QPoint(0, 0), m_picture);
}

// As the drop shadow effect draws it: the frame with its children, on a transparent ground padded by
// the blur's reach; its alpha blurred; the result filled with the colour where it is not transparent.
void WindowShadow::renderPicture()
{
    m_stale = false;
    const qreal ratio = devicePixelRatioF();
    const int reach = margin();
    QImage source(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    source.setDevicePixelRatio(ratio);
    source.fill(Qt::transparent);
    m_frame->render(&source, QPoint(reach, reach), QRegion(), QWidget::DrawChildren);

    QImage blurred(source.size(), QImage::Format_ARGB32_Premultiplied);
    blurred.setDevicePixelRatio(ratio);
    blurred.fill(Qt::transparent);
    QPainter blurPainter(&blurred);
    qt_blurImage(&blurPainter, source, m_blurRadius, false, true);
    blurPainter.end();

    QPainter colourPainter(&blurred);
    colourPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    colourPainter.fillRect(blurred.rect(), m_colour);
    colourPainter.end();
    m_picture = blurred;
}
