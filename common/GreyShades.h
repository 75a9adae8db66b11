#pragma once
// The grey palette of painted bars (tool bar, progress window): 51 colours as &HBBGGRR,
// entry 0 black, entries 1..50 from the lightest grey down.
#include <array>
#include <cstddef>
#include <cstdint>

struct GreyShadeTable {
    std::array<uint32_t, 51> Bgr{};

    uint32_t operator[](int i) const { return Bgr[static_cast<std::size_t>(i)]; }
    // Grey level (0..255) of entry i.
    int Level(int i) const { return static_cast<int>(Bgr[static_cast<std::size_t>(i)] & 0xFF); }
};

// Entry i (1..50) is the grey of level 240 - i / 2, rounded half to even; entry 0 stays 0.
GreyShadeTable GreyShades();
