#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

// The modules of a QR code: `size` × `size`, true for a dark module, row by row.
struct QrMatrix
{
    int size = 0;
    QList<bool> modules;

    bool isDark(int x, int y) const { return modules.at(y * size + x); }
};

// The QR code of the text's UTF-8 bytes at error correction level M (libqrencode); none for an
// empty text or one too long for any QR code.
std::optional<QrMatrix> encodeQr(const QString &text);

// The tile of the phone window: the QR code of a link on a white card, modules drawn as whole
// pixels without smoothing so a camera reads them from a projector too. With no code to draw it
// shows a crossed circle; for a link only this computer can open, a "no network" symbol.
class QrCodeTile final : public QWidget
{
    Q_OBJECT

public:
    // The side of the code and the padding around it on the card.
    static constexpr int codeSide = 190;
    static constexpr int padding = 14;

    explicit QrCodeTile(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    bool isLocalOnly() const { return m_localOnly; }
    void setLocalOnly(bool localOnly);

    // Whether a code is drawn (not a placeholder).
    bool hasCode() const { return !m_localOnly && m_matrix.has_value(); }
    // The card, in this widget's coordinates.
    QRect cardRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    bool m_localOnly = false;
    std::optional<QrMatrix> m_matrix;
};
