#pragma once

#include "home/OutputCardFrame.h"

#include <QDialog>
#include <QPointer>

#include <functional>

class OutputStatusLine;
class ProminentButton;
class QLineEdit;
class QPushButton;
class ScoreboardModel;
class SheetHost;

// The control panel's card for the live-stream overlay ("SALIDA OBS / OVERLAY"): the output
// switch, the presentation screen switch, the advertising switch, the event name of the
// presentation screen and the button that opens its full editor, and a status line. Everything
// it changes is on the shared model; labels, tints, tips and the advertising button's state are
// read afresh from the model at every change.
class OverlayModeControlView final : public OutputCardFrame
{
    Q_OBJECT

public:
    // Builds the presentation-screen form shown in the editor.
    using EditorFactory = std::function<QWidget *(QWidget *parent)>;

    explicit OverlayModeControlView(ScoreboardModel &model, QWidget *parent = nullptr);

    // Without a factory, "Editar…" is disabled: there is no form to show.
    void setStartScreenEditorFactory(EditorFactory factory);

    // The editor is a sheet of the window, shown by the window's sheet host like every other
    // sheet (with their keyboard habits and screen-reader names): "Editar…" raises the flag, the
    // host opens the sheet, and closing it (Esc, Ctrl+W, "Listo") lowers the flag.
    void presentEditorOn(SheetHost &sheets);

    bool showStartScreenEditor() const { return m_showStartScreenEditor; }
    void setShowStartScreenEditor(bool show);
    // The open editor, or none.
    QDialog *startScreenEditor() const { return m_editor; }

Q_SIGNALS:
    void showStartScreenEditorChanged();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void refresh();
    QDialog *makeEditor(QWidget *window);

    ScoreboardModel &m_model;
    EditorFactory m_editorFactory;
    bool m_showStartScreenEditor = false;
    QPointer<QDialog> m_editor;

    ProminentButton *m_outputButton;
    ProminentButton *m_presentationButton;
    ProminentButton *m_adsButton;
    QLineEdit *m_eventName;
    QPushButton *m_editButton;
    OutputStatusLine *m_status;
};
