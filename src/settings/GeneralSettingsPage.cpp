#include "settings/GeneralSettingsPage.h"

#include "app/AppAppearance.h"
#include "app/HelpTip.h"
#include "app/NamedComboBox.h"
#include "app/SectionHeader.h"
#include "app/UserDefaults.h"
#include "panel/WindowKeyboard.h"
#include "settings/AppearanceCard.h"
#include "settings/SettingsStyle.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString appearanceKey = QStringLiteral("appAppearance");

// The language picker changes the language only when the operator chooses one in its list: a
// change asks to restart the program, so no stray key or wheel turn may make it. Every key that
// would step the shown entry (the arrows, a letter) or press the picker (Space, Return) opens the
// list instead, and the wheel scrolls the page rather than the entries.
class DeliberateChoice final : public QObject
{
public:
    explicit DeliberateChoice(QComboBox *picker)
        : QObject(picker)
        , m_picker(picker)
    {
        picker->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_picker)
            return QObject::eventFilter(watched, event);
        if (event->type() == QEvent::Wheel) {
            event->ignore();
            return true;
        }
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Escape:
            return QObject::eventFilter(watched, event);
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_F4:
            if ((key->modifiers() & ~(Qt::KeypadModifier | Qt::AltModifier)) != Qt::NoModifier)
                return QObject::eventFilter(watched, event);
            m_picker->showPopup();
            return true;
        default:
            break;
        }
        // A letter would pick the entry it starts; with Ctrl it is another window's key.
        if (!key->text().isEmpty() && !(key->modifiers() & Qt::ControlModifier)) {
            m_picker->showPopup();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QComboBox *m_picker;
};

} // namespace

GeneralSettingsPage::GeneralSettingsPage(std::function<void()> relaunch, int spacing,
                                         QWidget *parent)
    : QWidget(parent)
    , m_relaunch(std::move(relaunch))
    , m_language(currentAppLanguage(UserDefaults::standard()))
    , m_title(settingsstyle::pageTitle(this))
    , m_appearanceHeader(new SectionHeader(QString(), this))
    , m_cards {new AppearanceCard(AppAppearance::System, this),
               new AppearanceCard(AppAppearance::Light, this),
               new AppearanceCard(AppAppearance::Dark, this)}
    , m_appearanceNote(settingsstyle::note(this, 12))
    , m_languageHeader(new SectionHeader(QString(), this))
    , m_picker(new NamedComboBox(this))
    , m_languageNote(settingsstyle::note(this, 12))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    column->addWidget(m_title);

    auto *appearance = new QVBoxLayout;
    appearance->setSpacing(10);
    appearance->addWidget(m_appearanceHeader);
    auto *cards = new QHBoxLayout;
    cards->setSpacing(12);
    for (AppearanceCard *card : m_cards) {
        cards->addWidget(card, 0, Qt::AlignTop);
        // Checked however it was pressed (a click, a key, a screen reader's Toggle); unchecked
        // only by a screen reader's Toggle on the chosen card, which keeps it chosen.
        connect(card, &AppearanceCard::toggled, this, [this, card](bool checked) {
            if (checked)
                chooseAppearance(card->appearance());
            else
                showAppearance();
        });
    }
    cards->addStretch(1);
    appearance->addLayout(cards);
    appearance->addWidget(m_appearanceNote);
    column->addLayout(appearance);

    auto *language = new QVBoxLayout;
    language->setSpacing(10);
    language->addWidget(m_languageHeader);
    // The header is the pop-up's label; a screen reader reads it before the pop-up.
    m_languageHeader->setBuddy(m_picker);
    m_picker->setFixedWidth(220);
    for (const AppLanguage entry : allAppLanguages)
        m_picker->addItem(displayName(entry), rawValue(entry));
    language->addWidget(m_picker, 0, Qt::AlignLeft);
    language->addWidget(m_languageNote);
    column->addLayout(language);
    column->addStretch(1);

    // Only the operator's choice counts: showing the stored language writes nothing.
    new DeliberateChoice(m_picker);
    connect(m_picker, &QComboBox::activated, this,
            [this](int index) { chooseLanguage(allAppLanguages.at(std::size_t(index))); });

    retranslate();
    showAppearance();
    showLanguage();
}

GeneralSettingsPage::~GeneralSettingsPage() = default;

void GeneralSettingsPage::chooseAppearance(AppAppearance appearance)
{
    storeAppearance(UserDefaults::standard(), rawValue(appearance));
    showAppearance();
}

void GeneralSettingsPage::showAppearance()
{
    // A stored text that names no appearance selects no card; the frame then follows the desktop.
    const QString stored = UserDefaults::standard()
                               .stringValue(appearanceKey)
                               .value_or(rawValue(AppAppearance::System));
    for (AppearanceCard *card : m_cards)
        card->setSelected(rawValue(card->appearance()) == stored);
}

void GeneralSettingsPage::showLanguage()
{
    const auto found = std::find(allAppLanguages.begin(), allAppLanguages.end(), m_language);
    m_picker->setCurrentIndex(int(found - allAppLanguages.begin()));
}

void GeneralSettingsPage::chooseLanguage(AppLanguage language)
{
    if (language == m_language) {
        showLanguage();
        return;
    }
    m_language = language;
    showLanguage();
    applyLanguage(UserDefaults::standard(), language);

    if (m_alert)
        m_alert->close();
    auto *alert = new QMessageBox(this);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->setWindowModality(Qt::WindowModal);
    alert->setIcon(QMessageBox::Information);
    alert->setWindowTitle(tr("Reinicia la app para cambiar el idioma"));
    alert->setText(tr("Reinicia la app para cambiar el idioma"));
    alert->setInformativeText(tr("No se pierde nada: el partido y los ajustes están guardados."));
    QPushButton *restart = alert->addButton(tr("Reiniciar ahora"), QMessageBox::AcceptRole);
    QPushButton *later = alert->addButton(tr("Más tarde"), QMessageBox::RejectRole);
    restart->setAccessibleName(restart->text());
    later->setAccessibleName(later->text());
    // Return never restarts in the middle of an encounter: it gives "Más tarde"; Tab reaches
    // "Reiniciar ahora".
    alert->setDefaultButton(later);
    alert->setEscapeButton(later);
    connect(restart, &QPushButton::clicked, this, [this] {
        if (m_relaunch)
            m_relaunch();
    });
    m_alert = alert;
    WindowKeyboard::returnFocusWhenClosed(alert);
    alert->open();
}

void GeneralSettingsPage::retranslate()
{
    m_title->setText(tr("General"));
    m_appearanceHeader->setTitle(tr("Apariencia"));
    m_appearanceNote->setText(tr("Solo cambia las ventanas de la app. El marcador del proyector "
                                 "y el overlay de OBS mantienen sus colores."));
    m_languageHeader->setTitle(tr("Idioma"));
    m_languageHeader->setAccessibleName(m_languageHeader->title());
    m_languageNote->setText(tr("También cambia el acta, el proyector y OBS. El mando del móvil "
                               "sale en el idioma de cada teléfono."));
    m_picker->setAccessibleName(tr("Idioma"));
    m_picker->setItemText(0, displayName(AppLanguage::System));
    HelpTip::attach(m_picker, tr("Idioma de la app, del acta, del proyector y de OBS"));
    const std::array<QString, 3> help {tr("La app cambia sola cuando cambias el modo de este "
                                          "ordenador"),
                                       tr("La app se queda siempre en modo claro"),
                                       tr("La app se queda siempre en modo oscuro")};
    int widest = 0;
    for (std::size_t i = 0; i < m_cards.size(); ++i) {
        m_cards[i]->retranslate();
        HelpTip::attach(m_cards[i], help[i]);
        widest = std::max(widest, m_cards[i]->sizeHint().width());
    }
    // Cards of one width, so the swatches stand evenly whatever the titles' lengths.
    for (AppearanceCard *card : m_cards)
        card->setFixedWidth(widest);
}

void GeneralSettingsPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void GeneralSettingsPage::showEvent(QShowEvent *event)
{
    showAppearance();
    QWidget::showEvent(event);
}
