#pragma once
// A user paging down with the vertical bar's mouse: clicks on the track just below the thumb
// while any track is left below it, then on the lower arrow up to the bar's end. The thumb can
// reach the foot of its track a little before the bar's end, which the arrow then goes. After
// each click `look` notes what the window shows. Gives the number of clicks on the track.
#include "controls/QelVerticalScroll.h"

#include <QTest>
#include <functional>

inline int PageToTheEndByTrack(QelVerticalScroll& bar, int mostClicks, const std::function<void()>& look)
{
    const int x = bar.width() / 2;
    int trackClicks = 0;
    for (int click = 0; click < mostClicks && bar.Value() < bar.ValueMax(); ++click) {
        const int belowThumb = bar.ThumbTop() + bar.ThumbHeight() + 8;
        const bool onTrack = belowThumb < bar.height() - VerticalScrollMath::ArrowRows;
        QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(x, onTrack ? belowThumb : bar.height() - 10));
        trackClicks += onTrack ? 1 : 0;
        look();
    }
    return trackClicks;
}
