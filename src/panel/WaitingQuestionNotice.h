#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QDialog;

// Says on a window the operator opened over the main window (a form, a list, the settings) that a
// question of the match waits behind it, named by its title, and that it opens once the window
// closes. It stands at the window's top in room the window makes for it: its content moves down
// and the window grows by the notice's height as far as its screen has the room (SheetScreenFit),
// so the notice covers none of its controls and the window keeps everything typed in it. A screen reader meets it as an alert, read out as it shows.
// It asks nothing of the operator and is no stop of Tab.
class WaitingQuestionNotice final : public QWidget
{
    Q_OBJECT

public:
    // On `sheet`, shown there with its first titles.
    explicit WaitingQuestionNotice(QDialog *sheet);

    // The titles of the questions waiting, in the order they will open; an empty title stands for
    // a question without one.
    void setTitles(const QStringList &titles);
    QString text() const { return m_text; }

    // Takes the notice off its window, which gives the room back (the window stays).
    void withdraw();

    // One line of the notice for a question so titled.
    static QString lineFor(const QString &title);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void updateText();
    int neededHeight() const;
    // Makes `height` of room at the window's top (0: none).
    void makeRoom(int height);

    QDialog *m_sheet;
    QStringList m_titles;
    QString m_text;
    int m_room = 0;
};
