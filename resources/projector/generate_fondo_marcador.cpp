// Draws FondoMarcadorGeneral.jpg, the hall behind the LED encounter board: a dark indoor hall
// at night, roof lamps with their beams, the lights of the stands out of focus, and the middle
// kept darkest for the board's numbers. Our own picture, made with Qt from Debian 12:
//   g++ -std=c++20 -fPIC generate_fondo_marcador.cpp $(pkg-config --cflags --libs Qt6Gui) \
//       -o /tmp/generate_fondo && QT_QPA_PLATFORM=offscreen /tmp/generate_fondo \
//       FondoMarcadorGeneral.jpg

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <cmath>

static QImage blurred(const QImage &src, int factor)
{
    QImage small = src.scaled(src.width() / factor, src.height() / factor, Qt::IgnoreAspectRatio,
                              Qt::SmoothTransformation);
    small = small.scaled(small.width() / 2, small.height() / 2, Qt::IgnoreAspectRatio,
                         Qt::SmoothTransformation);
    return small.scaled(src.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const int W = 1920, H = 1080;
    QImage image(W, H, QImage::Format_RGB32);
    QRandomGenerator rng(20261216);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient sky(0, 0, 0, H);
        sky.setColorAt(0.0, QColor(14, 18, 34));
        sky.setColorAt(0.45, QColor(7, 9, 18));
        sky.setColorAt(0.75, QColor(10, 10, 16));
        sky.setColorAt(1.0, QColor(4, 4, 8));
        p.fillRect(image.rect(), sky);

        // Roof trusses: faint diagonal lattice near the top.
        p.setPen(QPen(QColor(40, 48, 72, 70), 3));
        for (int i = -10; i < 30; ++i) {
            const double x = i * 110.0;
            p.drawLine(QPointF(x, 0), QPointF(x + 220, 260));
            p.drawLine(QPointF(x + 220, 0), QPointF(x, 260));
        }
        p.setPen(QPen(QColor(50, 58, 86, 90), 5));
        p.drawLine(QPointF(0, 8), QPointF(W, 8));
        p.drawLine(QPointF(0, 258), QPointF(W, 258));
    }
    // Light beams from the roof lamps, blurred.
    QImage beams(W, H, QImage::Format_ARGB32_Premultiplied);
    beams.fill(Qt::transparent);
    {
        QPainter p(&beams);
        p.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < 6; ++i) {
            const double x = 160 + i * 320;
            QPainterPath cone;
            cone.moveTo(x - 18, 230);
            cone.lineTo(x + 18, 230);
            cone.lineTo(x + 260 - i * 40, H);
            cone.lineTo(x - 260 + (5 - i) * 20, H);
            cone.closeSubpath();
            QLinearGradient fade(0, 230, 0, H);
            fade.setColorAt(0, QColor(170, 190, 255, 46));
            fade.setColorAt(1, QColor(170, 190, 255, 0));
            p.fillPath(cone, fade);
        }
    }
    beams = blurred(beams, 8);
    {
        QPainter p(&image);
        p.drawImage(0, 0, beams);
    }
    // Lamps and crowd lights, blurred glow plus sharp cores.
    QImage glow(W, H, QImage::Format_ARGB32_Premultiplied);
    glow.fill(Qt::transparent);
    {
        QPainter p(&glow);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 6; ++i) {
            const QPointF c(160 + i * 320, 226);
            QRadialGradient g(c, 90);
            g.setColorAt(0, QColor(255, 240, 210, 200));
            g.setColorAt(1, QColor(255, 240, 210, 0));
            p.setBrush(g);
            p.drawEllipse(c, 90, 90);
        }
        // The stands: rows of small lights and phone screens, warm and cold.
        for (int row = 0; row < 5; ++row) {
            const double y = 830 + row * 52;
            for (int k = 0; k < 70; ++k) {
                const double x = rng.bounded(W);
                const double r = 3 + rng.bounded(7) + row * 1.5;
                const int hue = rng.bounded(3);
                QColor c = hue == 0 ? QColor(255, 170, 90)
                    : hue == 1      ? QColor(120, 170, 255)
                                    : QColor(235, 235, 245);
                c.setAlpha(30 + rng.bounded(70));
                p.setBrush(c);
                p.drawEllipse(QPointF(x, y + rng.bounded(30)), r, r);
            }
        }
    }
    QImage glowSoft = blurred(glow, 6);
    {
        QPainter p(&image);
        p.setCompositionMode(QPainter::CompositionMode_Plus);
        p.drawImage(0, 0, glowSoft);
        p.setOpacity(0.55);
        p.drawImage(0, 0, glow);
        p.setOpacity(1);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // Lamp cores.
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 6; ++i) {
            p.setBrush(QColor(255, 250, 235));
            p.drawRoundedRect(QRectF(160 + i * 320 - 22, 220, 44, 12), 5, 5);
        }
        // The middle, where the board's numbers sit, stays darkest.
        QRadialGradient calm(QPointF(W / 2.0, H / 2.0), 0.55 * W);
        calm.setColorAt(0, QColor(0, 0, 0, 120));
        calm.setColorAt(0.6, QColor(0, 0, 0, 40));
        calm.setColorAt(1, QColor(0, 0, 0, 0));
        p.fillRect(image.rect(), calm);
        // A vignette at the edges.
        QRadialGradient vignette(QPointF(W / 2.0, H / 2.0), 0.75 * W);
        vignette.setColorAt(0.7, QColor(0, 0, 0, 0));
        vignette.setColorAt(1, QColor(0, 0, 0, 150));
        p.fillRect(image.rect(), vignette);
    }
    image.save(argv[1], "JPG", 82);
    return 0;
}
