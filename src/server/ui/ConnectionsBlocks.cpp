/*
 * Provides the styles and small widgets that connection windows are assembled from: notices,
 * numbered steps, status lines, address and value rows, and buttons. The ConnectionsStyle
 * functions supply colours, fonts and ready-made labels and buttons, and the widgets build on
 * them. Painted parts ask for their colours inside paintEvent(), so they follow the palette at the
 * next repaint, while label fonts are fixed at construction. The rows hold no logic of their own:
 * a status is pushed in from outside, and a copy request goes out as a signal.
 */
#include "server/ui/ConnectionsBlocks.h"

#include "app/HelpTip.h"
#include "app/Symbols.h"
#include "panel/DarkSportButton.h"
#include "panel/FocusRing.h"
#include "panel/PanelPalette.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

constexpr int rowInset = 12;
constexpr int cardRadius = 10;
constexpr PanelColor systemGreen {0x30D158, 0x34C759};
// Shares its first value with systemGreen; the second is darker than the one used for fills and
// symbols.
constexpr PanelColor systemGreenText {0x30D158, 0x248A3D};
constexpr PanelColor systemOrange {0xFF9F0A, 0xFF9500};

// A rounded rectangle drawn with its 0.5-pixel edge inside the shape.
void paintCard(QPainter &painter, const QRectF &box, double radius, const QColor &fill,
               const QColor &edge)
{
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(box, radius, radius);
    painter.fillPath(shape, fill);
    // A fully transparent edge means no outline; the badge and the banners below pass
    // Qt::transparent for this.
    if (edge.alpha() == 0)
        return;
    painter.setPen(QPen(edge, 0.5));
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so the box moves in by half the pen's width, 0.25 on each
    // side, to keep the line within the fill. The radius shrinks by the same amount so that both
    // curves stay parallel: 10 becomes 9.75.
    painter.drawRoundedRect(box.adjusted(0.25, 0.25, -0.25, -0.25), radius - 0.25, radius - 0.25);
}

// The number of a step on its disc.
class StepNumber final : public QWidget
{
public:
    StepNumber(int number, QWidget *parent)
        : QWidget(parent)
        , m_number(QString::number(number))
    {
        setFixedSize(18, 18);
        // The digit is only painted, so the accessible name is what a screen reader has to go by.
        setAccessibleName(m_number);
    }

    QString number() const { return m_number; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ConnectionsStyle::accent(this));
        painter.drawEllipse(QRectF(rect()));
        painter.setPen(Qt::white);
        painter.setFont(ConnectionsStyle::font(this, 11, QFont::Bold));
        painter.drawText(rect(), Qt::AlignCenter, m_number);
    }

private:
    QString m_number;
};

// "Recomendado" on a green capsule.
class Badge final : public QWidget
{
public:
    Badge(const QString &text, QWidget *parent)
        : QWidget(parent)
        , m_text(text)
    {
        // The size is measured once, with the same font that paintEvent() draws in; change both
        // together or the text no longer fits. The extra 12 pixels of width leave 6 on either side
        // of the text.
        const QFontMetrics metrics(ConnectionsStyle::font(this, 10, QFont::DemiBold));
        setFixedSize(metrics.horizontalAdvance(m_text) + 12, metrics.height() + 2);
    }

    QString text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QColor green = ConnectionsStyle::green(this);
        // Half the height as radius turns both ends into full semicircles.
        const double radius = height() / 2.0;
        paintCard(painter, QRectF(rect()), radius, ConnectionsStyle::withAlpha(green, 0.14f),
                  Qt::transparent);
        painter.setPen(ConnectionsStyle::greenText(this));
        painter.setFont(ConnectionsStyle::font(this, 10, QFont::DemiBold));
        painter.drawText(rect(), Qt::AlignCenter, m_text);
    }

private:
    QString m_text;
};

} // namespace

namespace ConnectionsStyle {

QColor primary(const QWidget *widget)
{
    return widget->palette().color(QPalette::WindowText);
}

// The same palette role that the note, detail and address labels take as their foreground, so
// symbols painted with this colour match those texts.
QColor secondary(const QWidget *widget)
{
    return widget->palette().color(QPalette::PlaceholderText);
}

QColor accent(const QWidget *widget)
{
    return widget->palette().color(QPalette::Highlight);
}

QColor green(const QWidget *widget)
{
    return PanelPalette::resolveColor(systemGreen, widget);
}

QColor greenText(const QWidget *widget)
{
    return PanelPalette::resolveColor(systemGreenText, widget);
}

QColor orange(const QWidget *widget)
{
    return PanelPalette::resolveColor(systemOrange, widget);
}

// Works on its own copy, so the caller's colour is unchanged. The alpha runs from 0 to 1 and
// replaces the one the colour had; it is not multiplied with it.
QColor withAlpha(QColor color, float alpha)
{
    color.setAlphaF(alpha);
    return color;
}

// Starts from the widget's own font, so the family and other traits carry over and only size and
// weight change. The size is in pixels, to suit the fixed pixel sizes of the widgets here.
QFont font(const QWidget *widget, int pixels, QFont::Weight weight)
{
    QFont font = widget->font();
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

// Call it only once the application object exists, as the font database needs it. The files are
// registered on the first call, and later calls reuse the family name found then.
QFont monospace(int pixels, QFont::Weight weight)
{
    // The desktop's "monospace" alias may name any face, or none with equal advances; the code
    // and the addresses are read off a projector screen digit by digit, so the program brings
    // its own.
    static const QString family = [] {
        // The family name is read from the regular face alone; the bold file is registered so that
        // bold weights have a real face. If the regular file can't be loaded, the id is -1 and the
        // family list is empty, so a fixed name is used instead.
        const int id = QFontDatabase::addApplicationFont(
            QStringLiteral(":/fonts/connections/DejaVuSansMono.ttf"));
        QFontDatabase::addApplicationFont(
            QStringLiteral(":/fonts/connections/DejaVuSansMono-Bold.ttf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QStringLiteral("DejaVu Sans Mono") : families.first();
    }();
    QFont font(family);
    // Matters when the family is not found: the hint asks the font matcher for another fixed-width
    // face.
    font.setStyleHint(QFont::Monospace, QFont::PreferMatch);
    font.setFixedPitch(true);
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

QLabel *wrappingLabel(const QString &text, int pixels, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(font(label, pixels));
    label->setWordWrap(true);
    // Without this, QLabel guesses the format, and a text that looks like markup would be rendered
    // as such instead of shown as written.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLabel *noteLabel(const QString &text, QWidget *parent)
{
    QLabel *label = wrappingLabel(text, 12, parent);
    label->setObjectName(QStringLiteral("note"));
    // Naming a palette role instead of a colour lets the label follow a palette change without
    // further code.
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

DarkSportButton *textButton(const QString &title, bool prominent, const QString &help,
                            QWidget *parent)
{
    constexpr int height = 28;
    auto *button = prominent ? new DarkSportButton(title, PanelPalette::primaryButton,
                                                   PanelPalette::primaryButtonText, height, parent)
                             : new DarkSportButton(title, PanelPalette::buttonBackground,
                                                   PanelPalette::text, height, parent);
    // Return belongs to the window's main action, whatever button was used last.
    button->setAutoDefault(false);
    // The title's width plus 32 for the sides, with a floor of 84 for a prominent button and 72
    // for a plain one. A 40-pixel title comes to 72, so the plain button stays at 72 and the
    // prominent one is widened to 84; a 100-pixel title gives 132 for both.
    const int width = QFontMetrics(PanelPalette::labelFont()).horizontalAdvance(title) + 32;
    button->setButtonWidth(std::max(prominent ? 84 : 72, width));
    button->setHelp(help);
    return button;
}

DarkSportButton *doneButton(QWidget *parent)
{
    DarkSportButton *done = textButton(
        QCoreApplication::translate("ConnectionsStyle", "Listo"), true,
        QCoreApplication::translate("ConnectionsStyle", "Cerrar esta ventana"), parent);
    done->setObjectName(QStringLiteral("done"));
    // textButton() leaves automatic default off, so the button has to be named the default
    // explicitly for Return to press it in a dialog.
    done->setDefault(true);
    return done;
}

} // namespace ConnectionsStyle

SymbolView::SymbolView(const QString &name, int pixels, Tint tint, QWidget *parent)
    : QWidget(parent)
    , m_name(name)
    , m_tint(tint)
{
    setFixedSize(pixels, pixels);
}

void SymbolView::paintEvent(QPaintEvent *)
{
    // Only the tint is stored; the colour is worked out again at each paint, from the palette the
    // widget has at that moment.
    QColor color;
    switch (m_tint) {
    case Tint::Primary:
        color = ConnectionsStyle::primary(this);
        break;
    case Tint::Secondary:
        color = ConnectionsStyle::secondary(this);
        break;
    case Tint::Accent:
        color = ConnectionsStyle::accent(this);
        break;
    case Tint::Green:
        color = ConnectionsStyle::green(this);
        break;
    case Tint::Orange:
        color = ConnectionsStyle::orange(this);
        break;
    case Tint::White:
        color = Qt::white;
        break;
    }
    QPainter painter(this);
    Symbols::paint(painter, m_name, QRectF(rect()), color);
}

NoticeBanner::NoticeBanner(Kind kind, const QString &text, int pixels, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_label(ConnectionsStyle::wrappingLabel(text, pixels, this))
{
    // The name differs by kind, so a lookup by object name also tells a warning from a
    // confirmation.
    setObjectName(kind == Kind::Warning ? QStringLiteral("warningBanner")
                                        : QStringLiteral("grantedBanner"));
    // Replaces the regular weight that wrappingLabel() set, at the same pixel size.
    m_label->setFont(ConnectionsStyle::font(this, pixels, QFont::Medium));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(8);
    const bool warning = kind == Kind::Warning;
    // The symbol is 3 pixels larger than the text size, so 13-pixel text gets a 16-pixel symbol.
    // It is aligned to the top to stay beside the first line when the text wraps.
    auto *symbol = new SymbolView(
        warning ? QStringLiteral("exclamationmark.triangle.fill")
                : QStringLiteral("checkmark.circle.fill"),
        pixels + 3, warning ? SymbolView::Tint::Orange : SymbolView::Tint::Green, this);
    layout->addWidget(symbol, 0, Qt::AlignTop);
    layout->addWidget(m_label, 1);
    // Takes whatever width is on offer; vertically the size hint is the minimum, so a layout
    // should not squeeze the text.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
}

QString NoticeBanner::text() const
{
    return m_label->text();
}

void NoticeBanner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor fill = m_kind == Kind::Warning
        ? ConnectionsStyle::withAlpha(ConnectionsStyle::orange(this), 0.12f)
        : ConnectionsStyle::withAlpha(ConnectionsStyle::green(this), 0.10f);
    paintCard(painter, QRectF(rect()), 8, fill, Qt::transparent);
}

NumberedSteps::NumberedSteps(const QStringList &texts, QWidget *parent)
    : QWidget(parent)
    , m_texts(texts)
{
    setObjectName(QStringLiteral("numberedSteps"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        auto *row = new QHBoxLayout;
        row->setSpacing(8);
        // Steps count from 1 while the index starts at 0. The disc must be a direct child of this
        // widget, because numbers() looks no deeper.
        row->addWidget(new StepNumber(int(i) + 1, this), 0, Qt::AlignTop);
        QLabel *text = ConnectionsStyle::wrappingLabel(texts.at(i), 13, this);
        text->setObjectName(QStringLiteral("stepText"));
        // The first line sits centred on the number's disc.
        text->setContentsMargins(0, 1, 0, 0);
        row->addWidget(text, 1);
        // Hands the row over to the outer layout, which owns it from here on.
        layout->addLayout(row);
    }
}

// Reads the numbers back from the widgets themselves, in the order they were created, which is the
// order of the steps. Labels and the layout are children too, and the failed cast skips them.
// StepNumber has no Q_OBJECT macro, so qobject_cast would not do here.
QStringList NumberedSteps::numbers() const
{
    QStringList numbers;
    for (const QObject *child : children()) {
        if (const auto *number = dynamic_cast<const StepNumber *>(child))
            numbers.append(number->number());
    }
    return numbers;
}

// The mark before a status line.
class StatusRow::Mark final : public QWidget
{
public:
    explicit Mark(QWidget *parent)
        : QWidget(parent)
    {
        setFixedSize(18, 18);
    }

    void setLevel(Level level)
    {
        m_level = level;
        // Only schedules a repaint; paintEvent() then reads the new level.
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        switch (m_level) {
        case Level::Ok:
            Symbols::paint(painter, QStringLiteral("checkmark.circle.fill"), QRectF(rect()),
                           ConnectionsStyle::green(this));
            break;
        case Level::Warning:
            Symbols::paint(painter, QStringLiteral("exclamationmark.triangle.fill"), QRectF(rect()),
                           ConnectionsStyle::orange(this));
            break;
        case Level::Checking: {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(ConnectionsStyle::secondary(this), 1.5));
            // No brush is set, so this is an open ring. Moving in by 2 pixels makes it 14 across
            // in the 18-pixel square and leaves room for the outer half of the 1.5-pixel pen.
            painter.drawEllipse(QRectF(rect()).adjusted(2, 2, -2, -2));
            break;
        }
        }
    }

private:
    // A new mark shows the ring of a running check until setLevel() is called.
    Level m_level = Level::Checking;
};

StatusRow::StatusRow(const QString &title, QWidget *parent)
    : QWidget(parent)
    , m_mark(new Mark(this))
    , m_title(new QLabel(title, this))
    , m_detail(ConnectionsStyle::wrappingLabel(QString(), 12, this))
{
    setObjectName(QStringLiteral("statusRow"));
    // Names the row by its title alone; the detail changes with each status and is read from its
    // own label.
    setAccessibleName(title);
    m_title->setFont(ConnectionsStyle::font(this, 13, QFont::Medium));
    m_title->setTextFormat(Qt::PlainText);
    m_detail->setObjectName(QStringLiteral("detail"));
    m_detail->setForegroundRole(QPalette::PlaceholderText);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(rowInset, 8, rowInset, 8);
    layout->setSpacing(10);
    // Centred against the title and detail together, so the mark moves down as a long detail
    // wraps.
    layout->addWidget(m_mark, 0, Qt::AlignVCenter);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(1);
    texts->addWidget(m_title);
    texts->addWidget(m_detail);
    layout->addLayout(texts, 1);
}

// Stores the level and passes it to the mark together with the new detail, so that icon and text
// describe the same status. Setting one without the other would leave the row contradicting
// itself.
void StatusRow::setStatus(Level level, const QString &detail)
{
    m_level = level;
    m_mark->setLevel(level);
    m_detail->setText(detail);
}

QString StatusRow::title() const
{
    return m_title->text();
}

QString StatusRow::detail() const
{
    return m_detail->text();
}

PaintedButton::PaintedButton(QWidget *parent)
    : QAbstractButton(parent)
{
    paintsOwnFocusRing(this);
}

// For a subclass to call at the end of its paintEvent(), as SymbolButton does, so that the ring
// lies on top of what it drew. The frame and radius should be those of the button's own shape.
void PaintedButton::paintFocusRing(QPainter &painter, const QRectF &frame, double radius) const
{
    paintFocusRingIfShown(painter, this, frame, radius);
}

SymbolButton::SymbolButton(const QString &symbol, const QString &help, QWidget *parent)
    : PaintedButton(parent)
    , m_symbol(symbol)
{
    // The button shows no text, so the help text also serves as its accessible name. A caller with
    // several alike can set a more exact name afterwards, as AddressRow does.
    setAccessibleName(help);
    HelpTip::attach(this, help);
    setCursor(Qt::PointingHandCursor);
    // Reachable with the Tab key, but a mouse click does not move the focus here.
    setFocusPolicy(Qt::TabFocus);
    // Makes Qt repaint the button when the pointer enters or leaves; without it the hover
    // background in paintEvent() could appear late or linger.
    setAttribute(Qt::WA_Hover);
    // Inside a constructor the call resolves to this class's sizeHint(), so a subclass that
    // overrides it must set its size again.
    setFixedSize(sizeHint());
}

QSize SymbolButton::sizeHint() const
{
    return {26, 26};
}

void SymbolButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // At rest there is no background. Hovering adds a faint one, and pressing doubles its alpha
    // from 0.07 to 0.14 and turns the symbol to the accent colour.
    if (underMouse() || isDown()) {
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 6, 6);
        painter.fillPath(
            shape,
            ConnectionsStyle::withAlpha(ConnectionsStyle::primary(this), isDown() ? 0.14f : 0.07f));
    }
    const QColor ink
        = isDown() ? ConnectionsStyle::accent(this) : ConnectionsStyle::secondary(this);
    // Six pixels off each side of the 26-pixel square leave 14 for the symbol.
    Symbols::paint(painter, m_symbol, QRectF(rect()).adjusted(6, 6, -6, -6), ink);
    paintFocusRing(painter, QRectF(rect()), 6);
}

AddressRow::AddressRow(const QString &title, bool recommended, const QString &address,
                       QWidget *parent)
    : QWidget(parent)
    , m_title(title)
    , m_address(address)
    , m_recommended(recommended)
{
    setObjectName(QStringLiteral("addressRow"));
    setAccessibleName(title);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(rowInset, 9, rowInset, 9);
    layout->setSpacing(10);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *firstLine = new QHBoxLayout;
    firstLine->setSpacing(6);
    auto *titleLabel = new QLabel(title, this);
    titleLabel->setTextFormat(Qt::PlainText);
    titleLabel->setFont(ConnectionsStyle::font(this, 13, QFont::Medium));
    firstLine->addWidget(titleLabel);
    if (recommended) {
        auto *badge = new Badge(tr("Recomendado"), this);
        badge->setObjectName(QStringLiteral("recommendedBadge"));
        firstLine->addWidget(badge, 0, Qt::AlignVCenter);
    }
    // Takes up the spare width, which keeps the badge right beside the title instead of drifting
    // away from it.
    firstLine->addStretch(1);
    texts->addLayout(firstLine);

    auto *addressLabel = new QLabel(address, this);
    addressLabel->setObjectName(QStringLiteral("address"));
    addressLabel->setTextFormat(Qt::PlainText);
    addressLabel->setFont(ConnectionsStyle::monospace(12));
    // Lets the address be selected with the mouse as well, as an alternative to the copy button.
    addressLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    addressLabel->setForegroundRole(QPalette::PlaceholderText);
    texts->addWidget(addressLabel);
    layout->addLayout(texts, 1);

    auto *copy = new SymbolButton(QStringLiteral("doc.on.doc"), tr("Copiar esta dirección"), this);
    copy->setObjectName(QStringLiteral("copyAddress"));
    // A page lists up to eleven of these: each is named by the address it copies.
    copy->setAccessibleName(QStringLiteral("%1 (%2)").arg(tr("Copiar esta dirección"), title));
    // The row does not touch the clipboard itself: it sends its address out and leaves the copying
    // to the receiver of the signal.
    connect(copy, &QAbstractButton::clicked, this, [this] { Q_EMIT copyRequested(m_address); });
    layout->addWidget(copy, 0, Qt::AlignVCenter);
}

InfoRow::InfoRow(const QString &label, const QString &value, bool monospaced, QWidget *parent)
    : QWidget(parent)
    , m_value(new QLabel(value, this))
{
    setObjectName(QStringLiteral("infoRow"));
    setAccessibleName(label);
    // The height is fixed, so the layout needs no vertical margins; a value with several lines
    // would not fit.
    setFixedHeight(34);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(rowInset, 0, rowInset, 0);
    auto *name = new QLabel(label, this);
    name->setTextFormat(Qt::PlainText);
    name->setFont(ConnectionsStyle::font(this, 13));
    layout->addWidget(name);
    // Pushes the value to the right edge, so values line up there when rows of equal width are
    // stacked.
    layout->addStretch(1);
    m_value->setObjectName(QStringLiteral("value"));
    m_value->setTextFormat(Qt::PlainText);
    m_value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The fixed-width face gives each digit the same width, which suits values that are read or
    // compared character by character.
    m_value->setFont(monospaced ? ConnectionsStyle::monospace(13, QFont::Medium)
                                : ConnectionsStyle::font(this, 13, QFont::Medium));
    layout->addWidget(m_value);
}
