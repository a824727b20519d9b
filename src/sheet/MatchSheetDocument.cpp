/*
 * Lays out and paints one match sheet page, from the title down to the signature boxes. layout()
 * needs no painter: it measures the header, stacks five blocks downwards and, when there are many
 * matches, lowers the match rows before it resorts to a scale for the whole page. paint() gives
 * that layout to SheetPage, which takes its texts and counts from MatchSheetData and draws through
 * SheetCanvas, where fonts are sized and long text is shrunk or cut. The block heights below serve
 * both steps, so a change in what a block draws has to be matched in its height.
 */
#include "sheet/MatchSheetDocument.h"

#include "sheet/SheetText.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QLocale>
#include <QPainter>

#include <algorithm>

namespace {

constexpr qreal blockSpacing = 10;
constexpr qreal infoRowHeight = 28;
constexpr qreal infoBoxHeight = 3 * infoRowHeight;
// The sum of the row heights in paintStaffGrid(): 27 + 27 + 22 + 22 + 27 = 125. The two have to
// change together, or the rows no longer end at the border.
constexpr qreal staffGridHeight = 125;
constexpr qreal resultRowHeight = 100;
constexpr qreal signatureRowHeight = 92;
constexpr qreal footerHeight = resultRowHeight + signatureRowHeight;
// The closest match rows may come before the whole page is drawn smaller instead.
constexpr qreal minimumMatchRowHeight = 22;

// Has to equal the context written in the QT_TRANSLATE_NOOP markers, since the texts are extracted
// under that one and looked up under this one.
const char *const context = "MatchSheetDocument";

QString translated(const char *key)
{
    // Without a translation for the key, Qt returns the key itself, so the Spanish source text is
    // printed.
    return QCoreApplication::translate(context, key);
}

struct TextStyle
{
    qreal size = 11;
    QFont::Weight weight = QFont::Normal;
    QColor color;
    // Extra space after every letter, in points.
    qreal tracking = 0;
};

// A fragment of text in its own style, for lines made of differently styled pieces.
struct TextPiece
{
    QString text;
    TextStyle style;
};

// Fonts sized in page points on any device, and text drawn on one line that shrinks to a minimum
// scale before it is cut. Without a painter it only measures, at 72 dots per inch like the PDF.
class SheetCanvas final
{
public:
    // The painter may be null for a canvas that only measures. Everything that draws, and
    // painter() itself, dereferences it, so such a canvas may be used only for fonts, metrics,
    // heights and widths.
    explicit SheetCanvas(QPainter *painter)
        : m_painter(painter)
        , m_family(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family())
    { }

    QFont font(const TextStyle &style, qreal scale = 1) const
    {
        QFont font(m_family);
        // Qt turns points into pixels by dpi / 72, and this factor undoes it, so a size of 11 is
        // 11 painter units on any device. At 96 dpi, 11 × 72 / 96 = 8.25 points, which Qt renders
        // as 11 pixels.
        font.setPointSizeF(style.size * scale * 72.0 / device()->logicalDpiY());
        font.setWeight(style.weight);
        // Hinting would round glyph shapes to the device's pixels, and text measured at one
        // resolution would then no longer match text drawn at another.
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setKerning(true);
        // The tracking is an absolute length, so it has to be scaled along with the font or
        // shrunken text would keep its full gaps.
        if (style.tracking != 0)
            font.setLetterSpacing(QFont::AbsoluteSpacing, style.tracking * scale);
        return font;
    }

    QFontMetricsF metrics(const TextStyle &style, qreal scale = 1) const
    {
        // The metrics need the same device as font(): its dpi was divided out of the point size
        // there and is multiplied back in here.
        return QFontMetricsF(font(style, scale), device());
    }

    qreal lineHeight(const TextStyle &style) const { return metrics(style).height(); }
    qreal width(const QString &text, const TextStyle &style, qreal scale = 1) const
    {
        return metrics(style, scale).horizontalAdvance(text);
    }

    // One line in `rect`; too long, it shrinks down to `minimumScale` and is then cut.
    void line(const QRectF &rect, const QString &text, const TextStyle &style,
              Qt::Alignment alignment, qreal minimumScale = 1) const
    {
        // Also keeps a zero or negative width out of the scale's ratio. Callers rely on this when
        // no room is left for an item.
        if (text.isEmpty() || rect.width() <= 0)
            return;
        // Text 200 wide in a 150 wide rect with a minimum of 0.6 is drawn at 150 / 200 × 0.995 ≈
        // 0.746 and fits. Text 300 wide would need about 0.5, stops at 0.6, is then 180 wide and
        // gets the ellipsis. With the default minimum of 1, text that is too long is cut at full
        // size.
        const qreal scale = fittingScale(width(text, style), rect.width(), minimumScale);
        const QFontMetricsF fitted = metrics(style, scale);
        const QString shown = fitted.horizontalAdvance(text) > rect.width()
            ? fitted.elidedText(text, Qt::ElideRight, rect.width())
            : text;
        m_painter->setFont(font(style, scale));
        m_painter->setPen(style.color);
        m_painter->drawText(rect, int(alignment) | Qt::TextSingleLine, shown);
    }

    // Pieces in a row on one line, centred in `rect`, shrinking together; when still too long
    // the first piece gives way.
    void centredPieces(const QRectF &rect, QList<TextPiece> pieces, qreal minimumScale) const
    {
        qreal natural = 0;
        for (const TextPiece &piece : pieces)
            natural += width(piece.text, piece.style);
        // The scale comes from the sum of all pieces, so their sizes keep their proportions to
        // each other.
        const qreal scale = fittingScale(natural, rect.width(), minimumScale);
        qreal total = 0;
        for (const TextPiece &piece : pieces)
            total += width(piece.text, piece.style, scale);
        // Pieces of 200 and 100 in a width of 165 with a minimum of 0.6 become 120 and 60, which
        // is 15 too wide, so the first is elided into 105 and the second stays whole.
        if (total > rect.width() && !pieces.isEmpty()) {
            const qreal firstWidth = width(pieces.first().text, pieces.first().style, scale);
            const qreal room = std::max<qreal>(0, firstWidth - (total - rect.width()));
            pieces.first().text = metrics(pieces.first().style, scale)
                                      .elidedText(pieces.first().text, Qt::ElideRight, room);
            // The elided text can be narrower than the room it was given, so the total is taken
            // again from its real width to keep the line centred.
            total = total - firstWidth + width(pieces.first().text, pieces.first().style, scale);
        }
        if (pieces.isEmpty())
            return;
        // The pieces share the first piece's baseline, centred as one line.
        const QFontMetricsF base = metrics(pieces.first().style, scale);
        // Centres the height from ascent to descent, not the baseline. With an ascent of 10 and a
        // descent of 3 the baseline lies 3.5 below the middle, leaving 6.5 on each side.
        const qreal baseline = rect.center().y() + (base.ascent() - base.descent()) / 2;
        // If the later pieces alone are wider than the rect, the line starts at its left edge
        // instead of spilling out on both sides.
        qreal x = rect.left() + std::max<qreal>(0, (rect.width() - total) / 2);
        for (const TextPiece &piece : pieces) {
            if (piece.text.isEmpty())
                continue;
            m_painter->setFont(font(piece.style, scale));
            m_painter->setPen(piece.style.color);
            m_painter->drawText(QPointF(x, baseline), piece.text);
            x += width(piece.text, piece.style, scale);
        }
    }

    // Lines centred and wrapped at word boundaries, clipped to `rect`.
    void wrapped(const QRectF &rect, const QString &text, const TextStyle &style) const
    {
        if (text.isEmpty() || rect.width() <= 0)
            return;
        m_painter->save();
        // Intersecting keeps a clip already set on the painter in force, and the restore below
        // removes this one before the next text is drawn.
        m_painter->setClipRect(rect, Qt::IntersectClip);
        m_painter->setFont(font(style));
        m_painter->setPen(style.color);
        m_painter->drawText(rect, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap, text);
        m_painter->restore();
    }

    QPainter &painter() const { return *m_painter; }

private:
    static qreal fittingScale(qreal natural, qreal available, qreal minimumScale)
    {
        // Text that fits is never enlarged. The second test keeps a width of zero from being used
        // as a divisor.
        if (natural <= available || natural <= 0)
            return 1;
        // A hair under the exact ratio: glyph advances do not shrink perfectly linearly.
        return std::max(minimumScale, available / natural * 0.995);
    }

    const QPaintDevice *device() const
    {
        // Measuring for real output has to use the target's dpi, so the painter's own device comes
        // before the reference image.
        if (m_painter)
            return m_painter->device();
        // Measuring only: the page's own resolution of one dot per point.
        static const QImage reference = [] {
            QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
            // 2835 dots per metre × 0.0254 is 72.009, which the image reports as 72 dpi, so the
            // factor in font() becomes 1.
            image.setDotsPerMeterX(2835);
            image.setDotsPerMeterY(2835);
            return image;
        }();
        return &reference;
    }

    QPainter *m_painter;
    QString m_family;
};

void strokeBorder(QPainter &painter, const QRectF &rect, const QColor &color)
{
    // Saved and restored because the pen, brush and antialiasing set here would otherwise carry
    // over to later drawing.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, 1));
    painter.setBrush(Qt::NoBrush);
    // A pen 1 wide is centred on its path, so moving the path in by half a unit keeps the whole
    // stroke inside the rect.
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    painter.restore();
}

// The trailing 1-point rule that every cell and box carries.
void trailingRule(QPainter &painter, const QRectF &cell, const QColor &color)
{
    // The rule takes the last unit inside the cell, so the next cell can start exactly at this
    // one's right edge.
    painter.fillRect(QRectF(cell.right() - 1, cell.top(), 1, cell.height()), color);
}

// The page's texts from the encounter's data; everything that is drawn comes from here.
class SheetPage final
{
public:
    // Document and canvas are kept by reference, so both have to outlive the page object.
    SheetPage(const MatchSheetDocument &document, const SheetCanvas &canvas)
        : m_doc(document)
        , m_data(document.data)
        , m_canvas(canvas)
    { }

    // Static and given its canvas, so layout() can call it with one that only measures. The 2 is
    // the gap between title and competition; the last 6 hold a gap of 4 and the rule of 2 that
    // paintHeader() draws at the bottom.
    static qreal headerHeight(const SheetCanvas &canvas, const MatchSheetDocument &document)
    {
        return canvas.lineHeight(titleStyle(document)) + 2
            + canvas.lineHeight(competitionStyle(document)) + 6;
    }

    void paint(const MatchSheetDocument::Layout &layout) const
    {
        QPainter &painter = m_canvas.painter();
        // Filled before the scaling below, so a page with shrunken content is still white up to
        // its edges.
        painter.fillRect(QRectF(QPointF(0, 0), matchSheetPageSize), Qt::white);
        if (layout.contentScale != 1) {
            const qreal origin = MatchSheetDocument::margin;
            // Scales about the corner of the margins: the origin is moved there, scaled and moved
            // back. At a scale of 0.8 the corner itself stays put and a point 100 to its right
            // lands 80 to its right. The transform stays on the painter until
            // MatchSheetDocument::paint() restores it.
            painter.translate(origin, origin);
            painter.scale(layout.contentScale, layout.contentScale);
            painter.translate(-origin, -origin);
        }
        paintHeader(layout.header);
        paintInfoBox(layout.infoBox);
        paintStaffGrid(layout.staffGrid);
        paintResultTable(layout.resultTable, layout.matchRowHeight);
        paintFooter(layout.footer);
    }

private:
    // Used both for measuring the header and for drawing it, so that the height reserved always
    // fits the font drawn.
    static TextStyle titleStyle(const MatchSheetDocument &doc)
    {
        return {22, QFont::ExtraBold, doc.ink, 1};
    }
    static TextStyle competitionStyle(const MatchSheetDocument &doc)
    {
        return {13, QFont::DemiBold, doc.muted};
    }

    // --- Header -------------------------------------------------------------------------------

    void paintHeader(const QRectF &rect) const
    {
        const TextStyle title = titleStyle(m_doc);
        TextStyle competition = competitionStyle(m_doc);
        const TextStyle season {12, QFont::Bold, m_doc.muted};
        const qreal titleHeight = m_canvas.lineHeight(title);
        const qreal blockHeight = titleHeight + 2 + m_canvas.lineHeight(competition);

        //: Acta: temporada; %1 es la temporada, p. ej. 2024/2025
        const QString seasonText
            = translated(QT_TRANSLATE_NOOP("MatchSheetDocument", "TEMPORADA %1")).arg(m_data.info.season);
        // The season is measured first and the title gets what remains. The cap at half the width
        // keeps a very long season from squeezing out the title; beyond it the season is cut.
        const qreal seasonWidth = std::min(m_canvas.width(seasonText, season), rect.width() / 2);
        // The rect spans both text lines, so bottom alignment puts the season level with the
        // competition line, not the title.
        m_canvas.line(QRectF(rect.right() - seasonWidth, rect.top(), seasonWidth, blockHeight),
                      seasonText, season, Qt::AlignRight | Qt::AlignBottom);

        const qreal titleRoom = rect.width() - seasonWidth - 8;
        m_canvas.line(QRectF(rect.left(), rect.top(), titleRoom, titleHeight),
                      translated(QT_TRANSLATE_NOOP("MatchSheetDocument", "ACTA DEL ENCUENTRO")), title,
                      Qt::AlignLeft | Qt::AlignTop);
        QString competitionText = m_data.info.competition;
        // An empty competition prints its caption in the paler colour of the rules as a
        // placeholder, so the line is not left blank.
        if (competitionText.isEmpty()) {
            competitionText = translated(QT_TRANSLATE_NOOP("MatchSheetDocument", "Competición"));
            competition.color = m_doc.line;
        }
        m_canvas.line(QRectF(rect.left(), rect.top() + titleHeight + 2, titleRoom,
                             m_canvas.lineHeight(competition)),
                      competitionText, competition, Qt::AlignLeft | Qt::AlignTop);

        m_canvas.painter().fillRect(QRectF(rect.left(), rect.bottom() - 2, rect.width(), 2),
                                    m_doc.ink);
    }

    // --- Match information box ----------------------------------------------------------------

    // A label of an information row, or a value in its fixed slot.
    struct InfoItem
    {
        QString text;
        // Used for fields only; a label takes the width of its translated text.
        qreal slotWidth = 0;
        bool isField = false;
    };

    static InfoItem label(const char *key) { return {translated(key), 0, false}; }
    static InfoItem field(const QString &value, qreal width) { return {value, width, true}; }

    void paintInfoRow(const QRectF &row, const QList<InfoItem> &items) const
    {
        const TextStyle labelStyle {11, QFont::Normal, m_doc.muted};
        const TextStyle fieldStyle {11.5, QFont::Bold, m_doc.ink};
        // The position runs from left to right: a label 40 wide starts at 8, and a field after it
        // starts at 8 + 40 + 8 = 56.
        qreal x = row.left() + 8;
        bool first = true;
        for (const InfoItem &item : items) {
            // A label translated to nothing leaves the row altogether; its field stays.
            if (!item.isField && sheettext::trimmedBlanks(item.text).isEmpty())
                continue;
            // The gap is added only before an item that is drawn, so a skipped label leaves no
            // double gap.
            if (!first)
                x += 8;
            first = false;
            // Never negative: once the row is full, later items get no width and line() draws
            // nothing for them.
            const qreal room = std::max<qreal>(0, row.right() - 8 - x);
            if (item.isField) {
                const qreal width = std::min(item.slotWidth, room);
                m_canvas.line(QRectF(x, row.top(), width, row.height()), item.text, fieldStyle,
                              Qt::AlignCenter, 0.6);
                // Moves on by the whole slot, even for an empty or short value, so the labels that
                // follow stay in place whatever is filled in.
                x += item.slotWidth;
            } else {
                const qreal width = std::min(m_canvas.width(item.text, labelStyle), room);
                m_canvas.line(QRectF(x, row.top(), width, row.height()), item.text, labelStyle,
                              Qt::AlignLeft | Qt::AlignVCenter);
                x += width;
            }
        }
        m_canvas.painter().fillRect(QRectF(row.left(), row.bottom() - 1, row.width(), 1),
                                    m_doc.line);
    }

    struct DateParts
    {
        QString day;
        QString month;
        QString year;
        QString time;
    };

    DateParts dateParts() const
    {
        // The date is brought to the local zone before it is split, because near midnight the day
        // can differ from that of the stored zone.
        const QDateTime date = m_data.printedDate().toLocalTime();
        // Without a valid date all parts are empty, and the row keeps its labels and blank slots.
        if (!date.isValid())
            return {};
        // The month's name follows the document's language code and not the default locale of the
        // application.
        const QLocale locale(m_doc.languageCode);
        return {locale.toString(date.date(), QStringLiteral("d")),
                sheettext::capitalizedWords(locale.toString(date.date(), QStringLiteral("MMMM"))),
                locale.toString(date.date(), QStringLiteral("yyyy")),
                locale.toString(date.time(), QStringLiteral("HH:mm"))};
    }

    void paintInfoBox(const QRectF &rect) const
    {
        const MatchSheetInfo &info = m_data.info;
        const DateParts date = dateParts();
        const bool homeIsABC = m_data.homeIsABC();
        // The same home choice is made in paintStaffGrid(), so the names here and the staff there
        // stay on the same side.
        const QString &homeTeam = homeIsABC ? m_data.abcTeamName : m_data.xyzTeamName;
        const QString &visitingTeam = homeIsABC ? m_data.xyzTeamName : m_data.abcTeamName;

        const auto row = [&rect](int index) {
            // Three rows of 28 fill the box exactly: row 2 starts at 56 and ends at 84, which is
            // infoBoxHeight.
            return QRectF(rect.left(), rect.top() + index * infoRowHeight, rect.width(),
                          infoRowHeight);
        };
        paintInfoRow(
            row(0),
            {label(QT_TRANSLATE_NOOP("MatchSheetDocument", "Acta del partido celebrado en")),
             field(info.city, 170), label(QT_TRANSLATE_NOOP("MatchSheetDocument", "el día")),
             field(date.day, 36), label(QT_TRANSLATE_NOOP("MatchSheetDocument", "de")),
             field(date.month, 110), label(QT_TRANSLATE_NOOP("MatchSheetDocument", "de")),
             field(date.year, 50), label(QT_TRANSLATE_NOOP("MatchSheetDocument", "a las")),
             field(date.time, 50), label(QT_TRANSLATE_NOOP("MatchSheetDocument", "horas."))});
        paintInfoRow(
            row(1),
            {label(QT_TRANSLATE_NOOP("MatchSheetDocument", "Local de juego")),
             field(info.venue, 220), label(QT_TRANSLATE_NOOP("MatchSheetDocument", "Competición")),
             field(info.competition, 290), label(QT_TRANSLATE_NOOP("MatchSheetDocument", "Grupo")),
             field(info.group, 40), label(QT_TRANSLATE_NOOP("MatchSheetDocument", "J.")),
             field(info.round, 36)});
        paintInfoRow(row(2),
                     {label(QT_TRANSLATE_NOOP("MatchSheetDocument", "Equipo Local:")),
                      field(homeTeam, 330),
                      label(QT_TRANSLATE_NOOP("MatchSheetDocument", "Equipo Visitante:")),
                      field(visitingTeam, 330)});
        strokeBorder(m_canvas.painter(), rect, m_doc.line);
    }

    // --- Staff and referee grid ---------------------------------------------------------------

    void paintPersonCell(const QRectF &cell, const char *labelKey, const SheetPerson &person,
                         bool small) const
    {
        const TextStyle labelStyle {small ? 10.0 : 11.0, QFont::Normal, m_doc.muted};
        const TextStyle nameStyle {small ? 10.0 : 11.0, QFont::Bold, m_doc.ink};
        const TextStyle licenceLabelStyle {10, QFont::Normal, m_doc.muted};
        const TextStyle licenceStyle {11, QFont::Bold, m_doc.ink};
        constexpr qreal licenceSlot = 58;
        constexpr qreal spacing = 6;

        const QString labelText = translated(labelKey);
        const QString licenceLabel = translated(QT_TRANSLATE_NOOP("MatchSheetDocument", "Lic:"));
        const qreal left = cell.left() + 8;
        const qreal right = cell.right() - 8;
        const qreal labelWidth = std::min(m_canvas.width(labelText, labelStyle), right - left);
        const qreal licenceLabelWidth = m_canvas.width(licenceLabel, licenceLabelStyle);
        // The cell is filled from both ends: the label from the left, the licence slot and its
        // caption from the right, and the name gets what is left. In a cell from 0 to 400 with a
        // label 100 wide and a licence caption 20 wide, the slot starts at 334, the caption at 308
        // and the name at 114, with room for 178.
        const qreal slotLeft = right - licenceSlot;
        const qreal licenceLabelLeft = slotLeft - spacing - licenceLabelWidth;
        const qreal nameLeft = left + labelWidth + spacing;
        // The flexible space between name and licence keeps at least 4 points.
        const qreal nameRoom
            = std::max<qreal>(0, licenceLabelLeft - spacing - 4 - spacing - nameLeft);

        const auto at
            = [&cell](qreal x, qreal width) { return QRectF(x, cell.top(), width, cell.height()); };
        m_canvas.line(at(left, labelWidth), labelText, labelStyle,
                      Qt::AlignLeft | Qt::AlignVCenter);
        // Only the name may shrink, down to 0.7; the other three texts are cut at full size if
        // they do not fit.
        m_canvas.line(at(nameLeft, nameRoom), person.name.toUpper(), nameStyle,
                      Qt::AlignLeft | Qt::AlignVCenter, 0.7);
        m_canvas.line(at(licenceLabelLeft, licenceLabelWidth), licenceLabel, licenceLabelStyle,
                      Qt::AlignLeft | Qt::AlignVCenter);
        m_canvas.line(at(slotLeft, licenceSlot), person.license, licenceStyle,
                      Qt::AlignLeft | Qt::AlignVCenter);
    }

    void paintStaffGrid(const QRectF &rect) const
    {
        const MatchSheetInfo &info = m_data.info;
        const bool homeIsABC = m_data.homeIsABC();
        // The visiting team goes in the left column and the home team in the right, so both are
        // resolved from ABC and XYZ before the rows are built.
        const SheetTeamStaff &home = homeIsABC ? info.abcStaff : info.xyzStaff;
        const SheetTeamStaff &visiting = homeIsABC ? info.xyzStaff : info.abcStaff;

        struct StaffRow
        {
            const char *leftLabel;
            // The persons are held by reference into the sheet's data, which outlives this local
            // table.
            const SheetPerson &left;
            const char *rightLabel;
            const SheetPerson &right;
            qreal height;
            bool small;
        };
        const StaffRow rows[] = {
            {QT_TRANSLATE_NOOP("MatchSheetDocument", "Delegado Visitante:"), visiting.delegate,
             QT_TRANSLATE_NOOP("MatchSheetDocument", "Delegado Local:"), home.delegate, 27, false},
            {QT_TRANSLATE_NOOP("MatchSheetDocument", "Entrenador Visitante:"), visiting.coach,
             QT_TRANSLATE_NOOP("MatchSheetDocument", "Entrenador Local:"), home.coach, 27, false},
            {QT_TRANSLATE_NOOP("MatchSheetDocument", "Reserva Vis. 1:"), visiting.reserve1,
             QT_TRANSLATE_NOOP("MatchSheetDocument", "Reserva Loc. 1:"), home.reserve1, 22, true},
            {QT_TRANSLATE_NOOP("MatchSheetDocument", "Reserva Vis. 2:"), visiting.reserve2,
             QT_TRANSLATE_NOOP("MatchSheetDocument", "Reserva Loc. 2:"), home.reserve2, 22, true},
            {QT_TRANSLATE_NOOP("MatchSheetDocument", "Árbitro Principal:"), info.referee,
             QT_TRANSLATE_NOOP("MatchSheetDocument", "Árbitro Asistente:"), info.assistantReferee,
             27, false},
        };

        QPainter &painter = m_canvas.painter();
        // One unit is kept for the rule between the columns: a width of 901 gives two cells of 450
        // with the rule at 450.
        const qreal half = (rect.width() - 1) / 2;
        qreal y = rect.top();
        for (const StaffRow &row : rows) {
            const QRectF leftCell(rect.left(), y, half, row.height);
            const QRectF rightCell(rect.left() + half + 1, y, rect.width() - half - 1, row.height);
            paintPersonCell(leftCell, row.leftLabel, row.left, row.small);
            paintPersonCell(rightCell, row.rightLabel, row.right, row.small);
            painter.fillRect(QRectF(rect.left() + half, y, 1, row.height), m_doc.line);
            painter.fillRect(QRectF(rect.left(), y + row.height - 1, rect.width(), 1), m_doc.line);
            y += row.height;
        }
        strokeBorder(painter, rect, m_doc.line);
    }

    // --- Result table -------------------------------------------------------------------------

    QList<qreal> columnWidths() const
    {
        // The order and number of these eleven columns have to match the headers and values built
        // in paintResultTable(), which are read by the same index. layout() adds up the same
        // widths for the table's rect.
        return {m_doc.colLetter, m_doc.colName, m_doc.colLetter, m_doc.colName,
                m_doc.colSet,    m_doc.colSet,  m_doc.colSet,    m_doc.colSet,
                m_doc.colSet,    m_doc.colSum,  m_doc.colSum};
    }

    void paintNameCell(const QRectF &cell, const QString &name, bool isDoubles) const
    {
        const QRectF padded = cell.adjusted(6, 0, -6, 0);
        const TextStyle nameStyle {11, QFont::Bold, m_doc.ink};
        // A doubles name stands for a pair, so it is printed as it is, without a search in the
        // player directory and without a licence.
        if (isDoubles) {
            m_canvas.line(padded, name.toUpper(), nameStyle, Qt::AlignCenter, 0.6);
            return;
        }
        const auto [printedName, licence] = m_data.printedPlayer(name);
        QList<TextPiece> pieces {{printedName, nameStyle}};
        // The space before the bracket belongs to this piece. Being second, it stays whole when
        // centredPieces() has to cut, so the name is shortened and not the licence.
        if (!licence.isEmpty()) {
            pieces.append({QStringLiteral(" (") + licence + QLatin1Char(')'),
                           TextStyle {10.5, QFont::Normal, m_doc.muted}});
        }
        m_canvas.centredPieces(padded, pieces, 0.6);
    }

    void paintResultTable(const QRectF &rect, qreal rowHeight) const
    {
        QPainter &painter = m_canvas.painter();
        const QList<qreal> widths = columnWidths();
        const TextStyle headerStyle {11.5, QFont::ExtraBold, m_doc.ink};
        const TextStyle valueStyle {11.5, QFont::Bold, m_doc.ink};
        const qreal headerHeight = MatchSheetDocument::headerRowHeight;

        // The shading goes first, since it would cover header texts and rules drawn before it.
        painter.fillRect(QRectF(rect.left(), rect.top(), rect.width(), headerHeight), m_doc.soft);
        QStringList headers {QStringLiteral("ABC"), m_data.abcTeamName.toUpper(),
                             QStringLiteral("XYZ"), m_data.xyzTeamName.toUpper()};
        // Five headers for the five set columns; the loop over the values below has to run equally
        // often.
        for (int set = 1; set <= 5; ++set) {
            //: Acta: columna del juego (set) número N
            headers.append(translated(QT_TRANSLATE_NOOP("MatchSheetDocument", "J%1")).arg(set));
        }
        //: Acta: columna de juegos (sets) ganados
        headers.append(translated(QT_TRANSLATE_NOOP("MatchSheetDocument", "JUEG.")));
        //: Acta: columna del resultado acumulado
        headers.append(translated(QT_TRANSLATE_NOOP("MatchSheetDocument", "TOT.")));

        qreal x = rect.left();
        for (qsizetype column = 0; column < widths.size(); ++column) {
            const QRectF cell(x, rect.top(), widths.at(column), headerHeight);
            m_canvas.line(cell, headers.at(column), headerStyle, Qt::AlignCenter, 0.6);
            trailingRule(painter, cell, m_doc.line);
            x += widths.at(column);
        }

        for (qsizetype row = 0; row < m_data.records.size(); ++row) {
            const MatchRecord &record = m_data.records.at(row);
            // Rows are placed by multiplication from the table's top, so with a height of 22 row 3
            // starts 66 below the header. The table's height in layout() is built from the same
            // two numbers.
            const qreal top = rect.top() + headerHeight + row * rowHeight;
            const bool isDoubles = record.isDoubles();
            // A match with neither sets nor a winner shows its letters but no names.
            const bool played = !record.abcSets.isEmpty() || record.winner.has_value();
            const QString abcName = played
                ? record.abcPlayerName.value_or(
                    MatchSheetData::playerName(record.abcLetter, m_data.abcPlayers))
                : QString();
            const QString xyzName = played
                ? record.xyzPlayerName.value_or(
                    MatchSheetData::playerName(record.xyzLetter, m_data.xyzPlayers))
                : QString();
            const QString doublesLetter = QStringLiteral("D");

            // The empty strings at 1 and 3 only hold the places of the name columns, so that the
            // remaining values keep the index of their column. Those two cells are drawn by
            // paintNameCell().
            QStringList values {isDoubles ? doublesLetter : record.abcLetter, QString(),
                                isDoubles ? doublesLetter : record.xyzLetter, QString()};
            for (int set = 0; set < 5; ++set)
                values.append(record.setText(set));
            values.append(record.setsText());
            values.append(m_data.runningResult(row));

            qreal cellLeft = rect.left();
            for (qsizetype column = 0; column < widths.size(); ++column) {
                const QRectF cell(cellLeft, top, widths.at(column), rowHeight);
                if (column == 1 || column == 3)
                    paintNameCell(cell, column == 1 ? abcName : xyzName, isDoubles);
                else
                    m_canvas.line(cell, values.at(column), valueStyle, Qt::AlignCenter);
                trailingRule(painter, cell, m_doc.line);
                cellLeft += widths.at(column);
            }
            // Each row draws the rule above itself, which separates the first one from the header;
            // the border closes the last one.
            painter.fillRect(QRectF(rect.left(), top, rect.width(), 1), m_doc.line);
        }
        strokeBorder(painter, rect, m_doc.line);
    }

    // --- Footer -------------------------------------------------------------------------------

    // The label at the top of a box; returns what is left below it for the content.
    QRectF paintBox(const QRectF &box, const char *labelKey) const
    {
        const TextStyle labelStyle {9.5, QFont::DemiBold, m_doc.muted};
        const QRectF inner = box.adjusted(8, 0, -8, 0);
        const qreal labelHeight = m_canvas.lineHeight(labelStyle);
        m_canvas.line(QRectF(inner.left(), inner.top() + 6, inner.width(), labelHeight),
                      translated(labelKey), labelStyle, Qt::AlignHCenter | Qt::AlignTop, 0.6);
        trailingRule(m_canvas.painter(), box, m_doc.line);
        // In a box 100 high with a label 12 high, the content starts at 6 + 12 + 4 = 22 and has 78
        // left.
        const qreal contentTop = inner.top() + 6 + labelHeight + 4;
        return QRectF(inner.left(), contentTop, inner.width(), inner.bottom() - contentTop);
    }

    void paintFooter(const QRectF &rect) const
    {
        QPainter &painter = m_canvas.painter();
        // The matches may come from a count corrected by hand, while the sets below are always
        // added up from the records, so the two need not agree.
        const auto [abcMatches, xyzMatches] = m_data.matchesWon();
        int abcSets = 0;
        int xyzSets = 0;
        for (const MatchRecord &record : m_data.records) {
            const auto [abc, xyz] = record.setsWon();
            abcSets += abc;
            xyzSets += xyz;
        }
        // Both counts depend on the matches. With sets of 2 and 1 in a first match that is still
        // undecided, the set box stays blank too.
        const bool hasResult = abcMatches + xyzMatches > 0;
        QString winner;
        // The condition tests whether there is a winner at all; the value inside then says which
        // one, and false means XYZ. Without a winner the name stays empty and only the box's label
        // is drawn.
        if (const std::optional<bool> abcWon = m_data.winnerIsABC())
            winner = (*abcWon ? m_data.abcTeamName : m_data.xyzTeamName).toUpper();
        const auto countPair = [hasResult](int first, int second) {
            return hasResult
                ? QString::number(first) + QStringLiteral(" / ") + QString::number(second)
                : QString();
        };
        const TextStyle winnerStyle {24, QFont::ExtraBold, m_doc.ink};
        const TextStyle countStyle {26, QFont::ExtraBold, m_doc.ink};
        const TextStyle protestStyle {12, QFont::Bold, m_doc.ink};

        const qreal top = rect.top();
        const qreal signatureTop = top + resultRowHeight;
        const auto box = [&rect](qreal left, qreal boxTop, qreal width, qreal height) {
            // A negative width stands for the rest of the row, so the last box always ends at the
            // footer's right edge.
            return QRectF(left, boxTop, width < 0 ? rect.right() - left : width, height);
        };

        // The box widths of the two rows are tied together: 490 + 200 + 170 and 490 + 370 both
        // come to 860, so the last vertical rule runs straight through both rows. A change to one
        // row needs the same sum in the other.
        qreal x = rect.left();
        QRectF content = paintBox(box(x, top, 490, resultRowHeight),
                                  QT_TRANSLATE_NOOP("MatchSheetDocument", "GANADOR:"));
        m_canvas.line(content, winner, winnerStyle, Qt::AlignCenter, 0.5);
        x += 490;
        content = paintBox(box(x, top, 200, resultRowHeight),
                           QT_TRANSLATE_NOOP("MatchSheetDocument", "RESULTADO GENERAL (ABC/XYZ):"));
        m_canvas.line(content, countPair(abcMatches, xyzMatches), countStyle, Qt::AlignCenter);
        x += 200;
        content = paintBox(box(x, top, 170, resultRowHeight),
                           QT_TRANSLATE_NOOP("MatchSheetDocument", "JUEGOS (ABC/XYZ):"));
        m_canvas.line(content, countPair(abcSets, xyzSets), countStyle, Qt::AlignCenter);
        x += 170;
        // The returned content rect is not needed for a signature box, which holds only its label.
        paintBox(box(x, top, -1, resultRowHeight),
                 QT_TRANSLATE_NOOP("MatchSheetDocument", "FIRMA DEL ÁRBITRO/S:"));

        x = rect.left();
        paintBox(box(x, signatureTop, 490, signatureRowHeight),
                 QT_TRANSLATE_NOOP("MatchSheetDocument", "FIRMA EQUIPO GANADOR:"));
        x += 490;
        paintBox(box(x, signatureTop, 370, signatureRowHeight),
                 QT_TRANSLATE_NOOP("MatchSheetDocument", "FIRMA EQUIPO PERDEDOR:"));
        x += 370;
        content = paintBox(box(x, signatureTop, -1, signatureRowHeight),
                           QT_TRANSLATE_NOOP("MatchSheetDocument", "ACTA PROTESTADA POR:"));
        // This text may run over several lines, so it is wrapped and clipped to the box instead of
        // being shrunk onto one line.
        m_canvas.wrapped(content, m_data.info.protestedBy.toUpper(), protestStyle);

        // Drawn after the boxes, as the line between the result row and the signature row.
        painter.fillRect(QRectF(rect.left(), signatureTop, rect.width(), 1), m_doc.line);
        strokeBorder(painter, rect, m_doc.line);
    }

    const MatchSheetDocument &m_doc;
    const MatchSheetData &m_data;
    const SheetCanvas &m_canvas;
};

} // namespace

MatchSheetDocument::Layout MatchSheetDocument::layout() const
{
    // Without a painter the header is measured at 72 dpi. This agrees with the later drawing
    // because font() makes sizes independent of the device.
    const SheetCanvas measuring(nullptr);
    const qreal headerHeight = SheetPage::headerHeight(measuring, *this);
    const qreal contentWidth = matchSheetPageSize.width() - 2 * margin;
    const qreal available = matchSheetPageSize.height() - 2 * margin;
    const qreal tableWidth = 2 * colLetter + 2 * colName + 5 * colSet + 2 * colSum;
    const auto rows = static_cast<qreal>(data.records.size());
    // Everything except the match rows, including the table's own header row and the four gaps
    // between five blocks.
    const qreal fixedHeight = headerHeight + infoBoxHeight + staffGridHeight + headerRowHeight
        + footerHeight + 4 * blockSpacing;

    Layout layout;
    if (rows > 0 && fixedHeight + rows * usualMatchRowHeight > available) {
        // Used only when rows of the usual height do not fit. With 700 available and 500 fixed, 8
        // rows get 25 each. For 10 rows the share would be 20, which is raised to 22, and the page
        // is then 20 too tall. The test for rows above zero also guards this division.
        layout.matchRowHeight = std::max(minimumMatchRowHeight, (available - fixedHeight) / rows);
    }
    const qreal tableHeight = headerRowHeight + rows * layout.matchRowHeight;
    // The header row is part of both terms, so it is taken out once.
    const qreal contentHeight = fixedHeight - headerRowHeight + tableHeight;
    if (contentHeight > available)
        layout.contentScale = available / contentHeight;

    qreal y = margin;
    // Each call takes the next place down the page, so the order of the calls below is the order
    // of the blocks.
    const auto block = [&](qreal width, qreal height) {
        const QRectF rect(margin, y, width, height);
        y += height + blockSpacing;
        return rect;
    };
    layout.header = block(contentWidth, headerHeight);
    layout.infoBox = block(contentWidth, infoBoxHeight);
    layout.staffGrid = block(contentWidth, staffGridHeight);
    // The table is as wide as its columns add up to, while the other blocks take the full width
    // between the margins.
    layout.resultTable = block(tableWidth, tableHeight);
    layout.footer = block(contentWidth, footerHeight);
    return layout;
}

void MatchSheetDocument::paint(QPainter &painter) const
{
    const Layout pageLayout = layout();
    // Fonts, pens and the page scaling change the caller's painter, and the restore at the end
    // takes them all back.
    painter.save();
    const SheetCanvas canvas(&painter);
    SheetPage(*this, canvas).paint(pageLayout);
    painter.restore();
}
