#include "home/ToolTile.h"

#include "app/HelpTip.h"
#include "app/KeyCap.h"
#include "app/Symbols.h"
#include "home/FocusRing.h"
#include "home/HomeStyle.h"
#include "home/HoverFade.h"
#include "panel/PanelPalette.h"

#include <QHBoxLayout>
#include <QLabel>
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

} // namespace

ToolTile::ToolTile(const QString &symbol, QWidget *parent)
    : QAbstractButton(parent)
    , m_symbol(symbol)
    , m_title(new QLabel(this))
    , m_keyArea(new QWidget(this))
    , m_keyRow(new QHBoxLayout(m_keyArea))
    , m_hover(new HoverFade(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    // Set before the layout is installed: the layout only sets a minimum of its own on a widget
    // that has none.
    setMinimumHeight(minimumTileHeight);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);

    m_title->setFont(sizedFont(m_title->font(), 12, QFont::Medium));
    m_title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_title->setWordWrap(true);
    m_title->setMaximumHeight(titleLines * m_title->fontMetrics().lineSpacing());
    m_title->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_keyArea->setFixedHeight(keyRowHeight);
    m_keyArea->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_keyRow->setContentsMargins(0, 0, 0, 0);
    m_keyRow->setSpacing(2);
    m_keyRow->addStretch(1);
    m_keyRow->addStretch(1);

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
    // Between the two stretches that centre the row.
    while (m_keyRow->count() > 2) {
        QLayoutItem *item = m_keyRow->takeAt(1);
        delete item->widget();
        delete item;
    }
    for (qsizetype i = 0; i < keys.size(); ++i) {
        auto *cap = new KeyCap(keys.at(i), m_keyArea);
        cap->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_keyRow->insertWidget(static_cast<int>(i) + 1, cap);
    }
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

    QColor edge = PanelPalette::resolveColor(PanelPalette::hairline, this);
    double lineWidth = 0.5;
    if (showsFocusRing(this)) {
        edge = palette().color(QPalette::Highlight);
        lineWidth = 2;
    }
    strokeInside(painter, QRectF(rect()), cornerRadius, edge, lineWidth);
}

bool ToolTile::isHovering() const
{
    return m_hover->isHovering();
}

double ToolTile::hoverProgress() const
{
    return m_hover->progress();
}
