#include "home/ToolTile.h"

#include "app/HelpTip.h"
#include "app/KeyCap.h"
#include "app/Symbols.h"
#include "home/HomeStyle.h"
#include "home/HoverFade.h"
#include "panel/FocusRing.h"
#include "panel/PanelPalette.h"

#include <QLabel>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

constexpr double cornerRadius = 10;
constexpr int symbolFrameHeight = 22;
constexpr int symbolSize = 20;
constexpr int keyRowHeight = 20;
constexpr int titleLines = 2;

// The tile's symbol, in the accent colour of the palette in use.
class TileSymbol final : public QWidget
{
public:
    TileSymbol(const QString &symbol, QWidget *parent)
        : QWidget(parent)
        , m_symbol(symbol)
    {
        setFixedHeight(symbolFrameHeight);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box((width() - symbolSize) / 2.0, (height() - symbolSize) / 2.0, symbolSize,
                         symbolSize);
        Symbols::paint(painter, m_symbol, box, palette().color(QPalette::Highlight));
    }

private:
    QString m_symbol;
};

// The tile's key caps, drawn at 85 % about the row's centre. The caps are the shared key-cap
// widgets, kept hidden at their full-size places (so they take no clicks and a click on one
// lands on the tile) and painted here through a scaled painter, which keeps the text sharp.
class KeyCapRow final : public QWidget
{
public:
    static constexpr double scale = 0.85;
    static constexpr int spacing = 2;

    explicit KeyCapRow(QWidget *parent)
        : QWidget(parent)
    {
        setFixedHeight(keyRowHeight);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    void setKeys(const QStringList &keys)
    {
        qDeleteAll(m_caps);
        m_caps.clear();
        for (const QString &key : keys) {
            auto *cap = new KeyCap(key, this);
            cap->hide();
            m_caps.append(cap);
        }
        placeCaps();
        update();
    }

protected:
    void resizeEvent(QResizeEvent *) override { placeCaps(); }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QPointF centre = QRectF(rect()).center();
        painter.translate(centre);
        painter.scale(scale, scale);
        painter.translate(-centre);
        for (KeyCap *cap : std::as_const(m_caps))
            cap->render(&painter, cap->pos(), QRegion(), {});
    }

private:
    // Full size, centred, as a row of caps 2 points apart would stand before the scaling.
    void placeCaps()
    {
        int rowWidth = 0;
        for (const KeyCap *cap : std::as_const(m_caps))
            rowWidth += cap->sizeHint().width();
        rowWidth += spacing * std::max<int>(0, static_cast<int>(m_caps.size()) - 1);
        int x = (width() - rowWidth) / 2;
        for (KeyCap *cap : std::as_const(m_caps)) {
            const QSize size = cap->sizeHint();
            cap->setGeometry(x, (height() - size.height()) / 2, size.width(), size.height());
            x += size.width() + spacing;
        }
    }

    QList<KeyCap *> m_caps;
};

} // namespace

ToolTile::ToolTile(const QString &symbol, QWidget *parent)
    : QAbstractButton(parent)
    , m_symbol(symbol)
    , m_title(new QLabel(this))
    , m_keyArea(new KeyCapRow(this))
    , m_hover(new HoverFade(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    // Set before the layout is installed: the layout only sets a minimum of its own on a widget
    // that has none.
    setMinimumHeight(minimumTileHeight);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    paintsOwnFocusRing(this);

    m_title->setFont(sizedFont(m_title->font(), 12, QFont::Medium));
    m_title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_title->setWordWrap(true);
    m_title->setMaximumHeight(titleLines * m_title->fontMetrics().lineSpacing());
    m_title->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 12, 6, 12);
    layout->setSpacing(8);
    layout->addStretch(1);
    layout->addWidget(new TileSymbol(symbol, this));
    layout->addWidget(m_title);
    layout->addWidget(m_keyArea);
    layout->addStretch(1);
}

void ToolTile::setTexts(const QString &title, const QStringList &keys, const QString &help)
{
    setText(title);
    setAccessibleName(title);
    m_title->setText(title);
    HelpTip::attach(this, help);
    if (keys == m_keys)
        return;
    m_keys = keys;
    static_cast<KeyCapRow *>(m_keyArea)->setKeys(keys);
}

QString ToolTile::title() const
{
    return m_title->text();
}

QSize ToolTile::sizeHint() const
{
    return {140, std::max(minimumTileHeight, layout()->sizeHint().height())};
}

QSize ToolTile::minimumSizeHint() const
{
    return {90, std::max(minimumTileHeight, layout()->minimumSize().height())};
}

void ToolTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isDown())
        painter.setOpacity(0.85);
    const QColor primary = palette().color(QPalette::WindowText);
    QColor hovered = primary;
    hovered.setAlphaF(0.06f);
    const QColor rest = palette().color(QPalette::Base);
    // The hover fill fades in over the card colour, as the 6 % tint over the window would look.
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    painter.fillPath(shape, rest);
    QColor overlay = hovered;
    overlay.setAlphaF(static_cast<float>(hovered.alphaF() * hoverProgress()));
    painter.fillPath(shape, overlay);

    strokeInside(painter, QRectF(rect()), cornerRadius,
                 PanelPalette::resolveColor(PanelPalette::hairline, this), 0.5);
    paintFocusRingIfShown(painter, this, QRectF(rect()), cornerRadius);
}

void ToolTile::keyPressEvent(QKeyEvent *event)
{
    if (!clickOnReturn(this, event))
        QAbstractButton::keyPressEvent(event);
}

bool ToolTile::isHovering() const
{
    return m_hover->isHovering();
}

double ToolTile::hoverProgress() const
{
    return m_hover->progress();
}
