/*
 * A sizeable window that scrolls over the control-code document. CodeDocumentLabel lays out the
 * HTML text and leaves transparent image places in it. The first CodePicturesInText pictures are
 * separate widgets moved onto those places, and the remaining pictures are stacked under the text.
 * ensureDocument builds all of this once, at the first showing or the first call to RTFLabel() or
 * Picture(). FormResize centres the document, moves the pictures back onto their places and sizes
 * the scroll content to fit. Keys and the wheel scroll in fixed steps, and done() restores the
 * normal state and standard size for the next opening.
 */
#include "TfmRs232Code.h"

#include "CodePictures.h"
#include "widgets/DialogButton.h"
#include "widgets/Theme.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QWheelEvent>

namespace marlo {

namespace {

// Gap is the left offset at narrow widths and the right margin of the content. Top is the label's
// top offset and the bottom margin.
constexpr int Gap = 50;
constexpr int Top = 20;

} // namespace

// The document's text, 630 wide, with the places of pictures 1..8 kept free
// in it: the pictures are widgets of their own laid over those places.
class CodeDocumentLabel : public QWidget
{
public:
    CodeDocumentLabel(QWidget *parent, DocumentLanguage language) : QWidget(parent)
    {
        setObjectName(QStringLiteral("RTFLabel"));
        // With no margin, the positions PicturePlace reads from the layout are relative to the
        // label's top-left corner.
        m_document.setDocumentMargin(0);
        m_document.setDefaultFont(theme::UiFont());
        m_document.setDefaultStyleSheet(QStringLiteral("table { border-color: %1; } th { background-color: %2; }")
                                            .arg(theme::Border.name(), theme::PanelFill.name()));
        // The places take their size from the document's width and height
        // attributes; what they draw is covered by the pictures, so one
        // transparent pixel serves them all.
        QImage clear(1, 1, QImage::Format_ARGB32);
        clear.fill(Qt::transparent);
        // The places are registered before setHtml so that the layout finds an image for each
        // placeholder URL.
        for (int picture = 1; picture <= CodePicturesInText; ++picture)
            m_document.addResource(QTextDocument::ImageResource, QUrl(CodePicturePlaceholder(picture)), clear);
        m_document.setHtml(CodeDocumentHtml(language, &CodePicture::Height));
        m_document.setTextWidth(CodeDocumentWidth);
        // The height is rounded up, so a document 812.3 high gets a label 813 high.
        setFixedSize(CodeDocumentWidth, int(std::ceil(m_document.size().height())));
    }

    // Top left of picture n's place, in this label.
    QPoint PicturePlace(int picture) const
    {
        const QString name = CodePicturePlaceholder(picture);
        // Walks every fragment of every block and returns the first image fragment named with
        // picture n's placeholder.
        for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                const QTextCharFormat format = fragment.fragment().charFormat();
                if (!format.isImageFormat() || format.toImageFormat().name() != name)
                    continue;
                const QTextLayout *layout = block.layout();
                // The fragment's offset inside its block, as lineForTextPosition expects.
                const int inBlock = fragment.fragment().position() - block.position();
                const QTextLine line = layout->lineForTextPosition(inBlock);
                // Returns (0, 0) when the place has no laid-out line, or when the name is not
                // found at all.
                if (!line.isValid())
                    return {};
                const qreal x = layout->position().x() + line.cursorToX(inBlock);
                // The picture stands on the line's baseline.
                const qreal y = layout->position().y() + line.y() + line.ascent() - CodePicture::Height(picture);
                return QPoint(int(x), int(y));
            }
        }
        return {};
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette = palette();
        // Text is drawn in theme::Caption, and only inside the part being repainted.
        context.palette.setColor(QPalette::Text, theme::Caption);
        context.clip = event->rect();
        m_document.documentLayout()->draw(&painter, context);
    }

private:
    QTextDocument m_document;
};

int TfmRs232Code::DocumentLeft(int width)
{
    // A width of 700 gives 50; a width of 950 gives (950 - 750) / 2 + 50 = 150.
    return width < 750 ? Gap : (width - 750) / 2 + Gap;
}

TfmRs232Code::TfmRs232Code(DocumentLanguage language, const QString &name, const QString &caption, QSize size,
                           QWidget *parent)
    : QDialog(parent, kSizeableDialogFlags), m_language(language)
{
    setObjectName(name);
    setWindowTitle(caption);
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("sbDocument"));
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    // The content keeps the size FormResize gives it rather than the viewport's size.
    m_scrollArea->setWidgetResizable(false);
    // The window takes the keys: its own steps, not the scroll area's.
    m_scrollArea->setFocusPolicy(Qt::NoFocus);
    // Wheel events on the viewport go to eventFilter, which replaces the scroll area's own wheel
    // scrolling.
    m_scrollArea->viewport()->installEventFilter(this);
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("pnDocument"));
    m_content->setAutoFillBackground(true);
    QPalette paper = m_content->palette();
    paper.setColor(QPalette::Window, theme::GroupFill);
    m_content->setPalette(paper);
    m_scrollArea->setWidget(m_content);
    setFocusPolicy(Qt::StrongFocus);
    resize(size);
    // Before the document exists, this call only sizes the scroll area.
    FormResize();
}

void TfmRs232Code::ensureDocument()
{
    // Later calls return here, so the document and pictures are built only once.
    if (m_label)
        return;
    m_label = new CodeDocumentLabel(m_content, m_language);
    // y stays at Top; FormResize replaces x.
    m_label->move(Gap, Top);
    for (int picture = 1; picture <= CodePictureCount; ++picture)
        m_pictures[std::size_t(picture - 1)] = new CodePicture(m_content, picture, m_language);
    // Pictures 9 and 10 follow the text and stay where they are put here.
    int y = m_label->geometry().bottom() + 16;
    for (int picture = CodePicturesInText + 1; picture <= CodePictureCount; ++picture) {
        m_pictures[std::size_t(picture - 1)]->move(Gap, y);
        y += m_pictures[std::size_t(picture - 1)]->height() + 16;
    }
    for (CodePicture *picture : m_pictures)
        picture->show();
    m_label->show();
    // Places the in-text pictures and sizes the content for the new children.
    FormResize();
}

QWidget *TfmRs232Code::RTFLabel()
{
    ensureDocument();
    return m_label;
}

CodePicture *TfmRs232Code::Picture(int picture)
{
    ensureDocument();
    // The picture number is 1-based; at() throws std::out_of_range for 0 or above
    // CodePictureCount.
    return m_pictures.at(std::size_t(picture - 1));
}

void TfmRs232Code::showEvent(QShowEvent *event)
{
    ensureDocument();
    CentreOnScreen(*this);
    QDialog::showEvent(event);
}

void TfmRs232Code::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    FormResize();
}

void TfmRs232Code::FormResize()
{
    m_scrollArea->setGeometry(rect());
    if (!m_label)
        return;
    const int x = DocumentLeft(width());
    // Only x follows the window width, and each in-text picture is placed relative to the label's
    // new position.
    m_label->move(x, m_label->y());
    for (int picture = 1; picture <= CodePicturesInText; ++picture)
        m_pictures[std::size_t(picture - 1)]->move(m_label->pos() + m_label->PicturePlace(picture));
    int right = 0;
    int bottom = 0;
    for (QWidget *child : m_content->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // geometry().right() is x + width - 1, hence the + 1.
        right = std::max(right, child->geometry().right() + 1);
        bottom = std::max(bottom, child->geometry().bottom() + 1);
    }
    // A label at x 150 and 630 wide ends at 780, giving content 830 wide.
    m_content->resize(right + Gap, bottom + Top);
}

void TfmRs232Code::scrollBy(int dx, int dy)
{
    QScrollBar *horizontal = m_scrollArea->horizontalScrollBar();
    QScrollBar *vertical = m_scrollArea->verticalScrollBar();
    // QScrollBar clamps to its range, so steps past either end stop at the end.
    horizontal->setValue(horizontal->value() + dx);
    vertical->setValue(vertical->value() + dy);
}

bool TfmRs232Code::FormKeyDown(int key)
{
    switch (key) {
    // A page is the window's full height, not the viewport's.
    case Qt::Key_PageUp: scrollBy(0, -height()); return true;
    case Qt::Key_PageDown: scrollBy(0, height()); return true;
    case Qt::Key_Up: scrollBy(0, -LineStep); return true;
    case Qt::Key_Down: scrollBy(0, LineStep); return true;
    case Qt::Key_Left: scrollBy(-LineStep, 0); return true;
    case Qt::Key_Right: scrollBy(LineStep, 0); return true;
    default: return false;
    }
}

void TfmRs232Code::keyPressEvent(QKeyEvent *event)
{
    // Keys not handled here, Esc among them, still reach QDialog.
    if (!FormKeyDown(event->key()))
        QDialog::keyPressEvent(event);
}

void TfmRs232Code::FormMouseWheelUp()
{
    scrollBy(0, -LineStep);
}

void TfmRs232Code::FormMouseWheelDown()
{
    scrollBy(0, LineStep);
}

bool TfmRs232Code::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_scrollArea->viewport() && event->type() == QEvent::Wheel) {
        const int delta = static_cast<QWheelEvent *>(event)->angleDelta().y();
        if (delta > 0)
            FormMouseWheelUp();
        else if (delta < 0)
            FormMouseWheelDown();
        // The wheel event is consumed even when the delta is 0, for example a purely horizontal
        // wheel.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfmRs232Code::FormClose()
{
    // Maximised, minimised or full-screen states are cleared first, since resize would not apply
    // in them.
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
    resize(ReopenWidth, ReopenHeight);
}

void TfmRs232Code::done(int result)
{
    QDialog::done(result);
    // Called after the dialog has closed, so the resize is not seen. The scroll position is left
    // as it was.
    FormClose();
}

} // namespace marlo
