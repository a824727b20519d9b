/*
 * Encodes a text as a QR code with libqrencode and paints it on a rounded card of fixed size. The
 * encoding happens in setText(), when the text changes, and paintEvent() only reads the stored
 * matrix, so a repaint never encodes. Painting picks one of three pictures: the no-network symbol
 * for a local-only tile, which wins even over a usable code, a cross when there is no matrix, or
 * the code itself.
 */
#include "server/ui/QrCodeTile.h"

#include "app/Symbols.h"
#include "app/ViewPainting.h"

#include <QPainter>
#include <QPainterPath>

#include <qrencode.h>

#include <memory>

namespace {

// Room around the card for its shadow.
constexpr int shadowMargin = 8;
constexpr double tileRadius = 12;

// The library allocates the code, so it has to be released by the library's own function and not
// by delete.
struct QrCodeFree
{
    void operator()(QRcode *code) const { QRcode_free(code); }
};

} // namespace

std::optional<QrMatrix> encodeQr(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    if (bytes.isEmpty())
        return std::nullopt;
    // Version 0 lets the library pick the smallest symbol that holds the bytes, and level M lets a
    // reader recover about 15% of damaged data. The result is null when encoding fails, for
    // example on a text too long for any symbol.
    const std::unique_ptr<QRcode, QrCodeFree> code(QRcode_encodeData(
        int(bytes.size()), reinterpret_cast<const unsigned char *>(bytes.data()), 0, QR_ECLEVEL_M));
    if (!code || code->width <= 0)
        return std::nullopt;
    QrMatrix matrix;
    matrix.size = code->width;
    matrix.modules.reserve(qsizetype(code->width) * code->width);
    // The library stores one byte per module, row after row, with the colour in the lowest bit;
    // the other bits tell the module's role and are masked off. A 29-module code gives 841
    // entries.
    for (int i = 0; i < code->width * code->width; ++i)
        matrix.modules.append((code->data[i] & 0x01) != 0);
    return matrix;
}

QrCodeTile::QrCodeTile(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("qrCodeTile"));
    // The size does not depend on the code, so a longer link with more modules leaves the layout
    // around the tile unchanged.
    const int card = codeSide + 2 * padding;
    setFixedSize(card + 2 * shadowMargin, card + 2 * shadowMargin);
}

void QrCodeTile::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    // A failed encoding replaces the earlier matrix with none, so the code of the previous text
    // does not linger.
    m_matrix = encodeQr(text);
    update();
}

void QrCodeTile::setLocalOnly(bool localOnly)
{
    if (m_localOnly == localOnly)
        return;
    m_localOnly = localOnly;
    update();
}

QRect QrCodeTile::cardRect() const
{
    return rect().adjusted(shadowMargin, shadowMargin, -shadowMargin, -shadowMargin);
}

void QrCodeTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card(cardRect());
    QPainterPath shape;
    shape.addRoundedRect(card, tileRadius, tileRadius);
    const QRectF codeBox = card.adjusted(padding, padding, -padding, -padding);

    if (m_localOnly) {
        QColor fill = palette().color(QPalette::WindowText);
        fill.setAlphaF(0.06f);
        painter.fillPath(shape, fill);
        const QRectF symbol(codeBox.center() - QPointF(32, 32), QSizeF(64, 64));
        Symbols::paint(painter, QStringLiteral("wifi.slash"), symbol,
                       palette().color(QPalette::PlaceholderText));
        return;
    }

    drawShadow(painter, shape, QColor(0, 0, 0, 20), 6, QPointF(0, 2));
    // Fixed white and black rather than palette colours: readers expect dark modules on a light
    // ground, which a dark theme would turn round.
    painter.fillPath(shape, Qt::white);
    // The pen is centred on its path, so insetting the 0.5 px outline by 0.25 keeps its outer edge
    // on the card's edge.
    painter.setPen(QPen(QColor(0, 0, 0, 20), 0.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(card.adjusted(0.25, 0.25, -0.25, -0.25), tileRadius - 0.25,
                            tileRadius - 0.25);

    if (!m_matrix) {
        const QRectF symbol(codeBox.center() - QPointF(32, 32), QSizeF(64, 64));
        Symbols::paint(painter, QStringLiteral("xmark.circle"), symbol, QColor(0x8E8E93));
        return;
    }

    // Whole pixels per module, the code centred in its box: the modules stay sharp.
    const QrMatrix &matrix = *m_matrix;
    // If codeSide were 180, 29 modules would get 6 px each, 174 in all, leaving 3 px on either
    // side. The minimum of 1 keeps a code with more modules than pixels from shrinking to nothing.
    const int module = std::max(1, codeSide / matrix.size);
    const int side = module * matrix.size;
    const QPoint origin(int(codeBox.left()) + (codeSide - side) / 2,
                        int(codeBox.top()) + (codeSide - side) / 2);
    // Smoothing could leave pale seams between neighbouring modules, and a pen would make each
    // square larger than its cell.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (int y = 0; y < matrix.size; ++y) {
        for (int x = 0; x < matrix.size; ++x) {
            if (matrix.isDark(x, y))
                painter.drawRect(
                    QRect(origin.x() + x * module, origin.y() + y * module, module, module));
        }
    }
}
