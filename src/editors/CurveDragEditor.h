#pragma once
// Editing on a channel's response plot: a band's marker dragged moves the
// band's frequency and gain, the "HPF" and "LPF" markers the crossover
// frequencies. Each handled move stores and sends at once (one record); the
// band's curve follows on the next turn of the message loop. Without a drag
// the pointer is a cross over a marker. The Gain page's plots take the same
// events for InA but draw no markers, so nothing there can be grabbed.
//
// Positions are taken from the plot control itself (where its plot area
// starts, its size and its axis range), so a marker stays under the pointer
// whatever the control's layout.
#include <Qt>

namespace marlo {

class DeferredRedrawTimer;
class EditorHost;
class FFTDrawControl;
class PeqTableBase;

class CurveDragEditor
{
public:
    // Handles 0..30 are bands, 31 the high-pass and 32 the low-pass filter.
    static constexpr int HighPassHandle = 31;
    static constexpr int LowPassHandle = 32;

    explicit CurveDragEditor(EditorHost &host) : m_host(host) {}

    void fftDrawInAMouseDown(FFTDrawControl *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                             int y);
    // A drag lives while the left button is held: a move without it (its
    // release went elsewhere) ends the drag as the release does, and only
    // hovers.
    void fftDrawInAMouseMove(FFTDrawControl *sender, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x,
                             int y);
    void fftDrawInAMouseUp(FFTDrawControl *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void tmMouseEqCurveTimer(DeferredRedrawTimer *sender);

    // Whether handle `handle` lies under (x, y) of the plot: within 5 pixels
    // across (both sides scaled by `factor`) and 2 dB in level.
    static bool IsHit(const FFTDrawControl &plot, const PeqTableBase &table, int handle, double factor, int x, int y);

private:
    // The handles drawn on the plot, highest first: the two crossover
    // filters, then the bands the channel has; none on a plot that is not
    // the channel's own.
    int drawnHandles(const FFTDrawControl &plot, const PeqTableBase &table, int channel, int *handles) const;
    void dragBand(FFTDrawControl &plot, PeqTableBase &table, int channel, int band, double frequency, int y);
    void dragCrossover(PeqTableBase &table, int channel, bool highPass, double frequency);

    EditorHost &m_host;
};

} // namespace marlo
