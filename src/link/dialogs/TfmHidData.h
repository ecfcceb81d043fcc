#pragma once

#include <QDialog>
#include <QString>

class QListWidget;
class QPushButton;

namespace marlo {

// The traffic monitor: a modeless window listing every frame written and read, one line of
// hexadecimal bytes each, while it is visible.
class TfmHidData : public QDialog {
    Q_OBJECT

public:
    explicit TfmHidData(QWidget* parent = nullptr);

    // Adds a line at the end and shows it; ignored while the window is hidden.
    void AppendLine(const QString& line);
    // Empties the list ("Clear").
    void bnClearClick();

    QListWidget* hbHidData = nullptr;
    QPushButton* bnClear = nullptr;
};

}  // namespace marlo
