/*
 * Shows one picture in a tile and turns clicks and drops into signals for the owner. A picked or
 * dropped path leaves through fileChosen and a removal through removeRequested; the picture
 * changes once the owner answers with setImage(), which hands it to the tile and then updates the
 * remove button and the tile's accessible name. The tile keeps its own image and a presence value
 * from 0 to 1 that blends picture and hint. The drag and drop handlers share one test, takes(),
 * and retranslate() sets the texts again when the language changes.
 */
#include "settings/LogoDropZone.h"

#include "app/DropHighlight.h"
#include "app/HelpTip.h"
#include "app/Symbols.h"
#include "app/ViewPainting.h"
#include "settings/SettingsStyle.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEasingCurve>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {

constexpr double tileRadius = 10;
constexpr double imageInset = 18;
constexpr int symbolSize = 26;

// The rounded tile: the image fitted inside, or the drop hint. An image coming or going fades
// and scales from 0.9 about the centre over 0.2 s, as the hint fades the other way.
class ZoneTile final : public QWidget
{
public:
    static constexpr int fadeMilliseconds = 200;

    explicit ZoneTile(QWidget *zone)
        : QWidget(zone)
        , m_fade(new QVariantAnimation(this))
    {
        m_fade->setDuration(fadeMilliseconds);
        m_fade->setEasingCurve(QEasingCurve::OutCubic);
        connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
            m_presence = value.toDouble();
            update();
        });
        // Once a fade-out has ended, the departed picture is no longer drawn and its pixels can
        // go. After a fade-in m_image is set and nothing is dropped.
        connect(m_fade, &QVariantAnimation::finished, this, [this] {
            if (m_image.isNull())
                m_leaving = QImage();
        });
    }

    // Written directly by the zone's retranslate(), whose refresh() then repaints the tile.
    QString hint;

    // Animated only once the tile has been drawn: an image read as the window opens shows at
    // once.
    void showImage(const QImage &image)
    {
        const bool animated = m_drawn && isVisible();
        // Only a change between empty and filled fades. One picture replacing another leaves
        // m_presence alone and is swapped by the update() at the end.
        const bool was = !m_image.isNull();
        const bool now = !image.isNull();
        // Saved before m_image is overwritten, because paintEvent() needs the old picture until
        // the fade-out ends.
        if (was && !now)
            m_leaving = m_image;
        m_image = image;
        if (was != now) {
            m_fade->stop();
            if (animated) {
                // Starting from the current presence lets a fade turn round midway: a picture
                // removed at 0.6 of its fade-in goes from 0.6 down to 0, with no jump to 1.
                m_fade->setStartValue(m_presence);
                m_fade->setEndValue(now ? 1.0 : 0.0);
                m_fade->start();
            } else {
                m_presence = now ? 1.0 : 0.0;
                m_leaving = QImage();
            }
        }
        update();
    }

protected:
    // A hidden tile counts as undrawn, so a picture set before its next paint appears without a
    // fade.
    void hideEvent(QHideEvent *) override { m_drawn = false; }

    void paintEvent(QPaintEvent *) override
    {
        m_drawn = true;
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        // The half-pixel inset centres a 1-pixel outline on the edge pixels, so it is not clipped.
        // A tile of 240 by 170 gives a box of 239 by 169.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath shape;
        shape.addRoundedRect(box, tileRadius, tileRadius);
        painter.fillPath(shape, palette().color(QPalette::Base));

        const QColor ink = palette().color(QPalette::WindowText);
        // During a fade-out m_image is already null and m_leaving takes its place.
        const QImage &image = m_image.isNull() ? m_leaving : m_image;
        if (!image.isNull() && m_presence > 0) {
            const QRectF area = box.adjusted(imageInset, imageInset, -imageInset, -imageInset);
            // In a box of 239 by 169 the area is 203 by 133, so a 400 by 200 image fits at 203 by
            // 101.5; at presence 0.5 the factor is 0.95, giving about 193 by 96.
            const QSizeF size
                = QSizeF(image.deviceIndependentSize()).scaled(area.size(), Qt::KeepAspectRatio)
                * (0.9 + 0.1 * m_presence);
            painter.setOpacity(m_presence);
            painter.drawImage(QRectF(area.center().x() - size.width() / 2,
                                     area.center().y() - size.height() / 2, size.width(),
                                     size.height()),
                              image);
            QColor edge = ink;
            edge.setAlphaF(0.08f);
            painter.setPen(QPen(edge, 0.5));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(shape);
        }
        // The hint and its dashed outline take the opacity the picture leaves: 0.75 when the
        // presence is 0.25.
        if (m_presence < 1) {
            painter.setOpacity(1 - m_presence);
            const QColor secondary = secondaryTextColor(ink);
            QFont small = font();
            small.setPixelSize(12);
            const double textHeight = QFontMetricsF(small).height();
            // Symbol, an 8-pixel gap and one text line are centred as a block: with a text height
            // of 16 the block is 50 high and starts 25 above the centre.
            const double top = box.center().y() - (symbolSize + 8 + textHeight) / 2;
            Symbols::paint(painter, QStringLiteral("arrow.down.doc"),
                           QRectF(box.center().x() - symbolSize / 2.0, top, symbolSize, symbolSize),
                           secondary);
            painter.setFont(small);
            painter.setPen(secondary);
            painter.drawText(
                QRectF(box.left() + 8, top + symbolSize + 8, box.width() - 16, textHeight),
                Qt::AlignCenter | Qt::TextSingleLine, hint);
            QColor edge = ink;
            edge.setAlphaF(0.15f);
            QPen dashed(edge, 1);
            // Dash lengths count in pen widths, here 1, so 5 on and 4 off.
            dashed.setDashPattern({5, 4});
            painter.setPen(dashed);
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(shape);
        }
    }

private:
    QImage m_image;
    // The image that went, drawn while it fades out.
    QImage m_leaving;
    // 1 with an image fully shown, 0 with none.
    double m_presence = 0;
    bool m_drawn = false;
    QVariantAnimation *m_fade;
};

} // namespace

// Without a chooser the zone makes its own DialogFileChooser. The highlight's constructor takes
// m_tile, so the class must keep declaring m_tile before m_highlight.
LogoDropZone::LogoDropZone(std::shared_ptr<FileChooser> chooser, QWidget *parent)
    : QWidget(parent)
    , m_chooser(chooser ? std::move(chooser) : std::make_shared<DialogFileChooser>())
    , m_accepts([](const QString &) { return true; })
    , m_tile(new ZoneTile(this))
    , m_highlight(new DropHighlight(m_tile, tileRadius))
    , m_title(new QLabel(this))
    , m_choose(new QPushButton(this))
    , m_remove(new QPushButton(this))
{
    setAcceptDrops(true);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    m_tile->setFixedHeight(defaultZoneHeight);
    m_tile->setMinimumWidth(120);
    column->addWidget(m_tile);

    QFont titleFont = font();
    titleFont.setPixelSize(13);
    titleFont.setWeight(QFont::DemiBold);
    m_title->setFont(titleFont);
    m_title->setAlignment(Qt::AlignHCenter);
    m_title->setTextFormat(Qt::PlainText);
    // A long team name is cut to the zone's width rather than widening it.
    m_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    column->addWidget(m_title);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    for (QPushButton *button : {m_choose, m_remove}) {
        // Inside a QDialog a focused auto-default button would take Enter; switched off, Enter
        // stays with the dialog's default button.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    column->addLayout(buttons);

    connect(m_choose, &QPushButton::clicked, this, [this] {
        // The callback reads paths.first(), so the chooser must report at least one path.
        m_chooser->choose(this, FileChooser::Kind::Images, false,
                          [this](const QStringList &paths) { Q_EMIT fileChosen(paths.first()); });
    });
    settingsstyle::styleButton(m_remove, settingsstyle::ButtonRole::Destructive);
    connect(m_remove, &QPushButton::clicked, this, &LogoDropZone::removeRequested);
    retranslate();
    refresh();
}

LogoDropZone::~LogoDropZone() = default;

// The accessible names carry the full title, while the label may show a shortened one.
void LogoDropZone::setTitle(const QString &title)
{
    m_titleText = title;
    setAccessibleName(title);
    m_title->setAccessibleName(title);
    showTitle();
    nameButtons();
}

void LogoDropZone::nameButtons()
{
    // Two zones side by side (the shields) each have an "Elegir…": the name says whose it is.
    for (QPushButton *button : {m_choose, m_remove}) {
        button->setAccessibleName(m_titleText.isEmpty()
                                      ? button->text()
                                      : QStringLiteral("%1 (%2)").arg(button->text(), m_titleText));
    }
}

// Cuts from the full title each time, so letters lost at a narrow width return when the zone
// grows. The zone's width serves as the label's because the column has no side margins.
void LogoDropZone::showTitle()
{
    m_title->setText(
        m_title->fontMetrics().elidedText(m_titleText, Qt::ElideRight, std::max(0, width())));
}

void LogoDropZone::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    showTitle();
}

// A null image empties the zone. The cast holds because the constructor puts a ZoneTile in m_tile.
void LogoDropZone::setImage(const QImage &image)
{
    m_image = image;
    static_cast<ZoneTile *>(m_tile)->showImage(image);
    refresh();
}

int LogoDropZone::zoneHeight() const
{
    return m_tile->height();
}

void LogoDropZone::setZoneHeight(int height)
{
    m_tile->setFixedHeight(height);
}

// These strings stay as given when the language changes, so the owner has to pass translated ones
// again.
void LogoDropZone::setHelpTexts(const QString &choose, const QString &remove)
{
    m_customHelp = true;
    m_chooseHelp = choose;
    m_removeHelp = remove;
    retranslate();
}

// The function must be callable, since takes() calls it without a check. It runs on drag moves as
// well as on drops, so it should be quick.
void LogoDropZone::setAcceptsFile(std::function<bool(const QString &)> accepts)
{
    m_accepts = std::move(accepts);
}

bool LogoDropZone::isTargeted() const
{
    return m_highlight->isTargeted();
}

// Web links and empty paths are skipped, and an event without URLs gives an empty list.
QStringList LogoDropZone::localFiles(const QDropEvent *event)
{
    QStringList files;
    if (!event->mimeData() || !event->mimeData()->hasUrls())
        return files;
    for (const QUrl &url : event->mimeData()->urls()) {
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            files.append(url.toLocalFile());
    }
    return files;
}

// Only the first local file is tested: for a web link, a.png and b.png, the answer is the one for
// a.png.
bool LogoDropZone::takes(const QDropEvent *event) const
{
    const QStringList files = localFiles(event);
    return !files.isEmpty() && m_accepts(files.first());
}

void LogoDropZone::dragEnterEvent(QDragEnterEvent *event)
{
    // Taken either way, so a refused file is not handed on to the window behind the zone: it
    // shows the no-drop pointer here instead.
    event->accept();
    dragMoveEvent(event);
}

void LogoDropZone::dragMoveEvent(QDragMoveEvent *event)
{
    const bool accepted = takes(event);
    m_highlight->setTargeted(accepted);
    if (accepted)
        event->acceptProposedAction();
    else
        event->ignore();
}

void LogoDropZone::dragLeaveEvent(QDragLeaveEvent *event)
{
    m_highlight->setTargeted(false);
    QWidget::dragLeaveEvent(event);
}

void LogoDropZone::dropEvent(QDropEvent *event)
{
    // A drop is not followed by a drag-leave event, so the highlight is cleared here, for refused
    // drops too.
    m_highlight->setTargeted(false);
    if (!takes(event)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // takes() has just shown the list is not empty, so first() is valid; further files in the drop
    // are ignored.
    Q_EMIT fileChosen(localFiles(event).first());
}

void LogoDropZone::refresh()
{
    m_remove->setVisible(!m_image.isNull());
    // An empty tile is announced by its hint and a filled one by the title, so the title should be
    // set before the image.
    m_tile->setAccessibleName(m_image.isNull() ? static_cast<ZoneTile *>(m_tile)->hint
                                               : m_titleText);
    m_tile->update();
}

void LogoDropZone::retranslate()
{
    static_cast<ZoneTile *>(m_tile)->hint = tr("Suelta aquí la imagen");
    m_choose->setText(tr("Elegir…"));
    m_remove->setText(tr("Quitar"));
    // Must follow the two setText() calls, as the accessible names are built from the buttons'
    // texts.
    nameButtons();
    HelpTip::attach(m_choose, m_customHelp ? m_chooseHelp : tr("Elegir la imagen del escudo"));
    HelpTip::attach(m_remove, m_customHelp ? m_removeHelp : tr("Quitar este escudo"));
    refresh();
}

void LogoDropZone::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
