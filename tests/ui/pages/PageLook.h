#pragma once
// What a page test needs to judge a page's look without a person: a host
// the size of the main area dressed like the application, the two language
// tables behind the lookup the pages use, a list of visible captions that do
// not fit their control, visible siblings that overlap or stick out of their
// parent, and a PNG of the page for a person to look at.
#include "LanguageLookup.h"
#include "LanguageTable.h"
#include "TableLookup.h"
#include "controls/Theme.h"
#include "curves/controls/FFTDrawControl.h"
#include "pages/PageGeometry.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

#include <memory>

namespace marlo::pagelook {

using TableLookup = test::TableLookup;

// The main area at the design size, with the application's font and style
// sheet, so captions are measured as they are shown.
inline std::unique_ptr<QWidget> MakeHost()
{
    auto host = std::make_unique<QWidget>();
    host->setObjectName(QStringLiteral("rzgMain"));
    host->setFont(theme::UiFont());
    host->setStyleSheet(theme::StyleSheet());
    host->resize(pagegeometry::MainArea.size());
    host->setAttribute(Qt::WA_DontShowOnScreen);
    return host;
}

inline QString Describe(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// Widgets whose children belong to the widget itself and are judged by its
// own tests.
inline bool IsComposite(const QWidget *w)
{
    return qobject_cast<const QComboBox *>(w) || qobject_cast<const QLineEdit *>(w) ||
           qobject_cast<const FFTDrawControl *>(w) || qobject_cast<const QAbstractButton *>(w);
}

// True when `w` and every ancestor up to `root` are shown, and no ancestor
// is a composite control.
inline bool Judged(const QWidget *w, const QWidget *root)
{
    if (w->isHidden())
        return false;
    for (const QWidget *p = w->parentWidget(); p && p != root; p = p->parentWidget())
        if (p->isHidden() || IsComposite(p))
            return false;
    return true;
}

// The width a caption may take inside a control, or -1 for controls that
// show no caption of their own.
inline int CaptionRoom(const QWidget *w)
{
    constexpr int PaintedButtonInset = 8; // the editor's buttons paint their text inset on both sides
    if (auto *radio = qobject_cast<const QRadioButton *>(w)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        return radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio).width();
    }
    if (auto *box = qobject_cast<const QCheckBox *>(w)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        return box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width();
    }
    if (auto *push = qobject_cast<const QPushButton *>(w)) {
        QStyleOptionButton option;
        option.initFrom(push);
        option.text = push->text();
        return push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push).width();
    }
    if (qobject_cast<const QAbstractButton *>(w))
        return w->width() - PaintedButtonInset;
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->contentsRect().width();
    if (auto *edit = qobject_cast<const QLineEdit *>(w)) {
        constexpr int LineEditMargin = 2; // QLineEdit keeps this free on both sides of its text
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        return edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width() - 2 * LineEditMargin;
    }
    if (auto *combo = qobject_cast<const QComboBox *>(w)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        return combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
    }
    return -1;
}

inline QStringList CaptionsOf(const QWidget *w)
{
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return {button->text()};
    if (auto *label = qobject_cast<const QLabel *>(w))
        return {label->text()};
    if (auto *edit = qobject_cast<const QLineEdit *>(w))
        return {edit->text()};
    if (auto *combo = qobject_cast<const QComboBox *>(w)) {
        QStringList items; // every item: a pick must show in full too
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }
    return {};
}

// Every visible caption under `root` that is wider or taller than the room
// its control gives it, as "name: text (needs n, has m)".
inline QStringList ClippedCaptions(const QWidget *root)
{
    QStringList faults;
    for (const QWidget *w : root->findChildren<const QWidget *>()) {
        if (!Judged(w, root))
            continue;
        const int room = CaptionRoom(w);
        if (room < 0)
            continue;
        const QFontMetrics metrics(w->font());
        for (const QString &caption : CaptionsOf(w)) {
            if (caption.isEmpty())
                continue;
            const int needs = metrics.horizontalAdvance(caption);
            if (needs > room)
                faults << QStringLiteral("%1: \"%2\" needs %3 px, has %4").arg(Describe(w), caption).arg(needs).arg(room);
            if (metrics.height() > w->height())
                faults << QStringLiteral("%1: \"%2\" is %3 px high, has %4")
                              .arg(Describe(w), caption)
                              .arg(metrics.height())
                              .arg(w->height());
        }
    }
    return faults;
}

// Visible siblings that overlap, and visible widgets that reach outside
// their parent, under `root` (the insides of composite controls left out;
// the band table's cells are judged like any others).
inline QStringList OverlapsAndOverhangs(const QWidget *root)
{
    QStringList faults;
    QList<const QWidget *> parents{root};
    for (const QWidget *w : root->findChildren<const QWidget *>())
        if (!IsComposite(w) && Judged(w, root))
            parents << w;
    for (const QWidget *parent : parents) {
        QList<const QWidget *> shown;
        for (const QWidget *child : parent->findChildren<const QWidget *>(Qt::FindDirectChildrenOnly))
            if (!child->isHidden() && !child->isWindow())
                shown << child;
        for (qsizetype i = 0; i < shown.size(); ++i) {
            if (!parent->rect().contains(shown[i]->geometry()))
                faults << QStringLiteral("%1 reaches outside %2").arg(Describe(shown[i]), Describe(parent));
            for (qsizetype j = i + 1; j < shown.size(); ++j)
                if (shown[i]->geometry().intersects(shown[j]->geometry()))
                    faults << QStringLiteral("%1 overlaps %2").arg(Describe(shown[i]), Describe(shown[j]));
        }
    }
    return faults;
}

// Where the PNGs go: $MARLO_SCREENSHOT_DIR, else the build's screenshot
// folder.
inline QString ScreenshotDir()
{
    const QString dir = qEnvironmentVariable("MARLO_SCREENSHOT_DIR", QStringLiteral(MARLO_SCREENSHOT_DIR));
    QDir().mkpath(dir);
    return dir;
}

} // namespace marlo::pagelook
