#pragma once
// One of the thirteen pages of the main area: an upper group `rzgFft`+P with
// the page's plot or drawing and a lower group `rzgParam`+P with its
// parameters. A page only builds and holds its controls; the editors connect
// to them and the main window switches between pages.
#include <QWidget>

namespace marlo {

class GroupBox;
class LanguageLookup;

// PageIndex: the Tag of the page buttons and the value of the current page.
enum PageIndex : int {
    PageInA = 0,
    PageInB = 1,
    PageOut1 = 2,
    PageOut2 = 3,
    PageOut3 = 4,
    PageOut4 = 5,
    PageComp = 6,
    PageDelay = 7,
    PageGain = 8,
    PageMatrix = 9,
    PageGate = 10,
    PageLimit = 11,
    PageGeq = 12,
    PageCount = 13,
};

class Page : public QWidget
{
    Q_OBJECT
public:
    // `groupSuffix` ends the group names: "InA".."Out4", "Comp", "Delay",
    // "Gain", "Matrix", "Gate", "Limit", "Geq".
    Page(QWidget *parent, int pageIndex, const QString &groupSuffix);

    int Index() const { return m_index; }
    GroupBox *rzgFft() const { return m_rzgFft; }
    GroupBox *rzgParam() const { return m_rzgParam; }

    // Writes this page's language-dependent captions.
    virtual void ApplyLanguage(const LanguageLookup &texts);

private:
    int m_index;
    GroupBox *m_rzgFft;
    GroupBox *m_rzgParam;
};

// The group suffix of a page: "InA".."Out4", "Comp", ... "Geq".
QString PageGroupSuffix(int pageIndex);

} // namespace marlo
