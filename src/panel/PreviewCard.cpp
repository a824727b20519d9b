/*
 * Draws one card of the preview row and turns clicks, menu choices and dropped files into calls on
 * the flow and the scoreboard model. The card keeps no selection or design of its own: a click
 * calls the flow, a menu entry calls the model, and their change signals bring the new state back
 * to showSelection and showDesign. Pictures arrive the same way, fetched from the previews object
 * when it reports this card's screen as rendered. The constructor builds the menu before it calls
 * retranslate, which fills in texts that are created empty.
 */
#include "panel/PreviewCard.h"

#include "app/DropHighlight.h"
#include "app/HelpTip.h"
#include "app/ScoreboardModel.h"
#include "panel/EditCapsuleButton.h"
#include "panel/FocusRing.h"
#include "panel/PanelLabel.h"
#include "panel/ScoreboardPreviews.h"
#include "projector/ProjectorTypes.h"
#include "settings/OverlaySettingsRules.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <array>
#include <cmath>

namespace {

constexpr double cardRadius = 12;
constexpr double thumbnailRadius = 10;
constexpr int cardMargin = 10;

QString objectNameOf(PanelFlow::ScoreboardType screen)
{
    // Image leaves the switch and shares the final return, so the function returns a name for
    // whatever value it is given.
    switch (screen) {
    case PanelFlow::ScoreboardType::Simple:
        return QStringLiteral("simple");
    case PanelFlow::ScoreboardType::Full:
        return QStringLiteral("full");
    case PanelFlow::ScoreboardType::Image:
        break;
    }
    return QStringLiteral("image");
}

// The chosen card's title: white on the dark tint; on the light tint white would not read, so the
// accent itself.
constexpr PanelColor selectedTitle {0xFFFFFF, 0x007AFF};

// Scales the alpha the colour already has instead of replacing it: with 0.18 an opaque colour ends
// at 0.18, a half transparent one at 0.09.
QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(color.alphaF() * alpha));
    return color;
}

} // namespace

// --- The miniature -------------------------------------------------------------------------------

PreviewThumbnail::PreviewThumbnail(QWidget *parent)
    : QAbstractButton(parent)
{
    // Tab focus only, so a mouse click does not move the keyboard focus here.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    paintsOwnFocusRing(this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void PreviewThumbnail::setImage(const QImage &image)
{
    m_image = image;
    update();
}

void PreviewThumbnail::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    update();
}

// The width is the picture's logical width plus 8: 600 pixels at a device pixel ratio of 2 give
// 308. Without an image the default QSizeF is -1 wide, so the hint is 7. minimumSizeHint returns
// the same value, so a layout does not squeeze the box below its picture.
QSize PreviewThumbnail::sizeHint() const
{
    const QSizeF picture = m_image.isNull() ? QSizeF() : m_image.deviceIndependentSize();
    return {int(std::ceil(picture.width())) + 8, boxHeight};
}

void PreviewThumbnail::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double line = m_selected ? 2 : 1;
    // The outline is centred on its path, so the box is inset by half the pen width; at 2 wide
    // that is 1 on each side, which keeps the whole stroke inside the widget.
    const QRectF box = QRectF(rect()).adjusted(line / 2, line / 2, -line / 2, -line / 2);
    QPainterPath shape;
    shape.addRoundedRect(box, thumbnailRadius, thumbnailRadius);
    // The clip rounds off the black box and the picture. It has to be lifted before the outline is
    // drawn, or the outer half of the stroke would be cut away.
    painter.save();
    painter.setClipPath(shape);
    painter.fillRect(box, Qt::black);
    if (!m_image.isNull()) {
        // Drawn at its logical size and centred, not fitted to the box: a smaller picture leaves
        // black around it, a larger one is cropped by the clip.
        QRectF picture(QPointF(), m_image.deviceIndependentSize());
        picture.moveCenter(box.center());
        painter.drawImage(picture, m_image);
    }
    painter.restore();
    const PanelColor edge = m_selected ? PanelPalette::primaryButton : PanelPalette::border;
    painter.setPen(QPen(PanelPalette::resolveColor(edge, this), line));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
    paintFocusRingIfShown(painter, this, QRectF(rect()), thumbnailRadius);
}

void PreviewThumbnail::keyPressEvent(QKeyEvent *event)
{
    // Keys that clickOnReturn does not take go on to the base class, which handles Space.
    if (!clickOnReturn(this, event))
        QAbstractButton::keyPressEvent(event);
}

// --- The card ------------------------------------------------------------------------------------

PreviewCard::PreviewCard(PanelFlow &flow, Screen screen, ScoreboardPreviews &previews,
                         QWidget *parent)
    : QWidget(parent)
    , m_flow(flow)
    , m_screen(screen)
    , m_previews(previews)
    , m_title(new PanelLabel(PanelPalette::secondaryText, this))
    , m_designButton(new EditCapsuleButton(this))
    , m_thumbnail(new PreviewThumbnail(this))
{
    setObjectName(QStringLiteral("previewCard-") + objectNameOf(screen));
    setAcceptDrops(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_title->setFont(PanelPalette::labelFont());

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(cardMargin, cardMargin, cardMargin, cardMargin);
    column->setSpacing(8);
    auto *header = new QHBoxLayout;
    // The equal stretches at both ends keep the title and its button centred together.
    header->setSpacing(6);
    header->addStretch(1);
    header->addWidget(m_title);
    header->addWidget(m_designButton);
    header->addStretch(1);
    column->addLayout(header);
    column->addWidget(m_thumbnail);

    // The Image card gets no menu, so m_menu, m_designs and m_colorsAction stay null there and
    // later code must test for that.
    if (screen == Screen::Image) {
        connect(m_designButton, &QToolButton::clicked, &m_flow, &PanelFlow::openMediaLibrary);
    } else {
        buildMenu();
    }
    // The miniature takes left presses itself, so they do not reach the card's mousePressEvent; it
    // selects on release, or from the keyboard.
    connect(m_thumbnail, &QAbstractButton::clicked, this,
            [this] { m_flow.selectScoreboard(m_screen); });
    connect(&m_flow, &PanelFlow::selectedScoreboardChanged, this, &PreviewCard::showSelection);
    // The signal serves every screen, so each card picks out its own.
    connect(&m_previews, &ScoreboardPreviews::rendered, this, [this](Screen drawn) {
        if (drawn == m_screen)
            showImage();
    });

    m_highlight = new DropHighlight(this, cardRadius);
    // All cards report drags to the flow, but this one alone listens for the resulting state.
    if (screen == Screen::Image) {
        connect(&m_flow, &PanelFlow::imageDropTargetedChanged, this,
                [this] { m_highlight->setTargeted(m_flow.imageDropTargeted()); });
    }
    // The signals above tell only of later changes, so the first texts, selection and picture are
    // set here. retranslate comes after buildMenu because it writes into the menu's entries.
    retranslate();
    showSelection();
    showImage();
}

QString PreviewCard::title() const
{
    switch (m_screen) {
    case Screen::Simple:
        return tr("General",
                  "Miniatura del marcador del encuentro (resultado por equipos), no la sección "
                  "General de Ajustes");
    case Screen::Full:
        return tr("Partido");
    case Screen::Image:
        break;
    }
    return tr("Multimedia");
}

bool PreviewCard::isSelected() const
{
    return m_flow.selectedScoreboard() == m_screen;
}

// Builds an exclusive, checkable entry for each design. Not to be called for the Image card, which
// the else branch would treat as General.
void PreviewCard::buildMenu()
{
    m_menu = new QMenu(m_designButton);
    // Owned by the menu, which the design button owns in turn, so all are deleted with the card.
    m_designs = new QActionGroup(m_menu);
    m_designs->setExclusive(true);
    ScoreboardModel &model = m_flow.model();
    if (m_screen == Screen::Full) {
        for (TVLayoutMode mode : allTVLayoutModes) {
            QAction *action = m_designs->addAction(designName(mode));
            action->setCheckable(true);
            // The mode travels as an int in the action's data, where showDesign finds it again to
            // set the check mark.
            action->setData(static_cast<int>(mode));
            // triggered fires when the user picks an entry, not on setChecked, so showDesign can
            // move the check mark without writing back to the model.
            connect(action, &QAction::triggered, &model,
                    [&model, mode] { model.setTvLayoutMode(mode); });
        }
        connect(&model, &ScoreboardModel::tvLayoutModeChanged, this, &PreviewCard::showDesign);
    } else {
        for (GeneralLayoutMode mode : allGeneralLayoutModes) {
            // The :: is needed: a plain title would find the member function, which takes no
            // argument.
            QAction *action = m_designs->addAction(::title(mode));
            action->setCheckable(true);
            action->setData(static_cast<int>(mode));
            connect(action, &QAction::triggered, &model,
                    [&model, mode] { model.setGeneralLayoutMode(mode); });
        }
        connect(&model, &ScoreboardModel::generalLayoutModeChanged, this, &PreviewCard::showDesign);
    }
    // The section must be added first, since retranslate reaches it as the menu's first action to
    // give it its text.
    m_menu->addSection(QString());
    m_menu->addActions(m_designs->actions());
    if (m_screen == Screen::Full) {
        m_menu->addSeparator();
        m_colorsAction = m_menu->addAction(QString());
        connect(m_colorsAction, &QAction::triggered, &m_flow,
                &PanelFlow::openProjectorDesignSettings);
    }
    m_designButton->setPopupMenu(m_menu);
    showDesign();
}

// Checks the entry whose stored number equals the model's current mode, also when the mode was
// changed from somewhere other than this menu.
void PreviewCard::showDesign()
{
    const ScoreboardModel &model = m_flow.model();
    const int current = m_screen == Screen::Full ? static_cast<int>(model.tvLayoutMode())
                                                 : static_cast<int>(model.generalLayoutMode());
    for (QAction *action : m_designs->actions())
        action->setChecked(action->data().toInt() == current);
}

void PreviewCard::showSelection()
{
    const bool selected = isSelected();
    m_title->setInk(selected ? selectedTitle : PanelPalette::secondaryText);
    m_thumbnail->setSelected(selected);
    // Repaints the card's own fill and border, which paintEvent chooses from isSelected().
    update();
}

void PreviewCard::showImage()
{
    m_thumbnail->setImage(m_previews.image(m_screen));
}

// Sets every text that depends on the language, both at construction and after a language change.
void PreviewCard::retranslate()
{
    const QString name = title();
    m_title->setText(name);
    setAccessibleName(name);
    const QString help = tr("Elegir el diseño \"%1\" para la ventana del marcador").arg(name);
    m_thumbnail->setAccessibleName(help);
    // Looked up in the EditCapsuleButton context, as tr() would search this class's own.
    // Untranslated, the Full card's button is named "Editar (Partido)".
    HelpTip::attach(m_thumbnail, help);
    // Three cards, three "Editar": the name says which screen it edits.
    m_designButton->setAccessibleName(QStringLiteral("%1 (%2)").arg(
        QCoreApplication::translate("EditCapsuleButton", "Editar"), name));
    switch (m_screen) {
    case Screen::Simple:
        HelpTip::attach(m_designButton, tr("Elegir el diseño del marcador General"));
        break;
    case Screen::Full:
        HelpTip::attach(m_designButton, tr("Elegir el diseño del marcador del partido"));
        break;
    case Screen::Image:
        HelpTip::attach(m_designButton, tr("Elegir imagen, pase de diapositivas o vídeo"));
        break;
    }
    if (m_menu) {
        m_menu->actions().first()->setText(tr("Diseño"));
        // The stored number is cast back to its mode to fetch the title anew; the entries
        // themselves, with their connections and check marks, stay in place.
        if (m_screen == Screen::Simple) {
            for (QAction *action : m_designs->actions())
                action->setText(::title(static_cast<GeneralLayoutMode>(action->data().toInt())));
        }
    }
    if (m_colorsAction)
        m_colorsAction->setText(tr("Colores y fondo…"));
}

void PreviewCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool selected = isSelected();
    const double line = selected ? 1.5 : 1;
    // Inset by half the line as in the miniature: 0.75 when selected, 0.5 otherwise.
    const QRectF area = QRectF(rect()).adjusted(line / 2, line / 2, -line / 2, -line / 2);
    const QColor fill = selected
        ? withAlpha(PanelPalette::resolveColor(PanelPalette::primaryButton, this), 0.18)
        : PanelPalette::resolveColor(PanelPalette::buttonBackground, this);
    const QColor edge = PanelPalette::resolveColor(
        selected ? PanelPalette::primaryButton : PanelPalette::border, this);
    painter.setPen(QPen(edge, line));
    painter.setBrush(fill);
    painter.drawRoundedRect(area, cardRadius, cardRadius);
}

void PreviewCard::mousePressEvent(QMouseEvent *event)
{
    // Anywhere on the card, not only on the miniature.
    if (event->button() == Qt::LeftButton) {
        m_flow.selectScoreboard(m_screen);
        event->accept();
        return;
    }
    // Other buttons go to the base class, which ignores the press so that it can pass to the
    // parent.
    QWidget::mousePressEvent(event);
}

// A drag without URLs is refused before the flow hears of it. Once the flow is told true,
// dragLeaveEvent or dropEvent has to tell it false again.
void PreviewCard::dragEnterEvent(QDragEnterEvent *event)
{
    if (!event->mimeData()->hasUrls()) {
        event->ignore();
        return;
    }
    m_flow.setMediaDropTargeted(m_screen, true);
    event->acceptProposedAction();
}

void PreviewCard::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void PreviewCard::dragLeaveEvent(QDragLeaveEvent *event)
{
    m_flow.setMediaDropTargeted(m_screen, false);
    QWidget::dragLeaveEvent(event);
}

// Qt sends no dragLeaveEvent after a drop, so the targeted state is cleared here first, whether or
// not the flow then takes the files. The flow's answer decides if the drag source sees the drop as
// accepted.
void PreviewCard::dropEvent(QDropEvent *event)
{
    m_flow.setMediaDropTargeted(m_screen, false);
    if (m_flow.acceptPreviewDrop(m_screen, event->mimeData()->urls()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void PreviewCard::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
