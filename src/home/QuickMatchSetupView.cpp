/*
 * Lays out the quick-match sheet and keeps it in step with the stored settings. A choice travels
 * one way round: a picker reports it, the handler stores it, and refresh() reads the store back
 * into the pickers, the summary and the defaults button. Starting also reads the store, not the
 * widgets, to decide which callback to call. retranslate() sets the texts, builds the segments and
 * ends in refresh(), so the constructor must run it before anything that needs the segment
 * buttons.
 */
#include "home/QuickMatchSetupView.h"

#include "app/HelpTip.h"
#include "app/UserDefaults.h"
#include "home/FormGroup.h"
#include "home/HomePalette.h"
#include "home/HomeStyle.h"
#include "home/IconBadge.h"
#include "home/LinkButton.h"
#include "home/ProminentButton.h"
#include "home/SegmentedPicker.h"
#include "panel/FocusRing.h"
#include "panel/WindowKeyboard.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int formHeight = 170;
constexpr int pickerWidth = 236;

} // namespace

QuickMatchSetupView::QuickMatchSetupView(StartDefault onStartDefault, StartCustom onStartCustom,
                                         std::function<void()> dismiss, QWidget *parent,
                                         UserDefaults *defaults)
    : QDialog(parent)
    , m_settings(defaults ? *defaults : UserDefaults::standard())
    , m_onStartDefault(std::move(onStartDefault))
    , m_onStartCustom(std::move(onStartCustom))
    , m_dismiss(std::move(dismiss))
    , m_title(makeSizedLabel(17, QFont::Bold, this))
    , m_summary(makeSizedLabel(12, QFont::Normal, this))
    , m_typeLabel(makeSizedLabel(13, QFont::Normal, this))
    , m_pointsLabel(makeSizedLabel(13, QFont::Normal, this))
    , m_setsLabel(makeSizedLabel(13, QFont::Normal, this))
    , m_typePicker(new SegmentedPicker(this))
    , m_pointsPicker(new SegmentedPicker(this))
    , m_setsPicker(new SegmentedPicker(this))
    , m_defaultsButton(new LinkButton(QString(), this))
    , m_cancelButton(new QPushButton(this))
    , m_startButton(new ProminentButton(QString(), HomePalette::blueFill, this))
{
    setObjectName(QStringLiteral("quickMatchSetup"));
    m_summary->setForegroundRole(QPalette::PlaceholderText);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(20, 20, 20, 8);
    header->setSpacing(12);
    header->addWidget(
        new IconBadge(QStringLiteral("bolt.fill"), HomePalette::orange, 34, 8, 17, this));
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(m_title);
    titles->addWidget(m_summary);
    header->addLayout(titles);
    header->addStretch(1);

    auto *formArea = new QWidget(this);
    // 170 px less the 10 px margins above and below leaves 150 px for the three rows.
    formArea->setFixedHeight(formHeight);
    auto *formLayout = new QVBoxLayout(formArea);
    formLayout->setContentsMargins(20, 10, 20, 10);
    auto *form = new FormGroup(formArea);
    // One width for all three, so the pickers line up however many segments they have.
    for (SegmentedPicker *picker : {m_typePicker, m_pointsPicker, m_setsPicker})
        picker->setFixedWidth(pickerWidth);
    form->addRow(m_typeLabel, m_typePicker);
    form->addRow(m_pointsLabel, m_pointsPicker);
    form->addRow(m_setsLabel, m_setsPicker);
    formLayout->addWidget(form);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(20, 14, 20, 14);
    buttons->addWidget(m_defaultsButton);
    buttons->addStretch(1);
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_startButton);
    // In a dialog, a push button is auto-default unless told otherwise and would become the
    // default on getting the focus. Turning that off keeps the default on the start button.
    m_cancelButton->setAutoDefault(false);
    m_startButton->setAutoDefault(false);
    m_startButton->setDefault(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(header);
    layout->addWidget(formArea);
    layout->addLayout(buttons);

    // The picker has already gone back to its old value when this runs; the new one appears only
    // because refresh() sets it from the store. Without that call the click would seem to do
    // nothing.
    connect(m_typePicker, &SegmentedPicker::activated, this, [this](int64_t value) {
        // The segments carry 0 for singles and 1 for doubles, as set in retranslate().
        m_settings.setIsDoubles(value != 0);
        refresh();
    });
    connect(m_pointsPicker, &SegmentedPicker::activated, this, [this](int64_t value) {
        m_settings.setPointsToWin(value);
        refresh();
    });
    connect(m_setsPicker, &SegmentedPicker::activated, this, [this](int64_t value) {
        m_settings.setBestOfSets(value);
        refresh();
    });
    connect(m_defaultsButton, &QPushButton::clicked, this, [this] {
        m_settings.restoreDefaults();
        // Here the selections slide, since several pickers may move at once without having been
        // clicked; a direct choice jumps.
        refresh(true);
    });
    connect(m_cancelButton, &QPushButton::clicked, this, &QuickMatchSetupView::reject);
    connect(m_startButton, &QPushButton::clicked, this, &QuickMatchSetupView::start);

    // Creates the segment buttons and selects the stored values. The tab order, the first focus
    // and the final height below all depend on it.
    retranslate();

    // Tab goes through the choices row by row, then the buttons as they read. The sheet opens
    // with its focus shown on the first row's choice, where Return starts.
    QList<QWidget *> order;
    for (SegmentedPicker *picker : {m_typePicker, m_pointsPicker, m_setsPicker}) {
        for (qsizetype i = 0; i < picker->segments().size(); ++i)
            order.append(picker->segmentButton(i));
    }
    order << m_defaultsButton << m_cancelButton << m_startButton;
    // Each call links one pair, so the list becomes a chain: 2 + 4 + 4 segments and 3 buttons make
    // 13 widgets and 12 links. A later change of language keeps the segment values, hence the same
    // buttons and this order.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
    QAbstractButton *first = m_typePicker->segmentButton(0);
    for (qsizetype i = 0; i < m_typePicker->segments().size(); ++i) {
        if (m_typePicker->segmentButton(i)->isChecked())
            first = m_typePicker->segmentButton(i);
    }
    if (first)
        first->setFocus();
    showFocusRingsFromTheStart(this);
    // Return presses the focused button ("Cancelar" cancels); "Empezar" takes it from a chosen
    // option.
    WindowKeyboard::install(this);

    // Worked out last, when the labels have their text. If something in the layout wraps, its
    // height depends on the width, so it is asked for at the sheet's fixed 460 px.
    setFixedSize(sheetWidth,
                 layout->hasHeightForWidth() ? layout->heightForWidth(sheetWidth)
                                             : layout->sizeHint().height());
}

QString QuickMatchSetupView::summaryText() const
{
    return m_summary->text();
}

void QuickMatchSetupView::reject()
{
    // With a callback, QDialog::reject() is not called: the dialog neither hides nor sets its
    // result here, and both are left to the owner.
    if (m_dismiss)
        m_dismiss();
    else
        QDialog::reject();
}

void QuickMatchSetupView::start()
{
    // Goes by the values, not by how they were reached: singles, 11 and 5 picked by hand call the
    // default callback, while singles, 21 and 5 call the custom one with (false, 21, 5). Each
    // callback is tested first, because calling an empty std::function throws.
    if (m_settings.isDefaultConfiguration()) {
        if (m_onStartDefault)
            m_onStartDefault();
        return;
    }
    if (m_onStartCustom)
        m_onStartCustom(m_settings.isDoubles(), m_settings.pointsToWin(), m_settings.bestOfSets());
}

void QuickMatchSetupView::refresh(bool animated)
{
    // Setting a value does not make a picker report it, so this cannot loop back into the
    // handlers. A stored number without a segment, say 9 points, leaves that picker with nothing
    // selected while the summary still says 9.
    m_typePicker->setValue(m_settings.isDoubles() ? 1 : 0, animated);
    m_pointsPicker->setValue(m_settings.pointsToWin(), animated);
    m_setsPicker->setValue(m_settings.bestOfSets(), animated);
    m_summary->setText(m_settings.summary());
    m_defaultsButton->setVisible(!m_settings.isDefaultConfiguration());
}

void QuickMatchSetupView::retranslate()
{
    setWindowTitle(tr("Partido rápido"));
    m_title->setText(tr("Partido rápido"));
    m_typeLabel->setText(tr("Tipo"));
    m_pointsLabel->setText(tr("Puntos por set"));
    m_setsLabel->setText(tr("Al mejor de"));
    m_typePicker->setAccessibleName(tr("Tipo"));
    m_pointsPicker->setAccessibleName(tr("Puntos por set"));
    m_setsPicker->setAccessibleName(tr("Al mejor de"));
    // These numbers must stay the same in every language: with equal values the picker only
    // relabels its buttons, which keeps their focus and tab order.
    m_typePicker->setSegments({{tr("Individual"), 0}, {tr("Dobles"), 1}});
    QList<SegmentedPicker::Segment> points;
    for (const int64_t value : {7, 11, 15, 21})
        points.append({QString::number(value), value});
    m_pointsPicker->setSegments(points);
    // The singular has its own text, since the pattern below is plural.
    QList<SegmentedPicker::Segment> sets {{tr("1 set"), 1}};
    for (const int64_t value : {3, 5, 7})
        sets.append({tr("%1 sets").arg(value), value});
    m_setsPicker->setSegments(sets);

    m_defaultsButton->setText(tr("Lo de siempre"));
    HelpTip::attach(m_defaultsButton, tr("Individual, 11 puntos y al mejor de 5 sets"));
    m_cancelButton->setText(tr("Cancelar"));
    HelpTip::attach(m_cancelButton, tr("Cerrar sin empezar ningún partido"));
    m_startButton->setText(tr("Empezar"));
    HelpTip::attach(m_startButton, tr("Empezar el partido con esta configuración (Intro)"));
    // The summary is translated text too, and newly built segments have no selection until this
    // call.
    refresh();
}

void QuickMatchSetupView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}
