#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QApplication::setOrganizationDomain(QStringLiteral("velmora.org"));

    // The control panel is not built yet: the window says so instead of pretending.
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Velmora"));
    auto *label
        = new QLabel(QStringLiteral("Velmora: el panel de control aún no está disponible."));
    label->setAlignment(Qt::AlignCenter);
    label->setMargin(48);
    window.setCentralWidget(label);
    window.show();
    return app.exec();
}
