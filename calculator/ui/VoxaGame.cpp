/*
 * Keeps the digit games' state apart from any window. Start sets the kind and resets the interval
 * and score. Each Tick shortens the interval and deals a digit from the random source that was
 * handed in. Shots remove digits and count score, and End clears the display. PlaceScore slots a
 * final score into the high-score table.
 */
#include "calculator/ui/VoxaGame.h"

#include <algorithm>
#include <random>

namespace {
constexpr int ShortestInterval = 10;
constexpr int MainKeyboardDigit0 = 48;
constexpr int NumericPadDigit0 = 96;
}  // namespace

VoxaGame::VoxaGame(RandomSource random) : random_(std::move(random)) {}

VoxaGame::RandomSource VoxaGame::FixedSequence() {
    auto engine = std::make_shared<std::mt19937>(5489u);
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

void VoxaGame::Start(int index) {
    // Index 0 gives kind 1 and index 1 gives kind 4; the kind is also the milliseconds each tick
    // takes off the interval, and the second game's scores start 20 slots into the table.
    kind_ = 3 * index + 1;
    interval_ = StartInterval;
    score_ = 0;
    scoreBase_ = index == 1 ? TablePlaces : 0;
}

bool VoxaGame::Tick() {
    // The interval shrinks only while above 10: from 1000 the first game stops at 10, the second
    // at 8.
    if (interval_ > ShortestInterval) interval_ -= kind_;
    if (digits_.size() >= FullDisplay) return true;
    // 9.0 times a number in [0, 1) gives 0 to 8, and the clamp keeps a source that returns 1 or
    // less than 0 within that range.
    const int digit = std::clamp(static_cast<int>(9.0 * random_()), 0, 8);
    digits_ += QChar(u'0' + digit);
    return false;
}

bool VoxaGame::ShootKey(int keyCode) {
    if (digits_.isEmpty()) return false;
    const int digit = digits_.front().digitValue();
    if (keyCode != MainKeyboardDigit0 + digit && keyCode != NumericPadDigit0 + digit) return false;
    return Shoot(digit);
}

bool VoxaGame::ShootKeypad(int index) {
    if (digits_.isEmpty() || index != digits_.front().digitValue()) return false;
    return Shoot(index);
}

bool VoxaGame::Shoot(int digit) {
    if (!Running()) return false;
    const qsizetype before = digits_.size();
    // The first game drops only the leftmost digit; the second removes every copy of the shot
    // digit, and either way a shot scores one.
    if (kind_ == 1) digits_.remove(0, 1);
    else digits_.remove(QChar(u'0' + digit));
    if (digits_.size() < before) ++score_;
    return true;
}

void VoxaGame::End() {
    digits_.clear();
    kind_ = 0;
}

QString VoxaGame::GameOverText() const {
    return QStringLiteral("Invaded / Score : ") + QString::number(score_);
}

std::optional<int> PlaceScore(std::array<HighScore, HighScoreSlots>& table, int base, int score) {
    const auto slot = [&](int place) -> HighScore& { return table.at(static_cast<size_t>(base + place - 1)); };
    const int16_t stored = static_cast<int16_t>(std::clamp(score, INT16_MIN, INT16_MAX));
    // A score below place 20's gets no place; an equal score still enters above its equals, since
    // entries move down while the new score is at least theirs (scores 9, 7, 7 and a new 7 take
    // place 2).
    if (stored < slot(VoxaGame::TablePlaces).score) return std::nullopt;
    int place = VoxaGame::TablePlaces;
    while (place > 1 && stored >= slot(place - 1).score) {
        slot(place) = slot(place - 1);
        --place;
    }
    slot(place) = HighScore{std::nullopt, stored};
    return place;
}
