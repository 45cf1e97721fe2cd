/*
 * Draws a print on a paged device with a QPainter, either owning the device (start) or borrowing
 * one (on). The painter begins in the constructor and ends in the destructor, so a canvas can draw
 * only while it lives. Both factories return nothing when begin fails. Text is measured and drawn
 * with the painter's current font, which setFont builds through paintedFont.
 */
#include "print/painter_canvas.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>

#include "print/font_faces.h"

QFont paintedFont(const PrintFont& font)
{
    QFont qfont;
    qfont.setFamilies(fontFamilies(font.face));
    qfont.setPixelSize(font.pixelSize);
    qfont.setBold(font.bold);
    return qfont;
}

std::unique_ptr<Canvas> PainterCanvas::start(std::unique_ptr<QPagedPaintDevice> device)
{
    // The reference is taken before device is moved into the constructor, which leaves the
    // argument empty.
    QPagedPaintDevice& paper = *device;
    std::unique_ptr<PainterCanvas> canvas(new PainterCanvas(paper, std::move(device)));
    if (!canvas->painter_.isActive()) return {};
    return canvas;
}

std::unique_ptr<Canvas> PainterCanvas::on(QPagedPaintDevice& device, QSize drawnFor)
{
    std::unique_ptr<PainterCanvas> canvas(new PainterCanvas(device, nullptr));
    if (!canvas->painter_.isActive()) return {};
    // Scales by the smaller of the two ratios so that the whole page fits. For example, pages
    // drawn for 4960x7016 and shown on a 2480x3508 device give a factor of 0.5. An empty drawnFor,
    // or one equal to the device size, leaves the painter unscaled.
    if (!drawnFor.isEmpty() && drawnFor != QSize(device.width(), device.height())) {
        const qreal factor = std::min(qreal(device.width()) / drawnFor.width(), qreal(device.height()) / drawnFor.height());
        canvas->painter_.scale(factor, factor);
    }
    return canvas;
}

PainterCanvas::PainterCanvas(QPagedPaintDevice& device, std::unique_ptr<QPagedPaintDevice> owned)
    : owned_(std::move(owned)), device_(&device)
{
    painter_.begin(device_);
}

PainterCanvas::~PainterCanvas()
{
    if (painter_.isActive()) painter_.end();
}

int PainterCanvas::width() const { return device_->width(); }

int PainterCanvas::height() const { return device_->height(); }

void PainterCanvas::setFont(const PrintFont& font)
{
    painter_.setFont(paintedFont(font));
}

int PainterCanvas::textWidth(const QString& text) const { return painter_.fontMetrics().horizontalAdvance(text); }

void PainterCanvas::drawText(int x, int y, const QString& text, const QColor& front, const QColor& back)
{
    // The background box spans the text's advance width and the full font height down from y,
    // while the text sits on the baseline at y plus the ascent. y is therefore the top of the text
    // line.
    const QFontMetrics metrics = painter_.fontMetrics();
    painter_.fillRect(x, y, textWidth(text), metrics.height(), back);
    painter_.setPen(front);
    painter_.drawText(x, y + metrics.ascent(), text);
}

void PainterCanvas::drawLine(int x1, int y1, int x2, int y2, const QColor& colour)
{
    painter_.setPen(QPen(colour, 0)); // cosmetic: one device pixel whatever the resolution
    painter_.drawLine(x1, y1, x2, y2);
}

void PainterCanvas::fillBox(int x, int y, int width, int height, const QColor& colour)
{
    painter_.fillRect(x, y, width, height, colour);
}

void PainterCanvas::drawImage(int x, int y, int width, int height, const QImage& image)
{
    painter_.drawImage(QRect(x, y, width, height), image);
}

void PainterCanvas::newPage() { device_->newPage(); }
