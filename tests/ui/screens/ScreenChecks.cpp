/*
 * Three page checks that each walk the widgets under a root that are visible to it and have a
 * nonzero size. ClippedCaptions and MissingGlyphs share captionsOf, which maps each kind of
 * control to the texts it shows and the width each text may take. OverlappingSiblings instead
 * compares the rectangles of shown direct children, one parent at a time, and skips any pair where
 * either name matches a fixed pattern. Each check returns one line per finding, so an empty list
 * means the page passed.
 */
#include "ScreenChecks.h"

#include "controls/BmpButton.h"
#include "controls/VrButtons.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>

namespace marlo::test {

namespace {

// Room a button's frame and a radio's indicator take from its text.
constexpr int ButtonPadding = 4;
constexpr int RadioIndicator = 20;
// Taken from a combo box's width to give the room that each of its item texts has.
constexpr int ComboArrow = 22;

// isVisibleTo judges visibility relative to root, so a page can be checked as long as nothing
// between it and root is hidden; a widget of zero width or height cannot show text and is left
// out.
bool shown(const QWidget &widget, const QWidget &root)
{
    return widget.isVisibleTo(&root) && widget.width() > 0 && widget.height() > 0;
}

QString nameOf(const QWidget &widget)
{
    return widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className())
                                         : widget.objectName();
}

// Every text a control shows, with the width it has for it.
struct Caption
{
    QString text;
    int room;
};

// The order of the casts matters. A QRadioButton is also a QAbstractButton, so it must be caught
// first, or it would be given button padding instead of its indicator's room.
QList<Caption> captionsOf(const QWidget &widget)
{
    if (auto *label = qobject_cast<const QLabel *>(&widget)) {
        // Word-wrapped and rich-text labels (any '<' counts) are skipped, because a single-line
        // advance says nothing about whether they fit.
        if (label->wordWrap() || label->text().contains(QLatin1Char('<')))
            return {};
        return {{label->text(), label->contentsRect().width()}};
    }
    if (auto *radio = qobject_cast<const QRadioButton *>(&widget))
        return {{radio->text(), radio->width() - RadioIndicator}};
    // Every item is checked, not only the current one, and all items get the same room.
    if (auto *combo = qobject_cast<const QComboBox *>(&widget)) {
        QList<Caption> items;
        for (int i = 0; i < combo->count(); ++i)
            items.append({combo->itemText(i), combo->width() - ComboArrow});
        return items;
    }
    if (auto *button = qobject_cast<const QAbstractButton *>(&widget))
        return {{button->text(), button->width() - 2 * ButtonPadding}};
    // A line edit is given the same room as a button's text: 2 * 4 px less than its width.
    if (auto *box = qobject_cast<const QLineEdit *>(&widget))
        return {{box->text(), box->width() - 2 * ButtonPadding}};
    return {};
}

QList<const QWidget *> visibleWidgets(const QWidget &root)
{
    QList<const QWidget *> widgets;
    for (const QWidget *widget : root.findChildren<const QWidget *>()) {
        if (shown(*widget, root))
            widgets.append(widget);
    }
    return widgets;
}

// Each family in the font's list is tried on its own, at the font's pixel size. When the size is
// given in points, pixelSize() is not positive and 11 px is used. A family counts only if
// QFontInfo reports that exact family, so a substituted fallback font that happens to have the
// character does not count as drawing it.
bool canDraw(const QFont &font, char32_t character)
{
    QStringList families = font.families();
    if (families.isEmpty())
        families << font.family();
    for (const QString &family : families) {
        QFont single(family);
        single.setPixelSize(font.pixelSize() > 0 ? font.pixelSize() : 11);
        if (QFontMetrics(single).inFontUcs4(character) && QFontInfo(single).family() == family)
            return true;
    }
    return false;
}

// Controls that lie on one another by design: a text over its cell or line,
// a handle on its line, the preset bar over the main area's foot, the two
// inputs' graphic-equaliser groups stacked (the shown one in front), and the
// routing drawing, whose right edge meets the output rows.
const QRegularExpression &designedOverlap()
{
    static const QRegularExpression pairs(QStringLiteral(
        "^(lbMatrix\\w+|spMatrix\\w+|lbDelayLine\\w+|imDelay\\w+|lbFftDelayTime\\w+|lbDelayShow\\w+"
        "|im\\w+Base|pageStack|plFftDelay\\w+|lbFftDelay\\w+|rzgPreset|pbMatrix|rzgGeqIn\\w|rzgFftGeqIn\\w)$"));
    return pairs;
}

} // namespace

// One entry per caption that is wider than its room or whose font height exceeds the widget's
// height. Both reasons share one message that shows widths only: a text needing 60 px in 55 px of
// room reads "name \"text\" needs 60 has 55".
QStringList ClippedCaptions(const QWidget &root)
{
    QStringList clipped;
    for (const QWidget *widget : visibleWidgets(root)) {
        const QFontMetrics metrics(widget->font());
        for (const Caption &caption : captionsOf(*widget)) {
            if (caption.text.isEmpty())
                continue;
            const int needed = metrics.horizontalAdvance(caption.text);
            if (needed > caption.room || metrics.height() > widget->height())
                clipped << QStringLiteral("%1 \"%2\" needs %3 has %4")
                               .arg(nameOf(*widget), caption.text)
                               .arg(needed)
                               .arg(caption.room);
        }
    }
    return clipped;
}

QStringList MissingGlyphs(const QWidget &root)
{
    QStringList missing;
    for (const QWidget *widget : visibleWidgets(root)) {
        for (const Caption &caption : captionsOf(*widget)) {
            for (char32_t character : caption.text.toUcs4()) {
                // Space and control characters (0x20 and below) are ignored. The break stops at
                // the first character that cannot be drawn, so each caption is listed at most
                // once, together with the font families it was tried against.
                if (character > 0x20 && !canDraw(widget->font(), character)) {
                    missing << QStringLiteral("%1 \"%2\" (%3)")
                                   .arg(nameOf(*widget), caption.text, widget->font().families().join(QLatin1Char(',')));
                    break;
                }
            }
        }
    }
    return missing;
}

QStringList OverlappingSiblings(const QWidget &root)
{
    QStringList overlapping;
    const QList<const QWidget *> widgets = visibleWidgets(root);
    // The root is added to the parents so its own direct children are compared too; children of a
    // hidden widget are never compared.
    for (const QWidget *parent : widgets + QList<const QWidget *>{&root}) {
        QList<const QWidget *> children;
        for (const QObject *child : parent->children()) {
            auto *widget = qobject_cast<const QWidget *>(child);
            if (widget && !widget->isWindow() && shown(*widget, root))
                children.append(widget);
        }
        for (int i = 0; i < children.size(); ++i) {
            // Starting j after i compares each pair once, in child order. Only intersection is
            // judged here, not whether a child reaches outside its parent.
            for (int j = i + 1; j < children.size(); ++j) {
                const QWidget &a = *children[i];
                const QWidget &b = *children[j];
                if (!a.geometry().intersects(b.geometry()))
                    continue;
                // The pattern is anchored at both ends, so a name must match it whole. A match on
                // either side exempts the pair, which means a matching widget is never reported
                // against anything.
                if (designedOverlap().match(a.objectName()).hasMatch() ||
                    designedOverlap().match(b.objectName()).hasMatch())
                    continue;
                overlapping << nameOf(a) + QStringLiteral(" x ") + nameOf(b);
            }
        }
    }
    return overlapping;
}

} // namespace marlo::test
