/*
 * Shows the waiting questions as a strip across the top of a sheet. New titles become one line
 * each, the wrapped text is measured against the sheet's width, and the sheet is asked for that
 * much room before the strip appears. An event filter on the sheet repeats the measuring when it
 * is resized. Measuring and painting share the same font and insets, and must go on doing so or
 * the text would be cut.
 */
#include "panel/WaitingQuestionNotice.h"

#include "app/Symbols.h"
#include "panel/PanelFont.h"
#include "panel/PanelPalette.h"
#include "panel/SheetScreenFit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QEvent>
#include <QPainter>

namespace {

constexpr int symbolSize = 16;
constexpr int leftInset = 16;
// 16 + 16 + 10 = 42: the text starts 10 pixels after the symbol.
constexpr int textLeft = leftInset + symbolSize + 10;
constexpr int rightInset = 16;
constexpr int verticalInset = 10;

QFont noticeFont()
{
    return panelFont(13, QFont::DemiBold);
}

// Read as an alert: a screen reader speaks it as it shows, whatever has the keyboard.
QAccessibleInterface *noticeFactory(const QString &className, QObject *object)
{
    // Qt offers other classes to this factory too; null leaves them to the remaining factories.
    if (className == QLatin1String(WaitingQuestionNotice::staticMetaObject.className())
        && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::AlertMessage);
    return nullptr;
}

} // namespace

WaitingQuestionNotice::WaitingQuestionNotice(QDialog *sheet)
    : QWidget(sheet)
    , m_sheet(sheet)
{
    // The static local runs its initialiser once, so further notices do not install the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(&noticeFactory);
        return true;
    }();
    Q_UNUSED(installed)
    setObjectName(QStringLiteral("waitingQuestionNotice"));
    setFocusPolicy(Qt::NoFocus);
    // Qt does not erase the background under this attribute, so paintEvent has to cover the whole
    // rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_sheet->installEventFilter(this);
}

QString WaitingQuestionNotice::lineFor(const QString &title)
{
    if (title.isEmpty())
        return tr("Hay una pregunta pendiente. Se abrirá cuando cierres esta ventana.");
    return tr("Pregunta pendiente: «%1». Se abrirá cuando cierres esta ventana.").arg(title);
}

void WaitingQuestionNotice::setTitles(const QStringList &titles)
{
    if (titles == m_titles && !m_text.isEmpty())
        return;
    m_titles = titles;
    updateText();
}

// The text is stored before the height is taken, since neededHeight measures m_text, and the room
// is made before the first show, so the notice appears at its final size.
void WaitingQuestionNotice::updateText()
{
    QStringList lines;
    for (const QString &title : std::as_const(m_titles))
        lines.append(lineFor(title));
    const QString text = lines.join(u'\n');
    // The same text on a hidden notice still goes on, to show it.
    if (text == m_text && isVisible())
        return;
    m_text = text;
    setAccessibleName(m_text);
    makeRoom(neededHeight());
    update();
    if (!isVisible()) {
        raise();
        show();
    }
}

int WaitingQuestionNotice::neededHeight() const
{
    // A sheet 400 wide leaves 400 - 42 - 16 = 342 for the text; the floor of 1 keeps the width
    // positive on a very narrow one.
    const int width = qMax(1, m_sheet->width() - textLeft - rightInset);
    const QRect text = QFontMetrics(noticeFont())
                           .boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, m_text);
    // Text 34 high gives 34 + 20 = 54; a line of 15 counts as the symbol's 16 and gives 36.
    return qMax(text.height(), symbolSize) + 2 * verticalInset;
}

void WaitingQuestionNotice::makeRoom(int height)
{
    if (height != m_room) {
        // Stored before the sheet is told: if that resizes it, the filter comes back here and
        // finds the height already taken.
        m_room = height;
        // The window's content moves down by the notice's height, and the window grows by as much
        // where its screen has the room (else the content gives it).
        SheetScreenFit::of(m_sheet)->setNoticeHeight(m_room);
    }
    // Runs even when the height is unchanged, because the sheet's width may not be.
    setGeometry(0, 0, m_sheet->width(), m_room);
}

void WaitingQuestionNotice::withdraw()
{
    // The filter goes first, so the resize that may follow from giving the room back does not
    // claim it again.
    m_sheet->removeEventFilter(this);
    hide();
    makeRoom(0);
    deleteLater();
}

bool WaitingQuestionNotice::eventFilter(QObject *watched, QEvent *event)
{
    // A window that changes its width wraps the notice anew.
    if (watched == m_sheet && event->type() == QEvent::Resize && m_room > 0 && isVisible())
        makeRoom(neededHeight());
    // The resize is only observed; the sheet still receives it.
    return QWidget::eventFilter(watched, event);
}

void WaitingQuestionNotice::changeEvent(QEvent *event)
{
    // The titles stay as they were given; only the sentence around them is translated anew.
    // Without titles there is nothing to rebuild.
    if (event->type() == QEvent::LanguageChange && !m_titles.isEmpty())
        updateText();
    QWidget::changeEvent(event);
}

void WaitingQuestionNotice::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), PanelPalette::resolveColor(PanelPalette::cardBackground, this));
    // The soft wash and the bar of the panel's other notices, so it reads at a glance.
    painter.fillRect(rect(), PanelPalette::resolveColor(PanelPalette::orangeSoft, this));
    const QColor accent = PanelPalette::resolveColor(PanelPalette::orange, this);
    painter.fillRect(QRect(0, 0, 4, height()), accent);
    Symbols::paint(painter, QStringLiteral("exclamationmark.circle.fill"),
                   QRectF(leftInset, verticalInset, symbolSize, symbolSize), accent);
    painter.setFont(noticeFont());
    painter.setPen(PanelPalette::resolveColor(PanelPalette::text, this));
    // As wide as the width measured in neededHeight, so the lines break at the same places.
    painter.drawText(QRect(textLeft, verticalInset, width() - textLeft - rightInset,
                           height() - 2 * verticalInset),
                     Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter, m_text);
}
