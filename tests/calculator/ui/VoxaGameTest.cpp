/*
 * Tests for VoxaGame that use a scripted random source, so each dealt digit is known in advance.
 * Dealing turns a string of digits into a queue of random values, and Playing starts a game and
 * ticks once per digit so the display holds them. The tests check how the tick interval shrinks to
 * a floor, and how shooting by key code or keypad index removes digits and raises the score. They
 * also check when a full display ends the game, and where PlaceScore puts a new score in a
 * high-score table that holds both games' places.
 */
#include "calculator/ui/VoxaGame.h"

#include <gtest/gtest.h>
#include <deque>

namespace {

// Deals the given digits, then zeros.
VoxaGame::RandomSource Dealing(const QString& digits) {
    // The queue sits behind a shared pointer so every copy of the returned function draws from the
    // same digits.
    auto queue = std::make_shared<std::deque<int>>();
    for (QChar c : digits) queue->push_back(c.digitValue());
    return [queue] {
        if (queue->empty()) return 0.0;
        const int d = queue->front();
        queue->pop_front();
        // Digit d is dealt as the middle of its ninth of the range, e.g. 3 gives 3.5 / 9, about
        // 0.389; once the queue is empty every draw is 0.0.
        return (d + 0.5) / 9.0;
    };
}

VoxaGame Playing(int index, const QString& digits) {
    VoxaGame game(Dealing(digits));
    game.Start(index);
    // One tick per dealt digit, so "3531" leaves four digits shown.
    for (int i = 0; i < digits.size(); ++i) game.Tick();
    return game;
}

TEST(VoxaGameTest, TicksSpeedUpToTheirFloor) {
    const struct { int index; int ticks; int interval; } cases[] = {
        {0, 1, 999}, {0, 989, 11}, {0, 990, 10}, {0, 2000, 10},
        {1, 1, 996}, {1, 247, 12}, {1, 248, 8}, {1, 1000, 8},
    };
    for (const auto& c : cases) {
        VoxaGame game(Dealing({}));
        game.Start(c.index);
        // Kind follows the index: 1 for index 0, 4 for index 1.
        EXPECT_EQ(game.Kind(), 3 * c.index + 1);
        // The first 34 ticks go unanswered; a display of 35 digits is full, and a tick after that
        // ends the game.
        for (int i = 0; i < c.ticks && i < 34; ++i) game.Tick();
        for (int i = 34; i < c.ticks; ++i) {
            game.Tick();
            game.ShootKeypad(0);  // keeps the display from filling
        }
        // Index 0 reaches its floor of 10 at tick 990 and index 1 its floor of 8 at tick 248;
        // further ticks leave the interval there.
        EXPECT_EQ(game.Interval(), c.interval) << c.index << " " << c.ticks;
    }
}

TEST(VoxaGameTest, TheFirstGameRemovesTheLeftmostDigitTheSecondEveryOneOfIt) {
    VoxaGame first = Playing(0, QStringLiteral("3531"));
    // 48 + 3 is the key code of the digit 3 on the main keys.
    EXPECT_TRUE(first.ShootKey(48 + 3));
    EXPECT_EQ(first.Digits(), QStringLiteral("531"));
    EXPECT_EQ(first.Score(), 1);

    VoxaGame second = Playing(1, QStringLiteral("3531"));
    EXPECT_TRUE(second.ShootKey(96 + 3));  // the numeric keypad's 3
    // The second game removes both 3s from "3531", where the first game removed only the leading
    // one.
    EXPECT_EQ(second.Digits(), QStringLiteral("51"));
    EXPECT_EQ(second.Score(), 1);
    EXPECT_EQ(second.ScoreBase(), 20);

    // Only the leftmost digit counts, by key or keypad index.
    EXPECT_FALSE(second.ShootKey(48 + 1));
    EXPECT_FALSE(second.ShootKeypad(12));  // the "+" key
    EXPECT_TRUE(second.ShootKeypad(5));
    EXPECT_EQ(second.Digits(), QStringLiteral("1"));
    EXPECT_EQ(second.Score(), 2);
}

TEST(VoxaGameTest, NothingToShootBeforeTheFirstTickAndTheGameEndsAfter35Digits) {
    VoxaGame game(Dealing(QStringLiteral("7")));
    game.Start(0);
    EXPECT_FALSE(game.ShootKey(48 + 0));
    EXPECT_EQ(game.Score(), 0);
    // Each of the first 35 ticks returns false; "7" is dealt first, then the source's zeros.
    for (int i = 0; i < VoxaGame::FullDisplay; ++i) EXPECT_FALSE(game.Tick());
    EXPECT_EQ(game.Digits().size(), 35);
    // The 36th tick, with the display full, reports the invasion.
    EXPECT_TRUE(game.Tick());
    EXPECT_EQ(game.GameOverText(), QStringLiteral("Invaded / Score : 0"));
    // End clears the display and stops the game, so later shots are refused.
    game.End();
    EXPECT_FALSE(game.Running());
    EXPECT_TRUE(game.Digits().isEmpty());
    EXPECT_FALSE(game.ShootKeypad(7));
}

TEST(VoxaGameTest, ScoresTakeTheirPlaceAboveEqualOnes) {
    std::array<HighScore, HighScoreSlots> table{};
    // A new, empty table: even 0 takes place 1.
    EXPECT_EQ(PlaceScore(table, 0, 0), 1);

    for (int place = 1; place <= 20; ++place)
        table[static_cast<size_t>(20 + place - 1)] = HighScore{QString::number(place), static_cast<int16_t>(50 - place)};
    table[38].score = 12;
    table[39].score = 7;
    // 9 beats the 7 in the last place, so it takes place 20 with no name yet and the 7 drops out.
    EXPECT_EQ(PlaceScore(table, 20, 9), 20);
    EXPECT_EQ(table[39], (HighScore{std::nullopt, 9}));
    // 12 ties with place 19's 12 and goes above it; the old 12 drops to place 20 and the 9 falls
    // off the table.
    EXPECT_EQ(PlaceScore(table, 20, 12), 19);
    EXPECT_EQ(table[39], (HighScore{QStringLiteral("19"), 12}));  // the old 12 moved down
    EXPECT_EQ(table[38].score, 12);
    EXPECT_FALSE(PlaceScore(table, 20, 5).has_value());  // below every place
    EXPECT_EQ(PlaceScore(table, 20, 100000), 1);
    // The stored score is held at 32767, the largest int16_t.
    EXPECT_EQ(table[20].score, 32767);
    EXPECT_EQ(table[0].score, 0);  // the other game's table is untouched
}

}  // namespace
