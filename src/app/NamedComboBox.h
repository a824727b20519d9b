#pragma once

#include <QComboBox>

// A pop-up menu that a screen reader reads by its accessible name. Qt's own accessible interface
// for a combo box reads the current entry as its name on Linux, whatever name it was given, so
// two pop-ups showing the same entry, or a pop-up showing the title of another control, read
// alike. This one reads its name as its name and its entry as its value and its text; it keeps the
// combo box's role, its list and the actions that open it.
class NamedComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit NamedComboBox(QWidget *parent = nullptr);

private:
    QString m_announcedEntry;
};
