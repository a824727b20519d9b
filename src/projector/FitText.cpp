/*
 * Finds the largest size at which a text keeps to a width, and draws the outcome. fitText tries
 * full size first, then smaller scales down to a minimum, and shortens the text with an ellipsis
 * when even that is too wide. A one-line text gets a proportional guess and then a halving search;
 * other texts are wrapped afresh at each trial scale. finish() stores the lines with the font they
 * were measured in, and drawFittedText measures with that same font, so the block lands where its
 * stored size says.
 */
#include "projector/FitText.h"

#include "projector/ProjectorPainting.h"

#include <QFontMetricsF>

#include <algorithm>

namespace {

// The font must be sized in points: pointSizeF() is -1 for one sized in pixels, and the result
// would then sit at the 0.5 floor.
QFont scaledFont(const QFont &font, double scale, double tracking)
{
    QFont scaled = font;
    scaled.setPointSizeF(std::max(font.pointSizeF() * scale, 0.5));
    // Zero tracking leaves the letter spacing the font came with; any other value replaces it,
    // scaled with the glyphs so the proportions hold.
    if (tracking != 0)
        scaled.setLetterSpacing(QFont::AbsoluteSpacing, tracking * scale);
    return scaled;
}

// Greedy word wrap; a single word wider than the width keeps a line of its own.
QStringList wrap(const QString &text, const QFontMetricsF &metrics, double width)
{
    // An empty text also leaves here, as one empty line, so callers get at least one line.
    if (!text.contains(u' '))
        return {text};
    QStringList lines;
    QString line;
    for (const QString &word : text.split(u' ')) {
        const QString candidate = line.isEmpty() ? word : line + u' ' + word;
        // The empty-line test lets an overlong first word through without putting a blank line
        // ahead of it.
        if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > width) {
            lines.append(line);
            line = word;
        } else {
            line = candidate;
        }
    }
    // The line being filled is still pending when the words run out.
    lines.append(line);
    return lines;
}

// wrap() may leave a single word wider than the width, so the line count alone does not prove a
// fit. The 0.01 absorbs rounding in the sums of advances.
bool fits(const QStringList &lines, const QFontMetricsF &metrics, double width, int maxLines)
{
    if (lines.size() > maxLines)
        return false;
    return std::all_of(lines.cbegin(), lines.cend(), [&](const QString &line) {
        return metrics.horizontalAdvance(line) <= width + 0.01;
    });
}

FittedText finish(QStringList lines, const QFont &font, double scale, FittedText::Fit fit)
{
    const QFontMetricsF metrics = ProjectorPainting::metrics(font);
    double widest = 0;
    for (const QString &line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // Leading counts between lines but not after the last: two lines take twice ascent plus
    // descent, and one leading.
    const double height = lines.size() * (metrics.ascent() + metrics.descent())
        + (lines.size() - 1) * metrics.leading();
    return {std::move(lines), font, scale, fit, QSizeF(widest, height)};
}

} // namespace

FittedText fitText(const QString &text, const QFont &font, double maxWidth, double minScale,
                   int maxLines, double tracking)
{
    // At least one line, and a scale above zero and at most 1, so the searches below only shrink.
    maxLines = std::max(maxLines, 1);
    minScale = std::clamp(minScale, 0.01, 1.0);
    const QFont full = scaledFont(font, 1, tracking);
    const QFontMetricsF fullMetrics = ProjectorPainting::metrics(full);
    // A text with a line break takes the wrapping path even when one line is allowed, because the
    // break must first become a space.
    if (maxLines == 1 && !text.contains(u'\n')) {
        const double natural = fullMetrics.horizontalAdvance(text);
        if (natural <= maxWidth + 0.01)
            return finish({text}, full, 1, FittedText::Fit::Full);
        // Advances do not scale quite linearly (they are whole pixels at some sizes): narrow
        // the guess until the text fits or the minimum is reached.
        double scale = std::max(minScale, maxWidth / natural);
        QFont shrunk = scaledFont(font, scale, tracking);
        for (int attempt = 0; attempt < 6; ++attempt) {
            const double width = ProjectorPainting::metrics(shrunk).horizontalAdvance(text);
            if (width <= maxWidth + 0.01)
                return finish({text}, shrunk, scale, FittedText::Fit::Shrunk);
            // The minimum itself has just been measured as too wide, so further rounds would
            // repeat it.
            if (scale <= minScale)
                break;
            // Corrects by the measured overshoot and a hair more. At scale 0.75, a width of 303
            // against a limit of 300 gives 0.75 * 300 / 303 * 0.999, about 0.742.
            scale = std::max(minScale, scale * maxWidth / width * 0.999);
            shrunk = scaledFont(font, scale, tracking);
        }
        // Sizes come in steps, so the guesses may stop just short: a text is cut only when
        // even the smallest size allowed is too wide, else it takes the largest size that fits.
        const auto widthAt = [&](double at) {
            return ProjectorPainting::metrics(scaledFont(font, at, tracking))
                .horizontalAdvance(text);
        };
        if (widthAt(minScale) <= maxWidth + 0.01) {
            // low is known to fit and stays so through the halving, which is why it is the end
            // used afterwards. Twelve rounds narrow the gap to 1/4096 of its start.
            double low = minScale;
            double high = scale;
            for (int i = 0; i < 12; ++i) {
                const double middle = (low + high) / 2;
                (widthAt(middle) <= maxWidth + 0.01 ? low : high) = middle;
            }
            return finish({text}, scaledFont(font, low, tracking), low, FittedText::Fit::Shrunk);
        }
        const QFont smallest = scaledFont(font, minScale, tracking);
        const QFontMetricsF metrics = ProjectorPainting::metrics(smallest);
        return finish({metrics.elidedText(text, Qt::ElideRight, maxWidth)}, smallest, minScale,
                      FittedText::Fit::Cut);
    }

    const QString flat = QString(text).replace(u'\n', u' ');
    if (const QStringList lines = wrap(flat, fullMetrics, maxWidth);
        fits(lines, fullMetrics, maxWidth, maxLines)) {
        return finish(lines, full, 1, FittedText::Fit::Full);
    }
    // The largest scale at which the words wrap into the lines allowed.
    double low = minScale;
    double high = 1;
    const auto fitsAt = [&](double scale) {
        const QFontMetricsF metrics = ProjectorPainting::metrics(scaledFont(font, scale, tracking));
        return fits(wrap(flat, metrics, maxWidth), metrics, maxWidth, maxLines);
    };
    if (fitsAt(low)) {
        for (int i = 0; i < 12; ++i) {
            const double middle = (low + high) / 2;
            (fitsAt(middle) ? low : high) = middle;
        }
        const QFont shrunk = scaledFont(font, low, tracking);
        // Repeats the wrap that fitsAt(low) accepted, so the lines stay within maxLines.
        return finish(wrap(flat, ProjectorPainting::metrics(shrunk), maxWidth), shrunk, low,
                      FittedText::Fit::Shrunk);
    }
    const QFont smallest = scaledFont(font, minScale, tracking);
    const QFontMetricsF metrics = ProjectorPainting::metrics(smallest);
    QStringList lines = wrap(flat, metrics, maxWidth);
    QStringList kept = lines.mid(0, maxLines - 1);
    for (QString &line : kept)
        line = metrics.elidedText(line, Qt::ElideRight, maxWidth);
    // Everything from the last allowed line on is joined again and cut once. With two lines
    // allowed and four wrapped, lines two to four become one text ending in an ellipsis.
    kept.append(metrics.elidedText(lines.mid(maxLines - 1).join(u' '), Qt::ElideRight, maxWidth));
    return finish(kept, smallest, minScale, FittedText::Fit::Cut);
}

void drawFittedText(QPainter &painter, const FittedText &text, const QColor &color, QPointF centre,
                    const std::optional<ShadowStyle> &shadow, double opacity)
{
    const QFontMetricsF metrics = ProjectorPainting::metrics(text.font);
    // Tracking is 0 here because scaledFont has already put the spacing into the font.
    const TextStyle style {text.font, color, shadow, 0};
    double top = centre.y() - text.size.height() / 2;
    for (const QString &line : text.lines) {
        const double width = metrics.horizontalAdvance(line);
        ProjectorPainting::drawText(painter, line, style, QPointF(centre.x() - width / 2, top),
                                    opacity);
        // The same line step that finish() used for the height, which keeps the block centred.
        top += metrics.ascent() + metrics.descent() + metrics.leading();
    }
}
