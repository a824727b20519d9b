#include "panel/SetScoreRow.h"

#include "app/HelpTip.h"
#include "panel/PanelBadge.h"
#include "panel/PanelButton.h"
#include "panel/PanelFont.h"
#include "panel/PanelPalette.h"

#include <QEvent>
#include <QHBoxLayout>

namespace {

constexpr int boxWidth = 32;
constexpr double boxRadius = 6;

} // namespace

SetScoreRow::SetScoreRow(bool leftSide, QWidget *parent)
    : QWidget(parent)
    , m_leftSide(leftSide)
    , m_boxLayout(new QHBoxLayout)
    , m_setsWonBox(new PanelBadge(this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    m_boxLayout->setSpacing(4);
    m_boxLayout->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    row->addLayout(m_boxLayout);
    row->addWidget(m_setsWonBox);
    row->addStretch(1);
    m_setsWonBox->setLook(PanelPalette::mutedButton, PanelPalette::mutedButtonText, boxRadius,
                          panelFont(13, QFont::DemiBold));
}

void SetScoreRow::setScore(int boxes, const QList<ScoreSetScore> &history, int64_t setsWon,
                           int cellHeight)
{
    if (boxes == m_boxes && history == m_history && setsWon == m_setsWon
        && cellHeight == m_cellHeight)
        return;
    m_boxes = boxes;
    m_history = history;
    m_setsWon = setsWon;
    m_cellHeight = cellHeight;
    rebuild();
}

void SetScoreRow::setOwnerName(const QString &name)
{
    m_ownerName = name;
    for (qsizetype i = 0; i < m_finished.size(); ++i)
        m_finished.at(i)->setAccessibleName(boxName(int(i)));
}

QString SetScoreRow::boxName(int index) const
{
    const QString set = tr("Set %1").arg(index + 1);
    return m_ownerName.isEmpty() ? set : QStringLiteral("%1 (%2)").arg(set, m_ownerName);
}

void SetScoreRow::rebuild()
{
    // A box that had the keyboard (a corrected set shows its new score) hands it to the box of
    // the same set, not to whatever comes next in the window.
    int focusedBox = -1;
    if (QWidget *focus = window()->focusWidget())
        focusedBox = int(m_finished.indexOf(qobject_cast<PanelButton *>(focus)));
    // A box may be the sender of the click that led here: it goes on the next turn.
    for (QWidget *box : std::as_const(m_boxWidgets)) {
        box->hide();
        box->deleteLater();
    }
    m_boxWidgets.clear();
    m_finished.clear();
    for (int i = 0; i < m_boxes; ++i) {
        if (i < m_history.size()) {
            const ScoreSetScore &set = m_history.at(i);
            auto *box = new PanelButton(this);
            box->setLine(QString::number(m_leftSide ? set.left : set.right));
            PanelButton::Look look;
            look.fill = PanelPalette::buttonBackground;
            look.ink = PanelPalette::text;
            look.border = PanelPalette::hairline;
            look.radius = boxRadius;
            look.font = panelFont(12, QFont::Medium);
            box->setLook(look);
            box->setAccessibleName(boxName(i));
            HelpTip::attach(box, tr("Toca para corregir el resultado de este set"));
            connect(box, &PanelButton::clicked, this,
                    [this, i] { Q_EMIT setCorrectionRequested(i); });
            box->setFixedSize(boxWidth, m_cellHeight);
            m_boxLayout->addWidget(box);
            m_boxWidgets.append(box);
            m_finished.append(box);
        } else {
            auto *box = new PanelBadge(this);
            box->setText(QStringLiteral("·"));
            box->setLook(PanelPalette::buttonBackground, PanelPalette::tertiaryText, boxRadius,
                         panelFont(12, QFont::Normal));
            box->setFixedSize(boxWidth, m_cellHeight);
            m_boxLayout->addWidget(box);
            m_boxWidgets.append(box);
        }
    }
    m_setsWonBox->setText(QString::number(m_setsWon));
    m_setsWonBox->setFixedSize(boxWidth, m_cellHeight);
    // A layout shows the boxes it is given only on the next turn, and the focus given to a box
    // not yet shown does not reach the window: the window would then give the keyboard to its
    // first control ("Inicio") when it is active again.
    for (QWidget *box : std::as_const(m_boxWidgets))
        box->show();
    if (focusedBox >= 0 && focusedBox < m_finished.size())
        m_finished.at(focusedBox)->setFocus(Qt::OtherFocusReason);
}

void SetScoreRow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        rebuild();
    QWidget::changeEvent(event);
}
