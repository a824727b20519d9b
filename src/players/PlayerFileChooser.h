#pragma once

#include <QString>

#include <functional>

class QWidget;

// Asks the operator for a file to read or to write. The player windows that read and write files
// take one, so their tests can stand in a chooser of their own. Both calls return at once: the
// answer comes later through the callback, and never when the operator cancels.
class PlayerFileChooser
{
public:
    using Chosen = std::function<void(const QString &path)>;

    virtual ~PlayerFileChooser() = default;

    // One existing file, among those that `nameFilter` lets through ("CSV (*.csv *.txt)").
    virtual void chooseFileToOpen(QWidget *window, const QString &message,
                                  const QString &nameFilter, Chosen chosen)
        = 0;
    // Where to write: `suggestedName` proposed, `suffix` added to a name without one, an
    // existing file replaced only once the operator has confirmed it.
    virtual void chooseFileToSave(QWidget *window, const QString &suggestedName,
                                  const QString &suffix, Chosen chosen)
        = 0;
};

// The desktop's file dialogs, window-modal over `window` and opened without blocking. Native
// dialogs are allowed, so where the desktop routes them through its portal, the portal's chooser
// opens (and lends the chosen file even to a confined program).
class QtFileChooser final : public PlayerFileChooser
{
public:
    void chooseFileToOpen(QWidget *window, const QString &message, const QString &nameFilter,
                          Chosen chosen) override;
    void chooseFileToSave(QWidget *window, const QString &suggestedName, const QString &suffix,
                          Chosen chosen) override;
};
