/*
 * Builds and runs the settings page that picks the overlay's style, its colours and what stands
 * beside each player's name. The constructor lays out the controls and connects them both ways:
 * what the operator picks goes straight to the model's setters, and the model's change signals
 * lead back to readModel(), which copies the stored values into the controls. The page thus holds
 * no settings of its own, and a change made elsewhere shows here too. Texts, icons and logo
 * pictures are set apart from the values, so a new language or palette redoes them without
 * rereading the rest.
 */
#include "settings/ObsOverlayPage.h"

#include "app/Country.h"
#include "app/HelpTip.h"
#include "app/NamedComboBox.h"
#include "app/ScoreboardModel.h"
#include "app/Symbols.h"
#include "app/ViewPainting.h"
#include "settings/ColorWell.h"
#include "settings/SegmentedChoice.h"
#include "settings/SettingsStyle.h"
#include "settings/ShirtSwatch.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int badgeSide = 36;
constexpr int flagSide = 40;
constexpr int countryWidth = 230;
// With these numbers the local group is 40 + 10 + 230 = 280 wide, and sideGap puts the visiting
// group at 280 + 28 = 308 in each badge row.
constexpr int sideGap = 28;
constexpr int pieceGap = 10;
// The local side of every badge row is as wide as its widest (the flag and its country), so the
// visiting side starts at the same place in each row.
constexpr int localSideWidth = flagSide + pieceGap + countryWidth;

// These names have to equal the element strings given to m_badges in the constructor. The toggles
// are set by those strings and the detail rows by these, so a mismatch would leave a checked
// toggle without its row.
const QString crest = QStringLiteral("crest");
const QString flag = QStringLiteral("flag");
const QString shirt = QStringLiteral("shirt");

// Passing the owner to the layout installs it there and gives the owner its ownership. A widget
// takes only one layout, so call this once per widget. The zero margins keep nested rows flush
// with the column around them.
QHBoxLayout *bareRow(QWidget *owner, int spacing)
{
    auto *row = new QHBoxLayout(owner);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    return row;
}

// One side's group in a badge row.
QHBoxLayout *sideGroup(QWidget *row, QHBoxLayout *rowLayout, bool local)
{
    auto *group = new QWidget(row);
    if (local)
        group->setFixedWidth(localSideWidth);
    // The callers create their labels and wells with the row as parent; adding them to this layout
    // moves them under the group, so they are hidden and deleted with it.
    auto *layout = bareRow(group, pieceGap);
    rowLayout->addWidget(group);
    return layout;
}

// The size is set in pixels, so it doesn't follow the point size of the inherited font. Plain text
// keeps Qt from guessing that a string with angle brackets is markup.
QLabel *textLabel(QWidget *parent, int pixels)
{
    auto *label = new QLabel(parent);
    QFont font = label->font();
    font.setPixelSize(pixels);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

ObsOverlayPage::ObsOverlayPage(ScoreboardModel &model, int spacing, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_title(settingsstyle::pageTitle(this))
    , m_styleHeading(settingsstyle::heading(this))
    , m_style(new SegmentedChoice(this))
    , m_colorHeading(settingsstyle::heading(this))
    , m_colorMode(new SegmentedChoice(this))
    , m_customColors(new QWidget(this))
    , m_backgroundLabel(textLabel(m_customColors, 13))
    , m_background(new ColorWell(m_customColors))
    , m_inkLabel(textLabel(m_customColors, 13))
    , m_ink(new ColorWell(m_customColors))
    , m_ownColors(settingsstyle::note(this, 11))
    , m_badgeHeading(settingsstyle::heading(this))
    , m_badgeRow(new QWidget(this))
    , m_badges {Badge {"crest", "shield", nullptr}, Badge {"flag", "flag", nullptr},
                Badge {"shirt", "tshirt", nullptr}}
    , m_shieldRow(nullptr)
    , m_flagRow(nullptr)
    , m_shirtRow(nullptr)
    , m_nothing(settingsstyle::note(this, 11))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    column->addWidget(m_title);

    column->addWidget(m_styleHeading);
    // The titles stay empty here and come from retranslate(), which finds the segments by these
    // same values. A style added here needs its title there too.
    for (const char *value : {"cristal", "tv", "linea", "claro", "ettu"})
        m_style->addSegment(QString::fromLatin1(value), QString());
    column->addWidget(m_style);

    column->addWidget(m_colorHeading);
    m_colorMode->addSegment(QStringLiteral("default"), QString());
    m_colorMode->addSegment(QStringLiteral("custom"), QString());
    m_colorMode->setMaximumWidth(340);
    column->addWidget(m_colorMode, 0, Qt::AlignLeft);

    auto *wells = bareRow(m_customColors, pieceGap);
    wells->addWidget(m_backgroundLabel);
    wells->addWidget(m_background);
    // The layout's own gap of 10 still counts, so adding 28 - 10 = 18 sets the two colour pairs 28
    // apart, the same distance as between the two sides below.
    wells->addSpacing(sideGap - pieceGap);
    wells->addWidget(m_inkLabel);
    wells->addWidget(m_ink);
    wells->addStretch(1);
    column->addWidget(m_customColors);
    column->addWidget(m_ownColors);

    column->addWidget(m_badgeHeading);
    auto *toggles = bareRow(m_badgeRow, 8);
    for (Badge &badge : m_badges) {
        badge.toggle = new QPushButton(m_badgeRow);
        badge.toggle->setCheckable(true);
        // In a QDialog push buttons are auto-default, so without this Enter pressed in another
        // control could flip a badge.
        badge.toggle->setAutoDefault(false);
        badge.toggle->setMinimumWidth(90);
        badge.toggle->setIconSize(QSize(15, 15));
        toggles->addWidget(badge.toggle);
        const QString element = QString::fromLatin1(badge.element);
        // Toggled by a click, the keyboard or a screen reader. Showing the stored list toggles
        // them too, and must not write it back tidied.
        connect(badge.toggle, &QPushButton::toggled, this, [this, element](bool on) {
            // When a click checks an unset badge, on is true while the model still says false, so
            // it is written. When readModel() sets the toggle, both already agree and nothing is
            // written.
            if (on != m_model.hasBadge(element))
                m_model.setBadge(element, on);
        });
    }
    toggles->addStretch(1);
    column->addWidget(m_badgeRow);

    auto *details = new QVBoxLayout;
    details->setSpacing(12);
    // The three builders fill the widget pointers in m_sides. They must run before the connections
    // below and before retranslate() and readModel(), which all use those pointers.
    m_shieldRow = buildShieldRow();
    m_flagRow = buildFlagRow();
    m_shirtRow = buildShirtRow();
    details->addWidget(m_shieldRow);
    details->addWidget(m_flagRow);
    details->addWidget(m_shirtRow);
    details->addWidget(m_nothing);
    column->addLayout(details);
    column->addStretch(1);

    connect(m_style, &SegmentedChoice::activated, &m_model, &ScoreboardModel::setOverlayStyle);
    connect(m_colorMode, &SegmentedChoice::activated, &m_model,
            &ScoreboardModel::setOverlayColorMode);
    connect(m_background, &ColorWell::edited, &m_model,
            &ScoreboardModel::setOverlayBackgroundColor);
    connect(m_ink, &ColorWell::edited, &m_model, &ScoreboardModel::setOverlayInkColor);
    connect(m_sides[0].shirtWell, &ColorWell::edited, &m_model,
            &ScoreboardModel::setShirtColorLeft);
    connect(m_sides[1].shirtWell, &ColorWell::edited, &m_model,
            &ScoreboardModel::setShirtColorRight);
    // Only the operator's pick writes: a stored code outside the list selects nothing and stays.
    connect(m_sides[0].country, &QComboBox::activated, this, [this](int index) {
        // The item's data is the country code stored by fillCountries(); its text also holds the
        // flag and the name, so it can't serve as the stored value.
        m_model.setFlagCountryLeft(m_sides[0].country->itemData(index).toString());
    });
    connect(m_sides[1].country, &QComboBox::activated, this, [this](int index) {
        m_model.setFlagCountryRight(m_sides[1].country->itemData(index).toString());
    });

    // Whichever value changes, the whole page is read again, so no control needs an update path of
    // its own. The braced list compiles only while its signals share one signature; a signal with
    // another parameter list needs its own connect.
    for (const auto signal :
         {&ScoreboardModel::overlayStyleChanged, &ScoreboardModel::overlayColorModeChanged,
          &ScoreboardModel::overlayBackgroundColorChanged, &ScoreboardModel::overlayInkColorChanged,
          &ScoreboardModel::overlayBadgeModeChanged, &ScoreboardModel::flagCountryLeftChanged,
          &ScoreboardModel::flagCountryRightChanged, &ScoreboardModel::shirtColorLeftChanged,
          &ScoreboardModel::shirtColorRightChanged})
        connect(&m_model, signal, this, &ObsOverlayPage::readModel);
    // A logo affects only the shield pictures and their texts, so the other controls are not read
    // again.
    connect(&m_model, &ScoreboardModel::leftLogoChanged, this, &ObsOverlayPage::showShields);
    connect(&m_model, &ScoreboardModel::rightLogoChanged, this, &ObsOverlayPage::showShields);

    // The first fill goes through the same methods as later changes, so a page just opened and one
    // updated in place look alike.
    retranslate();
    restyleToggles();
    readModel();
}

QWidget *ObsOverlayPage::buildShieldRow()
{
    auto *row = new QWidget(this);
    auto *layout = bareRow(row, sideGap);
    for (Side &side : m_sides) {
        // Comparing addresses tells the local side, the first element, from the visiting one. It
        // works because side is a reference; a copy would never match and neither group would get
        // the fixed width.
        QHBoxLayout *group = sideGroup(row, layout, &side == &m_sides[0]);
        side.shield = new QLabel(row);
        side.shield->setFixedSize(badgeSide, badgeSide);
        side.shield->setAlignment(Qt::AlignCenter);
        side.shieldText = textLabel(row, 12);
        // The local text has 280 - 36 - 10 = 234 pixels beside the shield, so a long translation
        // wraps instead of being cut off.
        side.shieldText->setWordWrap(true);
        group->addWidget(side.shield);
        group->addWidget(side.shieldText, 1);
    }
    layout->addStretch(1);
    return row;
}

QWidget *ObsOverlayPage::buildFlagRow()
{
    auto *row = new QWidget(this);
    auto *layout = bareRow(row, sideGap);
    for (Side &side : m_sides) {
        QHBoxLayout *group = sideGroup(row, layout, &side == &m_sides[0]);
        // The flag is drawn as text, from the characters countryFlag() gives, so its size is the
        // font's: 30 pixels inside a square of 40.
        side.flag = textLabel(row, 30);
        side.flag->setFixedSize(flagSide, flagSide);
        side.flag->setAlignment(Qt::AlignCenter);
        side.country = new NamedComboBox(row);
        // This width is part of localSideWidth. A wider pop-up would no longer fit the fixed local
        // group unless that sum grows with it.
        side.country->setFixedWidth(countryWidth);
        side.country->setMaxVisibleItems(16);
        fillCountries(side.country);
        // The flag is the pop-up's label; a screen reader reads it before the pop-up.
        side.flag->setBuddy(side.country);
        group->addWidget(side.flag);
        group->addWidget(side.country);
    }
    layout->addStretch(1);
    return row;
}

QWidget *ObsOverlayPage::buildShirtRow()
{
    auto *row = new QWidget(this);
    auto *layout = bareRow(row, sideGap);
    for (Side &side : m_sides) {
        QHBoxLayout *group = sideGroup(row, layout, &side == &m_sides[0]);
        side.shirt = new ShirtSwatch(row);
        side.shirtLabel = textLabel(row, 13);
        side.shirtWell = new ColorWell(row);
        group->addWidget(side.shirt);
        group->addWidget(side.shirtLabel);
        group->addWidget(side.shirtWell);
        // The local group is wider than its pieces need; the stretch takes the rest, so swatch,
        // label and well stay together at the left.
        group->addStretch(1);
    }
    layout->addStretch(1);
    return row;
}

// The code goes in as item data, which is what readModel() searches and what the activated
// handlers write to the model.
void ObsOverlayPage::fillCountries(QComboBox *picker)
{
    for (const Country &country : Country::all())
        picker->addItem(countryFlag(country.code) + QStringLiteral("  ") + country.name,
                        country.code);
}

// Copies the model into the controls. It runs again after each change the page itself makes, so
// setting a control here must not write to the model: the toggles check for that, and the country
// pop-ups write only on activated, which a change made in code doesn't emit.
void ObsOverlayPage::readModel()
{
    m_style->setValue(m_model.overlayStyle());
    m_colorMode->setValue(m_model.overlayColorMode());
    // The two colours stay stored while hidden; only exactly "custom" shows them.
    const bool custom = m_model.overlayColorMode() == QLatin1String("custom");
    // One of these two is shown at a time: the colour wells for custom colours, otherwise the note
    // that each style brings its own.
    m_customColors->setVisible(custom);
    m_ownColors->setVisible(!custom);
    m_background->setColor(m_model.overlayBackgroundColor());
    m_ink->setColor(m_model.overlayInkColor());

    for (Badge &badge : m_badges)
        badge.toggle->setChecked(m_model.hasBadge(QString::fromLatin1(badge.element)));
    const bool crestOn = m_model.hasBadge(crest);
    const bool flagOn = m_model.hasBadge(flag);
    const bool shirtOn = m_model.hasBadge(shirt);
    // A hidden row takes no room in the layout, so the rows below move up. With only the flag on,
    // the flag row stands alone; with none on, the note takes their place.
    m_shieldRow->setVisible(crestOn);
    m_flagRow->setVisible(flagOn);
    m_shirtRow->setVisible(shirtOn);
    m_nothing->setVisible(!crestOn && !flagOn && !shirtOn);

    // Index 0 is left and local, index 1 is right and visiting, in the same order as m_sides.
    const std::array<QString, 2> codes {m_model.flagCountryLeft(), m_model.flagCountryRight()};
    const std::array<QColor, 2> shirts {m_model.shirtColorLeft(), m_model.shirtColorRight()};
    for (std::size_t i = 0; i < m_sides.size(); ++i) {
        Side &side = m_sides[i];
        side.flag->setText(countryFlag(codes[i]));
        // For a code that is not in the list findData() gives -1, which clears the pop-up's
        // selection, while the flag label above still gets its text from the stored code.
        side.country->setCurrentIndex(side.country->findData(codes[i]));
        side.shirt->setColor(shirts[i]);
        side.shirtWell->setColor(shirts[i]);
    }
    showShields();
}

// Sets each side's picture and text together, depending on whether the model has a logo. The text
// needs translating and the colours come from the palette, so language and palette changes call
// this as well as logo changes.
void ObsOverlayPage::showShields()
{
    const std::array<QImage, 2> logos {m_model.leftLogo(), m_model.rightLogo()};
    const QColor primary = palette().color(QPalette::WindowText);
    const QColor secondary = secondaryTextColor(primary);
    const qreal ratio = devicePixelRatioF();
    for (std::size_t i = 0; i < m_sides.size(); ++i) {
        Side &side = m_sides[i];
        const bool left = i == 0;
        QPalette colors = side.shieldText->palette();
        if (logos[i].isNull()) {
            side.shield->setPixmap(QPixmap::fromImage(
                Symbols::image(QStringLiteral("shield.slash"), QSize(22, 22), secondary, ratio)));
            side.shieldText->setText(left ? tr("Local: sin escudo (cárgalo en Escudos)")
                                          : tr("Visitante: sin escudo (cárgalo en Escudos)"));
            colors.setColor(QPalette::WindowText, secondary);
        } else {
            // The logo is scaled in device pixels to stay sharp. At a ratio of 2 the box is 72 by
            // 72, so a logo of 200 by 100 becomes 72 by 36 and, with its shape kept, shows as 36
            // by 18.
            QImage fitted = logos[i].scaled(QSize(badgeSide, badgeSide) * ratio,
                                            Qt::KeepAspectRatio, Qt::SmoothTransformation);
            // Without the ratio on the image, those 72 pixels would count as 72 logical ones and
            // overflow the label's fixed 36.
            fitted.setDevicePixelRatio(ratio);
            side.shield->setPixmap(QPixmap::fromImage(fitted));
            side.shieldText->setText(left ? tr("Escudo local") : tr("Escudo visitante"));
            colors.setColor(QPalette::WindowText, primary);
        }
        // The palette is set on the label and not on the page, so the page gets no PaletteChange
        // of its own and changeEvent() doesn't call back into this method.
        side.shieldText->setPalette(colors);
    }
}

// The style sheet and the icons hold fixed colours taken from the palette at this moment. They
// don't follow a later change by themselves, so changeEvent() runs this again.
void ObsOverlayPage::restyleToggles()
{
    const QPalette colors = palette();
    const QColor text = colors.color(QPalette::WindowText);
    const QColor accent = colors.color(QPalette::Highlight);
    QColor edge = text;
    edge.setAlphaF(0.18f);
    // The accent, %4, serves as the checked fill, the checked edge and the focus edge, so an
    // unchecked button with keyboard focus also gets an accent border.
    const QString sheet
        = QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3;"
                         " border-radius: 6px; padding: 5px 12px; }"
                         "QPushButton:checked { background: %4; color: %5; border-color: %4; }"
                         "QPushButton:focus { border-color: %4; }")
              .arg(cssColor(colors.color(QPalette::Button)), cssColor(text), cssColor(edge),
                   cssColor(accent), cssColor(colors.color(QPalette::HighlightedText)));
    for (Badge &badge : m_badges) {
        QIcon icon;
        const QString symbol = QString::fromLatin1(badge.symbol);
        const QSize size = badge.toggle->iconSize();
        const qreal ratio = devicePixelRatioF();
        // The icon carries two pictures and the button picks one by its checked state: Off in the
        // normal text colour, On in the highlighted text colour, to stand out on the accent fill.
        icon.addPixmap(QPixmap::fromImage(Symbols::image(symbol, size, text, ratio)), QIcon::Normal,
                       QIcon::Off);
        icon.addPixmap(QPixmap::fromImage(Symbols::image(
                           symbol, size, colors.color(QPalette::HighlightedText), ratio)),
                       QIcon::Normal, QIcon::On);
        badge.toggle->setIcon(icon);
        badge.toggle->setStyleSheet(sheet);
    }
}

// Sets the page's texts, at construction and again on each language change. A label made without
// its text being set here would stay empty.
void ObsOverlayPage::retranslate()
{
    m_title->setText(tr("Overlay de OBS"));
    m_styleHeading->setText(tr("Modelo"));
    m_style->setLabel(tr("Modelo"));
    m_style->setSegmentTitle(QStringLiteral("cristal"), tr("Cristal"));
    m_style->setSegmentTitle(QStringLiteral("tv"), tr("Televisión"));
    m_style->setSegmentTitle(QStringLiteral("linea"), tr("En línea"));
    m_style->setSegmentTitle(QStringLiteral("claro"), tr("Claro"));
    m_style->setSegmentTitle(QStringLiteral("ettu"), tr("Torneo"));
    HelpTip::attach(m_style, tr("Forma del marcador que sale en OBS durante el juego"));

    m_colorHeading->setText(tr("Colores"));
    m_colorMode->setLabel(tr("Colores"));
    m_colorMode->setSegmentTitle(QStringLiteral("default"), tr("Por defecto"));
    m_colorMode->setSegmentTitle(QStringLiteral("custom"), tr("Personalizados"));
    HelpTip::attach(m_colorMode,
                    tr("Por defecto: cada modelo con sus colores. Personalizados: "
                       "los eliges tú"));
    m_backgroundLabel->setText(tr("Fondo del overlay"));
    m_background->setLabel(m_backgroundLabel->text());
    HelpTip::attach(m_background, tr("Color de las cajas del marcador de OBS"));
    m_inkLabel->setText(tr("Nombres y números"));
    m_ink->setLabel(m_inkLabel->text());
    HelpTip::attach(m_ink,
                    tr("Color de los nombres, los puntos, los sets y los equipos. Elige "
                       "uno que se lea bien sobre el fondo"));
    m_ownColors->setText(tr("Cada modelo lleva sus propios colores, pensados para que se lea "
                            "bien en cualquier vídeo."));

    m_badgeHeading->setText(tr("Junto al nombre"));
    // The titles are matched by position, so they must keep the order of m_badges: crest, flag,
    // shirt.
    const std::array<QString, 3> titles {tr("Escudo"), tr("País"), tr("Camiseta")};
    for (std::size_t i = 0; i < m_badges.size(); ++i) {
        // A space between the symbol and the title, which the button draws touching.
        m_badges[i].toggle->setText(QLatin1Char(' ') + titles[i]);
        // The accessible name is the bare title, without the space put in front only for the
        // drawing.
        m_badges[i].toggle->setAccessibleName(titles[i]);
    }
    HelpTip::attach(m_badgeRow,
                    tr("Marca lo que quieras al lado del nombre de cada jugador: una "
                       "cosa, varias o ninguna"));

    const std::array<QString, 2> countries {tr("País local"), tr("País visitante")};
    const std::array<QString, 2> flagHelp {tr("Bandera que sale junto al jugador local"),
                                           tr("Bandera que sale junto al jugador visitante")};
    const std::array<QString, 2> shirts {tr("Camiseta local"), tr("Camiseta visitante")};
    for (std::size_t i = 0; i < m_sides.size(); ++i) {
        m_sides[i].country->setAccessibleName(countries[i]);
        // Without a name of its own the flag label would be announced by its text, which is only
        // the flag's characters.
        m_sides[i].flag->setAccessibleName(countries[i]);
        HelpTip::attach(m_sides[i].country, flagHelp[i]);
        m_sides[i].shirtLabel->setText(shirts[i]);
        m_sides[i].shirtWell->setLabel(shirts[i]);
    }
    m_nothing->setText(tr("Nada marcado: solo sale el nombre del jugador."));
    // The shield texts depend on whether a logo is set, so showShields() chooses and translates
    // them.
    showShields();
}

// Neither event changes a stored value, so readModel() isn't needed. The base class still gets
// each event, handled here or not.
void ObsOverlayPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    } else if (event->type() == QEvent::PaletteChange) {
        restyleToggles();
        showShields();
    }
    QWidget::changeEvent(event);
}
