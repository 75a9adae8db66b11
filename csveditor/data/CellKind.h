#pragma once
#include <cstdint>

// What a cell of the grid holds. Unset cells are those no load or edit has touched.
enum class CellKind : uint8_t { Unset, Text, Number, Date };
