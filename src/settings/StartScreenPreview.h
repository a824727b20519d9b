#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <utility>

class QPainter;
class ScoreboardModel;

// The presentation screen the overlay shows before a match, drawn natively from the model's
// settings so the operator sees each change at once. Lengths are laid out on a 1920 × 1080
// canvas scaled by the width given (s = width / 1920); the card's padding and spacings, the
// corner radii and the background gradient keep their point values at any size.

// What the screen shows, taken from the model.
struct StartScreenContent
{
    // "ettu": the event poster and the match caption; any other style: the card.
    bool ettu = true;
    QString title;
    QString subtitle;
    QString time;
    QString phase;
    QColor accent;
    // The side labels, already chosen (sideLabels()).
    QString leftLabel;
    QString rightLabel;
    QImage eventLogo;
    QImage leftLogo;
    QImage rightLogo;

    // `eventLogo` is what the form hands over: the logo only while the poster is to show it.
    static StartScreenContent fromModel(const ScoreboardModel &model, const QImage &eventLogo);
};

// Where everything goes on a screen of a given size.
struct StartScreenLayout
{
    static constexpr double referenceWidth = 1920;
    // Point values that do not scale.
    static constexpr double cardPadding = 24;
    static constexpr double cardRowSpacing = 14;
    static constexpr double cardRadius = 12;
    static constexpr double namesSpacing = 18;
    static constexpr double outerRadius = 10;
    static constexpr double gradientRadius = 300;

    double scale = 0;
    QRectF screen;

    // "ettu" style. The poster and its parts are there only with something to show.
    std::optional<QRectF> poster;
    std::optional<QRectF> eventLogo;
    std::optional<QRectF> titleBand;
    std::optional<QRectF> subtitle;
    QRectF caption;
    QRectF bar;
    QRectF leftBlock;
    QRectF centreBox;
    QRectF rightBlock;
    std::optional<QRectF> phaseBand;
    double cornerRadius = 0;

    // The card of the other style and its rows.
    QRectF card;
    QRectF heading;
    QRectF names;
    std::optional<QRectF> info;

    // Font sizes in pixels, scaled.
    double titleFont = 0;
    double subtitleFont = 0;
    double sideFont = 0;
    double timeFont = 0;
    double phaseFont = 0;
    double headingFont = 0;
    double namesFont = 0;
    double versusFont = 0;
    double infoFont = 0;
};

StartScreenLayout layoutStartScreen(const StartScreenContent &content, QSizeF size);

// Draws the whole screen into (0, 0, size). `outline` is the colour of the thin frame around it
// (the window's text colour at 15 %).
void paintStartScreen(QPainter &painter, const StartScreenContent &content, QSizeF size,
                      const QColor &outline);

// The two side labels: the team names upper-cased, or the player names when both team names are
// placeholders ("", "LOCAL", "VISITANTE", …, compared upper-cased and untrimmed); "—" for an empty
// one.
std::pair<QString, QString> sideLabels(const QString &teamNameLeft, const QString &teamNameRight,
                                       const QString &nameLeft, const QString &nameRight);

// The accent moved 42 % of the way toward #0B2545: the text colour on the poster's white.
QColor deepAccent(const QColor &accent);

// A one-line text fitted into `width`: the font shrinks down to half its size, and only below
// that is the text cut with an ellipsis.
struct FittedText
{
    QFont font;
    QString text;
};
FittedText fitText(const QString &text, const QFont &font, double width);
