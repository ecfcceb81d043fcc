#pragma once

#include "CodeDocument.h"

#include <QDialog>

#include <array>

class QScrollArea;
class QTextDocument;

namespace marlo {

class CodePicture;
class CodeDocumentLabel;

// The control-code document in a window of its own: a sizeable window that
// scrolls over the document and its ten pictures, keeps its scroll position
// between showings and opens again at its standard size.
class TfmRs232Code : public QDialog
{
    Q_OBJECT
public:
    // Left edge of the document for a window `width` wide: centred once the
    // window is wide enough, else 50 from the left.
    static int DocumentLeft(int width);
    static constexpr int ReopenWidth = 755;
    static constexpr int ReopenHeight = 666;
    static constexpr int LineStep = 30;

    // name and caption fixed: the two instances are the English and the
    // Chinese document.
    TfmRs232Code(DocumentLanguage language, const QString &name, const QString &caption, QSize size,
                 QWidget *parent = nullptr);

    void FormResize();
    // Page Up/Down move by the window's height, the arrows by 30; other keys
    // do nothing. Returns whether the key was one of them.
    bool FormKeyDown(int key);
    void FormMouseWheelUp();
    void FormMouseWheelDown();
    // Back to the standard size and the normal state for the next showing.
    void FormClose();
    void done(int result) override;

    QScrollArea *ScrollArea() const { return m_scrollArea; }
    // The document is laid out at its first showing (or first asked for):
    // its text and fonts cost memory the editor need not hold until then.
    QWidget *RTFLabel();
    CodePicture *Picture(int picture);
    DocumentLanguage Language() const { return m_language; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ensureDocument();
    void scrollBy(int dx, int dy);

    DocumentLanguage m_language;
    QScrollArea *m_scrollArea;
    QWidget *m_content;
    CodeDocumentLabel *m_label = nullptr;
    std::array<CodePicture *, CodePictureCount> m_pictures{};
};

} // namespace marlo
