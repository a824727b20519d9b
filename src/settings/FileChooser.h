#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The file chooser the settings windows open, behind an interface so tests can answer it.
// Choosers are window-modal and never block: the answer comes later, on the GUI thread.
class FileChooser
{
public:
    enum class Kind {
        // Files the image readers take.
        Images,
        // Movies and videos.
        Videos,
    };

    virtual ~FileChooser() = default;

    // Opens a chooser over `parent`'s window. `chosen` gets the local paths picked (one at most
    // unless `several`); it is not called when the user cancels or picks nothing.
    virtual void choose(QWidget *parent, Kind kind, bool several,
                        std::function<void(const QStringList &paths)> chosen)
        = 0;
};

// The desktop's chooser: a QFileDialog opened with open(), filtered by kind.
class DialogFileChooser final : public FileChooser
{
public:
    void choose(QWidget *parent, Kind kind, bool several,
                std::function<void(const QStringList &paths)> chosen) override;
};
