/*
 * Shows the current server and lets a click change it. updateServer reads who serves from the
 * engine and the names from the model, then sets the dot, the name and the indicator together. A
 * click goes only to the flow; the row itself changes when the engine or the model signals. The
 * indicator places its ball as a child widget and paints the arrow itself, both positions
 * following from the same left/right flag.
 */
#include "panel/ServiceRow.h"

#include "app/HelpTip.h"
#include "app/ScoreboardModel.h"
#include "app/Symbols.h"
#include "engine/ScoreEngine.h"
#include "flow/PanelFlow.h"
#include "panel/FocusRing.h"
#include "panel/PanelBadge.h"
#include "panel/PanelFont.h"
#include "panel/PanelLabel.h"
#include "panel/ServiceBallDot.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>

// The tap target: the ball and the arrow, in the order of the serving side, on a rounded fill.
class ServiceRow::Indicator final : public QAbstractButton
{
public:
    explicit Indicator(QWidget *parent)
        : QAbstractButton(parent)
    {
        setFocusPolicy(Qt::TabFocus);
        setCursor(Qt::PointingHandCursor);
        paintsOwnFocusRing(this);
        m_ball = new ServiceBallDot(this);
    }

    void setLeft(bool left)
    {
        m_left = left;
        layoutBall();
        update();
    }

    QSize sizeHint() const override
    {
        // Padding, ball, 2 for the ball widget's own margins, gap, arrow, padding: 14 + 12 + 2 + 8
        // + 13 + 14 = 63 wide, and 28 high.
        return {int(14 + ServiceBallDot::diameter + 2 + 8 + arrowSize + 14), 6 + 16 + 6};
    }

protected:
    void resizeEvent(QResizeEvent *) override { layoutBall(); }

    void keyPressEvent(QKeyEvent *event) override
    {
        if (!clickOnReturn(this, event))
            QAbstractButton::keyPressEvent(event);
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The opacity dims what this painter draws; the ball is a child widget that paints itself
        // and stays at full strength.
        if (isDown())
            painter.setOpacity(0.7);
        const QRectF frame = QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25);
        painter.setBrush(PanelPalette::resolveColor(PanelPalette::buttonBackground, this));
        painter.setPen(QPen(PanelPalette::resolveColor(PanelPalette::border, this), 0.5));
        painter.drawRoundedRect(frame, 8, 8);
        Symbols::paint(painter,
                       m_left ? QStringLiteral("arrow.left") : QStringLiteral("arrow.right"),
                       arrowRect(), PanelPalette::resolveColor(PanelPalette::secondaryText, this));
        paintFocusRingIfShown(painter, this, QRectF(rect()), 8);
    }

private:
    static constexpr double arrowSize = 13;

    QRectF arrowRect() const
    {
        const double ball = m_ball->width();
        // The ball widget is 14 wide, so with the left side serving the arrow starts at 14 + 14 +
        // 8 = 36 and ends at 49, leaving 14 of the 63 as padding.
        const double x = m_left ? 14 + ball + 8 : 14;
        return {x, (height() - arrowSize) / 2, arrowSize, arrowSize};
    }

    void layoutBall()
    {
        // Must mirror arrowRect: with the right side serving, the ball starts at 14 + 13 + 8 = 35,
        // after the arrow.
        const int x = m_left ? 14 : int(14 + arrowSize + 8);
        m_ball->move(x, (height() - m_ball->height()) / 2);
    }

    ServiceBallDot *m_ball;
    bool m_left = true;
};

ServiceRow::ServiceRow(PanelFlow &flow, QWidget *parent)
    : PanelSurface(PanelPalette::background, Qt::BottomEdge, parent)
    , m_flow(flow)
    , m_dot(new PanelBadge(this))
    , m_serves(new PanelLabel(PanelPalette::tertiaryText, this))
    , m_name(new PanelLabel(PanelPalette::blue, this))
    , m_indicator(new Indicator(this))
{
    setObjectName(QStringLiteral("serviceRow"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 9, 16, 9);
    row->setSpacing(8);
    m_dot->setFixedSize(9, 9);
    m_serves->setFont(panelFont(12, QFont::Normal));
    m_name->setFont(panelFont(12, QFont::DemiBold));
    row->addWidget(m_dot);
    row->addWidget(m_serves);
    row->addWidget(m_name);
    row->addStretch(1);
    row->addWidget(m_indicator);
    connect(m_indicator, &QAbstractButton::clicked, &m_flow, &PanelFlow::changeServiceAction);
    connect(&m_flow.engine(), &ScoreEngine::stateChanged, this, &ServiceRow::updateServer);
    // The label is given the name as text, so a rename of either player must set it again.
    connect(&m_flow.model(), &ScoreboardModel::nameLeftChanged, this, &ServiceRow::updateServer);
    connect(&m_flow.model(), &ScoreboardModel::nameRightChanged, this, &ServiceRow::updateServer);
    retranslate();
    updateServer();
}

QAbstractButton *ServiceRow::indicator() const
{
    return m_indicator;
}

void ServiceRow::retranslate()
{
    m_serves->setText(tr("Sirve:"));
    m_indicator->setAccessibleName(tr("Cambiar el servicio"));
    HelpTip::attach(m_indicator, tr("Cambia a mano qué jugador tiene el servicio"));
}

void ServiceRow::updateServer()
{
    const bool left = m_flow.engine().state().currentMatch.currentServer == ScoreSide::Left;
    const PanelColor color = left ? PanelPalette::blue : PanelPalette::red;
    // A radius of 4.5, half the fixed size of 9, makes the badge a circle.
    m_dot->setLook(color, color, 4.5, panelFont(9, QFont::Normal));
    m_name->setInk(color);
    m_name->setText(left ? m_flow.model().nameLeft() : m_flow.model().nameRight());
    m_indicator->setLeft(left);
}

void ServiceRow::changeEvent(QEvent *event)
{
    // The server's name is not a translated text, so only the fixed texts are set again.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    PanelSurface::changeEvent(event);
}
