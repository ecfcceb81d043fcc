/*
 * Looks for faults a person would see in a widget tree, using only the widgets' geometry, fonts,
 * style metrics and a rendered picture. Every check starts from visibleUnder, so each one covers
 * the same widgets. The caption checks run three helpers in turn: textRoom says how much room a
 * control gives its text, shownTexts collects every text it may show, and measure lays each text
 * out the way the control would. ClippedCaptions compares that layout with the room. MissingGlyphs
 * walks the laid-out plain text one character at a time against each font family. The combo-arrow
 * and overlap checks read pixels and sibling rectangles instead.
 */
#include "LookChecks.h"

#include "widgets/Shapes.h"
#include "widgets/VrButtons.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <optional>

namespace marlo::test {

namespace {

// Room a button keeps free around its text, and what a radio's indicator
// and a combo's arrow take from it. The editor's own painted buttons draw
// their caption one pixel inside their top and bottom edge.
constexpr int ButtonInset = 4;
// Frame heights come off the control's full height once, not once per side. A 30-pixel push button
// leaves 26 pixels for its text, and one of the editor's painted buttons leaves 28.
constexpr int ButtonFrameHeight = 4;
constexpr int PaintedButtonFrameHeight = 2;
// The indicator comes off the radio's full width, not off the width that is already inset.
constexpr int RadioIndicator = 20;
// A combo's text may use the full height, but it loses this much width to the drop-down arrow.
constexpr int ComboArrow = 22;
// A toggle button's lamp stands left of its caption.
constexpr int ToggleLampRoom = 3 + 8 + 6;
// QLineEdit keeps this free on both sides of its text inside the frame.
constexpr int LineEditMargin = 2;
// A group box's caption sits in its top border, clear of the corners.
constexpr int GroupCornerRoom = 16;
// A status bar writes its message 6 pixels in from the left and keeps 12
// free on the right.
constexpr int StatusBarMessageInset = 6 + 12;

// Unnamed widgets fall back to their class name, so that every fault line still points at
// something.
QString nameOf(const QWidget &widget)
{
    return widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className())
                                         : widget.objectName();
}

// The root counts when it is not explicitly hidden, and its descendants count when they are
// visible relative to the root. The check therefore works on a window that was never shown, for
// example offscreen. findChildren is recursive. Separate windows such as dialogs and popups are
// left out, because they are not laid out inside the root.
QList<const QWidget *> visibleUnder(const QWidget &root)
{
    QList<const QWidget *> widgets;
    if (!root.isHidden())
        widgets.append(&root);
    for (const QWidget *widget : root.findChildren<const QWidget *>())
        if (widget->isVisibleTo(&root) && !widget->isWindow())
            widgets.append(widget);
    return widgets;
}

// The option carries the button's text and state, so the style computes the same contents
// rectangle it uses when painting. Only the width is used.
int styleButtonContents(const QAbstractButton &button, QStyle::SubElement element)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return button.style()->subElementRect(element, &option, &button).width();
}

// The room a control leaves its text, or none for controls that show no
// caption of their own.
std::optional<QSize> textRoom(const QWidget &w)
{
    // contentsRect already leaves out the frame and the contents margins, and the label's margin
    // is then taken from each side. For example, a 100x20 contents rectangle with margin 2 leaves
    // 96x16.
    if (auto *label = qobject_cast<const QLabel *>(&w)) {
        const int m = label->margin();
        return label->contentsRect().adjusted(m, m, -m, -m).size();
    }
    // Each kind starts from the width less the inset on both sides and keeps the smallest of its
    // estimates. For a 120-pixel radio that is min(112, 100, the style's contents width).
    if (auto *button = qobject_cast<const QAbstractButton *>(&w)) {
        int width = w.width() - 2 * ButtonInset;
        if (qobject_cast<const QRadioButton *>(&w))
            width = std::min({width, w.width() - RadioIndicator,
                              styleButtonContents(*button, QStyle::SE_RadioButtonContents)});
        else if (qobject_cast<const QCheckBox *>(&w))
            width = std::min(width, styleButtonContents(*button, QStyle::SE_CheckBoxContents));
        else if (qobject_cast<const QPushButton *>(&w))
            width = std::min(width, styleButtonContents(*button, QStyle::SE_PushButtonContents));
        else if (qobject_cast<const ToggleButton *>(&w))
            width = std::min(width, w.width() - ToggleLampRoom - 3);
        // The editor's own painted buttons lose only 2 pixels of height, where the style's buttons
        // lose 4.
        const bool painted = qobject_cast<const ToggleButton *>(&w) || qobject_cast<const PushButton *>(&w);
        return QSize(width, w.height() - (painted ? PaintedButtonFrameHeight : ButtonFrameHeight));
    }
    // The frame width is read twice. The first read, without an option, is taken off contentsRect.
    // The second read sets lineWidth so that the style sizes the contents of a framed edit. The
    // width is the narrowest of three estimates.
    if (auto *edit = qobject_cast<const QLineEdit *>(&w)) {
        QStyleOptionFrame option;
        option.initFrom(edit);
        const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
        option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        const int styled =
            edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width() - 2 * LineEditMargin;
        const int width = std::min({styled, edit->contentsRect().width() - 2 * (frame + LineEditMargin),
                                    w.width() - 2 * ButtonInset});
        return QSize(width, edit->contentsRect().height() - 2 * frame);
    }
    // The editable and frame flags go into the option so the style returns the edit field it
    // actually paints. The text may use the combo's full height.
    if (auto *combo = qobject_cast<const QComboBox *>(&w)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        const int field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
        return QSize(std::min(field, w.width() - ComboArrow), w.height());
    }
    // Group boxes and status bars only lose width, and their text may use the full height.
    if (qobject_cast<const GroupBox *>(&w))
        return QSize(w.width() - GroupCornerRoom, w.height());
    if (qobject_cast<const QStatusBar *>(&w))
        return QSize(w.width() - StatusBarMessageInset, w.height());
    // Controls without a caption of their own get no room. ClippedCaptions skips them, and
    // MissingGlyphs measures them against their whole size.
    return std::nullopt;
}

// A text as the control lays it out: rich text and word wrap through a
// text document, plain text on one line.
struct Caption
{
    // For rich text this is the document's plain text with the markup stripped, so MissingGlyphs
    // tests only characters that are actually drawn.
    QString text;  // what the reader sees
    // The pixel size the laid-out text takes up; ClippedCaptions compares it against the room.
    QSize needs;
};

// Only a QLabel can go through a text document. Every other control is measured as one plain line
// in its own font.
Caption measure(const QWidget &w, const QString &text, const QSize &room)
{
    const QFontMetrics metrics(w.font());
    auto *label = qobject_cast<const QLabel *>(&w);
    // A label shows text as rich unless its format is PlainText and the text looks like markup, so
    // both AutoText and RichText count here.
    const bool rich = label && Qt::mightBeRichText(text) && label->textFormat() != Qt::PlainText;
    if (label && (rich || label->wordWrap())) {
        QTextDocument document;
        document.setDefaultFont(w.font());
        // With a zero margin, idealWidth and the document height measure the text alone.
        document.setDocumentMargin(0);
        if (rich)
            document.setHtml(text);
        else
            document.setPlainText(text);
        // Only a word-wrapping label is given a text width. Wrapped text then grows taller rather
        // than wider, while unwrapped rich text is as wide as its longest line.
        if (label->wordWrap())
            document.setTextWidth(room.width());
        // Both sizes are rounded up, so an ideal width of 80.2 becomes 81 and no longer fits a
        // room of 80.
        return {document.toPlainText(),
                QSize(int(std::ceil(document.idealWidth())), int(std::ceil(document.size().height())))};
    }
    // The height is never less than one line of the font, even when the text's bounding box is
    // shorter. The width is the advance, not the ink.
    const int height = std::max(metrics.height(), metrics.boundingRect(text).height());
    return {text, QSize(metrics.horizontalAdvance(text), height)};
}

// Each control gives the text it shows now (for a combo, every item), plus the texts of each
// WidestTexts whose pattern matches anywhere in its object name. Empty texts and repeats are
// removed, so each text is reported once.
QStringList shownTexts(const QWidget &w, const std::vector<WidestTexts> &widest)
{
    QStringList texts;
    if (auto *label = qobject_cast<const QLabel *>(&w))
        texts << label->text();
    else if (auto *button = qobject_cast<const QAbstractButton *>(&w))
        texts << button->text();
    else if (auto *edit = qobject_cast<const QLineEdit *>(&w))
        texts << edit->text();
    else if (auto *group = qobject_cast<const GroupBox *>(&w))
        texts << group->Caption();
    else if (auto *combo = qobject_cast<const QComboBox *>(&w))
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i); // a pick must show in full too
    else if (auto *status = qobject_cast<const QStatusBar *>(&w))
        texts << status->currentMessage();
    for (const WidestTexts &more : widest)
        if (more.names.match(w.objectName()).hasMatch())
            texts << more.texts;
    texts.removeAll(QString());
    texts.removeDuplicates();
    return texts;
}

// Each family is tried alone at the control's pixel size, or at 11 pixels when the font is sized
// in points (pixelSize is then not positive). The family must also resolve to itself, so a glyph
// from a fallback font does not count.
bool canDraw(const QFont &font, char32_t character)
{
    QStringList families = font.families();
    if (families.isEmpty())
        families << font.family();
    for (const QString &family : families) {
        QFont single(family);
        // Point-sized fonts are probed at 11 pixels, since only whether the glyph exists is asked,
        // not its size.
        single.setPixelSize(font.pixelSize() > 0 ? font.pixelSize() : 11);
        if (QFontMetrics(single).inFontUcs4(character) && QFontInfo(single).family() == family)
            return true;
    }
    return false;
}

} // namespace

// A text is clipped when either dimension exceeds the room. The fault reads, for example, lbGain
// "Gain" needs 40x14, has 36x16.
QStringList ClippedCaptions(const QWidget &root, const std::vector<WidestTexts> &widest)
{
    QStringList clipped;
    for (const QWidget *w : visibleUnder(root)) {
        const std::optional<QSize> room = textRoom(*w);
        if (!room)
            continue;
        for (const QString &text : shownTexts(*w, widest)) {
            const Caption caption = measure(*w, text, *room);
            if (caption.needs.width() > room->width() || caption.needs.height() > room->height())
                clipped << QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
                               .arg(nameOf(*w), text)
                               .arg(caption.needs.width())
                               .arg(caption.needs.height())
                               .arg(room->width())
                               .arg(room->height());
        }
    }
    return clipped;
}

// The room only changes the result for a word-wrapping label. Controls with no room of their own
// use their whole size, so they are still checked for glyphs.
QStringList MissingGlyphs(const QWidget &root, const std::vector<WidestTexts> &widest)
{
    QStringList missing;
    for (const QWidget *w : visibleUnder(root)) {
        const QSize room = textRoom(*w).value_or(w->size());
        for (const QString &text : shownTexts(*w, widest)) {
            for (char32_t character : measure(*w, text, room).text.toUcs4()) {
                // Code points at or below the space, such as line breaks and the space itself,
                // have no glyph to check.
                if (character > 0x20 && !canDraw(w->font(), character)) {
                    missing << QStringLiteral("%1 \"%2\" has no glyph for U+%3 in %4")
                                   .arg(nameOf(*w), text)
                                   .arg(uint(character), 4, 16, QLatin1Char('0'))
                                   .arg(w->font().families().join(QLatin1Char(',')));
                    // Only the first missing character of each text is reported.
                    break;
                }
            }
        }
    }
    return missing;
}

// Every visible combo box is rendered with grab, and a small window at the centre of its arrow
// area is compared against that area's background colour.
QStringList UnmarkedComboBoxes(const QWidget &root)
{
    // The arrow is a few pixels across at the middle of the drop-down area;
    // anything there that stands out from the area's own colour is taken for
    // it. The area's edge, where its border line runs, is left out.
    constexpr int ArrowHalfWidth = 3;
    // The window spans 7 by 5 pixels, so at most 35 pixels can count as ink.
    constexpr int ArrowHalfHeight = 2;
    // A pixel counts as ink when the red, green and blue differences add up to at least this. For
    // example, white against mid grey (128) adds up to 381.
    constexpr int InkContrast = 120;
    // At least this many ink pixels must be present for the combo to count as showing an arrow.
    constexpr int InkPixels = 4;
    QStringList unmarked;
    for (const QWidget *w : visibleUnder(root)) {
        auto *combo = qobject_cast<const QComboBox *>(w);
        if (!combo)
            continue;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        // With all sub-controls set, the style places the arrow area where it paints it.
        option.subControls = QStyle::SC_All;
        const QRect area =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo);
        // grab renders the widget into a pixmap, and it is a non-const member, hence the cast.
        const QImage image = const_cast<QComboBox *>(combo)->grab().toImage();
        const QPoint c = area.center();
        // The background is sampled two pixels below the top of the arrow area, on its centre
        // column, which is clear of the border line.
        const QColor ground = image.pixelColor(c.x(), area.top() + 2);
        int ink = 0;
        for (int y = c.y() - ArrowHalfHeight; y <= c.y() + ArrowHalfHeight; ++y)
            for (int x = c.x() - ArrowHalfWidth; x <= c.x() + ArrowHalfWidth; ++x) {
                const QColor p = image.pixelColor(x, y);
                // The comparison gives 0 or 1, so ink counts the pixels that stand out.
                ink += std::abs(p.red() - ground.red()) + std::abs(p.green() - ground.green()) +
                           std::abs(p.blue() - ground.blue()) >=
                       InkContrast;
            }
        if (ink < InkPixels)
            unmarked << QStringLiteral("%1 shows no drop-down arrow").arg(nameOf(*w));
    }
    return unmarked;
}

// Each visible widget is treated in turn as a parent of its direct widget children that are
// visible relative to the root. Geometries are in the parent's coordinates, so they can be
// compared with its rect.
QStringList OverlapsAndOverhangs(const QWidget &root, const OverlapByDesign &byDesign)
{
    QStringList faults;
    for (const QWidget *parent : visibleUnder(root)) {
        QList<const QWidget *> children;
        for (const QObject *object : parent->children()) {
            auto *child = qobject_cast<const QWidget *>(object);
            if (child && !child->isWindow() && child->isVisibleTo(&root))
                children.append(child);
        }
        for (qsizetype i = 0; i < children.size(); ++i) {
            const QWidget &a = *children[i];
            // The whole child must lie inside the parent; a child one pixel past the edge is
            // reported.
            if (!parent->rect().contains(a.geometry()))
                faults << QStringLiteral("%1 reaches outside %2").arg(nameOf(a), nameOf(*parent));
            // Each pair is compared once, with a being the earlier child in children() order.
            // byDesign is called in that order only.
            for (qsizetype j = i + 1; j < children.size(); ++j) {
                const QWidget &b = *children[j];
                if (a.geometry().intersects(b.geometry()) && !(byDesign && byDesign(a, b)))
                    faults << QStringLiteral("%1 overlaps %2").arg(nameOf(a), nameOf(b));
            }
        }
    }
    return faults;
}

} // namespace marlo::test
