#pragma once
// What both band tables share: one row per equaliser band with its number,
// frequency, Q and gain boxes, a type list and a bypass button. The values of
// all 50 bands are held as data; widgets exist only for the rows shown.
// The code lies in PeqTableBase.cpp (state and values), PeqTableRows.cpp
// (widgets and layout) and PeqTableEntry.cpp (typed entry and clicks).
#include "curves/controls/FloatText.h"
#include "curves/response/PeqBandSource.h"

#include <QColor>
#include <QFrame>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace marlo {

class PeqTableBase : public QFrame, public PeqBandSource
{
    Q_OBJECT

public:
    static constexpr int MaxBands = 50;
    static constexpr int DefaultWidth = 490;
    static constexpr int DefaultHeight = 420;

    ~PeqTableBase() override;

    // --- properties -----------------------------------------------------
    bool GetUpdownVisable() const { return FUpdownVisable; }
    void SetUpdownVisable(bool v);
    bool GetTitleVisable() const { return FTitleVisable; }
    void SetTitleVisable(bool v);
    int GetTopBottomSpace() const { return FTopBottomSpace; }
    void SetTopBottomSpace(int v) { FTopBottomSpace = v & 0xFF; }  // held in a byte
    int GetChannelNumber() const override { return FChannelNumber; }
    void SetChannelNumber(int n);
    QColor GetLabelColor() const { return FLabelColor; }
    void SetLabelColor(const QColor &c);
    QColor GetEditBackColor() const { return FEditBackColor; }
    void SetEditBackColor(const QColor &c);
    QColor GetBypassBackColor() const { return FBypassBackColor; }
    void SetBypassBackColor(const QColor &c);

    // The caller's number for the table (its channel).
    int GetTag() const { return FTag; }
    void SetTag(int tag) { FTag = tag; }

    // --- band values ----------------------------------------------------
    double GetFreqValue(int band) const override;
    double GetQValue(int band) const override;
    double GetGainValue(int band) const override;
    int GetTypeValue(int band) const override;
    bool GetBypassValue(int band) const override;
    void SetFreqValue(int band, double hz);
    void SetQValue(int band, double qStep);
    void SetGainValue(int band, double db);
    void SetTypeValue(int band, int type);
    void SetBypassValue(int band, bool bypass);
    void SetEqParamValue(int band, double freqHz, double qStep, double gainDb, int type, bool bypass);

    // Positions as the table holds them.
    int FreqPosition(int band) const { return FFreqPos[idx(band)]; }
    int QPosition(int band) const { return FQPos[idx(band)]; }
    int GainPosition(int band) const { return FGainPos[idx(band)]; }

    // --- current band ---------------------------------------------------
    int GetNowIndex() const { return FNowIndex; }
    int GetPreviousIndex() const { return FPreviousIndex; }
    void SetNowIndex(int band);
    void SetColor(int band, const QColor &colour);

    // --- captions -------------------------------------------------------
    void SetEqTypeString(const QString &text, int index);
    void SetBypassString(const QString &text);
    void ChangeLanguage();

    // --- layout and change ----------------------------------------------
    void RePaint();
    virtual void Change();

    // Texts and colours as shown (for rows not shown: as they would be).
    QString FreqText(int band) const { return FFreqText[idx(band)]; }
    QString QText(int band) const { return FQText[idx(band)]; }
    QString GainText(int band) const { return FGainText[idx(band)]; }
    QColor BoxFontColor(int band) const { return FBoxColor[idx(band)]; }
    QColor BypassButtonColor(int band) const { return FBypassColor[idx(band)]; }
    QColor BandNumberColor(int band) const;
    // The row's widgets, or null while the row is not shown.
    QLineEdit *FrequencyBox(int band) const;
    QLineEdit *QBox(int band) const;
    QLineEdit *GainBox(int band) const;
    QComboBox *TypeBox(int band) const;
    QPushButton *BypassButton(int band) const;
    QLabel *BandNumberLabel(int band) const;

signals:
    void changed();
    void editMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    // The wheel over a type list; set *handled to keep the list from moving.
    void peqTypeMouseWheel(QComboBox *sender, Qt::KeyboardModifiers shift, int delta, QPoint pos, bool *handled);

protected:
    PeqTableBase(const QStringList &typeNames, const QString &bypassName, QWidget *parent);

    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Row;
    enum class Box { Freq, Q, Gain };

    // A band's type before anything gave it one: read as none selected (-1),
    // laid out as the first type.
    static constexpr int NoTypeYet = -2;

    static int idx(int band) { return band < 0 ? 0 : (band >= MaxBands ? MaxBands - 1 : band); }
    static bool inRange(int band) { return band >= 0 && band < MaxBands; }

    // PeqTableBase.cpp: state
    void moveNow(int band);
    bool changeConnected() const;
    QColor bypassColourOf(int band) const;  // what the band's flag asks for
    void showBypassColour(int band);

    // PeqTableRows.cpp: widgets and layout
    const Row *row(int band) const;  // null while the row is not shown
    Row *ensureRow(int band);
    void applyRow(int band);
    void refreshCaptions(Row &r, int selectedType);
    QStringList typeCaptions() const;
    QString bypassCaption() const;
    void setBoxColor(int band, const QColor &c);
    void showText(int band, Box box, const QString &text);

    // PeqTableEntry.cpp: typed entry and clicks
    void frequencyEntry(int band);
    void qEntry(int band, bool onEnter);
    void gainEntry(int band);
    void bypassClick(int band);
    void typeChanged(int band, int index);
    void restoreCaret(QLineEdit *box);

    QStringList FCaptions;  // type captions, then the bypass caption
    int FTypeCount;

    std::array<int, MaxBands> FFreqPos{};
    std::array<int, MaxBands> FQPos{};
    std::array<int, MaxBands> FGainPos{};
    std::array<int, MaxBands> FType{};
    std::array<unsigned char, MaxBands> FBypassFlags{};
    std::array<QString, MaxBands> FFreqText, FQText, FGainText;
    std::array<QColor, MaxBands> FBoxColor, FBypassColor;
    std::array<std::unique_ptr<Row>, MaxBands> FRows;
    std::array<QLabel *, 6> FTitles{};

    bool FTitleVisable = false;
    bool FUpdownVisable = false;
    int FTopBottomSpace = 15;
    int FChannelNumber = 50;
    QColor FLabelColor = Qt::black;
    QColor FEditBackColor = Qt::black;
    QColor FBypassBackColor = Qt::black;
    // A table counts as laid out at its initial size: rows appear with the
    // first size change.
    int FLaidOutWidth = DefaultWidth;
    int FLaidOutHeight = DefaultHeight;
    int FNowIndex = 0;
    int FPreviousIndex = 0;
    QColor FNormalFontColor = Qt::black;
    bool FUpdatingWidgets = false;  // set while the table itself fills its widgets
    bool FSuppressChange = false;
    int FTag = 0;
};

} // namespace marlo
