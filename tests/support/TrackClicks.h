#pragma once
// A user paging down with the vertical bar's mouse: clicks on the track just below the thumb
// while any track is left below it, then on the lower arrow up to the bar's end. The thumb can
// reach the foot of its track a little before the bar's end, which the arrow then goes. After
// each click `look` notes what the window shows. Gives the number of clicks on the track.
#include "controls/QelVerticalScroll.h"

#include <QTest>
#include <functional>
#include <optional>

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

// The middle row of the track below or above the thumb, where a press pages; none once the
// thumb stands at that end of the track.
inline std::optional<int> TrackBelowThumb(const QelVerticalScroll& bar)
{
    const int first = bar.ThumbTop() + bar.ThumbHeight() + 2;
    const int last = bar.height() - VerticalScrollMath::DownArrowRows - 1;
    return first <= last ? std::optional<int>((first + last) / 2) : std::nullopt;
}

inline std::optional<int> TrackAboveThumb(const QelVerticalScroll& bar)
{
    const int last = bar.ThumbTop() - 1;
    constexpr int first = VerticalScrollMath::ArrowRows;
    return first <= last ? std::optional<int>((first + last) / 2) : std::nullopt;
}

// A user paging with the track alone: clicks where `where` finds track until it finds none or
// a click moves nothing; after each click `look` notes what the window shows. Gives the clicks.
inline int ClickTrackWhileAny(QelVerticalScroll& bar,
                              const std::function<std::optional<int>(const QelVerticalScroll&)>& where,
                              const std::function<void()>& look = [] {})
{
    int clicks = 0;
    for (std::optional<int> y = where(bar); y; y = where(bar)) {
        const int32_t before = bar.Value();
        QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar.width() / 2, *y));
        ++clicks;
        look();
        if (bar.Value() == before)
            break;
    }
    return clicks;
}
