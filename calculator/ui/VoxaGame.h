#pragma once
// The two digit-shooting games, without the window: digits march in from the right, one per
// tick, faster and faster; a shot at the leftmost digit removes it (the first game) or every
// digit of its value (the second); 35 digits end the game. The random source is handed in,
// so that tests deal the digits they want; the program's never changes its seed, so every run
// deals the same digits.
#include "calculator/engine/CalculatorSettingsFile.h"

#include <QString>
#include <functional>
#include <optional>

class VoxaGame {
public:
    // Numbers in [0, 1).
    using RandomSource = std::function<double()>;
    static constexpr int FullDisplay = 35;
    static constexpr int StartInterval = 1000;  // ms
    static constexpr int TablePlaces = 20;

    explicit VoxaGame(RandomSource random);
    // The program's random source: the same sequence on every run.
    static RandomSource FixedSequence();

    // Index 0 the first game, 1 the second. The digits on display stay.
    void Start(int index);
    // The timer's tick: shortens the interval, then deals a digit; true when the display was
    // already full, which ends the game.
    bool Tick();
    // Shots of a key (its key code: 48 + d or 96 + d) or a keypad button (its index); false when
    // nothing was removed.
    bool ShootKey(int keyCode);
    bool ShootKeypad(int index);
    // Ends the game: the digits go and the kind becomes 0.
    void End();

    int Kind() const { return kind_; }  // 0 no game, 1 the first, 4 the second
    bool Running() const { return kind_ > 0; }
    int Interval() const { return interval_; }
    const QString& Digits() const { return digits_; }
    int Score() const { return score_; }
    int ScoreBase() const { return scoreBase_; }
    QString GameOverText() const;

private:
    bool Shoot(int digit);

    RandomSource random_;
    int kind_ = 0;
    int interval_ = StartInterval;
    QString digits_;
    int score_ = 0;
    int scoreBase_ = 0;
};

// Places `score` in the table of slots base .. base + 19 (place 1 highest): below place 20 it
// gets none; otherwise it goes above every equal score, the entries below move down and the
// one at place 20 drops out. The place (1..20) it took, its slot holding the score and no
// name yet. Scores beyond 16 bits are stored as the nearest 16-bit number.
std::optional<int> PlaceScore(std::array<HighScore, HighScoreSlots>& table, int base, int score);
